// The bar gauge, written once in along and across coordinates: along runs with the scale (up a vertical
// gauge, right along a horizontal one), across is the other extent.
#include <algorithm>
#include <cmath>

#include "axes/axis_labels.h"
#include "axes/numeric_scale.h"
#include "axes/scale_labels.h"
#include "charts/gauge/gauge.h"
#include "draw/font_fit.h"
#include "draw/nominal_text.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/attributes.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/markers.h"
#include "kxsdk/settings.h"
#include "runtime/label_permissions.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {

// Writes one element of a path.
void SetPathPoint(PathElement* element, int32_t kind, int32_t x, int32_t y) {
  element->kind = kind;
  element->data.point = {x, y};
}

// A rectangular frame between two rectangles, traced in opposite directions so that only the frame is
// filled: 11 elements, written only when `count` leaves room for them. Answers the number written.
uint16_t BuildBarGaugeFramePath(uint16_t count, PathElement* elements, const Rect& outer, const Rect& inner) {
  constexpr uint16_t kFrameElements = 11;
  if (count < kFrameElements || !elements) return 0;
  PathElement* e = elements;
  SetPathPoint(e++, KX_PATH_MOVE_TO, outer.left, outer.top);
  SetPathPoint(e++, KX_PATH_LINE_TO, outer.right, outer.top);
  SetPathPoint(e++, KX_PATH_LINE_TO, outer.right, outer.bottom);
  SetPathPoint(e++, KX_PATH_LINE_TO, outer.left, outer.bottom);
  SetPathPoint(e++, KX_PATH_LINE_TO, outer.left, outer.top);
  SetPathPoint(e++, KX_PATH_MOVE_TO, inner.left, inner.top);
  SetPathPoint(e++, KX_PATH_LINE_TO, inner.left, inner.bottom);
  SetPathPoint(e++, KX_PATH_LINE_TO, inner.right, inner.bottom);
  SetPathPoint(e++, KX_PATH_LINE_TO, inner.right, inner.top);
  SetPathPoint(e++, KX_PATH_LINE_TO, inner.left, inner.top);
  SetPathPoint(e++, KX_PATH_CLOSE, 0, 0);
  return kFrameElements;
}

namespace {

constexpr double kTubeRatio = 1.5;  // of the bulb's diameter to the tube's
constexpr int16_t kCoordinateLimit = 32766;

// The proportions of a cell's gauge, by the index of the layout table.
struct BarGaugeLayout {
  double f[10];
};

BarGaugeLayout SetBarGaugeLayout(const GaugeLook& gauge) {
  BarGaugeLayout l{};
  l.f[0] = 0.25, l.f[1] = 0.1, l.f[2] = 0.4;
  l.f[4] = gauge.ringThickness / 100.0;
  switch (gauge.bandPosition) {
    case GaugeBandPosition::outsideFirstEdge: l.f[5] = -0.6 - l.f[4] / 2; break;
    case GaugeBandPosition::outsideSecondEdge: l.f[5] = 0.6 + l.f[4] / 2; break;
    default: l.f[5] = -0.5 + l.f[4] / 2;
  }
  l.f[6] = 0.5, l.f[7] = 1.4, l.f[8] = 0.4, l.f[9] = 0.6;
  return l;
}

struct Span {
  int lo, hi;
  int size() const { return hi - lo; }
  double middle() const { return (double(lo) + hi) / 2; }
};

// The bezel's outer and inner edges.
struct Bezel {
  Box outer, inner;
};

struct Gauge {
  DrawEnv* env;
  Graph& graph;
  DataAccessor& acc;
  int16_t group;
  bool vertical;
  double aspect;
  BarGaugeLayout layout;
  // The gauge's cell, and the room of its scale's labels (DrawBarGauge).
  Box cell, room;

