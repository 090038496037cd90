/* The annual mass balance of ten alpine glaciers from 2012 to 2025, in metres of water equivalent, as a
 * spectral map of seven bands of half a metre, from the heaviest loss in deep red to a gain in blue, each
 * cell labelled with its value where the cells are wide enough for it, at the sizes of a report. One glacier
 * went unmeasured in 2016: its cell is empty. Writes glacier_balance.png, and glacier_balance_800x600 and
 * glacier_balance_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kGlaciers = 10, kYears = 14, kBands = 7 };
static const char* const kGlacierNames[kGlaciers] = {
    "Silvretta",        "Clariden", "Gries",       "Pizol",     "Rhone",
    "Aletsch (tongue)", "Findelen", "Morteratsch", "Hintereis", "Vernagt"};
static const char* const kYearNames[kYears] = {"2012", "2013", "2014", "2015", "2016", "2017", "2018",
                                               "2019", "2020", "2021", "2022", "2023", "2024", "2025"};
/* How hard each glacier's year went against the region's, and the region's balance by year. */
static const double kExposure[kGlaciers] = {0.85, 0.95, 1.25, 1.10, 1.00, 0.90, 0.80, 1.05, 1.15, 1.00};
static const double kRegion[kYears] = {-0.72, -0.38, 0.12,  -1.45, -0.95, -1.38, -1.21,
                                       -1.09, -0.88, -0.62, -2.46, -1.73, 0.05,  -0.97};
/* Seven bands of half a metre from -3.0 to +0.5: deep red for the heaviest loss to blue for a gain, light
 * enough that the black values read on them. */
static const RGB16 kBandColors[kBands] = {
    {0xD7D7, 0x6161, 0x5B5B}, {0xEAEA, 0x8C8C, 0x6F6F}, {0xF4F4, 0xB1B1, 0x8A8A}, {0xFAFA, 0xD4D4, 0xB0B0},
    {0xFCFC, 0xEEEE, 0xD8D8}, {0xDEDE, 0xEBEB, 0xF3F3}, {0xA8A8, 0xCDCD, 0xE6E6}};

/* Shows each cell's value with two decimals (format code 4), or no values. */
static int show_values(GraphPtr graph, uint16_t values) {
  const uint16_t twoDecimals = 4;
  return guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) == 1 &&
         guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &twoDecimals) == 1;
}

int main(void) {
  if (!guide_start()) return 1;
  double balances[kGlaciers * kYears];
  for (int s = 0; s < kGlaciers; ++s)
    for (int y = 0; y < kYears; ++y)
      balances[s * kYears + y] =
          round((kRegion[y] * kExposure[s] + 0.08 * sin(3.1 * s + 1.7 * y)) * 100.0) / 100.0;
  GraphPtr graph = guide_chart("Glacier mass balance (m water equivalent)", kGlaciers, kYears, balances,
                               kGlacierNames, kYearNames, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Pizol, 2016: not measured. */
  int failed = _SetGraphRowColData(graph, 3, 4, NULL) != 1;
  /* The bands: the Y1 range cut into seven, band k in the colour of series k (the ten rows' looks hold them),
   * and the scale stepped at the bands' edges. */
  failed |= guide_stepped_bands(graph, kBands, kBandColors, -3.0, 0.5, 0.5);
  /* The rows name the glaciers and the title the unit: no Y1 title. */
  const uint16_t shown = 1, hidden = 0;
  SetGraphGroupsTitle(graph, "Hydrological year");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &hidden);
  /* The values at 640 x 480 and 800 x 600; the small page's cells are some 11 pixels wide, narrower than any
   * value, and it shows the bands alone. */
  failed |= !show_values(graph, 1);
  failed |= guide_write(graph, "glacier_balance.png", 0);
  failed |= sizes_lay_out(graph, 800, 600, 0, 0) || sizes_export(graph, "glacier_balance", 800, 600);
  failed |= !show_values(graph, 0);
  failed |= sizes_lay_out(graph, 320, 240, 0, 0) || sizes_export(graph, "glacier_balance", 320, 240);
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return failed;
}
