/* A year of a fab's photodiode wafer lots, each drawn twice against its junction area: its median dark
 * current at -5 V on a logarithmic Y1 axis of amperes, from 1e-15 up, and its median breakdown voltage on a
 * linear Y2 axis, as bubbles on two value axes sized by the count of dies tested. The X axis, the junction's
 * area, is logarithmic too. Lot 7 was contaminated, its 3.1e-7 A past the current axis's top, where its
 * bubble is pinned; the breakdown test of four lots was skipped, which leaves their Y2 bubbles out. Writes
 * diode_wafer_lots.png, and diode_wafer_lots_1600x1200, _800x600 and _320x240 on each device, on the chart's
 * page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kLots = 48 };

int main(void) {
  if (!guide_start()) return 1;
  /* Series 0, on Y1, is the dark current; series 1, on Y2, the breakdown voltage: the first half of the
   * series stands on Y1. Each bubble is three columns, (x, y, size). */
  static double bubbles[2 * 3 * kLots];
  for (int lot = 0; lot < kLots; ++lot) {
    /* Junction areas from 25 to 250,000 square micrometres, four decades, spread over the lots. */
    const double area = 25.0 * pow(10.0, 4.0 * ((lot * 29) % kLots) / (kLots - 1.0));
    const double scatter = 1.0 + 0.6 * sin(lot * 2.3) * cos(lot * 0.7);
    /* The dark current: some 25 fA at the junction's edge and 0.06 fA a square micrometre of its area, less
     * from lot 31 on, which had a cleaner oxide. */
    const double dark = (2.5e-14 + 6e-17 * area) * scatter * (lot > 30 ? 0.55 : 1.0);
    const double breakdown = 38.0 - 2.4 * log10(area) + 1.8 * sin(lot * 1.1);
    const double dies = floor(180.0 + 1400.0 * (0.5 + 0.5 * sin(lot * 0.9)));
    double* d = bubbles + 3 * lot;
    d[0] = area;
    d[1] = dark;
    d[2] = dies;
    double* b = bubbles + 3 * kLots + 3 * lot;
    b[0] = area;
    b[1] = floor(breakdown * 10.0 + 0.5) / 10.0;
    b[2] = dies;
  }
  bubbles[3 * 7 + 1] = 3.1e-7; /* lot 7, contaminated at the implant */
  static const char* const kMeasures[2] = {"Median dark current at -5 V (A, left)",
                                           "Median breakdown voltage (V, right)"};
  GraphPtr graph = guide_chart("Photodiode wafer lots, 2026: dark current and breakdown by junction area", 2,
                               3 * kLots, bubbles, kMeasures, NULL, KX_VARIANT_BUBBLE_DUAL_AXIS);
  if (!graph) return 1;
  /* Four lots' breakdown tests were skipped: an empty size draws no bubble. */
  static const int kSkipped[4] = {12, 13, 29, 40};
  for (int i = 0; i < 4; ++i) _SetGraphRowColData(graph, 1, (int16_t)(3 * kSkipped[i] + 2), NULL);
  guide_second_axis(graph);
  guide_x_grid(graph);
  const uint16_t circle = 4, logarithmic = 1, pinned = 1;
  for (int16_t s = 0; s < 2; ++s) guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &circle);
  const int16_t largest = 700;
  const RangeValue amperes = {1, {0, 0, 0}, 1e-15, 1e-7}, volts = {1, {0, 0, 0}, 0.0, 40.0},
                   areas = {1, {0, 0, 0}, 10.0, 1e6}, dies = {1, {0, 0, 0}, 0.0, 1600.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &largest) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &areas) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &amperes) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &volts) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &dies) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  /* The areas with thousands separators, "10,000". */
  const uint16_t separated = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &separated) != 1;
  failed |= guide_axis_titles(graph, "Junction area (square micrometres)", "Dark current (A)",
                              "Breakdown voltage (V)");
  return failed | pages_finish(graph, "diode_wafer_lots", 0);
}
