// The classic label engine (codes 0 to 5): each slice's value and name label drawn as the slices are walked,
// inside at a fixed share of the radius, outside beyond the rim, or in a column for each quadrant. Inside
// labels that would cover one another go outside or give way; outside ones give way.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/pie/pie_label_looks.h"
#include "data/access/item_at.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/label_size.h"
#include "draw/nominal_text.h"
#include "graph/item_looks.h"
#include "kxsdk/attributes.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"

namespace kx {

namespace {

constexpr int16_t kPlaceInside = 0;
constexpr int16_t kPlaceOutside = 4;
constexpr int16_t kPlaceColumns = 5;
constexpr int16_t kLabelEdge = kPageEdge - 100;  // where a label pushed back from the page's edge ends
constexpr uint16_t kNameWidth = 6000;            // names wrap at this width
constexpr double kSpreadStep = 0.018;            // of the radius, between the bends of column feelers
constexpr int16_t kFeelerShort = 200;            // an outside feeler stops so far short of a distant label
// The shares of the radii along its slice's middle that an inside label tries, in turn, where it would stand
// too much on other slices.
constexpr double kInsideShares[] = {0.7, 0.75, 0.65, 0.8, 0.6, 0.85, 0.55, 0.9, 0.5, 0.4, 0.3};
// The fewest points across and up a label's band at which the slices under it are told; a band longer or
// higher than that many pixels is told at every pixel.
constexpr int kBandPointsAcross = 12, kBandPointsUp = 6;

bool isOutsideCode(int16_t code) { return code == kPlaceOutside || code == kPlaceColumns; }

// Quadrants count from the upper right, counter-clockwise; each includes its upper bound, and 0 is in the
// first.
int quadrantOf(double angle) {
  if (angle <= kHalfPi) return 0;
  if (angle <= kPi) return 1;
  if (angle <= 3 * kHalfPi) return 2;
  return 3;
}
bool isUpperQuadrant(int q) { return q <= 1; }
bool isLeftQuadrant(int q) { return q == 1 || q == 2; }

int16_t clampToEdge(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, -kPageEdge, kPageEdge));
}

void moveBox(Box& box, int32_t dx, int32_t dy) {
  box.left = saturate<int16_t>(box.left + dx);
  box.right = saturate<int16_t>(box.right + dx);
  box.top = saturate<int16_t>(box.top + dy);
  box.bottom = saturate<int16_t>(box.bottom + dy);
}

}  // namespace

// The column labels of one pie: where the next label of each quadrant goes and how far the one after it
// lies, and the slice from which a clockwise walk starts.
struct PieColumnLayout {
  int16_t ayNext[4] = {};
  int16_t ayStep[4] = {};
  double fTopAngle = 0;  // the largest middle angle of the upper right quadrant
  int16_t nTopSlice = 0;
  double afSpread[4] = {};  // of the radius, added to the bends of the column feelers
  int16_t topRow = 0;       // the top row of the upper columns when the slices run counter-clockwise
  // The rows taken in each quadrant's column, bottom and top: the two quadrants of a side share its column,
  // and a crowded quadrant runs on into the rows of the other.
  struct Rows {
    int32_t bottom, top;
  };
  std::vector<Rows> taken[4];
};

namespace {

// A slice as drawn, for telling what stands under a label: its middle, half its turn and its fill, from the
// centre moved out by `detachment` of the radii along its middle.
struct DrawnSlice {
  double angle, half, detachment;
  AreaInst fill;
};

struct ClassicPie {
  PieDrawing& drawing;
  Graph& graph;
  DataAccessor& acc;
  int16_t top, left, bottom, right;
  int16_t cx, cy, rx, ry;
  VisibleGroup group;
  AbsoluteGroup absoluteGroup;
  PieCursor& cursor;
  const double* values;
  // The labels drawn so far, of this pie and of the pies drawn before it in a grid, which a later one may
  // not cover.
  ShownLabels& shown = drawing.classicLabels;
  DiagonalLabels& diagonals = drawing.classicDiagonals;
  // The labels of this pie's slices drawn so far, with the lead that each keeps above and below it.
  ShownLabels slices;
  // Every slice that the pie draws, hidden ones left out: where they stand the page shows.
  Vector<DrawnSlice> drawn;

  DrawEnv* env() const { return drawing.env; }
  // Where a point about the pie that the labels are worked out about stands about the pie drawn, at the same
  // shares of its radii from its centre (PieDrawing::labelsRedrawn); a box keeps its size. One coordinate,
  // with the frame's centre and radius along its axis.
  using Frame = PieDrawing::PieFrame;
  int32_t drawnAlong(int32_t v, int16_t Frame::*centre, int16_t Frame::*radius) const {
    if (!drawing.labelsRedrawn || drawing.labelsRedrawn->judged.*radius == 0) return v;
    const Frame &from = drawing.labelsRedrawn->judged, &to = drawing.labelsRedrawn->drawn;
    return to.*centre + truncate32(double(v - from.*centre) * (to.*radius) / (from.*radius));
  }
  int32_t xDrawn(int32_t x) const { return drawnAlong(x, &Frame::cx, &Frame::rx); }
  int32_t yDrawn(int32_t y) const { return drawnAlong(y, &Frame::cy, &Frame::ry); }
  void drawnAt(Box& box) const {
    if (!drawing.labelsRedrawn) return;
    const int32_t x = (int32_t{box.left} + box.right) / 2, y = (int32_t{box.top} + box.bottom) / 2;
    moveBox(box, xDrawn(x) - x, yDrawn(y) - y);
  }
  bool clockwise() const { return graph.look.pie.bPieClockwise != 0; }
  uint32_t lcid() const { return GetGraphLCID(&graph); }

  // Radians, counter-clockwise from 3 o'clock, of the middle of the stack range before..after.
  double middleAngle(double before, double after) const {
    const double middle = (before + after) / 2;
    const double start = kTwoPi * graph.look.pie.nPieStartAngle / 360;
    const double angle = clockwise() ? kTwoPi - kTwoPi * middle + start : kTwoPi * middle + start;
    const double turn = std::fmod(angle, kTwoPi);
    return turn < 0 ? turn + kTwoPi : turn;
  }

