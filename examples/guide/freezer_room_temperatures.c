/* The daily mean air temperature of 16 frozen-food store rooms over the 13 weeks from 5 October 2026, as a
 * spectral map in seven bands of 2 degrees from -28 to -14 C, a row a room and a column a day, the columns
 * named by every Monday. Two rooms warm past -14 C while their evaporators ice up; those days are brought
 * into the last band, "-16 and warmer". Days a logger was offline stay empty. Writes
 * freezer_room_temperatures.png, and freezer_room_temperatures_WxH at 1600 x 1200, 800 x 600 and 320 x 240
 * on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kRooms = 16, kDays = 91 };
static const char* const kNames[kRooms] = {
    "Chamber 1 Blast Freezer (ice cream)", "Chamber 2 Deep Store North",
    "Chamber 3 Deep Store South",          "Chamber 4 Seafood Hardening Room",
    "Chamber 5 Bakery Dough Store",        "Chamber 6 Vegetable Tunnel Freezer",
    "Chamber 7 Meat Carcass Store",        "Chamber 8 Pallet Live Racking Aisle",
    "Chamber 9 Returns Quarantine",        "Chamber 10 Retail Picking Hall",
    "Chamber 11 Export Marshalling Store", "Chamber 12 Ready Meal Buffer",
    "Chamber 13 Mezzanine Overflow Store", "Chamber 14 Pharmaceutical Frozen Vault",
    "Chamber 15 Loading Bank Anteroom",    "Chamber 16 Night Dispatch Store"};

/* Each room's set point, how much its doors let warm air in on busy days, and the days its coil iced up. */
static const double kSetPoint[kRooms] = {-26.5, -24.0, -24.2, -25.5, -21.0, -25.0, -22.5, -21.8,
                                         -20.5, -19.0, -22.0, -21.5, -20.0, -27.0, -17.5, -20.8};
static const double kDoors[kRooms] = {0.4, 0.6, 0.6, 0.5, 0.9, 0.5, 0.7, 1.4,
                                      0.3, 1.8, 1.2, 1.0, 0.6, 0.2, 2.2, 1.5};

static double temperature(int r, int d) {
  const int weekday = d % 7; /* day 0 is a Monday */
  const double busy = weekday < 5 ? 1.0 : 0.3;
  const double peak = d > 70 && d < 84 ? 1.6 : 1.0; /* the run-up to Christmas */
  const double noise = 0.45 * sin(r * 12.9898 + d * 78.233) + 0.25 * sin(r * 3.7 + d * 0.9);
  double t = kSetPoint[r] + kDoors[r] * busy * peak + noise;
  if (r == 10 && d >= 38 && d <= 41) t += 4.0 + 2.5 * (d - 38); /* evaporator iced up */
  if (r == 14 && d >= 76 && d <= 78) t += 5.5;
  return round(t * 10) / 10;
}

int main(void) {
  if (!guide_start()) return 1;
  static const RGB16 kBands[7] = {
      {0x2B2B, 0x4F4F, 0x9090}, {0x3E3E, 0x7474, 0xB4B4}, {0x7070, 0xA4A4, 0xCFCF}, {0xB6B6, 0xD6D6, 0xE4E4},
      {0xF2F2, 0xD4D4, 0x8A8A}, {0xE0E0, 0x8A8A, 0x4040}, {0xB0B0, 0x2E2E, 0x2424}};
  const double kLow = -28.0, kHigh = -14.0;
  static double celsius[kRooms * kDays];
  int over = 0;
  for (int r = 0; r < kRooms; ++r)
    for (int d = 0; d < kDays; ++d) {
      double v = temperature(r, d);
      if (v >= kHigh) { /* -14 and warmer: into the last band */
        v = kHigh - 0.05;
        ++over;
      }
      if (v < kLow) v = kLow; /* -28 and colder: into the first band */
      celsius[r * kDays + d] = v;
    }
  GraphPtr graph = guide_chart("Daily mean air temperature of the freezer rooms, autumn 2026 (degrees C)",
                               kRooms, kDays, celsius, kNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph || over == 0) return 1;
  /* Days without a reading: room 9's logger lost its battery, and the whole site's network was down. */
  int failed = 0;
  for (int d = 20; d < 27; ++d) failed |= _SetGraphRowColData(graph, 8, (int16_t)d, NULL) != 1;
  for (int r = 0; r < kRooms; ++r) failed |= _SetGraphRowColData(graph, (int16_t)r, 60, NULL) != 1;
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  const double firstMonday = guide_day_number(2026, 10, 5);
  for (int16_t d = 0; d < kDays; d = (int16_t)(d + 7)) {
    char name[KX_FORMAT_VALUE_SIZE];
    failed |= FormatDate(firstMonday + d, name, &dayMonth, 1033) == 0;
    failed |= SetGraphGroupsLabel(graph, d, name) != 1;
  }
  failed |= guide_stepped_bands(graph, 7, kBands, kLow, kHigh, 2.0);
  const AdvFormatStruct whole = guide_number_format(0, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &whole) != 1;
  failed |= guide_map_titles(graph, "Week beginning", "Store room");
  return failed | pages_finish(graph, "freezer_room_temperatures", 0);
}
