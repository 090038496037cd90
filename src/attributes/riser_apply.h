// Putting riser effects on the risers of the last detected drawing, and taking every effect off again.
#pragma once

#include "graph/graph.h"
#include "kxsdk/riser_effects.h"

namespace kx {

// Each acts only on a request of its own kind, through highlights of the named risers; nothing is recorded.
void ApplyTransRiser(Graph& graph, const RiserEffectRequest& request);
void ApplySuppressRiser(Graph& graph, const RiserEffectRequest& request);
void ApplyGlowRiser(Graph& graph, const RiserEffectRequest& request);

}  // namespace kx
