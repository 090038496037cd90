// The open box of the depth look. One routine draws both passes: behind the risers the shaded faces with
// their grid lines, the zero lines, the divider and the axis labels; in front of them, with axes in front,
// the grid lines of the front plane and of the faces on the viewer's side, Y1's labels and the front edges.
#include "charts/category/depth/depth_frame.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "axes/axis_labels.h"
#include "axes/axis_space.h"
#include "axes/category_labels.h"
#include "axes/numeric_labels.h"
#include "axes/scale_labels.h"
#include "charts/category/depth/projection.h"
#include "data/access/accessor.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "kxsdk/results.h"
#include "runtime/numeric.h"
#include "runtime/result.h"
#include "runtime/scope.h"

namespace kx {
namespace {

enum class FramePass { back, front };

// The value axes Y1 to Y4 by space index, and the category axis after them.
constexpr int kValueAxes = 4;
constexpr int kCategoryList = 4;

// A face keeps one wall grid for each axis; they are drawn in this order.
enum GridSlot { kSlotY1, kSlotY2, kSlotCategory, kSlotY3, kSlotY4, kGridSlots };
constexpr std::array<GridSlot, kGridSlots> kDrawOrder = {kSlotY1, kSlotCategory, kSlotY2, kSlotY3, kSlotY4};
constexpr std::array<GridSlot, kValueAxes> kValueSlot = {kSlotY1, kSlotY2, kSlotY3, kSlotY4};

struct FaceRec {
  std::array<Point3D16, 4> corners{};
  uint16_t objectId = KX_OBJ_NONE;
  std::array<WallGridRec, kGridSlots> grids;

  void release() {
    for (WallGridRec& grid : grids) grid.release();
  }
};

// The label lists of one pass, released on every way out.
struct LabelLists {
  std::array<ScaleLabels*, kValueAxes + 1> lists{};
  double categoryLength = 0;  // What the category list was measured on, in virtual units.

