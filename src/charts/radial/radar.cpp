// The radar chart: one spoke per group, each series a closed line or a filled polygon through its values on
// the spokes, with the radial axis under plain lines and over areas and stacks.
#include <cmath>
#include <new>
#include <utility>

#include "axes/numeric_scale.h"
#include "axes/stack_locations.h"
#include "charts/category/category_series.h"
#include "charts/category/shared_passes.h"
#include "charts/radial/radial_axes.h"
#include "charts/radial/radial_charts.h"
#include "charts/series/curves.h"
#include "charts/series/label_boxes.h"
#include "charts/series/series_passes.h"
#include "charts/series/user_marks.h"
#include "data/access/accessor.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fitting.h"
#include "kxsdk/legend.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr uint16_t kAreaObject = KX_OBJ_DATA_AREA, kLineObject = KX_OBJ_DATA_LINE,
                   kMarkerObject = KX_OBJ_DATA_MARKER, kUndetected = KX_OBJ_NONE;
constexpr int kCurveSteps = 300;

// The value of an item on the space's value axis, from its far location procedure. A stacking procedure
// writes two locations.
int16_t itemValue(DataAccessor* acc, AxisSpace* space, int series, int group, int16_t* location,
                  double* value, int16_t flags) {
  int16_t where[2] = {};
  *value = 0;
  const int16_t found = space->farLoc ? space->farLoc(acc, space, static_cast<int16_t>(series),
                                                      static_cast<int16_t>(group), 0, where, value, flags)
                                      : int16_t{0};
  if (location) *location = where[0];
  return found;
}

// The vertex record of one series: a slot for each step round the circle and one that closes the line.
struct Vertices {
  Vector<Point16> points;
  Vector<int16_t> flags;
  int count = 0, steps = 1;
};

// Mode 0 runs a curve of many steps between the spokes; mode 1 joins the spokes with straight edges.
Result BuildRadarPolyline(DataAccessor* acc, AxisSpace* space, uint16_t mode, int series, Vertices& out) {
  const int groups = AccGroupsCount(*acc);
  const bool curve = mode == 0;
  out.steps = curve ? std::max(1, kCurveSteps / groups) : 1;
  out.count = out.steps * groups;
  out.points.assign(out.count + 1, Point16{});
  out.flags.assign(out.count + 1, 0);
  const AxisRecord& ord = *space->ordAxis;
  const double step = (ord.fTo - ord.fFrom) / out.count;
  const RoundFrame f = FrameOfSpace(*space);
  const Point16 centre{saturate<int16_t>(f.cx), saturate<int16_t>(f.cy)};
  double x = 0, first = 0, p = 0, q = 0, slope = 0;
  int16_t firstFound = 0, pFound = 0, qFound = 0;
  for (int i = 0; i < out.count; ++i) {
    int16_t flag = 0;
    double value = 0;
    if (i % out.steps == 0) {
      const int g = i / out.steps;
      if (g == 0) {
        firstFound = itemValue(acc, space, series, 0, nullptr, &first, 0);
        p = first, pFound = firstFound;
      } else {
        p = q, pFound = qFound;
      }
      if (g + 1 < groups)
        qFound = itemValue(acc, space, series, g + 1, nullptr, &q, 0);
      else
        q = first, qFound = firstFound;
      slope = pFound && qFound ? (q - p) / out.steps : 0;
      flag = pFound && qFound ? int16_t{1} : pFound;
      value = p;
    } else {
      value = p + slope * (i % out.steps);
      flag = pFound && qFound ? 1 : 0;
    }
    x = ord.fFrom + step * i;
    bool mapped = flag != 0;
    if (mapped && space->valueData->bLogScale) {
      mapped = value > 0;
      if (mapped) value = std::log10(value);
    }
    // One slot for each step: a point off the plot keeps its slot, unjoined, at the centre.
    Point16& pt = out.points[i];
    pt = centre;
    if (mapped && space->pointLoc(space, x, value, &pt.x, &pt.y)) {
      out.flags[i] = flag;
    } else {
      pt = centre;
      out.flags[i] = 0;
    }
  }
  out.points[out.count] = out.points[0];
  out.flags[out.count] = out.flags[0];
  return E00_OK;
}

