// Numbers, money, dates and times as text. Nothing here allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kxsdk/locales.h"

namespace kx {

struct Locale;

// The longest text, in characters, that the locale services take or give.
constexpr size_t kMaxLocaleChars = 255;

// A result in the making. Once it has failed or overflowed it stays empty.
class LocaleText {
 public:
  LocaleText() { bytes_[0] = '\0'; }

  void append(std::string_view text) {
    if (text.size() > kCapacity - size_) fail();
    if (failed_) return;
    size_ += text.copy(bytes_ + size_, text.size());
    bytes_[size_] = '\0';
  }
  void append(char byte) { append({&byte, 1}); }

  void fail() {
    failed_ = true;
    size_ = 0;
    bytes_[0] = '\0';
  }

  const char* text() const { return bytes_; }

 private:
  static constexpr size_t kCapacity = 3 * kMaxLocaleChars;

  char bytes_[kCapacity + 1];
  size_t size_ = 0;
  bool failed_ = false;
};

// The fields that NumberFormat and CurrencyFormat share.
struct NumberStyle {
  uint32_t decimals;
  bool leadingZero;
  uint32_t grouping;
  std::string_view decimalSeparator;
  std::string_view thousandsSeparator;
  uint32_t negativeOrder;
};

// The rules are those of the functions in kxsdk/locales.h.
void writeNumber(LocaleText& out, std::string_view number, const NumberStyle& style);
void writeCurrency(LocaleText& out, std::string_view number, const NumberStyle& style, uint32_t positiveOrder,
                   std::string_view symbol);
void writeDate(LocaleText& out, const Locale& locale, const CalendarTime& date, std::string_view picture);
void writeTime(LocaleText& out, const Locale& locale, const CalendarTime& time, std::string_view picture);

}  // namespace kx
