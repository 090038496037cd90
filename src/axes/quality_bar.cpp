// The quality bar beside a value axis: its zones, pointed or square ends, outline, labels and limit lines.
#include <algorithm>
#include <array>
#include <new>
#include <span>

#include "axes/along_across.h"
#include "axes/quality_axis.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/highlights.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int16_t kAllItems = KX_ALL;
// The limit lines are drawn under the major-grid object ids, so this series together with the
// group below tells them apart for highlighting.
constexpr int16_t kLimitLineSeries = -5000;
// The values go out as the group of the drawn line, so a highlight on one limit line leaves the
// other lines of the axis alone.
enum LimitLineGroup : uint16_t { kLowerLine = 0, kCentreLine = 1, kUpperLine = 2 };
// The values index the quality object's zoneArea and choose the entry in the id table, so the
// order must match both.
enum Zone : int16_t { kLowZone = 0, kMiddleZone = 1, kHighZone = 2 };

// Blends of two channels, each third truncated before the sum, as the zones' gradients meet.
struct Blend {
  // Channels are 16 bits wide and held here in 32, so neither f + t nor 2 * f can overflow before
  // the division.
  uint32_t f, t;
  uint16_t half() const { return static_cast<uint16_t>((f + t) / 2); }
  // Truncating each third on its own can lose a unit: f = t = 100 gives 66 + 33 = 99. Both sides
  // of a joint use the same formula with the same operands, so they still meet in the same colour.
  uint16_t nearF() const { return static_cast<uint16_t>(2 * f / 3 + t / 3); }
  uint16_t nearT() const { return static_cast<uint16_t>(f / 3 + 2 * t / 3); }
};

RGB16 blended(RGB16 from, RGB16 to, uint16_t (Blend::*mix)() const) {
  return {(Blend{from.red, to.red}.*mix)(), (Blend{from.green, to.green}.*mix)(),
          (Blend{from.blue, to.blue}.*mix)()};
}

// The first colour lies towards the range-1 end of a piece, the second towards the range-2 end.
std::array<RGB16, 2> gradientColours(RGB16 f, RGB16 t, int16_t mode) {
  // Modes 0 and 1 are the two pieces of a bar with one cut and meet at the half blend. With two
  // cuts, modes 2 and 4 meet at the first cut and modes 3 and 5 (the default) at the second.
  // Changing one mode of a pair without the other leaves a visible step at the joint.
  switch (mode) {
    case 0: return {f, blended(f, t, &Blend::half)};
    case 1: return {blended(f, t, &Blend::half), t};
    case 2: return {f, blended(f, t, &Blend::nearT)};
    case 3: return {blended(f, t, &Blend::nearF), t};
    case 4: return {blended(f, t, &Blend::nearT), t};
    default: return {f, blended(f, t, &Blend::nearF)};
  }
}

// With either direction the gradient's first colour has to fall at the range-1 end, which is the
// top of a vertical bar and the right of a horizontal one.
constexpr uint8_t kVerticalGradient = 7, kHorizontalGradient = 4;

// A piece's own colour without its effect, for the moment a gradient is drawn with it.
class GradientArea {
 public:
  GradientArea(const AreaInst& zone, const AreaInst& from, const AreaInst& to, int16_t mode,
               int32_t orientation)
      : area_(zone) {
    // The copied area still points to the zone's own effect. It is dropped here because
    // SetQualityZoneGradient clears the effect it finds in its target, and that would hit the
    // block the zone goes on using.
    area_.color.effect = nullptr;
    area_.color.kind = KX_COLOR_PLAIN;
    SetQualityZoneGradient(&area_, &from, &to, mode, orientation);
  }
  // Releases the block that SetQualityZoneGradient attached. A copy of this object would release
  // the same block again, hence the deleted copy operations.
  ~GradientArea() { clearEffect(area_.color); }
  GradientArea(const GradientArea&) = delete;
  GradientArea& operator=(const GradientArea&) = delete;
  const AreaInst* get() const { return &area_; }

