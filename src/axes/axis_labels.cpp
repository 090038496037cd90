#include "axes/axis_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "axes/axis_titles.h"
#include "axes/category_labels.h"
#include "axes/numeric_labels.h"
#include "data/access/accessor.h"
#include "draw/draw.h"
#include "draw/font_fit.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/line_breaks.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "draw/text_limits.h"
#include "draw/title_text.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "graph/highlights/highlights.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/settings.h"
#include "runtime/geometry/shapes.h"
#include "runtime/label_permissions.h"
#include "runtime/number_text.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int16_t kTickRoom = 300;           // Virtual units that outside ticks take beside the plot.
constexpr int32_t kBarChartTickRoom = 3;     // Device units, on lipstick and overlapping-bars charts.
constexpr int16_t kLowCrossRoom = 12000;     // Below a horizontal axis.
constexpr int16_t kTurnedCrossRoom = 14000;  // The same for turned labels that may not wrap.
constexpr int16_t kLargestFittedSize = 1500;
constexpr int32_t kInsideGap = 5;  // Device units between inside labels and the axis.
constexpr uint16_t kMovedMask = 1;
// The series ids of the labels of the low and the high side; the two never meet.
constexpr int kLowSideLabelIds = -4;
constexpr int kHighSideLabelIds = -1998;

int normalisedAngle(const FontInst* font) {
  const int angle = GetFontAngle(font) % 360;
  return angle < 0 ? angle + 360 : angle;
}

bool nearlyHorizontal(int a) { return a < 10 || a > 350 || (a > 170 && a < 190); }
bool nearlyVertical(int a) { return (a >= 81 && a <= 99) || (a >= 261 && a <= 279); }
bool rightAngle(int a) { return a == 90 || a == 270; }
bool steepAngle(int a) { return a == 90 || a == 270 || a == 45 || a == 315; }

bool isBarLikeChart(GraphPtr graph) { return IsLipStickGraph(graph) || IsOverlappingBarsGraph(graph); }

// Wrapping is off for turned labels when the host forbids it.
bool mayWrap(const FontInst* font) { return groupLabelPermissions().wrap || font->orientation == 0; }

bool outsideTicks(GridStyle style) {
  return style == GridStyle::extendedLine || style == GridStyle::outerTicks ||
         style == GridStyle::crossingTicks;
}

bool hasOutsideTicks(const AxisRecord& axis) {
  return ((axis.wFlags & kShowMajorGrid) && outsideTicks(axis.major.style)) ||
         ((axis.wFlags & kShowMinorGrid) && outsideTicks(axis.minor.style));
}

int16_t vdW(DrawEnv* env, int32_t length) { return vdScaleWidth(env, saturate<int16_t>(length)); }
int16_t vdH(DrawEnv* env, int32_t length) { return vdScaleHeight(env, saturate<int16_t>(length)); }

Rect deviceRect(DrawEnv* env) {
  Rect d{};
  DEGetDestRect(env, &d);
  return d;
}

// The text box's left and top by the angle, in the band (L, T, R, B) about the anchor. Level labels under or
// over the frame on staggered rows stand `rowPitch` apart from row to row, or, where that is 0, as far apart
// as the label is high.
Point textCorner(int a, bool vertical, int16_t side, const Rect& band, Point anchor, int32_t w, int32_t h,
                 int16_t staggerRow, int16_t insideMode, int32_t halfGap, bool lockedCategories,
                 int32_t rowPitch) {
  const int32_t L = band.left, T = band.top, R = band.right, B = band.bottom;
  const int32_t x = anchor.x, y = anchor.y;
  const bool low = side == 0;
  if (a < 10) {
    if (vertical) {
      if (!low) return {L + staggerRow * w, y - h / 2};
      const int32_t top = insideMode == 1 ? y - h : insideMode == 2 ? y : y - h / 2;
      return {R - (staggerRow + 1) * w, top};
    }
    const int32_t left = lockedCategories ? x - halfGap : x - w / 2;
    const int32_t pitch = rowPitch > 0 ? rowPitch : h;
    return low ? Point{left, T + staggerRow * (pitch + 1)} : Point{left, B - staggerRow * pitch - h};
  }
  // The corner lies so many half widths and half heights before the anchor's reference (R or L and y on a
  // vertical axis, x and T or B on a horizontal one); -1 half lies after it. One place for each side of
  // each direction: vertical low, vertical high, horizontal low, horizontal high.
  struct Row {
    int upTo;
    int halves[4][2];
  };
  static constexpr Row kRows[] = {
      {79, {{2, 2}, {0, 0}, {2, 0}, {0, 2}}},  {100, {{1, 2}, {1, 0}, {2, 1}, {0, 1}}},
      {169, {{0, 2}, {2, 0}, {2, 2}, {0, 0}}}, {190, {{0, 1}, {2, 1}, {1, 2}, {1, 0}}},
      {259, {{0, 0}, {2, 2}, {0, 2}, {2, 0}}}, {280, {{1, 0}, {1, 2}, {0, 1}, {2, 2}}},
      {349, {{2, 0}, {0, 2}, {0, 0}, {2, 2}}}, {359, {{2, 1}, {0, 1}, {-1, 0}, {-1, 2}}},
  };
  const Row* row = &kRows[std::size(kRows) - 1];
  for (const Row& candidate : kRows) {
    if (a <= candidate.upTo) {
      row = &candidate;
      break;
    }
  }
  const int* pick = row->halves[(vertical ? 0 : 2) + (low ? 0 : 1)];
  const int32_t baseX = vertical ? (low ? R : L) : x;
  const int32_t baseY = vertical ? y : (low ? T : B);
  const auto share = [](int halves, int32_t size) {
    return halves == 2 ? size : halves == 1 ? size / 2 : halves == -1 ? -(size / 2) : 0;
  };
  return {baseX - share(pick[0], w), baseY - share(pick[1], h)};
}

// Where the moved label of a highlight stands, in device units; the anchor moves with its corner.
void applyMove(DrawEnv* env, GraphPtr graph, const FontInst* font, LabelPlacement& place, uint16_t objectId,
               int16_t series, int16_t group, const char* text) {
  Rect device = place.box;
  dvRect(env, &device);
  Box unmoved{};
  xRectToBox(&unmoved, &device);
  Box moved = unmoved;
  if (!FixupIfLabelWasMoved(graph, static_cast<int16_t>(objectId), series, group, &moved,
                            const_cast<FontInst*>(font), env, text)) {
    return;
  }
  const uint16_t code = font->orientation;
  if (code == KX_TEXT_TURNED_90 || code == KX_TEXT_TURNED_270 || code == KX_TEXT_TURNED_45 ||
      code == KX_TEXT_TURNED_315) {
    uint16_t index = 0;
    if (HighLightExists(graph, series, group, static_cast<int16_t>(objectId), kMovedMask, &index)) {
      if (const HiLiteItem* item = findHighlight(*graph, {static_cast<int16_t>(objectId), series, group})) {
        // A turned label keeps its measured size and only moves.
        moved = unmoved;
        moved.left = saturate<int16_t>(moved.left + item->nDX);
        moved.right = saturate<int16_t>(moved.right + item->nDX);
        moved.top = saturate<int16_t>(moved.top + item->nDY);
        moved.bottom = saturate<int16_t>(moved.bottom + item->nDY);
      }
    }
  }
  Rect box{};
  xBoxToRect(&box, &moved);
  vdRect(env, &box);
  place.anchor.x += box.left - place.box.left;
  place.anchor.y += box.top - place.box.top;
  place.box = box;
}

// The font's first colour while one label is drawn.
class LabelColour {
 public:
  LabelColour(FontInst* font, bool red, int32_t colour) : font_(font), saved_(font->color) {
    if (red) {
      set(65535, 0, 0);
    } else if (colour >= 0) {
      set(static_cast<uint16_t>((colour & 255) * 257), static_cast<uint16_t>(((colour >> 8) & 255) * 257),
          static_cast<uint16_t>(((colour >> 16) & 255) * 257));
    }
  }
  LabelColour(const LabelColour&) = delete;
  LabelColour& operator=(const LabelColour&) = delete;
  ~LabelColour() {
    if (changed_) font_->color = saved_;
  }

 private:
  void set(uint16_t red, uint16_t green, uint16_t blue) {
    font_->color.colorIndex = 0;
    font_->color.red = red;
    font_->color.green = green;
    font_->color.blue = blue;
    changed_ = true;
  }

  FontInst* font_;
  ColorInst saved_;
  bool changed_ = false;
};

struct LabelRoom {
  int16_t cross = 0;
  // Beside a vertical category axis whose names keep within a share of the page, the room across up to the
  // picture's edge or the title beyond them, where a cut name may reach to keep its number (cutToCell).
  int32_t reach = 0;
  // There, the room across from the names' end at the axis up to the box that the title beyond them is placed
  // in, at least 1, or 0 with no title there: a name cut on one line reaches no further (besideItsRow). It
  // gives up one virtual unit as the device scales it, which rounds to nothing on a picture of fewer than
  // some 16,000 pixels across. Cut after a whole character and its mark, a name ends short of that room, and
  // the title's box reaches past its ink, so some pixels stay clear between the two.
  int32_t upToTitle = 0;
  double slot = 0;
  int32_t halfGap = 0;
  // There, the axis's names, from which a name cut back to its words keeps apart (cutToCell); none elsewhere.
  const ScaleLabels* names = nullptr;
};

struct Sides {
  bool low, high;
};
Sides sidesOf(int16_t side) { return {side == 0 || side == 2, side == 1 || side == 2}; }

// The label box in device units, moved as the depth look and inside labels ask and grown for outside ticks.
Rect labelBand(DrawEnv* env, GraphPtr graph, const FontInst* font, const AxisRecord& axis, int16_t side,
               const Box& labelBox, const ScaleLabels& list, bool vertical, const Rect& distances) {
  Rect r{};
  vSetRect(env, &r, labelBox.left, labelBox.top, labelBox.right, labelBox.bottom);
  vdRect(env, &r);

  const DepthLook& depth = graph->look.depth;
  if (depth.bDepthLook) {
    const int16_t dx = depth.ptDepthOffset.x, dy = depth.ptDepthOffset.y;
    const int16_t shifted = (vertical ? dx : dy) < 1 ? 0 : 1;
    if (side == shifted) {
      const int16_t moveX = vdW(env, dx), moveY = vdH(env, dy);
      r.left += moveX;
      r.right += moveX;
      r.top -= moveY;
      r.bottom -= moveY;
    }
  }

  if (axis.labelsInside != InsideLabels::off) {
    int32_t widest = 0, tallest = 0;
    SetFont(env, font, 0, 0);
    for (int i = 0; i + 1 < list.count; ++i) {
      int32_t w = 0, h = 0;
      if (list.texts[i]) Get2DTextSize(env, font, list.texts[i], 0, 0, &w, &h);
      widest = std::max(widest, w);
      tallest = std::max(tallest, h);
    }
    if (vertical) {
      if (side == 0) r.left += widest + vdW(env, distances.left);
      if (side == 1) r.right -= widest + vdW(env, distances.right);
    } else if (side == 0) {
      r.bottom -= tallest + kInsideGap;
    } else if (side == 1) {
      r.bottom += tallest + kInsideGap;
    }
  }

  if (hasOutsideTicks(axis)) {
    if (isBarLikeChart(graph)) {
      if (vertical) {
        r.left -= kBarChartTickRoom;
      } else {
        r.bottom += kBarChartTickRoom;
      }
    } else {
      const Sides sides = sidesOf(side);
      if (vertical) {
        if (sides.low) r.left -= vdW(env, kTickRoom);
        if (sides.high) r.right += vdW(env, kTickRoom);
      } else {
        if (sides.low) r.bottom += vdH(env, kTickRoom);
        if (sides.high) r.top -= vdH(env, kTickRoom);
      }
    }
  }
  return r;
}

// The room of each of `count.labels` labels; a slot as long as `count.named` of theirs.
struct LabelCount {
  int labels = 1, named = 1;
};
// The facing edge, in device units, of a shown legend that stands beside an upright frame's labels on their
// side, level with their band `band` and beyond `near`, where they stand.
std::optional<int32_t> legendEdgeBeyond(DrawEnv* env, GraphPtr graph, int16_t side, const Rect& band,
                                        int32_t near) {
  const Box& box = graph->look.legend.boxLegend;
  if (!(graph->look.legend.wLegendFlags & kLegendShown) || graph->legend.suppressed || box.left >= box.right)
    return std::nullopt;
  Point topLeft{box.left, box.top}, bottomRight{box.right, box.bottom};
  vdPoint(env, &topLeft);
  vdPoint(env, &bottomRight);
  const bool level = topLeft.y < band.bottom && band.top < bottomRight.y;
  const bool low = side == 0;
  const bool beyond = low ? bottomRight.x <= near : topLeft.x >= near;
  if (!level || !beyond) return std::nullopt;
  return low ? bottomRight.x : topLeft.x;
}

// The top on the device of the footnote's band under the frame, where the layout stood the footnote level
// below `from`: category names fitted to their cells under the frame end their tails above it. The cells
// reached down to the picture's foot, and at 1920 by 1080 names grown to their cells under a footnote of 200
// characters, which the layout kept a line of a smaller font, stood their tails of "p", "y" and "g" 4 pixels
// into its line.
std::optional<int32_t> footnoteTopUnder(DrawEnv* env, GraphPtr graph, int32_t from) {
  const TitlePlace& place = graph->look.titles.footnote;
  if (!place.show || place.box.top <= place.box.bottom || footnoteUpright(graph->look.fonts.footnoteFont))
    return std::nullopt;
  Rect band{};
  xBoxToRect(&band, &place.box);
  vdRect(env, &band);
  const int32_t top = std::min(band.top, band.bottom);
  if (top <= from) return std::nullopt;
  return top;
}

