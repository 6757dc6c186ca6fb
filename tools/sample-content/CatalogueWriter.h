#pragma once

#include "SampleCatalogue.h"

#include <string>

class ContentFolder;

// The sample's own files, written as velmora-make writes a catalogue's: velmora.ini, each
// work's text and page, and the about page.
namespace CatalogueWriter {

void Write(ContentFolder& folder);

// "{author id}-{n}", n counted from 1.
std::string StemOf(const TSampleAuthor& author, size_t index);

} // namespace CatalogueWriter
