/** @file
 * Moving what is selected: the records that move chart objects, the regions to repaint after a move, the
 * arrangement of several items, and the undo interface, which records nothing.
 *
 * All rectangles are in virtual units, top above bottom, unless a comment says otherwise. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/detection.h"
#include "kxsdk/selection.h"

/** One entry of a graph's list of regions to repaint. */
KX_OPAQUE(UpdateRect);

KX_BEGIN_DECLS

/* ---- Geometry records of movable chart objects ---- */

/** GetGeodeType's answer for every record. */
enum { KX_GEODE_RECT = 7 };

/** Releases a record of GetGeodeHdlFromDetNodeRef; nothing for null. */
KX_API void FreeGeode(geode* record);
/** Answers KX_GEODE_RECT, or -1 for null. */
KX_API int16_t GetGeodeType(const geode* record);
/** Stores the object's rectangle as it was when the record was made; nothing for null. */
KX_API void GetRectGeodeInfo(const geode* record, Rect* rect);
/** Writes the rectangle as the object's new box; nothing for null. The record keeps its old rectangle. */
KX_API void SetRectGeodeInfo(geode* record, const Rect* rect);
/** Answers the attribute that holds the referenced object's box, or 0 when it cannot be moved or the
 * reference is stale. */
KX_API uint16_t IsDetNodeRefMoveable(GraphPtr graph, const DetNodeRef* ref);

/* ---- Regions to repaint, which the graph keeps until Update_ClearList ---- */

/** Appends a copy of the rectangle, and answers the new entry; null for a null graph or without memory. */
KX_API UpdateRect* Update_AddRect2List(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group,
                                       const Rect* rect);
/** Releases every entry. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult Update_ClearList(GraphPtr graph);
/** The first entry, or null. */
KX_API UpdateRect* Update_GetFirstItem(GraphPtr graph);
/** The next entry, or null. */
KX_API UpdateRect* Update_GetNextItem(const UpdateRect* entry);
/** Stores the entry's rectangle, and answers the entry. */
KX_API UpdateRect* Update_GetInvalRect(UpdateRect* entry, Rect* rect);

/* ---- Undo. Nothing is recorded, so there is never anything to undo. ---- */

/** Records nothing, and answers E00_MEM_ERROR. */
KX_API KxResult AnchorDrop(GraphPtr graph, int16_t id, const char* description);
/** Answer 1. */
KX_API int16_t AnchorUndo(GraphPtr graph, int16_t id);
/** Answers 1. */
KX_API int16_t AnchorRedo(GraphPtr graph, int16_t id);
/** Answers 1. */
KX_API int16_t PerformUndo(GraphPtr graph, int16_t id);
/** Finds no anchor: answers 0 and fills nothing. */
KX_API int16_t AnchorGetInfo(GraphPtr graph, int16_t level, int16_t* id, char* description);
/** Answers 0. */
KX_API int16_t AnchorDeleteExcessLevels(GraphPtr graph);
/** Stores the number of undo levels, at least 1, and answers the one before. */
KX_API uint16_t AnchorSetMaximumLevel(GraphPtr graph, int16_t levels);
/** These do nothing. */
KX_API void AnchorClear(GraphPtr graph);
/** Does nothing. */
KX_API void ClearUndo(GraphPtr graph);
/** Does nothing. */
KX_API void AddToLL(void* entry, void* list);
/** Does nothing. */
KX_API void CopyLL(void* from, void* to);
/** Does nothing. */
KX_API void FreeLL(void* list);
/** Answers its argument. */
KX_API void* FreeLLToAnchor(void* list);
/** Answers null. */
KX_API void* SaveUndoInfo(GraphPtr graph, int16_t kind);
/** Links an entry, whose first member is the pointer to the next one, in front of the list in `head`. */
KX_API void PrependToLL(void* entry, void** head);
/** Answers 1. */
KX_API uint16_t IsUndoListEmpty(GraphPtr graph);
/** The graph's undo status: 1 after an annotation was resized, 0 after one was made or removed. */
KX_API uint16_t GetUndoStatus(GraphPtr graph);
/** Stores the graph's undo status. */
KX_API void SetUndoStatus(GraphPtr graph, uint16_t status);
/** Stores the undo mode of the process, and answers it. */
KX_API uint16_t SetUndoMode(uint16_t mode);

/* ---- Moving and arranging selected items. Flags are nonzero for yes. ---- */

/** Moves an annotation or a movable object to the rectangle, and adds the regions it leaves and enters to
 * the graph's update list. A chart object moved by less than 50 units on every edge is not written and keeps
 * its bounds; otherwise the item's bounds become the rectangle at once, so that an arrangement or
 * UndoSelListMove that follows works from there, and a drawing and Select_RebuildList then give the bounds
 * that the element is drawn in. */
KX_API void MoveSelectedItem(DrawEnv* env, GraphPtr graph, SelItem* item, const Rect* rect);
/** Moves every item to where it was before its last move; a second call moves them forward again. */
KX_API void UndoSelListMove(DrawEnv* env, GraphPtr graph, SelList* list);

/* Each answers 0, E00_RANGE_ERROR when an item would leave the page and stayed where it was, or
 * E00_INVALID_NULL_ARG for a null list. An empty list answers 0. The first item is the reference. */

/** Align the items' edges with the first item's, or with the outermost edge of all when `toFirst` is 0. */
KX_API KxResult AlignSelList_Left(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst);
/** As AlignSelList_Left, for the right edges. */
KX_API KxResult AlignSelList_Right(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst);
/** As AlignSelList_Left, for the top edges. */
KX_API KxResult AlignSelList_Top(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst);
/** As AlignSelList_Left, for the bottom edges. */
KX_API KxResult AlignSelList_Bottom(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst);
/** Centres the other items on the first. */
KX_API KxResult AlignSelList_Center(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t horizontal,
                                    uint16_t vertical);
/** Moves the other items by the shorter way until an edge meets one of the first's. */
KX_API KxResult AlignInsideEdges(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t horizontal,
                                 uint16_t vertical);
/** Centres every item on the page. */
KX_API KxResult CenterOnPage(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t horizontal,
                             uint16_t vertical);
/** Makes the other items touch the first side by side, and with `matchHeight` as high as it. */
KX_API KxResult JoinHoriz(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t matchHeight);
/** Makes the other items touch the first above or below, and with `matchWidth` as wide as it. */
KX_API KxResult JoinVert(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t matchWidth);
/** Makes the other items touch the first on the nearest side, as long as it is along that side. */
KX_API KxResult JoinToFirst(DrawEnv* env, GraphPtr graph, SelList* list);
/** Gives the other items the first's width, height or both about their own centres. A text box annotation
 * keeps the width, but the next drawing gives it the height of its text wrapped to that width, as every
 * drawing does. */
KX_API KxResult MakeSameSize(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t width, uint16_t height);

/** Maps the rectangle in proportion from one rectangle to the other, in place. Across a `from` of no width
 * or height the factor is 1. */
KX_API void ScaleRect(const Rect* from, const Rect* to, Rect* rect);
/** Grows the rectangle by the line width of the item's node, and answers 1; 0 for a stale reference. */
KX_API int16_t EncompassLineThickness(const SelItem* item, Rect* rect);
/** Keeps a turned axis title centred on its place when its text becomes `text`. Answers 0. */
KX_API KxResult FixupAxisTitleLocation(DrawEnv* env, GraphPtr graph, int16_t objectId, const char* text);
/** Does nothing, and answers 0. */
KX_API KxResult SizeToPicture(DrawEnv* env, GraphPtr graph, SelList* list);

KX_END_DECLS
