// The one-pie drawer: one group's pie in a box, its labels by either engine, its title and its ring total.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "charts/pie/pie_drawers.h"
#include "draw/env.h"
#include "draw/font_fit.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr MarginRecord kNoMargins{0, 0, 0, 0, 0};

int16_t code(PieLabelPlace place) { return static_cast<int16_t>(place); }
bool isNewCode(int16_t c) { return c >= 6; }

// Virtual height of a font, whichever sign it is stored with.
int16_t fontHeight(const FontInst& font) { return saturate<int16_t>(std::abs(int{font.size})); }

Box boxOf(const OnePieArgs& a) { return {a.left, a.top, a.right, a.bottom}; }

// Several rows of pies share the height, and so does the depth.
int16_t scaledDepth(const Graph& graph, const DataAccessor& acc) {
  const int groups = drawnPieGroups(acc);
  int16_t depth = graph.look.pie.nPieDepth;
  if (groups > 1) depth = saturate<int16_t>(depth / std::max(pieRowCount(graph, groups), 2));
  return depth;
}

int16_t roundedScale(double scale, int16_t r) { return roundTo<int16_t>(scale * r); }

void groupLabel(PieDrawing& d, VisibleGroup group, char (&text)[KX_TEXT_SIZE]) {
  text[0] = '\0';
  if (AccSetCurGroups(*d.accessor, group) != E00_OK ||
      AccGroupsItemAsString(*d.accessor, text, kItemLabel, GetGraphLCID(d.graph)) != E00_OK)
    text[0] = '\0';
  text[KX_TEXT_SIZE - 1] = '\0';
}

KxResult drawTitleLabel(PieDrawing& d, FontInst* font, Box box, const char* text, int16_t absGroup,
                        uint16_t flag, int32_t linePitch = 0) {
  LabelPlacement extra = titlePlacement(d.env, box, flag);
  extra.linePitch = saturate<uint16_t>(linePitch);
  return DrawLabel(d.env, font, &box, text, kPieGroupTitleId, -3, absGroup, &extra, sizeof extra);
}

// The classic title under or above the pie, placed before the pie's labels are, so that they give way to it.
struct ClassicTitle {
  bool shown = false;
  FontInst font{};
  Box box{};
  char label[KX_TEXT_SIZE] = {};  // the group's label
  char text[KX_TEXT_SIZE] = {};   // the label as drawn: broken over its lines at line feeds
  int16_t absGroup = 0;
  TitleHeight at{};  // where it found room under its pie
};

// How wide a line of the title may grow: a little more than a pie that fills its cell is across.
uint16_t titleWrapWidth(const DrawEnv* env, int16_t rx) {
  return saturate<uint16_t>((rx + dvScaleWidth(env, 1)) * 2.19);
}

// The step from the top of one line of the title to the next's on every device (device units): the nominal
// line, which the title's room is counted in.
int32_t titleLinePitch(const DrawEnv* env, const FontInst& font) { return nominalLineHeight(env, font); }

// The title's lines as every device draws them, and their room in virtual units.
struct TitleLines {
  char text[KX_TEXT_SIZE] = {};  // the lines, apart at line feeds
  uint16_t width = 0, height = 0;
  uint16_t depth = 0;  // how far the lines reach down from their top
  uint32_t lines = 0;
  bool markAlone = false;  // the last line kept is the cut mark alone, which names nothing
};

// The label broken once over lines within `width` (virtual units) where every device breaks it, each line as
// long as a device that sets each character on whole pixels draws it. Every device sets the lines a nominal
// line apart (titleLinePitch) and the last as high as its own line stands, at most a pixel more than the
// nominal line; counted each at the nominal line and a pixel more, the five lines of a long quarter's name
// at 320 by 240 asked 54 pixels of the 50.9 under its pie, and the label was left out where its lines set a
// nominal line apart take 50. Each device then draws the lines as given, where, drawing the label in a box
// of its own measure and breaking it again there, a box as wide as a long word joined lines that the width
// kept apart: the SVG's "Q4 2026 / 4 of" stood beside the bitmap's "Q4 / 2026 4". A label of more lines than
// are counted keeps the lines counted.
// How far the lines reach down leaves out the last line's pixel more, which holds only the bare foot of the
// box that a device measures under its letters. Counted into the room under the pie, that pixel and the
// line's rounding up asked 11 pixels of a one-line label that each device sets in 9 or 10, so that at 333 by
// 201 a grid of pies left out the labels of every pie with another beneath it, 10.9 pixels above that pie.
// Where `most` lines of more are kept, the last ends in the cut mark within the width.
TitleLines titleLines(const DrawEnv* env, const FontInst& font, const char* label, uint16_t width,
                      uint32_t most = 0) {
  const NominalLines lines = nominalLabelLines(env, font, label, vdScaleWidth(env, width), 1);
  const uint32_t count = most > 0 ? std::min(lines.count, most) : lines.count;
  TitleLines t;
  std::vector<std::string> kept;
  for (uint32_t i = 0; i < count; ++i) kept.emplace_back(label + lines.line[i].offset, lines.line[i].length);
  if (count < lines.count && !kept.empty()) {
    // The last line kept ends in the cut mark, shortened by whole characters until it fits the width.
    std::string& last = kept.back();
    const int32_t room = std::abs(int32_t{vdScaleWidth(env, saturate<int16_t>(width))});
    while (!last.empty() && wholePixelLength(env, font, (last + kCutMark).c_str()) > room) {
      last.pop_back();
      while (!last.empty() && (static_cast<unsigned char>(last.back()) & 0xC0) == 0x80) last.pop_back();
    }
    while (!last.empty() && last.back() == ' ') last.pop_back();
    t.markAlone = last.empty();
    last += kCutMark;
  }
  int32_t widest = 0;
  std::string text;
  for (const std::string& line : kept) {
    widest = std::max(widest, wholePixelLength(env, font, line.c_str()));
    text += (text.empty() ? "" : "\n") + line;
  }
  const size_t n = std::min(text.size(), sizeof t.text - 1);
  std::memcpy(t.text, text.data(), n);
  t.text[n] = '\0';
  const int32_t line = titleLinePitch(env, font);
  const auto virtualHeight = [env](int32_t pixels) {
    return saturate<uint16_t>(std::abs(int32_t{dvScaleHeight(env, saturate<int16_t>(pixels))}));
  };
  t.width = saturate<uint16_t>(std::abs(int32_t{dvScaleWidth(env, saturate<int16_t>(widest))}));
  const int32_t depth = int32_t(count) * line;
  t.height = virtualHeight(count > 0 ? depth + 1 : 0);
  t.depth = virtualHeight(depth);
  t.lines = count;
  return t;
}

// The lowest point of a pie drawn about (cy, ry): the foot of its side band, which the slices paint four
// times the depth deep, or, seen obliquely, the foot of its face.
int pieFoot(const Graph& graph, int16_t cy, int16_t ry) {
  if (graph.pieExtras.bObliqueDepth == 1) return cy - ry;
  return cy - ry - 4 * graph.look.pie.nPieDepth;
}

// The lowest point of the pie as drawn: a depth too shallow to paint leaves its face's rim the foot.
int drawnFoot(const Graph& graph, int16_t cy, int16_t ry) {
  return graph.look.pie.nPieDepth <= kDeepestUnpaintedDepth ? cy - ry : pieFoot(graph, cy, ry);
}

// Whether the title stands under its pie at the foot of the picture, whatever the pie's size, rather than a
// fixed way under the pie.
bool titleAtFoot(PieDrawing& d) {
  return d.graph->pieExtras.bObliqueDepth != 1 && pieRowCount(*d.graph, drawnPieGroups(*d.accessor)) == 1;
}

// How far under a pie's foot the top of its title keeps where the pies stand in rows, and so the least that a
// title at the picture's foot keeps.
int titleGap(const Graph& graph) { return std::max<int>(700, fontHeight(graph.look.fonts.xLabelFont)); }

// Where the top of a title `height` high stands under its pie (virtual units).
int titleTop(PieDrawing& d, int16_t cy, int16_t ry, uint16_t height) {
  const Graph& graph = *d.graph;
  if (graph.pieExtras.bObliqueDepth == 1)
    return cy - ry - fontHeight(graph.look.fonts.xLabelFont) - 3 * dvScaleHeight(d.env, 1);
  if (titleAtFoot(d)) return graph.look.boxPlotFrame.bottom + height + height / 3;
  return pieFoot(graph, cy, ry) - titleGap(graph);
}

// The title's box of `width` by `height` about the pie's middle from `top`, lifted onto the picture's foot
// where it would reach below it.
Box titleBoxAt(const FontInst& font, int16_t cx, int top, uint16_t width, uint16_t height) {
  top = std::max<int>(top, -kPageEdge + height);
  Box box{saturate<int16_t>(cx - width / 2 - 1), saturate<int16_t>(top),
          saturate<int16_t>(cx + 1 + width / 2), saturate<int16_t>(top - height)};
  FitRectangleToText(&font, &box, width, height);
  return box;
}

