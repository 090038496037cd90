// Data labels: the value, the item's text or the series name beside every item that the chart's data-text
// callback gives a box. The pass places each label by the placement codes of its axis space, fits it to
// its bar, keeps labels of one group from covering each other, leaves out a label that would cover one drawn
// before it, and draws it with its highlights. The labels that stand within their items are drawn first, so
// that a label running past its item over its neighbours gives way to theirs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>

#include "axes/stack_locations.h"
#include "charts/category/category_series.h"
#include "charts/series/label_boxes.h"
#include "charts/series/series_passes.h"
#include "charts/series/user_marks.h"
#include "draw/env.h"
#include "draw/label_placement.h"
#include "draw/label_size.h"
#include "draw/nominal_text.h"
#include "graph/device_binding.h"
#include "graph/instances.h"
#include "graph/item_looks.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/errors.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/layout_utilities.h"
#include "kxsdk/objects.h"
#include "kxsdk/series_passes.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr size_t kLabelBytes = 768;
constexpr double kNearZero = 1e-14;
constexpr uint16_t kFirstHostFormat = 60;
constexpr int32_t kNarrowest = -16000;     // below the width of any text
constexpr uint16_t kFitHeight = 5000;      // the height a fitted data-text font may take
constexpr uint16_t kMeasureWidth = 32000;  // the width a label is measured in: one line

int16_t coord(int32_t v) { return clampCoord(v); }

void moveBox(Box& box, int32_t dx, int32_t dy) {
  box = {coord(box.left + dx), coord(box.top + dy), coord(box.right + dx), coord(box.bottom + dy)};
}

bool isEmpty(const Box& box) { return box.left == 0 && box.top == 0 && box.right == 0 && box.bottom == 0; }

// How many numeric values an item of the accessor's layout carries.
int itemValueCount(const DataAccessor& acc) {
  int count = 0;
  for (const uint8_t on : acc.available) count += on ? 1 : 0;
  return count;
}

struct Placed {
  Box box;
  int16_t xCode, yCode;
  bool stored = false;                    // the box is its group's from now on
  size_t stackedOn = ShownLabels::kNone;  // the placed label it was stacked on
  bool givesWay = false;                  // it would cross a line at the plot's end
};

// A label placed by its item and kept to be drawn with its text, its font and its colours.
struct Pending {
  String text;
  FontInst* font;
  Placed held;
  Box item;
  AbsoluteSeries a;
  AbsoluteGroup ag;
  VisibleGroup g;
  bool negative;
  AdvFormatStruct* format;  // with the negatives' colour
  int32_t hostColour;
  bool within;  // it stands within its item, and is judged before those that run past theirs
  bool onArea;  // its item is a point of a flat area
  bool second;  // the second series of a lipstick's pair
  const AxisSpace* space = nullptr;  // its series', whose cut it is judged and drawn under
};

struct Pass {
  Graph& g;
  DrawEnv* env;
  DataAccessor& acc;
  DataTextPosProc position;
  AxisSpace* const* axes;
  uint16_t labelSlot;
  uint16_t flags;
  uint32_t lcid;
  bool stacked, vertical, lipstick, overlapping, sideBySide;
  uint16_t objectId;
  bool valueWanted;
  Vector<Box> groupBoxes;
  // A lipstick's pairs by group: the first series' item, from its base to the pair's far end.
  Vector<Box> pairs;
  // Which of the placed labels holds each group's box, if one does.
  Vector<size_t> groupStored;
  Rect recent[2]{};
  unsigned recentCount = 0;
  // The labels drawn so far, which a later one may not cover.
  ValueLabels labels;
  // The value scales' sides, which the labels of a bar chart keep off; none with the depth look or a
  // pie-bar's bar, whose labels keep off its scale by their own rule (keepOffTheScaleSide).
  ValueScaleSides scaleSides;
  // Whether a bar's label gives way to the bars of the other groups (overAnotherGroupsBar), and those bars:
  // every bar of the chart that holds some length, with its visible group and its absolute series.
  bool judgesBars = false;
  Vector<Box> bars;
  Vector<int> barGroups;
  Vector<int> barSeries;
  // The items of the flat areas, as the bars above, each with its point across the value direction, where the
  // area's edges run straight from one group's point to the next, and the plot they stand in: the fills that
  // an area's label stands on (fillsUnderAnAreasLabel).
  Vector<Box> areaItems;
  Vector<int> areaGroups;
  Vector<int> areaSeries;
  Vector<int32_t> areaPoints;
  Box areaPlot{};
  char text[kLabelBytes]{};
  Result result = E00_OK;
  // The labels placed, in the order of their series and groups, to be drawn when every one is placed: those
  // that stand within their items first. In lipstick and overlapping-bars charts, whose labels give way by
  // their neighbours in that order, each is drawn as it is placed.
  Vector<Pending> pending;
  bool withinFirst = false;
  // Where among the labels shown the band of each placed label that held its group's box stands, if it was
  // drawn.
  Vector<size_t> shownAt;
  // The cut that each series' labels are judged by, as its series was drawn under it; none: the clip as it
  // stands.
  SeriesCut* cut = nullptr;
};

// The item's own text or the series name, and a blank before the value when the value follows. Answers
// where the value is to be written, or null.
char* labelText(Pass& p, bool nameAlways) {
  p.text[0] = '\0';
  if (p.flags & kDataTextName) {
    uint16_t hasText = 0;
    AccSummaryItemAsInt(p.acc, &hasText, kItemLabelValue);
    if (hasText && !nameAlways)
      AccQDItemAsString(p.acc, p.text, p.labelSlot, p.lcid);
    else
      AccSeriesItemAsString(p.acc, p.text, kItemLabel, p.lcid);
    p.text[KX_TEXT_SIZE - 1] = '\0';
    if (p.valueWanted) std::strcat(p.text, " ");
  }
  return p.valueWanted || (p.flags & kDataTextShare) ? p.text + std::strlen(p.text) : nullptr;
}

uint16_t riserKind(const Pass& p, VisibleSeries s) { return riserKindOf(p.acc, AccSeriesCon2Abs(p.acc, s)); }

// Fits the data-text font to the widest label of the chart, measured against the boxes of the items.
void autofit(Pass& p) {
  if (!p.g.look.dataLabels.bFitTextToBox || !p.env->exactTextMeasuring) return;
  FontInst& font = p.g.look.fonts.fntDataText;
  char widest[kLabelBytes] = {};
  int32_t widestWidth = kNarrowest;
  bool any = false;
  Box box{};
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(p.acc))) {
    AccSetCurSeries(p.acc, s);
    AxisSpace* space = spaceOfSeries(p.acc, p.axes);
    if (!space) continue;
    const bool single = itemValueCount(p.acc) == 1;
    for (const VisibleGroup g : upTo<VisibleGroup>(AccGroupsCount(p.acc))) {
      AccSetCurNode(p.acc, s, g);
      char* at = labelText(p, single);
      if (!p.position(&p.g, &p.acc, space, s.id(), static_cast<uint16_t>(g.value()),
                      space->valueData ? space->valueData->nDataTextFormat : 0, &box, at, p.flags, 0))
        continue;
      int16_t w = 0, h = 0;
      Get1LabelDimensions(p.env, p.text, &font, &w, &h);
      any = true;
      if (w > widestWidth) {
        widestWidth = w;
        copyText(widest, p.text);
      }
    }
  }
  if (any) {
    uint16_t width = static_cast<uint16_t>(std::max(0, box.right - box.left)), height = kFitHeight;
    Find1LabelBestFit(p.env, widest, &font, &width, &height);
  }
  if (p.stacked) InitSums(&p.acc, p.axes);
}

// The item's box and its value text, by the space's location procedure.
int16_t itemBox(Pass& p, AxisSpace& space, VisibleSeries s, VisibleGroup g, AbsoluteSeries a,
                AbsoluteGroup ag, uint16_t slot, char* at, uint16_t& code, AdvFormatStruct*& format,
                Box& box) {
  const bool percent = space.bothLoc == GetStackPerBothLoc;
  const bool stackedShare = space.bothLoc == GetStackBothLoc && (p.flags & kDataTextShare);
  code = space.valueData ? space.valueData->nDataTextFormat : 0;
  format = space.valueData ? &space.valueData->fmtDataText : nullptr;
  if (!(percent && p.valueWanted && !(p.flags & kDataTextShare)) && !stackedShare)
    return p.position(&p.g, &p.acc, &space, s.id(), static_cast<uint16_t>(g.value()), code, &box, at, p.flags,
                      slot);
  char scratch[KX_TEXT_SIZE] = {};
  const int16_t present = p.position(&p.g, &p.acc, &space, s.id(), static_cast<uint16_t>(g.value()), code,
                                     &box, scratch, p.flags, slot);
  AccSetCurNode(p.acc, s, g);
  double v = 0;
  if (AccQDItemAsReal(p.acc, &v, 0) != E00_OK || !at || !format) return present;
  const size_t k = static_cast<size_t>(g.value());
  const bool negative = v < -kNearZero;
  if (percent) {
    // Without the share bit the label shows an amount, the item's own value or the running sum of the group,
    // which the space's record writes as it writes the stack's total.
    const AmountsInGeneralForm amounts(*format);
    format = FixupIfDataTextIsSeriesDependent(&p.g, KX_OBJ_DATA_LABEL, a.id(), ag.id(), format, &code);
    double shown = v;
    if (!(p.flags & kDataTextOwnValue) && space.pfTotals) {
      // The shares are of the whole height of the group's stacks, below 0 and above.
      const double whole = space.pfTotals[k] + (space.pfNegTotals ? std::fabs(space.pfNegTotals[k]) : 0.0);
      const double* sums = negative && space.pfNegSums ? space.pfNegSums : space.pfSums;
      shown = sums ? std::ldexp(sums[k] * whole, space.totalsExponent) : v;
    }
    StdFormat(shown, format, code, at, p.lcid);
    return present;
  }
  const double* totals = negative && space.pfNegTotals ? space.pfNegTotals : space.pfTotals;
  const double* sums = negative && space.pfNegSums ? space.pfNegSums : space.pfSums;
  const double part = (p.flags & kDataTextOwnValue) || !sums ? std::ldexp(v, -space.totalsExponent) : sums[k];
  const double total = totals ? totals[k] : 0.0;
  StdFormat(total == 0 ? 0.0 : part / total, format, code, at, p.lcid);
  return present;
}

// Along one axis, replaces [lo, hi] by the label's extent for the placement code.
void placeSpan(DrawEnv* env, uint16_t axis, bool rotated, int16_t code, int16_t& lo, int16_t& hi,
               int16_t size) {
  PlaceDTXTSpan(env, axis, rotated ? 1 : 0, static_cast<uint16_t>(code), &lo, &hi, size);
}

