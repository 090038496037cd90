/** @file
 * The settings of the process. They may be set before InitQRVLIB and outlive FiniQRVLIB.
 * A setter that answers something answers what it stored. Set texts and rectangles while nothing draws. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** The directories, separated by ";", where font files are looked for. At first ".;C:\WINDOWS\FONTS", whose
 * second entry stands for the system's font folders. Null, "" and more than 1,023 bytes are ignored. */
KX_API void GloSetDefaultFontPath(const char* path);
/** Answers the font path. */
KX_API const char* GloGetDefaultFontPath(void);

/** The least size of a font that is sized automatically, in virtual units. At first 800. */
KX_API int16_t GloSetMinAutofitSize(int16_t size);
/** Answers the least autofit size. */
KX_API uint16_t GloGetMinAutofitSize(void);

/** The greatest such size. At first 2500. */
KX_API int16_t GloSetMaxAutofitSize(int16_t size);
/** Answers the greatest autofit size. */
KX_API uint16_t GloGetMaxAutofitSize(void);

/** With 0 the bitmap device draws text in its built-in fonts, not from font files. At first 1. */
KX_API uint16_t GloSetTrueTypeMode(uint16_t mode);
/** Answers the TrueType mode. */
KX_API uint16_t GloGetTrueTypeMode(void);

/** How many detection nodes were stored since the last reset, and their bytes. Every drawing resets them. */
KX_API uint32_t GloGetDetNodeCount(void);
/** Answers the bytes of the detection nodes stored since the last reset. */
KX_API uint32_t GloGetDetNodeStorage(void);
/** Sets both counts to 0. */
KX_API void GloResetDetNodeStats(void);

/** Kept for the host; at first 1. */
KX_API int32_t GloSetEscCheckFlag(int32_t flag);
/** Answers the flag. */
KX_API int32_t GloGetEscCheckFlag(void);

/** Kept for the host; at first 1. */
KX_API int32_t GloSetEnableDetective(int32_t flag);
/** Answers the flag. */
KX_API int32_t GloGetEnableDetective(void);

/** Kept for the host; at first 0. */
KX_API int32_t GloSetRecordAnode(int32_t flag);
/** Answers the flag. */
KX_API int32_t GloGetRecordAnode(void);

/** Kept for the host; at first 0. */
KX_API int32_t GloSetSelectiveRedraw(int32_t flag);
/** Answers the flag. */
KX_API int32_t GloGetSelectiveRedraw(void);

/** Kept for the host; at first 0. */
KX_API int32_t GloSetHasATM(int32_t flag);
/** Answers the flag. */
KX_API int32_t GloGetHasATM(void);

/** The low 16 bits are kept for the host; at first 0. */
KX_API int16_t GloSetRedrawFlag(int32_t flag);
/** Answers the low 16 bits of the flag. */
KX_API int16_t GloGetRedrawFlag(void);

/** Kept for the host; both answer the library's copy. Null changes nothing. */
KX_API Rect* GloSetGraphFrameRect(const Rect* rect);
/** Answers the library's copy of the frame rectangle. */
KX_API Rect* GloGetGraphFrameRect(void);

/** Kept for the host, as the frame rectangle is. */
KX_API Rect* GloSetGraphBackgroundRect(const Rect* rect);
/** Answers the library's copy of the background rectangle. */
KX_API Rect* GloGetGraphBackgroundRect(void);

/** Defaults and clipboard formats for a host that edits charts (576 bytes). The library never reads it. */
typedef struct MirelWorld {
  /** The record's words, kept for the host. */
  uint32_t words[144];
} MirelWorld;

/** Answers the world record, built on the first call; null when memory runs out. */
KX_API MirelWorld* GetMirelWorld(void);

/** Makes the next GetMirelWorld build a new record. The old one, a tracked block, stays valid. */
KX_API void ReleaseMirelWorld(void);

enum { KX_DEFAULT_PALETTE_SIZE = 168 };

/** Colours for a host to offer (1010 bytes). Unlike elsewhere, the channels run from 0 to 255. */
typedef struct DefaultPalette {
  /** The number of entries. */
  uint16_t count;
  /** The colours, 0 to 255 a channel. */
  RGB16 entries[KX_DEFAULT_PALETTE_SIZE];
} DefaultPalette;

/** Answers the default palette, which the library keeps. */
KX_API const DefaultPalette* GetDefaultPalette(void);

/** Does nothing: the palette is constant. */
KX_API void FreeDefaultPalette(void);

/** What the fitting of category labels may do: turn them by 45 or 90 degrees, stagger them over two rows,
 * show every n-th, cut them and wrap them over two lines; nonzero allows. All are allowed at first. Also
 * allows again the wrapping of the labels of a vertical category axis within 7000 virtual units. */
KX_API void PDE_SetGroupLabelPermissions(uint16_t rotate45, uint16_t rotate90, uint16_t stagger,
                                         uint16_t skip, uint16_t truncate, uint16_t wrap);

/** As PDE_SetGroupLabelPermissions; `unused` is not read, and a nonzero `fixedOrientation` keeps the
 * labels turned as the graph has them (0 at first). Answers fixedOrientation. */
KX_API uint16_t PDE_SetGroupLabelPermissionsEx(uint16_t rotate45, uint16_t rotate90, uint16_t stagger,
                                               uint16_t skip, uint16_t truncate, uint16_t wrap,
                                               uint16_t unused, uint16_t fixedOrientation);

/** Copies the six permissions, then the side-wrap permission. Answers `sideWrap`. */
KX_API uint16_t* PDE_GetGroupLabelPermissions(uint16_t* rotate45, uint16_t* rotate90, uint16_t* stagger,
                                              uint16_t* skip, uint16_t* truncate, uint16_t* wrap,
                                              uint16_t* sideWrap);

enum {
  KX_SETTING_LABEL_FIT_RATIO = 0, /**< A double: the widest label to slot ratio that fits; 0.95 at first. */
  KX_SETTING_SIDE_WRAP = 1        /**< A uint16_t: the side-wrap permission. */
};

/** Sets the process setting `which` to what `value` points to; other settings and a null value change
 * nothing. `unused` is not read. Answers 0. */
KX_API int16_t ApplySDKGlobalSettings(uint64_t unused, uint16_t which, const void* value);

KX_END_DECLS
