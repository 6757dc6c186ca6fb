/*
 * Builds the CSV text of an existing catalogue. The catalogue is loaded once and a header row of
 * the column names is put first. Each loaded work then becomes one row, and CsvText writes the
 * records.
 */
#include "TableExport.h"

#include "CatalogueLoader.h"
#include "CsvText.h"
#include "Win1251.h"
#include "WorkTable.h"

#include <QStringList>

namespace {

std::string Utf8(std::string_view windows1251)
{
    return Win1251::ToUnicode(windows1251).toStdString();
}

std::string Description(const TStringList& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << Win1251::ToUnicode(line);
    return text.join(u'\n').toStdString();
}

// Cells are indexed by TColumn, so their order follows kColumnNames, and so the header's, whatever
// order they are filled in; a work with no text gets an empty description.
std::vector<std::string> RowOf(const TVelmoraData& work)
{
    std::vector<std::string> row(kColumnNames.size());
    row[size_t(TColumn::Photo)] = work.FileName + ".jpg";
    row[size_t(TColumn::Name)] = Utf8(work.Name);
    row[size_t(TColumn::Author)] = Utf8(work.Author);
    row[size_t(TColumn::Complexity)] = Utf8(work.Complicate);
    row[size_t(TColumn::Time)] = std::to_string(work.Time);
    row[size_t(TColumn::Colours)] = Utf8(work.Color);
    row[size_t(TColumn::Theme)] = Utf8(work.Theme);
    row[size_t(TColumn::Materials)] = Utf8(work.Materials);
    row[size_t(TColumn::Mood)] = Utf8(work.Temper);
    row[size_t(TColumn::Description)] = work.Text ? Description(*work.Text) : std::string();
    return row;
}

} // namespace

std::string ExportTable(const QString& contentDir)
{
    TVelmoraDataArray works;
    LoadCatalogue(contentDir, works);
    std::vector<std::vector<std::string>> records{{kColumnNames.begin(), kColumnNames.end()}};
    for (const TVelmoraData& work : works)
        records.push_back(RowOf(work));
    return WriteCsv(records);
}
