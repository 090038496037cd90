/* The hourly temperatures of twelve sensors of a glasshouse over a summer day, named in up to 31 characters,
 * as a spectral map of seven bands of 4 degrees, at the sizes of a report. Writes greenhouse_heat.png, and
 * greenhouse_heat_800x600 and greenhouse_heat_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kSensors = 12, kHours = 24, kBands = 7 };

static const char* const kSensorNames[kSensors] = {
    "North bench, tomato seedlings", "North bench, pepper seedlings",  "Centre aisle, hanging baskets",
    "Centre bench, cucumber trays",  "South bench, basil and parsley", "South wall, propagation unit",
    "East door, by the air curtain", "West vent, upper ridge sensor",  "Potting shed, workbench level",
    "Roof ridge, shade screen side", "Water tank, mixing station 2",   "Loading bay, trolley parking"};
static const char* const kHourNames[kHours] = {"00", "01", "02", "03", "04", "05", "06", "07",
                                               "08", "09", "10", "11", "12", "13", "14", "15",
                                               "16", "17", "18", "19", "20", "21", "22", "23"};
/* From the cold blues of the night through a pale yellow to the reds of the afternoon. */
static const RGB16 kBandColors[kBands] = {
    {0x3131, 0x3636, 0x9595}, {0x4545, 0x7575, 0xB4B4}, {0x7474, 0xADAD, 0xD1D1}, {0xFEFE, 0xE0E0, 0x9090},
    {0xFDFD, 0xAEAE, 0x6161}, {0xF4F4, 0x6D6D, 0x4343}, {0xA5A5, 0x0000, 0x2626}};

int main(void) {
  if (!guide_start()) return 1;
  /* Degrees C: the day's swing peaks at two in the afternoon and is wider for the sensors nearer the roof. */
  static double temperatures[kSensors * kHours];
  for (int s = 0; s < kSensors; ++s)
    for (int h = 0; h < kHours; ++h)
      temperatures[s * kHours + h] = 22.5 + (7.0 + 0.4 * s) * cos(6.283185307179586 * (h - 14) / kHours) +
                                     0.6 * ((s * 7 + h * 3) % 5 - 2);
  GraphPtr graph = guide_chart("Glasshouse temperature by hour (deg C)", kSensors, kHours, temperatures,
                               kSensorNames, kHourNames, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* The door's sensor was off from nine to noon: empty cells, left unpainted. */
  for (int16_t h = 9; h < 12; ++h) _SetGraphRowColData(graph, 6, h, NULL);
  /* 10 to 38 degrees holds every reading: one beyond the range would be left unpainted too, and read as a
   * reading that is missing. The twelve rows' looks hold the seven bands' colours. */
  int failed = !guide_bands(graph, kBands, kBandColors, 10.0, 38.0);
  failed |= guide_write(graph, "greenhouse_heat.png", 0);
  return failed | sizes_finish(graph, "greenhouse_heat", 0);
}
