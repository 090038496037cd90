// The polar chart: each item a point at an angle (value 0, on the X axis that runs once round the circle) and
// a radius (value 1, on the value axis), joined in group order, with markers, over the angular and radial
// axes.
#include <cmath>
#include <new>
#include <string>

#include "axes/axis_position.h"
#include "axes/numeric_scale.h"
#include "charts/category/shared_passes.h"
#include "charts/radial/radial_axes.h"
#include "charts/radial/radial_charts.h"
#include "charts/radial/round_frame.h"
#include "charts/series/series_passes.h"
#include "charts/series/user_marks.h"
#include "data/access/accessor.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/legend.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr uint16_t kLineObject = KX_OBJ_DATA_LINE, kUndetected = KX_OBJ_NONE;
constexpr int kCurveSteps = 300;
constexpr size_t kTextSize = KX_TEXT_SIZE;

bool readValue(DataAccessor* acc, uint16_t k, double* value) {
  return AccQDItemAsReal(*acc, value, k) == E00_OK && std::isfinite(*value);
}

// The angle and the radius of an item; 1 when both are present.
int16_t polarValue(DataAccessor* acc, AxisSpace*, uint16_t series, uint16_t group, double* x, double* y) {
  *x = *y = 0;
  AccSetCurNode(*acc, VisibleSeries(series), VisibleGroup(group));
  if (!readValue(acc, 1, y)) return 0;
  return readValue(acc, 0, x) ? 1 : 0;
}

// The angle and radius in the units of their axes: their logarithms on logarithmic ones. False for a value
// that such an axis cannot show.
bool axisValues(const AxisSpace& space, double& angle, double& radius) {
  if (space.valueData && space.valueData->bLogScale) {
    if (!(radius > 0)) return false;
    radius = std::log10(radius);
  }
  if (space.ordData && space.ordData->bLogScale) {
    if (!(angle > 0)) return false;
    angle = std::log10(angle);
  }
  return true;
}

// Positions on the angular axis over one turn and on the radial axis; both must lie on their axes.
bool axisPositions(const AxisSpace& space, double angle, double radius, int16_t* a, int16_t* r) {
  const AxisRecord& x = *space.ordAxis;
  const AxisRecord& v = *space.valueAxis;
  if (!x.pfnPos || !v.pfnPos) return false;
  const bool onRadius = v.pfnPos(radius, v.fFrom, v.fTo, kRadius, r) == 0;
  return x.pfnPos(angle, x.fFrom, x.fTo, kTurn, a) == 0 && onRadius;
}

struct PolarLine {
  Vector<Point16> points;
  Vector<int16_t> flags;
  int count = 0;  // Of the stored points.
};

// An item of the line: missing also when a logarithmic axis cannot show it, so that no interpolated step
// runs towards it.
int16_t lineItem(DataAccessor* acc, AxisSpace* space, int series, int group, double* a, double* r) {
  if (!polarValue(acc, space, static_cast<uint16_t>(series), static_cast<uint16_t>(group), a, r)) return 0;
  double angle = *a, radius = *r;
  return axisValues(*space, angle, radius) ? 1 : 0;
}

// Mode 0 (a circular grid) runs many steps between the items, in which angle and radius change together;
// any other mode joins the items straight.
Result BuildPolarPolyline(DataAccessor* acc, AxisSpace* space, uint16_t mode, int series, PolarLine& out) {
  const int groups = AccGroupsCount(*acc);
  const int k = mode != 0 ? 1 : std::max(1, kCurveSteps / (groups - 1));
  const int steps = k * (groups - 1) + 1;
  out.points.assign(steps, Point16{});
  out.flags.assign(steps, 0);
  int j = 0;
  auto store = [&](double angle, double radius, int16_t flag) {
    if (!flag || !axisValues(*space, angle, radius)) return;
    Point16 p{};
    if (!space->pointLoc(space, angle, radius, &p.x, &p.y)) return;
    out.points[j] = p;
    out.flags[j] = flag;
    ++j;
  };
  double a0 = 0, r0 = 0, a1 = 0, r1 = 0, da = 0, dr = 0;
  int16_t found0 = 0, found1 = 0;
  for (int i = 0; i < steps - 1; ++i) {
    if (i % k == 0) {
      const int g = i / k;
      if (g == 0)
        found0 = lineItem(acc, space, series, 0, &a0, &r0);
      else
        a0 = a1, r0 = r1, found0 = found1;
      found1 = lineItem(acc, space, series, g + 1, &a1, &r1);
      const bool both = found0 && found1;
      da = both ? (a1 - a0) / k : 0;
      dr = both ? (r1 - r0) / k : 0;
      store(a0, r0, both ? int16_t{1} : found0);
    } else {
      store(a0 + da * (i % k), r0 + dr * (i % k), found0 && found1 ? 1 : 0);
    }
  }
  // The last group's own point ends the line, which is not closed.
  if (groups == 1) found1 = lineItem(acc, space, series, 0, &a1, &r1);
  store(a1, r1, found1);
  out.count = j;
  return E00_OK;
}