LabelRoom labelRoom(DrawEnv* env, GraphPtr graph, DataAccessor* acc, const FontInst* font, int16_t side,
                    const Rect& r, LabelCount count, bool vertical, bool categoryLabels, bool fitted,
                    const Rect& distances, int32_t share = kSideWrapWidth) {
  const int n = count.labels;
  const Rect d = deviceRect(env);
  LabelRoom room;
  int32_t cross = 0;
  // Scale labels fitted to their cells, which the layout gave the room they take at their own size, reach
  // no further than the title that it stood beyond them, and keep from it the distance they keep from the
  // frame, so that grown to their cells they keep clear of it. Beside an upright frame they reach no further
  // than a legend beyond them either: at 1600 by 1200 the scale's "1400", grown, stood 6 pixels into the
  // names of a legend on the left. `near` is where the labels stand, `to` the room up to the device's edge.
  const auto upToTitle = [&](int32_t near, int32_t gap, int32_t to) {
    if (categoryLabels || !fitted) return to;
    for (const std::optional<int32_t> edge :
         {titleEdgeBeyond(env, graph, acc, side, vertical, r, near),
          vertical ? legendEdgeBeyond(env, graph, side, r, near) : std::nullopt})
      if (edge) to = std::min(to, std::max(std::abs(near - *edge) - gap, 1));
    return to;
  };
  if (vertical) {
    if (side == 0) {
      const int32_t gap = vdW(env, distances.left);
      cross = upToTitle(r.left - gap, gap, (r.left - d.left) - gap);
      if (categoryLabels && groupLabelPermissions().sideWrap) {
        const std::optional<int32_t> edge = titleEdgeBeyond(env, graph, acc, side, vertical, r, r.left - gap);
        room.reach = edge ? std::min(cross, std::abs(r.left - gap - *edge) - gap) : cross;
        if (edge) room.upToTitle = std::max(std::abs(r.left - gap - *edge) - std::abs(vdW(env, 1)), 1);
        cross = std::min<int32_t>(vdW(env, share), cross);
      }
    } else {
      const int32_t gap = vdW(env, distances.right);
      cross = upToTitle(r.right + gap, gap, (d.right - r.right) - gap);
    }
    if (const std::optional<int32_t> within = ScaleLabelRoom::width(env, graph, side);
        within && !categoryLabels && ScaleLabelRoom::labelsKeepWithin())
      cross = std::min(cross, *within);
    const int32_t wholeSlot = std::abs(r.top - r.bottom) / n;
    room.slot = wholeSlot;
  } else {
    if (side == 0) {
      // No more than the picture holds below the band, so that labels fitted to their cells keep within it.
      const int32_t gap = vdH(env, distances.bottom);
      int32_t below = upToTitle(r.bottom + gap, gap, d.bottom - (r.bottom + gap));
      if (categoryLabels && fitted)
        if (const std::optional<int32_t> foot = footnoteTopUnder(env, graph, r.bottom + gap))
          below = std::min(below, *foot - (r.bottom + gap) - gap);
      cross = std::min<int32_t>(turnedLineLength(env, mayWrap(font)), std::max(below, 1));
    } else {
      const double aspect = GetDeviceAspect(env);
      const int32_t gap = vdH(env, truncate32(distances.top / aspect));
      cross = upToTitle(r.top - gap, gap, (r.top - d.top) - gap);
    }
    const int32_t wholeSlot = std::abs(r.right - r.left) * count.named / n;
    room.slot = wholeSlot;
  }
  room.cross = saturate<int16_t>(cross);

  if (categoryLabels && IsO1LabelSizeLocked(graph)) {
    const RiserLook& risers = graph->look.risers;
    const int p = std::min<int>(risers.groupGapPercent - risers.overlapPercent / 2 + 1,
                                truncate32(std::floor(room.slot + 0.5)));
    room.halfGap = truncate32(room.slot * (100 - p) / 100 / 2);
    room.slot = room.slot * (100 - p) / 100;
  }
  return room;
}

// How high `count` lines of a label ink, as every device sets them: from the band that the capitals of its
// first line ink down to the band of its last line, `last`, and to its tails where it has any.
double inkedLinesHeight(const DrawEnv* env, const FontInst& font, uint32_t count, const char* last) {
  const double em = nominalEm(env, font);
  return (std::max<uint32_t>(count, 1) - 1) * nominalLineAdvance(env, font) + 2 * halfInkedHeight(em) +
         tailsBelow(last, em);
}

// How far the ink of `count` lines of a label, the last `last`, reaches about its anchor on any device, the
// anchor standing `held` of the way down its lines (device units, down the page from the anchor): from the
// capitals of its first line down to those of its last and their tails, where that line has any. A device
// sets each line in a height of its own, which a raster device rounds to whole pixels, and sets its lines
// that height apart, so the ink reaches as far as the lines do set the whole pixels below the nominal advance
// apart or as far apart as a device sets them (furthestLineStep), whichever reaches further. The capitals
// stand about the middle of each line, as a label of one line is judged (ShownLabels::inked), so the leading
// above the first line and the room below a last line without tails take no ink.
struct InkReach {
  double top, bottom;
};
InkReach inkOfLinesAbout(const DrawEnv* env, const FontInst& font, double count, const char* last,
                         double held) {
  const double em = nominalEm(env, font), advance = nominalLineAdvance(env, font);
  const auto inkTop = [&](double line) { return -held * count * line + line / 2 - halfInkedHeight(em); };
  const auto inkBottom = [&](double line) {
    return -held * count * line + (count - 0.5) * line + halfInkedHeight(em) + tailsBelow(last, em);
  };
  const double low = std::floor(advance), high = furthestLineStep(env, font);
  return {std::min(inkTop(low), inkTop(high)), std::max(inkBottom(low), inkBottom(high))};
}

// The same on any device as a label centred on its row inks (inkOfLinesAbout), from top to bottom.
double inkedLinesHeightOnAnyDevice(const DrawEnv* env, const FontInst& font, uint32_t count,
                                   const char* last) {
  const InkReach ink = inkOfLinesAbout(env, font, std::max<uint32_t>(count, 1), last, 0.5);
  return ink.bottom - ink.top;
}

// The lines of a label joined by line feeds where two or more of them ink within a row `row` high, from the
// band that the capitals of the first ink down to the band of the last and its tails; else empty.
String linesInkedInTheRow(const DrawEnv* env, const FontInst& font, const char* text,
                          const NominalLines& lines, double row) {
  const String joined = joinedLines(text, lines);
  const String last = joined.substr(joined.rfind('\n') + 1);
  const double ink = inkedLinesHeight(env, font, lines.count, last.c_str());
  return lines.count >= 2 && ink <= row ? joined : String();
}

// Whether a name ends in a word of one capital letter after other words ("Zone 12 north, yard B").
bool endsInALoneCapital(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || std::strchr(".,;:)", text.back()))) text.remove_suffix(1);
  return text.size() >= 3 && std::isupper(static_cast<unsigned char>(text.back())) &&
         text[text.size() - 2] == ' ';
}

// The lines of a name with the word before a capital letter alone on the last line taken down to it, where
// the room holds that and the word is no number, which the name before it would lose: "Zone 12 north, yard"
// over "B" beside a depot's row at 602 by 451 read "B" as no name; "Zone 12 north," over "yard B" keeps the
// yard whole. As they stand otherwise. Where the row does not hold the tails that the last line then has
// ("yard B" inks 28.6 pixels high in a row of 27 at 562 by 421), the lines stand as broken.
NominalLines keepingALoneCapitalWithItsWord(const DrawEnv* env, const FontInst& font, const char* text,
                                            NominalLines lines, int32_t room, LineMeasure measure) {
  if (lines.count < 2 || !endsInALoneCapital(text)) return lines;
  const std::string_view last(text + lines.line[lines.count - 1].offset, lines.line[lines.count - 1].length);
  if (wordsOf(last).size() != 1) return lines;
  NominalLines moved = lines;
  if (!movedTheLastWordDown(env, font, text, moved, lines.count - 2, room, measure)) return lines;
  const std::string_view down(text + moved.line[moved.count - 1].offset, moved.line[moved.count - 1].length);
  if (std::ranges::any_of(wordsOf(down).front(), [](char c) { return c >= '0' && c <= '9'; }) ||
      partsANumberFromItsUnit(text, moved))
    return lines;
  return moved;
}

// A category label beside a vertical axis broken within its cell `w` device units wide, its lines joined by
// line feeds, where every line fits the cell and the lines' ink stands within the label's own row, `row`
// high: from the band that the capitals of its first line ink down to the band of its last line, and to its
// tails where that line has any. Both are judged by the measure that every device shares, and every device
// draws the lines joined here, so each breaks the label alike or keeps it on one line alike. Empty where the
// label keeps to one line: lines that reach further stand beside the next row, where the line "Jan" of
// "Sun 12 / Jan" beside rows 4 pixels high read as another day's name and its ink lay over that row's name.
// Judged by the whole box of its lines, leading and all, "Delivery / time" was cut in rows 29 pixels high,
// where its two lines ink 26. A line that the splitter kept within the cell fits it; a word longer than the
// cell by the splitter's measure, which stands on a line of its own, fits where its face does, as a name on
// one line is judged (cutToCell). So only a word wider than the cell keeps the label on one line: judged
// again by the length with each character on whole pixels, a line a pixel longer than the cell that way
// kept "MMMMM WWWWW MM" on one line, cut, in cells wider than those where it stood whole on two.
// The label keeps its numbers with their words where the cell holds them (keepingNumbersWithTheirWords).
//
// With `capitalDown`, a capital letter alone on the last line goes down with the word before it
// (keepingALoneCapitalWithItsWord).
String linesInTheirRow(DrawEnv* env, const FontInst& font, const char* text, int16_t w, uint16_t wrap,
                       double row, bool capitalDown = false) {
  const int32_t room = std::max<int16_t>(w, 0);
  NominalLines lines = keepingNumbersWithTheirWords(
      env, font, text, nominalLabelLines(env, font, text, room, wrap), room, splitterWidth);
  if (capitalDown) lines = keepingALoneCapitalWithItsWord(env, font, text, lines, room, splitterWidth);
  for (uint32_t i = 0; i < lines.count; ++i) {
    const String line(text + lines.line[i].offset, lines.line[i].length);
    if (lines.line[i].width > w && faceReach(env, font, line.c_str()) > w) return {};
  }
  return linesInkedInTheRow(env, font, text, lines, row);
}

// A category label beside a vertical axis broken within its cell `w` device units wide by the length that
// every device sets each line within (inkedReach), its lines joined by line feeds, where the lines the
// splitter's measure breaks it into do not stand in its row, `row` high (linesInTheirRow), and these do;
// empty where they do not. The splitter's measure counts a line longer than any device sets it, so that it
// broke "General surgery day cases" beside bars on their side at 480 by 360 into three lines, which the row
// did not hold, and the name was cut on one line, "General surger...", where "General surgery" over "day
// cases" stands within the cell on every device. These lines are drawn as they are, not broken again.
//
// They are taken only for a name that would be cut on one line, to `cut` device units, and only where they
// stand in the row as a label broken over lines gives way (inkOfLinesSet, rowNameBand): their ink on any
// device (inkedLinesHeightOnAnyDevice) and a pixel more within the least pitch of the rows, a whole number
// of pixels. The row admits lines by their nominal ink; taken so, the names of a frost chart's twelve
// stations at 640 by 480 stood two lines high in rows 31.75 pixels high and 31 apart at every fourth,
// crowded their neighbours there, and every second station was left out.
String linesSetInTheirRow(DrawEnv* env, const FontInst& font, const char* text, int16_t w, int16_t cut,
                          double row, bool capitalDown) {
  const int32_t room = std::max<int16_t>(w, 0);
  if (room == 0 || std::strchr(text, '\n') || inkedReach(env, font, text) <= cut) return {};
  NominalLines lines = keepingNumbersWithTheirWords(
      env, font, text, linesWithin(env, font, text, room, inkedReach), room, inkedReach);
  if (capitalDown) lines = keepingALoneCapitalWithItsWord(env, font, text, lines, room, inkedReach);
  for (uint32_t i = 0; i < lines.count; ++i)
    if (lines.line[i].width > room) return {};
  const String joined = joinedLines(text, lines);
  const String last = joined.substr(joined.rfind('\n') + 1);
  if (inkedLinesHeightOnAnyDevice(env, font, lines.count, last.c_str()) + 1 > std::floor(row)) return {};
  return linesInkedInTheRow(env, font, text, lines, row);
}

// The height that a category label beside a vertical axis may take broken over lines, centred `toEnd` device
// units from the nearer end of its band, in rows `row` high: its row, and no further past the band's end than
// the label reaches past it on one line. Names given way to stand every k-th, each with a row k slots high;
// the first, centred on the top slot, broke over three lines whose first stood above the frame, level with a
// scale along the top ("Aldermoor" beside the "0 20 40" of a chart on its side at 320 by 240).
double rowWithinBand(const DrawEnv* env, const FontInst& font, const char* text, double row, double toEnd) {
  return std::min(row, 2 * std::max(toEnd, 0.0) + inkedLinesHeight(env, font, 1, text));
}

// The room of a category label at `position` along the axis in the band `band`: beside a vertical axis, its
// row no further past the band's ends than on one line (rowWithinBand).
LabelRoom roomOfItsRow(const DrawEnv* env, const FontInst& font, const char* text, const LabelRoom& room,
                       const Rect& band, int16_t position, bool vertical) {
  if (!vertical) return room;
  LabelRoom row = room;
  const double y = band.bottom - vdScaleHeight(env, position);
  row.slot = rowWithinBand(env, font, text, room.slot, std::min(y - band.top, band.bottom - y));
  return row;
}

// The band by which a label beside a vertical axis, a name or a value scale's label, gives way: the band it
// is judged by, with half a pixel more above and below it, so that two labels one over the other keep a pixel
// clear between their inks. Labels that stand less than a pixel apart round their ink onto one row of pixels
// and read as one block, as the years beside a spectral map's rows did in rows as tall as their digits.
Box rowNameBand(const DrawEnv* env, Box band) {
  const int32_t half = std::max<int32_t>(dvScaleHeight(env, 1) / 2, 1);
  band.top = saturate<int16_t>(int32_t{band.top} + half);
  band.bottom = saturate<int16_t>(int32_t{band.bottom} - half);
  return band;
}

// Whether a level category label beside a vertical axis covers none of those shown so far; when it
// does not, it is shown from now on. A label of one line is judged by its row name's band (rowNameBand), a
// label broken over lines by the band of its lines' ink on any device, `inked` (inkOfLinesSet), with the
// same half pixel about it, as the step at which the labels show judges it (labelStep). The tails of a line's
// "g", "p", "q" or "y" reach a fifth of a height below that band, where the capitals of a label broken over
// lines that starts under it stand: such a label gives way to those tails too (`tails`, the bands of the
// labels of one line down to their tails), where "Brittany" stood on "Centre-Val de Loire" by a pixel.
bool takeCategoryLabel(const DrawEnv* env, ShownLabels& shown, ShownLabels& tails, const Box& box,
                       const std::optional<Box>& inked, const char* text, int16_t em) {
  if (!brokenOverLines(box, em)) {
    Box band = rowNameBand(env, ShownLabels::inked(env, box, text, em));
    if (shown.covers(band)) return false;
    shown.keep(band);
    tails.keep(withTails(band, text, em));
    return true;
  }
  const Box band = rowNameBand(env, inked.value_or(box));
  if (shown.covers(band) || tails.covers(band)) return false;
  shown.keep(band);
  return true;
}

// A cut start of `whole` with the cut mark after it, taken back to the words before a piece of one or two
// letters of a word that it ends in after other words (see cutToCell); as it stands where it ends otherwise,
// where the words before the piece hold no letter, or where another of `names` starts with them, which the
// name would then read as ("River..." of "River Tees" beside "River Nent").
String withoutAPieceOfAWord(std::string_view whole, String cut, const ScaleLabels* names) {
  const std::string_view mark = kCutMark;
  if (!std::string_view(cut).ends_with(mark)) return cut;
  std::string_view kept = std::string_view(cut).substr(0, cut.size() - mark.size());
  while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
  if (kept.empty() || kept.size() >= whole.size() || !whole.starts_with(kept) ||
      !isLetter(whole[kept.size()]))
    return cut;
  const size_t blank = kept.find_last_of(' ');
  if (blank == std::string_view::npos) return cut;
  constexpr size_t kLongestPiece = 2;
  const std::string_view piece = kept.substr(blank + 1);
  if (piece.empty() || piece.size() > kLongestPiece || !std::ranges::all_of(piece, isLetter)) return cut;
  std::string_view back = kept.substr(0, blank);
  while (!back.empty() && back.back() == ' ') back.remove_suffix(1);
  if (std::ranges::none_of(back, isLetter)) return cut;
  for (int i = 0; names && i < names->count; ++i) {
    const std::string_view other = names->texts[i] ? names->texts[i] : "";
    if (other != whole && other.substr(other.starts_with('|') ? 1 : 0).starts_with(back)) return cut;
  }
  return withCutMark(back, kCutMark);
}