// The band that a line of the title in `box` keeps clear of labels: that of its ink, as high as a line of
// its font stands on the device, and a pixel more above and below. The labels are judged at their nominal
// sizes and drawn at their devices' own, which reach a little further up or down.
Box lineBand(const DrawEnv* env, const Box& box, const char* text, int16_t size) {
  Box band = ShownLabels::inked(env, box, text, size);
  const int32_t em = std::abs(int32_t{size});
  const int32_t high = distanceBetween(box.top, box.bottom);
  if (high <= 2 * em) {
    const int32_t middle = (int32_t{band.top} + band.bottom) / 2;
    const int32_t half = std::max(em, high) / 2 + std::abs(int32_t{dvScaleHeight(env, 1)});
    band.top = saturate<int16_t>(middle + half);
    band.bottom = saturate<int16_t>(middle - half);
  }
  return band;
}
Box titleBand(const DrawEnv* env, const ClassicTitle& title) {
  return lineBand(env, title.box, title.text, title.font.size);
}

// Hands `take` the band of each line of a title laid out over several, one nominal line under another and
// as long as its own text, where its font's alignment sets it in the box, or the one band of a title of one
// line: judged by the box of its widest line, the proportional rings' Q1 title of five lines at 320 by 240
// left out Q4's "36.9", which stood beside its short last line "rep", 14 pixels off its ink. The lines'
// bands reach no higher nor lower than the band of the whole title: a line's band, as high as a line of one
// stands, reached a pixel over the top of the title's box, and at 320 by 240 the library loans' Northgate
// left out its "Adult ficti... 88,210", which stood four pixels clear of its title's ink.
template <class Take>
void forEachTitleBand(const DrawEnv* env, const ClassicTitle& title, const Take& take) {
  const int16_t size = title.font.size;
  if (!brokenOverLines(title.box, size)) {
    take(titleBand(env, title));
    return;
  }
  const int32_t pitch =
      std::abs(int32_t{dvScaleHeight(env, saturate<int16_t>(titleLinePitch(env, title.font)))});
  const Box whole = titleBand(env, title);
  int32_t top = title.box.top;
  for (const char* line = title.text; *line != '\0';) {
    const char* end = std::strchr(line, '\n');
    const size_t length = end ? size_t(end - line) : std::strlen(line);
    char text[KX_TEXT_SIZE] = {};
    std::memcpy(text, line, std::min(length, sizeof text - 1));
    const int32_t width =
        std::abs(int32_t{dvScaleWidth(env, saturate<int16_t>(wholePixelLength(env, title.font, text)))});
    int32_t left = title.box.left;
    if (title.font.hAlign == KX_TEXT_CENTER) left = (int32_t{title.box.left} + title.box.right - width) / 2;
    if (title.font.hAlign == KX_TEXT_RIGHT) left = title.box.right - width;
    const Box box{saturate<int16_t>(left), saturate<int16_t>(top), saturate<int16_t>(left + width),
                  saturate<int16_t>(top - pitch)};
    Box band = lineBand(env, box, text, size);
    band.top = std::min(band.top, whole.top);
    band.bottom = std::max(band.bottom, whole.bottom);
    take(band);
    top -= pitch;
    line = end ? end + 1 : line + length;
  }
}

// Whether the title stands no further from the foot of its own pie than from the top of the pie beneath, at
// `floor`, where there is one, so that it reads as its own pie's: at its place a value's height
// under its pie, the titles of the catalogue's pies in 50 groups at 333 by 201 stood 2 pixels above the pies
// beneath and 13 under their own, and "G1" read as the title of the pie of G6.
bool nearerItsOwnPie(const DrawEnv* env, const ClassicTitle& title, int32_t foot, int32_t floor) {
  if (floor <= -kPageEdge) return true;
  int32_t high = std::numeric_limits<int32_t>::min(), low = std::numeric_limits<int32_t>::max();
  forEachTitleBand(env, title, [&](const Box& band) {
    high = std::max<int32_t>(high, band.top);
    low = std::min<int32_t>(low, band.bottom);
  });
  return foot - high <= low - floor;
}

// Whether `labels` hold one that stands on a band of the title, or less than a pixel off it.
bool titleCovers(const DrawEnv* env, const ShownLabels& labels, const ClassicTitle& title) {
  bool covers = false;
  forEachTitleBand(env, title,
                   [&](const Box& band) { covers = covers || labels.coversWithClearance(env, band); });
  return covers;
}

// The title's text, font and box. A title that would cover a label of a pie drawn before it, or that finds
// no room under its pie down to `floor`, or whose top stands at `ceiling` or higher, shrinks as far as the
// least readable size, and is left out where it does so even then; the labels drawn after it give way to it.
// Whether it does is judged by a measure that every device shares, so that each takes one size: judged by
// each device's own, the SVG's title at 320 by 240 stood clear of the bar's labels where the bitmap's and
// cairo's, a few units wider, shrank a step more and broke over other words. The labels drawn after it give
// way to the band of that shared measure too, unless the host has moved the title: given way to each device's
// own box, the fourth quarter's pie at 320 by 240 showed "44" and "36.9" in the SVG alone.
ClassicTitle placeGroupTitle(PieDrawing& d, VisibleGroup group, int16_t cx, int16_t cy, int16_t rx,
                             int16_t ry, int32_t floor, int32_t ceiling, TitleHeight at = {},
                             ShownLabels* keptIn = nullptr) {
  Graph& graph = *d.graph;
  ClassicTitle title;
  if (!graph.look.pie.bGroupTitle) return title;
  groupLabel(d, group, title.label);
  title.absGroup = AccGroupsCon2Abs(*d.accessor, group).id();
  title.font = *FixupIfLabelWasHilitedM4(&graph, kPieGroupTitleId, -3, title.absGroup,
                                         &graph.look.fonts.fntGroupTitle);
  const uint16_t wrapWidth = titleWrapWidth(d.env, rx);
  uint32_t most = 0;  // the lines kept, all where 0
  uint32_t count = 0;
  const auto clear = [&] {
    const TitleLines lines = titleLines(d.env, title.font, title.label, wrapWidth, most);
    count = lines.lines;
    std::memcpy(title.text, lines.text, sizeof title.text);
    const int top = at.raised ? pieFoot(graph, cy, ry) - std::abs(int{dvScaleHeight(d.env, 2)})
                              : titleTop(d, cy, ry, lines.height) + at.lift;
    title.box = titleBoxAt(title.font, cx, top, lines.width, lines.height);
    return !lines.markAlone && top - lines.depth >= floor && top < ceiling &&
           (!at.nearerItsPie || nearerItsOwnPie(d.env, title, drawnFoot(graph, cy, ry), floor)) &&
           !titleCovers(d.env, d.classicLabels, title);
  };
  const int16_t size = title.font.size;
  // The titles of a grid take one size, that of the grid, unless the host has lit one up in another font.
  const int16_t gridSize = d.gridTitleSize && size == graph.look.fonts.fntGroupTitle.size
                               ? d.gridTitleSize.value_or(int16_t{0})
                               : int16_t{0};
  // A title with a pie beneath stands nearer its own pie whole and at its size, or not so: neither cut nor
  // shrunk for it, since a whole title may fill the room between the two.
  const bool whole = at.nearerItsPie && floor > -kPageEdge;
  const auto fitted = [&] {
    // Kept for the labels of the pies to give way to, the title takes the grid's size, or else its least
    // readable size: it may shrink that far to keep clear of them when it is placed.
    if (keptIn) {
      title.font.size = gridSize > 0 ? gridSize : leastReadableSize(title.font, size);
      return clear();
    }
    // One that the labels about it leave no room at the grid's size shrinks alone, rather than be cut.
    const int16_t from = gridSize > 0 ? gridSize : size;
    title.font.size = from;
    if (clear()) return true;
    return !whole && from > 1 &&
           fitFontSize(title.font, leastReadableSize(title.font, size), saturate<int16_t>(from - 1), from,
                       clear) &&
           clear();
  };
  bool fits = fitted();
  // Risen under its own pie and shrunk, a title that still finds no room keeps the lines that fit, the last
  // cut: at 320 by 240 a quarter's name of five lines over the pie beneath met its "36.9" by a pixel.
  for (uint32_t lines = count; at.raised && !whole && !fits && lines > 1;) {
    most = --lines;
    fits = fitted();
  }
  title.shown = fits;
  if (!fits) return title;
  title.at = at;
  // The labels give way to the title as laid out, unless the host has moved it. The device draws the lines
  // in a box as wide as its own measure of them from the same top: the shared measure takes a line's narrow
  // letters wider than a face draws them, and a title set from the left edge of that box stood a few pixels
  // left of its pie's middle, off the picture beside a pie in the first column. The box is as high as the
  // lines laid out a pitch apart (titleLinePitch): in a box of the device's own line height, taller by a
  // pixel a line, the lines stood lower in its middle than the room counted for them.
  const ClassicTitle laidOut = title;
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(d.env, &title.font, title.text, wrapWidth, 1, &w, &h);
  h = saturate<uint16_t>(distanceBetween(laidOut.box.top, laidOut.box.bottom));
  title.box = titleBoxAt(title.font, cx, laidOut.box.top, w, h);
  const bool moved = FixupIfLabelWasMoved(&graph, kPieGroupTitleId, -3, title.absGroup, &title.box,
                                          &title.font, d.env, title.text) != 0;
  ShownLabels& kept = keptIn ? *keptIn : d.classicLabels;
  if (moved)
    kept.keep(titleBand(d.env, title));
  else
    forEachTitleBand(d.env, laidOut, [&kept](const Box& band) { kept.keep(band); });
  return title;
}

