/** @file
 * The table of procedures that makes a kind of device, and the records that travel with a drawing call. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/geometry.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/**
 * The identity that ends a drawing call: the element that the shape shows, and bytes that its detection node
 * keeps. KX_OBJ_NONE is drawn but never detected; a negated object id is detected but not drawn.
 */
#define KX_DRAW_IDS uint16_t object, int16_t series, int16_t group, const void *extra, uint16_t extraSize

/** As KX_DRAW_IDS for a label, whose extra data the device writes to when it is a LabelPlacement. */
#define KX_LABEL_IDS uint16_t object, int16_t series, int16_t group, void *extra, uint16_t extraSize

/** Where a label goes, in device units (28 bytes). Extra data of exactly this size replaces a label's box. */
typedef struct LabelPlacement {
  Point anchor;  /**< The centre of rotation. */
  Rect box;      /**< A device may replace it by the box that the text took. */
  uint16_t wrap; /**< Not 0: lines break at the box's width. */
  /** Not 0: a label of several lines sets them this many device units apart, top to top; 0: each line as high
   * as the device's own line of the font. */
  uint16_t linePitch;
} LabelPlacement;

/** The record in which a text is split into lines; the devices' text code fills it. */
KX_OPAQUE(WrapInfo);

/** What a device measures of one character, in device units (40 bytes). */
typedef struct CharMetrics {
  /** The advance to the next character. */
  double advance;
  double leadingBearing; /**< Added before the first visible character of a line. */
  double trailingExtent; /**< Added after a visible character to give the line's width. */
  /** The height above the baseline. */
  double ascent, descent;
  /** @var CharMetrics::descent
   * The depth below it. */
} CharMetrics;

/**
 * What a kind of device can do. A null slot is skipped. Each slot has the arguments of the function of
 * kxsdk/drawing.h that calls it, where they are described.
 */
typedef struct DeviceProcs {
  /** DrawLine. */
  KxResult (*drawLine)(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                       KX_DRAW_IDS);
  /** In device units, except in the detect table. */
  KxResult (*drawRect)(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left, int16_t top,
                       int16_t right, int16_t bottom, KX_DRAW_IDS);
  /** DrawRoundedRect. */
  KxResult (*drawRoundedRect)(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              uint16_t cornerWidth, uint16_t cornerHeight, KX_DRAW_IDS);
  /** DrawEllipse. */
  KxResult (*drawEllipse)(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left, int16_t top,
                          int16_t right, int16_t bottom, KX_DRAW_IDS);
  /** DrawSlice. */
  KxResult (*drawSlice)(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                        const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS);
  /** DrawSliceFace. */
  KxResult (*drawSliceFace)(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                            const Point* rim, int16_t depth, int16_t fillPercent, KX_DRAW_IDS);
  /** DrawSliceCrust. */
  KxResult (*drawSliceCrust)(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                             const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                             KX_DRAW_IDS);
  /** DrawSliceRing. */
  KxResult (*drawSliceRing)(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                            const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                            KX_DRAW_IDS);
  /** DrawArc. */
  KxResult (*drawArc)(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                      const Point* end, KX_DRAW_IDS);
  /** DrawPolygon. */
  KxResult (*drawPolygon)(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                          int16_t count, const Point16* points, KX_DRAW_IDS, uint16_t unused);
  /** DrawPolyline. */
  KxResult (*drawPolyline)(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                           int16_t count, const Point16* points, KX_DRAW_IDS);
  /** DrawLabel. */
  KxResult (*drawLabel)(DrawEnv* env, const FontInst* font, const Box* box, const char* text, KX_LABEL_IDS);
  /** Reserved; never called. */
  void (*reserved)(void);
  /** DrawPara. */
  KxResult (*drawPara)(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* line,
                       const Box* box, const char* text, KX_DRAW_IDS);
  /** DrawRotLabel. */
  KxResult (*drawRotLabel)(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                           uint16_t first, uint16_t second, KX_DRAW_IDS);
  /** DrawCharacter. */
  KxResult (*drawCharacter)(DrawEnv* env, uint16_t x, uint16_t y, uint8_t character);
  /** DrawExtText. */
  KxResult (*drawExtText)(DrawEnv* env, uint16_t x, uint16_t y, uint16_t options, const Rect* box,
                          const char* text, uint16_t length, const void* advances);
  /** SetFontColors. */
  KxResult (*setFontColors)(DrawEnv* env, const FontInst* font);
  /** SetAreaColors. */
  KxResult (*setAreaColors)(DrawEnv* env, const AreaInst* area);
  /** SetLineColors. */
  KxResult (*setLineColors)(DrawEnv* env, const LineInst* line);
  /** SetFont. */
  KxResult (*setFont)(DrawEnv* env, const FontInst* font, uint16_t first, uint16_t second);
  /** IsFontScalable. */
  uint16_t (*isFontScalable)(DrawEnv* env);
  /** GetStringDimensions. */
  KxResult (*getStringDimensions)(DrawEnv* env, const FontInst* font, const char* text, uint16_t* width,
                                  uint16_t* height);
  /** `lineBased` is 1 from Get2DTextSize and 0 from Get2DTextExactSize. */
  KxResult (*get2DTextSize)(DrawEnv* env, const FontInst* font, const char* text, uint32_t widthLimit,
                            uint16_t wrap, uint16_t lineBased, int32_t* width, int32_t* height);
  /** GetFontMetricHeight. */
  uint16_t (*getFontMetricHeight)(DrawEnv* env);
  /** GetFontMetricAscender. */
  uint16_t (*getFontMetricAscender)(DrawEnv* env);
  /** GetFontMetricDescender. */
  uint16_t (*getFontMetricDescender)(DrawEnv* env);
  /** DrawBegin. */
  KxResult (*drawBegin)(DrawEnv* env);
  /** DrawEnd. */
  KxResult (*drawEnd)(DrawEnv* env);
  /** GenericDrawFunction. */
  KxResult (*genericFunction)(DrawEnv* env, uint16_t code, void* first, void* second, void* third,
                              void* fourth);
  /** GetClipRect. */
  KxResult (*getClipRect)(DrawEnv* env, Rect* clip);
  /** SetClipRect. */
  KxResult (*setClipRect)(DrawEnv* env, const Rect* clip);
  /** DrawPath and DrawPathDevice, in device units. */
  KxResult (*drawPath)(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                       const PathElement* elements, uint16_t object, int16_t series, int16_t group);
  /** SetClipPath. */
  KxResult (*setClipPath)(DrawEnv* env, uint16_t count, const PathElement* elements);
  /** IsPointOnPathDevice. */
  KxResult (*isPointOnPath)(DrawEnv* env, const AreaInst* area, const LineInst* line, const fPoint2D* point,
                            uint16_t count, const PathElement* elements, uint16_t object, int16_t series,
                            int16_t group);
} DeviceProcs;

/**
 * Answers a new draw environment that draws through `procs`, which must outlive it, or null without memory.
 * Null stands for the empty table. Release it with DevGen_FreeDevice.
 */
KX_API DrawEnv* DevGen_AllocDevice(const DeviceProcs* procs);

/** Releases a draw environment. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult DevGen_FreeDevice(DrawEnv* env);

/** Answers the table without any procedure. A device made with it only detects. */
KX_API const DeviceProcs* DevGen_GetEmptyProcs(void);

KX_END_DECLS
