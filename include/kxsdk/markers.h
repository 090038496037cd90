/** @file
 * Markers: the symbols of data points, legend keys and list bullets, in shapes 0 to 57; any other shape
 * draws the plus of shape 3. */
#pragma once

#include "kxsdk/box_constraints.h"
#include "kxsdk/device_procs.h"

KX_BEGIN_DECLS

/** Draws a marker of a shape in the box, with the shadow looks when either look is null. Answers the code of
 * the shape's last drawing call; a character marker (29) answers E00_RANGE_ERROR for a series without a
 * record of its own. The device's aspect is not corrected for. */
KX_API KxResult DrawMarker(DrawEnv* env, GraphPtr graph, void* unused, uint16_t shape, AreaInst* area,
                           LineInst* line, const Box* box, KX_DRAW_IDS);
/** As DrawMarker, in the largest box centred in `box` that is square on the device. */
KX_API KxResult DrawMarkerSquare(DrawEnv* env, GraphPtr graph, uint16_t shape, AreaInst* area, LineInst* line,
                                 const Box* box, KX_DRAW_IDS);
/** With the depth look, draws the side faces of a marker's outline of `count` points, far faces first:
 * darkened and never hit-tested, or, with `perFaceIds`, in the area's colour with the face's place in the
 * drawing order as group id. Answers 0, E00_MEM_ERROR, or the first failed drawing call's code. */
KX_API KxResult ExtrudeMarker(GraphPtr graph, DrawEnv* env, AreaInst* area, LineInst* line, void* unused,
                              int16_t count, const Point16* points, KX_DRAW_IDS, uint16_t polygonLast,
                              int16_t darken, int16_t perFaceIds);
/** Gives the font of the character markers the size at which every symbol fits a square of `size` virtual
 * units less the margins, centred. Does nothing when the margins' first word or exact measuring is off.
 * Answers 0 or E00_MEM_ERROR. */
KX_API KxResult SizeSymbolFont(DrawEnv* env, GraphPtr graph, FontInst* font, const MarginRecord* margins,
                               uint16_t size);
/** Swaps the corners so that (x1, y1) is the left top and (x2, y2) the right bottom, in virtual units. */
KX_API void OrderCorners(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2);
/** Keeps a word for the host and answers it; no drawing reads it. */
KX_API uint16_t DebugQualityObjects(uint16_t flag);

KX_END_DECLS
