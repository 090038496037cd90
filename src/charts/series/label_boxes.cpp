// The leader lines, stack totals and product-position group labels that the data-label pass draws, and the
// geometric tests on label boxes.
#include "charts/series/label_boxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

#include "charts/series/series_passes.h"
#include "charts/series/user_marks.h"
#include "data/access/accessor.h"
#include "draw/draw.h"
#include "draw/label_placement.h"
#include "draw/label_size.h"
#include "draw/nominal_text.h"
#include "draw/title_text.h"
#include "graph/instances.h"
#include "graph/text_look.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/errors.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "kxsdk/user_marks.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr uint16_t kStackTotalsFlags = kDataTextOwnValue | kDataTextTotals;

// A device rectangle with its edges in order: left <= right, top <= bottom.
Rect onDevice(DrawEnv* env, const Box& box) {
  Rect r{box.left, box.top, box.right, box.bottom};
  vdRect(env, &r);
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

// Corners in the order the circle tests take them.
struct Corner {
  int32_t x, y;
};

}  // namespace

KxResult DrawLeaderLine(Graph* graph, DrawEnv* env, const Box& item, const Box& label, uint16_t absSeries,
                        uint16_t absGroup) {
  if (!graph || !env || graph->labelOptions.showLeaders == 0) return E00_OK;
  const double aspect = GetDeviceAspect(env);
  const int32_t itemW = int32_t{item.right} - item.left, itemH = int32_t{item.top} - item.bottom;
  const int32_t cx = (int32_t{item.left} + item.right) / 2, cy = (int32_t{item.top} + item.bottom) / 2;

  // A label that touches the item, as wide as it looks on the device, needs no line.
  const int32_t halfTest = static_cast<int32_t>(itemW * aspect / 2);
  const Rect near = onDevice(env, {coordAt(cx, -halfTest), item.top, coordAt(cx, halfTest), item.bottom});
  Rect labelDevice = onDevice(env, label);
  const int32_t overlapW = std::min(near.right, labelDevice.right) - std::max(near.left, labelDevice.left);
  const int32_t overlapH = std::min(near.bottom, labelDevice.bottom) - std::max(near.top, labelDevice.top);
  if (overlapW > 0 && overlapH > 0) return E00_OK;

  labelDevice.left -= 1, labelDevice.right += 1;
  Rect l = labelDevice;
  dvRect(env, &l);
  const int32_t lw = std::abs(l.right - l.left), lh = std::abs(l.top - l.bottom);
  int32_t dx = (l.left + l.right) / 2 - cx;
  const int32_t dy = (l.top + l.bottom) / 2 - cy;
  if (dx >= -30 && dx <= 30) dx = 0;

  // The line ends at the label's nearer edge unless the label lies level with the item.
  int32_t y = dy;
  if (dy - lh / 2 > itemH / 3)
    y = dy - lh / 2;
  else if (dy + lh / 2 < -(itemH / 3))
    y = dy + lh / 2;
  int32_t x = dx;
  if (dx - lw / 2 > itemW / 6)
    x = dx - lw / 2;
  else if (dx + lw / 2 < -(itemW / 6))
    x = dx + lw / 2;

  const double angle =
      std::atan2(vdScaleHeight(env, saturate<int16_t>(y)), vdScaleWidth(env, saturate<int16_t>(x)));
  const int32_t sx = static_cast<int32_t>(aspect * std::cos(angle) * itemW / 2);
  const int32_t sy = static_cast<int32_t>(std::sin(angle) * itemH / 2);
  LineInst* look = FixupIfLineWasHilited(graph, KX_OBJ_DATA_LABEL_LEADER, static_cast<int16_t>(absSeries),
                                         static_cast<int16_t>(absGroup), &graph->labelOptions.leaderLine);
  return drawLine(*env, look, {coordAt(cx, x), coordAt(cy, y)}, {coordAt(cx, sx), coordAt(cy, sy)},
                  {KX_OBJ_DATA_LABEL_LEADER, absSeries, absGroup});
}

namespace {

// Which splits show a series: only they get totals.
std::array<bool, kSplitCount> splitsShowingASeries(DataAccessor& acc) {
  std::array<bool, kSplitCount> used{};
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(acc))) {
    uint16_t split = 0;
    AccSetCurSeries(acc, s);
    AccSeriesItemAsInt(acc, &split, kItemValueAxis);
    if (split < kSplitCount) used[split] = true;
  }
  return used;
}

