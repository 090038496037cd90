/** @file
 * The vector device, which turns every drawing call into calls on a table of primitives
 * (kxsdk/vector_primitives.h): paths, texts, rectangles, ellipses, object groups and the two ends of a
 * document. A host may give it its own table; the SVG writer of kxsdk/svg.h is the built-in one.
 *
 * Coordinates reach the primitives as real device units, with the origin at the top left of the device and
 * y downwards. Angles are degrees, counter-clockwise. Given any other device, a function answers
 * E00_FATAL_ERROR. */
#pragma once

#include "kxsdk/device.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/vector_primitives.h"

KX_BEGIN_DECLS

/** Begins or ends a document for a table without openDocument or closeDocument. Its answer is the export's.
 */
typedef KxResult (*VectorDocumentCallback)(DrawEnv* device, void* context, uint32_t format, IOStream* stream);

/** Releases the context of a table of primitives. */
typedef void (*FreeContextCallback)(void* context);

/* ---- The device ---- */

/** Answers a new vector device that draws through the primitives, which may be null; or null. */
KX_API DrawEnv* DevVec_AllocDevice(const VectorDrawPrimitives* primitives, void* context);
/** Hands the context to the free-context callback, if any, and releases the device. */
KX_API KxResult DevVec_FreeDevice(DrawEnv* device);
/**
 * As kx_SetDrawPrimitives. A context that kx_AllocDevice made for the SVG writer is released when another
 * replaces it; one that the host installed stays the host's.
 */
KX_API KxResult DevVec_SetDrawPrimitives(DrawEnv* device, const VectorDrawPrimitives* primitives,
                                         void* context);
/** Sets the callbacks that begin and end a document when the table lacks openDocument or closeDocument. */
KX_API KxResult DevVec_SetPrimitives(DrawEnv* device, VectorDocumentCallback begin,
                                     VectorDocumentCallback end);
/** Sets the function that releases the context when the device is released. */
KX_API KxResult DevVec_SetFreeContextCB(DrawEnv* device, FreeContextCallback callback);
/** As kx_SetSize. */
KX_API KxResult DevVec_SetSize(DrawEnv* device, int32_t width, int32_t height);
/** Maps the drawing to this rectangle of the device; E00_FATAL_ERROR unless left < right and top < bottom,
 * or when either extent is above KX_DEVICE_MAX_SIZE. */
KX_API KxResult DevVec_SetDrawRectangle(DrawEnv* device, int32_t left, int32_t top, int32_t right,
                                        int32_t bottom);
/** As kx_SetOutputFormat. The table receives the format with each document. */
KX_API KxResult DevVec_SetOutputFormat(DrawEnv* device, uint32_t format);
/** As kx_SetBackgroundTransparency: exports draw the background for 0 and 1, DevVec_Draw only for 0. At 0
 * both lie on white where the graph's page does not cover them, unless the page lets the ground through. */
KX_API KxResult DevVec_SetBackgroundTransparency(DrawEnv* device, uint16_t transparency);

/** Draws the graph as one document into a file. E00_INVALID_NULL_ARG for a null path, E00_FILE_WRITE_ERROR
 * (E00_DISK_FULL on a full disk) when it cannot be written whole, leaving an earlier file as it was, and
 * E00_NOT_IMPLEMENTED on a device of the built-in SVG primitives for a format other than KX_OUTPUT_SVG,
 * KX_OUTPUT_SVG_ALTERNATE or none set. */
KX_API KxResult DevVec_ExportToFile(GraphPtr graph, DrawEnv* device, const char* path);
/** Draws the graph as one document into a new buffer, without a terminating zero. Release it with
 * DevVec_FreeMemory. E00_INVALID_NULL_ARG when an output is null; the format is judged as by
 * DevVec_ExportToFile. On failure the buffer and size are left alone. */
KX_API KxResult DevVec_ExportToMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);
/** Releases an exported buffer. Answers 0. */
KX_API KxResult DevVec_FreeMemory(void* buffer);
/** Lays the graph's elements out for a device of this size, detecting only. Answers the layout's code. */
KX_API KxResult DevVec_PlaceDefaultElements(DrawEnv* device, GraphPtr graph, uint32_t mode, uint16_t flags,
                                            uint16_t width, uint16_t height);
/** Draws the graph through the primitives without beginning or ending a document, for a host that runs its
 * own; at transparency 0 its destination rectangle lies on white as an export's document does. */
KX_API KxResult DevVec_Draw(DrawEnv* device, GraphPtr graph);

/* ---- The procedures of the device, as kxsdk/drawing.h describes them ---- */

/** Draws a line. */
KX_API KxResult DevVec_DrawLine(DrawEnv* device, const LineInst* line, int16_t x1, int16_t y1, int16_t x2,
                                int16_t y2, KX_DRAW_IDS);
