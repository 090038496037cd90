/* The gain of two low-pass filter designs and of the prototype board built from one of them, from 10 Hz to
 * 20 kHz, as a scatter chart on two logarithmic axes: the gain falls from 1 through eight decades. At the
 * sizes of a report. Writes filter_gain.png, and filter_gain_1600x1200, filter_gain_800x600 and
 * filter_gain_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDesigns = 2, kSteps = 240, kBands = 34, kSeries = 3 };

static const char* const kSeriesNames[kSeries] = {"Butterworth, 4th order, 1 kHz cut-off",
                                                  "Chebyshev I, 5th order, 0.5 dB ripple",
                                                  "Prototype board rev. C (measured)"};

/* The gain of each design at f Hz, the cut-off at 1 kHz. */
static double butterworth(double f) { return 1.0 / sqrt(1.0 + pow(f / 1000.0, 8)); }

static double chebyshev(double f) {
  const double x = f / 1000.0, eps = 0.3493; /* 0.5 dB of ripple */
  const double t = x <= 1.0 ? cos(5.0 * acos(x)) : cosh(5.0 * acosh(x));
  return 1.0 / sqrt(1.0 + eps * eps * t * t);
}

/* The bench readings of the board at the third-octave bands from 10 Hz to 20 kHz: the design's gain, a
 * little off it, down to the analyser's floor of some 3 millionths. The bands of 25 Hz and 8 kHz were not
 * read. */
static double measured(int band, double* f) {
  *f = 10.0 * pow(10.0, band / 10.0);
  const double wobble = 1.0 + 0.04 * sin(1.7 * band);
  return butterworth(*f * 1.03) * wobble + 3.2e-6;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a point, (frequency, gain); the measured series has fewer points, and its cells past them
   * stay empty. */
  static double points[kSeries * 2 * kSteps];
  for (int i = 0; i < kSteps; ++i) {
    const double f = 10.0 * pow(2000.0, i / (kSteps - 1.0));
    points[2 * i] = f;
    points[2 * i + 1] = butterworth(f);
    points[2 * kSteps + 2 * i] = f;
    points[2 * kSteps + 2 * i + 1] = chebyshev(f);
  }
  GraphPtr graph = guide_pushed_graph(kSeries, 2 * kSteps);
  if (!graph) return 1;
  for (int16_t s = 0; s < kDesigns; ++s)
    for (int16_t c = 0; c < 2 * kSteps; ++c) SetGraphRowColData(graph, s, c, points[s * 2 * kSteps + c]);
  for (int band = 0; band < kBands; ++band) {
    if (band == 4 || band == 29) continue; /* not read */
    double f;
    const double gain = measured(band, &f);
    SetGraphRowColData(graph, 2, (int16_t)(2 * band), f);
    SetGraphRowColData(graph, 2, (int16_t)(2 * band + 1), gain);
  }
  for (int16_t s = 0; s < kSeries; ++s) SetGraphSeriesLabel(graph, s, kSeriesNames[s]);
  SetGraphTitle(graph, "Anti-alias filter: designs against the board");
  CreateRisers(graph, kSeries);
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, kSeries);
  guide_series_lines(graph, kSeries);
  guide_x_grid(graph);

  /* The designs as lines alone, the board's readings as markers on a line. */
  int failed = 0;
  for (int16_t s = 0; s < kSeries; ++s) {
    const SeriesWordValue mode = {s, s < kDesigns ? 2 : 3};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &mode) != 1;
  }
  const int16_t markerSize = 260;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);

  /* Both axes logarithmic, set after the change of type. The frequency range covers the bands measured, and
   * the axis rounds its ends out to whole decades, 10 Hz to 100 kHz. */
  const uint16_t logarithmic = 1, grouped = 5, scientific = 17;
  const RangeValue audio = {1, {0, 0, 0}, 10.0, 20000.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &audio) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &grouped) != 1;
  /* The gains in powers of ten, "1E-08": the eight decades' decimals would take the plot's width. */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &scientific) != 1;
  guide_log_minor_lines(graph);

  /* The board's readings alone are labelled: a scatter chart's label writes its point, "(1000, 0.71)". */
  const uint16_t perSeries = 256 | 1;
  const SeriesWordValue board = {2, 1};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &perSeries) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DATA_LABELS, &board) != 1;

  sizes_axis_titles(graph, "Frequency (Hz)", "Gain (ratio, log scale)");
  failed |= guide_write(graph, "filter_gain.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "filter_gain", 1600, 1200);
  return failed | sizes_finish(graph, "filter_gain", 0);
}
