// The chart title and subtitle take their room from the top of the free rectangle, the footnote from the
// bottom, and the legend from the side it stands on.
#include <algorithm>
#include <cstdlib>

#include "axes/axis_labels.h"
#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "draw/font_fit.h"
#include "draw/nominal_text.h"
#include "draw/title_text.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout.h"
#include "kxsdk/settings.h"
#include "layout/driver.h"
#include "layout/layout_phases.h"
#include "layout/legend_placement.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int32_t kEdge = 16000;
// Half the width of the box of an empty title that is fitted to its text.
constexpr int32_t kEmptyTitleHalf = 14000;

// How a chart title takes its room: the pixels its fitted box keeps beside the text, and the half margins
// left under it.
struct TitleSpacing {
  uint16_t item;
  int pixels;
  int halfMargins;
};
constexpr TitleSpacing kTitleSpacing{kItemTitle, 3, 5};
constexpr TitleSpacing kSubtitleSpacing{kItemSubtitle, 2, 7};

constexpr uint32_t kY1Pair = PDE_Y1_LABELS | PDE_Y1_TITLE;
constexpr uint32_t kY2Pair = PDE_Y2_LABELS | PDE_Y2_TITLE;
constexpr uint32_t kXPair = PDE_X_LABELS | PDE_X_TITLE;

bool legendShown(const Graph& graph) { return (graph.look.legend.wLegendFlags & kLegendShown) != 0; }

// The legend of a 2D chart or of a 3D scatter chart is laid out.
bool legendLaidOut(const LayoutRun& run) {
  return run.has(PDE_LEGEND) && (!run.g.threeD || Is3DScatterGraph(run.g.type));
}

int32_t height(const Box& b) { return int32_t{b.top} - b.bottom; }
int32_t width(const Box& b) { return int32_t{b.right} - b.left; }

// Side 3 keeps the side on which the legend box stands now, against the frame.
int16_t sideOf(const LayoutRun& run, int16_t requested) {
  if (requested != PDE_SIDE_KEEP) return requested;
  const Box& frame = run.frame();
  const Box& legend = run.graph->look.legend.boxLegend;
  const int32_t cx = (int32_t{frame.left} + frame.right) / 2;
  const int32_t cy = (int32_t{frame.top} + frame.bottom) / 2;
  if (legend.right < cx) return PDE_SIDE_LEFT;
  if (legend.top < (cy + frame.bottom) / 2) return PDE_SIDE_BOTTOM;
  return PDE_SIDE_RIGHT;
}

// The band between the lowest chart title and the footnote that print a text, where a side legend keeps its
// texts off theirs, from the box of each: as this run places it or, in a run that leaves it alone (as the
// legend's recalculation does), as it stands.
void bandUnderTitleText(LayoutRun& run, const TitlePlace& place, bool hasText, bool footnote) {
  if (!place.show || !hasText) return;
  if (footnote)
    run.textFootnoteTop = int32_t{place.box.top} + run.marginHeight;
  else
    run.textTitlesBottom = std::min<int32_t>(run.textTitlesBottom, place.box.bottom - run.marginHeight);
}

// The height that a chart title's lines `lines`, which the device sets `drawn` high, take from the top: on a
// 3D chart, whose cube is fitted to the room under them by the measure that every device shares, by that
// measure too, so that the cube stands alike on every device; by each device's own line height it stood a
// pixel or two lower on the bitmap than on cairo and in the SVG. A 2D chart's title keeps the device's own
// line height, as the rest of its layout measures its texts on the device that lays it out.
int32_t titleHeight(const LayoutRun& run, const FontInst& font, const char* lines, const TextSize& drawn) {
  if (!run.g.threeD) return drawn.height;
  return run.dvH(
      nominalTextExtent(run.env, font, lines, run.vdW(saturate<int16_t>(titleBreakWidth(font)))).height);
}