// A title of a grid's row, which stands where the first title shown in its row stood under its pie, where it
// finds room there, and else where `placed` finds it room; the first keeps its height for the others. Each
// placed by itself, the titles of the library loans' first row at 320 by 240 stood at two heights, "Central
// Library" and "Northgate and..." just under their pies and "Hillcrest" a line lower. A title with a pie
// beneath (`pieBelow`) takes the row's height only where it stands there nearer its own pie than that one.
template <class Placed>
ClassicTitle titleInRow(PieDrawing& d, const PieDrawing::TitleAbove& place, bool pieBelow,
                        const Placed& placed) {
  const int perRow = std::max<int>(1, d.graph->look.pie.nPiesPerRow);
  const int row = place.group / perRow;
  const auto first = d.rowTitleHeights.find(row);
  if (first != d.rowTitleHeights.end()) {
    const TitleHeight at{
        .raised = first->second.raised, .lift = first->second.lift, .nearerItsPie = pieBelow};
    ClassicTitle title = placeGroupTitle(d, VisibleGroup(place.group), place.cx, place.cy, place.rx, place.ry,
                                         place.floor, place.ceiling, at);
    if (title.shown) return title;
  }
  ClassicTitle title = placed();
  if (title.shown) d.rowTitleHeights.try_emplace(row, title.at);
  return title;
}

// The title of a pie with a pie beneath, placed once the labels of that pie are, which it may not cover: it
// hangs into their cell, and where it finds no room at its place it rises to stand just under its own pie,
// shrinking there too where it must. Placed before them at its place, it took their room: at 320 by 240 a
// grid of 16 pies showed three values a pie in its first row and one in the rows beneath. Left to give way
// at its place alone, every title with a pie beneath was left out.
ClassicTitle titleOverPie(PieDrawing& d, const PieDrawing::TitleAbove& place, bool nearerItsPie) {
  const auto placed = [&](TitleHeight at, ShownLabels* keptIn = nullptr) {
    at.nearerItsPie = nearerItsPie;
    return placeGroupTitle(d, VisibleGroup(place.group), place.cx, place.cy, place.rx, place.ry, place.floor,
                           place.ceiling, at, keptIn);
  };
  // Where it cannot stand nearer its own pie, it stands as near as it can: raised first.
  ClassicTitle title = placed({.raised = !nearerItsPie});
  if (!title.shown) title = placed({.raised = nearerItsPie});
  if (title.shown || !d.gridTitleSize) return title;
  // A title of the grid's size that finds room neither at its place nor raised stands between the two, in
  // the middle of the first run of heights, a pixel apart from its place up, where it has room: at 320 by 240
  // the sixteen regions' sales lost "Region 6", whose place the "226" above the pie beneath took and whose
  // raised place stood within a pixel of its own pie's "335". In the middle of the room it keeps as far as it
  // can from the labels about it, which each device draws a little off the band they are judged by.
  const int32_t pixel = std::abs(int32_t{dvScaleHeight(d.env, 1)});
  const int32_t highest = titleGap(*d.graph) - 2 * pixel;
  int32_t first = 0, last = 0;
  for (int32_t lift = pixel; pixel > 0 && lift < highest; lift += pixel) {
    ShownLabels probe;
    const bool room = placed({.lift = lift}, &probe).shown;
    if (room && first == 0) first = lift;
    if (room) last = lift;
    if (!room && first != 0) break;
  }
  if (first == 0) return title;
  return placed({.lift = first + (last - first) / pixel / 2 * pixel});
}
// A title stands nearer its own pie than the pie beneath where it finds room so, and else where it finds
// room at all, just under its pie first: the farm output's "North East" of two lines at 320 by 240 fills the
// room between the two pies, and the rings' Q1 title of four lines at 333 by 201 keeps the lines that fit.
ClassicTitle titleOverPie(PieDrawing& d, const PieDrawing::TitleAbove& place) {
  return titleInRow(d, place, true, [&] {
    ClassicTitle title = titleOverPie(d, place, true);
    return title.shown ? title : titleOverPie(d, place, false);
  });
}

// The classic title (object 339), placed before the pie's labels, or after those of the pie beneath, and
// drawn after them; nothing where it is switched off or found no room.
KxResult DrawGroupTitle(PieDrawing& d, ClassicTitle& title) {
  if (!title.shown) return E00_OK;
  return drawTitleLabel(d, &title.font, title.box, title.text, title.absGroup, 1,
                        titleLinePitch(d.env, title.font));
}

// The title of the pie above the pie of `group`, which waited for that pie's labels, placed and drawn where
// the pie drew with `result` 0; the result.
KxResult drawTitleAbove(PieDrawing& d, VisibleGroup group, KxResult result) {
  const auto above = d.titlesAbove.find(group.value());
  if (above == d.titlesAbove.end()) return result;
  if (result == E00_OK) {
    ClassicTitle title = titleOverPie(d, above->second);
    result = DrawGroupTitle(d, title);
  }
  d.titlesAbove.erase(above);
  return result;
}

// The title of a pie, placed before its labels, which give way to it. A title with a pie beneath waits for
// the labels of that pie, which stand in the cell that it hangs into, and is not placed here, but its own
// pie's labels give way to it where it would stand now: placed after them, the titles of the first row of a
// grid of 16 pies at 320 by 240 gave way to their own pies' values, sent outside under them.
ClassicTitle titleBeforeLabels(PieDrawing& d, const PieDrawing::TitleAbove& at, bool pieBelow) {
  const VisibleGroup group(at.group);
  if (!pieBelow) {
    // A title of the grid's one size that would reach below the picture, or the footnote, rises to stand
    // just under its pie, where it shrinks and keeps the lines that fit as it must. Its floor is no pie's
    // top, which it would have to stand nearer its own pie than: taken so, the names of a grid's last row
    // over a footnote were left out whole, "University Quarter Branch" at 320 by 240 among them.
    const auto placed = [&](bool raised) {
      return placeGroupTitle(d, group, at.cx, at.cy, at.rx, at.ry, at.floor, at.ceiling,
                             {.raised = raised, .nearerItsPie = false});
    };
    return titleInRow(d, at, false, [&] {
      ClassicTitle title = placed(false);
      if (title.shown || !d.gridTitleSize) return title;
      return placed(true);
    });
  }
  d.titlesAbove[at.group + d.graph->look.pie.nPiesPerRow] = at;
  // Where the titles of a grid take one size, a title that finds no room at its place keeps its raised
  // place from its own pie's labels: at 320 by 240 the farm output of sixteen regions, its titles at six
  // points, lost "North East" and "South East", broken over two lines that reach the pie beneath at their
  // place, to their pies' values sent outside under them. Its own pie's labels keep the room nearer the pie
  // than that: a title rises toward its pie only where they leave it so (titleOverPie), since given way to
  // it there, the sixteen regions' values under their pies left out a value in six at 800 by 600.
  const auto kept = [&](bool raised) {
    return placeGroupTitle(d, group, at.cx, at.cy, at.rx, at.ry, at.floor, at.ceiling,
                           {.raised = raised, .nearerItsPie = false}, &d.titleAhead)
        .shown;
  };
  if (!kept(false) && d.gridTitleSize) kept(true);
  return {};
}

// The labels of a pie with a title above it, which waits for them, give way to that title at its raised
// place, just under its own pie, where it stands when the labels take its place: the named and valued sales
// of sixteen regions at 320 by 240 set Region 8's "Product 3" and "515", sent outside above its pie, over
// the whole room under the pie above, and "Region 3" was left out.
void keepRoomForTitleAbove(PieDrawing& d, VisibleGroup group) {
  const auto above = d.titlesAbove.find(group.value());
  if (above == d.titlesAbove.end()) return;
  const PieDrawing::TitleAbove& at = above->second;
  placeGroupTitle(d, VisibleGroup(at.group), at.cx, at.cy, at.rx, at.ry, at.floor, at.ceiling,
                  {.raised = true, .nearerItsPie = false}, &d.titleAhead);
}

// ---- The classic engine ----