// Where the value axis of `space` places `v` along it, from the plot's start: a logarithmic scale places its
// logarithm; a value that the scale cannot place stands at its end.
int32_t placeAlong(const AxisSpace& space, double v) {
  if (space.valueData->bLogScale && std::abs(v) > 1e-14) v = std::log10(v);
  int16_t at = space.valueLength;
  const AxisRecord& axis = *space.valueAxis;
  if (axis.pfnPos && std::isfinite(v)) axis.pfnPos(v, axis.fFrom, axis.fTo, space.valueLength, &at);
  return at;
}

// The stacks of every group of the space as their bars stand, from the end of the stack below its base, or
// the base, to the end of the stack above it, which the totals of the other groups keep off.
Vector<Box> stacksOf(const AxisSpace& space, int groups, bool vertical) {
  Vector<Box> stacks;
  int16_t base = 0;
  GetBaseLoc(&space, &base);
  const Box& plot = space.plotBox;
  const int32_t start = vertical ? plot.bottom : plot.left;
  for (int g = 0; g < groups; ++g) {
    const size_t k = static_cast<size_t>(g);
    const double below = space.pfNegSums ? std::ldexp(space.pfNegSums[k], space.totalsExponent) : 0.0;
    const int32_t end = start + placeAlong(space, std::ldexp(space.pfSums[k], space.totalsExponent));
    const int32_t from = start + (below < -1e-14 ? placeAlong(space, below) : base);
    double lo = 0, hi = 0;
    NumWhereOrdBar(&space.spacing, 0, static_cast<int16_t>(g), static_cast<int16_t>(space.dualStack), &lo,
                   &hi);
    const int16_t a = saturate<int16_t>(std::min(from, end)), b = saturate<int16_t>(std::max(from, end));
    stacks.push_back(vertical ? Box{coordAt(plot.left, static_cast<int32_t>(lo)), b,
                                    coordAt(plot.left, static_cast<int32_t>(hi)), a}
                              : Box{a, coordAt(plot.bottom, static_cast<int32_t>(hi)), b,
                                    coordAt(plot.bottom, static_cast<int32_t>(lo))});
  }
  return stacks;
}

// How far a total stands off its stack's end: 75 units (200 on its side), or two pixels where those are more:
// less than a pixel off, its box rounded onto the stack's end, and onto the end of a stack beside it as high,
// where a hit took the total for the stack.
int32_t offItsStacksEnd(const DrawEnv* env, bool vertical) {
  return std::max<int32_t>(vertical ? 75 : 200,
                           std::abs(vertical ? dvScaleHeight(env, 2) : dvScaleWidth(env, 2)));
}

// A total's band reaching along the bars to the edge of its box that its place holds, beyond its stack's end,
// which every device places alike: the box reaches past the digits there by the depth of the font's tails,
// and a hit there takes the total.
Box toItsHeldEdge(const Box& band, const Box& box, bool vertical, bool descending) {
  Box b = band;
  if (vertical && descending) b.top = std::max(band.top, box.top);
  if (vertical && !descending) b.bottom = std::min(band.bottom, box.bottom);
  if (!vertical && descending) b.right = std::max(band.right, box.right);
  if (!vertical && !descending) b.left = std::min(band.left, box.left);
  return b;
}

// Whether the total judged so stands over the stacks of the groups other than `group`, one of them or a block
// of them together (StandsOverAny), or comes within a pixel of one beside it (ComesWithinAPixelOf), its band
// reaching to the edge of its box that its place holds (`held`).
bool overAnotherStack(const DrawEnv* env, const ValueLabels::Judged& total, const Box& held,
                      const Vector<Box>& stacks, int group, bool vertical) {
  Vector<Box> others;
  for (size_t k = 0; k < stacks.size(); ++k)
    if (static_cast<int>(k) != group) others.push_back(stacks[k]);
  const Box band = BoundsOf(env, total);
  return StandsOverAny(env, band, others, vertical, &stacks[static_cast<size_t>(group)]) ||
         ComesWithinAPixelOf(env, held, others, vertical);
}

}  // namespace

