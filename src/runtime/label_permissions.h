// What the fitting and drawing of category labels may do, for every graph of the process.
#pragma once

#include <cstdint>

#include "kxsdk/settings.h"

namespace kx {

struct GroupLabelPermissions {
  bool rotate45, rotate90, stagger, skip, truncate, wrap;
  bool sideWrap;  // The labels of a vertical category axis wrap within kSideWrapWidth.
  bool fixedOrientation;
};

GroupLabelPermissions groupLabelPermissions();

// The width, in virtual units, within which the labels beside a vertical category axis break where they may
// wrap, and so the widest that their column stands: the names in the rows of a grid beside it break alike.
constexpr int32_t kSideWrapWidth = 7000;

// The widest label to slot ratio that still counts as fitting.
double labelFitRatio();

}  // namespace kx
