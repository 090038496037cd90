// The category-series driver: axis spaces for split and dual axes, ordinal spacing, the value axes and the
// frame, then the riser passes, the category labels and the colour legend.
#include "charts/category/category_series.h"
#include <algorithm>

#include <array>
#include <optional>

#include "axes/axis_labels.h"
#include "axes/category_axis.h"
#include "axes/category_placement.h"
#include "axes/grid_lines.h"
#include "axes/numeric_scale.h"
#include "axes/stack_locations.h"
#include "charts/category/depth/depth_frame.h"
#include "charts/category/shared_passes.h"
#include "charts/series/label_boxes.h"
#include "charts/series/series_passes.h"
#include "data/access/look_arrays.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/legend.h"
#include "runtime/memory.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Whether a value axis of the chart draws an off-scale value where it falls (off-scale modes 2 and 3).
bool drawsBeyondTheScale(const Graph& g) {
  const AxisDataRecord* const values[] = {&g.dataLook.dataY1, &g.dataLook.dataY2, &g.dataLook.dataY3,
                                          &g.dataLook.dataY4};
  return std::ranges::any_of(values, [](const AxisDataRecord* data) {
    return data->wOffScaleMode == OffScaleMode::beyond ||
           data->wOffScaleMode == OffScaleMode::beyondUnclipped;
  });
}

struct ValueAxis {
  AxisRecord Look::*axis;
  AxisDataRecord DLObj::*data;
};
constexpr ValueAxis kValueAxes[4] = {{&Look::axisY1, &DLObj::dataY1},
                                     {&Look::axisY2, &DLObj::dataY2},
                                     {&Look::axisY3, &DLObj::dataY3},
                                     {&Look::axisY4, &DLObj::dataY4}};
constexpr uint16_t kDualBits[4] = {0, KX_DUAL_Y2, KX_DUAL_Y3, KX_DUAL_Y4};

AxisRecord& valueAxis(Graph& g, int k) { return g.look.*kValueAxes[k].axis; }
AxisDataRecord& valueData(Graph& g, int k) { return g.dataLook.*kValueAxes[k].data; }

// One drawing's working state.
struct Driver {
  DrawEnv* env;
  Graph& g;
  DataAccessor* acc;
  const RiserCallbacks& callbacks;
  int32_t orientation;
  std::array<AxisSpace, 4> spaces;
  AxisSpace* axes[4];
  int16_t dividerPos = 0, dividerFrom = 0, dividerTo = 0;
  Result initNum = E00_OK;  // The first nonzero result of InitNumAxis.

  bool vertical() const { return orientation == 1; }
  uint16_t horizontalFlag() const { return vertical() ? 0 : 1; }
  uint16_t dual() const { return g.look.type.bDualAxes; }
  bool split() const { return g.look.type.bipolar != 0; }
  bool depth() const { return hasDepthLook(g); }
  bool inFront() const { return g.plot.axesInFront != 0; }
  int16_t inset() const { return g.plot.categoryInset; }

  void keepInitNum(Result r) {
    if (initNum == E00_OK) initNum = r;
  }
};

void layOutSpaces(Driver& d, const AxisSpace& tmpl) {
  const Box& plot = tmpl.plotBox;
  for (AxisSpace& s : d.spaces) s = tmpl;
  if (d.vertical()) {
    const int height = plot.top - plot.bottom;
    if (d.split()) {
      // Where the upper of the first two bands starts, whichever axis has it.
      const int upper = std::max(valueAxis(d.g, 0).bandStart, valueAxis(d.g, 1).bandStart);
      d.dividerPos = clampCoord(plot.bottom + height * upper / 100);
      d.dividerFrom = plot.left;
      d.dividerTo = plot.right;
      for (int k = 0; k < 4; ++k) {
        d.spaces[k].plotBox.bottom = clampCoord(plot.bottom + height * valueAxis(d.g, k).bandStart / 100);
        d.spaces[k].plotBox.top = clampCoord(plot.bottom + height * valueAxis(d.g, k).bandEnd / 100);
      }
    }
    for (int k = 0; k < 4; ++k) {
      AxisSpace& s = d.spaces[k];
      s.ordLength = clampCoord(plot.right - plot.left);
      s.valueLength = clampCoord(s.plotBox.top - s.plotBox.bottom);
      BindDTXTPlace(&valueAxis(d.g, k), &d.g.look.axisOrd, &s);
    }
  } else {
    if (d.split()) {
      d.dividerPos = clampCoord(plot.left + (plot.right - plot.left) * d.g.plot.horizontalSplitPercent / 100);
      d.dividerFrom = plot.bottom;
      d.dividerTo = plot.top;
      d.spaces[0].plotBox.left = d.dividerPos;
      for (int k = 1; k < 4; ++k) d.spaces[k].plotBox.right = d.dividerPos;
    }
    for (int k = 0; k < 4; ++k) {
      AxisSpace& s = d.spaces[k];
      s.ordLength = clampCoord(plot.top - plot.bottom);
      s.valueLength = clampCoord(s.plotBox.right - s.plotBox.left);
      BindDTXTPlace(&d.g.look.axisOrd, &valueAxis(d.g, k == 0 ? 0 : 1), &s);
    }
  }
}

