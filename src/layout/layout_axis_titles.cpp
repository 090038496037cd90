// Room for the axis titles before the labels are measured, and, once the frame is final, each 2D title's
// offset from the frame's top-left corner. A title beside a vertical axis is turned and takes its text
// height across; one over or under a horizontal axis takes its height up or down. 3D titles get boxes
// next to the projected cube instead.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "axes/numeric_scale.h"
#include "charts3d/scene_stages.h"
#include "draw/font_fit.h"
#include "draw/generic/wrap.h"
#include "draw/nominal_text.h"
#include "graph/instances.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout.h"
#include "kxsdk/objects.h"
#include "layout/driver.h"
#include "layout/layout_phases.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// One axis title: where it lies, its font, its text and the text that stands in for a missing one.
struct TitleRow {
  TitlePlace TitleLook::*place;
  OwnedFont TextFonts::*font;
  uint16_t item;
  const char* sample;
  AxisRecord Look::*axis;
};

constexpr TitleRow kY1{&TitleLook::y1, &TextFonts::y1TitleFont, kItemY1Title, "Y1 Title y", &Look::axisY1};
constexpr TitleRow kY2{&TitleLook::y2, &TextFonts::y2TitleFont, kItemY2Title, "Y2 Title y", &Look::axisY2};
constexpr TitleRow kY3{&TitleLook::y3, &TextFonts::y3TitleFont, kItemY3Title, "Y3 Title y", &Look::axisY3};
constexpr TitleRow kY4{&TitleLook::y4, &TextFonts::y4TitleFont, kItemY4Title, "Y4 Title y", &Look::axisY4};
constexpr TitleRow kY4Again{&TitleLook::y4, &TextFonts::y4TitleFont, kItemY4Title, "Y4 Title", &Look::axisY4};
constexpr TitleRow kX{&TitleLook::x, &TextFonts::xTitleFont, kItemXTitle, "X1 Title j", &Look::axisOrd};

// A title turned beside a vertical axis as the drawing sets it, its lines broken within `length` device
// units: its height across its lines, and its run along the longest of them by the measure every device
// shares. One that stays on one line is measured as it always was.
TextSize measureTurnedText(const LayoutRun& run, FontInst& font, const char* text, int32_t length) {
  if (staysOnOneLine(run.env, font, text, length)) {
    TextSize t = measureText(run, font, text, kNoWidthLimit, false);
    t.width = TurnedTitleRun(run.env, &font, text);
    return t;
  }
  SetFont(run.env, &font, 0, 0);
  int32_t width = 0, height = 0;
  Get2DTextSize(run.env, &font, text, static_cast<uint32_t>(length), 1, &width, &height);
  return {TurnedTitleRun(run.env, &font, text, length), std::abs(int32_t{run.dvH(height)})};
}

struct Titles {
  LayoutRun& run;
  Look& look;
  double aspect;
  int32_t mh, mw;

  explicit Titles(LayoutRun& r)
      : run(r), look(r.graph->look), aspect(GetDeviceAspect(r.env)), mh(r.marginHeight), mw(r.marginWidth) {}

  TitlePlace& place(const TitleRow& row) const { return look.titles.*row.place; }
  FontInst& font(const TitleRow& row) const { return look.fonts.*row.font; }
  AxisSide side(const TitleRow& row) const { return (look.*row.axis).side; }
  bool shown(const TitleRow& row) const { return place(row).show != 0; }
  int32_t frameWidth() const { return int32_t{run.frame().right} - run.frame().left; }
  int32_t frameHeight() const { return int32_t{run.frame().top} - run.frame().bottom; }

  TextSize measure(const TitleRow& row, int32_t limit = kNoWidthLimit, bool wrap = false) const {
    char text[KX_TEXT_SIZE];
    return measureText(run, font(row), shownText(row, text), limit, wrap);
  }
  const char* shownText(const TitleRow& row, char (&text)[KX_TEXT_SIZE]) const {
    return run.summaryText(row.item, text) ? text : row.sample;
  }
  // A turned title's height across its axis, and, along it, the length that every device centres it by,
  // with its lines broken as the drawing breaks them: within the height of the free rectangle that its room
  // was taken from.
  TextSize measureTurnedNow(const TitleRow& row) const {
    char text[KX_TEXT_SIZE];
    return measureTurnedText(run, font(row), shownText(row, text), TurnedTitleLength(run.env, alongOf(row)));
  }
  // Turns a title beside a vertical axis to face its axis, and measures it; with labels on both sides the
  // left-hand turn counts.
  TextSize measureTurned(const TitleRow& row) {
    keepTurned(row);
    TextSize t;
    if (onHigh(side(row))) {
      font(row).orientation = KX_TEXT_TURNED_270;
      t = measureTurnedNow(row);
    }
    if (onLow(side(row))) {
      font(row).orientation = KX_TEXT_TURNED_90;
      t = measureTurnedNow(row);
    }
    return t;
  }
  // A turned title keeps the free rectangle's height as it first took room: its lines stand within it.
  void keepTurned(const TitleRow& row) {
    if (turnedOf(row) || run.turnedCount == run.turnedTitles.size()) return;
    run.turnedTitles[run.turnedCount++] = {&place(row), run.free.top, run.free.bottom};
  }
  const LayoutRun::TurnedTitle* turnedOf(const TitleRow& row) const {
    for (size_t i = 0; i < run.turnedCount; ++i)
      if (run.turnedTitles[i].place == &place(row)) return &run.turnedTitles[i];
    return nullptr;
  }
  int32_t alongOf(const TitleRow& row) const {
    const LayoutRun::TurnedTitle* turned = turnedOf(row);
    return turned ? turned->top - turned->bottom : frameHeight();
  }
  int32_t across(int32_t h) const { return int16_t(wrap16(int32_t(mw + h * aspect))); }

  // Takes only what a title needs beyond the room already taken on its side.
  void takeExtra(Side s, int32_t need, int32_t& room) {
    const int32_t extra = std::max(0, need - room);
    room += extra;
    takeRoom(run, s, extra, false);
  }

  bool dualOrBipolar() const { return look.type.bDualAxes != 0 || look.type.bipolar != 0; }

