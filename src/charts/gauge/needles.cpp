// The shaded dial's needles: seven shapes from one table, drop shadows in a pass of their own, and markers
// for the series after the first when the marker switch is on.
#include <algorithm>
#include <cmath>

#include "charts/gauge/gauge.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/markers.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The places a needle's points are measured from: the tip, the tail behind the centre, the centre, the
// middle of the needle, and the end of the blunt bar.
enum class From : uint8_t { tip, tail, centre, middle, barEnd };
// A point at `distance` times the radius from its base, to the side a - 90 (-1) or a + 90 (+1); side 0 is
// the base itself.
struct NeedlePoint {
  From from;
  double distance;
  int8_t side;
};
struct NeedleShape {
  int count;
  NeedlePoint points[5];
};

constexpr NeedlePoint kTip{From::tip, 0, 0};
// By needle style 1 to 7; every other style is 2.
constexpr NeedleShape kShapes[8] = {
    {},
    {3, {kTip, {From::tail, 5.0 / 120, -1}, {From::tail, 5.0 / 120, 1}}},
    {3, {kTip, {From::centre, 5.0 / 100, -1}, {From::centre, 5.0 / 100, 1}}},
    {5,
     {kTip,
      {From::middle, 5.0 / 140, -1},
      {From::centre, 5.0 / 110, -1},
      {From::centre, 5.0 / 110, 1},
      {From::middle, 5.0 / 140, 1}}},
    {5,
     {kTip,
      {From::middle, 5.0 / 140, -1},
      {From::tail, 5.0 / 110, -1},
      {From::tail, 5.0 / 110, 1},
      {From::middle, 5.0 / 140, 1}}},
    {4,
     {{From::barEnd, 5.0 / 100, -1},
      {From::centre, 5.0 / 100, -1},
      {From::centre, 5.0 / 100, 1},
      {From::barEnd, 5.0 / 100, 1}}},
    // Styles 6 and 7 are lopsided: their middles stand nearer the axis on the a - 90 side.
    {5,
     {kTip,
      {From::middle, 0.004, -1},
      {From::centre, 0.006, -1},
      {From::centre, 0.006, 1},
      {From::middle, 0.006, 1}}},
    {5,
     {kTip,
      {From::middle, 0.004, -1},
      {From::tail, 0.005, -1},
      {From::tail, 0.005, 1},
      {From::middle, 0.005, 1}}},
};

const NeedleShape& shapeOf(NeedleStyle style) {
  const auto s = static_cast<uint32_t>(style);
  return s >= 1 && s <= 7 ? kShapes[s] : kShapes[2];
}

// One shaded dial's needles: their shape, scale and radii, from which each needle's outline is drawn.
struct ShadedNeedles {
  GaugeScale scale;
  const NeedleShape& shape;
  double cx, cy, rx, ry;
  int length;  // of the needle, in percent of the radii
  int barEnd;  // of the blunt bar, in percent
  bool bar;
  int reachX, reachY;  // of the tip at the full length: a whole percent of each radius, in whole pixels

  ShadedNeedles(Graph& g, Point16 centre, int16_t radiusX, int16_t radiusY, int16_t rimPercent)
      : scale(normalisedScale(g)),
        shape(shapeOf(g.gauge.needleStyle)),
        cx(centre.x),
        cy(centre.y),
        rx(radiusX),
        ry(radiusY),
        length(90 - rimPercent),
        barEnd(std::max(length - g.gauge.ringThickness, 3)),
        bar(shape.points[0].from == From::barEnd),
        reachX(radiusX * length / 100),
        reachY(radiusY * length / 100) {}
  // The scale on the normalised angles.
  static GaugeScale normalisedScale(const Graph& g) {
    int16_t start = g.gauge.startAngle, stop = g.gauge.stopAngle;
    NormalizeGaugeAngle(&start);
    NormalizeGaugeAngle(&stop);
    auto sweep = static_cast<int16_t>(stop - start);
    NormalizeGaugeAngle(&sweep);
    GaugeScale scale = GaugeScale::of(g, start, stop);
    scale.sweep = sweep;
    return scale;
  }
  // The reach of a needle as the style sets it out, in percent of the radii.
  int fullReach() const { return bar ? barEnd : length; }
  // A pixel in percent of the radii.
  double pixel(const DrawEnv* env) const { return rx > 0 ? 100.0 * dvScaleWidth(env, 1) / rx : 0; }
  // The needle's tip at its full length.
  fPoint2D tip(double ca, double sa) const { return {cx + reachX * ca, cy + reachY * sa}; }
  // The outline of the needle at angle a (radians) of a reach in percent; at its full reach, as the style
  // sets it out. Answers its number of points.
  int outline(double a, double reach, Point16 (&points)[8]) const {
    const double ca = std::cos(a), sa = std::sin(a);
    const bool full = reach >= fullReach();
    const double tipReach = bar || full ? length : reach, barReach = bar && !full ? reach : barEnd;
    const auto base = [&](From from) -> fPoint2D {
      switch (from) {
        case From::tip:
          return full ? tip(ca, sa) : fPoint2D{cx + rx * tipReach / 100 * ca, cy + ry * tipReach / 100 * sa};
        case From::tail: return {cx - rx * 15 / 100.0 * ca, cy - ry * 15 / 100.0 * sa};
        case From::middle: return {cx + rx * tipReach / 115.0 * ca, cy + ry * tipReach / 115.0 * sa};
        case From::barEnd: return {cx + rx * barReach / 100.0 * ca, cy + ry * barReach / 100.0 * sa};
        default: return {cx, cy};
      }
    };
    for (int i = 0; i < shape.count; ++i) {
      const NeedlePoint& p = shape.points[i];
      const fPoint2D b = base(p.from);
      // a + 90 turns (cos, sin) into (-sin, cos).
      const double side = p.side;
      points[i] = {truncate16(b.x - side * p.distance * rx * sa),
                   truncate16(b.y + side * p.distance * ry * ca)};
    }
    return shape.count;
  }
};

}  // namespace

