/* A contour chart: a grid of heights cut into coloured bands. Writes contour.png. */
#include <math.h>
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* A series is a row of the grid, a group a column: a hill sampled on eight by eight points. */
  double heights[8 * 8];
  for (int s = 0; s < 8; ++s)
    for (int g = 0; g < 8; ++g) {
      const double x = (s - 3.5) / 2.5, z = (g - 3.5) / 2.5;
      heights[s * 8 + g] = 100 * exp(-(x * x + z * z)) + 10 * sin(s + g);
    }
  GraphPtr graph = guide_table("Height (m)", 8, 8, heights, NULL, NULL);
  if (!graph) return 1;
  /* The 2D contour preset has no drawer (its export answers 2): take the 3D one. */
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_CONTOUR);
  guide_look(graph, 8);
  /* The bands lie between the value axis's ticks: nine ticks between its ends make ten bands, the most there
   * are. Band k takes the colour of series k, and the ramp colours ten series, one a band. */
  const int16_t count = 10, divisions[2] = {1, 9};
  const uint16_t apply = 0;
  const RGB16 low = {0x3B3B, 0x6E6E, 0xA5A5}, high = {0xE3E3, 0x5050, 0x3232};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_AXIS3D_Y_DIVISIONS, divisions);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_COUNT, &count);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_RAMP_START, &low);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_RAMP_END, &high);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_RAMP_APPLY, &apply); /* its value is not read */
  return guide_finish(graph, "contour.png", 1);
}
