/** @file
 * The sizes of a graph's fonts and lines in points and in virtual units, and setters of all its fonts.
 *
 * A document height that is not finite and above 0, or a device whose virtual rectangle has no height,
 * leaves every size as it was. Sizes saturate at the ends of the 16-bit range. */
#pragma once

#include "kxsdk/walkers.h"

KX_BEGIN_DECLS

/** Recomputes every font's size and every line's width from their point sizes. Answers 0. */
KX_API KxResult ConvertPointSizesToVirtual(GraphPtr graph, DrawEnv* env);
/** Recomputes every font's and every line's point size from its virtual size. Answers 0. */
KX_API KxResult ConvertVirtualSizesToPoint(GraphPtr graph, DrawEnv* env);

/* ---- Callbacks of the walkers. `user` is the DrawEnv or the FontNameInfo. Each answers 1. ---- */

/** Binds the graph to the device, then sets the font's size and its border's width from their points. */
KX_API int16_t FontMapPointToVirtual(GraphPtr graph, FontInst* font, void* env, uint16_t index);
/** Binds the graph to the device, then sets the font's and its border's point sizes. */
KX_API int16_t FontMapVirtualToPoint(GraphPtr graph, FontInst* font, void* env, uint16_t index);
/** Binds the graph to the device, then sets the line's width from its points. */
KX_API int16_t LineMapPointToVirtual(GraphPtr graph, LineInst* line, void* env, uint16_t index);
/** Binds the graph to the device, then sets the line's point width. */
KX_API int16_t LineMapVirtualToPoint(GraphPtr graph, LineInst* line, void* env, uint16_t index);
/** Gives the font's background no colour. */
KX_API int16_t FontSetBackColorTransparent(GraphPtr graph, FontInst* font, void* unused, uint16_t index);
/** Gives a font that has a face name the face of the FontNameInfo. */
KX_API int16_t FontSetDefaultFontName(GraphPtr graph, FontInst* font, void* face, uint16_t index);
/** As FontSetDefaultFontName, for a font whose need of a double-byte face differs from what the system
 * supports. */
KX_API int16_t FontSetDefaultMBCSFont(GraphPtr graph, FontInst* font, void* face, uint16_t index);

/** Gives the backgrounds of all fonts no colour. Answers 0. */
KX_API KxResult SetAllFontsBackColorToTransparent(GraphPtr graph);
/** Gives all fonts that have a face name the face of the FontNameInfo. Answers 0. */
KX_API KxResult SetAllFonts_FontName(GraphPtr graph, const FontNameInfo* face);
/** Changes nothing. Answers 0. */
KX_API KxResult SetAllFontsDefaultMBCSIndex(GraphPtr graph);

KX_END_DECLS