KxResult DrawStackTotals(Graph* graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const axes[4],
                         ValueLabels& shown, const ValueScaleSides* scaleSides, SeriesCut* cut) {
  if (!graph || !env || !accessor || !axes) return E00_OK;
  Graph& g = *graph;
  const uint16_t layout = g.look.type.nRiserLayout;
  const bool percent = layout == KX_LAYOUT_PERCENT;
  if ((g.look.dataLabels.wDataTextShow & kStackTotalsFlags) != kStackTotalsFlags ||
      (layout != KX_LAYOUT_STACKED && !percent))
    return E00_OK;
  DataAccessor& acc = *accessor;
  uint16_t lastSplit = 0;
  AccSummaryItemAsInt(acc, &lastSplit, kItemExtraValueAxes);
  const std::array<bool, kSplitCount> used = splitsShowingASeries(acc);
  const int groups = AccGroupsCount(acc);
  const uint32_t lcid = GetGraphLCID(graph);
  const bool vertical = GetGraphOrientation(graph) == 1;
  FontInst& dataFont = g.look.fonts.fntDataText;
  char text[KX_TEXT_SIZE];
  for (int k = 0; k <= std::min<int>(lastSplit, kSplitCount - 1); ++k) {
    if (!used[k]) continue;
    AxisSpace* space = axes[k];
    if (!space) _FailNIL(nullptr, "pSpace = pAxes[nSplit]", __FILE__, __LINE__);
    if (!space || !space->valueAxis || !space->valueData || !space->pfSums || !space->pfTotals) continue;
    if (cut) cut->follow(*space);
    AxisDataRecord& data = *space->valueData;
    const int16_t split = static_cast<int16_t>(k);
    const Vector<Box> stacks = stacksOf(*space, groups, vertical);
    for (int g16 = 0; g16 < groups; ++g16) {
      const int16_t group = static_cast<int16_t>(g16);
      text[0] = '\0';
      uint16_t code = data.nDataTextFormat;
      std::optional<AmountsInGeneralForm> amounts;
      if (percent) amounts.emplace(data.fmtDataText);
      AdvFormatStruct* record =
          FixupIfDataTextIsSeriesDependent(graph, KX_OBJ_STACK_TOTAL, split, group, &data.fmtDataText, &code);
      record = FixupIfDataTextFormatWasHilited(graph, KX_OBJ_STACK_TOTAL, split, group, record, &code);
      if (percent)
        StdFormat(std::ldexp(space->pfTotals[g16], space->totalsExponent), record, code, text, lcid);
      else
        FormatLabelValue(graph,
                         std::ldexp(space->pfSums[g16] + (space->pfNegSums ? space->pfNegSums[g16] : 0.0),
                                    space->totalsExponent),
                         text, KX_TEXT_SIZE, data.nDataTextFormat, code, record, KX_OBJ_STACK_TOTAL, 0, group,
                         0, const_cast<GraphDataInfo*>(&hostOf(acc)), nullptr);
      FontInst* font = FixupIfLabelWasHilited(graph, KX_OBJ_STACK_TOTAL, split, group, &dataFont);
      int16_t w = 0, h = 0;
      Get1LabelDimensions(env, text, &dataFont, &w, &h);

      const int32_t at = placeAlong(*space, std::ldexp(space->pfSums[g16], space->totalsExponent));
      const bool descending = space->valueAxis->bDescending != 0;
      const uint16_t rotated = isQuarterTurned(*font) ? 1 : 0;
      double lo = 0, hi = 0;
      NumWhereOrdBar(&space->spacing, 0, group, static_cast<int16_t>(space->dualStack), &lo, &hi);
      const Box& plot = space->plotBox;
      // The stack across, which a total moved off a value axis's line still meets.
      const Box stack = vertical ? Box{coordAt(plot.left, static_cast<int32_t>(lo)), plot.top,
                                       coordAt(plot.left, static_cast<int32_t>(hi)), plot.bottom}
                                 : Box{plot.left, coordAt(plot.bottom, static_cast<int32_t>(hi)), plot.right,
                                       coordAt(plot.bottom, static_cast<int32_t>(lo))};
      Box box{};
      const int32_t off = offItsStacksEnd(env, vertical);
      // The edges that hold the total: the one beyond the stack's end, and across the stack that of its code.
      const ShownLabels::Held beyond = descending ? ShownLabels::Held::high : ShownLabels::Held::low;
      ShownLabels::Held x = beyond, y = beyond;
      if (vertical) {
        const int32_t bottom = descending ? at - off + plot.bottom - h : at + off + plot.bottom;
        int16_t left = coordAt(plot.left, static_cast<int32_t>(lo)),
                right = coordAt(plot.left, static_cast<int32_t>(hi));
        PlaceDTXTSpan(env, 0, rotated, static_cast<uint16_t>(space->dataTextPlace[1]), &left, &right, w);
        box = {left, coordAt(bottom, h), right, coordAt(bottom, 0)};
        x = heldEdge(space->dataTextPlace[1]);
      } else {
        const int32_t left = descending ? at - off + plot.left - w : at + off + plot.left;
        int16_t bottom = coordAt(plot.bottom, static_cast<int32_t>(lo)),
                top = coordAt(plot.bottom, static_cast<int32_t>(hi));
        PlaceDTXTSpan(env, 1, rotated, static_cast<uint16_t>(space->dataTextPlace[0]), &bottom, &top, h);
        box = {coordAt(left, 0), top, coordAt(left, w), bottom};
        y = heldEdge(space->dataTextPlace[0]);
      }
      const bool moved =
          FixupIfLabelWasMoved(graph, KX_OBJ_STACK_TOTAL, split, group, &box, &dataFont, env, text);
      // A total gives way as a data label does, to the labels of the stacks' pieces, to the scale's labels,
      // the titles, the legend and the category names, and to the totals beside it: one that would cover one
      // of them, or stand on the line of another with less than a space of its font between them, is left
      // out, and one that would reach over a value axis's line keeps off the scale's side. A total wider
      // than its stack that would stand over a taller stack beside it, its digits crossed by that stack's
      // edges ("1019700000.03" on the tops of its neighbours in 50 weeks at 800 by 600), is left out too.
      // One the user moved stands where it was put.
      const auto judge = [&](const Box& b) { return ValueLabels::heldAt(env, *font, b, text, x, y); };
      ValueLabels::Judged judged = judge(box);
      if (!moved &&
          ((scaleSides && !scaleSides->keepOff(env, stack, judge, box, judged)) ||
           shown.crowds(env, judged) ||
           overAnotherStack(env, judged, toItsHeldEdge(BoundsOf(env, judged), box, vertical, descending),
                            stacks, g16, vertical)))
        continue;
      shown.keep(judged);
      KX_TRY(drawLabel(*env, *font, box, text, {KX_OBJ_STACK_TOTAL, split, group}));
    }
  }
  return E00_OK;
}