  void roomForY1() {
    if (!run.has(PDE_Y1_TITLE) || !shown(kY1)) return;
    TitlePlace& p = place(kY1);
    if (run.g.vertical) {
      const TextSize t = measureTurned(kY1);
      if (onHigh(side(kY1)) && !run.rightTaken) {
        const int32_t d = across(t.height);
        run.titleRoom.right = d;
        takeRoom(run, Side::right, d, false);
        run.rightTaken = true;
      }
      if (onLow(side(kY1)) && !run.leftTaken) {
        run.titleRoom.left += run.dvW(run.vdH(t.height)) + 5 * mw / 2;
        takeRoom(run, Side::left, run.titleRoom.left, false);
        run.leftTaken = true;
      }
      if (onHigh(side(kY1))) {
        const int32_t beside = frameWidth() - t.width / 2 - t.height / 2;
        p.offsetX = wrap16(int32_t(beside + t.height * aspect + 2 * mw));
        if (!onLow(side(kY1))) run.y1TitleOnTheRight = p.offsetX;
      }
      // The title's middle stands half its height out from the frame, whatever its length: the placement
      // adds half the length back.
      if (onLow(side(kY1))) p.offsetX = -t.width / 2 - run.dvW(run.vdH(t.height)) / 2 - 3 * mw / 2;
    } else {
      font(kY1).orientation = 0;
      const TextSize t = measure(kY1);
      if (onHigh(side(kY1))) {
        run.titleRoom.top = t.height + mh;
        takeRoom(run, Side::top, t.height + mh, false);
        p.offsetY = t.height + mh;
      }
      if (onLow(side(kY1))) {
        run.titleRoom.bottom = t.height;
        takeRoom(run, Side::bottom, t.height, false);
        p.offsetY = -2 * mh - frameHeight();
      }
    }
  }

  bool secondAxisTitle(const TitleRow& row) const {
    return run.has(PDE_Y2_TITLE) && shown(row) && !run.g.polar && (dualOrBipolar() || run.g.stock);
  }

  // A split plot's two scales stand on one side, each beside its own band, and so do their titles: where
  // the two, each centred on its band, would meet along the side, as two long titles do in a small picture,
  // the Y2 title stands a column further out with room of its own.
  // The bipolar word alone splits a category chart's plot into those bands too, as the absolute split bars
  // have it with the dual-axis word clear.
  bool splitPlot() const {
    return look.type.bipolar != 0 && !run.g.stock &&
           (look.type.bDualAxes != 0 || drawnByCategoryDriver(run.g.type));
  }
  bool sharesTheFirstTitlesSide(const TitleRow& row) const {
    return &row == &kY2 && splitPlot() && run.has(PDE_Y1_TITLE) && shown(kY1) && side(kY1) == side(row) &&
           side(row) != AxisSide::both;
  }
  // Half a turned title's length along its axis, in the units of the axis.
  int32_t halfAlong(const TextSize& t) const { return std::abs(int32_t{run.dvH(run.vdW(t.width))}) / 2; }
  // Where a title centred on its band would stand its middle along an axis `along` long, from its start.
  // Wide, as a document's band ends may stand far outside 0 to 100.
  static int64_t bandMiddle(const AxisRecord& axis, int32_t along) {
    const int64_t start = axis.bandStart, end = axis.bandEnd;
    return start * along / 100 + (end - start) * along / 200;
  }
  bool meetAlong(const TextSize& first, const TextSize& second, int32_t along) const {
    const int64_t apart = std::abs(bandMiddle(look.axisY1, along) - bandMiddle(look.axisY2, along));
    return apart < int64_t{halfAlong(first)} + halfAlong(second) + mh;
  }
  // Takes the Y2 title a column of its own beyond the Y1 title's room, a margin apart, where the two would
  // meet along their side in the free rectangle that their room is taken from; the frame only shrinks
  // from here, and they would meet beside it too.
  bool roomOutwardOfTheFirstTitle(const TitleRow& row, const TextSize& t) {
    if (!sharesTheFirstTitlesSide(row)) return false;
    const TextSize first = measureTurnedNow(kY1);
    if (!meetAlong(first, t, alongOf(row))) return false;
    takeTheOuterColumn(row, t);
    return true;
  }
  // Gives the Y2 title its column beyond the Y1 title's room, as far from it as the room the labels take.
  // Answers how far the free rectangle's edge moved in.
  int32_t takeTheOuterColumn(const TitleRow& row, const TextSize& t) {
    const int32_t across = run.dvW(run.vdH(t.height));
    const LayoutEdges before = run.titleRoom;
    if (onLow(side(row))) {
      run.y2TitleOutward = run.titleRoom.left - mw;
      takeExtra(Side::left, run.titleRoom.left + across + mw, run.titleRoom.left);
      run.leftTaken = true;
      return run.titleRoom.left - before.left;
    }
    run.y2TitleOutward = run.titleRoom.right + mw / 2;
    takeExtra(Side::right, run.titleRoom.right + across + 2 * mw, run.titleRoom.right);
    run.rightTaken = true;
    return run.titleRoom.right - before.right;
  }

  // Where a turned title of a split plot stands its middle along its axis beside the frame as it stands, as
  // the offsets place it: on its band's middle, kept within its room.
  int32_t middleBesideTheFrame(const TitleRow& row, const TextSize& t) const {
    const Box& f = run.frame();
    const int32_t middle = f.top + splitCentre(look.*row.axis, t.height) - t.height / 2;
    const LayoutRun::TurnedTitle* turned = turnedOf(row);
    const int32_t half = halfAlong(t);
    if (!turned || 2 * half > turned->top - turned->bottom) return middle;
    return std::clamp(middle, turned->bottom + half, turned->top - half);
  }

  // The names under an upright frame take their room after the titles, and the frame comes out lower than
  // the free rectangle that the titles chose their columns by: two titles that would stand clear of one
  // another beside that, as a split chart's long titles over two years of dates at 480 by 360 did, met
  // beside the final frame. Where they would meet there, the Y2 title takes its column on the left now; the
  // frame's left edge moves in by it, with the labels beside it.
  void keepSplitTitlesApartBesideTheFinalFrame() {
    if (!run.g.vertical || run.y2TitleOutward || !secondAxisTitle(kY2) || !sharesTheFirstTitlesSide(kY2) ||
        !onLow(side(kY2)))
      return;
    const TextSize first = measureTurnedNow(kY1), second = measureTurnedNow(kY2);
    const int32_t apart = std::abs(middleBesideTheFrame(kY1, first) - middleBesideTheFrame(kY2, second));
    if (apart >= halfAlong(first) + halfAlong(second) + mh) return;
    run.afterTitles.left += takeTheOuterColumn(kY2, second);
  }

