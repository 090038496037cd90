/** @file
 * Small services of the layout and the drawers: points on ellipses and tests of rectangles and numbers. */
#pragma once

#include "kxsdk/base.h"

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

KX_END_DECLS
