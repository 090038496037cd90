// The shaded dial: a face disc in a bezel, a ring of bands, ticks and labels at percentages of the radius,
// the title under the dial, the value label, needles with their shadows, and the hub.
#include <algorithm>
#include <cmath>

#include "charts/gauge/gauge.h"
#include "draw/nominal_text.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

struct Shaded {
  double cx, cy, rx, ry;
  int16_t rim;       // K, percent of the radius
  double labelRing;  // where the labels are anchored, percent of the radius (labelRingOf)
  Radii at(double percent) const { return {rx * percent / 100, ry * percent / 100}; }
};

// The inner edge of the ring of bands, percent of the radius: as thick as the gauge's ring thickness inside
// the ticks' outer end, but at least 3 percent deep.
int bandRingInner(const Graph& graph, int16_t rim) {
  const int outer = 90 - rim;
  return outer - graph.gauge.ringThickness > 3 ? outer - graph.gauge.ringThickness : 3;
}

// The ring percent of the band ring's slices: the share of its outer radius that the ring is deep.
int16_t bandRingPercent(const Graph& graph, int16_t rim) {
  const double fo = (90 - rim) / 100.0, fi = bandRingInner(graph, rim) / 100.0;
  return static_cast<int16_t>((fo - fi) * 100);
}

// Where the labels are anchored, percent of the radius: at (72 - K), inside the ticks, or, where a ring of
// bands deeper than the ticks reaches over that place, 3 percent inside the ring's inner edge as its slices
// draw it, so that each number stands wholly on the face: on a ring of 30, a host's steam dials set "0",
// "20", "40" and "60" half on the black band and half on the white face. Where the face inside the ring is
// less than half that deep, the labels keep their place.
double labelRingOf(const Graph& graph, int16_t rim) {
  const double usual = 72 - rim;
  if (std::ranges::none_of(graph.gauge.bands, [](const GaugeBand& band) { return band.shown; })) return usual;
  const double inside = (90 - rim) * (100 - bandRingPercent(graph, rim)) / 100.0 - 3;
  return inside < usual && 2 * inside >= usual ? inside : usual;
}

// Labels stand inside the tick ring, anchored at the label ring (labelRingOf), centred on their boxes. The
// graph's label font keeps its own alignment, so that every drawing places them alike.
Box placeLabel(const void* context, double a, uint16_t w, uint16_t h, bool, FontInst& font) {
  const Shaded& d = *static_cast<const Shaded*>(context);
  const Point16 anchor = ringPoint(d.cx, d.cy, d.at(d.labelRing), a);
  const double rad = a * M_PI / 180;
  const int bx = static_cast<int>(anchor.x - w * std::cos(rad)),
            by = static_cast<int>(anchor.y - h * std::sin(rad));
  Box box{saturate<int16_t>(std::min<int>(anchor.x, bx)), saturate<int16_t>(std::max<int>(anchor.y, by)),
          saturate<int16_t>(std::max<int>(anchor.x, bx)), saturate<int16_t>(std::min<int>(anchor.y, by))};
  font.hAlign = KX_TEXT_CENTER;
  font.vAlign = KX_TEXT_MIDDLE;
  FitRectangleToText(&font, &box, w, h);
  return box;
}

KxResult drawBands(DrawEnv* env, Graph& graph, const GaugeScale& scale, const Rect& ring, const Shaded& d,
                   int16_t percent, int16_t group) {
  KxResult result = E00_OK;
  const double outer = 90 - d.rim;
  for (int i = 0; i < GaugeLook::kBandCount; ++i) {
    GaugeBand& band = graph.gauge.bands[i];
    if (!band.shown) continue;
    double fLo, fHi;
    if (graph.gauge.bandsAsFractions) {
      fLo = band.lower > 0 ? band.lower : 0;
      fHi = band.upper < 1 ? band.upper : 1;
    } else {
      fLo = scale.fraction(std::max(scale.placeLimit(band.lower), scale.min));
      fHi = scale.fraction(std::min(scale.placeLimit(band.upper), scale.max));
    }
    int16_t aLo, aHi;
    if (scale.descending) {
      aLo = truncate16(std::floor(scale.start + fHi * scale.sweep));
      aHi = truncate16(std::floor(scale.start + fLo * scale.sweep));
    } else {
      aLo = truncate16(std::floor(scale.stop - fLo * scale.sweep));
      aHi = truncate16(std::floor(scale.stop - fHi * scale.sweep));
    }
    // Every band covers at least one degree.
    aHi = std::min<int16_t>(aHi, static_cast<int16_t>(aLo - 1));
    const Point16 from = ringPoint(d.cx, d.cy, d.at(outer), aHi),
                  to = ringPoint(d.cx, d.cy, d.at(outer), aLo);
    const Point p1{from.x, from.y}, p2{to.x, to.y};
    result = DrawSlice(env, &band.area, &band.line, &ring, &p1, &p2, percent, kBandObject,
                       static_cast<int16_t>(i), group, nullptr, 0);
  }
  return result;
}