  // On a split plot on its side the two titles stand in a row under (or over) the scales, the Y1 title
  // centred on the frame's right half and the Y2 title on its left half: where the two would meet there,
  // the Y2 title stands a row further out with room of its own, a margin apart. The names of the groups
  // beside the frame take their room later, and may take much of the width that the frame has now: the
  // titles are taken to meet where they would over half of it: taken over all of it, "Water level (m above
  // datum)" stood over "Rainfall (mm a day)" under split bars beside names of months at every size.
  bool rowOutwardOfTheFirstTitle(const TitleRow& row, const TextSize& t) {
    if (!sharesTheFirstTitlesSide(row)) return false;
    const TextSize first = measure(kY1);
    if ((first.width + t.width) / 2 + mw < frameWidth() / 4) return false;
    if (onLow(side(row))) {
      run.y2TitleOutward = run.titleRoom.bottom + mh;
      takeExtra(Side::bottom, run.titleRoom.bottom + mh + t.height, run.titleRoom.bottom);
    } else {
      run.y2TitleOutward = run.titleRoom.top;
      takeExtra(Side::top, run.titleRoom.top + t.height + mh, run.titleRoom.top);
    }
    return true;
  }

  void roomForY2(const TitleRow& row) {
    if (!secondAxisTitle(row)) return;
    TitlePlace& p = place(row);
    if (run.g.vertical) {
      const TextSize t = measureTurned(row);
      const bool outward = roomOutwardOfTheFirstTitle(row, t);
      if (!outward && onHigh(side(row))) {
        takeExtra(Side::right, run.dvW(run.vdH(t.height)) + 3 * mw / 2, run.titleRoom.right);
        run.rightTaken = true;
      }
      if (!outward && onLow(side(row))) {
        takeExtra(Side::left, across(t.height), run.titleRoom.left);
        run.leftTaken = true;
      }
      if (onHigh(side(row)))
        p.offsetX = frameWidth() - run.dvW((run.vdW(t.width) - run.vdH(t.height)) / 2) + 3 * mw / 2;
      if (onLow(side(row))) p.offsetX = -t.width / 2 - t.height / 2 - mw;
    } else {
      font(row).orientation = 0;
      const TextSize t = measure(row);
      const bool outward = rowOutwardOfTheFirstTitle(row, t);
      if (onHigh(side(row))) {
        if (!outward) takeExtra(Side::top, t.height + mh, run.titleRoom.top);
        p.offsetY = t.height + mh;
      }
      if (onLow(side(row))) {
        if (!outward) takeExtra(Side::bottom, t.height, run.titleRoom.bottom);
        p.offsetY = -frameHeight();
      }
    }
  }

  // The Y3 title, and the Y4 title's second pass, add only what exceeds the room on their side.
  TextSize roomBesideFirst(const TitleRow& row, bool takes) {
    const TextSize t = measureTurned(row);
    const int32_t need = across(t.height);
    if (onHigh(side(row))) {
      takeExtra(Side::right, need, run.titleRoom.right);
      if (takes) run.rightTaken = true;
    }
    if (onLow(side(row))) {
      takeExtra(Side::left, need, run.titleRoom.left);
      if (takes) run.leftTaken = true;
    }
    return t;
  }

  void roomForX() {
    if (!run.has(PDE_X_TITLE)) return;
    TitlePlace& p = place(kX);
    FontInst& f = font(kX);
    if (run.g.vertical) {
      f.orientation = 0;
      const TextSize t = measure(kX);
      // The labels under the frame stand the label distance below it, beyond the room they take: where
      // that distance is more than the title's margin, as in a small picture, the title keeps half a margin
      // clear of them. Polar charts and gauges have no labels there.
      const int32_t below = run.g.polar || run.g.gauge ? 0 : GetLabelsDistance(run.graph).bottom + mh / 2;
      const int32_t gap = std::max(3 * mh / 2, below);
      if (p.show) {
        int32_t room = mh + t.height + (gap - 3 * mh / 2);
        if (run.g.gauge) room += mh / 2;
        if (run.legendSide == PDE_SIDE_BOTTOM && run.has(PDE_LEGEND)) room += mh;
        takeRoom(run, Side::bottom, room);
      }
      p.offsetY = -gap - frameHeight();
      run.xTitleWidth = t.width;
      run.xTitleHeight = t.height;
    } else {
      f.orientation = KX_TEXT_TURNED_90;
      SetFont(run.env, &f, 0, 0);
      if (p.show) {
        keepTurned(kX);
        keepOffTheValueScales();
      }
      const TextSize t = measureTurnedNow(kX);
      if (p.show) takeRoom(run, Side::left, wrap16(int32_t(t.height * aspect + mw)));
      run.xTitleWidth = t.width;
      run.xTitleHeight = run.dvW(run.vdH(t.height));
      p.offsetX = -mw - t.width / 2 - run.xTitleHeight / 2;
    }
  }

  // The value scales of a chart on its side stand under and over the frame, their end labels centred on its
  // corners, reaching out beside it as far as the groups title stands: a title longer than the frame is high,
  // kept within the free rectangle, stood its lines down past the corner into the row of the scale under the
  // frame, where "0.0E+00" covered "Distance along the pipeline..." by 11 pixels at 333 by 201, and on into
  // the value title under them. The title's lines keep within the height left between the rows of the
  // scales, breaking into more lines where they must, and take the room across that those lines take.
  void keepOffTheValueScales() {
    LayoutRun::TurnedTitle* turned = nullptr;
    for (size_t i = 0; i < run.turnedCount; ++i)
      if (run.turnedTitles[i].place == &place(kX)) turned = &run.turnedTitles[i];
    if (!turned) return;
    const LayoutRun::TurnedTitle before = *turned;
    const auto row = [&](const AxisRecord& axis, const FontInst& labelFont) {
      if (!labelsShown(axis) || axis.labelsInside != InsideLabels::off) return int32_t{0};
      return measureText(run, labelFont, "0", kNoWidthLimit, false).height + mh;
    };
    const auto keepOff = [&](const AxisRecord& axis, const FontInst& labelFont) {
      const int32_t height = row(axis, labelFont);
      if (onLow(axis.side)) turned->bottom += height;
      if (onHigh(axis.side)) turned->top -= height;
    };
    if (run.has(PDE_Y1_LABELS)) keepOff(look.axisY1, look.fonts.y1LabelFont);
    if (run.has(PDE_Y2_LABELS) && dualOrBipolar()) keepOff(look.axisY2, look.fonts.y2LabelFont);
    // A picture too low for the rows to leave half its height keeps the title the height it had.
    if (2 * (turned->top - turned->bottom) < before.top - before.bottom) *turned = before;
  }

