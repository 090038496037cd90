// The built-in formats that codes and indexes stand for.
#pragma once

#include "kxsdk/format.h"

namespace kx {

inline constexpr int kLastBuiltInFormat = 54;

// Older hosts put the index of a date format where the category belongs. This puts the category there.
void correctDateCategory(AdvFormatStruct& record);

}  // namespace kx
