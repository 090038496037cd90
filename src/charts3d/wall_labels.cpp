// The scale labels of a 3D scene. Each of four wall label records labels one axis along one edge of the
// cube: the label's slot on the edge is projected, the font is fitted to the room the projection leaves, and
// the label is set beside the edge on the side that the edge's direction on the screen gives.
#include "charts3d/wall_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <string_view>

#include "axes/numeric_labels.h"
#include "axes/scale_labels.h"
#include "charts3d/auto_fit.h"
#include "charts3d/risers.h"
#include "charts3d/scene_stages.h"
#include "charts3d/transform.h"
#include "draw/cancellation.h"
#include "draw/font_fit.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/axis_identity.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr double kLabelLength = 1000.0;  // the scale labels' positions are thousandths of their axis
constexpr int16_t kNoPosition = -1;
constexpr int16_t kFittedMin = 600, kFittedMax = 2800;  // one label fitted to its room
constexpr int16_t kCommonMin = 850, kCommonMax = 1800;  // all labels of a record in one size
constexpr int32_t kRoomInset = 500;                     // virtual units
constexpr double kFlat = 15, kSteep = 75;               // degrees from an axis of the screen
constexpr char kRedMark = '|';
constexpr int kFloorStarts = 16;  // the labels a thinned floor scale may count its step from
// How much nearer, in lines of its font, each floor label stands to one of its own scale than to any of the
// other's where a number labels the floor's front corner: with less, a reader could take either for the
// other's, as the snow piste's "280" would stand as near the across scale's "250" as its own "160".
constexpr double kReadsAsOwn = 0.25;

enum class FitMode { width, height, smaller };

// Which axis a record labels, under which object, from which corner of the cube.
struct LabelEdge {
  uint16_t axis;
  uint16_t objectId;
};
constexpr LabelEdge kEdges[] = {{kCubeX, KX_OBJ_AXIS3D_X_LABEL},
                                {kCubeZ, KX_OBJ_AXIS3D_Z_LABEL},
                                {kCubeY, KX_OBJ_AXIS3D_Y_LEFT_LABEL},
                                {kCubeY, KX_OBJ_AXIS3D_Y_RIGHT_LABEL}};

constexpr AxisId kAxisIds[] = {AxisId::x, AxisId::y1, AxisId::z};

Point3D edgeStart(const View3D& view, int record) {
  switch (record) {
    case kSeriesWallLabels: return {0, -view.szWall.y, 0};
    case kGroupWallLabels: return {view.szCube.x - view.szWall.x, -view.szWall.y, 0};
    case kLeftValueWallLabels: return {-view.szWall.x, 0, 0};
    default: return {view.szCube.x - view.szWall.x, 0, view.szCube.z};
  }
}

bool isNumericAxis(const Graph& graph, uint16_t axis, const NumericAxes3D& numeric) {
  if (IsScatterGraph(const_cast<Graph*>(&graph))) return true;
  return axis == kCubeY || (axis == kCubeX && numeric.x) || (axis == kCubeZ && numeric.z);
}

// The label's extent in device units, each at least 1.
Point MeasureWallLabel(DrawEnv& env, const char* text, const FontInst& font) {
  const char* labels[] = {text, nullptr};
  int16_t width = 0, height = 0;
  GetLabelDimensions(&env, labels, &font, &width, &height);
  Point size{width, height};
  vdScalePoint(&env, &size);
  return {std::max(size.x, int32_t{1}), std::max(size.y, int32_t{1})};
}

// With `fit`, a record that sizes itself takes the size that fills `room` (virtual units); without it, a
// record of one common size takes that. Answers the text's extent in the resulting font.
Point FitWallLabelFont(DrawEnv& env, WallLabelRec& record, const char* text, Point room, FitMode mode,
                       bool fit) {
  FontInst& font = record.font;
  if (fit) {
    const Point size = MeasureWallLabel(env, text, font);
    vdScalePoint(&env, &room);
    if (record.bAutoSize) {
      const double sx = double(font.size) / size.x * room.x;
      const double sy = double(font.size) / size.y * room.y;
      const double fitted = mode == FitMode::width ? sx : mode == FitMode::height ? sy : std::min(sx, sy);
      font.size = std::clamp(truncate16(fitted), kFittedMin, kFittedMax);
    }
    record.nFittedSize = font.size;
  } else if (record.bCommonSize && record.bAutoSize) {
    font.size = record.nFittedSize;
  }
  return MeasureWallLabel(env, text, font);
}

// Whether a numeric floor scale's step counts from the last label of its list: as a value scale's, a floor
// scale's step counts from its minimum, or from 0 where the scale ends at 0 (countsLabelsFromFarEnd), and
// the depth scale, descending, lists its minimum last. Counted from its first label, the depth scale of 0 to
// 100 by 10, thinned to one label in three on a small chart, read "10 40 70 100": it steps from 100, as
// though its range did not start at 0. It reads "0 30 60 90".
bool floorStepFromLast(const Graph& graph, int record) {
  if (record != kSeriesWallLabels && record != kGroupWallLabels) return false;
  return countsLabelsFromFarEnd(graph.look.*axisIdentity(kAxisIds[kEdges[record].axis]).record);
}

// Label `index` of a numeric floor scale of `n` labels as its step counts it: from the end at which the step
// starts (floorStepFromLast).
int countedAlongStep(const Graph& graph, int record, int index, int n) {
  return floorStepFromLast(graph, record) ? n - 1 - index : index;
}

// Whether the label step of the record's axis, counted from label `from`, leaves out the label counted
// `counted`: a value scale's step counts both ways from `from`, a floor scale's on from it.
bool leftOutByStep(const Graph& graph, int record, int counted, int from) {
  const int step = (graph.look.*axisIdentity(kAxisIds[kEdges[record].axis]).record).nLabelStep;
  if (step <= 0) return false;
  const int apart = counted - from;
  if (record == kLeftValueWallLabels || record == kRightValueWallLabels)
    return (apart % step + step) % step != 0;
  return apart < 0 || apart % step != 0;
}

// Where along the projected slot the label stands (0 at s1, 1 at s2), how it sits to it, and which corner
// of its box touches the anchor.
struct Placement {
  double angle = 0;  // of the edge on the screen, degrees 0 to 360
  double t = 0;
  int corner = 1;  // 1 to 4: the box lies to the upper right, lower right, lower left, upper left... of y up
};

Placement place(double dx, double dy, double length, int32_t w, int32_t h, bool middleOfSteep) {
  Placement p;
  const double sinA = dy / length, cosA = dx / length;
  p.angle = std::asin(std::clamp(sinA, -1.0, 1.0)) * 180.0 / std::numbers::pi;
  if (cosA < 0) p.angle = 180 - p.angle;
  if (p.angle < 0) p.angle += 360;
  p.corner = sinA >= 0 ? (cosA >= 0 ? 1 : 2) : (cosA < 0 ? 3 : 4);
  double a = p.angle;
  while (a > 90) a -= 90;
  const bool swapped = p.corner == 2 || p.corner == 4;
  const double across = swapped ? h : w, up = swapped ? w : h;
  if (a < kFlat)
    p.t = (length - across) / (2 * length);
  else if (a <= kSteep)
    p.t = middleOfSteep ? 0.5 : a / 90;
  else
    p.t = (length + up) / (2 * length);
  return p;
}

// The box of the label from its anchor point, y up, by the corner that touches the point.
Rect labelRect(Point at, int corner, int32_t w, int32_t h) {
  Rect r{at.x, at.y, at.x, at.y};
  switch (corner) {
    case 1: r.right = at.x + w, r.bottom = at.y - h; break;
    case 2: r.right = at.x + w, r.top = at.y + h; break;
    case 3: r.left = at.x - w, r.top = at.y + h; break;
    default: r.left = at.x - w, r.bottom = at.y - h; break;
  }
  return r;
}

// A numeric floor scale's end at the foot of a value scale, which that scale's label there would stand on
// (floorEndsOfSide): its band grown by half a line, and its text.
struct FloorEnd {
  Box band{};
  String text;
  // The floor's label that stands in the value scale's column by its foot (runsOnFromFoot): the band reaches
  // a blank line toward the foot, and the foot slides off it whatever its text. On the foot itself
  // (LabelCall::twinFoot): a floor number of any text in its column within a line of it gives way.
  bool column = false;
};

struct LabelCall {
  DrawEnv& env;
  Graph& graph;
  DataAccessor& acc;
  int record;
  bool numeric;
  // The labels drawn so far, of this record and of those drawn before it, and the boxes of the axis titles:
  // a later label may not cover one.
  ShownLabels& shown;
  // When set, the labels are not drawn: those that would be are found here.
  WallLabelsFound* found = nullptr;
  // The bands of this record's labels that gave way to a label of the other kind (a name or a number of
  // another record): the record's later labels give way to them as to those shown, so that the rest of the
  // scale stands as it would with them.
  ShownLabels* standIns = nullptr;
  // Both scales of the floor are numeric: they end together at its front corner.
  bool floorInNumbers = false;
  int countedFrom = 0;  // the label from which the axis's label step counts
  // The record's labels, where their slots follow from the list's positions (`listed`) or from their
  // indexes: a name broken over lines keeps clear of its neighbours' slots.
  const ScaleLabels* list = nullptr;
  bool listed = false;
  // How many labels the list holds: one fewer than its slots (ScaleLabels::count), as every builder makes a
  // slot more than the labels it writes.
  int labelCount() const { return list ? list->count - 1 : 0; }
  // The record's number at the floor's front corner may show: it stands on its step (cornerOnStep) and reads
  // as its own scale's; and the scale that labels that corner, for which it gives way there
  // (Find3DFloorCorner).
  bool showsCorner = false;
  const FloorCorner* corner = nullptr;
  // Where set, the only labels of the record that may show (evenlyStepped): the others give way.
  const Vector<int>* evenOnly = nullptr;
  // Where set, the floor scale's ends that the record's labels slide off (slideOffFloorEnds).
  const Vector<FloorEnd>* floorEnds = nullptr;
  // Where set, the value scale's foot of its side, which a floor number of the same text in its column
  // gives way to (givesWayToTwinFoot).
  const FloorEnd* twinFoot = nullptr;
  // Where set, the screen triangles of a surface's top, which a value label moves off (offTheSurface), and
  // the box that the scale's labels take as they stand, within which it moves.
  const Vector<std::array<Point16, 3>>* surface = nullptr;
  const Rect* surfaceRoom = nullptr;
};

// Whether a label at `position` of a floor record stands at the floor's front corner: the series scale's
// last, the depth scale's first.
bool isFloorCorner(int record, int16_t position) {
  if (record == kSeriesWallLabels) return position == int16_t(kLabelLength);
  return record == kGroupWallLabels && position == 0;
}

// The series scale ends at the floor's front corner and the depth scale, which runs from the front, starts
// there: where both are numeric, each scale's number there is its end, which shows where it stands on the
// scale's step and reads as its own scale's. One scale labels the corner (Find3DFloorCorner); the other's
// number there gives way to it where the two would cover or crowd one another, as a number of one scale
// gives way to one of another.
bool leftOutAtFloorCorner(const LabelCall& call, int16_t position) {
  return call.floorInNumbers && !call.showsCorner && isFloorCorner(call.record, position);
}

// The slot of a label of the record on the screen, from s1 to s2 (virtual units).
void slotOnScreen(Graph& graph, int record, int index, int16_t position, Point16& s1, Point16& s2) {
  const uint16_t axis = kEdges[record].axis;
  int32_t start = 0, width = 0;
  GetWallLabelSlot(graph, axis, index, position, start, width);
  Point3D p1 = edgeStart(graph.look.view3D, record), p2 = p1;
  along(p1, axis) = start;
  along(p2, axis) = start + width;
  s1 = screenPointOf(graph, p1), s2 = screenPointOf(graph, p2);
}

// The label's box beside its projected slot from s1 to s2, `extent` wide and high (virtual units), y up, and
// the corner of it that touches the slot.
Rect labelBox(const LabelCall& call, Point16 s1, Point16 s2, Point extent, int& touching) {
  Graph& graph = call.graph;
  const View3D& view = graph.look.view3D;
  const LabelEdge edge = kEdges[call.record];
  double dx = double(s2.x) - s1.x, dy = double(s2.y) - s1.y;
  double length = std::hypot(dx, dy);
  const bool collapsed = length == 0;
  if (collapsed) {
    // Too many labels for the edge, or the edge seen end on: its direction as a whole, at the slot's start.
    const CubeRecord& cube = *graph.work.pCube;
    Point3D e1 = edgeStart(view, call.record), e2 = e1;
    along(e1, edge.axis) = along(cube.margin, edge.axis) / 2;
    along(e2, edge.axis) = along(e1, edge.axis) + along(cube.plotSize, edge.axis);
    const Point16 w1 = screenPointOf(graph, e1), w2 = screenPointOf(graph, e2);
    dx = double(w2.x) - w1.x, dy = double(w2.y) - w1.y;
    length = std::hypot(dx, dy);
    if (length == 0) dx = 1, dy = 0, length = 1;
  }
  const bool onLeftValues = call.record == kLeftValueWallLabels;
  const bool middleOfSteep = onLeftValues || call.record == kRightValueWallLabels || IsScatterGraph(&graph);
  Placement p = place(dx, dy, length, extent.x, extent.y, middleOfSteep);
  if (collapsed) p.t = 0;

  const double sx = double(s2.x) - s1.x, sy = double(s2.y) - s1.y;
  const Point anchor = onLeftValues ? Point{truncate32(s2.x - p.t * sx), truncate32(s2.y - p.t * sy)}
                                    : Point{truncate32(s1.x + p.t * sx), truncate32(s1.y + p.t * sy)};
  const double perp = (p.angle < 90 ? p.angle + 270 : p.angle - 90) * std::numbers::pi / 180.0;
  const double offset = double(kWallLabelOffsetStep) * graph.look.aWallLabel[call.record].nOffset;
  const int32_t ox = truncate32(std::cos(perp) * offset), oy = truncate32(std::sin(perp) * offset);
  const Point at{onLeftValues ? anchor.x - ox : anchor.x + ox, anchor.y + oy};
  static constexpr int kLeftValueCorners[] = {3, 4, 1, 2};
  const int corner = onLeftValues ? kLeftValueCorners[p.corner - 1] : p.corner;
  touching = corner;
  return labelRect(at, corner, extent.x, extent.y);
}