  // The series label of a visible series, empty when there is none.
  void seriesLabel(int slice, char (&text)[KX_TEXT_SIZE]) const {
    text[0] = '\0';
    if (AccSetCurSeries(acc, VisibleSeries(slice)) != E00_OK) return;
    if (AccSeriesItemAsString(acc, text, kItemLabel, lcid()) != E00_OK) text[0] = '\0';
  }
  // The height of a name as its column makes room for it, and of a value: by the nominal measure and a pixel
  // more, which holds the lines of every device's faces, so that a column holds as many labels on every
  // device; a device whose text stands taller still, as the bitmap device's built-in fonts may in a small
  // picture, gives its own height, so that its rows never cover one another.
  int32_t nameHeight(const char* text) const {
    const int32_t wrapAt = std::abs(vdScaleWidth(env(), saturate<int16_t>(kNameWidth)));
    return std::max<int32_t>(rowHeight(pieNameFont(graph), text, wrapAt),
                             measureText(env(), pieNameFont(graph), text, kNameWidth, 1).height);
  }
  int32_t valueHeight(const char* text) const {
    return std::max<int32_t>(rowHeight(pieValueFont(graph), text, 0),
                             measureText(env(), pieValueFont(graph), text, kUnwrappedWidth, 0).height);
  }
  int32_t rowHeight(const FontInst& font, const char* text, int32_t wrapAt) const {
    const int32_t height = nominalTextExtent(env(), font, text, wrapAt).height + 1;
    return std::abs(dvScaleHeight(env(), saturate<int16_t>(height)));
  }
};

// One label of a slice while it is worked out.
struct ClassicLabel {
  bool shown = false;
  int16_t code = 0;
  uint16_t object = 0;
  char text[KX_TEXT_SIZE] = "";
  FontInst* plainFont = nullptr;
  FontInst* font = nullptr;
  TextSize size;
  Point anchor{};
  Box box{};
  Box nominalBox{};  // where the label would stand at its nominal size
};

// Whether the label is shown in the columns beside the pie.
bool inColumn(const ClassicLabel& label) { return label.shown && label.code == kPlaceColumns; }

// The count of each quadrant, the clockwise start, and the room that names of more than one line take.
void LayoutPieLabelColumns(ClassicPie& pie, PieColumnLayout& layout) {
  Graph& graph = pie.graph;
  const uint16_t firstFlags = sliceLookOf(pie.acc, absoluteSeriesOf(pie.acc, 0)).wDataTextFlags;
  const bool values = firstFlags & kSliceValueLabel, names = firstFlags & kSliceNameLabel;
  if (!values && !names) return;
  constexpr int16_t kUnmeasured = 400;
  int32_t hv = values ? pie.valueHeight("1.234") : 0;
  int32_t hl = names ? pie.nameHeight("Wyanuary 1") : 0;
  if (hv == 0) hv = kUnmeasured;
  if (hl == 0) hl = kUnmeasured;
  const int32_t h = values && names ? hv + 200 + hl : values ? hv : hl;
  const int32_t t = pie.top - h / 4, b = pie.bottom + h / 4, c = (t + b) / 2, lines = (t - b) / h;

  // Names are measured only where a quadrant's labels stack upwards.
  const bool clockwise = pie.clockwise();
  auto stacksUp = [clockwise](int q) { return clockwise ? (q == 1 || q == 3) : (q == 0 || q == 2); };
  int32_t k[4] = {}, extra[4] = {};
  StdcRewind(pie.cursor.stack);
  double before = 0;
  const int n = AccSeriesCount(pie.acc);
  for (int slice = 0; slice < n; ++slice) {
    double after = before;
    StdcGetNext_Pie(pie.acc, pie.cursor.stack, &after, pie.values);
    if (after == before) continue;
    const bool hidden = sliceLookOf(pie.acc, absoluteSeriesOf(pie.acc, slice)).bHideSlice;
    if (!hidden && after >= before) {
      const double angle = pie.middleAngle(before, after);
      const int q = quadrantOf(angle);
      ++k[q];
      if (q == 0 && angle > layout.fTopAngle) {
        layout.fTopAngle = angle;
        layout.nTopSlice = static_cast<int16_t>(slice);
      }
      if (names && stacksUp(q)) {
        char text[KX_TEXT_SIZE];
        pie.seriesLabel(slice, text);
        const int32_t height = pie.nameHeight(text);
        if (height > hl) extra[q] += height + 10 - hl;
      }
    }
    before = after;
  }

  int32_t next[4], step[4];
  if (clockwise) {
    step[0] = -h, step[1] = h, step[2] = h, step[3] = -h;
    next[0] = t;
    const int32_t f0 = std::max(lines - k[0], 0);
    next[3] = f0 >= k[3] ? b + k[3] * h - h + extra[3] : f0 == 0 ? b - 1 : b + f0 * h + extra[3];
    next[2] = b;
    const int32_t f2 = std::max(lines - k[2], 0);
    next[1] = f2 >= k[1] ? t - k[1] * h + h - extra[1] : t - f2 * h - extra[1];
  } else {
    step[0] = h, step[1] = -h, step[2] = -h, step[3] = h;
    next[0] = t - k[0] * h + 3 * h / 2;
    next[1] = t + h / 2;
    next[2] = b + k[2] * h - h;
    next[3] = b;
    layout.topRow = saturate<int16_t>(next[1]);
  }
  layout.afSpread[0] = int{k[0] / 2} * kSpreadStep;
  layout.afSpread[2] = int{k[2] / 2} * kSpreadStep;

  // A clockwise quadrant with few labels starts them nearer the middle.
  if (clockwise) {
    const int32_t fits = (t - b) * 9 / 20 / h, depth = 2 * graph.look.pie.nPieDepth, ry = pie.ry;
    auto few = [&](int q) { return k[q] <= fits && k[q] < 4; };
    if (few(0)) next[0] = std::min(t, std::max(std::min(t, c + depth + h * k[0]), c + depth + ry + h));
    if (few(1))
      next[1] =
          std::min(t - h, std::max(std::min(t, c + depth + h / 2), c + depth + ry + h - h * (k[1] - 1)));
    if (few(2)) next[2] = std::min(c - ry, c - h * k[2]);
    if (few(3)) next[3] = std::min(h * k[3] + c - ry - h, c - h / 2);
  }
  for (int q = 0; q < 4; ++q) {
    layout.ayNext[q] = saturate<int16_t>(next[q]);
    layout.ayStep[q] = saturate<int16_t>(step[q]);
  }
}

// Whether quadrant q's column still has room for a label.
bool columnHasRoom(const ClassicPie& pie, const PieColumnLayout& layout, int q, bool valueLabel) {
  const int32_t next = layout.ayNext[q], step = layout.ayStep[q];
  switch (q) {
    case 0: return !(next - step < pie.bottom - 500);
    case 1:
      // Counter-clockwise slices fill the upper left column downwards from its top row, level with the top
      // row of the upper right one, and it ends where the lower left column's upward run would end.
      if (step < 0) return !(next + step < pie.bottom - 500);
      return valueLabel ? !(next + step > std::min<int32_t>(pie.top - 100 + step, kPageEdge))
                        : !(next > pie.top - 100);
    case 2: return !(next + step > pie.top + 500);
    default:
      // Counter-clockwise slices fill the lower right column upwards, no higher than the upper columns' top.
      if (step > 0) return !(next > layout.topRow);
      return !(next < pie.bottom - 500);
  }
}

// Moves the box out along the angle by half its size, and away from the pie's depth by `gap`.
void OffsetLabelBoxByAngle(Box& box, double angle, int16_t gap, uint16_t oblique) {
  const int32_t w = distanceBetween(box.left, box.right), h = distanceBetween(box.top, box.bottom);
  moveBox(box, truncate32(std::cos(angle) * w / 2), truncate32(std::sin(angle) * h / 2));
  if (oblique == 1) {
    if (angle > 0 && angle <= 3 * kPi / 4) moveBox(box, angle <= kPi / 4 ? gap / 3 : 0, gap / 2);
  } else if (angle > kPi && angle < kTwoPi) {
    moveBox(box, 0, -gap);
  }
}

struct ClassicSlice {
  int index;  // visible series
  AbsoluteSeries series;
  double angle;
  bool detached;
  double value;
  double share;          // of the walk: how large the slice is
  size_t drawn;          // its place among the pie's drawn slices
  bool largest = false;  // no other slice of the pie with labels is larger
};

// What the judging of a slice's labels finds: that the slice shows none, and leaves its column where it
// stands (a slice without labels, or one whose column rows are taken); that its labels give way, and its
// column moves on all the same; or that they find room.
enum class SliceRoom : uint8_t { none, givesWay, room };

class SliceLabels {
 public:
  SliceLabels(ClassicPie& pie, PieColumnLayout& layout, const ClassicSlice& slice)
      : pie_(pie),
        graph_(pie.graph),
        layout_(layout),
        slice_(slice),
        look_(sliceLookOf(pie.acc, slice.series)),
        q_(quadrantOf(slice.angle)) {}

  // Works out ahead of the drawing whether the labels of a slice that shows none in a column find room:
  // where the labels of two slices crowd, the one judged first keeps its place, and the walk judges the
  // larger slices first, so that a small slice's label gives way to a large one's and not the other way.
  // Column labels keep to the walk, since each column keeps its own rows apart as it is filled. Where
  // `deferEnds` holds, a turned label that would stand on its slice but for an end on the next one is left
  // to be judged again, with it clear, once every other slice's labels are judged (findRoom): answers
  // whether it was.
  bool judge(bool deferEnds) {
    if (!setUp() || inColumn(value_) || inColumn(name_)) return false;
    prepare();
    const std::optional<bool> room = findRoom(deferEnds);
    if (!room) return true;
    judged_ = *room ? SliceRoom::room : SliceRoom::givesWay;
    return false;
  }

  // Draws the labels, judged by judge() or, in a column, here in the walk's order, and moves the column on.
  Result judgeInColumnAndDraw() {
    const SliceRoom room = judged_ ? *judged_ : judgeInColumn();
    if (room == SliceRoom::none) return E00_OK;
    if (room == SliceRoom::givesWay) {
      advanceColumn();
      return E00_OK;
    }
    Result result = E00_OK;
    FontInst contrasted;
    // The colour is chosen where the labels were worked out.
    const FontInst* fonts[2] = {value_.shown ? fontOn(value_, contrasted) : nullptr, nullptr};
    FontInst nameContrasted;
    if (name_.shown) fonts[1] = fontOn(name_, nameContrasted);
    for (ClassicLabel* label : {&value_, &name_})
      if (label->shown) pie_.drawnAt(label->box);
    if (value_.shown) {
      keepValueOnPage(value_.box);
      FixupIfLabelWasMoved(&graph_, value_.object, id(), group(), &value_.box, value_.plainFont, pie_.env(),
                           value_.text);
      result =
          DrawLabel(pie_.env(), fonts[0], &value_.box, value_.text, value_.object, id(), group(), nullptr, 0);
    }
    if (name_.shown) {
      keepNameOnPage(name_.box);
      FixupIfLabelWasMoved(&graph_, name_.object, id(), group(), &name_.box, name_.plainFont, pie_.env(),
                           name_.text);
      LabelPlacement placement = labelPlacementFor(pie_.env(), name_.box, 1);
      holdNameLines(placement);
      result = DrawLabel(pie_.env(), fonts[1], &name_.box, name_.text, name_.object, id(), group(),
                         &placement, sizeof placement);
    }
    advanceColumn();
    const bool outside =
        (name_.shown && isOutsideCode(name_.code)) || (value_.shown && isOutsideCode(value_.code));
    if (outside && look_.bFeeler) result = drawFeeler();
    return result;
  }

 private:
  // The labels of a slice that judge() left to the walk: those of a column, or none.
  SliceRoom judgeInColumn() {
    if (!setUp()) return SliceRoom::none;
    // A slice without room in its column moves the column on all the same: the crowded quadrants of a
    // counter-clockwise pie start their columns below or above the room and reach it further on.
    if ((inColumn(value_) && !columnHasRoom(pie_, layout_, q_, true)) ||
        (inColumn(name_) && !columnHasRoom(pie_, layout_, q_, false)))
      return SliceRoom::givesWay;
    prepare();
    if (!columnRowsFree()) return SliceRoom::none;
    return findRoom(false).value_or(false) && columnClearOfOtherPies() ? SliceRoom::room
                                                                       : SliceRoom::givesWay;
  }

