/** @file
 * The figures of annotations: arrows, text boxes, balloons and lists with bullets. All take virtual units, y
 * upwards, draw through kxsdk/drawing.h and answer 0. A null device draws nothing. */
#pragma once

#include "kxsdk/device_procs.h"

KX_BEGIN_DECLS

/** A block arrow from the tail to the tip: a head, a neck and a shaft, with a notch in its tail. */
KX_API KxResult DrawAnArrow(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t tailX,
                            int16_t tailY, int16_t tipX, int16_t tipY, double headLength,
                            double headHalfWidth, double neckLength, double neckHalfWidth, double notchDepth,
                            double tailHalfWidth, KX_DRAW_IDS);
/** A filled head at the tip of the line from (x0, y0), in the line's colour; never detected. The ids but the
 * extra data are not read. */
KX_API KxResult DrawArrowHead(DrawEnv* env, const LineInst* line, int16_t x0, int16_t y0, int16_t tipX,
                              int16_t tipY, int16_t size, KX_DRAW_IDS);
/** A text wrapped to the box's width, whose bottom is moved to suit it. The graph and looks are not read. */
KX_API KxResult DrawTBox(DrawEnv* env, GraphPtr graph, const AreaInst* area, const LineInst* line,
                         const FontInst* font, int16_t left, int16_t top, int16_t right, int16_t bottom,
                         uint16_t unused1, uint16_t unused2, const char* text, uint16_t unused3,
                         uint16_t unused4, uint16_t unused5, uint16_t unused6, uint16_t object,
                         int16_t series, int16_t group);
/** A text in a box within a box, `gap` apart. The text fits the inner box within its margins as a balloon's
 * text fits its box. */
KX_API KxResult DrawDblTBox(DrawEnv* env, const AreaInst* innerArea, const LineInst* innerLine,
                            const FontInst* font, const AreaInst* outerArea, const LineInst* outerLine,
                            int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t unused1,
                            uint16_t unused2, const char* text, int16_t leftMargin, int16_t topMargin,
                            int16_t rightMargin, int16_t bottomMargin, int16_t gap, KX_DRAW_IDS);
/** A text on the front of a box extruded by `depth` towards the lower right, fitted to the front within its
 * margins as a balloon's text fits its box. Without a font or text, the box. */
KX_API KxResult Draw3DTBox(DrawEnv* env, const AreaInst* frontArea, const LineInst* frontLine,
                           const FontInst* font, const AreaInst* sideArea, const LineInst* sideLine,
                           int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t unused1,
                           uint16_t unused2, const char* text, int16_t leftMargin, int16_t topMargin,
                           int16_t rightMargin, int16_t bottomMargin, int16_t depth, KX_DRAW_IDS);
/** A text in a box at the upper left of the rectangle from (left, top) to the tip, with a tail to the tip.
 * The percentages give the box's share of that rectangle. The text stands centred within the box's margins,
 * shrinks towards the least readable size where it is taller, and is cut after the last word that fits
 * where it is taller still. */
KX_API KxResult DrawBalloon(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                            int16_t left, int16_t top, int16_t tipX, int16_t tipY, uint16_t unused1,
                            uint16_t unused2, const char* text, int16_t leftMargin, int16_t topMargin,
                            int16_t rightMargin, int16_t bottomMargin, int16_t widthPercent,
                            int16_t heightPercent, int16_t tailHalfWidth, KX_DRAW_IDS);
/** A text in a box. */
KX_API KxResult DrawTxt(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                        int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t unused1,
                        uint16_t unused2, const char* text, KX_DRAW_IDS);
/** A framed list: each part of the text between "/" characters on a line of its own, after a marker of the
 * shape drawn with `markerArea` and `markerLine`; a part wider than its line is cut with "...", and the parts
 * below the frame's foot are left out. The text is not changed. */
KX_API KxResult DrawTChart(DrawEnv* env, GraphPtr graph, const AreaInst* area, const LineInst* line,
                           const FontInst* font, AreaInst* markerArea, LineInst* markerLine, int16_t left,
                           int16_t top, int16_t right, int16_t bottom, uint16_t unused1, uint16_t unused2,
                           const char* text, int16_t margin, uint16_t unused3, int16_t markerPercent,
                           int16_t gap, uint16_t markerShape, KX_DRAW_IDS);

KX_END_DECLS
