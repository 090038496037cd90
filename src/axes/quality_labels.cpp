// The labels of a quality bar's zones and of the frame bands: where along and across each stands.
#include <cstring>

#include "axes/along_across.h"
#include "axes/quality_axis.h"
#include "graph/graph.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Finds the centre of a quality label as two separate coordinates, one along the bar and one
// across it, and draws the label there. For a zone, zoneLabelOf turns the box and the axis
// direction into a ZoneBar, zoneLabel picks the coordinate along it, and labelAcross picks the one
// across, lets the graph adjust the box and draws. The AtY and AtX entry points join at
// labelAcross with a coordinate of their own. AlongAcross settles which of x and y is meant, so
// the ExtentRule handed over with it has to measure in the matching direction.
constexpr int32_t kLabelGap = 100;  // between a label and the line or end it stands clear of
constexpr uint16_t kMeasureWidth = 32000;
constexpr int16_t kAllGroups = KX_ALL;

struct LabelSize {
  int32_t width, height;  // measured, with 2 units on every side
};

LabelSize measure(DrawEnv* env, const FontInst* font, const char* text) {
  uint16_t width = 0, height = 0;
  Get2DTextSizeVirtual(env, font, text, kMeasureWidth, 0, &width, &height);
  return {width + 4, height + 4};
}

// How far a label reaches across x or across y, to keep it clear of a line. A turned font's extent is its
// height on the device, converted by the aspect; each use pads it by its own amount.
struct ExtentRule {
  bool acrossX;
  int32_t levelPad, turnedPad;
};
constexpr ExtentRule kBesideEndX{true, 0, 1}, kBesideEndY{false, 0, 1};
constexpr ExtentRule kAcrossAtY{true, 1, 1}, kAcrossAtX{false, 0, 2};

// A missing font counts as level. For a turned font the two dimensions change places and the
// aspect converts between x and y units: a label of 399 by 99 at aspect 1.25 with a turned pad of
// 1 reaches (99 + 1) * 1.25 = 125 across x, or (399 + 1) / 1.25 = 320 across y.
int32_t extentOf(DrawEnv* env, const FontInst* font, LabelSize size, ExtentRule rule) {
  if (!font || !isQuarterTurned(*font)) return (rule.acrossX ? size.width : size.height) + rule.levelPad;
  const double aspect = GetDeviceAspect(env);
  return rule.acrossX ? truncate32((size.height + rule.turnedPad) * aspect)
                      : truncate32((size.width + rule.turnedPad) / aspect);
}

// Returns the label's centre, not its edge, which is why half the extent is added to the gap. With
// end 1000 and extent 300 the centre is 1250, or 750 when reverse is set; an arrow of length 200
// at that end pushes these to 1450 and 550.
int32_t insideEnd(DrawEnv* env, uint16_t reverse, int16_t end, const FontInst* font, const char* text,
                  int16_t arrow, int16_t arrowLength, ExtentRule rule) {
  const int32_t extent = extentOf(env, font, measure(env, font, text), rule);
  const int32_t offset = kLabelGap + (arrow ? arrowLength : 0);
  return reverse == 0 ? end + extent / 2 + offset : end - extent / 2 - offset;
}

// Mirrors insideEnd: the same reverse value moves the label the opposite way, so end 1000 and
// extent 300 give 750, or 1250 when reverse is set. Arrows play no part on this side of the end.
int32_t beyondEnd(DrawEnv* env, uint16_t reverse, int16_t end, const FontInst* font, const char* text,
                  ExtentRule rule) {
  const int32_t extent = extentOf(env, font, measure(env, font, text), rule);
  return reverse == 0 ? end - extent / 2 - kLabelGap : end + extent / 2 + kLabelGap;
}

// Draws a label centred on `along` of a bar running along `map`, placed across between low and high (the
// bar's sides, or a band's) by the side mode.
KxResult labelAcross(DrawEnv* env, GraphPtr graph, uint16_t side, FontInst* font, AlongAcross map,
                     int32_t along, int32_t low, int32_t high, uint16_t objectId, uint16_t series,
                     int16_t sideMode, const char* text, ExtentRule rule) {
  const LabelSize size = measure(env, font, text);
  const int32_t extent = extentOf(env, font, size, rule);
  // Both are centres that leave the gap free beside the bar. For a bar from 1000 to 1400 and an
  // extent of 200 they are 800 and 1600, while a side mode that matches neither test below keeps
  // the middle, 1200.
  const int32_t nearLow = low - extent / 2 - kLabelGap, nearHigh = high + extent / 2 + kLabelGap;
  int32_t across = (low + high) / 2;
  // The bar stands below or left of the plot on side 0, so the plot lies towards its high side.
  if (sideMode == static_cast<int16_t>(QualityLabelSide::towardsPlot))
    across = side == 1 ? nearLow : nearHigh;
  if (sideMode == static_cast<int16_t>(QualityLabelSide::awayFromPlot))
    across = side == 1 ? nearHigh : nearLow;
  const Point centre = map.point(along, across);
  const auto halfWidth = size.width / 2, halfHeight = size.height / 2;
  // Y grows upwards here, so the top is the centre plus half the height.
  Box box{truncate16(centre.x - halfWidth), truncate16(centre.y + halfHeight),
          truncate16(centre.x + halfWidth), truncate16(centre.y - halfHeight)};
  const auto seriesId = static_cast<int16_t>(series);
  // Receives the box by address and so has to run before DrawLabel, which draws at whatever box it
  // leaves behind.
  FixupIfLabelWasMoved(graph, static_cast<int16_t>(objectId), seriesId, kAllGroups, &box, font, env, text);
  return DrawLabel(env, font, &box, text, objectId, seriesId, kAllGroups, nullptr, 0);
}

