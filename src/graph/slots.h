// The places of the looks that the fixed elements of a chart share. Documents carry these numbers.
#pragma once

#include <cstdint>

namespace kx {

// Of each kind. The slots after the named ones are only stored.
inline constexpr int kSlotCount = 44;

enum class AreaSlot : uint16_t {
  shadow = 0,      // Shadow pass of markers, risers and classic pies.
  background = 1,  // The page.
  legend = 2,
  frame = 3,  // Plot frame, walls of the depth frame, gauge cell frames.
  unused4 = 4,
  tableSeriesHeader = 5,
  tableGroupHeader = 6,
  tableCorner = 7,  // Also the table box under a chart.
  tableCell = 8,    // Stored only: cells take the stripe areas.
  floorShade0 = 9,  // The shaded faces of the 3D walls are written by drawing.
  floorShade1 = 10,
  floorShade2 = 11,
  leftWallShade0 = 12,
  leftWallShade1 = 13,
  leftWall = 14,
  backWallShade0 = 15,
  backWallShade1 = 16,
  backWall = 17,
  groupLabels3D = 18,
  groupTitle3D = 19,
  leftValueLabels3D = 20,
  leftValueTitle3D = 21,  // Also the template of the error-bar median marker.
  unused22 = 22,
  unused23 = 23,
  seriesLabels3D = 24,
  seriesTitle3D = 25,
  rightValueLabels3D = 26,
  funnelInside = 27,
  floor = 28,  // All three walls while they share one look.
  unused29 = 29,
  unused30 = 30,
};

// Many slots serve several objects, so one set changes them all.
enum class LineSlot : uint16_t {
  background = 0,  // The page's border.
  errorBar = 1,    // Also hinge lines and Y1 major ticks.
  splitLine = 2,   // Also the connectors of pie-bar charts.
  y1MinorTick = 3,
  tableGrid = 4,    // Also the Y4 base line.
  y1MajorGrid = 5,  // Also the 3D wall grid along y and major gauge ticks.
  y1MinorGrid = 6,  // Also minor gauge ticks.
  y3MajorGrid = 7,  // Also the second category axis.
  y3MinorGrid = 8,  // Likewise.
  xMajorGrid = 9,
  xMinorGrid = 10,
  y1BaseLine = 11,
  y2BaseLine = 12,
  xBaseLine = 13,
  y3BaseLine = 14,
  y4Axis = 15,
  y4MajorGrid = 16,
  y4MinorGrid = 17,
  y2MajorTick = 18,  // Also the 3D riser grid along x.
  y2MinorTick = 19,  // Also the 3D riser grid along y and contour level lines.
  y3MajorTick = 20,  // Also the 3D riser grid along z.
  frame = 21,        // Also quadrant lines.
  y3MinorTick = 22,  // Also the 3D wall grid along x.
  y4MajorTick = 23,
  y4MinorTick = 24,   // Also the 3D wall grid along z.
  ordMajorGrid = 25,  // Also radar spokes and X major ticks.
  y2MajorGrid = 26,
  ordMinorGrid = 27,  // Also X minor ticks.
  y2MinorGrid = 28,
  shadow = 29,  // Also the edges of the 3D walls.
  xAxis = 30,   // Also the first category axis.
  y1Axis = 31,
  y2Axis = 32,
  y3Axis = 33,  // Also the second category axis and stack connectors.
  feeler = 34,  // Also waterfall connectors and the 3D scatter line.
  legend = 35,
  ordSuperGrid = 36,  // Also the table box, drop lines to the left wall, the upper quartile line.
  y2Divider = 37,     // Also drop lines to the floor and the lower quartile line.
  y3Divider = 38,     // Also drop lines to the back wall.
  y4Divider = 39,
};

}  // namespace kx
