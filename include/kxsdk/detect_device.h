/** @file
 * The detect procedures, which every device carries: they turn drawing calls into detection nodes of the
 * current list. Each procedure takes the arguments of its slot in DeviceProcs and answers 0, E00_MEM_ERROR,
 * the failure of InsertDetNode, or E00_INVALID_NULL_ARG for a null device. KX_OBJ_NONE records nothing. */
#pragma once

#include "kxsdk/detection.h"
#include "kxsdk/device_procs.h"

KX_BEGIN_DECLS

/** Gives a device the detect procedures and no current list. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult DevDet_Init(DrawEnv* env);
/** Takes the detect procedures and the current list from a device. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult DevDet_Finalise(DrawEnv* env);

/** Makes a graph's slot for a layer the list that nodes go to. Null leaves none and answers
 * E00_INVALID_NULL_ARG. */
KX_API KxResult DESetDetList(DrawEnv* env, DetList** slot);
/** Answers 1 while the device has a current list, else 0. */
KX_API uint16_t CheckDetList(const DrawEnv* env);
/** Exchanges the current lists of two devices. */
KX_API void SwapDetList(DrawEnv* first, DrawEnv* second);

/** A KX_NODE_LINE with the line's width. */
KX_API KxResult DevDet_DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2,
                                int16_t y2, KX_DRAW_IDS);
/** A KX_NODE_RECTANGLE of a rectangle in virtual units. */
KX_API KxResult DevDet_DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                                int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** A KX_NODE_RECTANGLE of the box as it is; the corners play no part. */
KX_API KxResult DevDet_DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                       const Rect* box, uint16_t cornerWidth, uint16_t cornerHeight,
                                       KX_DRAW_IDS);
/** A KX_NODE_ELLIPSE with an area, else a KX_NODE_UNFILLED_ELLIPSE. */
KX_API KxResult DevDet_DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                                   int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** A KX_NODE_WEDGE under the absolute object id. */
KX_API KxResult DevDet_DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                                 const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS);
/** A KX_NODE_POLYGON of the four corners of the side. */
KX_API KxResult DevDet_DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* rim, int16_t depth, int16_t fillPercent,
                                     KX_DRAW_IDS);
/** A KX_NODE_WEDGE_CRUST of the outer wall under the absolute object id; none for a wall behind the pie. */
KX_API KxResult DevDet_DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                      const Rect* box, const Point* start, const Point* end, int16_t depth,
                                      int16_t fillPercent, KX_DRAW_IDS);
/** A KX_NODE_WEDGE_CRUST of the wall of the hole under the absolute object id. */
KX_API KxResult DevDet_DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* start, const Point* end, int16_t depth,
                                     int16_t fillPercent, KX_DRAW_IDS);
/** A KX_NODE_ARC. */
KX_API KxResult DevDet_DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                               const Point* end, KX_DRAW_IDS);
/** A KX_NODE_POLYGON. */
KX_API KxResult DevDet_DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                   const FontInst* font, int16_t count, const Point16* points, KX_DRAW_IDS,
                                   uint16_t unused);
/** A KX_NODE_POLYLINE; above 4000 points a KX_NODE_RECTANGLE of their bounds. */
KX_API KxResult DevDet_DrawPolyline(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                    const FontInst* font, int16_t count, const Point16* points, KX_DRAW_IDS);
/** A KX_NODE_POLYGON of the box that the text takes, measured on the device and turned with the font; for a
 * framed font, one of the whole box with the frame's looks and no extra data. An empty text records nothing.
 */
KX_API KxResult DevDet_DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                                 KX_LABEL_IDS);
/** A KX_NODE_TEXT of the box. The footnote, subtitle and title take the series 2, 1 and 0. */
KX_API KxResult DevDet_DrawPara(DrawEnv* env, const FontInst* font, const AreaInst* area,
                                const LineInst* line, const Box* box, const char* text, KX_DRAW_IDS);
/** A KX_NODE_ROTATED_LABEL of the box. Not in the table: DrawRotLabel records nothing. */
KX_API KxResult DevDet_DrawRotLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                                    uint16_t first, uint16_t second, KX_DRAW_IDS);
/** Records nothing and answers 0. */
KX_API KxResult DevDet_DrawCharacter(DrawEnv* env, uint16_t x, uint16_t y, uint8_t character);
/** Records nothing and answers 0. */
KX_API KxResult DevDet_DrawExtText(DrawEnv* env, uint16_t x, uint16_t y, uint16_t options, const Rect* box,
                                   const char* text, uint16_t length, const void* advances);
/** Records nothing and answers 0. */
KX_API KxResult DevDet_GenericFunction(DrawEnv* env, uint16_t code, void* first, void* second, void* third,
                                       void* fourth);
/** A KX_NODE_PATH of a copy of the elements, in device units, without extra data. */
KX_API KxResult DevDet_DrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                                const PathElement* elements, uint16_t object, int16_t series, int16_t group);

KX_END_DECLS
