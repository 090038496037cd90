// The waterfall chart: each group a bar position whose stack of magnitudes starts where the earlier groups
// left the running total, with range and split bars on the same stacks, connectors across the gaps, and the
// labels drawn after every bar. Geometry is worked out along the value axis and across the category axis,
// and turned into x and y only when drawn.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "axes/axis_labels.h"
#include "axes/category_axis.h"
#include "axes/grid_lines.h"
#include "axes/numeric_scale.h"
#include "axes/stack_locations.h"
#include "charts/category/category_series.h"
#include "charts/category/depth/depth_frame.h"
#include "charts/series/label_boxes.h"
#include "charts/series/series_passes.h"
#include "charts/special/special_frame.h"
#include "charts/special/waterfall_objects.h"
#include "draw/env.h"
#include "draw/label_placement.h"
#include "draw/label_size.h"
#include "graph/device_binding.h"
#include "graph/item_looks.h"
#include "graph/legend_look.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/highlights.h"
#include "kxsdk/legend.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The layers of a waterfall, by the kind that the stacking positions take.
enum Kind : int16_t { kItem = 0, kUpperRange = 1, kLowerRange = 2, kFirstSplit = 3, kLastSplit = 6 };
constexpr int16_t kLayers[] = {kItem,      kFirstSplit, kFirstSplit + 1, kFirstSplit + 2,
                               kLastSplit, kUpperRange, kLowerRange};

// By layer kind: the item, the upper and the lower range bar, then split slices 0 to 3.
constexpr uint16_t kBarObjects[] = {KX_OBJ_BAR,
                                    KX_OBJ_WATERFALL_UPPER_RANGE,
                                    KX_OBJ_WATERFALL_LOWER_RANGE,
                                    KX_OBJ_WATERFALL_SPLIT,
                                    KX_OBJ_WATERFALL_SPLIT + 1,
                                    KX_OBJ_WATERFALL_SPLIT + 2,
                                    KX_OBJ_WATERFALL_SPLIT_LAST};
constexpr uint16_t kValueObjects[] = {KX_OBJ_DATA_LABEL,
                                      KX_OBJ_WATERFALL_UPPER_RANGE_LABEL,
                                      KX_OBJ_WATERFALL_LOWER_RANGE_LABEL,
                                      KX_OBJ_WATERFALL_SPLIT_LABEL,
                                      KX_OBJ_WATERFALL_SPLIT_LABEL + 1,
                                      KX_OBJ_WATERFALL_SPLIT_LABEL + 2,
                                      KX_OBJ_WATERFALL_SPLIT_LABEL_LAST};
static_assert(KX_OBJ_WATERFALL_SPLIT_LAST - KX_OBJ_WATERFALL_SPLIT == kLastSplit - kFirstSplit &&
              KX_OBJ_WATERFALL_SPLIT_LABEL_LAST - KX_OBJ_WATERFALL_SPLIT_LABEL == kLastSplit - kFirstSplit);
constexpr uint16_t kSideFaceObject = KX_OBJ_BAR_SIDE, kTopFaceObject = KX_OBJ_BAR_TOP;
constexpr uint16_t kConnectorObject = KX_OBJ_CONNECTOR, kDividerObject = KX_OBJ_SPLIT_DIVIDER;
constexpr uint16_t kNameObject = KX_OBJ_SERIES_LABEL, kTotalObject = KX_OBJ_STACK_TOTAL;
constexpr int16_t kConnectorSeries = 1000, kKindGroupStep = 1000;
constexpr int16_t kDepthFaceInset = 20;
constexpr int16_t kLabelLimit = 16000;

// An item of one layer: its ends along the value axis and its sides across the category axis.
struct ItemPlace {
  int16_t far = 0, near = 0;  // F and N
  int16_t lo = 0, hi = 0;     // the bar's sides
  int16_t alongMid() const { return static_cast<int16_t>((far + near) / 2); }
  int16_t acrossMid() const { return static_cast<int16_t>((lo + hi) / 2); }
};

struct Span {
  int a = 0, b = 0;  // a <= b
};

// One drawing's working state.
struct Waterfall {
  DrawEnv* env;
  Graph& g;
  DataAccessor& acc;
  bool vertical;
  AxisSpace* const* axes;
  bool reversed = false;
  int series = 0, groups = 0;
  int16_t dir = 1;  // the direction in which the bar positions follow one another across
  int16_t slot = 0, barWidth = 0, gapWidth = 0;
  uint32_t lcid = 0;
  ValueLabels shown;  // The labels drawn so far.
  // The sides of the plot where a value axis stands, beyond its line, which the value labels keep off
  // (ValueScaleSides); the names beside the first and the last bars stand outside them by their place.
  ValueScaleSides scaleSides;
  // The bars and connectors drawn, with the group of each, which a label moved off the value scale's side
  // keeps off but for its own bar.
  struct Drawn {
    Box box;
    int group;
  };
  Vector<Drawn> bars, connectors;

  Point16 at(int along, int across) const {
    return vertical ? Point16{saturate<int16_t>(across), saturate<int16_t>(along)}
                    : Point16{saturate<int16_t>(along), saturate<int16_t>(across)};
  }
  Box box(Span along, Span across) const {
    return vertical ? Box{saturate<int16_t>(across.a), saturate<int16_t>(along.b),
                          saturate<int16_t>(across.b), saturate<int16_t>(along.a)}
                    : Box{saturate<int16_t>(along.a), saturate<int16_t>(across.b), saturate<int16_t>(along.b),
                          saturate<int16_t>(across.a)};
  }
  // The x extent of a centred label is even about its middle; the y extent sits 2 units low.
  static Span xSpan(int m, int size) { return {m - size / 2 - 2, m + size / 2 + 2}; }
  static Span ySpan(int m, int size) { return {m - size / 2 - 2, m + size / 2 - 2}; }
  Span alongCentred(int m, int size) const { return vertical ? ySpan(m, size) : xSpan(m, size); }
  Span acrossCentred(int m, int size) const { return vertical ? xSpan(m, size) : ySpan(m, size); }
};

WaterfallGroupType typeOf(const Waterfall& w, int group) {
  const int absolute = toAbsolute(w.acc, VisibleGroup(group)).value();
  return static_cast<WaterfallGroupType>(GetWaterFallGroupType(&w.g, static_cast<int16_t>(absolute)));
}