// The width and height of a label's text as the device sets it in a cell `w` device units wide.
struct TextExtent {
  int32_t width = 0, height = 0;
};
TextExtent extentInCell(DrawEnv* env, const FontInst* font, const char* text, int16_t w, uint16_t wrap) {
  TextExtent e;
  Get2DTextSize(env, font, text, std::max<int16_t>(w, 0), wrap, &e.width, &e.height);
  return e;
}

// The same for a category label under or over the frame (`turned`, at a steep angle): a text that stands
// whole on one line in the cell on every device, as long as the common faces reach, takes no more than that
// length. Measured as broken within its cell, a name of 30 characters on one line took a box 57 pixels
// longer than its line at 800 by 600, and the first one's box, turned about its end, reached 23 pixels past
// the picture's left edge where its ink stood within it.
TextExtent labelExtent(DrawEnv* env, const FontInst* font, const char* text, int16_t w, uint16_t& wrap,
                       bool turned) {
  if (turned && wrap && steepAngle(normalisedAngle(font))) {
    if (const int32_t reach = faceReach(env, *font, text); reach <= w) {
      wrap = 0;
      return {reach, extentInCell(env, font, text, w, 0).height};
    }
  }
  return extentInCell(env, font, text, w, wrap);
}

// The text of a category label on one line beside a vertical axis in a cell `w` device units wide: as it
// stands where it fits the cell, else cut to the cell and kept in `cut`, where a word longer than the cell
// ran past the room beside the frame and off the picture. Whether it fits and where it is cut are judged by
// the length as the common faces advance it, no shorter than any device sets it (faceReach), the same on
// every device: by each device's own, guide names at 640 by 480 read "Bourgogne-Franche-C..." on the bitmap
// and "Bourgogne-Franche-..." in the SVG, and by the length that counts every small letter as wide as the
// widest, names that fitted every device were cut, "Very urgent" to "Very urg...". Judged by the advances
// each rounded to a whole pixel, as the raster devices set them, names of hours and tariffs cut to a cell
// 165 pixels wide at 800 by 600 ran 2 pixels past the picture's left edge in the SVG, which sets them as
// they are. And at the height at which the raster devices set the font, a whole number of pixels
// (wholePixelFaceReach): a chart laid out for 640 by 480 and drawn at 320 by 240 set its row names at 6.6
// pixels, which the bitmap and cairo set at 7, and a name cut to its cell of 68 pixels stood 72 long there,
// 2 pixels into the turned axis title beyond the names.
//
// A cut that keeps a word and drops the number after it keeps that number with the word where the room up to
// the picture's edge or the title beyond the names, `reach`, holds them and the mark: ten feeders' rows at
// 320 by 240 read "Feeder 1 ..." to "Feeder 9 ..." and the last, a digit wider, "Feeder...", which told no
// row; it reads "Feeder 10 ...".
//
// A cut that ends in a piece of one or two letters of a word after other words, which reads as no word, goes
// back to the words before it, as a legend's names do: a depot's row at 522 by 391 read "Zone 12 north,
// y..." of "yard"; it reads "Zone 12 north,...". A piece of three letters or more stays ("... yar...").
const char* cutToCell(DrawEnv* env, const FontInst& font, const char* text, int16_t w, int32_t reach,
                      const ScaleLabels* names, String& cut) {
  const auto fits = [&](const char* start) { return wholePixelFaceReach(env, font, start) <= w; };
  if (w <= 0 || fits(text)) return text;
  cut = withoutAPieceOfAWord(text, longestFittingStart(text, kCutMark, fits), names);
  const std::string_view whole(text);
  size_t kept = cut.size() >= std::strlen(kCutMark) ? cut.size() - std::strlen(kCutMark) : 0;
  while (kept > 0 && cut[kept - 1] == ' ') --kept;
  size_t from = kept;
  while (from < whole.size() && whole[from] == ' ') ++from;
  const Vector<bool> inNumber = numberCharacters(whole);
  if (kept == 0 || from == kept || from >= whole.size() || !inNumber[from]) return cut.c_str();
  size_t end = from;
  while (end < whole.size() && inNumber[end]) ++end;
  String withNumber = end < whole.size() ? withCutMark(whole.substr(0, end), kCutMark) : String(whole);
  if (wholePixelFaceReach(env, font, withNumber.c_str()) <= reach) cut = std::move(withNumber);
  return cut.c_str();
}

// How far the ink of a name drawn beside its row reaches up and down from its anchor (device units), its
// lines centred on the anchor (inkOfLinesAbout); and
// the widest space between the ink of two of its lines, from the tails of the upper where it has any to the
// capitals of the lower (none on one line).
struct RowInk {
  double up = 0, down = 0, betweenLines = 0;
};
RowInk inkAboutItsRow(const DrawEnv* env, const FontInst& font, const char* drawn) {
  const double em = nominalEm(env, font), step = furthestLineStep(env, font);
  // A line of small letters alone, without capitals, figures or letters that reach up, inks from the top of
  // its small letters, a fifth of a height below the capitals: "east" under "Airport cargo, apron".
  const auto lowTop = [&](const char* line) {
    return std::strspn(line, "acegmnopqrsuvwxyz ,.;:-") == std::strlen(line) ? em / 5 : 0.0;
  };
  RowInk ink;
  double count = 1;
  for (const char* feed = std::strchr(drawn, '\n'); feed; feed = std::strchr(drawn, '\n')) {
    const String line(drawn, size_t(feed - drawn)), next(feed + 1, std::strcspn(feed + 1, "\n"));
    ink.betweenLines = std::max(ink.betweenLines, step - 2 * halfInkedHeight(em) -
                                                      tailsBelow(line.c_str(), em) + lowTop(next.c_str()));
    drawn = feed + 1;
    ++count;
  }
  const InkReach reach = inkOfLinesAbout(env, font, count, drawn, 0.5);
  ink.up = -reach.top;
  ink.down = reach.bottom;
  return ink;
}

// The names of the rows next to a name beside a vertical axis, each as far from its anchor (device units)
// and inking as far about its own as it does drawn on its own (inkAboutItsRow).
struct NextRow {
  double apart = 0;
  RowInk ink;
};
struct NextRows {
  std::optional<NextRow> above, below;
};

// Whether a name beside its row, drawn as `drawn`, reads apart from the names of the rows next to it,
// `next`: where it or the next stands broken over lines, the space between their ink is at least two pixels
// more than the widest space between two lines of either (inkAboutItsRow), on any device. Rows no further
// apart than two names' ink and a pixel set the last line of one name as near the first of the next as to
// its own: "Riverside, pumping" over "station" stood 2 pixels over "Airport cargo, apron" over "east" in rows
// 27 pixels apart, where its own lines stood 4 apart, and read "station Airport cargo, apron".
bool readsApartFromTheNextRows(const DrawEnv* env, const FontInst& font, const char* drawn,
                               const NextRows& next) {
  if (!std::strchr(drawn, '\n')) return true;
  const RowInk own = inkAboutItsRow(env, font, drawn);
  const auto clear = [&](const NextRow& row, double reach) {
    return row.apart - reach >= std::max(own.betweenLines, row.ink.betweenLines) + 2;
  };
  return (!next.above || clear(*next.above, next.above->ink.down + own.up)) &&
         (!next.below || clear(*next.below, own.down + next.below->ink.up));
}

// How a category label beside a vertical axis is drawn in its cell `w` device units wide and its row, the
// room's slot high: broken over the lines that stand in the row (linesInTheirRow, else linesSetInTheirRow,
// drawn as they are) and read apart from the names of the rows next to it, `next`, where it is given them
// (readsApartFromTheNextRows), else on one line, cut to the cell (cutToCell), its text kept in `kept`. A
// label on one line is drawn without breaking, so that no device breaks it again by its own measure. A label
// that its face holds on one line within the cell and the room up to a title beyond the names stays on one
// line, as a single word of that length does: broken by the splitter's measure, which counts it longer,
// "Kitchen fit" stood on two lines at 320 by 240 over "Decorating", which is wider and stood whole on one
// line in the same column. It is judged by the length by which the cut is (wholePixelFaceReach): kept on one
// line by the faces' advances at 6.6 pixels, a name laid out for 640 by 480 and drawn at 320 by 240 was then
// cut as the raster devices set it at 7, "Plastering the land...", where "Plastering and sanding", longer,
// stood whole on two lines in a row as high.
using DrawnText = std::pair<const char*, uint16_t>;  // the text, and whether it breaks within the cell
DrawnText besideItsRow(DrawEnv* env, const FontInst& font, const char* text, int16_t w, uint16_t wrap,
                       const LabelRoom& room, const NextRows* next, String& kept) {
  const auto holdsOneLine = [&] {
    const int32_t length = wholePixelFaceReach(env, font, text);
    return std::strchr(text, '\n') == nullptr && length <= w && (room.reach <= 0 || length <= room.reach);
  };
  // On one line it is cut no further out than the title beyond the names: names too many for their rows
  // to break in, which the layout kept the width of the widest of them broken over lines, ran over the
  // turned title beside them, cut only within the whole share of the page that they break within.
  const int16_t cut = room.upToTitle > 0 ? saturate<int16_t>(std::min<int32_t>(w, room.upToTitle)) : w;
  if (wrap && !holdsOneLine()) {
    const auto readsApart = [&] {
      return !next || readsApartFromTheNextRows(env, font, kept.c_str(), *next);
    };
    // A capital alone on the last line goes down with the word before it where those lines stand in the
    // row and read apart (keepingALoneCapitalWithItsWord); else the lines stand as broken, so that the name
    // is cut no shorter for it.
    for (const bool capitalDown : {true, false}) {
      if (capitalDown && !endsInALoneCapital(text)) continue;
      kept = linesInTheirRow(env, font, text, w, wrap, room.slot, capitalDown);
      if (!kept.empty() && readsApart()) return {kept.c_str(), wrap};
      kept = linesSetInTheirRow(env, font, text, w, cut, room.slot, capitalDown);
      if (!kept.empty() && readsApart()) return {kept.c_str(), 0};
    }
  }
  return {cutToCell(env, font, text, cut, room.reach, room.names, kept), 0};
}

// A level label's lines broken within `room` device units by the nominal measure, its numbers kept with
// their words (keepingNumbersWithTheirWords).
NominalLines brokenWithin(const DrawEnv* env, const FontInst& font, const char* text, int32_t room,
                          uint16_t wrap) {
  return keepingNumbersWithTheirWords(env, font, text, nominalLabelLines(env, font, text, room, wrap), room,
                                      splitterWidth);
}

// The one width within which the level names of an axis under or over the frame break, so that the axis
// breaks its names alike: where a name breaks over lines in its cell, a name that stands on one line there,
// wider than the widest line of those and less than its font's height from the next name on either side,
// breaks too, within that width, where it then takes no more lines than they do and each line fits the cell.
// Broken only where they did not fit their cells, a year's weeks read "29" over "Dec" and "26" over "Jan" but
// "7 Sep 5 Oct 2 Nov" on one line, 6 to 8 pixels apart, names that read as one run; names on one line that
// stand well apart ("Cost of goods sold" beside "Gross margin") keep it.
class LevelNameLines {
 public:
  LevelNameLines(const DrawEnv* env, const FontInst& font, const ScaleLabels& list, int n, int16_t w,
                 uint16_t wrap)
      : crowded_(size_t(std::max(n, 0)), false) {
    if (!wrap || w <= 0 || GetFontAngle(&font) != 0) return;
    struct Name {
      int i;
      double middle, width;
    };
    Vector<Name> names;
    for (int i = 0; i < n; ++i) {
      const char* text = list.texts[i] ? list.texts[i] : "";
      if (text[0] == '|') ++text;
      if (text[0] == '\0') continue;
      const NominalLines lines = brokenWithin(env, font, text, w, wrap);
      names.push_back({i, double(vdScaleWidth(env, list.positions[i])), double(lines.widest())});
      if (lines.count < 2 || std::strchr(text, '\n')) continue;
      width_ = std::max(width_, lines.widest());
      most_ = std::max(most_, lines.count);
    }
    const double em = nominalEm(env, font);
    for (size_t k = 0; k < names.size(); ++k)
      for (const size_t j : {k - 1, k + 1})
        if (j < names.size() &&
            std::abs(names[j].middle - names[k].middle) - (names[j].width + names[k].width) / 2 < em)
          crowded_[size_t(names[k].i)] = true;
  }

  // The lines of name `i`, `text`, which stands on `inCell` in its cell `w` wide.
  NominalLines linesOf(const DrawEnv* env, const FontInst& font, int i, const char* text, int16_t w,
                       uint16_t wrap, const NominalLines& inCell) const {
    if (most_ < 2 || inCell.count != 1 || width_ <= 0 || i < 0 || size_t(i) >= crowded_.size() ||
        !crowded_[size_t(i)] || std::strchr(text, '\n'))
      return inCell;
    const NominalLines lines = brokenWithin(env, font, text, width_, wrap);
    return lines.count >= 2 && lines.count <= most_ && lines.widest() <= w ? lines : inCell;
  }

 private:
  Vector<bool> crowded_;
  int32_t width_ = 0;
  uint32_t most_ = 0;
};

// How the level category names under or over the frame of `axis` break (`level`), wrapped as their fit mode
// asks, and none elsewhere. Staggered
// names stand apart from the next on their row by the other rows' names, and keep their lines.
LevelNameLines levelNameLines(const DrawEnv* env, const FontInst& font, const AxisRecord& axis,
                              const ScaleLabels& list, int16_t w, bool level) {
  if (!level || axis.staggerRows > 1) return {env, font, list, 0, 0, 0};
  return {env, font, list, list.count - 1, w, mayWrap(&font) ? uint16_t{1} : uint16_t{0}};
}

// How a category label is drawn in its cell `w` device units wide: beside a vertical axis (`vertical`) as
// it stands in its row, the room's slot high (besideItsRow); level under or over the frame on the lines that
// every device breaks it into within the cell, kept in `kept`, so that no device breaks it again within its
// box by a width of its own (the raster devices count the box's right edge in, the vector device does not,
// and "Planned dates from the baseline" under a pie-bar's bar at 500 by 375 stood on four lines on the
// raster devices and on five in the SVG), its numbers kept with their words (keepingNumbersWithTheirWords:
// "Brackenbottom organic dairy, field" over "7" at 1600 by 1200); turned, whole on
// one line where it stands so within its cell at the length at which the layout measured it
// (turnedLabelWraps).
//
// Level under or over the frame, a label is broken within the axis's line width, `alike`, where the axis
// gives one (LevelNameLines), as the axis's name `index`.
DrawnText categoryLabelText(DrawEnv* env, const FontInst& font, const char* text, int16_t w, uint16_t wrap,
                            bool vertical, const LabelRoom& room, const NextRows* next, String& kept,
                            const LevelNameLines* alike, int index) {
  if (vertical) return besideItsRow(env, font, text, w, wrap, room, next, kept);
  if (GetFontAngle(&font) == 0) {
    if (!wrap || w <= 0) return {text, wrap};
    const NominalLines inCell = brokenWithin(env, font, text, w, wrap);
    const NominalLines lines = alike ? alike->linesOf(env, font, index, text, w, wrap, inCell) : inCell;
    kept = joinedLines(text, lines);
    return {kept.c_str(), wrap};
  }
  return {text, turnedLabelWraps(env, font, text, std::min<int32_t>(w, turnedLineLength(env, true)), wrap)};
}

