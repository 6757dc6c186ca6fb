#pragma once

#include "WorkTable.h"

#include <QString>

#include <span>
#include <string>
#include <vector>

// Whether the photos a table names and the photos its folder holds are the same: a photo a row
// names that is not there, and a photo no row names, are each told, with the row or the file.
// Photos are JPEG, PNG, WebP and HEIC/HEIF files, in the folder or folders under it.
std::vector<TTableFault> MatchPhotos(const QString& folder, std::span<const TTableWork> works);

// Where the photo of a work's row is.
QString PhotoPath(const QString& folder, const TTableWork& work);

// The table to fill in for a folder of photos, in CSV: the columns, and a row for each photo in
// name order with only its file filled.
std::string BlankTable(const QString& folder);
