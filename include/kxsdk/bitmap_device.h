/** @file
 * The bitmap device. Given any other device, a function answers E00_FATAL_ERROR. */
#pragma once

#include "kxsdk/device.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** Answers a new bitmap device, or null. */
KX_API DrawEnv* DevBmp_AllocDevice(void);
/** Releases the device. */
KX_API KxResult DevBmp_FreeDevice(DrawEnv* device);
/** As kx_SetSize. */
KX_API KxResult DevBmp_SetSize(DrawEnv* device, int32_t width, int32_t height);
/** As kx_SetOutputFormat. */
KX_API KxResult DevBmp_SetOutputFormat(DrawEnv* device, uint32_t format);
/** As kx_SetBackgroundTransparency. */
KX_API KxResult DevBmp_SetBackgroundTransparency(DrawEnv* device, uint16_t transparency);
/** As kx_DrawBegin. */
KX_API KxResult DevBmp_DrawBegin(DrawEnv* device);
/** As kx_DrawEnd. */
KX_API KxResult DevBmp_DrawEnd(DrawEnv* device);
/** Draws the graph into a file. */
KX_API KxResult DevBmp_ExportToFile(GraphPtr graph, DrawEnv* device, const char* path);
/** Draws the graph into a new buffer. Release it with DevBmp_FreeMemory. */
KX_API KxResult DevBmp_ExportToMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);
/** Releases an exported buffer. Answers 0. */
KX_API KxResult DevBmp_FreeMemory(void* buffer);
/** Draws the graph into the `*size` bytes of `buffer` and stores how many it wrote. */
KX_API KxResult DevBmp_ExportToPassedMemory(GraphPtr graph, DrawEnv* device, void* buffer, uint32_t* size);
/** As kx_SetAntialiasing. */
KX_API KxResult DevBmp_SetAntialiasing(DrawEnv* device, uint16_t antialias);
/** As kx_SetQuality. */
KX_API KxResult DevBmp_SetQuality(DrawEnv* device, uint16_t quality);
/** As kx_SetProgressiveFormat. */
KX_API KxResult DevBmp_SetProgressiveFormat(DrawEnv* device, uint16_t progressive);
/** As kx_SetUseRGBpalette. */
KX_API KxResult DevBmp_SetUseRGBpalette(DrawEnv* device, uint16_t trueColor);
/** Sets the colours that a palette starts with: a count, then red, green and blue (0 to 255) for each. The
 * table stays the caller's; null is none. */
KX_API KxResult DevBmp_SetPalette(DrawEnv* device, const uint16_t* palette);

/* ---- The slots of the device's procedures table. Each has the arguments of the DeviceProcs member of its
 * name, with rectangles in device units where that says so. Outside an export they paint nothing and answer
 * as if they had. ---- */

/** The DeviceProcs::drawLine slot. */
KX_API KxResult DevBmp_DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2,
                                int16_t y2, KX_DRAW_IDS);
/** The DeviceProcs::drawRect slot, in device units. */
KX_API KxResult DevBmp_DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                                int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** The box is in virtual units. The corners stay square. */
KX_API KxResult DevBmp_DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                       const Rect* box, uint16_t cornerWidth, uint16_t cornerHeight,
                                       KX_DRAW_IDS);
/** The DeviceProcs::drawEllipse slot. */
KX_API KxResult DevBmp_DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                                   int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS);
/** The DeviceProcs::drawSlice slot. */
KX_API KxResult DevBmp_DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                                 const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS);
/** The DeviceProcs::drawSliceFace slot. */
KX_API KxResult DevBmp_DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* rim, int16_t depth, int16_t fillPercent,
                                     KX_DRAW_IDS);
/** The DeviceProcs::drawSliceCrust slot. */
KX_API KxResult DevBmp_DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                      const Rect* box, const Point* start, const Point* end, int16_t depth,
                                      int16_t fillPercent, KX_DRAW_IDS);
/** The DeviceProcs::drawSliceRing slot. */
KX_API KxResult DevBmp_DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                     const Rect* box, const Point* start, const Point* end, int16_t depth,
                                     int16_t fillPercent, KX_DRAW_IDS);
/** Draws nothing. */
KX_API KxResult DevBmp_DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                               const Point* end, KX_DRAW_IDS);
/** The DeviceProcs::drawPolygon slot. */
KX_API KxResult DevBmp_DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                   const FontInst* font, int16_t count, const Point16* points, KX_DRAW_IDS,
                                   uint16_t unused);
/** The DeviceProcs::drawPolyline slot. */
KX_API KxResult DevBmp_DrawPolyline(DrawEnv* env, const AreaInst* area, const LineInst* line,
                                    const FontInst* font, int16_t count, const Point16* points, KX_DRAW_IDS);
/** The DeviceProcs::drawLabel slot. */
KX_API KxResult DevBmp_DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                                 KX_LABEL_IDS);
/** The DeviceProcs::drawPara slot. */
KX_API KxResult DevBmp_DrawPara(DrawEnv* env, const FontInst* font, const AreaInst* area,
                                const LineInst* line, const Box* box, const char* text, KX_DRAW_IDS);
/** Answers 0. */
KX_API KxResult DevBmp_DrawCharacter(DrawEnv* env, uint16_t x, uint16_t y, uint8_t character);
/** Answers 0. */
KX_API KxResult DevBmp_DrawExtText(DrawEnv* env, uint16_t x, uint16_t y, uint16_t options, const Rect* box,
                                   const char* text, uint16_t length, const void* advances);
