#pragma once

#include "WorkTable.h"

#include <string>

// A work's page, html\{stem}.htm (UTF-8 here): its name, its author, the properties the
// catalogue's filters read, and its text a paragraph a line; every value of the table is
// escaped, so a name cannot add markup to the page.
std::string WorkPageHtml(const TTableWork& work);
