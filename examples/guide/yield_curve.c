/* A government bond yield curve at each month's end from January 2021 to December 2023, as a 3D XYZ surface:
 * the maturities across the floor, the months into the depth and the yield as the height. The short end rises
 * from 0.05 % to over 5 % as the central bank tightens, and the curve turns over in the second half of 2022.
 * The 20-year bond was not auctioned in February 2021, an empty cell. Writes yield_curve.png, and
 * yield_curve_1600x1200, yield_curve_800x600 and yield_curve_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kMonths = 36, kMaturities = 10 };

/* The maturities in years (a column each). */
static const double kYears[kMaturities] = {0.25, 0.5, 1, 2, 3, 5, 7, 10, 20, 30};

/* The policy rate, which sets the short end, and the long end, in percent, at month m from January 2021. */
static double policy_rate(double month) {
  if (month < 14) return 0.05;
  if (month < 24) return 0.05 + (month - 14) * 0.44;
  return month < 31 ? 4.45 + (month - 24) * 0.14 : 5.4;
}
static double long_end(double month) {
  if (month < 14) return 1.65 + 0.04 * month;
  return month < 22 ? 2.2 + (month - 14) * 0.21 : 3.9 + 0.35 * sin((month - 22) / 3.0);
}

/* The yield of a bond of `years` at month `month`: from the policy rate to the long end, with the market's
 * guess of where the rate goes in the first few years, a hump that swells and fades while the
 * hikes of 2022 are priced in. */
static double yield_at(double month, double years) {
  const double shortEnd = policy_rate(month), longEnd = long_end(month);
  const double priced = month > 10 && month < 22 ? sin(3.14159265358979 * (month - 10) / 12.0) : 0.0;
  const double hikes = 1.1 * priced * (years / 2.0) * exp(1.0 - years / 2.0);
  return longEnd + (shortEnd - longEnd) * exp(-years / 2.5) + hikes;
}

int main(void) {
  if (!guide_start()) return 1;
  /* The months as years, 2021 at January's end: the rows' scale is numeric. */
  double months[kMonths];
  for (int m = 0; m < kMonths; ++m) months[m] = 2021.0 + (m + 1) / 12.0;
  static double yields[kMonths * kMaturities], stepped[kMonths];
  for (int m = 0; m < kMonths; ++m) stepped[m] = m;
  guide_grid(yields, kMonths, kMaturities, stepped, kYears, yield_at);
  GraphPtr graph = guide_xyz_surface("Bond yields by maturity, month's end, 2021 to 2023 (%)", kMonths,
                                     kMaturities, months, kYears, yields);
  if (!graph) return 1;
  /* No 20-year auction in February 2021: the height of row 1's ninth point is empty. */
  _SetGraphRowColData(graph, 1, 3 * 8 + 2, NULL);
  /* Shade each month from pale blue, a flat low curve, to deep red, by its highest yield. */
  const RGB16 low = {0xC6C6, 0xDBDB, 0xEFEF}, high = {0xB2B2, 0x1818, 0x2B2B};
  guide_shade_rows(graph, kMonths, kMaturities, yields, low, high, 1.5, 5.5);
  guide_3d_titles(graph, "Maturity (years)", "Month", "Yield (%)");
  const RangeValue maturities = {1, {0, 0, 0}, 0.0, 30.0}, span = {1, {0, 0, 0}, 2021.0, 2024.0},
                   percent = {1, {0, 0, 0}, 0.0, 6.0};
  const MajorStepValue year = {1, {0, 0, 0}, 1.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &maturities) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &span) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_MAJOR_STEP, &year) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &percent) != 1;
  const uint16_t defaultView = 0; /* from above, turned so that the short end stands at the left */
  failed |= guide_write_in_view(graph, "yield_curve.png", 1, defaultView);
  failed |=
      sizes_lay_out(graph, 1600, 1200, 1, defaultView) || sizes_export(graph, "yield_curve", 1600, 1200);
  return failed | sizes_finish_in_view(graph, "yield_curve", 1, defaultView);
}
