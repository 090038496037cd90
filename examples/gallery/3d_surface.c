/* A 3D surface: a smooth hill sampled on a grid of eight by eight. */
#include "../gallery.h"
#include "../house_style.h"

#include <math.h>

enum { SIDE = 8 };
static const char* const kRows[SIDE] = {"0", "1", "2", "3", "4", "5", "6", "7"};
static double gHeights[SIDE][GALLERY_MAX_GROUPS];

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  for (int s = 0; s < SIDE; ++s)
    for (int g = 0; g < SIDE; ++g) {
      const double x = (s - 3.5) / 2.5, z = (g - 3.5) / 2.5;
      gHeights[s][g] = 100 * exp(-(x * x + z * z)) + 10 * sin(s + g);
    }
  const GallerySheet sheet = {"Height (m)", SIDE,  SIDE,
                              kRows,        kRows, (const double(*)[GALLERY_MAX_GROUPS])gHeights};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_3D_SURFACE);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_3d(graph, 0);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-surface", argc, argv));
}
