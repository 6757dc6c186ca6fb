/*
 * Tests ReadCsv, which returns either records, each with the line it starts on, or a TCsvFault
 * with its line. It also tests WriteCsv, whose output must read back to the same fields. The cases
 * pin how the separator is chosen, the byte order mark, quoting, each kind of line ending, blank
 * lines and empty fields.
 */
#include "CsvText.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<std::vector<std::string>>;

// What spreadsheets save, read back field by field.
struct CsvCase {
    const char* name;
    std::string_view text;
    Records records;
    // Lines count from 1. A record whose quoted field spans lines takes up every line it covers.
    std::vector<int> lines; // where each record starts
};

class CsvTables : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvTables, ReadAsTheSpreadsheetSavedThem)
{
    // The result is a variant, so either alternative is read only after holds_alternative has
    // confirmed it.
    const auto read = ReadCsv(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::vector<TCsvRecord>>(read))
        << std::get<TCsvFault>(read).What;
    Records fields;
    std::vector<int> lines;
    for (const TCsvRecord& record : std::get<std::vector<TCsvRecord>>(read)) {
        fields.push_back(record.Fields);
        lines.push_back(record.Line);
    }
    EXPECT_EQ(fields, GetParam().records);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvTables,
    testing::Values(
        CsvCase{"CommasAndCrLf",
                "photo,name\r\na.jpg,Лунный сад\r\n",
                {{"photo", "name"}, {"a.jpg", "Лунный сад"}},
                {1, 2}},
        CsvCase{"SemicolonsAsTheHeaderUsesThem",
                "photo;name;colours\na.jpg;Сад;красный, белый\n",
                {{"photo", "name", "colours"}, {"a.jpg", "Сад", "красный, белый"}},
                {1, 2}},
        CsvCase{"AByteOrderMarkIsNoText",
                "\xEF\xBB\xBFphoto,name\na.jpg,x",
                {{"photo", "name"}, {"a.jpg", "x"}},
                {1, 2}},
        CsvCase{"QuotedSeparatorsQuotesAndLineBreaks",
                "photo,description\r\na.jpg,\"one, \"\"two\"\"\r\nthree\"\r\nb.jpg,\"\"\r\n",
                {{"photo", "description"}, {"a.jpg", "one, \"two\"\r\nthree"}, {"b.jpg", ""}},
                {1, 2, 4}},
        CsvCase{"LinesEndingInCrAlone",
                "photo,name\ra.jpg,x\rb.jpg,y",
                {{"photo", "name"}, {"a.jpg", "x"}, {"b.jpg", "y"}},
                {1, 2, 3}},
        CsvCase{"BlankLinesAreNoRecords",
                "photo,name\n\na.jpg,x\n\n",
                {{"photo", "name"}, {"a.jpg", "x"}},
                {1, 3}},
        CsvCase{"EmptyFieldsStay", "a,,c\n,,\n", {{"a", "", "c"}, {"", "", ""}}, {1, 2}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct FaultCase {
    const char* name;
    std::string_view text;
    int line;
};

class CsvFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(CsvFaults, AreToldWithTheirLine)
{
    const auto read = ReadCsv(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<TCsvFault>(read));
    EXPECT_EQ(std::get<TCsvFault>(read).Line, GetParam().line) << std::get<TCsvFault>(read).What;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvFaults,
    testing::Values(FaultCase{"AQuoteNeverClosed", "photo,name\na.jpg,\"open\nstill open\n", 2},
                    FaultCase{"TextAfterAClosingQuote", "photo,name\r\na.jpg,\"x\"y\r\n", 2},
                    FaultCase{"Windows1251InsteadOfUtf8", "photo,name\r\na.jpg,\xCB\xF3\r\n", 2}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A table written and read back is the same table, whatever its fields hold.
TEST(CsvText, WrittenRecordsReadBackTheSame)
{
    // Fields hold a semicolon, a comma, quotes and both kinds of line ending, and some are empty,
    // so WriteCsv must quote them for the round trip to hold.
    const std::vector<std::vector<std::string>> records = {
        {"photo", "name", "description"},
        {"a;b.jpg", "Сад, \"весна\"", "one\r\ntwo\nthree"},
        {"", "x", ""},
    };
    const auto read = ReadCsv(WriteCsv(records));
    ASSERT_TRUE(std::holds_alternative<std::vector<TCsvRecord>>(read));
    std::vector<std::vector<std::string>> fields;
    for (const TCsvRecord& record : std::get<std::vector<TCsvRecord>>(read))
        fields.push_back(record.Fields);
    EXPECT_EQ(fields, records);
}

} // namespace
