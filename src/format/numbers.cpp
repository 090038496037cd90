#include "format/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "kxsdk/locales.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr uint32_t kMostCurrencyDecimals = 64;

// Beyond this magnitude a value shows as digits and a power of ten, in the form of its own category.
constexpr double kLargestPlain = 1e15;

// Below this magnitude a nonzero value that the general format's decimals would show as 0 shows as digits
// and a power of ten.
constexpr double kSmallestPlain = 1e-13;
// The significant digits that such a value keeps.
constexpr int kSmallSignificantDigits = 2;

// As printf's "%.*f" or "%.*e" in the "C" locale, or with no count of decimals the shortest digits that
// read back as the same double.
class Digits {
 public:
  Digits(double value, std::chars_format form, uint32_t decimals) {
    if (decimals >= sizeof chars_) return;
    const auto [end, error] = std::to_chars(chars_, std::end(chars_) - 1, value, form, wrap32(decimals));
    *(error == std::errc() ? end : chars_) = '\0';
  }
  Digits(double value, std::chars_format form) {
    const auto [end, error] = std::to_chars(chars_, std::end(chars_) - 1, value, form);
    *(error == std::errc() ? end : chars_) = '\0';
  }

  // Empty when the digits do not fit.
  const char* c_str() const { return chars_; }
  std::string_view view() const { return chars_; }

  // Ends the digits at `place`; what followed stays readable through `after`.
  void cut(size_t place) { chars_[place] = '\0'; }
  std::string_view after(size_t place) const { return chars_ + place + 1; }

 private:
  char chars_[KX_FORMAT_VALUE_SIZE]{};
};

Digits fixedDigits(double value, uint32_t decimals) { return {value, std::chars_format::fixed, decimals}; }

// The digits that the locale services round and lay out, and the power of ten that stands after them when
// the value is too large to show in full: "-2.50" and "+15" for -2.5e15 with two decimals. The digits show
// the value times 10^`shift`, which need not be a double: a percentage of 1e307 is "1.00" and "+309".
class LaidOutDigits {
 public:
  LaidOutDigits(double value, uint32_t decimals, int shift = 0)
      : digits_(value, needsPower(value) ? std::chars_format::scientific : std::chars_format::fixed,
                decimals) {
    const size_t e = needsPower(value) ? digits_.view().find('e') : std::string_view::npos;
    if (e == std::string_view::npos) return;
    std::string_view written = digits_.after(e);
    if (written.starts_with('+')) written.remove_prefix(1);
    int exponent = 0;
    std::from_chars(written.data(), written.data() + written.size(), exponent);
    digits_.cut(e);
    std::snprintf(power_, sizeof power_, "%+03d", exponent + shift);
  }

  const char* c_str() const { return digits_.c_str(); }
  std::string_view power() const { return power_; }

 private:
  Digits digits_;
  char power_[8]{};
};

char exponentLetter(const AdvFormatStruct& format) { return format.exponent[0] == 'E' ? 'E' : 'e'; }

// A laid-out number with its power of ten after its last digit, inside any sign, bracket or symbol.
ValueText withPower(const ValueText& text, const LaidOutDigits& digits, const AdvFormatStruct& format) {
  if (digits.power().empty()) return text;
  const char letter = exponentLetter(format);
  ValueText power({&letter, 1});
  power += digits.power();
  return withAfterDigits(text, power.view());
}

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

// The decimals of a number laid out: the format's, or, for a value shown with a power of ten by a format
// of none, `powerDecimals`, so that 1.4e15 reads "1.40e+15" and not "1e+15".
uint32_t laidOutDecimals(double value, uint32_t decimals, uint32_t powerDecimals) {
  return decimals == 0 && needsPower(value) ? powerDecimals : decimals;
}

ValueText groupedNumber(double value, const AdvFormatStruct& format, uint32_t powerDecimals, int shift = 0) {
  const FieldCopy decimalSeparator(format.decimalSeparator), thousandsSeparator(format.thousandsSeparator);
  const uint32_t decimals = laidOutDecimals(value, format.decimals, powerDecimals);
  const NumberFormat style{decimals,
                           format.leadingZero,
                           format.grouping,
                           decimalSeparator.c_str(),
                           thousandsSeparator.c_str(),
                           format.negativeOrder};
  const LaidOutDigits digits(value, decimals, shift);
  return withPower(ValueText::from([&](char* out, uint32_t size) {
                     return Utf8GetNumberFormat(KX_LOCALE_DEFAULT, 0, digits.c_str(), &style, out, size);
                   }),
                   digits, format);
}

}  // namespace

ValueText withAfterDigits(const ValueText& text, std::string_view inserted) {
  const size_t last = text.view().find_last_of("0123456789");
  const size_t place = last == std::string_view::npos ? text.view().size() : last + 1;
  if (text.failed()) return text;
  ValueText joined(text.view().substr(0, place));
  joined += inserted;
  joined += text.view().substr(place);
  return joined;
}

// The shortest digits that read back as the value if they have at most `decimals` decimals, else the value
// rounded to `decimals`, without needless zeros.
ValueText plainDigits(double value, uint32_t decimals) {
  const Digits shortest(value, std::chars_format::fixed);
  const size_t point = shortest.view().find('.');
  const size_t places = point == std::string_view::npos ? 0 : shortest.view().size() - point - 1;
  const bool shortestFits = !shortest.view().empty() && places <= decimals;
  return ValueText(withoutNeedlessZeros((shortestFits ? shortest : fixedDigits(value, decimals)).view()));
}