// The classic pie's box in its area: the area less the pie margins, round on the device and squashed by the
// tilt, or made a circle; `constrained` receives the box as the margins leave it.
Box classicPieBox(PieDrawing& d, Box box, Box* constrained) {
  const PieLook& pie = d.graph->look.pie;
  const double aspect = GetDeviceAspect(d.env);
  if (!pie.bPieAspectFit || d.graph->pieExtras.bObliqueDepth == 1) {
    ConstrainBox(&box, &pie.rcPieMargins);
  } else {
    ConstrainBoxAspect(&box, &pie.rcPieMargins, 1 / aspect);
    if (pie.nPieTilt != 0) ConstrainBoxAspect(&box, &kNoMargins, (1 - pie.nPieTilt / 90.0) / aspect);
  }
  if (constrained) *constrained = box;
  if (!pie.bPieAspectFit) box = PerfectCircle(d.env, box);
  return box;
}

// How far the pie's middle stands above its box's (virtual units): the depth hangs under the face, or, seen
// obliquely, runs up from it.
int classicLift(const Graph& graph) {
  const int16_t depth = graph.look.pie.nPieDepth;
  return graph.pieExtras.bObliqueDepth == 1 ? -roundTo<int>(depth) : roundTo<int>(2.5 * depth);
}

// The room a title at the picture's foot takes under its pie: the pie's area rises off the foot of its box
// until the tallest of the drawn groups' labels, broken over the lines that the pie's width gives it and set
// from the foot up as high as its lines are, keeps a title's gap under the pie, so that the pies of a row
// share one size. Set so over a pie left its full size, the label rose with its lines into the pie: with
// names of 30 characters at 320 by 240 a lone pie's label of three lines stood 4.6 pixels over the pie's
// side, on every device. The pie shrinks at most to half its box's height; a title that finds no room even
// so shrinks or is left out. A title that hangs a fixed way under its pie takes no room here.
int titleRoomIn(PieDrawing& d, const Box& cell) {
  Graph& graph = *d.graph;
  if (!graph.look.pie.bGroupTitle || !titleAtFoot(d)) return 0;
  ScopedValue depth(graph.look.pie.nPieDepth, scaledDepth(graph, *d.accessor));
  const FontInst& font = graph.look.fonts.fntGroupTitle;
  std::vector<std::string> labels;
  for (int g = 0; g < std::max(1, drawnPieGroups(*d.accessor)); ++g) {
    char text[KX_TEXT_SIZE];
    groupLabel(d, VisibleGroup(g), text);
    if (text[0]) labels.emplace_back(text);
  }
  const int most = distanceBetween(cell.top, cell.bottom) / 2;
  int room = 0;
  // The margins are shares of the area, so the pie's foot rises by less than the area's: a few steps reach
  // the room within a unit.
  for (int tries = 0; tries < 12 && room < most; ++tries) {
    Box area = cell;
    area.bottom = saturate<int16_t>(area.bottom + room);
    const Box box = classicPieBox(d, area, nullptr);
    const auto rx = saturate<int16_t>((box.right - box.left) / 2);
    const auto ry = saturate<int16_t>((box.top - box.bottom) / 2);
    const auto cy = saturate<int16_t>((box.top + box.bottom) / 2 + classicLift(graph));
    int over = 0;
    for (const std::string& label : labels) {
      const TitleLines lines = titleLines(d.env, font, label.c_str(), titleWrapWidth(d.env, rx));
      over = std::max(over, titleTop(d, cy, ry, lines.height) + titleGap(graph) - pieFoot(graph, cy, ry));
    }
    if (over <= 0) break;
    room += over;
  }
  return std::min(room, most);
}

// Where a classic pie stands in its box: the pie's box, its centre and radii, and where its title stands
// for it, `d0` above the middle where labels stand in columns.
struct ClassicPlace {
  Box box{};
  int16_t cx = 0, cy = 0, rx = 0, ry = 0;
  // The radius across of the pie that fills the box, which a proportional grid scales down to rx: the title
  // breaks by it, the room of its cell, and not by its own pie.
  int16_t cellRx = 0;
  int lift = 0, d0 = 0;
};

// Expects the depth scaled and the oblique view set as the drawing has them.
ClassicPlace classicPlace(PieDrawing& d, const OnePieArgs& a) {
  Graph& graph = *d.graph;
  DataAccessor& acc = *d.accessor;
  const PieLook& pie = graph.look.pie;
  Box area = boxOf(a);
  area.bottom = saturate<int16_t>(area.bottom + a.titleRoom);
  Box constrained{};
  ClassicPlace p;
  p.box = classicPieBox(d, area, &constrained);
  const Box& box = p.box;
  const int16_t place[2] = {code(pie.nValuePlace), code(pie.nNamePlace)};
  const uint16_t flags0 = dataRecordOf(acc, AccSeriesCon2Abs(acc, VisibleSeries(0))).slice.wDataTextFlags;
  if (((flags0 & kSliceNameLabel) && place[1] == 5) || ((flags0 & kSliceValueLabel) && place[0] == 5)) {
    const int h0 = constrained.top - constrained.bottom, h1 = box.top - box.bottom;
    if (h1 * 12 / 10 < h0)
      p.d0 = (h0 - h1 * 12 / 10) / 2;
    else if (graph.legend.nLegendLayout == LegendSide::bottom && pieRowCount(graph, drawnPieGroups(acc)) >= 2)
      p.d0 = fontHeight(graph.look.fonts.fntDataText) * 3 / 10;
  }
  p.cx = saturate<int16_t>((box.left + box.right) / 2);
  p.rx = saturate<int16_t>((box.right - box.left) / 2);
  p.ry = saturate<int16_t>((box.top - box.bottom) / 2);
  p.cellRx = p.rx;
  p.lift = classicLift(graph);
  p.cy = saturate<int16_t>((box.top + box.bottom) / 2 + p.lift);
  const uint16_t layout = graph.look.type.nRiserLayout;
  if (!a.noScale && (layout == KX_LAYOUT_PROPORTIONAL || layout == KX_LAYOUT_PROPORTIONAL_RING)) {
    p.rx = roundedScale(a.scale, p.rx);
    p.ry = roundedScale(a.scale, p.ry);
  }
  return p;
}

// Whether the footnote prints a text: a shown footnote without one keeps its line of room under the chart,
// but inks nothing there.
bool footnotePrints(PieDrawing& d) {
  if (!d.graph->look.titles.footnote.show) return false;
  char text[KX_TEXT_SIZE] = {};
  return AccSummaryItemAsString(*d.accessor, text, kItemFootnote, GetGraphLCID(d.graph)) == E00_OK &&
         text[0] != '\0';
}

// How low under its pie the title may reach: to the top of the pie in the cell beneath where the grid has
// one there, else to the footnote where one prints, else to the picture's foot. Let reach the picture's
// foot over a footnote, "Mobile library (two vans, 41 stops)" under the last row of a grid at 320 by 240
// broke over three lines that hung over the footnote's first line; kept above a footnote that prints
// nothing, the catalogue's pies with long names at 320 by 240 lost the names of their last row.
int32_t titleFloor(PieDrawing& d, const ClassicPlace& p, const OnePieArgs& a) {
  if (a.pieBelow) return int32_t{p.box.top} + p.lift - (a.top - a.bottom);
  return footnotePrints(d) ? int32_t{d.graph->look.titles.footnote.box.top} : -kPageEdge;
}

// Draws the classic labels of the pie placed `at` within the labels' box. A flat pie of a proportional grid
// smaller than its cell, which the smoothed bitmap alone draws obliquely, wider, has its labels worked out
// about the pie as the other devices draw it, placed `round`, and drawn at the same shares of its own radii,
// so that every device shows the same labels: worked out about its own wider ring, the library loans' mobile
// service showed its audiobooks' "9%" at 800 by 600 where cairo and the SVG showed its DVDs' "0%". Its cell
// keeps the room its labels move out into. A pie that fills its cell keeps its own room: moved out with the
// wider pie, the labels beside the round pies of four catchments at 320 by 240 stood over the pie beside them
// and the legend.
KxResult drawClassicLabels(PieDrawing& d, PieCursor& cursor, const OnePieArgs& a, const Box& labels,
                           const ClassicPlace& at, const ClassicPlace& round) {
  Graph& graph = *d.graph;
  const uint16_t layout = graph.look.type.nRiserLayout;
  const bool redrawn = d.obliqueForTheDevice && graph.look.pie.nPieDepth == 0 && !d.pieBar &&
                       (layout == KX_LAYOUT_PROPORTIONAL || layout == KX_LAYOUT_PROPORTIONAL_RING) &&
                       round.rx < round.cellRx;
  const ClassicPlace& judged = redrawn ? round : at;
  ScopedValue straight(graph.pieExtras.bObliqueDepth);
  ScopedValue mapped(d.labelsRedrawn);
  if (redrawn) {
    graph.pieExtras.bObliqueDepth = 0;
    d.labelsRedrawn =
        PieDrawing::LabelsRedrawn{{round.cx, round.cy, round.rx, round.ry}, {at.cx, at.cy, at.rx, at.ry}};
  }
  ScopedValue smaller(d.ringSmallerThanItsCell,
                      layout == KX_LAYOUT_PROPORTIONAL_RING && judged.rx < judged.cellRx);
  ScopedValue smallerPie(d.pieSmallerThanItsCell,
                         layout == KX_LAYOUT_PROPORTIONAL && judged.rx < judged.cellRx);
  return DrawPieLabelsClassic(d, VisibleGroup(a.group - 1), labels.top, labels.left, labels.bottom,
                              labels.right, judged.cx, judged.cy, judged.rx, judged.ry, cursor, a.values);
}

