// The picture behind a picture fill: from the graph's table, or from a regular file.
#include <algorithm>

#include "draw/bitmap/canvas/codecs/picture_type.h"
#include "draw/bitmap/canvas/median_cut.h"
#include "draw/bitmap/colours.h"
#include "graph/picture_table.h"
#include "kxsdk/settings.h"
#include "platform/regular_file.h"

namespace kx {
namespace {

constexpr size_t kLongestPictureName = 255;

bool isReadableFileType(PictureType type) {
  return type == PictureType::gif || type == PictureType::jpeg || type == PictureType::png ||
         type == PictureType::bmp;
}

// A name from a document may name anything: only regular files are read.
Owned<pxImage> readPictureFile(const char* name, PngCanvasKind kind) {
  OwnedFile file = openRegularFile(name);
  if (!file) {
    // The default font path is also where pictures are looked for, its name and the picture's run together.
    const String joined = String(GloGetDefaultFontPath()) + name;
    file = openRegularFile(joined.c_str());
  }
  if (!file) return nullptr;
  const PictureSource source{.file = file.get()};
  const PictureType type = sniffPictureType(source);
  return isReadableFileType(type) ? readPictureToCanvas(type, source, kind) : nullptr;
}

// On a palette canvas a picture leaves entries for the looks that follow it, and takes the best colours of
// the rest. The looks may still take the picture's entries nearest to others.
void fitToPalette(BitmapDevice& device) {
  constexpr int kLeastEntries = 16, kEntriesLeft = 24;
  const pxImage* canvas = device.raster();
  Owned<pxImage>& picture = device.pictureCanvas;
  if (!canvas || canvas->isTrueColor() || !picture) return;
  const int room = std::max(kPaletteSize - kEntriesLeft - canvas->colorsTotal, kLeastEntries);
  if (!picture->isTrueColor() && picture->colorsTotal <= room) return;
  if (Owned<pxImage> reduced = pxImageReduceToPalette(*picture, {}, room)) picture = std::move(reduced);
}

Owned<pxImage> readStoredPicture(const PictureEntry& entry, PngCanvasKind kind) {
  if (entry.data.empty()) return nullptr;
  return readPictureToCanvas(pictureTypeOf(entry), sourceOf(entry), kind);
}

}  // namespace

Result bmpLoadPicture(BitmapDevice& device, const PictureTable* pictures, const char* name) {
  if (!name || !*name) return E00_INVALID_PARAMETER;
  const std::string_view wanted(name, std::min(std::strlen(name), kLongestPictureName));
  if (device.pictureCanvas && device.pictureName == wanted) return E00_OK;
  device.release(device.pictureCanvas);
  // A picture that cannot be read is not tried again in the same drawing.
  if (std::ranges::find(device.failedPictures, wanted) != device.failedPictures.end()) return E00_OK;

  const PngCanvasKind kind = device.drawsTrueColor() ? PngCanvasKind::TrueColor : PngCanvasKind::Palette;
  const PictureEntry* entry = pictures ? pictures->find(FindPictureFile(pictures, name)) : nullptr;
  device.pictureCanvas = entry ? readStoredPicture(*entry, kind) : readPictureFile(name, kind);
  device.pictureName = wanted;
  if (!device.pictureCanvas) device.failedPictures.emplace_back(wanted);
  fitToPalette(device);
  return E00_OK;
}

}  // namespace kx
