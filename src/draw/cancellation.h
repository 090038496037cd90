#pragma once

#include "kxsdk/library.h"
#include "runtime/numeric.h"
#include "runtime/result.h"

namespace kx {

// For long loops: `KX_TRY(checkCancelled(env));`
inline Result checkCancelled(DrawEnv& env) { return wrap16(CheckEscKey(&env, 0)) ? E00_USER_BREAK : E00_OK; }

}  // namespace kx
