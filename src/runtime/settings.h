#pragma once

#include "kxsdk/settings.h"

namespace kx {

// Raises what GloGetDetNodeCount and GloGetDetNodeStorage answer.
void countDetNodes(uint32_t nodes, uint32_t bytes);

}  // namespace kx
