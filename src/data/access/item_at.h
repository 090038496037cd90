// Reading an item without selecting it.
#pragma once

#include "data/access/accessor.h"

namespace kx {

// Value k of the item of the series and group, as readValue reads it, leaving the current item as it was:
// asking about an item does not select it. A missing value is 0 with EAC_NULLITEM.
Result readValueAt(DataAccessor& acc, VisibleSeries series, VisibleGroup group, int k, double& value);

}  // namespace kx
