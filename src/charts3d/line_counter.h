// The numbers of the grid lines drawn on 3D faces, counted afresh for each drawing on each thread.
#pragma once

#include <cstdint>

namespace kx {

void Reset3DLineCounter();
// The next number, from 1001 after a reset; after a number above 30000 it starts again at 1000.
uint16_t Next3DLineNumber();

}  // namespace kx