WaterfallGroupSum sumOf(const Waterfall& w, int group) {
  const VarArray<WaterfallGroupSum>& sums = w.g.waterfall.groupSums;
  return static_cast<size_t>(group) < sums.size() ? sums[static_cast<size_t>(group)] : WaterfallGroupSum{};
}

// A group whose stack starts at 0: the first of type 0, or one that restarts or stands alone.
bool startsAtZero(const Waterfall& w, int group) {
  const WaterfallGroupType type = typeOf(w, group);
  return (group == 0 && type == WaterfallGroupType::continuing) || type == WaterfallGroupType::restart ||
         type == WaterfallGroupType::restartAlias || type == WaterfallGroupType::standalone;
}

AxisSpace& spaceOf(const Waterfall& w) {
  uint16_t item = 0;
  AccSeriesItemAsInt(w.acc, &item, kItemValueAxis);
  return *w.axes[item < kSplitCount ? item : 0];
}

// The along offset of the space's box: its bottom, or its left side in a horizontal chart.
int16_t alongOrigin(const Waterfall& w, const AxisSpace& space) {
  return w.vertical ? space.plotBox.bottom : space.plotBox.left;
}

// ---- Pass 0: bars, faces and connectors ----

Result drawFaces(Waterfall& w, AreaInst* area, LineInst* line, const Box& r, int16_t series, int16_t group) {
  const Point16 shear = w.g.look.depth.ptDepthOffset;
  const int16_t x1 = r.right, x2 = r.left, y1 = r.top, y2 = r.bottom;
  const auto sx = [&](int v) { return saturate<int16_t>(v); };
  const Point16 side[4] = {{sx(x1 - kDepthFaceInset), y2},
                           {sx(x1 - kDepthFaceInset), y1},
                           {sx(x1 + shear.x), sx(y1 + shear.y)},
                           {sx(x1 + shear.x), sx(y2 + shear.y)}};
  const Point16 top[4] = {{x2, y1},
                          {sx(x1 - kDepthFaceInset), y1},
                          {sx(x1 + shear.x), sx(y1 + shear.y)},
                          {sx(x2 + shear.x), sx(y1 + shear.y)}};
  struct Face {
    const Point16* points;
    int16_t darken;
    uint16_t object;
  } faces[] = {{side, 40, kSideFaceObject}, {top, 20, kTopFaceObject}};
  for (const Face& f : faces) {
    DarkenSave save{};
    if (area) DarkenColor(&w.g, &area->color, f.darken, &save);
    const KxResult result = DrawPolygon(w.env, area, line, nullptr, 4, f.points, itemObjectId(w.g, f.object),
                                        series, group, nullptr, 0, 0);
    if (area) RestoreDarkenColors(&w.g, &area->color, &save);
    KX_TRY(result);
  }
  return E00_OK;
}

// The looks of a bar of the layer: the item's own, or those of its range bar pair, each under its highlight.
void barLooks(Waterfall& w, int16_t kind, int16_t series, int16_t group, int16_t groupId, AreaInst*& area,
              LineInst*& line) {
  const uint16_t object = kBarObjects[kind];
  if (kind == kItem) {
    area = GetQDRColor(&w.g, series, group);
    line = GetQDRBorder(&w.g, series, group);
    return;
  }
  if (kind == kUpperRange || kind == kLowerRange) {
    LookPair& pair = w.g.extraLooks[kind - 1];
    area = &pair.area;
    line = &pair.line;
  } else {
    area = GetQDRColor(&w.g, series, group);
    line = GetQDRBorder(&w.g, series, group);
  }
  area = FixupIfAreaWasHilited(&w.g, static_cast<int16_t>(object), series, groupId, area);
  line = FixupIfLineWasHilited(&w.g, static_cast<int16_t>(object), series, groupId, line);
}

// Where the item of this layer lies; false when it is not shown (both ends then lie at the origin).
bool placeItem(Waterfall& w, int16_t kind, int s, int group, int16_t centre, ItemPlace& place,
               AxisSpace*& space) {
  AccSetCurSeries(w.acc, VisibleSeries(s));
  space = &spaceOf(w);
  int16_t location[2] = {0, 0};
  double value = 0;
  const bool shown = GetWaterFallStackBothLoc(&w.acc, space, static_cast<int16_t>(s),
                                              static_cast<int16_t>(group), 0, location, &value,
                                              stackingFlags(w.g.look.dataLabels.wDataTextShow), kind, &w.g);
  const int16_t origin = alongOrigin(w, *space);
  place.far = shown ? saturate<int16_t>(location[0] + origin) : origin;
  place.near = shown ? saturate<int16_t>(location[1] + origin) : origin;
  place.hi = saturate<int16_t>(centre + w.barWidth / 2);
  place.lo = saturate<int16_t>(centre - w.barWidth / 2);
  return shown;
}