KxResult DrawPositionGroupLabel(Graph* graph, DrawEnv* env, DataAccessor* accessor, const Box& item,
                                uint16_t group, uint16_t absSeries, uint16_t absGroup) {
  if (!graph || !env || !accessor) return E00_OK;
  Graph& g = *graph;
  // The product-position chart labels its groups where the category axis would show its labels.
  if (g.look.type.nGraphType != KX_TYPE_PRODUCT_POSITION || absSeries != 1 ||
      (g.look.axisOrd.wFlags & kShowAxisLabels) == 0)
    return E00_OK;
  char text[KX_TEXT_SIZE] = {};
  AccSetCurGroups(*accessor, VisibleGroup(group));
  AccGroupsItemAsString(*accessor, text, kItemLabel, GetGraphLCID(graph));
  const int16_t s = static_cast<int16_t>(absSeries), gr = static_cast<int16_t>(absGroup);
  FontInst* font =
      FixupIfLabelWasHilited(graph, KX_OBJ_CATEGORY_LABEL, s, gr, &g.look.fonts.fntCategoryLabel);
  int16_t w = 0, h = 0;
  measureLabel(env, text, *font, w, h);
  Box box = item;
  PlaceDTXTSpan(env, 0, 0, 0, &box.left, &box.right, w);
  PlaceDTXTSpan(env, 1, 0, 1, &box.bottom, &box.top, h);
  FixupIfLabelWasMoved(graph, KX_OBJ_CATEGORY_LABEL, s, gr, &box, &g.look.fonts.fntDataText, env, text);
  return drawLabel(*env, *font, box, text, {KX_OBJ_CATEGORY_LABEL, s, gr});
}

void KeepChartTitleFrames(const DrawEnv* env, Graph& graph, DataAccessor& accessor, Vector<Box>& frames,
                          bool acrossThePage) {
  Look& look = graph.look;
  for (const auto& [item, place, font] :
       {std::tuple{kItemTitle, &look.titles.title, &look.fonts.titleFont},
        std::tuple{kItemSubtitle, &look.titles.subtitle, &look.fonts.subtitleFont}}) {
    char title[KX_TEXT_SIZE];
    title[0] = '\0';
    if (!place->show || AccSummaryItemAsString(accessor, title, item, GetGraphLCID(&graph)) != E00_OK ||
        !title[0])
      continue;
    const int32_t lines = nominalTitleHeight(env, *font, title);
    Box frame = place->box;
    frame.bottom = saturate<int16_t>(int32_t{frame.top} -
                                     std::abs(int32_t{dvScaleHeight(env, saturate<int16_t>(lines))}));
    if (acrossThePage) {
      frame.left = saturate<int16_t>(-kPageEdge);
      frame.right = saturate<int16_t>(kPageEdge);
    }
    frames.push_back(frame);
  }
}

