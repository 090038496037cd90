// Risers joined to their neighbours: area and line segments between two cell centres (also those whose
// items carry their own position), steps with their upright joints, honeycomb panels and surface patches.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "charts3d/objects.h"
#include "charts3d/risers.h"
#include "charts3d/scene_stages.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"

namespace kx {
namespace {

// An object of this builder, freed unless it was handed to the drawing.
class Piece {
 public:
  explicit Piece(Object3D* object) : object_(object) {}
  Piece(const Piece&) = delete;
  Piece& operator=(const Piece&) = delete;
  ~Piece() {
    if (object_) Free3DObject(object_);
  }
  explicit operator bool() const { return object_ != nullptr; }
  Object3D* operator->() const { return object_; }
  Object3D* get() const { return object_; }

  void setHeight(std::initializer_list<int> corners, int32_t y) {
    for (const int c : corners) object_->pModel[c].y = y;
  }
  void raise(std::initializer_list<int> corners, int32_t by) {
    for (const int c : corners) object_->pModel[c].y = saturate<int32_t>(int64_t(object_->pModel[c].y) + by);
  }
  Result draw(DrawEnv& env, Graph& graph, DataAccessor& acc, double value) {
    return Draw3DObject(env, graph, acc, std::exchange(object_, nullptr), value);
  }

