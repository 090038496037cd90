// The shaded dial's bezel in its seven face styles.
#include <cmath>
#include <initializer_list>

#include "charts/gauge/gauge.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Draws the dial's bezel: a face style selects a flat, shaded or bevelled ring, or an outline that
// follows only the gauge's sweep. DrawShadedDialBezel builds a Bezel around a copy of the bezel
// colour, resolves it, then picks the style. The gradient styles alternate two steps: gradient()
// writes stops into a Scratch look, and ring() draws with what the look holds at that moment.
// Extra shading rings are passed as kUnrecorded, so each style ties just one shape to the graph's
// bezel look.
constexpr uint16_t kShadowGrey = 0x2FFF;

// A look that lives for one drawing, with an effect block of its own for gradients.
struct Scratch {
  Scratch() { area.color = solidColor(kBlack); }
  // Not copyable because gradient() points area.color.effect at this object's own effect member; a
  // copied look would still refer to the first object's block.
  Scratch(const Scratch&) = delete;
  EffectBlock effect{};
  AreaInst area = kBlankLook<AreaInst>;
};

struct Stop {
  uint16_t position;
  double adjust;  // moves the bezel colour towards black (< 0) or white (> 0)
  // When set, the stop is kShadowGrey and adjust is ignored.
  bool grey = false;
};

struct Bezel {
  DrawEnv* env;
  Graph& graph;
  Rect rc;
  int16_t rim;
  int16_t group;
  // A copy, so resolving it leaves the graph's setting untouched. It must be resolved before
  // gradient() runs, since every tinted stop is computed from it.
  ColorInst colour;  // the bezel's, with a scheme entry resolved
  LineInst none = noOutline();

  double cx() const { return (double(rc.left) + rc.right) / 2; }
  double cy() const { return (double(rc.top) + rc.bottom) / 2; }

  // A ring over `box`, whole or from `from` to `to`, recorded with the graph's bezel look for object 1319.
  KxResult ring(const AreaInst* area, const LineInst* line, const Rect& box, int percent, uint16_t object,
                const Point* from = nullptr, const Point* to = nullptr) const {
    // Equal start and end points, at the middle of the right edge, stand for the whole ring. The
    // sum is taken in double so that large coordinates can't overflow int32_t.
    const Point whole{box.right, static_cast<int32_t>((double(box.top) + box.bottom) / 2)};
    const Point* a = from ? from : &whole;
    const Point* b = to ? to : &whole;
    const int16_t series = object == kUnrecorded ? kUnrecorded : kNoItem;
    const int16_t id = object == kUnrecorded ? int16_t{kUnrecorded} : group;
    const AreaInst* recordedArea = object == kBezelObject ? &graph.gauge.bezelArea : nullptr;
    // Compared by address: the line is recorded only when the caller passes the graph's own face
    // line, not for the `none` outline.
    const LineInst* recordedLine = line == &graph.gauge.faceLine ? line : nullptr;
    return drawRecordedAs(env, area, line, recordedArea, recordedLine,
                          [&](const AreaInst* ar, const LineInst* ln) {
                            return DrawSlice(env, ar, ln, &box, a, b, saturate<int16_t>(percent), object,
                                             series, id, nullptr, 0);
                          });
  }

  // Refills the look in place, so a ring needing the previous gradient has to be drawn before the
  // next call on the same Scratch.
  void gradient(Scratch& s, std::initializer_list<Stop> stops, fPoint2D from, fPoint2D to) const {
    GradientRecord g{};
    g.kind = KX_GRADIENT_BETWEEN_POINTS;
    g.units = KX_GRADIENT_BOX_FRACTIONS;
    uint16_t i = 0;
    for (const Stop& stop : stops) {
      uint16_t rgb[3] = {kShadowGrey, kShadowGrey, kShadowGrey};
      if (!stop.grey) GetAdjustedColorIntensity(rgb, &colour, stop.adjust);
      AddStopToGradient(&g, i++, stop.position, rgb[0], rgb[1], rgb[2], colour.opacity);
    }
    g.stopCount = static_cast<int16_t>(i);
    g.geometry.linear = {from, to};
    // A device that draws no gradients fills with the look's own channels: the bezel's, not black.
    s.area.color.red = colour.red, s.area.color.green = colour.green, s.area.color.blue = colour.blue;
    s.area.color.effect = &s.effect;
    SetAreaGradient(&s.area, &g);
  }

  void arcFrame() const;
};

