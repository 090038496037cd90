// The scale of a value axis whose labels are dates or times: day numbers, whose fraction is the time of day.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "axes/numeric_scale.h"
#include "format/format_index.h"
#include "kxsdk/format.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr double kSecond = 1.0 / 86400, kMinute = 1.0 / 1440, kHour = 1.0 / 24;
// Whole seconds, minutes, hours, days and weeks.
constexpr double kSteps[] = {kSecond, 2 * kSecond, 5 * kSecond, 10 * kSecond, 15 * kSecond, 30 * kSecond,
                             kMinute, 2 * kMinute, 5 * kMinute, 10 * kMinute, 15 * kMinute, 30 * kMinute,
                             kHour,   2 * kHour,   3 * kHour,   6 * kHour,    12 * kHour,   1,
                             2,       7,           14};
// Whole months and years, in months.
constexpr int32_t kMonthSteps[] = {1,   2,    3,    6,    12,    24,    60,    120,   240,
                                   600, 1200, 2400, 6000, 12000, 24000, 60000, 120000};
// At most this many intervals, so that the labels stay few.
constexpr double kMostIntervals = 8;

// A format's index is its code minus 1.
constexpr int kFirstTimeIndex = 46, kLastTimeIndex = 48, kFirstDateIndex = 49, kDateTimeIndex = 54;

bool showsSeconds(const AdvFormatStruct& format) {
  const std::string_view pattern(format.timePattern, strnlen(format.timePattern, sizeof format.timePattern));
  return pattern.find('s') != std::string_view::npos;
}

// Day numbers count 1 January 1900 as day 1 and take 1900 for a leap year, so that from 1 March 1900 on they
// are the days since 30 December 1899. Dates are counted here as days since 1 January 1970 of the proleptic
// calendar, and months as year * 12 + month - 1.
constexpr int64_t kDayZero = -25569;  // 30 December 1899
constexpr int64_t kFirstOfMarch1900 = 61;

int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The month of a count of days since 1 January 1970.
int64_t monthOfDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return y * 12 + m - 1;
}

double dayOfMonthStart(int64_t month) {
  const int64_t year = month >= 0 ? month / 12 : (month - 11) / 12;
  const int64_t days = daysFromCivil(year, month - year * 12 + 1, 1) - kDayZero;
  return static_cast<double>(days < kFirstOfMarch1900 ? days - 1 : days);
}

// The month in which a day number falls (the fictitious 29 February 1900 in March).
int64_t monthOfDay(double day) {
  const auto whole = static_cast<int64_t>(std::floor(day));
  return monthOfDays(whole + kDayZero + (whole < kFirstOfMarch1900 ? 1 : 0));
}

// The first month at or before `day` (after it, with `up`) that is a whole number of steps from year 0.
int64_t alignedMonth(double day, int32_t step, bool up) {
  int64_t month = monthOfDay(day);
  if (up && dayOfMonthStart(month) < day) ++month;
  const int64_t rest = ((month % step) + step) % step;
  return rest == 0 ? month : up ? month + step - rest : month - rest;
}

// The first tick after the minimum month `start` of a scale stepped by `step` months: the next whole step
// from year 0, or the one after it where that would stand within a quarter step of the minimum, too near to
// be labelled apart. Only a minimum held at the first date lies between two whole steps.
int64_t firstTickAfter(int64_t start, int32_t step) {
  const int64_t rest = ((start % step) + step) % step;
  int64_t next = start - rest + step;
  if (rest != 0 && (next - start) * 4 < step) next += step;
  return next;
}

// Day 1, 1 January 1900, is the first day that reads as a date: a scale of later dates starts there at the
// earliest, rather than at a whole step before it that its labels could not show.
constexpr double kFirstDate = 1;

