#include "runtime/text.h"

#include <algorithm>

namespace kx {
namespace {

constexpr size_t kMostContinuationBytes = 3;

bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Number>
std::optional<Number> parse(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view cutAtCharacter(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && limit - end < kMostContinuationBytes && continuesCharacter(text[end])) --end;
  // A longer run of continuation bytes is no UTF-8, and may be cut anywhere.
  return text.substr(0, continuesCharacter(text[end]) ? limit : end);
}

size_t copyText(std::span<char> target, std::string_view text) {
  if (target.empty()) return 0;
  const std::string_view kept = cutAtCharacter(text, target.size() - 1);
  if (!kept.empty()) std::memmove(target.data(), kept.data(), kept.size());
  target[kept.size()] = '\0';
  return kept.size();
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

NumberText::NumberText(double value) { finish(std::to_chars(first(), last(), value)); }

NumberText::NumberText(double value, std::chars_format format, int precision) {
  finish(std::to_chars(first(), last(), value, format, std::clamp(precision, 0, kMaxPrecision)));
}

void NumberText::finish(std::to_chars_result result) {
  *result.ptr = '\0';
  length_ = result.ptr - first();
}

std::optional<double> parseDouble(std::string_view text) { return parse<double>(text); }

std::optional<int64_t> parseInteger(std::string_view text) { return parse<int64_t>(text); }

}  // namespace kx
