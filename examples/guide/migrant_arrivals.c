/* The first spring sighting of ten migrant birds at a coastal observatory over 36 years, 1990 to 2025, one
 * box a species from its earliest to its latest year, on a value axis of dates, at the sizes of a report, a
 * poster and a screen. Writes migrant_arrivals.png, and migrant_arrivals_1600x1200, _800x600 and _320x240 on
 * each device, on a white page and on a clear one. */

#include "pages.h"

enum { kSpecies = 10, kYears = 36 };
static const char* const kNames[kSpecies] = {
    "Northern wheatear (Oenanthe oenanthe)",           "Sand martin (Riparia riparia)",
    "Common chiffchaff (Phylloscopus collybita)",      "Barn swallow (Hirundo rustica)",
    "Willow warbler (Phylloscopus trochilus)",         "Common cuckoo (Cuculus canorus)",
    "Common redstart (Phoenicurus phoenicurus)",       "Eurasian hobby (Falco subbuteo)",
    "Common swift (Apus apus), first screaming party", "Spotted flycatcher (Muscicapa striata)"};
/* The mean first sighting, as a day of the year of 2000 (a leap year), the spread of the years about it in
 * days, and the drift towards earlier springs over the 36 years. The observatory kept no hobby records. */
static const double kMeanDay[kSpecies] = {77, 84, 80, 96, 99, 109, 106, 0, 123, 130};
static const double kSpread[kSpecies] = {6, 7, 9, 6, 5, 6, 7, 0, 4, 7};
static const double kDrift[kSpecies] = {8, 11, 14, 9, 7, 5, 6, 0, 3, 2};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kParts[] = {"Earliest", "First quartile", "Median", "Third quartile", "Latest"};
  static const double kShares[5] = {0, 0.25, 0.5, 0.75, 1};
  const double yearStart = guide_day_number(2000, 1, 1) - 1;
  /* Series 0 to 4 are the lower end, the lower hinge, the median, the upper hinge and the upper end; the
   * host works them out from the 36 sightings of each species. */
  double hinges[5 * kSpecies];
  unsigned seed = 1990;
  for (int sp = 0; sp < kSpecies; ++sp) {
    double sorted[kYears];
    for (int y = 0; y < kYears; ++y) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((double)((seed >> 8) % 2001) / 1000.0 - 1.0) * 1.7;
      sorted[y] = kMeanDay[sp] + kDrift[sp] * (0.5 - (double)y / (kYears - 1)) + noise * kSpread[sp];
    }
    guide_sort(sorted, kYears);
    for (int part = 0; part < 5; ++part)
      hinges[part * kSpecies + sp] =
          yearStart + (double)(long)(guide_quantile(sorted, kYears, kShares[part]) + 0.5);
  }
  /* The cuckoo of 1991, a bird that lingered on the moor until 9 June, lies past the axis's end. */
  hinges[4 * kSpecies + 5] = guide_day_number(2000, 6, 9);
  GraphPtr graph = guide_chart("First spring sighting at Kettleness Head bird observatory, 1990 to 2025", 5,
                               kSpecies, hinges, kParts, kNames, KX_VARIANT_BOX_PLOT);
  if (!graph) return 1;
  for (int16_t part = 0; part < 5; ++part) _SetGraphRowColData(graph, part, 7, NULL); /* no hobby records */
  const uint16_t whiskers = 2, width = 40, off = 0, clipped = 2;
  const RGB16 dark = {0x3030, 0x3030, 0x3030};
  int failed = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_HINGE_STYLE, &whiskers);
  for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_COLOR, &dark);
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  }
  /* The table would count the five numbers sent, not the 36 sightings: leave it out. */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_TABLE_SHOWN, &off) != 1;
  /* Dates on the value axis, from 1 March to 31 May of the calendar of 2000; the late cuckoo's whisker is
   * cut at the plot's top. */
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  const RangeValue spring = {1, {0, 0, 0}, guide_day_number(2000, 3, 1), guide_day_number(2000, 5, 31)};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &dayAndMonth) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &spring) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  sizes_axis_titles(graph, "Species", "First sighting");
  return failed | pages_finish(graph, "migrant_arrivals", 0);
}