// The owner by which the labels of a record are kept among those shown: a numeric record's by its record, a
// record of names by one of its own after them.
constexpr int kNamesOwner = kRightValueWallLabels + 1;
int ownerOf(const LabelCall& call) { return call.numeric ? call.record : kNamesOwner + call.record; }

// How far apart a label of the font of height `em` stands at the least, across and up, in the virtual units
// that measure widths and heights, from a label of another record, kept by `other` (ownerOf), where the two
// share a column or a line (`inLine`) or not; nothing where the two are not of the pair asked for, a name and
// a number (`ofOtherKind`) or two numbers. Numbers of two scales: half a line in a column or a line, where
// one would read on from the other's; else half the height that its digits ink (half the band a label is
// judged by), where half a line left out the floor's "0" seven pixels off the foot of the value scale's
// "135", plainly the first of its own row, and the floor's scale then showed no start. A number and a name:
// a space of the font, as neighbours on a scale keep, where the value scale's "0" a pixel over the floor's
// name "0 m N" read as one label with it. Two names are judged only by their bands' cover: a name reads as
// its axis's.
std::optional<Point> apartFrom(const LabelCall& call, int16_t em, int other, bool inLine, bool ofOtherKind) {
  const bool name = !call.numeric, otherName = other >= kNamesOwner;
  if (ofOtherKind != (name != otherName) || (name && otherName)) return std::nullopt;
  const DrawEnv& env = call.env;
  em = saturate<int16_t>(std::abs(int32_t{em}));
  if (ofOtherKind) return Point{scaleLabelGap(&env, em, false), scaleLabelLead(em)};
  const int16_t half = halfInkedHeight(em);
  if (inLine) return Point{truncate32(dvfScaleWidth(&env, vdfScaleHeight(&env, em)) / 2), em / 2};
  return Point{truncate32(dvfScaleWidth(&env, vdfScaleHeight(&env, half))), half};
}

bool withinPage(const DrawEnv& env, const Rect& r) {
  const Rect& page = env.virtualRect;
  return r.left >= page.left && r.right <= page.right && r.bottom >= page.bottom && r.top <= page.top;
}

// A label as it is drawn: its box (virtual units, y up), the corner of it that touches its slot, and whether
// its lines break at the box's width.
struct PlacedLabel {
  Rect box{};
  int corner = 1;
  bool wrapped = false;
  int32_t lineLimit = 0;  // the width its lines break at, device units
};

// The box of a label as far as any device draws it, placed as its box is: its lines broken as every device
// breaks them, within `limit` device units where that is positive, the longest as long as the faces reach
// (faceReach), and a nominal line advance for each, with the pad that a label has beside it.
Rect reachedBox(const LabelCall& call, const FontInst& font, const char* text, Point16 s1, Point16 s2,
                int32_t limit, int corner) {
  DrawEnv& env = call.env;
  const NominalLines lines = nominalLabelLines(&env, font, text, limit, limit > 0 ? 1 : 0);
  int32_t widest = 0;
  for (uint32_t i = 0; i < lines.count; ++i)
    widest = std::max(
        widest, faceReach(&env, font, String(text + lines.line[i].offset, lines.line[i].length).c_str()));
  const double high = nominalLineAdvance(&env, font) * std::max<uint32_t>(lines.count, 1);
  Point extent{widest + 2, static_cast<int32_t>(std::ceil(high)) + 1};
  dvScalePoint(&env, &extent);
  return labelBox(call, s1, s2, extent, corner);
}

// Whether the label keeps within the page both by its own box and by the box as far as any device draws its
// lines broken within `limit` (reachedBox): where the device sets a face of its own, wider than the common
// ones, as the bitmap's built-in face, its own box holds it within the page too.
bool keepsWithinPage(const LabelCall& call, const FontInst& font, const char* text, Point16 s1, Point16 s2,
                     int32_t limit, const PlacedLabel& label) {
  return withinPage(call.env, label.box) &&
         withinPage(call.env, reachedBox(call, font, text, s1, s2, limit, label.corner));
}

// A label whose box would leave the page, as long names beside a small cube do, gives way: it breaks over
// lines within the room between its slot and the page's edge, at the largest size down to the least readable
// one at which it then keeps within the page. Answers false when no size does, and the label is left out.
// Judged by the box as far as any device draws it, so that every device breaks the same names: judged by
// each device's own box alone, "Online orders through the web shop" beside a cube at 480 by 360 broke
// before "shop" in the SVG and stood on one line on the bitmap and cairo.
bool giveWay(const LabelCall& call, FontInst& font, const char* text, Point16 s1, Point16 s2,
             PlacedLabel& label) {
  DrawEnv& env = call.env;
  if (keepsWithinPage(call, font, text, s1, s2, 0, label)) return true;
  const Rect& page = env.virtualRect;
  const bool rightwards = label.corner == 1 || label.corner == 2;
  const int32_t room = rightwards ? page.right - label.box.left : label.box.right - page.left;
  Point limit{room, 0};
  vdScalePoint(&env, &limit);
  constexpr int32_t kPad = 2;  // device units beside the text, as an unbroken label has
  const int32_t width = limit.x - kPad;
  if (width < 1) return false;
  const auto placeAt = [&] {
    Point extent{};
    Get2DTextSize(&env, &font, text, uint32_t(width), 1, &extent.x, &extent.y);
    extent.x += kPad, extent.y += 1;
    dvScalePoint(&env, &extent);
    label.box = labelBox(call, s1, s2, extent, label.corner);
    return keepsWithinPage(call, font, text, s1, s2, width, label);
  };
  const int16_t size = font.size;
  if (!fitFontSize(font, leastReadableSize(font, size), size, size, placeAt)) return false;
  label.wrapped = true;
  label.lineLimit = width;
  return placeAt();
}

// The text on at most `most` of the lines that every device breaks it into within `width` device units:
// those lines as they stand, the last holding the rest of the text cut short with a mark where it does not
// fit; empty where not a character of that line's start fits with the mark.
String onLines(const DrawEnv& env, const FontInst& font, const char* text, int32_t width, uint32_t most) {
  const NominalLines lines = nominalLabelLines(&env, font, text, width, 1);
  if (most == 0 || lines.count <= most) return String(text);
  String kept;
  for (uint32_t i = 0; i + 1 < most; ++i) {
    kept.append(text + lines.line[i].offset, lines.line[i].length);
    kept += '\n';
  }
  const String last =
      longestFittingStart(text + lines.line[most - 1].offset, kCutMark,
                          [&](const char* start) { return staysOnOneLine(&env, font, start, width); });
  return last.empty() ? String() : kept + last;
}

// How far, up or down the picture, the record's next row stands from a label on the side toward which the
// label's box grows from its slot (virtual units): the distance between the two slots' starts on the
// screen. The next row, whether the axis's label step names it or not: a name that hangs beside a row that
// the step leaves unnamed reads as that row's, as the first of two years' names, broken over three lines
// beside a small cube, hung beside the second year's bars. None (INT32_MAX) where the next row stands on the
// other side or there is none; the labels drawn before it are among those shown.
int32_t roomToNext(const LabelCall& call, int index, Point16 s1, int corner) {
  const Graph& graph = call.graph;
  const uint16_t axis = kEdges[call.record].axis;
  const int next = index + 1;
  if (!call.list || next >= call.list->count - 1) return INT32_MAX;
  int32_t start = 0, width = 0;
  const int16_t position = call.listed && call.list->positions ? call.list->positions[next] : kNoPosition;
  GetWallLabelSlot(graph, axis, next, position, start, width);
  Point3D p = edgeStart(graph.look.view3D, call.record);
  along(p, axis) = start;
  const Point16 t = screenPointOf(const_cast<Graph&>(graph), p);
  const bool growsDown = corner == 1 || corner == 4;
  const int32_t apart = growsDown ? int32_t{s1.y} - t.y : int32_t{t.y} - s1.y;
  return apart > 0 ? apart : INT32_MAX;
}

Box judgedBand(const LabelCall& call, const FontInst& font, const char* text, Point16 s1, Point16 s2,
               const PlacedLabel& label, int16_t em);

// Whether the start kept of a name cut short, read without its mark and over its lines, begins another name
// of the record too, so that a reader could not tell which of the two it names ("First quarter..." beside
// "First quarter 2025 results").
bool readsAsAnother(const LabelCall& call, const char* text, const String& kept) {
  String start = kept;
  if (start.ends_with(kCutMark)) start.resize(start.size() - std::strlen(kCutMark));
  while (!start.empty() && start.back() == ' ') start.pop_back();
  std::ranges::replace(start, '\n', ' ');
  for (int i = 0; call.list && i < call.list->count - 1; ++i) {
    const char* other = call.list->texts[i];
    if (other && *other == kRedMark) ++other;
    if (other && std::strcmp(other, text) != 0 && std::string_view(other).starts_with(start)) return true;
  }
  return false;
}

// A name broken over lines grows from its slot, down or up the picture, and one of many lines reached over
// the names beside it: beside a cube fitted to names broken over lines, "North 1 of the quarterly / repor"
// at 480 by 360 stood its second line where "Central 2 of the quarterly rep" would stand, which then gave
// way, and "Q3 2026 3 of the / quarterly / rep" gave way to "Q1 2026 1 of the quarterly rep" a pixel
// below it. The name keeps as many of its lines as cover no label shown and leave a pixel clear of the
// next name's first line, taken as its own first line moved by the distance between their slots, the last
// of them cut short with a mark ("North 1 of the quarterl..."), and one line cut so where no more do;
// `held` takes the text so kept, and stays empty where the name stands whole. Judged on the lines and
// lengths that every device shares, so that every device cuts the same names alike. Answers false where the
// start so kept would read as another name of the record, and the name is left out.
bool holdToNeighbours(const LabelCall& call, FontInst& font, const char* text, int index, Point16 s1,
                      Point16 s2, PlacedLabel& label, String& held) {
  DrawEnv& env = call.env;
  const NominalLines lines = nominalLabelLines(&env, font, text, label.lineLimit, 1);
  if (lines.count < 2) return true;
  const int32_t room = roomToNext(call, index, s1, label.corner);
  const bool growsDown = label.corner == 1 || label.corner == 4;
  const int32_t clear = dvScaleHeight(&env, 1);
  const Box own = judgedBand(call, font, String(text + lines.line[0].offset, lines.line[0].length).c_str(),
                             s1, s2, label, font.size);
  for (uint32_t most = lines.count; most >= 1; --most) {
    const String kept = onLines(env, font, text, label.lineLimit, most);
    if (kept.empty()) return true;
    PlacedLabel trial = label;
    Point extent{};
    Get2DTextSize(&env, &font, kept.c_str(), uint32_t(label.lineLimit), 1, &extent.x, &extent.y);
    extent.x += 2, extent.y += 1;
    dvScalePoint(&env, &extent);
    trial.box = labelBox(call, s1, s2, extent, trial.corner);
    const Box band = judgedBand(call, font, kept.c_str(), s1, s2, trial, font.size);
    const bool clearOfNext = room == INT32_MAX || (growsDown ? band.bottom - clear >= own.top - room
                                                             : band.top + clear <= own.bottom + room);
    const bool keepsClear = clearOfNext && !call.shown.covers(band);
    if ((keepsClear || most == 1) &&
        keepsWithinPage(call, font, kept.c_str(), s1, s2, label.lineLimit, trial)) {
      if (most == lines.count) {
        label = trial;
        return true;
      }
      if (readsAsAnother(call, text, kept)) return false;
      label = trial;
      held = kept;
      return true;
    }
  }
  return true;
}

