// The picture store: bytes of any type, or of the type that the first byte names, loaded into a graph's
// picture table and read back as a drawing and a host do. A stored device-independent bitmap reaches the
// readers as the bytes stand.
#include "support/pictures.h"

namespace {

constexpr int16_t kTypes[] = {KX_PICTURE_UNKNOWN, KX_PICTURE_DIB, KX_PICTURE_GIF, KX_PICTURE_JPEG,
                              KX_PICTURE_PNG,     KX_PICTURE_BMP, KX_PICTURE_TIFF};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::InputReader input(data, size);
  const auto choice = input.take<uint8_t>();
  const std::span<const uint8_t> bytes = input.rest();
  const int16_t type =
      choice < std::size(kTypes)
          ? kTypes[choice]
          : static_cast<int16_t>(SniffImageType(nullptr, bytes.data(), static_cast<uint32_t>(bytes.size())));
  kx::fuzz::exercisePicture(type, bytes);
  return 0;
}
