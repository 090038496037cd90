// Fitting the laid-out 3D cube and the labels beside it into the layout's room: the labels' reach is
// estimated, then the view is moved sideways and, when moving is not enough, shrunk step by step.
#include "charts3d/cube_fitting.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "axes/numeric_scale.h"
#include "charts3d/scene_stages.h"
#include "charts3d/wall_labels.h"
#include "charts3d/wireframe.h"
#include "draw/generic/wrap.h"
#include "draw/nominal_text.h"
#include "draw/text_limits.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/objects.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The view actions and their amounts: a move of 8 virtual units per unit, a shrink by 1 / (1 + 0.008 a).
constexpr uint16_t kMoveLeft = 24, kMoveDown = 25, kMoveRight = 27, kMoveUp = 28, kShrink = 33;
constexpr int32_t kMoveUnit = 8;
// The screen offset is 16-bit, so one move goes at most so far.
constexpr int32_t kLongestMove = INT16_MAX / kMoveUnit;
// A tall cube is first lowered, by 16 cube units per unit of amount, down to three quarters of its height.
constexpr uint16_t kLowerCube = 13, kLowerAmount = 10;
constexpr int32_t kCubeUnit = 16, kLowerStep = kCubeUnit * kLowerAmount;
constexpr uint16_t kMoveAmount = 10, kRecentreAmount = 1, kShrinkAmount = 2;
constexpr int kMoveSteps = 50, kShrinkPasses = 500;
// A recentring stops when a move leaves the outline where it was, and at the latest after so many.
constexpr int kRecentreMoves = 4096;
constexpr int32_t kSmallestOutline = 5000;

constexpr int16_t kDefaultLabelExtent = 12000;
constexpr int32_t kLabelPad = 200;
// Of the group and series labels, the first so many are always measured, later ones only when longer.
constexpr int kAlwaysMeasured = 26;

struct Extent {
  int32_t width = 0, height = 0;
};

// A label's extent in virtual units as every device lays it out: broken within `limit` (virtual units) when
// `wrap`, where every device breaks it, its widest line as long as the common sans faces advance it, and its
// lines as high as the font's nominal line; at most as wide as the page, and in the size the walls set a font
// of none in. Measured by each device's own text, a cube fitted on cairo, whose lines are taller, stood
// otherwise than one fitted on the bitmap, and the walls then thinned their scales to other labels.
Extent sharedExtent(DrawEnv& env, const FontInst& drawn, const char* text, uint16_t limit, bool wrap) {
  FontInst font = drawn;
  if (font.size < 1) font.size = kSizeOfUnsizedFont;
  const NominalLines lines =
      nominalLabelLines(&env, font, text, wrap ? vdScaleWidth(&env, wrap16(limit)) : 0, wrap ? 1 : 0);
  int32_t widest = 0;
  for (uint32_t i = 0; i < lines.count; ++i) {
    const String line(text + lines.line[i].offset, lines.line[i].length);
    widest = std::max(widest, faceLength(&env, font, line.c_str()));
  }
  const double high = std::max<uint32_t>(lines.count, 1) * nominalLineAdvance(&env, font);
  return {dvScaleWidth(&env, saturate<int16_t>(std::min(widest, widthOf(env.destRect)))),
          truncate32(dvfScaleHeight(&env, high))};
}

// The wider and the taller of the labels of an axis's two ends. The limits of a logarithmic axis are
// exponents: the labels show their powers of ten.
Extent axisEndLabels(Graph& graph, DrawEnv& env, const AxisRecord& axis, AxisDataRecord& data,
                     uint16_t object, const FontInst& font) {
  Extent e;
  for (double limit : {axis.fScaleMax, axis.fScaleMin}) {
    if (data.bLogScale) limit = std::pow(10.0, limit);
    char text[KX_TEXT_SIZE];
    FormatAxisValueLabel(&graph, nullptr, limit, &data.labelFormat, data.nLabelFormat, text, object, 0);
    const Extent label = sharedExtent(env, font, text, kNoWidthLimit, false);
    e.width = std::max(e.width, label.width);
    e.height = std::max(e.height, label.height);
  }
  return e;
}

