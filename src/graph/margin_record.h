#pragma once

#include <cstdint>

namespace kx {

// Where a text lies in its cell. Margins are percent of the cell's height or width; negative moves outwards.
struct MarginRecord {
  int16_t autofit = 0;  // Nonzero fits the font to the cell.
  int16_t bottom = 0;
  int16_t top = 0;
  int16_t left = 0;
  int16_t right = 0;
};

}  // namespace kx
