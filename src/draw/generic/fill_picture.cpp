#include "draw/generic/fill_picture.h"

#include <cstring>

#include "runtime/ram_file.h"

namespace kx {
namespace {

// The two kinds of picture fill have the same fields; only the room for the name differs.
template <class Fill>
FillPicture namedBy(const Fill& fill, std::span<const uint8_t>& own) {
  if (fill.data && fill.size) own = {static_cast<const uint8_t*>(fill.data), fill.size};
  return {.name = fill.name, .nameSize = strnlen(fill.name, sizeof fill.name)};
}

}  // namespace

FillPicture fillPictureOf(const EffectEntry& layer) {
  std::span<const uint8_t> own;
  FillPicture picture;
  switch (layer.kind) {
    case KX_EFFECT_PICTURE:
    case KX_EFFECT_LINKED_PICTURE: picture = namedBy(layer.settings.picture, own); break;
    case KX_EFFECT_LONG_NAME_PICTURE: picture = namedBy(layer.settings.longNamePicture, own); break;
    default: return picture;
  }
  // A picture of the table keeps no bytes of its own; only a linked one reads them, or its RAM file, afresh.
  if (layer.kind != KX_EFFECT_LINKED_PICTURE) return picture;
  if (!own.empty()) {
    picture.bytes = own;
  } else if (picture.nameSize < sizeof layer.settings.picture.name) {
    if (const RamFile* file = RamFile::find(picture.name); file && file->size())
      picture.bytes = {file->data(), file->size()};
  }
  return picture;
}

}  // namespace kx