  // Reads which labels the slice shows and how; answers whether it shows any.
  bool setUp() {
    value_.shown = look_.wDataTextFlags & kSliceValueLabel;
    name_.shown = look_.wDataTextFlags & kSliceNameLabel;
    if (!value_.shown && !name_.shown) return false;
    value_.code = static_cast<int16_t>(graph_.look.pie.nValuePlace);
    name_.code = static_cast<int16_t>(graph_.look.pie.nNamePlace);
    const bool noDetect = graph_.work.bNoItemDetect != 0;
    value_.object = KX_OBJ_PIE_VALUE_LABEL;
    name_.object = noDetect ? KX_OBJ_NONE : KX_OBJ_PIE_NAME_LABEL;
    feelerObject_ = noDetect ? KX_OBJ_NONE : KX_OBJ_PIE_FEELER;
    stacked_ = value_.shown && name_.shown && value_.code == name_.code;
    explode_ = slice_.detached ? look_.nExplode / 100.0 : 0;
    return true;
  }
  // The labels' texts, fonts and sizes, and where they stand.
  void prepare() {
    if (value_.shown) prepareValue();
    if (name_.shown) prepareName();
    placeLabels();
  }

  // The font that an inside label is drawn in: in the stock black, in no frame, black or white, whichever
  // reads on every fill under it (readAs), where the values of dark slices stood black on them; the page
  // counts as a fill that black reads on, as every label beside its item keeps its black there, so that a
  // page left clear shows what a page of the host's colour shows. Where neither reads on all, one that
  // stands wholly within its slice's rim reads on the slice's fill, and one reaching past the rim keeps its
  // black. A colour of the host's is kept, and so is a label's beside the pie.
  const FontInst* fontOn(const ClassicLabel& label, FontInst& scratch) const {
    if (isOutsideCode(label.code) || !contrasted(label)) return label.font;
    const ReadAs read = readAs(label);
    if (!read.everywhere)
      return withinRim(label) ? pieLabelFontOn(graph_, label.font, scratch, id(), group()) : label.font;
    if (!read.white) return label.font;
    scratch = *label.font;
    scratch.color.colorIndex = KX_COLOR_INDEX_DIRECT;
    setRgb(scratch.color, kWhite);
    return &scratch;
  }
  // Whether the label's colour is chosen to read on what it stands on: it is in the stock black, in no frame.
  static bool contrasted(const ClassicLabel& label) {
    return label.font && inkedBlack(*label.font) && label.font->fancyBox.style == KX_FRAME_NONE;
  }
  // The fill under a point of the pie's plane: that of the slice drawn there, or none where the page shows,
  // beside the pie, in a ring's hole or where a slice is hidden.
  const AreaInst* fillAt(double x, double y) const {
    const uint16_t layout = graph_.look.type.nRiserLayout;
    const double hole = layout == KX_LAYOUT_RING || layout == KX_LAYOUT_PROPORTIONAL_RING
                            ? graph_.look.pie.nRingHole / 100.0
                            : 0;
    for (const DrawnSlice& slice : pie_.drawn) {
      const double ox = pie_.cx + pie_.rx * slice.detachment * std::cos(slice.angle),
                   oy = pie_.cy + pie_.ry * slice.detachment * std::sin(slice.angle);
      const double reach = reachOf(x, y, ox, oy);
      if (reach > 1 || reach < hole) continue;
      const double turn = std::atan2((y - oy) / pie_.ry, (x - ox) / pie_.rx) - slice.angle;
      if (std::fabs(std::remainder(turn, kTwoPi)) <= slice.half) return &slice.fill;
    }
    return nullptr;
  }
  // How the label reads: in white or in black, and whether that colour reads on every fill under its band
  // by the shared measure, told at every pixel (fillAt), the page as a fill that black reads on. The colour
  // that reads on its own slice's fill is tried first, then the other.
  struct ReadAs {
    bool white = false, everywhere = true;
  };
  // A slice's value and name stacked one over the other read as one block, and are judged together, in one
  // colour: judged apart, a name across a blue and a red slice printed white over its value in black,
  // which reached the page.
  ReadAs readAs(const ClassicLabel& label) const {
    if (stacked_ && value_.shown && name_.shown && !isOutsideCode(value_.code) && !isOutsideCode(name_.code))
      return readAs({&value_, &name_}, *label.font);
    return readAs({&label}, *label.font);
  }
  ReadAs readAs(std::initializer_list<const ClassicLabel*> labels, const FontInst& font) const {
    if (!(pie_.rx > 0 && pie_.ry > 0)) return {};
    Vector<std::pair<const AreaInst*, int>> fills;
    for (const ClassicLabel* label : labels) {
      const ValueLabels::Judged j = judged(*label);
      const BandGrid grid = gridOf(j);
      for (int i = 0; i < grid.along; ++i)
        for (int k = 0; k < grid.across; ++k) {
          const auto [x, y] = bandPoint(j, (i + 0.5) / grid.along, (k + 0.5) / grid.across);
          const AreaInst* fill = fillAt(x, y);
          const auto known = std::ranges::find(fills, fill, &std::pair<const AreaInst*, int>::first);
          if (known == fills.end())
            fills.emplace_back(fill, 1);
          else
            ++known->second;
        }
    }
    // A slice under an eighth of the band or less is not judged, nor the page under less than a twelfth: the
    // band holds the line's whole height and the corners of its box, which the glyphs seldom ink. Judged
    // there, the values of small pies, their ink wholly on their blue slices, stood black on them; the page
    // is judged from a twelfth, where a white "51" stood the end of its "1" on it.
    int points = 0;
    for (const auto& fill : fills) points += fill.second;
    std::erase_if(fills, [points](const auto& fill) {
      return fill.first ? fill.second * 8 <= points : fill.second * 12 < points;
    });
    const AreaInst* own = slice_.drawn < pie_.drawn.size() ? &pie_.drawn[slice_.drawn].fill : nullptr;
    const ColourThatReads read = colourThatReads(fills, font, own);
    return {read.white, read.everywhere};
  }
  // Whether every outside label's band stands two spaces of its font along its line and a lead across it
  // from every label drawn before it: set off its slice's middle, the ring's "58.3" stood under its name a
  // space from the pie's title, in a font a size larger, and read "58.3Whole city".
  bool apartFromOthers() const {
    return std::ranges::none_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      if (!label->shown || !isOutsideCode(label->code)) return false;
      const int16_t em = label->font->size;
      return pie_.shown.crowdsOnLine(judgedBand(*label), 2 * scaleLabelGap(env(), em, false),
                                     scaleLabelLead(em));
    });
  }
  // Whether every shown inside label's band, by the shared measure, stands within its slice's rim.
  bool insideLabelsWithinRim() const {
    return std::ranges::all_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      return !label->shown || isOutsideCode(label->code) || withinRim(*label);
    });
  }
  // Whether every shown label reads on a light page beside the pie: one in the stock black, which keeps its
  // black there, or one in a host's colour that contrasts with white as a text that reads must. Set beside
  // their rings, the white shares of the guide's commute rings at 320 by 240 stood unseen on the white page.
  bool readOnThePage() const {
    return std::ranges::all_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      if (!label->shown || contrasted(*label)) return true;
      AreaInst ink{};
      ink.color = label->font->color;
      resolveSchemeColor(graph_, ink.color);
      return ReadsOnFill(true, &ink);
    });
  }
  // Whether the pie stands alone, not in a grid: beside a pie of a grid, the room belongs to the titles and
  // labels of the pies about it, and a label that reads in no one colour on its slice keeps its place there
  // rather than take it.
  bool alone() const {
    return graph_.look.type.nGraphType == KX_TYPE_PIE_BAR || AccGroupsCount(pie_.acc) <= 1;
  }
  // Whether each end of every inside label, a quarter of its band, stands no more than a quarter on the
  // slices beside its own, as its first and last characters, which ink the end, then stand on its slice. A
  // label that stands on its slice at its place, but in no one colour that reads there, takes another share
  // of the radii only so: there a ring's "0.18" at 320 by 240 stood in black on its teal slice but for its
  // "0" on the purple slice beside it and its "8" on the blue one, on neither of which black reads, the ends
  // too little of its band to be judged for its colour.
  bool endsOnTheirSlice() const {
    return std::ranges::all_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      if (!label->shown || isOutsideCode(label->code)) return true;
      const ValueLabels::Judged j = judged(*label);
      const BandGrid grid = gridOf(j);
      std::array<int, 2> points{}, others{};
      for (int i = 0; i < grid.along; ++i)
        for (int k = 0; k < grid.across; ++k) {
          const double along = (i + 0.5) / grid.along;
          const int end = along < 0.25 ? 0 : along > 0.75 ? 1 : -1;
          if (end < 0) continue;
          ++points[size_t(end)];
          const auto [x, y] = bandPoint(j, along, (k + 0.5) / grid.across);
          if (!onOwnSlice(x, y) && reachOf(x, y, pie_.cx, pie_.cy) <= 1) ++others[size_t(end)];
        }
      return others[0] == 0 && others[1] == 0;
    });
  }
  // Whether a point of the pie's plane stands on the label's own slice, as drawn from its detached centre.
  bool onOwnSlice(double x, double y) const {
    const double ox = pie_.cx + pie_.rx * explode_ * std::cos(slice_.angle),
                 oy = pie_.cy + pie_.ry * explode_ * std::sin(slice_.angle);
    return reachOf(x, y, ox, oy) <= 1 &&
           std::fabs(std::remainder(std::atan2((y - oy) / pie_.ry, (x - ox) / pie_.rx) - slice_.angle,
                                    kTwoPi)) <= kPi * slice_.share;
  }
  // Whether every outside label's band, by the shared measure, stands clear of every slice.
  bool besideThePie() const {
    return std::ranges::all_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      if (!label->shown || !isOutsideCode(label->code)) return true;
      const ValueLabels::Judged j = judged(*label);
      const BandGrid grid = gridOf(j);
      for (int i = 0; i <= grid.along; ++i)
        for (int k = 0; k <= grid.across; ++k) {
          const auto [x, y] = bandPoint(j, double(i) / grid.along, double(k) / grid.across);
          if (fillAt(x, y)) return false;
        }
      return true;
    });
  }
  // Whether each shown inside label whose colour is chosen reads in one colour on everything under it.
  bool labelsRead() const {
    return std::ranges::all_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      if (!label->shown || isOutsideCode(label->code) || !contrasted(*label)) return true;
      return readAs(*label).everywhere;
    });
  }

  int16_t id() const { return slice_.series.id(); }
  int16_t group() const { return pie_.absoluteGroup.id(); }
  DrawEnv* env() const { return pie_.env(); }

  // The share of the radii at which an inside label of the code stands: in the middle of a ring's band for
  // code 0.
  double insideShare(int16_t code) const {
    const uint16_t layout = graph_.look.type.nRiserLayout;
    if (code == kPlaceInside && (layout == KX_LAYOUT_RING || layout == KX_LAYOUT_PROPORTIONAL_RING))
      return 0.5 + graph_.look.pie.nRingHole / 200.0;
    return 0.58;
  }

  Point anchorFor(int16_t code) const {
    double fx = insideShare_.value_or(insideShare(code)) + explode_, fy = fx;
    if (code == kPlaceOutside) {
      fx = 1.12 + outsideFurther_ + explode_;
      fy = 1.08 + outsideFurther_ + explode_;
      // Off its slice's middle, the label stands out along its own angle from the slice's detached centre.
      if (outsideAngle_) {
        const double a = *outsideAngle_, m = slice_.angle;
        return {pie_.cx + truncate32(pie_.rx * ((fx - explode_) * std::cos(a) + explode_ * std::cos(m))),
                pie_.cy + truncate32(pie_.ry * ((fy - explode_) * std::sin(a) + explode_ * std::sin(m)))};
      }
    }
    return {pie_.cx + truncate32(pie_.rx * fx * std::cos(slice_.angle)),
            pie_.cy + truncate32(pie_.ry * fy * std::sin(slice_.angle))};
  }
  // The angle along which an outside label stands out from its slice: the slice's middle, or another angle
  // of the slice that findRoom tries.
  double outsideAngle() const { return outsideAngle_.value_or(slice_.angle); }

  void prepareValue() {
    FormatPieValue(pie_.drawing, slice_.series, pie_.absoluteGroup, slice_.value, name_.object, value_.text);
    value_.plainFont = &pieValueFont(graph_);
    FontInst* font =
        FixupIfLabelWasHilited(&graph_, value_.object, id(), kAllGroupsOfSeries, value_.plainFont);
    value_.font = FixupIfLabelWasHilited(&graph_, value_.object, id(), group(), font);
    value_.size = measureText(env(), *value_.font, value_.text, kUnwrappedWidth, 0);
    if (stacked_) {
      valueTrim_ = stackTrim(value_.size.height);
      value_.size.height = wrap16(value_.size.height - valueTrim_);
    }
  }
  // How much lower than its text a stacked value's box of `height` stands: small name fonts leave the pair
  // less room between them.
  int32_t stackTrim(int32_t height) const {
    const uint16_t namePoints = pieNameFont(graph_).pointSize;
    int32_t trimmed = height;
    if (namePoints < 850) trimmed -= trimmed / 10;
    if (namePoints < 550) trimmed -= trimmed / 10;
    return height - trimmed;
  }

  // Widens the name's box as the device gets it to hold the lines that every device breaks the name into at
  // the names' width: a box as wide as the name measures on one device, which another counts a unit narrower,
  // broke "Organic (composted)" over two lines on the bitmap and in the SVG at 1920 by 1080, the second line
  // over its value, which stood under the one line measured. The box grows on the right, so that a line,
  // which the devices start at the box's left, keeps its place.
  void holdNameLines(LabelPlacement& placement) const {
    const int32_t wrapAt = std::abs(vdScaleWidth(env(), saturate<int16_t>(kNameWidth)));
    const int32_t need = brokenLabelExtent(env(), *name_.font, name_.text, wrapAt, 1).width + 1;
    if (int64_t{placement.box.right} - placement.box.left >= need) return;
    placement.box.right = saturate<int32_t>(int64_t{placement.box.left} + need);
  }

  void prepareName() {
    pie_.seriesLabel(slice_.index, name_.text);
    name_.plainFont = &pieNameFont(graph_);
    FontInst* font = FixupIfLabelWasHilited(&graph_, name_.object, id(), kAllGroupsOfSeries, name_.plainFont);
    name_.font = FixupIfLabelWasHilited(&graph_, name_.object, id(), group(), font);
    name_.size = measureText(env(), *name_.font, name_.text, kNameWidth, 1);
    name_.size.width = saturate<int16_t>(name_.size.width + 1);
  }

  // Places the labels, and places them once more at their nominal sizes for the judging of overlaps: an
  // outside label stands off the rim by half its size, which each device measures its own way, and the
  // nominal box lets every device leave out the same labels.
  // A stacked value's box is trimmed by the nominal measure there too: trimmed by each device's own, the
  // farm output's Lakes at 480 by 360 judged "Dairy 27.15" a few units higher in the SVG than on the bitmap
  // and cairo, and the SVG alone showed it, over the slice beside its own.
  void placeLabels() {
    const TextSize measured[2] = {value_.size, name_.size};
    const int32_t trim = valueTrim_;
    for (ClassicLabel* label : {&value_, &name_}) label->size = nominalSize(*label);
    if (stacked_) valueTrim_ = stackTrim(value_.size.height);
    placeMeasured();
    for (ClassicLabel* label : {&value_, &name_}) label->nominalBox = label->box;
    value_.size = measured[0];
    name_.size = measured[1];
    valueTrim_ = trim;
    placeMeasured();
  }

  // Whether the rows of the slice's column labels are clear of the labels that the other quadrant of its side
  // has set in the same column, which a crowded quadrant reaches: a label that would cover one of them finds
  // its column full, as one beyond the column's end does. The rows are judged at the height that the column
  // makes room for, which holds the text of every device, so that every device leaves out the same labels.
  // Keeps the rows of a slice that is drawn.
  bool columnRowsFree() {
    if (!inColumn(value_) && !inColumn(name_)) return true;
    const TextSize measured[2] = {value_.size, name_.size};
    if (value_.shown) value_.size.height = saturate<int16_t>(pie_.valueHeight(value_.text));
    if (name_.shown) name_.size.height = saturate<int16_t>(pie_.nameHeight(name_.text));
    placeMeasured();
    PieColumnLayout::Rows rows{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    for (const ClassicLabel* label : {&value_, &name_})
      if (inColumn(*label)) {
        rows.bottom = std::min<int32_t>(rows.bottom, label->box.bottom);
        rows.top = std::max<int32_t>(rows.top, label->box.top);
      }
    value_.size = measured[0];
    name_.size = measured[1];
    placeMeasured();
    const int partner = 3 - q_;  // the other quadrant of the same side
    for (const PieColumnLayout::Rows& other : layout_.taken[partner])
      if (rows.bottom < other.top && other.bottom < rows.top) return false;
    layout_.taken[q_].push_back(rows);
    return true;
  }

  // Whether the slice's column labels are clear of the labels drawn before them, as those of the pie beside
  // this one in a grid, whose column reaches across: judged, as other labels are, by their nominal bands.
  // Keeps the bands of labels that are drawn.
  bool columnClearOfOtherPies() {
    return keepAllClear(inColumn, [](const Box&) { return true; });
  }

  // Whether the slice's labels that `takes` picks are each clear of the labels drawn before them, judged by
  // their nominal bands, and stand where `stands` lets their bands stand: then keeps all their bands, for
  // the labels drawn after them, and else none.
  template <class Takes, class Stands>
  bool keepAllClear(const Takes& takes, const Stands& stands) const {
    Box bands[2];
    const ClassicLabel* kept[2] = {};
    int n = 0;
    for (const ClassicLabel* label : {&value_, &name_}) {
      if (!takes(*label)) continue;
      const Box band = judgedBand(*label);
      if (crowded(*label, band) || !stands(band)) return false;
      kept[n] = label;
      bands[n++] = band;
    }
    for (int i = 0; i < n; ++i) keep(*kept[i], bands[i]);
    return true;
  }

  // The gap that a label keeps along its line from the labels on that line: a value keeps a space of its
  // font, so that the values of neighbouring pies in a grid, which stand in rows across the pies, read as
  // two numbers and not as one ("1018571450.031094805487.84"); a name keeps none.
  int32_t lineGap(const ClassicLabel& label) const {
    return &label == &value_ ? valueLabelGap(env(), *label.font, label.text) : 0;
  }
  // The lead that a label keeps from the labels of other slices of its pie above and below it
  // (scaleLabelLead): a slice's value and name stand one over the other, and a neighbour's label a pixel
  // under them read on as one block of lines, "Lighting / 400 / Appliances / 2100", so that "400" could
  // belong to either name.
  static int32_t lineLead(const ClassicLabel& label) { return scaleLabelLead(label.font->size); }
  // How a label gives way, by the shared measure and its font's turn (ValueLabels): level, by its band down
  // to the tails of its text (withTails), so that the lead stands clear of its ink, keeping its gap along its
  // line; turned, as a turned data label, where turned values of neighbouring slices stood over one another
  // by up to 28 pixels.
  ValueLabels::Judged judged(const ClassicLabel& label) const {
    const Box level = withTails(ShownLabels::inked(env(), label.nominalBox, label.text, label.font->size),
                                label.text, label.font->size);
    ValueLabels::Judged judged = ValueLabels::judged(env(), *label.font, label.nominalBox, label.text, level);
    if (isLevel(*label.font)) judged.space = {lineGap(label), 0};
    return judged;
  }
  Box judgedBand(const ClassicLabel& label) const { return judged(label).band; }
  // The lead that a label keeps from the other slices' labels above and below it: its own turned one where
  // that is larger.
  int32_t sliceLead(const ClassicLabel& label, const ValueLabels::Judged& judged) const {
    return std::max(judged.space.lead, lineLead(label));
  }
  // Whether a label's band, by the shared measure, gives way to a label drawn before it: it covers one or
  // stands less than a pixel off it (crowdsValueLabel), or stands less than the lead above or below one; or
  // it covers the place of its pie's title, which waits for the labels of the pie beneath, or stands less
  // than a pixel off it, as the title, placed later, judges the labels before it.
  bool crowded(const ClassicLabel& label, const Box& band) const {
    const ValueLabels::Judged j = judged(label);
    const Box bounds = j.diagonal ? DiagonalLabels::bounds(env(), j.slanted) : j.band;
    return ValueLabels::crowds(env(), pie_.shown, pie_.diagonals, j) ||
           pie_.drawing.titleAhead.coversWithClearance(env(), bounds) || crossesConnector(bounds) ||
           (!j.diagonal && pie_.slices.crowdsOnLine(band, j.space.gap, sliceLead(label, j)));
  }
  // Whether a pie-bar's connector runs through the band, or within two pixels of it, where the connectors'
  // pieces would stop short of it: the line from the ring's foot to the bar's ran on either side of the
  // Organic slice's "Organic (composted)" at 800 by 600, and read as struck through it.
  bool crossesConnector(const Box& band) const {
    if (!pie_.drawing.pieBar || !pie_.cursor.bBarAnchors) return false;
    const int32_t px = std::abs(int32_t{dvScaleWidth(env(), 2)}),
                  py = std::abs(int32_t{dvScaleHeight(env(), 2)});
    const Box clear{
        saturate<int16_t>(band.left - px), saturate<int16_t>(std::max(band.top, band.bottom) + py),
        saturate<int16_t>(band.right + px), saturate<int16_t>(std::min(band.top, band.bottom) - py)};
    return std::ranges::any_of(
        pieBarConnectors(*pie_.drawing.pieBar, pie_.cursor), [&](const PieBarConnector& line) {
          return segmentThrough(toPoint(line.rim), toPoint(line.bar), clear).has_value();
        });
  }
  // Whether each shown label's band stands no lower than the pie's foot, clear of the room under it that
  // holds the pie's name in a grid.
  bool clearOfTheRoomBelow() const {
    return std::ranges::all_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      if (!label->shown) return true;
      const ValueLabels::Judged j = judged(*label);
      const Box bounds = j.diagonal ? DiagonalLabels::bounds(env(), j.slanted) : j.band;
      return std::min(bounds.top, bounds.bottom) >= pie_.cy - pie_.ry;
    });
  }
  // Whether each shown label's band is clear of the labels drawn before it, as keepAllClear judges it,
  // keeping none.
  bool clearOfOthers() const {
    return std::ranges::none_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      return label->shown && crowded(*label, judgedBand(*label));
    });
  }
  // Keeps a drawn label's band with its gap and lead, for the labels drawn after it.
  void keep(const ClassicLabel& label, const Box& band) const {
    const ValueLabels::Judged j = judged(label);
    ValueLabels::keep(pie_.shown, pie_.diagonals, j);
    if (!j.diagonal) pie_.slices.keep(band, ShownLabels::kNoOwner, j.space.gap, sliceLead(label, j));
  }

  // A single line's nominal size: as wide as the band its characters ink (ShownLabels::inked, by their
  // inkedAdvances) and one font height high. A wrapped text keeps its measured size.
  TextSize nominalSize(const ClassicLabel& label) const {
    if (!label.shown) return label.size;
    const int32_t em = std::abs(int32_t{label.font->size});
    if (label.size.height > 2 * em) return nominalLinesSize(label);
    const Box band =
        ShownLabels::inked(env(), Box{0, saturate<int16_t>(em), 0, 0}, label.text, label.font->size);
    TextSize size = label.size;
    size.width = saturate<int16_t>(distanceBetween(band.left, band.right));
    size.height = saturate<int16_t>(em);
    return size;
  }
  // A label broken over lines, which every device breaks alike, is as wide as its widest line as a raster
  // device sets it at the most (wholePixelLength), so that no device's ink reaches past it, and as high as
  // its lines by the shared measure: as each device measured it, the library loans' "E-books and
  // audiobooks" of two lines at 416 by 312 stood 79 units further out on cairo than in the SVG, and 210 units
  // higher on the bitmap, and the three left out different labels of the pies about it.
  TextSize nominalLinesSize(const ClassicLabel& label) const {
    const bool name = &label == &name_;
    const int32_t wrapAt = name ? std::abs(int32_t{vdScaleWidth(env(), saturate<int16_t>(kNameWidth))}) : 0;
    const NominalLines lines = nominalLabelLines(env(), *label.font, label.text, wrapAt, name ? 1 : 0);
    int32_t widest = 0;
    for (uint32_t i = 0; i < lines.count; ++i) {
      const std::string line(label.text + lines.line[i].offset, lines.line[i].length);
      const int32_t length = wholePixelLength(env(), *label.font, line.c_str());
      widest = std::max<int32_t>(widest, std::abs(int32_t{dvScaleWidth(env(), saturate<int16_t>(length))}));
    }
    TextSize size = label.size;
    if (lines.count == 0) return size;
    size.width = saturate<int16_t>(widest);
    const int32_t high = nominalTextExtent(env(), *label.font, label.text, wrapAt).height;
    size.height = saturate<int16_t>(std::abs(int32_t{dvScaleHeight(env(), saturate<int16_t>(high))}));
    return size;
  }

  void placeMeasured() {
    if (value_.shown) {
      value_.anchor = anchorFor(value_.code);
      placeLabel(value_);
    }
    if (name_.shown) {
      name_.anchor = anchorFor(name_.code);
      placeLabel(name_);
    }
    // The value stands under its name, its text a pixel below the name's box: a text set in a box trimmed
    // shorter than itself reaches past the box's top by half of what was trimmed, so the box moves down by
    // that half too. Set by its trimmed box alone, the ring of nine sources at 320 by 240 stood Wind
    // onshore's "24.7" a pixel into its name on the bitmap and cairo.
    if (stacked_) {
      moveBox(value_.box, 0, -(value_.size.height / 2 + valueTrim_ / 2 + dvScaleHeight(pie_.env(), 1)));
      moveBox(name_.box, 0, name_.size.height / 2);
      if (pairAsOne_ && value_.code == kPlaceOutside) setPairOutAsOne();
    }
  }
  // Sets a stacked name and value outside as one block: each set out from the anchor by half its own size,
  // the pair reaches back towards the pie by half a line, over the slices beside a thin one's at the pie's
  // top and foot. The block stands where a box of its size is set out, the pair kept as it stands.
  void setPairOutAsOne() {
    const Box pair{std::min(value_.box.left, name_.box.left), std::max(value_.box.top, name_.box.top),
                   std::max(value_.box.right, name_.box.right),
                   std::min(value_.box.bottom, name_.box.bottom)};
    const int32_t w = distanceBetween(pair.left, pair.right), h = distanceBetween(pair.top, pair.bottom);
    const Point at = anchorFor(kPlaceOutside);
    Box one{saturate<int16_t>(at.x - w / 2), saturate<int16_t>(at.y + h / 2), saturate<int16_t>(at.x + w / 2),
            saturate<int16_t>(at.y - h / 2)};
    OffsetLabelBoxByAngle(one, outsideAngle(), outsideGap(), graph_.pieExtras.bObliqueDepth);
    const int32_t dx = (int32_t{one.left} + one.right - pair.left - pair.right) / 2,
                  dy = (int32_t{one.top} + one.bottom - pair.top - pair.bottom) / 2;
    moveBox(value_.box, dx, dy);
    moveBox(name_.box, dx, dy);
  }

  // Labels that would cover one drawn before them, as the labels of small neighbouring slices do, give way.
  // Inside ones first go outside as labels of code 4 do, and give way where they would cover one there too,
  // or leave the pie's label box. Labels in columns stand where their code puts them: each column keeps its
  // own labels apart. Answers whether the labels are to be drawn, or none where `deferEnds` holds and a
  // turned inside label stood on its slice at some share but for an end of it on the next: sent outside, it
  // then finds room only where the labels of the other slices leave it, so that it takes no place of
  // theirs.
  std::optional<bool> findRoom(bool deferEnds) {
    const auto inside = [](const ClassicLabel& l) { return !l.shown || !isOutsideCode(l.code); };
    if (inColumn(value_) || inColumn(name_)) return true;
    const auto fits = [&](bool withinLabelBox) {
      return keepAllClear([](const ClassicLabel& l) { return l.shown; },
                          [&](const Box& band) {
                            return !withinLabelBox || (band.left >= pie_.left && band.right <= pie_.right &&
                                                       band.bottom >= pie_.bottom && band.top <= pie_.top);
                          });
    };
    const bool onTheirSlice = insideLabelsOnTheirSlice();
    // On a ring: on its slice, but across the ring's rim or the hole's edge.
    const bool acrossTheRim = !onTheirSlice && labelsOnTheirSlice(false, true, true);
    const auto standsAtItsCode = [&] { return insideLabelsOnTheirSlice() && labelsRead() && fits(false); };
    const auto standsSentOutside = [&] { return labelsOnTheirSlice(true) && fits(true); };
    // On a pie of a proportional grid smaller than its cell, which keeps the room of a pie of the largest
    // total about it: on its slice, but reaching past the rim onto the page, where the label tries the other
    // shares of the radii within the rim and then the page beside the pie, as a small ring's share does, and
    // else keeps its place. The power mix's "22.7" at 800 by 600 stood across Southland's pie of some 18
    // pixels, on two slices and the page.
    const bool pastTheRim =
        pie_.drawing.pieSmallerThanItsCell && onTheirSlice && !insideLabelsWithinRim() && readOnThePage();
    if (!pastTheRim && standsAtItsCode()) return true;
    if (!inside(value_) || !inside(name_)) return roomOutside(standsAtItsCode);
    // Whether the labels would stand here, on their slice and clear of the others, but for an end.
    const auto butForEnds = [&] {
      return !insideLabelsOnTheirSlice() && insideLabelsOnTheirSlice(false) && clearOfOthers();
    };
    bool endsOff = butForEnds();
    // An inside label that would stand more on other slices than on its own, or with an end on them, or on
    // fills where no one colour reads, tries the other shares of the radii along its slice's middle, the
    // nearest its own first, where it reads in one colour, before it goes outside.
    if (!onTheirSlice || !labelsRead() || pastTheRim) {
      std::array shares = std::to_array(kInsideShares);
      const double own = insideShare(value_.shown ? value_.code : name_.code);
      std::ranges::stable_sort(shares, {}, [own](double share) { return std::fabs(share - own); });
      for (const double share : shares) {
        insideShare_ = share;
        placeLabels();
        if (insideLabelsOnTheirSlice() && (!onTheirSlice || endsOnTheirSlice()) && labelsRead() &&
            fits(false))
          return true;
        endsOff = endsOff || butForEnds();
      }
      insideShare_.reset();
      // One that stands on its slice but for a colour that reads on all of it, and finds no share where one
      // does, stands outside where it finds room there, on the page in black, and else keeps its place: at
      // its place on a ring at 800 by 600, "Residual (incinerated)" stood in black half on its dark blue
      // slice and half on the page. So does one on a ring's slice that no share holds within the ring's band,
      // where the ring stands alone, or smaller than its cell in a proportional grid, which keeps the room of
      // a ring of the largest total about it, and there no lower than the ring's foot, over the room of its
      // name: the library loans' small rings set their shares across their rims, "69%" half on the page.
      // Elsewhere in a grid it keeps its place: moved beside their rings, the shares of 50 small rings at 333
      // by 201 took the room of the rings' names and of the shares of the rings after them.
      const bool besideTheRing = acrossTheRim && (alone() || pie_.drawing.ringSmallerThanItsCell);
      // In a grid of rings of one size, or on a proportional grid's largest ring, a share of a slice other
      // than the ring's largest stands beside the ring where it finds room there, no lower than the ring's
      // foot, over the room of its name, and where it reads on the page, and else keeps its place: at 320 by
      // 240 Central's "35.2" of the catalogue's rings stood across the rim, its "3" on the page. The largest
      // slice's share keeps its place, so that every ring shows the one it would.
      const bool besideInTheGrid =
          acrossTheRim && !besideTheRing && !alone() && !slice_.largest && readOnThePage();
      if (onTheirSlice || acrossTheRim) {
        const int16_t codes[2] = {value_.code, name_.code};
        sendOutside();
        // Judged by the ring's foot first: standing, they keep their bands for the labels after them.
        const auto standsBeside = [&] {
          return (!(besideTheRing || besideInTheGrid || pastTheRim) || alone() || clearOfTheRoomBelow()) &&
                 (!pastTheRim || besideThePie()) && standsSentOutside();
        };
        if ((alone() || besideTheRing || besideInTheGrid || pastTheRim) && roomOutside(standsBeside))
          return true;
        value_.code = codes[0];
        name_.code = codes[1];
        placeLabels();
        // A share across the rim reads against two fills, and one over a thin ring's whole band hides the
        // ring: where neither the band nor the page beside the ring holds it, it gives way. Northfield's
        // "12%" at 480 by 360 stood across its rim, beside the ring too low, and the mobile service's "63%"
        // at 320 by 240 over its whole ring of three pixels. In a grid of rings of one size, and on a
        // proportional grid's largest ring, it keeps its place where it finds no room beside the ring: left
        // out there, the values of every ring of a grid of 16 at 320 by 240 gave way.
        if (besideTheRing) return false;
        if (fits(false)) return true;
      }
    }
    if (deferEnds && endsOff) return std::nullopt;
    const int16_t codes[2] = {value_.code, name_.code};
    sendOutside();
    if (roomOutside(standsSentOutside)) return true;
    // The largest slice's labels, judged first, that find no room outside either keep their place where
    // they stand clear of the labels drawn before them, so that every pie shows what its largest slice is.
    if (!slice_.largest) return false;
    value_.code = codes[0];
    name_.code = codes[1];
    placeLabels();
    ownShare_ = 1;
    const bool onItsOwn = labelsOnTheirSlice(false, true, true);
    ownShare_ = 2;
    return onItsOwn && !largerThanThePie() && fits(false);
  }
  // Whether a shown inside label's band, by the shared measure, is both wider and taller than the pie, which
  // it would hide standing on it: Southland's "22.7" of the power mix at 320 by 240, over its pie of some
  // five pixels.
  bool largerThanThePie() const {
    return std::ranges::any_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      if (!label->shown || isOutsideCode(label->code)) return false;
      const Box& band = judged(*label).band;
      return std::abs(band.right - band.left) > 2 * pie_.rx && std::abs(band.top - band.bottom) > 2 * pie_.ry;
    });
  }

  void sendOutside() {
    for (ClassicLabel* label : {&value_, &name_})
      if (label->shown) label->code = kPlaceOutside;
  }
  // Whether the outside labels find room where `stands` lets them stand: where their code sets them out from
  // the slice's middle, or else set out beside the pie, a stacked name and value as one block
  // (setPairOutAsOne), from the middle and then along other angles of the slice, nearer the middle first,
  // within seven eighths of its half turn: at 800 by 600 the ring's Organic slice, a fifth of the ring at its
  // foot, gave way to the pie's title under its middle, and the thin Hazardous slice at its top, its value
  // reaching back over the slices beside its own. Leaves them placed where they stand, or where their code
  // sets them where they find no room.
  template <class Stands>
  bool roomOutside(const Stands& stands) {
    const auto reset = [&] {
      outsideAngle_.reset();
      outsideFurther_ = 0;
      pairAsOne_ = false;
      placeLabels();
    };
    reset();
    if (stands()) return true;
    pairAsOne_ = stacked_;
    constexpr int kAngleSteps = 8;
    const double step = kPi * slice_.share / kAngleSteps;
    // A slice whose steps move its label by less than a pixel along its rim is tried at its middle alone.
    const bool turns = step * pie_.rx >= std::abs(dvfScaleWidth(env(), 1.0));
    for (int k = 0; k < (turns ? 2 * kAngleSteps - 1 : 1); ++k) {
      const int off = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
      outsideAngle_.reset();
      if (off != 0) outsideAngle_ = slice_.angle + off * step;
      const bool beside = setBesideThePie();
      if (beside && apartFromOthers() && stands()) return true;
    }
    reset();
    return false;
  }
  // Places the outside labels out along their angle as little further than their code sets them as puts
  // them wholly beside the pie, by the shared measure, and no further than half the radii: answers whether
  // they stand so.
  bool setBesideThePie() {
    constexpr double kFurthest = 0.5;
    constexpr int kHalvings = 6;
    outsideFurther_ = 0;
    placeLabels();
    if (besideThePie()) return true;
    outsideFurther_ = kFurthest;
    placeLabels();
    if (!besideThePie()) return false;
    double near = 0, far = kFurthest;
    for (int i = 0; i < kHalvings; ++i) {
      outsideFurther_ = (near + far) / 2;
      placeLabels();
      (besideThePie() ? far : near) = outsideFurther_;
    }
    outsideFurther_ = far;
    placeLabels();
    return true;
  }

  // Whether each inside label, by the band of the shared measure, stands twice as much on its own slice as on
  // the others together, so that it reads as its own slice's: in proportional pies of a loan book at 800 by
  // 600 the "3" of a sliver of overdrafts stood at its place on the edge of the student loans beside it and
  // half over the mortgages, and read as student loans of 3. At its own place a label may reach past the rim
  // onto the page, on a ring only where neither the ring's band nor the page beside it has room for it
  // (findRoom); at another share it keeps within the rim.
  // `ends` as for onItsSlice.
  bool insideLabelsOnTheirSlice(bool ends = true) const { return labelsOnTheirSlice(false, ends); }
  // Sent outside, a label that reaches back over the pie stands so too: the named and valued sales of
  // sixteen regions at 800 by 600 set Region 9's "152", under its name above its pie, back over the pie with
  // a third of it on the slices beside its own.
  // On a ring an inside label also stands wholly within its slice's band, clear of the hole and within the
  // rim, unless `acrossTheRim`: the ring's band is narrow, and a share half over the rim or the hole read as
  // standing off its slice, the library loans' "69%" at 800 by 600 with its "6" on the page, white on white
  // "9%".
  bool labelsOnTheirSlice(bool sentOutside, bool ends = true, bool acrossTheRim = false) const {
    return std::ranges::all_of(std::array{&value_, &name_}, [&](const ClassicLabel* label) {
      if (!label->shown || (!sentOutside && isOutsideCode(label->code))) return true;
      const ValueLabels::Judged j = judged(*label);
      if (!acrossTheRim && !isOutsideCode(label->code) && onRing() && !withinRim(*label)) return false;
      return onItsSlice(j, ends && !isOutsideCode(label->code) && (j.diagonal || brokenOverLines(*label)));
    });
  }
  // Whether the pie is a ring.
  bool onRing() const {
    const uint16_t layout = graph_.look.type.nRiserLayout;
    return layout == KX_LAYOUT_RING || layout == KX_LAYOUT_PROPORTIONAL_RING;
  }
  // A name broken over lines is judged by the box its lines stand in, which a short line does not fill: the
  // council's "Social care for adults and children", broken after "and" on its slice at 800 by 600, stood
  // two thirds on its slice by its box, while its "children", under the box's first quarter, stood on the
  // schools' slice beside it. Each end of its box is judged as each end of a turned label is.
  static bool brokenOverLines(const ClassicLabel& label) {
    return kx::brokenOverLines(label.nominalBox, label.font->size);
  }
  // A point of the label's band, along it and across it from its start, each from 0 to 1.
  std::pair<double, double> bandPoint(const ValueLabels::Judged& judged, double along, double across) const {
    const Box& band = judged.band;
    if (!judged.diagonal)
      return {band.left + (band.right - band.left) * along, band.bottom + (band.top - band.bottom) * across};
    const DiagonalLabels::Band& slant = judged.slanted;
    const double up = slant.rising ? 1 : -1, halfRoot2 = 0.70710678118654752;
    const double a = (2 * along - 1) * slant.along, c = (2 * across - 1) * slant.across;
    return {dvfScaleWidth(env(), slant.x + (a - up * c) * halfRoot2),
            dvfScaleHeight(env(), slant.y + (up * a + c) * halfRoot2)};
  }
  // How many points along and across the label's band tell what stands under it: one a pixel, so that an
  // end of a few pixels on another slice is not missed between two of them at any size, and no fewer than
  // kBandPointsAcross by kBandPointsUp.
  struct BandGrid {
    int along, across;
  };
  BandGrid gridOf(const ValueLabels::Judged& judged) const {
    double length = 0, height = 0;
    if (judged.diagonal) {
      length = 2 * judged.slanted.along, height = 2 * judged.slanted.across;
    } else {
      const Box& band = judged.band;
      length = std::fabs(vdfScaleWidth(env(), saturate<int16_t>(distanceBetween(band.left, band.right))));
      height = std::fabs(vdfScaleHeight(env(), saturate<int16_t>(distanceBetween(band.bottom, band.top))));
    }
    const auto points = [](double pixels, int fewest) {
      return std::isfinite(pixels) ? std::clamp(static_cast<int>(std::ceil(pixels)), fewest, 4096) : fewest;
    };
    return {points(length, kBandPointsAcross), points(height, kBandPointsUp)};
  }
  // Where a point lies across the ellipse of the pie about the centre, made round, its rim at 1.
  double reachOf(double x, double y, double cx, double cy) const {
    return std::hypot((x - cx) / pie_.rx, (y - cy) / pie_.ry);
  }
  // Whether the label's band, by the shared measure, stands wholly within its slice's rim and clear of a
  // ring's hole, so that the slice is all that shows behind it: a value wider than a small pie, standing at
  // its own place, reaches past the rim onto the page.
  bool withinRim(const ClassicLabel& label) const {
    if (!(pie_.rx > 0 && pie_.ry > 0)) return false;
    const uint16_t layout = graph_.look.type.nRiserLayout;
    const double hole = layout == KX_LAYOUT_RING || layout == KX_LAYOUT_PROPORTIONAL_RING
                            ? graph_.look.pie.nRingHole / 100.0
                            : 0;
    const double ox = pie_.cx + pie_.rx * explode_ * std::cos(slice_.angle),
                 oy = pie_.cy + pie_.ry * explode_ * std::sin(slice_.angle);
    const ValueLabels::Judged j = judged(label);
    const BandGrid grid = gridOf(j);
    for (int i = 0; i <= grid.along; ++i)
      for (int k = 0; k <= grid.across; ++k) {
        const auto [x, y] = bandPoint(j, double(i) / grid.along, double(k) / grid.across);
        const double reach = reachOf(x, y, ox, oy);
        if (reach > 1 || reach < hole) return false;
      }
    return true;
  }
  // A label turned by 45 or 315 degrees is judged by its slanted band, which crosses its upright bounds
  // corner to corner: judged by those bounds, the 12-slice pie's "97310000" turned by 45 degrees at 320 by
  // 240 stood more than half on the slices beside its own. Where `ends` holds, each end of a turned label, a
  // quarter of its band, stands no more than twice as much on the other slices as on its own: a long one
  // runs across its slice's middle, so that it may stand two thirds on its slice with an end on the next,
  // as "194620000.75" on the same pie stood with its ".75" on the slice beyond its own.
  bool onItsSlice(const ValueLabels::Judged& judged, bool ends) const {
    const double rx = pie_.rx, ry = pie_.ry;
    if (!(rx > 0 && ry > 0)) return false;
    const double ox = pie_.cx + rx * explode_ * std::cos(slice_.angle),
                 oy = pie_.cy + ry * explode_ * std::sin(slice_.angle);
    const auto reach = [&](double x, double y, double cx, double cy) { return reachOf(x, y, cx, cy); };
    const auto at = [&](double along, double across) { return bandPoint(judged, along, across); };
    if (insideShare_)
      for (const double along : {0.0, 1.0})
        for (const double across : {0.0, 1.0}) {
          const auto [x, y] = at(along, across);
          if (reach(x, y, ox, oy) > 1) return false;
        }
    if (slice_.share >= 1) return true;
    const BandGrid grid = gridOf(judged);
    int own = 0, others = 0;
    std::array<int, 2> endOwn{}, endOthers{};
    for (int i = 0; i < grid.along; ++i)
      for (int j = 0; j < grid.across; ++j) {
        const double along = (i + 0.5) / grid.along;
        const auto [x, y] = at(along, (j + 0.5) / grid.across);
        // The points of each end of the band, a quarter of its length.
        const int end = along < 0.25 ? 0 : along > 0.75 ? 1 : -1;
        if (onOwnSlice(x, y)) {
          ++own;
          if (end >= 0) ++endOwn[size_t(end)];
        } else if (reach(x, y, pie_.cx, pie_.cy) <= 1) {
          ++others;
          if (end >= 0) ++endOthers[size_t(end)];
        }
      }
    const bool endsOnIt = !ends || (endOthers[0] <= 2 * endOwn[0] && endOthers[1] <= 2 * endOwn[1]);
    return own >= ownShare_ * others && endsOnIt;
  }

  void placeLabel(ClassicLabel& label) const {
    const int32_t w = label.size.width, h = label.size.height;
    int32_t y = label.anchor.y;
    if (label.code == kPlaceColumns) {
      y = layout_.ayNext[q_];
      const int32_t reach = truncate32(1.12 * pie_.rx);
      if (isLeftQuadrant(q_)) {
        const int32_t x0 = pie_.cx - reach;
        label.box.left = clampToEdge(std::max(x0 - w, -int32_t{kPageEdge}));
        label.box.right = saturate<int16_t>(x0);
      } else {
        const int32_t x0 = pie_.cx + reach;
        label.box.left = saturate<int16_t>(x0);
        label.box.right = clampToEdge(std::min(x0 + w, int32_t{kPageEdge}));
      }
    } else {
      label.box.left = saturate<int16_t>(label.anchor.x - w / 2);
      label.box.right = saturate<int16_t>(label.anchor.x + w / 2);
    }
    label.box.bottom = saturate<int16_t>(y - h / 2);
    label.box.top = saturate<int16_t>(y + h / 2);
    if (label.code == kPlaceOutside)
      OffsetLabelBoxByAngle(label.box, outsideAngle(), outsideGap(), graph_.pieExtras.bObliqueDepth);
  }
  int16_t outsideGap() const { return saturate<int16_t>(4 * graph_.look.pie.nPieDepth); }

  static void keepValueOnPage(Box& box) {
    if (box.left < -kPageEdge) moveBox(box, -kLabelEdge - box.left, 0);
  }
  static void keepNameOnPage(Box& box) {
    if (box.left < -kLabelEdge) moveBox(box, -kLabelEdge - box.left, 0);
    if (box.right > kLabelEdge) moveBox(box, kLabelEdge - box.right, 0);
    if (box.bottom < -kLabelEdge) moveBox(box, 0, -kLabelEdge - box.bottom);
    if (box.top > kLabelEdge) moveBox(box, 0, kLabelEdge - box.top);
  }

  // Every slice that gets this far moves its quadrant's column on, by more when the next name is taller
  // than one line.
  void advanceColumn() {
    int32_t next = layout_.ayNext[q_];
    const int32_t step = layout_.ayStep[q_];
    if (name_.shown && slice_.index + 1 < AccSeriesCount(pie_.acc)) {
      char text[KX_TEXT_SIZE];
      pie_.seriesLabel(slice_.index + 1, text);
      const int32_t taller = pie_.nameHeight(text) - pie_.nameHeight("Wxy");
      if (taller > 0) next += step < 0 ? -taller : taller;
    }
    layout_.ayNext[q_] = saturate<int16_t>(next + step);
  }

  Box feelerTarget() const {
    if (stacked_)
      return {std::min(value_.box.left, name_.box.left), std::max(value_.box.top, name_.box.top),
              std::max(value_.box.right, name_.box.right), std::min(value_.box.bottom, name_.box.bottom)};
    return name_.shown && isOutsideCode(name_.code) ? name_.box : value_.box;
  }

  Result drawFeeler() {
    const Box target = feelerTarget();
    const int32_t L = target.left, T = target.top, R = target.right, B = target.bottom;
    const int32_t mx0 = (R + L) / 2, my0 = (B + T) / 2;
    const double reach = 1 + explode_, a = outsideAngle();
    Point p = outsideAngle_
                  ? Point{pie_.cx + truncate32(pie_.rx * (std::cos(a) + explode_ * std::cos(slice_.angle))),
                          pie_.cy + truncate32(pie_.ry * (std::sin(a) + explode_ * std::sin(slice_.angle)))}
                  : Point{pie_.cx + truncate32(pie_.rx * reach * std::cos(a)),
                          pie_.cy + truncate32(pie_.ry * reach * std::sin(a))};
    p = {pie_.xDrawn(p.x), pie_.yDrawn(p.y)};
    Point points[4] = {p, p, p, p};
    int count = 3;
    const bool columns = inColumn(value_) || inColumn(name_);
    if (!columns) {
      const bool insideX = L < p.x && p.x < R, insideY = B < p.y && p.y < T;
      if (insideX) {
        if (!insideY) {
          const int32_t edge = p.y >= T ? T : B;
          points[1] = {mx0, p.y};
          points[2] = {mx0, edge};
        }
      } else if (p.x <= L) {
        points[1] = {p.x, my0};
        points[2] = {p.x < L - kFeelerShort ? L - kFeelerShort : L, my0};
      } else {
        points[1] = {p.x, my0};
        points[2] = {R + kFeelerShort < p.x ? R + kFeelerShort : R, my0};
      }
    } else {
      const bool left = isLeftQuadrant(q_);
      const bool beyond = isUpperQuadrant(q_) ? my0 < p.y : p.y < my0;
      if (beyond) {
        double& spread = layout_.afSpread[q_];
        const int32_t reachX = truncate32(pie_.rx * (1.1 + spread));
        const int32_t pixel = dvScaleWidth(env(), 1);
        int32_t x = pie_.xDrawn(left ? pie_.cx - reachX : pie_.cx + reachX);
        if (!left && L < x) x = L - pixel;
        if (left && x < R) x = R + pixel;
        points[1] = {x, p.y};
        points[2] = {x, my0};
        points[3] = {left ? R + dvScaleWidth(env(), 2) : L, my0};
        count = 4;
        spread += q_ == 1 ? kSpreadStep : -kSpreadStep;
      } else {
        points[1] = {p.x, my0};
        points[2] = {left ? R : L, my0};
      }
    }
    Point16 line[4];
    for (int i = 0; i < count; ++i)
      line[i] = {saturate<int16_t>(points[i].x), saturate<int16_t>(points[i].y)};
    LineInst* look =
        FixupIfLineWasHilited(&graph_, feelerObject_, id(), group(), &lineSlot(graph_, LineSlot::feeler));
    return DrawPolyline(env(), nullptr, look, nullptr, static_cast<int16_t>(count), line, feelerObject_, id(),
                        group(), nullptr, 0);
  }

  ClassicPie& pie_;
  Graph& graph_;
  PieColumnLayout& layout_;
  const ClassicSlice& slice_;
  const SliceLook& look_;
  const int q_;
  ClassicLabel value_, name_;
  uint16_t feelerObject_ = KX_OBJ_PIE_FEELER;
  bool stacked_ = false;
  int32_t valueTrim_ = 0;  // how much lower than its text a stacked value's box stands
  double explode_ = 0;
  std::optional<SliceRoom> judged_;     // by judge(), ahead of the walk
  std::optional<double> insideShare_;   // of the radii, where an inside label tries another place
  std::optional<double> outsideAngle_;  // where an outside label tries another angle of its slice
  bool pairAsOne_ = false;              // a stacked pair outside is set out as one block (setPairOutAsOne)
  double outsideFurther_ = 0;  // of the radii, how much further out than its code an outside label stands
  double ownShare_ = 2;  // how many times as much of an inside label stands on its own slice as on the others
};

