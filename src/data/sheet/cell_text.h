// Cells as charts show them. `out` has KX_TEXT_SIZE bytes.
#pragma once

#include "data/cell.h"
#include "graph/cell_settings.h"

namespace kx {

// A real by its own format or else by that of `formats`, which may be null, and a text as it is.
// Anything else, an integer included, is the empty text.
void formattedCellText(const CellSettingList* formats, const VDMCell& cell, CellPos at, char* out,
                       uint32_t lcid);

// The same for a cell that is still in the store.
void GetCellAsFormattedString(const CellSettingList* formats, PageId page, int row, int column, char* out,
                              uint32_t lcid);

}  // namespace kx
