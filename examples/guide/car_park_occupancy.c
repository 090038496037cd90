/* How full a town's fourteen car parks were in each hour of Tuesday 9 March 2027, as a spectral map of seven
 * bands of 15 % from empty to full: a row a car park and a column an hour. The shares are fractions of each
 * car park's spaces, written as whole percents on the band scale; the park-and-ride's counter missed four
 * hours, which stay unpainted, and an event car park over its marked spaces (cars on the verges) is brought
 * down into the top band, "90 % and over". Writes car_park_occupancy.png and car_park_occupancy_WxH at
 * 1600 x 1200, 800 x 600 and 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kParks = 14, kHours = 24, kBands = 7 };
static const char* const kParkNames[kParks] = {
    "Riverside Multi-Storey (Levels 2 to 6)", "Station Road Long Stay",
    "Market Square Short Stay (2 hours)",     "Cathedral Close Permit Holders",
    "Northgate Shopping Centre Rooftop",      "Hospital Visitors' Car Park East",
    "Hospital Staff Car Park (Gate C)",       "Park and Ride, Ashford Lane",
    "Leisure Centre and Swimming Pool",       "Old Cattle Market Surface Car Park",
    "University Campus Visitors (Lot 4)",     "Canal Basin Pay and Display",
    "Showground Event Parking (overflow)",    "Westfield Retail Park Underground"};
/* From pale green, nearly empty, through yellow to a deep red, full. */
static const RGB16 kBandColors[kBands] = {
    {0xEDED, 0xF8F8, 0xE9E9}, {0xC7C7, 0xE9E9, 0xC0C0}, {0xFFFF, 0xF2F2, 0xAEAE}, {0xFEFE, 0xD9D9, 0x7676},
    {0xFDFD, 0xAEAE, 0x6161}, {0xE3E3, 0x4A4A, 0x3333}, {0x9999, 0x0000, 0x0D0D}};

/* The share of spaces taken in car park p at hour h: commuters from 8 to 18, shoppers about midday, the
 * hospital round the clock, the leisure centre in the evening. */
static double occupancy(int p, int h) {
  const double work = 1.0 / (1.0 + exp(-(h - 7.5) * 2.0)) / (1.0 + exp((h - 17.5) * 1.5));
  const double shops = exp(-pow((h - 13.0) / 3.0, 2)), evening = exp(-pow((h - 19.5) / 2.0, 2));
  static const double kWork[kParks] = {0.55, 0.92, 0.10, 0.70, 0.15, 0.20, 0.85,
                                       0.88, 0.05, 0.40, 0.60, 0.30, 0.00, 0.10};
  static const double kShops[kParks] = {0.40, 0.05, 0.85, 0.10, 0.80, 0.35, 0.05,
                                        0.05, 0.30, 0.45, 0.15, 0.50, 0.00, 0.75};
  static const double kEvening[kParks] = {0.10, 0.00, 0.20, 0.05, 0.10, 0.30, 0.10,
                                          0.00, 0.80, 0.05, 0.05, 0.35, 0.00, 0.25};
  static const double kNight[kParks] = {0.03, 0.06, 0.01, 0.15, 0.00, 0.12, 0.35,
                                        0.02, 0.01, 0.08, 0.04, 0.10, 0.00, 0.02};
  const double share = kNight[p] + kWork[p] * work + kShops[p] * shops + kEvening[p] * evening;
  return share > 0.0 ? share : 0.0;
}

int main(void) {
  if (!guide_start()) return 1;
  double shares[kParks * kHours];
  for (int p = 0; p < kParks; ++p)
    for (int h = 0; h < kHours; ++h) shares[p * kHours + h] = occupancy(p, h);
  /* The showground was empty but for a cattle auction from 9 to 15, over its 400 marked spaces. */
  static const double kAuction[7] = {0.35, 0.81, 1.12, 1.18, 1.09, 0.64, 0.22};
  for (int h = 9; h <= 15; ++h) shares[12 * kHours + h] = kAuction[h - 9];
  /* A night with a car or two in a car park of 900 spaces, and one of 2,000 that was empty. */
  shares[4 * kHours + 3] = 0.0011;
  shares[8 * kHours + 4] = 0.0;
  /* The top band means "90 % and over": a share past the range would leave its cell unpainted. */
  for (int i = 0; i < kParks * kHours; ++i)
    if (shares[i] > 1.04) shares[i] = 1.04;
  GraphPtr graph = guide_chart("Car park occupancy by hour, Tuesday 9 March 2027", kParks, kHours, shares,
                               kParkNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  for (int h = 10; h < 14; ++h) _SetGraphRowColData(graph, 7, (int16_t)h, NULL); /* counter down */
  guide_number_groups(graph, 0, kHours);
  int failed = guide_stepped_bands(graph, kBands, kBandColors, 0.0, 1.05, 0.15);
  const AdvFormatStruct percent = guide_format(KX_FORMAT_PERCENT, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &percent) != 1;
  sizes_axis_titles(graph, "Hour of day", "Car park");
  failed |= pages_finish(graph, "car_park_occupancy", 0);
  return failed;
}
