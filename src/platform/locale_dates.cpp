// Dates and times written by a picture such as "dddd, MMMM d, yyyy" or "hh':'mm tt".
#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/locale_format.h"
#include "platform/locale_table.h"

namespace kx {
namespace {

// Also the switch value for quoted text in writeDate and writeTime. An unquoted run never begins
// with a quote, so quoted bytes reach the default case and are copied, even when they are letters
// such as d or h.
constexpr char kQuote = '\'';
constexpr size_t kShortNameRun = 3;  // "ddd", "MMM"; shorter runs are numbers, longer ones full names
constexpr unsigned kLastYear = 9999;
constexpr unsigned kHoursOnClock = 12;

// Day numbers count a 29 February 1900, so no year is asked whether it is a leap year.
constexpr uint8_t kLongestMonths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Hands `visit` the pieces of a picture in order: runs of one byte, and quoted bytes one by one.
// Two quotes inside quoted text stand for one.
template <class Visit>
void forEachRun(std::string_view picture, Visit visit) {
  // A quote that is never closed leaves the rest of the picture quoted, so it comes out as plain
  // text.
  bool quoted = false;
  while (!picture.empty()) {
    size_t length = 1;
    if (picture[0] != kQuote) {
      // A run that reaches the end of the picture makes the search answer npos, which min cuts to
      // the size left. The bytes of an unquoted UTF-8 character such as 年 arrive in separate runs
      // and are put together again by being appended in order.
      if (!quoted) length = std::min(picture.find_first_not_of(picture[0]), picture.size());
      visit(picture.substr(0, length), quoted);
    } else if (quoted && picture.starts_with("''")) {
      visit(picture.substr(0, 1), quoted);
      length = 2;
    } else {
      quoted = !quoted;
    }
    picture.remove_prefix(length);
  }
}

// The digits must fit the 8-byte buffer. Callers pass checked fields, of which the year is the
// largest with at most 9999.
void writePadded(LocaleText& out, unsigned value, size_t width) {
  char digits[8];
  const std::string_view text(digits, std::to_chars(digits, std::end(digits), value).ptr);
  for (size_t size = text.size(); size < width; ++size) out.append('0');
  out.append(text);
}

// One letter gives the plain number, more give two digits.
void writeField(LocaleText& out, unsigned value, std::string_view run) {
  writePadded(out, value, std::min<size_t>(run.size(), 2));
}

// Takes 29 February in any year but refuses 31 April. The month is checked before it serves as an
// index, and dayOfWeek is left to writeDay.
bool isValidDate(const CalendarTime& date) {
  return date.year >= 1 && date.year <= kLastYear && date.month >= 1 &&
         date.month <= std::size(kLongestMonths) && date.day >= 1 &&
         date.day <= kLongestMonths[date.month - 1];
}

bool isValidTime(const CalendarTime& time) {
  return time.hour < 2 * kHoursOnClock && time.minute < 60 && time.second < 60;
}

// Looks through the whole picture before anything is written, since the day may come after the
// month. Only "d" and "dd" count as a day: "dddd" is a weekday and leaves the month in its plain
// form.
const MonthNames& fullMonthNames(const CalendarNames& names, std::string_view picture) {
  if (names.monthsAfterDay[0].empty()) return names.months;
  bool showsDay = false;
  forEachRun(picture, [&](std::string_view run, bool quoted) {
    if (!quoted && (run == "d" || run == "dd")) showsDay = true;
  });
  return showsDay ? names.monthsAfterDay : names.months;
}

void writeDay(LocaleText& out, const CalendarNames& names, const CalendarTime& date, std::string_view run) {
  if (run.size() < kShortNameRun) return writeField(out, date.day, run);
  // Checked only when a weekday name is wanted, so a wrong dayOfWeek does no harm to a picture of
  // numbers.
  if (date.dayOfWeek >= names.days.size()) return out.fail();
  out.append((run.size() == kShortNameRun ? names.shortDays : names.days)[date.dayOfWeek]);
}

// The year 2005 gives "5" for "y", "05" for "yy" and "2005" for "yyy" or longer; the year 987
// gives "0987".
void writeYear(LocaleText& out, unsigned year, std::string_view run) {
  if (run.size() <= 2) return writeField(out, year % 100, run);
  writePadded(out, year, 4);
}

// Bytes of the form 10xxxxxx continue a UTF-8 character, so "午前" yields the three bytes of 午 and
// not a broken piece. Empty text stays empty.
std::string_view firstCharacter(std::string_view text) {
  size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

}  // namespace

void writeDate(LocaleText& out, const Locale& locale, const CalendarTime& date, std::string_view picture) {
  if (!isValidDate(date)) return out.fail();
  const CalendarNames& names = *locale.names;
  const MonthNames& months = fullMonthNames(names, picture);
  forEachRun(picture, [&](std::string_view run, bool quoted) {
    switch (quoted ? kQuote : run[0]) {
      case 'd': return writeDay(out, names, date, run);
      case 'M':
        if (run.size() < kShortNameRun) return writeField(out, date.month, run);
        return out.append((run.size() == kShortNameRun ? names.shortMonths : months)[date.month - 1]);
      case 'y': return writeYear(out, date.year, run);
      default: return out.append(run);
    }
  });
}

void writeTime(LocaleText& out, const Locale& locale, const CalendarTime& time, std::string_view picture) {
  if (!isValidTime(time)) return out.fail();
  // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 = 1. Adding 11 instead of subtracting 1
  // keeps hour 0 from going below zero.
  const unsigned clockHour = (time.hour + kHoursOnClock - 1) % kHoursOnClock + 1;
  const std::string_view halfOfDay = time.hour < kHoursOnClock ? locale.am : locale.pm;
  forEachRun(picture, [&](std::string_view run, bool quoted) {
    switch (quoted ? kQuote : run[0]) {
      case 'h': return writeField(out, clockHour, run);
      case 'H': return writeField(out, time.hour, run);
      case 'm': return writeField(out, time.minute, run);
      case 's': return writeField(out, time.second, run);
      case 't': return out.append(run.size() == 1 ? firstCharacter(halfOfDay) : halfOfDay);
      default: return out.append(run);
    }
  });
}

}  // namespace kx
