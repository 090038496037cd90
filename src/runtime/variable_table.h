// The entries of a variable table. An address holds until the table next grows.
#pragma once

#include "kxsdk/lists.h"

namespace kx {

// Null unless the index is below the count.
void* VTAB_GetEntry(VTAB* table, uint32_t index);

// Adds zeroed entries at the end and answers the first, or null when the table cannot grow.
void* VTAB_AppendEntries(VTAB** table, uint32_t count);

}  // namespace kx