/** In device units. */
KX_API KxResult DevVec_DrawRect(DrawEnv* device, const AreaInst* area, const LineInst* line, int16_t left,
                                int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** The box is in virtual units; the corners are square. */
KX_API KxResult DevVec_DrawRoundedRect(DrawEnv* device, const AreaInst* area, const LineInst* line,
                                       const Rect* box, uint16_t cornerWidth, uint16_t cornerHeight,
                                       KX_DRAW_IDS);
/** Draws an ellipse. */
KX_API KxResult DevVec_DrawEllipse(DrawEnv* device, const AreaInst* area, const LineInst* line, int16_t left,
                                   int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** Draws the rim of the slice that the points bound on the ellipse of the box, counter-clockwise from the
 * start, unfilled and without its sides. Answers 0, or E00_INVALID_NULL_ARG without a box or a point. */
KX_API KxResult DevVec_DrawArc(DrawEnv* device, const LineInst* line, const Rect* box, const Point* start,
                               const Point* end, KX_DRAW_IDS);
/** Draws a slice. */
KX_API KxResult DevVec_DrawSlice(DrawEnv* device, const AreaInst* area, const LineInst* line, const Rect* box,
                                 const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS);
/** The first word of the extra data, when its top bit is set, makes the depth oblique. */
KX_API KxResult DevVec_DrawSliceFace(DrawEnv* device, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* rim, int16_t depth, int16_t fillPercent,
                                     KX_DRAW_IDS);
/** Draws the outer wall of a thick slice. */
KX_API KxResult DevVec_DrawSliceCrust(DrawEnv* device, const AreaInst* area, const LineInst* line,
                                      const Rect* box, const Point* start, const Point* end, int16_t depth,
                                      int16_t fillPercent, KX_DRAW_IDS);
/** Draws the wall of a thick slice's hole. */
KX_API KxResult DevVec_DrawSliceRing(DrawEnv* device, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* start, const Point* end, int16_t depth,
                                     int16_t fillPercent, KX_DRAW_IDS);
/** Draws a polygon. */
KX_API KxResult DevVec_DrawPolygon(DrawEnv* device, const AreaInst* area, const LineInst* line,
                                   const FontInst* font, int16_t count, const Point16* points, KX_DRAW_IDS,
                                   uint16_t unused);
/** Draws a polyline. */
KX_API KxResult DevVec_DrawPolyline(DrawEnv* device, const AreaInst* area, const LineInst* line,
                                    const FontInst* font, int16_t count, const Point16* points, KX_DRAW_IDS);
/** In device units. Answers pathFinishAndPaint's code; E00_NOT_IMPLEMENTED when the table cannot draw paths.
 */
KX_API KxResult DevVec_DrawPath(DrawEnv* device, const AreaInst* area, const LineInst* line, uint16_t count,
                                const PathElement* elements, uint16_t object, int16_t series, int16_t group);
/** Null is the whole drawing. */
KX_API KxResult DevVec_SetClipRect(DrawEnv* device, const Rect* clip);
/** The whole drawing when the table has no GetClipRect. */
KX_API KxResult DevVec_GetClipRect(DrawEnv* device, Rect* clip);

/** Draws a label; LabelPlacement extra data replaces its box. */
KX_API KxResult DevVec_DrawLabel(DrawEnv* device, const FontInst* font, const Box* box, const char* text,
                                 KX_LABEL_IDS);
/** Draws a paragraph in its box. */
KX_API KxResult DevVec_DrawPara(DrawEnv* device, const FontInst* font, const AreaInst* area,
                                const LineInst* line, const Box* box, const char* text, KX_DRAW_IDS);
/** Draws nothing. */
KX_API KxResult DevVec_DrawCharacter(DrawEnv* device, uint16_t x, uint16_t y, uint8_t character);
/** Draws nothing. */
KX_API KxResult DevVec_DrawExtText(DrawEnv* device, uint16_t x, uint16_t y, uint16_t options, const Rect* box,
                                   const char* text, uint16_t length, const void* advances);
/** Selects the font of the texts that follow. */
KX_API KxResult DevVec_SetFont(DrawEnv* device, const FontInst* font, uint16_t first, uint16_t second);
/** Answers 1. */
KX_API uint16_t DevVec_IsFontScalable(DrawEnv* device);
/** The size of a text in device units. */
KX_API KxResult DevVec_GetStringDimensions(DrawEnv* device, const FontInst* font, const char* text,
                                           uint16_t* width, uint16_t* height);
/** The size of a text as a label draws it, wrapped at the limit when asked. */
KX_API KxResult DevVec_Get2DTextSize(DrawEnv* device, const FontInst* font, const char* text,
                                     uint32_t widthLimit, uint16_t wrap, uint16_t lineBased, int32_t* width,
                                     int32_t* height);
/** The height of the font selected last. */
KX_API uint16_t DevVec_GetFontMetricHeight(DrawEnv* device);
/** The ascent of the font selected last. */
KX_API uint16_t DevVec_GetFontMetricAscender(DrawEnv* device);
/** The descent of the font selected last. */
KX_API uint16_t DevVec_GetFontMetricDescender(DrawEnv* device);

/** Answers 1 for a font. */
KX_API KxResult DevVec_SetFontColours(DrawEnv* device, const FontInst* font);
/** Answers 1 for an area, unless it is a hatch without background; else 0. */
KX_API KxResult DevVec_SetAreaColours(DrawEnv* device, const AreaInst* area);
/** Also sends the width and the dashes of the line. Answers 1 for a line, else 0. */
KX_API KxResult DevVec_SetLineColours(DrawEnv* device, const LineInst* line);
/** Draws a label's frame, in device units. */
KX_API KxResult DevVec_DrawFancyBox(DrawEnv* device, const AreaInst* fill, const LineInst* border,
                                    const FontInst* font, const Rect* box, Point center, uint16_t object,
                                    int16_t series, int16_t group, int16_t outline, int16_t style);

/** Resets the colours of the last shape. */
KX_API KxResult DevVec_DrawBegin(DrawEnv* device);
/** Does nothing. */
KX_API KxResult DevVec_DrawEnd(DrawEnv* device);
/** Does nothing. */
KX_API KxResult DevVec_GenericFunction(DrawEnv* device, uint16_t code, void* first, void* second, void* third,
                                       void* fourth);

KX_END_DECLS
