// Which records a partial document holds.
#pragma once

#include <cstdint>

namespace kx {

enum class DocumentPass { writing, reading };

// Whether the reader or the writer handles a record. The filter is of KX_SAVE_ bits, or 0 for a whole
// document.
bool IsTagInSaveFilter(uint32_t filter, uint32_t tag, DocumentPass pass);

}  // namespace kx