// The number of visible series drawn side by side in a group's slots.
int16_t slotCount(Driver& d) {
  const int visible = AccSeriesCount(*d.acc);
  const bool sideBySideDepth = d.depth() && d.g.look.type.nRiserLayout == KX_LAYOUT_SIDE_BY_SIDE;
  int otherKinds = 0, bars = 0;
  for (const VisibleSeries s : upTo<VisibleSeries>(visible)) {
    const DataSerDepLook& record = dataRecordOf(*d.acc, toAbsolute(*d.acc, s));
    const uint16_t kind = sideBySideDepth ? 0 : record.riserType;
    if (kind != 0) ++otherKinds;
    if (kind == d.callbacks.barKind) ++bars;
  }
  int slots = visible - otherKinds;
  if (slots < 1) slots = 1;
  return static_cast<int16_t>(std::max(slots, bars));
}

void setSpacing(Driver& d) {
  const int groups = AccGroupsCount(*d.acc);
  const int16_t length = clampCoord(d.spaces[0].ordLength - 2 * d.inset());
  OrdSpacingRecord* spacing = &d.spaces[0].spacing;
  if (d.g.look.axisOrd.spacingMode == CategorySpacing::edgeToEdge && EntireOrdAxisAvailable(&d.g, d.acc))
    SetAreaOrdSpacing(&d.g, spacing, static_cast<int16_t>(AccSeriesCount(*d.acc)),
                      static_cast<int16_t>(std::max(groups, 2)), 0, length, d.horizontalFlag());
  else
    SetOrdSpacing(d.env, &d.g, d.acc, spacing, slotCount(d), static_cast<int16_t>(groups), length,
                  d.horizontalFlag());
  for (int k = 1; k < 4; ++k) d.spaces[k].spacing = d.spaces[0].spacing;
}

Result drawDivider(Driver& d, bool frontRepeat) {
  if (!d.split() || !d.g.look.splitLine.show || d.depth() || d.dual() > 1) return E00_OK;
  if (!frontRepeat && d.inFront()) return E00_OK;
  LineInst& look = lineSlot(d.g, d.g.look.splitLine.lineSlot);
  return ImageFrameLine(&d.g, d.env, &look, d.dividerPos, d.dividerFrom, d.dividerTo, d.vertical() ? 1 : 0,
                        KX_OBJ_SPLIT_DIVIDER, 0, 0);
}

void bindLocations(Driver& d, int count) {
  for (int k = 0; k < count; ++k) BindSpaceToLoc(&d.g, &d.spaces[k]);
}

// One run of the axis setup (before the risers, or its repeat in front of them) and the value axes it
// draws, each in the box of a space.
struct AxisSetup {
  Driver& d;
  uint16_t stacked;
  struct Drawn {
    int axis, space;
  } drawn[4] = {};
  int drawnCount = 0;

  Graph& g() const { return d.g; }
  void draw(int axis, int space) { drawn[drawnCount++] = {axis, space}; }
  // Draws the further axes whose dual bit is set: each in its own space, or all in space 0.
  void drawDualAxes(bool ownSpaces) {
    for (int k = 1; k < 4; ++k)
      if (d.dual() & kDualBits[k]) draw(k, ownSpaces ? k : 0);
  }
  Result initOrd() const {
    return InitOrdAxis(&g().look.axisOrd, static_cast<int16_t>(d.spaces[0].spacing.areaMode),
                       static_cast<int16_t>(AccGroupsCount(*d.acc)), d.horizontalFlag());
  }
  // The repeat in front of the risers scales the axes as the risers were placed, so that the labels and
  // grid lines it draws over them read their values.
  CategoryScaling scaling(int k) const {
    return categoryScaling(d.g, k, d.vertical(), d.spaces[0].valueLength);
  }
  void init(int k) const {
    d.keepInitNum(InitNumAxis(&valueAxis(g(), k), &valueData(g(), k), stacked, scaling(k).coarse, 0));
  }
  void rawRanges() const {
    for (int k = 0; k < 4; ++k) SetRawRange(&valueAxis(g(), k), &valueData(g(), k), stacked);
  }
};

