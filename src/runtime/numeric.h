// The only places where a number narrows. All are defined for NaN, infinity and overflow.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace kx {

inline constexpr double kPi = 3.14159265358979323846;

constexpr double radiansOf(double degrees) { return degrees * kPi / 180; }
constexpr double degreesOf(double radians) { return radians * 180 / kPi; }

// Drops the fraction and stops at the ends of the type's range; NaN gives 0.
template <std::integral To>
constexpr To saturate(double value) {
  using Limits = std::numeric_limits<To>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<To>(value);
  return value < 1 ? Limits::min() : To{0};
}

template <std::integral To, std::integral From>
constexpr To saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return std::cmp_less(value, Limits::min()) ? Limits::min() : static_cast<To>(value);
}

constexpr int16_t truncate16(double value) { return saturate<int16_t>(value); }
constexpr int32_t truncate32(double value) { return saturate<int32_t>(value); }

// To the nearest integer, halves away from zero; otherwise as saturate.
template <std::integral To>
constexpr To roundTo(double value) {
  return saturate<To>(value < 0 ? value - 0.5 : value + 0.5);
}

// Keeps the low bits, as the coordinates of hosts and documents do.
template <std::integral To>
constexpr To wrap(std::integral auto value) {
  return static_cast<To>(value);
}

constexpr int16_t wrap16(std::integral auto value) { return wrap<int16_t>(value); }
constexpr int32_t wrap32(std::integral auto value) { return wrap<int32_t>(value); }

// value * numerator / denominator, truncated and without overflow on the way; 0 for a zero denominator.
constexpr int32_t mulDiv(int32_t value, int32_t numerator, int32_t denominator) {
  return denominator == 0 ? 0 : wrap32(int64_t{value} * numerator / denominator);
}

// Signed 16.16 fixed point.
using Fixed = int32_t;
inline constexpr Fixed kFixedOne = 1 << 16;

// Rounds down.
constexpr Fixed fixedMultiply(Fixed a, Fixed b) { return wrap32(int64_t{a} * b >> 16); }

}  // namespace kx