 private:
  AreaInst area_;
};

// Draws a zone piece without an outline. A detection node keeps the look it is given, so a piece drawn with a
// passing gradient is recorded with the zone's own area, and one without an object is not shown to detection.
void drawPiece(DrawEnv* env, const AreaInst& zone, const AreaInst* drawn, std::span<const Point16> points,
               uint16_t objectId) {
  const auto polygon = [&](const AreaInst* area) {
    DrawPolygon(env, area, nullptr, nullptr, static_cast<int16_t>(points.size()), points.data(), objectId,
                kAllItems, kAllItems, nullptr, 0, 0);
  };
  // Without a separate look, one call under the current draw mode serves both drawing and
  // detection.
  if (!drawn) return polygon(&zone);
  uint16_t mode = KX_MODE_DRAW;
  DEGetDrawMode(env, &mode);
  // Drawing and detection are split into two passes here: the first records the zone's lasting
  // area, the second paints with the gradient, whose effect block is gone once the caller's
  // GradientArea ends.
  if ((mode == KX_MODE_DETECT || mode == KX_MODE_DRAW_AND_DETECT) && objectId != KX_OBJ_NONE) {
    DESetDrawMode(env, KX_MODE_DETECT);
    polygon(&zone);
  }
  if (mode == KX_MODE_DRAW || mode == KX_MODE_DRAW_AND_DETECT) {
    DESetDrawMode(env, KX_MODE_DRAW);
    polygon(drawn);
  }
  // The caller's mode must come back, or the pieces, outline and labels that follow would be drawn
  // under the mode of the last pass.
  DESetDrawMode(env, mode);
}

// The outline Q0-Q9 of a bar. `first` is the end where Q0 stands (the top of a vertical bar, the left of a
// horizontal one), `second` the end of Q5; an arrow head is `along` long and stands `across` beyond each
// side.
struct BarOutline {
  AlongAcross map;
  int32_t first, second, step;  // step runs from `first` inwards by the head's length
  int32_t low, high, middle;    // across the bar
  int32_t headAcross;
  bool firstPointed, secondPointed;

  Point16 at(int32_t along, int32_t acrossAt) const {
    const Point p = map.point(along, acrossAt);
    return {saturate<int16_t>(p.x), saturate<int16_t>(p.y)};
  }
  std::array<Point16, 10> points() const {
    // The sign of step makes the same sums work both ways. A vertical bar from top 5000 to bottom
    // 1000 with a head of 600 has step -600, so the inner points lie at 4400 and 1600; a
    // horizontal one from 1000 to 5000 has step 600 and gets 1600 and 4400.
    const int32_t firstInner = first + step, secondInner = second - step;
    // There are ten points whatever the ends look like. At a square end the head's corner falls on
    // the bar's own corner and the inner point merely lies on its side, so the end pieces can pick
    // points by fixed index.
    return {at(first, middle),
            firstPointed ? at(firstInner, high + headAcross) : at(first, high),
            at(firstInner, high),
            at(secondInner, high),
            secondPointed ? at(secondInner, high + headAcross) : at(second, high),
            at(second, middle),
            secondPointed ? at(secondInner, low - headAcross) : at(second, low),
            at(secondInner, low),
            at(firstInner, low),
            firstPointed ? at(firstInner, low - headAcross) : at(first, low)};
  }
  // The end piece at `first` up to the cut, and the one at `second`, in the order each bar lists them.
  std::array<Point16, 7> firstPiece(int32_t cut) const {
    const auto q = points();
    std::array<Point16, 7> piece{q[0], q[1], q[2], at(cut, high), at(cut, low), q[8], q[9]};
    // The rotation changes only the starting point, here to the low side of the cut; the shape and
    // its winding stay the same.
    if (!map.vertical) std::rotate(piece.begin(), piece.begin() + 4, piece.end());
    return piece;
  }
  std::array<Point16, 7> secondPiece(int32_t cut) const {
    const auto q = points();
    std::array<Point16, 7> piece{at(cut, high), q[3], q[4], q[5], q[6], q[7], at(cut, low)};
    if (!map.vertical) std::rotate(piece.begin(), piece.begin() + 3, piece.end());
    return piece;
  }
  // The cuts may come in either order along the bar, since swapping them only reverses the
  // winding.
  std::array<Point16, 4> between(int32_t c1, int32_t c2) const {
    if (map.vertical) return {at(c1, high), at(c2, high), at(c2, low), at(c1, low)};
    return {at(c1, low), at(c2, low), at(c2, high), at(c1, high)};
  }
};

