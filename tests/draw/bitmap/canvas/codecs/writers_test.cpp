/*
 * Paints small canvases, sends them through the GIF, PNG, BMP, JPEG and raw RGBA writers, and
 * checks the bytes either directly or after decodeImage has turned them back into pixels. Helpers
 * build the canvas and hand a writer to writtenBy, which supplies the stream and returns what was
 * written; the test of files that do not fit also opens streams of its own on memory that is too
 * small. The last test exercises the memory context alone.
 */
#include <gmock/gmock.h>

#include "draw/bitmap/canvas/codecs/bmp.h"
#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/io_context.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"

namespace kx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr GifCoder kCoders[] = {GifCoder::Lzw, GifCoder::RunLength};
// Offsets into the whole file: the 8-byte signature, then the chunk's length and type and the
// image's width and height, 4 bytes each, put the depth at 8 + 4 * 4 = 24.
constexpr int kPngDepthAt = 24, kPngColorTypeAt = 25, kPngInterlaceAt = 28;
constexpr int kPngRgb = 2, kPngRgba = 6;

Owned<pxImage> canvasOf(const IndexedImage& image) {
  Owned<pxImage> canvas = pxImageCreate(image.width, image.height, kPaletteMode);
  for (const Argb color : image.palette)
    pxImageColorAllocate(*canvas, color >> 16 & 255, color >> 8 & 255, color & 255);
  // One copy fills the canvas, which relies on its rows lying one after another from pixels[0].
  // The indexes go in unmapped, so allocation must hand out entries in palette order.
  std::copy(image.indexes.begin(), image.indexes.end(), canvas->pixels[0]);
  return canvas;
}

// The fourth byte of an Rgba is transparency, 0 for opaque and 255 for invisible, the reverse of
// the alpha in an Argb.
Owned<pxImage> trueColorRow(const std::vector<Rgba>& pixels) {
  Owned<pxImage> canvas = pxImageCreate(pixels.size(), 1, kTrueColorMode);
  std::memcpy(canvas->pixels[0], pixels.data(), pixels.size() * sizeof(Rgba));
  return canvas;
}

