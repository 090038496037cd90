/* Two beehives on scales through the season of 2025, weighed each evening from 1 April to 31 October, as
 * lines alone over a date axis, at the sizes of a report. The spring flows add weight, the honey taken on
 * 12 July and 24 August drops it, the syrup fed in September adds it back, and hive B's scale was out from 3
 * to 16 August: its line breaks there. Writes hive_weight.png, and hive_weight_1600x1200,
 * hive_weight_800x600 and hive_weight_320x240 on each device. */
#include "sizes.h"

enum { kHives = 2, kDays = 214 };

static const char* const kHiveNames[kHives] = {"Hive A (Buckfast)", "Hive B (Carniolan)"};

/* The day's gain in kg from the forage of that time of year: willow and fruit blossom in April, the
 * rape and hawthorn flow in May, lime trees in late June, a dearth in high summer. */
static double forage(int day) {
  if (day < 20) return 0.10;
  if (day < 40) return 0.35;
  if (day < 62) return 0.80;
  if (day < 78) return 0.15;
  if (day < 92) return 0.65;
  if (day < 130) return -0.05;
  return -0.12;
}

/* A small pseudo-random number from -1 to 1, the same on every run: the weather of the day. */
static double weather(unsigned* state) {
  *state = *state * 1103515245u + 12345u;
  return ((*state >> 16) & 0x7FFF) / 16383.5 - 1.0;
}

int main(void) {
  if (!guide_start()) return 1;
  const double first = guide_day_number(2025, 4, 1);
  /* A scatter series a hive, two columns a day: (day number, weight). */
  static double pairs[kHives * 2 * kDays];
  unsigned state = 2025;
  for (int h = 0; h < kHives; ++h) {
    double weight = h == 0 ? 31.4 : 27.9;
    for (int d = 0; d < kDays; ++d) {
      const double rain = weather(&state);
      weight += (h == 0 ? 1.0 : 0.8) * forage(d) + (rain < -0.6 ? -0.45 : 0.12 * rain);
      if (d == 102) weight -= h == 0 ? 18.5 : 14.0;         /* honey taken on 12 July */
      if (d == 145) weight -= h == 0 ? 9.0 : 7.5;           /* and on 24 August */
      if (d >= 160 && d < 175 && d % 4 == 0) weight += 2.6; /* syrup fed every fourth day */
      pairs[(h * kDays + d) * 2] = first + d;
      pairs[(h * kDays + d) * 2 + 1] = weight;
    }
  }
  GraphPtr graph = guide_chart("Hive weights at 9 pm, season 2025 (kg)", kHives, 2 * kDays, pairs, kHiveNames,
                               NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* Hive B's scale was out from 3 to 16 August, days 124 to 137 of the season. */
  for (int16_t d = 124; d <= 137; ++d) {
    _SetGraphRowColData(graph, 1, (int16_t)(2 * d), NULL);
    _SetGraphRowColData(graph, 1, (int16_t)(2 * d + 1), NULL);
  }
  /* A scatter line joins the points either side of empty cells: draw the markers alone, small, with a line
   * behind them that breaks at the gap. */
  int failed = guide_broken_lines_with_markers(graph, kHives, 60);
  failed |= guide_date_x_axis(graph, "d MMM");
  sizes_axis_titles(graph, "Date (2025)", "Weight (kg)");
  failed |= guide_write(graph, "hive_weight.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "hive_weight", 1600, 1200);
  return failed | sizes_finish(graph, "hive_weight", 0);
}