// The box of the series' marker at vertex p, square on the device.
Box markerBoxAt(Graph* g, DrawEnv* env, DataAccessor* acc, int16_t series, Point16 p) {
  const int16_t h = GetQDRMarkerSize(g, static_cast<uint16_t>(series), acc);
  Box box{static_cast<int16_t>(-h), h, h, static_cast<int16_t>(-h)};
  const MarginRecord none{};
  const double aspect = GetDeviceAspect(env);
  if (aspect > 0) ConstrainBoxAspect(&box, &none, 1 / aspect);
  return {saturate<int16_t>(box.left + p.x), saturate<int16_t>(box.top + p.y),
          saturate<int16_t>(box.right + p.x), saturate<int16_t>(box.bottom + p.y)};
}

Result DrawRadarSeries(Graph* g, DrawEnv* env, DataAccessor* acc, AbsoluteSeries abs, uint16_t mode,
                       bool area, const Vertices& v, bool shadow) {
  const bool undetected = g->work.bNoItemDetect != 0;
  const int16_t series = abs.id();
  if (area) {
    if (v.count < 2) return E00_OK;
    AreaInst* look = GetQDRColor(g, series, 0);
    if (!look) return E00_OK;
    if (shadow)
      return DrawPolygonShadow(env, &look->shadow, static_cast<int16_t>(v.count + 1), v.points.data());
    const ScopedValue keepShadow(look->shadow);
    look->shadow.offsetX = look->shadow.offsetY = 0;
    return DrawPolygon(env, look, GetQDRBorder(g, series, 0), nullptr, static_cast<int16_t>(v.count + 1),
                       v.points.data(), undetected ? kUndetected : kAreaObject, series, KX_ALL, nullptr, 0,
                       1);
  }
  if (shadow) return E00_OK;
  if (v.count > 1 && (mode & kSeriesLine)) {
    LineInst* line = GetDataSerLine(g, static_cast<int16_t>(AccSeriesCountAbs(*acc)), series);
    // The closing segment from the last step back to the first is drawn too.
    for (int i = 0; i < v.count; ++i)
      if (v.flags[i] && v.flags[i + 1])
        KX_TRY(DrawLine(env, line, v.points[i].x, v.points[i].y, v.points[i + 1].x, v.points[i + 1].y,
                        undetected ? kUndetected : kLineObject, series, KX_ALL, nullptr, 0));
  }
  if (mode & kSeriesMarkers) {
    const int groups = v.steps > 0 ? v.count / v.steps : 0;
    for (int gr = 0; gr < groups; ++gr) {
      const int i = gr * v.steps;
      if (!v.flags[i]) continue;
      const Box at = markerBoxAt(g, env, acc, series, v.points[i]);
      const int16_t word = series;
      KX_TRY(DrawMarker(env, g, acc, GetQDRShape(g, series, static_cast<int16_t>(gr)),
                        GetQDRColor(g, series, static_cast<int16_t>(gr)),
                        GetQDRBorder(g, series, static_cast<int16_t>(gr)), &at,
                        undetected ? kUndetected : kMarkerObject, series, static_cast<int16_t>(gr), &word,
                        sizeof word));
    }
  }
  return E00_OK;
}

// Stacked, both of the space's procedures add each value to its group's running sum.
void BindRadarLocProcs(AxisSpace& space, bool stacked) {
  space.farLoc = stacked ? GetStackBothLoc : GetAbsLoc;
  space.bothLoc = stacked ? GetStackBothLoc : GetAbsBothLoc;
}