Bytes pngOf(pxImage& canvas, int mode = KX_PNG_COLOR_KEY) {
  return writtenBy([&](IOStream* stream) { return pxImagePNG(&canvas, stream, mode); });
}
// The bytes come back even when expected names an error, so a test can see what a refused image
// left behind.
Bytes gifOf(const pxImage& canvas, GifCoder coder, Result expected = E00_OK) {
  return writtenBy([&](IOStream* stream) { return pxImageGIF(*pxNewGifEncoder(), canvas, stream, coder); },
                   expected);
}
Bytes bmpOf(const pxImage& canvas, Result expected = E00_OK) {
  return writtenBy([&](IOStream* stream) { return pxImageBMP(&canvas, stream); }, expected);
}
Bytes jpegOf(const pxImage& canvas, int quality) {
  return writtenBy([&](IOStream* stream) { return pxImageJPEG(canvas, stream, quality); });
}
Bytes rawOf(const pxImage& canvas) {
  return writtenBy([&](IOStream* stream) { return pxImageRawRGBA(&canvas, stream); });
}
std::string textOf(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
Image imageOfRaw(const Bytes& raw, int width, int height) {
  if (raw.size() != size_t(width) * height * 4) return {};
  return makeImage(width, height, [&](int x, int y) {
    const uint8_t* pixel = &raw[4 * (y * width + x)];
    return argb(pixel[0], pixel[1], pixel[2], 255 - pixel[3]);
  });
}

TEST(ImageWriters, IndependentReadersSeeThePixelsOfAPaletteCanvas) {
  // PNG packs palette indexes in 1, 2, 4 or 8 bits, so 5 colours, which need 3 bits, take 4, and
  // 17 colours, which need 5, take 8.
  for (const auto& [colorCount, pngDepth] : {std::pair{2, 1}, {3, 2}, {5, 4}, {16, 4}, {17, 8}, {256, 8}}) {
    // From noise that fills the code table many times to runs that span many rows.
    for (const int longestRun : {1, 7, 300, 20000}) {
      SCOPED_TRACE(testing::Message() << colorCount << " colours in runs of " << longestRun);
      const IndexedImage image = makeIndexedImage(301, 200, colorCount, longestRun);
      const Image expected = image.colors();
      const Owned<pxImage> canvas = canvasOf(image);
      const Bytes png = pngOf(*canvas);
      EXPECT_EQ(png.at(kPngDepthAt), pngDepth);
      EXPECT_EQ(decodeImage(png), expected);
      EXPECT_EQ(decodeImage(bmpOf(*canvas)), expected);
      EXPECT_EQ(imageOfRaw(rawOf(*canvas), image.width, image.height), expected);
      for (const GifCoder coder : kCoders) EXPECT_EQ(decodeImage(gifOf(*canvas, coder)), expected);
    }
  }
}

TEST(ImageWriters, InterlacedFilesKeepEveryRowOfALowImage) {
  // Interlacing sends the rows in passes that start at different rows, so a low image leaves some
  // passes empty: at height 1 a GIF has a row in its first pass only.
  for (int height = 1; height <= 10; ++height) {
    const IndexedImage image = makeIndexedImage(9, height, 16);
    const Owned<pxImage> canvas = canvasOf(image);
    pxImageInterlace(*canvas, 1);
    const Bytes png = pngOf(*canvas);
    EXPECT_EQ(png.at(kPngInterlaceAt), 1);
    EXPECT_EQ(decodeImage(png), image.colors()) << height;
    for (const GifCoder coder : kCoders)
      EXPECT_EQ(decodeImage(gifOf(*canvas, coder)), image.colors()) << height;
  }
}

TEST(ImageWriters, TheTransparentEntryOfAPalette) {
  const Owned<pxImage> canvas =
      canvasOf({3, 1, {argb(10, 20, 30), argb(1, 1, 1), argb(2, 2, 2), argb(3, 3, 3)}, {0, 2, 3}});
  pxImageColorDeallocate(*canvas, 1);
  EXPECT_THAT(textOf(gifOf(*canvas, GifCoder::Lzw)), testing::StartsWith("GIF87a"));
  pxImageColorTransparent(*canvas, 3);

  const auto keyed = ElementsAre(argb(10, 20, 30), argb(2, 2, 2), argb(3, 3, 3, 0));
  EXPECT_THAT(textOf(gifOf(*canvas, GifCoder::Lzw)), testing::StartsWith("GIF89a"));
  EXPECT_THAT(decodeImage(gifOf(*canvas, GifCoder::Lzw)).pixels, keyed);
  EXPECT_THAT(decodeImage(pngOf(*canvas)).pixels, keyed);
  // Nine palette bytes are three entries: the freed entry 1 is gone, the transparent entry 3 comes
  // first and entry 0 last. The pixels must be renumbered to match, which the decoded row above
  // confirms.
  EXPECT_THAT(textOf(pngOf(*canvas)), HasSubstr("\x09PLTE\3\3\3\2\2\2\x0A\x14\x1E"));
  EXPECT_THAT(rawOf(*canvas), ElementsAre(10, 20, 30, 0, 2, 2, 2, 0, 255, 255, 255, 255));
  EXPECT_EQ(decodeImage(pngOf(*canvas, KX_PNG_BLEND_WITH_WHITE)).at(2, 0), argb(255, 255, 255));
}

TEST(ImageWriters, EveryWriterReportsAFileThatDoesNotFit) {
  const Owned<pxImage> canvas = canvasOf(makeIndexedImage(120, 90, 200));
  const std::function<Result(IOStream*)> writers[] = {
      [&](IOStream* stream) { return pxImagePNG(canvas.get(), stream, KX_PNG_COLOR_KEY); },
      [&](IOStream* stream) { return pxImageGIF(*pxNewGifEncoder(), *canvas, stream, GifCoder::Lzw); },
      [&](IOStream* stream) { return pxImageGIF(*pxNewGifEncoder(), *canvas, stream, GifCoder::RunLength); },
      [&](IOStream* stream) { return pxImageBMP(canvas.get(), stream); },
      [&](IOStream* stream) { return pxImageJPEG(*canvas, stream, kDefaultJpegQuality); },
      [&](IOStream* stream) { return pxImageRawRGBA(canvas.get(), stream); }};
  testing::internal::CaptureStderr();
  for (const auto& write : writers) {
    Bytes buffer = writtenBy(write);
    // Six bytes stop a writer near its start and half the size partway through. One byte less than
    // the whole fails only at the very end, where a writer that ignored its last write would still
    // report success.
    for (const size_t room : {size_t{6}, buffer.size() / 2, buffer.size() - 1}) {
      const CHandle<RamFile, FreeRamFile> file(CreateRamFile_FixedBuffer(buffer.data(), room));
      IOStream stream;
      IOopen(&stream, GetRamFileName(file.get()), 0, true);
      EXPECT_EQ(write(&stream), E00_FILE_WRITE_ERROR) << "writer " << &write - writers << ", room " << room;
    }
  }
  testing::internal::GetCapturedStderr();
}

TEST(ImageWriters, GifAndBmpRefuseTrueColor) {
  const Owned<pxImage> canvas = trueColorRow({{1, 2, 3, 4}});
  EXPECT_THAT(gifOf(*canvas, GifCoder::Lzw, E00_NOT_IMPLEMENTED), ElementsAre());
  EXPECT_THAT(bmpOf(*canvas, E00_NOT_IMPLEMENTED), ElementsAre());
  EXPECT_THAT(rawOf(*canvas), ElementsAre(1, 2, 3, 4));
}

TEST(ImageWriters, WhatIsClippedOrPaddedIsIndexZero) {
  const Argb ground = argb(1, 2, 3), ink = argb(200, 100, 0);
  const Owned<pxImage> canvas = canvasOf({10, 10, {ground, ink}, Bytes(100, 1)});
  pxImageSetClip(*canvas, 2, 3, 9, 7);
  const auto colorAt = [&](int x, int y) { return x >= 2 && x <= 9 && y >= 3 && y <= 7 ? ink : ground; };
  EXPECT_EQ(decodeImage(gifOf(*canvas, GifCoder::Lzw)), makeImage(10, 10, colorAt));
  // The bitmap is written despite the error, padded to 32 by 32: 54 bytes of headers, two palette
  // entries of 4 bytes and 1024 one-byte pixels make 1086. A width of 16384 is cut to 16383
  // instead.
  const Bytes bmp = bmpOf(*canvas, E00_RANGE_ERROR);
  EXPECT_EQ(bmp.size(), 1086U);
  EXPECT_EQ(decodeImage(bmp), makeImage(32, 32, colorAt));
  EXPECT_EQ(decodeImage(bmpOf(*canvasOf(makeIndexedImage(16384, 32, 2)), E00_RANGE_ERROR)).width, 16383);
}

TEST(GifWriter, CodesWidenWhereDecodersExpect) {
  // Returns just the packed codes, lowest bits first: 4, 1 and the low two bits of 6 give 4 + 8 +
  // 128 = 0x8C.
  const auto codeBytes = [](const Bytes& indexes, GifCoder coder) {
    // Screen header 13, two colours 6, image descriptor 10, code size 1 and block length 1. This
    // holds only without a transparent entry and while the codes fit in one block; the two bytes
    // cut from the end close the block and the file.
    constexpr int kBytesBeforeCodes = 31;
    const Bytes file = gifOf(*canvasOf({static_cast<int>(indexes.size()), 1, {0, 1}, indexes}), coder);
    return Bytes(file.begin() + kBytesBeforeCodes, file.end() - 2);
  };
  // 4, 1, 6 and 7 in three bits, then 8 and 5 in four.
  for (const GifCoder coder : kCoders)
    EXPECT_THAT(codeBytes(Bytes(10, 1), coder), ElementsAre(0x8C, 0x8F, 0x05));
  // 4, 1, 1 and 0 in three bits, then 0, 0, 6, 6 and 5 in four.
  EXPECT_THAT(codeBytes({1, 1, 0, 0, 0, 1, 1, 1, 1}, GifCoder::RunLength),
              ElementsAre(0x4C, 0x00, 0x60, 0x56));
}

TEST(GifWriter, OneRunMayOutlastTheCodeTable) {
  // Codes 6 to 4095 can stand for runs of 2 to 4091 pixels, so a growing run uses up the table
  // after 1 + 2 + ... + 4091 pixels, about 8.37 million. Nine million go past that within one run.
  IndexedImage image{3000, 3000, {argb(0, 0, 0), argb(9, 9, 9)}, Bytes(3000 * 3000, 1)};
  image.indexes[3] = 0;
  for (const GifCoder coder : kCoders)
    EXPECT_TRUE(decodeImage(gifOf(*canvasOf(image), coder)) == image.colors());
}

TEST(PngWriter, TransparencyModesOfATrueColorCanvas) {
  // The last pixel is opaque but has the very colour that mode 2 takes as its key, so it must move
  // to 255, 255, 253 or it would vanish. In the first, blending with white lifts a channel of 0 to
  // 128.
  const std::vector<Rgba> pixels = {{255, 0, 0, 128}, {9, 9, 9, 255}, {255, 255, 254, 0}};
  const struct {
    int mode;
    // With -1 the pixels' own transparency counts. With 0, a colour that no pixel here has, it is
    // ignored, and modes 2 and 3 both write opaque RGB.
    pxColor transparent;
    int colorType;
    std::vector<Argb> expected;
  } cases[] = {
      {0, -1, kPngRgb, {argb(255, 128, 128), argb(255, 255, 255), argb(255, 255, 254)}},
      {2, -1, kPngRgb, {argb(255, 128, 128), argb(255, 255, 254, 0), argb(255, 255, 253)}},
      {3, -1, kPngRgba, {argb(255, 0, 0, 127), argb(9, 9, 9, 0), argb(255, 255, 254)}},
      {2, 0, kPngRgb, {argb(255, 0, 0), argb(9, 9, 9), argb(255, 255, 254)}},
      {3, 0, kPngRgb, {argb(255, 0, 0), argb(9, 9, 9), argb(255, 255, 254)}},
  };
  for (const auto& [mode, transparent, colorType, expected] : cases) {
    const Owned<pxImage> canvas = trueColorRow(pixels);
    pxImageColorTransparent(*canvas, transparent);
    const Bytes file = pngOf(*canvas, mode);
    EXPECT_EQ(file.at(kPngColorTypeAt), colorType) << mode;
    EXPECT_EQ(decodeImage(file).pixels, expected) << mode;
  }
}

TEST(PngWriter, EncodesTheHostsPixels) {
  const Bytes given = {255, 0, 0, 128, 9, 9, 9, 255, 255, 255, 254, 0};
  const struct {
    int16_t mode;
    std::vector<Argb> decoded;
    // The call works in the host's buffer: the first two modes leave their blended or keyed pixels
    // there, while the last leaves it as it was.
    Bytes rewritten;
  } cases[] = {
      {KX_PNG_BLEND_WITH_WHITE,
       {argb(255, 128, 128), argb(255, 255, 255), argb(255, 255, 254)},
       {255, 128, 128, 0, 255, 255, 255, 0, 255, 255, 254, 0}},
      {KX_PNG_COLOR_KEY,
       {argb(255, 128, 128), argb(255, 255, 254, 0), argb(255, 255, 253)},
       {255, 128, 128, 0, 255, 255, 254, 255, 255, 255, 253, 0}},
      {KX_PNG_ALPHA_CHANNEL, {argb(255, 0, 0, 127), argb(9, 9, 9, 0), argb(255, 255, 254)}, given},
  };
  for (const auto& [mode, decoded, rewritten] : cases) {
    SCOPED_TRACE(mode);
    Bytes pixels = given;
    void* buffer = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(kx_RAW_RGBA_to_PNG(&buffer, &size, pixels.data(), 1, 3, mode), E00_OK);
    const OwnedBlock<uint8_t> file(static_cast<uint8_t*>(buffer));
    EXPECT_EQ(decodeImage({file.get(), file.get() + size}), (Image{1, 3, decoded}));
    EXPECT_EQ(pixels, rewritten);
  }

  Bytes pixels = given;
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_RAW_RGBA_to_PNG(&buffer, &size, pixels.data(), 0, 2, 3), E00_INVALID_NULL_ARG);
  EXPECT_EQ(kx_RAW_RGBA_to_PNG(&buffer, &size, pixels.data(), 3, -1, 3), E00_INVALID_NULL_ARG);
  // 32768 * 32768 pixels of 4 bytes are 2^32 bytes, one more than a uint32_t can hold. The call
  // has to give up before it reads, as pixels holds just three.
  EXPECT_EQ(kx_RAW_RGBA_to_PNG(&buffer, &size, pixels.data(), 32768, 32768, 3), E00_MEM_ERROR);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(size, 0U);
}

