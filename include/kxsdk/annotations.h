/** @file
 * Annotations: arrows, lines, shapes and texts that a host draws over a chart. A graph keeps them in one
 * list, from the bottom (drawn first) to the top (drawn last). Each has an id from 1 to 32766, unique within
 * its graph, which its detection nodes carry as their series.
 *
 * A null graph or annotation changes nothing, and a finder answers null or 0. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/selection.h"
#include "kxsdk/slices.h"

KX_BEGIN_DECLS

/** The highest id of an annotation. */
enum { KX_ANNOTATION_MAX_ID = 32766 };

/** What FunctionAna does. The selected annotations are those of the list's annotation items, and those that
 * its items of KX_OBJ_TEXT_CHART_ANNOTATION name by their series. */
enum {
  KX_ANA_BRING_FORWARD = 6,
  KX_ANA_BRING_TO_FRONT = 7,
  KX_ANA_CREATE = 8,       /**< `parameter` is an AnodeCreateRec. */
  KX_ANA_DRAW_LIST = 9,    /**< `parameter` is an AnodeDrawRec; its annotation is not read. */
  KX_ANA_DRAW_ONE = 10,    /**< `parameter` is an AnodeDrawRec. */
  KX_ANA_REMOVE = 13,      /**< `parameter` is an int16_t: negative removes every annotation. */
  KX_ANA_REMOVE_ITEM = 14, /**< The list argument is one SelItem. */
  KX_ANA_SEND_BACKWARD = 15,
  KX_ANA_SEND_TO_BACK = 16
};

/** What KX_ANA_CREATE makes, and what it answers. */
typedef struct AnodeCreateRec {
  anode* annotation;      /**< Out: the new annotation, or null. */
  const Rect* rect;       /**< For the ellipse, the rectangles and the texts. */
  int16_t objectID;       /**< In: the KX_OBJ_ANNOTATION_ to make. Out: the new annotation's id. */
  Point start, end;       /**< For the arrow and the line; the arrow's tip is at the end. */
  const WedgeInfo* wedge; /**< For the wedge and the arc. */
  void* data; /**< A PolyHandle for the freehand, polygon and polyline; a text block for the texts. */
} AnodeCreateRec;
/** @var AnodeCreateRec::start
 * The start of the arrow or the line. */

/** What KX_ANA_DRAW_LIST and KX_ANA_DRAW_ONE draw on. */
typedef struct AnodeDrawRec {
  /** The device to draw on. */
  DrawEnv* env;
  /** The annotation to draw. */
  anode* annotation;
} AnodeDrawRec;

/* ---- The list ---- */

/** Which part of the record the kind uses: 4 text, 1 polygon, 2 wedge, 3 region, 6 group, -1 none for the
 * ellipse and the rectangle, 0 for the others. */
KX_API int16_t NodeType2Union(int16_t kind);
/** Links the annotation on top, and answers it. */
KX_API anode* InsertAnode(GraphPtr graph, anode* annotation);
/** The annotation above this one; with null, the bottom one. */
KX_API anode* NextAnnotation(GraphPtr graph, const anode* annotation);
/** The annotation at a position counted from 1 at the bottom, or null. */
KX_API anode* MessageNumToAnode(GraphPtr graph, int16_t position);
/** The position counted from 1 at the bottom; 0 for null. */
KX_API int16_t AnodeToMessageNum(const anode* annotation);
/** The annotation with the id, or null. */
KX_API anode* ID2AnodeHdl(GraphPtr graph, uint16_t id);
/** The annotation's id; 0 for null. */
KX_API uint16_t AnodeHdl2ID(const anode* annotation);
/** The lowest text annotation linked to the text-chart box, or null. */
KX_API anode* GetAnodeFromTextboxID(GraphPtr graph, int16_t textboxID);
/** Relinks the lowest text annotation of one text-chart box to another. Answers 1, or 0 when none was. */
KX_API uint16_t ChangeQevTextboxID(GraphPtr graph, int16_t oldID, int16_t newID);
/** The lowest id that no annotation has; 0 when all are taken. */
KX_API uint16_t NextFreeAnodeID(GraphPtr graph);

/** Answers 1 when the node shows an annotation, else 0. */
KX_API uint16_t IsAnode(const DetNode* node);
/** The living annotation that the node shows, or null. */
KX_API anode* DetNode2Anode(const DetNode* node);

/** Makes a text box on top with a copy of the text, or answers null. */
KX_API anode* NewTextAnode(GraphPtr graph, const Rect* rect, const char* text);

/* ---- Texts. An unknown id, or an annotation without text, answers E00_RANGE_ERROR. ---- */

/** Without a buffer stores the text's length with its terminator in `size`; else copies at most `size` bytes
 * and fills the rest with zeros. A text that fills the buffer is not terminated. Answers 0. */
KX_API KxResult GetAnnotationText(GraphPtr graph, uint16_t id, char* buffer, uint16_t* size);
/** Gives the annotation a copy of the text, and its box the change in the text's height. Answers 0. */
KX_API KxResult SetAnnotationText(GraphPtr graph, DrawEnv* env, uint16_t id, const char* text);

/* ---- Freeing. The annotation's detection nodes go too. ---- */

/** Frees the looks, the text and the points that the annotation owns. */
KX_API void FreeAnodeParts(GraphPtr graph, anode* annotation);
/** Unlinks the annotation and frees it. */
KX_API void FreeAnode(GraphPtr graph, anode* annotation);
/** Frees every annotation. */
KX_API void FreeAllAnodes(GraphPtr graph);

/* ---- Drawing ---- */

/** Draws the annotations from the bottom up. Answers 0 whatever the drawing answered. */
KX_API KxResult DrawAnodeList(DrawEnv* env, GraphPtr graph);

/* ---- The annotation engine ---- */

/**
 * Runs a KX_ANA_ command over the selection list. Answers 0, E00_RANGE_ERROR for an unknown command (with
 * EAN_INVALID_ATTRIBUTE reported), E00_MEM_ERROR when KX_ANA_CREATE makes nothing (with EAN_MEM_NEWANODE),
 * and E00_INVALID_NULL_ARG for a null graph.
 */
KX_API KxResult FunctionAna(GraphPtr graph, void* list, uint16_t command, void* parameter);
/** Reads an annotation code through the list's first annotation item. Answers 1, or 0. */
KX_API int16_t GetAttrAna(GraphPtr graph, const SelList* list, uint16_t code, void* value);
/** Writes an annotation code through each annotation item, and answers the last answer; 1 without any. */
KX_API int16_t SetAttrAna(GraphPtr graph, const SelList* list, uint16_t code, void* value);

/** Makes an annotation of the KX_OBJ_ANNOTATION_ object on top, and answers its id; 0 when it cannot. The
 * text must be a block of the library's allocator; the annotation keeps copies of it and of the points. A
 * balloon, a double-framed, 3D or bullet-list box is not made here (0 for their objects): make a text box
 * (KX_OBJ_ANNOTATION_TEXT_BOX) and turn it into one with its KX_ATTR_ANNOTATION_AS_ code. */
KX_API uint16_t CreateAnode(GraphPtr graph, uint16_t objectId, const Rect* rect, char* text,
                            PolyHandle points, const WedgeInfo* wedge, Point start, Point end);

KX_END_DECLS