// The stacked counterpart of the trend pass: each series' running sums go into the space's block of
// locations and values, and its trend lines are drawn through them. A stacked radar draws no connected line.
Result DoRadarStackedTrendLines(DrawEnv* env, DataAccessor* acc, ItemValueProc value,
                                AxisSpace* const axes[4], uint32_t flag, Graph* g) {
  InitSums(acc, axes);
  const int groups = AccGroupsCount(*acc);
  uint16_t counter = 0;
  for (int s = 0; s < AccSeriesCount(*acc); ++s) {
    AccSetCurSeries(*acc, VisibleSeries(s));
    AxisSpace* space = spaceOfSeries(*acc, axes);
    if (!space || !space->pSerQDR) continue;
    const uint16_t kind = currentRiserKind(*acc);
    const AbsoluteSeries absolute = AccSeriesCon2Abs(*acc, VisibleSeries(s));
    const auto abs = static_cast<uint16_t>(absolute.value());
    auto* words = static_cast<int16_t*>(space->pSerQDR);
    double* values = serQDRValues(*space, groups);
    for (int gr = 0; gr < groups; ++gr) {
      int16_t location[2] = {};
      double v = 0;
      const LocationProc where = kind == 0 && space->farLoc ? space->farLoc : GetAbsLoc;
      where(acc, space, static_cast<int16_t>(s), static_cast<int16_t>(gr), 0, location, &v, 0);
      words[gr] = location[0];
      values[gr] = v;
    }
    const DataSerDepLook& r = dataRecordOf(*acc, absolute);
    const auto series = static_cast<int16_t>(s);
    if (r.smoothLine) KX_TRY(BSpline(g, env, acc, series, abs, value, space, flag, counter, nullptr, 0));
    if (r.movingAverage)
      KX_TRY(MovAvg(g, env, acc, series, abs, value, space, flag, g->look.trend.nMovAvgPeriod));
    if (r.meanLine) KX_TRY(MeanLine(g, env, acc, series, abs, value, space, flag));
    if (r.deviationLines) KX_TRY(StandardDeviation(g, env, acc, series, abs, value, space, flag));
    if (r.naturalLogFit) KX_TRY(DoLinRNaturalLog(g, env, acc, series, abs, value, space, flag));
    if (r.polynomialFit) KX_TRY(DoLinRNPoly(g, env, acc, series, abs, value, space, flag));
    if (kind == 0) ++counter;
  }
  return E00_OK;
}

// Runs the stacked trend pass over a block of locations and values that both spaces share for the time.
Result stackedTrendLines(DrawEnv* env, DataAccessor* acc, AxisSpace* const axes[4], Graph* g) {
  const int groups = AccGroupsCount(*acc);
  // The locations take whole doubles, so that the values behind them stay aligned.
  Vector<double> block(static_cast<size_t>(paddedGroups(groups) / 4 + groups), 0.0);
  for (AxisSpace* space : {axes[0], axes[1]})
    if (space) space->pSerQDR = block.data();
  const ScopeExit clear([&] {
    for (AxisSpace* space : {axes[0], axes[1]})
      if (space) space->pSerQDR = nullptr;
  });
  return DoRadarStackedTrendLines(env, acc, RADAR_GetStackQDRValue, axes, 1, g);
}

// The spaces in which the series stand round the circle `plot`: the first value axis's, and the second's
// where the chart has two, in `axes` by the series' value-axis split.
void placeSpaces(Graph& g, DataAccessor* acc, const Box& plot, AxisSpace spaces[2], AxisSpace* axes[4]) {
  Look& look = g.look;
  AxisSpace& s0 = spaces[0];
  s0 = RoundSpace(g, plot, &look.axisOrd, nullptr, AccGroupsCount(*acc),
                  look.polar.bPolyGrid == 0 && look.polar.bCurvedRadarLines != 0 ? 0 : 1);
  s0.sumsStartMode = look.risers.bRisersFromMin;
  s0.riserLayout = look.type.nRiserLayout;
  BindRadarLocProcs(s0, look.type.nRiserLayout == KX_LAYOUT_STACKED);
  BindDTXTPlace(&look.axisY1, &look.axisOrd, &s0);
  axes[0] = &s0;
  axes[1] = axes[2] = axes[3] = nullptr;
  if (look.type.bDualAxes) {
    spaces[1] = s0;
    spaces[1].valueAxis = &look.axisY2;
    spaces[1].valueData = &g.dataLook.dataY2;
    BindDTXTPlace(&look.axisY1, &look.axisOrd, &spaces[1]);
    axes[1] = axes[2] = axes[3] = &spaces[1];
  }
  LockGraphSums(g, acc, axes, false);
}

