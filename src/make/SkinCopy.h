#pragma once

#include <QString>

#include <optional>
#include <string>

// Copies what every catalogue shares from a content folder (the sample's, beside the program)
// into a catalogue being made: the skin's layout and pictures, the pictures and style sheet of
// the pages, the fonts' folder, and the pages the windows show by name. Only plain files are
// copied, never what a link leads to. What could not be copied, in words.
std::optional<std::string> CopySkin(const QString& from, const QString& to);
