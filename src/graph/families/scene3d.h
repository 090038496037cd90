// The settings of 3D charts: the view, the walls and their labels, and the effects on single risers.
#pragma once

#include "graph/instances.h"
#include "kxsdk/chart_records.h"

namespace kx {

// Indexes of View3D::bShowWall and the rows of View3D::wWallGrid.
enum Wall3D { kLeftWall, kFloor, kBackWall, kWallCount };

// What decides the form of a riser.
enum class RiserKindMode : uint16_t { graphType, bySeries, byGroup };

struct View3D {
  static constexpr int32_t kFrozenPerspectiveEye = -65535;  // as ptEye.z, keeps nPerspective as it is

  // Of the groups, series, left value and right value axes.
  Box aTitleBox3D[4] = {{10383, -11383, 14383, -13383},
                        {-14383, -11383, -10383, -13383},
                        {-14383, 8000, -10383, 6000},
                        {10383, 8000, 14383, 6000}};
  // Of the cell on x, y and z. With x = z = 0 the group gap counts; a negative size makes the foot square.
  int16_t nRiserSizePct[3] = {100, 100, 100};
  Point3D ptEye{0, 0, -4000};
  // The images of the model's axes, then the translation.
  double mView[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
  Point3D szCube{1000, 1000, 1000};  // walls included
  Point3D szWall{100, 200, 100};     // the thickness of the left wall, the floor and the back wall
  uint16_t bShowWall[kWallCount] = {1, 1, 1};
  uint16_t bWireframeShown = 0;
  int16_t wWallGrid[kWallCount][3] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};  // by wall, then by x, y, z
  Point16 ptScreenOffset{};                                              // added to every projected point
  uint16_t stored[3]{};
  uint16_t bStandardView = 0;  // computed: the front, top and right faces are the visible ones
  RiserKindMode wRiserKindMode = RiserKindMode::graphType;
  int32_t nPerspective = 0;  // the factor of the last projection; 16384 is 1
  uint16_t wObjectPass3D = 0;
  uint16_t bAutoFit3D = 0;          // stretch the scene to the page, without axis titles
  uint16_t bSkipEffectFaces3D = 0;  // faces with an effect fill are not painted
  uint16_t bOneWallLook = 1;        // all walls take the floor's area
  uint16_t bShadeRisers3D = 1;
};

// Indexes of Look::aWallLabel. Each title is four places after its labels.
enum WallLabel {
  kSeriesWallLabels,
  kGroupWallLabels,
  kLeftValueWallLabels,
  kRightValueWallLabels,
  kSeriesWallTitle,  // its font is also the legend title's
  kGroupWallTitle,
  kLeftValueWallTitle,
  kRightValueWallTitle,
  kWallLabelCount,
};

struct WallLabelRec {
  static constexpr int16_t kThirdStoredWord = 10;  // every load restores it

  int16_t stored[9] = {20, 100, kThirdStoredWord};
  int16_t nOffset = 0;     // from its edge, in steps of 20
  uint16_t bAutoSize = 0;  // fit each label's font to its room
  uint16_t bShow = 1;
  uint16_t bThisSide = 0;
  uint16_t bCommonSize = 0;  // with bAutoSize, one size for all
  int16_t nFittedSize = 0;
  OwnedFont font;
};

struct Scatter3DLook {
  uint16_t bScatterDrop[kWallCount]{};
  uint16_t bScatterLine = 0;    // join the points of each series
  uint16_t nCommonShape3D = 1;  // while all series have one marker shape
  uint16_t nScatterPoints = 0;  // of the last drawing
  uint16_t stored = 0;
  Point3D szScatterCube{};  // the cube of the last drawing
};

// Any other value has no faces.
enum class RoundShape : int16_t {
  prism = 1,
  cone = 2,
  invertedCone = 3,
  doubleCone = 4,
  sphere = 6,
  halfPrism = 8
};

struct Settings3D {
  // Face grids ignore the x origin, wall labels cannot be moved, and 2D bars take any marker shape.
  uint16_t bAlt3DObjects = 0;
  RoundShape nRoundShapeKind = RoundShape::doubleCone;
  int16_t nRoundShapeSides = 5;

  // No drawing reads the rest.
  Rendering3D aBlock80[2] = {{{1, 1, 1, 1, 1, 1, 25, 0.8, 0.5}},
                             {{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 25, 0.8, 0.5}}};
  Light3D aBlock88[4] = {{1, {1, 1, 1, 0.8, 0.25, 7, 7, -2, 1}},
                         {0, {0.45, 0.3, 0.6, 0.8, 0.25, -3, 5, 7, 1}},
                         {0, {0.6, 0.3, 0.3, 0.8, 0.25, -10, -2, -10, 1}},
                         {1, {1, 1, 1, 0.8, 0.25, -8, 1, -6, 1}}};
  uint16_t storedWords[12] = {0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0};
  double storedReals[14] = {0.2, 0.2, 0.75, 0.5, 0, 0, 6, 0.25, 0.25, 0.33, 0.5, 10, 0.5, 50};
  uint8_t storedBytes[4]{};
};

// An effect that a host has put on one riser, or on all of a series or of a group.
struct VisualizeInst {
  static constexpr uint16_t kTransparency = 1;
  static constexpr uint16_t kSuppress = 2;
  static constexpr uint16_t kGlow = 4;

  int16_t nSeries = -1;
  uint16_t bBySeries = 0;  // every group of the series
  int16_t nGroup = -1;
  uint16_t bByGroup = 0;  // every series of the group
  uint16_t wEffects = 0;
  // The percentage given with each effect; the first is an opacity.
  uint16_t nTransparency = 100;
  uint16_t nSuppress = 100;
  uint16_t nGlow = 0;
  OwnedColor glowColor = kLineTemplate.color;
};

}  // namespace kx
