/* The net capacity factor of fourteen wind farms, named in up to 44 characters, by hour of a calm winter day,
 * as a spectral map of seven bands of 0.1 from -0.1 to 0.6 with each cell's value in two decimals, at the
 * sizes of a report, a poster and a screen. Writes wind_capacity.png, and wind_capacity_1600x1200, _800x600
 * and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kFarms = 14, kHours = 24, kBands = 7 };

static const char* const kFarmNames[kFarms] = {
    "Aldersea Bank offshore array, phase one",      "Aldersea Bank offshore array, phase two",
    "Brackmoor ridge, 22 turbines of 3.6 MW",       "Cairnholt forest extension (community)",
    "Dunmere estuary, near-shore monopiles",        "Eskdale fell, repowered 2024",
    "Fallowfield farm cluster, 9 turbines",         "Glenvar reservoir, eastern shore",
    "Hollin Edge, single 4.2 MW turbine",           "Inchmarnock floating demonstrator",
    "Kestrel Law, 48 turbines with battery",        "Longscar Sands, export cable 2 (of 2)",
    "Marrowby industrial estate, behind the meter", "North Tarn upland, bird curtailment zone"};

int main(void) {
  if (!guide_start()) return 1;
  char hours[kHours][4];
  const char* hourNames[kHours];
  for (int h = 0; h < kHours; ++h) {
    snprintf(hours[h], sizeof hours[h], "%02d", h);
    hourNames[h] = hours[h];
  }
  /* A front crosses from the west in the early hours; the wind drops to a calm at midday and picks up after
   * dark. A becalmed farm draws its own auxiliary load from the grid, a net factor a little below 0. */
  static double factors[kFarms * kHours];
  for (int f = 0; f < kFarms; ++f)
    for (int h = 0; h < kHours; ++h) {
      const double exposure = 0.55 + 0.04 * ((f * 7) % 11),
                   front = exp(-pow((h - 3.0 - 0.25 * f) / 3.5, 2.0));
      const double evening = 0.35 / (1.0 + exp(-(h - 18.0)));
      const double factor = exposure * (0.6 * front + evening) - 0.012;
      factors[f * kHours + h] = round(factor * 1000.0) / 1000.0;
    }
  /* A gust at 02:00 over the floating demonstrator: 0.63, past the map's top of 0.6, an unpainted cell. */
  factors[9 * kHours + 2] = 0.63;
  GraphPtr graph = guide_chart("Net capacity factor by farm and hour, Sunday 18 January 2026", kFarms, kHours,
                               factors, kFarmNames, hourNames, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* The meter of Hollin Edge sent nothing at 14:00: an empty cell. */
  _SetGraphRowColData(graph, 8, 14, NULL);
  /* Seven bands of 0.1 from a ramp, a pale grey for the becalmed through to a deep blue; the scale runs
   * downward so that the strongest band stands at the legend's top. */
  const RGB16 calm = {0xF2F2, 0xEDED, 0xE4E4}, strong = {0x0808, 0x3030, 0x7070};
  guide_ramp(graph, kBands, -0.1, 0.6, calm, strong);
  const MajorStepValue tenth = {1, {0, 0, 0}, 0.1};
  const uint16_t descending = 1, values = 1;
  const uint16_t twoDecimals = KX_FORMAT_CODE_HAS_DECIMALS | (2 << 8) | 3;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &tenth) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_DESCENDING, &descending) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &twoDecimals) != 1;
  sizes_axis_titles(graph, "Hour (UTC)", "Wind farm");
  return failed | pages_finish(graph, "wind_capacity", 0);
}
