// Effects as hosts give them and as colours keep them.
#include <cstring>

#include "graph/graph_settings.h"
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

// The two kinds of picture fill have the same fields; only the room for the name differs.
template <class From, class To>
void copyPictureFill(const From& from, To& to) {
  to.placement = from.placement;
  to.mirror = from.mirror;
  std::memcpy(to.stored, from.stored, sizeof to.stored);
  to.mode = from.mode;
  copyText(to.name, fieldText(from.name).substr(0, kKeptNameLength));
  to.data = from.data;
  to.size = from.size;
}

}  // namespace

void CopyPictureFillEntry(const PictureFill& picture, LongNamePictureFill& longName) {
  copyPictureFill(picture, longName);
}

void CopyPictureFillInfo(const LongNamePictureFill& longName, PictureFill& picture) {
  copyPictureFill(longName, picture);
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

Result RegisterEffectPicture(PictureTable* table, EffectEntry* entry) {
  if (!entry) return E00_INVALID_NULL_ARG;
  std::span<char> name;
  std::span<const uint8_t> bytes;
  const auto bytesOf = [](const auto& fill) {
    return fill.data && fill.size ? std::span(static_cast<const uint8_t*>(fill.data), fill.size)
                                  : std::span<const uint8_t>{};
  };
  if (entry->kind == KX_EFFECT_PICTURE) {
    name = entry->settings.picture.name;
    bytes = bytesOf(entry->settings.picture);
  }
  if (entry->kind == KX_EFFECT_LONG_NAME_PICTURE) {
    name = entry->settings.longNamePicture.name;
    bytes = bytesOf(entry->settings.longNamePicture);
  }
  if (name.empty() || !std::memchr(name.data(), '\0', name.size())) return E00_INVALID_NULL_ARG;
  // The name is read from the field that receives the shorter one.
  const String path(name.data());
  KX_TRY(RegisterPictureFile(table, path.c_str(), name, bytes));
  // The table holds its own copy: the fill keeps no pointer to the caller's bytes, which may be gone before
  // the graph is drawn.
  const auto forget = [](auto& fill) {
    fill.data = nullptr;
    fill.size = 0;
  };
  if (entry->kind == KX_EFFECT_PICTURE) forget(entry->settings.picture);
  if (entry->kind == KX_EFFECT_LONG_NAME_PICTURE) forget(entry->settings.longNamePicture);
  return E00_OK;
}

}  // namespace kx