void Bezel::arcFrame() const {
  // Device units, y downwards; the settings' angles become 360 - a.
  int16_t start = graph.gauge.startAngle, stop = graph.gauge.stopAngle;
  NormalizeGaugeAngle(&start);
  NormalizeGaugeAngle(&stop);
  int16_t sweepWord = static_cast<int16_t>(stop - start);
  NormalizeGaugeAngle(&sweepWord);
  const double sweep = sweepWord;
  // The radius comes from the width alone and is scaled to device units, as the centre is just
  // below, so that arcs and points share one space.
  const double R = vdfScaleWidth(env, saturate<int16_t>((double(rc.right) - rc.left) / 2));
  fPoint2D q{cx(), cy()};
  vdfPoint(env, &q);
  // With rim 10: r1 = 0.9R, r2 = 0.8R, rc1 = 0.1R and ro = 0.2R. Hence r2 + rc1 = r1 and r2 + ro =
  // R, so end caps centred on A and B meet the inner and outer arcs without a step.
  const double r1 = (100.0 - rim) / 100 * R, r2 = (90.0 - rim) / 100 * R;
  const double rc1 = r1 - r2, ro = (R - r1) + rc1;
  const double hi = 0.08 * R + rc1, ho = (R - r1) + 0.08 * R + rc1;
  const fPoint2D A = CirclePoint(q, start, r2), B = CirclePoint(q, stop, r2);
  // From 180 degrees up, the caps turn through half the open gap, so both end facing its middle
  // and one straight line can join them. A sweep of 270 gives 45.
  const double cap = sweep < 180 ? 90 : (360 - sweep) / 2;
  const fPoint2D A1 = CirclePoint(A, start - cap, rc1), B1 = CirclePoint(B, stop + cap, rc1);
  const fPoint2D A2 = CirclePoint(A, start - cap, ro), B2 = CirclePoint(B, stop + cap, ro);

  fPoint2D i1{}, i2{}, i3{}, i4{}, unused{};
  int count = 13;
  if (sweep >= 180) {
    // The closing line bends round the centre only if it cuts the hub circle; otherwise it stays
    // straight and the path needs 9 elements instead of 13. The outer line needs no test of its
    // own: hi - rc1 and ho - ro are both 0.08R, so both lines cross or neither does.
    const bool crosses = IntersectLineCircle(A1, B1, q, hi, &i1, &i2) == 2;
    count = crosses ? 13 : 9;
    if (crosses) IntersectLineCircle(A2, B2, q, ho, &i3, &i4);
  }
  if (sweep < 180) {
    // Below 180 degrees each side runs parallel to its spoke, offset by the cap radius, until it
    // meets the hub circle; the first intersection returned is the one used.
    IntersectLineCircle(A1, CirclePoint(q, start - 90, rc1), q, hi, &i1, &unused);
    IntersectLineCircle(B1, CirclePoint(q, stop + 90, rc1), q, hi, &i2, &unused);
    IntersectLineCircle(A2, CirclePoint(q, start - 90, ro), q, ho, &i3, &unused);
    IntersectLineCircle(B2, CirclePoint(q, stop + 90, ro), q, ho, &i4, &unused);
  }
  auto alpha = [&](fPoint2D p) { return std::atan2(p.y - q.y, p.x - q.x) * 180 / M_PI; };
  auto dev = [](double a) { return 360 - a; };

  PathElement e[13]{};
  auto arc = [](PathElement& el, int32_t kind, fPoint2D centre, double radius, double from, double to) {
    el.kind = kind;
    el.data.arc = {centre, radius, radius, from, to};
  };
  auto point = [](PathElement& el, int32_t kind, fPoint2D p) {
    el.kind = kind;
    el.data.point = {static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)};
  };
  // Elements before h trace the inner outline from start to stop; those from h on trace the outer
  // one back the other way. For 13 elements h is 6, for 9 it is 4, which lets both layouts share
  // the code below.
  const int h = count / 2;
  arc(e[0], KX_PATH_ARC_REVERSED, A, rc1, dev(start) + cap, dev(start));
  arc(e[1], KX_PATH_ARC_REVERSED, q, r1, dev(start), dev(stop));
  arc(e[2], KX_PATH_ARC_REVERSED, B, rc1, dev(stop), dev(stop) - cap);
  if (count == 13) {
    // alpha() gives a device angle, while CirclePointInt takes the settings' direction, hence the
    // 360 minus.
    const Point i2p = CirclePointInt(q, 360 - alpha(i2), hi);
    point(e[3], KX_PATH_LINE_TO, {double(i2p.x), double(i2p.y)});
    arc(e[4], KX_PATH_ARC_REVERSED, q, hi, alpha(i2), alpha(i1));
  }
  point(e[h - 1], KX_PATH_LINE_TO, A1);
  point(e[h], KX_PATH_MOVE_TO, CirclePoint(A, start, ro));
  arc(e[h + 1], KX_PATH_ARC, A, ro, dev(start), dev(start) + cap);
  if (count == 9) {
    point(e[h + 2], KX_PATH_LINE_TO, B2);
  } else {
    point(e[8], KX_PATH_LINE_TO, i3);
    arc(e[9], KX_PATH_ARC, q, ho, alpha(i3), alpha(i4));
    point(e[10], KX_PATH_LINE_TO, B2);
  }
  arc(e[count - 2], KX_PATH_ARC, B, ro, dev(stop) - cap, dev(stop));
  arc(e[count - 1], KX_PATH_ARC, q, R, dev(stop), dev(start));
  drawRecordedAs(env, &graph.gauge.bezelArea, &graph.gauge.faceLine, &graph.gauge.bezelArea,
                 &graph.gauge.faceLine, [&](const AreaInst* ar, const LineInst* ln) {
                   return DrawPathDevice(env, ar, ln, static_cast<uint16_t>(count), e, kBezelObject, kNoItem,
                                         group);
                 });
}

}  // namespace