 private:
  Object3D* object_;
};

bool valueOf(Graph& graph, DataAccessor& acc, int s, int g, double& v) {
  return GetCellValue(&graph, &acc, &v, int16_t(s), int16_t(g)) == E00_OK;
}

// Whether two values lie on either side of the zero level.
bool crosses(double a, double b) { return (a > 0) != (b > 0); }

// The axis along which a segment runs, and the corners of its pieces that lie at each end.
struct SegmentAxis {
  bool alongZ;
  int boxTop[2][2];   // the top edge of a box at the low and at the high end
  int quadEnd[2][2];  // the corners of a flat quadrilateral at the low and at the high end
};

constexpr SegmentAxis kAlongX{false, {{3, 7}, {2, 6}}, {{0, 3}, {1, 2}}};
constexpr SegmentAxis kAlongZ{true, {{2, 3}, {6, 7}}, {{0, 1}, {2, 3}}};

void setCorners(Piece& piece, const int (&corners)[2], int32_t y) {
  piece.setHeight({corners[0], corners[1]}, y);
}

// One piece of a segment. `first` is the value whose height the piece is built with, at end `firstEnd`
// (0 the low end, 1 the high end); the other end takes `second`.
struct Segment {
  const SegmentAxis* axis;
  int32_t start, length;  // along the axis
  int32_t crossStart, crossSize;
  double first, second;
  int firstEnd;
  bool line;
};

// The two ends of a box, the underside following the data and ry thick.
void makeRibbon(Piece& piece, int32_t thickness) {
  Point3D* p = piece->pModel.data();
  p[0] = p[3], p[1] = p[2], p[4] = p[7], p[5] = p[6];
  for (const int c : {3, 2, 7, 6}) p[c].y = saturate<int32_t>(int64_t(p[c].y) + thickness);
  piece->bInverted = 0;
}

Point3D placeOnAxis(const SegmentAxis& axis, int32_t along, int32_t y, int32_t cross) {
  return axis.alongZ ? Point3D{cross, y, along} : Point3D{along, y, cross};
}

Result drawSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, const CellGeometry& c, int16_t s, int16_t g,
                   const Segment& seg, double drawValue) {
  const SegmentAxis& axis = *seg.axis;
  const int otherEnd = 1 - seg.firstEnd;
  if (seg.line && c.riser.z == 0) {
    // A band along the line with no depth of its own.
    const int32_t cross = axis.alongZ ? seg.crossSize : 0;
    Piece quad(Build3DObject(graph, kFlatQuadShape,
                             placeOnAxis(axis, seg.start, c.level(seg.first), seg.crossStart),
                             placeOnAxis(axis, seg.length, 0, cross), s, g, KX_OBJ_RISER3D_FACE));
    if (!quad) return E00_MEM_ERROR;
    quad.raise({axis.quadEnd[otherEnd][0], axis.quadEnd[otherEnd][1]},
               c.level(seg.second) - c.level(seg.first));
    return quad.draw(env, graph, acc, drawValue);
  }
  // On a logarithmic height the box stands on the floor, the level of the lowest power, not on that of 1.
  const int32_t base = graph.dataLook.dataY1.bLogScale ? 0 : c.y0;
  const auto top = [&](double v) { return saturate<int32_t>(int64_t{c.height(v)} + c.y0 - base); };
  Piece box(Build3DObject(graph, kConnectedBoxShape, placeOnAxis(axis, seg.start, base, seg.crossStart),
                          placeOnAxis(axis, seg.length, top(seg.first), seg.crossSize), s, g,
                          KX_OBJ_RISER3D_FACE, &acc));
  if (!box) return E00_MEM_ERROR;
  setCorners(box, axis.boxTop[otherEnd], top(seg.second));
  if (seg.line && c.riser.z > 0) makeRibbon(box, c.riser.y);
  return box.draw(env, graph, acc, drawValue);
}

// The area between two cell centres that lie on either side of the zero level: a piece down to the level at
// each end. `low` is the value at the low end of the span, which starts at `start`.
Result drawCrossing(DrawEnv& env, Graph& graph, DataAccessor& acc, const CellGeometry& c, int16_t s,
                    int16_t g, const SegmentAxis& axis, double start, double span, int32_t crossStart,
                    int32_t crossSize, double low, double high, double drawValue) {
  const double t = high / (high - low);  // the share of the span on the high end's side
  const Segment lowSide{
      &axis, saturate<int32_t>(start), saturate<int32_t>(span * (1 - t)), crossStart, crossSize, low, 0, 0,
      false};
  const Segment highSide{&axis,
                         saturate<int32_t>(start + span * (1 - t)),
                         saturate<int32_t>(span * t),
                         crossStart,
                         crossSize,
                         high,
                         0,
                         1,
                         false};
  // This cell's piece comes first along z, the previous cell's along x.
  const Segment& first = axis.alongZ ? highSide : lowSide;
  const Segment& second = axis.alongZ ? lowSide : highSide;
  Result answer = drawSegment(env, graph, acc, c, s, g, first, drawValue);
  keepFirstFailure(answer, drawSegment(env, graph, acc, c, s, g, second, drawValue));
  return answer;
}

// The stretch between the centres of the previous cell and this one, along x for the series or along z for
// the groups.
Result drawJoinedSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t s, int16_t g, uint16_t form,
                         const SegmentAxis& axis) {
  const int previous = axis.alongZ ? g : s;
  if (previous < 1) return E00_OK;
  double here = 0, before = 0;
  const int ps = axis.alongZ ? s : s - 1, pg = axis.alongZ ? g - 1 : g;
  if (!valueOf(graph, acc, ps, pg, before) || !valueOf(graph, acc, s, g, here)) return E00_OK;
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  const double drawValue = std::max(before, here);
  const double span = axis.alongZ ? c.d : c.w;
  const double exactStart = (previous - 0.5) * span;
  const int32_t start = saturate<int32_t>(exactStart);
  const int32_t crossStart = axis.alongZ ? c.seriesStart(s) : c.groupStart(g);
  const int32_t crossSize = axis.alongZ ? c.riser.x : c.riser.z;
  // The value of this cell is the one whose height each single piece is built with.
  if (form == kAreaForm && crosses(before, here))
    return drawCrossing(env, graph, acc, c, s, g, axis, exactStart, span, crossStart, crossSize, before, here,
                        drawValue);
  const bool line = form == kLineForm;
  const Segment seg =
      axis.alongZ
          ? Segment{&axis, start, saturate<int32_t>(span), crossStart, crossSize, here, before, 1, line}
          : Segment{&axis, start, saturate<int32_t>(span), crossStart, crossSize, before, here, 0, line};
  return drawSegment(env, graph, acc, c, s, g, seg, drawValue);
}

