/** @file
 * Visiting the areas, lines and fonts of a graph.
 *
 * A callback gets the graph, a look, the caller's `user` and the number of calls before this one. The look is
 * null for an empty slot. It answers nonzero to go on and 0 to stop. A null graph or callback does nothing.
 */
#pragma once

#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** Visits one area. */
typedef int16_t (*KxAreaCallback)(GraphPtr graph, AreaInst* area, void* user, uint16_t index);
/** Visits one line. */
typedef int16_t (*KxLineCallback)(GraphPtr graph, LineInst* line, void* user, uint16_t index);
/** Visits one font. */
typedef int16_t (*KxFontCallback)(GraphPtr graph, FontInst* font, void* user, uint16_t index);

/** Visits the areas in a fixed order, those of highlights twice. The backgrounds of the fonts come last, and
 * once they have begun the walk cannot be stopped. The grid bands and the stock panes are left out. */
KX_API void WalkAreas(GraphPtr graph, KxAreaCallback callback, void* user);

/** Visits the lines in a fixed order, ending like WalkAreas with the borders of the fonts. */
KX_API void WalkLines(GraphPtr graph, KxLineCallback callback, void* user);

/** Visits the fonts in a fixed order. The font of a time series' band labels is left out. */
KX_API void WalkFonts(GraphPtr graph, KxFontCallback callback, void* user);

/** Makes every area of WalkAreas a copy of the background's, if that has one. The series cast no shadows. */
KX_API void InitAreas(GraphPtr graph);

/** Makes every line of WalkLines a copy of the background's, if that has one. Shadows get no outline. */
KX_API void InitLines(GraphPtr graph);

/** Makes every font of WalkFonts a copy of the title's. */
KX_API void InitFonts(GraphPtr graph);

/** A line callback that replaces a glow of all zeros by the default one. Answers 1. */
KX_API int16_t InitGlowInst(GraphPtr graph, LineInst* line, void* user, uint16_t index);

/** A font callback that frees both face names and leaves them null. Answers 1. */
KX_API int16_t FreeFaceName(GraphPtr graph, FontInst* font, void* user, uint16_t index);

/** A font callback that frees the effect block of the background. Answers 1. */
KX_API int16_t FreeFontBackColorSFX(GraphPtr graph, FontInst* font, void* user, uint16_t index);

/** Answers 1 when an area or a font of the graph is translucent or casts a shadow, a line glows, or the
 * series shadow is on; else 0. The second argument is not read. */
KX_API uint16_t AreVisualizeEffectUsed(GraphPtr graph, uint32_t unused);
/** Area callbacks for that test: each sets `*found` to 1 and answers 0 when its look has the effect, else
 * answers
 * 1. `found` is a uint16_t. */
KX_API int16_t TestAreaTransparency(GraphPtr graph, AreaInst* area, void* found, uint16_t index);
/** As TestAreaTransparency, for a font's text colour and shadow. */
KX_API int16_t TestFontTransparency(GraphPtr graph, FontInst* font, void* found, uint16_t index);
/** As TestAreaTransparency, for a line's glow. */
KX_API int16_t TestGlow(GraphPtr graph, LineInst* line, void* found, uint16_t index);

KX_END_DECLS
