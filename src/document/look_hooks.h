// Look records whose reading needs more than the field walk.
#pragma once

#include "document/record_table.h"

namespace kx::doc {

// 6023: the data range's cells, read only by loads that take the data's layout.
extern const RecordHook kDataLocationHook;
// 12480: one label record of the stock look, whatever the subject; an index past the three is consumed.
extern const RecordHook kStockLabelHook;

}  // namespace kx::doc