  // ---- Offsets, once the frame is final ----

  int32_t splitCentre(const AxisRecord& axis, int32_t h) const {
    const Box& f = run.frame();
    const int32_t fh = frameHeight();
    const int32_t y = f.bottom + axis.bandStart * fh / 100 + (axis.bandEnd - axis.bandStart) * fh / 200;
    return -(f.top - y) + h / 2;
  }
  bool splitAxes() const { return splitPlot() || run.g.stock; }

  void offsetY1() {
    if (!run.has(PDE_Y1_TITLE) || !shown(kY1)) return;
    // Measured again as the title now stands.
    const TextSize t = run.g.vertical ? measureTurnedNow(kY1) : measure(kY1);
    TitlePlace& p = place(kY1);
    const Box& f = run.frame();
    const LayoutEdges& s = run.afterTitles;
    const int32_t fw = frameWidth(), fh = frameHeight();
    if (!run.g.vertical) {
      if (onHigh(side(kY1))) p.offsetY += s.top - f.top;
      if (onLow(side(kY1))) p.offsetY = -fh + (s.bottom - f.bottom);
      p.offsetX = look.type.bipolar ? fw / 2 + (fw / 2 - t.width) / 2 : (fw - t.width) / 2;
      return;
    }
    p.offsetY = look.type.bipolar || run.g.polar ? -(fh / 2 - t.height) / 2 : -(fh - t.height) / 2;
    if (splitAxes()) p.offsetY = splitCentre(look.axisY1, t.height);
    if (run.g.polar) {
      const Box c = PerfectCircle(run.env, f);
      const int32_t ch = int32_t{c.top} - c.bottom;
      p.offsetY = -(ch / 2 - t.height) / 2 - (fh - ch) / 2;
    }
    keepWithinItsRoom(kY1, t);
    // The category labels move the frame's left edge in and the title on the left with it; a title on the
    // right keeps its place by the free rectangle's edges, as the second scale's title does.
    if (run.y1TitleOnTheRight) p.offsetX = *run.y1TitleOnTheRight;
    p.offsetX += s.left - f.left;
  }

  // A turned title longer than the frame is high stands within the height of the free rectangle that its
  // room was taken from, clear of the titles above and below the chart. One that its lines make longer than
  // the room, as a line that the room holds to the pixel it was broken by but not to the virtual unit, stands
  // on the room's middle: centred on a frame lower down, "Pressure measured at the sensor (Pa)" on one line
  // rose 4 pixels above the top of a picture 320 by 240.
  void keepWithinItsRoom(const TitleRow& row, const TextSize& t) {
    const LayoutRun::TurnedTitle* turned = turnedOf(row);
    if (!turned) return;
    TitlePlace& p = place(row);
    const int32_t half = std::abs(int32_t{run.dvH(run.vdW(t.width))}) / 2;
    // The middle of the title along its axis, as the placement stands it.
    const int32_t middle = run.frame().top + p.offsetY - t.height / 2;
    const int32_t kept = 2 * half > turned->top - turned->bottom
                             ? turned->bottom + (turned->top - turned->bottom) / 2
                             : std::clamp(middle, turned->bottom + half, turned->top - half);
    p.offsetY += kept - middle;
  }

  void offsetY2(const TitleRow& row) {
    if (!run.has(PDE_Y2_TITLE) || !shown(row) || run.g.polar) return;
    TitlePlace& p = place(row);
    const TextSize t = run.g.vertical ? measureTurnedNow(row) : measure(row);
    const Box& f = run.frame();
    const LayoutEdges& s = run.afterTitles;
    const int32_t fw = frameWidth(), fh = frameHeight();
    if (!run.g.vertical) {
      if (onHigh(side(row))) p.offsetY += s.top - f.top;
      // Under the labels, where the Y1 title stands: the room under the frame down to the free rectangle
      // that the titles left is the labels', and a title placed by the room above the frame and that below
      // it stood over the labels.
      if (onLow(side(row))) p.offsetY = -fh + (s.bottom - f.bottom);
      if (&row == &kY2 && run.y2TitleOutward)
        p.offsetY += onLow(side(row)) ? -*run.y2TitleOutward : *run.y2TitleOutward;
      p.offsetX = look.type.bipolar ? (fw / 2 - t.width) / 2 : (fw - t.width) / 2;
      return;
    }
    p.offsetY = look.type.bipolar ? -fh / 2 - (fh / 2 - t.height) / 2 : -(fh - t.height) / 2;
    if (splitAxes()) p.offsetY = splitCentre(look.*row.axis, t.height);
    keepWithinItsRoom(row, t);
    if (&row == &kY2 && run.y2TitleOutward)
      p.offsetX += onLow(side(row)) ? -*run.y2TitleOutward : *run.y2TitleOutward;
    p.offsetX += s.left - f.left;
    if (onHigh(side(row)) && look.depth.bDepthLook && GraphCanDoFake3D(run.graph)) {
      p.offsetY += look.depth.ptDepthOffset.y;
      p.offsetX += look.depth.ptDepthOffset.x;
    }
  }

