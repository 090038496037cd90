/* Waterfall: a year's cash flow from the opening balance through four quarters to the closing balance,
 * which stands alone as a total. */
#include "../gallery.h"

static const char* const kFlow[] = {"Cash"};
static const char* const kSteps[] = {"Opening", "Q1", "Q2", "Q3", "Q4", "Closing"};
static const double kCash[][GALLERY_MAX_GROUPS] = {{120, 35, -20, 45, -15, 165}};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Cash flow (thousand EUR)", 1, 6, kFlow, kSteps, kCash};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  if (SetGraphPresetType(graph, 5, 24) == 0) return gallery_finish(graph, 1);
  uint16_t oneValue = 0;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DATA_FORMAT, &oneValue);
  SetWaterFallGroupType(graph, 5, 3); /* the closing balance is a total of its own */
  uint16_t grey[3] = {0x6060, 0x6060, 0x6060}, width = 20;
  SetGraphAttr(graph, 1, KX_OBJ_CONNECTOR, -3, -3, KX_ATTR_LINE_COLOR, grey);
  SetGraphAttr(graph, 1, KX_OBJ_CONNECTOR, -3, -3, KX_ATTR_LINE_WIDTH, &width);
  uint16_t labels = 1 | 8; /* values, and the totals of the groups that start at 0 */
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DATA_LABEL_FLAGS, &labels);
  /* The labels are black, inside the steps and above the totals alike: a light blue keeps them readable. */
  SeriesColorValue lightBlue = {0, 0x9D9D, 0xBBBB, 0xE0E0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_SERIES_COLOR, &lightBlue);
  return gallery_finish(graph, gallery_write(graph, "waterfall", argc, argv));
}
