/* Bar gauges: one for each of three plants, a bar for the first reading and a marker for the second, on
 * a scale of 0 to 100 with a green, an amber and a red band beside the track. */
#include "../gallery.h"

static const char* const kReadings[] = {"Pressure", "Target"};
static const char* const kPlants[] = {"North", "Harbour", "East"};
static const double kLevels[][GALLERY_MAX_GROUPS] = {{42, 71, 88}, {60, 60, 60}};
static const GallerySheet kPlantLoad = {"Plant load", 2, 3, kReadings, kPlants, kLevels};

static void set(GraphPtr graph, uint16_t object, int16_t series, uint16_t code, void* value) {
  SetGraphAttr(graph, 1, object, series, -3, code, value);
}

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kPlantLoad, KX_VARIANT_GAUGE);
  if (!graph) return gallery_finish(NULL, 1);

  RangeValue range = {1, {0}, 0, 100};
  set(graph, 1, -3, KX_ATTR_Y1_RANGE, &range);
  int16_t style = 5, ring = 25, markers = 1;
  uint32_t position = 1;
  set(graph, 1, -3, KX_ATTR_GAUGE_STYLE, &style);
  set(graph, 1, -3, KX_ATTR_GAUGE_RING_THICKNESS, &ring);
  set(graph, 1, -3, KX_ATTR_GAUGE_BAND_POSITION, &position);
  set(graph, 1, -3, KX_ATTR_GAUGE_MARKER_POINTERS, &markers);
  int16_t markerSize = 700;
  set(graph, 1, -3, KX_ATTR_MARKER_SIZE, &markerSize);

  GaugeSettings settings;
  GetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
  const double limits[3][2] = {{0, 60}, {60, 85}, {85, 100}};
  const RGB16 colours[3] = {{0x4CCC, 0xAFFF, 0x4CCC}, {0xF5FF, 0xB0FF, 0x1FFF}, {0xD9FF, 0x3333, 0x2AAA}};
  for (int i = 0; i < 3; ++i) {
    settings.bands[i].shown = 1;
    settings.bands[i].lower = limits[i][0];
    settings.bands[i].upper = limits[i][1];
    RGB16 colour = colours[i];
    set(graph, 451, (int16_t)i, KX_ATTR_AREA_COLOR, &colour);
  }
  settings.style = style;
  settings.ringThickness = ring;
  set(graph, 1, -3, KX_ATTR_GAUGE_SETTINGS, &settings);

  RGB16 tick = {0x3333, 0x3333, 0x3333};
  uint16_t major = 40, minor = 15;
  set(graph, 297, -3, KX_ATTR_LINE_COLOR, &tick);
  set(graph, 297, -3, KX_ATTR_LINE_WIDTH, &major);
  set(graph, 298, -3, KX_ATTR_LINE_COLOR, &tick);
  set(graph, 298, -3, KX_ATTR_LINE_WIDTH, &minor);
  return gallery_finish(graph, gallery_write(graph, "gauge-bar", argc, argv));
}