  void offsetY3() {
    if (!run.has(PDE_Y1_TITLE) || !shown(kY3) || run.g.polar) return;
    TitlePlace& p = place(kY3);
    const Box& f = run.frame();
    const LayoutEdges& s = run.afterTitles;
    const int32_t w = run.y3TitleWidth, h = run.y3TitleHeight;
    const int32_t fw = frameWidth(), fh = frameHeight();
    p.offsetY = look.type.bipolar ? -(fh / 2 - h) / 2 : -(fh - h) / 2;
    if (splitAxes()) p.offsetY = splitCentre(look.axisY3, h);
    if (onHigh(side(kY3))) {
      const int32_t beside = fw + (s.right - f.right) - w / 2 - h / 2;
      p.offsetX = wrap16(int32_t(beside + h * aspect + mw));
    }
    if (onLow(side(kY3))) p.offsetX = (s.left - f.left) - w / 2 - h / 2 - mw - 100;
  }

  void offsetX() {
    TitlePlace& p = place(kX);
    if (!run.has(PDE_X_TITLE) || !p.show) return;
    if (!run.g.vertical) {
      p.offsetY = -(frameHeight() - run.xTitleHeight) / 2;
      keepWithinItsRoom(kX, measureTurnedNow(kX));
      p.offsetX += run.afterTitles.left - run.frame().left;
    } else {
      p.offsetX = (frameWidth() - run.xTitleWidth) / 2;
    }
  }

  // A turned title's box is as wide as the length its lines keep within, which the drawing breaks it at
  // where the frame is not higher.
  void moveBox(const TitleRow& row) {
    TitlePlace& p = place(row);
    p.box.left = saturate<int16_t>(int64_t{run.frame().left} + p.offsetX);
    p.box.top = saturate<int16_t>(int64_t{run.frame().top} + p.offsetY);
    if (turnedOf(row) && isQuarterTurned(font(row))) {
      const int32_t length = TurnedTitleLength(run.env, alongOf(row));
      p.box.right = saturate<int16_t>(int32_t{p.box.left} + std::abs(int32_t{run.dvW(length + 1)}));
    }
  }

  // ---- 3D titles ----

  // The united boxes of a record's labels beside the cube, as the scene would draw them in the graph as it
  // stands; where it draws none, the wireframe's bounds with room for them.
  Rect boundsOf(const WallLabelBoxes& labels, int record, int32_t topShift, int32_t leftShift,
                int32_t rightShift) {
    if (labels.shown[record]) return labels.united[record];
    Rect box{};
    GetWireFrameBounds(run.graph, &box);
    box.top += topShift;
    box.left += leftShift;
    box.right += rightShift;
    return box;
  }

  // How wide the widest of the words of a text stands, on this device or by the measure that every device
  // shares, whichever is wider; INT32_MIN for an empty text, which has none.
  int32_t widestWord(const FontInst& f, const char* text) const {
    const std::string_view all(text);
    int32_t widest = INT32_MIN;
    for (size_t start = 0; start < all.size();) {
      const size_t end = std::min(all.find(' ', start), all.size());
      const std::string word(all.substr(start, end - start));
      const int32_t nominal = run.dvW(nominalTextExtent(run.env, f, word.c_str()).width);
      widest = std::max({widest, measureText(run, f, word.c_str(), kNoWidthLimit, false).width, nominal});
      start = end + 1;
    }
    return widest;
  }

  // A 3D title wrapped at `limit`, or at its longest word where that is wider, as wide and as high as every
  // device sets its lines, which may be more than this device's: its box is drawn on any device, and a text
  // taller than its box is cut. A word is never broken, as a box narrower than a word would cut it short.
  TextSize measure3D(const FontInst& f, const char* text, int32_t limit) const {
    limit = std::max(limit, widestWord(f, text));
    TextSize t = measureText(run, f, text, limit, true);
    const NominalExtent nominal = nominalTextExtent(run.env, f, text, run.vdW(limit));
    t.height = std::max<int32_t>(t.height, run.dvH(nominal.height));
    t.width = std::max<int32_t>(t.width, run.dvW(nominal.width));
    return t;
  }

  // A box under the cube: its bottom stands the font's size and a margin below the bounds, kept above the
  // free rectangle's bottom.
  void boxBelow(Box& box, const Rect& bounds, const FontInst& labelFont, int32_t h) {
    const int32_t y = bounds.bottom - mh - std::abs(int32_t{labelFont.size}) - h;
    const int32_t pixel = run.dvH(1);
    box.bottom = saturate<int16_t>(y - pixel < run.free.bottom + 1 ? run.free.bottom + 1 : y - pixel);
    box.top = saturate<int16_t>(int32_t{box.bottom} + h);
  }

  // A title placed beside the labels' bounds that stands level with them, as one that the room under the
  // cube pushed up beside the labels, stands half a line of the labels' font clear of them, as far as the
  // free rectangle lets it move: a margin off them, it read as one text with the label beside it ("20North
  // of"). `rightOf` the bounds, or left of them.
  void keepHalfALineBeside(Box& box, const Rect& bounds, const FontInst& labelFont, bool rightOf) {
    const int32_t em = std::abs(int32_t{labelFont.size});
    const int32_t up = em / 2, across = run.dvW(run.vdH(em)) / 2;
    const bool level = box.top > bounds.bottom - up && box.bottom < bounds.top + up;
    if (!level) return;
    const int32_t lacking =
        rightOf ? bounds.right + across - box.left : int32_t{box.right} - (bounds.left - across);
    const int32_t room = rightOf ? run.free.right - box.right : box.left - run.free.left;
    const int32_t by = std::clamp(lacking, 0, std::max(room, 0)) * (rightOf ? 1 : -1);
    box.left = saturate<int16_t>(int32_t{box.left} + by);
    box.right = saturate<int16_t>(int32_t{box.right} + by);
  }

  // The boxes of the titles under the cube that are drawn.
  std::vector<const Box*> titlesUnder3D() const {
    std::vector<const Box*> boxes;
    if (!run.has(PDE_X_TITLE)) return boxes;
    const View3D& view = look.view3D;
    const bool scatter = Is3DScatterGraph(run.g.type) != 0;
    struct Under {
      const Box& box;
      int record;
      uint16_t item;
    };
    const Under under[] = {
        {view.aTitleBox3D[0], kGroupWallTitle, scatter ? kItemScatterWallTitle : kItemGroupsTitle},
        {view.aTitleBox3D[1], kSeriesWallTitle, scatter ? kItemXTitle : kItemSeriesTitle}};
    char text[KX_TEXT_SIZE];
    for (const Under& u : under)
      if (look.aWallLabel[u.record].bShow && !holdsNothing(u.box) && run.summaryText(u.item, text))
        boxes.push_back(&u.box);
    return boxes;
  }

