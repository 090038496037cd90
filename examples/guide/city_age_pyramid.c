/* A university city's residents by five-year age band, sex and place of birth, in thousands, as a pyramid
 * of stacked bars on their side on a split plot: women on Y1, right of the split, men on Y2, left of it,
 * each band's residents born in the country next to the split and those born abroad beyond them. The
 * students of 20 to 24 born abroad carry the women's bar past the scale's end, where it is cut; the city
 * did not publish the men born abroad of 85 to 89, and the oldest bands hold a few hundred people. At the
 * sizes of a report, a poster and a screen. Writes city_age_pyramid.png, and city_age_pyramid_1600x1200,
 * _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 4, kBands = 19 };

/* A horizontal chart puts the first group at the top: the oldest band first, so that the youngest stands at
 * the foot of the pyramid. */
static const char* const kBandNames[kBands] = {
    "90 and over", "85-89", "80-84", "75-79", "70-74", "65-69", "60-64", "55-59", "50-54", "45-49",
    "40-44",       "35-39", "30-34", "25-29", "20-24", "15-19", "10-14", "5-9",   "0-4"};
/* The first half of the series stands on Y1, the rest on Y2. */
static const char* const kSeriesNames[kSeries] = {
    "Women born in the country", "Women born abroad, any nationality", "Men born in the country",
    "Men born abroad, any nationality"};

/* Thousands of residents in band b (0 the oldest) of series s: a bulge of students and young workers, the
 * post-war births in their sixties and the women's longer lives in the oldest bands. */
static double residents(int s, int b) {
  const double age = 92.0 - 5.0 * b;
  const double native =
      13.0 + 4.0 * exp(-pow((age - 62.0) / 9.0, 2)) + 9.0 * exp(-pow((age - 24.0) / 6.0, 2));
  const double survival = age < 60.0 ? 1.0 : exp(-pow((age - 60.0) / (s % 2 == 0 && s < 2 ? 24.0 : 20.0), 2));
  const double abroad =
      2.2 + 17.0 * exp(-pow((age - 25.0) / 5.5, 2)) + 3.0 * exp(-pow((age - 38.0) / 9.0, 2));
  const double women = s < 2 ? 1.0 : (age > 70.0 ? 0.82 : 1.03);
  const double students = s == 1 && age > 17.0 && age < 27.0 ? 1.5 : 1.0; /* the nursing college's intake */
  const double value =
      (s % 2 == 0 ? native : abroad * (age > 60.0 ? 0.35 : 1.0)) * survival * women * students;
  return floor(value * 100.0 + 0.5) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double people[kSeries * kBands];
  for (int s = 0; s < kSeries; ++s)
    for (int b = 0; b < kBands; ++b) people[s * kBands + b] = residents(s, b);
  GraphPtr graph =
      guide_chart("Residents of Kelmscott Bridge by age, sex and place of birth, 1 January 2026", kSeries,
                  kBands, people, kSeriesNames, kBandNames, KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_STACKED);
  if (!graph) return 1;
  int failed = _SetGraphRowColData(graph, 3, 1, NULL) != 1; /* not published */
  /* Half the width each; a new graph's Y2 runs leftward from the split, so the men grow to the left. One
   * scale for both halves, a bar past its end cut at the plot's edge. */
  failed |= guide_split_halves(graph, 40.0);
  /* The women in reds, the men in blues, those born abroad in the lighter shade. */
  static const SeriesColorValue kColors[kSeries] = {{0, 0xB2B2, 0x3434, 0x4A4A},
                                                    {1, 0xEFEF, 0x9E9E, 0x9E9E},
                                                    {2, 0x2A2A, 0x5A5A, 0x9C9C},
                                                    {3, 0x9090, 0xB4B4, 0xE0E0}};
  failed |= guide_series_colors(graph, kColors, kSeries);
  sizes_axis_titles(graph, "Age", "Women (thousands)");
  failed |= SetGraphY2AxisTitle(graph, "Men (thousands)") != 1;
  return failed | pages_finish(graph, "city_age_pyramid", 0);
}
