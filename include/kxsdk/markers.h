/** @file
 * Markers, the symbols of data points and of the bullets of lists. */
#pragma once

#include "kxsdk/device_procs.h"

KX_BEGIN_DECLS

/** Draws a marker of a shape in the box; used by the lists of DrawTChart. */
KX_API KxResult DrawMarker(DrawEnv* env, GraphPtr graph, void* unused, uint16_t shape, AreaInst* area,
                           LineInst* line, const Box* box, KX_DRAW_IDS);

KX_END_DECLS
