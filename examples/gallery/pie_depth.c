/* Pie with depth: the same budget tilted, with its thickness, the savings pulled out, and the labels set
 * round the pie clear of each other. */
#include "../gallery.h"
#include "../house_style.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kHouseholdBudget, KX_VARIANT_PIE);
  if (!graph) return gallery_finish(NULL, 1);
  int16_t tilt = 45;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_TILT, &tilt);
  SeriesWordValue pulled = {3, 15}; /* savings, 15 percent of the radius */
  SetGraphAttr(graph, 1, KX_OBJ_PIE_SLICE, 3, -3, KX_ATTR_SLICE_DETACHMENT, &pulled);
  int16_t outside = 7;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_VALUE_PLACEMENT, &outside);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_NAME_PLACEMENT, &outside);
  SeriesWordValue labels = {-11, 3};
  SetGraphAttr(graph, 1, KX_OBJ_PIE_SLICE, -3, -3, KX_ATTR_SLICE_LABEL_FLAGS, &labels);
  uint16_t grey[3] = {0x6000, 0x6000, 0x6000}, width = 55; /* the feelers */
  SetGraphAttr(graph, 1, KX_OBJ_PIE_FEELER, -3, -3, KX_ATTR_LINE_COLOR, grey);
  SetGraphAttr(graph, 1, KX_OBJ_PIE_FEELER, -3, -3, KX_ATTR_LINE_WIDTH, &width);
  return gallery_finish(graph, gallery_write(graph, "pie-depth", argc, argv));
}