// The markers that the series' lines drew, by item, where DrawRadarSeries draws them: the data labels give
// way to them.
Vector<ItemMark> drawnMarkers(Graph* g, DrawEnv* env, DataAccessor* acc, const Vector<Vertices>& lines) {
  Vector<ItemMark> marks;
  for (int s = 0; s < int(lines.size()); ++s) {
    const AbsoluteSeries abs = AccSeriesCon2Abs(*acc, VisibleSeries(s));
    if (!(lookRecordOf(*acc, abs).nSeriesLineMode & kSeriesMarkers)) continue;
    const Vertices& v = lines[size_t(s)];
    for (int i = 0, gr = 0; v.steps > 0 && i < v.count; i += v.steps, ++gr)
      if (v.flags[size_t(i)])
        marks.push_back({markerBoxAt(g, env, acc, abs.id(), v.points[size_t(i)]), abs.id(), int16_t(gr)});
  }
  return marks;
}

// The line of series s, in the space of its value axis.
Result buildLine(DataAccessor* acc, AxisSpace* axes[4], int s, Vertices& line) {
  AccSetCurSeries(*acc, VisibleSeries(s));
  uint16_t split = 0;
  AccSeriesItemAsInt(*acc, &split, kItemValueAxis);
  AxisSpace* space = split < kSplitCount && axes[split] ? axes[split] : axes[0];
  return BuildRadarPolyline(acc, space, space->polygonMode, s, line);
}

}  // namespace

// Whether the chart is a radar line of some groups, stacked or not: its series' lines and markers stand over
// its radial labels where it draws them after its axes, unstacked, and under them where it draws its axes
// after its series, stacked; either way a line reads as struck through the digits it crosses.
static bool radarLine(Graph* graph, DataAccessor* accessor) {
  return graph->look.type.nGraphType == KX_TYPE_RADAR && AccGroupsCount(*accessor) >= 1;
}

// Whether a radar line stacks its series: it draws its axes after them, its scale over their markers.
static bool stackedLines(Graph* graph) { return graph->look.type.nRiserLayout == KX_LAYOUT_STACKED; }

// The line of each series over the plot circle `circle`, as a radar line draws it, a stacked one on its
// sums; none for a series whose line cannot be built.
static Vector<Vertices> seriesLines(Graph* graph, DataAccessor* accessor, const Box& circle) {
  AxisSpace spaces[2];
  AxisSpace* axes[4] = {};
  placeSpaces(*graph, accessor, circle, spaces, axes);
  if (stackedLines(graph)) InitSums(accessor, axes);
  Vector<Vertices> lines(static_cast<size_t>(AccSeriesCount(*accessor)));
  for (int s = 0; s < int(lines.size()); ++s)
    if (buildLine(accessor, axes, s, lines[size_t(s)]) != E00_OK) lines[size_t(s)] = {};
  // The sums are the graph's own, and the data labels, which ask for the scale's labels before they stack,
  // stack on them as they stand: leave them fresh, or each label would read its stack's total more.
  if (stackedLines(graph)) InitSums(accessor, axes);
  return lines;
}

Vector<Box> RadarMarkerBoxes(DrawEnv* env, Graph* graph, DataAccessor* accessor, const Box& circle) {
  Vector<Box> boxes;
  if (!radarLine(graph, accessor) || stackedLines(graph)) return boxes;
  for (const ItemMark& marker : drawnMarkers(graph, env, accessor, seriesLines(graph, accessor, circle)))
    boxes.push_back(marker.box);
  return boxes;
}

std::optional<RGB16> UnderScaleGround(Graph& graph) {
  const auto solid = [](const AreaInst& area) -> std::optional<RGB16> {
    const ColorInst& c = area.color;
    if (c.kind != KX_COLOR_PLAIN || c.colorIndex != KX_COLOR_INDEX_DIRECT || c.opacity < KX_OPAQUE_ALPHA ||
        area.pattern != 0)
      return std::nullopt;
    return rgbOf(c);
  };
  const AreaInst& circle = areaSlot(graph, AreaSlot::frame);
  if (circle.color.colorIndex != KX_COLOR_INDEX_NONE && circle.color.opacity > 0) return solid(circle);
  return solid(areaSlot(graph, AreaSlot::background));
}

bool LineUnseenOn(const LineInst& line, const std::optional<RGB16>& ground) {
  const ColorInst& c = line.color;
  return ground && c.kind == KX_COLOR_PLAIN && c.colorIndex == KX_COLOR_INDEX_DIRECT &&
         c.opacity >= KX_OPAQUE_ALPHA && c.red == ground->red && c.green == ground->green &&
         c.blue == ground->blue;
}

