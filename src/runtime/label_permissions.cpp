/*
 * Keeps the process-wide switches for laying out category labels. Hosts write them through the
 * PDE_ setters and ApplySDKGlobalSettings, and groupLabelPermissions hands them to the layout as
 * one record of flags. Each value is atomic by itself but the set is not, so a read during a
 * setter call may mix old and new switches.
 */
#include "runtime/label_permissions.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// Each a word of its own: a host may change one while another thread lays out a graph.
std::atomic<uint16_t> rotate45Allowed = 1, rotate90Allowed = 1, staggerAllowed = 1, skipAllowed = 1,
                      truncateAllowed = 1, wrapAllowed = 1, sideWrapAllowed = 1, fixedOrientation = 0;
std::atomic<double> fitRatio = 0.95;

}  // namespace

namespace kx {

GroupLabelPermissions groupLabelPermissions() {
  return {rotate45Allowed != 0, rotate90Allowed != 0, staggerAllowed != 0,  skipAllowed != 0,
          truncateAllowed != 0, wrapAllowed != 0,     sideWrapAllowed != 0, fixedOrientation != 0};
}

double labelFitRatio() { return fitRatio; }

}  // namespace kx

void PDE_SetGroupLabelPermissions(uint16_t rotate45, uint16_t rotate90, uint16_t stagger, uint16_t skip,
                                  uint16_t truncate, uint16_t wrap) {
  rotate45Allowed = rotate45;
  rotate90Allowed = rotate90;
  staggerAllowed = stagger;
  skipAllowed = skip;
  truncateAllowed = truncate;
  wrapAllowed = wrap;
  // Every call turns side wrapping back on, so a host that wants it off must apply
  // KX_SETTING_SIDE_WRAP after this call, not before.
  sideWrapAllowed = 1;
}

uint16_t PDE_SetGroupLabelPermissionsEx(uint16_t rotate45, uint16_t rotate90, uint16_t stagger, uint16_t skip,
                                        uint16_t truncate, uint16_t wrap, uint16_t, uint16_t fixed) {
  PDE_SetGroupLabelPermissions(rotate45, rotate90, stagger, skip, truncate, wrap);
  // Only this form writes the switch; the shorter setter leaves it as it last stood.
  fixedOrientation = fixed;
  return fixed;
}

uint16_t* PDE_GetGroupLabelPermissions(uint16_t* rotate45, uint16_t* rotate90, uint16_t* stagger,
                                       uint16_t* skip, uint16_t* truncate, uint16_t* wrap,
                                       uint16_t* sideWrap) {
  const auto put = [](uint16_t* out, const std::atomic<uint16_t>& value) {
    // A null pointer skips that value. The others receive the number as the host stored it, not
    // reduced to 0 or 1.
    if (out) *out = value;
  };
  put(rotate45, rotate45Allowed);
  put(rotate90, rotate90Allowed);
  put(stagger, staggerAllowed);
  put(skip, skipAllowed);
  put(truncate, truncateAllowed);
  put(wrap, wrapAllowed);
  put(sideWrap, sideWrapAllowed);
  return sideWrap;
}

int16_t ApplySDKGlobalSettings(uint64_t, uint16_t which, const void* value) {
  if (!value) return 0;
  if (which == KX_SETTING_LABEL_FIT_RATIO) {
    double ratio;
    // The setting decides how many bytes are read, a double here and a uint16_t below. Copying
    // them asks no alignment of the host's pointer.
    std::memcpy(&ratio, value, sizeof ratio);
    fitRatio = ratio;
  } else if (which == KX_SETTING_SIDE_WRAP) {
    uint16_t allowed;
    std::memcpy(&allowed, value, sizeof allowed);
    sideWrapAllowed = allowed;
  }
  // The answer is 0 on every path, so it does not tell whether a setting was taken.
  return 0;
}
