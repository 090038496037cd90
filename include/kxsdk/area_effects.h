/** @file
 * The light and shade that the drawing calls lay over a filled shape. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** How far AddSphereBevel has come. It starts as zero. */
typedef struct SphereState {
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

/** Stores the bounds of points in virtual units, and answers `bounds`. */
KX_API Rect* GetPolygonBoundingBox(Rect* bounds, uint16_t count, const Point16* points);

KX_END_DECLS
