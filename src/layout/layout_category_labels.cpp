// How the category labels of a 2D chart are shown and how much room they take. Across a vertical chart the
// labels are tried plain, staggered over two rows, turned by 45 and by 90 degrees, as far as the process's
// permissions allow, and otherwise skipped, cut or given more room. Nested labels shrink and are cut;
// beside a horizontal chart only skipping is decided; polar and radar charts keep a ring round the circle.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "axes/axis_labels.h"
#include "axes/category_axis.h"
#include "axes/category_labels.h"
#include "axes/level_axis.h"
#include "charts/radial/radial_axes.h"
#include "charts/special/multi_bars.h"
#include "charts/special/pareto.h"
#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "draw/font_fit.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "graph/device_binding.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout.h"
#include "kxsdk/layout_utilities.h"
#include "layout/layout_phases.h"
#include "layout/legend_placement.h"
#include "runtime/geometry/shapes.h"
#include "runtime/label_permissions.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int32_t kLabelEdge = 16483;
constexpr int32_t kRadarLabelGap = 400;  // Between the rim and a radar's category label.
// The precision, in virtual units, of the width that a radar's labels are narrowed to.
constexpr int32_t kRadarWidthStep = 100;
// Labels sampled before only longer ones are measured.
constexpr int kAllMeasured = 26;

struct Size32 {
  int32_t width = 0, height = 0;
};

// The widest and tallest of the first `groups` group labels on the device, in pixels, each at least 1. Past
// the first labels only those longer than the longest so far are measured.
Size32 measureGroupLabels(DrawEnv* env, DataAccessor& acc, const FontInst& font, uint32_t limit, bool wrap,
                          int groups, uint32_t lcid) {
  SetFont(env, &font, 0, 0);
  Size32 most{1, 1};
  size_t longest = 0;
  char text[KX_TEXT_SIZE];
  for (int group = 0; group < groups; ++group) {
    text[0] = '\0';
    AccSetCurGroups(acc, VisibleGroup(group));
    if (AccGroupsItemAsString(acc, text, kItemLabel, lcid) != E00_OK) continue;
    const size_t length = strlen(text);
    if (group >= kAllMeasured && length <= longest) continue;
    longest = std::max(longest, length);
    int32_t w = 0, h = 0;
    Get2DTextSize(env, &font, text, limit, wrap ? 1 : 0, &w, &h);
    most.width = std::max(most.width, w);
    most.height = std::max(most.height, h);
  }
  return most;
}

// Whether any of the first `groups` group labels holds a space between two of its words.
bool groupLabelsHoldWordSpace(DataAccessor& acc, int groups, uint32_t lcid) {
  char text[KX_TEXT_SIZE];
  for (int group = 0; group < groups; ++group) {
    text[0] = '\0';
    AccSetCurGroups(acc, VisibleGroup(group));
    if (AccGroupsItemAsString(acc, text, kItemLabel, lcid) == E00_OK && holdsWordSpace(text)) return true;
  }
  return false;
}

// Level 0 of the nested labels gets `size`; each further level with a font the same, or 1.2 times the level
// before when every level has its own font.
void setLevelFontSizes(Graph& g, DrawEnv* env, uint16_t size) {
  auto& fonts = g.levelAxis.fonts;
  if (fonts.empty() || !fonts[0]) return;
  fonts[0]->pointSize = size;
  FontMapPointToVirtual(&g, fonts[0].get(), env, 0);
  int32_t s = size;
  for (size_t l = 1; l < fonts.size(); ++l) {
    if (!fonts[l]) continue;
    if (g.levelAxis.flags & LevelAxisLook::kFontPerLevel) s = s * 120 / 100;
    fonts[l]->pointSize = saturate<uint16_t>(s);
    FontMapPointToVirtual(&g, fonts[l].get(), env, 0);
  }
}

struct Fitting {
  LayoutRun& run;
  Graph& g;
  AxisRecord& axis;
  FontInst& font;
  GroupLabelPermissions allowed = groupLabelPermissions();
  double fitRatio = labelFitRatio();
  int32_t N;
  int32_t mh, mw;

  explicit Fitting(LayoutRun& r)
      : run(r),
        g(*r.graph),
        axis(r.graph->look.axisOrd),
        font(r.graph->look.fonts.fntCategoryLabel),
        N(std::max(1, r.g.groups)),
        mh(r.marginHeight),
        mw(r.marginWidth) {}

  Box& frame() const { return run.frame(); }
  bool fixed() const { return allowed.fixedOrientation; }
  bool turnedAs(uint16_t a, uint16_t b) const { return font.orientation == a || font.orientation == b; }
  // A fixed orientation rules out every trial but the one of that orientation.
  bool ruledOut(uint16_t a, uint16_t b) const { return fixed() && !turnedAs(a, b); }

  Size32 maxOrdLabel(int32_t width, bool given, bool wrap) const {
    int16_t w = saturate<int16_t>(width), h = 0;
    GetMaxOrdLabelVirtualSize(&g, run.env, &font, run.accessor, &w, &h, given ? 1 : 0, wrap ? 1 : 0);
    return {w, h};
  }
  Size32 maxLevelLabel(int32_t width, bool given, bool wrap) const {
    int16_t w = saturate<int16_t>(width), h = 0;
    GetMaxMDLabelVirtualSize(&g, run.env, run.accessor, &w, &h, given ? 1 : 0, wrap ? 1 : 0, 0);
    return {w, h};
  }

  // The last measure of all group labels, kept while its limit, the font's size and the cut are the same.
  struct Measured {
    uint32_t limit = 0;
    bool wrap = false;
    int16_t size = 0;
    uint16_t truncation = 0;
    Size32 most;
  };
  std::optional<Measured> lastMeasured;

  // The widest and tallest group label on the device, in pixels.
  Size32 measureGroupLabelsDevice(int32_t widthLimit, bool given, bool wrap) {
    const uint32_t limit =
        given ? uint32_t(std::max(0, widthLimit)) : uint32_t(std::max<int>(0, run.vdW(15000)));
    const uint16_t truncation = run.accessor->groupTruncation.length;
    if (lastMeasured && lastMeasured->limit == limit && lastMeasured->wrap == wrap &&
        lastMeasured->size == font.size && lastMeasured->truncation == truncation)
      return lastMeasured->most;
    const Size32 most =
        measureGroupLabels(run.env, *run.accessor, font, limit, wrap, run.g.groups, run.g.lcid);
    lastMeasured = Measured{limit, wrap, font.size, truncation, most};
    return most;
  }

  void growBottom(int32_t x) {
    run.free.bottom += x;
    frame().bottom = wrap16(frame().bottom + x);
  }
  void growTop(int32_t x) {
    run.free.top -= x;
    frame().top = wrap16(frame().top - x);
  }
  void level() {
    font.orientation = 0;
    font.angle = 0;
  }
  void turn(uint16_t orientation) {
    if (fixed()) return;
    font.orientation = orientation;
    font.hAlign = KX_TEXT_RIGHT;
  }
  uint16_t truncate(int32_t deviceLength, const FontInst& f) {
    return applyTruncation(run, TruncatedLabels::groups, saturate<int16_t>(deviceLength), f);
  }

  // The length of a line of a turned label. Labels are cut to it when cutting is allowed, wrapped ones to two
  // such lines; they are measured wrapped at one line's length, as the axis draws them.
  int32_t turnedLength() {
    const int32_t len = turnedLineLength();
    if (allowed.truncate) truncate(allowed.wrap ? 2 * len : len, font);
    return len;
  }
  int32_t turnedLineLength() const { return kx::turnedLineLength(run.env, allowed.wrap); }

  // The size at which the axis draws its labels turned to `orientation`, at the step it has, beside the
  // frame's width: fitted to their cells when the axis fits its labels, else the font's own. Under the frame
  // the cells reach no further than the cells' most, which the room that the layout keeps for them, with
  // the footnote's and the X title's under it, holds at the least.
  int16_t drawnSize(uint16_t orientation) const {
    if (!axis.labelFit.autofit) return font.size;
    FontInst turned = font;
    if (!fixed()) turned.orientation = orientation;
    AxisRecord drawn = axis;
    Box plot = frameInsetBox(g);
    if (onLow(axis.side)) plot.bottom = plot.top;
    ScaleLabels* list = buildCategoryAxisLabels(
        run.env, &g, run.accessor, drawn, int32_t{plot.right} - plot.left, 0, 0, OtherLayouts::everyLabel);
    if (!list) return font.size;
    const ScopeExit destroyList([list] { DestroyScaleLabels(list); });
    const int16_t side = onLow(axis.side) ? 0 : 1;
    return FittedAxisLabelSize(run.env, &g, turned, drawn, side, plot, *list, 0, true);
  }

  // The widest and tallest label on the device, cut and broken as the axis draws it turned.
  Size32 turnedLabels() {
    const int32_t len = turnedLength();
    return measureGroupLabelsDevice(len, true, allowed.wrap);
  }

  // The room under the frame that labels of that measure take turned by 45 degrees, or 20100 when they
  // would be longer than the picture is high.
  int32_t turned45Height(const Size32& p, bool& fits) const {
    const int32_t deviceHeight = std::abs(run.env->destRect.bottom - run.env->destRect.top);
    if (p.width * 0.72 > deviceHeight) {
      fits = false;
      return 20100;
    }
    return allowed.wrap ? run.dvH(int32_t((p.width + p.height) * 0.7)) : run.dvH(int32_t(p.width * 0.72));
  }

  // The room that they take turned by 90 degrees, at most 20000.
  int32_t turned90Height(const Size32& p, bool& fits) const {
    const int32_t h = run.dvH(p.width) + 300;
    if (h <= 20000) return h;
    fits = false;
    return 20000;
  }

