/** @file
 * The primitives that write SVG. */
#pragma once

#include "kxsdk/device.h"
#include "kxsdk/vector_primitives.h"

KX_BEGIN_DECLS

/** Answers the primitives, for a vector device. */
KX_API const struct VectorDrawPrimitives* getSvgVectorDrawPrimitives(void);
/** Answers a new context for them, or null. Release it with svg_freeContext. */
KX_API void* svg_newContext(void);
/** Releases a context. Null is none. */
KX_API void svg_freeContext(void* context);

KX_END_DECLS
