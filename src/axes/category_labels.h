// The labels of a category axis: one for each group or series, or for each stack, stock entry or level.
#pragma once

#include <algorithm>
#include <cstdint>

#include "axes/scale_labels.h"
#include "graph/axis_record.h"
#include "graph/margin_record.h"
#include "kxsdk/accessor.h"
#include "kxsdk/instances.h"

namespace kx {

// which 1 lists the series, anything else the groups. Every builder answers a new list, or null.
using ::BuildContourLabels;
using ::BuildOrdGeneral;
using ::BuildOrdScaleLabels;
using ::BuildOrdScaleLabelsExact;
using ::BuildOrdScaleLabelsExactFromStacks;
using ::BuildStockLabels;

// The builders without the arguments that they do not read.
inline ScaleLabels* BuildOrdScaleLabelsExactFromStacks(GraphPtr graph, DataAccessor* accessor) {
  return ::BuildOrdScaleLabelsExactFromStacks(graph, accessor, 0, 0);
}
inline ScaleLabels* BuildStockLabels(GraphPtr graph, DataAccessor* accessor, int32_t which) {
  return ::BuildStockLabels(graph, accessor, 0, 0, which);
}
inline ScaleLabels* BuildContourLabels(GraphPtr graph) { return ::BuildContourLabels(graph, nullptr, 0, 0); }

// The step at which the labels of `list` fit `length`. Always answers 0.
KxResult GetSkip(DrawEnv* env, AxisRecord* axis, uint16_t length, ScaleLabels* list, int32_t orientation,
                 uint16_t* start, uint16_t* end, uint16_t* skip, int16_t linesPerLabel);

// What a category axis makes of a label layout other than 1 to 3.
enum class OtherLayouts { plain, everyLabel };

// The first category that the axis labels: the first that its step leaves, the first of all where it labels
// every one.
int firstLabelledCategory(const AxisRecord& axis, int n);

// The labels of a category axis as its label layout asks; an automatic skip and its start are stored in the
// record. A list of 256 labels or more, which no axis draws, holds empty texts, unless no more than 255 of
// them have a name: an axis draws those.
ScaleLabels* buildCategoryAxisLabels(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord& axis,
                                     double length, int32_t which, int32_t orientation, OtherLayouts others);

// Where only some categories are named, as a quarter of days named on each month's first, a label has the
// room up to the next named one, not to the next category: the fewest categories from one named label to the
// next (`named`(i) tells whether category i of `n` has a label), all `n` where a single one is named, and 1
// where every category or none is.
template <class Named>
int namedLabelStep(int n, Named named) {
  int step = n, last = -1, shown = 0;
  for (int i = 0; i < n; ++i) {
    if (!named(i)) continue;
    if (last >= 0) step = std::min(step, i - last);
    last = i;
    ++shown;
  }
  return shown == 0 || shown == n ? 1 : std::max(step, 1);
}

// Measures the series labels of a box plot. Answers 0, or 1 when no list could be built.
KxResult SizeOrdScaleLabels(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, FontInst* font,
                            MarginRecord* margins, uint16_t* width, int16_t* height, uint32_t mode);

}  // namespace kx