KxResult classicPie(PieDrawing& d, PieCursor& cursor, const OnePieArgs& a) {
  Graph& graph = *d.graph;
  DataAccessor& acc = *d.accessor;
  PieLook& pie = graph.look.pie;
  ScopedValue depth(pie.nPieDepth, scaledDepth(graph, acc));

  const ClassicPlace at = classicPlace(d, a);
  const int16_t place[2] = {code(pie.nValuePlace), code(pie.nNamePlace)};
  const int16_t cx = at.cx, cy = at.cy, rx = at.rx, ry = at.ry;
  const int d0 = at.d0;
  const uint16_t layout = graph.look.type.nRiserLayout;

  const VisibleGroup group(a.group - 1);
  StdcInit_Pie(acc, cursor.stack, 1, static_cast<uint16_t>(group.value()), 0,
               saturate<int16_t>(AccSeriesCount(acc)), 0, 0, 0, 1.0, a.values);
  const int n = cursor.stack.end;
  // The classic engine keeps the slices in series order; the records only take the slice geometry.
  std::vector<PieSliceLabel> records(static_cast<size_t>(n) + 2);

  KxResult result = E00_OK;
  if (graph.look.shadow.bDropShadow == 1) {
    AreaInst& shadowArea = areaSlot(graph, AreaSlot::shadow);
    if (DEIsDrawing(d.env)) BeginTransparentPolyEx(d.env, &shadowArea, 255, 0, 0, 0, 0);
    result =
        DrawPieSlices(d, records.data(), group, saturate<int16_t>(cx + graph.look.shadow.ptShadowOffset.x),
                      saturate<int16_t>(cy + graph.look.shadow.ptShadowOffset.y), rx, ry, cursor, true,
                      a.values, a.brokenSlice, true, nullptr);
    if (DEIsDrawing(d.env))
      EndTransparentPolyEx(d.env, shadowArea.color.red, shadowArea.color.green, shadowArea.color.blue);
  }
  if (result == E00_OK)
    result = DrawPieSlices(d, records.data(), group, cx, cy, rx, ry, cursor, false, a.values, a.brokenSlice,
                           true, nullptr);
  // The pie as the devices that draw it from straight on place it.
  ClassicPlace round = at;
  if (d.obliqueForTheDevice) {
    ScopedValue straight(graph.pieExtras.bObliqueDepth, int16_t{0});
    round = classicPlace(d, a);
  }
  if (result == E00_OK && (layout == KX_LAYOUT_RING || layout == KX_LAYOUT_PROPORTIONAL_RING)) {
    // The total stands in the hole where the hole of the ring seen from straight on holds it, on every
    // device alike: the smoothed bitmap draws the ring obliquely, wider than the others and never smaller,
    // and judged by its own hole it showed a small ring's "191,800" that cairo and the SVG left out.
    result = DrawPieTotalLabel(d, cx, cy, round.rx, round.ry, cursor, group);
  }
  ClassicTitle title;
  if (result == E00_OK) {
    Box labels = boxOf(a);
    if (place[0] == 5 || place[1] == 5) {
      // Half a line of each kind of label in the columns, by the nominal measure, so that the columns have
      // as much room on every device.
      int lines = 0;
      const auto lineOf = [&d](const FontInst& font) {
        return std::abs(int{dvScaleHeight(d.env, saturate<int16_t>(nominalLineHeight(d.env, font)))});
      };
      if (place[1] == 5) lines += lineOf(graph.look.fonts.fntDataText);
      if (place[0] == 5) lines += lineOf(graph.look.fonts.xLabelFont);
      labels.top = saturate<int16_t>(labels.top - lines / 2);
      labels.bottom = saturate<int16_t>(labels.bottom + lines / 2);
    } else {
      InsetBoxByFraction(&labels.left, &labels.top, &labels.right, &labels.bottom, -0.1);
    }
    // The title hangs under its pie, down to the top of the pie in the cell beneath where the grid has one
    // there, else to the picture's foot: a long title in a grid of small pies stood over the pie beneath,
    // and one in the last row, lifted off the foot, over its own.
    const int32_t floor = titleFloor(d, at, a);
    // A title at the picture's foot keeps under its pie's foot.
    const int32_t ceiling = titleAtFoot(d) ? pieFoot(graph, cy, ry) : kPageEdge;
    const PieDrawing::TitleAbove titleAt{.group = group.value(),
                                         .cx = cx,
                                         .cy = saturate<int16_t>(cy - d0),
                                         .rx = at.cellRx,
                                         .ry = ry,
                                         .floor = floor,
                                         .ceiling = ceiling};
    title = titleBeforeLabels(d, titleAt, a.pieBelow);
    keepRoomForTitleAbove(d, group);
    result = drawClassicLabels(d, cursor, a, labels, at, round);
    d.titleAhead = ShownLabels{};
  }
  if (result == E00_OK) result = DrawGroupTitle(d, title);
  return drawTitleAbove(d, group, result);
}

// ---- The new engine ----

int16_t newCodeOf(int16_t c) {
  switch (c) {
    case 0:
    case 2: return 6;
    case 4: return 7;
    case 5: return 8;
    default: return c;
  }
}

struct Fit {
  Box box{};
  Box title{};
  bool titled = false;
  int16_t cx = 0, cy = 0, rx = 0, ry = 0;
  int16_t hpad = 0, vpad = 0;
  Box allowed{};
  FontInst titleFont{};
  bool tooSmall = false;
};

// The width and height of a group title, in virtual units.
struct TitleSize {
  uint16_t width = 0, height = 0;
};

class NewEngine {
 public:
  NewEngine(PieDrawing& d, PieCursor& cursor, const OnePieArgs& a) : d_(d), cursor_(cursor), a_(a) {}
  KxResult run();

 private:
  void prepare();
  void prepareOthers();
  void margins();
  void fitStep(int s, int f, int p);
  void boxPie(int s);
  int stepLabelFont(int f);
  TitleSize measureTitle(int f);
  void shapePie();
  void placeTitle(TitleSize title);
  void centreAndRadii();
  void labelFactors(int s, int titleHeight);
  void padLabels();
  bool check(int f, int p);
  bool widthFits(int i, int f);
  KxResult draw();
  void placeLabels(int p);
  void placeInside();
  bool drawn(int i) const {
    const PieSliceLabel& r = records_[size_t(i)];
    return r.nState != kSliceHidden && r.nState != kSliceNoValue && r.boxLabel.left != kUnplacedLabel;
  }

  PieDrawing& d_;
  PieCursor& cursor_;
  const OnePieArgs& a_;
  int16_t A_ = 0, B_ = 0;
  int n_ = 0, m_ = 0;
  int16_t t_ = 0;
  int16_t P0_ = 0, Q0_ = 0;
  int16_t maxChars_ = 0, minChars_ = 0;
  uint16_t anyName_ = 0;
  int16_t hm_ = 0, vm_ = 0;
  double R_ = 1, V_ = 1;
  Fit fit_;
  std::vector<PieSliceLabel> records_;
  std::vector<int16_t> order_;
  VisibleGroup group_;
  AbsoluteGroup absGroup_;
  bool fontSteppedByPoints_ = true;
};