// The face disc inside the bezel's rim, recorded with the face's look.
KxResult drawFace(DrawEnv* env, GaugeLook& gauge, const Box& dial, const Shaded& d, int16_t group) {
  if (gauge.faceStyle == BezelStyle::arcFrame) return E00_OK;
  const int rx = static_cast<int>(d.rx), ry = static_cast<int>(d.ry);
  const int dx = rx * d.rim / 100, dy = ry * d.rim / 100;
  const LineInst none = noOutline();
  return drawRecordedAs(
      env, &gauge.faceArea, &none, &gauge.faceArea, nullptr, [&](const AreaInst* area, const LineInst* line) {
        return DrawEllipse(env, area, line, saturate<int16_t>(dial.left + dx),
                           saturate<int16_t>(dial.top - dy), saturate<int16_t>(dial.right - dx),
                           saturate<int16_t>(dial.bottom + dy), kFaceObject, kNoItem, group, nullptr, 0);
      });
}

// The ring of bands inside the ticks (bandRingInner).
void drawBandRing(DrawEnv* env, Graph& graph, const GaugeScale& scale, const Box& dial, const Shaded& d,
                  int16_t group) {
  const double fo = (90 - d.rim) / 100.0;
  const int16_t percent = bandRingPercent(graph, d.rim);
  const double insetX = (int(dial.right) - dial.left) / 2.0 * (1 - fo),
               insetY = (int(dial.top) - dial.bottom) / 2.0 * (1 - fo);
  const Rect ring{static_cast<int32_t>(dial.left + insetX), static_cast<int32_t>(dial.top - insetY),
                  static_cast<int32_t>(dial.right - insetX), static_cast<int32_t>(dial.bottom + insetY)};
  drawBands(env, graph, scale, ring, d, percent, group);
}

// What the title and the value label under the dial read.
struct DialTexts {
  DrawEnv* env;
  Graph& graph;
  DataAccessor& acc;
  char* title;
  FontInst* titleFont;
  int16_t group;
};

// The title, then the value label below it (or under the dial).
void drawTitleAndValue(const DialTexts& t, const Shaded& d) {
  DrawEnv* env = t.env;
  Graph& graph = t.graph;
  const int rx = static_cast<int>(d.rx), ry = static_cast<int>(d.ry);
  const int cx = static_cast<int>(d.cx), cy = static_cast<int>(d.cy);
  const int16_t px = dvScaleWidth(env, 1), py = dvScaleHeight(env, 1);
  const bool titled = (graph.look.axisOrd.wFlags & kShowAxisLabels) != 0;
  Box titleBox{};
  if (titled) {
    const int limit = rx * 18 / 10;
    uint16_t w = 0, h = 0;
    Get2DTextSizeVirtual(env, t.titleFont, t.title, saturate<uint16_t>(limit), 0, &w, &h);
    const int shown = std::min<int>(w, limit);
    const int y = cy - ry - h / 2;
    titleBox = {saturate<int16_t>(cx - shown / 2 - px), saturate<int16_t>(y + h / 2 - py),
                saturate<int16_t>(cx + shown / 2 + px), saturate<int16_t>(y - h / 2 - py)};
    const bool moved = FixupIfLabelWasMoved(&graph, kGaugeTitleObject, kNoItem, t.group, &titleBox,
                                            t.titleFont, env, t.title);
    // Cut to the dial's limit, or to the box a host moved it to, on the length every device keeps within:
    // measured by each device, a name was cut to the first letters that a box lower than its line holds,
    // "Boiler h..." under a dial 290 pixels wide.
    const int room = moved ? int{titleBox.right} - titleBox.left : limit;
    drawCutTitle(env, graph, *t.titleFont, titleBox, t.title, vdScaleWidth(env, saturate<int16_t>(room)),
                 t.group);
  }
  ValueLabel value;
  if (readValueLabel(env, graph, t.acc, t.group, value)) {
    const int h = value.height;
    const int y = titled ? titleBox.bottom - (3 * h) / 5 : cy - ry - h / 2 - dvScaleWidth(env, 3);
    drawValueLabel(env, value, cx, y, t.group);
  }
}

// The hub's disc, which lies under the needles of style 2 and over all others.
Box hubOf(DrawEnv* env, const Graph& graph, const Shaded& d) {
  const int rx = static_cast<int>(d.rx), ry = static_cast<int>(d.ry);
  const int cx = static_cast<int>(d.cx), cy = static_cast<int>(d.cy);
  const bool triangle = graph.gauge.needleStyle == NeedleStyle::triangle;
  const int hx = triangle ? rx * 16 / 200 : static_cast<int>(0.08 * rx);
  const int hy = triangle ? ry * 16 / 200 : static_cast<int>(0.08 * ry);
  return PerfectCircle(env, Box{saturate<int16_t>(cx - hx), saturate<int16_t>(cy + hy),
                                saturate<int16_t>(cx + hx), saturate<int16_t>(cy - hy)});
}

