// The one enumeration of the looks that a graph holds.
#pragma once

#include "kxsdk/walkers.h"
#include "runtime/function_ref.h"

namespace kx {

enum class Reach {
  everyLook,  // Each exactly once.
  hostWalk,   // Those of WalkAreas, WalkLines and WalkFonts, which skip a few and repeat others.
};

// Empty slots are passed over. Areas include the fonts' backgrounds, and lines their borders.
void forEachArea(Graph& graph, FunctionRef<void(AreaInst&)> visit, Reach reach = Reach::everyLook);
void forEachLine(Graph& graph, FunctionRef<void(LineInst&)> visit, Reach reach = Reach::everyLook);
void forEachFont(Graph& graph, FunctionRef<void(FontInst&)> visit, Reach reach = Reach::everyLook);

}  // namespace kx