void NewEngine::prepare() {
  Graph& graph = *d_.graph;
  DataAccessor& acc = *d_.accessor;
  PieLook& pie = graph.look.pie;
  group_ = VisibleGroup(a_.group - 1);
  absGroup_ = AccGroupsCon2Abs(acc, group_);

  int16_t A = code(pie.nValuePlace), B = code(pie.nNamePlace);
  if (A == -1) A = B;
  if (B == -1) B = A;
  A = newCodeOf(A);
  B = newCodeOf(B);
  if (B == 8 && A == 7) B = 7;
  if (A == 8 && B == 7) A = 7;
  pie.nValuePlace = static_cast<PieLabelPlace>(A);
  pie.nNamePlace = static_cast<PieLabelPlace>(B);
  A_ = A;
  B_ = B;
  if (pie.wPieReserved2 > 3) pie.wPieReserved2 = 3;
  pie.nFitFontSteps = std::clamp<int16_t>(pie.nFitFontSteps, 1, 10);

  t_ = saturate<int16_t>(2 * pie.nPieDepth);
  P0_ = static_cast<int16_t>(graph.look.fonts.fntDataText.pointSize);
  Q0_ = static_cast<int16_t>(graph.look.fonts.fntGroupTitle.pointSize);
  fontSteppedByPoints_ = P0_ > 0;

  StdcInit_Pie(acc, cursor_.stack, 1, static_cast<uint16_t>(group_.value()), 0,
               saturate<int16_t>(AccSeriesCount(acc)), 0, 0, 0, 1.0, a_.values);
  n_ = cursor_.stack.end;
  records_.resize(static_cast<size_t>(n_) + 2);
  order_.resize(2 * static_cast<size_t>(std::max(n_, 1)));
  StdcRewind(cursor_.stack);
  const int T = std::clamp<int>(graph.look.seriesTruncation.length, 1, KX_TEXT_SIZE - 1);

  std::vector<int16_t> state(size_t(n_), kSliceNormal), feeler(size_t(n_), 0);
  std::vector<double> value(size_t(n_), 0.0);
  for (int i = 0; i < n_; ++i) {
    const AbsoluteSeries abs = AccSeriesCon2Abs(acc, VisibleSeries(i));
    const DataSerDepLook& look = dataRecordOf(acc, abs);
    double v = 0;
    Result read = AccSetCurNode(acc, VisibleSeries(i), group_);
    if (read == E00_OK) read = AccQDItemAsReal(acc, &v, 0);
    if (a_.values) v = a_.values[size_t(i) * size_t(acc.visibleGroups) + size_t(group_.value())];
    value[size_t(i)] = v;
    if (read == EAC_NULLITEM || v == 0.0) state[size_t(i)] = kSliceNoValue;
    if (look.slice.bHideSlice) state[size_t(i)] = kSliceHidden;
    feeler[size_t(i)] = look.slice.bFeeler ? 1 : 0;
    if (look.slice.wDataTextFlags & kSliceNameLabel) anyName_ = 1;
    order_[size_t(i)] = static_cast<int16_t>(i);
  }

  if (pie.bSortSlices && n_ > 1) {
    std::vector<int16_t> sorted(order_.begin(), order_.begin() + n_);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int16_t x, int16_t y) { return value[size_t(x)] < value[size_t(y)]; });
    // Smallest, largest, second smallest, second largest, ...
    for (int j = 0; j < n_; ++j)
      order_[size_t(j)] = (j % 2 == 0) ? sorted[size_t(j / 2)] : sorted[size_t(n_ - 1 - j / 2)];
  }

  const double total = StdcGetTotal(cursor_.stack);
  int longest = 0;
  for (int i = 0; i < n_; ++i) {
    PieSliceLabel& r = records_[size_t(i)];
    const int16_t s = order_[size_t(i)];
    r.nState = state[size_t(s)];
    r.bFeeler = feeler[size_t(s)];
    r.nValuePlace = A;
    r.nNamePlace = B;
    r.bInside = (A == 6 || B == 6) ? 1 : 0;
    char name[KX_TEXT_SIZE] = {};
    if (AccSetCurSeries(acc, VisibleSeries(s)) == E00_OK &&
        AccSeriesItemAsString(acc, name, kItemLabel, GetGraphLCID(&graph)) == E00_OK) {
      name[KX_TEXT_SIZE - 1] = '\0';
      copyText(r.szName, cutAtCharacter(name, static_cast<size_t>(T)));
    }
    r.fValue = value[size_t(s)];
    const double share = total != 0 ? r.fValue / total : 0;
    r.fShare = share > 0 ? share : 0;
    longest = std::max<int>(longest, static_cast<int>(std::strlen(r.szName)));
  }
  maxChars_ = static_cast<int16_t>(longest > T || longest == 0 ? T : longest);
  minChars_ = std::min<int16_t>(4, maxChars_);
  if (!anyName_) maxChars_ = minChars_ = static_cast<int16_t>(T);
  prepareOthers();
}

void NewEngine::prepareOthers() {
  Graph& graph = *d_.graph;
  DataAccessor& acc = *d_.accessor;
  const PieLook& pie = graph.look.pie;
  int k = 0;
  double value = 0, share = 0;
  int firstMember = -1;
  for (int i = 0; i < n_; ++i) {
    PieSliceLabel& r = records_[size_t(i)];
    if (r.nState == kSliceHidden || r.nState == kSliceNoValue) continue;
    const DataSerDepLook& look = dataRecordOf(acc, AccSeriesCon2Abs(acc, VisibleSeries(order_[size_t(i)])));
    if (look.bForceOthers || r.fShare * 100 < pie.fOthersThreshold) {
      r.nState = kSliceOthersMember;
      value += r.fValue;
      share += r.fShare;
      if (firstMember < 0) firstMember = i;
      ++k;
    }
  }
  if (k == 1) {
    records_[size_t(firstMember)].nState = kSliceNormal;
    k = 0;
  }
  m_ = n_;
  if (k == 0) return;

  // The others slice joins as record n; every member then changes places with the first normal slice behind
  // it, so that the members end behind the others slice, and the others slice takes the series of the member
  // that lies first behind it.
  PieSliceLabel& others = records_[size_t(n_)];
  others = PieSliceLabel{};
  others.bOthers = 1;
  others.fValue = value;
  others.fShare = share;
  others.bInside = 0;
  others.nState = kSliceNormal;
  others.nValuePlace = A_;
  others.nNamePlace = B_;
  others.bFeeler = records_[size_t(firstMember)].bFeeler;
  copyText(others.szName, pie.szOthersLabel);
  order_[size_t(n_)] = order_[size_t(firstMember)];
  ++n_;
  for (int i = 0; i < n_ - 1; ++i) {
    for (int j = i + 1; j < n_; ++j) {
      if (records_[size_t(i)].nState != kSliceOthersMember || records_[size_t(j)].nState != kSliceNormal)
        continue;
      std::swap(records_[size_t(i)], records_[size_t(j)]);
      std::swap(order_[size_t(i)], order_[size_t(j)]);
    }
  }
  m_ = n_ - k;
  order_[size_t(m_ - 1)] = order_[size_t(m_)];
}

void NewEngine::margins() {
  Graph& graph = *d_.graph;
  const PieLook& pie = graph.look.pie;
  const int W = a_.right - a_.left, H = a_.top - a_.bottom;
  if (A_ == 6 && B_ == 6) {
    hm_ = saturate<int16_t>(W * 5 / 100);
    vm_ = saturate<int16_t>(H * 5 / 100);
  } else {
    uint16_t wide = 0;
    Get2DTextSizeVirtual(d_.env, &graph.look.fonts.fntDataText, "WWWWW", 32000, 0, &wide, nullptr);
    for (double part : {0.15, 0.2, 0.25, 0.3}) {
      hm_ = truncate16(part * W);
      if (hm_ >= wide) break;
    }
    vm_ = truncate16(0.15 * H);
  }
  const bool oblique = graph.pieExtras.bObliqueDepth == 1;
  if (pie.bPieAspectFit && !oblique) vm_ = truncate16(vm_ * (1 - pie.nPieTilt / 90.0));
  if (oblique) hm_ = saturate<int16_t>(hm_ + t_ / 2);
  vm_ = saturate<int16_t>(vm_ + t_ / 2);
}

// The pie box of size step s, or the box that the host gave.
void NewEngine::boxPie(int s) {
  const int W = a_.right - a_.left, H = a_.top - a_.bottom;
  Fit& fit = fit_;
  if (a_.mode == PieMode::reportFont || a_.mode == PieMode::drawGiven) {
    const int mx = a_.marginX ? *a_.marginX : 0, my = a_.marginY ? *a_.marginY : 0;
    fit.box = {saturate<int16_t>(a_.left + mx), saturate<int16_t>(a_.top - my),
               saturate<int16_t>(a_.right - mx), saturate<int16_t>(a_.bottom + my)};
    return;
  }
  const int iw = W - 2 * hm_, ih = H - 2 * vm_;
  const int dx = s * 10 * iw / 200, dy = s * 5 * ih / 200;
  fit.box = {saturate<int16_t>(a_.left + hm_ + dx), saturate<int16_t>(a_.top - vm_ - dy),
             saturate<int16_t>(a_.right - hm_ - dx), saturate<int16_t>(a_.bottom + vm_ + dy)};
  if (a_.mode == PieMode::reportMargins) {
    if (a_.marginX) *a_.marginX = saturate<int16_t>(hm_ + dx);
    if (a_.marginY) *a_.marginY = saturate<int16_t>(vm_ + dy);
  }
}

// The label font of font step f, which sets the feeler gap. Answers the points it drops.
int NewEngine::stepLabelFont(int f) {
  Graph& graph = *d_.graph;
  if (a_.mode == PieMode::reportFont && a_.fontStep) *a_.fontStep = static_cast<int16_t>(f);
  const int drop = P0_ * f * 10 / 100;
  FontInst labelFont = graph.look.fonts.fntDataText;
  if (fontSteppedByPoints_) {
    labelFont.pointSize = static_cast<uint16_t>(std::max(P0_ - drop, 1));
    FontMapPointToVirtual(&graph, &labelFont, d_.env, 0);
  } else {
    labelFont.size = saturate<int16_t>(labelFont.size * (100 - 10 * f) / 100);
  }
  uint16_t gapHeight = 0;
  Get2DTextSizeVirtual(d_.env, &labelFont, "WWWWWW", 32000, 0, nullptr, &gapHeight);
  d_.nFeelerGap = truncate16(0.1 * gapHeight);
  return drop;
}

