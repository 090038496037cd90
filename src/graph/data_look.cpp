/*
 * Resets a data look to its defaults, and copies the page range found under 0 into the data
 * location when the range was overridden.
 */
#include "graph/data_look.h"

#include "runtime/numeric.h"

namespace kx {

Result AccInitDataLook(DLObj& dataLook) try {
  // Only stacksHeader survives the reset.
  dataLook = {.stacksHeader = dataLook.stacksHeader};
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

Result DemoteDataRange(DLObj& dataLook) {
  const PageRange* range = dataLook.pageRanges.find(0);
  if (!range) return E00_RANGE_ERROR;
  // Without an override the location already counts, and this succeeds unchanged.
  if (!dataLook.rangeOverridden) return E00_OK;
  dataLook.location.dataFirst = {wrap16(range->firstRow), wrap16(range->firstColumn)};
  dataLook.location.dataLast = {wrap16(range->lastRow), wrap16(range->lastColumn)};
  dataLook.rangeOverridden = 0;
  return E00_OK;
}

}  // namespace kx
