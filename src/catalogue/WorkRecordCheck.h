#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProfileFile;

// The values of a work that the filters read as their words.
enum class TWordField { Complexity, Materials, Mood, Colours, Theme };

// A sentence for each word of the value (Windows-1251) that the field's filter does not know,
// with the word it was probably meant to be: the complexity, mood and theme are one word, the
// materials and colours items between commas that each hold a word of the filter's.
std::vector<QString> UnknownWords(TWordField field, const std::string& value);

// What the time filter makes of a work's time (Windows-1251), when it never finds the work.
std::optional<QString> TimeProblem(const std::string& value);

// Tells the content checker of every value of a work's section in the catalogue index that the
// viewer would read as nothing: a missing key, a time that is no number or lies outside the time
// filter's bands, a word no filter knows (with the word it was probably meant to be). A word
// with a comment on the line above is told as intended, for the comment's reason.
void CheckWorkRecord(const ProfileFile& index, std::string_view section);
