#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One record of a CSV text: the line it starts on, counted from 1, and its fields (UTF-8).
struct TCsvRecord {
    int Line = 0;
    std::vector<std::string> Fields;
};

// Why a CSV text cannot be read, and the line where that shows.
struct TCsvFault {
    int Line = 0;
    std::string What;
};

// A table as a spreadsheet saves it: UTF-8 with or without a byte-order mark; fields separated
// by commas or by semicolons, whichever the first line uses more; a field in double quotes may
// hold separators, line breaks and doubled quotes; lines end at CR LF, LF or CR. Blank lines
// are no records.
std::variant<std::vector<TCsvRecord>, TCsvFault> ReadCsv(std::string_view text);

// Records as a spreadsheet reads them back: UTF-8 with a byte-order mark (without one, some
// take the text for their own code page), commas between fields, CR LF after each record, and
// in double quotes each field that holds a comma, a quote or a line break.
std::string WriteCsv(const std::vector<std::vector<std::string>>& records);
