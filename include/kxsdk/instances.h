/** @file
 * The looks that everything is drawn with: an area for fills, a line for strokes, a font for text.
 *
 * An instance owns its effect blocks and face names, which are tracked blocks. Copy one with CopyArea,
 * CopyLine or CopyFont; a copy made by assignment only borrows them. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/effect_block.h"

KX_BEGIN_DECLS

/** ColorInst::kind. */
enum { KX_COLOR_PLAIN = 0, KX_COLOR_EFFECT = 1 };

/** ColorInst::colorIndex. With any other value the channels apply as they are. */
enum {
  /** The channels were given directly. */
  KX_COLOR_INDEX_DIRECT = 0,
  /** The index of the stock black of texts and user areas. */
  KX_COLOR_INDEX_BLACK = 255,
  /** This index plus i stands for entry i of the graph's colour scheme. */
  KX_COLOR_INDEX_SCHEME = 1000,
  /** The engine computed the channels. */
  KX_COLOR_INDEX_COMPUTED = 8888,
  /** No colour: a plain colour with this index is not drawn. */
  KX_COLOR_INDEX_NONE = 9999
};

/** ColorInst::shadeState. */
enum { KX_SHADE_LOCKED = 1, KX_SHADE_APPLIED = 65534, KX_SHADE_NONE = 65535 };

enum {
  KX_COLOR_SCHEME_SIZE = 32,
  /** The least opacity that lets nothing through. */
  KX_OPAQUE_ALPHA = 255
};

/** A colour or an effect fill (32 bytes). */
typedef struct ColorInst {
  uint16_t kind;
  EffectBlock* effect;
  uint16_t shadeState;
  uint16_t colorIndex;
  uint16_t red, green, blue; /**< 0 to 65535; raster output takes the high byte. */
  uint16_t opacity;          /**< 0 not drawn, 1 to 254 translucent, 255 and above opaque. */
} ColorInst;

/** A drop shadow, which is on when either offset is nonzero (18 bytes). */
typedef struct DropShadowInst {
  int16_t offsetX, offsetY; /**< Virtual units, to the right and downwards. */
  uint16_t red, green, blue;
  uint16_t effectWord; /**< Draws nothing; with `effectSize` it counts for AreVisualizeEffectUsed. */
  uint16_t opacity;
  int16_t effectSize;
  uint16_t storedPercent;
} DropShadowInst;

/** BevelInst::kind. */
enum {
  KX_BEVEL_NONE = 0,
  KX_BEVEL_GRADIENT_FACES = 1,
  KX_BEVEL_FLAT_FACES = 2,
  KX_BEVEL_DONUT = 3,
  KX_BEVEL_SPHERE = 4
};

/** Light and shade laid over a filled shape (12 bytes). */
typedef struct BevelInst {
  int16_t lightAngle; /**< Degrees. */
  int16_t intensity;  /**< Percent. */
  int16_t depth;      /**< Percent. */
  uint32_t kind;
} BevelInst;

/** A line's glow, which is kept but which no device paints (12 bytes). */
typedef struct GlowInst {
  uint16_t on;
  uint16_t size;
  uint16_t stored;
  uint16_t red, green, blue;
} GlowInst;

/** FancyBoxInfo::outline. */
enum { KX_OUTLINE_RECTANGLE = 0, KX_OUTLINE_ROUNDED = 1, KX_OUTLINE_OCTAGON = 2 };

/** FancyBoxInfo::style. */
enum {
  KX_FRAME_NONE = 0,
  KX_FRAME_PLAIN = 1,
  KX_FRAME_DOUBLE = 2,
  /** Raised on a rectangle, a plain outline otherwise; the text keeps the whole box. */
  KX_FRAME_RAISED_UNINSET = 3,
  KX_FRAME_RAISED = 4,
  KX_FRAME_SUNKEN = 5,
  /** Raised by a band half as wide, on a rectangle only; the text keeps the whole box. */
  KX_FRAME_THIN_RAISED = 6,
  /** This and the next follow the graph's bevel depth and angle. */
  KX_FRAME_BEVEL_RAISED = 7,
  KX_FRAME_BEVEL_SUNKEN = 8
};