// The box that `box` takes once the device turns it by the font's angle about `anchor` (device units, y
// down), as the devices turn a label's text; its edges may stand between whole units.
struct TurnedExtent {
  double left, top, right, bottom;
};

TurnedExtent turnedExtent(const FontInst* font, const TurnedExtent& box, Point anchor) {
  const double radians = normalisedAngle(font) * kPi / 180, c = std::cos(radians), s = std::sin(radians);
  constexpr double kFar = std::numeric_limits<double>::max();
  TurnedExtent e{kFar, kFar, -kFar, -kFar};
  for (const double x : {box.left, box.right})
    for (const double y : {box.top, box.bottom}) {
      const double dx = x - anchor.x, dy = y - anchor.y;
      const double tx = anchor.x + dx * c + dy * s, ty = anchor.y - dx * s + dy * c;
      e.left = std::min(e.left, tx);
      e.right = std::max(e.right, tx);
      e.top = std::min(e.top, ty);
      e.bottom = std::max(e.bottom, ty);
    }
  return e;
}

// The same for a box of whole device units.
TurnedExtent turnedExtent(const FontInst* font, const Rect& box, Point anchor) {
  return turnedExtent(
      font, TurnedExtent{double(box.left), double(box.top), double(box.right), double(box.bottom)}, anchor);
}

// The box of a category label turned upright as the texts drawn after it judge it (virtual units): its box
// turned about its anchor as the devices turn it, less the leading of a line on either side.
Box turnedUprightBand(DrawEnv* env, const FontInst* font, const LabelPlacement& place) {
  const int a = normalisedAngle(font);
  const TurnedExtent e = turnedExtent(font, place.box, place.anchor);
  const double em = std::abs(double(vdScaleHeight(env, font->size)));
  const double leading = em / 8;
  double left = e.left + leading, right = e.right - leading;
  if (rightAngle(a) && !brokenOverLines(heightOf(place.box), em)) {
    // One line turned a quarter stands across as thick as the nominal line, about its middle, which every
    // device sets alike: each device's own line height set the first label against the value scale's "0"
    // at the frame's corner on the raster devices and a pixel clear of it in the SVG.
    const double middle = (e.left + e.right) / 2, half = nominalLineAdvance(env, *font) / 2 - leading;
    left = middle - half, right = middle + half;
  }
  Rect band{saturate<int32_t>(std::floor(left)), saturate<int32_t>(std::floor(e.top)),
            saturate<int32_t>(std::ceil(right)), saturate<int32_t>(std::ceil(e.bottom))};
  dvRect(env, &band);
  Box turned{};
  xRectToBox(&turned, &band);
  return turned;
}

// Whether a label turned upright under a horizontal axis covers one of the first `earlier` labels that the
// drawing kept, those of the axes drawn before it, or stands less than `clearances` pixels off one: at the
// frame's corner a value axis's end label, centred on the frame's edge, reaches half its height towards the
// labels under the frame, and with a large font beyond where they start.
bool coversAnEarlierAxisLabel(DrawEnv* env, const FontInst* font, const LabelPlacement& place, size_t earlier,
                              int clearances) {
  if (earlier == 0 || clearances < 1 || !nearlyVertical(normalisedAngle(font))) return false;
  // Along its lines a turned label keeps a pixel more: a renderer sets a line a little longer than the
  // device measured it, and "quarter..." on the second line of a name turned up under the frame inked a
  // pixel into the second value scale's "0" at the frame's corner in the SVG, 1.4 pixels off by the band.
  Box band = turnedUprightBand(env, font, place);
  for (int k = 0; k < clearances; ++k) band = ShownLabels::withClearance(env, band);
  const int32_t along = std::abs(int32_t{dvScaleHeight(env, 1)});
  band.top = saturate<int16_t>(int32_t{band.top} + along);
  band.bottom = saturate<int16_t>(int32_t{band.bottom} - along);
  return DrawnAxisLabels::coverAmongFirst(earlier, band);
}

// A turned label as the turned labels judge it: where its placement turns it, and how thick its lines ink
// by the measure that every device shares, so that every device leaves out the same labels: as high as its
// lines ink (inkedLinesHeight), from the band of its digits and capitals down to the tails of its last line
// where it has any. Judged by its lines' height less a quarter of the font's size, a line of digits counted
// 13 pixels of a 13-pixel font where it inks 10, and the hours of a day at 320 by 240 showed every fourth
// where every second stood two spaces clear; with no room kept for tails, "Branch 13 of the eastern regio"
// and "Branch 15 ..." turned by 45 degrees in 600 by 800 covered one another by a pixel.
struct TurnedInk {
  Point anchor{};
  int32_t ink = 0;
  bool broken = false;  // it stands on two lines or more
};

TurnedInk turnedInk(DrawEnv* env, const FontInst* font, const LabelPlacement& place, const char* text,
                    int16_t w) {
  const TurnedThickness thick = turnedThickness(env, *font, text, w, place.wrap);
  return {place.anchor, std::max(saturate<int32_t>(std::ceil(thick.ink)), int32_t{1}), thick.broken};
}

// Whether two labels turned alike by the font's angle stand a space of their font apart along their axis,
// two where either is broken over lines, as level labels keep two where a label's words stand a space apart
// on its line (scaleLabelSpace), so that two labels stand further apart than the lines of one: the last
// line of "Mon 1 of the / quarterly / report." stood 4 pixels from the first of the next name, nearer than
// its own lines stood, and the six lines read as one name. They run side by side, as far apart as their
// anchors stand across the direction in which they run; the thicker one's ink takes that much of it, and what
// is left, measured along the axis from one anchor to the other, is the clear between them. Turned by 45
// degrees, a pixel across their lines is more along the axis.
bool turnedApart(DrawEnv* env, const FontInst* font, const TurnedInk& a, const TurnedInk& b) {
  const double radians = normalisedAngle(font) * kPi / 180;
  const double dx = double(b.anchor.x) - a.anchor.x, dy = double(b.anchor.y) - a.anchor.y;
  // The device's y runs down, so the direction of the text is (cos, -sin).
  const double across = std::fabs(dx * -std::sin(radians) - dy * std::cos(radians));
  const double clear = across - std::max(a.ink, b.ink);
  if (clear <= 0) return false;
  const double space = scaleLabelSpace(nominalEm(env, *font), a.broken || b.broken);
  return clear * std::hypot(dx, dy) >= space * across;
}

// How far a category label turned under a horizontal axis, placed as `place`, inks on the device down and to
// the left (device units, y down), by the measure that every device shares: each of its lines as the device
// breaks them within its box, no shorter than any device draws it (faceReach, and for a label turned upright
// wholePixelFaceReach, as the raster devices set its font, a whole number of pixels high), inking from the
// capitals, an eighth of a height below the line's top, down to the band of its digits and to the tails of
// its first character, which stands lowest once the line turns; set against the box's right end where the
// lines stand right-aligned, as turned labels stand against the axis, else anywhere along the box, and turned
// with it about the anchor. Measured by the device's box, a name broken over two lines counted as long as the
// whole box, 13 pixels longer than its longest line, and the layout kept that much bare under the names.
// Measured by the faces' advances alone, "(Phylloscopus trochilus)" turned upright at 6.6 pixels counted 70
// pixels long, where the bitmap and cairo set it at 7 and ink it 79 long, and it ran 2 pixels into the groups
// title under it.
TurnedExtent turnedLabelInk(DrawEnv* env, const FontInst& font, const LabelPlacement& place,
                            const char* text) {
  const Rect& box = place.box;
  const int32_t width = std::max<int32_t>(box.right - box.left, 0);
  const NominalLines lines = nominalLabelLines(env, font, text, place.wrap ? width : 0, place.wrap);
  const double em = nominalEm(env, font), advance = nominalLineAdvance(env, font);
  const bool upright = rightAngle(normalisedAngle(&font));
  constexpr double kFar = std::numeric_limits<double>::max();
  TurnedExtent reach{kFar, kFar, -kFar, -kFar};
  for (uint32_t i = 0; i < lines.count; ++i) {
    const String line(text + lines.line[i].offset, lines.line[i].length);
    const double faces = faceReachUnrounded(env, font, line.c_str());
    const double length =
        upright ? std::max(faces, double(wholePixelFaceReach(env, font, line.c_str()))) : faces;
    const double top = box.top + em / 8 + i * advance;
    const double bottom = top + 2 * halfInkedHeight(em) + tailsBelow(line.substr(0, 1).c_str(), em);
    TurnedExtent ink{box.right - length, top, double(box.right), bottom};
    if (font.hAlign != KX_TEXT_RIGHT) {
      ink.left = std::min<double>(box.left, ink.left);
      ink.right = std::max(double(box.right), box.left + length);
    }
    const TurnedExtent e = turnedExtent(&font, ink, place.anchor);
    reach = {std::min(reach.left, e.left), std::min(reach.top, e.top), std::max(reach.right, e.right),
             std::max(reach.bottom, e.bottom)};
  }
  return reach;
}

// The series and group under which label i is found.
struct LabelIds {
  int16_t series, group;
};

LabelIds labelIds(const ScaleLabels& list, int16_t side, int i, int linesPerLabel, bool categoryLabels) {
  const int category = i / linesPerLabel;
  const int group = categoryLabels ? list.firstGroup + std::max<int>(list.groupStep, 1) * category : category;
  return {saturate<int16_t>((side == 0 ? kLowSideLabelIds : kHighSideLabelIds) - i),
          saturate<int16_t>(group)};
}

// A category cell under the size lock on a vertical axis is no wider than its widest label.
int16_t widestLabelCell(DrawEnv* env, const FontInst* font, const ScaleLabels& list, int n, int16_t w) {
  int32_t widest = 0;
  for (int i = 0; i < n; ++i) {
    int32_t tw = 0, th = 0;
    if (list.texts[i]) Get2DTextSize(env, font, list.texts[i], std::max<int16_t>(w, 0), 0, &tw, &th);
    widest = std::max(widest, tw);
  }
  return saturate<int16_t>(std::min<int32_t>(w, widest + 1));
}

// Where a label stands, from the text it shows ("|" asks for red and is not drawn; the list keeps it, for
// the other side's labels).
struct Placed {
  LabelPlacement place;
  Box textBox;
  // The box that its text takes, by which it gives way: it runs on past a box narrower than it; a category
  // label beside a vertical axis, as high as its lines by the nominal measure (nominalBoxOfLines).
  Box judged;
  // For a category label beside a vertical axis broken over lines, the band by which it gives way: the band
  // its lines ink on any device (inkOfLinesSet).
  std::optional<Box> inked;
  const char* text;
  FontInst* font;
  LabelIds ids;
  bool visible;
};

// Label i of `list`: its text and wrap as it is drawn in its cell `w` device units wide at its place along
// the axis in the band `band` (categoryLabelText), in its row's room there (roomOfItsRow), beside the names
// of the rows next to it, `next`, where it is given them, and as the axis breaks its level names (`alike`).
void nameInItsRoom(DrawEnv* env, Placed& p, int16_t w, bool vertical, const LabelRoom& room, const Rect& band,
                   const ScaleLabels& list, int i, const NextRows* next, String& kept,
                   const LevelNameLines* alike) {
  const LabelRoom row = roomOfItsRow(env, *p.font, p.text, room, band, list.positions[i], vertical);
  std::tie(p.text, p.place.wrap) =
      categoryLabelText(env, *p.font, p.text, w, p.place.wrap, vertical, row, next, kept, alike, i);
}

// The names of the rows next to the name of row `i` of `list` beside a vertical axis in the band `band`: the
// name of row i - 1 as it is drawn, `inks[i - 1]`, and that of row i + 1 on one line, the least it takes.
// Each row's name is settled after the one before it, so that of two names of two lines too near to read
// apart only the second is cut to one line: judged each against the other drawn on its own, the wards
// "Cardiology outpatients" and "Orthopaedics (hip and knee)" at 480 by 360 were both cut. A row without a
// name has none.
NextRows rowsNextTo(const DrawEnv* env, const FontInst& font, const ScaleLabels& list, int i,
                    const Rect& band, const Vector<std::optional<RowInk>>& inks) {
  const auto textOf = [&](int j) {
    const char* text = list.texts[j] ? list.texts[j] : "";
    return text[0] == '|' ? text + 1 : text;
  };
  const auto yOf = [&](int j) { return double(band.bottom) - vdScaleHeight(env, list.positions[j]); };
  const double em = nominalEm(env, font);
  NextRows next;
  for (const int j : {i - 1, i + 1}) {
    if (j < 0 || j >= list.count - 1 || textOf(j)[0] == '\0') continue;
    const RowInk oneLine{halfInkedHeight(em), halfInkedHeight(em) + tailsBelow(textOf(j), em), 0};
    const RowInk ink = j < i && inks[size_t(j)] ? *inks[size_t(j)] : oneLine;
    const double apart = yOf(j) - yOf(i);
    (apart < 0 ? next.above : next.below) = NextRow{std::abs(apart), ink};
  }
  return next;
}

// The category labels of an axis as they are drawn: each one's text where it is cut or broken, and beside a
// vertical axis the ink of each name about its row. There each name is settled after the one before it
// (rowsNextTo), in order.
class CategoryNames {
 public:
  CategoryNames(int n, LevelNameLines alike)
      : kept_(size_t(n), String()), inks_(size_t(n)), alike_(std::move(alike)) {}

  // Label i of `list` as it is drawn (nameInItsRoom), beside a vertical axis beside the names of the rows
  // next to it.
  void name(DrawEnv* env, Placed& p, int16_t w, bool vertical, const LabelRoom& room, const Rect& band,
            const ScaleLabels& list, int i) {
    const std::optional<NextRows> next =
        vertical ? std::optional(rowsNextTo(env, *p.font, list, i, band, inks_)) : std::nullopt;
    LabelRoom named = room;
    if (vertical) named.names = &list;
    nameInItsRoom(env, p, w, vertical, named, band, list, i, next ? &*next : nullptr, kept_[size_t(i)],
                  &alike_);
    if (vertical) inks_[size_t(i)] = inkAboutItsRow(env, *p.font, p.text);
  }

  // Settles the `n` names in order, placing each (`placeLabel`) after the one before it.
  template <class PlaceLabel>
  void settle(int n, PlaceLabel placeLabel) {
    for (int i = 0; i < n; ++i) placeLabel(i, int16_t{0});
  }

 private:
  Vector<String> kept_;
  Vector<std::optional<RowInk>> inks_;
  LevelNameLines alike_;
};

Box virtualBoxOf(DrawEnv* env, Rect box);

