/** @file
 * The drawing calls. Each goes to the device's detect procedure, its draw procedure or both, as the draw mode
 * says, and answers the code of the last one that ran: 0 when none did, E00_INVALID_NULL_ARG for a null
 * device.
 *
 * Coordinates are virtual units unless device units are named. A null area is no fill and a null line no
 * outline. Colour-scheme indexes must have been resolved by the caller. */
#pragma once

#include "kxsdk/device_procs.h"

KX_BEGIN_DECLS

/** Starts a drawing. */
KX_API KxResult DrawBegin(DrawEnv* env);
/** Ends a drawing. */
KX_API KxResult DrawEnd(DrawEnv* env);

/* ---- Lines ---- */

/** Draws a straight line. */
KX_API KxResult DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         KX_DRAW_IDS);
/** Draws an open line through the points. `area` and `font` only go into the detection node. */
KX_API KxResult DrawPolyline(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                             int16_t count, const Point16* points, KX_DRAW_IDS);
/** Draws the arc of the ellipse in `box`, counter-clockwise from the direction of `start` to that of `end`.
 */
KX_API KxResult DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                        const Point* end, KX_DRAW_IDS);

/* ---- Shapes that take the effects of their area ----
 * All take the donut and the sphere; rectangles and polygons also take the shadow and the bevel. */

/** Draws the rectangle between two corners. One that has any extent never vanishes on the device. */
KX_API KxResult DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t x1, int16_t y1,
                         int16_t x2, int16_t y2, KX_DRAW_IDS);
/** Draws a rectangle given in device units. */
KX_API KxResult DrawRectDevice(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                               int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** Draws the ellipse inscribed in a rectangle. */
KX_API KxResult DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                            int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** Draws a sector of the ellipse in `box`, covering `fillPercent` of the radius from the rim inwards. */
KX_API KxResult DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                          const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS);
/** Draws a closed polygon. `font` only goes into the detection node. */
KX_API KxResult DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                            int16_t count, const Point16* points, KX_DRAW_IDS, uint16_t unused);
/** Draws a path. Answers E00_MEM_ERROR when it cannot be converted to device units. */
KX_API KxResult DrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                         const PathElement* elements, uint16_t object, int16_t series, int16_t group);
/** Draws a path given in device units. */
KX_API KxResult DrawPathDevice(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                               const PathElement* elements, uint16_t object, int16_t series, int16_t group);

/* ---- Other shapes ----
 * The sides of a thick slice run straight down, or obliquely when the first 16-bit word of the extra data is
 * negative. */

/** Draws a rectangle, its box in virtual units, with its corners rounded by quarter ellipses of the given
 * half sizes in device units. The raster device rounds them; the others may draw square corners. */
KX_API KxResult DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                                uint16_t cornerWidth, uint16_t cornerHeight, KX_DRAW_IDS);
/** Draws the flat side of a thick slice, from a point of the rim inwards. */
KX_API KxResult DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* rim, int16_t depth, int16_t fillPercent, KX_DRAW_IDS);
/** Draws the outer wall of a thick slice. */
KX_API KxResult DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                               const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                               KX_DRAW_IDS);
/** Draws the wall of a thick slice's hole. */
KX_API KxResult DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                              KX_DRAW_IDS);

/* ---- Shadows, which are never detected. A null shadow, or one without an offset, answers 0. ---- */

/** Draws the shadow of a line. */
KX_API KxResult DrawLineShadow(DrawEnv* env, const DropShadowInst* shadow, int16_t x1, int16_t y1, int16_t x2,
                               int16_t y2, uint16_t width, uint16_t dashStyle);
/** Draws the shadow of a polygon. */
KX_API KxResult DrawPolygonShadow(DrawEnv* env, const DropShadowInst* shadow, int16_t count,
                                  const Point16* points);
/** Draws the shadow of a rectangle given in device units. */
KX_API KxResult DrawRectDeviceShadow(DrawEnv* env, const DropShadowInst* shadow, int16_t left, int16_t top,
                                     int16_t right, int16_t bottom);

/* ---- Text, in UTF-8 ---- */

/** Draws a text in a box, aligned, turned and framed as the font says. */
KX_API KxResult DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text, KX_LABEL_IDS);
/** Draws a group's label, cut to the longest start that fits the box with the graph's truncation suffix
 * while the truncation permission is on, never within a number (as TruncateString cuts); whether it fits is
 * judged by the lines that every device breaks it into and the length and height at which every device
 * sets them, so that the cut is the same on every device, and a box lower than a line holds one; a label
 * whose box holds no letter or digit with the suffix is left out, and `text` emptied. `text` is cut in place:
 * it must hold 256 bytes. A LabelPlacement as extra data gives the box and the wrapping. Answers the label's
 * code, or E00_INVALID_NULL_ARG when the font measures as empty. */
KX_API KxResult DrawAutoTruncatedLabel(GraphPtr graph, DrawEnv* env, const FontInst* font, const Box* box,
                                       char* text, KX_LABEL_IDS);
