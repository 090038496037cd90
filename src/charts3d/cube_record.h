// The frame of one 3D scene: sizes of the cube, its plot volume, its wall slabs, cells and risers, and the
// scales of its axes. It stays with the graph; each scene writes it before use.
#pragma once

#include "charts3d/objects.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"

namespace kx {

struct CubeRecord {
  Point3D cubeSize;
  Point3D plotSize;  // less the walls and the margin: where risers stand
  Point3D margin;
  Point3D floorSlab;
  Point3D leftWallSlab;
  Point3D backWallSlab;
  Point3D cellSize;  // of one item: x by series, z by group
  Point3D riserSize;
  double axisScale[3];  // cube units per data unit; 1 on an axis that is not numeric
  int16_t axisIndexCount[3];
  ScaleLabels* scaleLabels[3];  // of x, y and z, for one scene
  Object3DPool objects;         // built and given back many times in each scene

  // What every object of a scene asks, worked out once by the frame set-up.
  struct SceneCounts {
    bool ready = false;
    ColorBy storedColorBy = ColorBy::series;  // the look's mode that colorByMode was worked out from
    uint16_t colorByMode = 0;
    int16_t allSeries = 0, allGroups = 0;  // hidden ones included
  } counts;
};

// Which axes of the cube carry numbers; y always does.
struct NumericAxes3D {
  bool x = false, y = true, z = false;
};

}  // namespace kx
