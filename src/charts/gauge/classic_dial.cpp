// The classic dial: a ring along the arc of the scale, bands on it, ticks and labels, the group's title, the
// value label, and one tapered needle with its hub for each series.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "charts/gauge/gauge.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/line_breaks.h"
#include "draw/nominal_text.h"
#include "graph/highlights/highlights.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "kxsdk/markers.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr double kDegree = M_PI / 180;
constexpr double kNeedleReach = 1.03;  // of the ring's radii
// How far below the dial's centre its title's top stands, and its value label's where it shows no title.
constexpr int kTitleGap = 400;

// Equal angles give a full circle, and a start above the stop moves one turn down. Worked in 32 bits: a
// start that would leave the 16-bit range first has the stop brought into 0..360.
void settleAngles(GaugeLook& gauge) {
  int32_t start = gauge.startAngle, stop = gauge.stopAngle;
  if (start == 0 && stop < 2) stop = 2;
  auto lowered = [](int32_t a, int32_t b) { return a >= b - 1 ? a - 360 * ((a - (b - 1)) / 360 + 1) : a; };
  if (lowered(start, stop) < INT16_MIN) {
    stop = ((stop % 360) + 360) % 360;
  }
  start = lowered(start, stop);
  gauge.startAngle = static_cast<int16_t>(start);
  gauge.stopAngle = static_cast<int16_t>(stop);
}

int width(const Box& b) { return int(b.right) - int(b.left); }
int height(const Box& b) { return int(b.top) - int(b.bottom); }

Box inset(const Box& b, int dx, int dy) {
  return {saturate<int16_t>(b.left + dx), saturate<int16_t>(b.top - dy), saturate<int16_t>(b.right - dx),
          saturate<int16_t>(b.bottom + dy)};
}

struct Dial {
  double cx = 0, cy = 0, rx = 1, ry = 1;
  double riX = 1, riY = 1, rmX = 1, rmY = 1;
  int16_t percent = 0;
  Rect ring{};
  double px = 0, py = 0;  // One device pixel in virtual units.
  bool outside = false;
  double start = 0, stop = 0;  // The angles of the ring's ends, degrees, the start below the stop.

  Point at(double a) const {
    return {static_cast<int32_t>(cx + rx * std::cos(a * kDegree)),
            static_cast<int32_t>(cy + ry * std::sin(a * kDegree))};
  }
};

// The top of the title's place under the dial's centre.
int titleTop(const Dial& d) { return static_cast<int>(d.cy) - kTitleGap; }

// Fits the circle whose arc from start to stop fills the cell best.
void fitCircle(DrawEnv* env, const Box& cell, double aspect, int start, int stop, Dial& d) {
  const Box b0 = inset(cell, kCellInset, static_cast<int>(kCellInset / aspect));
  const Box c0 = PerfectCircle(env, b0);
  int cx = (int(c0.left) + int(c0.right)) / 2, cy = (int(c0.top) + int(c0.bottom)) / 2;
  double maxCos = 0, minCos = 0, maxSin = 0, minSin = 0;
  for (int a = start; a <= stop; ++a) {
    const double c = std::cos(a * kDegree), s = std::sin(a * kDegree);
    maxCos = std::max(maxCos, c), minCos = std::min(minCos, c);
    maxSin = std::max(maxSin, s), minSin = std::min(minSin, s);
  }
  const auto halfWidth = width(c0) / 2, halfHeight = height(c0) / 2;
  const int gx = static_cast<int>(halfWidth * std::fabs(maxCos + minCos));
  const int gy = static_cast<int>(halfHeight * aspect * std::fabs(maxSin + minSin));
  const Box c1 = PerfectCircle(env, inset(b0, -gx, -gy));
  if (height(c1) > height(b0)) {
    const int shift = height(c1) / 2 - height(b0) / 2;
    cy += -minSin > maxSin ? shift : -shift;
  }
  if (width(c1) > width(b0)) {
    const int shift = width(c1) / 2 - width(b0) / 2;
    cx += -minCos > maxCos ? shift : -shift;
  }
  d.cx = cx, d.cy = cy;
  d.rx = width(c1) / 2.0, d.ry = height(c1) / 2.0;
}

// The dial and the boxes of the scale labels placed on it, which the title keeps clear of.
struct PlacedLabels {
  const Dial& dial;
  Vector<Box> boxes;
};

Box placeLabel(const void* context, double a, uint16_t w, uint16_t h, bool, FontInst&) {
  const Dial& d = static_cast<const PlacedLabels*>(context)->dial;
  const double c = std::cos(a * kDegree), s = std::sin(a * kDegree);
  const int hw = w / 2, hh = h / 2;
  int x, y;
  if (d.outside) {
    x = saturate<int>(d.cx + (d.rx + 100 + hw + d.px) * c);
    y = saturate<int>(d.cy + (d.ry + 100 + hh + d.py) * s);
  } else {
    x = saturate<int>(d.cx + (d.riX - 200 - hw) * c);
    y = saturate<int>(d.cy + (d.riY - 200 - hh) * s);
  }
  return Box{saturate<int16_t>(x - hw), saturate<int16_t>(y + hh), saturate<int16_t>(x + hw),
             saturate<int16_t>(y - hh)};
}

