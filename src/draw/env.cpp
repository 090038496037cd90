/*
 * Creates and releases draw environments and gives callers access to their fields by pointer. Most
 * getters and setters pass a member pointer to copyOut or store, which refuse null and move one
 * field. The virtual and destination rectangles go through setMappedRect instead, because the
 * scale factors have to follow them. An environment starts in newDrawEnv, which runs DevDet_Init,
 * and ends in DevGen_FreeDevice, which runs DevDet_Finalise before the memory goes.
 */
#include "draw/env.h"

#include <cstddef>
#include <cstdlib>

#include "kxsdk/detect_device.h"
#include "kxsdk/device.h"

namespace kx {
namespace {

// A change to these structs that moves a checked size or offset stops the build here.
static_assert(sizeof(DeviceProcs) == 35 * sizeof(void*));
static_assert(sizeof(LabelPlacement) == 28 && offsetof(LabelPlacement, box) == 8);
static_assert(offsetof(LabelPlacement, wrap) == 24 && offsetof(LabelPlacement, linePitch) == 26);
static_assert(sizeof(GlobalFontInfo) == 8);

// The answer of the two rectangle setters to a null or unusable rectangle; a null environment
// answers E00_INVALID_NULL_ARG.
constexpr Result kRectRefused = 1;

// By KX_PROCS_ code.
constexpr uint16_t kModeOfProcs[] = {KX_MODE_DRAW_AND_DETECT, KX_MODE_DETECT, KX_MODE_DRAW};

// The 16.16 factors hold no other.
bool isScalableExtent(int64_t extent) { return extent > 0 && extent <= INT16_MAX; }
// Widened before the subtraction, so that sides far apart cannot overflow.
int64_t signedWidth(const Rect& rect) { return int64_t{rect.right} - rect.left; }
int64_t signedHeight(const Rect& rect) { return int64_t{rect.bottom} - rect.top; }

// The target must be one of env's own rectangles. It is stored first, since updateScaleFactors is
// handed no rectangle and works from what env holds.
Result setMappedRect(DrawEnv& env, Rect& target, const Rect& rect) {
  target = rect;
  env.updateScaleFactors();
  return E00_OK;
}

template <class Field, class Value>
Result copyOut(const DrawEnv* env, Field field, Value* value) {
  if (!env || !value) return E00_INVALID_NULL_ARG;
  *value = env->*field;
  return E00_OK;
}

// The value comes by pointer so that one null check serves the setters whose callers pass
// pointers; setters that take plain values pass the address of their parameter.
template <class Field, class Value>
Result store(DrawEnv* env, Field field, const Value* value) {
  if (!env || !value) return E00_INVALID_NULL_ARG;
  env->*field = *value;
  return E00_OK;
}

}  // namespace

Owned<DrawEnv> newDrawEnv(const DeviceProcs& procs) {
  Owned<DrawEnv> env = makeOwned<DrawEnv>();
  // The address is kept, not a copy, so the table must outlive the environment.
  env->drawProcs = &procs;
  DevDet_Init(env.get());
  return env;
}

Result setDeviceSize(DrawEnv& env, int32_t width, int32_t height) {
  // A side below kLeastDeviceSide would leave an empty destination, which the device would not take.
  if (width < kLeastDeviceSide || height < kLeastDeviceSide || width > KX_DEVICE_MAX_SIZE ||
      height > KX_DEVICE_MAX_SIZE) {
    return E00_FATAL_ERROR;
  }
  // Right and bottom name the last pixel: 800 by 600 becomes {0, 0, 799, 599}, with extents of 799
  // and 599.
  const Rect pixels{0, 0, width - 1, height - 1};
  DESetDestRect(&env, &pixels);
  return E00_OK;
}

}  // namespace kx

using namespace kx;

