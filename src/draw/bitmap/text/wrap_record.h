// A label wrap record that releases its arrays on every way out.
#pragma once

#include "draw/generic/wrap.h"

namespace kx {

struct WrapRecord {
  DrawEnv* env;
  WrapInfo info{};
  ~WrapRecord() { FreeWrapInfo(env, &info); }
};

}  // namespace kx
