// Series and groups are counted two ways: among all that the data holds (absolute), and among those that a
// chart shows, after hidden ones are left out and the order is reversed or exchanged (visible). The two are
// easy to mix up, so each has a type of its own, and only the accessor turns one into the other.
#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

namespace kx {

template <class Tag>
class LineIndex {
 public:
  constexpr LineIndex() = default;
  constexpr explicit LineIndex(int value) : value_(value) {}

  constexpr int value() const { return value_; }
  // The 16-bit form of hosts, files and drawing-call identities.
  constexpr int16_t id() const { return static_cast<int16_t>(value_); }

  constexpr LineIndex& operator++() {
    ++value_;
    return *this;
  }
  constexpr LineIndex& operator--() {
    --value_;
    return *this;
  }
  constexpr LineIndex operator+(int steps) const { return LineIndex(value_ + steps); }
  constexpr LineIndex operator-(int steps) const { return LineIndex(value_ - steps); }
  // How far apart two indexes of the same kind are.
  constexpr int operator-(LineIndex other) const { return value_ - other.value_; }

  constexpr auto operator<=>(const LineIndex&) const = default;

 private:
  int value_ = 0;
};

using AbsoluteSeries = LineIndex<struct AbsoluteSeriesTag>;
using VisibleSeries = LineIndex<struct VisibleSeriesTag>;
using AbsoluteGroup = LineIndex<struct AbsoluteGroupTag>;
using VisibleGroup = LineIndex<struct VisibleGroupTag>;

static_assert(!std::is_convertible_v<VisibleSeries, AbsoluteSeries> &&
              !std::is_convertible_v<AbsoluteSeries, VisibleSeries> &&
              !std::is_convertible_v<int, VisibleSeries> &&
              !std::is_convertible_v<VisibleSeries, VisibleGroup>);

// Loops over the first `count` indexes of one kind: `for (VisibleSeries s : upTo<VisibleSeries>(n))`.
template <class Index>
struct upTo {
  int count;

  struct Iterator {
    Index at;
    constexpr Index operator*() const { return at; }
    constexpr Iterator& operator++() {
      ++at;
      return *this;
    }
    constexpr bool operator==(const Iterator&) const = default;
  };

  constexpr explicit upTo(int n) : count(n < 0 ? 0 : n) {}
  constexpr Iterator begin() const { return {Index(0)}; }
  constexpr Iterator end() const { return {Index(count)}; }
};

}  // namespace kx
