/*
 * Reads the first image of a GIF file into a palette canvas or a 24-bit DIB. Both entry points
 * call readFirstImage, which fills a GifImage by reading the source strictly forwards: screen,
 * extensions, descriptor, codes. The size is checked before the codes are gathered, and again
 * against their length before a picture is allocated. Then decodeRows runs the LZW decoder and
 * passes its rows to ReadImage or ReadImageToDib, which place them at the image's offset on the
 * screen. Pixel data that ends early is no error: the pixels it does not reach keep what the
 * picture held before.
 */
#include <algorithm>

#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/gif_decoder.h"
#include "draw/bitmap/canvas/codecs/picture_size.h"

namespace kx {
namespace {

using namespace gif;

constexpr auto kBadFile = E00_FILE_INVALIDTYPE_ERROR;

struct MapEntry {
  uint8_t red, green, blue;
};
// ReadColorMap fills the entries straight from the file's bytes, so they must have no padding.
static_assert(sizeof(MapEntry) == kRgbBytes);

using ColorTable = std::array<MapEntry, kMaxColors>;
using SubBlock = std::array<uint8_t, kMaxSubBlockSize>;

// An image as the file has it, its pixels still compressed, and the logical screen it lies on.
struct GifImage {
  int32_t screenWidth = 0, screenHeight = 0;
  uint8_t background = 0;  // the screen's colour where the image does not reach
  int32_t left = 0, top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool interlaced = false;
  int32_t transparent = kNoColor;
  // The screen's map, until a map of the image's own replaces it.
  ColorTable colors{};
  uint8_t codeSize = 0;
  Vector<uint8_t> codes;