void drawBands(DrawEnv* env, Graph& graph, const GaugeScale& scale, const Dial& d, int16_t group) {
  for (int i = 0; i < GaugeLook::kBandCount; ++i) {
    GaugeBand& band = graph.gauge.bands[i];
    if (!band.shown) continue;
    const double lower = scale.placeLimit(band.lower), upper = scale.placeLimit(band.upper);
    if (!(lower <= scale.max && upper >= scale.min && upper > lower)) continue;
    const double lo = std::max(lower, scale.min), hi = std::min(upper, scale.max);
    if (std::fabs(lo - hi) < 0.001) continue;
    const double from = scale.angle(lo), to = scale.angle(hi);
    int16_t a1 = truncate16(from), a2 = truncate16(to);
    if (a1 > a2) std::swap(a1, a2);
    // A band narrower than a degree covers one, as a shaded dial's does: from two ends on the same degree
    // the slice went the whole way round, and a band of 9.9 to 10 on a scale to 100 painted the ring. The
    // degree is the one the band lies in: below a negative angle, which truncation raised towards zero.
    if (a1 == a2) {
      if (std::min(from, to) < a1)
        --a1;
      else
        ++a2;
    }
    const Point p1 = d.at(a1), p2 = d.at(a2);
    DrawSlice(env, &band.area, &graph.gauge.faceLine, &d.ring, &p1, &p2, d.percent, kBandObject,
              static_cast<int16_t>(i), group, nullptr, 0);
  }
}

// How far the title under the centre, of the given height, hangs below its usual place: as far as it takes
// to clear each scale label that it would cover, which on a small dial the end labels beside the centre do.
int titleDrop(const Box& title, const Vector<Box>& labels, int32_t gap) {
  Box box = title;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Box& label : labels)
      if (labelsCover(box, label)) {
        const int32_t down = int32_t{box.top} - (int32_t{label.bottom} - gap);
        const int16_t top = box.top;
        box.top = saturate<int16_t>(box.top - down);
        box.bottom = saturate<int16_t>(box.bottom - down);
        moved = moved || box.top != top;
      }
  }
  return int32_t{title.top} - box.top;
}

// A title wider than the dial whose lines, broken within the dial's width and standing where `lined` does,
// would run out of the bottom of its cell stands on one line where that keeps within the cell, below the
// scale labels beside the centre, so
// that names alike but for their ends ("Boiler house A", "Boiler house B") still tell the dials apart rather
// than both be cut to "B...". Judged on the measure every device lays a label out by; the box in `level`.
bool oneLineInCell(DrawEnv* env, const FontInst& font, const char* text, const Dial& d, const Box& cell,
                   const Box& lined, const Vector<Box>& labels, Box& level) {
  const int32_t dialWidth = vdScaleWidth(env, saturate<int16_t>(static_cast<int>(2 * d.riX)));
  const NominalExtent lines = nominalTextExtent(env, font, text, dialWidth);
  const NominalExtent line = nominalTextExtent(env, font, text);
  const int32_t top = titleTop(d), bottom = int32_t{cell.bottom} + static_cast<int32_t>(d.py);
  const int32_t linesHeight = dvScaleHeight(env, saturate<int16_t>(lines.height));
  const int32_t lineWidth = dvScaleWidth(env, saturate<int16_t>(line.width));
  const int32_t lineHeight = dvScaleHeight(env, saturate<int16_t>(line.height));
  if (int32_t{lined.top} - linesHeight >= bottom || lineWidth > width(cell)) return false;
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, &font, text, 32000, 0, &w, &h);
  const int32_t half = std::max<int32_t>(w, lineWidth) / 2, x = static_cast<int32_t>(d.cx);
  const int32_t high = std::max<int32_t>(h, lineHeight);
  level = {saturate<int16_t>(x - half), saturate<int16_t>(top), saturate<int16_t>(x + half),
           saturate<int16_t>(top - high)};
  const int drop = titleDrop(level, labels, static_cast<int32_t>(d.py));
  level.top = saturate<int16_t>(level.top - drop);
  level.bottom = saturate<int16_t>(level.bottom - drop);
  // It may reach the cell's edge, where the next cell's dial stands inset.
  const int32_t px = static_cast<int32_t>(d.px);
  return level.bottom >= cell.bottom && x - lineWidth / 2 >= cell.left - px &&
         x + lineWidth / 2 <= cell.right + px;
}

// Whether one of the needles runs through `box`.
bool struckByNeedle(const DrawEnv* env, const Box& box, const Vector<NeedleOutline>& needles) {
  const Vector<Box> band{box};
  return std::ranges::any_of(needles, [&](const NeedleOutline& needle) {
    return needleStrikes(env, needle.span(), band, needle.stroke);
  });
}

// How far the title in `box` goes down, a pixel at a time, to stand where no needle reaches: a needle near
// the scale's ends passes the place under the centre. 0 where no needle strikes it, or where none would leave
// it clear before its lines reach the cell's bottom.
int needleDrop(const DrawEnv* env, const Dial& d, const Box& box, const Box& cell,
               const Vector<NeedleOutline>& needles) {
  const auto struck = [&](int drop) {
    return struckByNeedle(
        env,
        Box{box.left, saturate<int16_t>(box.top - drop), box.right, saturate<int16_t>(box.bottom - drop)},
        needles);
  };
  const int step = std::max(static_cast<int>(d.py), 1);
  if (needles.empty() || !struck(0)) return 0;
  for (int drop = step; int{box.bottom} - drop >= cell.bottom; drop += step)
    if (!struck(drop)) return drop;
  return 0;
}

// The part of a title's box, as high as it, that its lines `length` device units long take under the centre,
// and a pixel either side.
Box centredOn(const DrawEnv* env, const Dial& d, const Box& box, int32_t length) {
  const int half = dvScaleWidth(env, saturate<int16_t>(length)) / 2 + static_cast<int>(d.px);
  return {saturate<int16_t>(d.cx - half), box.top, saturate<int16_t>(d.cx + half), box.bottom};
}

// The band `band`, measured about the middle of the title's box `box`, moved along its line to where a
// device sets lines of that length in the box by the alignment `align`: flush with the box's left or right
// edge, a pixel wider there, or about the middle as it stands. Judged about the middle, the name
// "UHV analysis" over "chamber (XPS)" set flush left in a box as wide as the dial's hole took a band that
// began some 14 pixels right of its first letters at 800 by 600, so that no needle kept off those letters.
Box setInBox(const Dial& d, const Box& box, Box band, uint16_t align) {
  const int width = int{band.right} - band.left, px = static_cast<int>(d.px);
  if (align == KX_TEXT_LEFT) {
    band.left = box.left;
    band.right = saturate<int16_t>(int{box.left} + width + px);
  } else if (align == KX_TEXT_RIGHT) {
    band.right = box.right;
    band.left = saturate<int16_t>(int{box.right} - width - px);
  }
  return band;
}

