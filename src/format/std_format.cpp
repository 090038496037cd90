// From a value and a record or a code to the finished text.
#include <cmath>

#include "format/dates.h"
#include "format/format_index.h"
#include "format/numbers.h"
#include "format/std_format.h"
#include "graph/graph_settings.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

// The parts of a format code.
constexpr int kIndexBits = 0x0FFF;
constexpr int kIndexBitsBesideDecimals = 0x00FF;
constexpr int kDecimalsShift = 8;
constexpr int kDecimalsBits = 0xF;

void fillFromCode(AdvFormatStruct& format, uint16_t code, uint32_t lcid) {
  const bool hasDecimals = code & KX_FORMAT_CODE_HAS_DECIMALS;
  int index = (code & (hasDecimals ? kIndexBitsBesideDecimals : kIndexBits)) - 1;
  if (index < 0 || (index > kLastBuiltInFormat && !valueLabelCallbackRegistered())) index = 0;
  GetAdvFormat(wrap<uint16_t>(index), &format, lcid);
  if (!hasDecimals) return;
  // A currency's own decimals are its currency decimals; a code that carries decimals sets those.
  const uint32_t decimals = code >> kDecimalsShift & kDecimalsBits;
  format.decimals = decimals;
  if (format.category == KX_FORMAT_CURRENCY) format.currencyDecimals = decimals;
}

uint32_t localeDecimals(uint32_t lcid) {
  AdvFormatStruct defaults{};
  InitAdvFormat(&defaults, lcid);
  return defaults.decimals;
}

// The record that decides: the caller's, brought up to date, or else `own`.
const AdvFormatStruct& resolve(AdvFormatStruct* record, uint16_t code, uint32_t lcid, AdvFormatStruct& own) {
  const bool hostCode = wrap16(code) >= KX_FORMAT_CODE_FIRST_HOST;
  if (record) {
    if (hostCode) record->category = KX_FORMAT_OFF;
    if (record->category != KX_FORMAT_FRACTION && record->decimals >= KX_FRACTION_HALVES)
      record->decimals = 0;
  }
  if (!record || record->category == KX_FORMAT_OFF) {
    fillFromCode(own, hostCode ? uint16_t{0} : code, lcid);
    return own;
  }
  correctDateCategory(*record);
  if (lcid != KX_LOCALE_UNSET) SetLocaleSeparators(record, lcid);
  return *record;
}

// `shown` is `given` without its sign where the record asks for that; `namedDecimals` where a code that
// names its decimals decides.
ValueText categoryText(double given, double shown, const AdvFormatStruct& format, uint32_t lcid,
                       bool namedDecimals) {
  switch (format.category) {
    case KX_FORMAT_GENERAL: return generalText(shown, format, namedDecimals);
    case KX_FORMAT_NUMBER: return numberText(shown, format, localeDecimals(lcid));
    case KX_FORMAT_SCIENTIFIC: return scientificText(shown, format);
    case KX_FORMAT_PERCENT: return percentText(shown, format, localeDecimals(lcid));
    case KX_FORMAT_FRACTION: return fractionText(shown, format.decimals).value_or(wholeNumberText(given));
    case KX_FORMAT_CURRENCY: return currencyText(shown, format, localeDecimals(lcid));
    case KX_FORMAT_DATE: return dateText(shown, format, lcid);
    case KX_FORMAT_TIME: return timeText(shown, format, lcid);
    case KX_FORMAT_DATE_TIME: return dateTimeText(shown, format, lcid);
    case KX_FORMAT_POSTAL_CODE:
    case KX_FORMAT_LONG_POSTAL_CODE:
    case KX_FORMAT_PERSONAL_ID:
    case KX_FORMAT_TELEPHONE: return digitGroupsText(given, format.category);
    default: return {};
  }
}

// A suffix "K" or "M" that goes with the divisor of its name, which stands with the number.
bool hasScaleLetter(const AdvFormatStruct& format) {
  if (format.category != KX_FORMAT_NUMBER && format.category != KX_FORMAT_CURRENCY) return false;
  const std::string_view suffix = fieldText(format.suffix);
  return (suffix == "K" && format.divisor == 1e3) || (suffix == "M" && format.divisor == 1e6);
}

ValueText valueText(double value, const AdvFormatStruct& format, uint32_t lcid, bool namedDecimals) {
  if (format.category == KX_FORMAT_AFFIXES_ONLY) return {};
  const double shown = format.absolute ? std::abs(value) : value;
  ValueText text = std::isfinite(shown) ? categoryText(value, shown, format, lcid, namedDecimals)
                                        : ValueText(NumberText(shown, std::chars_format::fixed, 0).view());
  if (text.failed()) text = numberText(shown, format, localeDecimals(lcid));
  return hasScaleLetter(format) ? withAfterDigits(text, fieldText(format.suffix)) : text;
}

}  // namespace

int16_t kx::formatValue(double value, AdvFormatStruct* record, uint16_t code, char* out, uint32_t lcid,
                        bool keepNamedDecimals) {
  if (!out) return 0;
  AdvFormatStruct own;
  const AdvFormatStruct& format = resolve(record, code, lcid, own);
  // A code that names its decimals has its top bit set, so it is never a host's.
  const bool namedDecimals =
      keepNamedDecimals && &format == &own && (code & KX_FORMAT_CODE_HAS_DECIMALS) != 0;
  const ValueText text = valueText(value, format, lcid, namedDecimals);

  size_t length = 0;
  const std::string_view suffix = hasScaleLetter(format) ? std::string_view() : fieldText(format.suffix);
  for (const std::string_view part : {fieldText(format.prefix), text.view(), suffix})
    length += part.copy(out + length, part.size());
  out[length] = '\0';
  if (length == 0 && (record || code != 0)) StdFormat(value, nullptr, 0, out, lcid);
  return !text.failed();
}

int16_t StdFormat(double value, AdvFormatStruct* record, uint16_t code, char* out, uint32_t lcid) {
  return formatValue(value, record, code, out, lcid, false);
}

int16_t ReplaceString(char* out, const char* text, const char* find, const char* replacement) {
  if (!out) return 0;
  const std::string_view source = text ? text : "", old = textOrEmpty(find), fresh = textOrEmpty(replacement);
  const size_t place = find ? source.find(old) : std::string_view::npos;
  if (place == std::string_view::npos) {
    std::memmove(out, source.data(), source.size() + 1);
    return 0;
  }
  // The tail moves first, so that `out` may be the text itself.
  const std::string_view tail = source.substr(place + old.size());
  std::memmove(out + place + fresh.size(), tail.data(), tail.size() + 1);
  std::memmove(out, source.data(), place);
  fresh.copy(out + place, fresh.size());
  return 1;
}
