// The 3D view file: a text read into a 3D chart, which is then drawn with the view it got. A file that loads
// is written again, and what that writes reads back to the same text.
#include "support/fuzz.h"

namespace {

kx::fuzz::Bytes savedView(GraphPtr graph) {
  RamFile* file = AllocRamFile(0);
  KX_FUZZ_CHECK(SaveMatrixFile(GetRamFileName(file), graph) == 1);
  kx::fuzz::Bytes text = kx::fuzz::ramFileContents(file);
  FreeRamFile(file);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::startLibrary();
  const kx::fuzz::RamInput file({data, size});
  const kx::fuzz::Chart chart(KX_VARIANT_3D_RISER_BARS);
  View3DState before{}, after{};
  SaveMatrix(chart.get(), &before);
  const uint16_t loaded = LoadMatrixFile(file.name(), chart.get());
  SaveMatrix(chart.get(), &after);
  if (loaded != 1) {
    KX_FUZZ_CHECK(loaded == 0 && std::memcmp(&before, &after, sizeof before) == 0);
    return 0;
  }
  const kx::fuzz::Bytes written = savedView(chart.get());
  const kx::fuzz::RamInput again(written);
  const kx::fuzz::Chart other(KX_VARIANT_3D_RISER_BARS);
  KX_FUZZ_CHECK(LoadMatrixFile(again.name(), other.get()) == 1);
  KX_FUZZ_CHECK(savedView(other.get()) == written);

  void* picture = nullptr;
  uint32_t pictureSize = 0;
  ExportPNGToMemory(chart.get(), &picture, &pictureSize, 96, 72, 0, nullptr);
  if (picture) _xFreePtr(picture, __FILE__, __LINE__);
  return 0;
}