  // How low a title beside the cube may reach between `left` and `right`: a pixel above a title under the
  // cube that it would meet, or the free rectangle's bottom.
  int32_t floorBeside(int32_t left, int32_t right) const {
    int32_t floor = run.free.bottom;
    for (const Box* under : titlesUnder3D())
      if (left < under->right && under->left < right)
        floor = std::max(floor, int32_t{under->top} + run.dvH(1));
    return floor;
  }

  // The width of a space of the font between two words, as this device sets them.
  int32_t spaceOf(const FontInst& font) const {
    return std::max<int32_t>(0, measureText(run, font, "n n", kNoWidthLimit, false).width -
                                    measureText(run, font, "nn", kNoWidthLimit, false).width);
  }

  // The two titles under the cube, where they would stand closer than a space, as where one is placed by the
  // cube's outline for want of labels beside it, move apart within the free rectangle: the right one right,
  // then the left one left. Where they still would, the right one gives way.
  void keepTitlesUnderApart(int32_t space) {
    const std::vector<const Box*> under = titlesUnder3D();
    if (under.size() != 2) return;
    View3D& view = look.view3D;
    Box& a = view.aTitleBox3D[0];
    Box& b = view.aTitleBox3D[1];
    Box& left = a.left <= b.left ? a : b;
    Box& right = &left == &a ? b : a;
    if (!(left.bottom < right.top && right.bottom < left.top)) return;
    int32_t lacking = int32_t{left.right} + space - right.left;
    const auto move = [&](Box& box, int32_t by) {
      box.left = saturate<int16_t>(int32_t{box.left} + by);
      box.right = saturate<int16_t>(int32_t{box.right} + by);
    };
    const int32_t rightwards = std::clamp<int32_t>(run.free.right - right.right, 0, std::max(lacking, 0));
    move(right, rightwards);
    lacking -= rightwards;
    const int32_t leftwards = std::clamp<int32_t>(left.left - run.free.left, 0, std::max(lacking, 0));
    move(left, -leftwards);
    lacking -= leftwards;
    if (lacking > 0) right = Box{};
  }

  // How high the cube with its walls reaches on the screen between `left` and `right` (y up), as the scene
  // projects its corners; INT32_MIN where it does not reach there. The outline is convex: its top between the
  // two is highest at one of them or at a corner between them, and at each of those it is the highest point
  // of the lines that join two corners across it.
  static int32_t cubeTopBetween(const WallLabelBoxes& labels, int32_t left, int32_t right) {
    if (!labels.cubeFound) return INT32_MIN;
    const auto& c = labels.cube;
    const auto topAt = [&](int32_t x) {
      int32_t top = INT32_MIN;
      for (size_t i = 0; i < c.size(); ++i)
        for (size_t j = i; j < c.size(); ++j) {
          const int32_t x0 = c[i].x, x1 = c[j].x, y0 = c[i].y, y1 = c[j].y;
          if (x < std::min(x0, x1) || x > std::max(x0, x1)) continue;
          const int32_t y =
              x0 == x1 ? std::max(y0, y1) : int32_t(y0 + int64_t{y1 - y0} * (x - x0) / (x1 - x0));
          top = std::max(top, y);
        }
      return top;
    };
    int32_t top = std::max(topAt(left), topAt(right));
    for (const Point16 p : c)
      if (left < p.x && p.x < right) top = std::max(top, topAt(p.x));
    return top;
  }

  // The titles under the cube, beside the labels of the groups' and the series' walls.
  void titlesUnder3D(const WallLabelBoxes& labels) {
    View3D& view = look.view3D;
    const auto wall = [&](int k) -> FontInst& { return look.aWallLabel[k].font; };
    char text[KX_TEXT_SIZE];
    const auto textOf = [&](uint16_t item, const char* sample) {
      return run.summaryText(item, text) ? text : sample;
    };
    FontInst& groupTitle = wall(kGroupWallTitle);
    FontInst& seriesTitle = wall(kSeriesWallTitle);
    Box& groupBox = view.aTitleBox3D[0];
    Box& seriesBox = view.aTitleBox3D[1];
    const Rect groupBounds = boundsOf(labels, kGroupWallLabels, 0, 0, 0);
    const bool scatter = Is3DScatterGraph(run.g.type) != 0;
    groupTitle.orientation = 0;
    seriesTitle.orientation = 0;
    // A 3D scatter chart names its series direction with the X title and its group direction with the
    // series-axis title.
    const char* first = textOf(kX.item, kX.sample);
    const TextSize a = measure3D(scatter ? seriesTitle : groupTitle, first, 8000);
    if (!scatter) {
      groupBox.right = saturate<int16_t>(std::min<int32_t>(run.free.right, groupBounds.right + mw + a.width));
      groupBox.left = saturate<int16_t>(groupBox.right - mw - a.width);
      boxBelow(groupBox, groupBounds, wall(kGroupWallLabels), a.height);
      keepHalfALineBeside(groupBox, groupBounds, wall(kGroupWallLabels), true);
    } else {
      seriesBox.left = saturate<int16_t>(std::max<int32_t>(run.free.left, groupBounds.left - a.width / 2));
      seriesBox.right = saturate<int16_t>(seriesBox.left + mw + a.width);
      boxBelow(seriesBox, groupBounds, wall(kSeriesWallLabels), a.height);
    }
    const Rect seriesBounds = boundsOf(labels, kSeriesWallLabels, 0, 0, 0);
    const char* second = textOf(kItemSeriesTitle, "X1 Title j");
    const TextSize b = measure3D(scatter ? groupTitle : seriesTitle, second, 8000);
    if (!scatter) {
      seriesBox.left = saturate<int16_t>(std::max<int32_t>(run.free.left, seriesBounds.left - b.width - mw));
      seriesBox.right = saturate<int16_t>(seriesBox.left + mw + b.width);
      boxBelow(seriesBox, seriesBounds, wall(kSeriesWallLabels), b.height);
      keepHalfALineBeside(seriesBox, seriesBounds, wall(kSeriesWallLabels), false);
    } else {
      groupBox.right =
          saturate<int16_t>(std::min<int32_t>(run.free.right, seriesBounds.right + mw + b.width / 2));
      groupBox.left = saturate<int16_t>(groupBox.right - mw - b.width);
      boxBelow(groupBox, seriesBounds, wall(kGroupWallLabels), b.height);
    }
    keepTitlesUnderApart(spaceOf(seriesTitle));
  }

