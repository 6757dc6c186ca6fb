/*
 * Reads a catalogue's table from CSV into works and gathers every fault rather than stopping at
 * the first. ReadHeader maps the first record's names to columns in any order. Each later record
 * goes through a TRowReader, which fills a work and appends its faults to the table's one list.
 * Names used twice are told last. Works are kept even where their rows have faults.
 */
#include "WorkTable.h"

#include "CsvText.h"
#include "IntegerText.h"
#include "Win1251.h"
#include "WorkRecordCheck.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr std::string_view kWordSeparator = ", ";

std::string Trimmed(std::string_view text)
{
    const QString trimmed = QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
    return trimmed.toStdString();
}

std::string Lower(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().toStdString();
}

// Gives "photo, name, …, description": the names in enum order, joined by the same separator the
// word lists use.
std::string ColumnList()
{
    std::string list;
    for (const std::string_view name : kColumnNames)
        list += (list.empty() ? "" : std::string(kWordSeparator)) + std::string(name);
    return list;
}

// The first character Windows-1251 cannot hold, if any.
std::optional<QString> UnholdableCharacter(const std::string& cell)
{
    const QString text = QString::fromStdString(cell);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken whole, so a character beyond the Basic Multilingual Plane is
        // reported as one; CanHold rejects any surrogate, so such a pair is reported, and a lone
        // surrogate is checked alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!Win1251::CanHold(QStringView(text).mid(i, length)))
            return text.mid(i, length);
        i += length - 1;
    }
    return std::nullopt;
}

bool IsInsideTheFolder(std::string_view photo)
{
    if (photo.starts_with('/') || photo.starts_with('\\'))
        return false;
    QString path = QString::fromUtf8(photo.data(), qsizetype(photo.size()));
    // Either separator counts, and only a whole ".." part refuses the path: "a/../b" is refused,
    // "a..b" is not.
    return !path.replace(u'\\', u'/').split(u'/').contains(QStringLiteral(".."));
}

// Reads one row's cells into a work, telling each fault with its column.
class TRowReader {
public:
    // Holds references to the record, the header map and the table's fault list, so it must not
    // outlive them; ReadWorkTable makes one for a single row and drops it at once.
    TRowReader(const TCsvRecord& record, const std::map<TColumn, size_t>& fieldOf,
               std::vector<TTableFault>& faults)
        : record_(record), fieldOf_(fieldOf), faults_(faults)
    {
    }

    TTableWork Work()
    {
        TTableWork work;
        work.Line = record_.Line;
        work.Photo = Required(TColumn::Photo);
        // An empty photo was faulted by Required already, so only a filled one has its path
        // checked.
        if (!work.Photo.empty() && !IsInsideTheFolder(work.Photo))
            Fault(TColumn::Photo, "Not a file inside the photo folder.");
        work.Name = Required(TColumn::Name);
        work.Author = Required(TColumn::Author);
        work.Complexity = Words(TColumn::Complexity, TWordField::Complexity);
        work.Time = Time();
        work.Colours = Words(TColumn::Colours, TWordField::Colours);
        work.Theme = Words(TColumn::Theme, TWordField::Theme);
        work.Materials = Words(TColumn::Materials, TWordField::Materials);
        work.Mood = Words(TColumn::Mood, TWordField::Mood);
        work.Description = Cell(TColumn::Description);
        return work;
    }

    void Fault(TColumn column, std::string what)
    {
        faults_.push_back(
            {record_.Line, std::string(kColumnNames[size_t(column)]), std::move(what)});
    }

private:
    // Trimmed; every cell but the description is one line.
    std::string Cell(TColumn column)
    {
        // A column the header lacks, or a row shorter than the header, gives an empty cell with no
        // fault of its own; Required adds one where the cell is needed.
        const auto field = fieldOf_.find(column);
        if (field == fieldOf_.end() || field->second >= record_.Fields.size())
            return {};
        std::string cell = Trimmed(record_.Fields[field->second]);
        if (const std::optional<QString> character = UnholdableCharacter(cell))
            Fault(column,
                  "A character Windows-1251 cannot hold: \"" + character->toStdString() + "\".");
        if (column != TColumn::Description && cell.find_first_of("\r\n") != std::string::npos)
            Fault(column, "A line break; only the description has more than one line.");
        return cell;
    }

    std::string Required(TColumn column)
    {
        std::string cell = Cell(column);
        if (cell.empty())
            Fault(column, "Empty; every work needs one.");
        return cell;
    }