struct DrawnLimits {
  // A position means something only while its flag is set. The zone labels receive both positions
  // and both flags, and have to look at the flag first.
  bool lower = false, upper = false;
  int16_t lowerAt = 0, upperAt = 0;
  bool any() const { return lower || upper; }
};

// What the helpers share during one DrawQualityAxis call. It holds references, so it must not
// outlive that call, and the quality object must already be settled.
struct BarPass {
  DrawEnv* env;
  Graph& graph;
  AxisRecord& axis;
  AxisQuality& q;
  int32_t orientation;

  const AreaInst& zone(int16_t n) const { return q.zoneArea[n]; }
  uint16_t zoneId(int16_t n) const { return GetQualityZoneObjectID(&axis, n, 0); }
};

// Draws the end pieces and the middle of a bar cut at its drawn limits. The outline that follows gives the
// bar's result.
void drawZones(const BarPass& pass, const BarOutline& bar, const DrawnLimits& limits) {
  // At least one limit must be drawn here, since a cut is taken from it; drawBar paints an uncut
  // bar itself.
  const bool descending = pass.axis.bDescending != 0;
  // The limit nearer the range-1 end, and the other.
  const bool firstIsUpper = limits.upper && (!descending || !limits.lower);
  // c1 is the cut nearest the range-1 end. With both limits drawn, an ascending axis gives c1 =
  // upper and c2 = lower, a descending one the reverse. With a single limit both cuts fall on it,
  // and the two end pieces share that edge.
  const int32_t c1 = firstIsUpper ? limits.upperAt : limits.lowerAt;
  const int32_t c2 = limits.lower && limits.upper ? (firstIsUpper ? limits.lowerAt : limits.upperAt) : c1;
  // The range-1 end lies beyond the upper limit on an ascending axis, beyond the lower one on a descending.
  const int16_t zone1 =
      descending ? (limits.lower ? kLowZone : kMiddleZone) : (limits.upper ? kHighZone : kMiddleZone);
  // A limit that is not drawn leaves its side to the middle zone. On an ascending axis with only
  // the lower limit, zone1 is the middle zone and zone2 the low one.
  const int16_t zone2 =
      descending ? (limits.upper ? kHighZone : kMiddleZone) : (limits.lower ? kLowZone : kMiddleZone);
  // The range-1 end is the outline's first end on a vertical bar but its second on a horizontal
  // one, so the pieces swap roles with the orientation.
  const auto piece1 = bar.map.vertical ? bar.firstPiece(c1) : bar.secondPiece(c1);
  const auto piece2 = bar.map.vertical ? bar.secondPiece(c2) : bar.firstPiece(c2);
  const bool both = limits.lower && limits.upper;
  const AreaInst& area1 = pass.zone(zone1);
  const AreaInst& area2 = pass.zone(zone2);
  const AreaInst& middle = pass.zone(kMiddleZone);

  if (!pass.q.blendZones) {
    drawPiece(pass.env, area1, nullptr, piece1, pass.zoneId(zone1));
    drawPiece(pass.env, area2, nullptr, piece2, pass.zoneId(zone2));
    if (both) drawPiece(pass.env, middle, nullptr, bar.between(c1, c2), pass.zoneId(kMiddleZone));
    return;
  }
  // With one cut the end pieces blend directly into each other. Channel values 60000 and 0 give
  // 60000 to 30000 on the first piece and 30000 to 0 on the second.
  const AreaInst& towards1 = both ? middle : area2;  // what each end piece blends into
  const AreaInst& towards2 = both ? middle : area1;
  const GradientArea blend1(area1, area1, towards1, both ? 2 : 0, pass.orientation);
  const GradientArea blend2(area2, towards2, area2, both ? 3 : 1, pass.orientation);
  drawPiece(pass.env, area1, blend1.get(), piece1, pass.zoneId(zone1));
  drawPiece(pass.env, area2, blend2.get(), piece2, pass.zoneId(zone2));
  if (!both) return;
  // Drawn whole and plain first so that detection gets one middle zone under its own id. The two
  // gradient halves then cover it without an object.
  drawPiece(pass.env, middle, nullptr, bar.between(c1, c2), pass.zoneId(kMiddleZone));
  // Both halves take this same rounded split, so no gap opens between them. With channel values
  // 60000, 0 and 30000 for area1, middle and area2, the colour runs 60000 to 20000, 20000 to 0, 0
  // to 10000, then 10000 to 30000.
  const int32_t split = (c1 + c2) / 2;
  const GradientArea half1(middle, area1, middle, 4, pass.orientation);
  const GradientArea half2(middle, middle, area2, 5, pass.orientation);
  drawPiece(pass.env, middle, half1.get(), bar.between(c1, split), KX_OBJ_NONE);
  drawPiece(pass.env, middle, half2.get(), bar.between(split, c2), KX_OBJ_NONE);
}

