#pragma once

#include <QString>

#include <string>

// The table of an existing catalogue, in CSV, for an author to start from: a row for each work
// as the viewer loads it, its photo named "{stem}.jpg" (its large picture serves as one), its
// text as the description.
std::string ExportTable(const QString& contentDir);
