#pragma once

#include <span>
#include <string>
#include <string_view>

// An artist as the about page lists them (UTF-8).
struct TAboutAuthor {
    std::string Name;
    std::string Speciality; // one line on their work; may be empty
    size_t Works = 0;
};

// The catalogue's about page, html\about.htm (UTF-8 here): how many works by whom, how to find
// a design, and a closing note on where the pictures come from.
std::string AboutPageHtml(std::span<const TAboutAuthor> authors, std::string_view picturesNote);