// The chart title, the subtitle and the footnote together take at most a third of the page's height
// before each in turn shrinks: at 320 by 240 a title, a subtitle and a footnote of some 80 characters each
// took eight lines of the picture and left the plot 30 pixels high.
// A legend under the frame shares the page with them, the frame and its labels: they take a quarter.
constexpr int kTitlesRoomShare = 3, kTitlesRoomShareOverALegend = 4;

// The height that the chart titles may still take, in device units by the measure every device shares.
struct TitlesRoom {
  int32_t left;
};

TitlesRoom titlesRoomOf(const LayoutRun& run) {
  const bool legendBelow =
      run.legendSide == PDE_SIDE_BOTTOM && legendLaidOut(run) && legendShown(*run.graph) && !run.g.legendless;
  const int share = legendBelow ? kTitlesRoomShareOverALegend : kTitlesRoomShare;
  return {std::abs(int32_t{run.vdH(saturate<int16_t>(2 * kPageEdge / share))})};
}

// The title's text broken as every device breaks it within the title width, and turned by its font, in
// device units.
int32_t sharedTitleHeight(const LayoutRun& run, const FontInst& font, const char* text) {
  return nominalTitleHeight(run.env, font, text);
}

// A title too long for its own room, or for what the titles above it left of theirs, shrinks, as far as the
// least fitted size; what still does not fit its own room is cut, and the drawing cuts it alike.
void shrinkTitleToItsRoom(const LayoutRun& run, FontInst& font, const char* text, const TitlesRoom& room) {
  for (const uint16_t least = GloGetMinAutofitSize(); font.pointSize > least;) {
    if (titleFitsItsRoom(run.env, font, text) && sharedTitleHeight(run, font, text) <= room.left) break;
    const int16_t size = font.size;
    font.pointSize = std::max<uint16_t>(least, saturate<uint16_t>(font.pointSize * 9 / 10));
    FontMapPointToVirtual(run.graph, &font, run.env, 0);
    if (font.size == size) break;
  }
}

// What a shown title with a text leaves of the titles' room.
void takeTitlesRoom(const LayoutRun& run, const TitlePlace& place, const FontInst& font, const char* within,
                    TitlesRoom& room) {
  if (place.show) room.left = std::max(0, room.left - sharedTitleHeight(run, font, within));
}

void placeTitle(LayoutRun& run, TitlePlace& place, FontInst& font, const TitleSpacing& spacing,
                TitlesRoom& room) {
  const bool fit = run.has(PDE_FIT_TITLE_WIDTH);
  Box& box = place.box;
  if (!fit) {
    box.left = saturate<int16_t>(run.free.left);
    box.right = saturate<int16_t>(run.free.right);
  } else {
    font.hAlign = KX_TEXT_CENTER;
  }
  char text[KX_TEXT_SIZE];
  const bool hasText = run.summaryText(spacing.item, text);
  box.top = saturate<int16_t>(run.free.top);
  const int32_t mid = (run.free.left + run.free.right) / 2;
  if (!hasText) {
    if (fit) {
      box.left = saturate<int16_t>(mid - kEmptyTitleHalf);
      box.right = saturate<int16_t>(mid + kEmptyTitleHalf + 1);
    }
    box.bottom = saturate<int16_t>(int32_t{box.top} - std::abs(int32_t{font.size}));
  } else {
    shrinkTitleToItsRoom(run, font, text, room);
    const String within = titleWithinItsRoom(run.env, &font, text);
    takeTitlesRoom(run, place, font, within.c_str(), room);
    const int32_t breakWidth = titleBreakWidth(font);
    // Measured on the lines the drawing sets it on, which keep its numbers and dates whole.
    const String lines = titleLinesWithin(
        run.env, font, chartTitleLines(run.env, &font, within.c_str(), breakWidth).c_str(), breakWidth);
    const TextSize t = measureText(run, font, lines.c_str(), breakWidth, true);
    const TitleExtent taken =
        turnedTitleExtent(run.env, font, t.width, titleHeight(run, font, lines.c_str(), t));
    if (fit) {
      const int32_t gap = run.dvW(spacing.pixels);
      box.left = saturate<int16_t>(mid - taken.width / 2 - gap);
      box.right = saturate<int16_t>(mid + taken.width / 2 + gap);
    }
    box.bottom = saturate<int16_t>(int32_t{box.top} - taken.height);
  }
  place.fitted = fit && hasText ? box : Box{};
  place.fittedGapPixels = fit && hasText ? int16_t(spacing.pixels) : int16_t{0};
  if (place.show)
    run.free.top = std::min(run.free.top, box.bottom - spacing.halfMargins * run.marginHeight / 2);
  bandUnderTitleText(run, place, hasText, false);
  commitEdge(run, Side::top);
}