/** The frame behind a text or a legend (4 bytes). */
typedef struct FancyBoxInfo {
  uint16_t outline;
  uint16_t style;
} FancyBoxInfo;

/** A fill (72 bytes). */
typedef struct AreaInst {
  ColorInst color;
  int16_t pattern; /**< 0 solid; 1 to 60 over `patternBackground`; negative: that pattern over nothing. */
  RGB16 patternBackground;
  DropShadowInst shadow;
  BevelInst bevel;
} AreaInst;

/** The low byte of LineInst::endStyle. */
enum { KX_CAP_BUTT = 0, KX_CAP_ROUND = 1, KX_CAP_SQUARE = 2 };

/** The high byte of LineInst::endStyle. */
enum { KX_JOIN_ROUND = 0, KX_JOIN_MITER = 1, KX_JOIN_BEVEL = 2 };

/** A stroke (56 bytes). */
typedef struct LineInst {
  ColorInst color;
  uint16_t width;      /**< Virtual units. */
  uint16_t dashStyle;  /**< 0 solid, 1 to 15 a dash pattern. */
  uint16_t pointWidth; /**< Hundredths of a point; the master of `width` while sizes are in points. */
  uint16_t endStyle;
  GlowInst glow;
} LineInst;

/** FontInst::hAlign. */
enum { KX_TEXT_LEFT = 0, KX_TEXT_CENTER = 1, KX_TEXT_RIGHT = 2 };

/** FontInst::vAlign. */
enum { KX_TEXT_TOP = 0, KX_TEXT_MIDDLE = 1, KX_TEXT_BOTTOM = 2 };

/** The bits of FontInst::style. */
enum { KX_FONT_BOLD = 1, KX_FONT_ITALIC = 2, KX_FONT_UNDERLINE = 4, KX_FONT_STRIKE_OUT = 8 };

/** FontInst::orientation; 0 is level too. Turns are counter-clockwise. */
enum {
  KX_TEXT_LEVEL = 1,
  KX_TEXT_STACKED = 2,
  KX_TEXT_TURNED_90 = 8,
  KX_TEXT_TURNED_180 = 16,
  KX_TEXT_TURNED_270 = 32,
  KX_TEXT_TURNED_45 = 64,
  KX_TEXT_TURNED_315 = 128,
  KX_TEXT_TURNED_BY_ANGLE = 256
};

/** A font's second face, which is only stored. */
typedef struct SecondFace {
  uint16_t family, charSet, flags;
  char* name;
} SecondFace;

/** A text's look (248 bytes). */
typedef struct FontInst {
  ColorInst color;
  uint16_t fitMode; /**< Written by the best fit, never read. */
  int16_t size;     /**< Height in virtual units; the absolute value counts. */
  int16_t angle;    /**< Degrees, with KX_TEXT_TURNED_BY_ANGLE. */
  uint16_t hAlign;
  uint16_t vAlign;
  uint16_t storedA6;
  int16_t sizeLimit; /**< When negative, its magnitude caps a fitted size. Tables keep a row height here. */
  uint16_t style;
  uint16_t changed; /**< 1 once the face or the size was set. */
  uint16_t orientation;
  uint16_t family;  /**< With `charSet`, a key of the font aliases and of a document's font table. */
  uint16_t charSet; /**< 128 and 129 are double-byte sets. */
  DropShadowInst shadow;
  uint16_t stored580;
  uint16_t stored600[3];
  FancyBoxInfo fancyBox;
  AreaInst background; /**< Fill of the fancy box. */
  LineInst border;     /**< Outline of the fancy box. */
  uint16_t pointSize;  /**< Hundredths of a point; the master of `size` while sizes are in points. */
  uint16_t stored606;
  char* faceName; /**< Null is drawn as "Arial". */
  SecondFace secondFace;
} FontInst;

/** A face as attributes and documents carry it (36 bytes). */
typedef struct FontNameInfo {
  char name[32];
  uint8_t family;
  uint8_t charSet;
  uint16_t orientation;
} FontNameInfo;

