#pragma once

#include <string_view>

class ProfileFile;

// A count the index keeps (of an author's works, of the authors): 0 where the key is missing or
// reads as no count, which the content checker hears of when the key is there.
int ReadIndexCount(const ProfileFile& index, std::string_view section, std::string_view key);
