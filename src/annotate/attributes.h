// The attribute codes of annotations, one row each.
#pragma once

#include <cstdint>

namespace kx {

// The size of the value of an annotation code as GetAttrSize answers it; 0 for a code without a row.
uint16_t annotationCodeSize(int code);

}  // namespace kx
