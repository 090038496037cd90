/* Bar gauges: one for each of three plants, a bar for the first reading and a marker for the second, on
 * a scale of 0 to 100 with a green, an amber and a red band beside the track. */
#include "../gallery.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kPlantLoad, KX_VARIANT_GAUGE);
  if (!graph) return gallery_finish(NULL, 1);
  gallery_gauge_scale(graph, 5, 25, 1);
  uint32_t outside = 1;
  int16_t markers = 1, markerSize = 700;
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_BAND_POSITION, &outside);
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_MARKER_POINTERS, &markers);
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_MARKER_SIZE, &markerSize);
  return gallery_finish(graph, gallery_write(graph, "gauge-bar", argc, argv));
}