// The band by which a label is judged against those shown before it: over the lines that every device
// breaks its text into, as long as the inked advances of its longest line (inkedAdvances) and a nominal line
// advance for each line, placed beside its slot by the same rule as its box. Every device so shows the same
// labels, where judged by the box of its own measure a device whose lines are taller set the band of a label
// hung from its slot lower, and cairo left out a value label that the other devices showed.
Box judgedBand(const LabelCall& call, const FontInst& font, const char* text, Point16 s1, Point16 s2,
               const PlacedLabel& label, int16_t em) {
  DrawEnv& env = call.env;
  const NominalLines lines =
      nominalLabelLines(&env, font, text, label.wrapped ? label.lineLimit : 0, label.wrapped ? 1 : 0);
  double advances = 0;
  for (uint32_t i = 0; i < lines.count; ++i)
    advances =
        std::max(advances, inkedAdvances(String(text + lines.line[i].offset, lines.line[i].length).c_str()));
  const double width = halfNominalLength(advances, nominalEm(&env, font)) * 2;
  const double height = nominalLineAdvance(&env, font) * std::max<uint32_t>(lines.count, 1);
  const Point extent{truncate32(dvfScaleWidth(&env, width)), truncate32(dvfScaleHeight(&env, height))};
  int corner = label.corner;
  const Rect r = labelBox(call, s1, s2, extent, corner);
  const Box box{truncate16(r.left), truncate16(r.top), truncate16(r.right), truncate16(r.bottom)};
  return ShownLabels::inked(&env, box, text, em);
}

// A band grown by half a line of the font of height `em` on every side: the floor's number at the front
// corner, which stands nearest the axis titles, keeps that clear of those shown, where the guide's wing
// surface at 320 by 240 set the chord's "1" against the span's title to read "1Span station (m)".
Box withHalfLine(const DrawEnv& env, const Box& band, int16_t em) {
  em = saturate<int16_t>(std::abs(int32_t{em}));
  const int32_t across = truncate32(dvfScaleWidth(&env, vdfScaleHeight(&env, em)) / 2), up = em / 2;
  return {saturate<int16_t>(band.left - across), saturate<int16_t>(band.top + up),
          saturate<int16_t>(band.right + across), saturate<int16_t>(band.bottom - up)};
}

// Whether the number of the floor scale that does not label the front corner, at that corner, would cover the
// number of the scale that does (Find3DFloorCorner), which may be drawn after it, or stand within a line of
// its font of it: two ends side by side there read as one text, as the gallery's parcels read "60 40" at the
// corner with half a line between them.
bool givesWayAtFloorCorner(const LabelCall& call, int16_t position, const Box& band, int16_t em) {
  const FloorCorner* corner = call.corner;
  if (!call.floorInNumbers || !corner || !corner->owner || *corner->owner == call.record ||
      !isFloorCorner(call.record, position))
    return false;
  ShownLabels owners;
  owners.keep(corner->band, *corner->owner);
  em = saturate<int16_t>(std::abs(int32_t{em}));
  const Point line{truncate32(dvfScaleWidth(&call.env, vdfScaleHeight(&call.env, em))), em};
  return owners.covers(band) || owners.crowds(band, ownerOf(call), [&](int, bool) { return line; });
}

// A label's identity, and whether the axis's label step leaves it out.
struct LabelIdentity {
  int16_t series = KX_ALL, group = KX_ALL;
  bool skipped = false;
};

// Label `index` of the call's record: its identity, and whether the axis's label step, counted from label
// `countedFrom`, leaves it out.
LabelIdentity identify(const LabelCall& call, int index) {
  const Graph& graph = call.graph;
  const int record = call.record;
  LabelIdentity id;
  int counted = index;
  if (record == kSeriesWallLabels) {
    id.series = call.numeric ? wrap16(index) : AccSeriesCon2Abs(call.acc, VisibleSeries(index)).id();
    counted = call.numeric ? countedAlongStep(graph, record, index, call.labelCount()) : id.series;
  } else if (record == kGroupWallLabels) {
    id.group = call.numeric ? wrap16(index) : AccGroupsCon2Abs(call.acc, VisibleGroup(index)).id();
    counted = call.numeric ? countedAlongStep(graph, record, index, call.labelCount()) : id.group;
  } else {
    id.series = wrap16(index);
  }
  id.skipped = leftOutByStep(graph, record, counted, call.countedFrom);
  return id;
}

// After each label that a drawing draws or measures the host may cancel; finding the labels asks nothing, as
// it draws nothing and a layout is not cancelled.
Result labelDone(const LabelCall& call) { return call.found ? Result{E00_OK} : checkCancelled(call.env); }

// Whether a label of `text` in `band` stands on one of the floor scale's ends of another text.
bool standsOnFloorEnd(const Vector<FloorEnd>& ends, const Box& band, const char* text) {
  return std::ranges::any_of(ends, [&](const FloorEnd& end) {
    return (end.column || end.text != text) && labelsCover(band, end.band);
  });
}

// A value scale's label that would stand on a floor scale's end of another text at the scale's foot slides
// up its edge, away from the floor, until it keeps half a line clear of it, so that both scales read on to
// their ends: a latitude scale of -80 to 80 by 20 read "0 -60 -40 ... 80" with its "-80" given way to the
// right wall's "0" beside it, as though it started at 0 degrees. It slides a third of the way to the next
// label that the scale's step shows at the most, so that it stands nearer its own place on the scale than
// any other, keeps half a line clear of that label's place and keeps within the page; else it stays, and the
// floor's end gives way to it: slid against the next label, the yield curve's "0" at 320 by 240 stood a
// pixel under its "2". Answers whether it slid: its slot, box and band then stand where it slid to.
bool slideOffFloorEnds(const LabelCall& call, const FontInst& font, const char* text, Point extent,
                       Point16& s1, Point16& s2, PlacedLabel& label, int16_t em, Box& band) {
  const double dx = double(s2.x) - s1.x, dy = double(s2.y) - s1.y, length = std::hypot(dx, dy);
  if (length == 0) return false;
  const double ux = dx / length, uy = dy / length;
  const auto slid = [&](double by) {
    const int32_t x = truncate32(std::round(by * ux)), y = truncate32(std::round(by * uy));
    return Box{saturate<int16_t>(band.left + x), saturate<int16_t>(band.top + y),
               saturate<int16_t>(band.right + x), saturate<int16_t>(band.bottom + y)};
  };
  double by = 0;
  for (const FloorEnd& end : *call.floorEnds) {
    const Box at = slid(by);
    if ((!end.column && end.text == text) || !labelsCover(at, end.band)) continue;
    // The least further slide that takes the band off the end's, across or up.
    double least = INFINITY;
    if (uy > 0) least = std::min(least, (double(end.band.top) - at.bottom + 1) / uy);
    if (uy < 0) least = std::min(least, (double(at.top) - end.band.bottom + 1) / -uy);
    if (ux > 0) least = std::min(least, (double(end.band.right) - at.left + 1) / ux);
    if (ux < 0) least = std::min(least, (double(at.right) - end.band.left + 1) / -ux);
    by += least;
  }
  const int16_t step = (call.graph.look.*axisIdentity(kAxisIds[kEdges[call.record].axis]).record).nLabelStep;
  const double next = length * std::max<int16_t>(step, 1);
  if (by == 0 || by > next / 3) return false;
  const Box moved = slid(by);
  if (labelsCover(withHalfLine(call.env, moved, em), slid(next)) ||
      standsOnFloorEnd(*call.floorEnds, moved, text))
    return false;
  const int32_t x = truncate32(std::round(by * ux)), y = truncate32(std::round(by * uy));
  const Point16 t1{saturate<int16_t>(s1.x + x), saturate<int16_t>(s1.y + y)},
      t2{saturate<int16_t>(s2.x + x), saturate<int16_t>(s2.y + y)};
  PlacedLabel there = label;
  there.box = labelBox(call, t1, t2, extent, there.corner);
  if (!withinPage(call.env, there.box)) return false;
  s1 = t1, s2 = t2, label = there;
  band = judgedBand(call, font, text, s1, s2, label, em);
  return true;
}

// Whether the band, y up, touches the triangle or holds a part of it: an edge of the triangle runs through
// the band, or the band lies wholly inside it.
bool touchesTriangle(const Box& band, const std::array<Point16, 3>& t) {
  const std::array<Point, 3> corners{toPoint(t[0]), toPoint(t[1]), toPoint(t[2])};
  for (size_t i = 0; i < corners.size(); ++i)
    if (segmentThrough(corners[i], corners[(i + 1) % corners.size()], band)) return true;
  const auto real = [](Point p) { return fPoint2D{double(p.x), double(p.y)}; };
  return holdsPoint(corners, real, fPoint2D{double(band.left), double(band.bottom)});
}

// The screen triangles of an XYZ surface's top, as its patches are built of its items' corners; none for
// another chart.
Vector<std::array<Point16, 3>> surfaceTriangles(Graph& graph, DataAccessor& acc) {
  Vector<std::array<Point16, 3>> triangles;
  if (graph.look.type.nGraphType != KX_TYPE_3D_XYZ_SURFACE || IsAutoFitMeasuring(graph)) return triangles;
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  if (c.n < 2 || c.m < 2) return triangles;
  Vector<std::optional<Point16>> at(size_t(c.n) * size_t(c.m));
  for (int s = 0; s < c.n; ++s)
    for (int g = 0; g < c.m; ++g) {
      Point3D p{};
      if (Get3DSurfaceCorner(graph, acc, int16_t(s), int16_t(g), p))
        at[size_t(s) * size_t(c.m) + size_t(g)] = screenPointOf(graph, p);
    }
  const auto corner = [&](int s, int g) { return at[size_t(s) * size_t(c.m) + size_t(g)]; };
  for (int s = 1; s < c.n; ++s)
    for (int g = 1; g < c.m; ++g) {
      // The corners A (s, g), B (s, g - 1), E (s - 1, g) and F (s - 1, g - 1) of a patch, numbered as its
      // pieces number them: its top's triangles are those that the patch draws.
      const std::optional<Point16> corners[] = {corner(s, g), corner(s, g - 1), corner(s - 1, g),
                                                corner(s - 1, g - 1)};
      uint8_t present = 0;
      std::array<Point16, std::size(corners)> points{};
      for (size_t i = 0; i < std::size(corners); ++i) {
        points[i] = corners[i].value_or(Point16{});
        if (corners[i].has_value()) present |= uint8_t(1u << i);
      }
      const PatchTop top = Get3DPatchTop(present);
      for (int k = 0; k < top.count; ++k) {
        const std::array<uint8_t, 3>& v = top.triangles[size_t(k)];
        triangles.push_back({points[v[0]], points[v[1]], points[v[2]]});
      }
    }
  return triangles;
}

// The box `b` moved by (x, y), rounded to whole units.
Box shiftedBy(const Box& b, double x, double y) {
  const int32_t dx = truncate32(std::round(x)), dy = truncate32(std::round(y));
  return Box{saturate<int16_t>(b.left + dx), saturate<int16_t>(b.top + dy), saturate<int16_t>(b.right + dx),
             saturate<int16_t>(b.bottom + dy)};
}

// The band of label `index` moved to the places of the labels next to it on its scale's step, before and
// after it. A value scale's labels stand a slot apart; a floor scale's stand where its list puts them, which
// may be many slots apart, as the divisions of a surface's points are finer than its labels' step.
std::array<Box, 2> neighbourPlaces(const LabelCall& call, int index, Point16 s1, Point16 s2,
                                   const Box& band) {
  const int16_t step = (call.graph.look.*axisIdentity(kAxisIds[kEdges[call.record].axis]).record).nLabelStep;
  const int k = std::max<int16_t>(step, 1);
  const auto shifted = [&](double x, double y) { return shiftedBy(band, x, y); };
  const bool floor = call.record == kSeriesWallLabels || call.record == kGroupWallLabels;
  if (!floor || !call.list || !call.listed || !call.list->positions)
    return {shifted(k * (s2.x - s1.x), k * (s2.y - s1.y)), shifted(-k * (s2.x - s1.x), -k * (s2.y - s1.y))};
  const auto placeOf = [&](int i) {
    Point16 a1{}, a2{};
    slotOnScreen(call.graph, call.record, i, call.list->positions[i], a1, a2);
    return a1;
  };
  const int last = call.labelCount() - 1;
  constexpr Box kNowhere{INT16_MAX, INT16_MIN, INT16_MIN, INT16_MAX};
  std::array<Box, 2> places{kNowhere, kNowhere};
  for (const int way : {1, -1}) {
    const int other = index + way * k, back = index - way * k;
    Box& place = places[way > 0 ? 0 : 1];
    // Past the scale's end, the place a step on, as the step before it stands.
    if (other >= 0 && other <= last) {
      const Point16 a = placeOf(other);
      place = shifted(double(a.x) - s1.x, double(a.y) - s1.y);
    } else if (back >= 0 && back <= last) {
      const Point16 a = placeOf(back);
      place = shifted(double(s1.x) - a.x, double(s1.y) - a.y);
    }
  }
  return places;
}