  // The two titles beside the cube name the one value axis. In one size, where they had one (`sized`) before
  // they were placed: where one of them shrank to find room, the other is placed again at that size by
  // `place` (true for the right one), and shrinks further only where it still finds none. Apart: where they
  // would stand closer than a space of their font, and read as one text, the right one gives way.
  template <class Place>
  void keepValueTitlesAlike(bool sized, const Place& place) {
    View3D& view = look.view3D;
    Box& rightBox = view.aTitleBox3D[3];
    Box& leftBox = view.aTitleBox3D[2];
    FontInst& rightFont = look.aWallLabel[kRightValueWallTitle].font;
    FontInst& leftFont = look.aWallLabel[kLeftValueWallTitle].font;
    const auto both = [&] { return !holdsNothing(leftBox) && !holdsNothing(rightBox); };
    for (int pass = 0; sized && pass < 2 && both() && leftFont.size != rightFont.size; ++pass) {
      const bool right = rightFont.size > leftFont.size;
      (right ? rightFont : leftFont).size = (right ? leftFont : rightFont).size;
      place(right);
    }
    const int32_t space = spaceOf(leftFont);
    const bool level = leftBox.bottom < rightBox.top && rightBox.bottom < leftBox.top;
    if (both() && level && rightBox.left - leftBox.right < space) rightBox = Box{};
  }

  // A memory failure while the labels beside the cube are found is the layout's answer; another failure of
  // the scene's set-up, which its drawing answers, leaves the titles placed by the wireframe.
  Result titles3D() {
    View3D& view = look.view3D;
    const auto wall = [&](int k) -> FontInst& { return look.aWallLabel[k].font; };
    char text[KX_TEXT_SIZE];
    const auto textOf = [&](uint16_t item, const char* sample) {
      return run.summaryText(item, text) ? text : sample;
    };
    WallLabelBoxes labels;
    if (run.has(PDE_X_TITLE) || (run.has(PDE_Y1_TITLE) && shown(kY1)))
      if (Find3DSceneLabelBoxes(*run.env, *run.graph, *run.accessor, labels) == E00_MEM_ERROR)
        return E00_MEM_ERROR;
    if (run.has(PDE_X_TITLE)) titlesUnder3D(labels);
    if (!run.has(PDE_Y1_TITLE) || !shown(kY1)) return E00_OK;
    const char* y1 = textOf(kY1.item, kY1.sample);
    const Rect rightBounds = boundsOf(labels, kRightValueWallLabels, -5000, 0, 3000);
    const Rect leftBounds = boundsOf(labels, kLeftValueWallLabels, -5000, -3000, 0);
    // Beside the labels' outer edge, or, where a wide cube leaves the labels no room beyond it, at the free
    // rectangle's edge, as the titles under the cube are kept.
    const int32_t rightEdge = std::min<int32_t>(rightBounds.right - mw, run.free.right);
    const int32_t leftEdge = std::max<int32_t>(leftBounds.left + mw, run.free.left);
    const int32_t middle = (leftEdge + rightEdge) / 2;
    const auto valueBox = [&](Box& box, FontInst& f, const Rect& b, bool right) {
      f.orientation = 0;
      int32_t beside = run.dvW(1);  // room in the box beside the text's width
      const auto place = [&](const TextSize& t) {
        if (right) {
          box.right = saturate<int16_t>(rightEdge);
          box.left = saturate<int16_t>(box.right - t.width - beside);
        } else {
          box.left = saturate<int16_t>(leftEdge);
          box.right = saturate<int16_t>(box.left + t.width + beside);
        }
        // Above the labels, and never above the room that the titles and the legend left.
        box.top = saturate<int16_t>(std::min<int32_t>(run.free.top, b.top + 2 * mw + t.height));
        box.bottom = saturate<int16_t>(box.top - t.height - 1);
        // Clear of the cube and its walls, where they stand higher than the walls' labels, as a small
        // picture's cube does, and would have the title's last lines on its risers: risen over them. Answers
        // whether the box then holds the title whole below the room's top.
        // A device may set a line a pixel taller than the measure, where cairo cut a risen title that it
        // found a pixel too tall for its box: the box keeps that pixel.
        const int32_t clear = cubeTopBetween(labels, box.left, box.right);
        if (clear == INT32_MIN || box.bottom >= clear + mh / 2) return true;
        const int32_t tall = t.height + run.dvH(1);
        box.bottom = saturate<int16_t>(clear + mh / 2);
        box.top = saturate<int16_t>(std::min<int32_t>(run.free.top, int32_t{box.bottom} + tall));
        return box.top - box.bottom >= tall;
      };
      constexpr int32_t kLimit = 4500;
      // A title whose lines reach below the room beside the cube, or above the room over it, is broken over
      // fewer, wider lines, short of the middle between the two titles beside the cube, so that it is drawn
      // whole where that gives room.
      const int32_t widest = (right ? rightEdge - middle : middle - leftEdge) - mw;
      const auto placedWhole = [&] {
        const auto fits = [&](bool held) { return held && box.bottom >= floorBeside(box.left, box.right); };
        if (fits(place(measure3D(f, y1, kLimit)))) return true;
        constexpr int kSteps = 24;
        for (int step = 1; step <= kSteps; ++step) {
          const TextSize t = measure3D(f, y1, kLimit + (widest - kLimit) * step / kSteps);
          if (t.width > widest) break;
          if (fits(place(t))) return true;
        }
        return false;
      };
      if (placedWhole()) return;
      // Where no width gives it room, as in a small picture whose cube fills the room under the chart's
      // title, it shrinks, as far as the least readable size, and gives way where it still finds none.
      // Its box keeps a space beside it: at a size between the whole points a device may set its line a
      // little wider than the layout measured it, where cairo broke a title set on one line and cut it to
      // "He...".
      const int16_t size = f.size;
      const auto placedWithASpace = [&] {
        beside = run.dvW(1) + spaceOf(f);
        return placedWhole();
      };
      if (size > 1 && fitFontSize(f, leastReadableSize(f, size), int16_t(size - 1), size, placedWithASpace))
        placedWithASpace();
      else
        box = Box{};
    };
    const auto place = [&](bool right) {
      valueBox(view.aTitleBox3D[right ? 3 : 2], wall(right ? kRightValueWallTitle : kLeftValueWallTitle),
               right ? rightBounds : leftBounds, right);
    };
    const bool sized = wall(kRightValueWallTitle).size == wall(kLeftValueWallTitle).size;
    place(true);
    place(false);
    keepValueTitlesAlike(sized, place);
    return E00_OK;
  }