// The needles and their shadows, and the hub, under the needles of style 2 and over all others, where the
// needles' part under it strikes no label (needleStrikes).
KxResult drawNeedlesAndHub(DrawEnv* env, Graph& graph, DataAccessor& acc, const Shaded& d,
                           int16_t needleGroup, const Vector<Box>& labelBands) {
  GaugeLook& gauge = graph.gauge;
  const int rx = static_cast<int>(d.rx), ry = static_cast<int>(d.ry);
  const int cx = static_cast<int>(d.cx), cy = static_cast<int>(d.cy);
  const bool triangle = gauge.needleStyle == NeedleStyle::triangle;
  const Box hub = hubOf(env, graph, d);
  auto drawHub = [&] {
    return DrawEllipse(env, &gauge.hubArea, &gauge.hubLine, hub.left, hub.top, hub.right, hub.bottom,
                       kHubObject, kUnrecorded, kUnrecorded, nullptr, 0);
  };
  KxResult result = E00_OK;
  if (triangle) result = drawHub();
  const Point16 centre{saturate<int16_t>(cx), saturate<int16_t>(cy)};
  for (uint16_t pass : {1, 0})
    DrawDialNeedles(env, graph, acc, centre, needleGroup, saturate<int16_t>(rx), saturate<int16_t>(ry), d.rim,
                    pass != 0, labelBands, triangle ? nullptr : &hub);
  if (!triangle) result = drawHub();
  return result;
}

}  // namespace

KxResult DrawShadedDial(DrawEnv* env, Graph& graph, DataAccessor& acc, VisibleGroup g, Box cell,
                        DialScaleShare* share) {
  GaugeLook& gauge = graph.gauge;
  int16_t start = gauge.startAngle, stop = gauge.stopAngle;
  NormalizeGaugeAngle(&start);
  NormalizeGaugeAngle(&stop);
  int16_t sweep = static_cast<int16_t>(stop - start);
  NormalizeGaugeAngle(&sweep);
  const auto rim = static_cast<int16_t>(gauge.rimWidth * 0.6);
  if (AccSetCurGroups(acc, g) != E00_OK) return E00_OK;
  const AbsoluteGroup absolute = AccGroupsCon2Abs(acc, g);
  char title[KX_TEXT_SIZE];
  groupLabel(acc, graph, title);
  GaugeScale scale = GaugeScale::of(graph, start, stop);
  scale.sweep = sweep;
  const int16_t group = g.id();

  const double aspect = GetDeviceAspect(env);
  Box box{saturate<int16_t>(cell.left + kCellInset), saturate<int16_t>(cell.top - int(kCellInset / aspect)),
          saturate<int16_t>(cell.right - kCellInset),
          saturate<int16_t>(cell.bottom + int(kCellInset / aspect))};
  FontInst* titleFont =
      FixupIfLabelWasHilited(&graph, kGaugeTitleObject, kNoItem, group, &graph.look.fonts.fntGroupTitle);
  // The title's line, as high as every device lays it out, so that the dial, and the room its title is cut
  // to, is as large on every device.
  if (graph.look.pie.bGroupTitle)
    box.bottom = saturate<int16_t>(box.bottom +
                                   dvScaleHeight(env, saturate<int16_t>(nominalLineHeight(env, *titleFont))));
  const Box dial = PerfectCircle(env, box);
  const int rx = (int(dial.right) - dial.left) / 2, ry = (int(dial.top) - dial.bottom) / 2;
  const int cx = (int(dial.left) + dial.right) / 2, cy = (int(dial.top) + dial.bottom) / 2;
  const Shaded d{double(cx), double(cy), double(rx), double(ry), rim, labelRingOf(graph, rim)};
  const DialLabelPlacer placer{placeLabel, &d};
  if (share && share->gathering) {
    GatherDialLabels(env, graph, scale, group, placer, *share);
    return E00_OK;
  }

  DrawCellFrame(env, graph, cell, absolute);

  drawFace(env, gauge, dial, d, group);
  DrawShadedDialBezel(env, graph, Rect{dial.left, dial.top, dial.right, dial.bottom}, rim, group);
  drawBandRing(env, graph, scale, dial, d, group);
  // The answer is the hub's: the steps before it draw what they can.
  DrawDialTicks(env, graph, scale,
                DialRings{d.cx, d.cy, d.at(75 - rim), d.at(90 - rim), d.at(80 - rim), d.at(90 - rim)}, group);
  // A label that a needle runs through however short it stops, beside the hub, gives way to it.
  const Vector<NeedleOutline> roots =
      DialNeedleRoots(env, graph, acc, Point16{saturate<int16_t>(cx), saturate<int16_t>(cy)}, absolute.id(),
                      saturate<int16_t>(rx), saturate<int16_t>(ry), rim);
  Vector<Box> bands;
  const Box hub = hubOf(env, graph, d);
  const bool hubOver = gauge.needleStyle != NeedleStyle::triangle;
  DialLabelDrawing labels;
  labels.share = share;
  labels.roots = &roots;
  labels.hidden = hubOver ? &hub : nullptr;
  labels.shownBands = &bands;
  DrawDialLabels(env, graph, scale, group, placer, labels);
  drawTitleAndValue({env, graph, acc, title, titleFont, group}, d);
  return drawNeedlesAndHub(env, graph, acc, d, absolute.id(), bands);
}

}  // namespace kx