// A value scale's label that the surface's top would touch, or come within the two pixels that a point's
// marker keeps clear of labels (ShownLabels::markBand), moves off it across, away from its edge, by half a
// line at the most and within the page: a warehouse's signal surface at 320 by 240 reached its corner onto
// the "2" of the right wall's "20", and a plume's surface lay against the wall's "0" at its foot. It moves
// only where it then covers no label shown, nor the place of the next label of its scale on either side,
// that the place it leaves does not: moved toward its "8", a lake's "0" at 320 by 240 left the "8" out.
// A floor scale's label moves so too, away from its edge where the edge runs level with it, and by a line at
// the most: the surface's edge along the floor's runs as near to it as to the floor's edge itself.
// Else it stands where it was. Answers whether it moved: its box and band then stand where it moved to.
bool offTheSurface(const LabelCall& call, int index, Point16 s1, Point16 s2, PlacedLabel& label, int16_t em,
                   Box& band) {
  const auto touched = [&](const Box& b) {
    const Box clear = ShownLabels::markBand(&call.env, b);
    return std::ranges::any_of(*call.surface,
                               [&](const std::array<Point16, 3>& t) { return touchesTriangle(clear, t); });
  };
  if (!touched(band)) return false;
  const int32_t middle = (int32_t{band.left} + band.right) / 2;
  // Away from its edge: a value scale's edge stands upright at its slot, a floor scale's runs where its
  // slot runs, level with the band's middle.
  const bool floor = call.record == kSeriesWallLabels || call.record == kGroupWallLabels;
  int32_t edge = s1.x;
  if (floor && s2.y != s1.y) {
    const double level = (double(band.top) + band.bottom) / 2;
    edge = truncate32(s1.x + (level - s1.y) * (double(s2.x) - s1.x) / (double(s2.y) - s1.y));
  }
  if (middle == edge) return false;
  const std::array<Box, 2> neighbours = neighbourPlaces(call, index, s1, s2, band);
  const auto covers = [&](const Box& b) {
    const Box clear = ShownLabels::withClearance(&call.env, b);
    return call.shown.covers(b) || (call.standIns && call.standIns->covers(b)) ||
           labelsCover(clear, neighbours[0]) || labelsCover(clear, neighbours[1]);
  };
  const bool coveredWhereItIs = covers(band);
  const int32_t way = middle > edge ? 1 : -1, pixel = std::max<int32_t>(dvScaleWidth(&call.env, 1), 1);
  em = saturate<int16_t>(std::abs(int32_t{em}));
  const int32_t most = truncate32(dvfScaleWidth(&call.env, vdfScaleHeight(&call.env, em)) / (floor ? 1 : 2));
  for (int32_t by = pixel; by <= most; by += pixel) {
    const int32_t x = way * by;
    const Box moved = shiftedBy(band, x, 0);
    if (touched(moved)) continue;
    Rect box = label.box;
    box.left += x, box.right += x;
    const Rect& room = *call.surfaceRoom;
    if (!withinPage(call.env, box) || box.left < room.left || box.right > room.right ||
        (covers(moved) && !coveredWhereItIs))
      return false;
    label.box = box;
    band = moved;
    return true;
  }
  return false;
}

// The least gap between the bands of two labels of the font, one over the other, that reads as a blank line
// between them (virtual units): two lines apart from line to line, less the bands' ink within them.
int32_t blankLineBetween(const DrawEnv& env, const FontInst& font) {
  const int16_t em = saturate<int16_t>(std::abs(int32_t{font.size}));
  return truncate32(2 * dvfScaleHeight(&env, nominalLineAdvance(&env, font))) -
         2 * halfInkedHeight(int32_t{em});
}

// How far the band `b` stands under or over `foot`, the two sharing a part of their width; none where they
// share none.
std::optional<int32_t> gapInColumn(const Box& b, const Box& foot) {
  if (std::min(b.right, foot.right) <= std::max(b.left, foot.left)) return std::nullopt;
  const bool under = int32_t{b.top} + b.bottom < int32_t{foot.top} + foot.bottom;
  return under ? int32_t{foot.bottom} - b.top : int32_t{b.bottom} - foot.top;
}

// Whether a floor scale's number stands under or over its side's value scale's foot, of the same text, the
// two sharing a part of their width, within half a line of it: the two read as one column "0 / 0", and a
// reader could not tell which scale each is, where the warehouse's east scale at 1600 by 1200 set its "0"
// four pixels under the left wall's, askew by less than a quarter of its width, so that the two were not
// judged as sharing a column (ShownLabels::crowds). The foot's number reads for both, as it does where the
// floor's gives way to it at a smaller size.
bool givesWayToTwinFoot(const LabelCall& call, const char* text, const Box& band, int16_t em) {
  const FloorEnd* foot = call.twinFoot;
  if (!foot || (!foot->column && foot->text != text)) return false;
  const Box& other = foot->band;
  const int32_t common = std::min(band.right, other.right) - std::max(band.left, other.left);
  if (common <= 0) return false;
  em = saturate<int16_t>(std::abs(int32_t{em}));
  const int32_t gap = std::max(int32_t{other.bottom} - band.top, int32_t{band.bottom} - other.top);
  return gap < (foot->column ? em : em / 2);
}

// Fits, places and draws or measures label `index`. A fitted size lasts for this label only.
Result DrawWallScaleLabel(const LabelCall& call, const char* text, int16_t position, int index, bool fit,
                          bool draw) {
  if (!text || !*text) return E00_OK;
  Graph& graph = call.graph;
  const LabelEdge edge = kEdges[call.record];
  WallLabelRec& record = graph.look.aWallLabel[call.record];

  const LabelIdentity id = identify(call, index);
  if (id.skipped || leftOutAtFloorCorner(call, position)) return E00_OK;

  FontInst& font = record.font;
  font.angle = 0;
  if (font.size < 1) font.size = kSizeOfUnsizedFont;
  const ScopedValue keepSize(font.size, font.size);

  Point16 s1{}, s2{};
  slotOnScreen(graph, call.record, index, position, s1, s2);
  int32_t roomX = std::abs((int32_t{s1.x} + s2.x) / 2 + kPageEdge);
  if (roomX > kRoomInset) roomX -= kRoomInset;
  const Point room{roomX, std::abs(int32_t{s2.y} - s1.y)};
  const Point measured = FitWallLabelFont(call.env, record, text, room, FitMode::smaller, fit);
  if (!draw) return labelDone(call);

  Point extent{measured.x + 2, measured.y + 1};
  dvScalePoint(&call.env, &extent);
  PlacedLabel label;
  label.box = labelBox(call, s1, s2, extent, label.corner);
  if (!giveWay(call, font, text, s1, s2, label)) return labelDone(call);
  String held;
  if (label.wrapped && !holdToNeighbours(call, font, text, index, s1, s2, label, held))
    return labelDone(call);
  if (!held.empty()) text = held.c_str();
  const Rect& r = label.box;

  if (IsAutoFitMeasuring(graph)) {
    AutoFitRecord& fitRecord = *graph.work.pAutoFit;
    for (const int32_t x : {r.left, r.right})
      for (const int32_t y : {r.top, r.bottom}) GrowAutoFitBounds(fitRecord, truncate16(x), truncate16(y));
    return labelDone(call);
  }
  Box box{truncate16(r.left), truncate16(r.top), truncate16(r.right), truncate16(r.bottom)};
  const bool moved =
      FixupIfLabelWasMoved(&graph, edge.objectId, id.series, id.group, &box, &font, &call.env, text);
  FontInst* drawn = FixupIfLabelWasHilited(&graph, edge.objectId, id.series, -4, &font);
  drawn = FixupIfLabelWasHilited(&graph, edge.objectId, id.series, id.group, drawn);
  // On a short edge, as a small chart's walls have, a label that would cover one drawn before it gives way,
  // as those of a crowded 2D value axis do; one the user moved stands where it was put.
  Box band = moved ? ShownLabels::inked(&call.env, box, text, drawn->size)
                   : judgedBand(call, font, text, s1, s2, label, drawn->size);
  if (!moved && !label.wrapped && held.empty() && call.floorEnds &&
      slideOffFloorEnds(call, font, text, extent, s1, s2, label, drawn->size, band))
    box = {truncate16(r.left), truncate16(r.top), truncate16(r.right), truncate16(r.bottom)};
  if (!moved && !label.wrapped && held.empty() && call.surface && !call.surface->empty() &&
      call.surfaceRoom && offTheSurface(call, index, s1, s2, label, drawn->size, band))
    box = {truncate16(r.left), truncate16(r.top), truncate16(r.right), truncate16(r.bottom)};
  if (!moved && (call.shown.covers(band) || (call.standIns && call.standIns->covers(band))))
    return labelDone(call);
  if (!moved && givesWayToTwinFoot(call, text, band, drawn->size)) return labelDone(call);
  if (!moved && call.floorInNumbers && isFloorCorner(call.record, position) &&
      call.shown.covers(withHalfLine(call.env, band, drawn->size)))
    return labelDone(call);
  // Where two numeric scales meet at a corner of the cube, a number that would stand close by one of the
  // other scale, as the depth's "0" under the value scale's "0", gives way: a reader could not tell which
  // scale it reads. So does a number or a name that would stand close by a label of the other kind.
  // One that gives way to a label of the other kind stands in for its scale's thinning: without the value
  // scale's "0" under a name, its labels read "150 300 450" as they would with it, not "50 200 350 500".
  // A name broken over lines is judged by its box, leading and all, and so only by its cover; so is one cut
  // to its first line by its neighbours (holdToNeighbours), which stands where the name broken stood.
  const bool oneLine =
      held.empty() && distanceBetween(band.top, band.bottom) <= std::abs(int32_t{drawn->size});
  const int owner = call.numeric || oneLine ? ownerOf(call) : ShownLabels::kNoOwner;
  const auto apart = [&](bool ofOtherKind) {
    return [&, ofOtherKind](int other, bool inLine) {
      return apartFrom(call, drawn->size, other, inLine, ofOtherKind);
    };
  };
  if (!moved && call.shown.crowds(band, owner, apart(false))) return labelDone(call);
  if (!moved && givesWayAtFloorCorner(call, position, band, drawn->size)) return labelDone(call);
  if (!moved && oneLine && call.shown.crowds(band, owner, apart(true))) {
    if (call.standIns) call.standIns->keep(band);
    return labelDone(call);
  }
  if (call.evenOnly && std::ranges::count(*call.evenOnly, index) == 0) return labelDone(call);
  call.shown.keep(band, owner);
  if (call.found) {
    call.found->bands.keep(band);
    call.found->indexes.push_back(index);
    call.found->boxes.unite(call.record, box);
    call.found->boxes.bands[call.record].push_back(band);
    return labelDone(call);
  }
  if (label.wrapped && !moved) {
    Rect device{box.left, box.top, box.right, box.bottom};
    vdRect(&call.env, &device);
    LabelPlacement placement{{device.left, device.top}, device, 1, 0};
    DrawLabel(&call.env, drawn, &box, text, edge.objectId, id.series, id.group, &placement, sizeof placement);
  } else {
    DrawLabel(&call.env, drawn, &box, text, edge.objectId, id.series, id.group, nullptr, 0);
  }
  return labelDone(call);
}

// A label marked with a leading "|" is drawn without it, in red.
struct RedMark {
  ColorInst& color;
  ColorInst saved;
  explicit RedMark(ColorInst& c) : color(c), saved(c) {
    color.colorIndex = 0;
    color.red = 65535;
    color.green = color.blue = 0;
  }
  RedMark(const RedMark&) = delete;
  RedMark& operator=(const RedMark&) = delete;
  ~RedMark() {
    color.colorIndex = saved.colorIndex;
    color.red = saved.red;
    color.green = saved.green;
    color.blue = saved.blue;
  }
};

Result drawMarkedLabel(const LabelCall& call, const char* text, int16_t position, int index, bool fit) {
  if (text && *text == kRedMark) {
    const RedMark red(call.graph.look.aWallLabel[call.record].font.color);
    return DrawWallScaleLabel(call, text + 1, position, index, fit, true);
  }
  return DrawWallScaleLabel(call, text, position, index, fit, true);
}

using LabelsHandle = CHandle<ScaleLabels, DestroyScaleLabels>;

// The ends of a numeric floor scale that stand off its step: a range set from 1 to 12 by 2 lists "1" beside
// the steps "2, 4, ... 12", and showing it beside them, or counting a thinned scale's step from it ("1, 4,
// 8"), would read as a scale stepped unevenly. The positions along the axis tell, to their rounding.
struct OffStepEnds {
  bool first = false, last = false;
};

OffStepEnds offStepEnds(const ScaleLabels& list, int n) {
  if (!list.positions || n < 3) return {};
  const auto apart = [&](int i) { return int(list.positions[i + 1]) - int(list.positions[i]); };
  constexpr int kRounding = 2;  // each position is truncated to a whole unit
  return {std::abs(apart(0) - apart(1)) > kRounding, std::abs(apart(n - 2) - apart(n - 3)) > kRounding};
}

// A numeric floor scale as its step thins it: the labels that the step shows, and the one at the front
// corner.
struct FloorScale {
  const Graph* graph = nullptr;
  int record = kSeriesWallLabels;
  const ScaleLabels* list = nullptr;
  int n = 0;
  OffStepEnds off;
  int step = 0;  // the axis's label step, 0 where it does not thin
  int from = 0;  // the label from which the step counts
  int corner = -1;

  bool stepShows(int i) const {
    if ((i == 0 && off.first) || (i == n - 1 && off.last)) return false;
    return !leftOutByStep(*graph, record, countedAlongStep(*graph, record, i, n), from);
  }
};

