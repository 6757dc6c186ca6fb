#pragma once

#include "CatalogueIndex.h"
#include "ContentFolder.h"
#include "WorkTable.h"

#include <span>
#include <string_view>

// Writes a catalogue's own files for its works, as the plan places them: velmora.ini, each
// work's text and page, and the about page, which ends on the note given about the pictures.
void WriteCatalogueFiles(ContentFolder& folder, std::span<const TTableWork> works,
                         const TCataloguePlan& plan, std::string_view picturesNote);
