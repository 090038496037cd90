/** @file
 * Finding what a drawing in detect mode recorded, by position or by ids.
 *
 * The layers are searched from front to back, and each from its newest node. A finder answers 1 and fills the
 * reference, or 0 and empties it. A search by position in a null graph leaves the reference as it was. */
#pragma once

#include "kxsdk/detection.h"

KX_BEGIN_DECLS

/** Finds the topmost node under a virtual point. */
KX_API int16_t FindDetNode(DrawEnv* env, GraphPtr graph, const Point* point, DetNodeRef* ref);

/** As FindDetNode, without one layer. A value that is no KX_LAYER_ constant leaves none out. */
KX_API int16_t FindDetNodeEx(DrawEnv* env, GraphPtr graph, const Point* point, DetNodeRef* ref,
                             int16_t skippedLayer);

/** As FindDetNode. With `resume` nonzero it goes on below the node that it last found in this graph. */
KX_API int16_t FindNextDetNode(DrawEnv* env, GraphPtr graph, const Point* point, DetNodeRef* ref,
                               int16_t resume);

/** Finds the topmost node with these ids, each of which may be KX_ALL. */
KX_API int16_t GetDetNode(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group, uint16_t unused,
                          DetNodeRef* ref);

/** As GetDetNode, below the node that `ref` names, which may have been freed since.
 * Nothing follows an empty reference, or one whose layer has been drawn again. */
KX_API int16_t GetNextDetNode(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group,
                              uint16_t unused, DetNodeRef* ref);

/** Frees the lists of all three layers. */
KX_API void FreeAllDetNodes(GraphPtr graph);

/** Stores the horizontal alignment of the node's font, or 0 when it has none that the graph still holds.
 * Answers 0 or E00_INVALID_NULL_ARG. */
KX_API KxResult GetDNJustify(uint16_t* alignment, const void* unused, const DetNode* node);

KX_END_DECLS
