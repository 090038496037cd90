/** @file
 * Gradient and picture fills: the block that a colour owns, and the descriptor that hosts exchange. */
#pragma once

#include "kxsdk/base.h"

/** The kinds of EffectEntry and EffectDescriptor. Documents keep other kinds too, which nothing paints. */
enum {
  KX_EFFECT_NONE = 0,
  KX_EFFECT_PRESET_GRADIENT = 3,
  KX_EFFECT_PICTURE = 4,
  /** As KX_EFFECT_PICTURE, but the picture does not enter the graph's picture table: it is read again at each
   * drawing and not judged when it is set, so a file that is missing or does not decode leaves the area its
   * plain colour. Every device reads it from its bytes when it has them, else from the RAM file of its name,
   * else from the disk file. */
  KX_EFFECT_LINKED_PICTURE = 6,
  /** Has the settings of a picture and is only stored. */
  KX_EFFECT_STORED_PICTURE = 12,
  /** Has 16 bytes of settings and is only stored. */
  KX_EFFECT_STORED_WORDS = 13,
  KX_EFFECT_ANGLED_GRADIENT = 14,
  KX_EFFECT_STOP_GRADIENT = 15,
  /** Never in a descriptor. */
  KX_EFFECT_LONG_NAME_PICTURE = 16,
  /** As the first word of a value given for an area: removes its effect. */
  KX_EFFECT_REMOVE = 9999
};

/** PresetGradient::band: the repeating bands go on beyond the ends, the mirrored ones run there and back. */
enum { KX_BAND_REPEATED = 2, KX_BAND_MIRRORED = 3, KX_BAND_REPEATED_MIRRORED = 4 };

/** Two colours in one of the fixed directions (22 bytes). */
typedef struct PresetGradient {
  /** The first colour. */
  RGB16 from, to;
  /** @var PresetGradient::to
   * The last colour. */
  /** Kept as they are. */
  uint16_t stored[2];
  int16_t band; /**< A KX_BAND_ constant, or anything else for one plain band. */
  /** 1 to 8 linear, from the first colour at the top (7), bottom (2), left (4) or right (5), or at the top
   * left (6), top right (8), bottom left (1) or bottom right (3) corner to the second at the opposite side or
   * corner; 9 to 13 radial. */
  int16_t direction;
  /** Kept as it is. */
  uint16_t storedLast;
} PresetGradient;

/** Two colours at any angle or round any centre (24 bytes). */
typedef struct AngledGradient {
  /** The colour at the start. */
  RGB16 from, to;
  /** @var AngledGradient::to
   * The colour at the end. */
  /** The centre across, in percent of the shape's box. */
  int16_t centerX, centerY; /**< Percent of the shape's box. */
  int16_t angle;            /**< Degrees. */
  /** Kept as they are. */
  uint16_t stored[2];
  int16_t style; /**< 1 to 8 and 14 linear, 9 to 13 radial. */
} AngledGradient;

/** GradientRecord::kind. */
enum { KX_GRADIENT_BETWEEN_POINTS = 0, KX_GRADIENT_AT_ANGLE = 1, KX_GRADIENT_RADIAL = 2 };

/** GradientRecord::units. */
enum { KX_GRADIENT_BOX_FRACTIONS = 0, KX_GRADIENT_VIRTUAL_UNITS = 1, KX_GRADIENT_DEVICE_UNITS = 2 };

enum { KX_GRADIENT_MAX_STOPS = 10, KX_GRADIENT_END_POSITION = 10000 };

/** One colour of a GradientRecord. */
typedef struct GradientStop {
  /** The colour of the stop. */
  RGB16 color;
  uint16_t opacity; /**< 0 to 255. */
  int16_t position; /**< 0 to KX_GRADIENT_END_POSITION. */
} GradientStop;

