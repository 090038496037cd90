// The detect procedures table, which every device carries, and the list that it records into.
#include <utility>

#include "draw/env.h"
#include "graph/detection/det_list.h"
#include "kxsdk/detect_device.h"

using namespace kx;

namespace {

// Colours, fonts, metrics, clipping and the begin and end of a drawing record nothing.
constexpr DeviceProcs kDetectProcs{
    .drawLine = DevDet_DrawLine,
    .drawRect = DevDet_DrawRect,
    .drawRoundedRect = DevDet_DrawRoundedRect,
    .drawEllipse = DevDet_DrawEllipse,
    .drawSlice = DevDet_DrawSlice,
    .drawSliceFace = DevDet_DrawSliceFace,
    .drawSliceCrust = DevDet_DrawSliceCrust,
    .drawSliceRing = DevDet_DrawSliceRing,
    .drawArc = DevDet_DrawArc,
    .drawPolygon = DevDet_DrawPolygon,
    .drawPolyline = DevDet_DrawPolyline,
    .drawLabel = DevDet_DrawLabel,
    .drawPara = DevDet_DrawPara,
    .drawCharacter = DevDet_DrawCharacter,
    .drawExtText = DevDet_DrawExtText,
    .genericFunction = DevDet_GenericFunction,
    .drawPath = DevDet_DrawPath,
};

}  // namespace

namespace kx {

DetectTarget detectTargetOf(DrawEnv* env) {
  // A null env, or one that isn't detecting, gives an empty target.
  if (!env || !env->detects()) return {};
  const Looks& named = env->recordedLooks;
  // Passes on the slot, not the list in it; env->graph takes precedence over boundGraph.
  return {env->detListSlot, env->graph ? env->graph : env->boundGraph,
          named.area,       named.line,
          named.font,       env->recordsHitArea,
          env->clip};
}

}  // namespace kx

KxResult DevDet_Init(DrawEnv* env) {
  if (!env) return E00_INVALID_NULL_ARG;
  // The table is static and shared, so the env doesn't own it. Recording has no slot until
  // DESetDetList supplies one.
  env->detectProcs = &kDetectProcs;
  env->detListSlot = nullptr;
  return E00_OK;
}

KxResult DevDet_Finalise(DrawEnv* env) {
  if (!env) return E00_INVALID_NULL_ARG;
  env->detectProcs = &kNoProcs;
  env->detListSlot = nullptr;
  return E00_OK;
}

KxResult DESetDetList(DrawEnv* env, DetList** slot) {
  if (!env) return E00_INVALID_NULL_ARG;
  // Stored before the null check below: a null slot detaches the current one, even though the call
  // then returns E00_INVALID_NULL_ARG.
  env->detListSlot = slot;
  // The slot may still hold no list; one already there drops its remembered looks.
  if (slot && *slot) (*slot)->forgetLooks();
  return slot ? E00_OK : E00_INVALID_NULL_ARG;
}

// Tests the slot alone, so a slot whose list is still null gives 1.
uint16_t CheckDetList(const DrawEnv* env) { return env && env->detListSlot; }

// Exchanges the slots only, without the forgetLooks call of DESetDetList; if either env is null,
// both stay unchanged.
void SwapDetList(DrawEnv* first, DrawEnv* second) {
  if (first && second) std::swap(first->detListSlot, second->detListSlot);
}
