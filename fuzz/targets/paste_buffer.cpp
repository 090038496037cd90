// The paste buffer of annotations: any bytes, in a block of the library's as a host hands one back, pasted
// into a chart in each placement, drawn with it, copied again, pasted into a second chart and duplicated.
#include "support/fuzz.h"

namespace {

constexpr uint16_t kWidth = 160, kHeight = 120;

void draw(GraphPtr graph) {
  void* picture = nullptr;
  uint32_t size = 0;
  ExportPNGToMemory(graph, &picture, &size, kWidth, kHeight, 0, nullptr);
  if (picture) _xFreePtr(picture, __FILE__, __LINE__);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::startLibrary();
  kx::fuzz::InputReader input(data, size);
  const auto placement = static_cast<int16_t>(input.take<uint8_t>() % 3);
  void* buffer = kx::fuzz::libraryBlock(input.rest());
  if (!buffer) return 0;

  DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
  KX_FUZZ_CHECK(device != nullptr);
  kx_SetSize(device, kWidth, kHeight);
  const kx::fuzz::Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  SelList* list = Select_AllocList();
  if (UnpackAndSelectAnodes(device, chart.get(), list, buffer, placement) == 1) {
    draw(chart.get());
    if (void* copied = PackSelectedAnodes(chart.get(), list, 0)) {
      const kx::fuzz::Chart other(KX_VARIANT_PIE);
      SelList* pasted = Select_AllocList();
      KX_FUZZ_CHECK(UnpackAndSelectAnodes(device, other.get(), pasted, copied, KX_PASTE_CENTERED) == 1);
      Duplicate(device, other.get(), pasted);
      draw(other.get());
      Select_FreeList(pasted);
      _xFreePtr(copied, __FILE__, __LINE__);
    }
  }
  Select_FreeList(list);
  kx_FreeDevice(device);
  _xFreePtr(buffer, __FILE__, __LINE__);
  return 0;
}
