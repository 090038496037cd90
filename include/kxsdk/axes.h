/** @file
 * Scales and axes: scaling a range, and drawing parts of an axis on a device. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** An axis's look and scale inside a graph. */
KX_OPAQUE(AxisRecord);

/** The quality zones of a value axis inside a graph: its bar, limits, labels and frame bands. */
KX_OPAQUE(AxisQuality);

/** Draws the axis line or lines of `axis` along the plot box; `orientation` 1 is a vertical axis. Answers
 * the result of the drawing. */
KX_API KxResult DoAxisBodyLine(DrawEnv* env, GraphPtr graph, AxisRecord* axis, Box* plotBox,
                               int32_t orientation);

/**
 * Draws the quality bar of `axis` in the box (left, top, right, bottom, y upwards) with its zones, outline,
 * zone labels and, in limits-only mode, the limit lines across the plot; first the frame bands when the
 * quality object shades them. `orientation` 1 is a vertical axis; `side` 0 puts the bar on the low side of
 * the plot, 1 on the high side. `labelObjectId` is handed to DrawQualityFrame. Answers the result of the last
 * drawing; labels and lines stop at the first failure. A range value off the scale draws only the bands.
 */
KX_API KxResult DrawQualityAxis(DrawEnv* env, GraphPtr graph, AxisRecord* axis, int32_t orientation,
                                uint16_t side, AxisQuality* quality, uint16_t labelObjectId, int16_t left,
                                int16_t top, int16_t right, int16_t bottom);

/**
 * Shades the plot of `graph` with the frame bands of the quality object: up to five bands across the plot
 * between the quality range and its limits, each with its label when shown. Answers the result of the last
 * label drawn, or 0. `labelObjectId` is not read: the ids follow from the axis.
 */
KX_API KxResult DrawQualityFrame(DrawEnv* env, GraphPtr graph, AxisRecord* axis, int32_t orientation,
                                 uint16_t side, AxisQuality* quality, uint16_t labelObjectId);

KX_END_DECLS