  LabelLists() = default;
  LabelLists(const LabelLists&) = delete;
  LabelLists& operator=(const LabelLists&) = delete;
  ~LabelLists() {
    for (ScaleLabels* list : lists) DestroyScaleLabels(list);
  }
  ScaleLabels* value(int axis) const { return lists[axis]; }
  ScaleLabels* category() const { return lists[kCategoryList]; }
};

// Which value axes the chart has: Y1 always, Y2 with its dual bit or split axes, Y3 and Y4 with theirs.
std::array<bool, kValueAxes> valueAxesOf(const Graph& graph) {
  const uint16_t dual = graph.look.type.bDualAxes;
  return {true, (dual & KX_DUAL_Y2) != 0 || graph.look.type.bipolar != 0, (dual & KX_DUAL_Y3) != 0,
          (dual & KX_DUAL_Y4) != 0};
}

AxisRecord& categoryAxisOf(Graph& graph, AxisSpace& first) {
  return first.ordAxis ? *first.ordAxis : graph.look.axisOrd;
}

bool isHistogram(const Graph& graph) { return Is2DHistogram(graph.look.type.nGraphType) != 0; }

// Builds every list that the pass shows. The front pass builds Y1 with the regular steps, Y2 whenever any
// dual bit or the split is set, and measures the category axis without the inset, which the driver has
// taken off by then.
Result buildLabelLists(Graph& graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const* axes,
                       FramePass pass, uint32_t localeId, LabelLists& out) {
  const std::array<bool, kValueAxes> present = valueAxesOf(graph);
  for (int a = 0; a < kValueAxes; ++a) {
    bool wanted = present[a];
    if (pass == FramePass::front && a == 1)
      wanted = graph.look.type.bDualAxes != 0 || graph.look.type.bipolar != 0;
    AxisSpace* space = axes[a];
    if (!wanted || !space || !space->valueAxis || !space->valueData) continue;
    AxisRecord* axis = space->valueAxis;
    const AxisDataRecord& data = *space->valueData;
    const bool odd = a == 0 && pass == FramePass::back && axis->bOddSteps != 0;
    out.lists[a] = (odd ? BuildOddNumScaleLabels : BuildNumScaleLabels)(
        &graph, accessor, axis, space->valueLength, data.bLogScale, data.nLabelFormat, &data.labelFormat);
    if (!out.lists[a]) return E00_MEM_ERROR;
  }

  AxisSpace& first = *axes[0];
  AxisRecord& ord = categoryAxisOf(graph, first);
  // Both lists, the bins' and the groups', are measured where the risers stand: by the front pass the driver
  // has taken the inset off both ends already.
  const double inset = pass == FramePass::back ? 2.0 * graph.plot.categoryInset : 0.0;
  out.categoryLength = first.ordLength - inset;
  if (isHistogram(graph)) {
    const AxisDataRecord& data = graph.dataLook.dataX;
    out.lists[kCategoryList] = BuildNumScaleLabels(&graph, accessor, &graph.look.axisX, out.categoryLength,
                                                   data.bLogScale, data.nLabelFormat, &data.labelFormat);
  } else {
    const bool manual = ord.nLabelLayout == LabelLayout::manualStep;
    out.lists[kCategoryList] = BuildOrdScaleLabelsExact(
        env, &graph, accessor, static_cast<uint16_t>(ord.spacingMode), out.categoryLength, 0,
        manual ? ord.nSkipFirst : int16_t{0}, manual ? ord.skipLast : int16_t{0},
        manual ? ord.nLabelStep : int16_t{0}, ord.splitAtWords, 1, localeId);
  }
  if (!out.category()) return E00_MEM_ERROR;
  ord.nMajor = wrap16(out.category()->count - 1);
  return E00_OK;
}

// A horizontal chart counts its categories from the top of the length that the list was measured on, so
// that with the inset off both ends each label stands at its group. The closing position stays. A
// histogram's bins count from the bottom, as its bin scale does, so its labels keep their places.
void mirrorCategoryPositions(const Graph& graph, const AxisRecord& ord, const LabelLists& labels) {
  if (isHistogram(graph)) return;
  ScaleLabels& list = *labels.category();
  const int n = std::min<int>(ord.nMajor, list.count);
  for (int i = 0; list.positions && i < n; ++i)
    list.positions[i] = truncate16(labels.categoryLength - list.positions[i]);
}

// The value labels of one axis on the sides it names.
Result drawValueLabels(Graph& graph, DrawEnv* env, DataAccessor* accessor, AxisSpace& space,
                       ScaleLabels* list, int32_t orientation) {
  AxisRecord* axis = space.valueAxis;
  if (!axis || !list || !(axis->wFlags & kShowAxisLabels)) return E00_OK;
  const int32_t along = orientation == 1 ? 1 : 0;
  Result r = E00_OK;
  if (axis->side == AxisSide::low || axis->side == AxisSide::both)
    r = DrawAxisLabels(nullptr, env, &graph, axis->pFont, axis, 0, &space.plotBox, list, along, 1, accessor,
                       0, 0, 0);
  if (r == E00_OK && (axis->side == AxisSide::high || axis->side == AxisSide::both))
    r = DrawAxisLabels(nullptr, env, &graph, axis->pFont, axis, 1, &space.plotBox, list, along, 1, accessor,
                       0, 0, 0);
  return r;
}

// The category labels: the first side only while no item is highlighted, from the level axis for nested
// groups; the second side always, against the frame itself.
Result drawCategoryLabels(Graph& graph, DrawEnv* env, DataAccessor* accessor, AxisSpace& first,
                          ScaleLabels* list, int32_t orientation) {
  AxisRecord& ord = categoryAxisOf(graph, first);
  if (!list || !(ord.wFlags & kShowAxisLabels)) return E00_OK;
  const int32_t along = orientation == 1 ? 0 : 1;
  const Box& frame = graph.look.boxPlotFrame;
  Result r = E00_OK;
  if (ord.side == AxisSide::low || ord.side == AxisSide::both) {
    const ScopedValue labelId(ord.idLabels, isHistogram(graph) ? uint16_t{KX_OBJ_X_LABEL} : ord.idLabels);
    if (GetHighLightCount(&graph) == 0) {
      if (!accessor || !IsTesmarMDData(*accessor)) {
        // The inset comes off the two ends of the category direction only.
        Box box = frame;
        const int16_t inset = graph.plot.categoryInset;
        if (orientation == 1) {
          box.left = addSaturated(box.left, inset), box.right = addSaturated(box.right, -inset);
        } else {
          box.bottom = addSaturated(box.bottom, inset), box.top = addSaturated(box.top, -inset);
        }
        r = DrawAxisLabels(nullptr, env, &graph, ord.pFont, &ord, 0, &box, list, along, 1, accessor, 1, 0, 1);
      } else {
        Box box = first.plotBox;
        r = DoTesmarMDOrdAxis(env, &graph, accessor, &ord, &box, 0, along, 0);
      }
    }
  }
  if (r == E00_OK && (ord.side == AxisSide::high || ord.side == AxisSide::both)) {
    const ScopedValue labelId(ord.idLabels, uint16_t{KX_OBJ_CATEGORY2_LABEL});
    r = DrawAxisLabels(nullptr, env, &graph, ord.pFont, &ord, 1, &frame, list, along, 1, accessor, 1, 0, 1);
  }
  return r;
}

// The faces of the box from the plot frame and the shear: the back wall, or in the front pass the front
// plane, then the walls, top and floor, each listed clockwise as seen from outside.
void fillFaces(const Graph& graph, FramePass pass, std::array<FaceRec, kFrameFaces>& faces) {
  const Box& f = graph.look.boxPlotFrame;
  const Point16 s = depthShear(graph);
  const auto p = [](int32_t x, int32_t y) { return Point3D16{addSaturated(x, 0), addSaturated(y, 0), 0}; };
  const int32_t L = f.left, T = f.top, R = f.right, B = f.bottom, dx = s.x, dy = s.y;
  if (pass == FramePass::back)
    faces[0].corners = {p(L + dx, T + dy), p(R + dx, T + dy), p(R + dx, B + dy), p(L + dx, B + dy)};
  else
    faces[0].corners = {p(L, T), p(R, T), p(R, B), p(L, B)};
  faces[0].objectId = KX_OBJ_PLOT_FRAME;
  faces[1].corners = {p(L, T), p(L + dx, T + dy), p(L + dx, B + dy), p(L, B)};
  faces[2].corners = {p(R + dx, T + dy), p(R, T), p(R, B), p(R + dx, B + dy)};
  faces[3].corners = {p(R + dx, T + dy), p(L + dx, T + dy), p(L, T), p(R, T)};
  faces[4].corners = {p(L + dx, B + dy), p(R + dx, B + dy), p(R, B), p(L, B)};
}

// One face: filled with the frame's looks, never with a drop shadow. Only the back wall is recorded.
Result ImageFramePlane(Graph& graph, DrawEnv* env, const FaceRec& face, int16_t index) {
  AreaInst& area = areaSlot(graph, AreaSlot::frame);
  LineInst& line = lineSlot(graph, LineSlot::frame);
  std::array<Point16, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = {face.corners[i].x, face.corners[i].y};
  const ScopedValue shadowX(area.shadow.offsetX, int16_t{0});
  const ScopedValue shadowY(area.shadow.offsetY, int16_t{0});
  return DrawPolygon(env, &area, &line, nullptr, 4, corners.data(), face.objectId, wrap16(-4 - index), KX_ALL,
                     nullptr, 0, 1);
}

// The zero line of a value axis: across the back wall and forward along the face that the shear shows.
Result ImageZeroLine(Graph& graph, DrawEnv* env, const AxisSpace& space, int32_t orientation,
                     AxisRecord& axis) {
  const bool vertical = orientation == 1;
  const Box& b = space.plotBox;
  const int16_t length = wrap16(vertical ? b.top - b.bottom : b.right - b.left);
  const uint16_t layout = graph.look.type.nRiserLayout;
  const bool stacked = layout == KX_LAYOUT_STACKED || layout == KX_LAYOUT_PERCENT;
  const double value = vertical && !stacked ? axis.baseValue : 0.0;
  int16_t pos = 0;
  // Placed between the start and end values, so that a descending axis is not mirrored.
  if (NumWhereBounds(value, axis.fFrom, axis.fTo, length, &pos) != 0) return E00_OK;

  const Point16 s = depthShear(graph);
  const int32_t L = b.left, T = b.top, R = b.right, B = b.bottom, dx = s.x, dy = s.y;
  const auto p = [](int32_t x, int32_t y) { return Point16{addSaturated(x, 0), addSaturated(y, 0)}; };
  std::array<Point16, 3> points;
  if (vertical) {
    const int32_t y = B + pos;
    points = dx > 0 ? std::array{p(L, y), p(L + dx, y + dy), p(R + dx, y + dy)}
                    : std::array{p(L + dx, y + dy), p(R + dx, y + dy), p(R, y)};
  } else {
    const int32_t x = L + pos;
    points = dy > 0 ? std::array{p(x + dx, T + dy), p(x + dx, B + dy), p(x, B)}
                    : std::array{p(x, T), p(x + dx, T + dy), p(x + dx, B + dy)};
  }
  return DrawPolyline(env, nullptr, &lineSlot(graph, axis.baseLine.lineSlot), nullptr, 3, points.data(),
                      axis.baseLine.objectId, KX_ALL, KX_ALL, nullptr, 0);
}

// The wall grids of every axis on the faces that belong to its direction, in the order the frame's ids
// follow. The front pass builds its front plane without the shear and leaves the back wall out.
Result buildWallGrids(Graph& graph, DrawEnv* env, AxisSpace* const* axes, int32_t orientation, FramePass pass,
                      const LabelLists& labels, std::array<FaceRec, kFrameFaces>& faces) {
  const bool vertical = orientation == 1;
  const std::array<bool, kValueAxes> present = valueAxesOf(graph);
  const int32_t valueHorizontal = vertical ? 1 : 0, categoryHorizontal = vertical ? 0 : 1;
  const std::array<int32_t, 2> valueSides = vertical ? std::array{1, 2} : std::array{3, 4};
  const std::array<int32_t, 2> categorySides = vertical ? std::array{4, 3} : std::array{1, 2};
  Result r = E00_OK;
  const auto add = [&](int a, int32_t face) {
    if (a == kCategoryList) {
      return AddGrid2Side(&graph, env, &faces[face].grids[kSlotCategory], labels.category(), face, axes[0],
                          GridAxisKind::category, categoryHorizontal);
    }
    return AddGrid2Side(&graph, env, &faces[face].grids[kValueSlot[a]], labels.value(a), face, axes[a],
                        GridAxisKind::value, valueHorizontal);
  };
  const auto exists = [&](int a) { return present[a] && axes[a] && labels.value(a); };

  if (pass == FramePass::back) {
    r = add(0, 0);
    if (r == E00_OK) r = add(kCategoryList, 0);
  } else {
    // The front plane: the lines of the back wall without the shear. Its value grids are all built.
    const ScopedValue flat(graph.look.depth.ptDepthOffset, Point16{0, 0});
    for (int a = 0; a < kValueAxes; ++a)
      if (exists(a)) keepFirstFailure(r, add(a, 0));
    if (r == E00_OK) r = add(kCategoryList, 0);
  }
  for (int32_t face : valueSides)
    if (r == E00_OK) r = add(0, face);
  for (int32_t face : categorySides)
    if (r == E00_OK) r = add(kCategoryList, face);
  for (int a = 1; a < kValueAxes; ++a) {
    if (!exists(a)) continue;
    if (pass == FramePass::back && r == E00_OK) r = add(a, 0);
    for (int32_t face : valueSides)
      if (r == E00_OK) r = add(a, face);
  }
  return r;
}

Result drawFaceGrids(Graph& graph, DrawEnv* env, FaceRec& face, int16_t index) {
  Result r = E00_OK;
  for (GridSlot slot : kDrawOrder)
    if (r == E00_OK) r = ImageSideLines(&graph, env, &face.grids[slot], index);
  return r;
}

// The plot frame's edges that stand in front of the risers.
Result drawFrontEdges(Graph& graph, DrawEnv* env) {
  const Box& f = graph.look.boxPlotFrame;
  const Point16 s = depthShear(graph);
  const auto p = [](int32_t x, int32_t y) { return Point16{addSaturated(x, 0), addSaturated(y, 0)}; };
  const std::array<Point16, 3> right = {p(f.right, f.bottom), p(f.right, f.top),
                                        p(f.right + s.x, f.top + s.y)};
  const std::array<Point16, 3> top = {p(f.right, f.top), p(f.left, f.top), p(f.left + s.x, f.top + s.y)};
  LineInst& line = lineSlot(graph, LineSlot::frame);
  Result r =
      DrawPolyline(env, nullptr, &line, nullptr, 3, right.data(), KX_OBJ_NONE, KX_ALL, KX_ALL, nullptr, 0);
  keepFirstFailure(
      r, DrawPolyline(env, nullptr, &line, nullptr, 3, top.data(), KX_OBJ_NONE, KX_ALL, KX_ALL, nullptr, 0));
  return r;
}

// The faces in order. The back pass fills those that turn towards the viewer, each further one darker, with
// their grid lines unless the axes stand in front; the front pass draws only grid lines, of the front plane
// and of the faces that the back pass hid. Every face's grids are released, drawn or not.
Result drawFaces(Graph& graph, DrawEnv* env, FramePass pass, Result r,
                 std::array<FaceRec, kFrameFaces>& faces) {
  const bool back = pass == FramePass::back;
  int drawn = 0;
  for (int16_t i = 0; i < kFrameFaces; ++i) {
    FaceRec& face = faces[i];
    if (r == E00_OK) {
      const bool visible = FaceVisible3D(face.corners.data()) == 1;
      if (back && visible) {
        AreaInst& area = areaSlot(graph, AreaSlot::frame);
        DarkenSave save;
        DarkenColor(&graph, &area.color, wrap16(20 * drawn++), &save);
        const ScopeExit restore([&] { RestoreDarkenColors(&graph, &area.color, &save); });
        r = ImageFramePlane(graph, env, face, i);
      }
      const bool gridHere = back ? visible && !graph.plot.axesInFront : i == 0 || !visible;
      if (r == E00_OK && gridHere) r = drawFaceGrids(graph, env, face, i);
    }
    face.release();
  }
  return r;
}

// What the back pass draws after Y1's labels: Y1's zero line, the other value axes' labels and zero lines,
// the divider between split bands and the category labels.
Result drawBackAxes(Graph& graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const* axes,
                    int32_t orientation, const LabelLists& labels) {
  AxisSpace& first = *axes[0];
  const std::array<bool, kValueAxes> present = valueAxesOf(graph);
  Result r = E00_OK;
  if (first.valueAxis && first.valueAxis->baseLine.show)
    r = ImageZeroLine(graph, env, first, orientation, *first.valueAxis);
  for (int a = 1; a < kValueAxes; ++a)
    if (r == E00_OK && present[a] && axes[a])
      r = drawValueLabels(graph, env, accessor, *axes[a], labels.value(a), orientation);
  for (int a = 1; a < kValueAxes; ++a)
    if (r == E00_OK && present[a] && axes[a] && axes[a]->valueAxis && axes[a]->valueAxis->baseLine.show)
      r = ImageZeroLine(graph, env, *axes[a], orientation, *axes[a]->valueAxis);
  const AxisRecord& y1 = graph.look.axisY1;
  const AxisRecord& y2 = graph.look.axisY2;
  if (r == E00_OK && graph.look.type.bipolar && graph.look.splitLine.show &&
      graph.look.type.bDualAxes == KX_DUAL_Y2 && y2.bandEnd <= y1.bandStart && axes[1])
    r = ImageDivLine(&graph, env, axes, orientation, first.valueAxis, &areaSlot(graph, AreaSlot::frame));
  if (r == E00_OK) r = drawCategoryLabels(graph, env, accessor, first, labels.category(), orientation);
  return r;
}

// The front pass of an absolute line chart stretches the depth with the number of series, up to 400
// percent, and its category lines carry no ticks.
void prepareFrontPass(Graph& graph, DataAccessor* accessor, AxisRecord& ord) {
  DepthLook& depth = graph.look.depth;
  const uint16_t type = graph.look.type.nGraphType;
  if ((type == KX_TYPE_LINES || type == KX_TYPE_H_LINES) &&
      graph.look.type.nRiserLayout == KX_LAYOUT_ABSOLUTE && accessor) {
    const int16_t p = depth.percent;
    const int16_t stretched = wrap16((p / 2) * AccSeriesCount(*accessor));
    depth.percent = std::min<int16_t>(400, std::max(p, stretched));
  }
  if (ord.major.style == GridStyle::extendedLine) ord.major.style = GridStyle::line;
}

// Both passes of the frame: `pass` says which.
Result drawFrame(Graph& graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const* axes,
                 int32_t orientation, FramePass pass) {
  const bool back = pass == FramePass::back;
  const uint32_t localeId = GetGraphLCID(&graph);
  AxisSpace& first = *axes[0];
  AxisRecord& ord = categoryAxisOf(graph, first);
  DepthLook& depth = graph.look.depth;

  // The stretched depth and the untouched style are put back on every way out.
  const ScopedValue percent(depth.percent);
  const ScopedValue majorStyle(ord.major.style);
  if (!back) prepareFrontPass(graph, accessor, ord);

  // The shear goes back to the graph's own depth on every way out of the front pass, so that the next
  // drawing and layout start from it; the front edges are drawn with the stretched one first.
  const ScopeExit ownShear([&] {
    if (back) return;
    depth.percent = percent.saved();
    SetIMShear(&graph, 0);
  });
  KX_TRY(SetIMShear(&graph, 0));
  // A flat frame keeps the depth of the risers out of the box for the whole back pass.
  std::optional<ScopedValue<Point16>> flatFrame;
  if (back && graph.plot.ignoreFrameDepth && depth.bDepthLook)
    flatFrame.emplace(depth.ptDepthOffset, Point16{});

  Result r = E00_OK;
  {
    LabelLists labels;
    KX_TRY(buildLabelLists(graph, env, accessor, axes, pass, localeId, labels));
    std::array<FaceRec, kFrameFaces> faces;
    fillFaces(graph, pass, faces);
    r = buildWallGrids(graph, env, axes, orientation, pass, labels, faces);
    if (orientation != 1) mirrorCategoryPositions(graph, ord, labels);
    r = drawFaces(graph, env, pass, r, faces);
    if (r == E00_OK) r = drawValueLabels(graph, env, accessor, first, labels.value(0), orientation);
    if (back && r == E00_OK) r = drawBackAxes(graph, env, accessor, axes, orientation, labels);
  }

  if (back) {
    // The bands of a quality object that shows no bar run whatever came before, and their answer is not
    // the frame's.
    AxisQuality& quality = graph.axisQuality[kQualityY1];
    if (quality.enabled && quality.barSide == QualityBarSide::none && first.valueAxis)
      DrawQualityFrame(env, &graph, first.valueAxis, orientation,
                       static_cast<uint16_t>(first.valueAxis->side), &quality, KX_OBJ_Y1_QUALITY_LABEL);
    return r;
  }

  // The front edges follow the stretched depth, and are drawn whatever came before.
  depth.percent = percent.saved();
  keepFirstFailure(r, drawFrontEdges(graph, env));
  return r;
}

Result runFrame(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const* axes,
                int32_t orientation, FramePass pass) try {
  if (!graph || !axes || !axes[0]) return E00_INVALID_NULL_ARG;
  return drawFrame(*graph, env, accessor, axes, orientation, pass);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace

KxResult ImageSideLines(GraphPtr graph, DrawEnv* env, WallGridRec* grid, int16_t face) try {
  if (!graph || !grid || !grid->axis) return E00_OK;
  AxisRecord& axis = *grid->axis;
  Result r = E00_OK;
  const auto draw = [&](const Point3D16* points, int32_t count, const GridLineRecord& record) {
    LineInst* look = &lineSlot(*graph, record.lineSlot);
    for (int32_t i = 0; points && i < count && r == E00_OK; ++i) {
      const int16_t series = wrap16(-3 - i - 1000 * face), group = wrap16(-3 - i);
      LineInst* line =
          FixupIfLineWasHilited(graph, static_cast<int16_t>(record.objectId), series, group, look);
      const Point3D16 &a = points[size_t{2} * i], &b = points[size_t{2} * i + 1];
      r = DrawLine(env, line, a.x, a.y, b.x, b.y, record.objectId, series, group, nullptr, 0);
    }
  };
  draw(grid->majors.get(), grid->majorCount, axis.major);
  draw(grid->minors.get(), grid->minorCount, axis.minor);
  return r;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult ImageFrameCube(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const* axes,
                        int32_t orientation) {
  return runFrame(graph, env, accessor, axes, orientation, FramePass::back);
}

KxResult PostImageFrameCube(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const* axes,
                            int32_t orientation) {
  return runFrame(graph, env, accessor, axes, orientation, FramePass::front);
}

}  // namespace kx

KxResult PostImageSideLines(GraphPtr graph, DrawEnv* env, WallGridRec* grid, int16_t face) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return kx::ImageSideLines(graph, env, grid, face);
}
