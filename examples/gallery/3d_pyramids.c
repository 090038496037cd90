/* 3D pyramids: visitors of four parks by season. */
#include "../gallery.h"
#include "../house_style.h"

/* The tables go through a sheet into a graph, which gets the 3D house style before it is written
   as 3d-pyramids. */
static const char* const kParks[] = {"Lakeside", "Hilltop", "Riverside", "Old Town"};
static const char* const kSeasons[] = {"Spring", "Summer", "Autumn", "Winter"};
/* A row is a park and a column a season, so kVisitors[1][2], 130, is Hilltop in autumn. */
static const double kVisitors[][GALLERY_MAX_GROUPS] = {
    {120, 240, 150, 60},
    {80, 190, 130, 90},
    {100, 210, 110, 40},
    {70, 120, 95, 85},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Visitors (thousands)", 4, 4, kParks, kSeasons, kVisitors};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_3D_RISER_PYRAMIDS);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_3d(graph, 70);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-pyramids", argc, argv));
}
