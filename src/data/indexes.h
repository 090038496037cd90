// Series and groups have two kinds of index: visible (what drawers loop over) and absolute (a line of the
// data). They are different types so that one cannot stand for the other; only the accessor converts.
#pragma once

#include <compare>
#include <cstdint>

namespace kx {

template <class Tag>
struct SheetIndex {
  int value = 0;

  constexpr SheetIndex() = default;
  constexpr explicit SheetIndex(int index) : value(index) {}
  friend constexpr auto operator<=>(SheetIndex, SheetIndex) = default;
};

using VisibleSeries = SheetIndex<struct VisibleSeriesTag>;
using AbsoluteSeries = SheetIndex<struct AbsoluteSeriesTag>;
using VisibleGroup = SheetIndex<struct VisibleGroupTag>;
using AbsoluteGroup = SheetIndex<struct AbsoluteGroupTag>;

// A selection that has not been made.
inline constexpr int kNoSelection = 65535;

}  // namespace kx