FloorScale floorScaleOf(const Graph& graph, int record, const ScaleLabels& list, int from) {
  FloorScale scale{&graph, record, &list, list.count - 1};
  if (!list.positions || scale.n < 1) return scale;
  scale.off = offStepEnds(list, scale.n);
  scale.step = (graph.look.*axisIdentity(kAxisIds[kEdges[record].axis]).record).nLabelStep;
  // An end off the step is not counted from.
  scale.from = from + int(floorStepFromLast(graph, record) ? scale.off.last : scale.off.first);
  for (int i = 0; i < scale.n; ++i)
    if (isFloorCorner(record, list.positions[i])) scale.corner = i;
  return scale;
}

// The label nearest to the front corner of those that the scale's step shows, the corner's aside; -1 for
// none.
int nearestToCorner(const FloorScale& scale) {
  const ScaleLabels& list = *scale.list;
  int nearest = -1, apart = INT32_MAX;
  for (int i = 0; scale.corner >= 0 && i < scale.n; ++i) {
    const int d = std::abs(int(list.positions[i]) - int(list.positions[scale.corner]));
    if (i != scale.corner && scale.stepShows(i) && d < apart) nearest = i, apart = d;
  }
  return nearest;
}

// Whether the scale's number at the front corner stands on its step: shown by the step, as far from the
// nearest label that the step shows as the step's spacing along the axis. An end that would stand nearer to
// its neighbour gives way to it, as the chord's "1" a fifth of the way from its "0.8" on a scale stepped by
// 0.4, or an end off its step as a range of 0 to 45 by 10 ends: the labels shown keep one step.
bool cornerOnStep(const FloorScale& scale) {
  const ScaleLabels& list = *scale.list;
  const int nearest = nearestToCorner(scale);
  if (nearest < 0 || scale.n < 2 || !scale.stepShows(scale.corner)) return false;
  const int mid = std::min((scale.n - 1) / 2, scale.n - 2);
  const int regular = std::abs(int(list.positions[mid + 1]) - int(list.positions[mid]));
  constexpr int kRounding = 2;  // each position is truncated to a whole unit
  const int spacing = regular * std::max(scale.step, 1) - kRounding;
  return std::abs(int(list.positions[nearest]) - int(list.positions[scale.corner])) >= spacing;
}

// A floor scale's labels measured once for a drawing on the measure every device shares (judgedBand): the
// band of each, and its middle in device units, which measure alike across and up; none for an empty text.
struct MeasuredLabel {
  bool measured = false;
  Box band{};
  std::array<double, 2> at{};
  std::array<double, 4> ink{};  // the band in device units: left, bottom, right, top
};
struct MeasuredScale {
  FloorScale scale;
  Vector<MeasuredLabel> labels;
  double em = 0;  // the labels' font height, device units
};

MeasuredScale measureFloorScale(DrawEnv& env, Graph& graph, DataAccessor& acc, const FloorScale& scale,
                                const ShownLabels& before) {
  MeasuredScale measured{scale, {}, 0};
  const ScaleLabels& list = *scale.list;
  ShownLabels none;
  const LabelCall call{env,     graph,   acc,  scale.record, true,       none,
                       nullptr, nullptr, true, scale.from,   scale.list, true};
  const WallLabelRec& record = graph.look.aWallLabel[scale.record];
  FontInst font = record.font;
  if (record.bCommonSize && record.bAutoSize && record.nFittedSize > 0) font.size = record.nFittedSize;
  if (font.size < 1) font.size = kSizeOfUnsizedFont;
  font.angle = 0;
  measured.em = vdfScaleHeight(&env, font.size);
  for (int i = 0; i < scale.n; ++i) {
    const char* text = list.texts[i];
    if (text && *text == kRedMark) ++text;
    MeasuredLabel label;
    if (text && *text) {
      Point16 s1{}, s2{};
      slotOnScreen(graph, scale.record, i, list.positions[i], s1, s2);
      label.band = judgedBand(call, font, text, s1, s2, PlacedLabel{}, font.size);
      label.measured = i == scale.corner || !before.covers(label.band);
      label.at = {vdfScaleWidth(&env, saturate<int16_t>((int32_t{label.band.left} + label.band.right) / 2)),
                  vdfScaleHeight(&env, saturate<int16_t>((int32_t{label.band.top} + label.band.bottom) / 2))};
      label.ink = {vdfScaleWidth(&env, std::min(label.band.left, label.band.right)),
                   vdfScaleHeight(&env, std::min(label.band.top, label.band.bottom)),
                   vdfScaleWidth(&env, std::max(label.band.left, label.band.right)),
                   vdfScaleHeight(&env, std::max(label.band.top, label.band.bottom))};
    }
    measured.labels.push_back(label);
  }
  return measured;
}

// How clearly the floor's labels read as their own scale's where the scales whose `corners` are set show
// their numbers at the front corner: the least, over every label shown with a neighbour of its own, of how
// much nearer it stands to the nearest of its own than to the nearest label of the other scale, in lines of
// its font; 0 where a corner's label would stand alone on its scale. A label that stands on the line of its
// own row, two lines clearer of the other row's line, reads as its own however near the other's end: the
// chord's "0.8" in the row "0 0.4 0.8", nearer the span's "3" than its own "0.4", beside the span's row
// "0 1 2 3" that runs another way. And a label nearer to the nearest of its own than to any of the other's,
// by however little, reads as its own where its ink stands more than a line of its font clear of every label
// of the other scale (standsApart): there the two neither touch nor read as one text. The yield curve at 320
// by 240 lost its maturity scale's "30" at the front corner, two pixels nearer its own "20" than the month
// scale's "2023", though the two stood 21 pixels apart. Such a label still counts in how clearly the floor
// reads, by which the scale that labels the corner is chosen where both may.
struct Clearness {
  double least = 0;  // the least of how much nearer each label stands to its own, in lines
  bool readsAsOwn =
      false;  // every label judged reads as its own: by more than kReadsAsOwn, or standing apart
};
Clearness cornerClearness(const MeasuredScale (&scales)[2], const std::array<bool, 2>& corners) {
  struct Middle {
    int scale;
    std::array<double, 2> at;
    bool corner;
    std::array<double, 4> ink;
  };
  Vector<Middle> middles;
  for (int k = 0; k < 2; ++k) {
    const FloorScale& scale = scales[k].scale;
    for (int i = 0; i < scale.n; ++i) {
      const bool corner = i == scale.corner;
      if (corner ? !corners[size_t(k)] : !scale.stepShows(i)) continue;
      const MeasuredLabel& label = scales[k].labels[size_t(i)];
      if (label.measured) middles.push_back({k, label.at, corner, label.ink});
    }
  }
  const auto apart = [](const Middle& a, const Middle& b) {
    return std::hypot(a.at[0] - b.at[0], a.at[1] - b.at[1]);
  };
  // The label of scale `k` nearest to `a`, `a` and `besides` aside.
  const auto nearestOf = [&](const Middle& a, int k, const Middle* besides) {
    const Middle* nearest = nullptr;
    for (const Middle& b : middles)
      if (&b != &a && &b != besides && b.scale == k && (!nearest || apart(a, b) < apart(a, *nearest)))
        nearest = &b;
    return nearest;
  };
  // How far `a` stands off the line of scale k's row where it ends nearest to `a`: through the label nearest
  // to it and the next one along; none where the row's one label and `a` make the line, infinite where
  // scale k has no label.
  const auto offRow = [&](const Middle& a, int k) {
    const Middle* b = nearestOf(a, k, nullptr);
    if (!b) return double(INFINITY);
    const Middle* c = nearestOf(*b, k, &a);
    if (!c) return a.scale == k ? 0.0 : double(INFINITY);
    return std::abs((c->at[0] - b->at[0]) * (a.at[1] - b->at[1]) -
                    (c->at[1] - b->at[1]) * (a.at[0] - b->at[0])) /
           apart(*b, *c);
  };
  // Whether `a`'s ink stands more than `line` clear of the ink of every label of the other scale.
  const auto standsApart = [&](const Middle& a, double line) {
    return std::ranges::all_of(middles, [&](const Middle& b) {
      const double across = std::max(a.ink[0] - b.ink[2], b.ink[0] - a.ink[2]);
      const double up = std::max(a.ink[1] - b.ink[3], b.ink[1] - a.ink[3]);
      return b.scale == a.scale || std::max(across, up) > line;
    });
  };
  double least = INFINITY, judged = INFINITY;
  for (const Middle& a : middles) {
    const Middle *own = nearestOf(a, a.scale, nullptr), *other = nearestOf(a, 1 - a.scale, nullptr);
    if (a.corner && !own) return {};
    if (!own || !other) continue;
    const double em = std::abs(scales[a.scale].em);
    if (offRow(a, 1 - a.scale) > offRow(a, a.scale) + 2 * em) continue;
    const double nearer = (apart(a, *other) - apart(a, *own)) / em;
    least = std::min(least, nearer);
    if (nearer <= 0 || !standsApart(a, em)) judged = std::min(judged, nearer);
  }
  return {least, judged > kReadsAsOwn};
}

// Of the floor's two scales, the one that `able` allows, and where it allows both the one with which the
// floor reads more clearly (`clear`), the series scale where neither does more; at least one is allowed.
int clearerOf(const bool (&able)[2], const double (&clear)[2]) {
  if (!able[1]) return 0;
  if (!able[0]) return 1;
  return clear[1] > clear[0] ? 1 : 0;
}

// The floor's two numeric scales, the series scale's first, with each step counted from label `from`, where
// both show and meet at the front corner; false where they do not.
bool numericFloorScales(const Graph& graph, const NumericAxes3D& numeric, std::array<int, 2> from,
                        FloorScale (&scales)[2]) {
  const CubeRecord* cube = graph.work.pCube.get();
  if (!cube || !isNumericAxis(graph, kCubeX, numeric) || !isNumericAxis(graph, kCubeZ, numeric)) return false;
  for (int k = 0; k < 2; ++k) {
    const int record = k == 0 ? kSeriesWallLabels : kGroupWallLabels;
    const ScaleLabels* list = cube->scaleLabels[kEdges[record].axis];
    if (!graph.look.aWallLabel[record].bShow || !list || !list->positions || !list->texts || list->count < 3)
      return false;
    scales[k] = floorScaleOf(graph, record, *list, from[size_t(k)]);
    if (scales[k].corner < 0) return false;
  }
  return true;
}

// Where neither scale labels the front corner, the label of each nearest to it ends its row there, and the
// two may stand so near one another that one reads as the other scale's: the heat sink's floor of 0 to 100 mm
// by 10 each way, thinned to one label in three at 480 by 360, read "30 60 90" along both edges, the two
// "90"s side by side under the corner. Of the scale whose label there then gives way, so that every floor
// label reads as its own (cornerClearness), the depth scale's first, where it keeps two labels at least;
// none where neither alone does. Judged where both scales are thinned, whose step sets their labels a whole
// step apart: the labels of a scale shown one by one stand by their neighbours. A 3D scatter's depth scale at
// 320 by 240, judged so while the layout thinned it to "0 140", lost both, its "0" giving way to the value
// scale's foot.
std::optional<size_t> nearCornerGivesWay(const MeasuredScale (&measured)[2]) {
  if (measured[0].scale.step < 2 || measured[1].scale.step < 2) return std::nullopt;
  if (cornerClearness(measured, {false, false}).readsAsOwn) return std::nullopt;
  for (const size_t k : {size_t{1}, size_t{0}}) {
    const FloorScale& scale = measured[k].scale;
    const int nearest = nearestToCorner(scale);
    // The scale keeps two labels at least, from which its step reads.
    int kept = 0;
    for (int i = 0; i < scale.n; ++i)
      kept += int(i != nearest && i != scale.corner && scale.stepShows(i) &&
                  measured[k].labels[size_t(i)].measured);
    if (nearest < 0 || kept < 2) continue;
    MeasuredScale without[2] = {measured[0], measured[1]};
    without[k].labels[size_t(nearest)].measured = false;
    if (cornerClearness(without, {false, false}).readsAsOwn) return k;
  }
  return std::nullopt;
}

}  // namespace