using ZoneLabel = KxResult (*)(DrawEnv*, GraphPtr, int32_t, uint16_t, AxisRecord*, AxisQuality*, int16_t,
                               int16_t, int16_t, int16_t, int16_t, int16_t, uint16_t, uint16_t);
// The order of drawing: middle zone first, then low, then high. The first nonzero result stops the
// rest.
constexpr ZoneLabel kZoneLabels[] = {DrawQualityZone1Label, DrawQualityZone0Label, DrawQualityZone2Label};

void drawLimitLines(const BarPass& pass, const Box& bar, const DrawnLimits& limits) {
  const AlongAcross map = AlongAcross::of(pass.orientation);
  AxisRecord* axis = &pass.axis;
  // A bar with neither limit drawn gets one line halfway between its ends, so a bar from 1000 to
  // 5000 has it at 3000.
  if (!limits.any()) {
    const auto centre = static_cast<int16_t>((map.alongStart(bar) + map.alongEnd(bar)) / 2);
    DrawQualityLimitLine(pass.env, &pass.graph, pass.orientation, axis, centre, kCentreLine);
  }
  if (limits.lower)
    DrawQualityLimitLine(pass.env, &pass.graph, pass.orientation, axis, limits.lowerAt, kLowerLine);
  if (limits.upper)
    DrawQualityLimitLine(pass.env, &pass.graph, pass.orientation, axis, limits.upperAt, kUpperLine);
}

