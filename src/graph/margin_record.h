#pragma once

#include <cstdint>

#include "kxsdk/box_constraints.h"

namespace kx {

// Where a text lies in its cell. Hosts see the record, so its layout is the public one.
using MarginRecord = ::MarginRecord;

// The sizes that UnConstrainSizes gives, in full: each divided by the share of its side that the margins
// leave, truncated, and kept where they leave none. UnConstrainSizes keeps the low 16 bits of each.
void unConstrainSizes(double& first, double& second, const MarginRecord& margins, uint32_t mode);

}  // namespace kx
