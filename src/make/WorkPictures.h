#pragma once

#include "WindowLayout.h"

#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The pictures of a work, each in its folder of the content and at the size its place has.
struct TWorkPictureSize {
    std::string_view Folder;
    QSize Size;
    // Whether a window draws it, and so takes "{stem}@2x.jpg" on a HiDPI screen.
    bool Doubles = false;
};
inline constexpr std::array<TWorkPictureSize, 3> kWorkPictureSizes = {{
    // Fits the result page's card, whose cell is 140 pixels wide.
    {"images/small", {136, 108}, false},
    // The work page windows show these without stretching.
    {"images/middle", WindowLayout::kMiddlePicture.size(), true},
    {"images/big", WindowLayout::kLargePicture.size(), true},
}};
inline constexpr int kDoubleScale = 2;

// Makes a work's pictures from its photo, as folder/{picture's folder}/{stem}.jpg: the photo read
// once, at no more pixels than the largest picture needs, turned as the camera recorded, its
// colours taken from its own profile into sRGB; each picture fills its size and is cut about the
// centre. A picture a window draws gets "{stem}@2x.jpg" too where the photo has the pixels.
// What went wrong, in words, when the photo cannot be read or a picture written.
std::optional<std::string> WriteWorkPictures(const QString& photo, const QString& folder,
                                             std::string_view stem);

// How pictures are made, in words: the library's version, the sizes and the quality. Pictures
// made the same way from the same photo are the same bytes.
std::string PictureRecipe();