// Scales lo..hi by the first step of whole months that leaves at most kMostIntervals; false when the span
// passes them all.
bool scaleByMonths(AxisRecord& axis, double lo, double hi) {
  for (const int32_t step : kMonthSteps) {
    int64_t first = alignedMonth(lo, step, false);
    if (dayOfMonthStart(first) < kFirstDate && lo >= kFirstDate) first = monthOfDay(kFirstDate);
    const int64_t next = firstTickAfter(first, step);
    const int64_t last = std::max(alignedMonth(hi, step, true), next);
    const int64_t intervals = 1 + (last - next) / step;
    if (intervals > kMostIntervals && step != kMonthSteps[std::size(kMonthSteps) - 1]) continue;
    axis.fScaleMin = dayOfMonthStart(first);
    axis.fScaleMax = dayOfMonthStart(last);
    axis.nMajor = saturate<int16_t>(intervals - 1);
    axis.fMajorStep = (axis.fScaleMax - axis.fScaleMin) / static_cast<double>(intervals);
    axis.calendarMonths = saturate<int16_t>(step);
    return true;
  }
  return false;
}

}  // namespace

DatedScale datedScaleOf(const AxisDataRecord& data) {
  AdvFormatStruct format = data.labelFormat;
  uint32_t category = format.category;
  if (category == KX_FORMAT_OFF) {
    const int index = int{partsOf(data.nLabelFormat).index} - 1;
    if (index >= kFirstTimeIndex && index <= kLastTimeIndex) {
      category = KX_FORMAT_TIME;
    } else if (index >= kFirstDateIndex && index < kDateTimeIndex) {
      category = KX_FORMAT_DATE;
    } else if (index == kDateTimeIndex) {
      category = KX_FORMAT_DATE_TIME;
    } else {
      return {};
    }
    GetAdvFormat(static_cast<uint16_t>(index), &format, KX_LOCALE_UNSET);
  }
  switch (category) {
    case KX_FORMAT_DATE: return {.dated = true, .finest = 1};
    case KX_FORMAT_TIME:
    case KX_FORMAT_DATE_TIME: return {.dated = true, .finest = showsSeconds(format) ? kSecond : kMinute};
    default: return {};
  }
}

void ScaleNumAxisDated(AxisRecord* axis, double lo, double hi, double finest) {
  const double span = hi - lo;
  axis->bOddSteps = 0;
  axis->fFirstStep = axis->lastStep = 0;
  axis->calendarMonths = 0;
  double step = 0;
  for (const double s : kSteps) {
    if (s >= finest * (1 - 1e-9) && span / s <= kMostIntervals) {
      step = s;
      break;
    }
  }
  // Longer spans step by months or years, from the first of a month.
  if (step == 0 && scaleByMonths(*axis, lo, hi)) return;
  if (step == 0) step = kSteps[std::size(kSteps) - 1];
  // Ticks at whole steps from day 0; a limit within rounding of a tick is that tick.
  const double slack = 1e-6;
  const double a = std::floor(lo / step + slack) * step;
  double intervals = std::ceil((hi - a) / step - slack);
  if (intervals < 1) intervals = 1;
  axis->fScaleMin = a;
  axis->fScaleMax = a + intervals * step;
  axis->fMajorStep = step;
  axis->nMajor = saturate<int16_t>(intervals - 1);
}

double calendarTick(const AxisRecord& axis, int i) {
  if (i <= 0) return axis.fScaleMin;
  const int32_t step = axis.calendarMonths;
  return dayOfMonthStart(firstTickAfter(monthOfDay(axis.fScaleMin), step) + int64_t{step} * (i - 1));
}

double calendarMinorTick(const AxisRecord& axis, int i, int k, int count) {
  const double from = calendarTick(axis, i), to = calendarTick(axis, i + 1);
  const int32_t step = axis.calendarMonths;
  if (count < 1 || k < 1 || k > count) return to;
  if (step % (count + 1) != 0) return from + (to - from) * k / (count + 1);
  // Laid out back from the interval's end, which is a whole step from year 0 where its start need not be.
  return dayOfMonthStart(monthOfDay(to) - int64_t{step / (count + 1)} * (count + 1 - k));
}

}  // namespace kx