// The group title in the font of step f; the pie box leaves room for it below.
TitleSize NewEngine::measureTitle(int f) {
  Graph& graph = *d_.graph;
  Fit& fit = fit_;
  uint16_t wt = 0, h = 0;
  fit.titled = graph.look.pie.bGroupTitle != 0;
  if (fit.titled) {
    fit.titleFont = graph.look.fonts.fntGroupTitle;
    if (Q0_ > 0) {
      fit.titleFont.pointSize = static_cast<uint16_t>(std::max(Q0_ - Q0_ * f * 10 / 100, 1));
      FontMapPointToVirtual(&graph, &fit.titleFont, d_.env, 0);
    } else {
      fit.titleFont.size = saturate<int16_t>(fit.titleFont.size * (100 - 10 * f) / 100);
    }
    char text[KX_TEXT_SIZE];
    groupLabel(d_, group_, text);
    Get2DTextSizeVirtual(d_.env, &fit.titleFont, text, 32000, 0, &wt, &h);
    fit.box.bottom = saturate<int16_t>(fit.box.bottom + h);
  }
  return {wt, h};
}

// A circle on the device, flattened by the tilt, and moved by half the depth.
void NewEngine::shapePie() {
  Graph& graph = *d_.graph;
  const PieLook& pie = graph.look.pie;
  const bool oblique = graph.pieExtras.bObliqueDepth == 1;
  Fit& fit = fit_;
  fit.box = PerfectCircle(d_.env, fit.box);
  if (pie.bPieAspectFit && !oblique && pie.nPieTilt != 0)
    ConstrainBoxAspect(&fit.box, &kNoMargins, (1 - pie.nPieTilt / 90.0) / GetDeviceAspect(d_.env));
  if (!oblique) {
    fit.box.top = saturate<int16_t>(fit.box.top + t_ / 2);
    fit.box.bottom = saturate<int16_t>(fit.box.bottom + t_ / 2);
  } else {
    fit.box = {saturate<int16_t>(fit.box.left - t_ / 2), saturate<int16_t>(fit.box.top - t_ / 2),
               saturate<int16_t>(fit.box.right - t_ / 2), saturate<int16_t>(fit.box.bottom - t_ / 2)};
  }
}

// The title box, centred halfway between the pie and the bottom of the area.
void NewEngine::placeTitle(TitleSize title) {
  Fit& fit = fit_;
  if (!fit.titled) return;
  const int wt = title.width, h = title.height;
  const int left = (fit.box.left + fit.box.right) / 2 - wt / 2;
  int bottom = fit.box.bottom - (fit.box.bottom - a_.bottom) / 2 - h;
  if (d_.graph->pieExtras.bObliqueDepth != 1) bottom -= t_;
  bottom = std::max<int>(bottom, a_.bottom);
  fit.title = {saturate<int16_t>(left), saturate<int16_t>(bottom + h), saturate<int16_t>(left + wt),
               saturate<int16_t>(bottom)};
}

void NewEngine::centreAndRadii() {
  Fit& fit = fit_;
  fit.cx = saturate<int16_t>((fit.box.left + fit.box.right) / 2);
  fit.cy = saturate<int16_t>((fit.box.top + fit.box.bottom) / 2);
  fit.rx = saturate<int16_t>((fit.box.right - fit.box.left) / 2);
  fit.ry = saturate<int16_t>((fit.box.top - fit.box.bottom) / 2);
  const uint16_t layout = d_.graph->look.type.nRiserLayout;
  if (!a_.noScale && (layout == KX_LAYOUT_PROPORTIONAL || layout == KX_LAYOUT_PROPORTIONAL_RING)) {
    fit.rx = roundedScale(a_.scale, fit.rx);
    fit.ry = roundedScale(a_.scale, fit.ry);
  }
}

// How far labels may reach beyond the radii: the room between the pie and the area's edges.
void NewEngine::labelFactors(int s, int titleHeight) {
  const Fit& fit = fit_;
  const int W = a_.right - a_.left, H = a_.top - a_.bottom;
  const auto roomY = fit.ry + ((H / 2 - titleHeight) - fit.ry) / 2;
  const auto roomX = fit.rx + (W / 2 - fit.rx) / 4;
  const double fy = roomY / double(fit.ry);
  const double fx = roomX / double(fit.rx);
  // The radial factor stays that of size step 0; the vertical one follows every step's pie.
  if (s == 0) R_ = fx < fy ? fx : fy;
  V_ = fx < fy ? std::min(fy / fx, 1.3) : 1.0;
  const auto crowdedX = fit.rx + (W / 2 - fit.rx) / 2;
  if (0.8 * H < 0.5 * titleHeight * m_) R_ = crowdedX / double(fit.rx);
}

void NewEngine::padLabels() {
  const PieLook& pie = d_.graph->look.pie;
  Fit& fit = fit_;
  fit.hpad = fit.vpad = 0;
  if (pie.nLabelSpacing > 0 && n_ <= 24 && n_ > 0) {
    const auto rowHeight = fit.ry / n_;
    fit.vpad = truncate16(rowHeight * 0.3 * pie.nLabelSpacing / 5);
    fit.hpad = std::max(truncate16(0.75 * fit.vpad), truncate16(0.75 * d_.nFeelerGap));
  }
  fit.allowed = {saturate<int16_t>(a_.left - fit.hpad), saturate<int16_t>(a_.top + fit.vpad),
                 saturate<int16_t>(a_.right + fit.hpad), saturate<int16_t>(a_.bottom - fit.vpad)};
}

// Size step s and font step f: the pie, its title and the slices, then the labels by placement pass p.
void NewEngine::fitStep(int s, int f, int p) {
  Fit& fit = fit_;
  fit.tooSmall = false;
  boxPie(s);
  const int drop = stepLabelFont(f);
  const TitleSize title = measureTitle(f);
  shapePie();
  placeTitle(title);
  centreAndRadii();
  // A pie too small to paint gets no labels.
  if (fit.rx < 10 || fit.ry < 10) {
    fit.tooSmall = true;
    return;
  }
  labelFactors(s, title.height);
  padLabels();
  for (int i = 0; i < m_; ++i) {
    records_[size_t(i)].nMaxChars = maxChars_;
    records_[size_t(i)].nFontDelta = static_cast<int16_t>(-drop);
  }
  DrawPieSlices(d_, records_.data(), group_, fit.cx, fit.cy, fit.rx, fit.ry, cursor_, false, a_.values,
                a_.brokenSlice, false, order_.data());
  placeLabels(p);
}

// Every slice but the others slice starts as an inside label with the pie's codes.
void NewEngine::placeInside() {
  const Fit& fit = fit_;
  const int16_t count = static_cast<int16_t>(m_);
  for (int i = 0; i < m_; ++i) {
    PieSliceLabel& r = records_[size_t(i)];
    if (r.bOthers) continue;
    r.bInside = 1;
    r.nValuePlace = A_;
    r.nNamePlace = B_;
  }
  // Texts are built over every record, the others slice's members too, so that its list can name them.
  BuildPieLabelTexts(d_, records_.data(), absGroup_, static_cast<int16_t>(n_), 1, 0, order_.data());
  PlacePieLabelsNewEngine(d_, records_.data(), count, fit.rx, fit.ry, absGroup_, fit.hpad, fit.vpad,
                          maxChars_, order_.data(), anyName_);
}

void NewEngine::placeLabels(int) {
  const Fit& fit = fit_;
  const int16_t count = static_cast<int16_t>(m_);
  for (int i = 0; i < m_; ++i) records_[size_t(i)].boxLabel.left = kUnplacedLabel;
  auto outside = [&] {
    BuildPieLabelTexts(d_, records_.data(), absGroup_, static_cast<int16_t>(n_), 2, 0, order_.data());
    const bool columns = (A_ == 8 || B_ == 8) && A_ != 7 && B_ != 7;
    if (columns)
      PlaceColumnPieLabels(d_, records_.data(), count, fit.rx, fit.ry, fit.hpad, fit.vpad);
    else
      PlaceOutsidePieLabels(d_, records_.data(), count, t_, fit.rx, fit.ry, fit.hpad, fit.vpad, boxOf(a_), R_,
                            V_);
  };
  if (A_ == 6 || B_ == 6) placeInside();
  outside();
}

