#include "pictures/store.h"

#include "draw/bitmap/canvas/codecs/picture_type.h"
#include "kxsdk/pictures.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Documents carry it; nothing here reads it.
constexpr uint32_t kLoadedFlag = 1;

}  // namespace

Result StorePictureData(PictureEntry& entry, const char* name, uint16_t used, PictureType type,
                        uint32_t flags, PictureSource source) try {
  if (source.isEmpty()) return E00_NO_DATA;
  const int64_t size = bytesLeft(source);
  if (size < 1 || size > INT32_MAX) return E00_FILE_READ_ERROR;
  Vector<uint8_t> data(size);
  if (!readExactly(source, data.data(), wrap32(size))) return E00_FILE_READ_ERROR;
  if (name != entry.name) copyText(entry.name, textOrEmpty(name));
  entry.data = std::move(data);
  entry.alpha.clear();
  entry.used = used;
  entry.type = type;
  entry.flags = wrap32(flags);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx

using namespace kx;

KxResult LoadPictureEntry(PictureEntry* entry, int16_t type, uint32_t flags, FILE* file, const void* data,
                          uint32_t size) {
  const PictureSource source{file, data, size};
  if (!entry || source.isEmpty()) return E00_INVALID_NULL_ARG;
  entry->data.clear();
  entry->alpha.clear();
  entry->type = PictureType::unknown;
  entry->flags = 0;
  const auto store = [&](PictureType storedType, PictureSource bytes) {
    return StorePictureData(*entry, entry->name, entry->used, storedType, flags | kLoadedFlag, bytes);
  };

  const PictureType givenType{type};
  // A DIB is kept as it comes: the devices check its size when they read it.
  if (givenType == PictureType::dib) return store(givenType, source);
  const long start = file ? std::ftell(file) : 0;
  PictureDib dib;
  const Result decoded = readPictureToDib(givenType, source, dib);
  if (decoded == E00_OK) {
    // The DIB has no transparency: what the file has is kept beside it for drawing.
    if (file) std::fseek(file, start, SEEK_SET);
    Vector<uint8_t> alpha = readPictureAlpha(givenType, source);
    KX_TRY(store(PictureType::dib, {.data = dib.block.get(), .size = dib.size}));
    entry->alpha = std::move(alpha);
    return E00_OK;
  }
  // What cannot be decoded is kept as it is, as is a picture too large to be read: the devices refuse that
  // one from its header again when they draw.
  if (file) std::rewind(file);
  KX_TRY(store(givenType, source));
  return E00_NOT_IMPLEMENTED;
}