Vector<NeedleOutline> DialNeedleRoots(DrawEnv* env, Graph& g, DataAccessor& acc, Point16 centre,
                                      int16_t group, int16_t radiusX, int16_t radiusY, int16_t rimPercent) {
  const ShadedNeedles needles(g, centre, radiusX, radiusY, rimPercent);
  Vector<NeedleOutline> roots;
  for (int s = AccSeriesCount(acc) - 1; s >= 0; --s) {
    if (AccSetCurSeries(acc, VisibleSeries(s)) != E00_OK) continue;
    double v = 0;
    const AbsoluteSeries series = AccSeriesCon2Abs(acc, VisibleSeries(s));
    if (!pointerValue(acc, needles.scale, v) || isMarkerPointer(g, series)) continue;
    const LineInst* border = GetQDRBorder(&g, series.id(), group);
    NeedleOutline root;
    root.stroke = border ? border->width : 0;
    root.count = needles.outline(needles.scale.angle(v) * M_PI / 180,
                                 shortestReach(needles.fullReach(), needles.pixel(env)), root.points);
    roots.push_back(root);
  }
  return roots;
}

KxResult DrawDialNeedles(DrawEnv* env, Graph& g, DataAccessor& acc, Point16 centre, int16_t group,
                         int16_t radiusX, int16_t radiusY, int16_t rimPercent, bool shadowPass,
                         const Vector<Box>& labelBands, const Box* hidden) {
  const ShadedNeedles needles(g, centre, radiusX, radiusY, rimPercent);
  const double aspect = GetDeviceAspect(env);
  const int count = needles.shape.count;
  KxResult result = E00_OK;
  for (int s = AccSeriesCount(acc) - 1; s >= 0; --s) {
    if (AccSetCurSeries(acc, VisibleSeries(s)) != E00_OK) continue;
    double v = 0;
    if (!pointerValue(acc, needles.scale, v)) continue;
    const AbsoluteSeries series = AccSeriesCon2Abs(acc, VisibleSeries(s));
    AreaInst* fill = GetQDRColor(&g, series.id(), group);
    LineInst* border = GetQDRBorder(&g, series.id(), group);
    const bool hasShadow = fill && (fill->shadow.offsetX != 0 || fill->shadow.offsetY != 0);
    if (shadowPass && fill && !hasShadow) continue;
    const double a = needles.scale.angle(v) * M_PI / 180;

    if (isMarkerPointer(g, series)) {
      const fPoint2D tip = needles.tip(std::cos(a), std::sin(a));
      const double m = GetQDRMarkerSize(&g, saturate<uint16_t>(series.value()), &acc);
      const double mv = static_cast<int>(m / aspect);
      const Box box{truncate16(tip.x - m / 2), truncate16(tip.y + mv / 2), truncate16(tip.x + m / 2),
                    truncate16(tip.y - mv / 2)};
      const int16_t id = series.id();
      result = DrawMarker(env, &g, nullptr, GetQDRShape(&g, series.id(), group), fill, border, &box,
                          kMarkerObject, series.id(), group, &id, sizeof id);
      continue;
    }

    // A needle that would run through a scale label stops a pixel short of it: its reach, in percent of the
    // radii, shrinks a pixel at a time.
    const auto outline = [&](double reach, Point16(&points)[8]) { return needles.outline(a, reach, points); };
    Point16 points[8];
    outline(clearReach(env, labelBands, needles.fullReach(), needles.pixel(env), border ? border->width : 0,
                       outline, hidden),
            points);
    if (shadowPass) {
      if (fill) result = DrawPolygonShadow(env, &fill->shadow, static_cast<int16_t>(count), points);
      continue;
    }
    if (fill) {
      const DropShadowInst saved = fill->shadow;
      const ScopeExit back([&] { fill->shadow = saved; });
      fill->shadow.offsetX = fill->shadow.offsetY = 0;
      result = DrawPolygon(env, fill, border, nullptr, static_cast<int16_t>(count), points, kPointerObject,
                           series.id(), group, nullptr, 0, 0);
    } else {
      result = DrawPolygon(env, fill, border, nullptr, static_cast<int16_t>(count), points, kPointerObject,
                           series.id(), group, nullptr, 0, 0);
    }
  }
  return result;
}

}  // namespace kx

using namespace kx;

KxResult DrawGaugeNeedles(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Point16 centre, int16_t group,
                          int16_t radiusX, int16_t radiusY, int16_t rimPercent, uint16_t shadowPass) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  return DrawDialNeedles(env, *graph, *accessor, centre, group, radiusX, radiusY, rimPercent, shadowPass != 0,
                         {});
}
