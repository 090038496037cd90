/** @file
 * Which font files stand for which face. Set them after InitQRVLIB, while nothing draws. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** Names the files of a face, in place of any named before. Every text may be null, and is copied.
 * Answers 0 or E00_MEM_ERROR. */
KX_API KxResult ZR_gloAddFontFileAlias(const char* face, const char* styleByte1, const char* styleByte2,
                                       const char* regularFile, const char* boldFile, const char* italicFile,
                                       const char* boldItalicFile);

/**
 * Stores in `*file` the file that the aliases give a face in a style (bits 1 bold, 2 italic), nearest
 * style first; `file` may be null. `allowDefault` lets the alias without a face serve. The file stays valid
 * until FiniQRVLIB. Answers 0, or E00_NO_DATA when no alias serves or the one that does has no file.
 */
KX_API KxResult GetFontFileForStyle(char** file, const char* face, const char* styleByte1,
                                    const char* styleByte2, int16_t style, int16_t allowDefault);

/**
 * List the distinct faces of a graph's fonts for which the aliases give a file, or do not. On 0, `*list`
 * holds `*count` entries and is released with _xFreePtr, or is null with `*count` 0. Fonts without a face,
 * and the face "bitmap", are left out. Answer 0, E00_INVALID_NULL_ARG, E00_MEM_ERROR or E00_RANGE_ERROR.
 */
KX_API KxResult ZR_GetResolvedFontAlias(GraphPtr graph, int32_t* count, FontNameInfo** list,
                                        uint16_t allowDefault);
/** As ZR_GetResolvedFontAlias, for the faces for which the aliases give no file. */
KX_API KxResult ZR_GetUnresolvedFontAlias(GraphPtr graph, int32_t* count, FontNameInfo** list,
                                          uint16_t allowDefault);

/** Names the font file for faces without an alias: it is the alias that has no face. Null and "" are ignored.
 * A copy of each distinct name is kept until the library shuts down, so that a name handed out stays
 * readable; naming a file again, as a host that switches between a few faces does, takes no more memory. */
KX_API void GloSetDefaultFontName(const char* name);

/** Answers the first file of that alias, valid until the alias changes; or null. */
KX_API const char* GloGetDefaultFontName(void);

KX_END_DECLS
