/* A spectral map: a grid of cells coloured by value band, its band colours spread by a ramp or given one by
 * one. Writes spectral.png, spectral_seven.png and spectral_seven_steps.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* A series is a row of the grid, a group a column: the load of four machines over six shifts. */
  static const char* const kMachines[] = {"Press", "Lathe", "Mill", "Saw"};
  static const char* const kShifts[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const double kLoad[4 * 6] = {12, 35, 58, 77, 91, 64, 45, 52, 61, 70, 66, 48,
                                      88, 95, 72, 50, 33, 27, 20, 41, 63, 84, 97, 79};
  GraphPtr graph = guide_chart("Machine load (%)", 4, 6, kLoad, kMachines, kShifts, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* The value axis is cut into COLOR_COUNT bands, each in a series colour: five bands of 20 % from green
   * to red, set from a ramp (guide_ramp of guide.h), each cell with its value. The values print in black,
   * so the ramp keeps to light colours. */
  const uint16_t values = 1;
  const RGB16 green = {0x5A5A, 0xB8B8, 0x6A6A}, red = {0xF0F0, 0x5050, 0x4040};
  guide_ramp(graph, 5, 0.0, 100.0, green, red);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values);
  int failed = guide_write(graph, "spectral.png", 0);
  FreeGraphPtr(graph);

  /* Seven bands over four rows, each band given its colour: band k takes the colour of series k, so the
   * graph needs seven series looks before the colours of bands 4 to 6 can be set. */
  static const RGB16 kBandColors[7] = {
      {0x1A1A, 0x9898, 0x5050}, {0x6666, 0xBDBD, 0x6363}, {0xA6A6, 0xD9D9, 0x6A6A}, {0xFFFF, 0xFFFF, 0xBFBF},
      {0xFDFD, 0xAEAE, 0x6161}, {0xF4F4, 0x6D6D, 0x4343}, {0xD7D7, 0x3030, 0x2727}};
  GraphPtr seven =
      guide_chart("Machine load (%), seven bands", 4, 6, kLoad, kMachines, kShifts, KX_VARIANT_SPECTRAL);
  if (!seven) return 1;
  const RangeValue percent = {1, {0, 0, 0}, 0.0, 100.0};
  const int16_t sevenBands = 7;
  CreateRisers(seven, sevenBands); /* a look for each band, not only for each row */
  guide_set(seven, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_COUNT, &sevenBands);
  guide_set(seven, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &percent);
  for (int16_t band = 0; band < sevenBands; ++band) {
    const RGB16 c = kBandColors[band];
    const SeriesColorValue color = {band, c.red, c.green, c.blue};
    if (guide_set(seven, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color) != 1) failed = 1;
  }
  guide_set(seven, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values);
  failed |= guide_write(seven, "spectral_seven.png", 0);

  /* The legend's scale is the Y1 axis, its lines and numbers at the axis's steps: seven bands of 15 from 0 to
   * 105 with a step of 15 put a line and a number at every band's edge. */
  const RangeValue sevenSteps = {1, {0, 0, 0}, 0.0, 105.0};
  const MajorStepValue step = {1, {0, 0, 0}, 15.0};
  guide_set(seven, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &sevenSteps);
  if (guide_set(seven, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &step) != 1) failed = 1;
  return failed | guide_finish(seven, "spectral_seven_steps.png", 0);
}