// The marker that ends a lipstick's pair, where a series drawn as a line with markers ends it: the pair's
// label, set two pixels beyond the pair's end, stood under the upper half of that series' marker there. Its
// item reaches to the marker's edge on the side where the label is set, past the end for a pair of values
// at or above 0 and before it below 0.
void reachPastTheEndsMarker(Pass& p, VisibleGroup g, Box& item) {
  if (AccSeriesCount(p.acc) < 2) return;
  double first = 0, second = 0;
  AccSetCurNode(p.acc, VisibleSeries(1), g);
  const bool hasSecond = AccQDItemAsReal(p.acc, &second, 0) == E00_OK;
  AccSetCurNode(p.acc, VisibleSeries(0), g);
  if (!hasSecond || AccQDItemAsReal(p.acc, &first, 0) != E00_OK) return;
  const bool below = first < 0;
  const VisibleSeries end((below ? second < first : second > first) ? 1 : 0);
  const AbsoluteSeries abs = AccSeriesCon2Abs(p.acc, end);
  const uint16_t mode = lookRecordOf(p.acc, abs).nSeriesLineMode;
  if (riserKind(p, end) != 0 || (mode != kSeriesMarkers && mode != kSeriesLineAndMarkers)) return;
  // The marker's box as the line drawer sets it.
  const int16_t m = GetQDRMarkerSize(&p.g, static_cast<uint16_t>(abs.value()), &p.acc);
  Box marker{static_cast<int16_t>(-m), m, m, static_cast<int16_t>(-m)};
  const MarginRecord none{};
  ConstrainBoxAspect(&marker, &none, 1 / GetDeviceAspect(p.env));
  const int half = p.vertical ? marker.top : marker.right;
  if (half <= 0) return;
  int16_t& lo = p.vertical ? item.bottom : item.left;
  int16_t& hi = p.vertical ? item.top : item.right;
  if (below)
    lo = saturate<int16_t>(lo - half);
  else
    hi = saturate<int16_t>(hi + half);
}

// The lipstick and overlapping-bars rules that leave an item without a label.
bool suppressed(Pass& p, VisibleSeries s, VisibleGroup g) {
  if (!(p.lipstick || p.overlapping) || s.value() > 1) return false;
  auto valueOf = [&](int series, double& v) {
    AccSetCurNode(p.acc, VisibleSeries(series), g);
    return AccQDItemAsReal(p.acc, &v, 0) == E00_OK;
  };
  double first = 0, second = 0;
  const bool hasFirst = valueOf(0, first);
  const bool hasSecond = AccSeriesCount(p.acc) > 1 && valueOf(1, second);
  AccSetCurNode(p.acc, s, g);
  if (p.lipstick) return s.value() == 0 && (!hasFirst || !hasSecond || first == second);
  if (s.value() == 0) return hasFirst && first == 0;
  return hasSecond && (second == 0 || (hasFirst && second < first));
}

// A label's start and end along the value direction.
struct ValueSpan {
  int32_t lo, hi;
};

// The span along the value direction that the label placed in `box` by placement code `code` takes as every
// device alike measures its text (nominal_text.h): along its line the length that a device setting each
// character on whole pixels draws (wholePixelLength), across it a nominal line, held at the edge of the box
// that the code holds, or, turned a quarter, about the box's middle, as its band is. Each device's own
// measure of a text differs by a pixel, which decided on one device that a label crossed a line and on
// another that it did not.
ValueSpan sharedValueSpan(const Pass& p, const FontInst& font, const Box& box, int16_t code) {
  const bool turned = isQuarterTurned(font);
  const bool alongItsLine = p.vertical == turned;
  const auto pixels = saturate<int16_t>(alongItsLine ? wholePixelLength(p.env, font, p.text)
                                                     : nominalLineHeight(p.env, font));
  const int32_t size = p.vertical ? dvScaleHeight(p.env, pixels) : dvScaleWidth(p.env, pixels);
  const int32_t lo = p.vertical ? box.bottom : box.left, hi = p.vertical ? box.top : box.right;
  switch (turned ? ShownLabels::Held::middle : heldEdge(code)) {
    case ShownLabels::Held::low: return {lo, lo + size};
    case ShownLabels::Held::high: return {hi - size, hi};
    case ShownLabels::Held::middle: break;
  }
  const int32_t start = (lo + hi) / 2 - size / 2;
  return {start, start + size};
}

// The band by which a label is judged against the marks that it gives way to (coversAnotherMarker): a level
// one by its line as high as its font about the band that the line inks, since the raster devices set the
// digits of a label held at its top edge a pixel or two higher than that band, onto a marker above them.
Box againstMarks(const FontInst& font, Box band) {
  if (!isLevel(font)) return band;
  const int32_t middle = (int32_t{band.top} + band.bottom) / 2, half = std::abs(int32_t{font.size}) / 2;
  band.top = saturate<int16_t>(std::max<int32_t>(band.top, middle + half));
  band.bottom = saturate<int16_t>(std::min<int32_t>(band.bottom, middle - half));
  return band;
}

// Moves a label placed about its item by its codes along the value direction, where the space sets its labels
// off their points (AxisSpace::labelReach), so that the band by which it is judged against what was drawn
// before it (ValueLabels::heldAt), which every device measures alike, starts that far and two pixels beyond
// the item's point, or ends so far before it, on the side that the code along the value direction sets it:
// one set inside the item moves across the point to stand clear of it. The label so stands alike on every
// device, where a label turned about its box's middle, which each device measures a pixel longer or shorter,
// stood clear of a line there on one device and met it on another.
void keepOffThePoint(const Pass& p, const AxisSpace& space, const FontInst& font, const Box& item,
                     int16_t xCode, int16_t yCode, Box& box) {
  if (space.labelReach <= 0) return;
  const int16_t code = p.vertical ? yCode : xCode;
  const Box band = ValueLabels::heldAt(p.env, font, box, p.text, heldEdge(xCode), heldEdge(yCode)).band;
  const ValueSpan span = p.vertical ? ValueSpan{band.bottom, band.top} : ValueSpan{band.left, band.right};
  // The band that the label is judged by against the shapes' lines (againstMarks) reaches past the one it
  // inks, a level label's as high as its font: the label keeps two pixels from the point beyond the space,
  // or more where that reach is more. It grows with the font on the picture, which a picture larger than its
  // page draws over more pixels: at 1600 by 1200 on a page of 640 by 480 it reached three pixels past the
  // band, and every label met its cap or its box's edge and gave way.
  const Box judged = againstMarks(font, band);
  const ValueSpan reach =
      p.vertical ? ValueSpan{judged.bottom, judged.top} : ValueSpan{judged.left, judged.right};
  const int32_t point =
      p.vertical ? (int32_t{item.top} + item.bottom) / 2 : (int32_t{item.left} + item.right) / 2;
  const int32_t pixels = p.vertical ? dvScaleHeight(p.env, 2) : dvScaleWidth(p.env, 2);
  int32_t by = 0;
  switch (code) {
    case 2:
    case 4: by = point + space.labelReach + std::max(pixels, span.lo - reach.lo) - span.lo; break;
    case 1:
    case 3: by = point - space.labelReach - std::max(pixels, reach.hi - span.hi) - span.hi; break;
    default: return;
  }
  if (p.vertical)
    moveBox(box, 0, by);
  else
    moveBox(box, by, 0);
}

// A label keeps within the plot's two ends along the value direction, where the lines there would run
// through its text: the axis line that the bars stand on at the start ("0.5", "2%"), which a label centred on
// a bar narrower than itself, or set inside the end of one, reaches back over, or past, onto the category
// names, and in the stacked layouts the end of a bar stacked to the plot's end ("17%" over the 100 % line),
// past which a label wider than its piece would run (`bar`: the item is a bar's, not a line's or an area's
// point, whose label may stand over the plot's end). A bar's label is moved forward to stand a gap past the
// start; a stacked piece's label would stand there over the next piece's, and gives way (answers false). An
// area's label set on it (`area`: centred, or inside its start or end) that reaches past the plot's end
// stands over the page beyond it, where a colour chosen to read on the areas, as white, does not read (the
// "1%" of a percent chart's thin top band showed its lower half): it moves back to stand two pixels within
// the end. Where it stands is judged alike on every device (sharedValueSpan), so that every device leaves
// out the same labels.
bool keepOffThePlotEnds(const Pass& p, const AxisSpace& space, const FontInst& font, const Box& item,
                        bool bar, bool area, int16_t code, Box& box) {
  const Box& plot = space.plotBox;
  const ValueSpan label = sharedValueSpan(p, font, box, code);
  const int32_t start = p.vertical ? plot.bottom : plot.left, end = p.vertical ? plot.top : plot.right;
  // An item that starts within the plot, as a bar does on its axis line; one that starts before it, past the
  // scale's low end, holds no line at the start for its label to cross. A label that reaches within a pixel
  // of the line touches it, as the first piece's "22" of a stack across, centred on a piece narrower than
  // itself, did.
  const bool startsWithinThePlot = (p.vertical ? item.bottom : item.left) >= start;
  const int32_t pixel = std::abs(int32_t{p.vertical ? dvScaleHeight(p.env, 1) : dvScaleWidth(p.env, 1)});
  const bool crossesTheStart = startsWithinThePlot && label.lo < start + pixel;
  // Codes 1 and 4 set a label outside its item, before its start or beyond its end, where the host wants it;
  // a bar's label so set past the plot's start, beyond a negative bar that runs down to it, would stand on
  // the category axis's line and its names ("-500,000" under a bar of the plot's last quarter), and gives
  // way.
  if (code == 1 || code == 4) return !(bar && crossesTheStart);
  const int32_t gap = p.vertical ? dvScaleHeight(p.env, 2) : dvScaleWidth(p.env, 2);
  if (area && label.hi > end - pixel && label.hi - label.lo <= end - gap - start) {
    const int32_t by = end - gap - label.hi;
    if (p.vertical)
      moveBox(box, 0, by);
    else
      moveBox(box, by, 0);
    return true;
  }
  const bool crossesTheEnd = bar && label.hi > end;
  if (p.stacked) return !crossesTheStart && !crossesTheEnd;
  if (!crossesTheStart) return true;
  if (p.vertical)
    moveBox(box, 0, start + dvScaleHeight(p.env, 2) - label.lo);
  else
    moveBox(box, start + dvScaleWidth(p.env, 2) - label.lo, 0);
  return true;
}

// Whether a label turned a quarter stands within the page: its line runs up and down as far as the length
// that every device alike measures it (wholePixelLength), about its box's middle, where its box, which
// holds it level, is kept within the page. Past the page its text runs off the picture, through a title on
// its way, and gives way.
bool turnedWithinThePage(const Pass& p, const FontInst& font, const Box& box) {
  const auto pixels = saturate<int16_t>(wholePixelLength(p.env, font, p.text));
  const int32_t half = dvScaleHeight(p.env, pixels) / 2, middle = (box.top + box.bottom) / 2;
  return middle + half <= kPageEdge && middle - half >= -kPageEdge;
}

// Moves a label turned a quarter in to the page where its line, as high as its font as every device alike
// measures it (nominalLineHeight), about its box's middle, reaches past the picture's side. Its box holds it
// level, as wide as each device measures the text: kept within the page, that box moved the label in by
// each device's own length of it, so that "$812,345.67" over the last bars but two at 320 by 240 stood a
// pixel further in on the SVG than on the bitmap and cairo, clear of its neighbour's label there and
// touching it on the others, and only the SVG drew it. Along its line a turned label that leaves the page
// gives way (turnedWithinThePage).
void turnedAcrossWithinThePage(const Pass& p, const FontInst& font, Box& box) {
  const int32_t half =
      std::abs(int32_t{dvScaleWidth(p.env, saturate<int16_t>(nominalLineHeight(p.env, font)))}) / 2;
  const int32_t middle = (int32_t{box.left} + box.right) / 2;
  if (middle + half > kPageEdge) moveBox(box, kPageEdge - middle - half, 0);
  if (middle - half < -kPageEdge) moveBox(box, -kPageEdge - middle + half, 0);
}