// The turned labels of an axis. They show at the least step at which each label kept, every step-th from the
// first, stands a space apart from the next one kept (evenStepWhere, by turnedApart), so that the labels
// shown stay evenly stepped, where labels giving way one by one read "0 2 6 8 12"; a category label gives way
// as well to the labels of the axes drawn before the category axis. `placedAt` gives label i as placed. A
// label without a text is not counted in the step: where only the first day of each month is named, the step
// is one of named days, each judged against the next named one, where a step of days lost the months whose
// first day it did not land on.
class TurnedLabels {
 public:
  template <class PlacedAt>
  TurnedLabels(DrawEnv* env, const FontInst* font, int n, int16_t w, PlacedAt placedAt)
      : turned_(GetFontAngle(font) != 0) {
    if (!turned_) return;
    Vector<std::optional<TurnedInk>> inks;
    for (int i = 0; i < n; ++i) {
      const Placed p = placedAt(i);
      if (p.text[0] == '\0') {
        rank_.push_back(-1);
        continue;
      }
      rank_.push_back(int(inks.size()));
      inks.push_back(p.visible ? std::optional(turnedInk(env, p.font, p.place, p.text, w)) : std::nullopt);
    }
    every_ = evenStepWhere(
                 int(inks.size()), false,
                 [&](int i, int j) {
                   const auto &a = inks[size_t(i)], &b = inks[size_t(j)];
                   return !a || !b || turnedApart(env, font, *a, *b);
                 },
                 [](int) { return false; })
                 .step;
  }
  bool turned() const { return turned_; }
  // Whether label i, placed as `p`, gives way; with `clearances` of 1 or more also to a label of an axis
  // drawn before it that it stands less than that many pixels off.
  bool givesWay(DrawEnv* env, const Placed& p, int i, int clearances) const {
    const int rank = rank_[size_t(i)];
    return rank < 0 || rank % every_ != 0 ||
           coversAnEarlierAxisLabel(env, p.font, p.place, earlier_, clearances);
  }
  // Whether label i gives way where it stands and where the first label moved down would (`p` is moved
  // there where it stands clear).
  bool leavesOut(DrawEnv* env, Placed& p, int i, int clearances) const {
    return givesWay(env, p, i, clearances) && !(clearances > 0 && keptMovedDown(env, p, i, clearances));
  }
  // Whether the first label kept, which covers a label of an axis drawn before it, stands clear of
  // them moved down along its line, a pixel at a time by up to a line of its font, with its foot a pixel
  // within the picture: `p` is moved there. The value scale's end label at the frame's corner hangs half its
  // height below the frame, and where the labels' first name, centred on the first group, is thicker than
  // that group's slot, it reaches under that label: on a Pareto chart of 40 causes at 320 by 240 the cause
  // of the largest total was left out. Judged by the band that every device judges (turnedUprightBand).
  bool keptMovedDown(DrawEnv* env, Placed& p, int i, int clearances) const {
    const int rank = rank_[size_t(i)];
    if (rank != 0 || !nearlyVertical(normalisedAngle(p.font))) return false;
    const int32_t line = std::max(saturate<int32_t>(std::ceil(nominalLineAdvance(env, *p.font))), 1);
    const int32_t foot = deviceRect(env).bottom - 1;
    LabelPlacement moved = p.place;
    for (int32_t dy = 1; dy <= line; ++dy) {
      moved.anchor.y = p.place.anchor.y + dy;
      moved.box.top = p.place.box.top + dy;
      moved.box.bottom = p.place.box.bottom + dy;
      if (turnedExtent(p.font, moved.box, moved.anchor).bottom > foot) return false;
      if (coversAnEarlierAxisLabel(env, p.font, moved, earlier_, clearances)) continue;
      p.place = moved;
      p.textBox = virtualBoxOf(env, moved.box);
      return true;
    }
    return false;
  }

 private:
  bool turned_;
  int every_ = 1;
  Vector<int> rank_;  // each label's place among those with a text, -1 for one without
  size_t earlier_ = DrawnAxisLabels::count();
};

// How many pixels turned label i keeps off the labels of the axes drawn before it (TurnedLabels::givesWay):
// a category label one; the first turned label of a value scale under the frame, its date or number at the
// frame's corner beside the other scale's end label, two: the SVG's "Jan 2023" turned under the frame of a
// chart at 320 by 240 stood less than a pixel and a half off the value scale's "0%" at its corner and read
// as touching it. The value scale's other labels are not judged by the other axes' labels.
int offEarlierAxes(bool categoryLabels, bool vertical, int16_t side, int i) {
  if (categoryLabels) return 1;
  return !vertical && side == 0 && i == 0 ? 2 : 0;
}

// The virtual box that a label's text takes on the device, from the box it is placed in (device units): a
// text wider than its box runs on from the box's left edge for its whole width `textWidth`.
Box boxOfText(DrawEnv* env, Rect box, int32_t textWidth) {
  box.right = std::max<int32_t>(box.right, box.left + textWidth);
  dvRect(env, &box);
  Box text{};
  xRectToBox(&text, &box);
  return text;
}

// How far down its box a label's anchor stands, as a share of its height: none, a half or all.
double heldShare(const LabelPlacement& place) {
  const Rect& r = place.box;
  return r.bottom > r.top
             ? std::clamp(std::round(2.0 * (place.anchor.y - r.top) / (r.bottom - r.top)) / 2, 0.0, 1.0)
             : 0.5;
}

// The box by which a category label beside a vertical axis gives way (virtual units): as high as the lines
// that every device breaks its text into in its cell `w` device units wide (nominalLabelLines), a nominal
// line advance each, and standing on its anchor as the device's box stands on it, by its top, its middle or
// its foot; as wide as the device's box. The device's box is as high as its own lines, a pixel more or less
// than the nominal advance at some sizes: judged by it, the guide's waits for storage, named on two and
// three lines beside rows 28 pixels high at 300 by 300, showed all eight names on cairo, whose lines stand
// 9 pixels apart there, and every second one on the bitmap and in the SVG, whose lines stand 10 apart; at
// 480 by 360 on its page, with lines of 16 and 15 pixels, the other way round.
Box nominalBoxOfLines(DrawEnv* env, const Placed& p, int16_t w, int32_t textWidth) {
  Box box = boxOfText(env, p.place.box, textWidth);
  const NominalLines lines = nominalLabelLines(env, *p.font, p.text, std::max<int16_t>(w, 0), p.place.wrap);
  const double high =
      dvfScaleHeight(env, std::max<uint32_t>(lines.count, 1) * nominalLineAdvance(env, *p.font));
  const double held = heldShare(p.place);
  Rect anchor{p.place.anchor.x, p.place.anchor.y, p.place.anchor.x, p.place.anchor.y};
  dvRect(env, &anchor);
  const double top = anchor.top + held * high;
  box.top = saturate<int16_t>(std::lround(top));
  box.bottom = saturate<int16_t>(std::lround(top - high));
  return box;
}

// The band that the lines of a category label beside a vertical axis ink on any device (inkOfLinesAbout),
// broken as in nominalBoxOfLines and standing on its anchor as that box does (virtual units). Judged by their
// whole lines, leading and all, the stations of a frost chart, two lines each in rows 29 and 30 pixels apart
// at 600 by 450, showed every second station, and the sensors of a glasshouse's spectral map, in rows 30 and
// 31 apart at 640 by 480, every second sensor, where every name stands two pixels clear of the next on every
// device.
Box inkOfLinesSet(DrawEnv* env, const Placed& p, int16_t w, int32_t textWidth) {
  const NominalLines lines = nominalLabelLines(env, *p.font, p.text, std::max<int16_t>(w, 0), p.place.wrap);
  const String last = lines.count > 0 ? String(p.text + lines.line[lines.count - 1].offset,
                                               lines.line[lines.count - 1].length)
                                      : String(p.text);
  const InkReach ink =
      inkOfLinesAbout(env, *p.font, std::max<uint32_t>(lines.count, 1), last.c_str(), heldShare(p.place));
  Box box = boxOfText(env, p.place.box, textWidth);
  Rect anchor{p.place.anchor.x, p.place.anchor.y, p.place.anchor.x, p.place.anchor.y};
  dvRect(env, &anchor);
  box.top = saturate<int16_t>(std::lround(anchor.top - dvfScaleHeight(env, ink.top)));
  box.bottom = saturate<int16_t>(std::lround(anchor.top - dvfScaleHeight(env, ink.bottom)));
  return box;
}

// A category label beside a vertical axis is judged by the box of its lines (nominalBoxOfLines), and one
// broken over lines gives way by their ink on any device (inkOfLinesSet).
void judgeBesideItsRow(DrawEnv* env, Placed& p, int16_t w, int32_t textWidth) {
  p.judged = nominalBoxOfLines(env, p, w, textWidth);
  if (brokenOverLines(p.judged, p.font->size)) p.inked = inkOfLinesSet(env, p, w, textWidth);
}

// Whether a level category label as placed takes its place among those shown so far (takeCategoryLabel).
bool takeCategoryLabel(const DrawEnv* env, ShownLabels& shown, ShownLabels& tails, const Placed& p) {
  return takeCategoryLabel(env, shown, tails, p.judged, p.inked, p.text, p.font->size);
}

// The band that a drawn label of a scale, judged as its neighbours judge it, leaves to the texts drawn after
// it: held at the edge of its box that stands at its anchor, as the labels beside a vertical scale end at
// the scale (or start there beyond it), where every device sets that edge alike however long it measures the
// text. Taken about the middle of each device's own box, the band stood off that edge by half what the
// device's measure falls short of the nominal length, so that a point's label a space beyond the scale's
// "0.000000000004" gave way on the raster devices and stood in the SVG. A label centred up and down on its
// anchor, as one beside a vertical scale is on its tick, leaves its band about the anchor: its box, as high
// as the device sets a line, stood half a pixel lower on a device whose line is a pixel higher, and a
// stacked bar's label "-0.000000000002" a pixel above the scale's "-0.000000000002" gave way on cairo alone.
Box keptBand(const DrawEnv* env, const Placed& p) {
  const Point at = p.place.anchor;
  const Rect& r = p.place.box;
  const ShownLabels::Held held = at.x >= r.right  ? ShownLabels::Held::high
                                 : at.x <= r.left ? ShownLabels::Held::low
                                                  : ShownLabels::Held::middle;
  Box band = ShownLabels::inkedFrom(env, p.judged, p.text, p.font->size, held, ShownLabels::Held::middle);
  if (at.y <= r.top || at.y >= r.bottom || brokenOverLines(band, p.font->size)) return band;
  Point anchor = at;
  dvPoint(env, &anchor);
  const int32_t by = anchor.y - (int32_t{band.top} + band.bottom) / 2;
  band.top = saturate<int16_t>(band.top + by);
  band.bottom = saturate<int16_t>(band.bottom + by);
  return band;
}

// The box that a drawn label leaves to the texts drawn after it: a thinned label's band (keptBand), a label
// turned upright the band that every device turns alike (turnedUprightBand), any other its box on the device.
Box keptBox(DrawEnv* env, const Placed& p, bool thinned) {
  if (thinned) return keptBand(env, p);
  return nearlyVertical(normalisedAngle(p.font)) ? turnedUprightBand(env, p.font, p.place) : p.textBox;
}

// Leaves with TurnedLabelsReach how far a label turned under a horizontal axis, `under` it, inks down and to
// either side (turnedLabelInk), and how far down its box reaches.
void leaveTurnedReach(DrawEnv* env, const Placed& p, bool under) {
  if (!under || GetFontAngle(p.font) == 0) return;
  const TurnedExtent ink = turnedLabelInk(env, *p.font, p.place, p.text);
  if (ink.left <= ink.right)
    TurnedLabelsReach::reach(ink.left, ink.right, ink.bottom,
                             turnedExtent(p.font, p.place.box, p.place.anchor).bottom);
}

// The box by which a label of `measured` width (device units) on the device gives way, the box that its text
// takes (boxOfText); where it runs on past a box narrower than it from the box's left edge (`runsOn`), a
// level label of a value scale runs on as long as its band (scaleLabelLength), which every device judges
// alike. Judged by each device's own measure, the middle of such a label stood half the
// difference between the devices' measures apart, and a time scale's "Mar 01" gave way to "Feb 01" on the
// raster devices and stood between it and "Mar 29" in the SVG.
//
// A level label of a scale along a level axis (`aboutAnchor`) stands about its anchor, as wide as the device
// measures it, and is judged there, as long as its band: judged about the middle of each device's own box,
// its middle stood up to half a pixel apart from device to device, and the guide's release plan at 300 by
// 300 showed three dates on cairo and five in the SVG.
Box judgedBoxOfText(DrawEnv* env, const Placed& p, int32_t measured, bool runsOn, bool aboutAnchor) {
  const bool level = GetFontAngle(p.font) == 0;
  if (aboutAnchor && level) {
    const int32_t length = scaleLabelLength(env, p.font->size, p.text);
    Rect box = p.place.box;
    box.left = p.place.anchor.x - length / 2;
    box.right = box.left + length;
    return boxOfText(env, box, length);
  }
  return boxOfText(env, p.place.box,
                   runsOn && level ? scaleLabelLength(env, p.font->size, p.text) : measured);
}

// Whether a label `textWidth` wide stands in its cell `w` wide, as wide as the cell: a category label under
// or over the frame wider than its cell, or in a locked cell, and a scale's label beside a vertical axis
// wider than the room up to the picture's edge, unless turned steeply. A scale's label along a level axis
// keeps its own width about its tick, wider than its cell or not: cut to a cell 8 pixels wide between ticks 9
// pixels apart, "Jan 01", 37 pixels long, ran on from the cell's left edge and stood 16 pixels right of its
// date, and a click on it found the label only in the cell.
bool takesItsCell(const FontInst& font, int32_t textWidth, int16_t w, bool locked, bool vertical,
                  bool categoryLabels) {
  return (textWidth > w || locked) && !steepAngle(normalisedAngle(&font)) && categoryLabels != vertical;
}

// The band by which a shown label of a value scale gives way, where it is judged at all (`thinned`). A label
// of one line that stands over another beside a vertical axis (`stacked`) reaches down to its tails too, so
// that they do not stand on the capitals of the label under it, as the "p" of "18 Apr" stood on "25 Apr"
// and the "g" and "(" of a row's name on the next row's name, each by a pixel. The tails are judged by ink
// alone, without the pixel that the bands of two rows keep between them (rowNameBand, half a pixel on either
// side): counted with that pixel, a map's row names 13 pixels apart, whose tails stood a pixel clear of
// the capitals under them, showed every second name.
template <class Thinned>
ScaleBand judgedBand(const DrawEnv* env, const Placed& p, Thinned thinned, bool stacked) {
  if (!p.visible || !thinned(p)) return {};
  ScaleBand band(env, p.judged, p.text, p.font->size);
  if (p.inked) band.band = *p.inked;
  const int32_t rowsApart = 2 * std::max<int32_t>(dvScaleHeight(env, 1) / 2, 1);
  const int32_t tails = tailsBelow(p.text, std::abs(int32_t{p.font->size})) - rowsApart;
  if (stacked && tails > 0 && !brokenOverLines(p.judged, p.font->size))
    band.band.bottom = saturate<int16_t>(int32_t{band.band.bottom} - tails);
  return band;
}

// Whether a shown label of the value scale `owner` takes its place among those `shown` so far: by its band
// among its own scale's labels, and about its anchor, two pixels clear, among those of the other scales that
// share the list (ShownLabels::takeOnScaleOf).
bool takeScaleLabel(const DrawEnv* env, ShownLabels& shown, const Placed& p, int owner) {
  return shown.takeOnScaleOf(env, p.judged, keptBand(env, p), p.text, p.font->size, owner);
}

