/* Cities high above the sea as a 3D scatter chart, each at its longitude and latitude on the floor, its
 * elevation as its height and its name beside it, with a line down to the floor. Writes high_cities.png. */
#include "guide.h"

/* Latitude in degrees north, longitude in degrees east and elevation in metres, rounded, as (z, x, y). */
static const char* const kRegions[3] = {"Andes", "Africa and Arabia", "Asia"};
static const char* const kNames[3][3] = {
    {"La Paz", "Quito", "Bogota"}, {"Addis Ababa", "Sanaa", "Nairobi"}, {"Lhasa", "Kathmandu", "Kabul"}};
static const double kPlaces[3][3][3] = {{{-16.5, -68.2, 3640}, {-0.2, -78.5, 2850}, {4.7, -74.1, 2640}},
                                        {{9.0, 38.7, 2355}, {15.4, 44.2, 2250}, {-1.3, 36.8, 1795}},
                                        {{29.7, 91.2, 3656}, {27.7, 85.3, 1400}, {34.5, 69.2, 1790}}};

int main(void) {
  if (!guide_start()) return 1;
  /* The "with Labels" variant reads a fourth column a point, its text: (z, x, y, text). */
  GraphPtr graph = guide_labelled_chart("Cities high above the sea", 3, 3, 3, &kPlaces[0][0][0], kRegions,
                                        &kNames[0][0], KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS);
  if (!graph) return 1;

  /* Markers big enough to see, each on a line down to the floor, and each point's own text (bit 2). */
  const int16_t markerSize = 400;
  const uint16_t dropLines = 1, texts = 2;
  const RGB16 grey = {0x9999, 0x9999, 0x9999};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SCATTER3D_DROP_FLOOR, &dropLines);
  guide_set(graph, KX_OBJ_SCATTER3D_DROP_FLOOR, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS_3D, &texts);
  /* The series title stands at the left, by the scale of x (each point's second column), the groups title
   * at the right, by the scale of z (the first column). The series title would head the legend too, whose
   * entries are the regions: its word for the legend leaves it out there. */
  const uint16_t noLegendTitle = 0;
  SetGraphSeriesTitle(graph, "Longitude");
  SetGraphGroupsTitle(graph, "Latitude");
  SetGraphY1AxisTitle(graph, "Elevation (m)");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_TITLE_SHOWN, &noLegendTitle);
  return guide_finish(graph, "high_cities.png", 1);
}