// Where an area series' shape starts and ends across the value direction, from its first group's point to
// its last's, as the area procedures lay them out (virtual units).
struct AcrossSpan {
  int32_t lo, hi;
};

// Where an area's point of group `g` stands across the value direction, as the area procedures lay it out
// (virtual units).
int32_t areaPointAcross(const Pass& p, const AxisSpace& space, int g) {
  int16_t at = 0;
  NumWhereOrd(&space.spacing, areaPointSlot(space.spacing), static_cast<int16_t>(g), &at);
  return categoryOrigin(space, p.vertical ? 1 : 0) + at;
}

// The span across the value direction of series `s`, where it is drawn as a flat area; none for a series of
// another kind or a chart with the depth look.
std::optional<AcrossSpan> areaAcross(const Pass& p, const AxisSpace& space, VisibleSeries s) {
  const std::optional<uint16_t> kind = areaRiserKind(p.g.look.type.nGraphType);
  const int groups = AccGroupsCount(p.acc);
  if (!kind || riserKind(p, s) != *kind || hasDepthLook(p.g) || groups < 1) return std::nullopt;
  const int32_t first = areaPointAcross(p, space, 0), last = areaPointAcross(p, space, groups - 1);
  return AcrossSpan{std::min(first, last), std::max(first, last)};
}

// Moves a level label of an area, or one turned a quarter, across the value direction to stand within the
// area's shape, two pixels in from its first or last point, where centred on the first or last group it would
// reach half past the area's end: onto the plot's bare inset, or, with the areas run from edge to edge, over
// the value axis's line toward its scale. There a label in a colour that reads on the areas, as white does,
// read "5%" for 55 %. It is judged by the length of its line, or the height of a line of its font, whichever
// lies across the value direction, as every device alike measures them (wholePixelLength, nominalLineHeight),
// so that it stands alike on every device.
void keepWithinItsArea(const Pass& p, const FontInst& font, const AcrossSpan& area, Box& box) {
  const bool turned = isQuarterTurned(font);
  if (!turned && !isLevel(font)) return;
  const auto pixels = saturate<int16_t>(p.vertical == turned ? nominalLineHeight(p.env, font)
                                                             : wholePixelLength(p.env, font, p.text));
  const int32_t size =
      std::abs(int32_t{p.vertical ? dvScaleWidth(p.env, pixels) : dvScaleHeight(p.env, pixels)});
  const int32_t gap = std::abs(int32_t{p.vertical ? dvScaleWidth(p.env, 2) : dvScaleHeight(p.env, 2)});
  const int32_t middle =
      p.vertical ? (int32_t{box.left} + box.right) / 2 : (int32_t{box.top} + box.bottom) / 2;
  const int32_t start = middle - size / 2;
  int32_t by = 0;
  if (start < area.lo + gap)
    by = area.lo + gap - start;
  else if (start + size > area.hi - gap)
    by = area.hi - gap - start - size;
  if (p.vertical)
    moveBox(box, by, 0);
  else
    moveBox(box, 0, by);
}

// Whether a bar on its side, side by side, holds its label, set inside it (placement 0 or 3), with no room
// to spare: the label's line, or the height of a turned one, as every device alike measures it, and a gap of
// two pixels at each end, run past its bar. Set inside, such a label started within its bar and ran on over
// the page, or over the axis line, the digits on the bar in the black that reads on the page ("4 Mar" on a
// bar of four days); it goes beyond the bar's end, as an upright bar's does.
bool longerThanItsBar(const Pass& p, const FontInst& font, const Box& item, int16_t own) {
  if (own != 3 && own != 0) return false;
  const auto pixels = saturate<int16_t>(isQuarterTurned(font) ? nominalLineHeight(p.env, font)
                                                              : wholePixelLength(p.env, font, p.text));
  const int32_t length = std::abs(int32_t{dvScaleWidth(p.env, pixels)}),
                gap = std::abs(int32_t{dvScaleWidth(p.env, 2)});
  return length + 2 * gap > std::abs(int32_t{item.right} - item.left);
}

// A box's extent along the value direction and across it (virtual units).
ValueSpan alongOf(const Pass& p, const Box& b) {
  return p.vertical ? ValueSpan{std::min(b.bottom, b.top), std::max(b.bottom, b.top)}
                    : ValueSpan{std::min(b.left, b.right), std::max(b.left, b.right)};
}
ValueSpan acrossOf(const Pass& p, const Box& b) {
  return p.vertical ? ValueSpan{std::min(b.left, b.right), std::max(b.left, b.right)}
                    : ValueSpan{std::min(b.bottom, b.top), std::max(b.bottom, b.top)};
}

// The clip that the plot sets where a value beyond the scale is drawn where it falls, cut at the plot's
// edge (virtual units); none without one.
std::optional<Box> plotClip(const Pass& p) {
  if (!p.env->clip) return std::nullopt;
  const Rect& c = *p.env->clip;
  return Box{coord(c.left), coord(c.top), coord(c.right), coord(c.bottom)};
}

// Whether a label, inked in `band`, stands whole within the plot's clip: one cut at the plot's edge reads as
// another value ("21" of "21 Jun", "1,2" of "1,250").
bool withinTheClip(const Pass& p, const Box& band) {
  const std::optional<Box> clip = plotClip(p);
  if (!clip) return true;
  const auto within = [](ValueSpan inner, ValueSpan outer) {
    return inner.lo >= outer.lo && inner.hi <= outer.hi;
  };
  return within(alongOf(p, band), alongOf(p, *clip)) && within(acrossOf(p, band), acrossOf(p, *clip));
}

// Keeps a label, placed `at`, within the plot's clip (plotClip), judged by the band that every device inks
// alike: along the value direction, a bar's label set beyond its end, or on a bar that the plot's edge cuts,
// that reaches past the clip moves inside its bar's end where the plot shows it, when the bar holds it there
// with a gap of two pixels at each end, its placement along the value direction becoming the inside end's;
// across, it moves in by as much as it reaches past the clip, as the top bar's label, higher than its bar,
// does at the plot's top. Answers false where it cannot stand whole, and it gives way.
bool keepWithinTheClip(const Pass& p, const FontInst& font, const Box& item, bool bar, bool negative,
                       Placed& at) {
  const std::optional<Box> clipBox = plotClip(p);
  if (!clipBox) return true;
  const ValueSpan along = alongOf(p, *clipBox), across = acrossOf(p, *clipBox);
  const auto band = [&](const Placed& placed) {
    return ValueLabels::heldAt(p.env, font, placed.box, p.text, heldEdge(placed.xCode),
                               heldEdge(placed.yCode))
        .band;
  };
  const auto move = [&](Box& b, int32_t byAlong, int32_t byAcross) {
    moveBox(b, p.vertical ? byAcross : byAlong, p.vertical ? byAlong : byAcross);
  };
  const ValueSpan label = alongOf(p, band(at));
  if (label.lo < along.lo || label.hi > along.hi) {
    if (!bar || p.stacked || hasDepthLook(p.g)) return false;
    // The bar's part that the plot shows, and its end there: the value's end, low for a negative value.
    const ValueSpan whole = alongOf(p, item);
    const ValueSpan shown{std::max(whole.lo, along.lo), std::min(whole.hi, along.hi)};
    const int32_t gap = std::abs(int32_t{p.vertical ? dvScaleHeight(p.env, 2) : dvScaleWidth(p.env, 2)});
    if (label.hi - label.lo + 2 * gap > shown.hi - shown.lo) return false;
    (p.vertical ? at.yCode : at.xCode) = negative ? int16_t{2} : int16_t{3};
    const ValueSpan now = alongOf(p, band(at));
    move(at.box, negative ? shown.lo + gap - now.lo : shown.hi - gap - now.hi, 0);
  }
  const ValueSpan sides = acrossOf(p, band(at));
  if (sides.hi - sides.lo > across.hi - across.lo) return false;
  if (sides.lo < across.lo) move(at.box, 0, across.lo - sides.lo);
  if (sides.hi > across.hi) move(at.box, 0, across.hi - sides.hi);
  return withinTheClip(p, band(at));
}

Placed placeLabel(Pass& p, const AxisSpace& space, const FontInst& font, const Box& item, bool bar,
                  bool negative, int16_t w, int16_t h, VisibleGroup g,
                  const std::optional<AcrossSpan>& area) {
  const bool rotated = isQuarterTurned(font);
  const int32_t itemHeight = std::abs(int32_t{item.top} - item.bottom);
  int16_t yCode = space.dataTextPlace[0], xCode = space.dataTextPlace[1];
  Box box = item;
  if (negative) {
    yCode = FlipDTXTPlace(yCode);
    xCode = FlipDTXTPlace(xCode);
  }
  if (!p.vertical && p.sideBySide && longerThanItsBar(p, font, item, space.dataTextPlace[1]))
    xCode = negative ? int16_t{1} : int16_t{4};
  placeSpan(p.env, 0, rotated, xCode, box.left, box.right, w);
  if (p.vertical && p.sideBySide) {
    // A label that its bar does not hold goes beyond the bar's end, judged on the length of its line, or the
    // height of a level one, as every device alike measures it: by each device's own measure a label of
    // about its bar's length stood inside on one device and beyond it on another. A negative value's label
    // goes beyond its bar's end below the axis alike, where it ran back up from the end over the axis line
    // onto the other side ("-250,000" on a bar of a quarter of its length).
    const int32_t length =
        rotated ? dvScaleHeight(p.env, saturate<int16_t>(wholePixelLength(p.env, font, p.text))) : int32_t{0};
    const int32_t line =
        std::abs(int32_t{dvScaleHeight(p.env, saturate<int16_t>(nominalLineHeight(p.env, font)))});
    const bool tallTurned = rotated && length > itemHeight;
    const int16_t own = space.dataTextPlace[0];
    if ((own == 3 && tallTurned) ||
        (!isQuarterTurned(p.g.look.fonts.fntDataText) && (own == 3 || own == 0) && line >= itemHeight))
      yCode = negative ? int16_t{1} : int16_t{4};
    else if (!negative && own == 2 && tallTurned)
      yCode = 1;
  }
  placeSpan(p.env, 1, rotated, yCode, box.bottom, box.top, h);
  const bool keptWithinThePage = !negative && !p.lipstick && !p.overlapping;
  if (keptWithinThePage && !rotated) MoveWithinThePage(box);
  if (rotated) {
    // The turned line's length as every device alike measures it (wholePixelLength), so that its middle, by
    // which it is judged, stands alike on every device.
    const int32_t length = dvScaleHeight(p.env, saturate<int16_t>(wholePixelLength(p.env, font, p.text)));
    const auto d = static_cast<int32_t>(length / 2.0 - h / 2.0);
    if (yCode == 4 || yCode == 2) moveBox(box, 0, d);
    if (yCode == 1 || yCode == 3) moveBox(box, 0, -d);
    if (keptWithinThePage) turnedAcrossWithinThePage(p, font, box);
  }
  keepOffThePoint(p, space, font, item, xCode, yCode, box);
  if (area) keepWithinItsArea(p, font, *area, box);
  const bool clearOfTheEnds =
      keepOffThePlotEnds(p, space, font, item, bar, area.has_value(), p.vertical ? yCode : xCode, box) &&
      (!rotated || turnedWithinThePage(p, font, box));
  Placed clipped{box, xCode, yCode};
  const bool whole = !clearOfTheEnds || keepWithinTheClip(p, font, item, bar, negative, clipped);
  box = clipped.box;
  xCode = clipped.xCode;
  yCode = clipped.yCode;
  if (hasDepthLook(p.g) && p.sideBySide && (yCode == 4 || space.dataTextPlace[1] == 4)) {
    const Point16 shear = p.g.look.depth.ptDepthOffset;
    moveBox(box, shear.x, shear.y);
  }
  size_t stackedOn = ShownLabels::kNone;
  const bool stacks = p.sideBySide && p.vertical && isLevel(font);
  if (stacks) {
    // Labels of one group stack up instead of covering each other.
    Box& stored = p.groupBoxes[static_cast<size_t>(g.value())];
    size_t& storedLabel = p.groupStored[static_cast<size_t>(g.value())];
    const int16_t pad = isEmpty(stored) ? int16_t{0} : dvScaleWidth(p.env, 1);
    const int32_t left = std::max(box.left - pad, stored.left - pad),
                  right = std::min(box.right + pad, stored.right + pad);
    const int32_t bottom = std::max(box.bottom, stored.bottom), top = std::min(box.top, stored.top);
    if (right > left && top > bottom) {
      const int32_t overlap = top - bottom;
      if (bottom == stored.bottom && overlap <= h / 2) {
        moveBox(box, 0, -overlap);
      } else {
        const int32_t height = box.top - box.bottom;
        box.bottom = stored.top;
        box.top = coord(box.bottom + height);
      }
      stackedOn = storedLabel;
    }
    stored = box;
    storedLabel = p.pending.size();
  }
  return {box, xCode, yCode, stacks, stackedOn, !clearOfTheEnds || !whole};
}