constexpr uint16_t kLabelIds[kQualityAxisCount] = {KX_OBJ_Y1_QUALITY_LABEL, KX_OBJ_Y2_QUALITY_LABEL,
                                                   KX_OBJ_X_QUALITY_LABEL};

struct ZoneBar {
  AlongAcross map;
  int32_t lowEnd, highEnd;  // E0 and E2: the ends of the low and the high values
  int32_t middle;
  // Positions of the limits next to the low and the high end, in the same coordinates as the ends.
  // Each counts only while its flag, onA or onB, is set.
  int16_t pA, pB;
  bool onA, onB;
};

KxResult zoneLabel(DrawEnv* env, GraphPtr graph, uint16_t side, AxisRecord* axis, AxisQuality* q,
                   int16_t zone, const Box& box, const ZoneBar& bar) {
  if (!env || !graph || !axis || !q) return E00_INVALID_NULL_ARG;
  const char* text = q->labelText[zone];
  if (!q->showLabel[zone] || text[0] == 0) return 0;
  // Zones 0 and 2 exist only beyond their own limit; without it the middle zone reaches to that
  // end of the bar.
  if ((zone == 0 && !bar.onA) || (zone == 2 && !bar.onB)) return 0;
  const uint16_t objectId = kLabelIds[qualityAxisOf(*axis)];
  FontInst* font =
      FixupIfLabelWasHilited(graph, static_cast<int16_t>(objectId), zone, kAllGroups, &q->labelFont);
  const bool descending = axis->bDescending != 0;
  const double aspect = GetDeviceAspect(env);
  // The length is twice the bar's width. That width is measured across x on a vertical bar, so it
  // is divided by the aspect to become a length along y: 300 at aspect 1.5 gives 400.
  const int16_t arrowLength = truncate16(bar.map.vertical ? 2.0 * q->barWidth / aspect : 2.0 * q->barWidth);
  const auto besideEnd = [&](bool lowEnd) -> int32_t {
    const int32_t end = lowEnd ? bar.lowEnd : bar.highEnd;
    // Tells insideEnd which way the bar lies from this end. The low end of an ascending axis and
    // the high end of a descending one are at the start, so inside means increasing coordinates
    // and reverse is 0; the other two cases give 1.
    const uint16_t reverse = lowEnd == descending ? 1 : 0;
    const ExtentRule rule = bar.map.vertical ? kBesideEndY : kBesideEndX;
    // Reading pA or pB without its flag is fine at this point, because zones 0 and 2 have already
    // returned if their limit is off.
    if (q->labelPosition == QualityLabelPosition::midZone) return (end + (lowEnd ? bar.pA : bar.pB)) / 2;
    if (q->labelPosition == QualityLabelPosition::insideEnd)
      return insideEnd(env, reverse, truncate16(end), font, text, lowEnd ? q->arrowLow : q->arrowHigh,
                       arrowLength, rule);
    return beyondEnd(env, reverse, truncate16(end), font, text, rule);
  };
  // The middle zone is centred between whatever bounds it. On an ascending bar from 0 to 1000 with
  // pA = 300 and pB = 800 the label goes to 550; with only pA it goes to 650, with only pB to 400,
  // and with neither it stays at 500.
  int32_t along = bar.middle;
  if (zone == 0) along = besideEnd(true);
  if (zone == 2) along = besideEnd(false);
  if (zone == 1 && bar.onA && bar.onB) along = (bar.pA + bar.pB) / 2;
  if (zone == 1 && bar.onA && !bar.onB) along = (bar.pA + bar.highEnd) / 2;
  if (zone == 1 && !bar.onA && bar.onB) along = (bar.pB + bar.lowEnd) / 2;
  const int16_t sideMode = static_cast<int16_t>(q->labelSide);
  if (bar.map.vertical)
    return labelAcross(env, graph, side, font, bar.map, along, box.left, box.right, objectId, zone, sideMode,
                       text, kAcrossAtY);
  return labelAcross(env, graph, side, font, bar.map, along, box.bottom, box.top, objectId, zone, sideMode,
                     text, kAcrossAtX);
}

