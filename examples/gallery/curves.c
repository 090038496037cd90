/* Curves: smoothed daily river levels against a flood-warning line, every other week shaded. */
#include "../gallery.h"
#include "../house_style.h"

/* A line graph is built from the tables, given the house style for lines, and then changed
   attribute by attribute: smoothing, a fixed warning line and shaded bands. All of these are set
   before the single call that writes the chart. */
static const char* const kGauges[] = {"Upstream", "Downstream"};
static const char* const kWeeks[] = {"W1", "W2", "W3", "W4", "W5", "W6", "W7", "W8", "W9", "W10"};
static const double kLevels[][GALLERY_MAX_GROUPS] = {
    {2.1, 2.6, 3.8, 4.9, 4.2, 3.1, 2.7, 3.4, 4.6, 3.9},
    {1.6, 1.9, 2.7, 3.9, 4.6, 3.8, 2.6, 2.5, 3.6, 4.2},
};

/* Passes -3 for both series and group, so this helper cannot address a single series. The value
   travels as a void pointer, so the compiler does not check that its type suits the code. */
static void set(GraphPtr graph, uint16_t object, uint16_t code, void* value) {
  SetGraphAttr(graph, 1, object, -3, -3, code, value);
}

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"River level (m)", 2, 10, kGauges, kWeeks, kLevels};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_lines(graph, sheet.seriesCount);

  uint16_t on = 1;
  set(graph, 1, KX_ATTR_SMOOTH_CURVES, &on);

  /* The warning level: a dark red line across the plot at 4.5 m. */
  uint16_t shown = 1, axis = 0, width = 110, opaque = 255;
  /* In the units of kLevels: Upstream is above it in W4 (4.9) and W9 (4.6), Downstream only in W5
     (4.6). */
  double warning = 4.5;
  uint16_t red[3] = {0xA0A0, 0x1C1C, 0x1C1C};
  set(graph, KX_OBJ_USER_LINE1, KX_ATTR_USER_LINE_FLAGS, &shown);
  set(graph, KX_OBJ_USER_LINE1, KX_ATTR_USER_LINE_VALUE, &warning);
  set(graph, KX_OBJ_USER_LINE1, KX_ATTR_USER_LINE_AXIS, &axis);
  set(graph, KX_OBJ_USER_LINE1, KX_ATTR_LINE_COLOR, red);
  set(graph, KX_OBJ_USER_LINE1, KX_ATTR_LINE_WIDTH, &width);
  set(graph, KX_OBJ_USER_LINE1, KX_ATTR_LINE_OPACITY, &opaque);

  /* Every other week shaded in a pale blue. */
  uint16_t mode = 2, pale[3] = {0xE6E6, 0xEEEE, 0xF7F7};
  set(graph, KX_OBJ_GRID_BAND, KX_ATTR_AREA_COLOR, pale);
  set(graph, KX_OBJ_GRID_BAND, KX_ATTR_AREA_OPACITY, &opaque);
  set(graph, 1, KX_ATTR_GRID_BAND_MODE, &mode);

  return gallery_finish(graph, gallery_write(graph, "curves", argc, argv));
}
