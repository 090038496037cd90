// The cell record and its place on a sheet.
#pragma once

#include <string_view>

#include "kxsdk/cells.h"

namespace kx {

static_assert(sizeof(VDMCell) == 16);

// From 1 to KX_SHEET_MAX; anything else is no page.
using PageId = int;

inline constexpr VDMCell kEmptyCell{EmptyC, KX_CELL_FROM_LIST, KX_CELL_FROM_LIST, 0, {}};

// The rows and columns that the default list entries cover and that an exchange looks for room within.
inline constexpr int kUsualSheetSize = 16000;

struct CellPos {
  int row, column;

  constexpr bool onSheet() const {
    return row >= 0 && row <= KX_SHEET_MAX && column >= 0 && column <= KX_SHEET_MAX;
  }
};

constexpr bool ownsText(const VDMCell& cell) { return cell.type == TextC || cell.type == FormulaC; }

// A type with its value, on the way into a cell. It owns its text until the store takes it.
class CellContent {
 public:
  CellContent() = default;
  CellContent(uint8_t type, VDMValue value) : cell_{.type = type, .value = value} {}
  CellContent(CellContent&& other) noexcept : cell_(other.cell_) { other.release(); }
  ~CellContent() {
    if (ownsText(cell_)) FreeCellStorage(&cell_);
  }

  static CellContent real(double value) { return {RealC, {.real = value}}; }
  // These two throw std::bad_alloc. A text is cut to what a text buffer holds; a formula is not.
  static CellContent text(std::string_view text);
  static CellContent formula(std::string_view text);

  uint8_t type() const { return cell_.type; }
  VDMValue value() const { return cell_.value; }
  void release() noexcept { cell_ = {}; }

 private:
  VDMCell cell_{};
};

}  // namespace kx
