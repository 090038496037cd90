/* A spectral map: a grid of cells coloured by value band. Writes spectral.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* A series is a row of the grid, a group a column: the load of four machines over six shifts. */
  static const char* const kMachines[] = {"Press", "Lathe", "Mill", "Saw"};
  static const char* const kShifts[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const double kLoad[4 * 6] = {12, 35, 58, 77, 91, 64, 45, 52, 61, 70, 66, 48,
                                      88, 95, 72, 50, 33, 27, 20, 41, 63, 84, 97, 79};
  GraphPtr graph = guide_table("Machine load (%)", 4, 6, kLoad, kMachines, kShifts);
  if (!graph) return 1;
  ChangeGraphType(graph, KX_VARIANT_SPECTRAL);
  guide_look(graph, 4);
  /* The value axis is cut into COLOR_COUNT bands, each in a series colour: set the colours from a ramp. */
  const int16_t bands = 5;
  const RangeValue percent = {1, {0, 0, 0}, 0.0, 100.0};
  const RGB16 green = {0x2E2E, 0x9C9C, 0x4A4A}, red = {0xE0E0, 0x2020, 0x2020};
  const uint16_t apply = 0, values = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_COUNT, &bands);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &percent);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_RAMP_START, &green);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_RAMP_END, &red);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_RAMP_APPLY, &apply);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values);
  return guide_finish(graph, "spectral.png", 0);
}
