/** @file
 * The draw primitives through which a vector device draws: 72 function slots and the context handed to each.
 *
 * Coordinates are device units with the origin at the top left and y downwards. Every slot answers 0 or a
 * result code; a null slot is skipped, or the device takes another way. The table and its context belong to
 * whoever installs them; the device only reads the table. */
#pragma once

#include "kxsdk/effect_block.h"
#include "kxsdk/instances.h"
#include "kxsdk/io.h"

KX_BEGIN_DECLS

/** A colour with channels and alpha from 0.0 to 1.0. An alpha of 0.0 paints nothing. */
typedef struct VectorColor {
  /** The red channel. */
  double red, green, blue, alpha;
  /** @var VectorColor::green
   * The green channel. */
  /** @var VectorColor::blue
   * The blue channel. */
  /** @var VectorColor::alpha
   * The alpha. */
} VectorColor;

/** VectorFill::kind. Any kind above KX_VECTOR_FILL_STOP_GRADIENT counts as a solid colour. */
enum {
  KX_VECTOR_FILL_SOLID = 0,
  KX_VECTOR_FILL_PRESET_GRADIENT = 1,
  KX_VECTOR_FILL_PICTURE = 2,
  KX_VECTOR_FILL_HATCH = 3,
  KX_VECTOR_FILL_ANGLED_GRADIENT = 4,
  KX_VECTOR_FILL_STOP_GRADIENT = 5
};

/** A hatched fill: one of the fill patterns drawn in the foreground colour. */
typedef struct VectorHatch {
  /** The colour of the pattern's set cells. */
  VectorColor foreground, background;
  /** @var VectorHatch::background
   * The colour behind them, unless `noBackground`. */
  int16_t motif;         /**< A fill pattern, 1 to 60. */
  uint16_t noBackground; /**< Nonzero when the background shows through. */
} VectorHatch;

/** How a shape is filled (176 bytes). */
typedef struct VectorFill {
  uint32_t kind; /**< KX_VECTOR_FILL_... */
  /** The member that `kind` names. */
  union {
    VectorColor solid;
    PresetGradient preset;
    PictureFill picture;
    VectorHatch hatch;
    AngledGradient angled;
    GradientRecord gradient;
    unsigned char bytes[160];
  } payload;
  double opacity; /**< 0.0 to 1.0. */
} VectorFill;

/** What a slot that the device never calls looks like. */
typedef KxResult (*VectorPlaceholder)(void* context);

/** The table. Texts and face names are UTF-16 in native byte order when the graph's encoding mode is 3 or 4,
 * else 8-bit; colours given as `const double*` hold red, green, blue and alpha. */
