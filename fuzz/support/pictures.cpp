/*
 * Takes one picture from raw bytes through type sniffing, loading, canvas reading, measuring and
 * export, and aborts when an answer code and its results disagree. The entry is first read on its
 * own, then moved into a chart's table, where the public calls find it by name. Empty input, a
 * load out of memory or a failed measurement ends the run early, after its own checks.
 */
#include "support/pictures.h"

#include "draw/bitmap/canvas/codecs/picture_type.h"
#include "graph/graph.h"
#include "graph/picture_table.h"
#include "runtime/text.h"

namespace kx::fuzz {
namespace {

constexpr const char* kName = "picture.bmp";
// Larger pictures are still measured, but exporting them only takes time.
constexpr uint32_t kLargestExport = 1 << 20;  // pixels

}  // namespace

void exercisePicture(int16_t type, std::span<const uint8_t> bytes) {
  startLibrary();
  const int32_t sniffed = SniffImageType(nullptr, bytes.data(), static_cast<uint32_t>(bytes.size()));
  KX_FUZZ_CHECK(sniffed >= KX_PICTURE_UNKNOWN && sniffed <= KX_PICTURE_EMF);

  PictureEntry entry;
  copyText(entry.name, kName);
  entry.used = 1;
  const KxResult loaded =
      LoadPictureEntry(&entry, type, 0, nullptr, bytes.data(), static_cast<uint32_t>(bytes.size()));
  if (bytes.empty()) {
    KX_FUZZ_CHECK(loaded == E00_INVALID_NULL_ARG);
    return;
  }
  KX_FUZZ_CHECK(loaded == E00_OK || loaded == E00_NOT_IMPLEMENTED || loaded == E00_MEM_ERROR);
  if (loaded == E00_MEM_ERROR) {
    KX_FUZZ_CHECK(entry.data.empty());
    return;
  }
  KX_FUZZ_CHECK(!entry.data.empty());
  // Only a full success promises a converted bitmap; a type that is not implemented must still
  // have kept some data.
  if (loaded == E00_OK) KX_FUZZ_CHECK(entry.type == PictureType::dib);

  for (const PngCanvasKind kind : {PngCanvasKind::Palette, PngCanvasKind::TrueColor}) {
    readPictureToCanvas(pictureTypeOf(entry), sourceOf(entry), kind);
  }

  const Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 1, 1);
  // The entry is moved from here on, so the canvas reads above have to come first.
  chart.get()->pictures.push_back(std::move(entry));
  // Starting at 1 shows whether a failed call really clears its results; the export below does the
  // same with its buffer and size.
  uint32_t width = 1, height = 1;
  const KxResult measured = kx_picture_get_dimensions(chart.get(), kName, &width, &height);
  if (measured != E00_OK) {
    KX_FUZZ_CHECK(width == 0 && height == 0);
    return;
  }
  KX_FUZZ_CHECK(width > 0 && height > 0);
  // The product is taken in 64 bits, since 65536 by 65536 would wrap to 0 in 32 and pass. A
  // picture of 1024 by 1024 is still exported.
  if (uint64_t{width} * height > kLargestExport) return;
  for (const uint32_t format : {KX_PICTURE_EXPORT_PNG, KX_PICTURE_EXPORT_JPEG, KX_PICTURE_EXPORT_BMP}) {
    void* buffer = reinterpret_cast<void*>(1);
    uint32_t size = 1;
    const KxResult exported = kx_picture_export_to_mem(chart.get(), kName, &buffer, &size, format);
    if (exported != E00_OK) {
      KX_FUZZ_CHECK(buffer == nullptr && size == 0);
    } else {
      KX_FUZZ_CHECK(buffer != nullptr && size > 0);
      _xFreePtr(buffer, __FILE__, __LINE__);
    }
  }
}

}  // namespace kx::fuzz