// Group labels run along z, series labels along x; the measuring is the same.
struct LabelRun {
  bool groups;
  int count(const DataAccessor& acc) const { return groups ? AccGroupsCount(acc) : AccSeriesCount(acc); }
  const FontInst& font(const Graph& graph) const {
    return graph.look.aWallLabel[groups ? kGroupWallLabels : kSeriesWallLabels].font;
  }
  // The base corner at this direction's far end.
  Point farEnd(Graph& graph) const {
    Point seriesEnd{}, common{}, groupEnd{};
    GetWireFrameLabelInfo(&graph, &seriesEnd, &common, &groupEnd);
    return groups ? groupEnd : seriesEnd;
  }
  Point commonCorner(Graph& graph) const {
    Point seriesEnd{}, common{}, groupEnd{};
    GetWireFrameLabelInfo(&graph, &seriesEnd, &common, &groupEnd);
    return common;
  }
  void select(DataAccessor& acc, int i) const {
    if (groups)
      AccSetCurGroups(acc, VisibleGroup(i));
    else
      AccSetCurSeries(acc, VisibleSeries(i));
  }
  void selectOther(DataAccessor& acc) const {
    if (groups)
      AccSetCurSeries(acc, VisibleSeries(0));
    else
      AccSetCurGroups(acc, VisibleGroup(0));
  }
  void text(DataAccessor& acc, char* out, uint32_t lcid) const {
    if (groups)
      AccGroupsItemAsString(acc, out, kItemLabel, lcid);
    else
      AccSeriesItemAsString(acc, out, kItemLabel, lcid);
  }
  // How many pitches of cube lie between the label and the cube's far edge.
  int pitchesBeyond(int i, int n) const { return groups ? n - i - 1 : i; }
};

// With `drop`, also how far the labels reach below the lower end of their edge: a label hangs from its slot,
// and a slot lies as much higher as it lies pitches up the edge from that end, so that of names along a
// rising edge only those near its foot reach below the cube.
void measureLabels(const LabelRun& run, Graph& graph, DrawEnv& env, DataAccessor& acc, int16_t* width,
                   int16_t* height, uint16_t useLimit, uint16_t flags, int32_t* drop = nullptr) {
  const uint16_t limit = useLimit ? static_cast<uint16_t>(std::max<int16_t>(*width, 0)) : kNoWidthLimit;
  *width = *height = 0;
  const int n = run.count(acc);
  const Point far = run.farEnd(graph), common = run.commonCorner(graph);
  const int32_t pitch = std::abs(far.x - common.x) / std::max(n, 1);
  const double rise = std::abs(double(far.y) - common.y) / std::max(n, 1);
  int32_t lowest = 0;
  const uint32_t lcid = GetGraphLCID(&graph);
  const FontInst& font = run.font(graph);
  run.selectOther(acc);
  int32_t widest = 0, tallest = 0;
  size_t longest = 0;
  for (int i = 0; i < n; ++i) {
    run.select(acc, i);
    char text[KX_TEXT_SIZE] = {};
    run.text(acc, text, lcid);
    const size_t length = std::strlen(text);
    if (i >= kAlwaysMeasured && length <= longest) continue;
    const Extent label = sharedExtent(env, font, text, limit, flags != 0);
    widest = std::max(widest, label.width - run.pitchesBeyond(i, n) * pitch);
    tallest = std::max(tallest, label.height);
    const int up = far.y < common.y ? run.pitchesBeyond(i, n) : n - 1 - run.pitchesBeyond(i, n);
    lowest = std::max(lowest, label.height - truncate32(up * rise));
    longest = std::max(longest, length);
  }
  *width = static_cast<int16_t>(std::clamp<int32_t>(widest, 0, INT16_MAX));
  *height = static_cast<int16_t>(std::clamp<int32_t>(tallest, 0, INT16_MAX));
  if (drop) *drop = lowest;
}

// How far the labels reach beyond the wireframe's outline on each side.
struct Margins {
  int32_t left, right;
  int32_t top, bottom;
};

// The wireframe's outline widened by the labels around it.
Rect labelledOutline(Graph& graph, Margins m) {
  Rect b{};
  GetWireFrameBounds(&graph, &b);
  b.left -= m.left;
  b.right += m.right;
  b.top += m.top;
  b.bottom -= m.bottom;
  return b;
}

