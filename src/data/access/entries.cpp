// An accessor's entries: extra pages of its storage, one current at a time.
#include "data/access/accessor.h"
#include "kxsdk/errors.h"
#include "kxsdk/graph_data.h"

namespace kx {

Result AccAddEntry(DataAccessor& acc) {
  if (!acc.storage || AddPage2Storage(acc.storage) == 0) return E00_MEM_ERROR;
  ++acc.entryCount;
  return E00_OK;
}

int AccEntryCount(const DataAccessor& acc) { return acc.entryCount; }

Result AccSetCurEntry(DataAccessor& acc, int16_t k) {
  if (k < 0 || k >= acc.entryCount) {
    // Hosts know this report by its source name.
    xReportError(&acc, EAC_INVALIDENTRY, KX_SEVERITY_FATAL, 0, "svm_eacc", __LINE__);
    return EAC_INVALIDENTRY;
  }
  acc.currentEntry = static_cast<uint16_t>(k);
  return E00_OK;
}

}  // namespace kx
