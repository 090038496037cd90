/* A true 3D chart: risers on a floor of series by groups. Writes three_d.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* As in a bar chart, series are rows and groups columns; in 3D the series run into the depth. */
  GraphPtr graph = guide_chart("Revenue by region (million EUR)", 3, 4, kGuideRevenue, kGuideRegions,
                               kGuideQuarters, KX_VARIANT_3D_RISER_BARS);
  if (!graph) return 1;
  /* The walls' grid lines are white in a new graph, like the 2D ones; risers fill their cells. */
  const RGB16 grid = {0xC0C0, 0xC0C0, 0xC0C0};
  const uint16_t width = 50;
  const int16_t riserSize[3] = {60, 60, 60};
  static const uint16_t kWallGrids[] = {KX_OBJ_WALL3D_X_GRID, KX_OBJ_WALL3D_Y_GRID, KX_OBJ_WALL3D_Z_GRID};
  for (int i = 0; i < 3; ++i) {
    guide_set(graph, kWallGrids[i], KX_ALL, KX_ATTR_LINE_COLOR, &grid);
    guide_set(graph, kWallGrids[i], KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  }
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_RISER3D_SIZE, riserSize);
  /* The layout fits the cube and sets a view only with PDE_3D_CUBE and PDE_3D_VIEW (guide_finish's 1). */
  return guide_finish(graph, "three_d.png", 1);
}
