/** @file
 * Scales and axes: scaling a range, and drawing parts of an axis on a device. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** An axis's look and scale inside a graph. */
KX_OPAQUE(AxisRecord);

/** Draws the axis line or lines of `axis` along the plot box; `orientation` 1 is a vertical axis. Answers
 * the result of the drawing. */
KX_API KxResult DoAxisBodyLine(DrawEnv* env, GraphPtr graph, AxisRecord* axis, Box* plotBox,
                               int32_t orientation);

KX_END_DECLS
