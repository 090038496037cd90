/** @file
 * Effects on risers: transparency, suppression and glow of one riser, a whole series or a whole group.
 *
 * A graph remembers the effects that a host records; the attributes RISER_TRANSPARENCY, RISER_SUPPRESSION and
 * RISER_GLOW read what is recorded, and their sets put an effect on the risers of the last detected drawing
 * without recording it. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** The kinds of effect. */
enum { KX_RISER_TRANSPARENCY = 1, KX_RISER_SUPPRESSION = 2, KX_RISER_GLOW = 4 };

/** An effect on risers, the value of KX_ATTR_RISER_GLOW, KX_ATTR_RISER_SUPPRESSION and
 * KX_ATTR_RISER_TRANSPARENCY (18 bytes). */
typedef struct RiserEffectRequest {
  uint16_t kind; /**< KX_RISER_... */
  int16_t series, group;
  uint16_t percent; /**< Of the effect; for transparency the opacity, 100 opaque. */
  uint16_t off;     /**< Nonzero takes the effect away. */
  uint16_t scope;   /**< 0 one riser, 1 a whole series, 2 a whole group, 3 both. */
  uint16_t red, green, blue;
} RiserEffectRequest;

/** Record an effect for the request's risers, or with `off` take it away; each call acts on its own effect
 * whatever the request's kind. They answer -1. */
KX_API int16_t SetTransRiser(GraphPtr graph, const RiserEffectRequest* request);
KX_API int16_t SetSuppressRiser(GraphPtr graph, const RiserEffectRequest* request);
KX_API int16_t SetGlowRiser(GraphPtr graph, const RiserEffectRequest* request);

/** Fills `percent` and the colour from the newest record for the request's risers and scope that holds an
 * effect of the request's kind; without one, percent becomes 100 and the rest stays. Answers -1. */
KX_API int16_t GetVisualizeRiser(GraphPtr graph, RiserEffectRequest* request);

KX_END_DECLS
