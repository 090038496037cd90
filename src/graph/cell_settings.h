// The formats or the alignments of a sheet, for the cells that have none of their own.
#pragma once

#include "kxsdk/base.h"
#include "runtime/memory.h"

namespace kx {

struct CellSetting {
  uint16_t value = 0;
  Rect cells{};  // Columns from left to right and rows from top to bottom, all inclusive.
};

// The first entry that holds a cell decides for it. Documents keep this order.
using CellSettingList = VarArray<CellSetting>;

}  // namespace kx
