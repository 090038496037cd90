/** @file
 * The decorated frames behind labels, legends, gauges and markers. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/**
 * Draws a frame of a KX_OUTLINE_ outline and a KX_FRAME_ style in a virtual box, and resolves the looks'
 * colour-scheme indexes. Answers the code of the last drawing call.
 */
KX_API KxResult DrawFancyBox(DrawEnv* env, GraphPtr graph, AreaInst* area, LineInst* line, const Box* box,
                             uint16_t object, int16_t series, int16_t group, int16_t outline, int16_t style);

/** Stores the part of `box` that the frame leaves for a text. Answers 0. */
KX_API KxResult InsetForFancyBox(const DrawEnv* env, const Box* box, Box* inner, const FancyBoxInfo* frame);

/**
 * Draws a label's frame of a KX_OUTLINE_ outline and a KX_FRAME_ style round a device box, turned about
 * `center` by the font's angle, through the drawing calls; `fill` and `border` are the font's own. The
 * looks get their scheme colours resolved and are otherwise given back. A fill with a bevel makes a plain
 * box. Answers the code of the last polygon drawn, or 0.
 */
KX_API KxResult DevGen_DrawFancyBox(DrawEnv* env, AreaInst* fill, LineInst* border, const FontInst* font,
                                    const Rect* box, Point center, uint16_t object, int16_t series,
                                    int16_t group, int16_t outline, int16_t style);

/* ---- Outlines of frames in device units, each closed by repeating its first point. Each answers a block
 * that the caller releases with _xFreePtr and stores its number of points, or answers null and stores 0.
 * `margin` is the width of a frame's band: rounded corners take three times it, octagons cut twice it.
 * The bands lie between the outline of the box and that of the box inset by the margin. ---- */

/** The rounded rectangle: 65 points, counter-clockwise from the right edge. */
KX_API Point* AllocateRoundedRectPolygon(const DrawEnv* env, uint16_t margin, const Rect* box,
                                         uint16_t* count);
/** The octagon: 9 points. */
KX_API Point* AllocateOctagonPolygon(const DrawEnv* env, uint16_t margin, const Rect* box, uint16_t* count);
/** The upper-left band of the rounded rectangle: 67 points. */
KX_API Point* AllocateUpperLeftRoundedBevelRectPolygon(const DrawEnv* env, uint16_t margin, const Rect* box,
                                                       uint16_t* count);
/** The lower-right band of the rounded rectangle: 67 points. */
KX_API Point* AllocateLowerRightRoundedBevelRectPolygon(const DrawEnv* env, uint16_t margin, const Rect* box,
                                                        uint16_t* count);
/** The upper-left band of the octagon: 11 points. */
KX_API Point* AllocateUpperLeftOctagonPolygon(const DrawEnv* env, uint16_t margin, const Rect* box,
                                              uint16_t* count);
/** The lower-right band of the octagon: 11 points. */
KX_API Point* AllocateLowerRightOctagonPolygon(const DrawEnv* env, uint16_t margin, const Rect* box,
                                               uint16_t* count);

KX_END_DECLS
