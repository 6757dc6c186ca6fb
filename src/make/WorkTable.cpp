#include "WorkTable.h"

#include "CsvText.h"
#include "FilterVocabulary.h"
#include "IntegerText.h"
#include "Win1251.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <span>

namespace {

using TWords = std::span<const std::string_view>;

// Longer than any design takes: a typo, not a time.
constexpr int kLongestTime = 100000;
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

template <typename TRange> std::string Joined(const TRange& words)
{
    std::string joined;
    for (const std::string_view word : words)
        joined += (joined.empty() ? "" : std::string(kWordSeparator)) + std::string(word);
    return joined;
}

// The first character Windows-1251 cannot hold, if any.
std::optional<QString> UnholdableCharacter(const std::string& cell)
{
    const QString text = QString::fromStdString(cell);
    for (qsizetype i = 0; i < text.size(); ++i) {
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
    return !path.replace(u'\\', u'/').split(u'/').contains(QStringLiteral(".."));
}

// Reads one row's cells into a work, telling each fault with its column.
class TRowReader {
public:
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
        if (!work.Photo.empty() && !IsInsideTheFolder(work.Photo))
            Fault(TColumn::Photo, "Not a file inside the photo folder.");
        work.Name = Required(TColumn::Name);
        work.Author = Required(TColumn::Author);
        work.Complexity = OneWord(TColumn::Complexity, FilterVocabulary::kComplexityWords);
        work.Time = Time();
        work.Colours = Words(TColumn::Colours, FilterVocabulary::kColorWords);
        work.Theme = OneWord(TColumn::Theme, FilterVocabulary::kThemeWords);
        work.Materials = Words(TColumn::Materials, FilterVocabulary::kMaterialWords);
        work.Mood = OneWord(TColumn::Mood, FilterVocabulary::kTemperWords);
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

    // Empty, or one of the filter's words.
    std::string OneWord(TColumn column, TWords words)
    {
        std::string cell = Lower(Cell(column));
        if (!cell.empty() && std::ranges::find(words, cell) == words.end())
            Fault(column, "\"" + cell + "\" is no word of the filter's: " + Joined(words) + ".");
        return cell;
    }

    // Any number of words between commas, each holding one of the filter's.
    std::string Words(TColumn column, TWords words)
    {
        std::vector<std::string> found;
        for (const QString& part : QString::fromStdString(Lower(Cell(column))).split(u',')) {
            const std::string word = part.trimmed().toStdString();
            if (word.empty())
                continue;
            if (std::ranges::none_of(words, [&](std::string_view known) {
                    return word.find(known) != std::string::npos;
                }))
                Fault(column,
                      "\"" + word + "\" holds no word of the filter's: " + Joined(words) + ".");
            found.push_back(word);
        }
        return Joined(found);
    }

    int Time()
    {
        const std::string cell = Cell(TColumn::Time);
        if (cell.empty())
            return 0;
        const std::optional<int> time = ParseInteger(cell);
        if (!time || *time < 0 || *time > kLongestTime)
            Fault(TColumn::Time, "Not a whole number of minutes.");
        return time.value_or(0);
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
        const std::string name = Lower(Trimmed(header.Fields[i]));
        const auto known = std::ranges::find(kColumnNames, name);
        if (known == kColumnNames.end())
            faults.push_back(
                {header.Line, name,
                 "No column of a catalogue's table, which are: " + Joined(kColumnNames) + "."});
        else if (!fieldOf.emplace(TColumn(known - kColumnNames.begin()), i).second)
            faults.push_back({header.Line, name, "The column comes twice."});
    }
    for (const TColumn required : {TColumn::Photo, TColumn::Name, TColumn::Author}) {
        if (!fieldOf.contains(required))
            faults.push_back({header.Line, std::string(kColumnNames[size_t(required)]),
                              "The table has no such column; every work needs one."});
    }
    return fieldOf;
}

// Two works of one name could not be told apart in the catalogue.
void TellDuplicateNames(const std::vector<TTableWork>& works, std::vector<TTableFault>& faults)
{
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
        if (record->Fields.size() > records.front().Fields.size())
            table.Faults.push_back({record->Line, {}, "More cells than the header has columns."});
        table.Works.push_back(TRowReader(*record, fieldOf, table.Faults).Work());
    }
    TellDuplicateNames(table.Works, table.Faults);
    std::ranges::stable_sort(table.Faults, {}, &TTableFault::Line);
    return table;
}