// The walk counts a slice by its size, but its label shows the value with its sign.
double signedValue(ClassicPie& pie, int index, double size) {
  double raw = 0;
  if (pie.values)
    raw = pie.values[static_cast<size_t>(index) * static_cast<size_t>(AccGroupsCount(pie.acc)) +
                     static_cast<size_t>(pie.group.value())];
  else
    static_cast<void>(readValueAt(pie.acc, VisibleSeries(index), pie.group, 0, raw));
  return raw < 0 ? -size : size;
}

// Whether the slice's cell is empty: the walk counts it as a slice of no size, and its label read "0" for a
// value that the data does not hold (a branch that keeps no count of a kind showed "DVD 0" beside its pie).
// A value of 0 keeps its label. Asking leaves the accessor's current item where the walk had it.
bool emptyCell(ClassicPie& pie, int index) {
  if (pie.values) return false;
  double raw = 0;
  return readValueAt(pie.acc, VisibleSeries(index), pie.group, 0, raw) == EAC_NULLITEM;
}

}  // namespace

// A slice's value label and name label, judged ahead of the walk outside a column and in it within one,
// drawn with the feeler of an outside label.
Result DrawPieSliceLabels(SliceLabels& labels) { return labels.judgeInColumnAndDraw(); }

KxResult DrawPieLabelsClassic(PieDrawing& drawing, VisibleGroup group, int16_t top, int16_t left,
                              int16_t bottom, int16_t right, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                              PieCursor& cursor, const double* values) {
  DataAccessor& acc = *drawing.accessor;
  ClassicPie pie{drawing,
                 *drawing.graph,
                 acc,
                 top,
                 left,
                 bottom,
                 right,
                 cx,
                 cy,
                 rx,
                 ry,
                 group,
                 AccGroupsCon2Abs(acc, group),
                 cursor,
                 values};
  PieColumnLayout layout;
  LayoutPieLabelColumns(pie, layout);
  StackCursor& stack = cursor.stack;
  StdcRewind(stack);
  const double total = StdcGetTotal(stack);
  // The walk counts negative values by their size, as the slices do.
  double before = 0;
  for (int i = 0; i < layout.nTopSlice; ++i) StdcGetNext_Pie(acc, stack, &before, values);
  if (!(total > 0)) return E00_OK;

  const int n = AccSeriesCount(acc);
  const bool clockwise = pie.clockwise();
  bool wrapped = false;
  std::vector<ClassicSlice> slices;
  slices.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int index = clockwise ? (i + layout.nTopSlice) % n : i;
    if (!wrapped && index != i + layout.nTopSlice) {
      StdcRewind(stack);
      before = 0;
      wrapped = true;
    }
    const AbsoluteSeries series = absoluteSeriesOf(acc, index);
    double after = before;
    StdcGetNext_Pie(acc, stack, &after, values);
    const double angle = pie.middleAngle(before, after);
    const SliceLook& look = sliceLookOf(acc, series);
    bool detached = false;
    if (look.nExplode != 0 && std::fabs(kTwoPi * (after - before) - kTwoPi) > 0.001) {
      const double xShare = static_cast<double>(rx) / look.nExplode,
                   yShare = static_cast<double>(ry) / look.nExplode;
      detached = truncate32(xShare * std::cos(angle)) != 0 || truncate32(yShare * std::sin(angle)) != 0;
    }
    if (!look.bHideSlice && after >= before && !(after == before && emptyCell(pie, index))) {
      const double value = look.wDataTextFlags & kSliceShareForValue
                               ? StdcCurValueMapped(stack, 1)
                               : signedValue(pie, index, StdcCurValue(stack));
      slices.push_back({index, series, angle, detached, value, after - before, pie.drawn.size()});
      AreaInst fill{};
      if (const AreaInst* drawn = GetQDRColor(&pie.graph, series.id(), pie.absoluteGroup.id())) {
        fill.color = drawn->color;
        resolveSchemeColor(pie.graph, fill.color);
      } else {
        fill.color.colorIndex = KX_COLOR_INDEX_NONE;
      }
      pie.drawn.push_back({angle, kPi * (after - before), detached ? look.nExplode / 100.0 : 0, fill});
    }
    before = after;
  }

  double most = 0;
  for (const ClassicSlice& slice : slices) most = std::max(most, slice.share);
  for (ClassicSlice& slice : slices) slice.largest = slice.share >= most;

  // Each slice's value label and name label, with the feeler of an outside label, drawn in the walk's order
  // once the labels outside the columns have been judged, the larger slices' first.
  std::vector<SliceLabels> labels;
  labels.reserve(slices.size());
  for (const ClassicSlice& slice : slices) labels.emplace_back(pie, layout, slice);
  std::vector<size_t> bySize(slices.size());
  for (size_t i = 0; i < bySize.size(); ++i) bySize[i] = i;
  std::ranges::stable_sort(bySize, [&](size_t a, size_t b) { return slices[a].share > slices[b].share; });
  std::vector<size_t> deferred;
  for (const size_t i : bySize)
    if (labels[i].judge(true)) deferred.push_back(i);
  for (const size_t i : deferred) labels[i].judge(false);
  for (SliceLabels& slice : labels) KX_TRY(DrawPieSliceLabels(slice));
  return E00_OK;
}

}  // namespace kx
