/** @file
 * What a host's annotation tool calls: drawing, removing and restacking annotations, finding them from hits
 * and stacking positions, selecting them, reshaping them, and copying them through one self-contained
 * buffer. A call that names no annotation changes nothing. */
#pragma once

#include "kxsdk/annotations.h"
#include "kxsdk/base.h"
#include "kxsdk/detection.h"
#include "kxsdk/selection.h"

KX_BEGIN_DECLS

/* ---- Commands. Each answers what FunctionAna answers. ---- */

/** Does nothing, and answers 0. */
KX_API uint16_t CreatePictureAnode(GraphPtr graph, uint16_t kind, uint16_t unused, void* picture);
/** Draws every annotation, the bottom one first. */
KX_API KxResult DrawAllAnodes(DrawEnv* env, GraphPtr graph);
/** Draws one annotation; E00_RANGE_ERROR when none has the id. */
KX_API KxResult DrawAnAnode(DrawEnv* env, GraphPtr graph, uint16_t id);
/** Removes the selected annotations, or with `all` nonzero every annotation. */
KX_API KxResult Remove(GraphPtr graph, SelList* list, uint16_t all);
/** Removes the annotation of one item. */
KX_API KxResult RemoveItem(GraphPtr graph, SelItem* item);
/** Move each selected annotation one place up, to the top, one place down, or to the bottom. */
KX_API KxResult BringForward(GraphPtr graph, SelList* list);
/** Moves each selected annotation to the top. */
KX_API KxResult Bring2Front(GraphPtr graph, SelList* list);
/** Moves each selected annotation one place down. */
KX_API KxResult SendBackward(GraphPtr graph, SelList* list);
/** Moves each selected annotation to the bottom. */
KX_API KxResult Send2Back(GraphPtr graph, SelList* list);

/* ---- Ids, hits and stacking positions ---- */

/** Stores a reference to the newest node of the annotation's last drawing in detect mode. Without one the
 * reference is cleared and EAN_NODETNODEFOUND reported. */
KX_API void AnodeID2DetRef(GraphPtr graph, uint16_t id, DetNodeRef* ref);
/** The id of the living annotation that the referenced node shows, or -1. */
KX_API int16_t DetRef2AnodeID(const DetNodeRef* ref);
/** The annotation's position counted from 1 at the bottom; 0 when none has the id. */
KX_API int16_t AnodeID2ZLayer(GraphPtr graph, uint16_t id);
/** The id of the annotation at that position, or 0. */
KX_API uint16_t ZLayer2AnodeID(GraphPtr graph, int16_t position);

/* ---- Selecting ---- */

/** Appends an item for the annotation, even when the list has one, and answers it; null when none has the
 * id. The item has no detection reference. */
KX_API SelItem* SelectAnode_AddItem(GraphPtr graph, SelList* list, uint16_t id);
/** Adds an item for every node of the annotation layer, newest first, and answers their number; -1 when the
 * layer has no list. */
KX_API int16_t SelectAnode_All(GraphPtr graph, SelList* list);

/* ---- Reshaping ---- */

/** Stores the annotation's rectangle, at least one unit wide and high: a flat one gets right = left - 1 or
 * bottom = top - 1. Answers 0, or E00_RANGE_ERROR when none has the id. */
KX_API KxResult GetRectAnodeInfo(GraphPtr graph, uint16_t id, Rect* rect);
/** Fits the item's annotation into the rectangle; a line's or an arrow's end points become its corners. */
KX_API void SetRectAnodeInfo(GraphPtr graph, SelItem* item, const Rect* rect);
/** Gives a line or an arrow the item's end points, stores its new rectangle when `rect` is given, and
 * answers 1; 0 for any other item. */
KX_API int16_t SetLineItemPoints(SelItem* item, int16_t unused1, int16_t unused2, Rect* rect);

/* ---- Copying. A buffer is a block of the library's: SizeOfPtr gives its size, _xFreePtr frees it. ---- */

/** UnpackAndSelectAnodes' placements. Any other counts as KX_PASTE_IN_PLACE. */
enum { KX_PASTE_IN_PLACE = 0, KX_PASTE_OFFSET = 1, KX_PASTE_CENTERED = 2 };

/** Answers a buffer that holds the selected annotations, or null when the list holds anything else. */
KX_API void* PackSelectedAnodes(GraphPtr graph, const SelList* list, uint16_t unused);
/** Adds a copy of each annotation in the buffer on top, and with a list selects them alone and places them.
 * Answers 1, or 0 with nothing added for a null buffer or one that does not hold annotations. */
KX_API int16_t UnpackAndSelectAnodes(DrawEnv* env, GraphPtr graph, SelList* list, const void* buffer,
                                     int16_t placement);
/** Adds a copy of each selected annotation on top, selects the copies alone and moves them 20 pixels right
 * and down. Answers 1, or 0 when the list holds anything but annotations. */
KX_API int16_t Duplicate(DrawEnv* env, GraphPtr graph, SelList* list);

KX_END_DECLS
