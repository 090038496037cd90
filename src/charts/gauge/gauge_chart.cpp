// The gauge chart: one value scale for all gauges, a grid of cells, one gauge per group, then the legend;
// and what the cells share.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "axes/numeric_scale.h"
#include "charts/gauge/gauge.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/device_binding.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "kxsdk/legend.h"
#include "runtime/label_permissions.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {

LineInst noOutline() {
  LineInst line = kBlankLook<LineInst>;
  line.color.colorIndex = kNoOutlineIndex;
  line.color.opacity = 0;
  return line;
}

GaugeScale GaugeScale::of(const Graph& graph, double startAngle, double stopAngle) {
  const AxisRecord& axis = graph.look.axisY1;
  GaugeScale s;
  s.min = axis.fScaleMin;
  s.max = axis.fScaleMax;
  s.step = axis.fMajorStep;
  s.intervals = std::max(axis.nMajor + 1, 1);
  s.minorCount = axis.nMinor;
  s.log = graph.dataLook.dataY1.bLogScale != 0;
  s.descending = axis.bDescending != 0;
  s.dropAboveMax = graph.dataLook.dataY1.wOffScaleMode == OffScaleMode::dropped;
  s.start = startAngle;
  s.stop = stopAngle;
  s.sweep = stopAngle - startAngle;
  return s;
}

bool GaugeScale::place(double raw, double& value) const {
  if (!std::isfinite(raw)) return false;
  if (!log) {
    value = raw;
    return true;
  }
  if (raw <= 0) return false;
  value = std::log10(raw);
  return true;
}

double GaugeScale::placeLimit(double raw) const {
  double v = 0;
  return place(raw, v) ? v : min;
}

Point16 ringPoint(double cx, double cy, Radii r, double a) {
  const double rad = a * M_PI / 180;
  return {truncate16(cx + r.x * std::cos(rad)), truncate16(cy + r.y * std::sin(rad))};
}

KxResult DrawDialTicks(DrawEnv* env, Graph& graph, const GaugeScale& scale, const DialRings& rings,
                       int16_t group) {
  if (!(graph.look.axisY1.wFlags & kShowMajorGrid)) return E00_OK;
  const LineInst& majorLine = lineSlot(graph, LineSlot::y1MajorGrid);
  const LineInst& minorLine = lineSlot(graph, LineSlot::y1MinorGrid);
  const bool minors = (graph.look.axisY1.wFlags & kShowMinorGrid) != 0;
  auto tick = [&](const LineInst& line, Radii from, Radii to, double v, uint16_t object, int16_t series,
                  int16_t id) {
    const double a = scale.angle(v);
    const Point16 p = ringPoint(rings.cx, rings.cy, from, a);
    const Point16 q = ringPoint(rings.cx, rings.cy, to, a);
    return DrawLine(env, &line, p.x, p.y, q.x, q.y, object, series, id, nullptr, 0);
  };
  int next = 0;
  const int count = scale.eachTick(
      [&](double v, int k) {
        tick(majorLine, rings.majorFrom, rings.majorTo, v, kMajorTickObject, saturate<int16_t>(k), group);
        next = k + 1;
      },
      [&](double v, int j) {
        if (minors)
          tick(minorLine, rings.minorFrom, rings.minorTo, v, kMinorTickObject, saturate<int16_t>(next),
               saturate<int16_t>(j));
      });
  return tick(majorLine, rings.majorFrom, rings.majorTo, scale.max, kMajorTickObject,
              saturate<int16_t>(count), group);
}

