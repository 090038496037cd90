// The direction codes of two-colour gradients.
#pragma once

#include <array>
#include <cstdint>

namespace kx {

// The angle in degrees: 0 has the first colour at the left, 90 at the top. An unknown code counts as 7.
constexpr int GetGradientAngle(int code) {
  constexpr int kDefaultCode = 7;
  constexpr std::array kAngles{315, 270, 225, 0, 180, 45, 90, 135};  // of the codes 1 to 8
  return kAngles[(code >= 1 && code <= std::ssize(kAngles) ? code : kDefaultCode) - 1];
}

// The code whose angle is `angle`; 7 for an angle that no code has. The remainder keeps the sign of the
// dividend, so angles below -450 give 7 as well.
constexpr int GetGradientDirectionCode(int16_t angle) {
  switch ((angle + 450) % 360) {
    case 0: return 2;
    case 45: return 1;
    case 90: return 4;
    case 135: return 6;
    case 225: return 8;
    case 270: return 5;
    case 315: return 3;
    default: return 7;
  }
}

}  // namespace kx
