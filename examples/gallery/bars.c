/* Side-by-side bars: three regions over four quarters. */
#include "../gallery.h"

static const char* const kRegions[] = {"North", "Central", "South"};
static const char* const kQuarters[] = {"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026"};
static const double kRevenue[][GALLERY_MAX_GROUPS] = {
    {42.5, 48.1, 51.7, 58.3},
    {35.2, 33.9, 39.4, 44.0},
    {21.8, 26.4, 30.1, 36.9},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Revenue by region (million EUR)", 3, 4, kRegions, kQuarters, kRevenue};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  return gallery_finish(graph, gallery_write(graph, "bars", argc, argv));
}