/** Answers 1 when the font's colour is drawn, else 0. */
KX_API KxResult DevBmp_SetFontColours(DrawEnv* env, const FontInst* font);
/** Answers 1 when the area is drawn, else 0; 0xFFFF for another kind of device. */
KX_API KxResult DevBmp_SetAreaColours(DrawEnv* env, const AreaInst* area);
/** Answers 1 when the line is drawn, else 0. */
KX_API KxResult DevBmp_SetLineColours(DrawEnv* env, const LineInst* line);
/** The DeviceProcs::setFont slot. */
KX_API KxResult DevBmp_SetFont(DrawEnv* env, const FontInst* font, uint16_t first, uint16_t second);
/** The DeviceProcs::isFontScalable slot. */
KX_API uint16_t DevBmp_IsFontScalable(DrawEnv* env);
/** The DeviceProcs::getStringDimensions slot. */
KX_API KxResult DevBmp_GetStringDimensions(DrawEnv* env, const FontInst* font, const char* text,
                                           uint16_t* width, uint16_t* height);
/** The DeviceProcs::get2DTextSize slot. */
KX_API KxResult DevBmp_Get2DTextSize(DrawEnv* env, const FontInst* font, const char* text,
                                     uint32_t widthLimit, uint16_t wrap, uint16_t lineBased, int32_t* width,
                                     int32_t* height);
/** The DeviceProcs::getFontMetricHeight slot. */
KX_API uint16_t DevBmp_GetFontMetricHeight(DrawEnv* env);
/** The DeviceProcs::getFontMetricAscender slot. */
KX_API uint16_t DevBmp_GetFontMetricAscender(DrawEnv* env);
/** The DeviceProcs::getFontMetricDescender slot. */
KX_API uint16_t DevBmp_GetFontMetricDescender(DrawEnv* env);
/** Answers 0. */
KX_API KxResult DevBmp_GenericFunction(DrawEnv* env, uint16_t code, void* first, void* second, void* third,
                                       void* fourth);
/** Copies out the clip in virtual units. Answers E00_INVALID_NULL_ARG outside an export. */
KX_API KxResult DevBmp_GetClipRect(DrawEnv* env, Rect* clip);
/** Clips to a rectangle in virtual units, cut to the canvas; null clips to the whole canvas. */
KX_API KxResult DevBmp_SetClipRect(DrawEnv* env, const Rect* clip);

/* ---- Effect blocks ---- */

/** Answers a new effect block with one empty entry, or null without memory. Release it with
 * DisposeSFXHandle. */
KX_API SFXHandle NewSFXHandle(void);
/** Releases an effect block; null is none. */
KX_API void DisposeSFXHandle(SFXHandle block);
/** Does nothing. */
KX_API void IsolateSFXHandle(SFXHandle block);

/** Moves the box's bottom to its top less the height of the text wrapped to its width, never below -16382.
 * Answers 1. */
KX_API uint16_t FitBoxHeightToText(DrawEnv* env, const FontInst* font, const char* text, Box* box);

/* ---- Text ---- */

/** Answers the glyphs of the current face for a stacked text, in drawing order: `count` holds the room of
 * both arrays on entry (512) and the number written on return; a glyph whose flag has the value 2 is
 * skipped. `size` is in device pixels, `style` 1 bold, 2 italic, 4 underline, 8 strike-out. The answer is not
 * read. */
typedef uint16_t (*DevBmpTextCallback)(void* context, const char* family, double size, uint16_t style,
                                       const char* text, uint32_t* count, double unused, uint32_t* glyphs,
                                       uint32_t* flags);
/** Installs the hook for the device's stacked text; null removes it. */
KX_API KxResult DevBmp_InitFTCallbacks(DrawEnv* device, DevBmpTextCallback hook, void* context);

/** Copies `source` into `target`, inset by `inset` on every side for the frame styles 2, 4 and 5. Answers 0.
 */
KX_API KxResult InsetForFancyRect(DrawEnv* env, const Rect* source, Rect* target, const FancyBoxInfo* frame,
                                  uint16_t inset);
/** As DevBmp_GetStringDimensions, in virtual units. */
KX_API void GetVirtGIStringSize(DrawEnv* env, const FontInst* font, const char* text, uint16_t* width,
                                uint16_t* height);

/** The font of the RGBA text calls. */
typedef struct KxTextFont {
  /** The face name, NUL-terminated. */
  char faceName[32];
  uint8_t bold;   /**< The family byte that the font aliases consult. */
  uint8_t italic; /**< The character-set byte that the font aliases consult. */
  uint16_t style; /**< 1 bold, 2 italic, 4 underline, 8 strike-out. */
} KxTextFont;

/**
 * Draws UTF-8 text into the host's `width` x `height` RGBA pixels (red, green, blue, transparency), its line
 * centred on the row y; alignment 0 starts it at x, 1 centres it on x and 2 ends it there. `size` is in
 * hundredths of a pixel; `color` holds red, green and blue in their high bytes. Size the device first.
 * Answers 0, E00_MEM_ERROR or the code of the label drawing.
 */
KX_API KxResult kx_drawText_RawRGBA(DrawEnv* device, uint8_t* pixels, int16_t width, int16_t height,
                                    int16_t x, int16_t y, const KxTextFont* font, uint16_t style,
                                    int16_t alignment, int16_t smoothing, int16_t size, const uint16_t* color,
                                    const char* text);
/** Stores the leading, ascent and descent in hundredths of a pixel; each pointer may be null. */
KX_API KxResult kx_getTextMetrics(DrawEnv* device, const KxTextFont* font, uint16_t unused, int16_t size,
                                  uint16_t* leading, uint16_t* ascent, uint16_t* descent);
/** Answers the width of the text in pixels, or 8 when the font look cannot be made. */
KX_API uint16_t kx_getTextWidth(DrawEnv* device, const KxTextFont* font, uint16_t unused, int16_t size,
                                const char* text);

KX_END_DECLS
