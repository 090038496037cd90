/* Pie: how a household budget is spent, one flat pie with its values and names. */
#include "../gallery.h"
#include "../house_style.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kHouseholdBudget, KX_VARIANT_PIE);
  if (!graph) return gallery_finish(NULL, 1);
  int16_t flat = 0;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_DEPTH, &flat);
  SeriesWordValue labels = {-11, 3}; /* the value and the name of every slice */
  SetGraphAttr(graph, 1, KX_OBJ_PIE_SLICE, -3, -3, KX_ATTR_SLICE_LABEL_FLAGS, &labels);
  return gallery_finish(graph, gallery_write(graph, "pie", argc, argv));
}
