// The stages that a 3D scene runs between its walls: the frame, the solids, the risers and the labels.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "charts3d/cube_record.h"
#include "charts3d/objects.h"
#include "data/access/accessor.h"
#include "draw/env.h"
#include "draw/label_placement.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/geometry.h"

namespace kx {

// The numeric axes of a 3D graph type: the floor's two of the scatter and the XYZ surface, x of the XY column
// line, z of the XY row line.
NumericAxes3D NumericAxesOf(uint16_t type);
// Sets the range and the divisions of the cube's axis x, y or z (0, 1, 2) from its data, as every scene
// does; the z axis runs from the back. Answers the scaling's result.
Result Range3DAxis(Graph& graph, uint16_t axis);
// The ranges of the cube's numeric axes and the axis index counts; the first failure of the scaling.
Result Init3DAxisRanges(Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric);
// Cube units per data unit of an axis that spans `length`; 1 where the axis has no range.
double axisScaleOf(int32_t length, const AxisRecord& axis);
// The cube, wall, cell and riser sizes, the axis scales and the scale label lists; 8 when a list cannot be
// built.
Result Setup3DCube(Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric);
// Where both scales of the floor are numeric they end together at its front corner: the wall label record
// of the scale whose number labels that corner, none for neither, and the band by which that number is
// judged (virtual units, y up); and whether each scale's number there, the series scale's and the depth
// scale's, may show, as it reads as its own scale's. The scene finds it once for a drawing, as the graph
// stands, before any label of the floor is set: the corner's number finds room clear of `before`.
// Where neither labels it, `kept` is the scale whose number there the layout keeps room for all the same.
// The floor's labels are judged with each scale's step counted from the label `from` gives, the series
// scale's first, which the drawing then counts it from; where it gives none, from each scale's first label.
struct FloorCorner {
  std::optional<int> owner;
  Box band{};
  std::array<bool, 2> readsAsOwn{true, true};
  std::optional<int> kept;
  std::optional<std::array<int, 2>> from;
  // Where neither scale labels the corner: the floor scale (floorScaleIndex) whose label nearest to the
  // corner gives way to the other's, as it would read as that scale's.
  std::optional<size_t> nearCornerGivesWay;
};
FloorCorner Find3DFloorCorner(DrawEnv& env, Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric,
                              const ShownLabels& before,
                              std::optional<std::array<int, 2>> from = std::nullopt);
// The index of a floor record's scale among the floor's two: 0 for the series scale, 1 for the depth scale.
constexpr size_t floorScaleIndex(int record) { return record == kGroupWallLabels ? 1 : 0; }
// Side 0 draws the series and the left value labels, side 1 the group and the right value labels. A label
// that would cover one of `shown`, the labels that the scene drew before it and the axis titles' boxes, gives
// way; those drawn join them.
Result Draw3DWallLabels(DrawEnv& env, Graph& graph, DataAccessor& acc, uint16_t side,
                        const NumericAxes3D& numeric, const FloorCorner& corner, ShownLabels& shown);
// The boxes (virtual units, y up) that the scale labels of each wall label record take, united, and the band
// by which each label drawn is judged (ShownLabels); a record that shows none has none. With them, the eight
// corners of the cube with its walls on the screen, where the scene was set up to find them.
struct WallLabelBoxes {
  Rect united[kRightValueWallLabels + 1]{};
  bool shown[kRightValueWallLabels + 1]{};
  Vector<Box> bands[kRightValueWallLabels + 1];
  std::array<Point16, 8> cube{};
  bool cubeFound = false;
  void unite(int record, const Box& box) {
    const Rect r{box.left, box.top, box.right, box.bottom};
    Rect& all = united[record];
    if (shown[record])
      xSumOfRects(&all, &all, &r);
    else
      all = r;
    shown[record] = true;
  }
};
// The wall labels that a scene would draw, found without drawing them: the band by which each is judged, and
// the boxes that each record's take.
struct WallLabelsFound {
  ShownLabels bands;
  WallLabelBoxes boxes;
  Vector<int> indexes;  // of the labels found, in their record's list
  // The label from which each numeric floor scale's step counted, the series scale's first.
  std::array<int, 2> floorFrom{0, 0};
};
// The labels that Draw3DWallLabels would draw on `side` after `shown`, kept in `found`; nothing is drawn and
// the host is not asked whether to cancel. Those found join `shown`.
Result Find3DWallLabels(DrawEnv& env, Graph& graph, DataAccessor& acc, uint16_t side,
                        const NumericAxes3D& numeric, const FloorCorner& corner, ShownLabels& shown,
                        WallLabelsFound& found);
// The boxes of the labels that a scene of the graph as it stands would draw beside its cube, before the axis
// titles are placed, or, `besideTitles`, beside the titles as they are placed, as the scene that draws them
// draws its labels: nothing is drawn and the graph is left as it was. Answers 8 when memory runs out.
Result Find3DSceneLabelBoxes(DrawEnv& env, Graph& graph, DataAccessor& acc, WallLabelBoxes& boxes,
                             bool besideTitles = false);
Result Draw3DWallTitles(DrawEnv& env, Graph& graph, DataAccessor& acc);
// The boxes of the axis titles that Draw3DWallTitles draws, kept in `shown`.
void Keep3DWallTitleBoxes(Graph& graph, DataAccessor& acc, ShownLabels& shown);
Result Draw3DRiserMatrix(DrawEnv& env, Graph& graph, DataAccessor& acc);
// A point label that would cover one of `walls`, the axis titles and the wall labels, gives way.
Result Draw3DScatter(DrawEnv& env, Graph& graph, DataAccessor& acc, const ShownLabels* walls = nullptr);
Result Draw3DScatterLegend(DrawEnv& env, Graph& graph, DataAccessor& acc);
Result Draw3DUserLines(DrawEnv& env, Graph& graph);

// One value line across the left and the back wall.
Result Draw3DValueLine(DrawEnv& env, Graph& graph, double value, uint16_t objectId, const LineInst& line);

}  // namespace kx
