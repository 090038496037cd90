// The grid lines of a category axis, which the nested-group axis draws too.
#pragma once

#include <cstdint>
#include <optional>

#include "axes/scale_labels.h"
#include "graph/axis_record.h"
#include "kxsdk/accessor.h"
#include "kxsdk/base.h"
#include "runtime/memory.h"

namespace kx {

// The most labels that a category axis shows. An axis of more groups draws no grid lines, and draws its
// labels only where no more than these of its groups have a name, as a year of days named on each month's
// first: a few names have room among however many groups, where a name on every one of them would not.
inline constexpr int kMostCategoryLabels = 255;

// The count of names among the labels of an axis of more groups than kMostCategoryLabels, which the drawing,
// the list the labels are built into and the layout that fits them each take, so that the three agree on
// whether the names are drawn. Each reads the labels one at a time and may stop once there are too many.
class CategoryNames {
 public:
  // Counts `text` where it names its group (a null or empty text names none); answers whether no more than
  // kMostCategoryLabels have a name so far.
  bool fewEnoughWith(const char* text) {
    if (text && text[0]) ++names_;
    return names_ <= kMostCategoryLabels;
  }
  int count() const { return names_; }

 private:
  int names_ = 0;
};

// Whether the category axis draws the labels of its list: no more than kMostCategoryLabels of them, or on an
// axis of more, no more than so many that have a name (CategoryNames), and at least one.
bool drawsCategoryLabels(const AxisRecord& axis, const ScaleLabels& list);

// Lines across the plot at (or between) the categories of `list`, whose positions run from `start`
// (mirrored on a vertical axis). `low` and `high` are the plot's edges across the axis. Answers the first
// failure of DrawNumGridLine.
KxResult DoOrdGridLines(const uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                        AxisRecord* axis, const ScaleLabels* list, int32_t which, int32_t orientation,
                        int16_t linesPerLabel, uint16_t low, uint16_t high, int16_t start, int16_t end);

// DoOrdAxis with its grid lines laid over `gridBox`, where the categories stand, and its axis lines along the
// whole of `plotBox`; nested groups take `plotBox` for both.
KxResult DrawOrdAxisWithin(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                           AxisRecord* axis, Box* plotBox, const Box& gridBox, int16_t labelRoom,
                           int32_t orientation, uint32_t which);

class DrawnAxisLabels;

// Adds to `boxes` those of the category labels that DoOrdLabels draws about `labelBox`, where they will
// stand, placed but drawn not yet (AxisLabelPass::place), so that the texts drawn before them (a chart's data
// labels) can give way to them; `kept`, the innermost scope of the drawn axis labels, keeps them no longer.
// The nested axis of groups in levels adds none and draws nothing here. Answers as DoOrdLabels does.
KxResult PlaceOrdLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                        AxisRecord* axis, Box* labelBox, int32_t orientation, DrawnAxisLabels& kept,
                        Vector<Box>& boxes);

// How far down and to either side the category labels of a vertical chart's axis ink, turned in `font` under
// the frame, where the axis draws them about `labelBox` as it stands (virtual units): each label cut, broken
// and fitted as it is drawn there, and only those that it shows (TurnedLabelsReach); how far down their
// boxes reach, and where the picture's foot stands. Nothing where it shows none turned there. The axis
// record and the font are left as they are.
struct TurnedInkReach {
  int32_t left = 0, right = 0, foot = 0;  // the leftmost and rightmost x and the lowest y that the labels ink
  int32_t boxFoot = 0;                    // the lowest y of their boxes, within which the devices break them
  int32_t pictureFoot = 0;                // the y of the picture's foot
};
std::optional<TurnedInkReach> TurnedOrdLabelsReach(DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                                                   const AxisRecord& axis, const FontInst& font,
                                                   const Box& labelBox);

}  // namespace kx
