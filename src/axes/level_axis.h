// The category axis of nested groups.
#pragma once

#include <cstdint>

#include "axes/scale_labels.h"
#include "kxsdk/accessor.h"

namespace kx {

// The base-level labels, one for each group that has a text, with the positions of the first k groups.
// `which` 1 counts the series. The six arguments after it are not read. Null without groups or memory.
ScaleLabels* BuildTesmarMDOrdScaleLabelsExact(DataAccessor* accessor, uint16_t spacingMode, double length,
                                              uint32_t which, int16_t start, int16_t end, int16_t step,
                                              int16_t splitAtWords, int16_t linesPerLabel, int16_t reserved,
                                              uint32_t localeId);

}  // namespace kx