// A footnote that its font stands upright is drawn on one line in a column at the picture's left, from its
// band's foot up to the chart titles (the drawing cuts it to that height): the column, as wide as its line
// is high there, and a margin are taken from the free rectangle's left. Turned about its box's corner, it
// rose over the value scale's "6000" at 480 by 360 and 800 by 600.
void takeUprightFootnoteColumn(LayoutRun& run, const FontInst& font, const char* text) {
  const FontInst level = footnoteLayoutFont(font);
  const TextSize line = measureText(run, level, text, kChartTitleWidthLimit, false);
  const int32_t across = turnedTitleExtent(run.env, font, line.width, line.height).width;
  const int32_t left = run.graph->look.titles.footnote.box.left;
  run.free.left = std::max(run.free.left, left + across + run.marginWidth);
  commitEdge(run, Side::left);
}

// The footnote stands on the free rectangle's foot, one line of its font high, or as high as its lines where
// its text takes more: a footnote of 80 characters broke over two lines at 320 by 240, and the drawing, which
// sets the lines down from the box's top, left the second below the picture's foot. A footnote that its font
// turns is laid out level all the same.
void placeFootnote(LayoutRun& run, TitlesRoom& room) {
  TitlePlace& place = run.graph->look.titles.footnote;
  FontInst& drawn = run.graph->look.fonts.footnoteFont;
  FontInst font = footnoteLayoutFont(drawn);
  Box& box = place.box;
  box.bottom = saturate<int16_t>(run.free.bottom);
  char text[KX_TEXT_SIZE];
  const bool hasText = run.summaryText(kItemFootnote, text);
  box.left = saturate<int16_t>(run.free.left);
  box.right = saturate<int16_t>(run.free.right);
  int32_t height = std::abs(int32_t{font.size});
  if (hasText) {
    // Shrunk as the titles are, cut to its room and broken as the drawing cuts and breaks it.
    shrinkTitleToItsRoom(run, font, text, room);
    const String within = titleWithinItsRoom(run.env, &font, text);
    takeTitlesRoom(run, place, font, within.c_str(), room);
    const String laidOut = chartTitleLines(run.env, &font, within.c_str(), kChartTitleWidthLimit);
    const int32_t across = int32_t{box.right} - box.left;
    // Broken as the drawing breaks it within its box, a name kept with its number too.
    const String lines = titleLinesWithin(
        run.env, font, chartTitleLines(run.env, &font, laidOut.c_str(), across).c_str(), across);
    // One line keeps the height of the font, as a footnote always took; more lines take as much more as the
    // lines beyond the first.
    const int16_t limit = saturate<int16_t>(across);
    const TextSize t = measureText(run, font, lines.c_str(), limit, true);
    const TextSize one = measureText(run, font, "X", limit, true);
    height += std::max(0, titleHeight(run, font, lines.c_str(), t) - titleHeight(run, font, "X", one));
  }
  font.orientation = drawn.orientation;
  drawn = font;
  box.top = saturate<int16_t>(int32_t{box.bottom} + height);
  if (place.show) run.free.bottom = std::max(run.free.bottom, box.top + 3 * run.marginHeight / 2);
  bandUnderTitleText(run, place, hasText, true);
  commitEdge(run, Side::bottom);
  if (place.show && hasText && footnoteUpright(drawn)) takeUprightFootnoteColumn(run, drawn, text);
}