// Which floor scale labels the front corner where both are numeric: one whose number there stands on its
// step, the scale's end, which a reader looks for there, reads as its own scale's, every floor label then
// nearer to one of its own than to any of the other's (cornerClearness), and finds room half a line clear of
// the labels shown before the floor's, the axis titles' boxes (`before`), and within the page. Where both
// do, the one with which the floor's labels read more clearly as their own scale's. A label of the step that
// stands on those boxes, which gives way to them, is not judged. An XYZ surface over 0 to 400 and 0 to 500,
// its 15 rows of 20 points a site's sound levels, read "0 100 200 300" and "400 300 200 100 0" at 800 by
// 600, the end of neither range labelled; from preset view 15 the yield surface's nitrogen scale took the
// corner where its "280" stood on the axis title, and rain's "650", which had room, gave way to it. Where the
// end of one scale only has room, it labels the corner only where it reads as its own: the slab's northing
// "40", a line under the easting's "45" and three under its own "30", read as the easting's "5 15 25 35 45
// 40", and the lake's northing "400" as the easting's "0 100 200 300 400 400". A number there that does not
// read as its own is left out, and so is the other scale's where the two would not both read as their own,
// as the quake swarm's "8 8" at 1600 by 1200. The labels are measured once.
FloorCorner Find3DFloorCorner(DrawEnv& env, Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric,
                              const ShownLabels& before, std::optional<std::array<int, 2>> from) {
  FloorCorner found;
  found.from = from;
  FloorScale scales[2];
  if (!numericFloorScales(graph, numeric, from.value_or(std::array{0, 0}), scales)) return found;
  const MeasuredScale measured[2] = {measureFloorScale(env, graph, acc, scales[0], before),
                                     measureFloorScale(env, graph, acc, scales[1], before)};
  if (!cornerOnStep(scales[0]) && !cornerOnStep(scales[1])) {
    found.nearCornerGivesWay = nearCornerGivesWay(measured);
    return found;
  }
  const auto cornerOf = [&](int k) -> const MeasuredLabel& {
    return measured[k].labels[size_t(scales[k].corner)];
  };
  const auto finds = [&](int k) {
    const Box& band = cornerOf(k).band;
    const int16_t em = graph.look.aWallLabel[scales[k].record].font.size;
    return !before.covers(withHalfLine(env, band, em)) &&
           withinPage(env, Rect{band.left, band.top, band.right, band.bottom});
  };
  const bool onStep[2] = {cornerOnStep(scales[0]) && cornerOf(0).measured,
                          cornerOnStep(scales[1]) && cornerOf(1).measured};
  // How clearly the floor reads where scale k alone labels the corner, 0 where its number there is off its
  // step.
  const Clearness reading[2] = {onStep[0] ? cornerClearness(measured, {true, false}) : Clearness{},
                                onStep[1] ? cornerClearness(measured, {false, true}) : Clearness{}};
  const double clear[2] = {reading[0].least, reading[1].least};
  const bool candidate[2] = {reading[0].readsAsOwn && finds(0), reading[1].readsAsOwn && finds(1)};
  if (candidate[0] || candidate[1]) {
    const int owner = clearerOf(candidate, clear);
    found.owner = scales[owner].record;
    found.band = cornerOf(owner).band;
    // The other scale's number there shows beside it only where both then read as their own scales'.
    found.readsAsOwn[size_t(1 - owner)] =
        onStep[1 - owner] && cornerClearness(measured, {true, true}).readsAsOwn;
  } else {
    for (int k = 0; k < 2; ++k) found.readsAsOwn[size_t(k)] = reading[k].readsAsOwn;
    if (onStep[0] || onStep[1]) found.kept = scales[clearerOf(onStep, clear)].record;
    found.nearCornerGivesWay = nearCornerGivesWay(measured);
  }
  return found;
}

namespace {

// Of the labels of a numeric floor scale that show (their indexes), those that read as a scale evenly
// stepped: all of them where they are, else the longest run of them at one step, of those the one that spans
// the most of the scale, and of those one that holds the label at the front corner, `corner`. Where a label
// between two that show gives way, as the well's northing "-100" at 320 by 240, the rest read "-300 100 300",
// stepped by 400 and then by 200; they read "-300 300".
Vector<int> evenlyStepped(Vector<int> shown, int corner) {
  std::ranges::sort(shown);
  const auto [last, end] = std::ranges::unique(shown);
  shown.erase(last, end);
  const size_t m = shown.size();
  bool even = true;
  for (size_t i = 2; i < m; ++i) even = even && shown[i] - shown[i - 1] == shown[1] - shown[0];
  if (even) return shown;
  Vector<int> best;
  const auto better = [&](const Vector<int>& run) {
    if (run.size() != best.size()) return run.size() > best.size();
    const int span = run.back() - run.front(), bestSpan = best.back() - best.front();
    if (span != bestSpan) return span > bestSpan;
    return std::ranges::count(run, corner) > std::ranges::count(best, corner);
  };
  for (size_t i = 0; i < m; ++i)
    for (size_t j = i + 1; j < m; ++j) {
      Vector<int> run{shown[i], shown[j]};
      for (int next = shown[j] + (shown[j] - shown[i]); std::ranges::count(shown, next) > 0;
           next += shown[j] - shown[i])
        run.push_back(next);
      if (better(run)) best = std::move(run);
    }
  return best;
}

// Where the floor scale's number at the front corner stands on its step but is left out, as it would not
// read as its own, beside the other scale's, which labels the corner, or where neither does, the axis titles,
// placed by the labels found (`call.found`), keep clear of its place all the same: they stand as they would
// with it, the other's number keeps the room it had beside it, and each title stays under its own scale's end
// of the floor. Its place is kept only where it would show beside the owner's number, as it gives way to it
// where the two would cover or crowd one another: a box kept there, under the owner's, made this scale's
// labels reach across the corner, and the quake swarm's titles at 320 by 240, placed by them, swapped places.
Result keepCornerPlace(const LabelCall& call, const FloorScale& scale, int16_t position, bool fitEach) {
  const FloorCorner* corner = call.corner;
  const int r = call.record;
  const bool kept = corner && (corner->owner ? *corner->owner != r : corner->kept == r);
  if (!call.found || !call.floorInNumbers || !call.listed || !cornerOnStep(scale) || !kept) return E00_OK;
  ShownLabels judged = call.shown;
  WallLabelsFound alone;
  LabelCall reserve{call.env, call.graph,          call.acc,         r,         call.numeric, judged, &alone,
                    nullptr,  call.floorInNumbers, call.countedFrom, call.list, call.listed};
  reserve.showsCorner = true;
  reserve.corner = corner;
  KX_TRY(drawMarkedLabel(reserve, call.list->texts[scale.corner], position, scale.corner, fitEach));
  if (alone.boxes.shown[r]) {
    const Rect& box = alone.boxes.united[r];
    call.found->boxes.unite(r, Box{saturate<int16_t>(box.left), saturate<int16_t>(box.top),
                                   saturate<int16_t>(box.right), saturate<int16_t>(box.bottom)});
  }
  return E00_OK;
}

// One record of scale labels: the scene's list of its axis, or one of its own. A numeric floor scale shows
// its labels evenly stepped (evenlyStepped) unless `asTheyFall`, where each label shows that does not give
// way.
Result Draw3DWallScaleLabels(DrawEnv& env, Graph& graph, DataAccessor& acc, int r,
                             const NumericAxes3D& numeric, ShownLabels& shown, WallLabelsFound* found,
                             int countedFrom = 0, const FloorCorner* corner = nullptr,
                             bool asTheyFall = false, const Vector<FloorEnd>* floorEnds = nullptr,
                             const FloorEnd* twinFoot = nullptr, const Rect* surfaceRoom = nullptr) {
  WallLabelRec& record = graph.look.aWallLabel[r];
  if (!record.bShow) return E00_OK;
  const uint16_t axis = kEdges[r].axis;
  CubeRecord* cube = graph.work.pCube.get();
  LabelsHandle own;
  ScaleLabels* list = cube ? cube->scaleLabels[axis] : nullptr;
  if (!list) {
    own.reset(BuildWallScaleLabels(graph, acc, axis, numeric));
    list = own.get();
  }
  if (!list || list->count < 1 || !list->texts) return E00_OK;
  const int n = list->count - 1;
  const bool labelsNumbers = isNumericAxis(graph, axis, numeric);
  const bool floorInNumbers = isNumericAxis(graph, kCubeX, numeric) && isNumericAxis(graph, kCubeZ, numeric);
  // The scene's category lists count from their first label, for the grid: there a label's slot follows
  // from its index.
  const bool relative = !own && !labelsNumbers;
  auto positionOf = [&](int i) { return list->positions && !relative ? list->positions[i] : kNoPosition; };
  // A floor scale's end off its step gives way, and a thinned scale counts its step from the first label on
  // it, so that the labels shown keep one step.
  const bool floor = r == kSeriesWallLabels || r == kGroupWallLabels;
  const OffStepEnds off = floor && labelsNumbers && !relative ? offStepEnds(*list, n) : OffStepEnds{};
  ShownLabels standIns;
  LabelCall call{env,
                 graph,
                 acc,
                 r,
                 labelsNumbers,
                 shown,
                 found,
                 &standIns,
                 floorInNumbers,
                 countedFrom + int(floorStepFromLast(graph, r) ? off.last : off.first),
                 list,
                 !relative};
  const FloorScale scale = floorScaleOf(graph, r, *list, countedFrom);
  call.showsCorner = floor && floorInNumbers && !relative && cornerOnStep(scale) &&
                     (!corner || corner->readsAsOwn[r == kGroupWallLabels ? 1 : 0]);
  call.corner = corner;
  call.floorEnds = floorEnds;
  call.twinFoot = twinFoot;
  const Vector<std::array<Point16, 3>> surface =
      surfaceRoom ? surfaceTriangles(graph, acc) : Vector<std::array<Point16, 3>>{};
  call.surface = &surface;
  call.surfaceRoom = surfaceRoom;
  // A depth scale whose step leaves it the corner's label alone counts its step from the label after it.
  const int16_t step = (graph.look.*axisIdentity(kAxisIds[axis]).record).nLabelStep;
  const int countedFirst = labelsNumbers && floorStepFromLast(graph, r) ? n - 1 : 0;
  if (countedFrom == 0 && r == kGroupWallLabels && n > 1 && step >= n &&
      leftOutAtFloorCorner(call, positionOf(countedFirst)))
    call.countedFrom = std::max(call.countedFrom, 1);
  auto onStep = [&](int i) { return !(i == 0 && off.first) && !(i == n - 1 && off.last); };
  auto textOf = [&](int i) -> const char* {
    const char* text = list->texts[i];
    return text && *text == kRedMark ? text + 1 : text;
  };

  if (record.bCommonSize && record.bAutoSize) {
    int16_t smallest = INT16_MAX;
    for (int i = 0; i < n; ++i) {
      if (!onStep(i)) continue;
      KX_TRY(DrawWallScaleLabel(call, textOf(i), positionOf(i), i, true, false));
      smallest = std::min(smallest, record.nFittedSize);
    }
    record.nFittedSize = std::clamp(smallest, kCommonMin, kCommonMax);
  }
  const bool fitEach = !record.bCommonSize && record.bAutoSize;
  // A floor scale sets its number at the front corner after the rest, and only where the label nearest to
  // it on its step shows: it gives way to its neighbours, and does not stand alone at the end of both rows
  // where that neighbour gave way to another label.
  const int atCorner = call.showsCorner ? scale.corner : -1, neighbour = nearestToCorner(scale);
  const bool neighbourGivesWay =
      floor && labelsNumbers && !relative && corner && corner->nearCornerGivesWay == floorScaleIndex(r);
  Vector<int> even;
  if (floor && labelsNumbers && !relative && !asTheyFall) {
    ShownLabels judged = shown;
    WallLabelsFound fallen;
    KX_TRY(Draw3DWallScaleLabels(env, graph, acc, r, numeric, judged, &fallen, countedFrom, corner, true));
    even = evenlyStepped(fallen.indexes, scale.corner);
    if (even.size() != fallen.indexes.size()) call.evenOnly = &even;
  }
  bool neighbourShown = false;
  for (int i = 0; i < n; ++i) {
    if (!onStep(i) || i == atCorner || (neighbourGivesWay && i == neighbour)) continue;
    const size_t before = shown.count();
    KX_TRY(drawMarkedLabel(call, list->texts[i], positionOf(i), i, fitEach));
    if (i == neighbour) neighbourShown = shown.count() > before;
  }
  const bool cornerKept = call.evenOnly ? std::ranges::count(even, atCorner) > 0 : neighbourShown;
  if (atCorner >= 0 && cornerKept)
    KX_TRY(drawMarkedLabel(call, list->texts[atCorner], positionOf(atCorner), atCorner, fitEach));
  if (atCorner < 0 && neighbourShown && floor)
    KX_TRY(keepCornerPlace(call, scale, positionOf(scale.corner), fitEach));
  return E00_OK;
}

}  // namespace

void GetWallLabelSlot(const Graph& graph, uint16_t axis, int index, int16_t position, int32_t& start,
                      int32_t& width) {
  const CubeRecord& cube = *graph.work.pCube;
  const int32_t extent = along(cube.plotSize, axis);
  const int32_t slots = std::max(int32_t{cube.axisIndexCount[axis]} + 1, int32_t{1});
  width = truncate16(extent) / slots;
  const int32_t half = along(cube.margin, axis) / 2;
  if (position != kNoPosition)
    start = half + truncate32(double(extent) * position / kLabelLength) - truncate32(width * 0.5);
  else if (axis == kCubeY || IsScatterGraph(const_cast<Graph*>(&graph)))
    start = half + truncate32(width * (index - 0.5));
  else
    start = half + width * index;
}

ScaleLabels* BuildWallScaleLabels(Graph& graph, DataAccessor& acc, uint16_t axis,
                                  const NumericAxes3D& numeric) {
  if (axis > kCubeZ) return nullptr;
  const AxisId id = kAxisIds[axis];
  AxisRecord& record = axisRecord(graph.look, id);
  AxisDataRecord& data = *axisData(graph.dataLook, id);
  if (!isNumericAxis(graph, axis, numeric)) {
    constexpr int32_t kSeriesNames = 1, kGroupNames = 0;
    return BuildOrdScaleLabels(&acc, 0, kLabelLength, axis == kCubeX ? kSeriesNames : kGroupNames,
                               GetGraphLCID(&graph));
  }
  // The walls thin a scale by the axis's label step themselves, a label in so many: the list holds every
  // division, as the grid that the walls cut at the labels' places does.
  const ScopedValue everyDivision(record.nLabelStep, int16_t{0});
  auto build = record.bOddSteps ? BuildOddNumScaleLabels : BuildNumScaleLabels;
  return build(&graph, &acc, &record, kLabelLength, data.bLogScale, data.nLabelFormat, &data.labelFormat);
}

