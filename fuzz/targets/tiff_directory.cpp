// The TIFF directory of older chart files: a file's header and directories read into the entry table, its
// description and master name, and the values of a few tags, through the reader and through the description
// entry point that a host calls.
#include <vector>

#include "support/fuzz.h"

namespace {

constexpr uint16_t kTags[] = {270, 49153, 256, 257, 273, 279, 0, 65535};

// A heap buffer of exactly the size given, so that a write past it is seen.
void readText(KxResult (*read)(TiffInputInfo*, char*, uint16_t), TiffInputInfo* info, uint16_t size) {
  std::vector<char> buffer(size, 'x');
  const KxResult result = read(info, buffer.data(), size);
  if (result != E00_OK) return;
  KX_FUZZ_CHECK(size == 0 || buffer[0] == '\0' || buffer[0] != 'x' || size == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::startLibrary();
  const kx::fuzz::RamInput file({data, size});
  IOStream stream{};
  if (IOopen(&stream, file.name(), 0, KX_IO_READ) != 0) return 0;
  TiffInputInfo* info = Tiff_AllocInputInfo(&stream);
  KX_FUZZ_CHECK(info != nullptr);
  readText(Vokt_ReadDescription, info, 64);
  readText(Vokt_ReadMasterName, info, 1);
  for (const uint16_t tag : kTags) {
    void* values = nullptr;
    uint32_t length = 0;
    if (Tiff_ReadArrayTag(info, tag, &values, &length) == E00_OK) {
      KX_FUZZ_CHECK(length == 0 || values != nullptr);
      if (values) KX_FUZZ_CHECK(SizeOfPtr(values) >= length);
    }
    if (values) _xFreePtr(values, __FILE__, __LINE__);
    uint32_t scalar = 0;
    Tiff_ReadScalarTag(info, tag, &scalar);
    if (const TiffDirEntry* entry = Tiff_FindEntry(info, tag)) KX_FUZZ_CHECK(entry->tag == tag);
  }
  Tiff_FreeInputInfo(info);
  IOclose(&stream);

  std::vector<char> description(100, 'x');
  ThumbWIN_LoadDescription(file.name(), description.data(), static_cast<uint16_t>(description.size()));
  return 0;
}
