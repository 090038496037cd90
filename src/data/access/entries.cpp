// An accessor's entries: extra pages of its storage, one current at a time.
#include "data/access/accessor.h"
#include "kxsdk/graph_data.h"
#include "runtime/errors.h"

namespace kx {

Result AccAddEntry(DataAccessor& acc) {
  if (!acc.storage || AddPage2Storage(acc.storage) == 0) return E00_MEM_ERROR;
  ++acc.entryCount;
  return E00_OK;
}

int AccEntryCount(const DataAccessor& acc) { return acc.entryCount; }

Result AccSetCurEntry(DataAccessor& acc, int16_t k) {
  if (k < 0 || k >= acc.entryCount) return reportError(&acc, EAC_INVALIDENTRY, 2);
  acc.currentEntry = static_cast<uint16_t>(k);
  return E00_OK;
}

}  // namespace kx
