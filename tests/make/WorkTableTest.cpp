/*
 * Tests ReadWorkTable, which turns a semicolon-separated table text into works and into faults
 * that name their row and column. Each test builds the table text from kHeader plus rows and
 * inspects the returned TWorkTable. The first test reads every cell of one good row. The
 * parameterised suite compares the whole Faults vector by equality, so each case fixes the faults'
 * order and their exact wording.
 */
#include "WorkTable.h"

#include "TableFaultPrinting.h"

#include <gtest/gtest.h>

namespace {

// The ten columns in the order the test rows fill them; every line, header included, ends in CRLF.
constexpr std::string_view kHeader =
    "photo;name;author;complexity;time;colours;theme;materials;mood;description\r\n";

TEST(WorkTable, ReadsEveryCellOfARowInTheFiltersWords)
{
    // The row shows the reader's conversions: surrounding blanks trimmed (" Лунный сад " becomes
    // "Лунный сад"), complexity lowered ("Средняя" to "средняя"), time read as the number 45, and
    // a quoted description keeping its CRLF inside.
    const TWorkTable table = ReadWorkTable(
        std::string(kHeader) +
        "a.jpg; Лунный сад ;Салон Аврора;Средняя;45;светло-голубой, белый;цветы;стразы, "
        "глиттер;нежный;\"Первая строка\r\nвторая\"\r\n");
    // The streamed Faults[0] is evaluated only when the assertion fails, that is when Faults is
    // non-empty, so the index is always in range.
    ASSERT_TRUE(table.Faults.empty()) << table.Faults[0].What;
    ASSERT_EQ(table.Works.size(), 1u);
    const TTableWork& work = table.Works[0];
    EXPECT_EQ(work.Line, 2);
    EXPECT_EQ(work.Photo, "a.jpg");
    EXPECT_EQ(work.Name, "Лунный сад");
    EXPECT_EQ(work.Author, "Салон Аврора");
    EXPECT_EQ(work.Complexity, "средняя");
    EXPECT_EQ(work.Time, 45);
    EXPECT_EQ(work.Colours, "светло-голубой, белый");
    EXPECT_EQ(work.Theme, "цветы");
    EXPECT_EQ(work.Materials, "стразы, глиттер");
    EXPECT_EQ(work.Mood, "нежный");
    EXPECT_EQ(work.Description, "Первая строка\r\nвторая");
}

// Each fault is told with its row and column, and all of them at once.
struct FaultCase {
    const char* name;
    // With the "!" form a case supplies its own header, which is how the header faults are
    // reached.
    std::string_view rows; // after the header, or a whole table where it starts with "!"
    std::vector<TTableFault> faults;
};

class WorkTableFaults : public testing::TestWithParam<FaultCase> {};

// One table may hold many faults; every one is expected, not just the first.
TEST_P(WorkTableFaults, AreToldByRowAndColumn)
{
    const std::string_view rows = GetParam().rows;
    // The leading "!" is only a marker and is cut off before the text is read.
    const std::string csv = rows.starts_with('!') ? std::string(rows.substr(1))
                                                  : std::string(kHeader) + std::string(rows);
    // Faults come row by row and, within a row, in the header's column order: case two gives row 2
    // name, author, time, then row 3 photo, time, mood.
    EXPECT_EQ(ReadWorkTable(csv).Faults, GetParam().faults);
}

// Every cell of a work the checker passes, after photo, name and author.
#define WORK_CELLS ";низкая;30;белый;цветы;лаки;нежный;"

INSTANTIATE_TEST_SUITE_P(
    Table, WorkTableFaults,
    testing::Values(
        FaultCase{"WordsNoFilterFinds",
                  "a.jpg;A;Mira;простая;30;красный, лазурный;цветы;лаки;нежнй;\r\n",
                  {{2, "complexity",
                    "\"простая\" is no word the complexity filter knows; it never finds the work "
                    "by it."},
                   {2, "colours",
                    "\"лазурный\" is no word the colour filter knows; it never finds the work by "
                    "it."},
                   {2, "mood",
                    "\"нежнй\" is no word the mood filter knows; it never finds the work by it. "
                    "Probably \"нежный\"."}}},
        FaultCase{"EmptyCellsATimeThatIsNoNumberOrOutsideTheFilter",
                  "a.jpg;;;низкая;soon;белый;цветы;лаки;нежный;\r\n"
                  ";B;Mira;низкая;500;белый;цветы;лаки;;\r\n",
                  {{2, "name", "Empty; every work needs one."},
                   {2, "author", "Empty; every work needs one."},
                   {2, "time", "Not a number: \"soon\", so the time shows as 0."},
                   {3, "photo", "Empty; every work needs one."},
                   {3, "time",
                    "500 lies outside the time filter's 10 to 250, so the filter never finds the "
                    "work."},
                   {3, "mood", "Empty; every work needs one."}}},
        FaultCase{"APhotoOutsideTheFolderAndADuplicateName",
                  "../a.jpg;A;Mira" WORK_CELLS "\r\nb.jpg;A;Mira" WORK_CELLS "\r\n",
                  {{2, "photo", "Not a file inside the photo folder."},
                   {3, "name", "The name of the work on line 2 too."}}},
        FaultCase{"CharactersWindows1251CannotHold",
                  "a.jpg;Nail ✨;Mira" WORK_CELLS "\"line\r\nbreak 😀\"\r\n",
                  {{2, "name", "A character Windows-1251 cannot hold: \"✨\"."},
                   {2, "description", "A character Windows-1251 cannot hold: \"😀\"."}}},
        FaultCase{"ALineBreakInAOneLineCell",
                  "a.jpg;\"A\nB\";Mira" WORK_CELLS "\r\n",
                  {{2, "name", "A line break; only the description has more than one line."}}},
        FaultCase{"MoreCellsThanColumns",
                  "a.jpg;A;Mira" WORK_CELLS ";extra\r\n",
                  {{2, "", "More cells than the header has columns."}}},
        FaultCase{"AHeaderWithAnUnknownColumnAndOthersMissing",
                  "!photo,name,author,complexity,time,colours,theme,materials,colour\r\n",
                  {{1, "colour",
                    "No column of a catalogue's table, which are: photo, name, author, "
                    "complexity, time, colours, theme, materials, mood, description."},
                   {1, "mood", "The table has no such column; every work needs one."}}},
        FaultCase{
            "NotCsvAtAll", "!photo,\"name\r\n", {{1, "", "A quote opened here is never closed."}}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

#undef WORK_CELLS

} // namespace
