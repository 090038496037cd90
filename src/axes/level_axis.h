// The category axis of nested groups.
#pragma once

#include <cstdint>

#include "axes/scale_labels.h"
#include "graph/graph.h"
#include "kxsdk/accessor.h"

namespace kx {

// The base-level labels, one for each group that has a text, with the positions of the first k groups.
// `which` 1 counts the series. The six arguments after it are not read. Null without groups or memory.
ScaleLabels* BuildTesmarMDOrdScaleLabelsExact(DataAccessor* accessor, uint16_t spacingMode, double length,
                                              uint32_t which, int16_t start, int16_t end, int16_t step,
                                              int16_t splitAtWords, int16_t linesPerLabel, int16_t reserved,
                                              uint32_t localeId);

// The room of the level labels beside a horizontal chart: over the levels in use, the sum of each level's
// widest label (no wider than the graph's widest level label, with a gap of 6 pixels) and of its tallest (at
// least 300). Within `*width` when `useGiven` is not 0.
void MeasureMDLevelWidths(Graph* graph, DrawEnv* env, DataAccessor* acc, int16_t* width, int16_t* height,
                          int16_t useGiven);

}  // namespace kx
