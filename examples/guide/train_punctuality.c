/* The share of a regional railway's trains that arrived on time, in percent, by line and by four-week period
 * of 2025, as a spectral map in seven bands of five points from 65 to 100, each band a colour of its own from
 * dark red to green. The Moorland Line was shut for track renewal in periods 7 and 8, two empty cells. At the
 * sizes of a report. Writes train_punctuality.png, and train_punctuality_1600x1200, train_punctuality_800x600
 * and train_punctuality_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kLines = 9, kPeriods = 13, kBands = 7 };

static const char* const kLineNames[kLines] = {
    "Airport Express",
    "Coastal Main Line, fast services",
    "Coastal Main Line, stopping services",
    "Cross-City Line via Central Tunnel",
    "Eastgate Branch",
    "Moorland Line (single track)",
    "North Valley Line, Ashby to Kellerton",
    "Riverside Loop via Harbour Quay",
    "Night services, all lines",
};

/* Each line's usual share, how much the autumn's leaf fall costs it, and how much the storms of period 2. */
static const double kUsual[kLines] = {0.962, 0.884, 0.912, 0.853, 0.941, 0.822, 0.897, 0.931, 0.955};
static const double kLeaves[kLines] = {0.010, 0.085, 0.060, 0.040, 0.030, 0.120, 0.095, 0.020, 0.015};
static const double kStorm[kLines] = {0.020, 0.110, 0.080, 0.030, 0.050, 0.140, 0.070, 0.010, 0.040};

/* Seven bands from 0.65 to 1.00: the worst in dark red, then red, orange, sand, yellow, light green, green.
 */
static const RGB16 kBandColors[kBands] = {
    {0xA5A5, 0x0000, 0x2626}, {0xD7D7, 0x3030, 0x2727}, {0xF4F4, 0x6D6D, 0x4343}, {0xFDFD, 0xAEAE, 0x6161},
    {0xFEFE, 0xE0E0, 0x8B8B}, {0xA6A6, 0xD9D9, 0x6A6A}, {0x1A1A, 0x9898, 0x5050}};

int main(void) {
  if (!guide_start()) return 1;
  static double shares[kLines * kPeriods];
  for (int line = 0; line < kLines; ++line)
    for (int p = 0; p < kPeriods; ++p) {
      const double autumn = p >= 9 && p <= 11 ? kLeaves[line] * (p == 10 ? 1.0 : 0.55) : 0.0;
      const double storm = p == 1 ? kStorm[line] : 0.0;
      const double drift = 0.012 * sin(1.9 * p + line) + 0.006 * cos(3.1 * p * (line + 1));
      shares[line * kPeriods + p] = 100.0 * fmin(0.995, kUsual[line] - autumn - storm + drift);
    }
  /* The periods are named by the Sunday each starts on: 5 January 2025, then every 28 days. */
  static char names[kPeriods][KX_FORMAT_VALUE_SIZE];
  static const char* periodNames[kPeriods];
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  for (int p = 0; p < kPeriods; ++p) {
    FormatDate(guide_day_number(2025, 1, 5) + 28 * p, names[p], &dayAndMonth, 1033);
    periodNames[p] = names[p];
  }
  GraphPtr graph = guide_chart("Trains on time by line, 2025 (%)", kLines, kPeriods, shares, kLineNames,
                               periodNames, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 5, 6, NULL); /* the Moorland Line shut for track renewal */
  _SetGraphRowColData(graph, 5, 7, NULL);

  /* Band k takes the look of series k: the nine rows' looks hold the seven bands' colours. */
  int failed = guide_bands(graph, kBands, kBandColors, 65.0, 100.0) != 1;
  /* The scale marks every band's edge. The cells write their shares to a tenth of a point, so that 94.96,
   * in the band below 95, does not read as "95". */
  const MajorStepValue fivePoints = {1, {0, 0, 0}, 5.0};
  const uint16_t tenths = 3, values = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &fivePoints) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &tenths) != 1;

  sizes_axis_titles(graph, "Four-week period starting", "Line");
  failed |= guide_write(graph, "train_punctuality.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "train_punctuality", 1600, 1200);
  return failed | sizes_finish(graph, "train_punctuality", 0);
}
