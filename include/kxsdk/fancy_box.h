/** @file
 * The decorated frames behind labels, legends, gauges and markers. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/**
 * Draws a frame of a KX_OUTLINE_ outline and a KX_FRAME_ style in a virtual box, and resolves the looks'
 * colour-scheme indexes. Answers the code of the last drawing call.
 */
KX_API KxResult DrawFancyBox(DrawEnv* env, GraphPtr graph, AreaInst* area, LineInst* line, const Box* box,
                             uint16_t object, int16_t series, int16_t group, int16_t outline, int16_t style);

/** Stores the part of `box` that the frame leaves for a text. Answers 0. */
KX_API KxResult InsetForFancyBox(const DrawEnv* env, const Box* box, Box* inner, const FancyBoxInfo* frame);

KX_END_DECLS