// A dial's needles as they stop short of its scale labels, and at the shortest reach they stop at, each with
// the hub over their root.
struct DialNeedles {
  Vector<NeedleOutline> clear, shortest;
};

// How far the title in `box` goes down to stand where no needle reaches (needleDrop); where the needles
// reaching as far as the labels let them leave it no such place, below the needles at their shortest reach,
// which then stop short of it.
int needlesDrop(const DrawEnv* env, const Dial& d, const Box& box, const Box& cell,
                const DialNeedles& needles) {
  const int drop = needleDrop(env, d, box, cell, needles.clear);
  return drop > 0 ? drop : needleDrop(env, d, box, cell, needles.shortest);
}

// Whether the box meets the dial's ring, `margin` pixels wide round its outline, judged a pixel at a time.
bool meetsRing(const Dial& d, const Box& box, int margin = 2) {
  const double stepX = std::max(d.px, 1.0), stepY = std::max(d.py, 1.0);
  const double inner = d.riX / d.rx - margin * stepX / d.rx, outer = 1 + margin * stepX / d.rx;
  for (double y = box.bottom; y <= box.top; y += stepY)
    for (double x = box.left; x <= box.right; x += stepX) {
      const double fx = (x - d.cx) / d.rx, fy = (y - d.cy) / d.ry, q = std::hypot(fx, fy);
      if (q < inner || q > outer) continue;
      double a = std::atan2(fy, fx) / kDegree;
      while (a < d.start) a += 360;
      while (a >= d.start + 360) a -= 360;
      if (a <= d.stop) return true;
    }
  return false;
}

// Whether the ink of a line in `box` would stand on the dial's ring: the box less the pixel of space over its
// letters meets the ring itself. "Boiler house A" a pixel under the ends of its ring reads whole.
bool inkMeetsRing(const Dial& d, const Box& box) {
  return meetsRing(
      d, Box{box.left, saturate<int16_t>(box.top - static_cast<int>(d.py)), box.right, box.bottom}, 0);
}

// How far the title's line in `band` goes down, a pixel at a time, to keep off the dial's ring: moved down
// below the scale labels and the needles beside the hub, a name wider than the dial's hole met the ring's
// ends, "Klaerwerk Nord (Hafenstrasse)" running over the end of the red band. 0 where it meets none, or where
// no place above the cell's bottom clears it.
int ringDrop(const Dial& d, const Box& band, const Box& cell) {
  const int step = std::max(static_cast<int>(d.py), 1);
  if (!meetsRing(d, band)) return 0;
  for (int drop = step; int{band.bottom} - drop >= cell.bottom; drop += step)
    if (!meetsRing(d, Box{band.left, saturate<int16_t>(band.top - drop), band.right,
                          saturate<int16_t>(band.bottom - drop)}))
      return drop;
  return 0;
}

// Moves `box` down below the scale labels it would cover, then to where no needle reaches, judging the
// needles by `band`, the part of it the title's line takes, which moves with it; and again while either
// stands on a label there. The band is judged by the labels too: a name measured over two lines within the
// dial's width and drawn on one, wider than its box, ran through the "100" beside the hub once it went below
// a needle pointing level across its place. A title on one line, whose band is its line, also goes down
// off the dial's ring (ringDrop) where `oneLine` says so. Answers how far it went.
int settleBelow(const DrawEnv* env, const Dial& d, const Box& cell, const Vector<Box>& labels,
                const DialNeedles& needles, Box& box, Box band, bool oneLine) {
  const auto lower = [](Box& b, int by) {
    b.top = saturate<int16_t>(b.top - by);
    b.bottom = saturate<int16_t>(b.bottom - by);
  };
  const int32_t gap = static_cast<int32_t>(d.py);
  const int16_t from = box.top;
  for (int16_t last = box.top;;) {
    const int drop = std::max(titleDrop(box, labels, gap), titleDrop(band, labels, gap));
    lower(box, drop), lower(band, drop);
    const int clear = needlesDrop(env, d, band, cell, needles);
    lower(box, clear), lower(band, clear);
    const int offRing = oneLine ? ringDrop(d, band, cell) : 0;
    lower(box, offRing), lower(band, offRing);
    if ((drop == 0 && clear == 0 && offRing == 0) || box.top == last) break;
    last = box.top;
  }
  return int{from} - box.top;
}

// A dial's title as it is measured under the centre: its text in its font, the box of the device's measure
// within the dial's width, the band its line takes, centred and no wider than the dial's hole, and the reach
// of its line and the dial's width, as every device lays a label out.
struct DialTitle {
  const char* text = nullptr;
  FontInst* font = nullptr;
  int16_t group = 0;
  uint16_t height = 0;
  Box box{}, band{};
  int32_t reach = 0, dialWidth = 0;
  bool moved = false;  // a host moved it: its box is counted from its move

  bool fitsDial() const { return reach <= dialWidth; }
};

struct TitleRoom;

// A text as a device sets it: in `box`, in `font`, broken over lines there where `wrap` says so.
struct SetText {
  Box& box;
  const FontInst& font;
  const char* text;
  uint16_t wrap;
};

// A dial's name among the names of its row (DialScaleShare::rowNameTop), which a reader takes for one line
// of text: each cell placing its own, a short name beside two that went down below the numbers beside the
// hub, "Pump 3" at 800 by 600, stood 21 pixels above them. Without a share the dial stands alone.
struct NameRow {
  DialScaleShare* share = nullptr;
  int16_t group = 0;
  int lowered = 0;  // how far the name went down to the row's

