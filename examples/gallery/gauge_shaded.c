/* Shaded dials in a brushed-metal bezel: one gauge for each of three plants, one blade for each of two
 * readings, on a scale of 0 to 100 with a green, an amber and a red band round the ticks. */
#include "../gallery.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kPlantLoad, KX_VARIANT_GAUGE);
  if (!graph) return gallery_finish(NULL, 1);
  gallery_gauge_scale(graph, 6, 12, 3);
  uint32_t bezel = 5;
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_BEZEL_STYLE, &bezel);
  return gallery_finish(graph, gallery_write(graph, "gauge-shaded", argc, argv));
}
