// Rows and columns as one thing, for the edits that treat them alike.
#pragma once

#include "data/store/store.h"

namespace kx {

struct Lines {
  int CellPos::*index;
  int CellPos::*along;
  int Page::*count;
  int Page::*length;
  int32_t Rect::*start;
  int32_t Rect::*end;

  constexpr CellPos cell(int line, int place) const {
    CellPos at{};
    at.*index = line;
    at.*along = place;
    return at;
  }
};

inline constexpr Lines kRows{&CellPos::row,  &CellPos::column, &Page::rows,
                             &Page::columns, &Rect::top,       &Rect::bottom};
inline constexpr Lines kColumns{&CellPos::column, &CellPos::row, &Page::columns,
                                &Page::rows,      &Rect::left,   &Rect::right};

}  // namespace kx