// Takes into `strokes` the segments of the series' lines, where they are drawn in a colour other than
// `unseen`: series s of `lines` is its line as DrawRadarSeries draws it.
static void takeLineStrokes(Graph* graph, DataAccessor* accessor, const Vector<Vertices>& lines,
                            Vector<Stroke>& strokes, const std::optional<RGB16>& unseen = std::nullopt) {
  for (int s = 0; s < int(lines.size()); ++s) {
    const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, VisibleSeries(s));
    const Vertices& v = lines[size_t(s)];
    if (!(lookRecordOf(*accessor, abs).nSeriesLineMode & kSeriesLine) || v.count < 2) continue;
    const LineInst* line =
        GetDataSerLine(graph, static_cast<int16_t>(AccSeriesCountAbs(*accessor)), abs.id());
    if (!line || line->color.colorIndex == KX_COLOR_INDEX_NONE || LineUnseenOn(*line, unseen)) continue;
    for (size_t i = 0; i < size_t(v.count); ++i)
      if (v.flags[i] && v.flags[i + 1])
        strokes.push_back(
            {{v.points[i].x, v.points[i].y}, {v.points[i + 1].x, v.points[i + 1].y}, line->width / 2});
  }
}

Vector<Stroke> RadarStrokesOverScale(DrawEnv* env, Graph* graph, DataAccessor* accessor, const Box& circle) {
  Vector<Stroke> strokes;
  if (!radarLine(graph, accessor)) return strokes;
  // A stacked line draws its scale over its spokes and series' lines: one in the colour of the page under it
  // cannot be seen under a label, as the lines that start white show, and strikes none. An unstacked line
  // draws its spokes and lines over the scale, where they cover its digits whatever their colour.
  const std::optional<RGB16> unseen = stackedLines(graph) ? UnderScaleGround(*graph) : std::optional<RGB16>{};
  TakeSpokeStrokes(env, graph, accessor, strokes, unseen);
  const Vector<Vertices> lines = seriesLines(graph, accessor, circle);
  takeLineStrokes(graph, accessor, lines, strokes, unseen);
  // A stacked line's markers lie under its scale as its lines do, and strike a label alike, as a label's
  // digits over a marker read no better than over a line ("4.0E+08" over the first spoke's marker): each
  // as a stroke of no length at its middle, as wide as its box, which is square on the device, and a pixel
  // more, so that a label keeps the clearance from it that it keeps from a marker drawn over it
  // (ShownLabels::markBand).
  if (stackedLines(graph))
    for (const ItemMark& marker : drawnMarkers(graph, env, accessor, lines)) {
      const Box& b = marker.box;
      const Point middle{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
      strokes.push_back({middle, middle, std::abs(b.right - b.left) / 2 + dvScaleWidth(env, 1)});
    }
  return strokes;
}

uint16_t RadarAxesWhere(AxisSpace* space, double x, double y, int16_t* px, int16_t* py) {
  if (!px || !py) return 0;
  *px = *py = 0;
  if (!space) return 0;
  const AxisRecord* ord = space->ordAxis;
  const AxisRecord* value = space->valueAxis;
  if (!ord || !value || !ord->pfnPos || !value->pfnPos) return 0;
  int16_t a = 0, r = 0;
  if (ord->pfnPos(x, ord->fFrom, ord->fTo, kTurn, &a) != 0) return 0;
  if (value->pfnPos(y, value->fFrom, value->fTo, kRadius, &r) != 0) return 0;
  const Point16 p = PlacePolar(FrameOfSpace(*space), a, r, space->polygonMode != 0);
  *px = p.x, *py = p.y;
  return 1;
}

}  // namespace kx

using namespace kx;

uint16_t RADAR_AxesWhere(AxisSpace* space, double x, double y, int16_t* px, int16_t* py) {
  return RadarAxesWhere(space, x, y, px, py);
}

int16_t RADAR_GetQDRValue(DataAccessor* acc, AxisSpace* space, uint16_t series, uint16_t group, double* x,
                          double* y) {
  if (!x || !y) return 0;
  *x = *y = 0;
  if (!acc || !space) return 0;
  AccSetCurNode(*acc, VisibleSeries(series), VisibleGroup(group));
  double value = 0;
  const int16_t found = itemValue(acc, space, series, group, nullptr, &value, 0);
  if (found) *x = group + 1, *y = value;
  return found;
}