namespace {

// The detection extra data of a scale label: its centre and its box in device units, and the word 1.
struct LabelExtra {
  int32_t centreX, centreY;
  int32_t left, top, right, bottom;
  uint16_t one;
  uint8_t zero[2];
};
static_assert(sizeof(LabelExtra) == 28);

// The detection extra data of a scale label in `box` (virtual units).
LabelExtra labelExtra(DrawEnv* env, const Box& box) {
  Rect device{box.left, box.top, box.right, box.bottom};
  vdRect(env, &device);
  LabelExtra extra{};
  extra.centreX = static_cast<int32_t>(device.left + (device.right - device.left) / 2.0);
  extra.centreY = static_cast<int32_t>(device.top + (device.bottom - device.top) / 2.0);
  extra.left = device.left;
  extra.top = device.top;
  extra.right = device.right;
  extra.bottom = device.bottom;
  extra.one = 1;
  return extra;
}

FontInst* scaleLabelFont(Graph& graph) {
  return graph.look.axisY1.pFont ? graph.look.axisY1.pFont : &graph.look.fonts.y1LabelFont;
}

// One scale label as it stands on its dial: its text and font, the alignment the placer gave the font for it,
// its box, and the band of its ink on every device by its nominal size.
struct DialLabel {
  char text[KX_TEXT_SIZE] = {};
  FontInst* font = nullptr;
  uint16_t hAlign = 0, vAlign = 0;
  Box box{}, alike{}, band{};  // alike: its box by the nominal size of its text, as every device places it
};

// The labels of one dial drawn so far, and what the drawing gives way to and hands back.
struct DialLabels {
  ShownLabels shown;
  const DialLabelDrawing& drawing;
};

// A scale label of a dial: its value, whether it is the closing label at the maximum, its index and its text.
struct DialTick {
  double v;
  bool closing;
  int n;
  char text[KX_TEXT_SIZE];
};

// Places the scale label. The font is left as the graph holds it, so that every drawing places the labels
// alike; the alignment the placer gives it for this label alone is kept with the label, to draw it by.
DialLabel placeDialLabel(DrawEnv* env, Graph& graph, const GaugeScale& scale, const DialTick& tick,
                         int16_t group, DialLabelPlacer placer) {
  DialLabel label;
  std::memcpy(label.text, tick.text, sizeof label.text);
  FontInst& font = *FixupIfLabelWasHilited(&graph, graph.look.axisY1.idLabels, saturate<int16_t>(tick.n),
                                           group, scaleLabelFont(graph));
  label.font = &font;
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, &font, label.text, 32000, 0, &w, &h);
  const ScopedValue keepAcross(font.hAlign), keepDown(font.vAlign);
  label.box = placer.place(placer.dial, scale.angle(tick.v), w, h, tick.closing, font);
  label.hAlign = font.hAlign, label.vAlign = font.vAlign;
  // The band of the label as every device places it, by its nominal size, so that a needle stops short of
  // it, or the label gives way to a needle, alike on every device.
  const NominalExtent nominal = nominalTextExtent(env, font, label.text);
  label.alike = placer.place(placer.dial, scale.angle(tick.v),
                             saturate<uint16_t>(dvScaleWidth(env, saturate<int16_t>(nominal.width))),
                             saturate<uint16_t>(dvScaleHeight(env, saturate<int16_t>(nominal.height))),
                             tick.closing, font);
  label.band = ShownLabels::inkedOnScale(env, label.alike, label.text, font.size);
  return label;
}

// Whether a needle of `roots` runs through the label's band however short it stops.
bool struckByRoots(const DrawEnv* env, const DialLabel& label, const Vector<NeedleOutline>* roots,
                   const Box* hidden) {
  if (!roots) return false;
  const Vector<Box> band{label.band};
  return std::ranges::any_of(*roots, [&](const NeedleOutline& root) {
    return needleStrikes(env, root.span(), band, root.stroke, hidden);
  });
}

