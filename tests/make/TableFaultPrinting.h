#pragma once

#include "WorkTable.h"

#include <ostream>

// How a test's failure shows a fault of the table.
inline void PrintTo(const TTableFault& fault, std::ostream* out)
{
    *out << "line " << fault.Line << " [" << fault.Column << "] " << fault.What;
}