typedef struct VectorDrawPrimitives {
  /** Begins a path stroked with `line` and filled with `fill`; either may be null. */
  /* 0 */ KxResult (*pathStartNew)(void* context, const VectorColor* line, const VectorFill* fill);
  /** Ends the path and paints it with `line` and `fill`; either may be null. */
  /* 1 */ KxResult (*pathFinishAndPaint)(void* context, const VectorColor* line, const VectorFill* fill);
  /** Closes the current subpath. */
  /* 2 */ KxResult (*pathCloseSubpath)(void* context);
  /** Sets the width of the strokes that follow. */
  /* 3 */ KxResult (*pathSetLineWidth)(void* context, double width);
  /** Sets the dash pattern: `count` lengths from `offset`; a count of 0 is solid. */
  /* 4 */ KxResult (*pathSetDash)(void* context, int32_t offset, int32_t count, const double* lengths);
  /** Starts a subpath at (x, y). */
  /* 5 */ KxResult (*pathMoveTo)(void* context, double x, double y);
  /** Adds a straight segment to (x, y). */
  /* 6 */ KxResult (*pathLineTo)(void* context, double x, double y);
  /** Adds a cubic Bézier segment to (x, y) with the control points (x1, y1) and (x2, y2). */
  /* 7 */ KxResult (*pathBezierTo)(void* context, double x, double y, double x1, double y1, double x2,
                                   double y2);
  /** Answers in `width` the advance of the text at the font size. */
  /* 8 */ KxResult (*getTextSize)(void* context, const void* text, double fontSize, double* width);
  /** Answers the ascent, the descent and the line gap of the current font at the font size. */
  /* 9 */ KxResult (*getFontInfo)(void* context, double fontSize, double* ascent, double* descent,
                                  double* lineGap);
  /** Draws one line of text with its baseline's start at (x, y), turned by `angle` degrees;
   * `strokeColor` is null, `fillColor` holds the colour as the four channels of a VectorColor. */
  /* 10 */ KxResult (*drawString)(void* context, const void* text, double x, double y, double fontSize,
                                  double angle, const double* strokeColor, const double* fillColor);
  /** Draws a text inside the box, aligned by `alignment` (0 left, 2 centred, 1 right). */
  /* 11 */ KxResult (*drawTextBox)(void* context, const char* text, double x, double y, double width,
                                   double height, int32_t alignment, double fontSize, const void* reserved,
                                   const double* color);
  /** Draws a rectangle stroked with `line` and filled with `fill`. */
  /* 12 */ KxResult (*Rectangle)(void* context, double left, double top, double right, double bottom,
                                 const VectorColor* line, const VectorFill* fill);
  /** Opens the output in `format` on `stream`, of the width and height in device units, texts in `encoding`.
   */
  /* 13 */ KxResult (*openDocument)(void* context, uint32_t format, IOStream* stream, double width,
                                    double height, int32_t encoding);
  /** Closes the output. */
  /* 14 */ KxResult (*closeDocument)(void* context);
  /** Never called. */
  /* 15 */ VectorPlaceholder reserved15;
  /** Adds an elliptical arc to (x, y) in the terms of an SVG path: radii, rotation, large-arc and sweep
   * flags. */
  /* 16 */ KxResult (*pathArcTo)(void* context, double x, double y, double radiusX, double radiusY,
                                 double rotation, int32_t largeArc, int32_t sweep);
  /** Adds an elliptical arc by its centre, its radii and its angles, for a device without pathArcTo. */
  /* 17 */ KxResult (*pathArcTo_Alt)(void* context, double centerX, double centerY, double radiusX,
                                     double radiusY, double startAngle, double endAngle, int32_t direction);
  /** Never called. */
  /* 18 */ VectorPlaceholder reserved18[5];
  /** Never called. */
  /* 23 */ VectorPlaceholder SetAreaColors;
  /** Never called. */
  /* 24 */ VectorPlaceholder SetLineColors;
  /** Never called. */
  /* 25 */ VectorPlaceholder SetFontColors;
  /** Sets the face and the size of the texts that follow; `font` is the look they come from. */
  /* 26 */ KxResult (*SetFont)(void* context, const void* faceName, double fontSize, const FontInst* font);
  /** Never called. */
  /* 27 */ VectorPlaceholder Arc;
  /** Begins the group of primitives that draw one element (object, series, group). */
  /* 28 */ KxResult (*BeginObjectGroup)(void* context, uint16_t objectId, int16_t seriesId, int16_t groupId,
                                        const char* comment);
  /** Never called. */
  /* 29 */ VectorPlaceholder reserved29[3];
  /** Never called. */
  /* 32 */ VectorPlaceholder DrawText;
  /** Draws an ellipse inside the box, stroked with `line` and filled with `fill`. */
  /* 33 */ KxResult (*Ellipse)(void* context, double left, double top, double right, double bottom,
                               const VectorColor* line, const VectorFill* fill);
  /** Never called. */
  /* 34 */ VectorPlaceholder ExtTextOut;
  /** Never called. */
  /* 35 */ VectorPlaceholder reserved35[2];
  /** Answers the clip rectangle. */
  /* 37 */ KxResult (*GetClipRect)(void* context, double* left, double* top, double* right, double* bottom);
  /** Answers a colour; the device does not call it. */
  /* 38 */ VectorColor (*GetPixel)(void* context);
  /** Never called. */
  /* 39 */ VectorPlaceholder GetTextExtentPoint;
  /** Never called. */
  /* 40 */ VectorPlaceholder reserved40;
  /** Never called. */
  /* 41 */ VectorPlaceholder GetTextFace;
  /** Never called. */
  /* 42 */ VectorPlaceholder reserved42;
  /** Never called. */
  /* 43 */ VectorPlaceholder GetViewportExtEx;
  /** Never called. */
  /* 44 */ VectorPlaceholder GetWindowExtEx;
  /** Never called. */
  /* 45 */ VectorPlaceholder reserved45[9];
  /** Never called. */
  /* 54 */ VectorPlaceholder RoundRect;
  /** Never called. */
  /* 55 */ VectorPlaceholder reserved55[2];
  /** Clips the drawing that follows to the rectangle. */
  /* 57 */ KxResult (*SetClipRect)(void* context, double left, double top, double right, double bottom);
  /** Never called. */
  /* 58 */ VectorPlaceholder reserved58[4];
  /** Never called. */
  /* 62 */ VectorPlaceholder SetPixel;
  /** Never called. */
  /* 63 */ VectorPlaceholder reserved63[4];
  /** Never called. */
  /* 67 */ VectorPlaceholder SetViewportOrgEx;
  /** Never called. */
  /* 68 */ VectorPlaceholder SetViewportExtEx;
  /** Never called. */
  /* 69 */ VectorPlaceholder SetWindowOrgEx;
  /** Never called. */
  /* 70 */ VectorPlaceholder SetWindowExtEx;
  /** Never called. */
  /* 71 */ VectorPlaceholder reserved71;
} VectorDrawPrimitives;

KX_END_DECLS
