// What the fitting and drawing of category labels may do, for every graph of the process.
#pragma once

#include <cstdint>

#include "kxsdk/settings.h"

namespace kx {

struct GroupLabelPermissions {
  bool rotate45, rotate90, stagger, skip, truncate, wrap;
  bool sideWrap;  // The labels of a vertical category axis wrap within 7000 virtual units.
  bool fixedOrientation;
};

GroupLabelPermissions groupLabelPermissions();

// The widest label to slot ratio that still counts as fitting.
double labelFitRatio();

}  // namespace kx
