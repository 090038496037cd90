// What a locale gives to a number format.
#include <atomic>
#include <cstddef>
#include <ctime>

#include "kxsdk/format.h"
#include "platform/locale_table.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

// Stops the build when a change to the record moves storedLongText or alters the total size, on
// which code built against the old layout would depend.
static_assert(sizeof(AdvFormatStruct) == 512 && offsetof(AdvFormatStruct, storedLongText) == 250);

using namespace kx;

namespace {

std::atomic<void*> icuDataCallback;

// Kept apart from defaultsOf so that SetLocaleSeparators can change these four fields and leave
// the rest of a record alone.
void copySeparators(AdvFormatStruct& record, const Locale& locale) {
  copyText(record.decimalSeparator, localeSetting(locale, KX_LOCALE_DECIMAL_SEPARATOR));
  copyText(record.thousandsSeparator, localeSetting(locale, KX_LOCALE_THOUSANDS_SEPARATOR));
  copyText(record.currencyDecimalSeparator, localeSetting(locale, KX_LOCALE_CURRENCY_DECIMAL_SEPARATOR));
  copyText(record.currencyThousandsSeparator, localeSetting(locale, KX_LOCALE_CURRENCY_THOUSANDS_SEPARATOR));
}

AdvFormatStruct defaultsOf(const Locale& locale) {
  const auto number = [&](uint32_t setting) {
    // A setting that does not read as a number counts as 0.
    return wrap<uint32_t>(parseInteger(localeSetting(locale, setting)).value_or(0));
  };
  // Zeroes whatever is not set below, including the divisor, the prefix and suffix, and the date
  // and time patterns.
  AdvFormatStruct record{};
  record.leadingZero = number(KX_LOCALE_LEADING_ZERO);
  record.decimals = number(KX_LOCALE_DECIMALS);
  record.grouping = number(KX_LOCALE_GROUPING);
  record.negativeOrder = number(KX_LOCALE_NEGATIVE_ORDER);
  record.currencyDecimals = number(KX_LOCALE_CURRENCY_DECIMALS);
  record.currencyGrouping = number(KX_LOCALE_CURRENCY_GROUPING);
  record.negativeCurrencyOrder = number(KX_LOCALE_CURRENCY_NEGATIVE_ORDER);
  record.positiveCurrencyOrder = number(KX_LOCALE_CURRENCY_POSITIVE_ORDER);
  copyText(record.exponent, "e");
  copyText(record.currencySymbol, localeSetting(locale, KX_LOCALE_CURRENCY_SYMBOL));
  copySeparators(record, locale);
  return record;
}

// A chart formats many numbers in one locale, so each thread keeps the record that it made last.
const AdvFormatStruct& cachedDefaultsOf(const Locale& locale) {
  thread_local const Locale* cachedLocale = nullptr;
  thread_local AdvFormatStruct defaults{};
  // Locales are told apart by address, which relies on findLocale answering the same lasting
  // object for the same locale. The null start makes a thread's first call fill the record.
  if (cachedLocale != &locale) defaults = defaultsOf(locale);
  cachedLocale = &locale;
  // The reference is to the thread's own record, which its next call for another locale
  // overwrites, so callers copy it.
  return defaults;
}

int32_t query(uint32_t lcid, uint32_t setting, char* out, uint32_t size) {
  return wrap32(Utf8GetLocaleInfo(lcid, setting, out, size));
}

// The answer of `write` is 0 for a name that does not fit, and the buffer's bytes are then undefined.
template <class Write>
int32_t calendarName(bool exists, char* out, int32_t size, Write write) {
  if (!out || size <= 0) return 0;
  // The size is known to be positive here, so the cast cannot wrap. When the name does not exist,
  // `write` is not called and the text is empty.
  const size_t length = exists ? write(static_cast<size_t>(size)) : 0;
  out[length] = '\0';
  return wrap32(length);
}

}  // namespace

int16_t InitAdvFormat(AdvFormatStruct* record, uint32_t lcid) {
  if (!record) return 0;
  // The category is the one field of the host's record that survives; it has to be saved before
  // the whole record is replaced.
  const uint32_t category = record->category;
  *record = cachedDefaultsOf(findLocale(lcid));
  record->category = category;
  return 0;
}

void SetLocaleSeparators(AdvFormatStruct* record, uint32_t lcid) {
  if (record) copySeparators(*record, findLocale(lcid));
}

int16_t SetICUDataCallBack(void* callback) {
  icuDataCallback = callback;
  return 0;
}

void* GetLocaleObject(uint32_t) { return nullptr; }

// As in the queries that follow, the locale is chosen by `lcid` alone and the object pointer is
// ignored, so the null from GetLocaleObject will do.
int32_t GetLocaleDecimalSep(uint32_t lcid, void*, char* out, uint32_t size) {
  return query(lcid, KX_LOCALE_DECIMAL_SEPARATOR, out, size);
}

int32_t GetLocaleThousandSep(uint32_t lcid, void*, char* out, uint32_t size) {
  return query(lcid, KX_LOCALE_THOUSANDS_SEPARATOR, out, size);
}

int32_t GetLocaleCurrencySymbol(uint32_t lcid, void*, char* out, uint32_t size) {
  return query(lcid, KX_LOCALE_CURRENCY_SYMBOL, out, size);
}

int32_t GetLocaleMonDecimalSep(uint32_t lcid, void*, char* out, uint32_t size) {
  return query(lcid, KX_LOCALE_CURRENCY_DECIMAL_SEPARATOR, out, size);
}

int32_t GetLocaleMonThousandSep(uint32_t lcid, void*, char* out, uint32_t size) {
  return query(lcid, KX_LOCALE_CURRENCY_THOUSANDS_SEPARATOR, out, size);
}

int32_t GetLocaleMonthName(void*, uint32_t full, const tm* time, char* out, int32_t size) {
  // strftime needs a month within its range, so others are turned away here. The name comes in the
  // C library's current locale, since no locale is passed in.
  const bool exists = time && time->tm_mon >= 0 && time->tm_mon < std::ssize(MonthNames{});
  return calendarName(exists, out, size,
                      [&](size_t room) { return strftime(out, room, full ? "%B" : "%b", time); });
}

int32_t GetLocaleDayName(void*, uint32_t full, const tm* time, char* out, int32_t size) {
  // Guards the weekday as GetLocaleMonthName guards the month; the callback reads `time` only
  // after this test has passed.
  const bool exists = time && time->tm_wday >= 0 && time->tm_wday < std::ssize(DayNames{});
  return calendarName(exists, out, size,
                      [&](size_t room) { return strftime(out, room, full ? "%A" : "%a", time); });
}