// A tread at each value and an upright joint up or down from the previous tread.
Result drawStep(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t s, int16_t g,
                const SegmentAxis& axis) {
  double v = 0, p = 0, next = 0;
  if (!valueOf(graph, acc, s, g, v)) return E00_OK;
  const bool z = axis.alongZ;
  const bool hasPrev = valueOf(graph, acc, z ? s : s - 1, z ? g - 1 : g, p);
  const bool hasNext = valueOf(graph, acc, z ? s : s + 1, z ? g + 1 : g, next);
  const double top = hasPrev ? std::max(p, v) : v;
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  const int32_t ry = c.riser.y, half = ry / 2;
  const int index = z ? g : s;
  const double span = z ? c.d : c.w;
  int32_t start = saturate<int32_t>(index * span), length = saturate<int32_t>(span);
  const int32_t crossStart = z ? c.seriesStart(s) : c.groupStart(g);
  const int32_t crossSize = z ? c.riser.x : c.riser.z;
  if (hasPrev) start += half, length -= half;
  if (hasNext) length -= half;
  Piece tread(Build3DObject(graph, kBoxShape, placeOnAxis(axis, start, c.level(v), crossStart),
                            placeOnAxis(axis, length, ry, crossSize), s, g, KX_OBJ_RISER3D_FACE));
  if (!tread) return E00_MEM_ERROR;
  if (!hasPrev) return tread.draw(env, graph, acc, v);

  // From the lower tread's underside to the higher tread's top.
  const int32_t rise = saturate<int32_t>(std::fabs(p - v) * c.ky + ry);
  Piece joint(Build3DObject(
      graph, kBoxShape,
      placeOnAxis(axis, saturate<int32_t>(index * span - half), c.level(std::min(p, v)), crossStart),
      placeOnAxis(axis, ry, rise, crossSize), s, g, KX_OBJ_RISER3D_FACE));
  if (!joint) return E00_MEM_ERROR;
  // The joint lies at the tread's low end: the one nearer the eye is painted last.
  const bool lowEndFacesEye = z ? Get3DFaceVisibility(graph, joint.get(), kFaceNear) >= 1
                                : Get3DFaceVisibility(graph, joint.get(), kFaceRight) < 1;
  if (lowEndFacesEye) {
    KX_TRY(tread.draw(env, graph, acc, v));
    return joint.draw(env, graph, acc, top);
  }
  KX_TRY(joint.draw(env, graph, acc, top));
  return tread.draw(env, graph, acc, v);
}

// Where the pieces that stand on the floor start, and how much their heights rise.
struct BaseShift {
  int32_t base, b;
};

BaseShift baseShift(const Graph& graph, const CellGeometry& c) {
  if (c.y0 < 0 || graph.look.risers.bRisersFromMin == 1 || graph.dataLook.dataY1.bLogScale) return {0, c.y0};
  return {c.y0, 0};
}

// Upright quadrilaterals: at the box's x-max side, at its z-max side (either winding), and across its two
// diagonals (either winding).
constexpr uint16_t kSideAtX1 = kFirstQuadShape;
constexpr uint16_t kSideAtZ1 = kFirstQuadShape + 4, kSideAtZ1Back = kFirstQuadShape + 5;
constexpr uint16_t kDiagonalFA = kFirstQuadShape + 6, kDiagonalFABack = kFirstQuadShape + 7;
constexpr uint16_t kDiagonalEB = kFirstQuadShape + 8, kDiagonalEBBack = kFirstQuadShape + 9;
static_assert(kDiagonalEBBack == kLastQuadShape);

// The honeycomb panels: one in the plane of a group, one in the plane of a series.
constexpr uint16_t kPanelAlongX = kSideAtZ1;
constexpr uint16_t kPanelAlongZ = kSideAtX1;

// An upright panel built with the height `top`; then corner `corner` (3 the top at the low end, 2 at the high
// end) is set to `cornerTop`.
struct Panel {
  int32_t start, length;
  int32_t top;
  int corner;
  int32_t cornerTop;
};

Result drawPanel(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t s, int16_t g, const BaseShift& shift,
                 bool alongZ, int32_t plane, const Panel& panel, double value) {
  const Point3D origin =
      alongZ ? Point3D{plane, shift.base, panel.start} : Point3D{panel.start, shift.base, plane};
  const Point3D size = alongZ ? Point3D{0, panel.top, panel.length} : Point3D{panel.length, panel.top, 0};
  Piece piece(Build3DObject(graph, alongZ ? kPanelAlongZ : kPanelAlongX, origin, size, s, g,
                            alongZ ? KX_OBJ_RISER3D_FACE + 1 : KX_OBJ_RISER3D_FACE));
  if (!piece) return kNoRiserObject;
  piece.setHeight({panel.corner}, panel.cornerTop);
  return piece.draw(env, graph, acc, value);
}

