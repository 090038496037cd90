// The PNG reader: a file decoded to raw RGBA, and a picture that decodes is written and read back unchanged.
#include "support/fuzz.h"

namespace {

// 1 << 20 is 1,048,576 pixels, or 4 MiB of RGBA: a 1024 by 1024 picture still makes the round
// trip, and a larger one is only decoded.
constexpr size_t kLargestRoundTrip = 1 << 20;  // pixels

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::startLibrary();
  void* pixels = nullptr;
  uint32_t width = 1, height = 1;
  const KxResult result = kx_PNG_to_RAW_RGBA(&pixels, &width, &height, data, static_cast<uint32_t>(size));
  const size_t count = kx::fuzz::checkRawPicture(result, pixels, width, height);
  if (count > 0 && count <= kLargestRoundTrip) {
    void* file = nullptr;
    uint32_t fileSize = 0;
    // The comparison below covers all four bytes of a pixel, so alpha has to survive the writing
    // too.
    KX_FUZZ_CHECK(kx_RAW_RGBA_to_PNG(&file, &fileSize, pixels, static_cast<int32_t>(width),
                                     static_cast<int32_t>(height), KX_PNG_ALPHA_CHANNEL) == E00_OK);
    void* again = nullptr;
    uint32_t againWidth = 0, againHeight = 0;
    KX_FUZZ_CHECK(kx_PNG_to_RAW_RGBA(&again, &againWidth, &againHeight, file, fileSize) == E00_OK);
    // Equal bytes alone would not prove equal shape: 2 by 3 and 3 by 2 pixels both take 24 bytes.
    KX_FUZZ_CHECK(againWidth == width && againHeight == height);
    KX_FUZZ_CHECK(std::memcmp(again, pixels, count * 4) == 0);
    _xFreePtr(again, __FILE__, __LINE__);
    _xFreePtr(file, __FILE__, __LINE__);
  }
  // Outside the branch, so that pixels are also freed when the count is 0 or above the limit.
  if (pixels) _xFreePtr(pixels, __FILE__, __LINE__);
  return 0;
}