// A side legend beside a value axis whose labels stand on that side asks for that axis's room too.
void claimAxisSide(LayoutRun& run, AxisSide labels, uint32_t pair, AxisSide near, Side far) {
  if (labels == near || labels == AxisSide::both) run.flags |= pair;
  if (labels == AxisSide::both) {
    run.resetEdge[size_t(far)] = true;
    run.flags |= kY1Pair | kY2Pair;
  }
}

// A Pareto chart with a second axis has its cumulative series too, after the others: the legend lists it.
Result countCumulativeSeries(LayoutRun& run) {
  Graph& graph = *run.graph;
  if (!Is2DPareto(run.g.type) || graph.look.type.bDualAxes == 0) return E00_OK;
  DataAccessor& acc = *run.accessor;
  const int16_t cumulative = acc.absoluteSeries;
  KX_TRY(BindSerDepLook(graph.look, cumulative + 1));
  ++acc.absoluteSeries;
  KX_TRY(BindDLObjSerDepLook(graph.look, graph.dataLook, acc));
  if (!acc.seriesMap.empty()) acc.seriesMap.push_back(uint16_t(cumulative));
  if (!acc.legendMap.empty()) acc.legendMap.push_back(uint16_t(cumulative));
  ++acc.visibleSeries;
  ++acc.legendCount;
  return E00_OK;
}