// The axis space of the current series: that of its value axis, else the first.
AxisSpace* spaceOf(DataAccessor& acc, AxisSpace* const axes[4]) {
  uint16_t split = 0;
  AccSeriesItemAsInt(acc, &split, kItemValueAxis);
  return split < kSplitCount && axes[split] ? axes[split] : axes[0];
}

// The axis spaces that the series are placed in over the plot circle: the first value axis's at 0 and,
// with a second value axis, its own at 1.
void placeSpaces(Graph& g, const Box& circle, AxisSpace (&spaces)[2], AxisSpace* (&axes)[4]) {
  Look& look = g.look;
  DLObj& dl = g.dataLook;
  spaces[0] = RoundSpace(g, circle, &look.axisX, &dl.dataX, look.axisX.nMajor + 1, look.polar.bPolyGrid);
  BindDTXTPlace(&look.axisY1, &look.axisX, &spaces[0]);
  axes[0] = &spaces[0];
  axes[1] = axes[2] = axes[3] = nullptr;
  if (look.type.bDualAxes) {
    spaces[1] = spaces[0];
    spaces[1].valueAxis = &look.axisY2;
    spaces[1].valueData = &dl.dataY2;
    BindDTXTPlace(&look.axisY2, &look.axisX, &spaces[1]);
    axes[1] = &spaces[1];
  }
}

Result DrawPolarSeries(DrawEnv* env, Graph* g, DataAccessor* acc, AxisSpace* const axes[4], bool shadow) {
  const int seriesCount = AccSeriesCount(*acc), groups = AccGroupsCount(*acc);
  const uint16_t polygonMode = g->look.polar.bPolyGrid;
  const bool undetected = g->work.bNoItemDetect != 0;
  for (int s = 0; s < seriesCount; ++s) {
    AccSetCurSeries(*acc, VisibleSeries(s));
    const AbsoluteSeries abs = AccSeriesCon2Abs(*acc, VisibleSeries(s));
    const uint16_t lineMode = lookRecordOf(*acc, abs).nSeriesLineMode;
    AxisSpace* space = spaceOf(*acc, axes);
    const AreaInst* area = GetQDRColor(g, abs.id(), KX_ALL);
    LineInst* line = GetDataSerLine(g, static_cast<int16_t>(AccSeriesCountAbs(*acc)), abs.id());
    if (shadow && (!area || (area->shadow.offsetX == 0 && area->shadow.offsetY == 0))) continue;
    if (groups >= 2 && (lineMode & kSeriesLine) && line) {
      PolarLine pl;
      KX_TRY(BuildPolarPolyline(acc, space, polygonMode, s, pl));
      for (int i = 0; i + 1 < pl.count; ++i) {
        if (!pl.flags[i] || !pl.flags[i + 1]) continue;
        const Point16 a = pl.points[i], b = pl.points[i + 1];
        if (shadow)
          KX_TRY(DrawLineShadow(env, &area->shadow, a.x, a.y, b.x, b.y, line->width, line->dashStyle));
        else
          KX_TRY(DrawLine(env, line, a.x, a.y, b.x, b.y, undetected ? kUndetected : kLineObject, abs.id(),
                          KX_ALL, nullptr, 0));
      }
    }
    if (lineMode & kSeriesMarkers)
      KX_TRY(DoDataMarker(g, env, acc, static_cast<uint16_t>(s), static_cast<uint16_t>(abs.value()),
                          POLAR_GetQDRPos, space, 1, 1, shadow ? 1 : 0));
  }
  return E00_OK;
}

}  // namespace

