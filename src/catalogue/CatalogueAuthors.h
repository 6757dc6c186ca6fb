#pragma once

#include <string>
#include <vector>

class ProfileFile;

// One author of a catalogue: the id its works' sections and files are named after, and the name
// the pages show (Windows-1251).
struct TCatalogueAuthor {
    std::string Id;
    std::string Name;
};

// The catalogue's authors in load order: those the index's section "authors" names, or, in a
// catalogue without that section, the built-in four. An author whose id could name a file
// outside its folder, or whose id comes twice, is told to the content checker and left out.
std::vector<TCatalogueAuthor> ReadAuthors(const ProfileFile& index);
