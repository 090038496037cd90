// libpng reports a failure with a long jump.
#pragma once

#include <png.h>

namespace kx {

[[noreturn]] inline void PngErrorExit(png_structp png, png_const_charp) { png_longjmp(png, 1); }
inline void PngWarning(png_structp, png_const_charp) {}

// Answers false when libpng fails within `steps`, which therefore may hold nothing that has a destructor.
bool runPngSteps(png_structp png, const auto& steps) {
  if (setjmp(png_jmpbuf(png))) return false;
  steps();
  return true;
}

}  // namespace kx
