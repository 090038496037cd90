// libpng reports a failure with a long jump.
#pragma once

#include <png.h>

namespace kx {

[[noreturn]] inline void PngErrorExit(png_structp png, png_const_charp) { png_longjmp(png, 1); }
inline void PngWarning(png_structp, png_const_charp) {}

// The steps run in a frame of their own, so that nothing of theirs lives in the frame that `setjmp` marks.
[[gnu::noinline]] void runPngStepsFrame(const auto& steps) { steps(); }

// Answers false when libpng fails within `steps`, which therefore may hold nothing that has a destructor.
bool runPngSteps(png_structp png, const auto& steps) {
  if (setjmp(png_jmpbuf(png))) return false;
  runPngStepsFrame(steps);
  return true;
}

}  // namespace kx