void MoveWithinThePage(Box& box) {
  const auto move = [](int16_t& low, int16_t& high, int32_t by) {
    low = saturate<int16_t>(low + by);
    high = saturate<int16_t>(high + by);
  };
  if (box.top > kPageEdge) move(box.bottom, box.top, kPageEdge - box.top);
  if (box.bottom < -kPageEdge) move(box.bottom, box.top, -kPageEdge - box.bottom);
  if (box.right > kPageEdge) move(box.left, box.right, kPageEdge - box.right);
  if (box.left < -kPageEdge) move(box.left, box.right, -kPageEdge - box.left);
}

void KeepValueScaleSides(const Box& plot, const AxisRecord& axis, bool vertical, Vector<Box>& frames) {
  if ((axis.wFlags & (kShowAxisLine | kShowAxisLabels)) == 0) return;
  const int16_t edge = saturate<int16_t>(kPageEdge), far = saturate<int16_t>(-kPageEdge);
  const bool low = axis.side != AxisSide::high, high = axis.side != AxisSide::low;
  if (vertical) {
    if (low) frames.push_back({far, plot.top, plot.left, plot.bottom});
    if (high) frames.push_back({plot.right, plot.top, edge, plot.bottom});
  } else {
    if (low) frames.push_back({plot.left, plot.bottom, plot.right, far});
    if (high) frames.push_back({plot.left, edge, plot.right, plot.top});
  }
}

ValueScaleSides::ValueScaleSides(const AxisSpace* const* spaces, size_t count, bool vertical)
    : vertical_(vertical) {
  for (size_t k = 0; k < count; ++k) {
    const AxisSpace* space = spaces[k];
    if (!space || !space->valueAxis || std::find(spaces, spaces + k, space) != spaces + k) continue;
    const Box& plot = space->plotBox;
    Vector<Box> frames;
    KeepValueScaleSides(plot, *space->valueAxis, vertical, frames);
    for (const Box& frame : frames) {
      frames_.keepFrame(frame);
      // The side before the plot's start across the bars ends where the plot starts.
      sides_.push_back({plot, vertical ? frame.right == plot.left : frame.top == plot.bottom});
    }
  }
}

bool ValueScaleSides::reaches(const DrawEnv* env, const ValueLabels::Judged& label) const {
  return !sides_.empty() && ValueLabels::crowds(env, frames_, DiagonalLabels{}, label);
}

bool ValueScaleSides::movedOff(const DrawEnv* env, const Box& item, const ValueLabels::Judged& label,
                               Box& box) const {
  const Box band = BoundsOf(env, label);
  // Across the bars: x in an upright chart, y in one across the picture, as virtual units run.
  const auto lowOf = [&](const Box& b) { return int32_t{vertical_ ? b.left : b.bottom}; };
  const auto highOf = [&](const Box& b) { return int32_t{vertical_ ? b.right : b.top}; };
  int32_t by = 0;
  for (const Side& side : sides_) {
    // Only the side beside which the label stands along the axis.
    const int32_t from = vertical_ ? side.plot.bottom : side.plot.left,
                  to = vertical_ ? side.plot.top : side.plot.right;
    const int32_t bandFrom = vertical_ ? band.bottom : band.left, bandTo = vertical_ ? band.top : band.right;
    if (bandTo <= from || bandFrom >= to) continue;
    if (const int32_t past = PastTheValueAxisLine(env, side.plot, band, side.low, vertical_); past != 0)
      by = side.low ? std::max(by, past) : std::min(by, past);
  }
  if (by == 0) return false;
  // A label moved past its own item would read as its neighbour's. It is judged by its band, which every
  // device measures alike, not by its box, which holds the text as long as each device's own measure of it.
  Box movedBand = band;
  MoveAcrossTheBars(movedBand, by, vertical_);
  if (std::min(highOf(movedBand), highOf(item)) <= std::max(lowOf(movedBand), lowOf(item))) return false;
  MoveAcrossTheBars(box, by, vertical_);
  return true;
}

Box BoundsOf(const DrawEnv* env, const ValueLabels::Judged& label) {
  return label.diagonal ? DiagonalLabels::bounds(env, label.slanted) : label.band;
}

bool StandsOver(const DrawEnv* env, const Box& band, const Box& shape) {
  const int32_t px = std::abs(int32_t{dvScaleWidth(env, 1)}), py = std::abs(int32_t{dvScaleHeight(env, 1)});
  const int32_t x = std::min(band.right, shape.right) - std::max(band.left, shape.left),
                y = std::min(band.top, shape.top) - std::max(band.bottom, shape.bottom);
  return (x > px || (shape.left == shape.right && x >= 0)) &&
         (y > py || (shape.top == shape.bottom && y >= 0)) && (x > px || y > py);
}

