/* A table of the regions' revenue: one row for each region, one column for each quarter, with light
 * stripes along the rows and thin grid lines. */
#include "../gallery.h"

static void set(GraphPtr graph, uint16_t object, int16_t series, uint16_t code, void* value) {
  SetGraphAttr(graph, 1, object, series, -3, code, value);
}

int main(int argc, char** argv) {
  static const uint16_t kStripes[2][3] = {{0xFFFF, 0xFFFF, 0xFFFF}, {0xE8E8, 0xEEEE, 0xF6F6}};
  static const uint16_t kHeader[3] = {0xD5D5, 0xDEDE, 0xEAEA};
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kRevenueByRegion, KX_VARIANT_TABLE);
  if (!graph) return gallery_finish(NULL, 1);
  for (int s = 0; s < 2; ++s) {
    uint16_t color[4] = {(uint16_t)s, kStripes[s][0], kStripes[s][1], kStripes[s][2]};
    set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_SERIES_COLOR, color);
  }
  /* Direction (along the rows), separator interval, width, count, striped headers. */
  int16_t stripes[5] = {1, 0, 1, 2, 0};
  set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_TABLE_STRIPES, stripes);
  /* The corner is reached through the table box, which shares its look. */
  static const uint16_t kHeaderObjects[] = {KX_OBJ_TABLE_GROUP_HEADER, KX_OBJ_TABLE_SERIES_HEADER,
                                            KX_OBJ_TABLE_BOX};
  for (int i = 0; i < 3; ++i) {
    uint16_t color[3] = {kHeader[0], kHeader[1], kHeader[2]};
    set(graph, kHeaderObjects[i], -3, KX_ATTR_AREA_COLOR, color);
  }
  uint16_t grid[3] = {0x9090, 0x9090, 0x9090}, width = 55;
  set(graph, KX_OBJ_TABLE_GROUP_HEADER, -3, KX_ATTR_LINE_COLOR, grid);
  set(graph, KX_OBJ_TABLE_GROUP_HEADER, -3, KX_ATTR_LINE_WIDTH, &width);
  return gallery_finish(graph, gallery_write(graph, "table", argc, argv));
}
