// The risers of a 3D chart: the cell values as the scene uses them, the painting order of the cells, the
// kind of riser each cell takes and the builders that turn a cell into solids.
#pragma once

#include <array>
#include <cstdint>

#include "charts3d/cube_record.h"
#include "charts3d/objects.h"
#include "charts3d/transform.h"
#include "data/access/accessor.h"
#include "draw/env.h"
#include "draw/label_placement.h"
#include "kxsdk/chart_drawers.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {

// Results of the riser matrix that have no name of their own.
inline constexpr Result kNoRiserBuilder = 792;  // the cell's kind has no builder
inline constexpr Result kNoRiserObject = 795;   // a honeycomb panel or a scatter value cannot be had

bool Is3DSeriesInRange(const DataAccessor& acc, int16_t series);
bool Is3DGroupInRange(const DataAccessor& acc, int16_t group);

// The value of index `k` of the item at (series, group) as the risers use it: its logarithm on a
// logarithmic value axis, then the value axis's off-scale rule. 10 skips the cell; an empty cell answers
// the accessor's code.
Result GetCellValueAt(Graph& graph, DataAccessor& acc, double& value, int16_t series, int16_t group,
                      uint16_t k);

// The cells of a scene in painting order: a fixed walk for the standard view, else farthest first.
class RiserOrder {
 public:
  uint32_t count() const { return uint32_t(n_) * uint32_t(m_); }
  RiserOrderEntry operator[](uint32_t i) const;

 private:
  friend Result Order3DRisers(Graph& graph, DataAccessor& acc, RiserOrder& out);
  enum class Walk { seriesMajor, seriesMajorUp, groupMajor, sorted };
  Walk walk_ = Walk::seriesMajor;
  int n_ = 0, m_ = 0;
  Vector<RiserOrderEntry> sorted_;
};

// E00_MEM_ERROR when the sorted order cannot be held.
Result Order3DRisers(Graph& graph, DataAccessor& acc, RiserOrder& out);

Result Draw3DRiserDataText(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                           uint16_t shape);

// The measures that every builder shares, taken from the cube record and the value axis of one scene.
struct CellGeometry {
  int n = 0, m = 0;     // series and groups
  double w = 0, d = 0;  // of one cell along x and z
  Point3D plot{}, cell{}, riser{};
  double kx = 1, ky = 1, kz = 1;  // cube units per data unit
  double min = 0;                 // of the value axis
  int32_t y0 = 0;                 // the height of the value 0 above the floor

  int32_t height(double v) const { return saturate<int32_t>(v * ky); }
  int32_t level(double v) const { return saturate<int32_t>((v - min) * ky); }
  // Where a riser centred in its cell starts.
  int32_t seriesStart(int s) const { return saturate<int32_t>(s * w + (w - riser.x) / 2); }
  int32_t groupStart(int g) const { return saturate<int32_t>(g * d + (d - riser.z) / 2); }
};

CellGeometry Get3DCellGeometry(const Graph& graph, const DataAccessor& acc);

// The solid of a column riser for the value v of the cell, or none without memory.
Object3D* Build3DColumnBox(Graph& graph, const DataAccessor& acc, int16_t series, int16_t group,
                           uint16_t shape, double v);

// Every builder answers 0 when it drew its objects or had nothing to draw.
using RiserBuilder = Result (*)(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                                uint16_t variant);

// The variant is the shape type of the solid.
Result Draw3DColumnRiser(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                         uint16_t shape);
Result Draw3DStackedRiser(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                          uint16_t shape);
Result Draw3DFloatingRiser(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                           uint16_t shape);

// Forms of the joined risers.
inline constexpr uint16_t kLineForm = 0;
inline constexpr uint16_t kAreaForm = 1;
inline constexpr uint16_t kModelForm = 0;
inline constexpr uint16_t kSurfaceForm = 1;

