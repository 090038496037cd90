// The parts of a slice as the bitmap device builds them.
#pragma once

#include "draw/bitmap/canvas/arcs/slices.h"
#include "draw/env.h"
#include "draw/generic/slice_sides.h"
#include "draw/ids.h"
#include "kxsdk/slices.h"

namespace kx {

// The arguments of a slice slot, in virtual units.
struct SliceArgs {
  const Rect* box;
  const Point* start;
  const Point* end;
  int16_t depth = 0;
  int16_t fillPercent = 0;
  DrawIds ids = {};

  bool oblique() const { return hasObliqueDepth(ids.extra(), ids.extraSize()); }
};

// How far the anti-aliased parts, which always take their depth up and to the right, move a point by a depth
// of `depth` pixels: as far across as up, to whole pixels.
pxDepth obliqueDepth(int depth);

// The crust under the outer rim (KX_RIM_OUTER) or the hole's (KX_RIM_HOLE), in pixels. False when it cannot
// be built or cannot be seen.
bool deviceCrust(DrawEnv& env, const SliceArgs& args, int16_t rim, bool oblique, CrustInfo& crust,
                 fCrustInfo& real);
pxSliceCrust canvasCrustOf(const CrustInfo& crust, const fCrustInfo& real);
// The same crust as the smooth rasterisers take it, with its angles turned into rays.
pxSliceCrust smoothCrustOf(const CrustInfo& crust, const fCrustInfo& real);

// The flat side that the smoothing device draws for a slice record of the side's rim point (virtual units, as
// CalcSliceInfo gives it) at the depth in virtual units, which it always takes up and to the right.
pxSliceFace smoothFaceOf(const DrawEnv& env, const SliceInfo& face, int16_t depth);

// A crust's top of fill and outline, what the crust and ring slots draw.
Result bmpDrawCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const SliceArgs& args,
                    int16_t rim);
// Whether the crust slot leaves out a crust: one on the far half of a pie without oblique depth, or one of
// no width.
bool isHiddenCrust(const SliceArgs& args);

// Ways of drawing that no table uses: a crust by the pixels of its near rim alone, and one radius of a slice.
Result bmpDrawCrustSwept(DrawEnv* env, const AreaInst* area, const LineInst* line, const SliceArgs& args,
                         int16_t rim);
Result DevBmp_DrawSliceCrustAA(DrawEnv* env, const AreaInst* area, const LineInst* line,
                               const SliceArgs& args);
Result DevBmp_DrawSliceRingAA(DrawEnv* env, const AreaInst* area, const LineInst* line,
                              const SliceArgs& args);
Result DevBmp_DrawSliceAA(DrawEnv* env, const AreaInst* area, const LineInst* line, const SliceArgs& args);

}  // namespace kx