// Whether the end `end` of an axis stands where the bands of a split plot meet and their scales read
// different numbers (SharedAxisLabels::splitReadsTwoNumbersAt): such an end is not held, and so gives way.
// The start of an axis stands at the bottom (the left) of its box, whichever way its values run.
bool endAtDisagreeingSplit(const Box& labelBox, bool vertical, bool categoryLabels, int end) {
  const std::optional<int16_t> split = SharedAxisLabels::disagreeingSplit();
  if (!split || categoryLabels || end < 0) return false;
  const int16_t at =
      vertical ? (end == 0 ? labelBox.bottom : labelBox.top) : (end == 0 ? labelBox.left : labelBox.right);
  return at == *split;
}

// The two ends of a value scale, held before the labels between them, so that the labels show the whole
// range it spans: a label between gives way to an end it would cover, and on an axis of odd steps, where the
// first or last step can stand nearer its end than a whole step, also to such an end that it would crowd,
// leaving less than a digit's height clear between them. An end a whole step from its neighbour is crowded
// no more than any two labels a step apart.
class ScaleEnds {
 public:
  ScaleEnds(const ScaleLabels& list, const AxisRecord& axis, int n, bool categoryLabels, bool vertical,
            const Box& box)
      : list_(list),
        n_(n),
        ticks_(axis.nMajor + 2),
        vertical_(vertical),
        numeric_(!categoryLabels && n >= 3 && list.tickPositions),
        atTwoNumbersSplit_{endAtDisagreeingSplit(box, vertical, categoryLabels, 0),
                           endAtDisagreeingSplit(box, vertical, categoryLabels, 1)} {
    if (axis.bOddSteps != 0 && numeric_) short_ = {shortStep(0), shortStep(ticks_ - 2)};
  }

  // The end at which label i stands: 0 the start, 1 the far end, -1 neither (a skip can leave an end out).
  int endOf(int i) const {
    if (!numeric_) return -1;
    if (i == 0 && list_.positions[0] == list_.tickPositions[0]) return 0;
    if (i == n_ - 1 && list_.positions[i] == list_.tickPositions[ticks_ - 1]) return 1;
    return -1;
  }
  // Shows the end's label from now on, unless it covers one shown already or stands at a split where two
  // scales read different numbers.
  void hold(int end, const DrawEnv* env, ShownLabels& shown, const Placed& p, int owner) {
    held_[size_t(end)] = !atTwoNumbersSplit_[size_t(end)] && takeScaleLabel(env, shown, p, owner);
    band_[size_t(end)] = ShownLabels::inkedOnScale(env, p.judged, p.text, p.font->size);
  }
  bool held(int end) const { return held_[size_t(end)]; }
  // Whether the end stands a short step from its neighbour.
  bool shortAt(int end) const { return end >= 0 && short_[size_t(end)]; }
  bool crowded(const DrawEnv* env, const Box& box, const char* text, int16_t em) const {
    if (!short_[0] && !short_[1]) return false;
    const Box band = ShownLabels::inkedOnScale(env, box, text, em);
    constexpr std::array<size_t, 2> kEnds{0, 1};
    return std::ranges::any_of(
        kEnds, [&](size_t end) { return short_[end] && held_[end] && crowds(band_[end], band); });
  }
  // Whether the end's label `end`, held, would crowd the label `other` (crowded).
  bool wouldCrowd(const DrawEnv* env, const Placed& end, const Placed& other) const {
    return crowds(ShownLabels::inkedOnScale(env, end.judged, end.text, end.font->size),
                  ShownLabels::inkedOnScale(env, other.judged, other.text, other.font->size));
  }

 private:
  // Whether an end inked in `e` leaves less than a digit's height (band's) clear of a label inked in `band`.
  bool crowds(const Box& e, const Box& band) const {
    const int32_t clear = distanceBetween(band.top, band.bottom);
    const Box near =
        vertical_
            ? Box{e.left, saturate<int16_t>(e.top + clear), e.right, saturate<int16_t>(e.bottom - clear)}
            : Box{saturate<int16_t>(e.left - clear), e.top, saturate<int16_t>(e.right + clear), e.bottom};
    return labelsCover(band, near);
  }
  int32_t stepAt(int i) const { return std::abs(list_.tickPositions[i + 1] - list_.tickPositions[i]); }
  // Whether the step from tick i to the next is shorter than a whole step, the widest between two interior
  // ticks, by more than the rounding of the ticks to whole units; with no step between interior ticks to
  // measure by, an end step may be short.
  bool shortStep(int i) const {
    int32_t whole = 0;
    for (int t = 1; t + 2 < ticks_; ++t) whole = std::max(whole, stepAt(t));
    return whole == 0 || stepAt(i) + 1 < whole;
  }

  const ScaleLabels& list_;
  int n_, ticks_;
  bool vertical_, numeric_;
  std::array<bool, 2> short_{};            // the start's step, the far end's step
  std::array<bool, 2> atTwoNumbersSplit_;  // the start, the far end
  std::array<bool, 2> held_{};
  std::array<Box, 2> band_{};
};

// The order in which the step of a value scale's labels walks through its `n` labels: from the end that holds
// its minimum, or 0, as a step that the host sets counts (countsLabelsFromFarEnd), so that the two bands of a
// split plot, each of 0 to 70, step from the split alike, where the descending band stepped from its far end
// and read "70 40" beside "0 30 60". `at`(i) is label i's place in the walk, which is its own inverse.
struct LabelWalk {
  int n = 0;
  bool fromFarEnd = false;
  int at(int i) const { return fromFarEnd ? n - 1 - i : i; }
  int last() const { return at(n - 1); }               // the label the walk ends at
  int scaleEnd() const { return fromFarEnd ? 0 : 1; }  // and the end of the scale it stands at (ScaleEnds)
};

// The step at which the labels of an axis show (evenStep): a value scale's, and category labels beside a
// vertical axis, which keep an even step too, where a month's days named at rows 1, 4, 7, 12 and 19 read as
// though days were missing between them. Labels that stand one over another beside a vertical axis, a value
// scale's as a category axis's, are judged by their rows' bands (rowNameBand), so that they keep a pixel
// clear: the nine labels of a scale of 0 to 4.0E+09 by 5.0E+08, 10 pixels apart at 13 pixels, touched and
// read as one block. Category labels under or over the frame are staggered, turned or skipped by the layout.
template <class BandOf>
EvenStep labelStep(const DrawEnv* env, bool categoryLabels, bool vertical, int n, bool farEnd,
                   BandOf bandOf) {
  if (!categoryLabels && !vertical) return evenStep(n, farEnd, bandOf);
  if (!vertical) return EvenStep{};
  return evenStep(n, farEnd, [&](int i) {
    ScaleBand row = bandOf(i);
    row.band = rowNameBand(env, row.band);
    return row;
  });
}

// The named rows of category labels beside a vertical axis where only some groups are named, as depths
// named every tenth row: the labels keep an even step of named rows, each judged against the next named one,
// so that a name shows where it has room up to the next. Judged as a step of rows, each unnamed row's band
// crowded the names beside it, and 101 depths named every tenth, 47 pixels apart at 800 by 600, read every
// third name; a step of rows would miss the names that it did not land on. An empty text names no row.
class NamedRows {
 public:
  NamedRows(bool besideVerticalAxis, const ScaleLabels& list, int n) {
    if (!besideVerticalAxis) return;
    for (int i = 0; i < n; ++i) {
      const bool named = list.texts[i] && list.texts[i][0];
      rank_.push_back(named ? int(rows_.size()) : -1);
      if (named) rows_.push_back(i);
    }
    some_ = !rows_.empty() && int(rows_.size()) < n;
  }
  bool some() const { return some_; }
  int count() const { return int(rows_.size()); }
  int at(int r) const { return rows_[size_t(r)]; }
  // Whether label i stands on `step`: of named rows where only some are named, else of rows.
  bool onStep(int i, int step) const {
    if (!some_) return i % step == 0;
    const int rank = rank_[size_t(i)];
    return rank >= 0 && rank % step == 0;
  }

 private:
  Vector<int> rank_, rows_;
  bool some_ = false;
};

// The step at which the labels of an axis show (labelStep): of named rows where only some rows beside a
// vertical axis are named (NamedRows), else of the labels of the walk. `bandOf`(i) judges label i.
template <class BandOf>
EvenStep shownLabelStep(const DrawEnv* env, const NamedRows& named, bool categoryLabels, bool vertical,
                        bool farEnd, const LabelWalk& walk, BandOf bandOf) {
  if (named.some())
    return labelStep(env, true, true, named.count(), false, [&](int k) { return bandOf(named.at(k)); });
  return labelStep(env, categoryLabels, vertical, walk.n, farEnd, [&](int i) { return bandOf(walk.at(i)); });
}

// The step of a scale's labels (shownLabelStep, label i judged by `bandOf`(i)), its ends held first by
// `holdEnd`(i, step), the far end only where the step lands on it. A step taken for the far end's sake, where
// that end then gives way to a label of another scale or to the start, would leave the labels between out for
// nothing: they step from the start as on a scale whose far end is not shown. A stock chart's volume pane
// under its price pane at 320 by 240, its "12" on the price scale's "30", read "0" alone, where "0 8" stood
// clear.
template <class BandOf, class HoldEnd>
EvenStep stepBetweenHeldEnds(const DrawEnv* env, const NamedRows& named, bool categoryLabels, bool vertical,
                             const ScaleEnds& ends, const LabelWalk& walk, BandOf bandOf, HoldEnd holdEnd) {
  const auto stepFor = [&](bool farEnd) {
    return shownLabelStep(env, named, categoryLabels, vertical, farEnd, walk, bandOf);
  };
  const bool farEndHeld = ends.endOf(walk.last()) == walk.scaleEnd();
  EvenStep even = stepFor(farEndHeld);
  for (const int i : {0, walk.n - 1})
    if (ends.endOf(i) >= 0 && (i != walk.last() || even.farEnd)) holdEnd(i, even);
  if (farEndHeld && even.farEnd && !ends.held(walk.scaleEnd())) even = stepFor(false);
  return even;
}

// Whether the end `end` of a scale, its label placed `p`, stands a short step from its neighbour and would
// crowd the nearest label on `step` (label j placed by `placeAt`(j)) beyond that neighbour: such an end gives
// way to that label, so that the scale reads in even steps. A price scale of -150 to 400 at 320 by 240 read
// "400 200 -150", its "0" crowded out by the end, as though 200 to -150 were one step. The label of the tick
// next to the end, a short step from it, still gives way to the end, as the scale then reads on by less than
// two steps: 95 to 106 by 2 from 96 keeps its "95", the "96" left out.
template <class PlaceAt, class Thinned>
bool crowdsItsNearestStep(const DrawEnv* env, const ScaleEnds& ends, const NamedRows& named,
                          const LabelWalk& walk, const EvenStep& step, int end, const Placed& p,
                          PlaceAt placeAt, Thinned thinned) {
  if (!ends.shortAt(end) || named.some()) return false;
  const int n = walk.n;
  for (int k = 1; k + 1 < n; ++k) {
    const int j = end == 0 ? k : n - 1 - k;
    if (!named.onStep(walk.at(j), step.step)) continue;
    if (k == 1) return false;
    const Placed q = placeAt(j);
    return q.visible && thinned(q) && ends.wouldCrowd(env, p, q);
  }
  return false;
}

// Holds the end at which label i stands (ScaleEnds::hold), placed by `placeAt`(i), unless it gives way to
// the label on `step` that it crowds (crowdsItsNearestStep).
template <class PlaceAt, class Thinned>
void holdEndOffItsStep(const DrawEnv* env, ScaleEnds& ends, ShownLabels& shown, int owner,
                       const NamedRows& named, const LabelWalk& walk, const EvenStep& step, int i,
                       PlaceAt placeAt, Thinned thinned) {
  const Placed p = placeAt(i);
  if (!p.visible || !thinned(p)) return;
  const int end = ends.endOf(i);
  if (!crowdsItsNearestStep(env, ends, named, walk, step, end, p, placeAt, thinned))
    ends.hold(end, env, shown, p, owner);
}

// On a Pareto chart a category label stands for the group shown at its place, while the chart draws.
int16_t displayedGroup(GraphPtr graph, int16_t group) {
  if (!Is2DPareto(GetGraphTypeIndex(graph))) return group;
  const auto& order = graph->work.pareto.records;
  return group >= 0 && order.has(group) ? static_cast<int16_t>(order[group].group) : group;
}

// Whether a label of a lipstick or overlapping-bars chart sticks out of the device at the start of the axis
// (first) or at its end. A turned label takes the room of its text once the device turns it: the box of a
// name turned by 45 degrees, set before it is turned, reached past the picture's left edge where the turned
// name stood within it, and the first name was left out.
bool sticksOut(DrawEnv* env, const FontInst* font, const LabelPlacement& place, bool vertical, bool first) {
  const Rect d = deviceRect(env);
  const TurnedExtent e = turnedExtent(font, place.box, place.anchor);
  // Half a unit of slack, as the devices set a turned text's edges between whole units.
  constexpr double kSlack = 0.5;
  if (vertical) return first ? e.top + kSlack < d.top : e.bottom - kSlack > d.bottom;
  return first ? e.left + kSlack < d.left : e.right - kSlack > d.right;
}

// Drops the first or last label of such a chart when it sticks out, and says so in the edge words. A lone
// label is both.
bool keepsEdgeLabel(DrawEnv* env, const FontInst* font, const LabelPlacement& place, bool vertical, int i,
                    int n, uint16_t* edgeLabels) {
  bool kept = true;
  for (const bool first : {true, false}) {
    if (i != (first ? 0 : n - 1) || !sticksOut(env, font, place, vertical, first)) continue;
    kept = false;
    if (edgeLabels) edgeLabels[first ? 0 : 1] = 0;
  }
  return kept;
}

// A value scale beside an upright chart whose X axis is numeric ends in labels centred on the frame's
// corners, where the first and last X labels stand centred too. The layout keeps the X labels as far from the
// frame as the value scale's end labels reach past it at their own size, less the eighth of their font that
// the X labels' digits and capitals ink inside their box; grown to their cells, the end labels reach further,
// and at 1600 by 1200 a scatter chart's "0", grown to four times its size, covered the first of its long
// dates, "Wednesday, January 1, 2025", by two pixels. Such an end label moves in along its axis until its
// digits keep within that reach. `frame` spans the frame's height (device units).
void keepEndLabelOffTheXLabels(DrawEnv* env, const Graph& graph, const AxisRecord& axis, Placed& label,
                               const Rect& frame) {
  const Look& look = graph.look;
  const uint16_t type = look.type.nGraphType;
  if (&axis == &look.axisX || GetGraphOrientation(const_cast<Graph*>(&graph)) != 1) return;
  if (!Is2DScatterGraph(type) && !Is2DBubbleGraph(type) && !Is2DHistogram(type)) return;
  const AxisRecord& x = look.axisX;
  if ((x.wFlags & kShowAxisLabels) == 0 || x.labelsOff || x.labelsInside != InsideLabels::off) return;
  const Rect distances = GetLabelsDistance(const_cast<Graph*>(&graph));
  const double xInk = nominalEm(env, look.fonts.xLabelFont) / 8;
  const double half = halfInkedHeight(nominalEm(env, *label.font));
  LabelPlacement& place = label.place;
  const double middle = (static_cast<double>(place.box.top) + place.box.bottom) / 2;
  double shift = 0;
  if (x.side != AxisSide::high) {
    const double below = frame.bottom + std::abs(vdH(env, distances.bottom)) + xInk;
    if (middle < frame.bottom + half && middle + half > below) shift = below - (middle + half);
  }
  if (x.side != AxisSide::low) {
    const double above = frame.top - std::abs(vdH(env, distances.top)) - xInk;
    if (middle > frame.top - half && middle - half < above) shift = above - (middle - half);
  }
  const auto by = saturate<int32_t>(shift < 0 ? std::floor(shift) : std::ceil(shift));
  if (by == 0) return;
  place.box.top += by;
  place.box.bottom += by;
  place.anchor.y += by;
}

