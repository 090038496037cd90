/*
 * Builds DIB blocks and their headers. AllocPictureDib checks the size, takes one cleared block
 * for header and rows, stores the header at its front and hands the block to the PictureDib. The
 * pixels stay zero until the caller fills them.
 */
#include "draw/bitmap/canvas/codecs/dib.h"

#include "draw/bitmap/canvas/codecs/output.h"
#include "draw/bitmap/canvas/codecs/picture_size.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

int32_t pixelsPerMetre(int32_t value, Resolution::Unit unit) {
  // Not 2.54: stored pictures carry 96 dots per inch as 3838.
  constexpr double kCentimetresPerInch = 2.501;
  constexpr double kCentimetresPerMetre = 100;
  constexpr int32_t kDefault = 3838;
  switch (unit) {
    // 96 dots per inch give 96 / 2.501 * 100 = 3838.46, truncated to 3838.
    case Resolution::Unit::PerInch: return truncate32(value / kCentimetresPerInch * kCentimetresPerMetre);
    case Resolution::Unit::PerCentimetre: return truncate32(value * kCentimetresPerMetre);
    case Resolution::Unit::PerMetre: return value;
    // Without a unit the value is ignored.
    default: return kDefault;
  }
}

}  // namespace

BitmapInfoHeader makeInfoHeader(int32_t width, int32_t height, uint16_t bitCount) {
  // Fields not named here are zero, which stands for no compression.
  return {.biSize = kInfoHeaderSize,
          .biWidth = width,
          .biHeight = height,
          .biPlanes = 1,
          .biBitCount = bitCount,
          .biSizeImage = saturate<uint32_t>(dibStride(width, bitCount) * height)};
}

void storeInfoHeader(const BitmapInfoHeader& header, uint8_t* target) {
  // The arguments must keep this order, since it is the order of the fields in the file.
  storeLittleEndian(target, header.biSize, header.biWidth, header.biHeight, header.biPlanes,
                    header.biBitCount, header.biCompression, header.biSizeImage, header.biXPelsPerMeter,
                    header.biYPelsPerMeter, header.biClrUsed, header.biClrImportant);
}

Result AllocPictureDib(PictureDib& dib, int32_t width, int32_t height, Resolution resolution) {
  // Any failure below thus leaves an empty picture.
  dib = {};
  if (!isValidImageSize(width, height, kRgbBytes)) return E00_MEM_ERROR;
  // A row of 5 pixels has 15 bytes of colour and takes 16.
  const int64_t size = kInfoHeaderSize + dibStride(width, kDibBitCount) * height;
  if (size > INT32_MAX) return E00_MEM_ERROR;
  OwnedBlock<uint8_t> block(static_cast<uint8_t*>(_SDK_AllocPtrClear(size, nullptr, 0)));
  if (!block) return E00_MEM_ERROR;

  BitmapInfoHeader header = makeInfoHeader(width, height, kDibBitCount);
  header.biXPelsPerMeter = pixelsPerMetre(resolution.x, resolution.unit);
  header.biYPelsPerMeter = pixelsPerMetre(resolution.y, resolution.unit);
  storeInfoHeader(header, block.get());
  // Ownership of the block passes to `dib` only now, after the header is stored.
  dib = {std::move(block), saturate<uint32_t>(size), width, height};
  return E00_OK;
}

}  // namespace kx