KxResult zoneLabelOf(int16_t zone, DrawEnv* env, GraphPtr graph, int32_t orientation, uint16_t side,
                     AxisRecord* axis, AxisQuality* q, int16_t left, int16_t right, int16_t top,
                     int16_t bottom, int16_t pA, int16_t pB, uint16_t onA, uint16_t onB) {
  // The axis direction is read below, before zoneLabel makes its own null checks, so the axis
  // needs testing here as well.
  if (!axis) return E00_INVALID_NULL_ARG;
  const AlongAcross map = AlongAcross::of(orientation);
  const Box box{left, top, right, bottom};
  const bool descending = axis->bDescending != 0;
  const int32_t start = map.alongStart(box), end = map.alongEnd(box);
  // The ends follow the values, not the coordinates: on a descending axis the low values finish at
  // the end of the bar, so the two swap.
  const ZoneBar bar{.map = map,
                    .lowEnd = descending ? end : start,
                    .highEnd = descending ? start : end,
                    .middle = (start + end) / 2,
                    .pA = pA,
                    .pB = pB,
                    .onA = onA != 0,
                    .onB = onB != 0};
  return zoneLabel(env, graph, side, axis, q, zone, box, bar);
}

}  // namespace

KxResult DrawQualityZone0Label(DrawEnv* env, GraphPtr graph, int32_t orientation, uint16_t side,
                               AxisRecord* axis, AxisQuality* q, int16_t left, int16_t right, int16_t top,
                               int16_t bottom, int16_t pA, int16_t pB, uint16_t onA, uint16_t onB) {
  return zoneLabelOf(0, env, graph, orientation, side, axis, q, left, right, top, bottom, pA, pB, onA, onB);
}
KxResult DrawQualityZone1Label(DrawEnv* env, GraphPtr graph, int32_t orientation, uint16_t side,
                               AxisRecord* axis, AxisQuality* q, int16_t left, int16_t right, int16_t top,
                               int16_t bottom, int16_t pA, int16_t pB, uint16_t onA, uint16_t onB) {
  return zoneLabelOf(1, env, graph, orientation, side, axis, q, left, right, top, bottom, pA, pB, onA, onB);
}
KxResult DrawQualityZone2Label(DrawEnv* env, GraphPtr graph, int32_t orientation, uint16_t side,
                               AxisRecord* axis, AxisQuality* q, int16_t left, int16_t right, int16_t top,
                               int16_t bottom, int16_t pA, int16_t pB, uint16_t onA, uint16_t onB) {
  return zoneLabelOf(2, env, graph, orientation, side, axis, q, left, right, top, bottom, pA, pB, onA, onB);
}

// Here y is the centre along the vertical, and x0 and x1 are the low and high sides that the side
// mode works from, so x0 should be the smaller.
KxResult DrawQualityLabelAtY(DrawEnv* env, GraphPtr graph, uint16_t side, FontInst* font, int16_t y,
                             int16_t x0, int16_t x1, uint16_t objectId, uint16_t series, int16_t sideMode,
                             const char* text) {
  return labelAcross(env, graph, side, font, AlongAcross::of(1), y, x0, x1, objectId, series, sideMode, text,
                     kAcrossAtY);
}
// The y pair is passed on in reverse because labelAcross wants the low side first: y0 is the upper
// edge and y1 the lower.
KxResult DrawQualityLabelAtX(DrawEnv* env, GraphPtr graph, uint16_t side, FontInst* font, int16_t x,
                             int16_t y0, int16_t y1, uint16_t objectId, uint16_t series, int16_t sideMode,
                             const char* text) {
  return labelAcross(env, graph, side, font, AlongAcross::of(0), x, y1, y0, objectId, series, sideMode, text,
                     kAcrossAtX);
}

// Returns the centre as a full 32 bit coordinate; narrowing it is left to the caller.
int32_t QualityLabelInsideX(DrawEnv* env, uint16_t reverse, int16_t end, FontInst* font, const char* text,
                            int16_t arrow, int16_t arrowLength) {
  return insideEnd(env, reverse, end, font, text, arrow, arrowLength, kBesideEndX);
}
int32_t QualityLabelInsideY(DrawEnv* env, uint16_t reverse, int16_t end, FontInst* font, const char* text,
                            int16_t arrow, int16_t arrowLength) {
  return insideEnd(env, reverse, end, font, text, arrow, arrowLength, kBesideEndY);
}
int32_t QualityLabelOutsideX(DrawEnv* env, uint16_t reverse, int16_t end, FontInst* font, const char* text) {
  return beyondEnd(env, reverse, end, font, text, kBesideEndX);
}
int32_t QualityLabelOutsideY(DrawEnv* env, uint16_t reverse, int16_t end, FontInst* font, const char* text) {
  return beyondEnd(env, reverse, end, font, text, kBesideEndY);
}

}  // namespace kx
