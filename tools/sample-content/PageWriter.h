#pragma once

class ContentFolder;

// The pages every catalogue shares, under html: the style sheet and the pages the windows show
// by name.
namespace PageWriter {

void Write(ContentFolder& folder);

} // namespace PageWriter
