/** @file
 * Detection lists: what a drawing in detect mode recorded, for finding the element under a point.
 *
 * Each layer of a graph has one list, with a node for every primitive, newest first. A node pointer lasts
 * until its list grows or is freed. A reference may be kept: once its layer is drawn again it yields no node.
 */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/geometry.h"
#include "kxsdk/instances.h"
#include "kxsdk/node_kinds.h"
#include "kxsdk/slices.h"

/** The nodes of one layer. */
KX_OPAQUE(DetList);

KX_BEGIN_DECLS

/** The most extra bytes that a node can carry. */
enum { KX_MAX_NODE_EXTRA_SIZE = 65400 };

/** The shape of a KX_NODE_LINE. */
typedef struct DetLineShape {
  /** The start across. */
  int32_t x1, y1, x2, y2;
  /** @var DetLineShape::y1
   * The start up. */
  /** @var DetLineShape::x2
   * The end across. */
  /** @var DetLineShape::y2
   * The end up. */
  /** The width of the band that counts as a hit. */
  int16_t width;
  PolyHandle outline; /**< Made by InsertDetNode. */
} DetLineShape;

/** What InsertDetNode takes for a KX_NODE_POLYLINE. */
typedef struct DetPolylineInput {
  /** The width of the line. */
  int16_t width;
  /** The points of the line. */
  PolyHandle points;
} DetPolylineInput;

/** The shape of a KX_NODE_PATH. */
typedef struct DetPathShape {
  PathElement* elements; /**< A tracked block, in device units. */
  /** The number of elements. */
  uint16_t count;
  Rect bounds; /**< Virtual units. */
} DetPathShape;

/** One recorded primitive (128 bytes), in virtual units. Its `extraSize` extra bytes follow it directly. */
typedef struct DetNode {
  uint32_t next; /**< The offset of the next older node; 0 at the oldest. */
  int16_t kind;  /**< A KX_NODE_ constant. */
  /** The object that the primitive shows. */
  uint16_t objectID;
  /** The series of the element. */
  int16_t seriesID, groupID;
  /** @var DetNode::groupID
   * The group of the element. */
  Rect bounds; /**< Edges included. */
  /** The graph's own looks that it was drawn with, or null. They dangle once the graph drops them. */
  AreaInst* area;
  /** The line it was drawn with, or null; it dangles once the graph drops it. */
  LineInst* line;
  /** The font it was drawn with, or null; it dangles once the graph drops it. Null for a text drawn in a font
   * made for the drawing: a table's cells and labels, a radar's or polar chart's scale labels, a pie's group
   * label. */
  FontInst* font;
  union {
    DetLineShape line;
    PolyHandle polygon; /**< A polygon, or the outline of a polyline. */
    Rect text;
    SliceInfo slice;
    CrustInfo crust;
    WedgeInfo arc; /**< `size` is the width of the band that counts as a hit. */
    DetPathShape path;
  } shape;
  /** @var DetNode::shape
   * The shape, by `kind`. */
  /** The number of extra bytes that follow the node. */
  uint16_t extraSize;
} DetNode;

/** Names one node. */
typedef struct DetNodeRef {
  uint16_t layer; /**< A KX_LAYER_ constant. */
  /** The list of the layer, or null. */
  DetList* list;
  uint32_t offset; /**< 0 in an empty reference. */
  uint32_t
      generation; /**< Tells the list from a later one at the same address; 0 in a hand-made reference. */
} DetNodeRef;

/** Answers a new empty list, or null. */
KX_API DetList* AllocDetListHandle(void);

/** Frees the list in `slot` with all that its nodes own, and empties the slot. */
KX_API void FreeDetListHandle(DetList** slot);

/**
 * Records a primitive in the device's current list. Nothing is recorded, and the answer is 0, when the device
 * is not detecting or has no current list, for KX_OBJ_NONE, and when the device's filter declines.
 *
 * By `kind`, `shape` points to: a DetLineShape (line), a PolyBlock (polygon), a DetPolylineInput (polyline),
 * a SliceInfo (wedge), a CrustInfo (crust), a WedgeInfo (arc), a DetPathShape (path), or else a Rect. The
 * points of a polygon or polyline and the elements of a path are taken over when the answer is 0. The caller
 * keeps them on E00_MEM_ERROR, E00_INVALID_NULL_ARG and E00_RANGE_ERROR (too many extra bytes).
 */
KX_API KxResult InsertDetNode(DrawEnv* env, uint16_t kind, int16_t objectId, int16_t series, int16_t group,
                              uint16_t extraSize, const void* extra, const AreaInst* area,
                              const LineInst* line, const FontInst* font, const void* shape);

/** Takes the node out of its list. A reference that yields no node changes nothing. */
KX_API void FreeDetNode(const DetNodeRef* ref);

/** Answers the node's object id; 0 for null. */
KX_API uint16_t GetDetNodeObjectID(const DetNode* node);

/** Widens `rect` (virtual units) by the offsets of the effect layers of the looks that the node was drawn
 * with. Answers the result of unlocking the reference, or 0 with `rect` unchanged when it yields no node. */
KX_API KxResult SFX_PadRect(Rect* rect, const DetNodeRef* ref);

/** Answers the node, or null for an empty or stale reference. */
KX_API DetNode* LockDetNodeRef(const DetNodeRef* ref);

/** Releases nothing. Answers 0, or EDR_INVALID_DETNODEREF for an empty reference. */
KX_API KxResult UnlockDetNodeRef(const DetNodeRef* ref);

/** Answers the node that starts at `offset`, or null. */
KX_API DetNode* MakeDetNodePtr(DetList* list, uint32_t offset);

/** Answers the offset of a node of the list; 0 for any other pointer. */
KX_API uint32_t MakeDetNodeOffset(DetList* list, const DetNode* node);

/** Answers the newest node whose shape holds the virtual point, or null. */
KX_API DetNode* ScanDetList(DrawEnv* env, DetList* list, const Point* point);

/** As ScanDetList, among the nodes older than `after`; among all when it is null. */
KX_API DetNode* ScanNextDetList(DrawEnv* env, DetList* list, const Point* point, const DetNode* after);

/** Answers the newest node with these ids, or null. Each id may be KX_ALL. */
KX_API DetNode* MatchDetNode(DetList* list, uint16_t objectId, int16_t series, int16_t group, int16_t unused);

/** As MatchDetNode, starting with the node at `offset` itself. */
KX_API DetNode* MatchNextDetNode(DetList* list, uint32_t offset, uint16_t objectId, int16_t series,
                                 int16_t group, int16_t unused);

/** Outlines the node's shape in white and then in dashed black. Answers the drawing's result, or
 * EDR_INVALID_DETNODEPTR for a null node. */
KX_API KxResult XorDetNode(DrawEnv* env, const DetNode* node);

/** As XorDetNode. Answers 0, or EDR_INVALID_DETNODEREF when the reference yields no node. */
KX_API KxResult XorDetNodeRef(DrawEnv* env, const DetNodeRef* ref);

KX_END_DECLS