// The device box of a label and its centre: the detection record that a drawn data label carries.
struct LabelDetection {
  int32_t centreX, centreY;
  Rect box;
  int16_t zero;
  uint16_t unused;
};
static_assert(sizeof(LabelDetection) == 28);

LabelDetection detectionOf(DrawEnv* env, const Box& box) {
  Point a{box.left, box.top}, b{box.right, box.bottom};
  vdPoint(env, &a);
  vdPoint(env, &b);
  LabelDetection d{};
  d.box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  d.centreX = (d.box.left + d.box.right) / 2;
  d.centreY = (d.box.top + d.box.bottom) / 2;
  return d;
}

// How a placed label in `box` is judged against those drawn before it: a level one as long as the raster
// devices set it, where that is longer than its advances, from the edges that its codes hold.
ValueLabels::Judged judgedOf(const Pass& p, const FontInst& font, const Placed& held, const Box& box) {
  return ValueLabels::heldAt(p.env, font, box, p.text, heldEdge(held.xCode), heldEdge(held.yCode));
}

// Whether a level label, by its line as high as its font about its band (againstMarks), covers one of the
// labels that the chart drew before it (DataLabelsGiveWayTo), as a scale's, or stands less than a pixel off
// one. Judged by its band alone, a line's value held at the top edge of its box stood a pixel clear of the
// scale's "8.0E+10" above it, yet the raster devices set its digits two pixels higher than that band, and
// on the bitmap, which set the scale's label a pixel lower than cairo, the two inked one row (a line of
// 1,000 values at 320 by 240). Every device judges by the same line, so each gives way alike.
bool coversALabelDrawnBefore(const Pass& p, const FontInst& font, const ValueLabels::Judged& label) {
  const Vector<Box>* before = DataLabelsGiveWayTo::current();
  if (!before || before->empty() || label.diagonal || !isLevel(font)) return false;
  const Box line = ShownLabels::withClearance(p.env, againstMarks(font, label.band));
  return std::ranges::any_of(*before, [&](const Box& drawn) { return labelsCover(line, drawn); });
}

// Whether the label would cover the marker of another item drawn before it (DataLabelsGiveWayTo), or stand
// within the clearance that a mark keeps (ShownLabels::markBand): on a radar's spoke of boot space an
// estate's "80" stood under the city car's marker, the car's "70" over it. A level label is judged by its
// line as high as its font (againstMarks). It is judged too by a line of its font as every device measures
// it from the edge of its box that its placement holds: each device draws the label in a box of its own
// measure of the text, and a label held at its bottom edge, above its own marker, inked up to its box's top,
// which stood two pixels above the band on the bitmap and on cairo, onto the marker of another series just
// above (a radar of 50 spokes at 800 by 600).
bool coversAnotherMarker(const Pass& p, const FontInst& font, const ValueLabels::Judged& label,
                         const Box& box, int16_t yCode, AbsoluteSeries a, VisibleGroup g) {
  const Vector<ItemMark>* marks = DataLabelsGiveWayTo::currentMarks();
  if (!marks || marks->empty()) return false;
  Box band = againstMarks(font, label.diagonal ? DiagonalLabels::bounds(p.env, label.slanted) : label.band);
  if (isLevel(font)) {
    const int32_t line =
        std::abs(int32_t{dvScaleHeight(p.env, saturate<int16_t>(nominalLineHeight(p.env, font)))});
    const ShownLabels::Held edge = heldEdge(yCode);
    if (edge == ShownLabels::Held::low)
      band.top = saturate<int16_t>(std::max<int32_t>(band.top, std::min(box.bottom, box.top) + line));
    if (edge == ShownLabels::Held::high)
      band.bottom = saturate<int16_t>(std::min<int32_t>(band.bottom, std::max(box.bottom, box.top) - line));
  }
  return std::ranges::any_of(*marks, [&](const ItemMark& m) {
    return (m.series != a.id() || m.group != g.value()) &&
           labelsCover(band, ShownLabels::markBand(p.env, m.box));
  });
}

// A pie-bar's label, in `box` and inked in `band`, that would reach over the bar's axis line into its
// scale's labels moves across the bar, away from the scale, so that it starts two pixels past the line: the
// label of a piece is centred on a bar narrower than itself, and it read on from the scale ("50%Centre
// 180000000") or stood on its "20%". The bar holds no other labels beside its pieces' that it could be
// taken for.
void keepOffTheScaleSide(const DrawEnv* env, const AxisSpace& space, Box& box, Box& band) {
  const AxisRecord* axis = space.valueAxis;
  if (!axis || (axis->wFlags & (kShowAxisLine | kShowAxisLabels)) == 0 || axis->side == AxisSide::both)
    return;
  const int32_t by = PastTheValueAxisLine(env, space.plotBox, band, axis->side == AxisSide::low, true);
  for (Box* b : {&box, &band}) MoveAcrossTheBars(*b, by, true);
}

// How far inside its item's box, across and up (virtual units), a label's ink keeps; a negative room lets
// it reach that far past the box.
struct Room {
  int32_t x, y;
};

// Whether the label, not giving way, inks its band, as every device alike inks it (judgedOf), within the box
// by the room that `roomOf(judged)` answers, wherever its codes set it.
template <class RoomOf>
bool inksWithin(const Pass& p, const FontInst& font, const Placed& held, const Box& item,
                const RoomOf& roomOf) {
  if (held.givesWay) return false;
  const ValueLabels::Judged judged = judgedOf(p, font, held, held.box);
  const Box band = judged.diagonal ? DiagonalLabels::bounds(p.env, judged.slanted) : judged.band;
  const Room room = roomOf(judged);
  const auto within = [](int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t keep) {
    return std::min(a, b) >= std::min(lo, hi) + keep && std::max(a, b) <= std::max(lo, hi) - keep;
  };
  return within(band.left, band.right, item.left, item.right, room.x) &&
         within(band.bottom, band.top, item.bottom, item.top, room.y);
}

// Whether the label, set inside its item, inks its band within the item's box (inksWithin).
template <class RoomOf>
bool keepsWithin(const Pass& p, const FontInst& font, const Placed& held, const Box& item,
                 const RoomOf& roomOf) {
  // Codes 1 and 4 set a label outside its item, before its start or beyond its end.
  const auto outside = [](int16_t code) { return code == 1 || code == 4; };
  return !outside(held.xCode) && !outside(held.yCode) && inksWithin(p, font, held, item, roomOf);
}

// Whether the label, as every device alike inks it (judgedOf), stands within its item's box with room to keep
// from the labels of the items beside it: half the space that it keeps from a label on its line (its gap)
// inside each end along the line, half the lead that a turned one keeps across it, and a pixel at least, so
// that two labels that stand within items side by side never crowd one another. Such a label, as the share
// on a wide piece of a bar, is judged before those that run past their items, as the share of a narrow piece
// does over the pieces beside it, or that are set outside their items, so that they give way to it: at
// 320 by 240 a survey's "12%", three pieces wide and over the axis line where its bar starts, took the place
// of the "48%" that its own piece held with room to spare.
bool standsWithin(const Pass& p, const FontInst& font, const Placed& held, const Box& item) {
  return keepsWithin(p, font, held, item, [&](const ValueLabels::Judged& judged) {
    return Room{std::max<int32_t>(std::abs(int32_t{dvScaleWidth(p.env, 1)}), (judged.space.gap + 1) / 2),
                std::max<int32_t>(std::abs(int32_t{dvScaleHeight(p.env, 1)}), (judged.space.lead + 1) / 2)};
  });
}

// The room of a label's ink on a fill: a pixel past each edge, which the devices smooth.
Room onAFill(const Pass& p) {
  return Room{-std::abs(int32_t{dvScaleWidth(p.env, 1)}), -std::abs(int32_t{dvScaleHeight(p.env, 1)})};
}

// Whether the label, as every device alike inks it (judgedOf), stands set on its item, inside it, its ink on
// the item's fill but for a pixel at each edge: the fill that its digits are read against. Three digits in a
// bar as wide as them stand on its fill, as a narrower label does.
bool standsOnItsFill(const Pass& p, const FontInst& font, const Placed& held, const Box& item) {
  return keepsWithin(p, font, held, item, [&](const ValueLabels::Judged&) { return onAFill(p); });
}

// Whether the label's ink stands on the piece's fill but for a pixel at each edge, wherever its codes set it
// about its item (DataLabelsOverPieces).
bool standsOnThePiece(const Pass& p, const FontInst& font, const Placed& held, const Box& piece) {
  return inksWithin(p, font, held, piece, [&](const ValueLabels::Judged&) { return onAFill(p); });
}

// Whether the label, set at `box`, stands within its cell as standsWithin judges, where the chart's items are
// cells that tile its grid (DataLabelsStandInCells): one that reaches further stands over the next cell,
// where it reads as that cell's value, or past the grid's edge over the names beside it. The room it keeps
// inside its cell's edges is its share of the room between neighbours, so that whether a value shows follows
// from its own cell alone: one let reach a pixel past its cell crowded a neighbour that did the same, and of
// a row of such values every second one showed.
bool standsInItsCell(const Pass& p, const FontInst& font, const Placed& at, const Box& box, const Box& item) {
  Placed there = at;
  there.box = box;
  return standsWithin(p, font, there, item);
}