Result drawBar(Waterfall& w, int16_t kind, int s, int group, const ItemPlace& place) {
  const auto series = static_cast<int16_t>(toAbsolute(w.acc, VisibleSeries(s)).value());
  const auto absGroup = static_cast<int16_t>(toAbsolute(w.acc, VisibleGroup(group)).value());
  const bool bySeries = itemColorBy(w.g) != static_cast<uint16_t>(ColorBy::group);
  const auto groupId =
      kind != kItem && bySeries ? saturate<int16_t>(absGroup + kKindGroupStep * kind) : absGroup;
  AreaInst* area = nullptr;
  LineInst* line = nullptr;
  barLooks(w, kind, series, absGroup, groupId, area, line);
  // Beyond the graph's riser detection limit the bars are drawn but not recorded.
  const uint16_t object = itemObjectId(w.g, kBarObjects[kind]);
  const Point16 a = w.at(place.far, place.hi), b = w.at(place.near, place.lo);
  w.bars.push_back({w.box(Span{std::min(place.far, place.near), std::max(place.far, place.near)},
                          Span{place.lo, place.hi}),
                    group});
  // An item without length (a value of 0, or one that the data text holds at its base) is a line.
  if (place.far == place.near)
    return DrawLine(w.env, line, b.x, a.y, a.x, b.y, object, series, groupId, nullptr, 0);
  const Box r{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
  KX_TRY(DrawRect(w.env, area, line, r.left, r.top, r.right, r.bottom, object, series, groupId, &series,
                  sizeof series));
  if (kind != kItem || w.g.look.depth.bDepthLook != 1 || r.top - r.bottom <= 1) return E00_OK;
  return drawFaces(w, GetQDRColor(&w.g, series, absGroup), line, r, series, absGroup);
}

// The connector from the group's bar to the gap after it, at the level where the next group starts.
Result drawConnector(Waterfall& w, int group, const ItemPlace& place, bool falls, int s) {
  if (group + 1 >= w.groups) return E00_OK;
  if (typeOf(w, group) == WaterfallGroupType::standalone ||
      typeOf(w, group + 1) == WaterfallGroupType::standalone)
    return E00_OK;
  const auto series = static_cast<int16_t>(toAbsolute(w.acc, VisibleSeries(s)).value());
  const auto absGroup = static_cast<int16_t>(toAbsolute(w.acc, VisibleGroup(group)).value());
  const auto id = saturate<int16_t>(series + kConnectorSeries);
  LineInst* line =
      FixupIfLineWasHilited(&w.g, kConnectorObject, id, absGroup, &lineSlot(w.g, LineSlot::feeler));
  const int along = falls ? place.near : place.far;
  const int edge = w.dir > 0 ? place.hi : place.lo;
  const Point16 a = w.at(along, edge), b = w.at(along, edge + w.dir * w.gapWidth);
  const Box at{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
  // A connector that the host has moved keeps its length and direction.
  Box moved = at;
  FixupIfLabelWasMoved(&w.g, kConnectorObject, id, absGroup, &moved, nullptr, nullptr, nullptr);
  const int dx = moved.left - at.left, dy = moved.top - at.top;
  const auto shift = [](int16_t v, int by) { return saturate<int16_t>(v + by); };
  w.connectors.push_back(
      {{shift(at.left, dx), shift(at.top, dy), shift(at.right, dx), shift(at.bottom, dy)}, group});
  return DrawLine(w.env, line, shift(a.x, dx), shift(a.y, dy), shift(b.x, dx), shift(b.y, dy),
                  kConnectorObject, id, absGroup, nullptr, 0);
}

// ---- Pass 1: labels ----

struct TextSize {
  int w = 0, h = 0;
};

TextSize estimate(const char* text, const FontInst* font) {
  uint16_t width = 0, height = 0;
  Fast1DimEstimate(text, font, &width, &height);
  return {width, height};
}

TextSize measure(Waterfall& w, const char* text, const FontInst* font) {
  const LabelSize size = labelSize(w.env, text, font, kLabelLimit);
  return {size.width, size.height};
}

// Whether the label, judged where it stands, runs over a bar of a group other than `group` (an absolute
// group) or over a connector, or is crossed by an edge of a bar of its own group: a value moved across the
// bars off the value scale's side, turned upright beside the last of 36 steps at 320 by 240, stood over the
// three bars after its own and their connectors; a value centred on a step shorter than itself, "1234567.25"
// in 36 steps across at 800 by 600, stood half on its dark bar, the bar's ends through its digits. A step's
// value (`value`) set beyond its step's end also may not stand over another step whose end it stands nearer
// than its own step's (NearerAnotherEnd), where it reads as that step's.
bool overAnotherBarOrAConnector(const Waterfall& w, const ValueLabels::Judged& label, int group,
                                bool value = false) {
  const Box band = BoundsOf(w.env, label);
  const auto absolute = [&](int visible) { return toAbsolute(w.acc, VisibleGroup(visible)).value(); };
  // A step of no length is the line that its own "0" is centred on.
  const auto hasLength = [&](const Box& b) { return w.vertical ? b.top != b.bottom : b.left != b.right; };
  // The other groups' bars one by one and together, as many steps under a pixel wide stand as one block.
  Vector<Box> others;
  std::optional<Box> own;
  for (const Waterfall::Drawn& d : w.bars) {
    if (absolute(d.group) != group) {
      others.push_back(d.box);
      continue;
    }
    if (hasLength(d.box) && CrossedByAnEdgeOf(w.env, band, d.box)) return true;
    own = own ? Box{std::min(own->left, d.box.left), std::max(own->top, d.box.top),
                    std::max(own->right, d.box.right), std::min(own->bottom, d.box.bottom)}
              : d.box;
  }
  if (value && own && NearerAnotherEnd(w.env, band, *own, others, w.vertical)) return true;
  return StandsOverAny(w.env, band, others, w.vertical, own ? &*own : nullptr) ||
         std::ranges::any_of(w.connectors,
                             [&](const Waterfall::Drawn& d) { return StandsOver(w.env, band, d.box); });
}

// The label of `font` in `box` as it is judged against what was drawn before it: from the edge of its box
// that its place holds along the bar (`along`), across about its middle. A level label keeps two spaces of
// its font from another on its line, the width of a digit: the values of two steps a space apart, "5 81" at
// 320 by 240, read as one number with its thousands parted.
ValueLabels::Judged judgedAt(const Waterfall& w, const FontInst& font, const Box& box, const char* text,
                             ShownLabels::Held along) {
  const ShownLabels::Held x = w.vertical ? ShownLabels::Held::middle : along,
                          y = w.vertical ? along : ShownLabels::Held::middle;
  ValueLabels::Judged judged =
      ValueLabels::judged(w.env, font, box, text, ShownLabels::inkedFrom(w.env, box, text, font.size, x, y));
  if (isLevel(font)) judged.space.gap = scaleLabelGap(w.env, font.size, true);
  return judged;
}

// Moves the label in `box` so that the band it is judged by stands two pixels within the picture's sides at
// least, as the ink of a text may reach a pixel past its band: "4114" over the last of 36 steps at 320 by 240
// was inked to the picture's last column.
void keepOffThePageSides(const Waterfall& w, const ValueLabels::Judged& judged, Box& box) {
  const Box band = BoundsOf(w.env, judged);
  const int32_t x = std::abs(int32_t{dvScaleWidth(w.env, 2)}), y = std::abs(int32_t{dvScaleHeight(w.env, 2)});
  const auto by = [](int32_t low, int32_t high, int32_t keep) {
    if (high > kPageEdge - keep) return kPageEdge - keep - high;
    if (low < keep - kPageEdge) return keep - kPageEdge - low;
    return int32_t{0};
  };
  const int32_t dx = by(band.left, band.right, x), dy = by(band.bottom, band.top, y);
  box = {saturate<int16_t>(box.left + dx), saturate<int16_t>(box.top + dy), saturate<int16_t>(box.right + dx),
         saturate<int16_t>(box.bottom + dy)};
}

// A label that would cover one drawn before it, or stand on its line less than a space of its font off it, as
// the values of narrow neighbouring bars do ("200450"), gives way, as a data label does, judged by its turn:
// turned upright, the steps' values of billions stood over one another by up to 25 pixels. It is judged from
// the edge of its box that its place holds along the bar (`along`), not from the box's middle, which stands
// where each device's own measure of the text's height puts it, so that every device leaves out the same
// labels. A value or a total keeps off the value scale's side, across the bar it labels (`bar`, the bar's
// sides across), and gives way where it would stand over another group's bar or over a connector, or be
// crossed by an edge of a bar of its own; one the user moved stands where it was put.
Result drawText(Waterfall& w, uint16_t object, int16_t series, int16_t group, FontInst* plain, FontInst* font,
                Box box, const char* text, std::optional<Span> bar = std::nullopt,
                ShownLabels::Held along = ShownLabels::Held::middle) {
  MoveWithinThePage(box);
  const bool moved =
      FixupIfLabelWasMoved(&w.g, static_cast<int16_t>(object), series, group, &box, plain, w.env, text);
  const auto judge = [&](const Box& b) { return judgedAt(w, *font, b, text, along); };
  if (!moved) keepOffThePageSides(w, judge(box), box);
  ValueLabels::Judged judged = judge(box);
  if (!moved) {
    const bool clearOfTheScale =
        !bar || w.scaleSides.keepOff(
                    w.env, w.box(w.vertical ? Span{box.bottom, box.top} : Span{box.left, box.right}, *bar),
                    judge, box, judged);
    if (!clearOfTheScale || w.shown.crowds(w.env, judged)) return E00_OK;
    if (bar && overAnotherBarOrAConnector(w, judged, group, object != kTotalObject)) return E00_OK;
  }
  w.shown.keep(judged);
  return DrawLabel(w.env, font, &box, text, object, series, group, nullptr, 0);
}

// A number in the data-label format of the Y1 scale, or of the series or the label's highlight.
void formatValue(Waterfall& w, uint16_t object, int16_t series, int16_t group, double v, char* text) {
  AxisDataRecord& data = w.g.dataLook.dataY1;
  uint16_t code = data.nDataTextFormat;
  AdvFormatStruct* format = &data.fmtDataText;
  format = FixupIfDataTextIsSeriesDependent(&w.g, static_cast<int16_t>(object), series, group, format, &code);
  format = FixupIfDataTextFormatWasHilited(&w.g, static_cast<int16_t>(object), series, group, format, &code);
  StdFormat(std::fabs(v), format, code, text, w.lcid);
}

// The side of a bar: `forward` toward the next bar position, else toward the one before.
Span besideBar(const Waterfall& w, const ItemPlace& place, bool forward, int size) {
  const int near = w.vertical ? 230 : 200, far = w.vertical ? 230 : 202;
  const bool upper = forward == (w.dir > 0);
  return upper ? Span{place.hi + near, place.hi + far + size} : Span{place.lo - size - far, place.lo - near};
}

Span valueSpanAlong(const Waterfall& w, const ItemPlace& p, int16_t code, int size) {
  switch (code) {
    case 1: return {p.near - size, p.near};
    case 2: return {p.near, p.near + size};
    case 3: return {p.far - size, p.far};
    case 4: return {p.far + 100, p.far + 100 + size};
    default: return w.alongCentred(p.alongMid(), size);
  }
}

// Moves the label in `box` along the bars so that the band it is judged by starts at `edge`, its lower end
// there where it stands beyond a rising end (`rises`), else its upper end, as every device measures it alike:
// a label turned a quarter is judged about its box's middle, which each device's own measure of its length
// puts a pixel higher or lower, onto a step's end on one device and clear of it on another. Answers the band
// where the label then stands.
Box standBandFrom(const Waterfall& w, const FontInst& font, const char* text, ShownLabels::Held held,
                  bool rises, int32_t edge, Box& box) {
  const Box band = BoundsOf(w.env, judgedAt(w, font, box, text, held));
  const int32_t from = w.vertical ? (rises ? band.bottom : band.top) : (rises ? band.left : band.right);
  const int32_t by = edge - from;
  const auto shifted = [by](int16_t v) { return saturate<int16_t>(v + by); };
  const auto moved = [&](const Box& b) {
    return w.vertical ? Box{b.left, shifted(b.top), b.right, shifted(b.bottom)}
                      : Box{shifted(b.left), b.top, shifted(b.right), b.bottom};
  };
  box = moved(box);
  return moved(band);
}

// A value that its code sets on its step (0, 2 and 3) and that the step cannot hold, its bar's edges through
// its digits ("1234567.25" centred on steps shorter than itself, black half on the dark bar, in 36 months
// across at 800 by 600), stands beyond the step's far end instead, as a bar's label that its bar cannot hold
// stands beyond the bar's end, held at its edge there: 100 units past it, where the code 4 sets a label, or
// two pixels where those are more.
// Answers false where it would run there to within those two pixels of the page's edge, where its ink would
// reach off the picture, and gives way.
bool standBeyondAStepTooSmall(const Waterfall& w, const FontInst& font, const char* text,
                              const ItemPlace& place, int16_t code, int along, Box& box,
                              ShownLabels::Held& held) {
  if (code == 1 || code == 4 || place.far == place.near) return true;
  Box within = box;
  MoveWithinThePage(within);
  const Box bar =
      w.box(Span{std::min(place.far, place.near), std::max(place.far, place.near)}, Span{place.lo, place.hi});
  if (!CrossedByAnEdgeOf(w.env, BoundsOf(w.env, judgedAt(w, font, within, text, held)), bar)) return true;
  const bool rises = place.far > place.near;
  // Two pixels off at least, as the ink of a text may reach a pixel past the band it is judged by.
  const int gap = std::max<int>(100, std::abs(w.vertical ? dvScaleHeight(w.env, 2) : dvScaleWidth(w.env, 2)));
  const Span beyond =
      rises ? Span{place.far + gap, place.far + gap + along} : Span{place.far - gap - along, place.far - gap};
  box = w.box(beyond, w.vertical ? Span{box.left, box.right} : Span{box.bottom, box.top});
  held = rises ? ShownLabels::Held::low : ShownLabels::Held::high;
  const Box band = standBandFrom(w, font, text, held, rises, rises ? place.far + gap : place.far - gap, box);
  const int32_t to = w.vertical ? (rises ? band.top : band.bottom) : (rises ? band.right : band.left);
  return std::abs(to) <= kPageEdge - gap;
}

Result drawItemLabels(Waterfall& w, int16_t kind, int s, int group, const ItemPlace& place) {
  if (AccSetCurNode(w.acc, VisibleSeries(s), VisibleGroup(group)) != E00_OK) return E00_OK;
  double v = 0;
  if (!readItemValue(w.acc, 0, v)) return E00_OK;
  const auto series = static_cast<int16_t>(toAbsolute(w.acc, VisibleSeries(s)).value());
  const auto absGroup = static_cast<int16_t>(toAbsolute(w.acc, VisibleGroup(group)).value());
  const auto useries = static_cast<uint16_t>(series), ugroup = static_cast<uint16_t>(absGroup);
  Graph& g = w.g;
  FontInst& nameFont = g.look.fonts.legendFont;
  bool found = kind == kItem;
  char text[KX_TEXT_SIZE] = {};
  if (kind == kUpperRange || kind == kLowerRange) {
    found = GetWaterFallRangeObjectValue(&g, useries, ugroup, &v, static_cast<uint16_t>(kind - 1)) == 1;
  } else if (kind >= kFirstSplit) {
    const auto k = static_cast<int16_t>(kind - kFirstSplit);
    found = GetWaterFallSplitObjectValue(&g, useries, ugroup, &v, static_cast<uint16_t>(k)) == 1;
    if (found && group == 0 && GetWaterFallSplitObjectLabel(&g, series, text, k) == 1) {
      FontInst* font = FixupIfLabelWasHilited(&g, kNameObject, series, absGroup, &nameFont);
      const TextSize size = measure(w, text, font);
      const Span across = besideBar(w, place, false, w.vertical ? size.w : size.h);
      const Box box = w.box(w.alongCentred(place.alongMid(), w.vertical ? size.h : size.w), across);
      KX_TRY(drawText(w, kNameObject, series, absGroup, &nameFont, font, box, text));
    }
  }
  const uint16_t flags = g.look.dataLabels.wDataTextShow;
  const bool lone = w.series == 1 && kind == kItem && startsAtZero(w, group);
  const bool split = kind == kItem && FoundSplitValue(&g, series, absGroup);
  if ((flags & kDataTextValue) && !lone && !split && found) {
    const uint16_t object = kValueObjects[kind];
    formatValue(w, object, series, absGroup, v, text);
    FontInst& plain = g.look.fonts.fntDataText;
    FontInst* font = FixupIfLabelWasHilited(&g, static_cast<int16_t>(object), series, absGroup, &plain);
    const TextSize size = measure(w, text, font);
    const auto code = static_cast<int16_t>(g.look.axisY1.dataLabelPlacement);
    const int along = w.vertical ? size.h : size.w, across = w.vertical ? size.w : size.h;
    Box box = w.box(valueSpanAlong(w, place, code, along), w.acrossCentred(place.acrossMid(), across));
    ShownLabels::Held held = heldEdge(code);
    // A label the user moved keeps its move from the place its code sets.
    Box probe = box;
    const bool userMoved = FixupIfLabelWasMoved(&g, static_cast<int16_t>(object), series, absGroup, &probe,
                                                nullptr, nullptr, nullptr) != 0;
    const bool shown =
        (!(flags & kDataTextPerSeries) || dataRecordOf(w.acc, AbsoluteSeries(series)).bSeriesDataText) &&
        (userMoved || standBeyondAStepTooSmall(w, *font, text, place, code, along, box, held));
    if (shown)
      KX_TRY(drawText(w, object, series, absGroup, &plain, font, box, text, Span{place.lo, place.hi}, held));
  }
  if (kind != kItem) return E00_OK;
  const uint16_t names = g.labelOptions.seriesNames;
  const bool first = group == 0 && (names & LabelOptions::kNameAtFirstGroup);
  const bool last = group == w.groups - 1 && (names & LabelOptions::kNameAtLastGroup);
  if (!first && !last) return E00_OK;
  if (FoundSplitValue(&g, series, absGroup)) return E00_OK;
  AccSeriesItemAsString(w.acc, text, kItemLabel, w.lcid);
  FontInst* font = FixupIfLabelWasHilited(&g, kNameObject, series, absGroup, &nameFont);
  for (const bool atFirst : {true, false}) {
    if (atFirst ? !first : !last) continue;
    TextSize size = estimate(text, font);
    if (w.vertical)
      size = atFirst ? TextSize{g.labelOptions.maxNameWidth, g.labelOptions.maxNameHeight}
                     : measure(w, text, font);
    const Span across = besideBar(w, place, !atFirst, w.vertical ? size.w : size.h);
    const Box box = w.box(w.alongCentred(place.alongMid(), w.vertical ? size.h : size.w), across);
    KX_TRY(drawText(w, kNameObject, series, absGroup, &nameFont, font, box, text));
  }
  return E00_OK;
}

// A total that would stand over the bars of other steps, as one wider than its bar does over the step beside
// it that ends beyond its own, stands past their ends instead, `gap` off the farthest, so that the chart's
// balance keeps a place: in a year's cash flow at 320 by 240, December's closing "2400", set over its bar,
// stood on the end of November's step, which falls from 2500 to 2400, and gave way.
void standPastOtherBars(const Waterfall& w, const FontInst& font, const char* text, int group, bool falls,
                        int gap, Box& box) {
  const ShownLabels::Held held = falls ? ShownLabels::Held::high : ShownLabels::Held::low;
  if (!overAnotherBarOrAConnector(w, judgedAt(w, font, box, text, held), group)) return;
  Vector<Box> others;
  for (const Waterfall::Drawn& d : w.bars)
    if (toAbsolute(w.acc, VisibleGroup(d.group)).value() != group) others.push_back(d.box);
  // Past the bars in its way, then past those it then meets, as far as they run; no farther than its own
  // length along the bars, so that it still reads as its own bar's: one that would stand farther off, over
  // the end of a taller step beside it, would read as that step's, and gives way as before.
  const Box placed = box;
  Box band = BoundsOf(w.env, judgedAt(w, font, box, text, held));
  const auto nearOf = [&](const Box& b) {
    return w.vertical ? (falls ? b.top : b.bottom) : (falls ? b.right : b.left);
  };
  const int32_t from = nearOf(band);
  const int32_t reach = w.vertical ? band.top - band.bottom : band.right - band.left;
  for (size_t tries = 0; tries < others.size(); ++tries) {
    const std::optional<int32_t> end = FarthestEndAcross(w.env, band, others, w.vertical, !falls);
    if (!end || (falls ? *end - gap >= nearOf(band) : *end + gap <= nearOf(band))) break;
    const int32_t to = falls ? *end - gap : *end + gap;
    if (std::abs(to - from) > reach) {
      box = placed;
      return;
    }
    band = standBandFrom(w, font, text, held, !falls, to, box);
  }
}

// The group's total at the top of its stack, or below it for a falling group.
Result drawGroupTotal(Waterfall& w, int group, int lastSeries, const ItemPlace& place,
                      const AxisSpace& space) {
  const WaterfallGroupSum sum = sumOf(w, group);
  const auto series = static_cast<int16_t>(toAbsolute(w.acc, VisibleSeries(lastSeries)).value());
  const auto absGroup = static_cast<int16_t>(toAbsolute(w.acc, VisibleGroup(group)).value());
  const double level = sum.falls ? -sum.magnitude : sum.magnitude;
  double placed = 0;
  // On a logarithmic scale only a rising group with a total above 0 has a place.
  if (!space.valueAxis || !space.valueAxis->pfnPos || !axisValueOf(space.valueData, level, placed))
    return E00_OK;
  const AxisRecord& axis = *space.valueAxis;
  int16_t at = space.valueLength;
  axis.pfnPos(placed, axis.fFrom, axis.fTo, space.valueLength, &at);
  const int p = at + alongOrigin(w, space);
  char text[KX_TEXT_SIZE] = {};
  formatValue(w, kTotalObject, series, absGroup, sum.magnitude, text);
  FontInst& plain = w.g.look.fonts.fntDataText;
  FontInst* font = FixupIfLabelWasHilited(&w.g, kTotalObject, series, absGroup, &plain);
  const TextSize size = measure(w, text, font);
  const int along = w.vertical ? size.h : size.w;
  const int nearGap = w.vertical ? 152 : 130, farGap = w.vertical ? 154 : 128;
  const Span alongSpan =
      sum.falls ? Span{p - along - farGap, p - nearGap} : Span{p + nearGap, p + farGap + along};
  const int mid = place.acrossMid(), across = w.vertical ? size.w : size.h;
  Box box = w.box(alongSpan, {mid - across / 2 - 2, mid + across / 2 + 2});
  const ShownLabels::Held held = sum.falls ? ShownLabels::Held::high : ShownLabels::Held::low;
  // A level total is judged from the edge of its box that its place holds, as every device places it; one
  // turned a quarter or aslant, about its box's middle, from its band's.
  if (isQuarterTurned(*font) || font->orientation == KX_TEXT_TURNED_45 ||
      font->orientation == KX_TEXT_TURNED_315)
    standBandFrom(w, *font, text, held, !sum.falls, sum.falls ? p - nearGap : p + nearGap, box);
  // A total the user moved stands where it was put.
  Box probe = box;
  if (!FixupIfLabelWasMoved(&w.g, kTotalObject, series, absGroup, &probe, nullptr, nullptr, nullptr)) {
    // Two pixels off at least, as a value beyond its step stands.
    const int gap =
        std::max<int>(nearGap, std::abs(w.vertical ? dvScaleHeight(w.env, 2) : dvScaleWidth(w.env, 2)));
    standPastOtherBars(w, *font, text, absGroup, sum.falls != 0, gap, box);
  }
  return drawText(w, kTotalObject, series, absGroup, &plain, font, box, text, Span{place.lo, place.hi}, held);
}

// The passes over the layers, groups and series: the bars, faces and connectors; the groups' totals; the
// other labels. A total is the balance that a reader looks the chart up for, so it is placed before the
// steps' values, which give way to it: placed after them, December's closing "2400" in a year's cash flow at
// 320 by 240 gave way to November's "100" beside it, on every device.
enum class Pass { bars, totals, labels };

Result runLayers(Waterfall& w, Pass pass) {
  const AxisSpace& a = *w.axes[0];
  const int along = w.vertical ? std::abs(int(a.plotBox.right) - a.plotBox.left)
                               : std::abs(int(a.plotBox.top) - a.plotBox.bottom);
  w.slot = static_cast<int16_t>(along / w.groups);
  const int gap = w.g.look.risers.groupGapPercent;
  w.barWidth = static_cast<int16_t>(w.slot * (100 - gap) / 100);
  w.gapWidth = static_cast<int16_t>(w.slot * gap / 100);
  const int low = w.vertical ? a.plotBox.left : a.plotBox.bottom;
  const int high = w.vertical ? a.plotBox.right : a.plotBox.top;
  for (const int16_t kind : kLayers) {
    // Range and split layers have nothing to draw without their page of objects, and no totals.
    if (kind != kItem && (pass == Pass::totals || !waterfallLayerHasPage(&w.g, kind))) continue;
    InitWaterFallSums(&w.g, &w.acc, w.axes);
    int centre = w.dir > 0 ? low + w.slot / 2 : high - w.slot / 2;
    for (int group = 0; group < w.groups; ++group, centre += w.dir * w.slot) {
      if (selectGroup(w.acc, VisibleGroup(group)) != E00_OK) continue;
      ItemPlace first, last, place;
      int firstSeries = -1, lastSeries = -1;
      AxisSpace* space = nullptr;  // of the series just placed
      for (int s = 0; s < w.series; ++s) {
        const bool shown = placeItem(w, kind, s, group, saturate<int16_t>(centre), place, space);
        double v = 0;
        const bool present = readItemValue(w.acc, 0, v);
        if (pass == Pass::bars && shown) KX_TRY(drawBar(w, kind, s, group, place));
        if (pass == Pass::labels) KX_TRY(drawItemLabels(w, kind, s, group, place));
        if (present) {
          if (firstSeries < 0) first = place, firstSeries = s;
          last = place, lastSeries = s;
        }
      }
      if (kind != kItem) continue;
      const bool falls = sumOf(w, group).falls != 0;
      if (pass == Pass::bars) {
        if (lastSeries >= 0)
          KX_TRY(drawConnector(w, group, falls ? first : last, falls, falls ? firstSeries : lastSeries));
      } else if (pass == Pass::totals && (w.g.look.dataLabels.wDataTextShow & kDataTextTotals) &&
                 startsAtZero(w, group)) {
        // The total goes with the loop's last series, on that series' axis, across the group's bar centre.
        AccSetCurSeries(w.acc, VisibleSeries(w.series - 1));
        KX_TRY(drawGroupTotal(w, group, w.series - 1, place, spaceOf(w)));
      }
    }
  }
  return E00_OK;
}

Result WaterFallRisers(DrawEnv* env, Graph& g, AxisSpace* const* axes, DataAccessor& acc, bool vertical) {
  // Groups are taken in data order, so that the running total starts at the first of the data; the reversed
  // order only lays the bar positions out from the far end.
  const ScopedValue dataOrder(acc.groupsReversed, uint16_t{0});
  Waterfall w{env, g, acc, vertical, axes};
  w.reversed = dataOrder.saved() != 0;
  w.series = AccSeriesCount(acc);
  w.groups = AccGroupsCount(acc);
  if (w.series < 1 || w.groups < 1) return E00_OK;
  w.dir = static_cast<int16_t>((vertical ? 1 : -1) * (w.reversed ? -1 : 1));
  w.lcid = GetGraphLCID(&g);
  // The labels give way to those that the driver drew or placed before them (DataLabelsGiveWayTo).
  if (const Vector<Box>* before = DataLabelsGiveWayTo::current())
    for (const Box& box : *before) w.shown.shown().keep(box);
  if (const Vector<Box>* frames = DataLabelsGiveWayTo::currentFrames())
    for (const Box& box : *frames) w.shown.shown().keepFrame(box);
  if (!hasDepthLook(g)) w.scaleSides = ValueScaleSides(axes, 2, vertical);
  KX_TRY(runLayers(w, Pass::bars));
  KX_TRY(runLayers(w, Pass::totals));
  return runLayers(w, Pass::labels);
}

// ---- The driver: axis spaces, axes and the passes ----

struct Driver {
  DrawEnv* env;
  Graph& g;
  DataAccessor& acc;
  uint16_t orientation;
  Box plot;
  AxisSpace a, b;
  AxisSpace* axes[4] = {&a, &b, &b, &b};
  int16_t mid = 0;

  bool vertical() const { return orientation == 1; }
  bool dual() const { return g.look.type.bDualAxes != 0; }
  bool split() const { return g.look.type.bipolar != 0; }
  bool depth() const { return hasDepthLook(g); }
  uint16_t horizontalFlag() const { return vertical() ? 0 : 1; }
  uint32_t valueRunsUp() const { return vertical() ? 1 : 0; }
};

void layOut(Driver& d, const AxisSpace& first) {
  d.a = first;
  d.b = first;
  const Box& p = d.plot;
  if (d.vertical()) {
    if (d.split()) {
      d.mid = static_cast<int16_t>((int(p.top) + p.bottom) / 2);
      d.a.plotBox.bottom = d.mid;
      d.b.plotBox.top = d.mid;
    }
    for (AxisSpace* s : {&d.a, &d.b}) {
      s->ordLength = saturate<int16_t>(int(p.right) - p.left);
      s->valueLength = saturate<int16_t>(int(s->plotBox.top) - s->plotBox.bottom);
    }
    BindDTXTPlace(&d.g.look.axisY1, &d.g.look.axisOrd, &d.a);
    BindDTXTPlace(&d.g.look.axisY2, &d.g.look.axisOrd, &d.b);
  } else {
    if (d.split()) {
      d.mid = static_cast<int16_t>((int(p.right) + p.left) / 2);
      d.a.plotBox.left = d.mid;
      d.b.plotBox.right = d.mid;
    }
    for (AxisSpace* s : {&d.a, &d.b}) {
      s->ordLength = saturate<int16_t>(int(p.top) - p.bottom);
      s->valueLength = saturate<int16_t>(int(s->plotBox.right) - s->plotBox.left);
    }
    BindDTXTPlace(&d.g.look.axisOrd, &d.g.look.axisY1, &d.a);
    BindDTXTPlace(&d.g.look.axisOrd, &d.g.look.axisY2, &d.b);
  }
}

int16_t barSeries(Driver& d) {
  int count = 0;
  for (int s = 0; s < AccSeriesCount(d.acc); ++s)
    if (dataRecordOf(d.acc, toAbsolute(d.acc, VisibleSeries(s))).riserType == 0) ++count;
  return static_cast<int16_t>(std::max(count, 1));
}

struct DrawnAxis {
  AxisRecord* axis;
  AxisDataRecord* data;
  AxisSpace* space;
  AxisSpace* lineSpace;  // whose box its body line runs along
};

// Scales the value axes by the dual-Y and split-Y switches; writes the axes to draw.
Result setUpAxes(Driver& d, DrawnAxis (&drawn)[2], int& count) {
  Graph& g = d.g;
  AxisRecord &y1 = g.look.axisY1, &y2 = g.look.axisY2;
  AxisDataRecord &y1Data = g.dataLook.dataY1, &y2Data = g.dataLook.dataY2;
  const auto initOrd = [&] {
    return InitOrdAxis(&g.look.axisOrd, static_cast<int16_t>(d.a.spacing.areaMode),
                       static_cast<int16_t>(AccGroupsCount(d.acc)), d.horizontalFlag());
  };
  const uint16_t step1 = drawnScaling(g, 0).coarse, step2 = drawnScaling(g, 1).coarse;
  count = 0;
  if (d.split() && !d.dual()) {
    SetRawRangeSplit(&y1, &y1Data, &y2Data, 1);
    SetRawRangeSplit(&y2, &y1Data, &y2Data, 1);
    d.b.valueAxis = &y2;
    d.b.valueData = &y1Data;
    KX_TRY(initOrd());
    KX_TRY(InitNumAxis(&y1, &y1Data, 1, step1, 0));
    KX_TRY(InitNumAxis(&y2, &y1Data, 1, step2, 0));
    drawn[count++] = {&y1, &y1Data, &d.a, &d.a};
    drawn[count++] = {&y2, &y1Data, &d.b, &d.b};
  } else if (d.dual()) {
    // The limits rule finds the running totals of every series on the first axis's record: the series of
    // both axes stand in one stack of each group, so both axes span them.
    SetRawRangeSplit(&y1, &y1Data, &y2Data, 1);
    SetRawRangeSplit(&y2, &y1Data, &y2Data, 1);
    d.b.valueAxis = &y2;
    d.b.valueData = &y2Data;
    KX_TRY(initOrd());
    KX_TRY(InitNumAxis(&y1, &y1Data, 1, step1, 0));
    KX_TRY(InitNumAxis(&y2, &y2Data, 1, step2, 0));
    drawn[count++] = {&y1, &y1Data, &d.a, &d.a};
    // Without the split both axes stand along the first space; the second's line along its own.
    drawn[count++] = {&y2, &y2Data, d.split() ? &d.b : &d.a, &d.b};
  } else {
    SetRawRange(&y1, &y1Data, 1);
    KX_TRY(initOrd());
    KX_TRY(InitNumAxis(&y1, &y1Data, 1, step1, 0));
    drawn[count++] = {&y1, &y1Data, &d.a, &d.a};
  }
  const bool stacked = g.look.type.nRiserLayout == KX_LAYOUT_STACKED;
  for (AxisSpace* s : {&d.a, &d.b}) {
    s->farLoc = stacked ? GetStackBothLoc : GetAbsLoc;
    s->bothLoc = stacked ? GetStackBothLoc : GetAbsBothLoc;
  }
  return E00_OK;
}

Result drawValueAxes(Driver& d, const DrawnAxis* drawn, int count, bool axes, bool lines) {
  for (int i = 0; i < count && axes; ++i)
    KX_TRY(DoNumAxis(&d.acc, d.env, &d.g, drawn[i].axis, drawn[i].data, &drawn[i].space->plotBox, 0,
                     d.valueRunsUp()));
  for (int i = 0; i < count && lines; ++i)
    KX_TRY(DoAxisBodyLine(d.env, &d.g, drawn[i].axis, &drawn[i].lineSpace->plotBox, d.valueRunsUp()));
  return E00_OK;
}

Result WaterFallDriver(Driver& d) {
  Graph& g = d.g;
  const bool axesInFront = g.plot.axesInFront != 0, linesInFront = g.plot.axisLinesInFront != 0;
  SetOrdSpacing(d.env, &g, &d.acc, &d.a.spacing, barSeries(d), static_cast<int16_t>(AccGroupsCount(d.acc)),
                d.a.ordLength, d.horizontalFlag());
  d.b.spacing = d.a.spacing;
  if (d.split() && g.look.splitLine.show) {
    const Box& p = d.plot;
    KX_TRY(ImageFrameLine(&g, d.env, &lineSlot(g, g.look.splitLine.lineSlot), d.mid,
                          d.vertical() ? p.left : p.bottom, d.vertical() ? p.right : p.top,
                          d.vertical() ? 1 : 0, kDividerObject, 0, 0));
  }
  DrawnAxis drawn[2];
  int count = 0;
  DrawnAxisLabels axisLabels;
  KX_TRY(setUpAxes(d, drawn, count));
  KX_TRY(DoUserAreas(&g, d.env, &d.a, d.orientation, &g.look.axisOrd, &g.look.axisY1, &g.dataLook.dataY1));
  if (d.depth())
    KX_TRY(ImageFrameCube(&g, d.env, &d.acc, d.axes, d.orientation));
  else
    KX_TRY(drawValueAxes(d, drawn, count, !axesInFront, !linesInFront));
  if (!d.depth()) {
    if (!axesInFront)
      KX_TRY(DoOrdAxis(nullptr, d.env, &g, &d.acc, &g.look.axisOrd, &d.plot, 0, d.horizontalFlag(), 0));
    if (!linesInFront) KX_TRY(DoAxisBodyLine(d.env, &g, &g.look.axisOrd, &d.plot, d.horizontalFlag()));
  }
  LockGraphSums(g, &d.acc, d.axes, false);
  {
    // The labels give way to the value scales' labels drawn before them, to the category labels drawn after
    // them, where they will stand, to the legend and to the titles, as data labels do: the value of a short
    // step, centred on it and longer than it, or turned, stood on the step's name ("97310000" over "M1" by
    // 8 pixels).
    Vector<Box> before = axisLabels.boxes(), frames;
    if (!d.depth())
      KX_TRY(PlaceOrdLabels(nullptr, d.env, &g, &d.acc, &g.look.axisOrd, &d.plot, d.horizontalFlag(),
                            axisLabels, before));
    if (g.look.legend.wLegendFlags & kLegendShown) frames.push_back(g.look.legend.boxLegend);
    KeepChartTitleFrames(d.env, g, d.acc, frames);
    const DataLabelsGiveWayTo giveWay(std::move(before), std::move(frames));
    KX_TRY(WaterFallRisers(d.env, g, d.axes, d.acc, d.vertical()));
  }
  if (axesInFront) {
    KX_TRY(setUpAxes(d, drawn, count));
    if (d.depth()) {
      KX_TRY(PostImageFrameCube(&g, d.env, &d.acc, d.axes, d.orientation));
    } else {
      KX_TRY(drawValueAxes(d, drawn, count, true, false));
      KX_TRY(DoOrdAxis(nullptr, d.env, &g, &d.acc, &g.look.axisOrd, &d.plot, 0, d.horizontalFlag(), 0));
      if (linesInFront) KX_TRY(DoAxisBodyLine(d.env, &g, &g.look.axisOrd, &d.plot, d.horizontalFlag()));
    }
  }
  if (linesInFront && !d.depth()) KX_TRY(drawValueAxes(d, drawn, count, false, true));
  if (!d.depth())
    KX_TRY(DoOrdLabels(nullptr, d.env, &g, &d.acc, &g.look.axisOrd, &d.plot, 0, d.horizontalFlag(), 0));
  KX_TRY(DoUserLines(&g, d.env, &d.acc, d.axes, d.orientation));
  return DoColorLegend(d.env, &g, &d.acc, 1);
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult WaterFall2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                     int16_t right, int16_t bottom, uint16_t upright) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  g.look.nHighlightCursor = 0;
  if (AccSeriesCount(*accessor) < 1 || AccGroupsCount(*accessor) < 1) return E00_OK;
  Driver d{env, g, *accessor, static_cast<uint16_t>(upright ? 1 : 0), Box{left, top, right, bottom}, {}, {}};
  layOut(d, templateSpace(g, left, top, right, bottom));
  return WaterFallDriver(d);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
