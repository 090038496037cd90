/* Rentals of a city's bike scheme by hour of a typical week in May 2026, a row a weekday and a column an
 * hour, as a spectral map of seven bands of 250 rentals whose colours are given one by one, the scale stepped
 * at the bands' edges: the weekdays' morning and evening rush, a rainy Wednesday, the weekend's midday. Each
 * cell shows its count where its cell holds it, at 640 x 480 and 800 x 600; the small page shows the bands
 * alone. Writes bike_hours.png, and bike_hours_800x600 and bike_hours_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 7, kHours = 24, kBands = 7 };
static const char* const kDayNames[kDays] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                             "Friday", "Saturday", "Sunday"};
/* From nearly white for the quiet night to deep blue for the rush, 250 rentals a band from 0 to 1,750. */
static const RGB16 kBandColors[kBands] = {
    {0xF7F7, 0xFBFB, 0xFFFF}, {0xDEDE, 0xEBEB, 0xF7F7}, {0xC6C6, 0xDBDB, 0xEFEF}, {0x9E9E, 0xCACA, 0xE1E1},
    {0x6B6B, 0xAEAE, 0xD6D6}, {0x3131, 0x8282, 0xBDBD}, {0x0808, 0x4545, 0x9494}};

/* Rentals in hour h of day d: a weekday's rush at 8 and about 17:30 over a midday swell, the weekend's
 * midday alone, and the rain of Wednesday keeping seven in ten. */
static double rentals(int d, int h) {
  const double morning = exp(-pow((h - 8) / 1.2, 2)), evening = exp(-pow((h - 17.5) / 1.6, 2));
  const double midday = exp(-pow((h - 14) / 3.5, 2));
  const double weekday = d < 5 ? 1.0 : 0.0, rain = d == 2 ? 0.7 : 1.0;
  return round(rain * (40 + weekday * (1450 * morning + 1620 * evening + 300 * midday) +
                       (1 - weekday) * 1280 * midday));
}

int main(void) {
  if (!guide_start()) return 1;
  double counts[kDays * kHours];
  for (int d = 0; d < kDays; ++d)
    for (int h = 0; h < kHours; ++h) counts[d * kHours + h] = rentals(d, h);
  GraphPtr graph = guide_chart("Rentals by hour, city bike scheme, May 2026", kDays, kHours, counts,
                               kDayNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  guide_number_groups(graph, 0, kHours);
  /* The bands: band k in the colour of series k, which the seven rows' looks hold. */
  int failed = guide_stepped_bands(graph, kBands, kBandColors, 0.0, 1750.0, 250.0);
  /* The groups title names the columns, the Y1 title, left of the row names, the rows. */
  sizes_axis_titles(graph, "Hour of day", "Day");
  /* The counts where the cells are wide enough: at 800 x 600 the 24 columns hold three digits and no four;
   * the small page's cells hold none. */
  const uint16_t values = 1, none = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_write(graph, "bike_hours.png", 0);
  failed |= sizes_lay_out(graph, 800, 600, 0, 0) || sizes_export(graph, "bike_hours", 800, 600);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &none) != 1;
  failed |= sizes_lay_out(graph, 320, 240, 0, 0) || sizes_export(graph, "bike_hours", 320, 240);
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return failed;
}
