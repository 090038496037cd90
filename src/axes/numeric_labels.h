// The labels of a numeric axis, one for each major tick that carries one.
#pragma once

#include <cstdint>
#include <optional>

#include "axes/scale_labels.h"
#include "graph/axis_record.h"
#include "kxsdk/accessor.h"
#include "kxsdk/format.h"

namespace kx {

struct Graph;

// One flag for each major tick from the start end to the far end (interior count + 2), 1 for a labelled
// tick; the caller frees it. Null when memory runs out.
uint16_t* NumAxisLabelList(AxisRecord* axis, int16_t* labelCount);

// Whether the labels of a value scale that are left out are counted from its far end: a descending scale
// holds its minimum there, and a scale that ends at 0 counts from 0, so that the labels shown step from its
// minimum, or from 0.
bool countsLabelsFromFarEnd(const AxisRecord& axis);

// Labels at regular steps, or at odd steps from the first and last tick offsets. Null when memory runs out.
using ::BuildNumScaleLabels;
using ::BuildOddNumScaleLabels;

// The format code that the labels of a regular scale (not one of odd steps) are written in: a plain code
// becomes the code that the scale's size chooses, whose scientific labels keep the digits of the step, and
// a logarithmic scale's the decimals of its lowest power, or, for a plain or number code, the scientific
// form for every power where some would need it. A format record of its own keeps the code.
uint16_t regularScaleLabelCode(const Graph& graph, const AxisRecord& axis, uint16_t log, uint16_t code,
                               const AdvFormatStruct* format);

// The code in which a regular scale that a plain format writes in thousands ("6000K") writes its labels in
// millions ("6M"), with the decimals that its step has in millions, at most three: for a room that holds
// no label in thousands. None for any other scale or format, and for a step finer than a thousandth of a
// million.
std::optional<uint16_t> millionsScaleLabelCode(const Graph& graph, const AxisRecord& axis, uint16_t log,
                                               uint16_t code, const AdvFormatStruct* format);

// The code in which a regular scale that a plain format writes in scientific form for its billions
// ("1.2E+09") writes its labels in millions ("1200M"), with the decimals that its step has in millions, at
// most three: for an axis along which no two of its scientific labels stand apart. None for any other scale
// or format, for a scale beyond a million millions and for a step finer than a thousandth of a million.
std::optional<uint16_t> millionsInPlaceOfPowersCode(const Graph& graph, const AxisRecord& axis, uint16_t log,
                                                    uint16_t code, const AdvFormatStruct* format);

// The number of decimals that shows the step, up to `most`: the scale's labels and a layout that counts
// the decimals of its step count them by this.
int decimalsOf(double step, int most);

// The code a tick of a logarithmic scale is written in: a code of numbers, amounts or shares with a fixed
// count of decimals gives a tick below 1 the decimals that reach its leading digit (of its hundredfold, for
// a share), or the scientific form past the most a code carries; the scientific code gives a tick that is
// no whole power of ten the decimals of its value. Other codes and ticks keep `code`.
uint16_t logTickLabelCode(uint16_t code, double value);

// Whether the items of an object are addressed by series or by group: 0, or -1 for any other object.
int16_t SGCheck(int16_t objectId, uint16_t* bySeries, uint16_t* byGroup);

}  // namespace kx