namespace {

// The pixels that a bar's fill takes, as DrawRect sets it on every device: its edges rounded to the device, a
// bar of some width or height at least two pixels that way (one more right, or up), its edge pixels filled;
// from the first pixel to past the last, across (x in an upright chart, y in one across) and along.
struct Pixels {
  double acrossFrom, acrossTo, alongFrom, alongTo;
};
Pixels pixelsOf(const DrawEnv* env, const Box& shape, bool vertical) {
  Rect r{shape.left, shape.top, shape.right, shape.bottom};
  vdRect(env, &r);
  int32_t left = std::min(r.left, r.right), right = std::max(r.left, r.right);
  int32_t top = std::min(r.top, r.bottom), bottom = std::max(r.top, r.bottom);
  if (left == right && shape.left != shape.right) ++right;
  if (top == bottom && shape.top != shape.bottom) --top;
  return vertical ? Pixels{double(left), right + 1.0, double(top), bottom + 1.0}
                  : Pixels{double(top), bottom + 1.0, double(left), right + 1.0};
}

// The band of a label on the device, without rounding, as Pixels hold a shape's.
Pixels deviceBandOf(const DrawEnv* env, const Box& band, bool vertical) {
  fRect b{double(band.left), double(band.top), double(band.right), double(band.bottom)};
  vdfRect(env, &b);
  const auto [left, right] = std::minmax(b.left, b.right);
  const auto [top, bottom] = std::minmax(b.top, b.bottom);
  return vertical ? Pixels{left, right, top, bottom} : Pixels{top, bottom, left, right};
}

double acrossOverlap(const Pixels& a, const Pixels& b) {
  return std::min(a.acrossTo, b.acrossTo) - std::max(a.acrossFrom, b.acrossFrom);
}
double alongOverlap(const Pixels& a, const Pixels& b) {
  return std::min(a.alongTo, b.alongTo) - std::max(a.alongFrom, b.alongFrom);
}

}  // namespace

bool StandsOverAny(const DrawEnv* env, const Box& band, const Vector<Box>& shapes, bool vertical,
                   const Box* own) {
  const Pixels inked = deviceBandOf(env, band, vertical);
  Vector<std::pair<double, double>> runs;
  for (const Box& shape : shapes) {
    if (StandsOver(env, band, shape)) return true;
    const Pixels p = pixelsOf(env, shape, vertical);
    if (alongOverlap(inked, p) > 1) runs.emplace_back(p.acrossFrom, p.acrossTo);
  }
  // A pixel that the label's own bar fills too is the edge that the two bars share, where its own bar is more
  // than the two pixels that every bar fills at least.
  std::optional<Pixels> mine = own ? std::optional(pixelsOf(env, *own, vertical)) : std::nullopt;
  if (mine && mine->acrossTo - mine->acrossFrom <= 2) mine.reset();
  std::ranges::sort(runs);
  for (size_t k = 0; k < runs.size();) {
    auto [from, to] = runs[k];
    for (++k; k < runs.size() && runs[k].first <= to; ++k) to = std::max(to, runs[k].second);
    const Pixels run{std::max(from, inked.acrossFrom), std::min(to, inked.acrossTo), 0, 0};
    const double shared = mine ? std::max(0.0, acrossOverlap(run, *mine)) : 0.0;
    if (run.acrossTo - run.acrossFrom - shared > 1) return true;
  }
  return false;
}

bool ComesWithinAPixelOf(const DrawEnv* env, const Box& band, const Vector<Box>& shapes, bool vertical) {
  Pixels inked = deviceBandOf(env, band, vertical);
  inked.acrossFrom -= 1;
  inked.acrossTo += 1;
  // Along the bars the edge of a box rounds onto a pixel from half a pixel off it.
  inked.alongFrom -= 0.5;
  inked.alongTo += 0.5;
  return std::ranges::any_of(shapes, [&](const Box& shape) {
    const Pixels p = pixelsOf(env, shape, vertical);
    return acrossOverlap(inked, p) > 0 && alongOverlap(inked, p) > 0;
  });
}