// Repeats a move until an edge of the labelled outline has gone `distance`.
void moveBy(Graph& graph, Margins m, uint16_t action, int32_t distance, int32_t Rect::*edge) {
  const int32_t start = labelledOutline(graph, m).*edge;
  for (int step = 0; step < kMoveSteps; ++step) {
    Customize3DView(&graph, action, kMoveAmount);
    if (std::abs(labelledOutline(graph, m).*edge - start) >= distance) return;
  }
}

// Moves by small steps while `needed` holds, and stops when a move changes nothing.
template <class Needed>
void recentre(Graph& graph, Margins m, uint16_t action, Needed needed) {
  Rect b = labelledOutline(graph, m);
  for (int moves = 0; moves < kRecentreMoves && needed(b); ++moves) {
    Customize3DView(&graph, action, kRecentreAmount);
    const Rect after = labelledOutline(graph, m);
    if (after.left == b.left && after.right == b.right) return;
    b = after;
  }
}

void shrinkToFit(Graph& graph, Margins m, const Rect& t) {
  const Rect b0 = labelledOutline(graph, m);
  const int32_t sl = t.left - b0.left, sr = b0.right - t.right;
  for (int pass = 0; pass < kShrinkPasses; ++pass) {
    Customize3DView(&graph, kShrink, kShrinkAmount);
    recentre(graph, m, kMoveRight, [&](const Rect& b) { return b.right < t.right && b.left < t.left; });
    recentre(graph, m, kMoveLeft, [&](const Rect& b) { return b.right > t.right && b.left > t.left; });
    const Rect b = labelledOutline(graph, m);
    const bool large = b.right - b.left > kSmallestOutline && b.top - b.bottom > kSmallestOutline;
    if (!large || !(b.right > b0.right - sr || b.left < b0.left + sl)) return;
  }
}

// Lowers the cube and, when that is not enough, shrinks the view until the labelled outline is no taller
// than the room; then moves it up or down into the room.
bool fitHeight(Graph& graph, Margins m, const Rect& t) {
  const int32_t room = t.top - t.bottom;
  const auto tooTall = [&](const Rect& b) {
    const int32_t height = b.top - b.bottom;
    return height > room && height > kSmallestOutline && b.right - b.left > kSmallestOutline;
  };
  // Repeats an action while the outline is too tall and the action still changes it.
  const auto repeat = [&](uint16_t action, uint16_t amount, auto allowed) {
    bool acted = false;
    for (int pass = 0; pass < kShrinkPasses && allowed(); ++pass) {
      const Rect b = labelledOutline(graph, m);
      if (!tooTall(b)) break;
      Customize3DView(&graph, action, amount);
      acted = true;
      if (const Rect after = labelledOutline(graph, m); after.top == b.top && after.bottom == b.bottom) break;
    }
    return acted;
  };
  const int32_t& cubeHeight = graph.look.view3D.szCube.y;
  const int32_t lowest = cubeHeight * 3 / 4;
  bool acted = repeat(kLowerCube, kLowerAmount, [&] { return cubeHeight - kLowerStep >= lowest; });
  acted |= repeat(kShrink, kShrinkAmount, [] { return true; });
  const Rect b = labelledOutline(graph, m);
  const int32_t shift = b.top > t.top ? t.top - b.top : b.bottom < t.bottom ? t.bottom - b.bottom : 0;
  if (shift != 0) {
    const int32_t amount = (std::abs(shift) + kMoveUnit - 1) / kMoveUnit;
    Customize3DView(&graph, shift > 0 ? kMoveUp : kMoveDown,
                    static_cast<uint16_t>(std::min(amount, kLongestMove)));
    acted = true;
  }
  return acted;
}

// How wide the widest group and series names reach beyond the cube, and how high the tallest are.
struct NameExtents {
  int16_t groupWidth = kDefaultLabelExtent, groupHeight = kDefaultLabelExtent;
  int16_t seriesWidth = kDefaultLabelExtent, seriesHeight = kDefaultLabelExtent;
  // How far they reach below the lower ends of their edges.
  int32_t groupDrop = kDefaultLabelExtent, seriesDrop = kDefaultLabelExtent;
};

