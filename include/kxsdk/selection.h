/** @file
 * Selection lists: the elements of a chart that a host has picked, with their handles and their feedback.
 *
 * After each drawing in detect mode call Select_RebuildList, since the items' references have gone stale. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/detection.h"
#include "kxsdk/graph_types.h"

/** Items in the order they were added. */
KX_OPAQUE(SelList);

/** What moves or resizes a chart object. */
KX_OPAQUE(geode);

KX_BEGIN_DECLS

/** SelItem::kind. */
enum { KX_ITEM_ELEMENT = 0, KX_ITEM_ANNOTATION = 1, KX_ITEM_MOVABLE = 2, KX_ITEM_GROUP = 3 };

/** SelItem::handleCount, which is 0 for what cannot be moved. */
enum {
  /** The start and the end. */
  KX_LINE_HANDLES = 2,
  /** Left top, right top, left bottom, right bottom; then the middles of the top, right, left and bottom. */
  KX_RECT_HANDLES = 8
};

/** What Select_GetListInfo counts. */
enum {
  KX_COUNT_ITEMS = 0,
  KX_COUNT_ANNOTATIONS = 1, /**< With the items of KX_OBJ_TEXT_CHART_ANNOTATION. */
  KX_COUNT_MOVABLE_OBJECTS = 2,
  KX_COUNT_ELEMENTS = 3,
  KX_COUNT_GROUP_ITEMS = 4,
  KX_COUNT_ARRANGEABLE = 5, /**< Annotations, movable objects and groups. */
  KX_COUNT_TEXT_BOXES = 6,
  KX_COUNT_FIXED = 7, /**< The same as KX_COUNT_ELEMENTS. */
  KX_COUNT_GROUPS = 8,
  KX_COUNT_WITH_LINE = 9,
  KX_COUNT_WITH_AREA = 10, /**< Without the items of KX_OBJ_SERIES_LINE. */
  KX_COUNT_WITH_FONT = 11
};

/** One selected element. Its list owns it. */
typedef struct SelItem {
  /** The next item of the list, or null. */
  struct SelItem* next;
  /** The list that owns the item. */
  SelList* list;
  SelList* groupList; /**< Always null: there is no grouping. */
  /** A KX_LAYER_ constant. */
  uint16_t layer;
  /** The object of the element. */
  uint16_t objectID;
  /** The series of the element. */
  int16_t seriesID, groupID;
  /** @var SelItem::groupID
   * The group of the element. */
  Rect bounds;          /**< Virtual units. */
  Rect previousBounds;  /**< Before the last move. */
  Point ptStart, ptEnd; /**< The ends of a line or an arrow. */
  /** The number of `handles` in use. */
  uint16_t handleCount;
  Rect handles[KX_RECT_HANDLES]; /**< Device units; filled by Select_CalcHandlesItem. */
  /** A KX_ITEM_ constant. */
  uint16_t kind;
  /** The detection node that the item was selected through. */
  DetNodeRef ref;
  union {
    geode* geometry;   /**< Of a KX_ITEM_MOVABLE, which owns it. */
    anode* annotation; /**< Of a KX_ITEM_ANNOTATION; the graph owns it. */
  } owner;
  /** @var SelItem::owner
   * The record that the item moves, by `kind`. */
} SelItem;
/** @var SelItem::ptStart
 * The start of a line or an arrow. */

/* ---- The list and its items ---- */

/** Answers a new empty list, or null. Release it with Select_FreeList. */
KX_API SelList* Select_AllocList(void);
/** Releases the list with its items, and answers 1. */
KX_API uint16_t Select_FreeList(SelList* list);
/** Releases every item. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult Select_ClearList(SelList* list);
/** Answers a new list with copies of all items, or null. */
KX_API SelList* Select_DuplicateList(const SelList* list);

/** Answers the item of the referenced element, appending one when the list has none. Null for a stale
 * reference, a deleted annotation or without memory. Without a graph no chart object counts as movable. */
KX_API SelItem* Select_AddItem(GraphPtr graph, SelList* list, const DetNodeRef* ref);
/** Appends an item even when the element has one, and also stores it in `tail` unless that is null. */
KX_API SelItem* Select_AddItem_NoDupeCheck(GraphPtr graph, SelList* list, const DetNodeRef* ref,
                                           SelItem** tail);
/** Releases the first item that equals `item`. Answers 0, EDR_ITEM_NOT_FOUND or E00_INVALID_NULL_ARG. */
KX_API KxResult Select_RemoveItem(SelList* list, const SelItem* item);

