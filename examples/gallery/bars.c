/* Side-by-side bars: three regions over four quarters. */
#include "../gallery.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kRevenueByRegion, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  return gallery_finish(graph, gallery_write(graph, "bars", argc, argv));
}
