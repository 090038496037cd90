/* A 3D contour chart: a smooth hill sampled on a grid of eight by eight, cut into coloured bands with level
 * lines between them. */
#include "../gallery.h"
#include "../house_style.h"

static void set(GraphPtr graph, uint16_t object, uint16_t code, void* value) {
  SetGraphAttr(graph, 1, object, -3, -3, code, value);
}

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(gallery_hill(), KX_VARIANT_3D_SURFACE);
  if (!graph) return gallery_finish(NULL, 1);
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_CONTOUR);
  house_style_3d(graph, 0);
  /* Ten bands, one between each two ticks of the value axis, from a cool blue to a warm red. */
  int16_t count = 10, divisions[2] = {1, 9};
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_AXIS3D_Y_DIVISIONS, divisions);
  uint16_t from[3] = {0x3B3B, 0x6E6E, 0xA5A5}, to[3] = {0xE3E3, 0x5050, 0x3232};
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_COLOR_COUNT, &count);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_COLOR_RAMP_START, from);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_COLOR_RAMP_END, to);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_COLOR_RAMP_APPLY, &count);
  /* Level lines along the value axis. */
  int16_t grid[2] = {1, 1};
  uint16_t line[3] = {0x3030, 0x3030, 0x3030}, width = 55;
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_RISER3D_GRID, grid);
  set(graph, KX_OBJ_RISER3D_Y_GRID, KX_ATTR_LINE_COLOR, line);
  set(graph, KX_OBJ_RISER3D_Y_GRID, KX_ATTR_LINE_WIDTH, &width);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-contour", argc, argv));
}
