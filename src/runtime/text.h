// Bounded texts, and numbers as text whatever the process's locale is.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

namespace kx {

// A C text that may be null.
constexpr std::string_view textOrEmpty(const char* text) { return text ? text : std::string_view(); }

// The text in a fixed field, which need not be terminated.
inline std::string_view fieldText(std::span<const char> field) {
  return {field.data(), field.empty() ? 0 : strnlen(field.data(), field.size())};
}

// The longest start of the text that has at most `limit` bytes and ends with a whole UTF-8 character.
std::string_view cutAtCharacter(std::string_view text, size_t limit);

// Copies as many whole characters as fit, always terminates, and answers the length copied.
size_t copyText(std::span<char> target, std::string_view text);

// Only ASCII letters have a case here.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// A number as a terminated text that needs no allocation.
class NumberText {
 public:
  static constexpr int kMaxPrecision = 100;

  explicit NumberText(std::integral auto value) { finish(std::to_chars(first(), last(), value)); }
  // The shortest text that reads back as the same value.
  explicit NumberText(double value);
  // As printf's %.*f (fixed), %.*e (scientific) or %.*g (general).
  NumberText(double value, std::chars_format format, int precision);

  const char* c_str() const { return chars_.data(); }
  std::string_view view() const { return {chars_.data(), length_}; }
  operator std::string_view() const { return view(); }

 private:
  static constexpr size_t kLongestIntegerPart = 310;

  char* first() { return chars_.data(); }
  char* last() { return &chars_.back(); }
  void finish(std::to_chars_result result);

  std::array<char, kLongestIntegerPart + kMaxPrecision + 2> chars_;
  size_t length_ = 0;
};

// The number at the start of the text, after any white space and plus sign. What follows it is ignored.
std::optional<double> parseDouble(std::string_view text);
std::optional<int64_t> parseInteger(std::string_view text);

}  // namespace kx