// Draws one scale label, or leaves out one that would cover a label drawn before it, as the labels of a
// crowded value axis give way, and one that a needle runs through however short it stops.
KxResult drawScaleLabel(DrawEnv* env, Graph& graph, const DialLabel& label, bool struck, int n, int16_t group,
                        DialLabels& labels) {
  if (struck) {
    // The place it gave way in is the needle's, which the dial's title keeps clear of as of a label.
    if (labels.drawing.shownBoxes) labels.drawing.shownBoxes->push_back(label.box);
    return E00_OK;
  }
  FontInst& font = *label.font;
  if (!labels.shown.takeOnScale(env, label.alike, label.text, font.size)) return E00_OK;
  if (labels.drawing.shownBoxes) labels.drawing.shownBoxes->push_back(label.box);
  if (labels.drawing.shownBands) labels.drawing.shownBands->push_back(label.band);
  if (labels.drawing.placeOnly) return E00_OK;
  LabelExtra extra = labelExtra(env, label.box);
  Box box = label.box;
  const ScopedValue keepAcross(font.hAlign, label.hAlign), keepDown(font.vAlign, label.vAlign);
  return DrawLabel(env, &font, &box, label.text, graph.look.axisY1.idLabels, saturate<int16_t>(n), group,
                   &extra, sizeof extra);
}

// The scale labels of a dial by the axis's end-label mode: each stepped tick's, and the closing label at the
// maximum where the last tick falls short of it.
Vector<DialTick> dialTicks(Graph& graph, const GaugeScale& scale, int16_t group) {
  const EndLabels ends = graph.look.axisY1.nEndLabels;
  const bool noMin = ends == EndLabels::maximumOnly || ends == EndLabels::neither;
  const bool noMax = ends == EndLabels::minimumOnly || ends == EndLabels::neither;
  AxisDataRecord& data = graph.dataLook.dataY1;
  Vector<DialTick> ticks;
  const auto add = [&](double v, bool closing) {
    DialTick tick{v, closing, static_cast<int>(ticks.size()), {}};
    FormatLabelValue(&graph, scale.shown(v), tick.text, sizeof tick.text, 0, data.nLabelFormat,
                     &data.labelFormat, graph.look.axisY1.idLabels, saturate<int16_t>(tick.n), group,
                     static_cast<uint32_t>(kNoItem), &graph.storage.info, nullptr);
    ticks.push_back(tick);
  };
  double last = scale.min;
  bool any = false;
  scale.eachTick(
      [&](double v, int) {
        last = v;
        any = true;
        if ((v <= scale.min && noMin) || (v >= scale.max && noMax)) return;
        add(v, false);
      },
      [](double, int) {});
  if ((!any || last < scale.max) && (ends == EndLabels::byStep || ends == EndLabels::maximumOnly))
    add(scale.max, true);
  return ticks;
}

// Each label of the ticks, placed once.
Vector<DialLabel> placeDialLabels(DrawEnv* env, Graph& graph, const GaugeScale& scale,
                                  const Vector<DialTick>& ticks, int16_t group, DialLabelPlacer placer) {
  Vector<DialLabel> placed;
  for (const DialTick& tick : ticks) placed.push_back(placeDialLabel(env, graph, scale, tick, group, placer));
  return placed;
}

// The labels as the choice judges them: by their nominal places, so that every device shows the same labels.
Vector<ScaleBand> nominalBands(DrawEnv* env, const Vector<DialLabel>& placed) {
  Vector<ScaleBand> bands;
  for (const DialLabel& label : placed)
    bands.push_back(ScaleBand(env, label.alike, label.text, label.font->size));
  return bands;
}

}  // namespace

void GatherDialLabels(DrawEnv* env, Graph& graph, const GaugeScale& scale, int16_t group,
                      DialLabelPlacer placer, DialScaleShare& share) {
  if (!(graph.look.axisY1.wFlags & kShowAxisLabels)) return;
  const Vector<DialTick> ticks = dialTicks(graph, scale, group);
  if (share.dials.empty())
    for (const DialTick& tick : ticks) share.values.push_back(tick.v);
  share.dials.push_back(nominalBands(env, placeDialLabels(env, graph, scale, ticks, group, placer)));
}

