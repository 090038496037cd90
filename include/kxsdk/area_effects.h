/** @file
 * The light and shade that the drawing calls lay over a filled shape. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** How far AddSphereBevel has come. It starts as zero. */
typedef struct SphereState {
  /** The gradients laid so far, of the two. */
  uint16_t layerCount;
} SphereState;

/** Draws the bevel of a polygon in virtual units. Answers the code of its last face. */
KX_API KxResult DrawBevelArea(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                              const Point16* points, uint16_t object, int16_t series, int16_t group);

/** Draws the bevel of a rectangle in device units. Answers 0. */
KX_API KxResult DrawBevelBox(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                             int16_t top, int16_t right, int16_t bottom, uint16_t object, int16_t series,
                             int16_t group);

/**
 * Makes `layer`, which has an effect block, the gradient of a donut in a device rectangle. `mode` is
 * KX_GRADIENT_BETWEEN_POINTS or KX_GRADIENT_RADIAL. Answers 0, E00_INVALID_PARAMETER or E00_NOT_IMPLEMENTED.
 */
KX_API KxResult GetDonutBevelArea(AreaInst* layer, const BevelInst* bevel, const Rect* box,
                                  uint16_t ringPercent, int32_t mode);

/** Makes `layer`, which has an effect block, the next gradient of a sphere and answers 1; 0 after the last.
 */
KX_API uint16_t AddSphereBevel(SphereState* state, AreaInst* layer, const Rect* box);

/** Writes stop `index` (below KX_GRADIENT_MAX_STOPS) of a gradient; an opacity above 255 counts as 255. The
 * stop count stays. Answers 0, E00_RANGE_ERROR for an index of 10 or more, or E00_INVALID_NULL_ARG. */
KX_API KxResult AddStopToGradient(GradientRecord* gradient, uint16_t index, uint16_t position, uint16_t red,
                                  uint16_t green, uint16_t blue, uint16_t opacity);

/** Makes the area's effect block, which the caller allocated, hold only this gradient, and the area a
 * gradient fill. Answers 0, or E00_INVALID_NULL_ARG when the area has no block. */
KX_API KxResult SetAreaGradient(AreaInst* area, const GradientRecord* gradient);

/** Stores the colour's channels moved towards black (factor -1 to 0) or white (0 to 1); answers `rgb`. */
KX_API uint16_t* GetAdjustedColorIntensity(uint16_t rgb[3], const ColorInst* source, double factor);

/** Answers the opacity 255 moved towards 0 (factor -1 to 0) or 65535 (0 to 1). */
KX_API uint16_t GetAdjustedAlphaIntensity(double factor);

/** Draw a dot two device units across in a colour, never detected. The Scale forms take device units, the
 * others virtual units. Each answers the code of DrawEllipse. */
KX_API KxResult DrawSimplePoint16(DrawEnv* env, Point16 point, uint16_t red, uint16_t green, uint16_t blue);
/** As DrawSimplePoint16, at a 32-bit point. */
KX_API KxResult DrawSimplePoint(DrawEnv* env, Point point, uint16_t red, uint16_t green, uint16_t blue);
/** As DrawSimplePoint16, at a real point. */
KX_API KxResult DrawSimplePointF(DrawEnv* env, double x, double y, uint16_t red, uint16_t green,
                                 uint16_t blue);
/** As DrawSimplePoint16, in device units. */
KX_API KxResult DrawSimplePoint16Scale(DrawEnv* env, Point16 point, uint16_t red, uint16_t green,
                                       uint16_t blue);
/** As DrawSimplePointF, in device units. */
KX_API KxResult DrawSimplePointFScale(DrawEnv* env, double x, double y, uint16_t red, uint16_t green,
                                      uint16_t blue);

/** Stores the bounds of points in virtual units, and answers `bounds`. */
KX_API Rect* GetPolygonBoundingBox(Rect* bounds, uint16_t count, const Point16* points);

KX_END_DECLS