// A value too small for the general format's decimals shows its leading digits: as many decimals as its
// first two significant digits need, or, below the smallest plain magnitude, those two digits and a power of
// ten. One digit would let 0.0012 and 0.0014 both read "0.001"; two keep neighbours apart within 5 %.
ValueText smallValueDigits(double value, const AdvFormatStruct& format) {
  if (std::abs(value) < kSmallestPlain) {
    const Digits digits(value, std::chars_format::scientific, kSmallSignificantDigits - 1);
    const std::string_view written = digits.view();
    const size_t e = written.find('e');
    if (e == std::string_view::npos) return ValueText::failure();
    ValueText text(withoutNeedlessZeros(written.substr(0, e)));
    const char letter[] = {exponentLetter(format), '\0'};
    text += letter;
    text += written.substr(e + 1);
    return text;
  }
  const int leadingZeros = saturate<int>(-std::floor(std::log10(std::abs(value))));
  return plainDigits(value, static_cast<uint32_t>(std::max(leadingZeros - 1, 0) + kSmallSignificantDigits));
}

bool needsPower(double value) { return std::abs(value) > kLargestPlain; }

bool writtenWithPower(double value) {
  return needsPower(value) || (value != 0 && std::abs(value) < kSmallestPlain);
}

// The shortest digits that read back as the value, unless the record's decimals round it sooner, or, where
// the decimals are kept, the value rounded to them; a nonzero value that those decimals would show as 0
// keeps its leading digits.
ValueText generalText(double value, const AdvFormatStruct& format, bool keepDecimals) {
  const std::string_view separator = fieldText(format.decimalSeparator);
  if (needsPower(value)) {
    const Digits shortest(value, std::chars_format::scientific);
    const char letter[] = {exponentLetter(format), '\0'};
    return withReplaced(withReplaced(shortest.view(), 'e', letter).view(), '.', separator);
  }
  const uint32_t decimals = value == std::trunc(value) ? 0 : std::max(format.decimals, 1u);
  ValueText digits = plainDigits(value, decimals);
  if (value != 0 && digits.view() == "0") {
    digits = smallValueDigits(value, format);
  } else if (keepDecimals && format.decimals > 0 && decimals > 0) {
    const Digits fixed = fixedDigits(value, decimals);
    if (!fixed.view().empty()) digits = ValueText(fixed.view());
  }
  return withReplaced(digits.view(), '.', separator);
}

ValueText wholeNumberText(double value) {
  return ValueText(withoutNeedlessZeros(fixedDigits(value, 0).view()));
}

ValueText numberText(double value, const AdvFormatStruct& format, uint32_t powerDecimals) {
  return groupedNumber(format.divisor > 0 ? value / format.divisor : value, format, powerDecimals);
}

ValueText scientificText(double value, const AdvFormatStruct& format) {
  const Digits digits(value, std::chars_format::scientific, format.decimals);
  const ValueText cased = withReplaced(digits.view(), 'e', format.exponent[0] == 'E' ? "E" : "e");
  return withReplaced(cased.view(), '.', fieldText(format.decimalSeparator));
}

ValueText percentText(double value, const AdvFormatStruct& format, uint32_t powerDecimals) {
  ValueText text(format.percentSign == KX_PERCENT_SIGN_BEFORE ? "%" : "");
  // A hundredfold beyond the doubles keeps the value's digits and raises their power of ten by two.
  const double hundredfold = value * 100;
  text += std::isfinite(hundredfold) ? groupedNumber(hundredfold, format, powerDecimals)
                                     : groupedNumber(value, format, powerDecimals, 2);
  if (format.percentSign == KX_PERCENT_SIGN_AFTER) text += "%";
  return text;
}

ValueText currencyText(double value, const AdvFormatStruct& format, uint32_t powerDecimals) {
  if (format.divisor > 0) {
    value /= format.divisor;
    if (std::abs(value) < 1) value = 0;
  }
  const uint32_t decimals = laidOutDecimals(
      value, format.currencyDecimals > kMostCurrencyDecimals ? 0 : format.currencyDecimals, powerDecimals);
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
  const LaidOutDigits digits(value, decimals);
  return withPower(ValueText::from([&](char* out, uint32_t size) {
                     return Utf8GetCurrencyFormat(KX_LOCALE_DEFAULT, 0, digits.c_str(), &style, out, size);
                   }),
                   digits, format);
}

ValueText digitGroupsText(double value, uint32_t category) {
  // The groups are of the magnitude, and a negative number has its one sign in front of them all.
  const auto whole = saturate<long long>(value);
  const unsigned long long magnitude =
      whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
  const unsigned long long front = magnitude / 10000, lastFour = magnitude % 10000;
  const char* sign = whole < 0 ? "-" : "";
  return ValueText::from([&](char* out, size_t size) {
    if (category == KX_FORMAT_POSTAL_CODE) return std::snprintf(out, size, "%s%.5llu", sign, magnitude);
    if (category == KX_FORMAT_LONG_POSTAL_CODE)
      return std::snprintf(out, size, "%s%.5llu-%.4llu", sign, front, lastFour);
    if (category == KX_FORMAT_PERSONAL_ID)
      return std::snprintf(out, size, "%s%.3llu-%.2llu-%.4llu", sign, front / 100, front % 100, lastFour);
    const unsigned long long area = front / 1000, exchange = front % 1000;
    return area == 0 ? std::snprintf(out, size, "%s%.3llu-%.4llu", sign, exchange, lastFour)
                     : std::snprintf(out, size, "%s(%.3llu) %.3llu-%.4llu", sign, area, exchange, lastFour);
  });
}

}  // namespace kx