KxResult DrawDialLabels(DrawEnv* env, Graph& graph, const GaugeScale& scale, int16_t group,
                        DialLabelPlacer placer, const DialLabelDrawing& drawing) {
  if (!(graph.look.axisY1.wFlags & kShowAxisLabels)) return E00_OK;
  const Vector<DialTick> ticks = dialTicks(graph, scale, group);
  // Each label is placed once: where the labels crowd, as they do on the small circle inside a deep ring of
  // bands, they show at the step chosen for every dial of the chart by their places with no needle, so that
  // the dials read alike and each scale still reads from end to end (DialScaleShare). A label that a needle
  // runs through gives way on its dial alone and leaves no gap in the step: the Turbine hall's "60", behind
  // its needle's tail, where the Boiler house beside it reads "0 60", leaves it "0".
  const Vector<DialLabel> placed = placeDialLabels(env, graph, scale, ticks, group, placer);
  const int count = static_cast<int>(ticks.size());
  // A dial whose labels are not those the share gathered chooses its own by the same rule.
  const DialScaleShare* choice = drawing.share;
  DialScaleShare own;
  if (!choice || static_cast<int>(choice->values.size()) != count) {
    for (const DialTick& tick : ticks) own.values.push_back(tick.v);
    own.dials.push_back(nominalBands(env, placed));
    own.choose();
    choice = &own;
  }
  DialLabels labels{{}, drawing};
  KxResult result = E00_OK;
  for (int i = 0; i < count; ++i) {
    const DialLabel& label = placed[size_t(i)];
    const bool struck = struckByRoots(env, label, drawing.roots, drawing.hidden);
    if (struck || choice->shows(i))
      result = drawScaleLabel(env, graph, label, struck, ticks[size_t(i)].n, group, labels);
  }
  return result;
}

void DialScaleShare::choose() {
  const size_t n = values.size();
  chosen.assign(n, false);
  if (n == 0) return;
  // Whether labels i and j stand clear of each other on every dial.
  const auto clear = [&](size_t i, size_t j) {
    return std::ranges::all_of(dials, [&](const Vector<ScaleBand>& labels) {
      if (labels.size() != n) return false;
      const ScaleBand &a = labels[i], &b = labels[j];
      return !a.judged || !b.judged || !ShownLabels::crowd(a.band, a.gap, b.band, b.gap, a.lead, b.lead);
    });
  };
  // Whether the labels stand clear of one another, every two of them: the last, beside the first at the foot
  // of a dial, may crowd it where the labels between stand clear.
  const auto apart = [&](const Vector<size_t>& shown) {
    for (size_t k = 1; k < shown.size(); ++k)
      for (size_t j = 0; j < k; ++j)
        if (!clear(shown[j], shown[k])) return false;
    return true;
  };
  Vector<size_t> shown;
  // The first label and every by-th after it, and, with `end`, the last. Where the step falls short of the
  // last, or lands on it a shorter step on, as on a closing maximum, the by-th before it gives way to it
  // where they crowd.
  const auto stepped = [&](size_t by, bool end) {
    shown.clear();
    for (size_t i = 0; i + 1 < n; i += by) shown.push_back(i);
    if (!end) return;
    const size_t before = shown.back();
    const double whole = values[by] - values[0], lastStep = values[n - 1] - values[before];
    const bool onStep = n - 1 - before == by && std::fabs(lastStep - whole) <= std::fabs(whole) * 1e-9;
    if (!onStep && before > 0 && !clear(before, n - 1)) shown.pop_back();
    shown.push_back(n - 1);
  };
  // The least step that shows the last label; where the last crowds the first at every step, as a long
  // number at the end of a scale beside its "0" at the foot of a small dial, the least step without it, so
  // that the dial still reads "0 400000000 800000000" for a scale of 0 to 1.4E+09; else the first alone.
  for (const bool end : {true, false})
    for (size_t by = 1; by < n; ++by) {
      stepped(by, end);
      if (shown.size() < 2 || !apart(shown)) continue;
      for (const size_t i : shown) chosen[i] = true;
      return;
    }
  chosen[0] = true;
}