// Moves the first or last value label of any other chart along the axis until it stands on the device, a
// pixel clear of its edge, where it would be cut at the picture's edge and show another number. A text wider
// than its box runs on from the box's left edge for its whole width `textWidth`, and its ink as far beyond
// that as the device inks it. The label takes the room its text takes once the device turns it: a label
// turned upright is a line high along a level axis, not its whole length.
void keepEndLabelOnDevice(DrawEnv* env, Placed& label, bool vertical, int i, int n, int32_t textWidth) {
  if (i != 0 && i != n - 1) return;
  const Rect d = deviceRect(env);
  const TextOverhang ink = textInkOverhang(*env, label.text, textWidth);
  LabelPlacement& place = label.place;
  const FontInst* font = label.font;
  Rect text = place.box;
  text.right = std::max<int32_t>(text.right, text.left + textWidth + saturate<int32_t>(std::ceil(ink.after)));
  text.left -= saturate<int32_t>(std::ceil(ink.before));
  const TurnedExtent e = turnedExtent(font, text, place.anchor);
  const auto low = saturate<int32_t>(std::floor((vertical ? e.top : e.left) + 0.5));
  const auto high = saturate<int32_t>(std::floor((vertical ? e.bottom : e.right) + 0.5));
  const int32_t first = (vertical ? d.top : d.left) + 1, last = (vertical ? d.bottom : d.right) - 1;
  int32_t shift = 0;
  if (low < first) {
    shift = first - low;
  } else if (high > last) {
    shift = std::max(last - high, first - low);
  }
  if (shift == 0) return;
  if (vertical) {
    place.box.top += shift;
    place.box.bottom += shift;
    place.anchor.y += shift;
  } else {
    place.box.left += shift;
    place.box.right += shift;
    place.anchor.x += shift;
  }
}

// The label font takes the size at which the widest label fits its cell, and the cell shrinks to that label.
// The cell runs along and across the text, while the fit measures on the page, so a quarter-turned font
// exchanges the two. Labels that may wrap keep the cell's width when not even the smallest size fits them on
// one line, and wrap within it. The widest label fits within `share` of the cell's width, the room that keeps
// it clear of its neighbours, at no less than `smallest`.
void fitLabelFont(DrawEnv* env, const ScaleLabels& list, FontInst* font, uint16_t fitMode, double share,
                  int16_t smallest, int16_t& w, int16_t& h) {
  const bool upright = isQuarterTurned(*font);
  const int16_t across = upright ? h : truncate16(w * share), up = upright ? w : h;
  uint16_t fitWidth = static_cast<uint16_t>(std::max<int16_t>(dvScaleWidth(env, across), 0));
  uint16_t fitHeight = static_cast<uint16_t>(std::max<int16_t>(dvScaleHeight(env, up), 0));
  FindLabelBestFit(env, list.texts, font, &fitWidth, &fitHeight, smallest,
                   static_cast<int16_t>(GloGetMaxAutofitSize()), static_cast<int16_t>(fitMode));
  if (font->size > kLargestFittedSize) font->size = kLargestFittedSize;
  const int16_t fittedAcross = vdScaleWidth(env, saturate<int16_t>(fitWidth));
  const int16_t fittedUp = vdScaleHeight(env, saturate<int16_t>(fitHeight));
  const int16_t along = upright ? fittedUp : fittedAcross;
  w = fitMode ? std::min(along, w) : along;
  h = upright ? fittedAcross : fittedUp;
}

// Level category labels under or over the frame, whose cells meet, fit within the share of their cell that
// the layout held them to, so that a label grown to its cell keeps clear of the next one along its row; they
// shrink below the least fitted size as far as the size that the layout found room for, where the least
// fitted size would run them into one another on a large page. Each keeps the whole cell to be measured in,
// so that a label that a device draws a little wider than the widest by the common measure stays on one line,
// where it broke and stood on the other row. Other labels fit their whole cells; category labels beside a
// vertical axis shrink as far as the size that the layout found room for too, where at the least fitted size
// a name with no space to break at would run past the room beside the frame, off the picture, and so do scale
// labels where their cell, which ends at the title beyond them or at the picture's edge, does not hold them
// at the least fitted size. Labels that stand side by side along a horizontal axis (`sideBySide`) keep the
// gap of their scale from their neighbours too.
void fitAxisLabels(DrawEnv* env, const ScaleLabels& list, FontInst* font, uint16_t fitMode, bool level,
                   bool shrinks, bool sideBySide, int16_t& w, int16_t& h) {
  const auto leastFitted = static_cast<int16_t>(GloGetMinAutofitSize());
  const int16_t smallest = std::min<int16_t>(leastFitted, saturate<int16_t>(std::abs(int32_t{font->size})));
  const double share = level ? labelFitRatio() : 1;
  const int16_t least = level || shrinks ? smallest : leastFitted;
  const int16_t cellWidth = w, cellHeight = h;
  fitLabelFont(env, list, font, fitMode, share, least, w, h);
  // Labels side by side along the axis, grown to their share, may leave less than the gap of their scale at
  // the size they grew to: they fit within the share that leaves the gap at that size, and the smaller size
  // that takes keeps it too.
  if (sideBySide) {
    const double apart = levelLabelShare(env, dvScaleWidth(env, cellWidth), share, font->size,
                                         holdsWordSpace(list.texts, list.count - 1));
    if (apart < share) {
      w = cellWidth;
      h = cellHeight;
      fitLabelFont(env, list, font, fitMode, apart, least, w, h);
    }
  }
  if (level) w = cellWidth;
}

// The lines that every device breaks a label into in a box `width` wide (nominalLabelLines), and the width of
// the widest of them by the device's own measure.
struct DrawnLines {
  uint32_t count = 0;
  int32_t widest = 0;
};
DrawnLines drawnLines(DrawEnv* env, const FontInst& font, const char* text, int32_t width, uint16_t wrap) {
  const NominalLines lines = nominalLabelLines(env, font, text, width, wrap);
  DrawnLines drawn{.count = lines.count};
  for (uint32_t i = 0; i < lines.count; ++i) {
    const String line(text + lines.line[i].offset, lines.line[i].length);
    int32_t w = 0;
    Get2DTextSize(env, &font, line.c_str(), 0, 0, &w, nullptr);
    drawn.widest = std::max(drawn.widest, w);
  }
  return drawn;
}

// A box of device units in virtual units, as the devices take a label's box.
Box virtualBoxOf(DrawEnv* env, Rect box) {
  dvRect(env, &box);
  Box b{};
  xRectToBox(&b, &box);
  return b;
}

// A level category label's box stands at the middle of its slot, as wide as the lines that every device
// breaks the label into are by the nominal measure, which may count them wider than the device draws them.
// A label of one line gets a box as wide as the device draws it, at the same middle, where it is not broken.
// The box of a label of several lines keeps its width, in which every device breaks them alike, and moves by
// half the room that the device leaves in it away from the side its lines are aligned to: so the lines the
// device draws stand at the middle of the slot, aligned among themselves as the font asks.
void standDrawnLinesAtTheMiddle(DrawEnv* env, const FontInst& font, Placed& p) {
  if (GetFontAngle(&font) != 0) return;
  Rect& box = p.place.box;
  const int32_t width = box.right - box.left;
  const DrawnLines lines = drawnLines(env, font, p.text, width, p.place.wrap);
  const int32_t room = width - lines.widest;
  if (room <= 0) return;
  if (lines.count == 1) {
    box.left += room / 2;
    box.right = box.left + lines.widest;
    p.place.wrap = 0;
  } else if (font.hAlign == KX_TEXT_LEFT || font.hAlign == KX_TEXT_RIGHT) {
    // The widest line stands where a centred one would: room / 2 in from the box's left edge.
    const int32_t by = font.hAlign == KX_TEXT_LEFT ? room / 2 : room / 2 - room;
    box.left += by;
    box.right += by;
    p.place.anchor.x += by;
  } else {
    return;
  }
  p.textBox = virtualBoxOf(env, box);
}

// Draws a label. A name broken over lines left of a vertical axis (`leftOfAxis`) sets its lines against the
// axis, as a name on one line stands against it: right-aligned, where the font's left alignment of a new
// graph set "Services" under "Mental Health Inpatient and Community" at the cell's far edge, 40 pixels off
// the axis.
KxResult drawAgainstTheAxis(DrawEnv* env, FontInst* font, Placed& p, uint16_t object, bool leftOfAxis) {
  const ScopedValue alignment(font->hAlign);
  if (leftOfAxis && font->hAlign == KX_TEXT_LEFT && std::strchr(p.text, '\n')) font->hAlign = KX_TEXT_RIGHT;
  return DrawLabel(env, font, &p.textBox, p.text, object, p.ids.series, p.ids.group, &p.place,
                   sizeof p.place);
}

// The band beside the label box where the labels of `list` stand, the room of each, and the cell that each
// may take, with the font fitted to its cell when the axis fits its labels. A turned font draws no staggered
// rows.
struct LabelCell {
  Rect band;
  LabelRoom room;
  int16_t width = 0, height = 0;
  bool level = false;  // category labels standing level under or over the plot
  // How far each staggered row stands beyond the one before it; 0: as far as each label is high.
  int32_t rowPitch = 0;
};
LabelCell fittedLabelCell(DrawEnv* env, GraphPtr graph, DataAccessor* acc, FontInst* font, AxisRecord& axis,
                          int16_t side, const Box& labelBox, const ScaleLabels& list, int32_t orientation,
                          bool categoryLabels) {
  const bool vertical = orientation == 1;
  const Rect distances = GetLabelsDistance(graph);
  LabelCell cell;
  cell.band = labelBand(env, graph, font, axis, side, labelBox, list, vertical, distances);
  // Under or over the frame, where only some categories are named, a label's cell reaches up to the next
  // named one (namedLabelStep), as the layout judged it.
  const int named =
      categoryLabels && !vertical && !IsO1LabelSizeLocked(graph)
          ? namedLabelStep(list.count - 1, [&](int i) { return list.texts[i] && list.texts[i][0]; })
          : 1;
  // A spectral map's row names take the share that keeps the numbers that tell them apart (RowNameShare), as
  // the layout gave them.
  int32_t share = kSideWrapWidth;
  if (categoryLabels && vertical && font && &axis == &graph->look.axisOrd2 &&
      graph->look.type.nGraphType == KX_TYPE_SPECTRAL_MAP && list.count > 1)
    share = RowNameShare(env, *font, std::span<const char* const>(list.texts, size_t(list.count - 1)));
  cell.room = labelRoom(env, graph, acc, font, side, cell.band, {list.count - 1, named}, vertical,
                        categoryLabels, axis.labelFit.autofit != 0, distances, share);
  if (GetFontAngle(font) > 0) axis.staggerRows = 0;
  SizeAxisLabelCell(env, font, axis.staggerRows, axis.staggerRows, cell.room.cross, cell.room.slot,
                    orientation, &cell.width, &cell.height);
  cell.level = categoryLabels && !vertical && GetFontAngle(font) == 0;
  const uint16_t fitMode = categoryLabels && mayWrap(font) ? 1 : 0;
  if (axis.labelFit.autofit) {
    const int16_t across = cell.width;
    fitAxisLabels(env, list, font, fitMode, cell.level, !categoryLabels || vertical,
                  !vertical && GetFontAngle(font) == 0, cell.width, cell.height);
    // A level name beside a vertical axis keeps the whole room across to be cut in, as every device cuts it,
    // by the measure that they share: the fitted cell is only as wide as this device draws the widest name,
    // which that measure may count wider, so that each device cut the names to a cell of its own.
    if (categoryLabels && vertical && GetFontAngle(font) == 0) cell.width = across;
    // A turned name that may break keeps the whole length of its cell, as every device judges whether it
    // stands on one line there (turnedLabelWraps), by the measure that they share: the font fits the widest
    // name to the cell by that measure, while the fitted cell is only as long as this device draws it, a
    // pixel shorter in the SVG, which broke "Branch 13" over two lines there and thinned the names to every
    // fourth where the raster devices drew every second on one line.
    if (categoryLabels && !vertical && GetFontAngle(font) != 0 && fitMode) cell.width = across;
  }
  return cell;
}

// Level labels on staggered rows: each row stands out beyond the tallest label, as `place` places each on the
// first row, as the layout keeps the rows as high as the tallest label. Each a row further out by its own
// height, a name broken over two lines on the first row stood its second line on the names of the second row.
template <class Place>
int32_t staggeredRowPitch(const AxisRecord& axis, const FontInst& font, bool vertical, int n,
                          const Place& place) {
  int32_t pitch = 0;
  if (!vertical && axis.staggerRows >= 2 && GetFontAngle(&font) == 0)
    for (int i = 0; i < n; ++i) pitch = std::max(pitch, heightOf(place(i, int16_t{0}).place.box));
  return pitch;
}

}  // namespace

int16_t FittedAxisLabelSize(DrawEnv* env, GraphPtr graph, const FontInst& font, const AxisRecord& axis,
                            int16_t side, const Box& labelBox, const ScaleLabels& list, int32_t orientation,
                            bool categoryLabels) {
  if (!axis.labelFit.autofit || list.count <= 1) return font.size;
  FontInst fitted = font;
  AxisRecord scratch = axis;
  fittedLabelCell(env, graph, nullptr, &fitted, scratch, side, labelBox, list, orientation, categoryLabels);
  return fitted.size;
}

int32_t ScaleLabelWidth(const DrawEnv* env, const FontInst& font, const char* text) {
  if (!text) return 0;
  if (text[0] == '|') ++text;  // the mark of a negative number drawn in red, which is not drawn
  return std::max(nominalTextExtent(env, font, text).width, wholePixelLength(env, font, text));
}

bool FitScaleLabelsToRoom(DrawEnv* env, GraphPtr graph, FontInst& font, const ScaleLabels& list,
                          int16_t side) {
  const std::optional<int32_t> room = ScaleLabelRoom::width(env, graph, side);
  if (!room || GetFontAngle(&font) != 0 || list.count <= 1) return true;
  const int32_t width = *room;
  const auto fits = [&] {
    for (int i = 0; i + 1 < list.count; ++i)
      if (ScaleLabelWidth(env, font, list.texts[i]) > width) return false;
    return true;
  };
  const auto size = static_cast<int16_t>(std::abs(font.size));
  return fitFontSize(font, leastReadableSize(font, size), size, font.size, fits);
}