// Whether a line that runs under the labels (DataLabelsGiveWayTo), as a radar's spokes and series' lines,
// runs through the label as every device alike inks it, or passes less than a pixel and a half off it: the
// devices smooth a line's edge over the pixel beside it, and a line a pixel off the "0" of "90" touched its
// ink.
bool struckByLines(const Pass& p, const ValueLabels::Judged& judged) {
  const Vector<Stroke>* lines = DataLabelsGiveWayTo::currentLines();
  if (!lines || lines->empty()) return false;
  Box band = judged.diagonal ? DiagonalLabels::bounds(p.env, judged.slanted) : judged.band;
  const int32_t dx = std::abs(int32_t{dvScaleWidth(p.env, 1)}) / 2,
                dy = std::abs(int32_t{dvScaleHeight(p.env, 1)}) / 2;
  band = {saturate<int16_t>(band.left - dx), saturate<int16_t>(band.top + dy),
          saturate<int16_t>(band.right + dx), saturate<int16_t>(band.bottom - dy)};
  return strokesStrike(p.env, *lines, band);
}

// The first place round its item, beside it and level with it, above it and below it, where a level label
// that a line runs through where its codes set it stands as `stands` judges: with its own codes' side along
// the value direction first, then level with the item, then on the other side, and along the other
// direction its own code's place first, then after the item and before it; none that covers the item. On
// the upright spoke of a radar the second car's "60", centred over its point, read "6 | 0".
template <class Stands>
std::optional<Placed> clearOfTheLines(const Pass& p, const FontInst& font, const Placed& held,
                                      const Box& item, const Stands& stands) {
  if (!isLevel(font)) return std::nullopt;
  // As high as a line of its font as every device measures it, so that a label set under its item, whose
  // ink stands on its box's foot, stands alike on every device.
  const int16_t w = saturate<int16_t>(held.box.right - held.box.left),
                h = saturate<int16_t>(std::abs(
                    int32_t{dvScaleHeight(p.env, saturate<int16_t>(nominalLineHeight(p.env, font)))}));
  const auto codes = [](int16_t own) {
    Vector<int16_t> all{own};
    for (const int16_t code : {int16_t{4}, int16_t{0}, int16_t{1}, FlipDTXTPlace(own)})
      if (std::ranges::find(all, code) == all.end()) all.push_back(code);
    return all;
  };
  const Vector<int16_t> valueWay = codes(p.vertical ? held.yCode : held.xCode),
                        otherWay = codes(p.vertical ? held.xCode : held.yCode);
  for (const int16_t first : valueWay)
    for (const int16_t second : otherWay) {
      Placed at = held;
      at.xCode = p.vertical ? second : first;
      at.yCode = p.vertical ? first : second;
      if ((at.xCode == held.xCode && at.yCode == held.yCode) || (at.xCode == 0 && at.yCode == 0)) continue;
      at.box = item;
      placeSpan(p.env, 0, false, at.xCode, at.box.left, at.box.right, w);
      placeSpan(p.env, 1, false, at.yCode, at.box.bottom, at.box.top, h);
      MoveWithinThePage(at.box);
      if (stands(at)) return at;
    }
  return std::nullopt;
}

// The band that a bar's label is judged by against the bars (overAnotherGroupsBar): the band that every
// device inks alike, half a pixel wider each way, as the devices smooth a glyph's edge over the pixel beside
// it.
Box inkedAgainstBars(const Pass& p, const ValueLabels::Judged& judged) {
  const Box band = BoundsOf(p.env, judged);
  const int32_t dx = std::abs(int32_t{dvScaleWidth(p.env, 1)}) / 2,
                dy = std::abs(int32_t{dvScaleHeight(p.env, 1)}) / 2;
  return {saturate<int16_t>(band.left - dx), saturate<int16_t>(band.top + dy),
          saturate<int16_t>(band.right + dx), saturate<int16_t>(band.bottom - dy)};
}

// Whether a bar's label, inked in `band`, stands over a bar of another series of its group side by side
// ("24.8", wider than its bar, over the next series' bar), over the bars of groups other than its own, one of
// them or a block of them together (StandsOverAny), its own bar `item` sharing its edge's pixels, or,
// standing on its own bar, nearer another group's bar than its own (NearerAnotherBar): a value wider than a
// stack and its gaps stood over the next stack, and a percent bar's share, 9 pixels high on bars 4 pixels
// thick at 320 by 240, filled the gaps to the bars above and below it and read as either's, the bars' edges
// through its digits. In the stacked layouts a piece's value stands on its own piece, over none of the other
// pieces of its stack (ReachesPastItsPiece): twelve stacks across at 320 by 240 wrote "581859485.74" over
// three pieces of its own stack, black on the dark one. Side by side, a value stands level with its own bar
// among the bars whose ends it stands about as near (ReadsAsAnotherBars). Such a label gives way, judged on
// the band that every device inks alike, half a pixel wider each way (inkedAgainstBars).
bool overAnotherGroupsBar(const Pass& p, const FontInst& font, const ValueLabels::Judged& judged,
                          VisibleGroup g, AbsoluteSeries a, const Box& item) {
  if (!p.judgesBars) return false;
  Vector<Box> others, pieces, beside;
  for (size_t k = 0; k < p.bars.size(); ++k)
    if (p.barGroups[k] != g.value())
      others.push_back(p.bars[k]);
    else if (p.barSeries[k] != a.value())
      (p.stacked ? pieces : beside).push_back(p.bars[k]);
  if (!p.sideBySide) beside.clear();
  if (others.empty() && pieces.empty() && beside.empty()) return false;
  const Box inked = inkedAgainstBars(p, judged);
  // Side by side, the bars of the other series of its group next to its own bar touch it, the pixels of
  // their edge shared: a label stands over one of them where it reaches onto it by more than a pixel each
  // way. A bar further along shares no edge with its own, and a label stands over it where it reaches onto
  // it at all: a value moved flush off the taller bar on one side, over the air of a short bar on the
  // other, set the tops of its digits 1 to 2 pixels on the bar beyond that.
  const auto across = [&](const Box& b) {
    return p.vertical ? std::pair{std::min(b.left, b.right), std::max(b.left, b.right)}
                      : std::pair{std::min(b.bottom, b.top), std::max(b.bottom, b.top)};
  };
  const auto [itemLo, itemHi] = across(item);
  const int32_t pixel = std::abs(int32_t{p.vertical ? dvScaleWidth(p.env, 1) : dvScaleHeight(p.env, 1)});
  // The pixel is the shared edge's, across only: where the label covers such a bar across by more than it,
  // the bar's end reaching onto the label at all runs into its digits (on their side at 480 by 360 a longer
  // plan's bar ended a pixel into the outturn's "402,118,555", set past its own bar's end).
  const auto runsIntoFromItsEnd = [&](const Box& bar) {
    const auto [labelLo, labelHi] = across(inked);
    const auto [barLo, barHi] = across(bar);
    const int32_t along = std::abs(int32_t{p.vertical ? dvScaleHeight(p.env, 1) : dvScaleWidth(p.env, 1)});
    return std::min(labelHi, barHi) - std::max(labelLo, barLo) > pixel &&
           (p.vertical ? std::min(inked.top, bar.top) + 2 * along > std::max(inked.bottom, bar.bottom)
                       : std::min(inked.right, bar.right) + 2 * along > std::max(inked.left, bar.left));
  };
  const auto over = [&](const Box& bar) {
    const auto [barLo, barHi] = across(bar);
    if (barLo <= itemHi + pixel && barHi + pixel >= itemLo)
      return StandsOver(p.env, inked, bar) || runsIntoFromItsEnd(bar);
    return std::min(inked.right, bar.right) > std::max(inked.left, bar.left) &&
           std::min(inked.top, bar.top) > std::max(inked.bottom, bar.bottom);
  };
  if (std::ranges::any_of(beside, over) || StandsOverAny(p.env, inked, others, p.vertical, &item) ||
      NearerAnotherBar(p.env, inked, item, others, p.vertical) ||
      ReachesPastItsPiece(p.env, inked, item, pieces, p.vertical))
    return true;
  // By its own bar the reader tells whose value it is: judged by the band of its line, above the tails of
  // its commas. Beside bars on their side a level line's digits stand up to a fifth of its font's height
  // higher than the band's middle, as the devices set them in its box: at 480 by 360 "530,123,457", whose
  // band stood a pixel off its own bar's middle, was inked 2 pixels higher, between its bar and the next.
  if (beside.empty()) return false;
  for (const Box& bar : others) beside.push_back(bar);
  Box line = inked;
  double raised = 0;
  if (isLevel(font)) {
    line.bottom = saturate<int16_t>(int32_t{line.bottom} + tailsBelow(p.text, std::abs(int32_t{font.size})));
    if (!p.vertical) raised = nominalEm(p.env, font) / 5;
  }
  return ReadsAsAnotherBars(p.env, line, item, beside, p.vertical, raised);
}

// How far across the bars a bar's label, inked in `band` and wider than its bar `item`, moves to stand a
// pixel within its bar's edge on the side of a bar of another series of its group that it stands over:
// centred on its bar, a value wider than it reached a pixel or two onto the taller bar beside it ("35.2" by
// the blue bar of "42.5" at 480 by 360) and gave way, where within its own bar's edge it stands on its bar's
// end and over the air above the shorter bar on the other side, or over the gap between the groups. None
// where it stands over bars on both sides, or over one that its width does not explain.
std::optional<int32_t> flushBesideTheBars(const Pass& p, const ValueLabels::Judged& judged, VisibleGroup g,
                                          AbsoluteSeries a, const Box& item) {
  if (!p.judgesBars || !p.sideBySide || p.stacked) return std::nullopt;
  const Box band = BoundsOf(p.env, judged), inked = inkedAgainstBars(p, judged);
  const auto across = [&](const Box& b) {
    return p.vertical ? std::pair{std::min(b.left, b.right), std::max(b.left, b.right)}
                      : std::pair{std::min(b.bottom, b.top), std::max(b.bottom, b.top)};
  };
  const auto [lo, hi] = across(band);
  const auto [itemLo, itemHi] = across(item);
  bool before = false, after = false;
  for (size_t k = 0; k < p.bars.size(); ++k) {
    if (p.barGroups[k] != g.value() || p.barSeries[k] == a.value() || !StandsOver(p.env, inked, p.bars[k]))
      continue;
    const auto [barLo, barHi] = across(p.bars[k]);
    (int32_t{barLo} + barHi < int32_t{itemLo} + itemHi ? before : after) = true;
  }
  if (before == after) return std::nullopt;
  // A pixel inside its bar's edge, so that its ink keeps a pixel off the taller bar's edge, which shares
  // its bar's edge pixels.
  const int32_t pixel = std::abs(int32_t{p.vertical ? dvScaleWidth(p.env, 1) : dvScaleHeight(p.env, 1)});
  const int32_t overhang = before ? int32_t{itemLo} - lo : hi - int32_t{itemHi};
  if (overhang <= 0) return std::nullopt;
  return before ? overhang + pixel : -(overhang + pixel);
}

// Moves the label across the bars off a taller bar of its group (flushBesideTheBars), into `held` and `box`,
// where it then stands as `standsAt` judges; answers whether it does.
template <class StandsAt>
bool standsFlush(const Pass& p, const ValueLabels::Judged& judged, const Pending& label,
                 const StandsAt& standsAt, Placed& held, Box& box) {
  const std::optional<int32_t> by = flushBesideTheBars(p, judged, label.g, label.a, label.item);
  if (!by) return false;
  Placed flush = held;
  moveBox(flush.box, p.vertical ? *by : 0, p.vertical ? 0 : *by);
  Box at = flush.box;
  if (!standsAt(flush, at)) return false;
  held = flush;
  box = at;
  return true;
}