    // In small letters, as the filters' words are, items between commas set apart alike; each
    // word one the filter finds.
    std::string Words(TColumn column, TWordField field)
    {
        // Example: " Red ,, Blue " becomes "red", "", "blue"; the empty item is dropped and the
        // words read "red, blue".
        QStringList items = QString::fromStdString(Required(column)).toLower().split(u',');
        for (QString& item : items)
            item = item.trimmed();
        items.removeAll(QString());
        const std::string words = items.join(QLatin1StringView(kWordSeparator)).toStdString();
        if (words.empty())
            return words;
        // UnknownWords works on Windows-1251 bytes, so the words are converted first; each text it
        // returns becomes a fault of this column.
        for (const QString& unknown : UnknownWords(field, Win1251::FromUtf8(words)))
            Fault(column, unknown.toStdString());
        return words;
    }

    int Time()
    {
        const std::string cell = Required(TColumn::Time);
        // Required has faulted the empty cell already; the time is left 0.
        if (cell.empty())
            return 0;
        if (const std::optional<QString> problem = TimeProblem(cell)) {
            Fault(TColumn::Time, problem->toStdString());
            return 0;
        }
        return *ParseInteger(cell);
    }

    const TCsvRecord& record_;
    const std::map<TColumn, size_t>& fieldOf_;
    std::vector<TTableFault>& faults_;
};

// Which field holds each column, from the header's names in any order and case.
std::map<TColumn, size_t> ReadHeader(const TCsvRecord& header, std::vector<TTableFault>& faults)
{
    std::map<TColumn, size_t> fieldOf;
    for (size_t i = 0; i < header.Fields.size(); ++i) {
        // Header names are matched trimmed and in small letters, so " Name " finds name; the
        // lowercased text is what a fault shows.
        const std::string name = Lower(Trimmed(header.Fields[i]));
        const auto known = std::ranges::find(kColumnNames, name);
        // An unknown name is faulted; a known one met a second time keeps the first field and
        // faults the later one.
        if (known == kColumnNames.end())
            faults.push_back(
                {header.Line, name,
                 "No column of a catalogue's table, which are: " + ColumnList() + "."});
        else if (!fieldOf.emplace(TColumn(known - kColumnNames.begin()), i).second)
            faults.push_back({header.Line, name, "The column comes twice."});
    }
    for (size_t column = 0; column < kColumnNames.size(); ++column) {
        if (TColumn(column) != TColumn::Description && !fieldOf.contains(TColumn(column)))
            faults.push_back({header.Line, std::string(kColumnNames[column]),
                              "The table has no such column; every work needs one."});
    }
    return fieldOf;
}

// Two works of one name could not be told apart in the catalogue.
void TellDuplicateNames(const std::vector<TTableWork>& works, std::vector<TTableFault>& faults)
{
    // Names are compared exactly as trimmed, so two differing only in case are not duplicates; the
    // fault goes on the later row and cites the first one's line.
    std::map<std::string, int> firstLine;
    for (const TTableWork& work : works) {
        if (work.Name.empty())
            continue;
        const auto [first, isNew] = firstLine.emplace(work.Name, work.Line);
        if (!isNew)
            faults.push_back(
                {work.Line, std::string(kColumnNames[size_t(TColumn::Name)]),
                 "The name of the work on line " + std::to_string(first->second) + " too."});
    }
}

} // namespace

TWorkTable ReadWorkTable(std::string_view csv)
{
    TWorkTable table;
    auto read = ReadCsv(csv);
    // A CSV that cannot be parsed gives one fault and no works.
    if (const auto* fault = std::get_if<TCsvFault>(&read)) {
        table.Faults.push_back({fault->Line, {}, fault->What});
        return table;
    }
    const std::vector<TCsvRecord>& records = std::get<std::vector<TCsvRecord>>(read);
    if (records.empty()) {
        table.Faults.push_back({1, {}, "The table is empty: it needs a header line."});
        return table;
    }
    const std::map<TColumn, size_t> fieldOf = ReadHeader(records.front(), table.Faults);
    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        // Extra cells are faulted, but the row is still read by the header's columns.
        if (record->Fields.size() > records.front().Fields.size())
            table.Faults.push_back({record->Line, {}, "More cells than the header has columns."});
        table.Works.push_back(TRowReader(*record, fieldOf, table.Faults).Work());
    }
    TellDuplicateNames(table.Works, table.Faults);
    // Sorted by line alone and stably, so faults on one line keep the order they were found in,
    // the duplicate-name faults after the row's own.
    std::ranges::stable_sort(table.Faults, {}, &TTableFault::Line);
    return table;
}