/** Draws a text wrapped to a box. `area` and `line` only go into the detection node. */
KX_API KxResult DrawPara(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* line,
                         const Box* box, const char* text, KX_DRAW_IDS);
/** Draws a label on the frame of DrawFancyBox, detected as one text. Answers the label's code. */
KX_API KxResult DrawFancyBoxLabel(DrawEnv* env, GraphPtr graph, const FontInst* font, const Box* box,
                                  const char* text, uint16_t object, int16_t series, int16_t group,
                                  AreaInst* area, LineInst* line, const FancyBoxInfo* frame);
/** No built-in device draws or detects anything for it. */
KX_API KxResult DrawRotLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                             uint16_t first, uint16_t second, KX_DRAW_IDS);
/** No built-in device draws or detects anything for it. */
KX_API KxResult DrawCharacter(DrawEnv* env, uint16_t x, uint16_t y, uint8_t character);
/** No built-in device draws or detects anything for it. */
KX_API KxResult DrawExtText(DrawEnv* env, uint16_t x, uint16_t y, uint16_t options, const Rect* box,
                            const char* text, uint16_t length, const void* advances);

/* ---- Measuring text, in device units and in any draw mode. A device that cannot measure gives 0. ---- */

/** Makes the font the current one. The two words are 0 as a rule. */
KX_API KxResult SetFont(DrawEnv* env, const FontInst* font, uint16_t first, uint16_t second);
/** Answers 1 when the current font comes in every size, else 0. */
KX_API uint16_t IsFontScalable(DrawEnv* env);
/** Answers the line height of the current font. */
KX_API uint16_t GetFontMetricHeight(DrawEnv* env);
/** Answers how far the current font rises above the baseline. */
KX_API uint16_t GetFontMetricAscender(DrawEnv* env);
/** Answers how far the current font falls below the baseline. */
KX_API uint16_t GetFontMetricDescender(DrawEnv* env);
/** Stores the size of one line in the current font. */
KX_API KxResult GetStringDimensions(DrawEnv* env, const FontInst* font, const char* text, uint16_t* width,
                                    uint16_t* height);
/** Answers the width of GetStringDimensions; 0 for a null text. */
KX_API uint16_t GetStringWidth(DrawEnv* env, const FontInst* font, const char* text, uint16_t unused);
/** Answers the height of GetStringDimensions; 0 for a null text. */
KX_API uint16_t GetStringHeight(DrawEnv* env, const FontInst* font, const char* text);
/** Stores the size of a text in whole lines, with its frame; wrapped at `widthLimit` unless `wrap` is 0. */
KX_API KxResult Get2DTextSize(DrawEnv* env, const FontInst* font, const char* text, uint32_t widthLimit,
                              uint16_t wrap, int32_t* width, int32_t* height);
/** As Get2DTextSize, but only as high as the letters are. */
KX_API KxResult Get2DTextExactSize(DrawEnv* env, const FontInst* font, const char* text, uint32_t widthLimit,
                                   uint16_t wrap, int32_t* width, int32_t* height);
/** Stores the size of one line in virtual units. */
KX_API KxResult Get1LabelDimensions(DrawEnv* env, const char* text, const FontInst* font, int16_t* width,
                                    int16_t* height);
/** Makes the font the current one and stores those of its metrics that are asked for, in virtual units. */
KX_API void Get2DTextMetricsVirtual(DrawEnv* env, const FontInst* font, uint16_t* height, uint16_t* ascender,
                                    uint16_t* descender);
/** Stores the size of a text in virtual units, wrapped at `widthLimit` unless `wrap` is 0; either pointer may
 * be null. */
KX_API void Get2DTextSizeVirtual(DrawEnv* env, const FontInst* font, const char* text, uint16_t widthLimit,
                                 uint16_t wrap, uint16_t* width, uint16_t* height);
/** Answers 1 when the font needs a double-byte face, else 0. */
KX_API uint16_t IsFontMBCS(const FontInst* font);
/** As Get2DTextSizeVirtual, but only as high as the letters are, and as wide as the text is. */
KX_API void Get2DTextExactSizeVirtual(DrawEnv* env, const FontInst* font, const char* text,
                                      uint16_t widthLimit, int16_t wrap, uint16_t* width, uint16_t* height);
/**
 * Makes the font the current one and stores the largest width and height of the labels, a null-terminated
 * list of at least one, in virtual units. A positive `*width` or `*height` on entry caps that answer.
 * Answers the widest label (the first of equals), or null for a null argument.
 */
KX_API const char* GetLabelDimensions(DrawEnv* env, const char* const* labels, const FontInst* font,
                                      int16_t* width, int16_t* height);
/** Estimates the size of the labels without measuring: a third of the font's size for each byte. */
KX_API void FastDimEstimate(const char* const* labels, const FontInst* font, uint16_t* width,
                            uint16_t* height);
/** As FastDimEstimate, for one label. */
KX_API void Fast1DimEstimate(const char* label, const FontInst* font, uint16_t* width, uint16_t* height);
/**
 * Gives the font the largest size, between `minimum` and `maximum`, at which the widest label fits the box
 * of `*width` by `*height` virtual units, and stores that label's size there. When none fits, the font keeps
 * the smallest size tried. The last argument is not read.
 */