  // Answers whether to draw the name as it is set in its box. While the names are measured it records where
  // the text's top stands, unless the name does not join the row (one a host moved), and answers false. Else
  // it moves the box of a joining name that stands higher than the row's down to it, where the place there
  // keeps off the ring, within the cell and clear of the scale labels and the needles.
  bool settle(DrawEnv* env, const TitleRoom& room, const SetText& name, bool joins = true);
};

// Where a dial's title is to stand: under the dial's centre, off its ring, within its cell, clear of the
// scale labels and of the needles, on the line of its row's names; and the names drawn, to which the band
// its ink takes on every device is added.
struct TitleRoom {
  const Dial& dial;
  const Box& cell;
  const Vector<Box>& labels;
  const DialNeedles& needles;
  NameRow* row;
  Vector<Box>& drawn;
};

// The top of the text that a device sets (virtual units, y upward): by its own measure of the text's height
// within the box's width, and by the font's alignment down the box.
int textTopIn(DrawEnv* env, const SetText& set) {
  const Box& box = set.box;
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, &set.font, set.text, saturate<uint16_t>(width(box)), set.wrap, &w, &h);
  const int slack = height(box) - h;
  if (slack <= 0 || set.font.vAlign == KX_TEXT_TOP) return box.top;
  return set.font.vAlign == KX_TEXT_MIDDLE ? box.top - slack / 2 : box.top - slack;
}

bool NameRow::settle(DrawEnv* env, const TitleRoom& room, const SetText& name, bool joins) {
  if (!share) return true;
  if (share->measuringNames) {
    if (joins) share->recordNameTop(group, textTopIn(env, name));
    return false;
  }
  const std::optional<int> rowTop = share->rowNameTop(group);
  if (!joins || !rowTop) return true;
  const Dial& d = room.dial;
  Box& box = name.box;
  const int by = textTopIn(env, name) - *rowTop;
  if (by <= 0) return true;
  const Box lower{box.left, saturate<int16_t>(box.top - by), box.right, saturate<int16_t>(box.bottom - by)};
  if (lower.bottom < room.cell.bottom || inkMeetsRing(d, lower) ||
      titleDrop(lower, room.labels, static_cast<int32_t>(d.py)) != 0 ||
      struckByNeedle(env, lower, room.needles.clear))
    return true;
  box = lower;
  lowered = by;
  return true;
}

DialTitle measureTitle(DrawEnv* env, Graph& graph, const Dial& d, int16_t group, const char* text) {
  DialTitle t;
  t.text = text;
  t.group = group;
  t.font = FixupIfLabelWasHilited(&graph, kGaugeTitleObject, kNoItem, group, &graph.look.fonts.fntGroupTitle);
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, t.font, text, saturate<uint16_t>(static_cast<int>(2 * d.riX)), 1, &w, &h);
  t.height = h;
  const int y = titleTop(d) - h / 2;
  const int x = static_cast<int>(d.cx);
  const auto halfWidth = w / 2, halfHeight = h / 2;
  t.box = {saturate<int16_t>(x - halfWidth - d.px), saturate<int16_t>(y + halfHeight),
           saturate<int16_t>(x + halfWidth + d.px), saturate<int16_t>(y - halfHeight)};
  // Where a needle passes, judged by the title's line as every device lays it out, within the dial's width.
  t.dialWidth = vdScaleWidth(env, saturate<int16_t>(static_cast<int>(2 * d.riX)));
  const NominalExtent line = nominalTextExtent(env, *t.font, text);
  const int half = std::min(dvScaleWidth(env, saturate<int16_t>(std::min(line.width, t.dialWidth))) / 2,
                            static_cast<int>(d.riX));
  t.band = {saturate<int16_t>(x - half), t.box.top, saturate<int16_t>(x + half),
            saturate<int16_t>(int{t.box.top} - dvScaleHeight(env, saturate<int16_t>(line.height)))};
  t.reach = faceReach(env, *t.font, text);
  return t;
}

// Whether a host moved the dial's title: its move is an offset from the box the title had.
bool titleWasMoved(Graph& graph, int16_t group) {
  const HiLiteItem* record = findHighlight(graph, {kGaugeTitleObject, kNoItem, group});
  return record && (record->nMode & KX_HILITE_MOVED);
}

// A title that stands whole on one line takes a box as long as that line, centred under the dial. The
// device's measure within the dial's width answers a width a third longer than the line, or, for a line that
// the shared measure keeps within the dial, that of lines it breaks it into; the line, drawn from the box's
// left, stood 10 pixels left of the centre ("Front left") or ran on 67 pixels past it.
void centreOnItsLine(const DrawEnv* env, const Dial& d, DialTitle& t) {
  const int x = static_cast<int>(d.cx);
  const int halfLine = dvScaleWidth(env, saturate<int16_t>(t.reach)) / 2 + static_cast<int>(d.px);
  t.box.left = saturate<int16_t>(x - halfLine);
  t.box.right = saturate<int16_t>(x + halfLine);
}

// Draws a title in its box as it stands, on its row's line unless a host moved it, centred on its line where
// `centred` says so, and adds the band its ink takes on every device to the names drawn.
void drawTitleInItsBox(DrawEnv* env, const TitleRoom& room, DialTitle& t, bool centred) {
  if (!room.row->settle(env, room, SetText{t.box, *t.font, t.text, 0}, !t.moved)) return;
  room.drawn.push_back(ShownLabels::inkedOnScale(env, t.box, t.text, t.font->size));
  // Each device centres the line it sets in the box, which is as long as the longest any sets.
  const ScopedValue alignment(t.font->hAlign, centred ? uint16_t{KX_TEXT_CENTER} : t.font->hAlign);
  DrawLabel(env, t.font, &t.box, t.text, kGaugeTitleObject, kNoItem, t.group, nullptr, 0);
}

