#pragma once

#include <cstdint>

#include "kxsdk/objects.h"

namespace kx {

// Which element of a chart something shows.
struct ElementId {
  int16_t object = KX_OBJ_NONE;
  int16_t series = KX_ALL;
  int16_t group = KX_ALL;

  friend bool operator==(ElementId, ElementId) = default;
};

}  // namespace kx