  // Whether a box comes nearer than half the height of their digits, across or down, to the band of one of
  // the wall labels `drawn`, which stands where their digits' ink does.
  bool crowdsALabel(const Box& box, const WallLabelBoxes& drawn) const {
    for (int r = 0; r <= kRightValueWallLabels; ++r) {
      const int32_t up = halfInkedHeight(std::abs(int32_t{look.aWallLabel[r].font.size}));
      const int32_t across = run.dvW(run.vdH(up));
      for (const Box& band : drawn.bands[r])
        if (box.left < band.right + across && band.left - across < box.right && box.bottom < band.top + up &&
            band.bottom - up < box.top)
          return true;
    }
    return false;
  }

  // A title under the cube that comes nearer than half their digits' height to a wall label, as the scene
  // draws them beside the titles, where no room beside or under the labels lets it stand clear of them,
  // shrinks, as far as the least readable size, until it stands clear at the place it is given at that size:
  // a smaller title stands lower, and narrower at the picture's edge. Where no size lets it, it keeps its
  // size and place, and the labels that it covers give way to it. Pushed up level with the labels for want of
  // room under the cube, a title read as one text with a label a pixel or two off it: seen from one of the
  // preset views at 320 by 240, the transformer field's "North of the survey corner (m)" stood 3 pixels under
  // the depth scale's "0", and 2 pixels right of its "15" from another, and a label that moved aside for a
  // title stood a pixel off it.
  Result keepTitlesUnderClearOfTheLabels() {
    if (!run.has(PDE_X_TITLE)) return E00_OK;
    View3D& view = look.view3D;
    Result failed = E00_OK;
    // A title's lines stand from its box's left; the box keeps a margin beyond them on the right.
    const auto crowded = [&](const Box& box) {
      WallLabelBoxes drawn;
      const Result found = Find3DSceneLabelBoxes(*run.env, *run.graph, *run.accessor, drawn, true);
      if (found == E00_MEM_ERROR) failed = found;
      Box lines = box;
      lines.right = saturate<int16_t>(std::max<int32_t>(box.left, box.right - mw));
      return found == E00_OK && crowdsALabel(lines, drawn);
    };
    std::optional<WallLabelBoxes> labels;
    const auto placeAgain = [&] { titlesUnder3D(*labels); };
    for (int k = 0; k < 2; ++k) {
      const Box& box = view.aTitleBox3D[k];
      if (std::ranges::count(titlesUnder3D(), &box) == 0 || !crowded(box)) {
        KX_TRY(failed);
        continue;
      }
      if (!labels) {
        labels.emplace();
        KX_TRY(Find3DSceneLabelBoxes(*run.env, *run.graph, *run.accessor, *labels) == E00_MEM_ERROR
                   ? E00_MEM_ERROR
                   : E00_OK);
      }
      FontInst& font = look.aWallLabel[k == 0 ? kGroupWallTitle : kSeriesWallTitle].font;
      const int16_t size = font.size;
      const auto placedClear = [&] {
        placeAgain();
        return failed == E00_OK && !crowded(box);
      };
      fitFontSize(font, leastReadableSize(font, size), int16_t(size - 1), size, placedClear);
      placeAgain();
      KX_TRY(failed);
    }
    return E00_OK;
  }

  // A title beside the cube that reaches down to one drawn under it ends above that one, and is cut there.
  void keepTitlesBesideAboveThoseUnder3D() {
    if (!run.has(PDE_Y1_TITLE) || !shown(kY1)) return;
    View3D& view = look.view3D;
    for (const Box* under : titlesUnder3D())
      for (Box* beside : {&view.aTitleBox3D[2], &view.aTitleBox3D[3]})
        if (!holdsNothing(*beside) && beside->left < under->right && under->left < beside->right &&
            beside->bottom < under->top)
          beside->bottom =
              saturate<int16_t>(std::min<int32_t>(beside->top, int32_t{under->top} + run.dvH(1)));
  }
};

}  // namespace

Result makeRoomForAxisTitles(LayoutRun& run) {
  Titles t(run);
  if (run.g.threeD) {
    KX_TRY(t.titles3D());
    KX_TRY(t.keepTitlesUnderClearOfTheLabels());
    t.keepTitlesBesideAboveThoseUnder3D();
    return E00_OK;
  }
  // A box-plot table has no axes to title.
  if (run.g.pie2D || run.g.boxTable) return E00_OK;
  t.roomForY1();
  t.roomForY2(kY2);
  t.roomForY2(kY4);
  if (run.has(PDE_Y1_TITLE) && t.shown(kY3) && !run.g.polar && run.g.vertical) {
    const TextSize y3 = t.roomBesideFirst(kY3, true);
    run.y3TitleWidth = y3.width;
    run.y3TitleHeight = y3.height;
  }
  if (run.has(PDE_Y2_TITLE) && t.shown(kY4Again) && !run.g.polar && t.dualOrBipolar())
    t.roomBesideFirst(kY4Again, false);
  t.roomForX();
  return E00_OK;
}

void keepSplitTitlesApart(LayoutRun& run) {
  if (run.g.threeD || run.g.pie2D || run.g.boxTable) return;
  Titles(run).keepSplitTitlesApartBesideTheFinalFrame();
}

void placeAxisTitleOffsets(LayoutRun& run) {
  Titles t(run);
  if (!run.g.pie2D) {
    t.offsetY1();
    t.offsetY2(kY2);
    t.offsetY3();
    t.offsetY2(kY4);
    t.offsetX();
  }
  for (const TitleRow* row : {&kY1, &kY2, &kY3, &kY4, &kX}) t.moveBox(*row);
}

}  // namespace kx