  // The first label that the axis draws: that of the first group its step leaves, which on a Pareto chart
  // is the group of the largest total, cut as the axis cuts it.
  void firstDrawnLabel(char (&text)[KX_TEXT_SIZE]) const {
    int group = firstLabelledCategory(axis, N);
    if (Is2DPareto(run.g.type)) group = ParetoGroupAt(*run.accessor, group);
    text[0] = '\0';
    AccSetCurGroups(*run.accessor, VisibleGroup(group));
    AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid);
  }

  // The first label, turned by 45 degrees, may reach past the super-frame's left edge: the frame moves in.
  // The label is measured as the axis draws it, at the size it is drawn: on one line, as long as the device
  // draws it, where it stands whole on one at the turned length (turnedLabelWraps), else broken there, as
  // long as its lines are on any device. Measured on one line across the page's width, the one of the group
  // that stands first in the data, the frame moved in by the whole of a name that the axis draws on two
  // lines, and a Pareto chart, which draws another first, lost a band of 80 pixels at 640 by 480; a name on
  // one line, measured as one that breaks by the nominal length, longer than any device draws it, moved the
  // frame 30 pixels further in than the name of a week reached at 800 by 600.
  void firstLabelOverhang() {
    char text[KX_TEXT_SIZE];
    firstDrawnLabel(text);
    const int32_t len = std::max(turnedLineLength(), 1);
    const TextSize drawn =
        measureTextOnDevice(run, font, text, len, turnedLabelWraps(run.env, font, text, len, 1));
    const int32_t fw = run.dvW(int32_t(drawn.width * 0.72));
    const int32_t superLeft = g.layout.superFrame.left;
    if (frame().left - fw >= superLeft) return;
    const int32_t d = std::abs(std::abs(superLeft - frame().left) - fw);
    frame().left = wrap16(frame().left + d);
    run.free.left += d;
    run.committed.left = run.free.left;
    if (run.has(PDE_Y1_TITLE)) g.look.titles.y1.offsetX += d;
  }

  // The share of a cell `cell` wide that a level label may fill: the label fit ratio, less the gap that
  // keeps it apart from its neighbours at the font's own size.
  std::optional<bool> wordSpaced;
  bool holdsWordSpaces() {
    if (!wordSpaced) wordSpaced = groupLabelsHoldWordSpace(*run.accessor, run.g.groups, run.g.lcid);
    return *wordSpaced;
  }
  double levelShare(int32_t cell) {
    return levelLabelShare(run.env, cell, fitRatio, font.size, holdsWordSpaces());
  }

  // The step of groups at which the axis labels them.
  int labelStep() const {
    return axis.nLabelLayout == LabelLayout::manualStep ? std::max<int>(1, axis.nLabelStep) : 1;
  }

  // Every fitting starts from plain labels on one row, whatever an earlier layout chose.
  void plainRow() {
    axis.nLabelLayout = LabelLayout::plain;
    axis.nLabelStep = 0;
    axis.staggerRows = 0;
  }

  // What the trials of a vertical chart's labels share, and what the failed ones found.
  struct VerticalTrial {
    int32_t slot = 1;  // the width of one group
    bool low = false, high = false;
    int32_t avail = 0, hlim = 0;
    double r1 = 0, r3 = 0, r4 = 0;  // how many labels the plain, 45 and 90 degree ones would fill
    int32_t h45 = 0, h90 = 0;
    bool fits = true;
  };

  // A multi-bar chart labels the groups of each small chart under it, fitted to its cell, in the margins
  // between the rows of its grid: under the frame it keeps what gives the last row the room that a row above
  // has (MultiBarRoomUnderFrame), not the room that the labels would take under one chart the frame's width,
  // which at 320 by 240 left a quarter of the picture empty under four charts whose months did not fit.
  void multiBar() {
    plainRow();
    LayoutEdges& w = run.free;
    if (!labelsShown(axis)) return;
    w.bottom = std::max(w.bottom, -15500);
    commitEdge(run, Side::bottom);
    const int32_t avail = frame().bottom - w.bottom;
    const int32_t room = MultiBarRoomUnderFrame(run.env, g, run.g.series, frame());
    if (avail < room) growBottom(room - avail);
  }

  // The labels under (or over) the frame: plain, staggered, turned by 45 or by 90 degrees, the first that
  // fits; else skipped, cut or given more room.
  void vertical() {
    plainRow();
    const Box inset = frameInsetBox(g);
    VerticalTrial t;
    t.slot = std::max(1, (int32_t{inset.right} - inset.left) / N);
    t.low = onLow(axis.side);
    t.high = onHigh(axis.side);
    const bool shown = labelsShown(axis);
    LayoutEdges& w = run.free;
    if (t.low && shown) {
      w.bottom = std::max(w.bottom, -15500);
      commitEdge(run, Side::bottom);
    }
    if (t.high && shown) {
      w.top = std::min(w.top, 13500);
      commitEdge(run, Side::top);
    }
    if (!shown) return;
    if (!fixed()) level();
    t.avail = frame().bottom - w.bottom;
    const int32_t most = allowed.wrap ? 12000 : 15500;
    const int32_t room = frame().top - kLeastFrameUnderTurned - w.bottom;
    t.hlim = room >= 0 && room <= most ? room : most;
    if (tryNamedLabels(t, inset)) return;
    if (!tryPlain(t) && !tryStaggered(t) && !tryTurned45(t) && !tryTurned90(t)) nothingFits(t);
  }

  // Where only some groups are named, each label has the room up to the next named one (namedLabelStep): it
  // stands level, or turned by 45 or by 90 degrees, the first that fits that room; where none fits, turned by
  // 90 degrees, the drawing showing every named label, or every second, or third, that stands clear of the
  // next. Judged by the slots of every group, as though each were named, and thinned by a step of groups, a
  // quarter of 63 trading days named on each month's first showed "Jan" alone, turned, where "Feb" and "Mar"
  // had room to stand level. Where the labels may not turn so either, they are fitted as before.
  // An axis of more groups than it shows labels draws them where few enough have a name (CategoryNames), a
  // year of days named on each month's first, so it is fitted here too, by the room between its names: a
  // step of groups would show a name only where it fell on a named group.
  bool tryNamedLabels(const VerticalTrial& t, const Box& inset) {
    Vector<String> texts;
    char text[KX_TEXT_SIZE];
    CategoryNames names;
    for (int group = 0; group < N; ++group) {
      text[0] = '\0';
      AccSetCurGroups(*run.accessor, VisibleGroup(group));
      AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid);
      texts.emplace_back(text);
      if (!names.fewEnoughWith(text)) return false;
    }
    const auto named = [&](int group) { return !texts[size_t(group)].empty(); };
    const int step = namedLabelStep(N, named);
    if (step <= 1) return false;
    VerticalTrial wide = t;
    wide.slot = t.slot * step;
    if (tryPlain(wide)) {
      int first = 0, last = N - 1;
      while (!named(first)) ++first;
      while (!named(last)) --last;
      namedEndsOverhang(inset, t.slot, {first, last},
                        {texts[size_t(first)].c_str(), texts[size_t(last)].c_str()}, wide.slot);
      return true;
    }
    if (tryTurned45(wide) || tryTurned90(wide)) return true;
    if (ruledOut(KX_TEXT_TURNED_90, KX_TEXT_TURNED_270) || !allowed.rotate90) return false;
    turn(KX_TEXT_TURNED_90);
    keepTurnedRoom(wide, KX_TEXT_TURNED_90, wide.h90);
    return true;
  }

  // The first and last named labels, level and centred on their groups `at`, may reach past the page's left
  // or right where they are wider than the slots beyond them: the frame moves in until they keep within it.
  void namedEndsOverhang(const Box& inset, int32_t slot, std::array<int, 2> at,
                         std::array<const char*, 2> text, int32_t cell) {
    const auto half = [&](int end) {
      return measureText(run, font, text[size_t(end)], cell, true).width / 2;
    };
    const int32_t left = inset.left + slot * at[0] + slot / 2 - half(0);
    const int32_t right = inset.left + slot * at[1] + slot / 2 + half(1);
    const Box& page = g.layout.superFrame;
    if (left < page.left) {
      const int32_t d = page.left - left;
      frame().left = wrap16(frame().left + d);
      run.free.left += d;
      run.committed.left = run.free.left;
      if (run.has(PDE_Y1_TITLE)) g.look.titles.y1.offsetX += d;
    }
    if (right > page.right) {
      const int32_t d = right - page.right;
      frame().right = wrap16(frame().right - d);
      run.free.right -= d;
      run.committed.right = run.free.right;
    }
  }

  // The height of a row of labels broken at `width` as the axis breaks them: `broken` is their measure on
  // this device, `line` that of one unbroken line; each line as high as every device sets a line of the
  // font, which may be more than this device's.
  int32_t rowHeight(const Size32& broken, const Size32& line) const {
    const int32_t lines = std::max<int32_t>(1, (broken.height + line.height / 2) / std::max(line.height, 1));
    return std::max<int32_t>(broken.height, lines * run.dvH(nominalLineHeight(run.env, font)));
  }

  bool tryPlain(VerticalTrial& t) {
    const Size32 plain = maxOrdLabel(t.slot, true, true);
    const int32_t row = rowHeight(plain, maxOrdLabel(t.slot, true, false));
    t.r1 = double(plain.width) / t.slot;
    if (ruledOut(0, KX_TEXT_TURNED_180) || t.r1 > levelShare(t.slot) || t.hlim <= row) return false;
    if (!fixed()) level();
    if (t.avail < row) {
      if (t.low) growBottom(row - t.avail);
      if (t.high) growTop((row - t.avail) - 2 * mh);
    }
    return true;
  }

  // What a trial of the labels' room moves, to be put back where it is not kept: the frame, the free and
  // committed edges, the X and Y1 titles beside the frame, and the labels' layout, step and rows.
  struct RoomState {
    Box frame;
    LayoutEdges free, committed;
    int32_t xTitleOffset, y1TitleOffset;
    LabelLayout layout;
    int16_t step, staggerRows;
  };
  RoomState roomState() const {
    return {frame(),
            run.free,
            run.committed,
            g.look.titles.x.offsetX,
            g.look.titles.y1.offsetX,
            axis.nLabelLayout,
            axis.nLabelStep,
            axis.staggerRows};
  }
  void restore(const RoomState& s) {
    frame() = s.frame;
    run.free = s.free;
    run.committed = s.committed;
    g.look.titles.x.offsetX = s.xTitleOffset;
    g.look.titles.y1.offsetX = s.y1TitleOffset;
    axis.nLabelLayout = s.layout;
    axis.nLabelStep = s.step;
    axis.staggerRows = s.staggerRows;
  }

  // Over two rows; the last label may reach past the frame's right, which then moves in.
  bool tryStaggered(VerticalTrial& t) {
    LayoutEdges& w = run.free;
    char last[KX_TEXT_SIZE] = {};
    AccSetCurGroups(*run.accessor, VisibleGroup(N - 1));
    AccGroupsItemAsString(*run.accessor, last, kItemLabel, run.g.lcid);
    const bool overRight = kLabelEdge - t.slot / 2 < frame().right;
    int32_t over = overRight ? std::abs(kLabelEdge - t.slot / 2 - frame().right) : 0;
    const auto pair = [&] { return std::max<int32_t>(1, (t.slot - over / N) * 2); };
    int32_t w2 = pair();
    const TextSize lastSize = measureText(run, font, last, w2, false);
    if (lastSize.width < w2) {
      over = std::max<int32_t>(0, over - (w2 - lastSize.width) / 2);
      w2 = pair();
    }
    const Size32 staggered = maxOrdLabel(w2, true, false);
    const double r2 = double(staggered.width) / pair();
    // Each row as high as its labels stand, broken at the width of their cells as the axis breaks them.
    const int32_t row = rowHeight(maxOrdLabel(w2, true, true), staggered);
    const int32_t h2s = 2 * row + 100;
    if (ruledOut(0, KX_TEXT_TURNED_180) || !allowed.stagger || r2 > fitRatio || t.hlim <= h2s) return false;
    if (r2 > levelShare(pair()) && !staggeredNeighboursKeepApart(pair(), w2)) return false;
    // Put back should the narrowed slots leave neighbours too near.
    const RoomState before = roomState();
    axis.staggerRows = 2;
    if (t.avail < h2s) {
      if (t.low) growBottom(h2s - t.avail);
      if (t.high) growTop(h2s - t.avail);
    }
    if (overRight) {
      frame().right = wrap16(frame().right - over);
      w.right -= over;
      if (run.has(PDE_X_TITLE)) g.look.titles.x.offsetX -= over / 2;
    }
    firstStaggeredOverhang(t.slot, staggered.width);
    lastStaggeredOverhang(last);
    if (!neighboursKeepApartInNarrowedSlots(w2)) {
      restore(before);
      return false;
    }
    keepStaggeredRowsInNarrowedSlots(t, staggered, row);
    return true;
  }

  // Whether neighbours on a row of staggered labels keep their gap in each name's two slots as the frame
  // stands once it has moved in for the first and last labels. Judged by the slots before the frame moved
  // in, 20 years at 400 by 300 on a page of that size stood 31 pixels apart where 31.8 were judged, and their
  // digits, 28 pixels wide by the measure of the layout, inked 2.5 to 2.7 pixels apart in the SVG, under a
  // space less a pixel.
  bool neighboursKeepApartInNarrowedSlots(int32_t limit) {
    const Box inset = frameInsetBox(g);
    const int32_t slot = std::max(1, (int32_t{inset.right} - inset.left) / N);
    const int32_t pair = 2 * slot;
    const double share = double(maxOrdLabel(limit, true, false).width) / pair;
    return share <= levelShare(pair) || staggeredNeighboursKeepApart(pair, limit);
  }

  // The last of the staggered labels, centred on the last slot and broken within its row's two slots as the
  // axis breaks it, keeps within the page's right: the frame moves in until it does. The frame had moved in
  // by how far a label two slots wide would reach past a line beyond the page's edge, and at 1600 by 1200
  // "Chloride from road de-icing salt, total", the last of ten substances, inked the picture's last column
  // and ran 2.8 pixels off it in the SVG. Moving the frame's right in by d moves the last slot's middle in by
  // d less d / 2N.
  void lastStaggeredOverhang(const char* last) {
    const int32_t superRight = g.layout.superFrame.right;
    for (int placing = 0; placing < 2 && N > 0; ++placing) {
      const Box inset = frameInsetBox(g);
      const int32_t slot = std::max(1, (int32_t{inset.right} - inset.left) / N);
      const int32_t pair = std::max<int32_t>(1, 2 * slot - std::abs(int32_t{run.dvW(1)}));
      const int32_t width = measureText(run, font, last, pair, true).width;
      const int32_t reach = int32_t{inset.left} + slot * (N - 1) + slot / 2 + (width + 1) / 2;
      if (reach <= superRight) return;
      const int32_t d = int32_t((int64_t{reach} - superRight) * 2 * N / (2 * N - 1) + 1);
      frame().right = wrap16(frame().right - d);
      run.free.right -= d;
      run.committed.right = run.free.right;
      if (run.has(PDE_X_TITLE)) g.look.titles.x.offsetX -= d / 2;
    }
  }

  // The frame narrowed for the last and first labels narrows each name's two slots, in which the axis breaks
  // it over lines: the rows keep the room that the names take broken there, a pixel narrower for the
  // rounding of the slots to whole pixels, where it is more than the `row` that they were judged by. Judged
  // by the slots before the frame narrowed, ten farms' names at 1600 by 1200 kept the room of one line for
  // each row, and the second line of "College demonstration farm, field 4", broken before its "4" in slots
  // 13 pixels narrower, ran into the row under it.
  void keepStaggeredRowsInNarrowedSlots(const VerticalTrial& t, const Size32& line, int32_t row) {
    const Box inset = frameInsetBox(g);
    const int32_t slot = std::max(1, (int32_t{inset.right} - inset.left) / N);
    const int32_t pair = std::max<int32_t>(1, 2 * slot - std::abs(int32_t{run.dvW(1)}));
    const int32_t narrowed = rowHeight(maxOrdLabel(pair, true, true), line);
    if (narrowed <= row) return;
    const int32_t h2s = 2 * narrowed + 100, avail = frame().bottom - run.free.bottom;
    if (avail >= h2s) return;
    if (t.low) growBottom(h2s - avail);
    if (t.high) growTop(h2s - avail);
  }

  // Whether every two neighbours on a row of staggered labels, whose middles stand `pair` apart, keep the gap
  // of their font clear between them, each two judged by their own widths (measured within `limit`): a row
  // may hold its widest label beside a narrow one, "W10" beside "W8".
  bool staggeredNeighboursKeepApart(int32_t pair, int32_t limit) {
    const int32_t gap = scaleLabelGap(run.env, font.size, holdsWordSpaces());
    char text[KX_TEXT_SIZE];
    int32_t before[2] = {-1, -1};  // the width of the last label on each row
    for (int32_t group = 0; group < N; ++group) {
      text[0] = '\0';
      AccSetCurGroups(*run.accessor, VisibleGroup(group));
      AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid);
      const int32_t width = measureText(run, font, text, limit, false).width;
      int32_t& neighbour = before[group % 2];
      if (neighbour >= 0 && (neighbour + width) / 2 + gap > pair) return false;
      neighbour = width;
    }
    return true;
  }

  // The first of the staggered labels, centred on the first slot, may reach past the page's left by up to
  // half of its row's two slots: the frame moves in until the widest label keeps within the page, its slot
  // narrowing as the frame does.
  void firstStaggeredOverhang(int32_t slot, int32_t widest) {
    const int32_t superLeft = g.layout.superFrame.left;
    const int32_t reach = frame().left + slot / 2 - widest / 2;
    if (reach >= superLeft || N < 1) return;
    const int32_t d = int32_t((int64_t{superLeft} - reach) * 2 * N / (2 * N - 1));
    frame().left = wrap16(frame().left + d);
    run.free.left += d;
    run.committed.left = run.free.left;
    if (run.has(PDE_Y1_TITLE)) g.look.titles.y1.offsetX += d;
    if (run.has(PDE_X_TITLE)) g.look.titles.x.offsetX += d / 2;
  }

  // Labels now turned to `orientation`, at the step chosen, take under the frame the room that they take as
  // the axis draws them (keepDrawnRoom), and 45-degree ones move the frame in as far as the first reaches
  // past the page's left at that size, and further where a label that the axis draws reaches further
  // (keepDrawnWithinPage). The trials judge them at the font's own size, `judged` the room they found, which
  // stands where the axis shows no label turned under the frame: an axis that fits its labels draws them at
  // the size that fits their cells, which may be smaller or larger, and where the room was kept for the
  // other the labels ran off the picture or left a gap that the plot could have had.
  void keepTurnedRoom(const VerticalTrial& t, uint16_t orientation, int32_t judged) {
    if (!t.low) {
      keepJudgedRoom(t, orientation, judged);
      if (orientation == KX_TEXT_TURNED_45) firstLabelOverhang();
      return;
    }
    // Those turned by 45 degrees are placed at the distance from the frame that the layout gives them in
    // the end (turnedLabelGap).
    Rect& distances = g.plot.labelDistances;
    const ScopedValue<int32_t> gap(
        distances.bottom, font.orientation == KX_TEXT_TURNED_45 ? turnedLabelGap(run) : distances.bottom);
    if (!keepDrawnRoom()) keepJudgedRoom(t, orientation, judged);
    if (orientation == KX_TEXT_TURNED_45) firstLabelOverhang();
    keepDrawnWithinPage();
  }

  // Where the axis draws the labels about the frame as it stands, `lifted` with the frame's height beneath
  // them as well.
  std::optional<TurnedInkReach> drawnReach(bool lifted) const {
    Box labelBox = frameInsetBox(g);
    const int32_t lift = lifted ? int32_t{labelBox.top} - labelBox.bottom : 0;
    labelBox.bottom = saturate<int16_t>(labelBox.bottom + lift);
    std::optional<TurnedInkReach> reach =
        TurnedOrdLabelsReach(run.env, &g, run.accessor, axis, font, labelBox);
    if (reach) {
      reach->foot -= lift;
      reach->boxFoot -= lift;
    }
    return reach;
  }

  // Grows the room under the frame until it holds the labels as the axis draws them about the frame
  // (TurnedOrdLabelsReach): cut, broken and fitted as they stand, and only those that it shows, from the
  // frame down to their lowest ink. Judged by their measure at the length of a turned line, the trials kept
  // room for every label, broken within that length: at 320 by 240 a line chart of eight stages of a water
  // works, which showed every fourth name, kept 38 rows bare between its names and its X title, under a plot
  // 47 pixels high; turned by 45 degrees the axis breaks them within a longer cell, and at 640 by 480 "After
  // chlorination, leaving the works", on one line there, ran 12 pixels into the X title. They are placed
  // first with the frame's height beneath them as well, as the trials judged them, where under the frame as
  // it stands the picture's foot would cut their cells short; a frame that rises leaves the axis less room to
  // the foot, which may break the labels otherwise, so they are placed again about the frame as it then
  // stands. False where the axis shows none turned under the frame.
  bool keepDrawnRoom() {
    constexpr int kPlacings = 4;
    constexpr int32_t kMostRoom = 20100;    // as the trials' room at the most
    const int32_t floor = run.free.bottom;  // where the room under the frame ends, as the frame rises
    const int32_t least = int32_t{frame().bottom} - floor;  // the room that the frame keeps already
    std::optional<int32_t> held;                            // a room about which they were placed within it
    for (int placing = 0; placing < kPlacings; ++placing) {
      const std::optional<TurnedInkReach> reach = drawnReach(placing == 0);
      if (!reach) return placing > 0;
      // The room holds their ink, and their boxes within the picture, so that the axis breaks them within
      // cells as long as those it breaks them in here.
      const int32_t box = int32_t{frame().bottom} - reach->boxFoot - (floor - reach->pictureFoot);
      const int32_t need = std::min(std::max(int32_t{frame().bottom} - reach->foot, box), kMostRoom);
      const int32_t avail = int32_t{frame().bottom} - floor;
      if (need > avail) {
        // Where the room given back leaves them short, the room that held them stands again.
        growBottom((held ? *held : need) - avail);
        if (held) break;
        continue;
      }
      // Placed with the frame's height beneath them, they stand about the whole units of another frame, and
      // may stand a unit lower than under the frame that rises to hold them: the room that they leave bare
      // goes back to the plot once, and they are placed again, which at 320 by 240 gave a row back to a
      // plot of six years' sales under a title of three lines.
      if (placing == 0) continue;
      if (held || need == avail || avail <= least) break;
      held = avail;
      growBottom(std::max(need, least) - avail);
    }
    return true;
  }

  // Moves the frame in until the labels, as the axis draws them, keep within the page's left and right: the
  // first that the axis shows is not always the one that reaches furthest, and at 320 by 240 "After
  // coagulation and settling", the second stage of the water works, ran a pixel off the picture past a short
  // first name. A name turned upright over three lines is thicker than its slot, and at 320 by 240 the third
  // line of "Spotted flycatcher (Muscicapa striata)", the last of ten birds, ran 7 pixels off the picture's
  // right. The end label's slot narrows by a half of 1 / N of the move.
  void keepDrawnWithinPage() {
    const int32_t superLeft = g.layout.superFrame.left, superRight = g.layout.superFrame.right;
    for (int placing = 0; placing < 2; ++placing) {
      const std::optional<TurnedInkReach> reach = drawnReach(false);
      if (!reach || (reach->left >= superLeft && reach->right <= superRight)) return;
      const auto moved = [&](int64_t over) { return int32_t(over * 2 * N / (2 * N - 1) + 1); };
      if (reach->left < superLeft) {
        const int32_t d = moved(int64_t{superLeft} - reach->left);
        frame().left = wrap16(frame().left + d);
        run.free.left += d;
        run.committed.left = run.free.left;
        if (run.has(PDE_Y1_TITLE)) g.look.titles.y1.offsetX += d;
      }
      if (reach->right > superRight) {
        const int32_t d = moved(int64_t{reach->right} - superRight);
        frame().right = wrap16(frame().right - d);
        run.free.right -= d;
        run.committed.right = run.free.right;
      }
    }
  }

  void keepJudgedRoom(const VerticalTrial& t, uint16_t orientation, int32_t judged) {
    const bool fitted = axis.labelFit.autofit != 0;
    const int32_t len = fitted ? turnedLength() : 0;  // cut as the font at its own size is
    const ScopedValue<int16_t> size(font.size, fitted ? drawnSize(orientation) : font.size);
    bool fits = true;
    int32_t room = !fitted                            ? judged
                   : orientation == KX_TEXT_TURNED_45 ? turned45Height(turnedAt(len), fits)
                                                      : turned90Height(turnedAt(len), fits);
    if (fitted && orientation != KX_TEXT_TURNED_45) room = std::max(room, uprightInkRoom());
    growTo(t, room);
  }
  Size32 turnedAt(int32_t len) { return measureGroupLabelsDevice(len, true, allowed.wrap); }

  // How thick a label turned upright inks across its lines, cut as the axis cuts it and broken as it breaks
  // it at the turned length, by the measure that every device shares (turnedThickness).
  TurnedThickness uprightThickness(const char* text) const {
    const int32_t len = std::max(turnedLineLength(), 1);
    const uint16_t wrap = turnedLabelWraps(run.env, font, text, len, allowed.wrap ? 1 : 0);
    return turnedThickness(run.env, font, text, len, wrap);
  }

  // The step of groups at which labels turned upright stand apart as the axis keeps them: the thickest
  // label's lines, as every device breaks them, and the space that the axis keeps between two labels
  // (turnedLabelPitch), a pixel more for the rounding of their places. Judged by the height that this
  // device's own measure gave the labels, and without that space, 40 causes named in 30 characters at 320
  // by 240 were labelled every 15th, which the axis, finding a name of three lines 5 pixels from the next,
  // thinned to every 30th.
  int16_t uprightStep() const {
    TurnedThickness thickest;
    char text[KX_TEXT_SIZE];
    for (int group = 0; group < run.g.groups; ++group) {
      text[0] = '\0';
      AccSetCurGroups(*run.accessor, VisibleGroup(group));
      if (AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid) != E00_OK || !text[0]) continue;
      const TurnedThickness t = uprightThickness(text);
      thickest.ink = std::max(thickest.ink, t.ink);
      thickest.broken = thickest.broken || t.broken;
    }
    const Box inset = frameInsetBox(g);
    const double slot = std::max(1.0, double(int32_t{inset.right} - inset.left) / N);
    const int32_t pitch = run.dvW(int32_t(std::ceil(turnedLabelPitch(run.env, font, thickest))) + 1);
    return saturate<int16_t>(std::max(1.0, std::ceil(pitch / slot)));
  }
  // The room under the frame that labels of one line turned upright ink down to: the distance at which the
  // axis sets them off the frame, past its outside ticks, and the length that the longest inks. Kept by its
  // measure on the device, which counts little beyond a short label's ink, the initials of months turned at
  // 333 by 201 reached 2.4 pixels under their room.
  int32_t uprightInkRoom() {
    double longest = 0;
    char text[KX_TEXT_SIZE];
    for (int group = 0; group < run.g.groups; ++group) {
      text[0] = '\0';
      AccSetCurGroups(*run.accessor, VisibleGroup(group));
      if (AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid) != E00_OK) continue;
      if (std::strchr(text, '\n') || (allowed.wrap && std::strchr(text, ' '))) return 0;
      longest = std::max(longest, inkedAdvances(text));
    }
    const double em = std::abs(double(font.size));
    return GetLabelsDistance(&g).bottom + OutsideTickRoom(&g, axis) +
           int32_t(std::ceil(2 * halfNominalLength(longest, em)));
  }
  bool tryTurned45(VerticalTrial& t) {
    const Size32 p = turnedLabels();
    const int32_t w45 = run.dvW(int32_t(p.height * 1.415));
    t.h45 = turned45Height(p, t.fits);
    t.r3 = double(w45) / t.slot;
    if (ruledOut(KX_TEXT_TURNED_45, KX_TEXT_TURNED_315) || !allowed.rotate45 || t.r3 > 1.0 || t.h45 > 20999)
      return false;
    turn(KX_TEXT_TURNED_45);
    keepTurnedRoom(t, KX_TEXT_TURNED_45, t.h45);
    return true;
  }

  bool tryTurned90(VerticalTrial& t) {
    const Size32 p = turnedLabels();
    const int32_t w90 = run.dvW(p.height);
    t.h90 = turned90Height(p, t.fits);
    t.r4 = double(w90) / t.slot;
    if (ruledOut(KX_TEXT_TURNED_90, KX_TEXT_TURNED_270) || !allowed.rotate90 || t.r4 > 0.99 ||
        t.hlim <= t.h90)
      return false;
    turn(KX_TEXT_TURNED_90);
    cutToKeepTheFrame(
        t, [&] { keepTurnedRoom(t, KX_TEXT_TURNED_90, t.h90); }, false);
    return true;
  }

  void growTo(const VerticalTrial& t, int32_t h) {
    if (t.avail < h) growBottom(h - t.avail);
  }

  // Labels turned by 90 degrees where nothing fits, at the step at which they stand apart, with the room
  // under the frame that they take as the axis draws them.
  void turnedAnyway(const VerticalTrial& t) {
    if (allowed.skip) {
      axis.nLabelLayout = LabelLayout::manualStep;
      axis.nLabelStep = uprightStep();
      // Labels fitted to their cells are drawn at the size that fits them at that step, and stand apart at
      // the step that their lines at that size take.
      if (axis.labelFit.autofit) {
        const ScopedValue<int16_t> drawn(font.size, drawnSize(KX_TEXT_TURNED_90));
        axis.nLabelStep = uprightStep();
      }
    }
    keepTurnedRoom(t, KX_TEXT_TURNED_90, t.h90);
  }

  // Turned by 90 degrees where nothing fits, the labels take no more room under the frame than leaves the
  // frame the least height that the trials keep it (kLeastFrameUnderTurned): where cutting is allowed and
  // they take more, the names are cut to the longest length at which they take no more, no shorter than the
  // least cut, and no shorter than keeps two of the names that the axis labels from reading alike
  // (lengthKeepingNamesApart).
  // Kept as long as the turned line, an API's endpoints, two words each, at 320 by 240 took 124 rows under a
  // plot 20 rows high, in which the boxes could not be read; cut for the plot alone, "Harbour warehouse
  // east" and "Harbour warehouse west" both read "Harbour w...". Where even the least cut leaves them more,
  // they stand as they were; so do labels fitted to their cells, which their font's size fits already, and
  // which, cut, would be drawn larger in no less room (a Pareto chart's 40 causes at 320 by 240 named 7 cut
  // where they named 12 whole).
  void turnedWithinTheRoom(const VerticalTrial& t) {
    cutToKeepTheFrame(
        t, [&] { turnedAnyway(t); }, true);
  }

  // Names turned by 90 degrees, placed by `place`, and cut where they must be. With `readable`, as
  // turnedWithinTheRoom cuts them to keep the frame kLeastFrameUnderTurned high. Where they still leave the
  // frame less than the least frame (kLeastFrame), which the run's end grows it to downwards, and that would
  // push their ink below the room under the frame, they are cut (fitted to their cells or not) to the
  // longest length that keeps them within it: standing whole, at 333 by 201 under a title turned by 45
  // degrees and a footnote of 20 points, "Q1 2027 (provisional)" was pushed down onto the footnote's text.
  template <class Place>
  void cutToKeepTheFrame(const VerticalTrial& t, const Place& place, bool readable) {
    const RoomState before = roomState();
    const int32_t floor = int32_t{before.frame.bottom} - t.avail;  // where the room under the frame starts
    const auto withinTheRoom = [&] {
      return int32_t{frame().bottom} - floor <= int32_t{frame().top} - kLeastFrameUnderTurned - floor;
    };
    // Whether growing the frame to the least frame would push the names' ink below the room's start.
    const auto pushedDown = [&] {
      if (run.g.threeD) return false;
      const int32_t shift = kLeastFrame - (int32_t{frame().top} - frame().bottom);
      if (shift <= 0) return false;
      const std::optional<TurnedInkReach> reach = drawnReach(false);
      return reach && reach->foot - shift < floor;
    };
    place();
    if (!allowed.truncate || !t.low) return;
    const bool cutForReading = readable && !axis.labelFit.autofit && !withinTheRoom();
    if (!cutForReading && !pushedDown()) return;
    const uint16_t whole = run.accessor->groupTruncation.length;
    const RoomState asWhole = roomState();
    // How the names stand turned, cut to `length`: whether they meet `goal`.
    const auto turnedCutTo = [&](uint16_t length, const auto& goal) {
      restore(before);
      setTruncationLength(run, TruncatedLabels::groups, length);
      place();
      return goal();
    };
    // The room that the names take grows with the length they are cut to: the longest cut that meets the
    // goal, and how the names then stand, kept so that the cut found is not tried again.
    uint16_t cut = 0;
    RoomState asCut = asWhole;
    const auto longestCut = [&](const auto& goal) {
      for (int lo = kLeastTruncation, hi = whole - 1; lo <= hi;) {
        const auto mid = static_cast<uint16_t>((lo + hi) / 2);
        if (turnedCutTo(mid, goal)) {
          cut = mid;
          asCut = roomState();
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
    };
    const auto notPushedDown = [&] { return !pushedDown(); };
    if (cutForReading) longestCut(withinTheRoom);
    if (cut == 0) {
      restore(before);
      setTruncationLength(run, TruncatedLabels::groups, whole);
      place();
      if (pushedDown()) longestCut(notPushedDown);
    }
    const auto standAs = [&](const RoomState& stood, uint16_t length) {
      restore(stood);
      setTruncationLength(run, TruncatedLabels::groups, length);
    };
    // Where names that the axis labels would read alike, cut so, they are cut longer, by as little as keeps
    // those that it then labels apart, a longer cut standing at a step of its own; else they stand whole.
    // Names cut to keep the least frame are widened so too: two names that read alike are a category axis
    // that reads wrongly.
    if (cut != 0) standAs(asCut, cut);
    while (cut != 0 && !labelledNamesApart(cut)) {
      cut = cut + 1 < whole ? static_cast<uint16_t>(cut + 1) : 0;
      if (cut != 0) turnedCutTo(cut, withinTheRoom);
    }
    if (cut == 0) {
      standAs(asWhole, whole);
      return;
    }
    g.look.groupTruncation.cutForPlot = cut;
    g.look.groupTruncation.cutFrom = whole;
  }
  // Whether the names that the axis labels at its step, as the host names them, read apart cut to `length`:
  // no two cut alike, and none cut to a start that begins another name, which it then reads as ("Q1 ..." of
  // "Q1 2027 (provisional)" beside "Q1 2026").
  bool labelledNamesApart(uint16_t length) const {
    const std::vector<std::string> names = labelledNames();
    const std::string suffix = cutSuffix();
    if (lengthKeepingNamesApart(names, length, suffix.c_str()) != length) return false;
    for (const std::string& name : names) {
      char cut[KX_TEXT_SIZE] = {};
      std::strncpy(cut, name.c_str(), sizeof cut - 1);
      TruncateString(length, cut, suffix.c_str());
      std::string_view kept(cut);
      if (kept == name || suffix.empty() || !kept.ends_with(suffix)) continue;
      kept.remove_suffix(suffix.size());
      while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
      if (kept.empty()) continue;
      for (const std::string& other : names)
        if (other != name && std::string_view(other).starts_with(kept)) return false;
    }
    return true;
  }
  // The trials refuse labels under the frame that would leave it less than this high (a quarter of the
  // picture, near enough, of 32767 units), as the least plot worth reading over them; labels turned where
  // nothing fits keep it that too, where they can.
  static constexpr int32_t kLeastFrameUnderTurned = 8000;

  // The names of the groups that the axis labels at its step, as the host names them, uncut: those of
  // every step-th group from the first it labels, which on a Pareto chart are in the order of their totals.
  std::vector<std::string> labelledNames() const {
    constexpr uint16_t kUncut = 256;  // the longest that a label is kept
    const ScopedValue<uint16_t> uncut(run.accessor->groupTruncation.length, kUncut);
    const int step = labelStep();
    std::vector<std::string> names;
    char text[KX_TEXT_SIZE];
    for (int at = firstLabelledCategory(axis, N); at < N; at += step) {
      const int group = Is2DPareto(run.g.type) ? ParetoGroupAt(*run.accessor, at) : at;
      text[0] = '\0';
      AccSetCurGroups(*run.accessor, VisibleGroup(group));
      AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid);
      names.emplace_back(text);
    }
    return names;
  }
  std::string cutSuffix() const {
    char suffix[16] = {};
    uint16_t length = 0;
    GetGroupLabelTruncation(&g, &length, suffix);
    return suffix;
  }

  // Nothing fits: turned by 90 degrees with a step, or plain and cut, or skipping with more room; else
  // turned by 45 degrees with a step.
  void nothingFits(const VerticalTrial& t) {
    if (ruledOut(KX_TEXT_TURNED_45, KX_TEXT_TURNED_315) || !allowed.rotate45 ||
        (t.r4 <= t.r3 && allowed.rotate90)) {
      if ((!fixed() || turnedAs(KX_TEXT_TURNED_90, KX_TEXT_TURNED_270)) && allowed.rotate90) {
        turn(KX_TEXT_TURNED_90);
        turnedWithinTheRoom(t);
      } else if (!allowed.skip) {
        if (!allowed.truncate) {
          growTo(t, std::min(maxOrdLabel(t.slot, true, true).height, 20000));
        } else {
          const Size32 s = maxOrdLabel(0, false, false);
          truncate(run.vdW(t.slot), font);
          growTo(t, s.height);
        }
        level();
      } else {
        skipWithRoom(t);
      }
      return;
    }
    turn(KX_TEXT_TURNED_45);
    if (allowed.skip) {
      axis.nLabelLayout = LabelLayout::manualStep;
      const int sixthOfLabels = (N + 5) / 6;  // rounded up
      axis.nLabelStep = t.r3 <= 6.0 || N < 36 ? saturate<int16_t>(std::ceil(t.r3))
                                              : saturate<int16_t>(std::max(t.r3, double(sixthOfLabels)));
    }
    keepTurnedRoom(t, KX_TEXT_TURNED_45, t.h45);
  }

  // Plain labels at a step; level ones (or any that do not fit) take their height, and the frame gives up a
  // third of their width on each side.
  void skipWithRoom(const VerticalTrial& t) {
    LayoutEdges& w = run.free;
    axis.nLabelLayout = LabelLayout::manualStep;
    axis.nLabelStep = saturate<int16_t>(std::ceil(t.r1));
    if (font.orientation != 0 && t.fits) {
      growTo(t, t.h90);
      return;
    }
    const Size32 s = maxOrdLabel(t.slot * std::max<int32_t>(1, axis.nLabelStep), true, true);
    growTo(t, s.height);
    if (!run.has(PDE_FRAME | PDE_GROW_FRAME)) return;
    const int32_t side = s.width / 3;
    frame().left = wrap16(frame().left + side);
    frame().right = wrap16(frame().right - side);
    run.committed.left = w.left + side;
    run.committed.right = w.right - side;
    w.left = run.committed.left;
    w.right = run.committed.right;
    if (run.has(PDE_Y1_TITLE)) g.look.titles.y1.offsetX += side;
  }

  void setLevelSizes(uint16_t size) { setLevelFontSizes(g, run.env, size); }

  FontInst& baseLevelFont() const {
    auto& fonts = g.levelAxis.fonts;
    return !fonts.empty() && fonts[0] ? *fonts[0] : font;
  }

  void verticalLevels() {
    plainRow();
    const Box inset = frameInsetBox(g);
    const int32_t slot = std::max(1, (int32_t{inset.right} - inset.left) / N);
    LayoutEdges& w = run.free;
    if (onLow(axis.side)) {
      w.bottom = std::max(w.bottom, -15500);
      commitEdge(run, Side::bottom);
    }
    if (onHigh(axis.side)) {
      w.top = std::min(w.top, 13500);
      commitEdge(run, Side::top);
    }
    BindMDLabelFonts(g);
    FontInst& f0 = baseLevelFont();
    g.levelAxis.maxLabelWidth = 15000;
    Size32 s = maxLevelLabel(int32_t(slot * 0.985), true, true);
    double r = double(s.width) / slot;
    if (r > 1) {
      r += r / 11;
      setLevelSizes(
          saturate<uint16_t>(std::max<double>(kLeastReadablePointSize, std::trunc(f0.pointSize / r))));
      s = maxLevelLabel(slot, true, true);
      r = double(s.width) / slot;
      if (r > 1 && allowed.truncate) {
        int32_t n = truncate(run.vdW(slot * 29 / 30), f0);
        s = maxLevelLabel(slot, true, true);
        for (int again = 0; again < 2 && int32_t(slot * 0.985) < s.width && n > 3; ++again) {
          --n;
          setTruncationLength(run, TruncatedLabels::groups, uint16_t(n));
          if (again == 0) s = maxLevelLabel(slot, true, true);
        }
      }
    }
    if (r > 1) s = maxLevelLabel(slot, true, true);
    int32_t total = s.height * 11 / 10;
    const auto& fonts = g.levelAxis.fonts;
    const bool perLevel = (g.levelAxis.flags & LevelAxisLook::kFontPerLevel) != 0;
    const int levels = AccNumDims(*run.accessor);
    for (int l = 1; l < levels; ++l) {
      const bool own = perLevel && size_t(l) < fonts.size() && fonts[l];
      total += std::abs(int32_t{own ? fonts[l]->size : font.size}) * 11 / 10;
    }
    const int32_t room = frame().bottom - w.bottom;
    if (room < total) growBottom(total - room);
  }

  void horizontal() {
    axis.nLabelLayout = LabelLayout::plain;
    const Box inset = frameInsetBox(g);
    const int32_t across = int32_t{inset.top} - inset.bottom;
    const bool narrow = IsLipStickGraph(&g) || IsOverlappingBarsGraph(&g);
    const int32_t slotH = std::max(narrow ? 1 : 100, across / N);
    axis.staggerRows = 0;
    const bool scatter = Is2DScatterGraph(run.g.type) || Is2DBubbleGraph(run.g.type);
    // A histogram labels its bins, not the groups of its data, with the labels of its bin axis.
    const bool bins = Is2DHistogram(run.g.type) != 0;
    const bool levels = !bins && hasLevels();
    int32_t w = 0, h = 0;
    // The height of the tallest label as the axis breaks it, each line as high as every device sets one.
    int32_t row = 0;
    if (bins) {
      w = widestBinLabel(run);
    } else if (scatter) {
      uint16_t lh = 0;
      Get2DTextMetricsVirtual(run.env, &font, &lh, nullptr, nullptr);
      h = lh;
    } else if (!levels) {
      const Size32 s =
          allowed.sideWrap ? maxOrdLabel(kSideWrapWidth, true, true) : maxOrdLabel(0, false, false);
      // Names that break keep within the width they break at, as the axis draws them, which cuts a word
      // wider than that: a column as wide as "weatherproofing" at 320 by 240 stood 40 pixels blank beside
      // the names it drew.
      w = allowed.sideWrap ? std::min(s.width, kSideWrapWidth) : s.width;
      h = s.height;
      row = s.height;
    }
    const bool names = !bins && !scatter && !levels;
    if (names && allowed.sideWrap) h = steppingHeight(h);
    if (!levels && 4 * slotH / 3 < h && N > 12 && !(names && namedRowsGiveWay(slotH))) {
      axis.nLabelLayout = LabelLayout::manualStep;
      axis.nLabelStep = saturate<int16_t>(std::max(2, h / slotH));
    }
    if (names && allowed.sideWrap) row = firstRowHeight(w, across);
    uint16_t p = 0;
    if (levels && !scatter) {
      w = 7500;
      g.levelAxis.maxLabelWidth = 7500;
      int16_t sw = 7500, sh = 0;
      MeasureMDLevelWidths(&g, run.env, run.accessor, &sw, &sh, 1);
      const Size32 s = maxLevelLabel(w, true, true);
      const double rH = double(s.height) / slotH, rW = sw / 15000.0;
      for (FontPtr& level : g.levelAxis.fonts)
        if (level) {
          level->orientation = 0;
          level->angle = 0;
        }
      p = baseLevelFont().pointSize;
      const auto shrunk = [&](double ratio) {
        return saturate<uint16_t>(std::max(500.0, std::trunc(p / ratio)));
      };
      if (rW <= 1 && rH > 1) setLevelSizes(shrunk(rH));
      if (rW > 1) {
        setLevelSizes(rH <= 1 || rH <= rW ? shrunk(rW) : shrunk(rH));
        g.levelAxis.maxLabelWidth = 7500;
      }
      w = 7500;
    }
    // Flat, the histogram draws its bin axis itself; with the depth look its bars' category axis shows
    // what the bin axis shows.
    const AxisRecord& labelled = bins ? g.look.axisX : axis;
    const AxisSide side = bins && g.look.depth.bDepthLook == 0 ? g.look.axisX.side : axis.side;
    if (!labelsShown(labelled)) return;
    if (onLow(side)) {
      if (levels && !scatter) {
        int16_t lw = saturate<int16_t>(w), lh = 0;
        MeasureMDLevelWidths(&g, run.env, run.accessor, &lw, &lh, 1);
        if (lw > 15000) {
          setLevelSizes(saturate<uint16_t>(std::max<int32_t>(500, int32_t{p} * 15000 / lw)));
          MeasureMDLevelWidths(&g, run.env, run.accessor, &lw, &lh, 1);
        }
        w = lw;
      }
      frame().left = saturate<int16_t>(run.free.left + w + mw + (names ? namesPastTheTitlesGap(w) : 0));
      run.committed.left = run.free.left;
    }
    if (onHigh(side)) {
      frame().right = saturate<int16_t>(run.free.right - w - mw);
      run.committed.right = run.free.right;
    }
    roomAboveFirstLabel(row);
  }

  // Where only some groups are named, as depths named every tenth row, each name has the rows up to the next
  // named one (namedLabelStep), as under a level axis: the labels stay plain, every group's, and a name
  // that would cover the one shown before it gives way as the axis draws them, so that the names shown are
  // those that have room. Thinned by a step of rows, as though every row were named, 101 depths named every
  // tenth, 47 pixels apart at 800 by 600, showed every third name, and at 320 by 240 the first alone, where
  // every second had room. `rowH` is the height of one group's row. Where no more groups are named than the
  // axis draws labels of (CategoryNames), else a step of rows.
  bool namedRowsGiveWay(int32_t rowH) const {
    char text[KX_TEXT_SIZE];
    Vector<bool> named;
    CategoryNames names;
    for (int group = 0; group < N; ++group) {
      text[0] = '\0';
      AccSetCurGroups(*run.accessor, VisibleGroup(group));
      AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid);
      named.push_back(text[0] != '\0');
      if (!names.fewEnoughWith(text)) return false;
    }
    return rowH > 0 && namedLabelStep(N, [&](int group) { return bool(named[size_t(group)]); }) > 1;
  }

  // The names left of a chart on its side stand out from the frame by the room of the axis's outside ticks
  // (UprightScaleTickRoom) and the labels' distance, and reach as far as the widest of them is set on any
  // device (wholePixelFaceReach), beyond the `column` measured on this one; the X title, turned beside them,
  // keeps a margin unit from their room. Where that gap does not hold how far they stand out past the column
  // and two pixels, a clear one between the two texts' ink and one for the rounding of each text's place,
  // the room takes what it lacks: at 333 by 201 depths of 41 rows, "100" and "110", stood on the ink of the
  // title "Depth (m)" in the SVG, and touched it on the bitmap. A title shown without a text keeps its room
  // but draws nothing there.
  int32_t namesPastTheTitlesGap(int32_t column) const {
    char text[KX_TEXT_SIZE];
    if (!run.has(PDE_X_TITLE) || !g.look.titles.x.show || !run.summaryText(kItemXTitle, text)) return 0;
    // Names that break keep within the column as they break.
    int32_t widest = column;
    for (int group = 0; group < run.g.groups; ++group) {
      text[0] = '\0';
      AccSetCurGroups(*run.accessor, VisibleGroup(group));
      if (AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid) != E00_OK) continue;
      const int32_t reach = std::abs(int32_t{run.dvW(wholePixelFaceReach(run.env, font, text))});
      if (!allowed.sideWrap || reach <= kSideWrapWidth) widest = std::max(widest, reach);
    }
    const int32_t pixel = std::abs(int32_t{run.dvW(1)});
    const int32_t out =
        UprightScaleTickRoom(run.env, run.graph, axis, false) + GetLabelsDistance(run.graph).left;
    return std::max(0, out + widest + 2 * pixel - (column + 2 * mw));
  }

  // The height by which names that may break beside the rows are stepped: that of the middle one of them,
  // broken within the width of their column, not that of the tallest: a name taller than its row at that
  // step stands on one line, cut, and a name that would cover another gives way to it as the axis draws
  // them. Stepped by the tallest, a Gantt chart's 15 tasks at 320 by 240 showed every eighth name beside
  // "Electrical first fix (lighting, power, fire alarm)" on five lines, where every second stands on one.
  int32_t steppingHeight(int32_t tallest) const {
    std::vector<int32_t> heights;
    char text[KX_TEXT_SIZE];
    for (int group = 0; group < run.g.groups; ++group) {
      text[0] = '\0';
      AccSetCurGroups(*run.accessor, VisibleGroup(group));
      if (AccGroupsItemAsString(*run.accessor, text, kItemLabel, run.g.lcid) != E00_OK) continue;
      heights.push_back(measureText(run, font, text, kSideWrapWidth, true).height);
    }
    if (heights.empty()) return tallest;
    const auto middle = heights.begin() + std::ptrdiff_t(heights.size() / 2);
    std::nth_element(heights.begin(), middle, heights.end());
    return *middle;
  }

  // The height of the first label that the axis draws beside its row, `across` the rows' height, as the axis
  // draws it: broken within the column of the names, `column` wide, where its lines stand in its row at the
  // axis's step (brokenBesideItsRow), else on one line, cut; a name that its face holds on one line in the
  // column at the height at which the raster devices set it (wholePixelFaceReach) stands on one line, as the
  // axis keeps it. Judged by the tallest name, the frame of a Gantt chart
  // of 15 tasks at 320 by 240 moved down under a band 60 pixels high for "Electrical first fix (lighting,
  // power, fire alarm)" on five lines, while the name at the top stood on one line, "Site surv..."; judged by
  // the first name broken within the column, it stood 32 rows lower, for "Site survey and setting out" on
  // five lines, drawn on one in its row.
  int32_t firstRowHeight(int32_t column, int32_t across) const {
    char text[KX_TEXT_SIZE];
    firstDrawnLabel(text);
    const TextSize broken = measureText(run, font, text, kSideWrapWidth, true);
    const TextSize line = measureText(run, font, text, kNoWidthLimit, false);
    const Size32 one{line.width, line.height};
    const int step = labelStep();
    const int first = firstLabelledCategory(axis, N);
    const int labels = std::max(1, (N - first + step - 1) / step);
    const double rowOnDevice = std::abs(double(run.vdH(across))) / labels;
    const bool oneLine =
        broken.width > kSideWrapWidth ||
        (std::strchr(text, '\n') == nullptr && run.dvW(wholePixelFaceReach(run.env, font, text)) <= column) ||
        !brokenBesideItsRow(run.env, font, text, saturate<int16_t>(run.vdW(kSideWrapWidth)), rowOnDevice,
                            std::abs(double(run.vdH(across))) / N / 2);
    return rowHeight(oneLine ? one : Size32{broken.width, broken.height}, one);
  }

  // The first label stands centred on the top slot; where it is taller than the slot it reaches above the
  // frame by half the difference, and the frame moves down until that stays below what lies above it. A
  // lower frame top narrows every slot by 1 / N of the move, so the first label reaches up by 1 / 2N more.
  void roomAboveFirstLabel(int32_t row) {
    if (row <= 0) return;
    const Box inset = frameInsetBox(g);
    const int32_t across = int32_t{inset.top} - inset.bottom;
    const int32_t reach = int32_t{inset.top} + (row - across / N + 1) / 2;
    const int32_t over = reach - run.free.top;
    if (over <= 0) return;
    growTop(int32_t(std::ceil(over * (2.0 * N) / (2.0 * N - 1))));
  }

  bool hasLevels() const {
    const GraphDataInfo& host = hostOf(*run.accessor);
    return (host.levelInfo || host.levelInfoByCount) && AccNumDims(*run.accessor) >= 2;
  }

  // The room a polar chart's angle labels take beyond the rim on each side, as the rim draws them
  // (AngleLabelReach): not the room of the radial scale's widest label, which stands over the plot, so that
  // with values of ten digits at 320 by 240 a ring as wide as "1,600,000,000" left a circle of 12 pixels in
  // radius.
  Size32 angleRing() const {
    if (SetUpAngleAxis(g) != E00_OK) return {run.y1SampleWidth, run.y1SampleHeight};
    const LabelSize reach = AngleLabelReach(run.accessor, run.env, &g);
    return {reach.width, reach.height};
  }

  // The room a radar's category labels take beyond the rim on each side, as the rim draws them
  // (RimCategoryExtent) within the width it wraps them to (CategoryWidthLimit): off the rim by a gap, and
  // pushed out on a slanting spoke by up to half of their half height, across as well as along the spoke.
  Size32 radarRingAtSize() const {
    const LabelSize most = RimCategoryExtent(run.env, &g, run.accessor);
    return {most.width + kRadarLabelGap + most.height / 4, most.height + kRadarLabelGap};
  }

  // Where the ring would leave the circle less than half the room that the two share across or down, the
  // labels shrink, no smaller than the least readable size, until it leaves that much; where even the least
  // readable size does not, they break over lines narrower than the sample, and are cut.
  Size32 radarRing() {
    const int32_t across = distanceBetween(run.free.left, run.free.right);
    const int32_t down = distanceBetween(run.free.bottom, run.free.top);
    const auto fits = [&](const Size32& ring) { return 4 * ring.width <= across && 4 * ring.height <= down; };
    axis.fittedLabelWidth = axis.fittedLabelHeight = 0;
    Size32 ring = radarRingAtSize();
    if (fits(ring)) return ring;
    if (font.pointSize <= kLeastReadablePointSize) return narrowedRadarRing(across, down);
    const uint16_t given = font.pointSize;
    uint16_t lo = kLeastReadablePointSize, hi = static_cast<uint16_t>(given - 1), best = lo;
    while (lo <= hi) {
      const auto mid = static_cast<uint16_t>(lo + (hi - lo) / 2);
      setCategoryPointSize(mid);
      if (fits(radarRingAtSize())) {
        best = mid;
        lo = static_cast<uint16_t>(mid + 1);
      } else {
        hi = static_cast<uint16_t>(mid - 1);
      }
    }
    setCategoryPointSize(best);
    ring = radarRingAtSize();
    return fits(ring) ? ring : narrowedRadarRing(across, down);
  }

  // The ring of labels at the least readable size that leaves the circle half the room: the labels break
  // within the widest width that leaves it half the room across, measured as the rim draws them, and a label
  // whose lines run wider, or would leave it less than half the room down, is cut to the lines that do not.
  // Narrowing within a word cuts the word for a circle a little larger: the labels narrow no further than
  // their widest word where that still leaves the circle a third of the room across, so that "Comfort" and
  // "Economy" beside a scale of large values stay whole; else no further than the widest of their first
  // words where that does, since a label that does not fit is cut after its first lines anyway, and cut
  // within its first word it names nothing ("Com..."); and else as far as leaves the circle half the room,
  // the names cut within their first words, as a circle kept smaller leaves the values no clear place.
  Size32 narrowedRadarRing(int32_t across, int32_t down) {
    const LabelSize sample = CategorySampleSize(run.env, &font);
    axis.fittedLabelHeight = saturate<int16_t>(std::max(sample.height, down / 4 - kRadarLabelGap));
    const auto ringAt = [&](int32_t width) {
      axis.fittedLabelWidth = saturate<int16_t>(width);
      return radarRingAtSize();
    };
    int32_t lo = sample.height, hi = CategoryWidthLimit(run.env, axis, &font), best = lo;
    while (lo <= hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      if (4 * ringAt(mid).width <= across) {
        best = mid;
        lo = mid + kRadarWidthStep;
      } else {
        hi = mid - kRadarWidthStep;
      }
    }
    // The circle is the one that the names leave where the rim places them (radarRoom), not the one a ring
    // as wide as the widest name on every side would leave, and its third is one of the room the picture
    // gives the chart across, beside the legend (roomAcross), not of the free room within the margins: at
    // 320 by 240 beside a legend the first words of a scorecard's eight criteria left the circle 66 pixels,
    // a third of the free room but 29 in a hundred of the 226 beside the legend, and its rings and markers so
    // close that its values and all but two ring numbers gave way. Every word is kept whole only for a circle
    // of at least two ninths of the picture's smaller side as well: beside a narrow legend at 300 by 300 the
    // widest words of long names left it 65 pixels across, where their first words left it more.
    constexpr int16_t kPage = 32766;  // The virtual page across and up.
    const int32_t smallerSide = std::min(vdScaleWidth(run.env, kPage), vdScaleHeight(run.env, kPage));
    const int32_t leastCircle = dvScaleWidth(run.env, saturate<int16_t>((2 * smallerSide + 8) / 9));
    const int32_t room = roomAcross();
    for (const RimWords words : {RimWords::every, RimWords::first}) {
      const int32_t word = RimCategoryWordWidth(run.env, &g, run.accessor, words);
      if (best >= word) break;
      const int32_t circle = circleAcross(ringAt(word));
      if (3 * circle >= room && (words == RimWords::first || circle >= leastCircle)) {
        best = word;
        break;
      }
    }
    return ringAt(best);
  }

  // The room across that the picture gives the chart: the page less a legend that stands beside the free
  // room, as a reader sees it beside the legend.
  int32_t roomAcross() const {
    constexpr int32_t kPageAcross = 32766;
    const Box& legend = g.look.legend.boxLegend;
    const bool level = legend.top > run.free.bottom && legend.bottom < run.free.top;
    const bool beside = level && (legend.left >= run.free.right || legend.right <= run.free.left);
    return beside ? kPageAcross - distanceBetween(legend.left, legend.right) : kPageAcross;
  }

  // The width across of the circle that the ring of names leaves, each name where the rim places it
  // (radarRoom).
  int32_t circleAcross(const Size32& ring) const {
    const RadarRoom room = radarRoom(ring);
    const Box plot = frame();
    const Box inset{
        saturate<int16_t>(plot.left + room.sides.left), saturate<int16_t>(plot.top - room.sides.top),
        saturate<int16_t>(plot.right - room.sides.right), saturate<int16_t>(plot.bottom + room.sides.bottom)};
    const Box c = PerfectCircle(run.env, inset);
    return distanceBetween(c.left, c.right);
  }

  // A radar's scale labels stand over its circle, one on a ring, and keep with its size as its category names
  // do: each scale's labels take no more than the share of their size that its names kept of `given` where
  // those shrank to leave the circle room, and no more than the size whose line is as high as its rings
  // stand apart, no smaller than the least readable size. At 320 by 240 scale labels 13 pixels high over
  // rings 6 to 9 pixels apart, taller than the names round them, found no clear place among the lines and
  // the chart showed none. The sizes are points, so every device measures them alike.
  void keepScaleLabelsWithCircle(uint16_t given) {
    const Box c = PerfectCircle(run.env, frame());
    const int32_t radius = std::abs(int32_t{c.top} - c.bottom) / 2;
    const auto shrink = [&](FontInst* scale, bool second) {
      if (!scale || scale->pointSize <= kLeastReadablePointSize || scale->size == 0) return;
      double share = given > font.pointSize ? double(font.pointSize) / given : 1.0;
      const int32_t apart = radius / radialRingCount(run, second);
      share = std::min(share, double(apart) / std::abs(int32_t{scale->size}));
      if (share >= 1.0) return;
      const auto points = static_cast<int32_t>(scale->pointSize * share);
      scale->pointSize = static_cast<uint16_t>(std::max<int32_t>(kLeastReadablePointSize, points));
      FontMapPointToVirtual(&g, scale, run.env, 0);
    };
    shrink(g.look.axisY1.pFont, false);
    if (g.look.type.bDualAxes) shrink(g.look.axisY2.pFont, true);
  }

  // The room that a radar's ring of names takes on each side of its circle, and below it, for the largest
  // circle whose names, each where the rim places it, all stand within the free room, the circle moved
  // across and up or down so that they stand as far within it on either side. A name on a steep spoke takes
  // room above or below the circle and one on a flat spoke beside it, so a ring as wide as the widest name on
  // every side and as high as the tallest left room bare: at 320 by 240 eight names of 25 characters left
  // the circle 89 pixels across, 35 pixels bare above and below it and 16 beside its narrower names. Where
  // no circle larger than the one `ring` leaves fits so, `ring` is taken on every side.
  struct RadarRoom {
    LayoutEdges sides;
    int32_t below = 0;
  };
  RadarRoom radarRoom(const Size32& ring) const {
    const Box plot = frame();
    const auto inset = [&](const LayoutEdges& by) {
      return Box{saturate<int16_t>(plot.left + by.left), saturate<int16_t>(plot.top - by.top),
                 saturate<int16_t>(plot.right - by.right), saturate<int16_t>(plot.bottom + by.bottom)};
    };
    const auto roomOf = [&](const LayoutEdges& by) {
      const Box b = inset(by);
      return RadarRoom{by, int32_t{PerfectCircle(run.env, b).bottom} -
                               RimCategoryBounds(run.env, &g, run.accessor, b).bottom};
    };
    const LayoutEdges uniform{ring.width, ring.height, ring.width, ring.height};
    const int32_t width = int32_t{plot.right} - plot.left, height = int32_t{plot.top} - plot.bottom;
    const LayoutEdges& freeRoom = run.free;
    // The sides that leave a circle of radius r pixels with its names moved to the middle of the free room;
    // none where they do not stand within it.
    const auto sidesFor = [&](int32_t r) -> std::optional<LayoutEdges> {
      const int32_t across =
          (width - std::abs(int32_t{dvScaleWidth(run.env, saturate<int16_t>(2 * r + 2))})) / 2;
      const int32_t down =
          (height - std::abs(int32_t{dvScaleHeight(run.env, saturate<int16_t>(2 * r + 2))})) / 2;
      if (across < 0 || down < 0) return std::nullopt;
      const Box b = RimCategoryBounds(run.env, &g, run.accessor, inset({across, down, across, down}));
      const int32_t right = (int32_t{freeRoom.left} - b.left + freeRoom.right - b.right) / 2;
      const int32_t up = (int32_t{freeRoom.top} - b.top + freeRoom.bottom - b.bottom) / 2;
      const LayoutEdges sides{across + right, down - up, across - right, down + up};
      if (std::min({sides.left, sides.top, sides.right, sides.bottom}) < 0) return std::nullopt;
      const Box moved = RimCategoryBounds(run.env, &g, run.accessor, inset(sides));
      if (moved.left < freeRoom.left || moved.right > freeRoom.right || moved.top > freeRoom.top ||
          moved.bottom < freeRoom.bottom)
        return std::nullopt;
      return sides;
    };
    const Box least = PerfectCircle(run.env, inset(uniform));
    int32_t lo =
        std::abs(int32_t{vdScaleWidth(run.env, saturate<int16_t>(int32_t{least.right} - least.left))}) / 2 +
        1;
    int32_t hi = std::min(std::abs(int32_t{vdScaleWidth(run.env, saturate<int16_t>(width))}),
                          std::abs(int32_t{vdScaleHeight(run.env, saturate<int16_t>(height))})) /
                 2;
    std::optional<LayoutEdges> best;
    while (lo <= hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      if (const auto sides = sidesFor(mid)) {
        best = sides;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return best ? roomOf(*best) : RadarRoom{uniform, ring.height};
  }

  void setCategoryPointSize(uint16_t points) {
    font.pointSize = points;
    FontMapPointToVirtual(&g, &font, run.env, 0);
  }

  // A radar's value labels in the column at the plot's left were given room at their font's size before
  // they keep with the circle (keepScaleLabelsWithCircle): where they shrink, the room they leave goes back
  // to the ring and the circle, which are fitted again from the sizes the host gave. At 320 by 240 twelve
  // metals on logarithmic rings beside a legend of three stations kept room 46 pixels wide for labels drawn
  // 30 wide, and the circle 68 pixels across, the names cut to "Mer...". A larger circle may keep its labels
  // larger: where a round would give back less than the one before it gave, the ring is fitted once more
  // with that less, and that round is the last. The room goes back only while every name stands, as the rim
  // draws it, within the room it had (namesStayWithin): a name beside one of the column's labels moves out
  // along its spoke to keep clear of it, and at 480 by 360 a hundred stations round a circle grown by that
  // room set "Shipyard basin (old dry dock No. 2) 9" off the picture's left edge on every device.
  void round() {
    const bool column = run.g.radar && g.look.polar.bRadialLabelColumn != 0 && run.radialColumnLabelWidth > 0;
    if (!column) {
      roundOnce();
      return;
    }
    const RoundState before = roundState();
    roundOnce();
    const auto backTo = [&](int32_t back) {
      restore(before, back);
      roundOnce();
    };
    // A name moved out past the picture's left edge takes the room it lacks from the circle, and no room
    // goes back.
    int32_t taken = 0;
    for (int pass = 0; pass < 3; ++pass) {
      const int32_t over = pictureLeft() - namesLeft();
      if (over <= 0) break;
      taken += over;
      backTo(-taken);
    }
    if (taken > 0) return;
    const Box within = namesRoom(before);
    // The last room given back whose round kept the names within and its labels in what they were given.
    int32_t kept = 0, given = 0;
    const auto keptWithin = [&]() {
      if (namesStayWithin(within)) return true;
      backTo(kept);
      return false;
    };
    const int32_t pixel = std::abs(int32_t{dvScaleWidth(run.env, 1)});
    for (int pass = 0; pass < 3; ++pass) {
      if (pass > 0 && !keptWithin()) return;
      const int32_t back = columnRoomLeft(before);
      if (back >= given) kept = given;
      if (back <= given + pixel) {
        if (back >= given) return;
        backTo(back);
        keptWithin();
        return;
      }
      given = back;
      backTo(given);
    }
    keptWithin();
  }

  // What a round of the ring moves, to fit it again from where it started: what a trial of the labels' room
  // moves, and the labels' room, the sizes of the names and of the value scales, the labels' fitted size, the
  // X title's offset down the page and the labels skipped at the start.
  struct RoundState {
    RoomState room;
    LayoutEdges labelRoom;
    uint16_t names, scale, secondScale;
    int16_t fittedWidth, fittedHeight;
    int32_t titleOffset;
    int16_t skipFirst;
  };
  static uint16_t pointsOf(const FontInst* f) { return f ? f->pointSize : 0; }
  RoundState roundState() const {
    return {roomState(),
            run.labelRoom,
            font.pointSize,
            pointsOf(g.look.axisY1.pFont),
            pointsOf(g.look.axisY2.pFont),
            axis.fittedLabelWidth,
            axis.fittedLabelHeight,
            g.look.titles.x.offsetY,
            axis.nSkipFirst};
  }
  // Back to `s`, with `back` more room at the left than the value labels were given there.
  void restore(const RoundState& s, int32_t back) {
    restore(s.room);
    run.labelRoom = s.labelRoom;
    setCategoryPointSize(s.names);
    const auto setPoints = [&](FontInst* f, uint16_t points) {
      if (!f || f->pointSize == points) return;
      f->pointSize = points;
      FontMapPointToVirtual(&g, f, run.env, 0);
    };
    setPoints(g.look.axisY1.pFont, s.scale);
    setPoints(g.look.axisY2.pFont, s.secondScale);
    axis.fittedLabelWidth = s.fittedWidth;
    axis.fittedLabelHeight = s.fittedHeight;
    g.look.titles.x.offsetY = s.titleOffset;
    axis.nSkipFirst = s.skipFirst;
    const int32_t edge = saturate<int16_t>(int32_t{frame().left} - back);
    back = int32_t{frame().left} - edge;
    frame().left = static_cast<int16_t>(edge);
    run.free.left -= back;
    run.committed.left -= back;
    run.labelRoom.left -= back;
  }
  // The room at the left that the column's labels, at the size they keep now, leave of what they were given
  // in `s`, less a pixel.
  int32_t columnRoomLeft(const RoundState& s) const {
    const FontInst* scale = g.look.axisY1.pFont;
    if (!scale || s.scale == 0 || scale->pointSize >= s.scale) return 0;
    const int32_t width = run.radialColumnLabelWidth;
    const auto kept = static_cast<int32_t>(std::ceil(double(width) * scale->pointSize / s.scale));
    return std::max<int32_t>(0, width - kept - std::abs(int32_t{dvScaleWidth(run.env, 1)}));
  }

  // The room that the names may take as the rim draws them while the column gives room back: the free room
  // that the ring had, and at the left, where the column stands, the picture less a pixel; and wherever the
  // names stood farther out before any room went back, that far, as the round that gives none back sets them.
  Box namesRoom(const RoundState& before) const {
    const LayoutEdges& free = before.room.free;
    Box room{saturate<int16_t>(pictureLeft()), saturate<int16_t>(free.top), saturate<int16_t>(free.right),
             saturate<int16_t>(free.bottom)};
    for (const Box& band : CategoryLabelBands(run.env, &g, run.accessor))
      room = Box{std::min(room.left, band.left), std::max(room.top, band.top),
                 std::max(room.right, band.right), std::min(room.bottom, band.bottom)};
    return room;
  }
  // The picture's left edge less a pixel, and the leftmost reach of the names as the rim draws them.
  int32_t pictureLeft() const {
    return int32_t{run.env->virtualRect.left} + std::abs(int32_t{dvScaleWidth(run.env, 1)});
  }
  int32_t namesLeft() const {
    int32_t left = std::numeric_limits<int32_t>::max();
    for (const Box& band : CategoryLabelBands(run.env, &g, run.accessor))
      left = std::min<int32_t>(left, band.left);
    return left;
  }
  bool namesStayWithin(const Box& room) const {
    const Vector<Box> bands = CategoryLabelBands(run.env, &g, run.accessor);
    return std::all_of(bands.begin(), bands.end(), [&](const Box& b) {
      return b.left >= room.left && b.top <= room.top && b.right <= room.right && b.bottom >= room.bottom;
    });
  }

  void roundOnce() {
    run.committed = run.free;
    RadarRoom room;
    uint16_t given = 0;
    if (!run.g.radar) {
      g.look.axisX.nLabelLayout = LabelLayout::plain;
      g.look.axisX.staggerRows = 0;
      const Size32 ring = angleRing();
      room = {{ring.width, ring.height, ring.width, ring.height}, ring.height};
    } else {
      given = font.pointSize;
      room = radarRoom(radarRing());
    }
    // A polar chart's ring never lets the frame grow; a radar chart's follows the flags.
    const bool mayGrow = run.g.radar;
    for (const Side side : {Side::top, Side::bottom, Side::left, Side::right})
      takeRoom(run, side, room.sides[side], mayGrow);
    const Box c = PerfectCircle(run.env, frame());
    g.look.titles.x.offsetY = -2 * mh - std::abs(frame().top - c.bottom) - room.below - 400;
    if (run.g.radar) keepScaleLabelsWithCircle(given);
    if (run.g.radar) CheckOrdAxisAngular(run.env, &g, run.accessor, &g.look.axisOrd, &g.look.axisY1, 0);
  }
};

}  // namespace