/** Answers the item of the referenced element, or null. */
KX_API SelItem* Select_SearchList(const SelList* list, const DetNodeRef* ref);
/** Answers 1 when Select_SearchList finds an item, else 0. */
KX_API uint16_t Select_SearchGroupList(const SelList* list, const DetNodeRef* ref);
/** Answers the group that holds the element: always null, since there is no grouping. */
KX_API void* CheckGroupsForMatch(const SelList* list, const DetNodeRef* ref);
/** Answers E00_NOT_IMPLEMENTED. */
KX_API KxResult Select_Group(SelList* list);
/** Answers E00_NOT_IMPLEMENTED. */
KX_API KxResult Select_UnGroup(SelList* list);

/** Answers the first item, or null. */
KX_API SelItem* Select_GetFirstItem(const SelList* list, uint16_t unused);
/** Answers the next item, or null. An item whose layer is negative as 16 bits ends the walk. */
KX_API SelItem* Select_GetNextItem(const SelItem* item, uint16_t unused);

/* ---- Queries ---- */

/** Answers 1 when both items exist and have the same layer, object, series and group, else 0. */
KX_API uint16_t Select_IsEqual(const SelItem* a, const SelItem* b);
/** Answers 1 when an item has this object id, else 0. */
KX_API uint16_t Select_IsObjectSelected(const SelList* list, uint16_t objectId);
/** Answers the first item's series; -1 when that is negative or there is no item. */
KX_API int16_t Select_GetSelectedSeriesID(const SelList* list);
/** Answers 1 when the first item's group is negative, as that of a legend marker is, else 0. */
KX_API uint16_t IsMarkerSelected(const SelList* list);
/** As Item2DetRef, for the first item. */
KX_API void GetFirstDetNodeRef(const SelList* list, DetNodeRef* ref);
/** Stores the item's reference; without an item, an offset of 0. */
KX_API void Item2DetRef(const SelItem* item, DetNodeRef* ref);
/** Stores the union of the items' bounds, all 0 for an empty list. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult Select_GetListBounds(const SelList* list, Rect* bounds);
/** Counts what a KX_COUNT_ constant names. Answers 0 for a null list and 65535 for any other `what`. */
KX_API uint16_t Select_GetListInfo(const SelList* list, uint16_t what);

/* ---- Selecting. Feedback is drawn only when a device is given. ---- */

/** Makes the element the whole selection. With `toggle` nonzero it is added instead, or removed when it was
 * selected. Answers the item added, or null. */
KX_API SelItem* SelectDetNode(GraphPtr graph, DrawEnv* env, SelList* list, const DetNodeRef* ref,
                              uint16_t toggle);
/** Hands SelectDetNode each node of the layer that lies within the virtual rectangle, newest first: the first
 * with `toggle`, the others toggling. Answers their number, or -1 when the layer has no list. */
KX_API int16_t SelectDetNodesInRect(GraphPtr graph, uint16_t layer, SelList* list, const Rect* rect,
                                    DrawEnv* env, uint16_t toggle);
/** Replaces the items by one for every node of the layer. Answers their number, or -1 when it has no list. */
KX_API int16_t SelectAllDetNodes(GraphPtr graph, uint16_t layer, SelList* list);

/** Finds the item's element again after a drawing, and answers 1. When it is gone the answer is 0, and what
 * else shows its series is added to the item's list. */
KX_API uint16_t Select_RebuildItem(GraphPtr graph, SelItem* item);
/** Rebuilds every item, removes those whose element is gone, and answers how many they were. */
KX_API uint16_t Select_RebuildList(GraphPtr graph, SelList* list);

/** Adds the elements of the graph layer that show the series (those of the objects that
 * Select_IsSeriesRelatedObject names), each with the other parts of its data item: whatever `objectId` is,
 * its risers, areas, lines and markers and its legend swatches (KX_OBJ_SERIES_LINE, KX_OBJ_DATA_ITEM),
 * without its data texts; only its data texts when `objectId` is one (KX_OBJ_DATA_LABEL,
 * KX_OBJ_PIE_VALUE_LABEL, KX_OBJ_DATA3D_LABEL). A line (KX_OBJ_DATA_LINE, KX_OBJ_SERIES_LINE) leaves out
 * the markers and the swatches of areas and markers (KX_OBJ_DATA_MARKER, KX_OBJ_DATA_ITEM), and those leave
 * out the lines. With `allObjects` nonzero every such element of the series. Answers 0, or -1 when that
 * layer has no list. */
