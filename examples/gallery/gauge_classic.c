/* Classic dials: one gauge for each of three plants, one needle for each of two readings, on a scale of
 * 0 to 100 with a green, an amber and a red band on a thick ring. */
#include "../gallery.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kPlantLoad, KX_VARIANT_GAUGE);
  if (!graph) return gallery_finish(NULL, 1);
  gallery_gauge_scale(graph, 1, 1000, 1);
  return gallery_finish(graph, gallery_write(graph, "gauge-classic", argc, argv));
}
