// Questions to the draw table, which are asked in every draw mode.
#include "draw/env.h"
#include "draw/text_sizes.h"
#include "kxsdk/drawing.h"

using namespace kx;

namespace {

// Questions go through a pointer to a slot of the environment's procedure table. An empty slot
// mostly gives a neutral answer, E00_OK with a size or metric of 0; IsPointOnPathDevice reports
// E00_NOT_IMPLEMENTED instead. Get2DTextSize first looks in the store that a TextSizeScope put on
// the environment and keeps there what the device answers. The metric questions name no font, so
// SetFont must come before them, as in Get2DTextMetricsVirtual.
enum : uint16_t { kHeightOfLetters = 0, kHeightOfLines = 1 };

template <auto slot, class... Args>
Result ask(DrawEnv* env, Args... args) {
  if (!env) return E00_INVALID_NULL_ARG;
  const auto procedure = env->drawProcs->*slot;
  return procedure ? procedure(env, args...) : Result{E00_OK};
}

template <auto slot>
uint16_t askFont(DrawEnv* env) {
  return env && env->drawProcs->*slot ? (env->drawProcs->*slot)(env) : 0;
}

// The size stays 0 by 0 on a device that cannot measure.
template <auto slot, class Extent, class... Args>
Result askSize(DrawEnv* env, Extent* width, Extent* height, Args... args) {
  // Cleared before the call, so that a null environment or an empty slot leaves zeros too. A null
  // output is skipped here but still handed to the device.
  if (width) *width = 0;
  if (height) *height = 0;
  return ask<slot>(env, args..., width, height);
}

// The result code is dropped: a null text, a null environment and an empty slot all come out as 0
// by 0.
Point lineSize(DrawEnv* env, const FontInst* font, const char* text) {
  uint16_t width = 0;
  uint16_t height = 0;
  if (text) GetStringDimensions(env, font, text, &width, &height);
  return {width, height};
}

// The metric comes in device units and is stored in virtual ones. With a null `value` it is not
// asked for.
void storeVirtualMetric(DrawEnv* env, uint16_t (*metric)(DrawEnv*), uint16_t* value) {
  if (value) *value = wrap<uint16_t>(dvScaleHeight(env, wrap16(metric(env))));
}

}  // namespace

KxResult SetFont(DrawEnv* env, const FontInst* font, uint16_t first, uint16_t second) {
  return ask<&DeviceProcs::setFont>(env, font, first, second);
}

uint16_t IsFontScalable(DrawEnv* env) { return askFont<&DeviceProcs::isFontScalable>(env); }
uint16_t GetFontMetricHeight(DrawEnv* env) { return askFont<&DeviceProcs::getFontMetricHeight>(env); }
uint16_t GetFontMetricAscender(DrawEnv* env) { return askFont<&DeviceProcs::getFontMetricAscender>(env); }
uint16_t GetFontMetricDescender(DrawEnv* env) { return askFont<&DeviceProcs::getFontMetricDescender>(env); }

KxResult GetStringDimensions(DrawEnv* env, const FontInst* font, const char* text, uint16_t* width,
                             uint16_t* height) {
  return askSize<&DeviceProcs::getStringDimensions>(env, width, height, font, text);
}

uint16_t GetStringWidth(DrawEnv* env, const FontInst* font, const char* text, uint16_t) {
  return wrap<uint16_t>(lineSize(env, font, text).x);
}

uint16_t GetStringHeight(DrawEnv* env, const FontInst* font, const char* text) {
  return wrap<uint16_t>(lineSize(env, font, text).y);
}

KxResult Get2DTextSize(DrawEnv* env, const FontInst* font, const char* text, uint32_t widthLimit,
                       uint16_t wrap, int32_t* width, int32_t* height) {
  // The store takes the font by reference and keys on the text, so a call lacking either goes
  // straight to the device.
  TextSizeStore* store = env && font && text ? env->textSizes : nullptr;
  if (store) {
    if (const TextSizeStore::Answer* known = store->find(*font, text, widthLimit, wrap)) {
      // The font stays current, as the measurement would have left it.
      SetFont(env, font, 0, 0);
      if (width) *width = known->width;
      if (height) *height = known->height;
      return known->result;
    }
  }
  // Measured into a local answer, so that a caller who passes a null `width` still leaves a
  // complete size for the next one.
  TextSizeStore::Answer answer;
  answer.result = askSize<&DeviceProcs::get2DTextSize>(env, &answer.width, &answer.height, font, text,
                                                       widthLimit, wrap, kHeightOfLines);
  // The result code is kept with the size, so a repeated question gets the same code, errors
  // included.
  if (store) store->keep(*font, text, widthLimit, wrap, answer);
  if (width) *width = answer.width;
  if (height) *height = answer.height;
  return answer.result;
}

// Bypasses the store: its key does not say which height was asked for, so an answer for letters
// could be returned as one for lines.
KxResult Get2DTextExactSize(DrawEnv* env, const FontInst* font, const char* text, uint32_t widthLimit,
                            uint16_t wrap, int32_t* width, int32_t* height) {
  return askSize<&DeviceProcs::get2DTextSize>(env, width, height, font, text, widthLimit, wrap,
                                              kHeightOfLetters);
}

void Get2DTextMetricsVirtual(DrawEnv* env, const FontInst* font, uint16_t* height, uint16_t* ascender,
                             uint16_t* descender) {
  SetFont(env, font, 0, 0);
  storeVirtualMetric(env, GetFontMetricHeight, height);
  storeVirtualMetric(env, GetFontMetricAscender, ascender);
  storeVirtualMetric(env, GetFontMetricDescender, descender);
}

KxResult IsPointOnPathDevice(DrawEnv* env, const AreaInst* area, const LineInst* line, fPoint2D point,
                             uint16_t count, const PathElement* elements, uint16_t object, int16_t series,
                             int16_t group) {
  // Tested here because `ask` answers E00_OK for an empty slot, which would pass for a real reply.
  // A null environment falls through to `ask` and gives E00_INVALID_NULL_ARG.
  if (env && !env->drawProcs->isPointOnPath) return E00_NOT_IMPLEMENTED;
  return ask<&DeviceProcs::isPointOnPath>(env, area, line, &point, count, elements, object, series, group);
}
