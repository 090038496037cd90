/** @file
 * Small services of the layout and the drawers: points on ellipses and tests of rectangles and numbers. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/**
 * Stores the point of the ellipse of the size, scaled and centred, in the direction of the angle (degrees,
 * counter-clockwise, y upwards). An angle that is not finite counts as 0.
 */
KX_API void PointOnEllipse(Point* out, double degrees, double scale, int32_t width, int32_t height,
                           int32_t centerX, int32_t centerY);
/** Answers 1 when `rect` overlaps, edges included, any of the first `count` of `others` (top above bottom on
 * the device), else 0. */
KX_API uint16_t DoesRectOverlapAny(const Rect* rect, const Rect* others, uint16_t count);
/** Answers 1 when all four coordinates lie within -16383 to 16383, else 0. */
KX_API uint16_t IsLegalVirtRect(const Rect* rect);
/** Answers 0 for a NaN or an infinity, else 1. */
KX_API uint16_t IsValidReal(double value);

/* ---- The largest labels of a graph, in virtual units. The accessor is bound to the graph. ----
 * Each measures within the width that `*width` holds when `useGivenWidth` is not 0, else within the widest
 * a label may be, and stores at least the least size of its kind. */

/** The largest category label in the font; at least 100 by 40. */
KX_API void GetMaxOrdLabelVirtualSize(GraphPtr graph, DrawEnv* env, const FontInst* font,
                                      DataAccessor* accessor, int16_t* width, int16_t* height,
                                      int16_t useGivenWidth, uint16_t options);
/** The largest series label in the font of data labels; at least 1000 by 40. */
KX_API void GetMaxSeriesLabelVirtualSize(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, int16_t* width,
                                         int16_t* height, int16_t useGivenWidth, uint16_t options);
/** The largest label of a level (0 to 31) of nested groups, in the first level font; at least 10 by 40. A
 * level outside the range, or a graph without level fonts, measures nothing. */
KX_API void GetMaxMDLabelVirtualSize(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, int16_t* width,
                                     int16_t* height, int16_t useGivenWidth, uint16_t options, int16_t level);

/**
 * Stores a new closed polygon through the ends of the spokes of a polar or radar chart, in a frame (left,
 * top, right, bottom, y upwards) scaled by `fraction`, and its number of points, at least 2; release it with
 * _xFreePtr. Answers 0, E00_MEM_ERROR or E00_INVALID_NULL_ARG.
 */
KX_API KxResult GetSpokePolygon(GraphPtr graph, DataAccessor* accessor, const int16_t frame[4],
                                double fraction, Point16** points, uint16_t* count);

KX_END_DECLS
