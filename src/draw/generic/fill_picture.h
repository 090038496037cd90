// What a picture fill gives every device to draw.
#pragma once

#include <cstdint>
#include <span>

#include "kxsdk/effect_block.h"

namespace kx {

struct FillPicture {
  const char* name = nullptr;  // null for a layer that is no picture; may fill its field without a terminator
  size_t nameSize = 0;
  // The bytes to draw in place of the graph's picture of that name or a file's: a linked picture's own,
  // which stay the host's, or else those of the RAM file of its name as they are at this drawing. Empty for
  // a picture of the graph's table or of a disk file.
  std::span<const uint8_t> bytes;
};

FillPicture fillPictureOf(const EffectEntry& layer);

}  // namespace kx
