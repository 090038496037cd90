// The 3D line counter. It belongs to the drawing in progress, so each thread keeps its own.
#include "charts3d/line_counter.h"

namespace kx {
namespace {

constexpr uint16_t kFirstLineNumber = 1000;
thread_local uint16_t tLineCounter = kFirstLineNumber;

}  // namespace

void Reset3DLineCounter() { tLineCounter = kFirstLineNumber; }

uint16_t Next3DLineNumber() {
  constexpr uint16_t kLastBeforeRestart = 30000;
  tLineCounter =
      tLineCounter > kLastBeforeRestart ? kFirstLineNumber : static_cast<uint16_t>(tLineCounter + 1);
  return tLineCounter;
}

}  // namespace kx