// Each space takes its own axis.
Result dualAndSplitAxes(AxisSetup& s) {
  for (int k = 1; k < 4; ++k) {
    s.d.spaces[k].valueAxis = &valueAxis(s.g(), k);
    s.d.spaces[k].valueData = &valueData(s.g(), k);
  }
  s.rawRanges();
  bindLocations(s.d, 4);
  KX_TRY(s.initOrd());
  for (int k = 0; k < 4; ++k) s.init(k);
  s.draw(0, 0);
  s.drawDualAxes(true);
  return E00_OK;
}

// The third and fourth axes' series are plotted on the second.
Result dualAxes(AxisSetup& s) {
  for (int k = 1; k < 4; ++k) {
    s.d.spaces[k].valueAxis = &valueAxis(s.g(), 1);
    s.d.spaces[k].valueData = &valueData(s.g(), 1);
    s.d.spaces[k].dualStack = s.g().look.type.nRiserLayout == KX_LAYOUT_STACKED ? 1 : 0;
  }
  s.rawRanges();
  bindLocations(s.d, 4);
  KX_TRY(s.initOrd());
  for (int k = 0; k < 4; ++k) s.init(k);
  s.draw(0, 0);
  s.drawDualAxes(false);
  return E00_OK;
}

// Spaces 2 and 3 are copies of space 1, for series whose axis word is 2 or 3; all keep the first axis' data.
Result splitAxes(AxisSetup& s) {
  Graph& g = s.g();
  for (int k = 1; k < 4; ++k) s.d.spaces[k].valueAxis = &valueAxis(g, 1);
  SetRawRangeSplit(&valueAxis(g, 0), &valueData(g, 0), &valueData(g, 1), s.stacked);
  SetRawRangeSplit(&valueAxis(g, 1), &valueData(g, 0), &valueData(g, 1), s.stacked);
  KX_TRY(s.initOrd());
  s.init(0);
  s.init(1);
  bindLocations(s.d, 4);
  s.draw(0, 0);
  s.draw(1, 1);
  return E00_OK;
}

Result singleAxis(AxisSetup& s) {
  Graph& g = s.g();
  SetRawRange(&valueAxis(g, 0), &valueData(g, 0), s.stacked);
  bindLocations(s.d, 4);
  KX_TRY(s.initOrd());
  s.init(0);
  // A percent chart shows at most -100 % to 100 %.
  if (s.scaling(0).unitClamp) ClampNumAxis(&valueAxis(g, 0), &valueData(g, 0), -1, 1, s.scaling(0).coarse);
  s.draw(0, 0);
  return E00_OK;
}

// Where the bands of a split plot meet, when scales that end there on one side of the plot read different
// numbers there: each scale's number at the edge of its band, the minimum at its start (its bottom, or its
// left) unless it runs the other way. Scales on either side of the plot each read beside their own band.
std::optional<int16_t> splitReadingTwoNumbers(const Driver& d, const AxisSetup& s) {
  if (!d.split()) return std::nullopt;
  struct Read {
    AxisSide side;
    double at;
  };
  std::array<Read, 4> reads{};
  int count = 0;
  for (int i = 0; i < s.drawnCount; ++i) {
    const Box& box = d.spaces[s.drawn[i].space].plotBox;
    const int16_t start = d.vertical() ? box.bottom : box.left, end = d.vertical() ? box.top : box.right;
    if (start != d.dividerPos && end != d.dividerPos) continue;
    const AxisRecord& axis = valueAxis(d.g, s.drawn[i].axis);
    const AxisDataRecord& data = valueData(d.g, s.drawn[i].axis);
    const bool maximumFirst = axis.bDescending != 0;
    const double at = (start == d.dividerPos) != maximumFirst ? data.fManualMin : data.fManualMax;
    for (int k = 0; k < count; ++k)
      if (reads[k].side == axis.side && reads[k].at != at) return d.dividerPos;
    reads[count++] = {axis.side, at};
  }
  return std::nullopt;
}

