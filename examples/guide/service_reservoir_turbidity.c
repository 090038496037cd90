/* Weekly turbidity at the outlets of 18 service reservoirs through 2026, in NTU, as a spectral map in seven
 * bands of 0.2 NTU from 0 to 1.4, a row a reservoir and a column a week, the columns named by the Monday of
 * every fourth week. Most samples read well under 1 NTU; the storm of late October stirs three reservoirs
 * past 1.4, whose "1.4 and over" cells are brought into the last band, and weeks that the sampler missed stay
 * empty. Writes service_reservoir_turbidity.png, and service_reservoir_turbidity_WxH at 1600 x 1200, 800 x
 * 600 and 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kReservoirs = 18, kWeeks = 52 };
static const char* const kNames[kReservoirs] = {"Hollins Lane Service Reservoir No. 2",
                                                "Black Hill Covered Reservoir",
                                                "Cragg Vale Service Reservoir",
                                                "Stainland Road High Level Tank",
                                                "Moorside Twin Cell Service Reservoir",
                                                "Upper Heights Balancing Tank",
                                                "Ovenden Moor Service Reservoir",
                                                "Greetland Low Level Reservoir",
                                                "Norland Clearwater Tank East",
                                                "Norland Clearwater Tank West",
                                                "Sowerby Bridge Service Reservoir",
                                                "Luddenden Foot Covered Reservoir",
                                                "Mytholmroyd Hillside Storage Tank",
                                                "Ripponden Old Bank Service Reservoir",
                                                "Barkisland Pumped Storage Reservoir",
                                                "Warley Town Service Reservoir No. 1",
                                                "Wainstalls Booster Tank",
                                                "Soyland Moor Treated Water Reservoir"};

/* A reservoir's usual level, its seasonal swing and how hard the October storm stirs it. */
static const double kBase[kReservoirs] = {0.18, 0.31, 0.42, 0.12, 0.26, 0.55, 0.38, 0.22, 0.09,
                                          0.11, 0.47, 0.33, 0.29, 0.64, 0.51, 0.16, 0.72, 0.40};
static const double kStorm[kReservoirs] = {0.3,  0.5, 1.9, 0.1, 0.4, 1.2, 0.6, 0.3, 0.05,
                                           0.05, 0.9, 0.5, 0.4, 1.6, 0.8, 0.2, 1.1, 0.7};

static double turbidity(int r, int w) {
  const double season = 0.5 + 0.5 * cos((w - 6) * 6.283185307179586 / 52.0); /* winter run-off */
  const double storm = exp(-pow((w - 43) / 1.6, 2));
  const double noise = 0.06 * sin(r * 12.9898 + w * 78.233) + 0.04 * sin(r * 3.1 + w * 1.7);
  const double ntu = kBase[r] * (0.7 + 0.6 * season) + kStorm[r] * storm + noise;
  return round((ntu < 0.02 ? 0.02 : ntu) * 100) / 100;
}

int main(void) {
  if (!guide_start()) return 1;
  static const RGB16 kBands[7] = {
      {0xD2D2, 0xE9E9, 0xDCDC}, {0xA9A9, 0xD5D5, 0xE2E2}, {0x8C8C, 0xC7C7, 0xD4D4}, {0xE6E6, 0xD5D5, 0x8A8A},
      {0xD9D9, 0xA3A3, 0x4848}, {0xB8B8, 0x6464, 0x2626}, {0x7A7A, 0x2828, 0x1818}};
  const double kHigh = 1.4;
  double ntu[kReservoirs * kWeeks];
  int over = 0;
  for (int r = 0; r < kReservoirs; ++r)
    for (int w = 0; w < kWeeks; ++w) {
      double v = turbidity(r, w);
      if (v >= kHigh) { /* 1.4 and over: into the last band */
        v = kHigh - 0.01;
        ++over;
      }
      ntu[r * kWeeks + w] = v;
    }
  GraphPtr graph = guide_chart("Outlet turbidity by week, 2026 (NTU)", kReservoirs, kWeeks, ntu, kNames, NULL,
                               KX_VARIANT_SPECTRAL);
  if (!graph || over == 0) return 1;
  /* Weeks the sampler missed: a reservoir drained for cleaning, and the Christmas week everywhere. */
  int failed = 0;
  for (int w = 14; w < 18; ++w) failed |= _SetGraphRowColData(graph, 9, (int16_t)w, NULL) != 1;
  for (int r = 0; r < kReservoirs; ++r) failed |= _SetGraphRowColData(graph, (int16_t)r, 51, NULL) != 1;
  /* Every fourth week's column is named by its Monday. */
  failed |= guide_name_weeks(graph, guide_day_number(2025, 12, 29), kWeeks, 4);
  failed |= guide_stepped_bands(graph, 7, kBands, 0.0, kHigh, 0.2);
  const AdvFormatStruct tenths = guide_number_format(1, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &tenths) != 1;
  SetGraphY1AxisTitle(graph, "Service reservoir");
  return failed | pages_finish(graph, "service_reservoir_turbidity", 0);
}
