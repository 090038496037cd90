// What a graph does with a picture of its table: the readers of the picture store behind every fill.
#pragma once

#include "support/fuzz.h"

namespace kx::fuzz {

// Loads the bytes as a picture of the type into a graph's table, as a document or a picture file does, and
// reads it back the ways a drawing or a host does: its size, the canvases of both bitmap kinds, and an export
// in each format.
void exercisePicture(int16_t type, std::span<const uint8_t> bytes);

}  // namespace kx::fuzz
