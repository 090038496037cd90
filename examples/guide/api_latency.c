/* A web service's response times over one busy hour, 400 sampled requests for each of ten endpoints, as a box
 * plot: the host works out each endpoint's 5th and 95th percentiles, quartiles and median from its samples
 * (a few samples timed out and were not recorded). The times run from some 20 milliseconds to nearly three
 * seconds, on a logarithmic axis, where the quick endpoints' boxes keep their shape. At the sizes of a
 * report. Writes api_latency.png, and api_latency_1600x1200, api_latency_800x600 and api_latency_320x240 on
 * each device. */
#include <math.h>

#include "sizes.h"

enum { kEndpoints = 10, kSamples = 400 };

static const char* const kEndpointNames[kEndpoints] = {
    "GET /health",          "GET /v2/orders/{id}",    "GET /v2/catalogue/search",
    "POST /v2/basket",      "POST /v2/checkout",      "GET /v2/invoices/{id}.pdf",
    "GET /v2/stock/levels", "PUT /v2/customers/{id}", "GET /v2/reports/monthly",
    "POST /v2/returns"};
/* The median of each endpoint's time in seconds, and the spread of its logarithm. */
static const double kMedian[kEndpoints] = {0.021, 0.085, 0.32, 0.14, 0.74, 1.35, 0.19, 0.11, 1.9, 0.26};
static const double kSpread[kEndpoints] = {0.25, 0.35, 0.45, 0.30, 0.40, 0.28, 0.55, 0.32, 0.22, 0.38};

/* A repeatable stream of uniform numbers in (0, 1). */
static double uniform(unsigned* state) {
  *state = *state * 1664525u + 1013904223u;
  return ((*state >> 8) + 0.5) / 16777216.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kParts[5] = {"5th percentile", "First quartile", "Median", "Third quartile",
                                        "95th percentile"};
  static const double kShares[5] = {0.05, 0.25, 0.5, 0.75, 0.95};
  /* Series 0 to 4 are the lower end, the lower hinge, the median, the upper hinge and the upper end. */
  double hinges[5 * kEndpoints];
  unsigned state = 20260302u;
  for (int e = 0; e < kEndpoints; ++e) {
    double sorted[kSamples];
    int count = 0;
    for (int i = 0; i < kSamples; ++i) {
      /* A log-normal time from two uniform numbers (Box and Muller). */
      const double u = uniform(&state), v = uniform(&state);
      const double normal = sqrt(-2.0 * log(u)) * cos(6.283185307179586 * v);
      const double seconds = kMedian[e] * exp(kSpread[e] * normal);
      if (seconds < 10.0 && (i + e) % 97 != 0) sorted[count++] = seconds; /* timed out or not recorded */
    }
    guide_sort(sorted, count);
    for (int part = 0; part < 5; ++part)
      hinges[part * kEndpoints + e] = guide_quantile(sorted, count, kShares[part]);
  }
  GraphPtr graph = guide_chart("Response times by endpoint, Monday 2 March 2026, 09:00 to 10:00", 5,
                               kEndpoints, hinges, kParts, kEndpointNames, KX_VARIANT_BOX_PLOT);
  if (!graph) return 1;
  const uint16_t whiskers = 2, width = 40, off = 0;
  const RGB16 dark = {0x3030, 0x3030, 0x3030};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_HINGE_STYLE, &whiskers) != 1;
  for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_COLOR, &dark);
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  }
  /* The table would describe the five numbers sent, not the 400 samples: leave it out. */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_TABLE_SHOWN, &off) != 1;
  /* Three decades, 10 ms to 10 s, set after the change of type. */
  const uint16_t logarithmic = 1;
  const RangeValue seconds = {1, {0, 0, 0}, 0.01, 10.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &seconds) != 1;
  guide_log_minor_lines(graph);
  /* Each of the five numbers labelled in seconds to three decimals, "0.021". */
  const uint16_t values = 1, threeDecimals = KX_FORMAT_CODE_HAS_DECIMALS | (3 << 8) | 3;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &threeDecimals) != 1;
  sizes_axis_titles(graph, "Endpoint", "Response time (s, log scale)");
  failed |= guide_write(graph, "api_latency.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "api_latency", 1600, 1200);
  return failed | sizes_finish(graph, "api_latency", 0);
}
