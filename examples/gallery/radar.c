/* Radar: how three cars score on six qualities. */
#include "../gallery.h"
#include "../house_style.h"

/* Packs one row of six scores per car into a sheet, has the gallery build a radar line graph from
   it, then styles one line per car before writing the picture. */
static const char* const kCars[] = {"Estate", "Coupe", "Van"};
static const char* const kQualities[] = {"Speed", "Comfort", "Room", "Economy", "Safety", "Price"};
static const double kScores[][GALLERY_MAX_GROUPS] = {
    {6, 8, 7, 6, 9, 5},
    {9, 6, 3, 4, 7, 3},
    {4, 6, 10, 7, 8, 7},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  /* The 6 marks where the scores end, since each row is GALLERY_MAX_GROUPS wide and zero beyond
     them. */
  const GallerySheet sheet = {"Scores out of ten", 3, 6, kCars, kQualities, kScores};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_RADAR_LINE);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_lines(graph, sheet.seriesCount);
  return gallery_finish(graph, gallery_write(graph, "radar", argc, argv));
}