void DialScaleShare::recordNameTop(int group, int top) {
  if (group < 0) return;
  if (nameTops.size() <= size_t(group)) nameTops.resize(size_t(group) + 1);
  nameTops[size_t(group)] = top;
}

std::optional<int> DialScaleShare::rowNameTop(int group) const {
  if (group < 0 || columns < 1) return std::nullopt;
  std::optional<int> lowest;
  const int first = group / columns * columns;
  for (int g = first; g < first + columns && size_t(g) < nameTops.size(); ++g)
    if (const std::optional<int>& top = nameTops[size_t(g)]; top.has_value())
      lowest = std::min(lowest.value_or(*top), *top);
  return lowest;
}

namespace {

// The parts of the segment from a to b that lie outside the disc inscribed in `disc` (virtual units), each
// from..to along the segment (0 at a, 1 at b); up to two.
int outsideTheDisc(Point16 a, Point16 b, const Box& disc, double (&parts)[2][2]) {
  const double hx = (double(disc.right) - disc.left) / 2, hy = (double(disc.top) - disc.bottom) / 2;
  if (!(hx > 0) || !(hy > 0)) {
    parts[0][0] = 0, parts[0][1] = 1;
    return 1;
  }
  const double cx = (double(disc.left) + disc.right) / 2, cy = (double(disc.top) + disc.bottom) / 2;
  const double fx = (a.x - cx) / hx, fy = (a.y - cy) / hy, dx = (b.x - a.x) / hx, dy = (b.y - a.y) / hy;
  const double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - 1;
  const double discriminant = qb * qb - 4 * qa * qc;
  if (qa <= 0 || discriminant <= 0) {
    if (qc < 0) return 0;
    parts[0][0] = 0, parts[0][1] = 1;
    return 1;
  }
  const double root = std::sqrt(discriminant);
  const double t1 = (-qb - root) / (2 * qa), t2 = (-qb + root) / (2 * qa);
  int n = 0;
  if (t1 > 0) parts[n][0] = 0, parts[n][1] = std::min(t1, 1.0), ++n;
  if (t2 < 1) parts[n][0] = std::max(t2, 0.0), parts[n][1] = 1, ++n;
  return n;
}

Point along(Point16 a, Point16 b, double t) {
  return Point{static_cast<int32_t>(std::lround(a.x + (b.x - a.x) * t)),
               static_cast<int32_t>(std::lround(a.y + (b.y - a.y) * t))};
}

}  // namespace

bool needleStrikes(const DrawEnv* env, std::span<const Point16> points, const Vector<Box>& bands,
                   uint16_t stroke, const Box* hidden) {
  const size_t n = points.size();
  // Three pixels, and half the width of the line round the needle beyond its outline: two clear of the ink,
  // as a label keeps off an axis line, which the devices may set half a pixel beyond its band and round out
  // to the next pixel. A needle a pixel and a half off a label's band grazed its ink: the Turbine hall's 2.5
  // bar on a scale of 0 to 60 passed the shoulder of a shaded dial's "0".
  const double edge = vdfScaleHeight(env, stroke) / 2;
  const auto dx = static_cast<int32_t>(dvfScaleWidth(env, 3 + edge)),
             dy = static_cast<int32_t>(dvfScaleHeight(env, 3 + edge));
  for (const Box& band : bands) {
    const Box clear{saturate<int16_t>(band.left - dx), saturate<int16_t>(band.top + dy),
                    saturate<int16_t>(band.right + dx), saturate<int16_t>(band.bottom - dy)};
    for (size_t i = 0; i < n; ++i) {
      const Point16 a = points[i], b = points[(i + 1) % n];
      if (!hidden) {
        if (segmentMeets(Point{a.x, a.y}, Point{b.x, b.y}, clear)) return true;
        continue;
      }
      double parts[2][2];
      const int seen = outsideTheDisc(a, b, *hidden, parts);
      for (int k = 0; k < seen; ++k)
        if (segmentMeets(along(a, b, parts[k][0]), along(a, b, parts[k][1]), clear)) return true;
    }
  }
  return false;
}

