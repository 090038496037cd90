/* A table chart: the sheet as a table. Writes table.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* A series is a row, a group a column; the series labels head the rows, the group labels the columns. */
  GraphPtr graph =
      guide_table("Revenue by region (million EUR)", 3, 4, kGuideRevenue, kGuideRegions, kGuideQuarters);
  if (!graph) return 1;
  ChangeGraphType(graph, KX_VARIANT_TABLE);
  guide_look(graph, 2);
  /* The rows are striped in the first two series colours; the headers and their rules have looks of their
   * own. */
  const SeriesColorValue white = {0, 0xFFFF, 0xFFFF, 0xFFFF}, pale = {1, 0xE8E8, 0xEEEE, 0xF6F6};
  /* along the rows, a row a stripe, the first two series colours taking turns, the headers not striped */
  const TableStripes stripes = {.direction = 1, .separatorInterval = 0, .width = 1, .count = 2, .headers = 0};
  const RGB16 header = {0xD5D5, 0xDEDE, 0xEAEA}, rule = {0x9090, 0x9090, 0x9090};
  const uint16_t width = 50;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &white);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &pale);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_TABLE_STRIPES, &stripes);
  guide_set(graph, KX_OBJ_TABLE_GROUP_HEADER, KX_ALL, KX_ATTR_AREA_COLOR, &header);
  guide_set(graph, KX_OBJ_TABLE_SERIES_HEADER, KX_ALL, KX_ATTR_AREA_COLOR, &header);
  guide_set(graph, KX_OBJ_TABLE_GROUP_HEADER, KX_ALL, KX_ATTR_LINE_COLOR, &rule);
  guide_set(graph, KX_OBJ_TABLE_GROUP_HEADER, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  return guide_finish(graph, "table.png", 0);
}