// A spectral map's legend beside the frame holds its bands and their scale, not its series: the drawer stands
// the bands in the legend's middle fifth and the scale's labels, in the Y1 labels' font, in the two fifths on
// their side, beyond the room of the scale's outside ticks and the labels' distance (ScaleLabelOffset). The
// legend is as wide as that takes with a margin beyond the labels, so that they stand within it and keep the
// legend's distance from the grid, where the minus of "-1.0" touched the grid's last column at 320 by 240;
// but no wider than the series were measured, the room the legend's placement gives it, nor than a legend
// beside the frame stays before its names shrink (kSideWidest), so that labels of a billion do not take the
// grid's width: the two fifths beyond the bands stay empty, and at 320 by 240 "3.5E+09" took 60 pixels of
// the picture there. Labels that face the grid then reach out of the legend towards it, and the room they
// take beyond the legend is answered, for the grid to leave them; labels that face the picture's edge have
// only the legend (the drawer shrinks or leaves out those that still do not fit). It keeps the height the
// series were measured to, unless that leaves it no taller than wide: the drawer stands the bands upright
// only in a box taller than wide by its virtual measure, and lays them across in any other, with the end
// labels centred on the scale's ends, so that on a page 600 by 800 pixels seven rows' legend, narrowed to
// labels of "1750" in units that run narrower across than up, lay across and put the half of "1500" beyond
// the picture's right edge. Such a legend grows about its middle to a unit taller than wide, as far as the
// room between the titles and the footnote allows.
int32_t fitBandLegend(LayoutRun& run, int16_t side) {
  if (side != PDE_SIDE_LEFT && side != PDE_SIDE_RIGHT) return 0;
  Box& legend = run.graph->look.legend.boxLegend;
  const AxisRecord& scale = run.graph->look.axisY1;
  const bool right = side == PDE_SIDE_RIGHT;
  const bool facesGrid = scale.side == AxisSide::both || onHigh(scale.side) != right;
  const int32_t labels =
      widestBandScaleLabel(run) + ScaleLabelOffset(run.graph, scale, onHigh(scale.side)) + run.marginWidth;
  const int32_t placed = width(legend);
  const int32_t bound = facesGrid ? std::min<int32_t>(placed, kSideWidest) : placed;
  const int32_t fitted = std::min(bound, labels * 5 / 2);
  if (right)
    legend.left = saturate<int16_t>(int32_t{legend.right} - fitted);
  else
    legend.right = saturate<int16_t>(int32_t{legend.left} + fitted);
  if (const int32_t tall = width(legend) + 1; height(legend) < tall) {
    const int32_t highest = std::min(kEdge, run.textTitlesBottom);
    const int32_t lowest = std::max(-kEdge, run.textFootnoteTop);
    const int32_t top = std::min(int32_t{legend.top} + (tall - height(legend) + 1) / 2, highest);
    const int32_t bottom = std::max(top - tall, lowest);
    legend.top = saturate<int16_t>(std::min(bottom + tall, highest));
    legend.bottom = saturate<int16_t>(bottom);
  }
  // Out of the legend the labels keep the legend's own distance from the grid, not their margin within it
  // (the drawer's inset on their side is trunc(width x 0.4)), and they take no more than the legend gave up:
  // the grid is never narrower than the series' measure left it.
  if (!facesGrid) return 0;
  const int32_t reach = std::clamp(labels - run.marginWidth - fitted * 2 / 5, 0, placed - fitted);
  // Labels that that room holds at no size down to the least readable one, in scientific form or in
  // millions, leave the scale without a number: a scale of billions at 320 by 240 read none, "1600M" at
  // the least readable size a twentieth of a pixel wider than its room. Those in millions then reach out
  // as far as they take at that size and a pixel more, no further than a fifth of the legend's width.
  // The labels' room runs from their offset beside the bands to a pixel or two short of the grid, which
  // stands the legend's distance from it (layOutLegend): by the whole distance, more than the drawer leaves
  // them, for their own form; by two pixels less, no more than it leaves them, for the millions.
  const FontInst& font = run.graph->look.fonts.y1LabelFont;
  const int32_t offset = ScaleLabelOffset(run.graph, scale, onHigh(scale.side));
  const int32_t beside = fitted * 2 / 5 - offset + reach + 3 * run.marginWidth / 2;
  const int32_t own = widestBandScaleLabel(run), least = widestBandScaleLabel(run, true);
  const bool shrinks = font.pointSize > kLeastReadablePointSize;
  const int32_t ownAtLeast = shrinks ? own * kLeastReadablePointSize / font.pointSize : own;
  const int32_t leastRoom = beside - run.dvW(2);
  if (least <= 0 || ownAtLeast <= beside || least <= leastRoom) return reach;
  const int32_t needed = reach + least - leastRoom + run.dvW(1);
  return needed <= fitted / 5 ? needed : reach;
}

// The height a legend under the frame may take: what the free rectangle holds once the frame keeps its least
// height and the labels and the X title beneath it their lines (the labels of a vertical chart two rows, as
// they stagger where they crowd), with the legend's distance from them. Under a subtitle and a long footnote
// at 320 by 240 a legend of two rows took its room first, the frame was then grown down to its least height
// and the staggered month names stood under the legend's entries by 9 pixels.
int32_t roomUnderTheFrame(const LayoutRun& run) {
  const Look& look = run.graph->look;
  const auto line = [&](const FontInst& font) {
    uint16_t h = 0;
    Get2DTextMetricsVirtual(run.env, &font, &h, nullptr, nullptr);
    return int32_t{h};
  };
  const AxisRecord& below = run.g.vertical ? look.axisOrd : look.axisY1;
  int32_t labels = 0;
  if (labelsShown(below) && onLow(below.side))
    labels = run.g.vertical ? 2 * line(look.fonts.fntCategoryLabel) + 100 : line(look.fonts.y1LabelFont);
  const bool xTitle = look.titles.x.show != 0;
  const int32_t title = xTitle ? line(look.fonts.xTitleFont) + run.marginHeight : 0;
  const int32_t gap = (xTitle ? 2 : 3) * run.marginHeight;
  return run.free.top - run.free.bottom - kLeastFrame - labels - title - gap;
}

}  // namespace

