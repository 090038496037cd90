// The pictures of a graph, by the name of their file.
#include "graph/picture_table.h"

#include <strings.h>

#include <cstring>

#include "graph/graph_settings.h"
#include "kxsdk/pictures.h"
#include "kxsdk/results.h"
#include "platform/files.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Adds the picture of a file that decodes, while the table has room for it.
bool addPicture(PictureTable& table, const char* path, std::string_view fileName) try {
  if (table.count() >= PictureTable::kCapacity || fileName.size() >= sizeof(PictureEntry::name)) return false;
  FILE* file = openDiskFile(path, false);
  if (!file) return false;
  const ScopeExit closing([file] { std::fclose(file); });

  PictureEntry entry;
  copyText(entry.name, fileName);
  entry.used = 1;
  const int32_t type = SniffImageType(file, nullptr, 0);
  if (LoadPictureEntry(&entry, static_cast<int16_t>(type), 0, file, nullptr, 0) != E00_OK ||
      entry.data.empty()) {
    return false;
  }
  table.push_back(std::move(entry));
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

bool registerPicture(PictureTable* table, const char* path, std::span<char> name, bool fromDocument) {
  if (!table || !path || !*path) return false;
  const std::string_view fileName = fileNameOf(path);
  if (fileName.empty()) return false;
  if (PictureEntry* entry = table->find(FindPictureFile(table, path))) {
    entry->used = 1;
  } else {
    // A document names a picture that lies beside it, never one elsewhere.
    const String bare(fileName);
    const char* opened = fromDocument ? bare.c_str() : path;
    if (fromDocument && !isReadableFile(opened)) return false;
    if (!addPicture(*table, opened, fileName)) return false;
  }
  if (!name.empty()) copyText(name, fileName);
  return true;
}

}  // namespace

int FindPictureFile(const PictureTable* table, const char* name) {
  if (!table || !name) return -1;
  const std::string_view wanted = fileNameOf(name);
  for (int index = 0; index < table->count(); ++index) {
    if (fileNameOf(fieldText((*table)[index].name)) == wanted) return index;
  }
  return -1;
}

bool RegisterPictureFile(PictureTable* table, const char* path, std::span<char> name) {
  return registerPicture(table, path, name, false);
}

bool RegisterDocumentPicture(PictureTable* table, const char* documentName, std::span<char> name) {
  return registerPicture(table, documentName, name, true);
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
