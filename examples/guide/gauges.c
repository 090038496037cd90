/* Gauges: one dial for each group, one needle for each series. Writes gauges.png, and gauges_WxH.png,
 * .cairo.png and .svg on pages of 800 x 600 and 320 x 240. */
#include "sizes.h"

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kReadings[] = {"Pressure", "Target"};
  static const char* const kPlants[] = {"North", "Harbour", "East"};
  static const double kLevels[2 * 3] = {42, 71, 88, 60, 60, 60};
  GraphPtr graph = guide_chart("Plant load (%)", 2, 3, kLevels, kReadings, kPlants, KX_VARIANT_GAUGE);
  if (!graph) return 1;
  /* The scale is the Y1 axis; the bands, the dial's style and its needle travel in one record. */
  const RangeValue scale = {1, {0, 0, 0}, 0.0, 100.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale);
  GaugeSettings settings;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  settings.ringThickness = 1000;
  const double limits[3][2] = {{0, 60}, {60, 85}, {85, 100}};
  const RGB16 colors[3] = {{0x4CCC, 0xAFFF, 0x4CCC}, {0xF5FF, 0xB0FF, 0x1FFF}, {0xD9FF, 0x3333, 0x2AAA}};
  /* Green to 60, amber to 85, red to the top; guide_gauge_face of guide.h writes the record back. */
  int failed = guide_gauge_face(graph, &settings, limits, colors);
  failed |= guide_write(graph, "gauges.png", 0);
  return failed | sizes_finish(graph, "gauges", 0);
}
