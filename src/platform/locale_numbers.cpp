// Numbers and money: rounding a text of digits, grouping it, and placing the sign and the symbol.
#include <algorithm>
#include <array>
#include <iterator>

#include "platform/locale_format.h"

namespace kx {
namespace {

// In a layout "1" stands for the digits and "$" for the currency symbol.
constexpr std::string_view kNegativeNumberLayouts[] = {"(1)", "-1", "- 1", "1-", "1 -"};
constexpr std::string_view kPositiveCurrencyLayouts[] = {"$1", "1$", "$ 1", "1 $"};
constexpr std::string_view kNegativeCurrencyLayouts[] = {"($1)", "-$1",  "$-1",   "$1-",  "(1$)", "-1$",
                                                         "1-$",  "1$-",  "-1 $",  "-$ 1", "1 $-", "$ 1-",
                                                         "$ -1", "1- $", "($ 1)", "(1 $)"};

bool isAllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number rounded to a fixed count of decimals, halves away from zero. It stays a text, because
// it may have more digits than any machine number.
class RoundedNumber {
 public:
  // False when the text is no number or cannot fit a result.
  bool read(std::string_view text, size_t decimals) {
    minus_ = text.starts_with('-');
    if (minus_) text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return false;
    if (!isAllDigits(whole) || !isAllDigits(fraction)) return false;
    if (whole.size() > kMaxLocaleChars || decimals > kMaxLocaleChars) return false;

    point_ = 1 + whole.size();
    size_ = point_ + decimals;
    std::fill_n(digits_.begin(), size_, '0');
    whole.copy(&digits_[1], whole.size());
    fraction.copy(&digits_[point_], decimals);
    if (fraction.size() > decimals && fraction[decimals] >= '5') roundUp();
    return true;
  }

  // A number that rounds to zero has no sign.
  bool isNegative() const { return minus_ && digits().find_first_not_of('0') < size_; }

  // Without leading zeros, so empty below 1.
  std::string_view whole() const {
    const size_t first = std::min(digits().find_first_not_of('0'), point_);
    return digits().substr(first, point_ - first);
  }
  std::string_view fraction() const { return digits().substr(point_); }

 private:
  std::string_view digits() const { return {digits_.data(), size_}; }

  void roundUp() {
    size_t place = size_ - 1;
    while (digits_[place] == '9') digits_[place--] = '0';
    ++digits_[place];
  }

  std::array<char, 1 + 2 * kMaxLocaleChars> digits_;  // the first is a zero that takes a carry
  size_t point_ = 0;
  size_t size_ = 0;
  bool minus_ = false;
};

void writeDigits(LocaleText& out, const RoundedNumber& number, const NumberStyle& style) {
  const std::string_view whole = number.whole();
  if (whole.empty() && (style.leadingZero || style.decimals == 0)) out.append('0');
  for (size_t i = 0; i < whole.size(); ++i) {
    const bool startsGroup = i > 0 && style.grouping > 0 && (whole.size() - i) % style.grouping == 0;
    if (startsGroup) out.append(style.thousandsSeparator);
    out.append(whole[i]);
  }
  if (style.decimals == 0) return;
  out.append(style.decimalSeparator);
  out.append(number.fraction());
}

struct Layouts {
  std::string_view positive;
  std::string_view negative;
  std::string_view symbol;
};

void writeLaidOut(LocaleText& out, std::string_view text, const NumberStyle& style, const Layouts& layouts) {
  RoundedNumber number;
  if (!number.read(text, style.decimals)) return out.fail();
  for (const char part : number.isNegative() ? layouts.negative : layouts.positive) {
    if (part == '1') {
      writeDigits(out, number, style);
    } else if (part == '$') {
      out.append(layouts.symbol);
    } else {
      out.append(part);
    }
  }
}

}  // namespace

void writeNumber(LocaleText& out, std::string_view number, const NumberStyle& style) {
  if (style.negativeOrder >= std::size(kNegativeNumberLayouts)) return out.fail();
  writeLaidOut(out, number, style, {"1", kNegativeNumberLayouts[style.negativeOrder], {}});
}

void writeCurrency(LocaleText& out, std::string_view number, const NumberStyle& style, uint32_t positiveOrder,
                   std::string_view symbol) {
  if (positiveOrder >= std::size(kPositiveCurrencyLayouts)) return out.fail();
  if (style.negativeOrder >= std::size(kNegativeCurrencyLayouts)) return out.fail();
  writeLaidOut(
      out, number, style,
      {kPositiveCurrencyLayouts[positiveOrder], kNegativeCurrencyLayouts[style.negativeOrder], symbol});
}

}  // namespace kx
