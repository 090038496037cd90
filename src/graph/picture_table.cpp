// The pictures of a graph, by the name they were given.
#include "graph/picture_table.h"

#include <strings.h>

#include <cstring>

#include "graph/graph_settings.h"
#include "kxsdk/pictures.h"
#include "kxsdk/results.h"
#include "platform/files.h"
#include "runtime/numeric.h"
#include "runtime/ram_file.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

int findExactly(const PictureTable* table, const char* name) {
  if (!table || !name) return -1;
  const std::string_view wanted(name);
  for (int index = 0; index < table->count(); ++index) {
    if (fieldText((*table)[index].name) == wanted) return index;
  }
  return -1;
}

// Decodes the picture into the entry: from the bytes when there are any, else from the RAM file or the disk
// file of that name.
Result loadPicture(PictureEntry& entry, const char* path, std::span<const uint8_t> bytes) {
  if (bytes.empty()) {
    if (const RamFile* file = XlateRamFileName(path)) bytes = {file->data(), file->size()};
  }
  if (!bytes.empty()) {
    const int32_t type = SniffImageType(nullptr, bytes.data(), wrap<uint32_t>(bytes.size()));
    return LoadPictureEntry(&entry, static_cast<int16_t>(type), 0, nullptr, bytes.data(),
                            wrap<uint32_t>(bytes.size()));
  }
  FILE* file = openDiskFile(path, false);
  if (!file) return E00_FILE_NOT_FOUND;
  const ScopeExit closing([file] { std::fclose(file); });
  const int32_t type = SniffImageType(file, nullptr, 0);
  return LoadPictureEntry(&entry, static_cast<int16_t>(type), 0, file, nullptr, 0);
}

// Adds a picture that decodes, while the table has room for it.
Result addPicture(PictureTable& table, const char* path, std::string_view name,
                  std::span<const uint8_t> bytes) try {
  if (table.count() >= PictureTable::kCapacity || name.size() >= sizeof(PictureEntry::name))
    return E00_RANGE_ERROR;
  PictureEntry entry;
  copyText(entry.name, name);
  entry.used = 1;
  const Result loaded = loadPicture(entry, path, bytes);
  if (loaded == E00_FILE_NOT_FOUND || loaded == E00_MEM_ERROR) return loaded;
  // Bytes stored as they came, undecoded, are no picture that a device can draw.
  if (loaded != E00_OK || entry.data.empty()) return E00_FILE_INVALIDTYPE_ERROR;
  table.push_back(std::move(entry));
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

Result registerPicture(PictureTable* table, const char* path, std::span<char> name, bool fromDocument,
                       std::span<const uint8_t> bytes = {}) {
  if (!table || !path || !*path) return E00_INVALID_NULL_ARG;
  const std::string_view fileName = fileNameOf(path);
  if (fileName.empty()) return E00_FILE_NOT_FOUND;
  // A host's picture is kept by the whole name it gave; a document names a picture that lies beside it, never
  // one elsewhere, and keeps it by its file name.
  const String key(fromDocument ? fileName : std::string_view(path));
  // Only the very name is the same picture: a file of the same name elsewhere is another.
  if (PictureEntry* entry = table->find(findExactly(table, key.c_str()))) {
    entry->used = 1;
  } else {
    if (fromDocument && !isReadableFile(key.c_str())) return E00_FILE_NOT_FOUND;
    KX_TRY(addPicture(*table, key.c_str(), key, bytes));
  }
  if (!name.empty()) copyText(name, key);
  return E00_OK;
}

}  // namespace

int FindPictureFile(const PictureTable* table, const char* name) {
  const int exact = findExactly(table, name);
  if (exact >= 0 || !table || !name) return exact;
  const std::string_view wanted = fileNameOf(name);
  for (int index = 0; index < table->count(); ++index) {
    const std::string_view entry = fieldText((*table)[index].name);
    if (entry == wanted && fileNameOf(entry) == entry) return index;
  }
  return -1;
}

Result RegisterPictureFile(PictureTable* table, const char* path, std::span<char> name,
                           std::span<const uint8_t> bytes) {
  return registerPicture(table, path, name, false, bytes);
}

bool RegisterDocumentPicture(PictureTable* table, const char* documentName, std::span<char> name) {
  return registerPicture(table, documentName, name, true) == E00_OK;
}

void MarkPictureFileUsed(PictureTable* table, const char* name) {
  if (PictureEntry* entry = table ? table->find(FindPictureFile(table, name)) : nullptr) entry->used = 1;
}

int16_t PictureKindFromName(const char* name) {
  if (!name) return KX_PICTURE_UNKNOWN;
  if (name[0] == '#') return KX_PICTURE_DIB;
  const char* dot = std::strrchr(name, '.');
  if (!dot) return KX_PICTURE_UNKNOWN;
  if (strcasecmp(dot + 1, "bmp") == 0) return KX_PICTURE_BMP;
  if (strcasecmp(dot + 1, "emf") == 0) return KX_PICTURE_EMF;
  if (strcasecmp(dot + 1, "wmf") == 0) return KX_PICTURE_WMF;
  return KX_PICTURE_UNKNOWN;
}

}  // namespace kx