// Steps 7 and 13: the value axes and the frame. `front` is the repeat after the risers.
Result setUpAxes(Driver& d, bool front) {
  Graph& g = d.g;
  AxisSetup s{d, static_cast<uint16_t>(isStackedLayout(g.look.type.nRiserLayout) ? 1 : 0)};
  const bool dual = d.dual() != 0, split = d.split();
  KX_TRY(dual && split ? dualAndSplitAxes(s) : dual ? dualAxes(s) : split ? splitAxes(s) : singleAxis(s));
  if (!front) {
    // The user areas read the depth look's shear before the frame makes it.
    if (d.depth()) SetIMShear(&g, nullptr);
    KX_TRY(DoUserAreas(&g, d.env, d.spaces.data(), static_cast<uint32_t>(d.orientation), &g.look.axisOrd,
                       &valueAxis(g, 0), &valueData(g, 0)));
  }
  if (d.depth())
    return front ? PostImageFrameCube(&g, d.env, d.acc, d.axes, d.orientation)
                 : ImageFrameCube(&g, d.env, d.acc, d.axes, d.orientation);
  if (!front && d.inFront()) return E00_OK;
  SharedAxisLabels together;
  if (const std::optional<int16_t> meet = splitReadingTwoNumbers(d, s))
    together.splitReadsTwoNumbersAt(*meet);
  for (int i = 0; i < s.drawnCount; ++i) {
    const AxisSetup::Drawn& axis = s.drawn[i];
    KX_TRY(DoNumAxis(d.acc, d.env, &g, &valueAxis(g, axis.axis), &valueData(g, axis.axis),
                     &d.spaces[axis.space].plotBox, 0, d.vertical() ? 1 : 0));
  }
  return E00_OK;
}

void shiftForDepth(Driver& d, int sign) {
  const Point16 shear = d.g.look.depth.ptDepthOffset;
  for (AxisSpace& s : d.spaces) {
    s.plotBox.left = clampCoord(s.plotBox.left - sign * shear.x);
    s.plotBox.right = clampCoord(s.plotBox.right - sign * shear.x);
    s.plotBox.bottom = clampCoord(s.plotBox.bottom - sign * shear.y);
    s.plotBox.top = clampCoord(s.plotBox.top - sign * shear.y);
  }
}

// The plot box less the ordinal inset at both ends of the category direction, where the risers stand.
Box insetCategoryBox(const Driver& d, const Box& plot) {
  Box box = plot;
  if (d.vertical()) {
    box.left = clampCoord(box.left + d.inset());
    box.right = clampCoord(box.right - d.inset());
  } else {
    box.bottom = clampCoord(box.bottom + d.inset());
    box.top = clampCoord(box.top - d.inset());
  }
  return box;
}

// The ordinal inset comes off both ends of the category direction only.
void takeInset(Driver& d) {
  for (AxisSpace& s : d.spaces) {
    s.plotBox = insetCategoryBox(d, s.plotBox);
    s.ordLength = clampCoord(s.ordLength - 2 * d.inset());
  }
}

// The category axis's grid lines stand at their groups, inside the ordinal inset, as the labels do; its axis
// lines run the whole plot.
Result drawCategoryAxis(Driver& d, const AxisSpace& tmpl, uint16_t* edgeFlags) {
  const Box gridBox = insetCategoryBox(d, tmpl.plotBox);
  return DrawOrdAxisWithin(edgeFlags, d.env, &d.g, d.acc, &d.g.look.axisOrd, const_cast<Box*>(&tmpl.plotBox),
                           gridBox, 0, d.horizontalFlag(), 0);
}

// Adds to `boxes` those of the category labels where they will stand, placed as they are drawn after the
// series but drawn not yet, so that the data labels give way to them: drawn before the names, a label under a
// negative bar, turned upright, stood on the name under it.
Result placeCategoryLabels(Driver& d, const AxisSpace& tmpl, DrawnAxisLabels& kept, Vector<Box>& boxes) {
  uint16_t edgeFlags[2] = {1, 1};
  Box labelBox = insetCategoryBox(d, tmpl.plotBox);
  return PlaceOrdLabels(edgeFlags, d.env, &d.g, d.acc, &d.g.look.axisOrd, &labelBox, d.horizontalFlag(), kept,
                        boxes);
}

// The plot that the spaces' boxes share out among the bands, as the series are drawn in it.
Box plotOfAllBands(const Driver& d) {
  Box plot = d.spaces[0].plotBox;
  for (const AxisSpace& s : d.spaces) {
    plot.left = std::min(plot.left, s.plotBox.left);
    plot.right = std::max(plot.right, s.plotBox.right);
    plot.bottom = std::min(plot.bottom, s.plotBox.bottom);
    plot.top = std::max(plot.top, s.plotBox.top);
  }
  return plot;
}

