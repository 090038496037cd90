// The picture behind a picture fill: from the graph's table, or from a regular file.
#include <algorithm>

#include "draw/bitmap/canvas/codecs/picture_type.h"
#include "draw/bitmap/canvas/median_cut.h"
#include "draw/bitmap/colours.h"
#include "draw/generic/fill_picture.h"
#include "graph/graph.h"
#include "graph/picture_table.h"
#include "kxsdk/pictures.h"
#include "kxsdk/settings.h"
#include "platform/regular_file.h"

namespace kx {
namespace {

constexpr size_t kLongestPictureName = 255;

bool isReadableFileType(PictureType type) {
  return type == PictureType::gif || type == PictureType::jpeg || type == PictureType::png ||
         type == PictureType::bmp;
}

Owned<pxImage> readPictureBytes(std::span<const uint8_t> bytes, PngCanvasKind kind) {
  const PictureSource source{.data = bytes.data(), .size = static_cast<int64_t>(bytes.size())};
  const PictureType type = sniffPictureType(source);
  return isReadableFileType(type) ? readPictureToCanvas(type, source, kind) : nullptr;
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
  return readStoredPictureToCanvas(entry, kind);
}

int64_t pixelsOf(const pxImage& canvas) { return int64_t{canvas.sx} * canvas.sy; }

// Keeps the picture in hand for the rest of the drawing, dropping the pictures held longest while those
// held have more pixels than one picture may.
void holdPicture(BitmapDevice& device) {
  if (!device.pictureCanvas) return;
  if (pxImage* canvas = device.raster(); canvas && canvas->tile == device.pictureCanvas.get())
    pxImageSetTile(*canvas, nullptr);
  auto& held = device.heldPictures;
  held.push_back({std::move(device.pictureName), device.pictureBytes, std::move(device.pictureCanvas)});
  int64_t pixels = 0;
  for (const BitmapDevice::HeldPicture& picture : held) pixels += pixelsOf(*picture.canvas);
  while (pixels > KX_PICTURE_MOST_PIXELS) {
    pixels -= pixelsOf(*held.front().canvas);
    held.erase(held.begin());
  }
}

// Takes up a picture that this drawing decoded before.
bool takeUpHeldPicture(BitmapDevice& device, std::string_view name, std::span<const uint8_t> bytes,
                       const auto& same) {
  auto& held = device.heldPictures;
  const auto found = std::ranges::find_if(held, [&](const BitmapDevice::HeldPicture& picture) {
    return picture.name == name && same(picture.bytes);
  });
  if (found == held.end()) return false;
  device.pictureCanvas = std::move(found->canvas);
  device.pictureName = name;
  device.pictureBytes = bytes;
  held.erase(found);
  return true;
}

}  // namespace

Result bmpLoadPicture(BitmapDevice& device, const PictureTable* pictures, const char* name,
                      std::span<const uint8_t> bytes) {
  if (!name || !*name) return E00_INVALID_PARAMETER;
  const std::string_view wanted(name, std::min(std::strlen(name), kLongestPictureName));
  const auto same = [&](std::span<const uint8_t> other) {
    return other.data() == bytes.data() && other.size() == bytes.size();
  };
  if (device.pictureCanvas && device.pictureName == wanted && same(device.pictureBytes)) return E00_OK;
  // A picture is decoded once in a drawing, however often its fills take turns with others.
  holdPicture(device);
  if (takeUpHeldPicture(device, wanted, bytes, same)) return E00_OK;
  // A picture that cannot be read is not tried again in the same drawing.
  if (std::ranges::any_of(device.failedPictures, [&](const BitmapDevice::FailedPicture& failed) {
        return failed.name == wanted && same(failed.bytes);
      }))
    return E00_OK;

  // A picture is read in every colour with its transparency, which a copy into a palette keeps; a palette
  // canvas then takes the best colours of it.
  constexpr PngCanvasKind kind = PngCanvasKind::TrueColor;
  // A linked picture's bytes come first, as on the other devices; then the graph's picture of that name.
  const PictureEntry* entry =
      pictures && bytes.empty() ? pictures->find(FindPictureFile(pictures, name)) : nullptr;
  device.pictureCanvas = !bytes.empty() ? readPictureBytes(bytes, kind)
                         : entry        ? readStoredPicture(*entry, kind)
                                        : readPictureFile(name, kind);
  device.pictureName = wanted;
  device.pictureBytes = bytes;
  if (!device.pictureCanvas) device.failedPictures.push_back({String(wanted), bytes});
  // Fully transparent pixels show what lies beneath, as a GIF's transparent colour does.
  if (device.pictureCanvas) keyFullyTransparentPixels(*device.pictureCanvas);
  fitToPalette(device);
  return E00_OK;
}

Result bmpLoadFillPicture(DrawEnv& env, BitmapDevice& device, const EffectEntry& layer) {
  const FillPicture picture = fillPictureOf(layer);
  if (!picture.name) return E00_INVALID_PARAMETER;
  const Graph* graph = env.graph ? env.graph : env.boundGraph;
  const String name(picture.name, picture.nameSize);
  return bmpLoadPicture(device, graph ? &graph->pictures : nullptr, name.c_str(), picture.bytes);
}

}  // namespace kx