// Two panels where the top crosses the zero level, the first of them drawn whatever it answers.
Result drawPanelPair(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t s, int16_t g,
                     const BaseShift& shift, bool alongZ, int32_t plane, const Panel& first,
                     const Panel& second, double value) {
  Result answer = drawPanel(env, graph, acc, s, g, shift, alongZ, plane, first, value);
  keepFirstFailure(answer, drawPanel(env, graph, acc, s, g, shift, alongZ, plane, second, value));
  return answer;
}

// From the centre of the previous series (value p) to that of this cell (value v).
Result drawSeriesPanel(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t s, int16_t g,
                       const CellGeometry& c, const BaseShift& shift, double p, double v) {
  const int32_t plane = saturate<int32_t>((g + 0.5) * c.d);
  const int32_t hp = c.height(p) + shift.b, hv = c.height(v) + shift.b;
  const int32_t start = saturate<int32_t>((s - 0.5) * c.w);
  const double value = std::max(v, p);
  if (!crosses(p, v))
    return drawPanel(env, graph, acc, s, g, shift, false, plane, {start, saturate<int32_t>(c.w), hv, 3, hp},
                     value);
  const double t = p / (p - v);
  const Panel first{start, saturate<int32_t>(c.w * t), hp, 2, shift.b};
  const Panel second{saturate<int32_t>((s - 0.5 + t) * c.w), saturate<int32_t>(c.w * (1 - t)), hv, 3,
                     shift.b};
  return drawPanelPair(env, graph, acc, s, g, shift, false, plane, first, second, value);
}

// From the centre of this cell (value v) to that of the next group (value n).
Result drawGroupPanel(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t s, int16_t g,
                      const CellGeometry& c, const BaseShift& shift, double v, double n) {
  const int32_t plane = saturate<int32_t>((s + 0.5) * c.w);
  const int32_t hn = c.height(n) + shift.b, hv = c.height(v) + shift.b;
  const int32_t start = saturate<int32_t>((g + 0.5) * c.d);
  const double value = std::max(v, n);
  if (!crosses(n, v))
    return drawPanel(env, graph, acc, s, g, shift, true, plane, {start, saturate<int32_t>(c.d), hv, 2, hn},
                     value);
  const double t = n / (n - v);
  const Panel first{saturate<int32_t>((g + 1.5 - t) * c.d), saturate<int32_t>(c.d * t), hn, 3, shift.b};
  const Panel second{start, saturate<int32_t>(c.d * (1 - t)), hv, 2, shift.b};
  return drawPanelPair(env, graph, acc, s, g, shift, true, plane, first, second, value);
}

// The corners of a surface patch: A (s, g), B (s, g - 1), E (s - 1, g), F (s - 1, g - 1).
enum Corner : uint8_t { kA = 1, kB = 2, kE = 4, kF = 8 };
constexpr int kCornerCount = 4;

// The triangles of the top square, named by the corners they join.
constexpr uint16_t kTriangleEFA = kFirstTriangleShape, kTriangleFBE = kFirstTriangleShape + 1;
constexpr uint16_t kTriangleBAF = kFirstTriangleShape + 2, kTriangleAEB = kFirstTriangleShape + 3;
static_assert(kTriangleAEB == kLastTriangleShape);

struct CornerSet {
  uint8_t corner;
  int16_t height;  // -1 leaves the size's height; else index of the corner whose height is set
};

// One piece of a surface patch and when it is drawn.
struct PatchPiece {
  uint8_t present;  // corners that must have values
  uint8_t missing;  // corners that must not
  bool skirt;       // model form only, standing on the base
  uint8_t closing;  // 1: only on the last group, 2: only on the last series
  uint16_t shape;
  uint16_t id;
  uint8_t sizedBy;  // the corner whose height the size takes
  uint8_t cornerA, byA;
  int8_t cornerB, byB;    // -1: none
  int8_t shiftX, shiftZ;  // the origin moves this many cells
};

