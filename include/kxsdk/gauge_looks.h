/** @file
 * The compact looks that hosts keep for their gauges, and their converters.
 *
 * A converter writes only the fields that the compact record has, and answers 0, or E00_INVALID_NULL_ARG.
 * It reads no text beyond its field and terminates every text that it writes. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/format.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** The offset and the colour of a DropShadowInst (10 bytes). */
typedef struct GaugeDropShadowInst {
  int16_t offsetX, offsetY;
  uint16_t red, green, blue;
} GaugeDropShadowInst;

/** A FancyBoxInfo (4 bytes). */
typedef struct GaugeFancyBoxInfo {
  uint16_t outline;
  uint16_t style;
} GaugeFancyBoxInfo;

/** A compact AreaInst (20 bytes). */
typedef struct GaugeAreaInst {
  uint16_t red, green, blue, opacity;
  int16_t pattern;
  GaugeDropShadowInst shadow;
} GaugeAreaInst;

/** A compact LineInst (12 bytes). */
typedef struct GaugeLineInst {
  uint16_t red, green, blue, opacity;
  uint16_t dashStyle;
  uint16_t width;
} GaugeLineInst;

/** A compact FontInst (136 bytes). */
typedef struct GaugeFontInst {
  int16_t size;
  int16_t angle;
  uint16_t hAlign;
  uint16_t vAlign;
  uint16_t family;
  uint16_t charSet;
  char faceName[64];
  GaugeDropShadowInst shadow;
  uint16_t stored580;
  GaugeFancyBoxInfo fancyBox;
  GaugeAreaInst background;
  GaugeLineInst border;
  uint16_t pointSize;
  uint16_t stored606;
  uint16_t red, green, blue, opacity;
} GaugeFontInst;

/** An AdvFormatStruct whose last text starts six bytes later (512 bytes). */
typedef struct GaugeAdvFormatStruct {
  uint32_t category, leadingZero, decimals, grouping, negativeOrder;
  char exponent[3], decimalSeparator[5], thousandsSeparator[5];
  uint32_t currencyDecimals, currencyGrouping, negativeCurrencyOrder, positiveCurrencyOrder;
  char currencySymbol[5], currencyDecimalSeparator[5], currencyThousandsSeparator[5];
  char timePattern[32], datePattern[32];
  char prefix[20], suffix[20], storedText1[20], negativeInRed[20], storedText2[20];
  uint16_t percentSign;
  double divisor;
  uint16_t absolute;
  uint8_t unused[6];
  char storedLongText[256];
} GaugeAdvFormatStruct;

/** Sets an area's colour, opacity, pattern and shadow. */
KX_API KxResult InitAreaInstFromGaugeAreaInst(AreaInst* target, const GaugeAreaInst* source);
/** Makes the compact form of an area. */
KX_API KxResult InitGaugeAreaInstFromAreaInst(GaugeAreaInst* target, const AreaInst* source);
/** Sets a line's colour, opacity, dash style and width. */
KX_API KxResult InitLineInstFromGaugeLineInst(LineInst* target, const GaugeLineInst* source);
/** Makes the compact form of a line. */
KX_API KxResult InitGaugeLineInstFromLineInst(GaugeLineInst* target, const LineInst* source);
/** Sets a shadow's offset and colour. */
KX_API KxResult InitDropShadowInstFromGaugeDropShadowInst(DropShadowInst* target,
                                                          const GaugeDropShadowInst* source);
/** Makes the compact form of a shadow. */
KX_API KxResult InitGaugeDropShadowInstFromDropShadowInst(GaugeDropShadowInst* target,
                                                          const DropShadowInst* source);
/** Sets a frame's outline and style. */
KX_API KxResult InitFancyBoxInfoFromGaugeFancyBoxInfo(FancyBoxInfo* target, const GaugeFancyBoxInfo* source);
/** Makes the compact form of a frame. */
KX_API KxResult InitGaugeFancyBoxInfoFromFancyBoxInfo(GaugeFancyBoxInfo* target, const FancyBoxInfo* source);
/** Sets a font, which gets its own copy of the face name in place of the old one. `graph` is not read.
 * Without memory it answers E00_MEM_ERROR and changes nothing. */
KX_API KxResult InitFontInstFromGaugeFontInst(Graph* graph, FontInst* target, const GaugeFontInst* source);
/** Makes the compact form of a font, with at most 63 bytes of its face name. `graph` is not read. */
KX_API KxResult InitGaugeFontInstFromFontInst(Graph* graph, GaugeFontInst* target, const FontInst* source);
/** Sets every field of a number format. */
KX_API KxResult InitAdvFormatStructFromGaugeAdvFormatStruct(AdvFormatStruct* target,
                                                            const GaugeAdvFormatStruct* source);
/** Makes the gauge form of a number format. */
KX_API KxResult InitGaugeAdvFormatStructFromAdvFormatStruct(GaugeAdvFormatStruct* target,
                                                            const AdvFormatStruct* source);

KX_END_DECLS