bool NearerAnotherEnd(const DrawEnv* env, const Box& band, const Box& own, const Vector<Box>& shapes,
                      bool vertical) {
  const Pixels inked = deviceBandOf(env, band, vertical), mine = pixelsOf(env, own, vertical);
  // The side of its bar's end where the label stands, along the device's rows or columns: before it (above an
  // upright bar, left of one on its side) or after it; none where it stands on its bar.
  const bool before = inked.alongTo <= mine.alongFrom;
  if (!before && inked.alongFrom < mine.alongTo) return false;
  const auto off = [&](const Pixels& p) {
    return before ? p.alongFrom - inked.alongTo : inked.alongFrom - p.alongTo;
  };
  const double ownOff = off(mine);
  return std::ranges::any_of(shapes, [&](const Box& shape) {
    const Pixels p = pixelsOf(env, shape, vertical);
    // A bar under the label, reaching back past it toward the bars' bases.
    const bool under = before ? p.alongTo > inked.alongTo : p.alongFrom < inked.alongFrom;
    return under && acrossOverlap(inked, p) > 1 && off(p) <= ownOff - 1;
  });
}

bool NearerAnotherBar(const DrawEnv* env, const Box& band, const Box& own, const Vector<Box>& shapes,
                      bool vertical) {
  const Pixels inked = deviceBandOf(env, band, vertical), mine = pixelsOf(env, own, vertical);
  if (alongOverlap(inked, mine) <= 1) return false;
  return std::ranges::any_of(shapes, [&](const Box& shape) {
    const Pixels p = pixelsOf(env, shape, vertical);
    if (alongOverlap(inked, p) <= 1) return false;
    if (p.acrossFrom >= mine.acrossTo) return inked.acrossTo > (mine.acrossTo + p.acrossFrom) / 2;
    if (p.acrossTo <= mine.acrossFrom) return inked.acrossFrom < (p.acrossTo + mine.acrossFrom) / 2;
    return false;
  });
}

bool ReadsAsAnotherBars(const DrawEnv* env, const Box& band, const Box& own, const Vector<Box>& shapes,
                        bool vertical, double raised) {
  const Pixels inked = deviceBandOf(env, band, vertical), mine = pixelsOf(env, own, vertical);
  const auto along = [&](const Pixels& p) {
    return std::max({inked.alongFrom - p.alongTo, p.alongFrom - inked.alongTo, 0.0});
  };
  const auto middleOf = [](const Pixels& p) { return (p.acrossFrom + p.acrossTo) / 2; };
  // Where the middle of the line may stand across the bars as a device inks it: half a pixel either way of
  // the band's middle, as the ink and the bars' edges round to whole pixels and a bar's edge pixel is the
  // next bar's, and up to `raised` before it.
  const double middle = middleOf(inked), first = middle - std::abs(raised) - 0.5, last = middle + 0.5;
  Vector<Pixels> near;
  const double height = vertical ? inked.alongTo - inked.alongFrom : inked.acrossTo - inked.acrossFrom;
  const double reach = along(mine) + height;
  for (const Box& shape : shapes)
    if (const Pixels p = pixelsOf(env, shape, vertical); along(p) <= reach) near.push_back(p);
  if (near.empty()) return false;
  // The nearness of a bar's middle to a place of the line's middle changes course only at the bars' own
  // middles: judged at the ends of its places and at every middle between them.
  Vector<double> places{first, last};
  for (const Pixels& p : near)
    if (const double m = middleOf(p); m > first && m < last) places.push_back(m);
  if (const double m = middleOf(mine); m > first && m < last) places.push_back(m);
  return std::ranges::any_of(places, [&](double at) {
    const double off = std::abs(at - middleOf(mine)) + 1;
    return std::ranges::any_of(near, [&](const Pixels& p) { return std::abs(at - middleOf(p)) < off; });
  });
}

bool ReachesPastItsPiece(const DrawEnv* env, const Box& band, const Box& own, const Vector<Box>& pieces,
                         bool vertical) {
  const Pixels inked = deviceBandOf(env, band, vertical), mine = pixelsOf(env, own, vertical);
  Vector<std::pair<double, double>> runs;
  for (const Box& piece : pieces)
    if (const Pixels p = pixelsOf(env, piece, vertical); acrossOverlap(inked, p) > 1)
      runs.emplace_back(p.alongFrom, p.alongTo);
  std::ranges::sort(runs);
  for (size_t k = 0; k < runs.size();) {
    auto [from, to] = runs[k];
    for (++k; k < runs.size() && runs[k].first <= to; ++k) to = std::max(to, runs[k].second);
    // Along the stack: the pixels of the other pieces under the label, less the edge they share with its own.
    const double over = std::min(to, inked.alongTo) - std::max(from, inked.alongFrom);
    const double shared = std::max(
        0.0, std::min({to, inked.alongTo, mine.alongTo}) - std::max({from, inked.alongFrom, mine.alongFrom}));
    if (over - shared > 1) return true;
  }
  return false;
}

