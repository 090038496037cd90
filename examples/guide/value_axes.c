/* Value axes over small rates, dates and a host's range. Writes value_axes_rates.png,
 * value_axes_dates.png and value_axes_range.png. */
#include "guide.h"

static const char* const kRate[] = {"Default rate"};
static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
static const double kRates[6] = {0.0012, 0.0018, 0.0025, 0.0031, 0.0027, 0.0036};

/* Readings over eight days: (day number, value) pairs; day 1 is 1 January 1900, 45355 is 4 March 2024. */
static const char* const kReading[] = {"Reading"};
static const double kReadings[2 * 5] = {45355, 12.5, 45357, 14.0, 45359, 13.2, 45361, 15.8, 45363, 15.1};

static const char* const kSales[] = {"Sales"};
static const double kSold[6] = {12, 18, 50, 22, 27, 9};

int main(void) {
  if (!guide_start()) return 1;

  /* Shares below 1 step by what they need: 0, 0.0005, ..., 0.004. */
  GraphPtr rates =
      guide_chart("Default rate", 1, 6, kRates, kRate, kMonths, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!rates) return 1;
  guide_series_lines(rates, 1);
  int failed = guide_write(rates, "value_axes_rates.png", 0);
  FreeGraphPtr(rates);

  /* An axis labelled as dates spans the dates, here in whole days, rather than stretching to day 0. */
  GraphPtr dates = guide_chart("Readings taken", 1, 10, kReadings, kReading, NULL, KX_VARIANT_XY_SCATTER);
  if (!dates) return 1;
  const int16_t markerSize = 300;
  const SeriesWordValue markers = {0, 1};
  const uint16_t shortDate = 50; /* format index 49 */
  guide_set(dates, KX_OBJ_BACKGROUND, 0, KX_ATTR_SERIES_DISPLAY_MODE, &markers);
  guide_set(dates, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  guide_set(dates, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &shortDate);
  failed |= guide_write(dates, "value_axes_dates.png", 0);
  FreeGraphPtr(dates);

  /* A host's range: the value beyond it is clipped at the plot's edge rather than left out. */
  GraphPtr sales =
      guide_chart("Sales, up to 30", 1, 6, kSold, kSales, kMonths, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!sales) return 1;
  const RangeValue upTo30 = {1, {0, 0, 0}, 0.0, 30.0};
  const uint16_t clipped = 2;
  guide_set(sales, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &upTo30);
  guide_set(sales, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped);
  return failed | guide_finish(sales, "value_axes_range.png", 0);
}
