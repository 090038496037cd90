// Image files read and written by libpng, libjpeg and giflib, and BMP files by the published layout.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kxsdk/io.h"

namespace kx::test {

using Bytes = std::vector<uint8_t>;

// Alpha, red, green and blue, from the highest byte down. An alpha of 255 is opaque.
using Argb = uint32_t;
constexpr Argb argb(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha = 255) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Argb> pixels;  // From the top row down.

  Argb at(int x, int y) const { return pixels.at(y * width + x); }
  bool operator==(const Image&) const = default;
};

Image makeImage(int width, int height, const std::function<Argb(int x, int y)>& colorAt);
// Over all channels of all pixels; 256 when the sizes differ.
int largestDifference(const Image& a, const Image& b);

// Any PNG, GIF or JPEG file, or a BMP file of 8 or 24 bits. Empty when the reader refuses it.
Image decodeImage(const Bytes& file);

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Argb> palette;
  Bytes indexes;

  Image colors() const;
};

// Scattered indexes into a palette of distinct colours, in runs of up to `longestRun` pixels.
IndexedImage makeIndexedImage(int width, int height, int colorCount, int longestRun = 1);

struct PngForm {
  int colorType;
  int bitDepth = 8;
  bool interlaced = false;
  int pixelsPerMetre = 0;
};

// `samples` has a byte for each sample, or two at 16 bits. A palette's alphas become a tRNS chunk.
Bytes encodePng(int width, int height, const Bytes& samples, PngForm form,
                const std::vector<Argb>& palette = {});
// Where a GIF's image lies on its logical screen; a screen of 0 by 0 is the image's own size.
struct GifScreen {
  int width = 0, height = 0;
  int left = 0, top = 0;
  int background = 0;
};

Bytes encodeGif(const IndexedImage& image, bool interlaced = false, int transparent = -1,
                GifScreen screen = {});
Bytes encodeJpeg(const Image& image, bool grey = false, int dotsPerInch = 0);
// One ink of cyan, magenta, yellow and black over the whole picture, in four components: as they are, or
// with `ycck` the brightness-and-colour form that prepress programs write, told by its Adobe marker.
Bytes encodeCmykJpeg(int width, int height, std::array<uint8_t, 4> ink, bool ycck = false);

struct BmpForm {
  int bitCount;
  int headerSize = 40;
  int gapBeforeRows = 0;
  bool topDown = false;
};

Bytes encodeBmp(const IndexedImage& image, BmpForm form);

// What `write` puts into a RAM file; its answer must be `expected`.
Bytes writtenBy(const std::function<KxResult(IOStream*)>& write, KxResult expected = 0);

// A file that is removed when this goes.
class ScratchFile {
 public:
  explicit ScratchFile(const Bytes& contents = {});
  ScratchFile(const ScratchFile&) = delete;
  ~ScratchFile();

  const char* path() const { return path_.c_str(); }
  Bytes contents() const;

 private:
  std::string path_;
};

uint32_t littleEndianAt(const uint8_t* bytes, int count = 4);

}  // namespace kx::test
