/** @file
 * Which font files stand for which face. Set them after InitQRVLIB, while nothing draws. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Names the files of a face, in place of any named before. Every text may be null, and is copied.
 * Answers 0 or E00_MEM_ERROR. */
KX_API KxResult ZR_gloAddFontFileAlias(const char* face, const char* styleByte1, const char* styleByte2,
                                       const char* regularFile, const char* boldFile, const char* italicFile,
                                       const char* boldItalicFile);

/** Names the font file for faces without an alias: it is the alias that has no face. Null and "" are ignored.
 */
KX_API void GloSetDefaultFontName(const char* name);

/** Answers the first file of that alias, valid until the alias changes; or null. */
KX_API const char* GloGetDefaultFontName(void);

KX_END_DECLS