void fitCategoryLabels(LayoutRun& run) {
  if (!run.has(PDE_X_LABELS) || run.g.threeD || run.g.pie2D) return;
  // A cut that an earlier layout made to leave its own plot its height does not hold for this page: the
  // labels are fitted from the length it cut them from, while the host has not set another.
  LabelTruncation& cut = run.graph->look.groupTruncation;
  if (cut.cutForPlot != 0 && cut.length == cut.cutForPlot)
    setTruncationLength(run, TruncatedLabels::groups, cut.cutFrom);
  cut.cutForPlot = 0;
  Fitting f(run);
  if (run.g.polar) {
    f.round();
    return;
  }
  // A table chart (and a box-plot table) has no category axis: its row labels take the category labels'
  // font, but stand in the table's own cells, which fit them; turning or sizing them for an axis would turn
  // them in their rows. A funnel has none either: its group's name is its title, set within the funnel's
  // cell, and the room or the cut of an axis's labels would leave the page bare under the funnel and cut the
  // title however wide the cell.
  if (run.g.gauge || run.g.type == KX_TYPE_TABLE || run.g.boxTable || IsGraphFunnelChart(run.g.type)) return;
  if (!run.g.vertical) {
    f.horizontal();
    return;
  }
  const uint16_t type = run.g.type;
  if (Is2DScatterGraph(type) || Is2DBubbleGraph(type) || Is2DHistogram(type)) return;
  if (f.hasLevels())
    f.verticalLevels();
  else if (type == KX_TYPE_MULTI_BAR && run.graph->look.axisOrd.side == AxisSide::low)
    f.multiBar();
  else
    f.vertical();
}

}  // namespace kx

using namespace kx;

void MeasureGroupLabelsDevice(GraphPtr graph, DrawEnv* env, DataAccessor* acc, uint16_t* width,
                              int16_t* height, int16_t useGiven, uint16_t wrap) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !env || !acc || !width || !height) return;
  const uint32_t limit = useGiven ? *width : uint32_t(std::max<int>(0, vdScaleWidth(env, 15000)));
  const Size32 most = measureGroupLabels(env, *acc, graph->look.fonts.fntCategoryLabel, limit, wrap != 0,
                                         AccGroupsCount(*acc), GetGraphLCID(graph));
  *width = saturate<uint16_t>(most.width);
  *height = saturate<int16_t>(most.height);
}

void SetMDLevelFontSizes(DrawEnv* env, GraphPtr graph, uint16_t size) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (graph) setLevelFontSizes(*graph, env, size);
}
