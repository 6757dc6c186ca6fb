#pragma once

class ContentFolder;

// images\small, images\middle and images\big: each work's picture in the three sizes.
namespace WorkPictureWriter {

void Write(ContentFolder& folder);

} // namespace WorkPictureWriter
