// The locale services at the library's boundary: null and overlong texts, and the caller's buffer.
#include "kxsdk/locales.h"

#include "kxsdk/utf8.h"
#include "platform/locale_format.h"
#include "platform/locale_table.h"
#include "runtime/text.h"

// Hosts pass these structures by pointer, so a changed layout must stop the build.
static_assert(sizeof(NumberFormat) == 40 && sizeof(CurrencyFormat) == 48 && sizeof(CalendarTime) == 16);

using namespace kx;

namespace {

// Cuts after kMaxLocaleChars characters, not bytes, and so never within a UTF-8 character. A text
// has at least as many bytes as characters, so a short one returns without counting; null, read as
// empty, leaves there too. The view points into the caller's text and must not outlive it.
std::string_view limited(const char* text) {
  const std::string_view whole = textOrEmpty(text);
  if (whole.size() <= kMaxLocaleChars) return whole;
  const char* end = text;
  for (size_t count = 0; count < kMaxLocaleChars && *end; ++count) end = NextUtf8Char(end);
  return {text, end};
}

template <class Format>
NumberStyle styleOf(const Format& format) {
  return {format.decimals,
          format.leadingZero != 0,
          format.grouping,
          limited(format.decimalSeparator),
          limited(format.thousandsSeparator),
          format.negativeOrder};
}

// Without a buffer nothing is written and the answer is 0, so a call with a size of 0 cannot be
// used to ask for the length needed.
uint32_t deliver(std::string_view text, char* out, uint32_t outSize) {
  if (!out || outSize == 0) return 0;
  return static_cast<uint32_t>(copyText({out, outSize}, text));
}

uint32_t deliver(const LocaleText& result, char* out, uint32_t outSize) {
  const std::string_view text = result.text();
  // If limiting would shorten the result, it is too long, and an empty text is delivered instead
  // of a cut one: a number that lost its last digits would read as another number.
  const bool fits = limited(result.text()).size() == text.size();
  return deliver(fits ? text : "", out, outSize);
}

}  // namespace

uint32_t Utf8GetLocaleInfo(uint32_t localeId, uint32_t setting, char* out, uint32_t outSize) {
  return deliver(localeSetting(findLocale(localeId), setting), out, outSize);
}

// The locale and the flags are not read: the format alone decides the outcome. A null format
// leaves the result empty, and that empty text is still delivered to the buffer.
uint32_t Utf8GetNumberFormat(uint32_t, uint32_t, const char* number, const NumberFormat* format, char* out,
                             uint32_t outSize) {
  LocaleText result;
  if (format) writeNumber(result, limited(number), styleOf(*format));
  return deliver(result, out, outSize);
}

// The amount follows the same style rules as a plain number; only the order for positive amounts
// and the symbol are added.
uint32_t Utf8GetCurrencyFormat(uint32_t, uint32_t, const char* number, const CurrencyFormat* format,
                               char* out, uint32_t outSize) {
  LocaleText result;
  if (format)
    writeCurrency(result, limited(number), styleOf(*format), format->positiveOrder,
                  limited(format->currencySymbol));
  return deliver(result, out, outSize);
}

uint32_t Utf8GetDateFormat(uint32_t localeId, uint32_t, const CalendarTime* date, const char* picture,
                           char* out, uint32_t outSize) {
  LocaleText result;
  // Here the locale does count, along with the picture. A null date delivers an empty text.
  if (date) writeDate(result, findLocale(localeId), *date, limited(picture));
  return deliver(result, out, outSize);
}

uint32_t Utf8GetTimeFormat(uint32_t localeId, uint32_t, const CalendarTime* time, const char* picture,
                           char* out, uint32_t outSize) {
  LocaleText result;
  if (time) writeTime(result, findLocale(localeId), *time, limited(picture));
  return deliver(result, out, outSize);
}
