#pragma once

#include "WorkTable.h"

#include <span>
#include <string>
#include <vector>

// An author of a catalogue being made, as velmora.ini names them (the name UTF-8).
struct TPlannedAuthor {
    std::string Id;
    std::string Name;
    std::string Speciality = {}; // one line on their work for the about page; may be empty
};

// Where a table's works go in the catalogue: the authors in the order the table first names
// them, each with an id of their own, "author1", "author2" and so on (a name need not hold a
// letter an id may); and each work's stem, "{id}-{n}", counted in the table's order.
struct TCataloguePlan {
    std::vector<TPlannedAuthor> Authors;
    std::vector<std::string> Stems; // by the works' order
};

TCataloguePlan PlanCatalogue(std::span<const TTableWork> works);

// velmora.ini for the works (UTF-8): the authors, each one's count of works, and each work's
// section, authors in their order and each one's works by number, as the viewer loads them.
std::string IndexText(std::span<const TTableWork> works, const TCataloguePlan& plan);

// The text a work's search reads (UTF-8, CR LF after each line): its description, or its name
// where it has none, since a work without text is a fault of the catalogue.
std::string WorkText(const TTableWork& work);
