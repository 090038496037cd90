/* Polar: how far two gliders flew in each compass direction, as (bearing, kilometres) pairs. */
#include "../gallery.h"
#include "../house_style.h"

static const char* const kGliders[] = {"Kestrel", "Swift"};
static const char* const kItems[] = {"N", "", "NE", "", "E", "", "SE", "",
                                     "S", "", "SW", "", "W", "", "NW", ""};
static const double kFlights[][GALLERY_MAX_GROUPS] = {
    {0, 42, 45, 55, 90, 61, 135, 38, 180, 25, 225, 30, 270, 47, 315, 52},
    {0, 30, 45, 28, 90, 44, 135, 58, 180, 62, 225, 49, 270, 33, 315, 26},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Distance flown by bearing (km)", 2, 16, kGliders, kItems, kFlights};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_POLAR);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_lines(graph, sheet.seriesCount);
  /* One turn of the angle axis is a full circle of bearings. */
  RangeValue bearings = {1, {0, 0, 0}, 0.0, 360.0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_X_RANGE, &bearings);
  return gallery_finish(graph, gallery_write(graph, "polar", argc, argv));
}
