/** @file
 * The cairo device, which paints into a 32-bit image with cairo and writes it as PNG, JPEG or BMP.
 *
 * Given any other device, a function answers E00_FATAL_ERROR. So does an operation that paints, clips or
 * tests a point while no drawing is begun, since the device then has no surface; text measuring answers
 * E00_INVALID_NULL_ARG then, with sizes of 0. Coordinates are virtual units unless device units are named. */
#pragma once

#include "kxsdk/device.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/effect_block.h"

KX_BEGIN_DECLS

/* cairo's own context and pattern, which some operations take or make. */
struct _cairo;
struct _cairo_pattern;

/* ---- Life cycle and settings ---- */

/** Answers a new cairo device, or null. */
KX_API DrawEnv* DevBmc_AllocDevice(void);
/** Releases the device, with a drawing that is still begun. */
KX_API KxResult DevBmc_FreeDevice(DrawEnv* device);
/** As kx_SetSize. */
KX_API KxResult DevBmc_SetSize(DrawEnv* device, int32_t width, int32_t height);
/** Stores a KX_OUTPUT_ format; an export writes only PNG, JPEG and BMP. */
KX_API KxResult DevBmc_SetOutputFormat(DrawEnv* device, uint32_t format);
/** A file export draws the graph's background only for 0 and 1. */
KX_API KxResult DevBmc_SetBackgroundTransparency(DrawEnv* device, int32_t transparency);
/** Makes a transparent surface of the device's size, releasing one that is still there. */
KX_API KxResult DevBmc_DrawBegin(DrawEnv* device);
/** Releases the surface: an export comes between begin and end. */
KX_API KxResult DevBmc_DrawEnd(DrawEnv* device);
/** Does nothing and answers 0. */
KX_API KxResult DevBmc_GenericFunction(DrawEnv* device, uint16_t code, void* first, void* second, void* third,
                                       void* fourth);
/** Answers the device's table of procedures. */
KX_API const DeviceProcs* DevBmc_GetProcs(void);

/* ---- Exports ---- */

/**
 * Draws the graph onto the begun surface and writes it to a file or a RAM file. The background is drawn for
 * a transparency of 0 or 1. Answers 0, E00_INVALID_NULL_ARG for a null path, E00_NOT_IMPLEMENTED for a
 * format other than PNG, JPEG and BMP, E00_FILE_WRITE_ERROR or E00_DISK_FULL, E00_FATAL_ERROR when cairo
 * stopped painting, or the drawing's failure. On every failure no file is made and an earlier file of that
 * name stays as it was.
 */
KX_API KxResult DevBmc_ExportToFile(GraphPtr graph, DrawEnv* device, const char* path);
/**
 * The same into a new buffer, with the background always drawn; the buffer is handed out only on success.
 * Release it with DevBmc_FreeMemory. E00_INVALID_NULL_ARG when an output is null.
 */
KX_API KxResult DevBmc_ExportToMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);
/** Releases an exported buffer; null is ignored. Answers 0. */
KX_API KxResult DevBmc_FreeMemory(void* buffer);
/** Writes bytes to an IOStream, in the form of cairo's write callbacks: cairo's success (0) when every byte
 * went, else its write error (11). */
KX_API int32_t DevBmc_WriteFunc(void* stream, const unsigned char* bytes, uint32_t length);

/* ---- Shapes and clipping ---- */

/** Answers E00_INVALID_NULL_ARG without a line. */
KX_API KxResult DevBmc_DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2,
                                int16_t y2, KX_DRAW_IDS);
/** In device units, its right column and bottom row included. Outlined with butt caps and mitre joins. */
KX_API KxResult DevBmc_DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                                int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** The box in virtual units, the corners' radii across and down in pixels, each at most half the box; a
 * radius of 0 makes square corners. */
KX_API KxResult DevBmc_DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                       const Rect* box, uint16_t cornerWidth, uint16_t cornerHeight,
                                       KX_DRAW_IDS);
/** The outline of the ellipse of the box, in virtual units, counter-clockwise from the angle of `start` to
 * that of `end`, stroked only; equal points draw the whole ellipse. */
KX_API KxResult DevBmc_DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                               const Point* end, KX_DRAW_IDS);
/** An ellipse that is flat on the device draws nothing. */
KX_API KxResult DevBmc_DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                                   int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** Draws a polygon, filled and outlined. */
KX_API KxResult DevBmc_DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                   const FontInst* font, int16_t count, const Point16* points, KX_DRAW_IDS,
                                   uint16_t unused);