KxResult drawBar(const BarPass& pass, Box place, uint16_t side, KxResult result) {
  AxisQuality& q = pass.q;
  const AlongAcross map = AlongAcross::of(pass.orientation);
  // Range ends and limits are both measured along the whole axis place, not along the bar, which
  // may cover only part of it. Positions are relative to base until it is added.
  const double length = map.alongEnd(place) - map.alongStart(place);
  const int16_t base = map.alongStart(place);
  const std::optional<int16_t> p1 = qualityPosition(pass.axis, q.range1, length);
  const std::optional<int16_t> p2 = qualityPosition(pass.axis, q.range2, length);
  // A range end off the scale means no bar at all, and the result of the frame bands drawn earlier
  // is passed on unchanged.
  if (!p1 || !p2) return result;

  const bool descending = pass.axis.bDescending != 0;
  // Range 1 is the high end of an ascending axis and the low end of a descending one, so the arrow
  // settings change ends with the direction.
  const bool pointed1 = (descending ? q.arrowLow : q.arrowHigh) != 0;  // the range-1 end
  const bool pointed2 = (descending ? q.arrowHigh : q.arrowLow) != 0;
  const int16_t end1 = truncate16(base + *p1), end2 = truncate16(base + *p2);
  // End 2 goes in as the start and end 1 as the end, which puts range 1 at the top or right, as
  // the outline and drawZones expect.
  const Box bar = map.box(end2, end1, map.acrossLow(place), map.acrossHigh(place));

  // A limit that is switched off is not looked up and keeps position 0. One that is on but off the
  // scale also counts as not drawn, so the bar is not cut there.
  DrawnLimits limits;
  double value = 0;
  limits.lower =
      q.lowerOn && GetQualityLimitPos(&pass.graph, &pass.axis, &q, 1, length, base, &limits.lowerAt, &value);
  limits.upper =
      q.upperOn && GetQualityLimitPos(&pass.graph, &pass.axis, &q, 0, length, base, &limits.upperAt, &value);

  const double aspect = GetDeviceAspect(pass.env);
  const int32_t t = q.barWidth;
  // Only the vertical measure is divided by the device aspect, whichever way the bar runs, so the
  // head keeps its proportions. With barWidth 300 and aspect 1.5, a vertical bar's head is 400
  // long and stands out 150; a horizontal one's is 600 long and stands out 100.
  const int32_t headAlong = map.vertical ? truncate32(2 * t / aspect) : 2 * t;
  const int32_t halfWidth = t / 2;
  const int32_t headAcross = map.vertical ? halfWidth : truncate32(halfWidth / aspect);
  const BarOutline outline{.map = map,
                           .first = map.vertical ? bar.top : bar.left,
                           .second = map.vertical ? bar.bottom : bar.right,
                           .step = map.vertical ? -headAlong : headAlong,
                           .low = map.acrossLow(bar),
                           .high = map.acrossHigh(bar),
                           .middle = (map.acrossLow(bar) + map.acrossHigh(bar)) / 2,
                           .headAcross = headAcross,
                           .firstPointed = map.vertical ? pointed1 : pointed2,
                           .secondPointed = map.vertical ? pointed2 : pointed1};
  const std::array<Point16, 10> q10 = outline.points();
  // An uncut bar is one polygon carrying both fill and outline. A cut bar gets its outline
  // afterwards as a separate line, so that no edges show at the cuts.
  if (!limits.any()) {
    result = DrawPolygon(pass.env, &pass.zone(kMiddleZone), &q.outline, nullptr, 10, q10.data(),
                         pass.zoneId(kMiddleZone), kAllItems, kAllItems, nullptr, 0, 0);
  } else {
    drawZones(pass, outline, limits);
    std::array<Point16, 11> closed{};
    std::copy(q10.begin(), q10.end(), closed.begin());
    // A polyline does not close itself, so Q0 is repeated as the eleventh point.
    closed[10] = q10[0];
    result = DrawPolyline(pass.env, nullptr, &q.outline, nullptr, 11, closed.data(), KX_OBJ_NONE, kAllItems,
                          kAllItems, nullptr, 0);
  }
  for (const ZoneLabel label : kZoneLabels) {
    if (result != 0) break;
    result = label(pass.env, &pass.graph, pass.orientation, side, &pass.axis, &q, bar.left, bar.right,
                   bar.top, bar.bottom, limits.lowerAt, limits.upperAt, limits.lower, limits.upper);
  }
  // The limit lines take the place of the major grid on a limits-only axis and so obey its grid
  // flag. They come last, over the bar and labels, and only when those succeeded.
  if (result == 0 && q.limitsOnly && (pass.axis.wFlags & kShowMajorGrid)) drawLimitLines(pass, bar, limits);
  return result;
}

}  // namespace

