/*
 * Turns spreadsheet day numbers into calendar fields and text, and packs dates and times into the
 * decimal digits of one double. The whole part of a day number is the day, its fraction the time
 * of day. The exported Format functions go through `deliver`, which runs one text function and
 * copies the result to the host's buffer; the text functions fill a CalendarTime and lay it out by
 * the record's pattern. PackDate and UnPackDateTime share none of this and mirror each other.
 */
#include "format/dates.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int kLastDay = 2958465;  // 31 December 9999
// Spreadsheets count a 29 February 1900, and hosts' day numbers come from them.
constexpr int kLeapDayOf1900 = 60;
constexpr int kDaysInWeek = 7;
constexpr int kHoursInDay = 24;
constexpr int kSecondsInMinute = 60;
constexpr int kSecondsInHour = 60 * kSecondsInMinute;

std::chrono::year_month_day dateOfDay(int day) {
  using namespace std::chrono;
  // The calendar type keeps this date as given, though no such day existed. Day 59 is 28 February
  // and day 61 is 1 March, so days past 60 step back by one.
  if (day == kLeapDayOf1900) return 1900y / February / 29;
  return sys_days(1899y / December / 31) + days(day < kLeapDayOf1900 ? day : day - 1);
}

CalendarTime timeOf(double value) {
  CalendarTime time{};
  SerialToSystemTime(time, value);
  return time;
}

// A day that reads as a date: from day 0 up to the end of the last day.
bool isDateDay(double value) { return value >= 0 && value < kLastDay + 1; }

template <auto makeText>
int16_t deliver(double value, char* out, const AdvFormatStruct* record, uint32_t lcid) {
  if (!out) return 0;
  const ValueText text = record ? makeText(value, *record, lcid) : ValueText::failure();
  return wrap16(copyText({out, KX_FORMAT_VALUE_SIZE}, text.view()));
}

}  // namespace

void SerialToSystemDate(CalendarTime& calendar, double value) {
  // Written as a negation so that NaN, too, clears the date instead of being converted.
  if (!(value >= 0)) {
    calendar.year = calendar.month = calendar.dayOfWeek = calendar.day = 0;
    return;
  }
  const int day = std::min(truncate32(value), kLastDay);
  const auto date = dateOfDay(day);
  calendar.year = wrap<uint16_t>(static_cast<int>(date.year()));
  calendar.month = wrap<uint16_t>(static_cast<unsigned>(date.month()));
  calendar.day = wrap<uint16_t>(static_cast<unsigned>(date.day()));
  // Sunday is 0: day 61, 1 March 1900, gives 67 % 7 = 4, a Thursday. Adding a week first keeps day
  // 0 from a negative remainder.
  calendar.dayOfWeek = wrap<uint16_t>((day + kDaysInWeek - 1) % kDaysInWeek);
}

void SerialToSystemTime(CalendarTime& calendar, double value) {
  // Exact halves go down.
  const int seconds =
      truncate32(std::ceil((value - std::floor(value)) * (kHoursInDay * kSecondsInHour) - 0.5));
  // The hour is not wrapped: 0.999999 of a day rounds to 86400 seconds, hour 24. timeText turns
  // that into 0, and dateTimeText takes it as the sign to move to the next day.
  calendar.hour = wrap<uint16_t>(seconds / kSecondsInHour);
  calendar.minute = wrap<uint16_t>(seconds % kSecondsInHour / kSecondsInMinute);
  calendar.second = wrap<uint16_t>(seconds % kSecondsInMinute);
  calendar.milliseconds = 0;
}

ValueText dateText(double value, const AdvFormatStruct& format, uint32_t lcid) {
  // A day past the last date has no date to read, and is written as the number it is.
  if (!isDateDay(value)) return ValueText::failure();
  CalendarTime date{};
  SerialToSystemDate(date, value);
  return ValueText::from([&](char* out, uint32_t size) {
    return Utf8GetDateFormat(lcid, 0, &date, FieldCopy(format.datePattern).c_str(), out, size);
  });
}

ValueText timeText(double value, const AdvFormatStruct& format, uint32_t lcid) {
  if (!(value >= 0)) return ValueText::failure();
  CalendarTime time = timeOf(value);
  time.hour %= kHoursInDay;
  return ValueText::from([&](char* out, uint32_t size) {
    return Utf8GetTimeFormat(lcid, 0, &time, FieldCopy(format.timePattern).c_str(), out, size);
  });
}

ValueText dateTimeText(double value, const AdvFormatStruct& format, uint32_t lcid) {
  // The date must follow a time that rounds up to midnight: 1.999999 shows day 2 with hour 0, not
  // day 1. On the last day this step leads past the calendar, and the whole text fails.
  const double day = timeOf(value).hour == kHoursInDay ? std::floor(value) + 1 : value;
  if (!isDateDay(day)) return ValueText::failure();
  // The time alone decides on success, so a record without a date pattern shows the time.
  ValueText text(dateText(day, format, lcid).view());
  text += timeText(value, format, lcid);
  return text;
}

}  // namespace kx

using namespace kx;

int16_t FormatDate(double value, char* out, const AdvFormatStruct* record, uint32_t lcid) {
  return deliver<dateText>(value, out, record, lcid);
}

int16_t FormatTime(double value, char* out, const AdvFormatStruct* record, uint32_t lcid) {
  return deliver<timeText>(value, out, record, lcid);
}

int16_t FormatDateTime(double value, char* out, const AdvFormatStruct* record, uint32_t lcid) {
  return deliver<dateTimeText>(value, out, record, lcid);
}

double PackDate(int16_t day, int16_t month, int16_t year, int16_t hour, int16_t minute, int16_t second) {
  // Two digits for each field below the year: 31 December 1999, 23:59:58 becomes 19991231235958.
  // Such whole numbers are exact in a double.
  return year * 1e10 + month * 1e8 + day * 1e6 + hour * 1e4 + minute * 1e2 + second;
}

// NOLINTBEGIN(readability-non-const-parameter): every field is written through `field`.
uint16_t UnPackDateTime(uint16_t* day, uint16_t* month, uint16_t* year, uint16_t* hour, uint16_t* minute,
                        uint16_t* second, double packed) {
  // NOLINTEND(readability-non-const-parameter)
  constexpr int kTwoDigits = 100;
  const auto digits = saturate<int64_t>(packed);
  int64_t rest = digits;
  for (uint16_t* field : {second, minute, hour, day, month}) {
    if (field) *field = wrap<uint16_t>(rest % kTwoDigits);
    // Runs for a null field as well, since the next field is read from the lowest two digits.
    rest /= kTwoDigits;
  }
  if (year) *year = wrap<uint16_t>(rest);
  return wrap<uint16_t>(digits % kTwoDigits);
}