// A title wider than the dial that stands on one line within its cell, below the scale labels
// (oneLineInCell); answers how far below the usual top its bottom stands, or nothing where it has no such
// place.
std::optional<int> drawLevelTitle(DrawEnv* env, const TitleRoom& room, const DialTitle& t) {
  const Dial& d = room.dial;
  Box level{};
  if (!oneLineInCell(env, *t.font, t.text, d, room.cell, t.box, room.labels, level)) return std::nullopt;
  settleBelow(env, d, room.cell, room.labels, room.needles, level, level, true);
  if (inkMeetsRing(d, level)) return std::nullopt;
  if (!room.row->settle(env, room, SetText{level, *t.font, t.text, 0})) return titleTop(d) - level.bottom;
  room.drawn.push_back(ShownLabels::inkedOnScale(env, level, t.text, t.font->size));
  DrawLabel(env, t.font, &level, t.text, kGaugeTitleObject, kNoItem, t.group, nullptr, 0);
  return titleTop(d) - level.bottom;
}

// The widest half of a line about the dial's centre that keeps off its ring from `top` down to `bottom`
// (meetsRing), found to a pixel; no wider than the dial's hole.
int clearHalf(const Dial& d, int top, int bottom) {
  const int cx = static_cast<int>(d.cx), step = std::max(static_cast<int>(d.px), 1);
  const auto clear = [&](int half) {
    return !inkMeetsRing(d, Box{saturate<int16_t>(cx - half), saturate<int16_t>(top),
                                saturate<int16_t>(cx + half), saturate<int16_t>(bottom)});
  };
  int lo = 0, hi = static_cast<int>(d.riX);
  if (clear(hi)) return hi;
  while (hi - lo > step) {
    const int mid = lo + (hi - lo) / 2;
    (clear(mid) ? lo : hi) = mid;
  }
  return lo;
}

// Whether a title's line in `box`, as high as its line in `band`, keeps off the dial's ring.
bool lineClearsRing(const Dial& d, const Box& box, const Box& band) {
  return !inkMeetsRing(d, Box{box.left, box.top, box.right, saturate<int16_t>(box.top - height(band))});
}

// A title wider than the dial breaks over lines within the dial's width, rather than run on into the next
// cell's title or the legend, where those lines keep within its cell; else it stands on one line cut to the
// dial's width. Its box is as wide as the dial and keeps a pixel more than its lines, which a device's
// rounding may take. Where the ring's ends reach down beside it, the lines, or the cut line, are as wide as
// keeps off them, centred: "Klaerwerk Nord (Hafenstrasse)", whole in a cell with no room below the ring's
// ends, stood over both. Answers how far below the usual top its bottom stands.
int drawBrokenTitle(DrawEnv* env, Graph& graph, const TitleRoom& room, DialTitle t) {
  const Dial& d = room.dial;
  Box& box = t.box;
  const int top = box.top, py = static_cast<int>(d.py);
  const auto linesBottom = [&](const NominalExtent& lines) {
    return top - dvScaleHeight(env, saturate<int16_t>(lines.height)) - py;
  };
  // The lines' width and the half of the box about the centre, narrowed where the ring meets the lines. The
  // lines keep a number with the word before it where the width holds them (keepingNumbersWithTheirWords),
  // and every device draws them as they are joined here: broken by the devices, "Electron beam evaporator
  // No. 2" stood over three lines at 800 by 600 with its "2" alone on the last, parted from its "No.".
  int half = static_cast<int>(d.riX);
  int32_t limit = t.dialWidth;
  String kept;
  const auto brokenWithin = [&](int32_t width) {
    kept = joinedLines(t.text, keepingNumbersWithTheirWords(env, *t.font, t.text,
                                                            nominalLabelLines(env, *t.font, t.text, width, 1),
                                                            width, splitterWidth));
    return nominalTextExtent(env, *t.font, kept.c_str(), width);
  };
  NominalExtent lines = brokenWithin(limit);
  // Lines set flush with an edge of the box reach that edge, however short: where the ring's ends reach
  // down into the box they are centred within the half that keeps off them, as narrowed lines are. Judged
  // as if centred, "UHV analysis" over "chamber (XPS)", flush left at 800 by 600, stood with its "U" on the
  // black edge of the ring's end.
  const bool flush = t.font->hAlign != KX_TEXT_CENTER;
  for (int tries = 0; tries < 2; ++tries) {
    const int clear = clearHalf(d, top, linesBottom(lines));
    if (clear >= dvScaleWidth(env, saturate<int16_t>(lines.width)) / 2 && (!flush || clear >= half)) break;
    half = std::min(half, clear);
    limit = std::min<int32_t>(limit, vdScaleWidth(env, saturate<int16_t>(2 * half)));
    lines = brokenWithin(limit);
  }
  const bool narrowed = limit < t.dialWidth || half < static_cast<int>(d.riX);
  const bool linesClear =
      clearHalf(d, top, linesBottom(lines)) >=
      std::min(dvScaleWidth(env, saturate<int16_t>(lines.width)) / 2, static_cast<int>(d.riX));
  box.left = saturate<int16_t>(d.cx - half - (narrowed ? 0 : d.px));
  box.right = saturate<int16_t>(d.cx + half + (narrowed ? 0 : d.px));
  const ScopedValue alignment(t.font->hAlign, narrowed ? uint16_t{KX_TEXT_CENTER} : t.font->hAlign);
  if (lines.width <= limit && linesClear && linesBottom(lines) >= room.cell.bottom + py) {
    box.bottom = saturate<int16_t>(linesBottom(lines));
    if (!room.row->settle(env, room, SetText{box, *t.font, kept.c_str(), 1})) return titleTop(d) - box.bottom;
    Rect device{box.left, box.top, box.right, box.bottom};
    vdRect(env, &device);
    LabelPlacement placement{{device.left, device.top}, device, 1, 0};
    room.drawn.push_back(setInBox(d, box, centredOn(env, d, box, lines.width), t.font->hAlign));
    DrawLabel(env, t.font, &box, kept.c_str(), kGaugeTitleObject, kNoItem, t.group, &placement,
              sizeof placement);
  } else {
    box.bottom =
        saturate<int16_t>(top - dvScaleHeight(env, saturate<int16_t>(nominalLineHeight(env, *t.font))) - py);
    const int clear = std::min(clearHalf(d, top, box.bottom), static_cast<int>(d.riX));
    const bool cutNarrower = clear < static_cast<int>(d.riX);
    if (cutNarrower) {
      box.left = saturate<int16_t>(d.cx - clear);
      box.right = saturate<int16_t>(d.cx + clear);
    }
    const ScopedValue cutAlignment(t.font->hAlign, cutNarrower ? uint16_t{KX_TEXT_CENTER} : t.font->hAlign);
    const int32_t cutRoom = cutNarrower ? vdScaleWidth(env, saturate<int16_t>(2 * clear)) : t.dialWidth;
    if (!room.row->settle(env, room, SetText{box, *t.font, t.text, 0})) return titleTop(d) - box.bottom;
    String cut;
    drawCutTitle(env, graph, *t.font, box, t.text, cutRoom, t.group, &cut);
    if (!cut.empty())
      room.drawn.push_back(
          setInBox(d, box, ShownLabels::inkedOnScale(env, box, cut.c_str(), t.font->size), t.font->hAlign));
  }
  return titleTop(d) - box.bottom;
}