Result Draw3DColSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                        uint16_t form);
Result Draw3DRowSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                        uint16_t form);
Result Draw3DColStep(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group, uint16_t);
Result Draw3DRowStep(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group, uint16_t);
Result Draw3DHoneycombCell(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                           uint16_t);
Result Draw3DSurfacePatch(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                          uint16_t form);
// Where the item of an XYZ surface stands on the floor (y 0): its x and z on the floor's numeric axes; false
// when it has no such place (a value missing or off its scale).
bool Get3DItemFloorPoint(Graph& graph, DataAccessor& acc, int16_t series, int16_t group, Point3D& out);
// Where the corner of an XYZ surface's patches that the item gives stands in the cube: over its floor point
// at its value's height, held within the cube as the patches are; false where the item gives no corner.
bool Get3DSurfaceCorner(Graph& graph, DataAccessor& acc, int16_t series, int16_t group, Point3D& out);
// The triangles of a surface patch's top that Draw3DSurfacePatch builds where the corners `present` have
// values (bit i for corner i), each as its three corners: 0 A at (series, group), 1 B at (series, group - 1),
// 2 E at (series - 1, group) and 3 F at (series - 1, group - 1). Two where all four have values, one where
// three do, else none.
struct PatchTop {
  int count = 0;
  std::array<std::array<uint8_t, 3>, 2> triangles{};
};
PatchTop Get3DPatchTop(uint8_t present);
Result Draw3DXYColSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                          uint16_t);
Result Draw3DXYRowSegment(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                          uint16_t);

// How far a value lies from its axis's minimum in cube units, as the scatter chart and the XY risers map it:
// its logarithm on a logarithmic axis; false off the scale (the logarithm of 0 or less is no place on it).
bool mapOnAxis(double v, const AxisRecord& axis, const AxisDataRecord& data, double scale, double& out);

// ---- The 3D scatter chart ----

// The item's place in the cube: 795 when a value cannot be read, 10 when one is off its axis.
Result Get3DScatterPoint(Graph& graph, DataAccessor& acc, int16_t series, int16_t group, Point3D& out);
// The centre of the marker box at a point.
Point3D Center3DScatterMarker(const Graph& graph, const Point3D& point);
// The points that map, farthest first; their marker centres and count go into the graph.
Result Order3DScatterPoints(Graph& graph, DataAccessor& acc, Vector<RiserOrderEntry>& order);
Result Draw3DScatterDropLines(DrawEnv& env, Graph& graph, DataAccessor& acc,
                              const Vector<RiserOrderEntry>& order);
Result Draw3DScatterSeriesLines(DrawEnv& env, Graph& graph, DataAccessor& acc);
// The marker and label of each point; a label that would cover one of `walls` (may be null) gives way.
Result Draw3DScatterMarkers(DrawEnv& env, Graph& graph, DataAccessor& acc,
                            const Vector<RiserOrderEntry>& order, const ShownLabels* walls);
// The markers of the points of one drawing, each with the clearance a marker keeps from labels
// (ShownLabels::markBand), and their drop lines, among which a point's label finds those it would meet.
class ScatterMarks {
 public:
  // Keeps the marker of the point at place `point` of the drawing order.
  void add(const DrawEnv& env, const Box& marker, size_t point);
  // Orders the markers kept for `covers`; called once all are kept.
  void sort();
  // Whether the band meets the marker, with its clearance, of a point other than the one at `point`.
  bool covers(const Box& band, size_t point) const;
  // Keeps a drop line drawn from `from` to `to` (screen points) with half its width.
  void addDrop(Point from, Point to, int32_t halfWidth);
  // Whether a drop line runs through the band or less than a pixel off it (strokesStrike).
  bool struck(const DrawEnv& env, const Box& band) const;

 private:
  struct Mark {
    Box band;
    size_t point;
  };
  Vector<Mark> marks_;
  Vector<Stroke> drops_;
  int32_t widest_ = 0;
};
// The markers of the points in `order`, as Draw3DScatterMarker sets them.
Result FindScatterMarks(DrawEnv& env, Graph& graph, DataAccessor& acc, const Vector<RiserOrderEntry>& order,
                        ScatterMarks& marks);
// What a point's label gives way to: the labels `shown` so far, which then take it; the walls' labels
// (may be null); and the markers of the other points than the one at `point` of the drawing order.
struct ScatterLabelRoom {
  ShownLabels& shown;
  const ShownLabels* walls;
  const ScatterMarks& marks;
  size_t point;
};
// Draws the marker and its label, unless the label would cover one of the room's labels or markers, or come
// within a pixel of one of its walls' labels.
Result Draw3DScatterMarker(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D* object, const char* text,
                           uint16_t shape, const ScatterLabelRoom& room);
// The box of the object's projected vertices, y upward.
Rect Get3DObjectScreenBounds(Graph& graph, Object3D* object);
// Sizes the label box that starts at the box's left edge; with a fitted text, or a font of no size, the
// font's size changes for good.
void Size3DScatterLabel(DrawEnv& env, Graph& graph, FontInst& font, const char* text, Box& box);

}  // namespace kx