  // The picture is the screen, widened to whatever part of the image lies beyond it.
  int32_t pictureWidth() const { return std::max(screenWidth, left + width); }
  int32_t pictureHeight() const { return std::max(screenHeight, top + height); }
  // An image 8 wide at left 4 on a screen 10 wide makes a picture 12 wide, and so does not cover
  // it.
  bool coversPicture() const { return width == pictureWidth() && height == pictureHeight(); }
  // An image with a transparent index leaves the rest of the screen transparent.
  uint8_t outsideIndex() const { return transparent != kNoColor ? uint8_t(transparent) : background; }
};

// Reads the map that the flags of a screen or an image announce, if they do.
bool ReadColorMap(PictureSource& source, uint8_t flags, ColorTable& map) {
  if (!(flags & kHasColorMap)) return true;
  // Clearing first keeps the screen's colours from remaining behind a shorter map of the image.
  map = {};
  // Flags 0x82 announce 2 << 2 = 8 entries, or 24 bytes. The mask allows at most 2 << 7 = 256,
  // which is the size of the table.
  return readExactly(source, map.data(), (2 << (flags & kColorMapSizeMask)) * kRgbBytes);
}

// Answers the length of the next sub-block: 0 for the terminator, -1 when it is cut.
int GetDataBlock(PictureSource& source, SubBlock& block) {
  uint8_t length = 0;
  return ReadSourceByte(source, length) && readExactly(source, block.data(), length) ? length : -1;
}

// Takes the transparent index from a graphic control block and passes over the content of other
// extensions. It answers false only when the label cannot be read; a cut sub-block merely ends the
// loop.
bool DoExtension(PictureSource& source, int32_t& transparent) {
  constexpr int kIndexOffset = 3;
  uint8_t label = 0;
  if (!ReadSourceByte(source, label)) return false;
  SubBlock block;
  int length = GetDataBlock(source, block);
  if (label == kGraphicControlLabel && length > kIndexOffset && (block[0] & kHasTransparentIndex)) {
    transparent = block[kIndexOffset];
  }
  while (length > 0) length = GetDataBlock(source, block);
  return true;
}

// A source too short for a signature answers E00_NO_DATA; a wrong signature, a cut screen or a cut
// map answers kBadFile.
Result readScreen(PictureSource& source, GifImage& image) {
  constexpr int kScreenSize = 7;
  constexpr int kFlagsOffset = 4, kBackgroundOffset = 5;
  char letters[kSignature87.size()];
  if (!readExactly(source, letters, sizeof letters)) return E00_NO_DATA;
  const std::string_view signature(letters, sizeof letters);
  uint8_t screen[kScreenSize];
  const bool good = (signature == kSignature87 || signature == kSignature89) &&
                    readExactly(source, screen, kScreenSize) &&
                    ReadColorMap(source, screen[kFlagsOffset], image.colors);
  image.screenWidth = screen[0] | screen[1] << 8;
  image.screenHeight = screen[2] | screen[3] << 8;
  image.background = screen[kBackgroundOffset];
  return good ? E00_OK : kBadFile;
}

bool skipToImage(PictureSource& source, GifImage& image) {
  // Bytes that introduce nothing known are skipped one at a time. Reaching the trailer or the end
  // of the source first means that there is no image.
  for (uint8_t introducer = 0; ReadSourceByte(source, introducer) && introducer != kTrailer;) {
    if (introducer == kImageSeparator) return true;
    if (introducer == kExtensionIntroducer && !DoExtension(source, image.transparent)) break;
  }
  return false;
}

bool readImageDescriptor(PictureSource& source, GifImage& image) {
  uint16_t left = 0, top = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t flags = 0;
  const bool whole = ReadSource16(source, left, ByteOrder::LittleEndian) &&
                     ReadSource16(source, top, ByteOrder::LittleEndian) &&
                     ReadSource16(source, width, ByteOrder::LittleEndian) &&
                     ReadSource16(source, height, ByteOrder::LittleEndian) && ReadSourceByte(source, flags);
  // Widened to 32 bits, left + width is at most 131070 and cannot overflow.
  image.left = left;
  image.top = top;
  image.width = width;
  image.height = height;
  image.interlaced = flags & kInterlaced;
  return whole && ReadColorMap(source, flags, image.colors);
}

bool readCodes(PictureSource& source, GifImage& image) {
  ReadSourceByte(source, image.codeSize);
  // Codes below 1 << codeSize are pixels, which the decoder keeps in bytes, so 8 is the widest it
  // can take.
  if (image.codeSize < LzwState::kMinCodeSize || image.codeSize > LzwState::kMaxCodeSize) return false;
  SubBlock block;
  for (int length = 0; (length = GetDataBlock(source, block)) > 0;) {
    image.codes.insert(image.codes.end(), block.begin(), block.begin() + length);
  }
  // At least one more byte has to follow the codes, but its value is not looked at.
  uint8_t nextIntroducer = 0;
  return ReadSourceByte(source, nextIntroducer) != 0;
}

Result readFirstImage(PictureSource& source, GifImage& image) {
  // A code of 12 bits stands for fewer than 4096 pixels, so a byte of codes yields at most about
  // 4096 * 8 / 12 = 2730.
  constexpr int kMostPixelsPerByte = kCodeCount * 8 / kMaxCodeBits;
  KX_TRY(readScreen(source, image));
  if (!skipToImage(source, image) || !readImageDescriptor(source, image)) return kBadFile;
  // The size needs both the screen and the descriptor. Testing it here refuses an excessive
  // picture before its codes are collected.
  const PictureSize size{image.pictureWidth(), image.pictureHeight()};
  if (!size.isWithinPictureLimit()) return E00_RANGE_ERROR;
  if (!size.fitsInMemory(1)) return E00_MEM_ERROR;
  if (!readCodes(source, image)) return kBadFile;
  return size.isBackedBy(std::ssize(image.codes), kMostPixelsPerByte) ? E00_OK : E00_MEM_ERROR;
}

// Hands over the number and the indexes of each row that the data reaches; the last may be short.
void decodeRows(const GifImage& image, auto takeRow) {
  LzwState decoder(image.codes, image.codeSize);
  Vector<uint8_t> row(image.width);
  // A short row ends the walk. In an interlaced image that can leave gaps between rows already
  // delivered, not just a missing bottom.
  forEachRow(image.height, image.interlaced, [&](int32_t y) {
    const size_t count = decoder.read(row);
    takeRow(y, std::span(row).first(count));
    return count == row.size();
  });
}

void ReadImage(const GifImage& image, pxImage& canvas) {
  for (int index = 0; index < kMaxColors; ++index) {
    canvas.red[index] = image.colors[index].red;
    canvas.green[index] = image.colors[index].green;
    canvas.blue[index] = image.colors[index].blue;
  }
  // The fill comes before the rows, which then overwrite the part that the image covers.
  if (!image.coversPicture()) {
    const uint8_t outside = image.outsideIndex();
    for (int32_t y = 0; y < canvas.sy; ++y) std::fill_n(canvas.pixels[y], canvas.sx, outside);
    // False marks the entry as used, which the count of colours below depends on.
    canvas.open[outside] = false;
  }
  decodeRows(image, [&](int32_t y, std::span<const uint8_t> indexes) {
    // The picture is at least left + width wide and top + height high, so the row always fits.
    std::copy(indexes.begin(), indexes.end(), canvas.pixels[image.top + y] + image.left);
    for (const uint8_t index : indexes) canvas.open[index] = false;
  });
  // Trimmed to one past the highest index in use: if the pixels go no higher than 5, it ends at 6.
  canvas.colorsTotal = kMaxColors;
  while (canvas.colorsTotal > 0 && canvas.open[canvas.colorsTotal - 1]) --canvas.colorsTotal;
  canvas.interlace = image.interlaced;
  canvas.transparent = image.transparent;
}

void ReadImageToDib(const GifImage& image, const PictureDib& dib) {
  constexpr MapEntry kWhite{255, 255, 255};
  const auto colorOf = [&](uint8_t index) {
    // The three bytes of a DIB pixel have no room for transparency, so the transparent index
    // becomes white.
    return index == image.transparent ? kWhite : image.colors[index];
  };
  // Stores blue first, as a 24-bit DIB has it, and moves the caller's pointer on to the next
  // pixel.
  const auto put = [](uint8_t*& target, MapEntry color) {
    *target++ = color.blue;
    *target++ = color.green;
    *target++ = color.red;
  };
  if (!image.coversPicture()) {
    for (int32_t y = 0; y < image.pictureHeight(); ++y) {
      uint8_t* target = dib.row(y);
      for (int32_t x = 0; x < image.pictureWidth(); ++x) put(target, colorOf(image.outsideIndex()));
    }
  }
  decodeRows(image, [&](int32_t y, std::span<const uint8_t> indexes) {
    uint8_t* target = dib.row(image.top + y) + ptrdiff_t{kRgbBytes} * image.left;
    for (const uint8_t index : indexes) put(target, colorOf(index));
  });
}

}  // namespace

// Every failure comes back as null, so the caller cannot tell a bad file from a lack of memory.
Owned<pxImage> pxImageCreateFromGifSource(PictureSource source) try {
  GifImage image;
  if (readFirstImage(source, image) != E00_OK) return nullptr;
  Owned<pxImage> canvas = pxImageCreate(image.pictureWidth(), image.pictureHeight(), kPaletteMode);
  if (canvas) ReadImage(image, *canvas);
  return canvas;
} catch (const std::bad_alloc&) {
  return nullptr;
}

Result GifToDib(PictureDib& dib, PictureSource source) try {
  dib = {};
  GifImage image;
  KX_TRY(readFirstImage(source, image));
  KX_TRY(AllocPictureDib(dib, image.pictureWidth(), image.pictureHeight(), {}));
  ReadImageToDib(image, dib);
  return E00_OK;
} catch (const std::bad_alloc&) {
  // Memory may run out after the picture was allocated, while its rows are decoded; the caller
  // then gets an empty one, not a half-filled one.
  dib = {};
  return E00_MEM_ERROR;
}

}  // namespace kx
