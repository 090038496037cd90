/* 3D bars: revenue of three regions by quarter. */
#include "../gallery.h"
#include "../house_style.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kRevenueByRegion, KX_VARIANT_3D_RISER_BARS);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_3d(graph, 60);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-bars", argc, argv));
}