constexpr PatchPiece kPatchPieces[] = {
    {kA | kE | kF, 0, false, 0, kTriangleEFA, KX_OBJ_RISER3D_FACE, kE, 1, kF, 2, kA, 0, 0},
    {kA | kE | kF, kB, true, 0, kDiagonalFA, KX_OBJ_RISER3D_FACE + 1, kA, 3, kF, -1, 0, 0, 0},
    {kA | kB | kF, 0, false, 0, kTriangleBAF, KX_OBJ_RISER3D_FACE_LAST, kB, 2, kF, 1, kA, 0, 0},
    {kA | kB | kF, kE, true, 0, kDiagonalFABack, KX_OBJ_RISER3D_FACE + 7, kA, 3, kF, -1, 0, 0, 0},
    {kA | kB | kE, kF, false, 0, kTriangleAEB, KX_OBJ_RISER3D_FACE, kB, 0, kA, 1, kE, 0, 0},
    {kA | kB | kE, kF, true, 0, kDiagonalEB, KX_OBJ_RISER3D_FACE + 3, kB, 3, kE, -1, 0, 0, 0},
    {kB | kE | kF, kA, false, 0, kTriangleFBE, KX_OBJ_RISER3D_FACE, kB, 0, kF, 2, kE, 0, 0},
    {kB | kE | kF, kA, true, 0, kDiagonalEBBack, KX_OBJ_RISER3D_FACE + 5, kE, 2, kB, -1, 0, 0, 0},
    {kA | kE, kB | kF, true, 0, kSideAtZ1, KX_OBJ_RISER3D_FACE + 2, kA, 3, kE, -1, 0, 0, 0},
    {kB | kF, kA | kE, true, 0, kSideAtZ1Back, KX_OBJ_RISER3D_FACE + 6, kB, 3, kF, -1, 0, 0, -1},
    {kA | kE, 0, true, 1, kSideAtZ1Back, KX_OBJ_RISER3D_FACE + 6, kA, 3, kE, -1, 0, 0, 0},
    {kE | kF, kA | kB, true, 0, kSideAtX1, KX_OBJ_RISER3D_FACE + 4, kE, 3, kF, -1, 0, -1, 0},
    {kA | kB, 0, true, 2, kSideAtX1, KX_OBJ_RISER3D_FACE + 4, kA, 3, kB, -1, 0, 0, 0},
};

int cornerIndex(uint8_t corner) { return corner == kA ? 0 : corner == kB ? 1 : corner == kE ? 2 : 3; }

// Whether the piece is built where the corners `present` (bit i for corner i) have values.
bool patchHas(const PatchPiece& row, uint8_t present) {
  return (present & row.present) == row.present && (present & row.missing) == 0;
}

// The corner that a triangle's vertex stands for, from where it lies in a patch built one unit a side: A at
// (x1, z1), B at (x1, z0), E at (x0, z1), F at (x0, z0).
int cornerAtUnit(const Point3D& p) { return p.x != 0 ? (p.z != 0 ? 0 : 1) : (p.z != 0 ? 2 : 3); }

// Moves each vertex of a piece built on a cell of one unit at the floor's origin to the floor point of the
// corner that it stands for.
void standOnFloorPoints(Piece& piece, const Point3D (&floorAt)[kCornerCount]) {
  for (uint16_t i = 0; i < piece->nVertices; ++i) {
    Point3D& p = piece->pModel[i];
    const Point3D& to = floorAt[cornerAtUnit(p)];
    p.x = to.x;
    p.z = to.z;
  }
}

// How far an XY item lies along its own axis from the axis minimum, as the scatter chart maps it; false when
// it is off the scale.
bool positionOnAxis(DataAccessor& acc, int s, int g, uint16_t k, const AxisRecord& axis,
                    const AxisDataRecord& data, double scale, double& out) {
  if (!Is3DSeriesInRange(acc, int16_t(s)) || !Is3DGroupInRange(acc, int16_t(g))) return false;
  if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(g)) != E00_OK) return false;
  double v = 0;
  return AccQDItemAsReal(acc, &v, k) == E00_OK && mapOnAxis(v, axis, data, scale, out);
}

// Where an XYZ surface's item stands on the floor: its x (value 1) and z (value 0) on the floor's numeric
// axes, z running from the back wall toward the front as in the scatter chart.
bool floorPointOf(Graph& graph, DataAccessor& acc, const CellGeometry& c, int s, int g, Point3D& out) {
  double x = 0, z = 0;
  if (!positionOnAxis(acc, s, g, 1, graph.look.axisX, graph.dataLook.dataX, c.kx, x) ||
      !positionOnAxis(acc, s, g, 0, graph.look.axisZ, graph.dataLook.dataZ, c.kz, z))
    return false;
  out = {saturate<int32_t>(x), 0, saturate<int32_t>(c.plot.z - z)};
  return true;
}