NameExtents measureNames(Graph& graph, DrawEnv& env, DataAccessor& acc, bool broken) {
  NameExtents e;
  // Broken, a name takes at most the default width, over as many lines as it needs.
  const uint16_t limit = broken ? 1 : 0, wrap = broken ? 1 : 0;
  measureLabels(LabelRun{true}, graph, env, acc, &e.groupWidth, &e.groupHeight, limit, wrap, &e.groupDrop);
  measureLabels(LabelRun{false}, graph, env, acc, &e.seriesWidth, &e.seriesHeight, limit, wrap,
                &e.seriesDrop);
  return e;
}

// The share of the room's width that names set on one line must leave the cube; where they would leave it
// less, they are measured broken over lines.
constexpr int32_t kCubeShareOfRoom = 4;  // a quarter

// The margins of the names that the cube is fitted beside first, and, where those are the names set on one
// line, the margins of the names broken over lines, which the cube is fitted beside too where the first fit
// leaves the room's height bare.
struct LabelMargins {
  Margins chosen;
  std::optional<Margins> broken;
};

LabelMargins labelMargins(Graph& graph, DrawEnv& env, DataAccessor& acc, const Rect& room) {
  Look& look = graph.look;
  DLObj& data = graph.dataLook;
  SetRawRange(&look.axisY1, &data.dataY1, 0);
  InitNumAxis(&look.axisY1, &data.dataY1, 0, 1, 0);
  const Extent values = axisEndLabels(graph, env, look.axisY1, data.dataY1, KX_OBJ_Y1_LABEL,
                                      look.aWallLabel[kLeftValueWallLabels].font);
  const int32_t vw = values.width + kLabelPad;
  // The series and group labels hang below the floor's front edges, set off from them by the records'
  // offsets; the value labels stand centred on the top of the walls.
  const auto offset = [&](int record) {
    return std::abs(int32_t{look.aWallLabel[record].nOffset}) * kWallLabelOffsetStep;
  };
  const auto margins = [&](const NameExtents& e) {
    const int32_t below =
        std::max(e.seriesDrop + offset(kSeriesWallLabels), e.groupDrop + offset(kGroupWallLabels));
    return Margins{std::max<int32_t>(e.seriesWidth - kLabelPad, vw + kLabelPad),
                   std::max<int32_t>(e.groupWidth - kLabelPad, vw + kLabelPad), values.height / 2 + kLabelPad,
                   below + kLabelPad};
  };
  if (Is3DScatterGraph(look.type.nGraphType)) {
    // The floor's scales are ranged as the scene ranges them, whatever an earlier layout or drawing left.
    Range3DAxis(graph, kCubeX);
    Range3DAxis(graph, kCubeZ);
    const Extent x = axisEndLabels(graph, env, look.axisX, data.dataX, KX_OBJ_AXIS3D_X_LABEL,
                                   look.aWallLabel[kSeriesWallLabels].font);
    const Extent z = axisEndLabels(graph, env, look.axisZ, data.dataZ, KX_OBJ_AXIS3D_Z_LABEL,
                                   look.aWallLabel[kGroupWallLabels].font);
    const auto padded = [](int32_t extent) {
      return static_cast<int16_t>(std::min<int32_t>(extent + kLabelPad, INT16_MAX));
    };
    return {margins({.groupWidth = padded(z.width),
                     .groupHeight = padded(z.height),
                     .seriesWidth = padded(x.width),
                     .seriesHeight = padded(x.height),
                     .groupDrop = padded(z.height),
                     .seriesDrop = padded(x.height)}),
            std::nullopt};
  }
  // Measured on one line, as the walls set a name that fits the page beside the cube: a name broken at the
  // default width here would leave the cube too little room for the name the walls then set whole. Long
  // names beside a small picture would so leave the cube a speck between them: there they are measured
  // broken at the default width, and the walls break them within the room the cube leaves them. Under the
  // cube a name keeps the room by which it hangs below its edge's foot.
  const Margins oneLine = margins(measureNames(graph, env, acc, false));
  const Margins broken = margins(measureNames(graph, env, acc, true));
  const int32_t width = room.right - room.left;
  if (width - (oneLine.left + oneLine.right) >= width / kCubeShareOfRoom) return {oneLine, broken};
  return {broken, std::nullopt};
}