bool pointerValue(DataAccessor& acc, const GaugeScale& scale, double& value) {
  double raw = 0;
  if (AccQDItemAsReal(acc, &raw, 0) != E00_OK) return false;
  if (!scale.place(raw, value)) return false;
  // Off-scale mode 0 drops a value above the maximum; below the minimum it always stands at the minimum.
  if (scale.dropAboveMax && value > scale.max) return false;
  value = std::clamp(value, scale.min, scale.max);
  return true;
}

bool readValueLabel(DrawEnv* env, Graph& graph, DataAccessor& acc, int16_t group, ValueLabel& label) {
  if (!(graph.look.dataLabels.wDataTextShow & 1)) return false;
  double value = 0;
  if (AccSetCurSeries(acc, VisibleSeries(0)) != E00_OK || AccQDItemAsReal(acc, &value, 0) != E00_OK)
    return false;
  label.series = AccSeriesCon2Abs(acc, VisibleSeries(0)).id();
  FontInst* font =
      FixupIfLabelWasHilited(&graph, kValueLabelObject, label.series, -4, &graph.look.fonts.fntDataText);
  label.font = FixupIfLabelWasHilited(&graph, kValueLabelObject, label.series, 0, font);
  label.level = label.font == &graph.look.fonts.fntDataText;
  AxisDataRecord& data = graph.dataLook.dataY1;
  FormatLabelValue(&graph, value, label.text, sizeof label.text, 0, data.nDataTextFormat, &data.fmtDataText,
                   kValueLabelObject, label.series, group, static_cast<uint32_t>(kNoItem),
                   &graph.storage.info, nullptr);
  const ScopedValue keep(label.font->orientation);
  if (label.level) label.font->orientation = 0;
  Get2DTextSizeVirtual(env, label.font, label.text, 32000, 0, &label.width, &label.height);
  return true;
}

KxResult drawValueLabel(DrawEnv* env, ValueLabel& label, int x, int y, int16_t group) {
  const int hw = label.width / 2, hh = label.height / 2;
  const Box box{saturate<int16_t>(x - hw), saturate<int16_t>(y + hh), saturate<int16_t>(x + hw),
                saturate<int16_t>(y - hh)};
  const ScopedValue keep(label.font->orientation);
  if (label.level) label.font->orientation = 0;
  return DrawLabel(env, label.font, &box, label.text, kValueLabelObject, label.series, group, nullptr, 0);
}

void groupLabel(DataAccessor& acc, Graph& graph, char (&text)[KX_TEXT_SIZE]) {
  text[0] = '\0';
  if (AccGroupsItemAsString(acc, text, kItemLabel, GetGraphLCID(&graph)) != E00_OK) text[0] = '\0';
  text[KX_TEXT_SIZE - 1] = '\0';
}

KxResult drawCutTitle(DrawEnv* env, Graph& graph, const FontInst& font, const Box& box, const char* text,
                      int32_t room, int16_t group, String* drawnLine) {
  const auto fits = [&](const char* line) { return faceReach(env, font, line) <= room; };
  String line(text);
  if (groupLabelPermissions().truncate && !fits(text)) {
    char suffix[16] = {};
    uint16_t unusedLength = 0;
    GetGroupLabelTruncation(&graph, &unusedLength, suffix);
    line = longestFittingStart(text, suffix, fits);
    if (line.empty()) return E00_OK;
  }
  if (drawnLine) *drawnLine = line;
  char drawn[KX_TEXT_SIZE] = {};
  std::strncpy(drawn, line.c_str(), sizeof drawn - 1);
  return DrawLabel(env, &font, &box, drawn, kGaugeTitleObject, kNoItem, group, nullptr, 0);
}

