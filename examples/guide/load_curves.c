/* A grid's load over the day on a typical weekday of each season, each season a ribbon in its own row over a
 * numeric axis of the hour, as a 3D XY column line chart, at the sizes of a report. Writes load_curves.png,
 * and load_curves_800x600 and load_curves_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kSeasons = 4, kTimes = 13 };

/* The hours at which the load was read, closer together around the morning and evening peaks. */
static const double kHourOf[kTimes] = {0, 3, 5, 6.5, 8, 10, 12, 14, 16, 17.5, 19, 21, 24};
static const char* const kSeasonNames[kSeasons] = {"Winter", "Spring", "Summer", "Autumn"};
/* GW, a row a season, a column a time of the day. */
static const double kLoad[kSeasons * kTimes] = {
    48.2, 44.1, 45.0, 53.6, 61.8, 63.0, 62.1, 60.4, 62.9, 68.7, 67.5, 59.8, 49.0,
    41.5, 37.8, 38.2, 45.1, 53.2, 54.6, 53.9, 52.7, 52.1, 55.4, 57.8, 52.0, 42.3,
    39.7, 35.6, 35.1, 40.2, 47.9, 52.8, 55.1, 55.9, 54.3, 52.6, 50.1, 47.6, 40.5,
    44.0, 40.2, 40.9, 48.8, 57.1, 58.0, 57.2, 55.9, 57.3, 63.9, 62.2, 55.3, 44.9};

int main(void) {
  if (!guide_start()) return 1;
  /* A column line reads a ribbon for each group, its items taken from series after series: a series is a
   * time of the day and a group a season, two columns an item, (hour, load), the place on the numeric
   * series axis first, then the height. */
  static double items[kTimes * 2 * kSeasons];
  for (int t = 0; t < kTimes; ++t)
    for (int s = 0; s < kSeasons; ++s) {
      items[t * 2 * kSeasons + 2 * s] = kHourOf[t];
      items[t * 2 * kSeasons + 2 * s + 1] = kLoad[s * kTimes + t];
    }
  GraphPtr graph = guide_table("Load on a weekday by season (GW)", kTimes, 2 * kSeasons, items, NULL, NULL);
  if (!graph) return 1;
  /* The season names go on each season's first column, whose label names the group. */
  for (int16_t s = 0; s < kSeasons; ++s) SetGraphGroupsLabel(graph, (int16_t)(2 * s), kSeasonNames[s]);
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_XY_COLUMN_LINE);
  /* The items of a row are counted by the data format: two values an item (0 and 1), else each column counts
   * as a season and the depth holds eight rows, the last four empty. */
  const uint16_t pairs = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &pairs);
  guide_look(graph, kTimes);
  /* Each piece of a ribbon, from one series' item to the next, takes the later series' colour, the same in
   * every season's ribbon: shade the pieces from the night's blue to the midday's amber by the hour at which
   * each ends. */
  const RGB16 night = {0x2F2F, 0x4F4F, 0x8C8C}, midday = {0xE3E3, 0x9B9B, 0x3232};
  for (int16_t t = 0; t < kTimes; ++t)
    guide_shade(graph, t, night, midday, 1.0 - fabs(kHourOf[t] - 12.0) / 12.0);
  const RangeValue day = {1, {0, 0, 0}, 0.0, 24.0}, load = {1, {0, 0, 0}, 30.0, 70.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &day);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &load);
  SetGraphSeriesTitle(graph, "Hour of the day");
  SetGraphY1AxisTitle(graph, "GW");
  /* The default view looks down steeply, where the ribbons seem to cross the rows: preset view 9 looks in
   * along them. */
  const uint16_t alongTheRows = 9;
  const int failed = guide_write_in_view(graph, "load_curves.png", 1, alongTheRows);
  return failed | sizes_finish_in_view(graph, "load_curves", 1, alongTheRows);
}