/** A gradient of up to ten colours (160 bytes). */
typedef struct GradientRecord {
  /** KX_GRADIENT_BETWEEN_POINTS, KX_GRADIENT_AT_ANGLE or KX_GRADIENT_RADIAL. */
  int32_t kind;
  /** KX_GRADIENT_BOX_FRACTIONS, KX_GRADIENT_VIRTUAL_UNITS or KX_GRADIENT_DEVICE_UNITS, of the geometry. */
  int32_t units;
  /** The stops in use, up to KX_GRADIENT_MAX_STOPS. */
  int16_t stopCount;
  /** The stops, in order of position. */
  GradientStop stops[KX_GRADIENT_MAX_STOPS];
  /** The member that `kind` names. */
  union {
    struct {
      fPoint2D from, to;
    } linear;
    struct {
      fPoint2D center, focus;
      double radiusX, radiusY;
    } radial;
    int16_t angle; /**< Degrees. */
  } geometry;
} GradientRecord;

/** The `placement` of a picture that repeats at its own size. */
enum { KX_PICTURE_TILED = 4 };

/** The bits of a picture's `mirror`. */
enum { KX_PICTURE_MIRROR_HORIZONTAL = 1, KX_PICTURE_MIRROR_VERTICAL = 2 };

/** A picture (160 bytes). */
typedef struct PictureFill {
  /** KX_PICTURE_TILED repeats the picture at its own size; any other value stretches one copy over the box.
   */
  int16_t placement;
  /** KX_PICTURE_MIRROR_... bits. */
  int16_t mirror;
  /** Kept as they are. */
  uint16_t stored[2];
  /** The picture's file name, NUL-terminated. */
  char name[128];
  /** Kept as it is. */
  uint16_t mode;
  /** With `size`, the picture's bytes in place of the file's. Not owned: a KX_EFFECT_PICTURE copies them when
   * it is set and keeps no pointer to them, so the caller may free them once the call has answered; a
   * KX_EFFECT_LINKED_PICTURE keeps the pointer and reads them at each drawing, so they must stay while the
   * fill does, and a drawing shows them as they are then. */
  void* data;
  /** The bytes at `data`; 0 reads the file. */
  uint32_t size;
} PictureFill;

/** A picture whose name is too long for a PictureFill (544 bytes). */
typedef struct LongNamePictureFill {
  /** As PictureFill::placement. */
  int16_t placement;
  /** As PictureFill::mirror. */
  int16_t mirror;
  /** Kept as they are. */
  uint16_t stored[2];
  /** Kept as it is. */
  uint16_t mode;
  /** The picture's file name, NUL-terminated. */
  char name[518];
  void* data; /**< Not owned. */
  /** The bytes at `data`; 0 reads the file. */
  uint32_t size;
} LongNamePictureFill;

/** One layer of an effect (576 bytes). */
typedef struct EffectEntry {
  uint16_t kind; /**< KX_EFFECT_... */
  /** Kept as they are. */
  uint16_t storedWords[4];
  /** Kept as they are. */
  uint16_t storedLayerWords[8];
  /** The member that `kind` names; `words` for the kinds that are only stored. */
  union {
    uint16_t words[272];
    PresetGradient preset;
    AngledGradient angled;
    GradientRecord gradient;
    PictureFill picture;
    LongNamePictureFill longNamePicture;
  } settings;
} EffectEntry;

enum { KX_EFFECT_MAX_ENTRIES = 6 };

/** What a colour of kind KX_COLOR_EFFECT owns: one tracked block of 3464 bytes.
 * Only the first entry is painted. */
typedef struct EffectBlock {
  /** 1, set when the block is made. */
  uint16_t headerKind;
  /** The entries in use, up to KX_EFFECT_MAX_ENTRIES. */
  uint16_t entryCount;
  /** Reserved. */
  uint32_t unused;
  /** The layers; only the first is painted. */
  EffectEntry entries[KX_EFFECT_MAX_ENTRIES];
} EffectBlock;
/** The handle by which a colour owns its block. */
typedef EffectBlock* SFXHandle;

/** An effect as the value of an attribute (168 bytes). */
typedef struct EffectDescriptor {
  uint16_t kind; /**< KX_EFFECT_... */
  /** The member that `kind` names. */
  union {
    uint16_t words[80];
    PresetGradient preset;
    AngledGradient angled;
    GradientRecord gradient;
    PictureFill picture;
  } settings;
} EffectDescriptor;
