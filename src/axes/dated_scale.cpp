// The scale of a value axis whose labels are dates or times: day numbers, whose fraction is the time of day.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "axes/numeric_scale.h"
#include "kxsdk/format.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr double kSecond = 1.0 / 86400, kMinute = 1.0 / 1440, kHour = 1.0 / 24;
// Whole seconds, minutes, hours, days, about a month, and years (of 365 days, so that every tick is a day).
constexpr double kSteps[] = {kSecond, 2 * kSecond, 5 * kSecond, 10 * kSecond, 15 * kSecond, 30 * kSecond,
                             kMinute, 2 * kMinute, 5 * kMinute, 10 * kMinute, 15 * kMinute, 30 * kMinute,
                             kHour,   2 * kHour,   3 * kHour,   6 * kHour,    12 * kHour,   1,
                             2,       7,           14,          30,           91,           182,
                             365,     730,         1825,        3650,         7300,         18250,
                             36500,   73000,       182500,      365000,       730000,       1825000};
// At most this many intervals, so that the labels stay few.
constexpr double kMostIntervals = 8;

// The format index of a code that carries its own decimals is in its low byte; an index is its code minus 1.
constexpr uint16_t kFormatIndexBits = 0x00FF;
constexpr int kFirstTimeIndex = 46, kLastTimeIndex = 48, kFirstDateIndex = 49, kDateTimeIndex = 54;

bool showsSeconds(const AdvFormatStruct& format) {
  const std::string_view pattern(format.timePattern, strnlen(format.timePattern, sizeof format.timePattern));
  return pattern.find('s') != std::string_view::npos;
}

}  // namespace

DatedScale datedScaleOf(const AxisDataRecord& data) {
  AdvFormatStruct format = data.labelFormat;
  uint32_t category = format.category;
  if (category == KX_FORMAT_OFF) {
    const uint16_t code = (data.nLabelFormat & KX_FORMAT_CODE_HAS_DECIMALS) != 0
                              ? data.nLabelFormat & kFormatIndexBits
                              : data.nLabelFormat;
    const int index = int{code} - 1;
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
  double step = kSteps[std::size(kSteps) - 1];
  for (const double s : kSteps) {
    if (s >= finest * (1 - 1e-9) && span / s <= kMostIntervals) {
      step = s;
      break;
    }
  }
  // Ticks at whole steps from day 0; a limit within rounding of a tick is that tick.
  const double slack = 1e-6;
  const double a = std::floor(lo / step + slack) * step;
  double intervals = std::ceil((hi - a) / step - slack);
  if (intervals < 1) intervals = 1;
  axis->fScaleMin = a;
  axis->fScaleMax = a + intervals * step;
  axis->fMajorStep = step;
  axis->nMajor = saturate<int16_t>(intervals - 1);
  axis->bOddSteps = 0;
  axis->fFirstStep = axis->lastStep = 0;
}

}  // namespace kx