// The title's height and how far it hangs below its usual place, or 0 when the group labels are hidden;
// draws it, and adds the band its ink takes on every device to the names drawn. Whether the title stands
// whole within the dial, over lines, or cut, is judged on the measures every device lays a label out by, so
// that every device draws the same words: judged by each device's own, a title stood whole on the bitmap and
// was cut to "T..." in the SVG. A title a host moved keeps the box its move is counted from.
int drawTitle(DrawEnv* env, Graph& graph, const TitleRoom& room, int16_t group, const char* text) {
  if (!(graph.look.axisOrd.wFlags & kShowAxisLabels)) return 0;
  const Dial& d = room.dial;
  DialTitle t = measureTitle(env, graph, d, group, text);
  const bool whole = t.fitsDial() && !titleWasMoved(graph, group);
  if (whole) centreOnItsLine(env, d, t);
  const int drop = settleBelow(env, d, room.cell, room.labels, room.needles, t.box, t.band, whole);
  t.moved = FixupIfLabelWasMoved(&graph, kGaugeTitleObject, kNoItem, group, &t.box, t.font, env, text);
  // A whole line that finds no place off the ring's ends in its cell breaks or is cut as a wider title is.
  if (t.moved || (t.fitsDial() && lineClearsRing(d, t.box, t.band))) {
    drawTitleInItsBox(env, room, t, whole);
    return t.height + drop + room.row->lowered;
  }
  if (!t.fitsDial())
    if (const std::optional<int> hang = drawLevelTitle(env, room, t)) return *hang;
  return drawBrokenTitle(env, graph, room, t);
}

// The hub over the needles' root.
Box hubBox(DrawEnv* env, const Dial& d) {
  const int cx = static_cast<int>(d.cx), cy = static_cast<int>(d.cy);
  return PerfectCircle(env, Box{saturate<int16_t>(cx - 450), saturate<int16_t>(cy + 450),
                                saturate<int16_t>(cx + 450), saturate<int16_t>(cy - 450)});
}

// The needle at angle a (radians) whose tip stands `reach` times the radii from the centre.
int needleAt(const Dial& d, double a, double aspect, double reach, Point16 (&points)[8]) {
  const double tx = d.cx + reach * d.rx * std::cos(a), ty = d.cy + reach * d.ry * std::sin(a);
  const double left = a - M_PI / 2, rightA = a + M_PI / 2;
  points[0] = {truncate16(d.cx + 250 * std::cos(left)), truncate16(d.cy + 250 / aspect * std::sin(left))};
  points[1] = {truncate16(d.cx + 250 * std::cos(rightA)), truncate16(d.cy + 250 / aspect * std::sin(rightA))};
  points[2] = {truncate16(tx + 83 * std::cos(rightA)), truncate16(ty + 83 * std::sin(rightA))};
  points[3] = {truncate16(tx + 83 * std::cos(left)), truncate16(ty + 83 * std::sin(left))};
  return 4;
}

