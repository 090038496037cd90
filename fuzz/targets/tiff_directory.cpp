// The TIFF directory of older chart files: a file's header and directories read into the entry table, its
// description and master name, and the values of a few tags, through the reader and through the description
// entry point that a host calls.
#include <vector>

#include "support/fuzz.h"

namespace {

constexpr uint16_t kTags[] = {270, 49153, 256, 257, 273, 279, 0, 65535};

// Into a heap buffer of exactly the size given, so that a write past it is seen.
void readText(KxResult (*read)(TiffInputInfo*, char*, uint16_t), TiffInputInfo* info, uint16_t size) {
  std::vector<char> buffer(size, 'x');
  read(info, buffer.data(), size);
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
  readText(Vokt_ReadMasterName, info, 9);
  for (const uint16_t tag : kTags) {
    void* values = nullptr;
    uint32_t length = 0;
    if (Tiff_ReadArrayTag(info, tag, &values, &length) == E00_OK) {
      KX_FUZZ_CHECK(length == 0 || values != nullptr);
      if (values) KX_FUZZ_CHECK(SizeOfPtr(values) >= length);
    }
    if (values) _xFreePtr(values, __FILE__, __LINE__);
    // Into a caller's buffer that holds less than most values: whole elements within it only.
    std::vector<uint8_t> few(3);
    void* into = few.data();
    uint32_t room = static_cast<uint32_t>(few.size());
    if (Tiff_ReadArrayTag(info, tag, &into, &room) == E00_OK)
      KX_FUZZ_CHECK(into == few.data() && room <= few.size());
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