// Points the spaces at the graph's group sums and working arrays for this drawing.
void lockSums(Driver& d) { LockGraphSums(d.g, d.acc, d.axes, true); }

}  // namespace

bool isBarFamily(uint16_t type) {
  return type == KX_TYPE_BARS || type == KX_TYPE_H_BARS || type == KX_TYPE_HISTOGRAM ||
         type == KX_TYPE_H_HISTOGRAM || type == KX_TYPE_MULTI_BAR || type == KX_TYPE_PARETO ||
         type == KX_TYPE_H_PARETO;
}

uint16_t IsNegStacked(Graph* graph) {
  if (!isStackedLayout(graph->look.type.nRiserLayout)) return 0;
  const AxisDataRecord& data = graph->look.type.bDualAxes ? graph->dataLook.dataY2 : graph->dataLook.dataY1;
  return graph->dataLook.dataY1.fRawMin < -kScaleTolerance || data.fRawMin < -kScaleTolerance ? 1 : 0;
}

void BindSpaceToLoc(Graph* graph, AxisSpace* space) {
  const bool both = hasDepthLook(*graph);
  switch (space->riserLayout) {
    case KX_LAYOUT_STACKED:
      space->farLoc = IsNegStacked(graph) || both ? GetStackBothLoc : GetStackFarLoc;
      space->bothLoc = GetStackBothLoc;
      break;
    case KX_LAYOUT_PERCENT:
      space->farLoc = IsNegStacked(graph) || both ? GetStackPerBothLoc : GetStackPerFarLoc;
      space->bothLoc = GetStackPerBothLoc;
      break;
    default: space->farLoc = both ? GetAbsBothLoc : GetAbsLoc; space->bothLoc = GetAbsBothLoc;
  }
}

AxisSpace templateSpace(Graph& graph, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  AxisSpace s;
  s.sumsStartMode = graph.look.risers.bRisersFromMin;
  s.riserLayout = graph.look.type.nRiserLayout;
  s.plotBox = {left, top, right, bottom};
  s.valueAxis = &graph.look.axisY1;
  s.valueData = &graph.dataLook.dataY1;
  s.ordAxis = &graph.look.axisOrd;
  return s;
}

SerQDRBlocks::SerQDRBlocks(Graph& graph, DataAccessor& accessor) : graph_(graph) {
  uint16_t splits = 0;
  AccSummaryItemAsInt(accessor, &splits, kItemExtraValueAxes);
  const int groups = AccGroupsCount(accessor);
  const size_t bytes = 2 * static_cast<size_t>(paddedGroups(groups)) + 8 * static_cast<size_t>(groups);
  for (auto& block : graph_.work.ahSerQDR) block.reset();
  for (int i = 0; i <= splits && i < kSplitCount; ++i) {
    void* block = _SDK_AllocPtrClear(bytes, nullptr, 0);
    if (!block) return;
    graph_.work.ahSerQDR[i].reset(block);
  }
  ok_ = true;
}

SerQDRBlocks::~SerQDRBlocks() {
  for (auto& block : graph_.work.ahSerQDR) block.reset();
}

Result RunCategoryDrawer(DrawEnv* env, Graph* graph, DataAccessor* accessor, const AxisSpace& tmpl,
                         const RiserCallbacks& callbacks, int32_t orientation) {
  if (AccSeriesCount(*accessor) < 1 || AccGroupsCount(*accessor) < 1) return E00_OK;
  const SerQDRBlocks blocks(*graph, *accessor);
  if (!blocks.ok()) return E00_MEM_ERROR;
  return DrawCategorySeries(env, graph, tmpl, accessor, callbacks, orientation);
}