void DrawCellFrame(DrawEnv* env, Graph& graph, const Box& cell, AbsoluteGroup group) {
  DrawFancyBox(env, &graph, &areaSlot(graph, AreaSlot::frame), &lineSlot(graph, LineSlot::frame), &cell,
               kUnrecorded, kUnrecorded, group.id(), graph.gauge.cellFrame.outline,
               graph.gauge.cellFrame.style);
}

// ---- Geometry ----

void NormalizeGaugeAngle(int16_t* angle) {
  int a = *angle;
  while (a < 0) a += 360;
  while (a > 360) a -= 360;
  *angle = static_cast<int16_t>(a);
}

fPoint2D CirclePoint(fPoint2D centre, double angle, double radius) {
  const double rad = angle * M_PI / 180;
  return {centre.x + radius * std::cos(rad), centre.y - radius * std::sin(rad)};
}

Point CirclePointInt(fPoint2D centre, double angle, double radius) {
  const fPoint2D p = CirclePoint(centre, angle, radius);
  return {saturate<int32_t>(p.x), saturate<int32_t>(p.y)};
}

int IntersectLineCircle(fPoint2D a, fPoint2D b, fPoint2D centre, double radius, fPoint2D* first,
                        fPoint2D* second) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double fx = centre.x - a.x, fy = centre.y - a.y;
  const double qa = dx * dx + dy * dy;
  const double qb = -2 * (dx * fx + dy * fy);
  const double qc = fx * fx + fy * fy - radius * radius;
  const double disc = qb * qb - 4 * qa * qc;
  if (disc < 0 || qa == 0) return 0;
  const double root = std::sqrt(disc);
  const double s1 = (-qb - root) / (2 * qa), s2 = (-qb + root) / (2 * qa);
  if (first) *first = {a.x + s1 * dx, a.y + s1 * dy};
  if (second) *second = {a.x + s2 * dx, a.y + s2 * dy};
  return 2;
}

namespace {

KxResult setUpScale(Graph& g, int gauges) {
  AxisRecord& axis = g.look.axisY1;
  AxisDataRecord& data = g.dataLook.dataY1;
  SetRawRange(&axis, &data, 0);
  KX_TRY(InitNumAxis(&axis, &data, 0, gauges >= 2 ? 1 : 0, 0));
  const int intervals = axis.nMajor + 1;
  if (gauges == 1 && !data.bManualDivisions && data.nScaleMode != ScaleMode::manual &&
      (intervals == 7 || intervals == 9)) {
    SetRawRange(&axis, &data, 0);
    KX_TRY(InitNumAxis(&axis, &data, 0, 1, 0));
  }
  return E00_OK;
}

// The cells the gauges stand in, one to a visible group, row by row from the top left: `columns` to a row.
struct GaugeGrid {
  int left = 0, top = 0, columns = 1, count = 0, cellWidth = 0, cellHeight = 0;
  bool upright = false;

  Box cell(int i) const {
    const int col = i % columns, row = i / columns;
    Box cell;
    cell.left = saturate<int16_t>(left + col * cellWidth);
    cell.top = saturate<int16_t>(top + row * cellHeight);
    cell.right = saturate<int16_t>(cell.left + cellWidth);
    cell.bottom = saturate<int16_t>(cell.top + cellHeight);
    return cell;
  }