void SetQualityZoneGradient(AreaInst* target, const AreaInst* from, const AreaInst* to, int16_t mode,
                            int32_t orientation) {
  if (!target || !from || !to) return;
  // The colours are read before the target is cleared, so the target may be the same area as from
  // or to.
  const std::array<RGB16, 2> colours = gradientColours(rgbOf(from->color), rgbOf(to->color), mode);
  clearEffect(target->color);
  auto* block = static_cast<EffectBlock*>(_SDK_AllocPtrClear(sizeof(EffectBlock), __FILE__, __LINE__));
  if (!block) return;
  block->headerKind = 1;
  block->entryCount = 1;
  EffectEntry& entry = block->entries[0];
  entry.kind = KX_EFFECT_PRESET_GRADIENT;
  PresetGradient& preset = entry.settings.preset;
  preset.from = colours[0];
  preset.to = colours[1];
  preset.stored[0] = 1;
  preset.direction = orientation == 1 ? kVerticalGradient : kHorizontalGradient;
  // From here the target holds the block, and clearEffect on its colour has to release it.
  target->color.effect = block;
  target->color.kind = KX_COLOR_EFFECT;
}

KxResult DrawQualityLimitLine(DrawEnv* env, GraphPtr graph, int32_t orientation, AxisRecord* axis,
                              int16_t position, uint16_t group) try {
  if (!env || !graph || !axis) return E00_INVALID_NULL_ARG;
  struct LimitLine {
    uint16_t objectId;
    LineSlot slot;
  };
  // Indexed by qualityAxisOf, so the rows must stay in the order of QualityAxis: Y1, Y2, X.
  constexpr LimitLine kLines[kQualityAxisCount] = {{KX_OBJ_Y1_MAJOR_GRID, LineSlot::y1MajorGrid},
                                                   {KX_OBJ_Y2_MAJOR_GRID, LineSlot::y2MajorGrid},
                                                   {KX_OBJ_X_MAJOR_GRID, LineSlot::xMajorGrid}};
  const LimitLine& line = kLines[qualityAxisOf(*axis)];
  const auto limitGroup = static_cast<int16_t>(group);
  // A highlight set for exactly this object, series and group replaces the axis's ordinary
  // major-grid look.
  LineInst* look = FixupIfLineWasHilited(graph, static_cast<int16_t>(line.objectId), kLimitLineSeries,
                                         limitGroup, &lineSlot(*graph, line.slot));
  const Box& frame = graph->look.boxPlotFrame;
  // A vertical axis measures position upwards, so its line runs across the frame from left to
  // right; otherwise the line runs from top to bottom.
  if (orientation == 1)
    return DrawLine(env, look, frame.left, position, frame.right, position, line.objectId, kLimitLineSeries,
                    limitGroup, nullptr, 0);
  return DrawLine(env, look, position, frame.top, position, frame.bottom, line.objectId, kLimitLineSeries,
                  limitGroup, nullptr, 0);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx

using namespace kx;

KxResult DrawQualityAxis(DrawEnv* env, GraphPtr graph, AxisRecord* axis, int32_t orientation, uint16_t side,
                         AxisQuality* quality, uint16_t labelObjectId, int16_t left, int16_t top,
                         int16_t right, int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !axis || !quality) return E00_INVALID_NULL_ARG;
  // Has to come before the bands and the bar, since both read the range and the limits from the
  // quality object.
  settleQualityDefaults(*quality, *axis);
  const KxResult result = quality->shadeBands
                              ? DrawQualityFrame(env, graph, axis, orientation, side, quality, labelObjectId)
                              : KxResult{E00_OK};
  // The bands do not depend on the bar: an axis without one still shades the frame, and the answer
  // is then the result of the bands.
  if (quality->barSide == QualityBarSide::none) return result;
  const BarPass pass{env, *graph, *axis, *quality, orientation};
  return drawBar(pass, Box{left, top, right, bottom}, side, result);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
