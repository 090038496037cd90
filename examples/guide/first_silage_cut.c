/* The day of the first silage cut at ten grassland farms in two summers, as upright bars over a value axis of
 * dates, each bar's height the days from the first of May and its date written above it, at the sizes of a
 * report, a poster and a screen. Writes first_silage_cut.png, and first_silage_cut_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kYears = 2, kFarms = 10 };

static const char* const kYearNames[kYears] = {"First cut of 2025 (dry, early spring)",
                                               "First cut of 2026 (cold, wet April)"};
static const char* const kFarmNames[kFarms] = {
    "Low Meadows dairy, river terrace",    "Hill End organic farm (clover leys)",
    "College demonstration farm, field 4", "Brackenridge upland beef unit",
    "Saltmarsh grazing cooperative",       "Ashcombe estate home farm",
    "Glebe Farm, heavy clay paddocks",     "Windy Ridge sheep and suckler herd",
    "Moss Side peat meadows (drained)",    "Northfield contract silage group"};
/* Each cut as month * 100 + day. The saltmarsh's fields lay flooded through the spring of 2025 and were not
 * cut for silage (0: no value); the upland unit's 2026 cut came on 9 July, past the axis's end of 30 June. */
static const int kCuts[kYears][kFarms] = {{506, 512, 509, 603, 0, 514, 521, 528, 519, 507},
                                          {519, 527, 522, 709, 604, 526, 602, 611, 530, 520}};

int main(void) {
  if (!guide_start()) return 1;
  /* Each date set on the calendar of 2000, so that the two summers share one axis of days of the year. */
  double days[kYears * kFarms];
  for (int y = 0; y < kYears; ++y)
    for (int f = 0; f < kFarms; ++f)
      days[y * kFarms + f] = kCuts[y][f] ? guide_day_number(2000, kCuts[y][f] / 100, kCuts[y][f] % 100) : 0.0;
  GraphPtr graph = guide_chart("Date of the first silage cut by farm", kYears, kFarms, days, kYearNames,
                               kFarmNames, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 0, 4, NULL); /* the flooded saltmarsh: no cut in 2025 */
  /* A date axis from 1 May to 30 June; a later cut is drawn where it falls, cut at the plot's top. */
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  const RangeValue season = {1, {0, 0, 0}, guide_day_number(2000, 5, 1), guide_day_number(2000, 6, 30)};
  const uint16_t clipped = 2, values = 1;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &dayMonth) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &season) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  /* Each bar's date above it, in the pattern of the axis. */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT, &dayMonth) != 1;
  sizes_axis_titles(graph, "Farm", "Date of the first cut");
  return failed | pages_finish(graph, "first_silage_cut", 0);
}
