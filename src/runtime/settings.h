#pragma once

#include "kxsdk/settings.h"

namespace kx {

// Raises what GloGetDetNodeCount and GloGetDetNodeStorage answer.
void countDetNodes(uint32_t nodes, uint32_t bytes);

// Counts the changes of what a font lookup reads: the default font path and the font file aliases, the
// default font among them. A device that keeps open faces starts afresh when the count has moved.
uint32_t fontSettingsGeneration();
void noteFontSettingsChange();

}  // namespace kx
