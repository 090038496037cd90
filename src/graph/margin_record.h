#pragma once

#include "kxsdk/box_constraints.h"

namespace kx {

// Where a text lies in its cell. Hosts see the record, so its layout is the public one.
using MarginRecord = ::MarginRecord;

}  // namespace kx