/** Only stroked. */
KX_API KxResult DevBmc_DrawPolyline(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                    const FontInst* font, int16_t count, const Point16* points, KX_DRAW_IDS);
/** Replaces any clip by the rectangle, its last column and row included; null removes the clip. */
KX_API KxResult DevBmc_SetClipRect(DrawEnv* env, const Rect* clip);
/** Fills and strokes the current path with the looks that are visible. Answers 0. */
KX_API KxResult DevBmc_FillAndStroke(DrawEnv* env, const AreaInst* area, const LineInst* line);
/** A line's width in device pixels, at least 1. */
KX_API double DevBmc_DeviceLineWidth(DrawEnv* env, uint16_t width);
/**
 * Answers 0 when the point, in device units, lies in the fill of the current path (an area given) or on its
 * stroke (a line given), else EDR_ITEM_NOT_FOUND.
 */
KX_API KxResult DevBmc_PointInFillOrStroke(DrawEnv* env, const fPoint2D* point, const AreaInst* area,
                                           const LineInst* line);
/** Makes the colour block cairo's source: channels over 65535, opacity over 255. E00_INVALID_NULL_ARG
 * without a context or a colour. */
KX_API KxResult DevBmc_SetSourceColour(struct _cairo* context, const ColorInst* color);

/* ---- Slices ----
 * The extra data of the face, crust and ring carry the oblique flag in the sign of their first word. A slice
 * that is flat on the device draws nothing. */

/** Draws a slice. */
KX_API KxResult DevBmc_DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                                 const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS);
/** Draws the flat side of a thick slice, from a point of the rim inwards. */
KX_API KxResult DevBmc_DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* rim, int16_t depth, int16_t fillPercent,
                                     KX_DRAW_IDS);
/** Draws the outer wall of a thick slice. */
KX_API KxResult DevBmc_DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                      const Rect* box, const Point* start, const Point* end, int16_t depth,
                                      int16_t fillPercent, KX_DRAW_IDS);
/** Draws the wall of a thick slice's hole. */
KX_API KxResult DevBmc_DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* start, const Point* end, int16_t depth,
                                     int16_t fillPercent, KX_DRAW_IDS);
/** The band under the outer rim (`rim` KX_RIM_OUTER) or along the hole (KX_RIM_HOLE); its visible part. */
KX_API KxResult DevBmc_DrawSliceBand(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* start, const Point* end, int16_t depth,
                                     int16_t fillPercent, int16_t rim, KX_DRAW_IDS);

/* ---- Text ----
 * A null or malformed face name counts as "Arial". Text is read as the other devices read it: a byte that
 * starts no character shows as U+FFFD, a broken sequence as its first byte's own character, and a
 * noncharacter as U+FFFD. Stacked text stands letter under letter; a font's shadow lies under its text. */

/** Answers E00_INVALID_NULL_ARG while no drawing is begun or without a font. */
KX_API KxResult DevBmc_SetFont(DrawEnv* env, const FontInst* font, uint16_t first, uint16_t second);
/** Answers 1. */
KX_API uint16_t DevBmc_IsFontScalable(DrawEnv* env);
/** The widest line's ink and one line's height, in device pixels. */
KX_API KxResult DevBmc_GetStringDimensions(DrawEnv* env, const FontInst* font, const char* text,
                                           uint16_t* width, uint16_t* height);
/** The size of the text as a label draws it, wrapped at the limit when asked. E00_NO_DATA for null text. */
KX_API KxResult DevBmc_Get2DTextSize(DrawEnv* env, const FontInst* font, const char* text,
                                     uint32_t widthLimit, uint16_t wrap, uint16_t lineBased, int32_t* width,
                                     int32_t* height);
/** The metrics of the font selected last, in device pixels; E00_FATAL_ERROR on another device. */
KX_API uint16_t DevBmc_GetFontMetricHeight(DrawEnv* env);
/** The ascent of that font. */
KX_API uint16_t DevBmc_GetFontMetricAscent(DrawEnv* env);
/** The descent of that font. */
KX_API uint16_t DevBmc_GetFontMetricDescent(DrawEnv* env);
/** The box is replaced by that of LabelPlacement extra data. */
KX_API KxResult DevBmc_DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                                 KX_LABEL_IDS);
/** One record for each character of the wrap record's text, at most 512; E00_NOT_IMPLEMENTED when the record
 * holds glyph indices. */
KX_API KxResult DevBmc_GetCharMetrics(DrawEnv* env, const FontInst* font, WrapInfo* info,
                                      CharMetrics* metrics);
/** A paragraph in the box, in virtual units: at most four greedy lines of whole characters from one line
 * below the box's top, as the raster device lays them out, with the font's shadow under them. */
KX_API KxResult DevBmc_DrawPara(DrawEnv* env, const FontInst* font, const AreaInst* area,
                                const LineInst* line, const Box* box, const char* text, KX_DRAW_IDS);
/** Draws line `line` of a split label in the text box, in the font selected last, turned about `centre` by
 * the font's angle. */
