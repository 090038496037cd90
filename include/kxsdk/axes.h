/** @file
 * Scales and axes: scaling a range, the label lists of an axis, and drawing parts of an axis on a device. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/base.h"
#include "kxsdk/format.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** An axis's look and scale inside a graph. */
KX_OPAQUE(AxisRecord);

/** The labels of an axis: their texts, their positions along it and a tag for each. The builders below
 * answer one with a slot more than the labels it holds; free it with DestroyScaleLabels. */
KX_OPAQUE(ScaleLabels);

/** A list of n empty slots, or null when memory runs out. */
KX_API ScaleLabels* CreateScaleLabels(int16_t n);

/** Frees the list with its texts. Null is allowed. */
KX_API void DestroyScaleLabels(ScaleLabels* list);

/** The labels of a numeric axis of `length` virtual units at its regular steps, formatted by `formatCode`
 * and `format` (null for none); `log` 1 shows the powers of ten of a logarithmic axis. Reads the axis's label
 * skip and drops, and sets negative ones to 0. Null when memory runs out. */
KX_API ScaleLabels* BuildNumScaleLabels(GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                                        double length, uint16_t log, uint16_t formatCode,
                                        const AdvFormatStruct* format);

/** The same for an axis whose ticks lie at odd steps from its ends. */
KX_API ScaleLabels* BuildOddNumScaleLabels(GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                                           double length, uint16_t log, uint16_t formatCode,
                                           const AdvFormatStruct* format);

/** Draws the labels of `list` along one side of an axis: `side` 0 left or bottom, 1 right or top, of the
 * label box (virtual units, normally the plot); `orientation` 1 is a vertical axis. `linesPerLabel` is the
 * number of list entries of one category, `categoryLabels` nonzero for the labels of a category axis.
 * `edgeLabels` (two words, or null) loses word 0 when the first label is left out and word 1 when the last
 * is. `accessor`, `unused1` and `unused2` are not read. Answers 0, or the first failure of the drawing. */
KX_API KxResult DrawAxisLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, FontInst* font,
                               AxisRecord* axis, int16_t side, const Box* labelBox, ScaleLabels* list,
                               int32_t orientation, int16_t linesPerLabel, DataAccessor* accessor,
                               int16_t unused1, int16_t unused2, int16_t categoryLabels);

/** The quality zones of a value axis inside a graph: its bar, limits, labels and frame bands. */
KX_OPAQUE(AxisQuality);

/** Draws the axis line or lines of `axis` along the plot box; `orientation` 1 is a vertical axis. Answers
 * the result of the drawing. */
KX_API KxResult DoAxisBodyLine(DrawEnv* env, GraphPtr graph, AxisRecord* axis, Box* plotBox,
                               int32_t orientation);

/** Sets whether automatic scaling may choose a step below 1 (value 1) or rounds it to a whole number (0), on
 * Y2 (which 1), X (2), the auxiliary axis (3), Y3 (4), Y4 (5) or Y1 (any other). */
KX_API void SetAxisFractionalGrids(GraphPtr graph, uint32_t which, uint16_t value);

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
