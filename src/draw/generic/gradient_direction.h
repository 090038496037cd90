// The direction codes of two-colour gradients.
#pragma once

#include <array>

namespace kx {

// The angle in degrees: 0 has the first colour at the left, 90 at the top. An unknown code counts as 7.
constexpr int GetGradientAngle(int code) {
  constexpr int kDefaultCode = 7;
  constexpr std::array kAngles{315, 270, 225, 0, 180, 45, 90, 135};  // of the codes 1 to 8
  return kAngles[(code >= 1 && code <= std::ssize(kAngles) ? code : kDefaultCode) - 1];
}

}  // namespace kx
