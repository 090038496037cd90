/* Scatter: height against weight of two groups of athletes, as (cm, kg) pairs, drawn as markers. */
#include "../gallery.h"
#include "../house_style.h"

/* Feeds two rows of interleaved pairs to an XY scatter graph, then switches each series to markers
   and fixes both axis ranges before writing the picture. */
static const char* const kSports[] = {"Rowers", "Runners"};
static const char* const kItems[] = {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
/* Even columns hold heights and odd ones weights, so 188, 88 is one rower and 16 columns give
   eight points a sport. */
static const double kPairs[][GALLERY_MAX_GROUPS] = {
    {188, 88, 192, 94, 185, 84, 196, 99, 190, 91, 183, 86, 194, 97, 187, 89},
    {172, 58, 178, 64, 168, 55, 181, 67, 175, 61, 170, 57, 184, 70, 176, 62},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Height (cm) and weight (kg)", 2, 16, kSports, kItems, kPairs};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_XY_SCATTER);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_lines(graph, sheet.seriesCount);
  for (int16_t s = 0; s < sheet.seriesCount; ++s) {
    /* The series number goes in the value as well as in the call's series argument. */
    SeriesWordValue markers = {s, 1};
    SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, s, -3, KX_ATTR_SERIES_DISPLAY_MODE, &markers);
  }
  int16_t size = 700;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_MARKER_SIZE, &size);
  /* Heights run from 168 to 196, so 160 to 200 leaves a margin at both ends. */
  RangeValue heights = {1, {0, 0, 0}, 160.0, 200.0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_X_RANGE, &heights);
  RangeValue weights = {1, {0, 0, 0}, 50.0, 105.0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y1_RANGE, &weights);
  return gallery_finish(graph, gallery_write(graph, "scatter", argc, argv));
}