// Each needle reaches past the ring, but one that would run through a scale label stops a pixel short of
// it, so that the label it points at reads whole.
void drawNeedles(DrawEnv* env, Graph& graph, DataAccessor& acc, const GaugeScale& scale, const Dial& d,
                 AbsoluteGroup group, double aspect, const Vector<Box>& labelBands,
                 const Vector<Box>& names) {
  const Box hub = hubBox(env, d);
  AreaInst hubArea = kBlankLook<AreaInst>;
  hubArea.color = solidColor(kBlack);
  LineInst hubLine = kBlankLook<LineInst>;
  hubLine.color = hubArea.color;
  const int count = AccSeriesCount(acc);
  for (int s = 0; s < count; ++s) {
    if (AccSetCurSeries(acc, VisibleSeries(s)) != E00_OK) continue;
    double v = 0;
    if (!pointerValue(acc, scale, v)) continue;
    const AbsoluteSeries series = AccSeriesCon2Abs(acc, VisibleSeries(s));
    AreaInst* fill = GetQDRColor(&graph, series.id(), group.id());
    LineInst* border = GetQDRBorder(&graph, series.id(), group.id());
    const double a = scale.angle(v) * kDegree;
    if (isMarkerPointer(graph, series)) {
      const int m = GetQDRMarkerSize(&graph, saturate<uint16_t>(series.value()), &acc);
      const int mv = static_cast<int>(m / aspect);
      const int x = static_cast<int>(d.cx + 0.98 * d.rx * std::cos(a));
      const int y = static_cast<int>(d.cy + 0.98 * d.ry * std::sin(a));
      const Box box{saturate<int16_t>(x - m / 2), saturate<int16_t>(y + mv / 2), saturate<int16_t>(x + m / 2),
                    saturate<int16_t>(y - mv / 2)};
      const int16_t id = series.id();
      DrawMarker(env, &graph, nullptr, GetQDRShape(&graph, series.id(), group.id()), fill, border, &box,
                 kMarkerObject, series.id(), group.id(), &id, sizeof id);
      continue;
    }
    const auto outline = [&](double reach, Point16(&points)[8]) {
      return needleAt(d, a, aspect, reach, points);
    };
    const uint16_t stroke = border ? border->width : 0;
    const double labelled = clearReach(env, labelBands, kNeedleReach, d.px / d.rx, stroke, outline);
    // A name does not give way: a needle that would cross one even so stops shorter still, down to a quarter
    // of its length.
    const double step = d.px / d.rx;
    const double reach =
        clearReachTo(env, names, labelled, static_cast<int>(std::floor((labelled - kNeedleReach / 4) / step)),
                     step, stroke, outline);
    Point16 points[8];
    needleAt(d, a, aspect, reach, points);
    DrawPolygon(env, fill, border, nullptr, 4, points, kPointerObject, series.id(), group.id(), nullptr, 0,
                0);
    drawRecordedAs(env, &hubArea, &hubLine, nullptr, nullptr,
                   [&](const AreaInst* area, const LineInst* line) {
                     return DrawEllipse(env, area, line, hub.left, hub.top, hub.right, hub.bottom,
                                        kUnrecorded, kUnrecorded, kUnrecorded, nullptr, 0);
                   });
  }
}

// The outlines of the dial's needles as drawNeedles draws them, markers aside: each stopping short of the
// scale labels in `labelBands`, or, without them, at the shortest reach a needle stops at.
Vector<NeedleOutline> needleOutlines(DrawEnv* env, Graph& graph, DataAccessor& acc, const GaugeScale& scale,
                                     const Dial& d, AbsoluteGroup group, double aspect,
                                     const Vector<Box>* labelBands) {
  Vector<NeedleOutline> outlines;
  const int count = AccSeriesCount(acc);
  const double step = d.px / d.rx;
  for (int s = 0; s < count; ++s) {
    if (AccSetCurSeries(acc, VisibleSeries(s)) != E00_OK) continue;
    double v = 0;
    if (!pointerValue(acc, scale, v)) continue;
    const AbsoluteSeries series = AccSeriesCon2Abs(acc, VisibleSeries(s));
    if (isMarkerPointer(graph, series)) continue;
    const double a = scale.angle(v) * kDegree;
    const auto outline = [&](double reach, Point16(&points)[8]) {
      return needleAt(d, a, aspect, reach, points);
    };
    const LineInst* border = GetQDRBorder(&graph, series.id(), group.id());
    NeedleOutline needle;
    needle.stroke = border ? border->width : 0;
    needle.count =
        needleAt(d, a, aspect,
                 labelBands ? clearReach(env, *labelBands, kNeedleReach, step, needle.stroke, outline)
                            : shortestReach(kNeedleReach, step),
                 needle.points);
    outlines.push_back(needle);
  }
  return outlines;
}

// Where there are needles, the title keeps clear of the hub over their root too, which reaches below the
// place under the centre where the title stands.
void keepTitleOffHub(DrawEnv* env, const Dial& d, DialNeedles& needles) {
  if (needles.clear.empty()) return;
  const Box hub = hubBox(env, d);
  const NeedleOutline box{
      {{hub.left, hub.top}, {hub.right, hub.top}, {hub.right, hub.bottom}, {hub.left, hub.bottom}}, 4, 0};
  needles.clear.push_back(box);
  needles.shortest.push_back(box);
}

// Scale labels set outside the ring stand centred beyond it, half their extent along the radius and a little
// more past it (placeLabel). The dial gives them a share of that reach from its radii: a quarter of the
// larger side of the label at the maximum, so that short labels leave the dial nearly its whole circle; the
// rest of their reach takes the inset that the cell keeps around the circle (kCellInset).
constexpr int kOutsideLabelShare = 4;
// However long the labels, a dial keeps radii of this many virtual units: less their room, the radii of a
// dial in a small cell would come to nothing or below, leaving the ring and its ticks no circle to stand on.
constexpr double kLeastOutsideRadius = 1000;

// The room that scale labels set outside the ring take across the dial, in virtual units: the share above
// of the label at the maximum as the group's highlighted scale font sets it.
int outsideLabelRoom(DrawEnv* env, Graph& graph, const GaugeScale& scale, int16_t group) {
  char text[KX_TEXT_SIZE] = {};
  AxisDataRecord& data = graph.dataLook.dataY1;
  FormatLabelValue(&graph, scale.shown(scale.max), text, sizeof text, 0, data.nLabelFormat, &data.labelFormat,
                   graph.look.axisY1.idLabels, 0, group, static_cast<uint32_t>(kNoItem), &graph.storage.info,
                   nullptr);
  FontInst* font = FixupIfLabelWasHilited(
      &graph, graph.look.axisY1.idLabels, 0, group,
      graph.look.axisY1.pFont ? graph.look.axisY1.pFont : &graph.look.fonts.y1LabelFont);
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, font, text, 32000, 0, &w, &h);
  return std::max(w, h) / kOutsideLabelShare;
}