// Moves a level label of a Gantt chart's bar across the bars, a pixel at a time to either side, to the first
// place where it stands as `standsAtHere` judges, its middle within its own bar's thickness, level with it,
// into `held` and `box`; answers whether it found one. The caller asks so where at its own place the label
// crowds one shown before it. Beyond their ends the labels of a task's plan and actual, each bar thinner
// than a line, stand a line apart less a bar's thickness: at 320 by 240 a house refit's "5" and "6" shared
// a row of pixels, and the actual's, drawn second, was left out, though a pixel lower it stood clear, level
// with its bar. A bar chart's values on their side keep their places: between a longer bar and the value of
// a shorter one, three series to a group, they give way.
template <class StandsAt>
bool standsAcross(const Pass& p, const FontInst& font, const Pending& label, const StandsAt& standsAtHere,
                  Placed& held, Box& box) {
  if (p.g.look.type.nGraphType != KX_TYPE_GANTT || !p.judgesBars || p.vertical || !p.sideBySide ||
      p.stacked || !isLevel(font))
    return false;
  const int32_t pixel = std::max(1, std::abs(int32_t{dvScaleHeight(p.env, 1)}));
  const int32_t low = std::min(label.item.bottom, label.item.top),
                high = std::max(label.item.bottom, label.item.top);
  for (int32_t by = pixel;; by += pixel) {
    bool level = false;
    for (const int32_t step : {-by, by}) {
      Placed moved = held;
      moveBox(moved.box, 0, step);
      const int32_t middle = (int32_t{moved.box.bottom} + moved.box.top) / 2;
      if (middle < low || middle > high) continue;
      level = true;
      Box at = moved.box;
      if (!standsAtHere(moved, at)) continue;
      held = moved;
      box = at;
      return true;
    }
    if (!level) return false;
  }
}

// One flat area where it crosses a column of the plot: its extent along the value direction there and the
// fill it is drawn in.
struct AreaInColumn {
  int32_t lo, hi;
  const AreaInst* fill;
};

// The flat areas that cross the column at `across` (virtual units, across the value direction), in the order
// they are drawn in, each over those before it: each area's edges run straight from one group's point to the
// next, as the area procedures draw them. The area items are kept a series at a time, each series' items one
// after another in the order of their groups, so that each run of items of one series is one area.
Vector<AreaInColumn> areasInColumn(const Pass& p, int32_t across) {
  const auto span = [&](const Box& b) {
    return p.vertical ? std::pair<int32_t, int32_t>{std::min(b.bottom, b.top), std::max(b.bottom, b.top)}
                      : std::pair<int32_t, int32_t>{std::min(b.left, b.right), std::max(b.left, b.right)};
  };
  Vector<AreaInColumn> areas;
  for (size_t first = 0, end = 0; first < p.areaItems.size(); first = end) {
    end = first + 1;
    while (end < p.areaItems.size() && p.areaSeries[end] == p.areaSeries[first]) ++end;
    // The stretch between two neighbouring groups' points that holds the column; a missing group breaks
    // the area there.
    for (size_t k = first; k + 1 < end; ++k) {
      const int32_t from = p.areaPoints[k], to = p.areaPoints[k + 1];
      if (p.areaGroups[k + 1] != p.areaGroups[k] + 1 || across < std::min(from, to) ||
          across > std::max(from, to))
        continue;
      const auto [fromLo, fromHi] = span(p.areaItems[k]);
      const auto [toLo, toHi] = span(p.areaItems[k + 1]);
      const double t = to == from ? 0.0 : double(across - from) / (to - from);
      areas.push_back({static_cast<int32_t>(std::floor(fromLo + t * (toLo - fromLo))),
                       static_cast<int32_t>(std::ceil(fromHi + t * (toHi - fromHi))),
                       drawnItemFill(p.g, static_cast<int16_t>(p.areaSeries[k]), kAllGroups)});
      break;
    }
  }
  return areas;
}

// The fill seen at `along` (virtual units, along the value direction) in the column at `across`, whose areas
// are `areas` (areasInColumn): that of the area drawn last that holds it, else the plot's where the plot
// holds it and has a colour, else the page's.
const AreaInst* fillAt(const Pass& p, const Vector<AreaInColumn>& areas, int32_t across, int32_t along) {
  for (auto area = areas.rbegin(); area != areas.rend(); ++area)
    if (along >= area->lo && along <= area->hi) return area->fill;
  Graph& graph = p.g;
  const AreaInst& plot = areaSlot(graph, AreaSlot::frame);
  const Box& b = p.areaPlot;
  const int32_t x = p.vertical ? across : along, y = p.vertical ? along : across;
  const bool inPlot = x >= std::min(b.left, b.right) && x <= std::max(b.left, b.right) &&
                      y >= std::min(b.bottom, b.top) && y <= std::max(b.bottom, b.top);
  return inPlot && plot.color.colorIndex != KX_COLOR_INDEX_NONE ? &plot
                                                                : &areaSlot(graph, AreaSlot::background);
}

// The fills that an area's label stands on, its glyphs inked in `ink`, each with the number of pixels of the
// ink it lies under (fillAt, a pixel at a time). The label is set about its own group's point, but its ink
// reaches across to either side, where the edges of the areas slope: a stack's labels set just past their
// band's top stood half on the area above and half on their own, or on the page.
Vector<std::pair<const AreaInst*, int>> fillsUnderAnAreasLabel(const Pass& p, const Box& ink) {
  // The middles of the pixels from `a` to `b` (virtual units), `pixel` apart, one at least.
  const auto middles = [](int16_t a, int16_t b, int32_t pixel) {
    const int32_t lo = std::min(a, b), hi = std::max(a, b);
    Vector<int32_t> at;
    for (int32_t m = lo + pixel / 2; m < hi; m += pixel) at.push_back(m);
    if (at.empty()) at.push_back((lo + hi) / 2);
    return at;
  };
  const int32_t pixelAcross =
      std::max(1, std::abs(int32_t{p.vertical ? dvScaleWidth(p.env, 1) : dvScaleHeight(p.env, 1)}));
  const int32_t pixelAlong =
      std::max(1, std::abs(int32_t{p.vertical ? dvScaleHeight(p.env, 1) : dvScaleWidth(p.env, 1)}));
  const Vector<int32_t> columns =
      p.vertical ? middles(ink.left, ink.right, pixelAcross) : middles(ink.bottom, ink.top, pixelAcross);
  const Vector<int32_t> rows =
      p.vertical ? middles(ink.bottom, ink.top, pixelAlong) : middles(ink.left, ink.right, pixelAlong);
  Vector<std::pair<const AreaInst*, int>> fills;
  const auto addPixelOf = [&](const AreaInst* fill) {
    const auto known = std::ranges::find(fills, fill, &std::pair<const AreaInst*, int>::first);
    if (known == fills.end())
      fills.emplace_back(fill, 1);
    else
      ++known->second;
  };
  for (const int32_t across : columns) {
    const Vector<AreaInColumn> areas = areasInColumn(p, across);
    for (const int32_t along : rows) addPixelOf(fillAt(p, areas, across, along));
  }
  return fills;
}

// The band that the glyphs of an area's label ink, judged as `judged` (judgedOf), by which the fills under it
// are found: a level label's digits and capitals stand on the line's baseline, which every device sets a
// sixteenth of the font's height or more above the foot of the band that every device inks alike (its tails
// below that), and reach up to the top of its line as high as its font (againstMarks), where the raster
// devices set them a pixel or two higher than the vector device; half a pixel beyond both, as the devices
// smooth a glyph's edge over the pixel beside it. Along its line the band is as long as its characters'
// advances. Judged by its line widened half a pixel every way (inkedAgainstBars), a label took in the pixels
// below its baseline and beside its first and last digits where the edge of the area under it rose towards
// the next group, and gave way though every glyph stood on one fill.
Box glyphsOfAnAreasLabel(const Pass& p, const FontInst& font, const ValueLabels::Judged& judged) {
  if (judged.diagonal || !isLevel(font)) return inkedAgainstBars(p, judged);
  const int32_t halfPixel = std::abs(int32_t{dvScaleHeight(p.env, 1)}) / 2;
  Box ink = judged.band;
  ink.top = saturate<int16_t>(int32_t{againstMarks(font, judged.band).top} + halfPixel);
  ink.bottom = saturate<int16_t>(int32_t{judged.band.bottom} + std::abs(int32_t{font.size}) / 16 - halfPixel);
  return ink;
}

// Colours an area's label, inked in `band`, in the black that data text starts in, or white, whichever reads
// on every fill under its ink (fillsUnderAnAreasLabel), that of the fill it covers most first; answers false
// where neither does, the label in whichever reads on more of its band. A label read against the fill under
// its ink's middle alone, white on a dark area, lost the digits that stood on the white page or a light area
// beside it.
bool colourAnAreasLabel(const Pass& p, FontInst& font, const Box& band) {
  const Vector<std::pair<const AreaInst*, int>> fills = fillsUnderAnAreasLabel(p, band);
  if (fills.empty()) return true;
  const auto most = std::ranges::max_element(fills, {}, &std::pair<const AreaInst*, int>::second);
  const ColourThatReads read = colourThatReads(fills, font, most->first);
  if (read.white) {
    font.color.colorIndex = KX_COLOR_INDEX_DIRECT;
    setRgb(font.color, kWhite);
  }
  return read.everywhere;
}

// Colours the label `label`, placed at `held` and judged as `judged`, in `font`: red for a negative value
// whose format asks it, in the host's colour for the item, or, in the black that data text starts in and set
// on its item, read against the item's fill, or against the fill its cell was painted in
// (DataLabelsStandInCells) or of the piece it is set on (DataLabelsOverPieces); an area's, against every fill
// under its ink (colourAnAreasLabel). Answers false
// where no colour reads on all that the label stands on.
bool colourLabel(const Pass& p, const Pending& label, FontInst& font, const Placed& held,
                 const ValueLabels::Judged& judged) {
  const DataLabelsStandInCells* cells = DataLabelsStandInCells::current();
  if (label.negative && label.format && label.format->negativeInRed[0]) {
    setRgb(font.color, kRed);
    font.color.colorIndex = KX_COLOR_INDEX_DIRECT;
  } else if (label.hostColour != -1) {
    const auto c = static_cast<uint32_t>(label.hostColour);
    font.color.red = static_cast<uint16_t>((c & 0xff) * 257);
    font.color.green = static_cast<uint16_t>(((c >> 8) & 0xff) * 257);
    font.color.blue = static_cast<uint16_t>(((c >> 16) & 0xff) * 257);
    font.color.colorIndex = KX_COLOR_INDEX_DIRECT;
  } else if (inkedBlack(font) && font.fancyBox.style == KX_FRAME_NONE) {
    // Set on its item, in no frame of its own, it is read against the item's fill: in the black that data
    // text starts in it turns white on a dark one, where the black values of a dark series' pieces could not
    // be read. An area's label is read against every fill under its glyphs (glyphsOfAnAreasLabel). A colour
    // of the host's other than black is kept.
    if (label.onArea) return colourAnAreasLabel(p, font, glyphsOfAnAreasLabel(p, font, judged));
    const AreaInst* behind = nullptr;
    if (const DataLabelsOverPieces* over = DataLabelsOverPieces::current()) {
      // Read against the piece it stands on, where it stands on one.
      const auto on = std::ranges::find_if(over->pieces(), [&](const FilledPiece& piece) {
        return standsOnThePiece(p, font, held, piece.box);
      });
      if (on == over->pieces().end()) return true;
      behind = on->fill;
    } else {
      if (!standsOnItsFill(p, font, held, label.item)) return true;
      behind = cells ? cells->fillOf(label.a.id(), label.ag.id())
                     : drawnItemFill(p.g, label.a.id(), label.ag.id());
    }
    FontInst stock{};
    stock.color = font.color;
    stock.color.colorIndex = KX_COLOR_INDEX_BLACK;
    ContrastWithFill(stock, behind);
    if (stock.color.colorIndex != KX_COLOR_INDEX_BLACK) font.color = stock.color;
  }
  return true;
}