KX_API int16_t Select_AddSeriesRelatedObjects(GraphPtr graph, SelList* list, int16_t objectId, int16_t series,
                                              uint16_t allObjects);
/** Answers 1 for an object that shows a part of a series, else 0. */
KX_API uint16_t Select_IsSeriesRelatedObject(int16_t objectId);

/** Select_AddRelatedItems' and Select_RemoveRelatedItems' modes: what an element shares with the reference.
 */
enum {
  KX_RELATE_OBJECT = 0,
  KX_RELATE_SERIES = 1,
  KX_RELATE_GROUP = 2,
  KX_RELATE_AREA = 3, /**< The same area look; KX_RELATE_LINE and KX_RELATE_FONT likewise. */
  KX_RELATE_LINE = 4,
  KX_RELATE_FONT = 5,
  KX_RELATE_DATA_ITEM = 6 /**< Parts of the same data item: its bar, marker, slice or riser faces. */
};

/** Adds the elements of the graph layer, newest first, that relate to the referenced one by the mode, with
 * the reference's own first when `addSelf` is nonzero. Except for KX_RELATE_OBJECT only elements of the
 * object `filter` count, unless it is negative. Answers how many related elements were added, counting those
 * already selected; -1 for a stale reference or when the graph layer has no list. */
KX_API int16_t Select_AddRelatedItems(GraphPtr graph, SelList* list, const DetNodeRef* ref, uint16_t mode,
                                      int16_t addSelf, int16_t filter);
/** Removes the items related to `item` by the mode, then `item` itself, and answers how many there were
 * besides it. The look modes relate nothing, since items carry no looks. */
KX_API int16_t Select_RemoveRelatedItems(GraphPtr graph, SelList* list, const SelItem* item, uint16_t mode,
                                         int16_t filter);
/** As Select_AddSeriesRelatedObjects, for the elements of a group. */
KX_API int16_t Select_AddGroupsRelatedObjects(GraphPtr graph, SelList* list, int16_t objectId, int16_t group,
                                              uint16_t allObjects);
/** Adds the elements of the graph layer that show a series with the item's area look. Answers 0, or -1 for
 * a stale reference or when the graph layer has no list. */
KX_API int16_t Select_AddHeightRelatedObjects(GraphPtr graph, SelList* list, const SelItem* item);
/** Replaces the items by those of every element of the graph layer that shows a series. Answers 0, or -1 when
 * that layer has no list. */
KX_API int16_t Select_SelectAllSeriesRelatedObjects(GraphPtr graph, SelList* list, uint16_t unused);

/** Answers a new geometry record for the referenced object, or null when it cannot be moved. */
KX_API geode* GetGeodeHdlFromDetNodeRef(GraphPtr graph, const DetNodeRef* ref);

/* ---- Handles and feedback. A null device, item or list answers E00_INVALID_NULL_ARG. ---- */

/** Places the item's handles on the device. */
KX_API KxResult Select_CalcHandlesItem(const DrawEnv* env, SelItem* item);
/** Places the handles of every item. */
KX_API KxResult Select_CalcHandlesList(const DrawEnv* env, SelList* list);
/** Answers the first item with a handle under the device point, or null. Stores the handle's index and the
 * item's bounds. */
KX_API SelItem* Select_HandleHitTest(const SelList* list, const Point* point, uint16_t* handle, Rect* bounds);

/** Draws the item's handles or, when it has none, the outline of its node. Answers the drawing's result. */
KX_API KxResult Select_DrawXorItem(DrawEnv* env, const SelItem* item);
/** Select_DrawXorItem for each item, up to the first failure. */
KX_API KxResult Select_DrawXorList(DrawEnv* env, const SelList* list);
/** As Select_DrawXorItem, but draws handles in any draw mode, and nothing for a waterfall's split bar. */
KX_API KxResult Osmer_Select_DrawXorItem(GraphPtr graph, DrawEnv* env, const SelItem* item);
/** Osmer_Select_DrawXorItem for each item, up to the first failure. */
KX_API KxResult Osmer_Select_DrawXorList(GraphPtr graph, DrawEnv* env, const SelList* list);

/** Answers `*count` device points that outline the item's node, or null. Release them with
 * DestroySelItemOutline. */
KX_API Point* CreateSelItemOutline(const DrawEnv* env, const SelItem* item, uint16_t* count);
/** Releases the points of CreateSelItemOutline, and answers 0. */
KX_API KxResult DestroySelItemOutline(Point* points);

KX_END_DECLS