KX_API void FindLabelBestFit(DrawEnv* env, const char* const* labels, FontInst* font, uint16_t* width,
                             uint16_t* height, int16_t minimum, int16_t maximum, int16_t unused);
/** As FindLabelBestFit for one label, between 0 and 16000. */
KX_API void Find1LabelBestFit(DrawEnv* env, const char* label, FontInst* font, uint16_t* width,
                              uint16_t* height);
/**
 * Stores in `box` the stored box of the title, subtitle or footnote, resized round the text: as high as the
 * text wrapped, and widened or narrowed about its middle. Answers 1, or 0 for any other object.
 */
KX_API uint16_t FindBoxForText(DrawEnv* env, GraphPtr graph, int16_t object, const char* text, Box* box);
/** Answers 0 when the first `length` bytes hold no double-byte characters, 2 when all are, else 1. */
KX_API int16_t MBCExists(const char* text, int32_t length);
/** Answers 0. */
KX_API uint16_t GetSpectrumIndex(const void* unused);
/** Answers the part of a line height that a frame of a KX_FRAME_ style adds to a label's width and height. */
KX_API double FancyBoxMarginFactor(uint16_t style);

/* ---- The state of the device ---- */

/** Makes the font's colour the current text colour. */
KX_API KxResult SetFontColors(DrawEnv* env, const FontInst* font);
/** Makes the area the current fill. */
KX_API KxResult SetAreaColors(DrawEnv* env, const AreaInst* area);
/** Makes the line the current stroke; null is the device's default. */
KX_API KxResult SetLineColors(DrawEnv* env, const LineInst* line);
/** Stores the clip rectangle. */
KX_API KxResult GetClipRect(DrawEnv* env, Rect* clip);
/** Confines drawing to a rectangle; null lifts the clip. */
KX_API KxResult SetClipRect(DrawEnv* env, const Rect* clip);
/** Confines drawing to a path in device units; a count of 0 lifts the clip. The bitmap and cairo devices
 * put the path in the place of the clip rectangle; the vector device clips to no path and keeps the
 * rectangle. Hit tests do not cut a shape drawn under a path by the path. */
KX_API KxResult SetClipPath(DrawEnv* env, uint16_t count, const PathElement* elements);
/** Passes a request to a device of the host's own. The built-in devices answer 0. */
KX_API KxResult GenericDrawFunction(DrawEnv* env, uint16_t code, void* first, void* second, void* third,
                                    void* fourth);

/* ---- Geometry ---- */

/**
 * Answers 0 when the point lies in the path's fill (given an area) or on its stroke (given a line), else
 * EDR_ITEM_NOT_FOUND; E00_NOT_IMPLEMENTED on a device that cannot tell. All in device units.
 */
KX_API KxResult IsPointOnPathDevice(DrawEnv* env, const AreaInst* area, const LineInst* line, fPoint2D point,
                                    uint16_t count, const PathElement* elements, uint16_t object,
                                    int16_t series, int16_t group);
/** Gives the box a text's size, keeping the edge or centre that the font aligns to. KX_TEXT_TOP keeps the
 * bottom and KX_TEXT_BOTTOM the top. */
KX_API void FitRectangleToText(const FontInst* font, Box* box, uint16_t width, uint16_t height);
/** Answers the largest box within `box`, a device unit clear of its edges, that is square on the device. */
KX_API Box PerfectCircle(const DrawEnv* env, Box box);

/* ---- Calls that older hosts make, and that do nothing. A fill's opacity is part of its look. ---- */

/** Answers 0. */
KX_API uint16_t BeginTransparentPoly(DrawEnv* env, const AreaInst* area, uint16_t opacity, uint16_t effect,
                                     int32_t size);
/** Has no effect. */
KX_API void BeginTransparentPolyEx(DrawEnv* env, const AreaInst* area, uint16_t opacity, uint16_t effect,
                                   int32_t size, uint16_t offsetX, uint16_t offsetY);
/** Has no effect. */
KX_API void EndTransparentPoly(DrawEnv* env, uint16_t red, uint16_t green, uint16_t blue, int16_t offsetX,
                               int16_t offsetY);
/** Answers 1. */
KX_API uint16_t EndTransparentPolyEx(DrawEnv* env, uint16_t red, uint16_t green, uint16_t blue);
/** Answers 500. */
KX_API uint16_t GetParaHeight(DrawEnv* env, const FontInst* font, const char* text, uint16_t width);
/** Stores an empty rectangle and answers 0. */
KX_API KxResult GetRiserBounds(DrawEnv* env, uint16_t riser, Rect* bounds);
/** Stores 0 and answers 0. */
KX_API KxResult GetRiserSurface(DrawEnv* env, uint16_t riser, uint16_t* surface);
/** Has no effect. */
KX_API void SetGIBasePointer(void* first, void* second);
/** Has no effect. */
KX_API void SetVisibilityMode(void* target, uint16_t first, uint16_t second, uint16_t third);

KX_END_DECLS
