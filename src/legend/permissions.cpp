// The process-wide permissions of the steps that make a legend fit: cutting, wrapping and shrinking.
#include <atomic>

#include "legend/legend.h"

namespace kx {
namespace {
std::atomic<uint16_t> truncatePermission{1}, wrapPermission{1}, shrinkPermission{1};
}  // namespace

bool legendMayTruncate() { return truncatePermission.load(std::memory_order_relaxed) != 0; }
bool legendMayWrap() { return wrapPermission.load(std::memory_order_relaxed) != 0; }
bool legendMayShrink() { return shrinkPermission.load(std::memory_order_relaxed) != 0; }

}  // namespace kx

void PDE_SetLegendLabelPermissions(uint16_t truncate, uint16_t wrap, uint16_t shrink) {
  kx::truncatePermission = truncate;
  kx::wrapPermission = wrap;
  kx::shrinkPermission = shrink;
}

void PDE_GetLegendLabelPermissions(uint16_t* truncate, uint16_t* wrap, uint16_t* shrink) {
  if (truncate) *truncate = kx::truncatePermission;
  if (wrap) *wrap = kx::wrapPermission;
  if (shrink) *shrink = kx::shrinkPermission;
}