int16_t RADAR_GetStackQDRValue(DataAccessor* acc, AxisSpace* space, uint16_t, uint16_t group, double* x,
                               double* y) {
  if (!x || !y) return 1;
  *x = group + 1;
  *y = 0;
  if (acc && space && space->pSerQDR && group < AccGroupsCount(*acc))
    *y = serQDRValues(*space, AccGroupsCount(*acc))[group];
  return 1;
}

int16_t RADAR_GetDTXTPos(GraphPtr graph, DataAccessor* acc, AxisSpace* space, int16_t series, uint16_t group,
                         uint16_t, Box* box, char* text, uint16_t flags, uint16_t) {
  if (!graph || !acc || !space || !box || !space->ordAxis) return 0;
  AccSetCurNode(*acc, VisibleSeries(series), VisibleGroup(group));
  int16_t location = 0;
  double value = 0;
  const int16_t found = itemValue(acc, space, series, group, &location, &value, static_cast<int16_t>(flags));
  if (!found) return found;
  int16_t a = 0;
  const AxisRecord& ord = *space->ordAxis;
  if (ord.pfnPos) ord.pfnPos(group + 0.5, ord.fFrom, ord.fTo, kTurn, &a);
  if (text) FormatDataText(graph, acc, space->valueData, value, 0, text);
  const RoundFrame f = FrameOfSpace(*space);
  const Point16 p = PointAt(f, DegreesOf(ThetaOf(f, a)), double(location) / kRadius);
  // The marker's own box, which a label beside it keeps clear of.
  const int16_t h =
      GetQDRMarkerSize(graph, static_cast<uint16_t>(toAbsolute(*acc, VisibleSeries(series)).value()), acc);
  *box = {saturate<int16_t>(p.x - h), saturate<int16_t>(p.y + h), saturate<int16_t>(p.x + h),
          saturate<int16_t>(p.y - h)};
  return found;
}

int16_t RADAR_GetQDRPos(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group, int16_t* x,
                        int16_t* y) {
  if (!accessor || !space || !x || !y) return 0;
  *x = *y = 0;
  AccSetCurNode(*accessor, VisibleSeries(series), VisibleGroup(group));
  int16_t location = 0;
  double value = 0;
  if (!itemValue(accessor, space, series, group, &location, &value, 0)) return 0;
  int16_t a = 0;
  const AxisRecord& ord = *space->ordAxis;
  if (ord.pfnPos) ord.pfnPos(group + 1.0, ord.fFrom, ord.fTo, kTurn, &a);
  RoundFrame f = FrameOfSpace(*space);
  f.clockwise = false;  // Counter-clockwise whatever the chart's direction.
  const Point16 p = PointAt(f, DegreesOf(ThetaOf(f, a)), double(location) / kRadius);
  *x = p.x, *y = p.y;
  return 1;
}

