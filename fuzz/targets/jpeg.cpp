// The JPEG reader: a file decoded to raw RGBA.
#include "support/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::startLibrary();
  void* pixels = nullptr;
  uint32_t width = 1, height = 1;
  const KxResult result = kx_JPEG_to_RAW_RGBA(&pixels, &width, &height, data, static_cast<uint32_t>(size));
  kx::fuzz::checkRawPicture(result, pixels, width, height);
  if (pixels) _xFreePtr(pixels, __FILE__, __LINE__);
  return 0;
}
