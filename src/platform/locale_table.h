// The library's own locales. A server may have none installed, and the process's belong to the host.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "kxsdk/locales.h"

namespace kx {

using MonthNames = std::array<std::string_view, 12>;
using DayNames = std::array<std::string_view, 7>;  // from Sunday

struct CalendarNames {
  MonthNames months;
  MonthNames monthsAfterDay{};  // only for languages that inflect the month in "1 March"
  MonthNames shortMonths;
  DayNames days;
  DayNames shortDays;
};

// Numbers are kept as the texts that hosts are given. Hosts keep a separator or the symbol in
// 4 bytes and a date pattern in 31.
struct Locale {
  uint32_t id;
  std::string_view listSeparator;
  std::string_view decimalSeparator;
  std::string_view thousandsSeparator;
  std::string_view currencySymbol;
  std::string_view currencyDecimals;
  std::string_view currencyPositiveOrder;
  std::string_view currencyNegativeOrder;
  std::string_view dateOrder;
  std::string_view shortDate;
  std::string_view longDate;
  std::string_view am;
  std::string_view pm;
  const CalendarNames* names;
};

constexpr uint32_t GetSystemDefaultLCID() { return KX_LOCALE_DEFAULT; }

// The locale of that id, else the first of its language, else the default.
const Locale& findLocale(uint32_t id);

// One KX_LOCALE_ setting; empty for an unknown one.
std::string_view localeSetting(const Locale& locale, uint32_t setting);

}  // namespace kx
