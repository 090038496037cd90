/** @file
 * Growable lists of points. A null list is an empty one. */
#pragma once

#include "kxsdk/geometry.h"

KX_BEGIN_DECLS

/** Answers an empty list with room for `expected` points, or null. Release it with FreePolyHandle. */
KX_API PolyHandle AllocPolyHandle(int16_t expected);
/** Releases a list. */
KX_API void FreePolyHandle(PolyHandle polygon);

/** Appends a point, which may move the list. Answers 1, or 0 with the list unchanged. */
KX_API uint16_t AddPolyPoint(PolyHandle* polygon, int16_t x, int16_t y, int32_t unused);
/** Replaces `*polygon` by a copy and leaves the original alive. Answers 1, or 0 with `*polygon` null. */
KX_API uint16_t ClonePolyHandle(PolyHandle* polygon);

/** Stores the low 16 bits of a point's coordinates and answers 1; outside the list 65535 twice, and 0. */
KX_API uint16_t GetPolyPoint(const PolyHandle* polygon, int16_t index, uint16_t* x, uint16_t* y);
/** Answers the number of points. */
KX_API uint16_t GetPolyPointCount(const PolyBlock* polygon);
/** The same as GetPolyPointCount. */
KX_API uint16_t GetPolyPtrPointCount(const PolyBlock* polygon);
/** Stores the bounds of the points, y upwards. */
KX_API void GetPolyBounds(const PolyBlock* polygon, Rect* bounds);
/** The same as GetPolyBounds. */
KX_API void GetPolyPtrBounds(const PolyBlock* polygon, Rect* bounds);

/* ---- Calls that older hosts make, and that do nothing ---- */

/** Answers `polygon`. */
KX_API PolyBlock* LockPolyHandle(PolyHandle polygon);
/** Has no effect. */
KX_API void UnlockPolyHandle(PolyHandle polygon);
/** Has no effect. */
KX_API void ClosePolyHandle(PolyHandle* polygon);
/** Has no effect. */
KX_API void dump_PolyHandle(PolyHandle polygon);
/** Answers null. */
KX_API PolyHandle Points2Poly(const Point16* points, uint16_t count);

KX_END_DECLS
