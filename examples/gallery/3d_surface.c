/* A 3D surface: a smooth hill sampled on a grid of eight by eight. */
#include "../gallery.h"
#include "../house_style.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(gallery_hill(), KX_VARIANT_3D_SURFACE);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_3d(graph, 0);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-surface", argc, argv));
}
