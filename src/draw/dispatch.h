// The way of a drawing call to the two tables of a device.
#pragma once

#include "draw/env.h"

// Passes on the parameters that KX_DRAW_IDS declares.
#define KX_PASS_IDS object, series, group, extra, extraSize

namespace kx {

template <auto slot, class... Args>
Result detectPass(DrawEnv& env, Args... args) {
  const auto procedure = env.detectProcs->*slot;
  return procedure && env.detects() ? procedure(&env, args...) : Result{E00_OK};
}

template <auto slot>
bool hasDrawPass(const DrawEnv& env) {
  return env.drawProcs->*slot && env.draws();
}

// The draw procedure's answer replaces that of the detect procedure.
template <auto slot, class... Args>
Result dispatch(DrawEnv* env, Args... args) {
  if (!env) return E00_INVALID_NULL_ARG;
  const Result detected = detectPass<slot>(*env, args...);
  return hasDrawPass<slot>(*env) ? (env->drawProcs->*slot)(env, args...) : detected;
}

}  // namespace kx
