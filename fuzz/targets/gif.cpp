// The GIF reader: the first image of a file read into a canvas, which is then scaled to raw RGBA.
#include <algorithm>

#include "support/fuzz.h"

namespace {

constexpr uint32_t kLargestSide = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::startLibrary();
  const kx::fuzz::RamInput file({data, size});
  pxImage* canvas = reinterpret_cast<pxImage*>(1);
  const KxResult result = kx_alloc_gif_to_px(&canvas, file.name());
  if (result != E00_OK) {
    KX_FUZZ_CHECK(canvas == nullptr);
    return 0;
  }
  KX_FUZZ_CHECK(canvas != nullptr);
  const uint32_t width = kx_px_image_get_width(canvas), height = kx_px_image_get_height(canvas);
  KX_FUZZ_CHECK(width > 0 && height > 0);
  // Both at the picture's own size and squeezed, where the scaler picks pixels apart.
  for (const uint32_t divisor : {1u, 3u}) {
    const uint32_t w = std::max(1u, std::min(width, kLargestSide) / divisor);
    const uint32_t h = std::max(1u, std::min(height, kLargestSide) / divisor);
    void* pixels = nullptr;
    const KxResult scaled =
        kx_px_image_to_RAW_RGBA(canvas, static_cast<int32_t>(w), static_cast<int32_t>(h), &pixels);
    KX_FUZZ_CHECK(scaled == E00_OK || scaled == E00_MEM_ERROR);
    if (pixels) kx::fuzz::checkRawPicture(scaled, pixels, w, h);
    if (pixels) _xFreePtr(pixels, __FILE__, __LINE__);
  }
  kx_free_px_image(canvas);
  return 0;
}