// Whether the label of a lipstick's second series stands over its pair, on the first series' bar or the pair
// bar in its colour, as the second's value does where it is the lower: "13.50" stood in black on the dark
// bar. The pair's own label reads for the two.
bool onThePair(const Pass& p, const ValueLabels::Judged& judged, VisibleGroup g) {
  const size_t k = static_cast<size_t>(g.value());
  if (k >= p.pairs.size()) return false;
  const Box& pair = p.pairs[k];
  return pair.left != pair.right && pair.top != pair.bottom && StandsOver(p.env, judged.band, pair);
}

// Where the label that the user did not move stands, into `held`, `box` and `judged`; answers false where it
// gives way. A label that would cover one drawn before it, as those of points that lie close together do,
// gives way, as the labels of a crowded value axis do, and so does one less than a pixel off another, whose
// ink would share a row with it, or a level one on the line of another with less than a space of its font
// between them, which would read as one number with it ("5%21%"); only the label of its group that it was
// just stacked on may touch it edge to edge.
// A bar's label that would reach over a value axis's line moves off it, or gives way (ValueScaleSides).
// One wider than its bar that stands over a taller bar of its group on one side moves off it, within its
// own bar's edge, where it stands as all the rest asks (flushBesideTheBars). A Gantt bar's label that
// crowds one shown before it moves across the bars, level with its own bar, to where it stands clear
// (standsAcross).
// A label that a line under it runs through (DataLabelsGiveWayTo) moves round its item to the first place
// where it stands clear of the lines and of all the rest, or gives way.
bool findsItsPlace(const Pass& p, const Pending& label, Placed& held, Box& box, ValueLabels::Judged& judged) {
  const FontInst& font = *label.font;
  const Box& item = label.item;
  const size_t edgeToEdge =
      held.stackedOn == ShownLabels::kNone ? ShownLabels::kNone : p.shownAt[held.stackedOn];
  const DataLabelsStandInCells* cells = DataLabelsStandInCells::current();
  const auto standsAt = [&](const Placed& at, Box& b) {
    const auto judge = [&](const Box& x) { return judgedOf(p, font, at, x); };
    judged = judge(b);
    return !at.givesWay && p.scaleSides.keepOff(p.env, item, judge, b, judged) &&
           !(label.second && onThePair(p, judged, label.g)) &&
           withinTheClip(p, judged.diagonal ? DiagonalLabels::bounds(p.env, judged.slanted) : judged.band) &&
           !coversAnotherMarker(p, font, judged, b, at.yCode, label.a, label.g) &&
           !coversALabelDrawnBefore(p, font, judged) &&
           !overAnotherGroupsBar(p, font, judged, label.g, label.a, item) &&
           !p.labels.crowds(p.env, judged, edgeToEdge) && (!cells || standsInItsCell(p, font, at, b, item));
  };
  if (!standsAt(held, box) && !standsFlush(p, judged, label, standsAt, held, box) &&
      !(p.labels.crowds(p.env, judgedOf(p, font, held, held.box), edgeToEdge) &&
        standsAcross(p, font, label, standsAt, held, box)))
    return false;
  if (!struckByLines(p, judged)) return true;
  const std::optional<Placed> clear = clearOfTheLines(
      p, font, held, item, [&](Placed& at) { return standsAt(at, at.box) && !struckByLines(p, judged); });
  if (!clear) return false;
  held = *clear;
  box = held.box;
  judged = judgedOf(p, font, held, box);
  return true;
}

// Whether the label of a lipstick or overlapping-bars chart, placed at `held` in `box`, stands apart from
// its neighbours; where it does, it is kept as the latest of them. It gives way where it would cover either
// of the last two labels drawn, and, in overlapping bars, the last label drawn in its group or in either of
// the two groups before it; a label of the first group is compared with none. Each label is judged by the
// band its digits ink as every device inks them from the edges its placement holds (judgedOf), in device
// units ordered as on the device, so that every device keeps or leaves out the same labels: by each device's
// own measure of its text, which the raster devices take a whole pixel a line high, a value reached less than
// half a pixel into its neighbour there and was left out, where the vector device drew it.
bool standsApartFromItsNeighbours(Pass& p, const FontInst& font, const Placed& held, const Box& box,
                                  VisibleGroup g) {
  const ValueLabels::Judged shared = judgedOf(p, font, held, box);
  const Box band = shared.diagonal ? DiagonalLabels::bounds(p.env, shared.slanted) : shared.band;
  Rect own{};
  dSetRect(p.env, &own, band.left, band.top, band.right, band.bottom);
  const Rect virt{box.left, box.top, box.right, box.bottom};
  if (!IsLegalVirtRect(&virt)) return false;
  const uint16_t kept = static_cast<uint16_t>(std::min(p.recentCount, 2u));
  if (g.value() > 0 && DoesRectOverlapAny(&own, p.recent, kept)) return false;
  if (p.overlapping && g.value() > 0) {
    Rect previous[3];
    uint16_t n = 0;
    for (int k = std::max(0, g.value() - 2); k <= g.value(); ++k) {
      const Box& b = p.groupBoxes[static_cast<size_t>(k)];
      dSetRect(p.env, &previous[n++], b.left, b.top, b.right, b.bottom);
    }
    if (DoesRectOverlapAny(&own, previous, n)) return false;
  }
  p.recent[p.recentCount % 2] = own;
  ++p.recentCount;
  if (p.overlapping) p.groupBoxes[static_cast<size_t>(g.value())] = band;
  return true;
}

// Draws the placed label `index`: moved by the user, with its leader line, coloured for a negative value or
// by the host, and left out where it finds no place (findsItsPlace), where no colour reads on all it stands
// on, or where it covers a neighbour in lipstick and overlapping-bars charts (standsApartFromItsNeighbours).
// One the user moved stands where it was put.
Result drawPlaced(Pass& p, size_t index) {
  const Pending& label = p.pending[index];
  FontInst& font = *label.font;
  Placed held = label.held;
  const AbsoluteSeries a = label.a;
  const AbsoluteGroup ag = label.ag;
  copyText(p.text, label.text);
  Box box = held.box;
  const bool moved = FixupIfLabelWasMoved(&p.g, p.objectId, a.id(), ag.id(), &box,
                                          &p.g.look.fonts.fntDataText, p.env, p.text);
  ValueLabels::Judged judged{};
  if (moved)
    judged = judgedOf(p, font, held, box);
  else if (!findsItsPlace(p, label, held, box, judged))
    return E00_OK;
  // A label that no colour reads in on all it stands on gives way, as one that finds no room does; one the
  // user moved stands, in the colour that reads on more of it.
  const ScopedValue colour(font.color);
  if (!colourLabel(p, label, font, held, judged) && !moved) return E00_OK;
  KX_TRY(DrawLeaderLine(&p.g, p.env, label.item, box, static_cast<uint16_t>(a.value()),
                        static_cast<uint16_t>(ag.value())));
  LabelDetection extra = detectionOf(p.env, box);
  if ((p.lipstick || p.overlapping) && !standsApartFromItsNeighbours(p, font, held, box, label.g))
    return E00_OK;
  // A turned label is judged by its own band by the labels turned like it, by the box that holds it by the
  // rest.
  // A label without a text, as each piece's is where only the stacks' totals are asked for (flags 4 and 8
  // without a value), inks nothing and takes no room that another label, a stack's total, would give way to.
  if (!label.text.empty()) {
    if (held.stored && !judged.diagonal) p.shownAt[index] = p.labels.shown().count();
    p.labels.keep(judged);
  }
  KX_TRY(DrawLabel(p.env, &font, &box, p.text, p.objectId, a.id(), ag.id(), &extra, sizeof extra));
  if (a.value() == 1 && p.g.look.type.nGraphType == KX_TYPE_PRODUCT_POSITION)
    return DrawPositionGroupLabel(&p.g, p.env, &p.acc, label.item, static_cast<uint16_t>(label.g.value()),
                                  static_cast<uint16_t>(a.value()), static_cast<uint16_t>(ag.value()));
  return E00_OK;
}

// Draws the placed labels that stand within their items, then the others, each in the order of its series
// and group.
Result drawWithinFirst(Pass& p) {
  p.shownAt.assign(p.pending.size(), ShownLabels::kNone);
  for (const bool within : {true, false})
    for (size_t k = 0; k < p.pending.size(); ++k)
      if (p.pending[k].within == within) {
        if (p.cut && p.pending[k].space) p.cut->follow(*p.pending[k].space);
        p.result = drawPlaced(p, k);
        KX_TRY(p.result);
      }
  return E00_OK;
}

// Whether the items are bars, as a bar chart's are and a Gantt chart's, whose labels give way to the bars
// as a horizontal bar chart's do: beyond the end of a planned bar thinner than its line, a Gantt label stood
// over the actual bar under it, which ran on further.
bool labelsBars(const Graph& g) {
  return isBarFamily(g.look.type.nGraphType) || g.look.type.nGraphType == KX_TYPE_GANTT;
}

bool labelsPoints(const Graph& g) {
  return g.look.type.nGraphType == KX_TYPE_SCATTER || g.look.type.nGraphType == KX_TYPE_BUBBLE;
}

