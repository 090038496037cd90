/* Pie with depth: the same budget tilted, with its thickness, and the savings pulled out. */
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
  return gallery_finish(graph, gallery_write(graph, "pie-depth", argc, argv));
}