// The previous item and this one of an XY segment: their heights and their positions along their axis.
struct XYEnds {
  double value[2] = {};
  double at[2] = {};
};
struct Cell {
  int s, g;
};
struct XYValues {
  uint16_t height, position;  // the indexes of the two values within an item
};

bool readXYEnds(Graph& graph, DataAccessor& acc, Cell previous, Cell current, XYValues k,
                const AxisRecord& axis, const AxisDataRecord& data, double scale, XYEnds& out) {
  const Cell cells[2] = {previous, current};
  for (int i = 0; i < 2; ++i) {
    const Cell& cell = cells[i];
    if (GetCellValueAt(graph, acc, out.value[i], int16_t(cell.s), int16_t(cell.g), k.height) != E00_OK)
      return false;
  }
  for (int i = 0; i < 2; ++i)
    if (!positionOnAxis(acc, cells[i].s, cells[i].g, k.position, axis, data, scale, out.at[i])) return false;
  return true;
}

}  // namespace

Result Draw3DColSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                        uint16_t form) {
  return drawJoinedSegment(env, graph, acc, series, group, form, kAlongX);
}

Result Draw3DRowSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                        uint16_t form) {
  return drawJoinedSegment(env, graph, acc, series, group, form, kAlongZ);
}

Result Draw3DColStep(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group, uint16_t) {
  return drawStep(env, graph, acc, series, group, kAlongX);
}

Result Draw3DRowStep(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group, uint16_t) {
  return drawStep(env, graph, acc, series, group, kAlongZ);
}

Result Draw3DHoneycombCell(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                           uint16_t) {
  double v = 0, p = 0, n = 0;
  if (!valueOf(graph, acc, series, group, v)) return E00_OK;
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  const BaseShift shift = baseShift(graph, c);
  if (valueOf(graph, acc, series - 1, group, p))
    KX_TRY(drawSeriesPanel(env, graph, acc, series, group, c, shift, p, v));
  if (valueOf(graph, acc, series, group + 1, n))
    return drawGroupPanel(env, graph, acc, series, group, c, shift, v, n);
  return E00_OK;
}

bool Get3DItemFloorPoint(Graph& graph, DataAccessor& acc, int16_t series, int16_t group, Point3D& out) {
  return floorPointOf(graph, acc, Get3DCellGeometry(graph, acc), series, group, out);
}

bool Get3DSurfaceCorner(Graph& graph, DataAccessor& acc, int16_t series, int16_t group, Point3D& out) {
  double v = 0;
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  if (!valueOf(graph, acc, series, group, v) || !floorPointOf(graph, acc, c, series, group, out))
    return false;
  const int64_t height = int64_t{c.y0} + c.height(v);
  out.y = saturate<int32_t>(Holds3DRisersInCube(graph) ? Clamp3DHeight(graph, height) : height);
  return true;
}

PatchTop Get3DPatchTop(uint8_t present) {
  PatchTop top;
  for (const PatchPiece& row : kPatchPieces) {
    if (row.skirt || !patchHas(row, present)) continue;
    // A triangle of the top is sized by one of its corners and has two vertices set to the heights of the
    // other two.
    top.triangles[top.count++] = {uint8_t(cornerIndex(row.sizedBy)), uint8_t(cornerIndex(row.byA)),
                                  uint8_t(cornerIndex(uint8_t(row.byB)))};
  }
  return top;
}

