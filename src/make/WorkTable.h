#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The columns of a catalogue's table, in the order velmora-make writes them.
enum class TColumn {
    Photo,
    Name,
    Author,
    Complexity,
    Time,
    Colours,
    Theme,
    Materials,
    Mood,
    Description
};
inline constexpr std::array<std::string_view, 10> kColumnNames = {
    "photo",   "name",  "author",    "complexity", "time",
    "colours", "theme", "materials", "mood",       "description"};

// One work as its row gives it, every text UTF-8 and each one Windows-1251 can hold.
struct TTableWork {
    int Line = 0;      // where its row starts in the table
    std::string Photo; // the photo's file, inside the photo folder
    std::string Name;
    std::string Author;
    std::string Complexity;
    int Time = 0;
    std::string Colours;
    std::string Theme;
    std::string Materials;
    std::string Mood;
    std::string Description;
    // Why the complexity is no word of the filter's, where that is on purpose (never from a
    // table, whose words are checked): written above it, the checker takes it as meant.
    std::string ComplexityRemark = {};
};

// Something wrong with the table: the row's line, the column, and what.
struct TTableFault {
    int Line = 0;
    std::string Column; // empty for the table as a whole
    std::string What;

    bool operator==(const TTableFault&) const = default;
};

struct TWorkTable {
    std::vector<TTableWork> Works;
    // Every fault of the table at once; with any, the works are not to be made.
    std::vector<TTableFault> Faults;
};

// The works of a table in CSV, each held to what the viewer's checker passes: every cell but
// the description filled, and the filters' words, in small letters, where the filters find
// them (see UnknownWords).
TWorkTable ReadWorkTable(std::string_view csv);
