#include "format/numbers.h"

#include <cmath>
#include <cstdio>

#include "kxsdk/locales.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr uint32_t kMostCurrencyDecimals = 64;

// As printf's "%.*f" or "%.*e" in the "C" locale.
class Digits {
 public:
  Digits(double value, std::chars_format form, uint32_t decimals) {
    if (decimals >= sizeof chars_) return;
    const auto [end, error] = std::to_chars(chars_, std::end(chars_) - 1, value, form, wrap32(decimals));
    *(error == std::errc() ? end : chars_) = '\0';
  }

  // Empty when the digits do not fit.
  const char* c_str() const { return chars_; }
  std::string_view view() const { return chars_; }

 private:
  char chars_[KX_FORMAT_VALUE_SIZE]{};
};

Digits fixedDigits(double value, uint32_t decimals) { return {value, std::chars_format::fixed, decimals}; }

std::string_view withoutNeedlessZeros(std::string_view digits) {
  if (digits.find('.') != std::string_view::npos) {
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.remove_suffix(1);
  }
  return digits == "-0" ? "0" : digits;
}

ValueText withReplaced(std::string_view digits, char character, std::string_view replacement) {
  if (digits.empty()) return ValueText::failure();
  const size_t place = replacement.empty() ? std::string_view::npos : digits.find(character);
  if (place == std::string_view::npos) return ValueText(digits);
  ValueText text(digits.substr(0, place));
  text += replacement;
  text += digits.substr(place + 1);
  return text.failed() ? ValueText(digits) : text;
}

ValueText groupedNumber(double value, const AdvFormatStruct& format) {
  const FieldCopy decimalSeparator(format.decimalSeparator), thousandsSeparator(format.thousandsSeparator);
  const NumberFormat style{format.decimals,          format.leadingZero,         format.grouping,
                           decimalSeparator.c_str(), thousandsSeparator.c_str(), format.negativeOrder};
  const Digits digits = fixedDigits(value, format.decimals);
  return ValueText::from([&](char* out, uint32_t size) {
    return Utf8GetNumberFormat(KX_LOCALE_DEFAULT, 0, digits.c_str(), &style, out, size);
  });
}

}  // namespace

ValueText generalText(double value, const AdvFormatStruct& format) {
  const uint32_t decimals = value == std::trunc(value) ? 0 : std::max(format.decimals, 1u);
  return withReplaced(withoutNeedlessZeros(fixedDigits(value, decimals).view()), '.',
                      fieldText(format.decimalSeparator));
}

ValueText wholeNumberText(double value) {
  return ValueText(withoutNeedlessZeros(fixedDigits(value, 0).view()));
}

ValueText numberText(double value, const AdvFormatStruct& format) {
  return groupedNumber(format.divisor > 0 ? value / format.divisor : value, format);
}

ValueText scientificText(double value, const AdvFormatStruct& format) {
  // The point stays a point: only a separator that begins with a character of the text takes its place.
  const std::string_view separator = fieldText(format.decimalSeparator);
  const Digits digits(value, std::chars_format::scientific, format.decimals);
  const ValueText cased = withReplaced(digits.view(), 'e', format.exponent[0] == 'E' ? "E" : "e");
  return withReplaced(cased.view(), format.decimalSeparator[0], separator);
}

ValueText percentText(double value, const AdvFormatStruct& format) {
  ValueText text(format.percentSign == KX_PERCENT_SIGN_BEFORE ? "%" : "");
  text += groupedNumber(value * 100, format);
  if (format.percentSign == KX_PERCENT_SIGN_AFTER) text += "%";
  return text;
}

ValueText currencyText(double value, const AdvFormatStruct& format) {
  if (format.divisor > 0) {
    value /= format.divisor;
    if (std::abs(value) < 1) value = 0;
  }
  const uint32_t decimals = format.currencyDecimals > kMostCurrencyDecimals ? 0 : format.currencyDecimals;
  const FieldCopy decimalSeparator(format.currencyDecimalSeparator),
      thousandsSeparator(format.currencyThousandsSeparator), symbol(format.currencySymbol);
  const CurrencyFormat style{.decimals = decimals,
                             .leadingZero = format.leadingZero,
                             .grouping = format.currencyGrouping,
                             .decimalSeparator = decimalSeparator.c_str(),
                             .thousandsSeparator = thousandsSeparator.c_str(),
                             .negativeOrder = format.negativeCurrencyOrder,
                             .positiveOrder = format.positiveCurrencyOrder,
                             .currencySymbol = symbol.c_str()};
  const Digits digits = fixedDigits(value, decimals);
  return ValueText::from([&](char* out, uint32_t size) {
    return Utf8GetCurrencyFormat(KX_LOCALE_DEFAULT, 0, digits.c_str(), &style, out, size);
  });
}

ValueText digitGroupsText(double value, uint32_t category) {
  const auto whole = saturate<long long>(value);
  const long long front = whole / 10000, lastFour = whole % 10000;
  return ValueText::from([&](char* out, size_t size) {
    if (category == KX_FORMAT_POSTAL_CODE) return std::snprintf(out, size, "%.5lld", whole);
    if (category == KX_FORMAT_LONG_POSTAL_CODE)
      return std::snprintf(out, size, "%.5lld-%.4lld", front, lastFour);
    if (category == KX_FORMAT_PERSONAL_ID)
      return std::snprintf(out, size, "%.3lld-%.2lld-%.4lld", front / 100, front % 100, lastFour);
    const long long area = front / 1000, exchange = front % 1000;
    return area == 0 ? std::snprintf(out, size, "%.3lld-%.4lld", exchange, lastFour)
                     : std::snprintf(out, size, "(%.3lld) %.3lld-%.4lld", area, exchange, lastFour);
  });
}

}  // namespace kx