TEST(JpegWriter, IsCloseToTheCanvasAndNamesItsQuality) {
  IndexedImage ramp{200, 150};
  for (int index = 0; index < 200; ++index) ramp.palette.push_back(argb(index, 100, 255 - index));
  for (int at = 0; at < 200 * 150; ++at) ramp.indexes.push_back(at % 200);
  const Owned<pxImage> canvas = canvasOf(ramp);
  const Bytes plain = jpegOf(*canvas, kDefaultJpegQuality);
  EXPECT_LE(largestDifference(decodeImage(plain), ramp.colors()), 6);
  EXPECT_THAT(textOf(plain), HasSubstr("CREATOR: px-jpeg v1.0 (using IJG JPEG v62), default quality\n\xFF"));
  EXPECT_THAT(textOf(jpegOf(*canvas, 90)), HasSubstr("v62), quality = 90\n\xFF"));
  EXPECT_THAT(pxImageJPEGPtr(*canvas, kDefaultJpegQuality), testing::ElementsAreArray(plain));

  // Marker of a progressive frame. Coded JPEG data puts a zero after a 0xFF data byte, so the pair
  // does not arise there by chance.
  const char* const kProgressiveFrame = "\xFF\xC2";
  pxImageInterlace(*canvas, 1);
  const Bytes progressive = jpegOf(*canvas, kDefaultJpegQuality);
  EXPECT_THAT(textOf(plain), Not(HasSubstr(kProgressiveFrame)));
  EXPECT_THAT(textOf(progressive), HasSubstr(kProgressiveFrame));
  EXPECT_EQ(pxImageCreateFromJPEGPtr(progressive.data(), progressive.size())->interlace, 1);
}

TEST(MemoryContext, ReadsBackWhatWasWrittenAndFillsAGapWithZeros) {
  const Owned<MemoryCtx> context = pxNewDynamicCtx(2, nullptr);
  pxPutInt(0x01020304, *context);
  Putword(0x0506, *context);
  EXPECT_FALSE(pxSeek(-1, *context));
  ASSERT_TRUE(pxSeek(9000, *context));
  Putchar(0x112, *context);

  int32_t value = 0;
  pxSeek(2, *context);
  EXPECT_TRUE(pxGetInt(value, *context));
  // The int is stored high byte first and the word low byte first, so the file begins 1, 2, 3, 4,
  // 6, 5 and offset 2 reads 3, 4, 6, 5.
  EXPECT_EQ(value, 0x03040605);
  pxSeek(8999, *context);
  EXPECT_EQ(pxGetC(*context), 0);
  // Only the byte at 9000 is left. The failed word read uses it up, so the read after it finds the
  // end.
  EXPECT_FALSE(pxGetWord(value, *context));
  EXPECT_EQ(pxGetBuf(&value, 1, *context), -1);
  EXPECT_EQ(pxDPExtractData(*context).size(), 9001U);
}

}  // namespace
}  // namespace kx::test