  Span along(const Box& b) const { return vertical ? Span{b.bottom, b.top} : Span{b.left, b.right}; }
  Span across(const Box& b) const { return vertical ? Span{b.left, b.right} : Span{b.bottom, b.top}; }
  Box box(Span al, Span ac) const {
    return vertical ? Box{saturate<int16_t>(ac.lo), saturate<int16_t>(al.hi), saturate<int16_t>(ac.hi),
                          saturate<int16_t>(al.lo)}
                    : Box{saturate<int16_t>(al.lo), saturate<int16_t>(ac.hi), saturate<int16_t>(al.hi),
                          saturate<int16_t>(ac.lo)};
  }
  // A coordinate along the track: the value's image from the track's start, unclamped, then saturated short
  // of the 16-bit ends.
  int alongAt(double v, const Box& track) const {
    const AxisRecord& axis = graph.look.axisY1;
    const Span al = along(track);
    return std::clamp<int>(al.lo + placeUnclamped(v, axis.fFrom, axis.fTo, al.size()), -kCoordinateLimit,
                           kCoordinateLimit);
  }
};

Box insetBox(const Box& b, int dx, int dy) {
  return {saturate<int16_t>(b.left + dx), saturate<int16_t>(b.top - dy), saturate<int16_t>(b.right - dx),
          saturate<int16_t>(b.bottom + dy)};
}
Rect rectOf(const Box& b) { return {b.left, b.top, b.right, b.bottom}; }

// ---- Body: the face, the bezel, and the track's box ----

KxResult drawBezel(const Gauge& k, const Box& r, const Box& o, const Box& i, const Box& f) {
  GaugeLook& gauge = k.graph.gauge;
  ColorInst colour = gauge.bezelArea.color;
  resolveSchemeColor(k.graph, colour);
  const LineInst none = noOutline();
  EffectBlock effect{};
  AreaInst scratch = kBlankLook<AreaInst>;
  scratch.color = solidColor(kBlack);
  const auto style = static_cast<uint32_t>(gauge.faceStyle);
  PathElement frame[11];
  switch (style) {
    case 0: return E00_OK;
    case 3:
    case 4: {
      scratch.color = colour;
      scratch.color.kind = KX_COLOR_PLAIN;
      scratch.color.effect = nullptr;
      // By the side the light falls on: right, top, left, bottom.
      const Point16 rp[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
      const Point16 ip[4] = {{i.left, i.top}, {i.right, i.top}, {i.right, i.bottom}, {i.left, i.bottom}};
      // Corner indexes: 0 left-top, 1 right-top, 2 right-bottom, 3 left-bottom.
      constexpr int kSides[4][3] = {{0, 2, 1}, {90, 0, 1}, {180, 0, 3}, {270, 2, 3}};
      KxResult result = E00_OK;
      for (const auto& side : kSides) {
        const int a = side[1], b = side[2];
        const Point16 points[4] = {rp[a], ip[a], ip[b], rp[b]};
        scratch.bevel = {static_cast<int16_t>(side[0]), 50, 25, KX_BEVEL_DONUT};
        result = drawRecordedAs(k.env, &scratch, &none, &gauge.bezelArea, nullptr,
                                [&](const AreaInst* area, const LineInst* line) {
                                  return DrawPolygon(k.env, area, line, nullptr, 4, points, kBezelObject,
                                                     kNoItem, k.group, nullptr, 0, 0);
                                });
      }
      return result;
    }
    case 2:
    case 5: {
      auto shade = [&](bool swapped) {
        GradientRecord g{};
        g.kind = KX_GRADIENT_BETWEEN_POINTS;
        g.units = KX_GRADIENT_BOX_FRACTIONS;
        g.stopCount = 2;
        const uint16_t grey = 0x2FFF;
        AddStopToGradient(&g, swapped ? 1 : 0, swapped ? KX_GRADIENT_END_POSITION : 0, colour.red,
                          colour.green, colour.blue, colour.opacity);
        AddStopToGradient(&g, swapped ? 0 : 1, swapped ? 0 : KX_GRADIENT_END_POSITION, grey, grey, grey,
                          colour.opacity);
        g.geometry.linear = {{1, 1}, {0, 0}};
        // A device that draws no gradients fills with the look's own channels: the bezel's, not black.
        scratch.color.red = colour.red, scratch.color.green = colour.green, scratch.color.blue = colour.blue;
        scratch.color.effect = &effect;
        SetAreaGradient(&scratch, &g);
      };
      shade(false);
      BuildBarGaugeFramePath(11, frame, rectOf(o), rectOf(i));
      const KxResult result = drawRecordedAs(
          k.env, &scratch, &none, &gauge.bezelArea, nullptr, [&](const AreaInst* area, const LineInst* line) {
            return DrawPath(k.env, area, line, 11, frame, kBezelObject, kNoItem, k.group);
          });
      shade(true);
      BuildBarGaugeFramePath(11, frame, rectOf(r), rectOf(f));
      DrawPath(k.env, &scratch, &none, 11, frame, kUnrecorded, kUnrecorded, kUnrecorded);
      return result;
    }
    default:
      BuildBarGaugeFramePath(11, frame, rectOf(r), rectOf(i));
      return DrawPath(k.env, &gauge.bezelArea, &gauge.faceLine, 11, frame, kBezelObject, kNoItem, k.group);
  }
}

// Draws the face and the bezel and answers the track's box and the bezel's edges.
KxResult DrawBarGaugeBody(const Gauge& k, const Box& cell, Box& track, Bezel& edges) {
  Box r = insetBox(cell, kCellInset, static_cast<int>(kCellInset / k.aspect));
  Span along = k.along(r), across = k.across(r);
  const int e = std::max<int>(truncate16(across.size() - k.layout.f[0] * along.size()), 0);
  across = {across.lo + e / 2, across.hi - e / 2};
  r = k.box(along, across);
  const int c = across.size(), w = k.graph.gauge.rimWidth;
  const int px = k.graph.gauge.faceStyle == BezelStyle::none ? 0 : dvScaleWidth(k.env, 2);
  const Box o = insetBox(r, px, static_cast<int>(px / k.aspect));
  const int bezel = c * w / 200, face = c * w / 300;
  const Box i = insetBox(r, bezel, static_cast<int>(bezel / k.aspect));
  const Box f = insetBox(r, face, static_cast<int>(face / k.aspect));
  KX_TRY(DrawRect(k.env, &k.graph.gauge.faceArea, nullptr, f.left, f.top, f.right, f.bottom, kFaceObject,
                  kNoItem, k.group, nullptr, 0));
  drawBezel(k, r, o, i, f);
  const Span ia = k.along(i), ic = k.across(i);
  const int byAlong = static_cast<int>(ia.size() * k.layout.f[1]),
            byAcross = static_cast<int>(ic.size() * k.layout.f[2]);
  track = k.box({ia.lo + byAlong, ia.hi - byAlong}, {ic.lo + byAcross, ic.hi - byAcross});
  edges = {r, i};
  return E00_OK;
}

// ---- Thermometer, in device units ----

struct DeviceTrack {
  Rect d;    // y downwards
  double r;  // the bulb's diameter
  double cx, cy;
};

DeviceTrack deviceTrack(const Gauge& k, const Box& track) {
  Rect d = rectOf(track);
  vdRect(k.env, &d);
  if (d.top > d.bottom) std::swap(d.top, d.bottom);
  if (d.left > d.right) std::swap(d.left, d.right);
  const double n = (k.vertical ? d.bottom - d.top : d.right - d.left) + 1;
  return {d, 0.1875 * n, (double(d.left) + d.right) / 2, (double(d.top) + d.bottom) / 2};
}

PathElement arcElement(fPoint2D centre, double radius, double from, double to) {
  PathElement e{};
  e.kind = KX_PATH_ARC;
  e.data.arc = {centre, radius, radius, from, to};
  return e;
}

KxResult DrawThermometerTube(const Gauge& k, Box& track) {
  const DeviceTrack t = deviceTrack(k, track);
  const double half = t.r / 2, neck = t.r / 2 / kTubeRatio;
  const double open = std::acos(1 / kTubeRatio) * 180 / M_PI;
  fRect tube;
  PathElement e[3]{};
  if (k.vertical) {
    tube = {t.cx - neck, t.d.top + neck, t.cx + neck, t.d.bottom - t.r * std::sqrt(3.0) / 2};
    e[0] = arcElement({t.cx, t.d.bottom - half}, half, 360 - open, 540 - (360 - open));
    e[1] = arcElement({t.cx, tube.top}, neck, 180, 360);
  } else {
    tube = {t.d.left + t.r * std::sqrt(3.0) / 2, t.cy - neck, t.d.right - neck, t.cy + neck};
    e[0] = arcElement({t.d.left + half, t.cy}, half, 90 - open, -(90 - open));
    e[1] = arcElement({tube.right, t.cy}, neck, 270, 90);
  }
  e[2].kind = KX_PATH_CLOSE;
  const KxResult result = DrawPathDevice(k.env, &k.graph.gauge.trackArea, &k.graph.gauge.trackLine, 3, e,
                                         kTrackObject, kNoItem, k.group);
  Point corners[2] = {{static_cast<int32_t>(tube.left), static_cast<int32_t>(tube.top)},
                      {static_cast<int32_t>(tube.right), static_cast<int32_t>(tube.bottom)}};
  for (Point& p : corners) dvPoint(k.env, &p);
  track = {saturate<int16_t>(std::min(corners[0].x, corners[1].x)),
           saturate<int16_t>(std::max(corners[0].y, corners[1].y)),
           saturate<int16_t>(std::max(corners[0].x, corners[1].x)),
           saturate<int16_t>(std::min(corners[0].y, corners[1].y))};
  return result;
}

// The column's bulb sits in the tube's bulb, so it is measured on the track that the tube was drawn in.
KxResult DrawThermometerColumn(const Gauge& k, const Box& track, int valueAt, AreaInst* fill,
                               LineInst* border, AbsoluteSeries series, AbsoluteGroup group) {
  const DeviceTrack t = deviceTrack(k, track);
  const double w = t.r / kTubeRatio * 0.5;
  const double bulb = 0.75 * t.r / 2;
  const double open = 0.75 * t.r <= w ? 0 : std::acos((w / t.r) / 0.75) * 180 / M_PI;
  Point value = k.vertical ? Point{0, valueAt} : Point{valueAt, 0};
  vdPoint(k.env, &value);
  PathElement e[4]{};
  if (k.vertical) {
    SetPathPoint(&e[0], KX_PATH_MOVE_TO, static_cast<int32_t>(t.cx - w / 2), value.y);
    SetPathPoint(&e[1], KX_PATH_LINE_TO, static_cast<int32_t>(t.cx + w / 2), value.y);
    const double a1 = 360 - open;
    e[2] = arcElement({t.cx, t.d.bottom - t.r / 2}, bulb, a1, 540 - a1);
  } else {
    SetPathPoint(&e[0], KX_PATH_MOVE_TO, value.x, static_cast<int32_t>(t.cy - w / 2));
    SetPathPoint(&e[1], KX_PATH_LINE_TO, value.x, static_cast<int32_t>(t.cy + w / 2));
    const double a1 = 90 - open;
    e[2] = arcElement({t.d.left + t.r / 2, t.cy}, bulb, a1, -a1);
  }
  e[3].kind = KX_PATH_CLOSE;
  return DrawPathDevice(k.env, fill, border, 4, e, kPointerObject, series.id(), group.id());
}

// The track, or a thermometer's tube, which then becomes the track.
KxResult DrawBarGaugeTrack(const Gauge& k, Box& track) {
  if (k.graph.gauge.needleStyle == NeedleStyle::thermometer) return DrawThermometerTube(k, track);
  return DrawRect(k.env, &k.graph.gauge.trackArea, &k.graph.gauge.trackLine, track.left, track.top,
                  track.right, track.bottom, kTrackObject, kNoItem, k.group, nullptr, 0);
}

// ---- Bands, scale and pointers ----

KxResult DrawBarGaugeBands(const Gauge& k, const GaugeScale& scale, const Box& track) {
  const LineInst none = noOutline();
  const Span ac = k.across(track);
  const double f4 = k.layout.f[4], f5 = k.layout.f[5];
  // The first edge is the top of a horizontal gauge and the left of a vertical one.
  const double centre = ac.middle() + (k.vertical ? f5 : -f5) * ac.size();
  const Span strip{static_cast<int>(centre - ac.size() * f4 / 2),
                   static_cast<int>(centre + ac.size() * f4 / 2)};
  KxResult result = E00_OK;
  for (int i = 0; i < GaugeLook::kBandCount; ++i) {
    GaugeBand& band = k.graph.gauge.bands[i];
    if (!band.shown) continue;
    const double lower = scale.placeLimit(band.lower), upper = scale.placeLimit(band.upper);
    if (!(lower <= scale.max && upper >= scale.min && upper > lower)) continue;
    const double lo = std::max(lower, scale.min), hi = std::min(upper, scale.max);
    const Box b = k.box({k.alongAt(lo, track), k.alongAt(hi, track)}, strip);
    result = drawRecordedAs(k.env, &band.area, &none, &band.area, nullptr,
                            [&](const AreaInst* area, const LineInst* line) {
                              return DrawRect(k.env, area, line, b.left, b.top, b.right, b.bottom,
                                              kBandObject, static_cast<int16_t>(i), k.group, nullptr, 0);
                            });
  }
  return result;
}

// The most that the scale's labels take across the gauge and along it, in virtual units, and how far across
// their ink reaches from the edge of their boxes nearest the track.
struct LabelExtent {
  int across = 0, along = 0, inkAcross = 0;
};
// The scale labels' largest extent in virtual units, by the nominal measure, so that every device fits them
// alike. Across an upright gauge a label's ink is as wide as its advances; across one on its side it stands
// about the middle of the label's line, the band that digits ink, three quarters of the font's height, and
// the tails of a letter below it, which leaves the leading below the line clear.
LabelExtent measureScaleLabels(const Gauge& k, const ScaleLabels& list) {
  const FontInst& font = *k.graph.look.axisY1.pFont;
  const double em = nominalEm(k.env, font);
  LabelExtent most;
  for (int i = 0; i < labelsIn(list); ++i) {
    if (!list.texts[i]) continue;
    const NominalExtent e = nominalTextExtent(k.env, font, list.texts[i]);
    const int w = dvScaleWidth(k.env, saturate<int16_t>(e.width));
    const int h = dvScaleHeight(k.env, saturate<int16_t>(e.height));
    const double inkHeight = e.height / 2.0 + halfInkedHeight(em) + tailsBelow(list.texts[i], em);
    const int ink = dvScaleHeight(k.env, saturate<int16_t>(std::ceil(std::min<double>(inkHeight, e.height))));
    most.across = std::max<int>(most.across, k.vertical ? w : h);
    most.along = std::max<int>(most.along, k.vertical ? h : w);
    most.inkAcross = std::max<int>(most.inkAcross, k.vertical ? w : ink);
  }
  return most;
}

// The nearest two of the list's labels along the scale, in virtual units; a lone label has the scale to
// itself.
int nearestLabels(const ScaleLabels& list, int length) {
  int nearest = std::max(length, 1);
  for (int i = 0; i + 1 < labelsIn(list); ++i)
    nearest = std::min(nearest, std::abs(list.positions[i + 1] - list.positions[i]));
  return nearest;
}

// The scale's font, while the scale is drawn, takes the largest size at which its labels keep off the
// bezel, between the track, less the labels' distance from it, and the bezel's inner edge on each side that
// shows labels, and off each other along the scale. A fitted font may grow as far as that; any other only
// shrinks, as far as the least readable size. Labels that do not fit even so stand outside the bezel at their
// size, at every so many ticks when they do not fit the step between two; beside the gauge that reads for its
// row they may shrink there too, and where even so not all of them stand, those that do show.
class ScaleLabelsFit {
 public:
  ScaleLabelsFit(const Gauge& k, const Box& track, const Bezel& bezel, Rect& distances)
      : k_(k),
        track_(track),
        bezel_(bezel),
        along_(k.along(track)),
        axis_(k.graph.look.axisY1),
        font_(*axis_.pFont),
        size_(font_.size),
        step_(axis_.nLabelStep),
        endLabels_(axis_.nEndLabels),
        flags_(axis_.wFlags),
        autofit_(axis_.labelFit.autofit, 0),
        low_(axis_.side == AxisSide::low || axis_.side == AxisSide::both),
        high_(axis_.side == AxisSide::high || axis_.side == AxisSide::both),
        lowDistance_(k.vertical ? distances.left : distances.bottom),
        highDistance_(k.vertical ? distances.right : distances.top) {
    if (!(axis_.wFlags & kShowAxisLabels) || axis_.labelsOff) return;
    ScaleLabels* list = nullptr;
    {
      // Every tick's label, to measure the step between two ticks.
      const ScopedValue everyTick(axis_.nLabelStep, int16_t{0});
      list = shownLabels();
    }
    if (!list) return;
    const ScopeExit destroy([&] { DestroyScaleLabels(list); });
    const int labels = labelsIn(*list);
    if (labels < 1) return;
    ticks_ = OutsideTickRoom(&k.graph, axis_);
    // Along the scale, a label keeps to its share of the step between its tick and the next labelled one.
    share_ = labelFitRatio() * along_.size() / std::max(1, labels - 1);
    pitch_ = share_ * (std::max<int>(step_, 0) + 1);
    ownSize_ = static_cast<int16_t>(std::abs(size_));
    leastSize_ = leastReadableSize(font_, ownSize_);
    if (fitWithinTheBezel(*list)) return;
    standOutsideTheBezel();
    if (standBesideEverySoMany(*list)) return;
    if (showTheLabelsThatStand()) return;
    axis_.wFlags &= ~uint32_t{kShowAxisLabels};
  }
  ScaleLabelsFit(const ScaleLabelsFit&) = delete;
  ScaleLabelsFit& operator=(const ScaleLabelsFit&) = delete;
  ~ScaleLabelsFit() {
    font_.size = size_;
    axis_.nLabelStep = step_;
    axis_.nEndLabels = endLabels_;
    axis_.wFlags = flags_;
  }

 private:
  static constexpr int16_t kBezelGap = 2;  // device units between a label and the bezel
  static constexpr int16_t kInkGap = 1;    // device units clear between a label's ink and another's bezel

  // The labels that the axis shows as its settings stand.
  ScaleLabels* shownLabels() const {
    const AxisDataRecord& data = k_.graph.dataLook.dataY1;
    return (axis_.bOddSteps ? BuildOddNumScaleLabels : BuildNumScaleLabels)(
        &k_.graph, &k_.acc, &axis_, along_.size(), data.bLogScale, data.nLabelFormat, &data.labelFormat);
  }

  // The room from the track to an edge on the low side (left or bottom) and on the high side.
  int lowRoom(const Box& edge) const {
    return k_.vertical ? track_.left - edge.left : track_.bottom - edge.bottom;
  }
  int highRoom(const Box& edge) const {
    return k_.vertical ? edge.right - track_.right : edge.top - track_.top;
  }

  // First, within the bezel: every tick's label at its own size, or else at the largest size, between the
  // least readable and its own (or the most a fitted font takes), at which they all stand clear of the
  // bezel's inner edge and of each other.
  bool fitWithinTheBezel(const ScaleLabels& list) {
    const int gap = across(k_, kBezelGap);
    int room = INT32_MAX;
    if (low_) room = std::min(room, lowRoom(bezel_.inner) - ticks_ - lowDistance_ - gap);
    if (high_) room = std::min(room, highRoom(bezel_.inner) - ticks_ - highDistance_ - gap);
    const auto fits = [&] {
      const LabelExtent e = measureScaleLabels(k_, list);
      return e.across <= room && e.along <= pitch_;
    };
    if (!autofit_.saved() && fits()) return true;
    const int16_t most = autofit_.saved() ? saturate<int16_t>(GloGetMaxAutofitSize()) : ownSize_;
    return fitFontSize(font_, leastSize_, most, size_, fits);
  }

  // Beside the gauge the labels keep their size, unless the gauge reads for its row (below), and only every
  // so many ticks has one when they do not fit the step between two. They stand the gap off the bezel as
  // the device sets both on whole pixels: measured from the track in virtual units, the labels of one gauge
  // at 320 by 240 stood a pixel nearer their bezel than another's, touching its outline.
  void standOutsideTheBezel() {
    if (low_) lowDistance_ = outsideDistance(k_, track_, bezel_.outer, ticks_, false);
    if (high_) highDistance_ = outsideDistance(k_, track_, bezel_.outer, ticks_, true);
  }

  // Where their ink would stand on the bezel of another gauge beside it, or reach past the picture's edge,
  // they give way, and the labels of the gauge beside it, on the same scale, read for both. Their ink keeps
  // a pixel clear of it: judged by their boxes, the leading under a line of digits, the scale of each
  // gauge but the last of four one under another at 480 by 360 gave way where two pixels stood clear.
  bool standBeside(const LabelExtent& e) const {
    const Box clear = clearOfTheGaugesBeside(k_, bezel_, k_.vertical ? kBezelGap : kInkGap);
    return (!low_ || lowRoom(clear) >= ticks_ + lowDistance_ + e.inkAcross) &&
           (!high_ || highRoom(clear) >= ticks_ + highDistance_ + e.inkAcross);
  }

  // A gauge with no other beside it on the side of its labels reads for its row: its labels take a smaller
  // size, as far as the least readable, where they would not stand at their own.
  bool readsForTheRow() const {
    return (!low_ || lowRoom(k_.room) != lowRoom(k_.cell)) &&
           (!high_ || highRoom(k_.room) != highRoom(k_.cell));
  }

  // Then, outside the bezel: every tick's label stands beside the gauge at its size, or, beside the gauge
  // that reads for its row, at the largest smaller one that stands; labels taller than the step between two
  // ticks are shown at every so many.
  bool standBesideEverySoMany(const ScaleLabels& list) {
    const auto everyTickStands = [&] { return standBeside(measureScaleLabels(k_, list)); };
    if (!everyTickStands() &&
        !(readsForTheRow() && fitFontSize(font_, leastSize_, ownSize_, size_, everyTickStands)))
      return false;
    const int tallest = measureScaleLabels(k_, list).along;
    if (tallest > pitch_ && share_ > 0) axis_.nLabelStep = saturate<int16_t>(std::ceil(tallest / share_) - 1);
    return true;
  }

  // Last, the labels that stand show, at the least readable size, beside the gauge that reads for its row: at
  // every so many ticks, or at one end alone. Four gauges in a row on a scale of 0 to 1e-10 showed no label
  // at 800 by 600, where "0" stands beside the first but "0.00000000001" stands beside none. Of every label
  // step from the axis's own and every end-label choice, the axis's own first, the one that shows the most
  // labels, each standing beside the gauge and apart from the next, is set in the axis: false where there is
  // none. A step as long as the scale keeps one label, and an end-label choice then names which end.
  bool showTheLabelsThatStand() {
    font_.size = leastSize_;
    if (!readsForTheRow()) return false;
    const EndLabels kChoices[] = {endLabels_, EndLabels::minimumOnly, EndLabels::maximumOnly,
                                  EndLabels::neither};
    const int ticks = std::max<int>(axis_.nMajor, 0) + 2;
    int best = 0;
    int16_t bestStep = step_;
    EndLabels bestEnds = endLabels_;
    for (int step = std::max<int>(step_, 0); step < ticks; ++step)
      for (const EndLabels ends : kChoices) {
        axis_.nLabelStep = static_cast<int16_t>(step);
        axis_.nEndLabels = ends;
        ScaleLabels* list = shownLabels();
        if (!list) continue;
        const int count = labelsIn(*list);
        if (count > best && stands(*list)) {
          best = count;
          bestStep = axis_.nLabelStep;
          bestEnds = ends;
        }
        DestroyScaleLabels(list);
      }
    axis_.nLabelStep = bestStep;
    axis_.nEndLabels = bestEnds;
    return best > 0;
  }
  // Whether each of the list's labels stands beside the gauge and apart from the next along the scale.
  bool stands(const ScaleLabels& list) const {
    const LabelExtent e = measureScaleLabels(k_, list);
    return standBeside(e) && e.along <= labelFitRatio() * nearestLabels(list, along_.size());
  }

  // Where the labels may reach across the gauge: short by `gapPixels` of the bezels of the gauges beside it,
  // which are the same as its own a cell away, and on a side where none stands, the edge of its room.
  static Box clearOfTheGaugesBeside(const Gauge& k, const Bezel& bezel, int gapPixels) {
    Box clear = k.room;
    const Box& own = bezel.outer;
    const int gap = across(k, gapPixels);
    if (k.vertical) {
      const int width = k.cell.right - k.cell.left;
      if (k.room.left == k.cell.left) clear.left = saturate<int16_t>(own.right - width + gap);
      if (k.room.right == k.cell.right) clear.right = saturate<int16_t>(own.left + width - gap);
    } else {
      const int height = std::abs(k.cell.top - k.cell.bottom);
      if (k.room.bottom == k.cell.bottom) clear.bottom = saturate<int16_t>(own.top - height + gap);
      if (k.room.top == k.cell.top) clear.top = saturate<int16_t>(own.bottom + height - gap);
    }
    return clear;
  }
  // A length across the gauge of `pixels` device units, in virtual units.
  static int across(const Gauge& k, int pixels) {
    const auto p = saturate<int16_t>(pixels);
    return k.vertical ? dvScaleWidth(k.env, p) : dvScaleHeight(k.env, p);
  }
  // The labels' distance from the track, on its low or `high` side, that sets them `kBezelGap` device units
  // beyond the bezel's outer edge, less the tick room `ticks` that is set beside the track, on the pixels
  // where the device sets the track's edge and the bezel's: the least virtual length that sets as many, and
  // a pixel more, by which a label's box may yet move as the device sets it.
  static int outsideDistance(const Gauge& k, const Box& track, const Box& outer, int ticks, bool high) {
    Rect t = rectOf(track), o = rectOf(outer);
    vdRect(k.env, &t);
    vdRect(k.env, &o);
    const auto toPixels = [&](int v) {
      const auto length = saturate<int16_t>(v);
      return k.vertical ? vdScaleWidth(k.env, length) : vdScaleHeight(k.env, length);
    };
    // Device y runs down: the low side of a horizontal gauge is its bottom, the larger y.
    const int beyond = k.vertical ? (high ? o.right - t.right : t.left - o.left)
                                  : (high ? t.top - o.top : o.bottom - t.bottom);
    const int pixels = std::abs(beyond) + kBezelGap + 1 - toPixels(ticks);
    int distance = across(k, pixels);
    while (toPixels(distance) < pixels && distance < kCoordinateLimit) ++distance;
    return distance;
  }

  const Gauge& k_;
  const Box& track_;
  const Bezel& bezel_;
  const Span along_;
  AxisRecord& axis_;
  FontInst& font_;
  int16_t size_, step_;
  EndLabels endLabels_;
  uint32_t flags_;
  ScopedValue<int16_t> autofit_;
  const bool low_, high_;  // the sides that show labels
  int32_t& lowDistance_;   // the labels' distance from the track on each side
  int32_t& highDistance_;
  int ticks_ = 0;                        // the room of the ticks beside the track
  double share_ = 0, pitch_ = 0;         // of the scale's length, each tick's and each labelled tick's
  int16_t ownSize_ = 0, leastSize_ = 0;  // the font's size, and the least readable
};

KxResult DrawBarGaugeScale(const Gauge& k, const Box& track, const Bezel& bezel, uint16_t upright) {
  Graph& g = k.graph;
  Rect& distances = g.plot.labelDistances;
  const Rect saved = distances;
  const ScopeExit back([&] { distances = saved; });
  const auto position = g.gauge.bandPosition;
  if (position == GaugeBandPosition::outsideFirstEdge || position == GaugeBandPosition::outsideSecondEdge) {
    distances = {300, 0, 200, 0};
    const int extra = static_cast<int>(k.across(track).size() * (k.layout.f[4] + 0.1));
    const bool first = position == GaugeBandPosition::outsideFirstEdge;
    int32_t* entries[4] = {&distances.left, &distances.top, &distances.right, &distances.bottom};
    *entries[k.vertical ? (first ? 0 : 2) : (first ? 1 : 3)] += extra;
  }
  const ScaleLabelsFit fit(k, track, bezel, distances);
  Box box = track;
  return DoNumAxis(&k.acc, k.env, &g, &g.look.axisY1, &g.dataLook.dataY1, &box, 0, upright);
}

KxResult DrawBarGaugeValues(const Gauge& k, const GaugeScale& scale, const Box& track, const Box& tubeTrack,
                            AbsoluteGroup group) {
  Graph& g = k.graph;
  const Span al = k.along(track), ac = k.across(track);
  const uint32_t style = static_cast<uint32_t>(g.gauge.needleStyle);
  KxResult result = E00_OK;
  for (int s = 0; s < AccSeriesCount(k.acc); ++s) {
    if (AccSetCurSeries(k.acc, VisibleSeries(s)) != E00_OK) continue;
    double raw = 0, v = 0;
    if (AccQDItemAsReal(k.acc, &raw, 0) != E00_OK || !scale.place(raw, v)) continue;
    const AbsoluteSeries series = AccSeriesCon2Abs(k.acc, VisibleSeries(s));
    AreaInst* fill = GetQDRColor(&g, series.id(), group.id());
    LineInst* border = GetQDRBorder(&g, series.id(), group.id());
    const int at = k.alongAt(v, track);
    if (isMarkerPointer(g, series)) {
      const int m = GetQDRMarkerSize(&g, saturate<uint16_t>(series.value()), &k.acc);
      const int mv = static_cast<int>(m / k.aspect);
      // Across the track's right edge (vertical) or its bottom edge (horizontal).
      const int x = k.vertical ? track.right : at, y = k.vertical ? at : track.bottom;
      const Box box{saturate<int16_t>(x - m / 2), saturate<int16_t>(y + mv / 2), saturate<int16_t>(x + m / 2),
                    saturate<int16_t>(y - mv / 2)};
      const int16_t id = series.id();
      result = DrawMarker(k.env, &g, nullptr, GetQDRShape(&g, series.id(), group.id()), fill, border, &box,
                          kMarkerObject, series.id(), group.id(), &id, sizeof id);
    } else if (style == static_cast<uint32_t>(NeedleStyle::slider)) {
      const double f = k.vertical ? dvfScaleWidth(k.env, vdfScaleHeight(k.env, 1000)) / 1000
                                  : dvfScaleHeight(k.env, vdfScaleWidth(k.env, 1000)) / 1000;
      const auto wA = static_cast<int16_t>(ac.size() * k.layout.f[7]);
      const auto wL = static_cast<int16_t>(f > 0 ? wA * k.layout.f[8] / f : 0);
      const auto mark = static_cast<int16_t>(wA * k.layout.f[9]);
      const double mid = ac.middle();
      const int halfWidth = wA / 2;
      const Box b = k.box({at - wL / 2, at + wL / 2},
                          {static_cast<int>(mid - halfWidth), static_cast<int>(mid + halfWidth)});
      result = DrawRect(k.env, fill, border, b.left, b.top, b.right, b.bottom, kPointerObject, series.id(),
                        group.id(), nullptr, 0);
      if (result == E00_OK && mark != 0) {
        const int halfMark = mark / 2;
        const Box line =
            k.box({at, at}, {static_cast<int>(mid - halfMark), static_cast<int>(mid + halfMark)});
        result = DrawLine(k.env, border, line.left, line.top, line.right, line.bottom, kPointerObject,
                          series.id(), group.id(), nullptr, 0);
      }
    } else if (style == static_cast<uint32_t>(NeedleStyle::thermometer)) {
      result = DrawThermometerColumn(k, tubeTrack, at, fill, border, series, group);
    } else {
      const LineInst* first = GetQDRBorder(&g, 0, 0);
      const int inset =
          std::max(static_cast<int>(ac.size() * (1 - k.layout.f[6]) / 2), first ? int(first->width) : 0);
      const Box b = k.box({al.lo, at}, {ac.lo + inset, ac.hi - inset});
      result = DrawRect(k.env, fill, border, b.left, b.top, b.right, b.bottom, kPointerObject, series.id(),
                        group.id(), nullptr, 0);
    }
  }
  return result;
}

}  // namespace

KxResult DrawBarGauge(DrawEnv* env, Graph& graph, DataAccessor& acc, VisibleGroup g, Box cell,
                      uint16_t upright, Box room) {
  if (AccSetCurGroups(acc, g) != E00_OK) return E00_OK;
  const AbsoluteGroup absolute = AccGroupsCon2Abs(acc, g);
  const Gauge k{env,  graph, acc, g.id(), upright != 0, GetDeviceAspect(env), SetBarGaugeLayout(graph.gauge),
                cell, room};
  DrawCellFrame(env, graph, cell, absolute);

  Box track{};
  Bezel bezel{};
  KX_TRY(DrawBarGaugeBody(k, cell, track, bezel));
  const Box tubeTrack = track;
  KX_TRY(DrawBarGaugeTrack(k, track));
  // The scale is set up again without coarse steps before the bands, so that bands, labels and pointers
  // share one scale.
  SetRawRange(&graph.look.axisY1, &graph.dataLook.dataY1, 0);
  InitNumAxis(&graph.look.axisY1, &graph.dataLook.dataY1, 0, 0, 0);
  const GaugeScale scale = GaugeScale::of(graph, 0, 0);
  KX_TRY(DrawBarGaugeBands(k, scale, track));
  KX_TRY(DrawBarGaugeScale(k, track, bezel, upright));
  return DrawBarGaugeValues(k, scale, track, tubeTrack, absolute);
}

}  // namespace kx