void resolveLegendSide(LayoutRun& run, int16_t legendSide) {
  if (!legendLaidOut(run)) return;
  const int16_t side = sideOf(run, legendSide);
  run.legendSide = side;
  const Look& look = run.graph->look;
  const auto mark = [&](Side s) { run.resetEdge[size_t(s)] = true; };
  if (side == PDE_SIDE_LEFT || side == PDE_SIDE_RIGHT) {
    const bool left = side == PDE_SIDE_LEFT;
    mark(left ? Side::left : Side::right);
    if (run.g.vertical) {
      const AxisSide near = left ? AxisSide::low : AxisSide::high;
      const Side far = left ? Side::right : Side::left;
      claimAxisSide(run, look.axisY1.side, kY1Pair, near, far);
      claimAxisSide(run, look.axisY2.side, kY2Pair, near, far);
    }
  } else if (side == PDE_SIDE_BOTTOM) {
    run.flags |= (run.g.vertical ? kXPair : kY1Pair) | PDE_FOOTNOTE;
    mark(Side::bottom);
  }
}

void layOutTitles(LayoutRun& run) {
  Look& look = run.graph->look;
  char text[KX_TEXT_SIZE];
  const auto asItStands = [&](const TitlePlace& place, uint16_t item, bool footnote) {
    bandUnderTitleText(run, place, run.summaryText(item, text), footnote);
  };
  TitlesRoom room = titlesRoomOf(run);
  if (run.has(PDE_TITLE))
    placeTitle(run, look.titles.title, look.fonts.titleFont, kTitleSpacing, room);
  else
    asItStands(look.titles.title, kItemTitle, false);
  if (run.has(PDE_SUBTITLE))
    placeTitle(run, look.titles.subtitle, look.fonts.subtitleFont, kSubtitleSpacing, room);
  else
    asItStands(look.titles.subtitle, kItemSubtitle, false);
  if (run.has(PDE_FOOTNOTE))
    placeFootnote(run, room);
  else
    asItStands(look.titles.footnote, kItemFootnote, true);
}

Result layOutLegend(LayoutRun& run) {
  Graph& graph = *run.graph;
  // A chart that draws no legend leaves no room for one, which would stand empty beside it.
  if (!legendLaidOut(run) || !legendShown(graph) || run.g.legendless) return E00_OK;
  // Resolved again from the frame and the legend box as the layout found them, which is the side resolved
  // then: the frame's edges have since been re-based, and judged against those a legend under the frame
  // could seem to stand beside it.
  const int16_t side = run.legendSide;
  KX_TRY(countCumulativeSeries(run));
  const int32_t room = std::min(kEdge, run.textTitlesBottom) - std::max(-kEdge, run.textFootnoteTop);
  const bool bands = run.g.type == KX_TYPE_SPECTRAL_MAP;
  // The series names that a spectral map's legend never shows are not cut to fit it: its rows show them.
  const auto rowNames = graph.look.seriesTruncation;
  const auto rowNamesRead = run.accessor->seriesTruncation;
  const int32_t legendRoom = side == PDE_SIDE_BOTTOM ? roomUnderTheFrame(run) : room;
  if (placeLegend(run, side, legendRoom) == E00_USER_BREAK) return E00_USER_BREAK;
  int32_t reach = 0;  // how far the band scale's labels stand out of the legend towards the frame
  if (bands) {
    graph.look.seriesTruncation = rowNames;
    run.accessor->seriesTruncation = rowNamesRead;
    reach = fitBandLegend(run, side);
  }
  if (Is2DHistogram(run.g.type)) {
    if (run.has(PDE_GROW_FRAME)) commitEdge(run, Side::right);
    return E00_OK;
  }
  Box& legend = graph.look.legend.boxLegend;
  const int32_t mh = run.marginHeight, mw = run.marginWidth;
  LayoutEdges& w = run.free;
  if (side == PDE_SIDE_RIGHT) {
    w.right = std::min(w.right, legend.left - reach - (run.g.polar ? mw : 3 * mw / 2));
    if (!run.g.vertical) w.right -= mw;
    commitEdge(run, Side::right);
  } else if (side == PDE_SIDE_LEFT) {
    w.left = std::max(w.left, legend.right + reach + mw);
    commitEdge(run, Side::left);
  } else if (side == PDE_SIDE_BOTTOM) {
    const int32_t lh = height(legend);
    w.bottom += lh;
    legend.top = saturate<int16_t>(w.bottom);
    legend.bottom = saturate<int16_t>(int32_t{legend.top} - lh);
    const bool xTitle = graph.look.titles.x.show != 0;
    w.bottom = std::max(w.bottom, legend.top + (xTitle ? 2 : 3) * mh);
    commitEdge(run, Side::bottom);
  }
  return E00_OK;
}