namespace {

// The index of a linear value scale's label at 0 in its list, where the scale holds one, by the label's place
// along its axis (to the list's rounding).
std::optional<int> zeroLabelOf(const AxisRecord& axis, const AxisDataRecord& data, const ScaleLabels& list) {
  const double span = axis.fTo - axis.fFrom;
  if (axis.bOddSteps || data.bLogScale || !list.positions || span == 0 || !std::isfinite(span))
    return std::nullopt;
  const double at = -axis.fFrom / span * kLabelLength;
  for (int i = 0; i + 1 < list.count; ++i)
    if (std::fabs(list.positions[i] - at) <= 1) return i;
  return std::nullopt;
}

// The label from which a linear value scale's step counts: its 0 where it holds one (zeroLabelOf), else its
// foot; none for a logarithmic scale or one of odd steps.
std::optional<int> anchorLabelOf(const AxisRecord& axis, const AxisDataRecord& data,
                                 const ScaleLabels& list) {
  if (axis.bOddSteps || data.bLogScale || !list.positions) return std::nullopt;
  if (const std::optional<int> zero = zeroLabelOf(axis, data, list)) return zero;
  return 0;
}

// A value scale that anchoredStep tries steps on: the labels shown before its own, the count of its labels,
// and the label from which a step counts (anchorLabelOf).
struct ValueScaleTrial {
  DrawEnv& env;
  Graph& graph;
  DataAccessor& acc;
  int record;
  const NumericAxes3D& numeric;
  const ShownLabels& before;
  int n;
  int anchor;
};

// The indexes of the labels that the scale shows with its label step set to `every` (0: one by one, each
// giving way to those before it) and counted from label `from`.
Result labelsShownWith(const ValueScaleTrial& scale, int16_t every, int from, Vector<int>& shown) {
  AxisRecord& axis = scale.graph.look.*axisIdentity(kAxisIds[kEdges[scale.record].axis]).record;
  const ScopedValue stepped(axis.nLabelStep, every);
  ShownLabels judged = scale.before;
  WallLabelsFound labels;
  KX_TRY(Draw3DWallScaleLabels(scale.env, scale.graph, scale.acc, scale.record, scale.numeric, judged,
                               &labels, from));
  shown = std::move(labels.indexes);
  return E00_OK;
}

bool holdsLabel(const Vector<int>& shown, int i) { return std::ranges::count(shown, i) > 0; }

bool reachesBothEnds(const ValueScaleTrial& scale, const Vector<int>& shown) {
  return holdsLabel(shown, 0) && holdsLabel(shown, scale.n - 1);
}

// What a step counted both ways from the anchor shows: the labels, and their count where every label it
// steps to shows, else 0.
struct SteppedLabels {
  Vector<int> shown;
  size_t counted = 0;
};

// What the step `every`, counted both ways from the anchor, shows.
Result tryStep(const ValueScaleTrial& scale, int every, SteppedLabels& stepped) {
  KX_TRY(labelsShownWith(scale, int16_t(every), scale.anchor, stepped.shown));
  const size_t steppedTo = size_t((scale.n - 1 - scale.anchor) / every) + size_t(scale.anchor / every) + 1;
  stepped.counted = stepped.shown.size() == steppedTo ? steppedTo : 0;
  return E00_OK;
}

// The least step from 2 on at which every label it steps to shows, and what it shows; 0 where none below
// the scale's count does.
Result leastWholeStep(const ValueScaleTrial& scale, int& least, SteppedLabels& stepped) {
  for (least = 2; least < scale.n; ++least) {
    KX_TRY(tryStep(scale, least, stepped));
    if (stepped.counted > 0) return E00_OK;
  }
  least = 0;
  return E00_OK;
}

// The least step coarser than `finer` that steps from the anchor onto both ends and shows `atLeast` labels
// or more, every one it steps to; 0 for none.
Result coarserStepOntoTheEnds(const ValueScaleTrial& scale, int finer, size_t atLeast, int& coarser) {
  coarser = 0;
  SteppedLabels stepped;
  for (int every = finer + 1; every < scale.n; ++every) {
    if (scale.anchor % every != 0 || (scale.n - 1 - scale.anchor) % every != 0) continue;
    KX_TRY(tryStep(scale, every, stepped));
    if (stepped.counted >= atLeast && reachesBothEnds(scale, stepped.shown)) {
      coarser = every;
      return E00_OK;
    }
  }
  return E00_OK;
}

// The label step, counted both ways from its anchor (anchorLabelOf), at which a value scale that its edge
// thins shows its anchor and reaches its ends: the least at which each label so stepped is shown, where the
// labels one by one, each giving way to those before it, would leave the 0 out. Thinned from its
// foot, a depth scale of -10 to 0 by 1 on a small chart's edge read "-10 -7 -4 -1", as though its top were
// not 0; so stepped it reads "-9 -6 -3 0", as a scale of 2D charts that ends at 0 counts its step from there.
// Where those labels, or the labels one by one where they show the 0, fall short of an end, the least coarser
// step that reaches both ends and at which as many labels show, every one it steps to, is taken, as a crowded
// 2D value axis lands on its end: a budget's scale of 0 to 1.2E+09 by 4.0E+08 beside a small cube read
// "0.0E+00 8.0E+08" one by one, as though its bars ended short of 1.2E+09, and reads "0.0E+00 1.2E+09". A
// step the host sets, and a scale whose labels keep its 0 and its ends one by one, are left as they are; 0
// (nothing) where no step shows the 0.
Result anchoredStep(DrawEnv& env, Graph& graph, DataAccessor& acc, int r, const NumericAxes3D& numeric,
                    const ShownLabels& before, int16_t& step, int& from) {
  step = 0;
  from = 0;
  const AxisId id = kAxisIds[kEdges[r].axis];
  const AxisRecord& axis = graph.look.*axisIdentity(id).record;
  if (axis.nLabelStep != 0 || !graph.look.aWallLabel[r].bShow) return E00_OK;
  LabelsHandle own;
  const ScaleLabels* list = graph.work.pCube ? graph.work.pCube->scaleLabels[kCubeY] : nullptr;
  if (!list) {
    own.reset(BuildWallScaleLabels(graph, acc, kCubeY, numeric));
    list = own.get();
  }
  constexpr int kFewestToThin = 3;  // labels; a scale of fewer is not stepped
  if (!list || list->count - 1 < kFewestToThin) return E00_OK;
  const AxisDataRecord& data = *axisData(graph.dataLook, id);
  const std::optional<int> anchor = anchorLabelOf(axis, data, *list);
  if (!anchor) return E00_OK;
  const ValueScaleTrial scale{env, graph, acc, r, numeric, before, list->count - 1, *anchor};

  SteppedLabels labels;
  KX_TRY(labelsShownWith(scale, 0, 0, labels.shown));
  labels.counted = labels.shown.size();
  const bool anchorShown = !zeroLabelOf(axis, data, *list) || holdsLabel(labels.shown, *anchor);
  if (anchorShown && reachesBothEnds(scale, labels.shown)) return E00_OK;
  // Where the labels one by one leave the 0 out, the least step that shows it with every label it steps to.
  int taken = 0;
  if (!anchorShown) {
    KX_TRY(leastWholeStep(scale, taken, labels));
    if (taken == 0) return E00_OK;
  }
  // Where those labels fall short of an end, the least coarser step onto both ends that shows as many.
  if (!reachesBothEnds(scale, labels.shown)) {
    int coarser = 0;
    KX_TRY(coarserStepOntoTheEnds(scale, std::max(taken, 1), labels.counted, coarser));
    if (coarser != 0) taken = coarser;
  }
  if (taken != 0) step = int16_t(taken), from = *anchor;
  return E00_OK;
}

// Draws (or finds) the value scale's labels of record `r`, stepped from its anchor where anchoredStep finds
// it a step.
Result valueWallLabels(DrawEnv& env, Graph& graph, DataAccessor& acc, int r, const NumericAxes3D& numeric,
                       ShownLabels& shown, WallLabelsFound* found,
                       const Vector<FloorEnd>* floorEnds = nullptr) {
  int16_t step = 0;
  int from = 0;
  KX_TRY(anchoredStep(env, graph, acc, r, numeric, shown, step, from));
  AxisRecord& axis = graph.look.*axisIdentity(kAxisIds[kEdges[r].axis]).record;
  const ScopedValue stepped(axis.nLabelStep, step != 0 ? step : axis.nLabelStep);
  // Its labels move off a surface's top (offTheSurface) within the box that they take as they stand, so that
  // the room kept for the scale holds, and only where the scale then keeps every label that it shows where
  // they stand: moved off, a lake's "0" at 320 by 240 left its "8" out.
  std::optional<Rect> room;
  if (graph.look.type.nGraphType == KX_TYPE_3D_XYZ_SURFACE && !IsAutoFitMeasuring(graph)) {
    ShownLabels standing = shown, moved = shown;
    WallLabelsFound asTheyStand, offIt;
    KX_TRY(Draw3DWallScaleLabels(env, graph, acc, r, numeric, standing, &asTheyStand, from, nullptr, false,
                                 floorEnds));
    if (asTheyStand.boxes.shown[r]) {
      room = asTheyStand.boxes.united[r];
      KX_TRY(Draw3DWallScaleLabels(env, graph, acc, r, numeric, moved, &offIt, from, nullptr, false,
                                   floorEnds, nullptr, &*room));
      if (!std::ranges::all_of(asTheyStand.indexes,
                               [&](int i) { return std::ranges::count(offIt.indexes, i) > 0; }))
        room.reset();
    }
  }
  return Draw3DWallScaleLabels(env, graph, acc, r, numeric, shown, found, from, nullptr, false, floorEnds,
                               nullptr, room ? &*room : nullptr);
}

// How many of a numeric floor scale's labels show after `shown` with its step counted from label `from`.
Result floorLabelsFrom(DrawEnv& env, Graph& graph, DataAccessor& acc, int floor, const NumericAxes3D& numeric,
                       const ShownLabels& shown, const FloorCorner& corner, int from, size_t& count) {
  ShownLabels judged = shown;
  WallLabelsFound labels;
  KX_TRY(Draw3DWallScaleLabels(env, graph, acc, floor, numeric, judged, &labels, from, &corner));
  count = labels.bands.count();
  return E00_OK;
}

// The label from which a numeric floor scale's step counts, after `shown`: the one by which the front
// corner was judged, where the step so counted shows a label, or else the first from which it shows one. A
// floor scale thinned so far that its step from its first label would show none, as a small chart's,
// counts its step from a later label that it keeps.
Result floorOrigin(DrawEnv& env, Graph& graph, DataAccessor& acc, int floor, const NumericAxes3D& numeric,
                   const ShownLabels& shown, const FloorCorner& corner, int& from) {
  size_t count = 0;
  if (corner.from) {
    from = (*corner.from)[floorScaleIndex(floor)];
    KX_TRY(floorLabelsFrom(env, graph, acc, floor, numeric, shown, corner, from, count));
    if (count > 0) return E00_OK;
  }
  const int16_t step = (graph.look.*axisIdentity(kAxisIds[kEdges[floor].axis]).record).nLabelStep;
  for (int tried = 0; tried < std::clamp<int>(step, 1, kFloorStarts); ++tried) {
    KX_TRY(floorLabelsFrom(env, graph, acc, floor, numeric, shown, corner, tried, count));
    if (count > 0) {
      from = tried;
      return E00_OK;
    }
  }
  from = 0;
  return E00_OK;
}

// The ends of a numeric floor scale that show after `shown` beside no value scale but give way to the value
// scale of the side (`values`, as it stands after `afterValues`, `valueLabels`), which the value scale's
// labels slide off (slideOffFloorEnds): none where the value scale would not then keep every label it shows
// as it stands, and the floor scale every one and an end more.
Result floorEndsOfSide(DrawEnv& env, Graph& graph, DataAccessor& acc, int floor, int values,
                       const NumericAxes3D& numeric, const ShownLabels& shown, const ShownLabels& afterValues,
                       const WallLabelsFound& valueLabels, const FloorCorner& corner,
                       Vector<FloorEnd>& ends) {
  ends.clear();
  const auto floorLabels = [&](const ShownLabels& before, WallLabelsFound& labels) -> Result {
    int from = 0;
    KX_TRY(floorOrigin(env, graph, acc, floor, numeric, before, corner, from));
    ShownLabels judged = before;
    return Draw3DWallScaleLabels(env, graph, acc, floor, numeric, judged, &labels, from, &corner);
  };
  WallLabelsFound alone, beside;
  KX_TRY(floorLabels(shown, alone));
  if (alone.indexes.size() < 2 || alone.boxes.bands[floor].size() != alone.indexes.size()) return E00_OK;
  KX_TRY(floorLabels(afterValues, beside));
  LabelsHandle own;
  const ScaleLabels* list = graph.work.pCube ? graph.work.pCube->scaleLabels[kEdges[floor].axis] : nullptr;
  if (!list) {
    own.reset(BuildWallScaleLabels(graph, acc, kEdges[floor].axis, numeric));
    list = own.get();
  }
  if (!list || !list->texts) return E00_OK;
  const int16_t em = graph.look.aWallLabel[floor].font.size;
  const auto [first, last] = std::ranges::minmax_element(alone.indexes);
  for (const auto end : {first, last}) {
    const char* text = list->texts[*end];
    if (!text || std::ranges::count(beside.indexes, *end) > 0) continue;
    ends.push_back({withHalfLine(env, alone.boxes.bands[floor][size_t(end - alone.indexes.begin())], em),
                    String(*text == kRedMark ? text + 1 : text)});
  }
  if (ends.empty()) return E00_OK;
  ShownLabels slid = shown;
  WallLabelsFound slidValues, slidFloor;
  KX_TRY(valueWallLabels(env, graph, acc, values, numeric, slid, &slidValues, &ends));
  KX_TRY(floorLabels(slid, slidFloor));
  const auto holds = [](const Vector<int>& all, const Vector<int>& some) {
    return std::ranges::all_of(some, [&](int i) { return std::ranges::count(all, i) > 0; });
  };
  if (!holds(slidValues.indexes, valueLabels.indexes) || !holds(slidFloor.indexes, beside.indexes) ||
      slidFloor.indexes.size() <= beside.indexes.size())
    ends.clear();
  return E00_OK;
}

// The value scale's foot among the labels found of record `values`: its lowest label's band and text.
std::optional<FloorEnd> footOf(Graph& graph, DataAccessor& acc, int values, const NumericAxes3D& numeric,
                               const WallLabelsFound& labels) {
  if (labels.indexes.empty() || labels.boxes.bands[values].size() != labels.indexes.size())
    return std::nullopt;
  const auto lowest = std::ranges::min_element(labels.indexes);
  LabelsHandle own;
  const ScaleLabels* list = graph.work.pCube->scaleLabels[kEdges[values].axis];
  if (!list) {
    own.reset(BuildWallScaleLabels(graph, acc, kEdges[values].axis, numeric));
    list = own.get();
  }
  const char* text = list && list->texts && *lowest < list->count - 1 ? list->texts[*lowest] : nullptr;
  if (!text) return std::nullopt;
  return FloorEnd{labels.boxes.bands[values][size_t(lowest - labels.indexes.begin())],
                  String(*text == kRedMark ? text + 1 : text)};
}

// The floor scale's label (of those found, `labels`) that stands in the value scale's column under or over
// its foot, the two sharing a part of their width, with less than a blank line between their lines: seen
// low across a tunnel's route, the offset scale's edge ran on down the screen from the left wall's, and
// the wall's "30 25 ... 0 -5" read on into the floor's "-60 -40 ... 60" as one scale, two zeros in it,
// its "-5" a line of text and a half above the "-60" at 1600 by 1200. Its band reaches toward the foot by
// that blank line, for the foot to slide off (slideOffFloorEnds); none where no label so stands.
std::optional<FloorEnd> runsOnFromFoot(const DrawEnv& env, const Graph& graph, int floor,
                                       const FloorEnd& foot, const WallLabelsFound& labels) {
  const Vector<Box>& bands = labels.boxes.bands[floor];
  if (bands.size() != labels.indexes.size()) return std::nullopt;
  const int32_t blank = blankLineBetween(env, graph.look.aWallLabel[floor].font);
  std::optional<FloorEnd> nearest;
  int32_t least = INT32_MAX;
  for (const Box& b : bands) {
    const std::optional<int32_t> gap = gapInColumn(b, foot.band);
    if (!gap || *gap >= blank || *gap >= least) continue;
    least = *gap;
    Box reach = b;
    if (int32_t{b.top} + b.bottom < int32_t{foot.band.top} + foot.band.bottom)
      reach.top = saturate<int16_t>(int32_t{b.top} + blank);
    else
      reach.bottom = saturate<int16_t>(int32_t{b.bottom} - blank);
    nearest = FloorEnd{reach, String(), true};
  }
  return nearest;
}

// Where the foot found no room to slide off the floor label that reads on from it in its column, that label
// gives way, the lower of the two: seen low across the tunnel's route at 800 by 600, the left wall's "-5"
// stood 8 pixels over the offset scale's "-60", and "30 25 ... 0 -5 -60 -40 ... 60" read as one scale,
// where a slide of a third of a step reached 9 of the 14 pixels a blank line asks. It gives way only where
// the floor's edge runs on down the column (another of its labels stands in it too), within a line of the
// foot, and where its scale then keeps every other label it showed, three at least, and no other label
// reads on from the foot: else both stand as they did. `foot` then marks the column.
Result floorGivesWayInColumn(DrawEnv& env, Graph& graph, DataAccessor& acc, int floor,
                             const NumericAxes3D& numeric, const ShownLabels& afterValues, int from,
                             const FloorCorner& corner, const WallLabelsFound& floorLabels, FloorEnd& foot) {
  // The floor's edge runs on down the wall's column: another of its labels stands in it too.
  const auto inColumn = std::ranges::count_if(floorLabels.boxes.bands[floor], [&](const Box& b) {
    return std::min(b.right, foot.band.right) > std::max(b.left, foot.band.left);
  });
  if (inColumn < 2) return E00_OK;
  FloorEnd column = foot;
  column.column = true;
  ShownLabels judged = afterValues;
  WallLabelsFound without;
  KX_TRY(Draw3DWallScaleLabels(env, graph, acc, floor, numeric, judged, &without, from, &corner, false,
                               nullptr, &column));
  const bool keepsTheRest = std::ranges::all_of(
      without.indexes, [&](int i) { return std::ranges::count(floorLabels.indexes, i) > 0; });
  if (keepsTheRest && without.indexes.size() >= 3 &&
      without.indexes.size() + 1 == floorLabels.indexes.size() &&
      !runsOnFromFoot(env, graph, floor, foot, without))
    foot = std::move(column);
  return E00_OK;
}

Result wallLabelsOfSide(DrawEnv& env, Graph& graph, DataAccessor& acc, uint16_t side,
                        const NumericAxes3D& numeric, const FloorCorner& corner, ShownLabels& shown,
                        WallLabelsFound* found) {
  if (!graph.work.pCube) return E00_OK;
  const int floor = side == 0 ? kSeriesWallLabels : kGroupWallLabels;
  const int values = side == 0 ? kLeftValueWallLabels : kRightValueWallLabels;
  // A numeric floor scale ends at the foot of the value scale of its side, where a number of one stands by
  // the other's lowest and one of them gives way: the value scale is set first, so that the floor's number
  // gives way and the value column reads on down to its lowest label, where the depth's "0" stood under
  // "220" in place of the value scale's "200". A floor scale thinned so far that it would so keep no label,
  // as a small chart's, counts its step from a later label that it keeps. Names are set after the value
  // scale as well: a name that would crowd its foot gives way, so that a short wall's scale keeps the "0"
  // at the floor and does not read "20 40" with its foot given way to "January" beside it.
  if (!isNumericAxis(graph, kEdges[floor].axis, numeric)) {
    KX_TRY(valueWallLabels(env, graph, acc, values, numeric, shown, found));
    return Draw3DWallScaleLabels(env, graph, acc, floor, numeric, shown, found);
  }
  ShownLabels afterValues = shown;
  WallLabelsFound valueLabels;
  KX_TRY(valueWallLabels(env, graph, acc, values, numeric, afterValues, &valueLabels));
  // A value label that would stand on an end of the floor scale slides off it, where both scales then keep
  // every label they show (floorEndsOfSide): the floor scale then reads on to its end.
  Vector<FloorEnd> ends;
  KX_TRY(floorEndsOfSide(env, graph, acc, floor, values, numeric, shown, afterValues, valueLabels, corner,
                         ends));
  const Vector<FloorEnd>* slid = ends.empty() ? nullptr : &ends;
  if (slid) {
    afterValues = shown;
    valueLabels = {};
    KX_TRY(valueWallLabels(env, graph, acc, values, numeric, afterValues, &valueLabels, slid));
  }
  int from = 0;
  KX_TRY(floorOrigin(env, graph, acc, floor, numeric, afterValues, corner, from));
  // The value scale's foot, which a floor number of its text in its column gives way to.
  std::optional<FloorEnd> foot = footOf(graph, acc, values, numeric, valueLabels);
  // A floor label that would read on from the foot in its column: the foot slides off it, up its edge,
  // where both scales then keep every label they show. Where it finds no room, the floor's label gives way
  // only where the floor's edge runs on down the foot's column (floorGivesWayInColumn); else both stand as
  // they did: a floor label that gave way wherever the slide failed left its scale without its end in sixty
  // pictures of the guide's surfaces seen from the preset views, where the floor's edge turns away at the
  // corner and the two read as a corner's; and the floor's label, slid along its row as well where the foot
  // alone found too little room, moved the axis titles that the layout places by it, and two other floor
  // labels gave way to them.
  if (foot) {
    bool slidOff = false;
    ShownLabels judged = afterValues;
    WallLabelsFound floorLabels;
    KX_TRY(Draw3DWallScaleLabels(env, graph, acc, floor, numeric, judged, &floorLabels, from, &corner, false,
                                 nullptr, &*foot));
    if (const std::optional<FloorEnd> under = runsOnFromFoot(env, graph, floor, *foot, floorLabels)) {
      Vector<FloorEnd> withColumn = ends;
      withColumn.push_back(*under);
      ShownLabels trial = shown;
      WallLabelsFound trialValues, trialFloor;
      KX_TRY(valueWallLabels(env, graph, acc, values, numeric, trial, &trialValues, &withColumn));
      const std::optional<FloorEnd> slidFoot = footOf(graph, acc, values, numeric, trialValues);
      if (slidFoot && trialValues.indexes == valueLabels.indexes) {
        KX_TRY(Draw3DWallScaleLabels(env, graph, acc, floor, numeric, trial, &trialFloor, from, &corner,
                                     false, nullptr, &*slidFoot));
        if (trialFloor.indexes == floorLabels.indexes &&
            !runsOnFromFoot(env, graph, floor, *slidFoot, trialFloor)) {
          ends = std::move(withColumn);
          slid = &ends;
          foot = slidFoot;
          slidOff = true;
        }
      }
      if (!slidOff)
        KX_TRY(floorGivesWayInColumn(env, graph, acc, floor, numeric, afterValues, from, corner, floorLabels,
                                     *foot));
    }
  }
  if (found) found->floorFrom[floorScaleIndex(floor)] = from;
  KX_TRY(valueWallLabels(env, graph, acc, values, numeric, shown, found, slid));
  // The floor's labels move off a surface's top (offTheSurface) as the value scale's do, within the box that
  // they take as they stand grown by a line, the page and the room that the labels shown leave them, and
  // only where the scale then keeps every label it shows where they stand: seen low across the tunnel's
  // route at 1600 by 1200, the surface's edge along the offset scale lay over the "0" of its "20".
  std::optional<Rect> room;
  if (graph.look.type.nGraphType == KX_TYPE_3D_XYZ_SURFACE && !IsAutoFitMeasuring(graph)) {
    ShownLabels standing = shown, moved = shown;
    WallLabelsFound asTheyStand, offIt;
    KX_TRY(Draw3DWallScaleLabels(env, graph, acc, floor, numeric, standing, &asTheyStand, from, &corner,
                                 false, nullptr, foot ? &*foot : nullptr));
    if (asTheyStand.boxes.shown[floor]) {
      room = asTheyStand.boxes.united[floor];
      const int16_t em = saturate<int16_t>(std::abs(int32_t{graph.look.aWallLabel[floor].font.size}));
      const int32_t line = truncate32(dvfScaleWidth(&env, vdfScaleHeight(&env, em)));
      room->left -= line, room->right += line;
      KX_TRY(Draw3DWallScaleLabels(env, graph, acc, floor, numeric, moved, &offIt, from, &corner, false,
                                   nullptr, foot ? &*foot : nullptr, &*room));
      if (offIt.indexes != asTheyStand.indexes) room.reset();
    }
  }
  return Draw3DWallScaleLabels(env, graph, acc, floor, numeric, shown, found, from, &corner, false, nullptr,
                               foot ? &*foot : nullptr, room ? &*room : nullptr);
}

}  // namespace

Result Draw3DWallLabels(DrawEnv& env, Graph& graph, DataAccessor& acc, uint16_t side,
                        const NumericAxes3D& numeric, const FloorCorner& corner, ShownLabels& shown) {
  return wallLabelsOfSide(env, graph, acc, side, numeric, corner, shown, nullptr);
}

Result Find3DWallLabels(DrawEnv& env, Graph& graph, DataAccessor& acc, uint16_t side,
                        const NumericAxes3D& numeric, const FloorCorner& corner, ShownLabels& shown,
                        WallLabelsFound& found) {
  return wallLabelsOfSide(env, graph, acc, side, numeric, corner, shown, &found);
}

}  // namespace kx