bool NewEngine::widthFits(int i, int f) {
  const PieLook& pie = d_.graph->look.pie;
  Fit& fit = fit_;
  for (int c = maxChars_; c >= minChars_; --c) {
    records_[size_t(i)].nMaxChars = static_cast<int16_t>(f >= pie.nWrapFromStep ? c : maxChars_);
    const bool others = records_[size_t(i)].bOthers != 0;
    BuildPieLabelTexts(d_, records_.data(), absGroup_, static_cast<int16_t>(others ? n_ : i + 1), 2,
                       static_cast<int16_t>(i), order_.data());
    PieSliceLabel& r = records_[size_t(i)];
    const double mid = r.fMidAngle;
    if (mid > 3 * kPi / 2 || mid <= kPi / 2)
      r.boxLabel.right = saturate<int16_t>(r.boxLabel.left + r.cxLabel + 2 * fit.hpad);
    else
      r.boxLabel.left = saturate<int16_t>(r.boxLabel.right - r.cxLabel - 2 * fit.hpad);
    bool good = BoxInsideBox(r.boxLabel, fit.allowed);
    if (good && fit.titled && BoxesOverlap(r.boxLabel, fit.title)) {
      if (fit.title.bottom > a_.bottom) {
        const int16_t h = saturate<int16_t>(fit.title.top - fit.title.bottom);
        fit.title.bottom = a_.bottom;
        fit.title.top = saturate<int16_t>(a_.bottom + h);
      }
      good = !BoxesOverlap(r.boxLabel, fit.title);
    }
    for (int j = 0; good && j < m_; ++j)
      if (j != i && drawn(j) && records_[size_t(j)].bInside != 1 &&
          BoxesOverlap(r.boxLabel, records_[size_t(j)].boxLabel))
        good = false;
    if (good) return true;
    // Below the wrapping step the width never changes: one try is enough.
    if (f < pie.nWrapFromStep) return false;
  }
  return false;
}

bool NewEngine::check(int f, int p) {
  const bool keepInside = d_.graph->look.pie.bKeepInside != 0;
  for (int i = 0; i < m_; ++i) {
    if (!drawn(i)) continue;
    const PieSliceLabel& r = records_[size_t(i)];
    if (!keepInside) {
      if (r.bInside == 1) continue;
      if (p == 0) return false;
    }
    for (int j = i + 1; j < m_; ++j)
      if (drawn(j) && BoxesOverlap(r.boxLabel, records_[size_t(j)].boxLabel)) return false;
  }
  for (int i = 0; i < m_; ++i)
    if (drawn(i) && records_[size_t(i)].bInside != 1 && !widthFits(i, f)) return false;
  return true;
}

KxResult NewEngine::draw() {
  Graph& graph = *d_.graph;
  const Fit& fit = fit_;
  KxResult result = DrawPieSlices(d_, records_.data(), group_, fit.cx, fit.cy, fit.rx, fit.ry, cursor_, false,
                                  a_.values, a_.brokenSlice, true, order_.data());
  if (!fit.tooSmall) {
    const int16_t count = static_cast<int16_t>(m_);
    DrawPieFeelers(d_, records_.data(), count, absGroup_, fit.vpad, fit.cx, order_.data());
    DrawPieLabelParts(d_, records_.data(), count, absGroup_, fit.hpad, fit.vpad, order_.data());
    if (A_ == 6 || B_ == 6) {
      placeInside();
      DrawPieLabelParts(d_, records_.data(), count, absGroup_, fit.hpad, fit.vpad, order_.data(), true);
    }
  }
  if (fit.titled) {
    char text[KX_TEXT_SIZE];
    groupLabel(d_, group_, text);
    Box box = fit.title;
    FontInst font = fit.titleFont;
    FixupIfLabelWasMoved(&graph, kPieGroupTitleId, -3, absGroup_.id(), &box, &font, d_.env, text);
    FontInst* drawnFont = FixupIfLabelWasHilitedM4(&graph, kPieGroupTitleId, -3, absGroup_.id(), &font);
    result = drawTitleLabel(d_, drawnFont, box, text, absGroup_.id(), 0);
  }
  const uint16_t layout = graph.look.type.nRiserLayout;
  if (layout == KX_LAYOUT_RING || layout == KX_LAYOUT_PROPORTIONAL_RING)
    result = DrawPieTotalLabel(d_, fit.cx, fit.cy, fit.rx, fit.ry, cursor_, group_);
  return fit.tooSmall ? KxResult{E00_OK} : result;
}

KxResult NewEngine::run() {
  Graph& graph = *d_.graph;
  PieLook& pie = graph.look.pie;
  ScopedValue depth(pie.nPieDepth, scaledDepth(graph, *d_.accessor));
  prepare();
  margins();

  int pFirst = 1, pEnd = 2;
  if (A_ == 6 && B_ == 6) {
    pFirst = 0;
    if (pie.bKeepInside) pEnd = 1;
  }
  int S = pie.bKeepInside ? 1 : 4;
  int F = pie.nFitFontSteps;
  int fFirst = 0;
  if (a_.mode == PieMode::reportFont) S = 1;
  if (a_.mode == PieMode::drawGiven) {
    S = 1;
    fFirst = a_.fontStep ? std::clamp<int>(*a_.fontStep, 0, F - 1) : 0;
    F = fFirst + 1;
  }
  const bool fontOuter = pie.bShrinkPieFirst == 1;
  const int outerEnd = fontOuter ? F : S, innerEnd = fontOuter ? S : F;
  const int outerFirst = fontOuter ? fFirst : 0, innerFirst = fontOuter ? 0 : fFirst;
  bool done = false;
  for (int o = outerFirst; o < outerEnd && !done; ++o)
    for (int in = innerFirst; in < innerEnd && !done; ++in)
      for (int p = pFirst; p < pEnd && !done; ++p) {
        const int f = fontOuter ? o : in, s = fontOuter ? in : o;
        fitStep(s, f, p);
        done = fit_.tooSmall || check(f, p);
      }
  if (a_.mode == PieMode::reportMargins || a_.mode == PieMode::reportFont) return E00_OK;
  return draw();
}

}  // namespace

int pieRowCount(const Graph& graph, int groups) {
  if (groups <= 1) return 1;
  int perRow = graph.look.pie.nPiesPerRow;
  if (perRow < 1) perRow = static_cast<int>(std::sqrt(double(groups)) + 1);
  return (groups + perRow - 1) / perRow;
}

int drawnPieGroups(const DataAccessor& acc) { return std::clamp(AccGroupsCount(acc), 0, kMaxPies); }

LabelPlacement titlePlacement(DrawEnv* env, const Box& box, uint16_t flag) {
  Rect device = toRect(box);
  vdRect(env, &device);
  const Point centre{static_cast<int32_t>(device.left + (device.right - device.left) / 2.0),
                     static_cast<int32_t>(device.top + (device.bottom - device.top) / 2.0)};
  return labelPlacement(centre, device, flag);
}

// Whether the device draws every pie seen obliquely: a smoothed bitmap does.
bool seenObliquely(const PieDrawing& d) { return d.env && d.env->isAntialiasedBitmap(); }

int16_t classicGridTitleSize(PieDrawing& d, const Vector<OnePieArgs>& cells, int cellWidth) {
  Graph& graph = *d.graph;
  ScopedValue oblique(graph.pieExtras.bObliqueDepth);
  if (seenObliquely(d)) graph.pieExtras.bObliqueDepth = 1;
  ScopedValue depth(graph.look.pie.nPieDepth, scaledDepth(graph, *d.accessor));
  struct Title {
    String label;
    ClassicPlace at;
    int32_t floor;
  };
  Vector<Title> titles;
  for (const OnePieArgs& a : cells) {
    char text[KX_TEXT_SIZE];
    groupLabel(d, VisibleGroup(a.group - 1), text);
    const ClassicPlace at = classicPlace(d, a);
    if (text[0]) titles.push_back({text, at, titleFloor(d, at, a)});
  }
  // Each title keeps two pixels within its cell across, so that two side by side stand four apart.
  const int32_t room = cellWidth - 2 * std::abs(int32_t{dvScaleWidth(d.env, 2)});
  FontInst font = graph.look.fonts.fntGroupTitle;
  const int16_t size = font.size, least = leastReadableSize(font, size);
  const auto fits = [&] {
    return std::ranges::all_of(titles, [&](const Title& t) {
      const TitleLines lines = titleLines(d.env, font, t.label.c_str(), titleWrapWidth(d.env, t.at.rx));
      const int top = titleTop(d, saturate<int16_t>(t.at.cy - t.at.d0), t.at.ry, lines.height);
      return !lines.markAlone && int32_t{lines.width} <= room && top - lines.depth >= t.floor;
    });
  };
  fitFontSize(font, least, size, least, fits);
  return font.size;
}

int classicTitleRoom(PieDrawing& d, const OnePieArgs& args) {
  Graph& graph = *d.graph;
  ScopedValue oblique(graph.pieExtras.bObliqueDepth);
  if (seenObliquely(d)) graph.pieExtras.bObliqueDepth = 1;
  return titleRoomIn(d, boxOf(args));
}

KxResult DrawOnePie(PieDrawing& d, PieCursor& cursor, const OnePieArgs& args) {
  Graph& graph = *d.graph;
  ScopedValue oblique(graph.pieExtras.bObliqueDepth);
  d.obliqueForTheDevice = seenObliquely(d) && graph.pieExtras.bObliqueDepth != 1;
  if (seenObliquely(d)) graph.pieExtras.bObliqueDepth = 1;
  cursor.bBarAnchors = 0;
  const PieLook& pie = graph.look.pie;
  if (!isNewCode(code(pie.nValuePlace)) && !isNewCode(code(pie.nNamePlace)))
    return classicPie(d, cursor, args);
  NewEngine engine(d, cursor, args);
  return engine.run();
}

}  // namespace kx