Result DrawCategorySeries(DrawEnv* env, Graph* graph, const AxisSpace& tmpl, DataAccessor* accessor,
                          const RiserCallbacks& callbacks, int32_t orientation) {
  Graph& g = *graph;
  if (g.look.type.nRiserLayout == KX_LAYOUT_PERCENT) g.dataLook.dataY1.bLogScale = 0;
  Driver d{env, g, accessor, callbacks, orientation, {}, {}};
  for (int k = 0; k < 4; ++k) d.axes[k] = &d.spaces[k];
  layOutSpaces(d, tmpl);
  setSpacing(d);
  KX_TRY(drawDivider(d, false));
  // The data labels, drawn with the series, give way to the axis labels drawn before them, to the category
  // labels drawn after them and to the legend, as to one another.
  DrawnAxisLabels axisLabels;
  KX_TRY(setUpAxes(d, false));

  const bool ownFrameless = IsLipStickGraph(graph) || IsOverlappingBarsGraph(graph);
  if (!d.depth() && !d.inFront() && !ownFrameless) KX_TRY(drawCategoryAxis(d, tmpl, nullptr));

  lockSums(d);

  const bool shifted = d.depth() && g.plot.ignoreFrameDepth;
  if (shifted) shiftForDepth(d, 1);
  takeInset(d);

  Vector<Box> before = axisLabels.boxes(), frames;
  if (!d.depth()) KX_TRY(placeCategoryLabels(d, tmpl, axisLabels, before));
  if (g.look.pie.bPieBarMode) {
    g.work.pieBar.labels = before;
    for (const Box& frame : g.work.pieBar.frames) frames.push_back(frame);
  }
  // Lines and areas drawn to where an off-scale value falls are cut at the plot's edge: the edge of the whole
  // plot, so that a split chart keeps every band's series, and a band's value past its range reaches on
  // across the divider to where it falls. Each series is cut by its own value axis's mode, so that Y2's mode
  // cuts neither Y1's series nor their labels; the user lines are cut where any axis draws beyond.
  CategoryCut cut;
  if (drawsBeyondTheScale(g)) {
    const Box plot = plotOfAllBands(d);
    for (AxisSpace& s : d.spaces)
      if (drawsBeyondTheRange(s)) s.cutBox = plot;
    cut.chart = Rect{plot.left, plot.top, plot.right, plot.bottom};
  }
  SeriesCut seriesCut(env);
  if (cut.chart) cut.series = &seriesCut;
  if (g.look.legend.wLegendFlags & kLegendShown) frames.push_back(g.look.legend.boxLegend);
  KeepChartTitleFrames(env, g, *accessor, frames, true);
  Result result = E00_OK;
  {
    const DataLabelsGiveWayTo giveWay(std::move(before), std::move(frames));
    result = isStackedLayout(g.look.type.nRiserLayout)
                 ? DrawStackedSeries(env, graph, d.axes, accessor, callbacks, orientation, cut)
                 : DrawUnstackedSeries(env, graph, d.axes, accessor, callbacks, orientation, cut);
  }
  seriesCut.reset();

  if (shifted) shiftForDepth(d, -1);
  SetClipRect(env, nullptr);

  if (d.inFront()) {
    KX_TRY(drawDivider(d, true));
    KX_TRY(setUpAxes(d, true));
    if (!d.depth()) KX_TRY(drawCategoryAxis(d, tmpl, nullptr));
  }
  // One pair of edge flags: the labels clear them and the grid pass after reads them. The labels stand at
  // their groups, inside the ordinal inset.
  uint16_t edgeFlags[2] = {1, 1};
  Box labelBox = insetCategoryBox(d, tmpl.plotBox);
  // The depth frame has labelled the categories already, unless a highlight kept it from doing so.
  const bool framed = d.depth() && GetHighLightCount(graph) == 0;
  if (result == E00_OK && !framed)
    result =
        DoOrdLabels(edgeFlags, env, graph, accessor, &g.look.axisOrd, &labelBox, 0, d.horizontalFlag(), 0);
  if (ownFrameless) drawCategoryAxis(d, tmpl, edgeFlags);
  if (result == E00_OK) result = DoColorLegend(env, graph, accessor, 1);
  // A failure of the passes is the answer; else the first failure of the scaling.
  return result != E00_OK ? result : d.initNum;
}

uint16_t currentRiserKind(const DataAccessor& accessor) {
  uint16_t kind = 0;
  AccSeriesItemAsInt(accessor, &kind, kItemEmphasis);
  return kind;
}

std::optional<uint16_t> areaRiserKind(uint16_t type) {
  if (type == KX_TYPE_AREA || type == KX_TYPE_H_AREA) return 0;
  if (type == KX_TYPE_BARS || type == KX_TYPE_H_BARS || type == KX_TYPE_LINES || type == KX_TYPE_H_LINES)
    return 2;
  return std::nullopt;
}

uint16_t IsSeriesOfKind(DataAccessor* accessor, uint16_t filter) {
  return filter == kEverySeries || filter == currentRiserKind(*accessor) ? 1 : 0;
}

}  // namespace kx