KxResult Radar2D(DrawEnv* env, GraphPtr g, DataAccessor* acc, Box* plot, uint16_t filled) try {
  KX_BIND_DEVICE(env, g, KX_LAYER_GRAPH);
  if (!env || !g || !acc || !plot) return E00_INVALID_NULL_ARG;
  const int seriesCount = AccSeriesCount(*acc), groups = AccGroupsCount(*acc);
  if (seriesCount < 1 || groups < 1) return E00_OK;
  Look& look = g->look;
  DLObj& dl = g->dataLook;
  const bool stacked = look.type.nRiserLayout == KX_LAYOUT_STACKED;
  const bool dual = look.type.bDualAxes != 0;
  const uint16_t column = look.polar.bRadialLabelColumn;
  SetRawRange(&look.axisY1, &dl.dataY1, stacked);
  KX_TRY(InitNumAxis(&look.axisY1, &dl.dataY1, stacked, column, 0));
  if (dual) {
    SetRawRange(&look.axisY2, &dl.dataY2, stacked);
    KX_TRY(InitNumAxis(&look.axisY2, &dl.dataY2, stacked, column, 0));
  }
  KX_TRY(InitOrdAxis(&look.axisOrd, 2, static_cast<int16_t>(groups), 0));
  const int16_t poly = static_cast<int16_t>(look.polar.bPolyGrid);
  const bool under = !stacked && !filled;
  if (under) {
    KX_TRY(DoNumAxisRadial(acc, env, g, &look.axisY1, &dl.dataY1, 0, 0, 0, 0, 3, poly));
    if (dual) KX_TRY(DoNumAxisRadial(acc, env, g, &look.axisY2, &dl.dataY2, 0, 0, 0, 1, 3, poly));
  }
  KX_TRY(DoOrdAxisAngular(env, g, acc, &look.axisOrd, &look.axisY1, 0));

  AxisSpace spaces[2];
  AxisSpace* axes[4] = {};
  placeSpaces(*g, acc, *plot, spaces, axes);
  if (stacked) InitSums(acc, axes);

  // Stacking sums advance in series order, so every line is built before any is drawn.
  Vector<Vertices> lines(seriesCount);
  for (int s = 0; s < seriesCount; ++s) KX_TRY(buildLine(acc, axes, s, lines[s]));
  for (const bool shadow : {true, false})
    for (int s = seriesCount - 1; s >= 0; --s) {
      const AbsoluteSeries abs = AccSeriesCon2Abs(*acc, VisibleSeries(s));
      KX_TRY(DrawRadarSeries(g, env, acc, abs, lookRecordOf(*acc, abs).nSeriesLineMode, filled != 0, lines[s],
                             shadow));
    }
  Vector<ItemMark> markers = filled ? Vector<ItemMark>{} : drawnMarkers(g, env, acc, lines);
  // The lines under the data labels: the spokes, the series' lines and, below, the axes' lines. A stacked
  // radar line draws them as an unstacked one does, its series on their sums.
  Vector<Stroke> strokes;
  if (!filled) {
    TakeSpokeStrokes(env, g, acc, strokes);
    takeLineStrokes(g, acc, lines, strokes);
  }
  lines.clear();

  Result passes = DoMoreData(g, env, 1);
  keepFirstFailure(passes, DoColorLegend(env, g, acc, 1));
  if (passes == E00_USER_BREAK) return passes;
  if (passes == E00_OK) {
    if (!stacked) {
      passes = DoLinRLines(g, env, acc, RADAR_GetQDRValue, axes, 1);
    } else {
      try {
        passes = stackedTrendLines(env, acc, axes, g);
      } catch (const std::bad_alloc&) {
        passes = E00_MEM_ERROR;
      }
    }
  }
  if (passes == E00_USER_BREAK) return passes;
  if (!under) {
    keepFirstFailure(passes, DoNumAxisRadial(acc, env, g, &look.axisY1, &dl.dataY1, 0, 0, 0, 0, 3, poly));
    if (dual)
      keepFirstFailure(passes, DoNumAxisRadial(acc, env, g, &look.axisY2, &dl.dataY2, 0, 0, 0, 1, 3, poly));
  }
  // The data labels stack on fresh sums in every space.
  if (stacked) InitSums(acc, axes);
  {
    // A data label gives way to the category and scale labels round the circle, which it would cover, and
    // keeps off the lines under it: the spokes, the axes' lines and the series' lines. Above or below a
    // scale label it keeps the lead that the scale's labels keep from one another, where a stack's "24" a
    // pixel under the scale's "30" read as one block and met it on cairo.
    Vector<Box> before = CategoryLabelBands(env, g, acc);
    const int32_t em1 = look.axisY1.pFont ? std::abs(int32_t{look.axisY1.pFont->size}) : 0;
    const int32_t em2 = dual && look.axisY2.pFont ? std::abs(int32_t{look.axisY2.pFont->size}) : 0;
    const auto lead = saturate<int16_t>(scaleLabelLead(saturate<int16_t>(std::max(em1, em2))));
    for (const Box& box : RadialLabelBands(acc, env, g))
      before.push_back(
          {box.left, saturate<int16_t>(box.top + lead), box.right, saturate<int16_t>(box.bottom - lead)});
    if (!strokes.empty()) TakeRadialAxisLines(acc, env, g, strokes);
    const DataLabelsGiveWayTo giveWay(std::move(before), {}, std::move(markers), std::move(strokes));
    keepFirstFailure(passes, DoDataLabels(g, env, acc, RADAR_GetDTXTPos, axes, 1));
  }
  keepFirstFailure(passes, DoUserLines(g, env, acc, axes, 1));
  return passes;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