Result SetUpAngleAxis(Graph& graph) {
  AxisRecord& axis = graph.look.axisX;
  AxisDataRecord& data = graph.dataLook.dataX;
  {
    // A maximum from the data lies just inside the turn, so that it does not fold onto the minimum.
    const bool fromData =
        data.nScaleMode == ScaleMode::automatic || data.nScaleMode == ScaleMode::manualMinimum;
    const ScopedValue keepMax(data.fRawMax, data.fRawMax + (fromData ? 1e-8 : 0));
    SetRawRange(&axis, &data, 0);
    KX_TRY(InitNumAxis(&axis, &data, 0, 0, 0));
    SetAxisPosCBCyclic(&axis, &data);
  }
  axis.nEndLabels = EndLabels::minimumOnly;
  return E00_OK;
}

// Hands `take` each series of a polar chart of at least `least` groups whose line mode has `mode`, its
// number among the visible series, its own number and the space of its value axis over the plot circle
// `circle`, as DrawPolarSeries draws it.
template <typename Take>
static void eachPolarSeries(Graph* graph, DataAccessor* accessor, const Box& circle, int least, uint16_t mode,
                            const Take& take) {
  if (graph->look.type.nGraphType != KX_TYPE_POLAR || AccGroupsCount(*accessor) < least) return;
  AxisSpace spaces[2];
  AxisSpace* axes[4] = {};
  placeSpaces(*graph, circle, spaces, axes);
  for (int s = 0; s < AccSeriesCount(*accessor); ++s) {
    AccSetCurSeries(*accessor, VisibleSeries(s));
    const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, VisibleSeries(s));
    if (lookRecordOf(*accessor, abs).nSeriesLineMode & mode) take(s, abs, spaceOf(*accessor, axes));
  }
}

Vector<Stroke> PolarLineStrokes(Graph* graph, DataAccessor* accessor, const Box& circle) {
  Vector<Stroke> strokes;
  eachPolarSeries(graph, accessor, circle, 2, kSeriesLine, [&](int s, AbsoluteSeries abs, AxisSpace* space) {
    const LineInst* line =
        GetDataSerLine(graph, static_cast<int16_t>(AccSeriesCountAbs(*accessor)), abs.id());
    PolarLine pl;
    if (!line || line->color.colorIndex == KX_COLOR_INDEX_NONE ||
        BuildPolarPolyline(accessor, space, graph->look.polar.bPolyGrid, s, pl) != E00_OK)
      return;
    // As DrawPolarSeries joins them.
    for (int i = 0; i + 1 < pl.count; ++i)
      if (pl.flags[i] && pl.flags[i + 1])
        strokes.push_back(
            {{pl.points[i].x, pl.points[i].y}, {pl.points[i + 1].x, pl.points[i + 1].y}, line->width / 2});
  });
  return strokes;
}

Vector<Box> PolarMarkerBoxes(DrawEnv* env, Graph* graph, DataAccessor* accessor, const Box& circle) {
  Vector<Box> boxes;
  eachPolarSeries(
      graph, accessor, circle, 1, kSeriesMarkers, [&](int s, AbsoluteSeries abs, AxisSpace* space) {
        for (const Box& box : DataMarkerBoxes(graph, env, accessor, static_cast<uint16_t>(s),
                                              static_cast<uint16_t>(abs.value()), POLAR_GetQDRPos, space))
          boxes.push_back(box);
      });
  return boxes;
}

}  // namespace kx

using namespace kx;

uint16_t POLAR_AxesWhere(AxisSpace* space, double angle, double radius, int16_t* px, int16_t* py) {
  return RadarAxesWhere(space, angle, radius, px, py);
}

int16_t POLAR_GetQDRValue(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                          double* x, double* y) {
  if (!x || !y) return 0;
  *x = *y = 0;
  return accessor ? polarValue(accessor, space, series, group, x, y) : int16_t{0};
}