/** Answers a new opaque area of a random dark colour, or null. Release it with FreeAreaInst. */
KX_API AreaInst* AllocAreaInst(void);

/** Answers a new white line of width 1, or null. Release it with FreeLineInst. */
KX_API LineInst* AllocLineInst(void);

/** Answers a new black "Arial" of size 240, or null. Release it with FreeFontInst. */
KX_API FontInst* AllocFontInst(void);

/** Answers an independent copy, or null for a null source or without memory.
 * The copy of a plain colour has no effect block. */
KX_API AreaInst* AllocCloneAreaInst(const AreaInst* source);

/** As AllocCloneAreaInst, for a line. */
KX_API LineInst* AllocCloneLineInst(const LineInst* source);

/** Answers an independent copy, or null for a null source or without memory. */
KX_API FontInst* AllocCloneFontInst(const FontInst* source);

/** Releases an allocated area with its effect block. Null is none. */
KX_API void FreeAreaInst(AreaInst* area);

/** Releases an allocated line with its effect block. Null is none. */
KX_API void FreeLineInst(LineInst* line);

/** Releases an allocated font with its face names and its three effect blocks. Null is none. */
KX_API void FreeFontInst(FontInst* font);

/** Releases the colour's effect block, whatever its kind says, and forgets it. */
KX_API void FreeColorInstSFX(ColorInst* color);

/** Makes `target` an independent copy of `source`, releasing what it owned. Does nothing when either is null.
 * Answers 0, or E00_MEM_ERROR when the copy had to do without a block: that colour is then plain. */
KX_API KxResult CopyArea(AreaInst* target, const AreaInst* source);

/** As CopyArea, for lines. */
KX_API KxResult CopyLine(LineInst* target, const LineInst* source);

/** As CopyArea, for fonts. */
KX_API KxResult CopyFont(FontInst* target, const FontInst* source);

/** Copies out red, green and blue. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult GetDNColor(uint16_t rgb[3], const ColorInst* color);

/** Makes the colour plain with these channels and leaves its colour index.
 * Answers 0; 1 without a change for an unknown kind; or E00_INVALID_NULL_ARG. */
KX_API KxResult SetDNColor(ColorInst* color, const uint16_t rgb[3]);

/** Reads an entry of the graph's colour scheme. Answers 0, E00_RANGE_ERROR or E00_INVALID_NULL_ARG. */
KX_API KxResult Scheme_GetEntry(GraphPtr graph, uint16_t index, uint16_t* red, uint16_t* green,
                                uint16_t* blue);

/** Writes an entry of the graph's colour scheme. Answers 0, E00_RANGE_ERROR or E00_INVALID_NULL_ARG. */
KX_API KxResult Scheme_SetEntry(GraphPtr graph, uint16_t index, uint16_t red, uint16_t green, uint16_t blue);

/** Gives a colour whose index names an entry of `scheme` (KX_COLOR_SCHEME_SIZE colours) that entry's
 * channels. Answers 0, E00_RANGE_ERROR for any other index, or E00_INVALID_NULL_ARG. */
KX_API KxResult Scheme_UpdateColorInst(ColorInst* color, const ColorInst* scheme);

/** What DarkenColor keeps of a colour for RestoreDarkenColors (22 bytes). */
typedef struct DarkenSave {
  uint16_t red, green, blue;
  uint16_t shadeState;
  uint16_t colorIndex;
  RGB16 gradientFrom, gradientTo; /**< Of an angled gradient that is the colour's first effect. */
} DarkenSave;

/**
 * Shades a colour for a moment: moves its channels, and those of an angled gradient that is its first effect,
 * towards black by `percent` (towards white when negative) after resolving a scheme colour of `graph`, and
 * marks them computed. Percent 0 and a colour without colour change no channel. `save` keeps the old words.
 */
KX_API void DarkenColor(GraphPtr graph, ColorInst* color, int16_t percent, DarkenSave* save);

/** Gives a colour back what DarkenColor kept in `save`. */
KX_API void RestoreDarkenColors(GraphPtr graph, ColorInst* color, const DarkenSave* save);

KX_END_DECLS