Result Draw3DSurfacePatch(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                          uint16_t form) {
  const int at[kCornerCount][2] = {
      {series, group}, {series, group - 1}, {series - 1, group}, {series - 1, group - 1}};
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  // The XYZ surface's corners stand at their own x and z, which its floor's scales label; an item off
  // those scales is a missing corner, as a scatter chart leaves out such a point.
  const bool placed = graph.look.type.nGraphType == KX_TYPE_3D_XYZ_SURFACE && form == kSurfaceForm;
  double values[kCornerCount] = {};
  Point3D floorAt[kCornerCount] = {};
  uint8_t present = 0;
  double drawValue = -HUGE_VAL;
  for (int i = 0; i < kCornerCount; ++i) {
    if (!valueOf(graph, acc, at[i][0], at[i][1], values[i])) continue;
    if (placed && !floorPointOf(graph, acc, c, at[i][0], at[i][1], floorAt[i])) continue;
    present |= uint8_t(1 << i);
    drawValue = std::max(drawValue, values[i]);
  }
  if (!present) return E00_OK;
  const BaseShift shift = baseShift(graph, c);
  // Placed corners are built on a cell of one unit at the floor's origin and then moved to their points.
  const int32_t x0 = placed ? 0 : saturate<int32_t>((series - 0.5) * c.w);
  const int32_t z0 = placed ? 0 : saturate<int32_t>((group - 0.5) * c.d);
  const int32_t w = placed ? 1 : saturate<int32_t>(c.w), d = placed ? 1 : saturate<int32_t>(c.d);
  const bool lastGroup = group == c.m - 1, lastSeries = series == c.n - 1;
  Result answer = E00_OK;
  for (const PatchPiece& row : kPatchPieces) {
    if (!patchHas(row, present)) continue;
    if (row.skirt && form != kModelForm) continue;
    if ((row.closing == 1 && !lastGroup) || (row.closing == 2 && !lastSeries)) continue;
    const int32_t b = row.skirt ? shift.b : 0;
    const auto h = [&](uint8_t corner) { return c.height(values[cornerIndex(corner)]) + b; };
    const Point3D origin{x0 + row.shiftX * w, row.skirt ? shift.base : c.y0, z0 + row.shiftZ * d};
    Piece piece(Build3DObject(graph, row.shape, origin, {w, h(row.sizedBy), d}, series, group, row.id));
    if (!piece) {
      keepFirstFailure(answer, E00_MEM_ERROR);
      return answer;
    }
    if (!row.skirt) piece->bTwoSided = 1;
    piece->bMeetsEdgeToEdge = 1;
    piece.setHeight({row.cornerA}, h(row.byA));
    if (row.cornerB >= 0) piece.setHeight({row.cornerB}, h(row.byB));
    if (placed) standOnFloorPoints(piece, floorAt);
    KX_TRY(piece.draw(env, graph, acc, drawValue));
  }
  return answer;
}

Result Draw3DXYColSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                          uint16_t) {
  if (series < 1) return E00_OK;
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  XYEnds ends;
  if (!readXYEnds(graph, acc, {series - 1, group}, {series, group}, {1, 0}, graph.look.axisX,
                  graph.dataLook.dataX, c.kx, ends))
    return E00_OK;
  // Where the positions fall the piece has a negative width.
  const int32_t x = saturate<int32_t>(ends.at[0]);
  const Segment seg{&kAlongX,
                    x,
                    saturate<int32_t>(int64_t(saturate<int32_t>(ends.at[1])) - x),
                    group * c.cell.z + (c.cell.z - c.riser.z) / 2,
                    c.riser.z,
                    ends.value[0],
                    ends.value[1],
                    0,
                    true};
  return drawSegment(env, graph, acc, c, series, group, seg, std::max(ends.value[0], ends.value[1]));
}

Result Draw3DXYRowSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                          uint16_t) {
  if (group < 1) return E00_OK;
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  XYEnds ends;
  if (!readXYEnds(graph, acc, {series, group - 1}, {series, group}, {0, 1}, graph.look.axisZ,
                  graph.dataLook.dataZ, c.kz, ends))
    return E00_OK;
  // z runs from the back wall toward the front; the box starts at the nearer item and each end carries its
  // own item's height.
  const int32_t za = saturate<int32_t>(c.plot.z - ends.at[0]), zb = saturate<int32_t>(c.plot.z - ends.at[1]);
  const double a = ends.value[0], b = ends.value[1];
  const int32_t cross = series * c.cell.x + (c.cell.x - c.riser.x) / 2;
  const int32_t length = saturate<int32_t>(std::abs(int64_t(zb) - za));
  const Segment seg = zb <= za ? Segment{&kAlongZ, zb, length, cross, c.riser.x, a, b, 1, true}
                               : Segment{&kAlongZ, za, length, cross, c.riser.x, b, a, 1, true};
  return drawSegment(env, graph, acc, c, series, group, seg, std::max(a, b));
}

}  // namespace kx