int16_t POLAR_GetDTXTPos(GraphPtr graph, DataAccessor* acc, AxisSpace* space, int16_t, uint16_t, uint16_t,
                         Box* box, char* text, uint16_t flags, uint16_t) {
  if (!graph || !acc || !space || !box || !space->ordAxis || !space->ordData || !space->valueAxis ||
      !space->valueData)
    return 0;
  double angle = 0, radius = 0;
  if (!readValue(acc, 0, &angle) || !readValue(acc, 1, &radius)) return 0;
  if (text) {
    AxisDataRecord* angular = space->ordData;
    char a[kTextSize] = {}, r[kTextSize] = {};
    if ((flags & 2) && angular->nDataTextFormat >= 60 && hostOf(*acc).formatValue) {
      // The host words the whole label from the angle.
      FormatLabelValue(graph, angle, text, kTextSize, 0, angular->nDataTextFormat, nullptr, KX_OBJ_DATA_LABEL,
                       acc->series.id(), acc->group.id(), 0, const_cast<GraphDataInfo*>(&hostOf(*acc)),
                       nullptr);
    } else {
      FormatDataText(graph, acc, angular, angle, 0, a);
      FormatDataText(graph, acc, space->valueData, radius, 1, r);
      const std::string joined = std::string("(") + a + ", " + r + ")";
      copyText(std::span<char>(text, kTextSize), joined);
    }
  }
  int16_t pa = 0, pr = 0;
  const bool placed = axisValues(*space, angle, radius) && axisPositions(*space, angle, radius, &pa, &pr);
  const RoundFrame f = FrameOfSpace(*space);
  const Point16 p = PlacePolar(f, pa, pr, false);
  const int16_t h =
      static_cast<int16_t>(GetQDRMarkerSize(graph, static_cast<uint16_t>(acc->series.id()), acc) / 2);
  *box = {saturate<int16_t>(p.x - h), saturate<int16_t>(p.y + h), saturate<int16_t>(p.x + h),
          saturate<int16_t>(p.y - h)};
  return placed ? 1 : 0;
}

int16_t POLAR_GetQDRPos(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group, int16_t* x,
                        int16_t* y) {
  if (!accessor || !space || !x || !y) return 0;
  *x = *y = 0;
  double angle = 0, radius = 0;
  if (!polarValue(accessor, space, series, group, &angle, &radius)) return 0;
  int16_t a = 0, r = 0;
  if (!axisValues(*space, angle, radius) || !axisPositions(*space, angle, radius, &a, &r)) return 0;
  const Point16 p = PlacePolar(FrameOfSpace(*space), a, r, space->polygonMode != 0);
  *x = p.x, *y = p.y;
  return 1;
}

KxResult Polar2D(DrawEnv* env, GraphPtr g, DataAccessor* acc, Box* plot) try {
  KX_BIND_DEVICE(env, g, KX_LAYER_GRAPH);
  if (!env || !g || !acc || !plot) return E00_INVALID_NULL_ARG;
  if (AccSeriesCount(*acc) < 1 || AccGroupsCount(*acc) < 1) return E00_OK;
  Look& look = g->look;
  DLObj& dl = g->dataLook;
  const bool dual = look.type.bDualAxes != 0;
  SetRawRange(&look.axisY1, &dl.dataY1, 0);
  KX_TRY(InitNumAxis(&look.axisY1, &dl.dataY1, 0, 0, 0));
  if (dual) {
    SetRawRange(&look.axisY2, &dl.dataY2, 0);
    KX_TRY(InitNumAxis(&look.axisY2, &dl.dataY2, 0, 0, 0));
  }
  KX_TRY(SetUpAngleAxis(*g));
  const int16_t poly = static_cast<int16_t>(look.polar.bPolyGrid);
  KX_TRY(DoNumAxisAngular(acc, env, g, &look.axisX, &dl.dataX));
  KX_TRY(DoNumAxisRadial(acc, env, g, &look.axisY1, &dl.dataY1, 0, 0, 0, 0, 3, poly));
  if (dual) KX_TRY(DoNumAxisRadial(acc, env, g, &look.axisY2, &dl.dataY2, 0, 0, 0, 1, 3, poly));

  AxisSpace spaces[2];
  AxisSpace* axes[4] = {};
  placeSpaces(*g, *plot, spaces, axes);
  KX_TRY(DrawPolarSeries(env, g, acc, axes, true));
  KX_TRY(DrawPolarSeries(env, g, acc, axes, false));
  KX_TRY(DoMoreData(g, env, 1));
  KX_TRY(DoColorLegend(env, g, acc, 1));
  KX_TRY(DoSeriesLines(g, env, acc, POLAR_GetQDRPos, axes, 1));
  KX_TRY(DoLinRLines(g, env, acc, POLAR_GetQDRValue, axes, 1));
  KX_TRY(DoDataLabels(g, env, acc, POLAR_GetDTXTPos, axes, 2));
  return DoUserLines(g, env, acc, axes, 1);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
