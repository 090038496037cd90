/* The last spring frost at twelve weather stations in two years, as bars on their side over a value axis of
 * dates, each bar's length the days from the first of March and its date written at its end, at the sizes of
 * a report, a poster and a screen. Writes last_frost.png, and last_frost_1600x1200, _800x600 and _320x240 on
 * each device, on a white page and on a clear one. */
#include "pages.h"

enum { kYears = 2, kStations = 12 };

static const char* const kYearNames[kYears] = {"Last air frost, spring 2025", "Last air frost, spring 2026"};
/* A no-break space keeps a number with its unit on one line of a broken name ("410 m"). */
static const char* const kStationNames[kStations] = {
    "Harbour mole, lighthouse enclosure", "Airport synoptic station (runway 27)",
    "University botanic garden",          "Riverside allotments, north bank",
    "Forestry school nursery beds",       "Reservoir dam crest, east abutment",
    "Upland sheep farm at 410\xC2\xA0m",  "Moorland bog observatory (peat)",
    "Ski lift valley station, car park",  "Mountain hut weather mast, 1,840 m",
    "Vineyard terrace, south slope",      "Orchard research plots, block C"};
/* Each last frost as month * 100 + day. Station 6's logger failed in 2025 (0: no value); the mountain
 * mast's last frost of 2026 came on 21 June, past the axis's end of 15 June. */
static const int kFrosts[kYears][kStations] = {{304, 329, 322, 409, 421, 414, 0, 517, 508, 611, 331, 412},
                                               {311, 402, 326, 417, 428, 419, 513, 524, 519, 621, 406, 423}};

int main(void) {
  if (!guide_start()) return 1;
  /* Each date set on the calendar of 2000, so that the two springs share one axis of days of the year. */
  double days[kYears * kStations];
  for (int y = 0; y < kYears; ++y)
    for (int s = 0; s < kStations; ++s)
      days[y * kStations + s] =
          kFrosts[y][s] ? guide_day_number(2000, kFrosts[y][s] / 100, kFrosts[y][s] % 100) : 0.0;
  GraphPtr graph = guide_chart("Date of the last spring frost by station", kYears, kStations, days,
                               kYearNames, kStationNames, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 0, 6, NULL); /* the logger's lost spring */
  /* A date axis from 1 March to 15 June; a later frost is drawn where it falls, cut at the plot's edge. */
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  const RangeValue spring = {1, {0, 0, 0}, guide_day_number(2000, 3, 1), guide_day_number(2000, 6, 15)};
  const uint16_t clipped = 2, values = 1;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &dayMonth) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &spring) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  /* Each bar's date at its end, in the same pattern as the axis. */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT, &dayMonth) != 1;
  sizes_axis_titles(graph, "Station", "Date of the last air frost (below 0 deg C at 1.25 m)");
  return failed | pages_finish(graph, "last_frost", 0);
}