Result seriesLabels(Pass& p, VisibleSeries s, AxisSpace& space, uint16_t slot) {
  const AbsoluteSeries a = AccSeriesCon2Abs(p.acc, s);
  const DataSerDepLook& record = dataRecordOf(p.acc, a);
  const bool perSeries = (p.flags & kDataTextPerSeries) != 0;
  const bool draws = !perSeries || record.bSeriesDataText;
  const ScopedValue vertical(space.dataTextPlace[0]), horizontal(space.dataTextPlace[1]);
  if (p.lipstick && s.value() == 0) space.dataTextPlace[p.vertical ? 0 : 1] = 4;
  const bool pieBar = p.g.look.pie.bPieBarMode != 0;
  const bool bar = labelsBars(p.g) && riserKind(p, s) == 0;
  const GraphDataInfo& host = hostOf(p.acc);
  const std::optional<AcrossSpan> area = areaAcross(p, space, s);
  for (const VisibleGroup g : upTo<VisibleGroup>(AccGroupsCount(p.acc))) {
    AccSetCurNode(p.acc, s, g);
    const AbsoluteGroup ag = AccGroupsCon2Abs(p.acc, g);
    FontInst* font = FixupIfLabelWasHilited(&p.g, p.objectId, a.id(), -4, &p.g.look.fonts.fntDataText);
    font = FixupIfLabelWasHilited(&p.g, p.objectId, a.id(), ag.id(), font);
    char* at = labelText(p, false);
    uint16_t code = 0;
    AdvFormatStruct* format = nullptr;
    Box item{};
    const int16_t present = itemBox(p, space, s, g, a, ag, slot, at, code, format, item);
    if (p.lipstick && s.value() == 0 && present) {
      reachPastTheEndsMarker(p, g, item);
      p.pairs[static_cast<size_t>(g.value())] = item;
    }
    AccSetCurNode(p.acc, s, g);
    int32_t hostColour = -1;
    if (code >= kFirstHostFormat && host.formatValue) {
      char scratch[KX_TEXT_SIZE];
      FormatLabelValue(&p.g, 0.0, scratch, KX_TEXT_SIZE, code, code, format, KX_OBJ_DATA_LABEL, s.id(),
                       g.id(), 0, const_cast<GraphDataInfo*>(&host), &hostColour);
    }
    if (!present || suppressed(p, s, g)) continue;
    if (bar && p.judgesBars && item.left != item.right && item.top != item.bottom) {
      p.bars.push_back(item);
      p.barGroups.push_back(g.value());
      p.barSeries.push_back(a.value());
    }
    if (area) {
      p.areaItems.push_back(item);
      p.areaGroups.push_back(g.value());
      p.areaSeries.push_back(a.value());
      p.areaPoints.push_back(areaPointAcross(p, space, g.value()));
      p.areaPlot = space.plotBox;
    }
    if (!draws && !pieBar) continue;
    uint16_t w = 0, h = 0;
    Get2DTextSizeVirtual(p.env, font, p.text, kMeasureWidth, 0, &w, &h);
    double v = 0;
    const bool negative = itemValueCount(p.acc) == 1 && AccQDItemAsReal(p.acc, &v, 0) == E00_OK && v < 0;
    const Placed placed =
        placeLabel(p, space, *font, item, bar, negative, saturate<int16_t>(w), saturate<int16_t>(h), g, area);
    Box box = placed.box;
    if (pieBar) {
      // The bar's labels give way to the scale labels beside the bar, as to one another, where a narrow bar
      // of a tall picture leaves them wider than itself, and to the legend and the titles; one wider than
      // the bar first moves off the scale's side, to start past the axis line.
      Box band = judgedOf(p, p.g.look.fonts.fntDataText, placed, box).band;
      keepOffTheScaleSide(p.env, space, box, band);
      if (p.labels.shown().covers(band) || band.right > kPageEdge) continue;
      p.labels.shown().keep(band);
      p.result =
          DrawLabel(p.env, &p.g.look.fonts.fntDataText, &box, p.text, p.objectId, g.id(), s.id(), nullptr, 0);
      KX_TRY(p.result);
      continue;
    }
    AdvFormatStruct* red = format;
    if (negative && format)
      red = FixupIfDataTextIsSeriesDependent(&p.g, KX_OBJ_DATA_LABEL, a.id(), ag.id(), format, &code);
    // A label stacked on one drawn after those within their items is drawn after it, as it was set on it.
    const bool within = standsWithin(p, *font, placed, item) &&
                        (placed.stackedOn == ShownLabels::kNone || p.pending[placed.stackedOn].within);
    p.pending.push_back({String(p.text), font, placed, item, a, ag, g, negative, red, hostColour, within,
                         area.has_value(), p.lipstick && s.value() == 1, &space});
    if (!p.withinFirst) {
      p.shownAt.push_back(ShownLabels::kNone);
      p.result = drawPlaced(p, p.pending.size() - 1);
      KX_TRY(p.result);
    }
  }
  return E00_OK;
}

}  // namespace

int16_t CheckDTXTValue(int16_t code) { return code >= 0 && code <= 4 ? int16_t{0} : int16_t{10}; }

int16_t FlipDTXTPlace(int16_t code) {
  switch (code) {
    case 1: return 4;
    case 4: return 1;
    case 2: return 3;
    case 3: return 2;
    default: return 0;
  }
}

void PlaceDTXTSpan(DrawEnv* env, uint16_t axis, uint16_t rotated, uint16_t code, int16_t* lo, int16_t* hi,
                   int16_t size) {
  const int32_t gap = axis == 0 ? dvScaleWidth(env, 2) : rotated ? dvScaleHeight(env, 2) : 0;
  const int32_t low = *lo, high = *hi, s = size;
  int32_t a = 0, b = 0;
  switch (code) {
    case 1: a = low - gap - s, b = low - gap; break;
    case 2: a = low + gap, b = low + gap + s; break;
    case 3: a = high - gap - s, b = high - gap; break;
    case 4: a = high + gap, b = high + gap + s; break;
    default: {
      const int32_t m = (low + high) / 2;
      a = m - s / 2, b = m + s / 2;
      break;
    }
  }
  *lo = coord(a);
  *hi = coord(b);
}

ShownLabels::Held heldEdge(int16_t code) {
  if (code == 2 || code == 4) return ShownLabels::Held::low;
  if (code == 1 || code == 3) return ShownLabels::Held::high;
  return ShownLabels::Held::middle;
}

void BindDTXTPlace(AxisRecord* first, AxisRecord* second, AxisSpace* space) {
  if (!space) return;
  auto codeOf = [](const AxisRecord* axis) -> int16_t {
    if (!axis) return 0;
    const auto code = static_cast<int16_t>(axis->dataLabelPlacement);
    return axis->bDescending ? FlipDTXTPlace(code) : code;
  };
  space->dataTextPlace[0] = codeOf(first);
  space->dataTextPlace[1] = codeOf(second);
}

namespace {

// Whether the items' values run up the chart, their labels set beyond their tops and stacked in a group:
// not a Gantt chart's, whose tasks stand one under another and whose values run across, as a horizontal
// bar chart's do. Judged as upright bars, a Gantt label a line higher than its bar was thick stood above
// it, beside the task above, and the label of the second bar of a task stood on the first's, two rows up
// and over the frame's top.
bool valuesRunUp(const Graph& g) {
  return GetGraphOrientation(&g) == 1 && g.look.type.nGraphType != KX_TYPE_GANTT;
}

}  // namespace

KxResult DoDataLabels(Graph* graph, DrawEnv* env, DataAccessor* accessor, DataTextPosProc position,
                      AxisSpace* const axes[4], uint16_t labelSlot, SeriesCut* cut) try {
  if (!graph || !env || !accessor || !position) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  const uint16_t flags = g.look.dataLabels.wDataTextShow;
  if (flags == 0 && g.look.type.nGraphType != KX_TYPE_PRODUCT_POSITION) return E00_OK;
  const uint16_t layout = g.look.type.nRiserLayout;
  Pass p{g,
         env,
         *accessor,
         position,
         axes,
         labelSlot,
         static_cast<uint16_t>(stackingFlags(flags)),
         GetGraphLCID(graph),
         isStackedLayout(layout),
         valuesRunUp(g),
         IsLipStickGraph(graph) != 0,
         IsOverlappingBarsGraph(graph) != 0,
         layout == KX_LAYOUT_SIDE_BY_SIDE,
         itemObjectId(g, KX_OBJ_DATA_LABEL),
         (flags & (kDataTextValue | kDataTextSizeValue | kDataTextYValue)) != 0,
         {}};
  p.cut = cut;
  p.groupBoxes.assign(static_cast<size_t>(std::max(AccGroupsCount(*accessor), 0)), Box{});
  p.groupStored.assign(p.groupBoxes.size(), ShownLabels::kNone);
  if (p.lipstick) p.pairs.assign(p.groupBoxes.size(), Box{});
  p.withinFirst = !p.lipstick && !p.overlapping;
  // A lipstick's or overlapping bars' pair is a bar too: the first pair's label, wider than its bar, stood
  // with its minus sign on the value axis's line.
  if ((labelsBars(g) || p.lipstick || p.overlapping) && !hasDepthLook(g) && g.look.pie.bPieBarMode == 0) {
    p.scaleSides = ValueScaleSides(axes, 4, p.vertical);
    // Labels drawn as they are placed meet the bars placed so far only; those charts keep their own rules.
    p.judgesBars = p.withinFirst;
  }
  // A point's text, centred over its marker, keeps off the value axis's line alike: moved in from the
  // picture's edge, it would run on over the line, the scale and the axis's turned title. It moves into the
  // plot, where it still meets its marker, or gives way.
  if (labelsPoints(g)) p.scaleSides = ValueScaleSides(axes, 4, p.vertical);

  if (const Vector<Box>* before = DataLabelsGiveWayTo::current())
    for (const Box& box : *before) p.labels.shown().keep(box);
  if (const Vector<Box>* frames = DataLabelsGiveWayTo::currentFrames())
    for (const Box& box : *frames) p.labels.shown().keepFrame(box);
  // Data that lie in no data page have no entries to choose among.
  if (AccEntryCount(*accessor) > 0) KX_TRY(AccSetCurEntry(*accessor, 0));
  autofit(p);
  uint16_t slot = 0;
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(*accessor))) {
    AccSetCurSeries(*accessor, s);
    const uint16_t ownSlot = slot;
    if (riserKind(p, s) == 0) ++slot;
    const DataSerDepLook& record = dataRecordOf(*accessor, AccSeriesCon2Abs(*accessor, s));
    if ((flags & kDataTextPerSeries) && !record.bSeriesDataText && !p.stacked) continue;
    AxisSpace* space = spaceOfSeries(*accessor, axes);
    if (!space) continue;
    if (cut) cut->follow(*space);
    KX_TRY(seriesLabels(p, s, *space, ownSlot));
  }
  if (p.withinFirst) KX_TRY(drawWithinFirst(p));
  if (p.stacked && (flags & kDataTextTotals) && (flags & kDataTextOwnValue))
    p.result = DrawStackTotals(graph, env, accessor, axes, p.labels, &p.scaleSides, cut);
  return p.result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

thread_local DataLabelsGiveWayTo* DataLabelsGiveWayTo::current_ = nullptr;
thread_local DataLabelsStandInCells* DataLabelsStandInCells::current_ = nullptr;
thread_local DataLabelsOverPieces* DataLabelsOverPieces::current_ = nullptr;

}  // namespace kx

void DoDataLabelsSpecial(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, KxDataTextPosProc position,
                         AxisSpace** axes, void*, uint16_t seriesCount) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  using namespace kx;
  if (!graph || !env || !accessor || !position || !axes) return;
  FontInst& font = graph->look.fonts.fntDataText;
  const auto flags = static_cast<uint16_t>(stackingFlags(graph->look.dataLabels.wDataTextShow));
  Result result = E00_OK;
  for (uint16_t s = 0; s < seriesCount && result == E00_OK; ++s) {
    AccSetCurSeries(*accessor, VisibleSeries(s));
    AxisSpace* space = spaceOfSeries(*accessor, axes);
    if (!space) continue;
    char text[kLabelBytes] = {};
    Box box{};
    if (!position(graph, accessor, space, static_cast<int16_t>(s), 0,
                  space->valueData ? space->valueData->nDataTextFormat : 0, &box, text, flags, s))
      continue;
    int16_t w = 0, h = 0;
    measureLabel(env, text, font, w, h);
    PlaceDTXTSpan(env, 0, 0, static_cast<uint16_t>(space->dataTextPlace[1]), &box.left, &box.right,
                  std::max<int16_t>(w, 0));
    PlaceDTXTSpan(env, 1, 0, static_cast<uint16_t>(space->dataTextPlace[0]), &box.bottom, &box.top,
                  std::max<int16_t>(h, 0));
    result = DrawLabel(env, &font, &box, text, KX_OBJ_DATA_LABEL, static_cast<int16_t>(s), 0, nullptr, 0);
  }
}
