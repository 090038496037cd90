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
  /** The offset to the right, in virtual units. */
  int16_t offsetX, offsetY;
  /** @var GaugeDropShadowInst::offsetY
   * The offset downwards, in virtual units. */
  /** The red part of the colour, 0 to 65535. */
  uint16_t red, green, blue;
  /** @var GaugeDropShadowInst::green
   * The green part. */
  /** @var GaugeDropShadowInst::blue
   * The blue part. */
} GaugeDropShadowInst;

/** A FancyBoxInfo (4 bytes). */
typedef struct GaugeFancyBoxInfo {
  /** FancyBoxInfo::outline. */
  uint16_t outline;
  /** FancyBoxInfo::style. */
  uint16_t style;
} GaugeFancyBoxInfo;

/** A compact AreaInst (20 bytes). */
typedef struct GaugeAreaInst {
  /** The red part of the colour, 0 to 65535. */
  uint16_t red, green, blue, opacity;
  /** @var GaugeAreaInst::green
   * The green part. */
  /** @var GaugeAreaInst::blue
   * The blue part. */
  /** @var GaugeAreaInst::opacity
   * The opacity, 0 to 65535. */
  /** The pattern of the fill. */
  int16_t pattern;
  /** The drop shadow of the area. */
  GaugeDropShadowInst shadow;
} GaugeAreaInst;

/** A compact LineInst (12 bytes). */
typedef struct GaugeLineInst {
  /** The red part of the colour, 0 to 65535. */
  uint16_t red, green, blue, opacity;
  /** @var GaugeLineInst::green
   * The green part. */
  /** @var GaugeLineInst::blue
   * The blue part. */
  /** @var GaugeLineInst::opacity
   * The opacity, 0 to 65535. */
  /** The dash style. */
  uint16_t dashStyle;
  /** The width of the line. */
  uint16_t width;
} GaugeLineInst;

/** A compact FontInst (136 bytes). */
typedef struct GaugeFontInst {
  /** FontInst::size: the height in virtual units. */
  int16_t size;
  /** FontInst::angle: degrees, with KX_TEXT_TURNED_BY_ANGLE. */
  int16_t angle;
  /** FontInst::hAlign. */
  uint16_t hAlign;
  /** FontInst::vAlign. */
  uint16_t vAlign;
  /** FontInst::family. */
  uint16_t family;
  /** FontInst::charSet. */
  uint16_t charSet;
  /** The face name, NUL-terminated, at most 63 bytes. */
  char faceName[64];
  /** FontInst::shadow. */
  GaugeDropShadowInst shadow;
  /** FontInst::stored580, kept as it is. */
  uint16_t stored580;
  /** FontInst::fancyBox. */
  GaugeFancyBoxInfo fancyBox;
  /** FontInst::background: the fill of the fancy box. */
  GaugeAreaInst background;
  /** FontInst::border: the outline of the fancy box. */
  GaugeLineInst border;
  /** FontInst::pointSize: hundredths of a point. */
  uint16_t pointSize;
  /** FontInst::stored606, kept as it is. */
  uint16_t stored606;
  /** The red part of the text's colour, 0 to 65535. */
  uint16_t red, green, blue, opacity;
  /** @var GaugeFontInst::green
   * The green part. */
  /** @var GaugeFontInst::blue
   * The blue part. */
  /** @var GaugeFontInst::opacity
   * The opacity, 0 to 65535. */
} GaugeFontInst;

/** An AdvFormatStruct whose last text starts six bytes later (512 bytes). */
typedef struct GaugeAdvFormatStruct {
  /** AdvFormatStruct::category. */
  uint32_t category, leadingZero, decimals, grouping, negativeOrder;
  /** @var GaugeAdvFormatStruct::leadingZero
   * AdvFormatStruct::leadingZero. */
  /** @var GaugeAdvFormatStruct::decimals
   * AdvFormatStruct::decimals. */
  /** @var GaugeAdvFormatStruct::grouping
   * AdvFormatStruct::grouping. */
  /** @var GaugeAdvFormatStruct::negativeOrder
   * AdvFormatStruct::negativeOrder. */
  /** AdvFormatStruct::exponent. */
  char exponent[3], decimalSeparator[5], thousandsSeparator[5];
  /** @var GaugeAdvFormatStruct::decimalSeparator
   * AdvFormatStruct::decimalSeparator. */
  /** @var GaugeAdvFormatStruct::thousandsSeparator
   * AdvFormatStruct::thousandsSeparator. */
  /** AdvFormatStruct::currencyDecimals. */
  uint32_t currencyDecimals, currencyGrouping, negativeCurrencyOrder, positiveCurrencyOrder;
  /** @var GaugeAdvFormatStruct::currencyGrouping
   * AdvFormatStruct::currencyGrouping. */
  /** @var GaugeAdvFormatStruct::negativeCurrencyOrder
   * AdvFormatStruct::negativeCurrencyOrder. */
  /** @var GaugeAdvFormatStruct::positiveCurrencyOrder
   * AdvFormatStruct::positiveCurrencyOrder. */
  /** AdvFormatStruct::currencySymbol. */
  char currencySymbol[5], currencyDecimalSeparator[5], currencyThousandsSeparator[5];
  /** @var GaugeAdvFormatStruct::currencyDecimalSeparator
   * AdvFormatStruct::currencyDecimalSeparator. */
  /** @var GaugeAdvFormatStruct::currencyThousandsSeparator
   * AdvFormatStruct::currencyThousandsSeparator. */
  /** AdvFormatStruct::timePattern. */
  char timePattern[32], datePattern[32];
  /** @var GaugeAdvFormatStruct::datePattern
   * AdvFormatStruct::datePattern. */
  /** AdvFormatStruct::prefix. */
  char prefix[20], suffix[20], storedText1[20], negativeInRed[20], storedText2[20];
  /** @var GaugeAdvFormatStruct::suffix
   * AdvFormatStruct::suffix. */
  /** @var GaugeAdvFormatStruct::storedText1
   * AdvFormatStruct::storedText1. */
  /** @var GaugeAdvFormatStruct::negativeInRed
   * AdvFormatStruct::negativeInRed. */
  /** @var GaugeAdvFormatStruct::storedText2
   * AdvFormatStruct::storedText2. */
  /** AdvFormatStruct::percentSign. */
  uint16_t percentSign;
  /** AdvFormatStruct::divisor. */
  double divisor;
  /** AdvFormatStruct::absolute. */
  uint16_t absolute;
  /** Reserved: the six bytes by which the last text is later than in AdvFormatStruct. */
  uint8_t unused[6];
  /** AdvFormatStruct::storedLongText. */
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