// The caller owns the result until DevGen_FreeDevice. Null procs select the empty table, and
// running out of memory becomes a null result.
DrawEnv* DevGen_AllocDevice(const DeviceProcs* procs) try {
  return newDrawEnv(procs ? *procs : kNoProcs).release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

KxResult DevGen_FreeDevice(DrawEnv* env) {
  if (!env) return E00_INVALID_NULL_ARG;
  DevDet_Finalise(env);
  // Takes ownership only after DevDet_Finalise has seen the whole environment, and destroys it on
  // return.
  const Owned<DrawEnv> released(env);
  return E00_OK;
}

const DeviceProcs* DevGen_GetEmptyProcs() { return &kNoProcs; }

KxResult DEGetDrawMode(const DrawEnv* env, uint16_t* mode) { return copyOut(env, &DrawEnv::drawMode, mode); }
KxResult DESetDrawMode(DrawEnv* env, uint16_t mode) { return store(env, &DrawEnv::drawMode, &mode); }
// Both tests exclude one mode rather than list the accepted ones, so a value outside the three
// modes counts as detecting and as drawing, unlike in DrawEnv::detects and DrawEnv::draws. A null
// environment answers 0.
uint16_t DEIsDetecting(const DrawEnv* env) { return env && env->drawMode != KX_MODE_DRAW; }
uint16_t DEIsDrawing(const DrawEnv* env) { return env && env->drawMode != KX_MODE_DETECT; }

// The code is an index into kModeOfProcs: 1 sets KX_MODE_DETECT, and 3 or more is refused with the
// mode unchanged.
KxResult DESetDrawProcs(DrawEnv* env, uint16_t code) {
  if (code >= std::size(kModeOfProcs)) return E00_FATAL_ERROR;
  return DESetDrawMode(env, kModeOfProcs[code]);
}

// The reverse search of the same table. A mode that is not in it answers E00_FATAL_ERROR and
// leaves the code unwritten.
KxResult DEGetDrawProcs(const DrawEnv* env, uint16_t* code) {
  if (!env || !code) return E00_INVALID_NULL_ARG;
  for (size_t candidate = 0; candidate < std::size(kModeOfProcs); ++candidate) {
    if (kModeOfProcs[candidate] != env->drawMode) continue;
    *code = static_cast<uint16_t>(candidate);
    return E00_OK;
  }
  return E00_FATAL_ERROR;
}

KxResult DEGetVirtRect(const DrawEnv* env, Rect* rect) { return copyOut(env, &DrawEnv::virtualRect, rect); }
KxResult DEGetDestRect(const DrawEnv* env, Rect* rect) { return copyOut(env, &DrawEnv::destRect, rect); }

KxResult DESetVirtRect(DrawEnv* env, const Rect* rect) {
  if (!env) return E00_INVALID_NULL_ARG;
  // Absolute extents let the virtual rectangle run either way on each axis. A side of 32767 fits,
  // while 0 or 32768 is refused and the old rectangle stays.
  const bool fits = rect && isScalableExtent(std::abs(signedWidth(*rect))) &&
                    isScalableExtent(std::abs(signedHeight(*rect)));
  return fits ? setMappedRect(*env, env->virtualRect, *rect) : kRectRefused;
}

KxResult DESetDestRect(DrawEnv* env, const Rect* rect) {
  if (!env) return E00_INVALID_NULL_ARG;
  // Signed extents here: unlike the virtual rectangle, the destination must have right above left
  // and bottom above top.
  const bool fits = rect && isScalableExtent(signedWidth(*rect)) && isScalableExtent(signedHeight(*rect));
  return fits ? setMappedRect(*env, env->destRect, *rect) : kRectRefused;
}

void CalcDEScaleFactors(DrawEnv* env) {
  if (env) env->updateScaleFactors();
}

KxResult DEGetMeasurements(const DrawEnv* env, uint16_t* width, uint16_t* height) {
  // Checked ahead of the first copy, so that a null height leaves the width unwritten too.
  if (!height) return E00_INVALID_NULL_ARG;
  KX_TRY(copyOut(env, &DrawEnv::measurementWidth, width));
  return copyOut(env, &DrawEnv::measurementHeight, height);
}

KxResult DESetMeasurements(DrawEnv* env, uint16_t width, uint16_t height) {
  KX_TRY(store(env, &DrawEnv::measurementWidth, &width));
  return store(env, &DrawEnv::measurementHeight, &height);
}

KxResult DESetGraphData(DrawEnv* env, GraphPtr graph) try {
  if (!env) return E00_INVALID_NULL_ARG;
  bindHostGraph(*env, graph);
  return E00_OK;
} catch (const std::bad_alloc&) {
  // The earlier binding still holds then, as bindHostGraph changes nothing when it throws.
  return E00_MEM_ERROR;
}

KxResult DEGetCallbacks(const DrawEnv* env, DrawEnvCallbacks* callbacks) {
  return copyOut(env, &DrawEnv::callbacks, callbacks);
}

KxResult DESetCallbacks(DrawEnv* env, const DrawEnvCallbacks* callbacks) {
  return store(env, &DrawEnv::callbacks, callbacks);
}

// A null source leaves the target's callbacks alone.
void CopyCallbacks(DrawEnv* target, const DrawEnv* source) {
  if (source) DESetCallbacks(target, &source->callbacks);
}

KxResult DEGetGlobalFontInfo(const DrawEnv* env, GlobalFontInfo* info) {
  // The caller fills in the size before asking, as it is compared before anything is written. A
  // null info passes on to copyOut, which refuses it.
  if (info && info->size != sizeof *info) return E00_INVALID_STRUCT_SIZE;
  return copyOut(env, &DrawEnv::globalFontInfo, info);
}

KxResult DESetGlobalFontInfo(DrawEnv* env, const GlobalFontInfo* info) {
  if (info && info->size != sizeof *info) return E00_INVALID_STRUCT_SIZE;
  return store(env, &DrawEnv::globalFontInfo, info);
}

KxResult DEGetFrameRect(const DrawEnv* env, Rect* rect) { return copyOut(env, &DrawEnv::frameRect, rect); }
KxResult DESetFrameRect(DrawEnv* env, const Rect* rect) { return store(env, &DrawEnv::frameRect, rect); }
KxResult DEGetBackgroundRect(const DrawEnv* env, Rect* rect) {
  return copyOut(env, &DrawEnv::backgroundRect, rect);
}
KxResult DESetBackgroundRect(DrawEnv* env, const Rect* rect) {
  return store(env, &DrawEnv::backgroundRect, rect);
}

KxResult DEGetOwnerWindowHeight(const DrawEnv* env, uint32_t* first, uint32_t* second) {
  // All three are checked up front, so that both values are written or neither.
  if (!env || !first || !second) return E00_INVALID_NULL_ARG;
  *first = env->ownerWindowHeight[0];
  *second = env->ownerWindowHeight[1];
  return E00_OK;
}

KxResult DESetOwnerWindowHeight(DrawEnv* env, const uint32_t* first, const uint32_t* second) {
  if (!env || !first || !second) return E00_INVALID_NULL_ARG;
  env->ownerWindowHeight[0] = *first;
  env->ownerWindowHeight[1] = *second;
  return E00_OK;
}

// A null environment answers 1, the value a new environment starts with.
double GetOverSamplingFactor(const DrawEnv* env) { return env ? env->overSamplingFactor : 1; }
void SetOverSamplingFactor(DrawEnv* env, double factor) { store(env, &DrawEnv::overSamplingFactor, &factor); }