KX_API KxResult DevBmc_DrawLabelLine(DrawEnv* env, const FontInst* font, WrapInfo* info, int32_t line,
                                     const Rect* textBox, const fPoint2D* centre);

/* ---- Paint ---- */

/** Makes the area cairo's source: its colour, gradient, fill pattern or picture. E00_NOT_IMPLEMENTED for an
 * effect that the device does not paint; the colour is the source then. */
KX_API KxResult DevBmc_SetAreaColours(DrawEnv* env, const AreaInst* area);
/** Makes the line's colour, width, dashes, caps and joins cairo's. */
KX_API KxResult DevBmc_SetLineColours(DrawEnv* env, const LineInst* line);
/** Makes the gradient cairo's source over the shape being drawn. E00_NOT_IMPLEMENTED for an unknown kind,
 * which leaves the source. */
KX_API KxResult DevBmc_SetGradientSource(DrawEnv* env, const GradientRecord* gradient);
/** A new gradient pattern for the record's geometry over the box, in device pixels; `units` a
 * KX_GRADIENT_ units constant (the angle gradient always spans the box). Destroy it with cairo. Null without
 * a record or a box. */
KX_API struct _cairo_pattern* DevBmc_CreatePointGradient(DrawEnv* env, const GradientRecord* gradient,
                                                         int32_t units, const Rect* box);
/** As DevBmc_CreatePointGradient, at the record's angle. */
KX_API struct _cairo_pattern* DevBmc_CreateAngleGradient(DrawEnv* env, const GradientRecord* gradient,
                                                         int32_t units, const Rect* box);
/** As DevBmc_CreatePointGradient, round the record's centre. */
KX_API struct _cairo_pattern* DevBmc_CreateRadialGradient(DrawEnv* env, const GradientRecord* gradient,
                                                          int32_t units, const Rect* box);
/** Fills `out` with the gradient of a preset or two-colour effect, all stops at the opacity, and answers
 * it. */
KX_API GradientRecord* DevBmc_PresetGradientRecord(GradientRecord* out, const PresetGradient* preset,
                                                   uint16_t opacity);
/** The same for a two-colour angled gradient. */
KX_API GradientRecord* DevBmc_TwoColourGradientRecord(GradientRecord* out, const AngledGradient* angled,
                                                      uint16_t opacity);
/** The distance of (x, y) from the line through the origin at `angle` degrees. */
KX_API double DevBmc_GradientSplitDistance(int32_t angle, double x, double y);
/** Makes fill pattern `pattern` cairo's source, an 8 by 8 tile from the device's origin: foreground where the
 * pattern is set, background elsewhere. E00_MEM_ERROR, or E00_NOT_IMPLEMENTED when cairo refused the tile. */
KX_API KxResult DevBmc_SetPatternSource(struct _cairo* context, int16_t pattern, const ColorInst* foreground,
                                        const ColorInst* background);
/** Releases the pixels of a pattern's tile; cairo calls it when the tile goes. */
KX_API void DevBmc_FreePatternPixels(void* pixels);
/** Makes the named picture cairo's source over the shape being drawn: tiled for placement KX_PICTURE_TILED,
 * else stretched and mirrored by `mirror`; seen through `opacity` below 255. Answers 0 or the picture
 * loader's failure; a picture that cannot be had leaves the source. */
KX_API KxResult DevBmc_SetPictureSource(DrawEnv* env, const char* name, int16_t placement, int16_t mirror,
                                        int16_t opacity);

/* ---- Paths, in device units ---- */

/** Draws a path: filled with the area, stroked with the line. */
KX_API KxResult DevBmc_DrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                                const PathElement* elements, uint16_t object, int16_t series, int16_t group);
/** Makes the elements cairo's path; with `bound` not 0 the shape's drawn box starts anew and takes in each.
 */
KX_API KxResult DevBmc_BuildPath(DrawEnv* env, int16_t count, const PathElement* elements, uint16_t bound);
/** Adds an arc (reversed when `negative` is not 0) or a curve to cairo's path. */
KX_API KxResult DevBmc_PathArc(DrawEnv* env, const PathArc* arc, uint16_t negative, uint16_t bound);
/** Adds a Bézier curve to cairo's path. */
KX_API KxResult DevBmc_PathCurve(DrawEnv* env, const PathCurve* curve, uint16_t bound);
/** Replaces any clip by the path; a count of 0 removes the clip. */
KX_API KxResult DevBmc_SetClipPath(DrawEnv* env, uint16_t count, const PathElement* elements);
/** Answers 0 when the point lies in the path's fill (an area given) or on its stroke (a line given), else
 * EDR_ITEM_NOT_FOUND. */
KX_API KxResult DevBmc_IsPointOnPath(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                     const fPoint2D* point, uint16_t count, const PathElement* elements,
                                     uint16_t object, int16_t series, int16_t group);

KX_END_DECLS
