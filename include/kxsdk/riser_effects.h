/** @file
 * Effects on risers: transparency, suppression and glow of one riser, a whole series or a whole group.
 *
 * A graph remembers the effects that a host records; the attributes RISER_TRANSPARENCY, RISER_SUPPRESSION and
 * RISER_GLOW read what is recorded, and their sets put an effect on the risers of the last detected drawing
 * without recording it. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/cells.h"
#include "kxsdk/instances.h"
#include "kxsdk/selection.h"

KX_BEGIN_DECLS

/** One recorded effect of a graph; the graph owns it. */
KX_OPAQUE(VisualizeInst);

/** The kinds of effect. */
enum { KX_RISER_TRANSPARENCY = 1, KX_RISER_SUPPRESSION = 2, KX_RISER_GLOW = 4 };

/** An effect on risers, the value of KX_ATTR_RISER_GLOW, KX_ATTR_RISER_SUPPRESSION and
 * KX_ATTR_RISER_TRANSPARENCY (18 bytes). */
typedef struct RiserEffectRequest {
  uint16_t kind; /**< KX_RISER_... */
  /** The series of the riser. */
  int16_t series, group;
  /** @var RiserEffectRequest::group
   * Its group. */
  uint16_t percent; /**< Of the effect; for transparency the opacity, 100 opaque. */
  uint16_t off;     /**< Nonzero takes the effect away. */
  uint16_t scope;   /**< 0 one riser, 1 a whole series, 2 a whole group, 3 both. */
  /** The red part of the glow's colour, 0 to 65535. */
  uint16_t red, green, blue;
  /** @var RiserEffectRequest::green
   * The green part. */
  /** @var RiserEffectRequest::blue
   * The blue part. */
} RiserEffectRequest;

/** Record an effect for the request's risers, or with `off` take it away; each call acts on its own effect
 * whatever the request's kind. They answer -1. */
KX_API int16_t SetTransRiser(GraphPtr graph, const RiserEffectRequest* request);
/** The suppression of the request's risers. Answers -1. */
KX_API int16_t SetSuppressRiser(GraphPtr graph, const RiserEffectRequest* request);
/** The glow of the request's risers. Answers -1. */
KX_API int16_t SetGlowRiser(GraphPtr graph, const RiserEffectRequest* request);

/** Fills `percent` and the colour from the newest record for the request's risers and scope that holds an
 * effect of the request's kind; without one, percent becomes 100 and the rest stays. Answers -1. */
KX_API int16_t GetVisualizeRiser(GraphPtr graph, RiserEffectRequest* request);

/** The newest record for the riser (scope 0), its series (1), its group (2) or any of the three (3), or null.
 * A record made with scope 3 is never found. */
KX_API VisualizeInst* GetRiserVisualizeData(GraphPtr graph, int16_t series, int16_t group, uint16_t scope);
/** Removes the record, and the effect its glow colour owns, from the graph; a record the graph does not hold
 * changes nothing. */
KX_API void KillRiserVisualizeData(GraphPtr graph, VisualizeInst* record);

/** Fill the five request fields from `series` on (series, group, percent, off, scope) from a selected item:
 * SpecifyRiser names its one riser, SpecifySeries its whole series. They answer 0. */
KX_API int16_t SpecifyRiser(const SelItem* item, int16_t* series);
/** Names the item's whole series. Answers 0. */
KX_API int16_t SpecifySeries(const SelItem* item, int16_t* series);

/** Takes every effect off: the process-wide KX_ATTR_LIMITS_IGNORE_SUPPRESSED, every record, the opacity of
 * every area, the suppress byte of every data cell and the glow of every line. */
KX_API void RestoreVisualizeGraph(GraphPtr graph);
/** Its walkers: an area becomes opaque, a line loses its glow, a cell its suppression. They answer 1. */
KX_API int16_t ResetTransparency(GraphPtr graph, AreaInst* area, void* user, uint16_t index);
/** A line loses its glow. Answers 1. */
KX_API int16_t ResetGlow(GraphPtr graph, LineInst* line, void* user, uint16_t index);
/** A cell loses its suppression. Answers 1. */
KX_API int16_t ClearCellSuppress(uint16_t rowInChunk, uint16_t columnInChunk, VDMCell* cell);

KX_END_DECLS