// Takes `room` from the dial's radii, the upright one by as much on the device, down to the least radius.
void makeRoomForOutsideLabels(int room, double aspect, Dial& d) {
  d.rx -= room;
  d.ry -= room / aspect;
  if (d.rx <= kLeastOutsideRadius) d.rx = kLeastOutsideRadius;
  if (d.ry <= kLeastOutsideRadius) d.ry = kLeastOutsideRadius;
}

// The ring `thickness` virtual units wide inside the dial's radii: its inner radii, where the major ticks
// start, its middle radii, where the minor ticks end, the percent of the radius it takes, which the face's
// slice fills, and its box.
void fitRing(double thickness, Dial& d) {
  // A cell too small for a dial leaves no radius to take the ring's share of.
  const double f1 = d.rx > 0 ? thickness / d.rx : 0, f2 = f1 / 2;
  d.riX = std::max(d.rx * (1 - f1), 1.0), d.riY = std::max(d.ry * (1 - f1), 1.0);
  d.rmX = std::max(d.rx * (1 - f2), 1.0), d.rmY = std::max(d.ry * (1 - f2), 1.0);
  d.percent = saturate<int16_t>(std::round(thickness * 100 / d.rx));
  d.ring = {static_cast<int32_t>(d.cx - d.rx), static_cast<int32_t>(d.cy + d.ry),
            static_cast<int32_t>(d.cx + d.rx), static_cast<int32_t>(d.cy - d.ry)};
}

// The dial of group `group` in its cell: the circle its arc fills best, less the room of scale labels set
// outside the ring, and the ring. The angles are those settleAngles left.
Dial dialIn(DrawEnv* env, Graph& graph, const GaugeScale& scale, const Box& cell, int16_t group) {
  const GaugeLook& gauge = graph.gauge;
  const double aspect = GetDeviceAspect(env);
  Dial d;
  fitCircle(env, cell, aspect, gauge.startAngle, gauge.stopAngle, d);
  d.px = dvScaleWidth(env, 1), d.py = dvScaleHeight(env, 1);
  d.outside = gauge.labelsOutside != 0;
  d.start = gauge.startAngle, d.stop = gauge.stopAngle;
  if (d.outside) makeRoomForOutsideLabels(outsideLabelRoom(env, graph, scale, group), aspect, d);
  fitRing(gauge.ringThickness, d);
  return d;
}

// The face and its ring, the bands on the ring and the ticks across it.
void drawFace(DrawEnv* env, Graph& graph, const GaugeScale& scale, const Dial& d, int16_t group) {
  GaugeLook& gauge = graph.gauge;
  const Point startPoint = d.at(gauge.startAngle), stopPoint = d.at(gauge.stopAngle);
  DrawSlice(env, &gauge.faceArea, &gauge.faceLine, &d.ring, &startPoint, &stopPoint, d.percent, kFaceObject,
            kNoItem, group, nullptr, 0);
  drawBands(env, graph, scale, d, group);
  DrawDialTicks(env, graph, scale,
                DialRings{d.cx, d.cy, {d.riX, d.riY}, {d.rx, d.ry}, {d.riX, d.riY}, {d.rmX, d.rmY}}, group);
}

}  // namespace

KxResult DrawClassicDial(DrawEnv* env, Graph& graph, DataAccessor& acc, VisibleGroup g, Box cell,
                         Vector<Box>* names, DialScaleShare* share) {
  GaugeLook& gauge = graph.gauge;
  settleAngles(gauge);
  if (AccSetCurGroups(acc, g) != E00_OK) return E00_OK;
  const AbsoluteGroup absolute = AccGroupsCon2Abs(acc, g);
  char title[KX_TEXT_SIZE];
  groupLabel(acc, graph, title);
  const GaugeScale scale = GaugeScale::of(graph, gauge.startAngle, gauge.stopAngle);
  const int16_t group = g.id();

  const double aspect = GetDeviceAspect(env);
  const Dial d = dialIn(env, graph, scale, cell, group);
  PlacedLabels placed{d, {}};
  const DialLabelPlacer placer{placeLabel, &placed};
  if (share && share->gathering) {
    GatherDialLabels(env, graph, scale, group, placer, *share);
    return E00_OK;
  }

  // While the names are measured the dial is placed, and its name, but nothing is drawn.
  const bool measuring = share && share->measuringNames;
  if (!measuring) {
    DrawCellFrame(env, graph, cell, absolute);
    drawFace(env, graph, scale, d, group);
  }
  Vector<Box> bands;
  // A label that a needle runs through however short it stops, crowded round the hub of a small dial with a
  // thick ring, gives way to it.
  DialNeedles needles;
  needles.shortest = needleOutlines(env, graph, acc, scale, d, absolute, aspect, nullptr);
  DialLabelDrawing labels;
  labels.share = share;
  labels.roots = &needles.shortest;
  labels.shownBoxes = &placed.boxes;
  labels.shownBands = &bands;
  labels.placeOnly = measuring;
  DrawDialLabels(env, graph, scale, group, placer, labels);
  needles.clear = needleOutlines(env, graph, acc, scale, d, absolute, aspect, &bands);
  keepTitleOffHub(env, d, needles);
  Vector<Box> ownName;
  NameRow row{share, group};
  const TitleRoom room{d, cell, placed.boxes, needles, &row, names ? *names : ownName};
  const int titleHeight = drawTitle(env, graph, room, group, title);
  if (measuring) return E00_OK;
  ValueLabel value;
  if (readValueLabel(env, graph, acc, group, value))
    drawValueLabel(env, value, static_cast<int>(d.cx),
                   static_cast<int>(d.cy - kTitleGap - int{value.height / 2} - titleHeight - d.py), group);
  // The needles keep off the names drawn so far as off the scale labels: their own, and the name of the dial
  // above, which may hang below its cell where a needle near the scale's middle reaches past its ring.
  drawNeedles(env, graph, acc, scale, d, absolute, aspect, bands, names ? *names : ownName);
  return E00_OK;
}

}  // namespace kx