void centreLegend(LayoutRun& run) {
  if (!run.has(PDE_LEGEND) || run.g.threeD) return;
  const Box& frame = run.frame();
  Box& legend = run.graph->look.legend.boxLegend;
  if (run.legendSide == PDE_SIDE_RIGHT || run.legendSide == PDE_SIDE_LEFT) {
    const int32_t lh = height(legend);
    int32_t top = std::min(kEdge, frame.top - (height(frame) - lh) / 2);
    // A legend taller than a low frame, centred on it, reached up over the title's text (or down over the
    // footnote's): it moves into the band between them, as far as it fits there, the title kept clear first.
    if (top - lh < run.textFootnoteTop) top = run.textFootnoteTop + lh;
    if (top > run.textTitlesBottom) top = std::max(run.textTitlesBottom, -kEdge + lh);
    legend.top = saturate<int16_t>(top);
    legend.bottom = saturate<int16_t>(std::max(-kEdge, legend.top - lh));
  } else if (run.legendSide == PDE_SIDE_BOTTOM) {
    const int32_t lw = width(legend);
    legend.left = saturate<int16_t>(std::max(-kEdge, frame.left + (width(frame) - lw) / 2));
    legend.right = saturate<int16_t>(std::min(kEdge, legend.left + lw));
  }
}

void centreTitles(LayoutRun& run) {
  if (!run.has(PDE_FIT_TITLE_WIDTH)) return;
  TitleLook& titles = run.graph->look.titles;
  const Box& frame = run.frame();
  const Box& super = run.graph->layout.superFrame;
  struct Centred {
    TitlePlace* place;
    bool on;
    int32_t x = 0, r = 0;
    bool fits = false;
  };
  Centred t{&titles.title, run.has(PDE_TITLE) && titles.title.show != 0};
  Centred s{&titles.subtitle, run.has(PDE_SUBTITLE) && titles.subtitle.show != 0};
  const auto centre = [&](Centred& c, int32_t extra) {
    if (!c.on) return;
    const int32_t w = width(c.place->box);
    c.x = frame.left + width(frame) / 2 - w / 2 + run.dvW(1);
    c.r = c.x + extra + w;
    c.fits = super.left < c.x && c.r < super.right;
  };
  centre(t, 2);
  centre(s, 0);
  if (!((t.fits && s.fits) || (t.fits && !s.on) || (s.fits && !t.on))) return;
  for (Centred* c : {&t, &s}) {
    if (!c->on) continue;
    Box& box = c->place->box;
    const bool fitted = c->place->standsFitted();
    box.left = saturate<int16_t>(c->x);
    box.right = saturate<int16_t>(c->r);
    if (fitted) c->place->fitted = box;
  }
}

}  // namespace kx