void DrawShadedDialBezel(DrawEnv* env, Graph& graph, const Rect& dial, int16_t rim, int16_t group) {
  GaugeLook& gauge = graph.gauge;
  Bezel b{env, graph, dial, rim, group, gauge.bezelArea.color};
  resolveSchemeColor(graph, b.colour);
  // As unsigned, a negative style becomes a large number and lands in the default with the plain
  // ring.
  const uint32_t style = static_cast<uint32_t>(gauge.faceStyle);
  const int16_t k = rim;
  switch (style) {
    case 0: return;
    case 2: {
      Scratch s;
      b.gradient(s, {{0, 0}, {KX_GRADIENT_END_POSITION, 0, true}}, {1, 1}, {0, 0});
      b.ring(&s.area, &b.none, dial, k, kBezelObject);
      b.gradient(s, {{0, 0, true}, {KX_GRADIENT_END_POSITION, 0}}, {1, 1}, {0, 0});
      // The second ring reverses the gradient and is narrower, 6 percent for a rim of 10, so it
      // must follow the first to show on top of it.
      b.ring(&s.area, &b.none, dial, static_cast<int>(k / 1.5), kUnrecorded);
      return;
    }
    case 3: {
      const double depth = 70.0 * 3 / 10000;
      // ry is negative because top is less than bottom, so (ox, oy) points up and left. For a
      // half-width of 200, ox is about -2.97.
      const double rx = (double(dial.right) - dial.left) / 2, ry = (double(dial.top) - dial.bottom) / 2;
      const double ox = std::cos(135 * M_PI / 180) * rx * depth, oy = std::sin(135 * M_PI / 180) * ry * depth;
      auto moved = [&](double dx, double dy) {
        return Rect{static_cast<int32_t>(dial.left + dx), static_cast<int32_t>(dial.top + dy),
                    static_cast<int32_t>(dial.right + dx), static_cast<int32_t>(dial.bottom + dy)};
      };
      Scratch light, dark;
      light.area.color = solidColor(kWhite, b.colour.opacity);
      light.area.color.colorIndex = KX_COLOR_INDEX_BLACK;
      dark.area.color = solidColor(kBlack, b.colour.opacity);
      b.ring(&light.area, &b.none, moved(ox, oy), k - 1, kUnrecorded);
      b.ring(&dark.area, &b.none, moved(-ox, -oy), k - 1, kUnrecorded);
      // Drawn last, covering the light and dark rings except where their shifts leave an edge
      // showing.
      b.ring(&gauge.bezelArea, &b.none, dial, k - 1, kBezelObject);
      return;
    }
    case 4: {
      Scratch s;
      s.area.color = b.colour;
      s.area.color.kind = KX_COLOR_PLAIN;
      // The copied colour may carry an effect; clearing it leaves a plain fill under the bevel.
      s.area.color.effect = nullptr;
      s.area.bevel = {0, 50, 25, KX_BEVEL_DONUT};
      b.ring(&s.area, &b.none, dial, k, kBezelObject);
      return;
    }
    case 5: {
      Scratch s;
      b.gradient(s, {{4000, -0.37}, {6200, 0.41}, {7500, 0}}, {0, 0}, {1, 1});
      b.ring(&s.area, &b.none, dial, k, kBezelObject);
      // The upper-left quarter, from 90 to 180 degrees.
      auto quarter = [&](const Rect& r, int percent) {
        const Point top{static_cast<int32_t>((double(r.left) + r.right) / 2), r.top};
        const Point left{r.left, static_cast<int32_t>((double(r.top) + r.bottom) / 2)};
        b.ring(&s.area, &b.none, r, percent, kUnrecorded, &top, &left);
      };
      // This axis runs from the left middle to the top middle, along the quarter, and the stops
      // mirror each other so both ends shade alike.
      b.gradient(s, {{500, -0.37}, {2000, 0.41}, {3500, 0}, {6500, 0}, {8000, 0.41}, {9500, -0.37}}, {0, 0.5},
                 {0.5, 0});
      quarter(dial, static_cast<int>(k * 0.4));
      const auto ix = static_cast<int32_t>((double(dial.right) - dial.left) * 0.015);
      // Negative, like ry above, so subtracting it from top and adding it to bottom insets the
      // box. A dial 400 high moves by 6 on each side.
      const auto iy = static_cast<int32_t>((double(dial.top) - dial.bottom) * 0.015);
      b.gradient(s, {{4000, -0.03}, {5800, -0.6}, {8000, 0.42}}, {0, 0}, {1, 1});
      quarter(Rect{dial.left + ix, dial.top - iy, dial.right - ix, dial.bottom + iy}, k - 5);
      return;
    }
    case 6: b.arcFrame(); return;
    default: b.ring(&gauge.bezelArea, &gauge.faceLine, dial, k, kBezelObject);
  }
}

}  // namespace kx