// Moves and shrinks the view until the cube with labels of these margins about it fits the room.
bool fitBeside(Graph& graph, Margins m, const Rect& t) {
  bool acted = false, shrink = false;
  if (const Rect b = labelledOutline(graph, m); b.left < t.left) {
    const int32_t dl = t.left - b.left, dr = t.right - b.right;
    shrink |= dl > dr;
    if (const int32_t d = std::min(dl, dr); d > 0) {
      moveBy(graph, m, kMoveRight, d, &Rect::left);
      acted = true;
    }
  }
  if (const Rect b = labelledOutline(graph, m); b.right > t.right) {
    const int32_t dr = b.right - t.right, dl = b.left - t.left;
    shrink |= dr > dl;
    if (const int32_t d = std::min(dr, dl); d > 0) {
      moveBy(graph, m, kMoveLeft, d, &Rect::right);
      acted = true;
    }
  }
  if (shrink) {
    shrinkToFit(graph, m, t);
    acted = true;
  }
  // The labelled cube must fit the room's height as well as its width.
  acted |= fitHeight(graph, m, t);
  return acted;
}

// The share of the room's height that a cube fitted beside its names on one line may leave bare, above and
// below it, before the names are tried broken over lines.
constexpr int32_t kBareShareOfHeight = 10;  // a tenth

bool leavesHeightBare(Graph& graph, Margins m, const Rect& t) {
  const Rect b = labelledOutline(graph, m);
  const int32_t room = t.top - t.bottom;
  return room - (b.top - b.bottom) >= room / kBareShareOfHeight;
}

// The width of the cube's outline as the view now projects it.
int32_t outlineWidth(Graph& graph) {
  Rect b{};
  GetWireFrameBounds(&graph, &b);
  return b.right - b.left;
}

}  // namespace

void Measure3DGroupLabels(Graph* graph, DrawEnv* env, DataAccessor* acc, int16_t* width, int16_t* height,
                          uint16_t useLimit, uint16_t flags) {
  measureLabels(LabelRun{true}, *graph, *env, *acc, width, height, useLimit, flags);
}

void Measure3DSeriesLabels(Graph* graph, DrawEnv* env, DataAccessor* acc, int16_t* width, int16_t* height,
                           uint16_t useLimit, uint16_t flags) {
  measureLabels(LabelRun{false}, *graph, *env, *acc, width, height, useLimit, flags);
}

uint16_t Adjust3DCube(Graph* graph, DrawEnv* env, DataAccessor* acc, Rect* target) {
  if (!graph || !env || !acc || !target) return 0;
  // A view restored or loaded unchecked may lie where the fitting's sums would carry out; it is left as it
  // is.
  if (!IsViewInRange(*graph)) return 0;
  // The outline must follow the view: a wireframe left on the screen would answer its old corners.
  graph->look.view3D.bWireframeShown = 0;
  const Rect& t = *target;
  const LabelMargins m = labelMargins(*graph, *env, *acc, t);
  // A cube fitted beside long names on one line may stand within a strip of its room, the rows above and
  // below it bare: twelve names of 30 characters at 320 by 240 kept the bars within 80 pixels across, with
  // 69 bare rows under them. There it is fitted beside the names broken over lines too, and keeps the
  // larger fit; the walls then break the names that would leave the page.
  const View3D start = graph->look.view3D;
  bool acted = fitBeside(*graph, m.chosen, t);
  if (m.broken && leavesHeightBare(*graph, m.chosen, t)) {
    const View3D besideOneLine = graph->look.view3D;
    const int32_t oneLineWidth = outlineWidth(*graph);
    graph->look.view3D = start;
    const bool actedBroken = fitBeside(*graph, *m.broken, t);
    if (outlineWidth(*graph) > oneLineWidth)
      acted = actedBroken;
    else
      graph->look.view3D = besideOneLine;
  }
  return acted ? 1 : 0;
}

}  // namespace kx
