// Effects as hosts give them and as colours keep them, and the picture files that they name.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "graph/graph_settings.h"
#include "graph/picture_table.h"
#include "kxsdk/pictures.h"
#include "kxsdk/results.h"
#include "platform/files.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Of the kinds that are copied as they are.
size_t payloadSize(uint16_t kind) {
  switch (kind) {
    case KX_EFFECT_PRESET_GRADIENT: return sizeof(PresetGradient);
    case KX_EFFECT_STORED_WORDS: return 16;
    case KX_EFFECT_ANGLED_GRADIENT: return sizeof(AngledGradient);
    case KX_EFFECT_STOP_GRADIENT:
    case KX_EFFECT_PICTURE:
    case KX_EFFECT_LINKED_PICTURE: return sizeof(PictureFill);
    default: return 0;
  }
}

// A picture fill keeps at most so many characters of a long name.
constexpr size_t kKeptNameLength = sizeof(PictureFill::name) - 1;

bool isRegularFile(const char* path) {
  struct stat status {};
  return ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

// Adds the picture of a file that decodes, while the table has room for it.
bool addPicture(PictureTable& table, const char* path, std::string_view fileName) try {
  if (table.count() >= PictureTable::kCapacity || fileName.size() >= sizeof(PictureEntry::name)) return false;
  FILE* file = std::fopen(path, "rb");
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
    if (fromDocument && !isRegularFile(opened)) return false;
    if (!addPicture(*table, opened, fileName)) return false;
  }
  if (!name.empty()) copyText(name, fileName);
  return true;
}

}  // namespace

void CopyPictureFillEntry(const PictureFill& picture, LongNamePictureFill& longName) {
  longName.placement = picture.placement;
  longName.mirror = picture.mirror;
  std::memcpy(longName.stored, picture.stored, sizeof longName.stored);
  longName.mode = picture.mode;
  copyText(longName.name, fieldText(picture.name).substr(0, kKeptNameLength));
  longName.data = picture.data;
  longName.size = picture.size;
}

void CopyPictureFillInfo(const LongNamePictureFill& longName, PictureFill& picture) {
  picture.placement = longName.placement;
  picture.mirror = longName.mirror;
  std::memcpy(picture.stored, longName.stored, sizeof picture.stored);
  picture.mode = longName.mode;
  copyText(picture.name, fieldText(longName.name).substr(0, kKeptNameLength));
  picture.data = longName.data;
  picture.size = longName.size;
}

void EffectFromDescriptor(const EffectDescriptor* descriptor, EffectEntry* entry) {
  if (!descriptor || !entry) return;
  entry->kind = descriptor->kind;
  std::memset(entry->storedWords, 0, sizeof entry->storedWords);
  const bool picture = entry->kind == KX_EFFECT_PICTURE || entry->kind == KX_EFFECT_LINKED_PICTURE;
  const PictureFill& fill = descriptor->settings.picture;
  if (picture && !std::memchr(fill.name, '\0', sizeof fill.name)) {
    entry->kind = KX_EFFECT_LONG_NAME_PICTURE;
    CopyPictureFillEntry(fill, entry->settings.longNamePicture);
    return;
  }
  std::memcpy(&entry->settings, &descriptor->settings, payloadSize(entry->kind));
}

void EffectToDescriptor(const EffectEntry* entry, EffectDescriptor* descriptor) {
  if (!entry || !descriptor) return;
  descriptor->kind = entry->kind;
  if (entry->kind == KX_EFFECT_LONG_NAME_PICTURE) {
    descriptor->kind = KX_EFFECT_PICTURE;
    CopyPictureFillInfo(entry->settings.longNamePicture, descriptor->settings.picture);
    return;
  }
  std::memcpy(&descriptor->settings, &entry->settings, payloadSize(entry->kind));
}

bool RegisterPictureFile(PictureTable* table, const char* path, std::span<char> name) {
  return registerPicture(table, path, name, false);
}

bool RegisterDocumentPicture(PictureTable* table, const char* documentName, std::span<char> name) {
  return registerPicture(table, documentName, name, true);
}

void RegisterEffectPicture(PictureTable* table, EffectEntry* entry) {
  if (!entry) return;
  std::span<char> name;
  if (entry->kind == KX_EFFECT_PICTURE) name = entry->settings.picture.name;
  if (entry->kind == KX_EFFECT_LONG_NAME_PICTURE) name = entry->settings.longNamePicture.name;
  if (name.empty() || !std::memchr(name.data(), '\0', name.size())) return;
  // The name is read from the field that receives the shorter one.
  const String path(name.data());
  RegisterPictureFile(table, path.c_str(), name);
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