std::optional<int32_t> FarthestEndAcross(const DrawEnv* env, const Box& band, const Vector<Box>& shapes,
                                         bool vertical, bool up) {
  const Pixels inked = deviceBandOf(env, band, vertical);
  std::optional<int32_t> farthest;
  for (const Box& shape : shapes) {
    const Pixels p = pixelsOf(env, shape, vertical);
    if (acrossOverlap(inked, p) <= 0 || alongOverlap(inked, p) <= 0) continue;
    const int32_t end = vertical ? (up ? shape.top : shape.bottom) : (up ? shape.right : shape.left);
    farthest = !farthest ? end : up ? std::max(*farthest, end) : std::min(*farthest, end);
  }
  return farthest;
}

bool CrossedByAnEdgeOf(const DrawEnv* env, const Box& band, const Box& shape) {
  // However little of the bar the label stands over: a step a pixel long is a line through its digits.
  const int32_t x = std::min(band.right, shape.right) - std::max(band.left, shape.left),
                y = std::min(band.top, shape.top) - std::max(band.bottom, shape.bottom);
  if (x <= 0 || y <= 0) return false;
  const int32_t px = std::abs(int32_t{dvScaleWidth(env, 1)}), py = std::abs(int32_t{dvScaleHeight(env, 1)});
  return band.left < shape.left - px || band.right > shape.right + px || band.bottom < shape.bottom - py ||
         band.top > shape.top + py;
}

int32_t PastTheValueAxisLine(const DrawEnv* env, const Box& plot, const Box& band, bool low, bool vertical) {
  const int32_t clear = std::abs(int32_t{vertical ? dvScaleWidth(env, 2) : dvScaleHeight(env, 2)});
  if (low)
    return std::max<int32_t>(
        int32_t{vertical ? plot.left : plot.bottom} + clear - (vertical ? band.left : band.bottom), 0);
  return std::min<int32_t>(
      int32_t{vertical ? plot.right : plot.top} - clear - (vertical ? band.right : band.top), 0);
}

void MoveAcrossTheBars(Box& box, int32_t by, bool vertical) {
  int16_t& low = vertical ? box.left : box.bottom;
  int16_t& high = vertical ? box.right : box.top;
  low = saturate<int16_t>(low + by);
  high = saturate<int16_t>(high + by);
}

}  // namespace kx

int16_t checkBoxOverlap(Box a, Box b) {
  return b.right < a.left || a.right < b.left || a.top < b.bottom || b.top < a.bottom ? 0 : 1;
}

int16_t insideCircle(DrawEnv* env, Box box, int16_t radius, int16_t, int16_t centreX, int16_t centreY) {
  using namespace kx;
  if (!env) return 0;
  const double sx = std::abs(static_cast<double>(env->vdx)) / 1000.0,
               sy = std::abs(static_cast<double>(env->vdy)) / 1000.0;
  const double r = radius * sx;
  // Kept wide: a scaled centre outgrows 16 bits on a large device.
  const double cx = std::trunc(centreX * sx), cy = std::trunc(centreY * sy);
  const Corner corners[4] = {
      {box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}};
  for (const Corner& c : corners)
    if (std::hypot(c.x * sx - cx, c.y * sy - cy) > r) return 0;
  return 1;
}

int16_t outsideCircle(DrawEnv* env, Box box, int16_t radius, int16_t, int16_t centreX, int16_t centreY) {
  using namespace kx;
  if (radius == 0) return 1;
  if (!env) return 0;
  const int64_t fx = std::abs(int64_t{env->vdx}), fy = std::abs(int64_t{env->vdy});
  const int64_t r = radius * fx / 1000;
  const int64_t cx = centreX * fx / 1000, cy = centreY * fy / 1000;
  const int64_t left = box.left * fx / 1000, right = box.right * fx / 1000;
  const int64_t top = box.top * fy / 1000, bottom = box.bottom * fy / 1000;
  const int64_t xs[4] = {left, left, right, right}, ys[4] = {top, bottom, bottom, top};
  for (int i = 0; i < 4; ++i) {
    const int64_t dx = xs[i] - cx, dy = ys[i] - cy;
    if (dx * dx + dy * dy < r * r) return 0;
  }
  const bool clear = cx + r <= left || right <= cx - r || cy + r <= bottom || top <= cy - r;
  return clear ? 1 : 0;
}
