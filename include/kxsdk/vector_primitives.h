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
  double red, green, blue, alpha;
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
  VectorColor foreground, background;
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
  /* 0 */ KxResult (*pathStartNew)(void* context, const VectorColor* line, const VectorFill* fill);
  /* 1 */ KxResult (*pathFinishAndPaint)(void* context, const VectorColor* line, const VectorFill* fill);
  /* 2 */ KxResult (*pathCloseSubpath)(void* context);
  /* 3 */ KxResult (*pathSetLineWidth)(void* context, double width);
  /* 4 */ KxResult (*pathSetDash)(void* context, int32_t offset, int32_t count, const double* lengths);
  /* 5 */ KxResult (*pathMoveTo)(void* context, double x, double y);
  /* 6 */ KxResult (*pathLineTo)(void* context, double x, double y);
  /* 7 */ KxResult (*pathBezierTo)(void* context, double x, double y, double x1, double y1, double x2,
                                   double y2);
  /* 8 */ KxResult (*getTextSize)(void* context, const void* text, double fontSize, double* width);
  /* 9 */ KxResult (*getFontInfo)(void* context, double fontSize, double* ascent, double* descent,
                                  double* lineGap);
  /* 10 */ KxResult (*drawString)(void* context, const void* text, double x, double y, double fontSize,
                                  double angle, const double* strokeColor, const double* fillColor);
  /* 11 */ KxResult (*drawTextBox)(void* context, const char* text, double x, double y, double width,
                                   double height, int32_t alignment, double fontSize, const void* reserved,
                                   const double* color);
  /* 12 */ KxResult (*Rectangle)(void* context, double left, double top, double right, double bottom,
                                 const VectorColor* line, const VectorFill* fill);
  /* 13 */ KxResult (*openDocument)(void* context, uint32_t format, IOStream* stream, double width,
                                    double height, int32_t encoding);
  /* 14 */ KxResult (*closeDocument)(void* context);
  /* 15 */ VectorPlaceholder reserved15;
  /* 16 */ KxResult (*pathArcTo)(void* context, double x, double y, double radiusX, double radiusY,
                                 double rotation, int32_t largeArc, int32_t sweep);
  /* 17 */ KxResult (*pathArcTo_Alt)(void* context, double centerX, double centerY, double radiusX,
                                     double radiusY, double startAngle, double endAngle, int32_t direction);
  /* 18 */ VectorPlaceholder reserved18[5];
  /* 23 */ VectorPlaceholder SetAreaColors;
  /* 24 */ VectorPlaceholder SetLineColors;
  /* 25 */ VectorPlaceholder SetFontColors;
  /* 26 */ KxResult (*SetFont)(void* context, const void* faceName, double fontSize, const FontInst* font);
  /* 27 */ VectorPlaceholder Arc;
  /* 28 */ KxResult (*BeginObjectGroup)(void* context, uint16_t objectId, int16_t seriesId, int16_t groupId,
                                        const char* comment);
  /* 29 */ VectorPlaceholder reserved29[3];
  /* 32 */ VectorPlaceholder DrawText;
  /* 33 */ KxResult (*Ellipse)(void* context, double left, double top, double right, double bottom,
                               const VectorColor* line, const VectorFill* fill);
  /* 34 */ VectorPlaceholder ExtTextOut;
  /* 35 */ VectorPlaceholder reserved35[2];
  /* 37 */ KxResult (*GetClipRect)(void* context, double* left, double* top, double* right, double* bottom);
  /* 38 */ VectorColor (*GetPixel)(void* context);
  /* 39 */ VectorPlaceholder GetTextExtentPoint;
  /* 40 */ VectorPlaceholder reserved40;
  /* 41 */ VectorPlaceholder GetTextFace;
  /* 42 */ VectorPlaceholder reserved42;
  /* 43 */ VectorPlaceholder GetViewportExtEx;
  /* 44 */ VectorPlaceholder GetWindowExtEx;
  /* 45 */ VectorPlaceholder reserved45[9];
  /* 54 */ VectorPlaceholder RoundRect;
  /* 55 */ VectorPlaceholder reserved55[2];
  /* 57 */ KxResult (*SetClipRect)(void* context, double left, double top, double right, double bottom);
  /* 58 */ VectorPlaceholder reserved58[4];
  /* 62 */ VectorPlaceholder SetPixel;
  /* 63 */ VectorPlaceholder reserved63[4];
  /* 67 */ VectorPlaceholder SetViewportOrgEx;
  /* 68 */ VectorPlaceholder SetViewportExtEx;
  /* 69 */ VectorPlaceholder SetWindowOrgEx;
  /* 70 */ VectorPlaceholder SetWindowExtEx;
  /* 71 */ VectorPlaceholder reserved71;
} VectorDrawPrimitives;

KX_END_DECLS