  // A bar gauge's scale labels may stand as far as the picture's edge on a side where no other gauge stands:
  // across an upright gauge, left of the first column and right of the last; across one on its side, above
  // the first row and below the last. Elsewhere they keep off the bezel of the gauge beside.
  Box room(int i) const {
    const int col = i % columns, row = i / columns;
    // On that side the room has no edge of its own: the farthest a virtual coordinate reaches lies past every
    // picture's edge, so the labels never give way there for want of room. The picture's edge is kept where
    // the scale is drawn: its labels, drawn as any value scale's (DoNumAxis), take no more room than there is
    // up to it.
    constexpr int16_t kFar = KX_VIRTUAL_MAX;
    Box room = cell(i);
    const bool first = upright ? col == 0 : row == 0;
    const bool last = upright ? col == columns - 1 || i == count - 1 : i + columns >= count;
    if (upright) {
      if (first) room.left = -kFar;
      if (last) room.right = kFar;
    } else {
      if (first) room.top = kFar;
      if (last) room.bottom = -kFar;
    }
    return room;
  }
};

// The grid for `n` gauges in `area`: as many to a row as the chart asks, or, where it asks none, the whole
// of the root of `n` and one more, which the chart then keeps; but no more than cells 2000 virtual units
// wide fit across the area.
GaugeGrid gridOf(Graph& g, int n, const Rect& area, uint16_t upright) {
  int16_t& columns = g.look.pie.nPiesPerRow;
  if (columns == 0) columns = static_cast<int16_t>(std::sqrt(double(n)) + 1.0);
  int c = 1;
  if (n > 1) {
    c = std::min<int>(n, columns);
    if (c > 1) c = std::min(c, std::abs(area.right - area.left) / 2000);
    if (c < 2) c = 1;
  }
  const int rows = (n + c - 1) / c;
  return GaugeGrid{.left = area.left,
                   .top = area.top,
                   .columns = c,
                   .count = n,
                   .cellWidth = (area.right - area.left) / c,
                   .cellHeight = (area.bottom - area.top) / rows,
                   .upright = upright != 0};
}

// Places what every dial must know of the others before any is drawn, drawing nothing: first every dial's
// scale labels, so that all show them at one step; then every classic dial's name, so that the names of a
// row stand on one line.
void placeDialsFirst(DrawEnv* env, Graph& g, DataAccessor& acc, const GaugeGrid& grid,
                     DialScaleShare& share) {
  if (g.gauge.style == GaugeStyle::bar) return;
  for (int i = 0; i < grid.count; ++i) {
    if (g.gauge.style == GaugeStyle::shadedDial)
      DrawShadedDial(env, g, acc, VisibleGroup(i), grid.cell(i), &share);
    else
      DrawClassicDial(env, g, acc, VisibleGroup(i), grid.cell(i), nullptr, &share);
  }
  share.choose();
  share.gathering = false;
  if (g.gauge.style == GaugeStyle::shadedDial) return;
  share.columns = grid.columns;
  share.measuringNames = true;
  for (int i = 0; i < grid.count; ++i)
    DrawClassicDial(env, g, acc, VisibleGroup(i), grid.cell(i), nullptr, &share);
  share.measuringNames = false;
}

}  // namespace

}  // namespace kx

using namespace kx;

KxResult GaugeChart(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                    int16_t right, int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const int series = AccSeriesCount(acc);
  const int n = std::min(AccGroupsCount(acc), kMaxGauges);
  if (series < 1 || n < 1) return E00_OK;
  KX_TRY(setUpScale(g, n));
  g.look.nHighlightCursor = 0;

  const GaugeGrid grid = gridOf(g, n, Rect{left, top, right, bottom}, upright);
  DialScaleShare share;
  placeDialsFirst(env, g, acc, grid, share);
  // The names of the classic dials drawn so far, which the needles of the next keep off.
  Vector<Box> names;
  for (int i = 0; i < n; ++i) {
    const Box cell = grid.cell(i);
    const VisibleGroup group(i);
    KxResult result = E00_OK;
    switch (g.gauge.style) {
      case GaugeStyle::bar: result = DrawBarGauge(env, g, acc, group, cell, upright, grid.room(i)); break;
      case GaugeStyle::shadedDial: result = DrawShadedDial(env, g, acc, group, cell, &share); break;
      default: result = DrawClassicDial(env, g, acc, group, cell, &names, &share);
    }
    if (result != E00_OK) return result;
  }
  return DoColorLegend(env, graph, accessor, 1);
}