int32_t RowNameShare(const DrawEnv* env, const FontInst& font, std::span<const char* const> names) {
  // Each name's words before its first number, where a blank stands before it and more follows it, and the
  // name's start up to that number's end with the cut mark.
  Vector<std::pair<std::string_view, String>> starts;
  for (const char* name : names) {
    if (!name) continue;
    const std::string_view text(name);
    const Vector<bool> inNumber = numberCharacters(text);
    size_t from = 0;
    while (from < text.size() && !inNumber[from]) ++from;
    if (from == 0 || from >= text.size() || text[from - 1] != ' ') continue;
    size_t end = from;
    while (end < text.size() && inNumber[end]) ++end;
    if (end >= text.size()) continue;
    starts.emplace_back(text.substr(0, from), withCutMark(text.substr(0, end), kCutMark));
  }
  int32_t widest = 0;
  for (size_t i = 0; i < starts.size(); ++i)
    for (size_t j = 0; j < starts.size(); ++j)
      if (i != j && starts[i].first == starts[j].first) {
        widest = std::max(widest, wholePixelFaceReach(env, font, starts[i].second.c_str()));
        break;
      }
  if (widest == 0) return kSideWrapWidth;
  const int32_t needed = dvScaleWidth(env, saturate<int16_t>(widest + 1));
  return std::clamp(needed, kSideWrapWidth, kSideWrapWidth * 4 / 3);
}

int16_t OutsideTickRoom(GraphPtr graph, const AxisRecord& axis) {
  return hasOutsideTicks(axis) && !isBarLikeChart(graph) ? kTickRoom : 0;
}

int32_t UprightScaleTickRoom(DrawEnv* env, GraphPtr graph, const AxisRecord& axis, bool high) {
  if (!hasOutsideTicks(axis)) return 0;
  if (isBarLikeChart(graph)) return high ? 0 : std::abs(int32_t{dvScaleWidth(env, kBarChartTickRoom)});
  return kTickRoom;
}

int32_t ScaleLabelOffset(GraphPtr graph, const AxisRecord& axis, bool high) {
  const Rect d = GetLabelsDistance(graph);
  return (high ? d.right : d.left) + OutsideTickRoom(graph, axis);
}

void SizeAxisLabelCell(DrawEnv* env, const FontInst* font, int16_t staggerRows, int16_t staggerCount,
                       int16_t crossRoom, double slot, int32_t orientation, int16_t* width, int16_t* height) {
  const double m = vdScaleHeight(env, saturate<int16_t>(GloGetMaxAutofitSize()));
  const int a = normalisedAngle(font);
  const bool vertical = orientation == 1;
  const double cross = crossRoom;
  const bool staggered = staggerRows >= 2 && a == 0;
  const double k = staggerCount < 2 ? 1 : staggerCount;
  double w = 0, h = 0;
  if (nearlyHorizontal(a)) {
    if (vertical) {
      w = cross;
      h = std::min(m, slot);
      if (staggered) {
        w = std::min(w, std::trunc(cross / k));
        h *= k;
      }
    } else {
      w = std::trunc(slot);
      h = a == 0 || a == 180 ? cross : std::min(cross, m);
      if (staggered) {
        h = std::min(h, std::trunc(cross / k));
        w *= k;
      }
    }
  } else if (nearlyVertical(a)) {
    if (vertical) {
      w = std::trunc(slot);
      h = rightAngle(a) ? cross : std::min(cross, m);
    } else {
      w = cross;
      h = rightAngle(a) ? std::trunc(slot) : std::min(slot, m);
    }
  } else {
    const double radians = a * kPi / 180;
    const double s = std::sin(radians), c = std::cos(radians), t = std::tan(radians);
    if (vertical) {
      h = std::min(m, std::fabs(std::trunc(slot * c)));
      w = std::fabs(std::trunc(cross / c)) - std::fabs(std::trunc(t * h));
    } else {
      h = std::min(m, std::fabs(std::trunc(slot * s)));
      w = a == 45 ? std::trunc(cross / s) : std::fabs(std::trunc(cross / s)) - std::fabs(std::trunc(h / t));
    }
  }
  *width = truncate16(w);
  *height = truncate16(h);
}

uint16_t turnedLabelWraps(const DrawEnv* env, const FontInst& font, const char* text, int32_t length,
                          uint16_t wrap) {
  return wrap && faceLength(env, font, text) > length ? wrap : 0;
}

TurnedThickness turnedThickness(const DrawEnv* env, const FontInst& font, const char* text, int32_t cell,
                                uint16_t wrap) {
  const int32_t limit = wrap ? std::max<int32_t>(cell, 0) : 0;
  const NominalLines lines = nominalLabelLines(env, font, text, limit, wrap);
  const String last =
      lines.count ? String(text + lines.line[lines.count - 1].offset, lines.line[lines.count - 1].length)
                  : String(text);
  return {inkedLinesHeight(env, font, lines.count, last.c_str()), lines.count >= 2};
}

double turnedLabelPitch(const DrawEnv* env, const FontInst& font, const TurnedThickness& thickest) {
  return std::ceil(std::max(thickest.ink, 1.0)) + scaleLabelSpace(nominalEm(env, font), thickest.broken);
}

int32_t turnedLineLength(DrawEnv* env, bool wrap) {
  return vdH(env, wrap ? kLowCrossRoom : kTurnedCrossRoom);
}

void PlaceAxisLabel(DrawEnv* env, GraphPtr graph, int16_t position, const FontInst* font, int16_t side,
                    int32_t width, int32_t height, Rect* box, int32_t orientation, int16_t staggerRow,
                    LabelPlacement* place, uint16_t objectId, int16_t series, int16_t group, int32_t halfGap,
                    int16_t categoryLabels, const char* text, int16_t insideMode, int32_t rowPitch) {
  int a = normalisedAngle(font);
  SetFont(env, font, 0, 0);
  if (!IsFontScalable(env) && a != 0 && a != 90) a = 0;

  const Rect b = *box;
  const Rect d = deviceRect(env);
  const Rect distances = GetLabelsDistance(graph);
  const bool vertical = orientation == 1;
  const bool low = side == 0;
  Rect band{};
  if (vertical) {
    band = low ? Rect{d.left + 1, b.top, b.left - vdW(env, distances.left), b.bottom}
               : Rect{b.right + vdW(env, distances.right), b.top, d.right, b.bottom};
  } else {
    band = low ? Rect{b.left, b.bottom + vdH(env, distances.bottom), b.right, d.bottom}
               : Rect{b.left, d.top, b.right, b.top - vdH(env, distances.top)};
  }

  Point anchor{};
  if (vertical) {
    const int32_t y = band.bottom - vdScaleHeight(env, position);
    anchor = {low ? band.right : band.left, y};
  } else {
    const int32_t x = band.left + vdScaleWidth(env, position);
    anchor = {x, low ? band.top : band.bottom};
  }
  const bool locked = categoryLabels && IsO1LabelSizeLocked(graph);
  const Point corner = textCorner(a, vertical, side, band, anchor, width, height, staggerRow, insideMode,
                                  halfGap, locked, rowPitch);
  place->anchor = anchor;
  place->box = {corner.x, corner.y, corner.x + width, corner.y + height};
  applyMove(env, graph, font, *place, objectId, series, group, text);
}

bool brokenBesideItsRow(DrawEnv* env, const FontInst& font, const char* text, int16_t w, double row,
                        double toEnd) {
  return !linesInTheirRow(env, font, text, w, 1, rowWithinBand(env, font, text, row, toEnd)).empty();
}

}  // namespace kx

namespace kx {
thread_local SharedAxisLabels* SharedAxisLabels::current_ = nullptr;
thread_local DrawnAxisLabels* DrawnAxisLabels::current_ = nullptr;
thread_local TurnedLabelsReach* TurnedLabelsReach::current_ = nullptr;
thread_local ScaleLabelRoom* ScaleLabelRoom::current_ = nullptr;

std::optional<int32_t> ScaleLabelRoom::width(DrawEnv* env, GraphPtr graph, int16_t side) {
  if (!current_) return std::nullopt;
  const Rect distances = GetLabelsDistance(graph);
  const int32_t gap = vdW(env, side == 0 ? distances.left : distances.right);
  return std::max(vdW(env, current_->room_) - 2 * gap, 1);
}
}  // namespace kx

KxResult kx::axisLabelsInPass(AxisLabelPass pass, uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph,
                              FontInst* font, AxisRecord* axis, int16_t side, const Box* labelBox,
                              ScaleLabels* list, int32_t orientation, int16_t linesPerLabel,
                              DataAccessor* acc, int16_t categoryLabels) {
  if (!env || !graph || !font || !axis || !labelBox) return E00_INVALID_NULL_ARG;
  const uint16_t fitMode = categoryLabels && mayWrap(font) ? 1 : 0;
  if (axis->labelsOff || !list || list->count <= 1) return E00_OK;

  const bool vertical = orientation == 1;
  const int n = list->count - 1;
  const int lines = std::max<int>(linesPerLabel, 1);
  LabelCell cell =
      fittedLabelCell(env, graph, acc, font, *axis, side, *labelBox, *list, orientation, categoryLabels != 0);
  const Rect& r = cell.band;
  const LabelRoom& room = cell.room;
  int16_t w = cell.width;

  const bool locked = categoryLabels && IsO1LabelSizeLocked(graph);
  if (locked && vertical) w = widestLabelCell(env, font, *list, n, w);

  KxResult result = E00_OK;
  // A level label that would cover one shown before it gives way, as crowded category labels are thinned by
  // the layout; turned labels keep an even step at which each stands a space from the next, and a turned
  // category label gives way to a label of an axis drawn before it (TurnedLabels).
  ShownLabels own;
  ShownLabels& shown = SharedAxisLabels::current() ? *SharedAxisLabels::current() : own;
  ShownLabels tails;  // the labels of one line shown so far, down to their tails
  const bool barLike = isBarLikeChart(graph);
  CategoryNames names(n, levelNameLines(env, *font, *axis, *list, w, categoryLabels && !vertical));
  const auto thinned = [&](const Placed& p) {
    return (!categoryLabels || vertical) && GetFontAngle(p.font) == 0;
  };
  const auto placeLabel = [&](int i, int16_t staggerRow) {
    Placed p{.place = labelPlacement({}, {}, fitMode),
             .textBox = {},
             .text = list->texts[i] ? list->texts[i] : "",
             .font = nullptr,
             .ids = labelIds(*list, side, i, lines, categoryLabels != 0),
             .visible = true};
    if (p.text[0] == '|') ++p.text;
    p.font =
        FixupIfLabelWasHilited(graph, static_cast<int16_t>(axis->idLabels), p.ids.series, p.ids.group, font);
    SetFont(env, p.font, 0, 0);
    if (categoryLabels) names.name(env, p, w, vertical, room, r, *list, i);
    const TextExtent text = labelExtent(env, p.font, p.text, w, p.place.wrap, categoryLabels && !vertical);
    const bool cellWide = takesItsCell(*p.font, text.width, w, locked, vertical, categoryLabels != 0);
    Rect box = r;
    PlaceAxisLabel(env, graph, list->positions[i], p.font, side, cellWide ? w : text.width, text.height, &box,
                   orientation, staggerRow, &p.place, axis->idLabels, p.ids.series, p.ids.group, room.halfGap,
                   categoryLabels, p.text, static_cast<int16_t>(axis->labelsInside), cell.rowPitch);
    p.visible = !barLike || keepsEdgeLabel(env, p.font, p.place, vertical, i, n, edgeLabels);
    if (!barLike && !categoryLabels && vertical && (i == 0 || i == n - 1))
      keepEndLabelOffTheXLabels(env, *graph, *axis, p, r);
    if (!barLike && !categoryLabels) keepEndLabelOnDevice(env, p, vertical, i, n, text.width);
    // The devices place the label by `place`; they refuse a label without a box, so it gets its own.
    p.textBox = virtualBoxOf(env, p.place.box);
    p.judged = judgedBoxOfText(env, p, text.width, cellWide && !categoryLabels, !categoryLabels && !vertical);
    if (categoryLabels && vertical && thinned(p)) judgeBesideItsRow(env, p, w, text.width);
    return p;
  };
  if (categoryLabels && vertical) names.settle(n, placeLabel);
  cell.rowPitch = staggeredRowPitch(*axis, *font, vertical, n, placeLabel);
  const auto rowOf = [&](int i) {
    return static_cast<int16_t>(axis->staggerRows > 0 ? i % axis->staggerRows : 0);
  };
  ScaleEnds ends(*list, *axis, n, categoryLabels != 0, vertical, *labelBox);
  const LabelWalk walk{n, !categoryLabels && countsLabelsFromFarEnd(*axis)};
  const NamedRows named(categoryLabels && vertical, *list, n);
  const auto placed = [&](int i) { return placeLabel(i, rowOf(i)); };
  const TurnedLabels turnedShown(env, font, n, w, placed);
  const EvenStep even = stepBetweenHeldEnds(
      env, named, categoryLabels != 0, vertical, ends, walk,
      [&](int i) { return judgedBand(env, placed(i), thinned, vertical); },
      [&](int i, const EvenStep& step) {
        holdEndOffItsStep(env, ends, shown, axis->idLabels, named, walk, step, i, placed, thinned);
      });
  for (int i = 0; i < n && result == E00_OK; ++i) {
    Placed p = placeLabel(i, rowOf(i));
    const int end = ends.endOf(i);
    const bool red = (list->texts[i] ? list->texts[i] : "")[0] == '|';
    const LabelColour colour(font, red, list->tags ? list->tags[i] : -1);
    if (categoryLabels) p.ids.group = displayedGroup(graph, p.ids.group);
    if (!p.visible) continue;
    bool givesWay = false;
    if (turnedShown.turned()) {
      givesWay = turnedShown.leavesOut(env, p, i, offEarlierAxes(categoryLabels != 0, vertical, side, i));
    } else if (end >= 0) {
      givesWay = thinned(p) && !ends.held(end);
    } else if (thinned(p)) {
      givesWay = !named.onStep(walk.at(i), even.step) || ends.crowded(env, p.judged, p.text, p.font->size) ||
                 !(categoryLabels ? takeCategoryLabel(env, shown, tails, p)
                                  : takeScaleLabel(env, shown, p, axis->idLabels));
    }
    if (givesWay) continue;
    DrawnAxisLabels::keep(keptBox(env, p, thinned(p)));
    leaveTurnedReach(env, p, categoryLabels && !vertical && side == 0);
    if (pass == AxisLabelPass::place) continue;
    FontInst* drawn =
        FixupIfLabelWasHilited(graph, static_cast<int16_t>(axis->idLabels), p.ids.series, p.ids.group, font);
    if (cell.level && !locked) standDrawnLinesAtTheMiddle(env, *drawn, p);
    result = drawAgainstTheAxis(env, drawn, p, axis->idLabels, categoryLabels && vertical && side == 0);
  }
  return result;
}

KxResult DrawAxisLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, FontInst* font, AxisRecord* axis,
                        int16_t side, const Box* labelBox, ScaleLabels* list, int32_t orientation,
                        int16_t linesPerLabel, DataAccessor* acc, int16_t, int16_t, int16_t categoryLabels) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return kx::axisLabelsInPass(kx::AxisLabelPass::draw, edgeLabels, env, graph, font, axis, side, labelBox,
                              list, orientation, linesPerLabel, acc, categoryLabels);
}
