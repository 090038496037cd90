/*
 * Feeds encoded, cut and patched BMP, GIF, PNG and JPEG files to the picture readers and compares
 * the results with the pixels that were encoded. A picture can come out as a canvas, as a 24-bit
 * DIB or, for PNG and JPEG, as a raw RGBA buffer; the helpers at the top turn all three into an
 * Image, so one expected value serves them all. A failed read becomes an empty Image, with its
 * error code checked beside it. Later tests cover DIB headers and sizes, the error codes of each
 * format, and blocks left behind after damaged input.
 */
#include <gmock/gmock.h>
#include <jerror.h>
#include <png.h>
#include <zlib.h>

#include <random>

#include "draw/bitmap/canvas/codecs/bmp.h"
#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "draw/bitmap/canvas/codecs/picture_type.h"
#include "platform/regular_file.h"
#include "support/image_files.h"

namespace kx::test {
namespace {

using testing::ElementsAre;

// The source only points at the bytes, so the file has to outlive the read.
PictureSource inMemory(const Bytes& file) { return {.data = file.data(), .size = std::ssize(file)}; }

// The canvas counts transparency, with 0 as opaque, while Argb counts opacity, so transparency 0
// becomes alpha 255.
Argb argbOf(Rgba pixel) { return argb(pixel.red, pixel.green, pixel.blue, 255 - pixel.transparency); }

Image imageOf(const Owned<pxImage>& canvas) {
  // A failed read gives a null canvas; the empty Image lets callers compare it with Image().
  if (!canvas) return {};
  return makeImage(canvas->sx, canvas->sy,
                   [&](int x, int y) { return argbOf(canvas->channelsOf(canvas->colorAt(x, y))); });
}

// The three bytes of a pixel are blue, green, red, so read as a little-endian number they make
// 0xRRGGBB. argb(0, 0, 0) adds the alpha of 255, which the DIB does not store.
Image imageOf(const PictureDib& dib) {
  return makeImage(dib.width, dib.height,
                   [&](int x, int y) { return argb(0, 0, 0) | littleEndianAt(dib.row(y) + 3 * x, 3); });
}

// Takes over the buffer.
Image imageOfRaw(void* buffer, int width, int height) {
  const OwnedBlock<uint8_t> pixels(static_cast<uint8_t*>(buffer));
  return makeImage(width, height,
                   [&](int x, int y) { return argbOf(loadPixel(pixels.get() + 4 * (y * width + x))); });
}

Image readAsRaw(decltype(kx_PNG_to_RAW_RGBA) read, const Bytes& file, Result expected = E00_OK) {
  void* buffer = nullptr;
  // The sizes start at 9 so that a failing read has to set them to 0; if it left them alone,
  // imageOfRaw would go on to read 9 by 9 pixels from a null buffer.
  uint32_t width = 9, height = 9;
  EXPECT_EQ(read(&buffer, &width, &height, file.data(), file.size()), expected);
  return imageOfRaw(buffer, width, height);
}

Image readAsCanvas(PictureType type, const Bytes& file, PngCanvasKind kind = PngCanvasKind::TrueColor) {
  return imageOf(readPictureToCanvas(type, inMemory(file), kind));
}

// From memory and from a file, which must agree.
Image readAsDib(PictureType type, const Bytes& file, Result expected = E00_OK) {
  const ScratchFile scratch(file);
  PictureDib fromMemory, fromFile;
  EXPECT_EQ(readPictureToDib(type, inMemory(file), fromMemory), expected);
  // The handle from openRegularFile is a temporary that lives until the end of the full
  // expression, which is just long enough for the read. Stored in a PictureSource variable first,
  // it would be closed before use.
  EXPECT_EQ(readPictureToDib(type, {.file = openRegularFile(scratch.path()).get()}, fromFile), expected);
  EXPECT_EQ(imageOf(fromFile), imageOf(fromMemory));
  return imageOf(fromMemory);
}

// Takes the file by value, so the caller's copy stays intact. The patch overwrites and does not
// extend, so offset plus its length must stay within the file.
Bytes patched(Bytes file, size_t offset, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), file.begin() + offset);
  return file;
}
Bytes cut(const Bytes& file, size_t size) { return {file.begin(), file.begin() + size}; }
// Gives the file's size if the marker is missing, so callers must look for one that is there.
size_t offsetOf(const Bytes& file, const Bytes& marker) {
  return std::search(file.begin(), file.end(), marker.begin(), marker.end()) - file.begin();
}

// The largest values, 42 * 5 = 210 and 29 * 8 = 232, still fit a byte.
const Image kRamp = makeImage(43, 30, [](int x, int y) { return argb(x * 5, y * 8, 128); });
const IndexedImage kSmall = makeIndexedImage(13, 7, 16);
Bytes smallPng(int pixelsPerMetre = 0) {
  return encodePng(13, 7, kSmall.indexes, {PNG_COLOR_TYPE_PALETTE, 4, false, pixelsPerMetre}, kSmall.palette);
}

TEST(BmpReader, ReadsEveryDepthAndLayout) {
  for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
    // The cap at 8 keeps the palette to 256 colours for the deeper formats. A width of 13 ends
    // within a byte at 1 and 4 bits and needs row padding at 24 (39 bytes to 40).
    const IndexedImage image = makeIndexedImage(13, 5, 1 << std::min(bitCount, 8));
    for (const BmpForm form :
         {BmpForm{bitCount}, {bitCount, 124}, {bitCount, 40, 10}, {bitCount, 40, 0, true}}) {
      SCOPED_TRACE(testing::Message() << bitCount << " bits, header of " << form.headerSize);
      const Bytes file = encodeBmp(image, form);
      EXPECT_EQ(readAsCanvas(PictureType::bmp, file), image.colors());
      EXPECT_EQ(readAsDib(PictureType::bmp, file), image.colors());
      // The start of the rows is given in the 14-byte file header, which the dib form leaves out,
      // so a gap before them could not be known.
      if (form.gapBeforeRows > 0) continue;
      EXPECT_EQ(readAsCanvas(PictureType::dib, {file.begin() + 14, file.end()}), image.colors());
    }
  }
}

TEST(BmpReader, AnIndexBeyondThePaletteIsBlack) {
  // One 8-bit pixel is padded to a row of 4 bytes, so its index is the fourth byte from the end.
  // The single palette colour is (5, 5, 5), so black cannot have come from there.
  const Bytes file = encodeBmp({1, 1, {argb(5, 5, 5)}, {0}}, {8});
  EXPECT_THAT(readAsDib(PictureType::bmp, patched(file, file.size() - 4, {200})).pixels,
              ElementsAre(argb(0, 0, 0)));
}

// A frame of 4 by 3 at (2, 1) on a screen of 7 by 5: the rest of the screen takes the background colour, or
// the transparent index where the image has one.
TEST(GifReader, PutsTheFirstFrameOnItsScreenAtItsOffset) {
  // The frame's pixels are all index 0, red, and the screen's background is index 1, blue, so the
  // two areas cannot be confused. Index 2, green, serves as the transparent one further down.
  const IndexedImage frame{4, 3, {argb(255, 0, 0), argb(0, 0, 255), argb(0, 255, 0)}, Bytes(12, 0)};
  const GifScreen screen{.width = 7, .height = 5, .left = 2, .top = 1, .background = 1};
  const auto expected = [](Argb outside) {
    return makeImage(
        7, 5, [=](int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 4 ? argb(255, 0, 0) : outside; });
  };
  const Bytes opaque = encodeGif(frame, false, -1, screen);
  EXPECT_EQ(readAsCanvas(PictureType::gif, opaque), expected(argb(0, 0, 255)));
  EXPECT_EQ(readAsDib(PictureType::gif, opaque), expected(argb(0, 0, 255)));
  const Bytes keyed = encodeGif(frame, false, 2, screen);
  const Owned<pxImage> canvas =
      readPictureToCanvas(PictureType::gif, inMemory(keyed), PngCanvasKind::TrueColor);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->colorAt(0, 0), canvas->transparent);
  // (3, 2) lies inside the frame. The canvas answers with a palette index, although TrueColor was
  // asked for: that choice does not affect a GIF.
  EXPECT_EQ(canvas->colorAt(3, 2), 0);
  // The DIB cannot hold transparency, so the area outside the frame turns white, neither the green
  // of index 2 nor the blue background.
  EXPECT_EQ(readAsDib(PictureType::gif, keyed), expected(argb(255, 255, 255)));
}

TEST(GifReader, ReadsEveryDepthPlainAndInterlaced) {
  for (const int colorCount : {2, 4, 32, 256}) {
    // Interlaced rows come in passes that start at rows 0, 4, 2 and 1, so heights of 1 to 4 leave
    // some passes without rows. At 300 rows there are 75300 pixels, far more than the 4096 codes a
    // GIF table can hold.
    for (const int height : {1, 2, 3, 4, 5, 10, 300}) {
      const IndexedImage image = makeIndexedImage(251, height, colorCount, 5);
      for (const bool interlaced : {false, true}) {
        const Bytes file = encodeGif(image, interlaced);
        EXPECT_EQ(readAsCanvas(PictureType::gif, file), image.colors()) << colorCount << ' ' << height;
        EXPECT_EQ(readAsDib(PictureType::gif, file), image.colors()) << colorCount << ' ' << height;
      }
    }
  }
}

TEST(GifReader, TheTransparentColorBecomesWhite) {
  const std::vector<Argb> palette = kSmall.palette;
  const Bytes file = encodeGif({2, 1, palette, {7, 2}}, false, 7);
  EXPECT_THAT(readAsDib(PictureType::gif, file).pixels, ElementsAre(argb(255, 255, 255), palette[2]));

  pxImage* canvas = nullptr;
  ASSERT_EQ(kx_alloc_gif_to_px(&canvas, ScratchFile(file).path()), E00_OK);
  // The palette has 16 entries, but the highest index in use is 7, so only the first 8 are kept.
  EXPECT_EQ(canvas->colorsTotal, 8);
  EXPECT_EQ(kx_px_image_get_width(canvas), 2U);
  EXPECT_EQ(kx_px_image_get_height(canvas), 1U);
  void* buffer = nullptr;
  // A width of 0 gets the code for a null argument though the pointers are valid. 65536 by 65536
  // pixels of 4 bytes are 2^34 bytes, which would wrap to 0 in 32 bits.
  EXPECT_EQ(kx_px_image_to_RAW_RGBA(canvas, 0, 1, &buffer), E00_INVALID_NULL_ARG);
  EXPECT_EQ(kx_px_image_to_RAW_RGBA(canvas, 65536, 65536, &buffer), E00_MEM_ERROR);
  // Doubling both sides turns each pixel into a block of 2 by 2. The transparent pixel is white
  // here too, but keeps alpha 0, unlike in the DIB.
  ASSERT_EQ(kx_px_image_to_RAW_RGBA(canvas, 4, 2, &buffer), E00_OK);
  EXPECT_EQ(imageOfRaw(buffer, 4, 2),
            makeImage(4, 2, [&](int x, int) { return x < 2 ? argb(255, 255, 255, 0) : palette[2]; }));
  // The canvas came as a raw pointer, so it is freed by hand. The raw buffer is already gone,
  // since imageOfRaw took it over.
  kx_free_px_image(canvas);

  EXPECT_EQ(kx_alloc_gif_to_px(&canvas, "/no/such.gif"), E00_FILE_READ_ERROR);
  EXPECT_EQ(kx_alloc_gif_to_px(&canvas, ScratchFile(smallPng()).path()), E00_FILE_INVALIDTYPE_ERROR);
}

TEST(GifReader, BadCodesEndTheImageWithoutAFailure) {
  // A clear code, the pixel 1, and the code 7 that the table does not have yet.
  const Bytes file = {'G', 'I', 'F', '8', '7', 'a', 3, 0, 1, 0, 0x80, 0, 0, 9,    9,    9, 4,  5,
                      6,   ',', 0,   0,   0,   0,   3, 0, 1, 0, 0,    2, 2, 0xCC, 0x01, 0, ';'};
  // Codes are 3 bits wide, lowest bits first, so 0xCC 0x01 reads as 4 (clear), 1 and 7, while the
  // first free code is 6. The pixels not reached are black, not entry 0 of the map, which is (9,
  // 9, 9).
  EXPECT_THAT(readAsDib(PictureType::gif, file).pixels,
              ElementsAre(argb(4, 5, 6), argb(0, 0, 0), argb(0, 0, 0)));

  // Without a colour map the pixels are black.
  Bytes unmapped = file;
  // Clears the colour map flag and removes the map's 6 bytes, 2 entries of 3, which follow the
  // 13-byte screen header. Left in place, they would be read as blocks.
  unmapped[10] = 0;
  unmapped.erase(unmapped.begin() + 13, unmapped.begin() + 19);
  const Image black = makeImage(3, 1, [](int, int) { return argb(0, 0, 0); });
  EXPECT_EQ(readAsDib(PictureType::gif, unmapped), black);
  EXPECT_EQ(readAsCanvas(PictureType::gif, unmapped), black);
}

TEST(PngReader, ReadsEveryColorType) {
  // Two grey bits spread 0 to 3 over 0 to 255, so 1 becomes 85. The 16-bit samples repeat one
  // byte, so cutting 0x0707 to its high byte and scaling it by 257 both give 7.
  const struct {
    PngForm form;
    Bytes samples;
    std::vector<Argb> expected;
  } cases[] = {
      {{PNG_COLOR_TYPE_GRAY, 2}, {1, 3}, {argb(85, 85, 85), argb(255, 255, 255)}},
      {{PNG_COLOR_TYPE_GRAY, 16}, {7, 7, 200, 200}, {argb(7, 7, 7), argb(200, 200, 200)}},
      {{PNG_COLOR_TYPE_GRAY_ALPHA}, {7, 0, 9, 255}, {argb(7, 7, 7, 0), argb(9, 9, 9)}},
      {{PNG_COLOR_TYPE_RGB, 8, true}, {1, 2, 3, 4, 5, 6}, {argb(1, 2, 3), argb(4, 5, 6)}},
      {{PNG_COLOR_TYPE_RGB_ALPHA}, {1, 2, 3, 100, 4, 5, 6, 255}, {argb(1, 2, 3, 100), argb(4, 5, 6)}},
      {{PNG_COLOR_TYPE_GRAY_ALPHA}, {255, 0, 9, 255}, {argb(255, 255, 255, 0), argb(9, 9, 9)}},
      {{PNG_COLOR_TYPE_PALETTE, 1}, {0, 1}, {argb(1, 2, 3, 0), argb(4, 5, 6)}},
  };
  for (const auto& [form, samples, expected] : cases) {
    SCOPED_TRACE(form.colorType);
    const bool indexed = form.colorType == PNG_COLOR_TYPE_PALETTE;
    const Bytes file = encodePng(1, 2, samples, form, indexed ? expected : std::vector<Argb>());
    // The palette canvas and the DIB drop the alpha but keep the colour beneath it, where a
    // transparent GIF pixel would turn white. The OR sets alpha to 255 and leaves the channels
    // alone.
    const auto opaque = ElementsAre(expected[0] | argb(0, 0, 0), expected[1]);
    EXPECT_EQ(readAsRaw(kx_PNG_to_RAW_RGBA, file).pixels, expected);
    EXPECT_EQ(readAsCanvas(PictureType::png, file).pixels, expected);
    EXPECT_THAT(readAsCanvas(PictureType::png, file, PngCanvasKind::Palette).pixels, opaque);
    EXPECT_THAT(readAsDib(PictureType::png, file).pixels, opaque);
    // AsInFile follows the file: an indexed PNG gives a palette canvas, the other types a true
    // colour one.
    EXPECT_NE(pxPngReadToCanvas(inMemory(file), PngCanvasKind::AsInFile)->isTrueColor(), indexed);
  }
}

TEST(JpegReader, AgreesWithLibjpeg) {
  for (const bool grey : {false, true}) {
    const Bytes file = encodeJpeg(kRamp, grey);
    const Image expected = decodeImage(file);
    EXPECT_EQ(readAsDib(PictureType::jpeg, file), expected);
    EXPECT_EQ(readAsRaw(kx_JPEG_to_RAW_RGBA, file), expected);
    // The DIB and the raw buffer must match libjpeg exactly; the canvas is only held to within 24.
    EXPECT_LE(largestDifference(readAsCanvas(PictureType::jpeg, file), expected), 24);
  }
}

TEST(JpegReader, AFileCutWithinItsPixelsStillGivesAPicture) {
  const Bytes file = encodeJpeg(kRamp);
  // libjpeg's warning goes to stderr. Capturing it keeps it out of the test output and lets the
  // next check see that the cut was noticed.
  testing::internal::CaptureStderr();
  const Image image = readAsDib(PictureType::jpeg, cut(file, file.size() - 20));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Premature end"));
  EXPECT_EQ(image.height, kRamp.height);
  // This pixel belongs to the first block of the picture, which is stored well before the cut, so
  // it must be undamaged.
  EXPECT_EQ(image.at(3, 3), decodeImage(file).at(3, 3));
}

TEST(JpegReader, GivesTheSizeOfAFile) {
  uint32_t width = 0, height = 0;
  EXPECT_EQ(GetJpegFileSize(ScratchFile(encodeJpeg(kRamp)).path(), &width, &height), E00_OK);
  EXPECT_EQ(std::pair(width, height), std::pair(43U, 30U));
  EXPECT_EQ(GetJpegFileSize(nullptr, &width, &height), E00_INVALID_NULL_ARG);
  // The outputs may be null, but a null path is refused.
  EXPECT_EQ(GetJpegFileSize("/no/such.jpg", nullptr, nullptr), E00_FILE_READ_ERROR);
  testing::internal::CaptureStderr();
  // An error raised within libjpeg comes back as 20480 plus libjpeg's own message code, and must
  // not be printed. A PNG lacks the start marker that libjpeg looks for.
  EXPECT_EQ(GetJpegFileSize(ScratchFile(smallPng()).path(), nullptr, nullptr), 20480 + JERR_NO_SOI);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PictureDibs, CarryTheResolutionOfTheirFile) {
  // Files that state no resolution get 3838, the same value that 96 per inch gives in the next
  // test.
  const std::pair<Bytes, uint32_t> cases[] = {{encodeBmp(kSmall, {4}), 2835},
                                              {encodeGif(kSmall), 3838},
                                              {smallPng(), 3838},
                                              {smallPng(3780), 3780},
                                              {encodeJpeg(kSmall.colors()), 3838},
                                              {encodeJpeg(kSmall.colors(), false, 300), 11995}};
  for (const auto& [file, resolution] : cases) {
    PictureDib dib;
    ASSERT_EQ(readPictureToDib(sniffPictureType(inMemory(file)), inMemory(file), dib), E00_OK);
    std::vector<uint32_t> header;
    for (int at = 0; at < 40; at += 4) header.push_back(littleEndianAt(dib.block.get() + at));
    // Planes and bit count are two 16-bit fields read here as one number, hence 1 | 24 << 16. A
    // row of 13 pixels takes 39 bytes, padded to 40, so 7 rows make 280, and 320 with the header.
    EXPECT_THAT(header, ElementsAre(40, 13, 7, 1 | 24 << 16, 0, 280, resolution, resolution, 0, 0));
    EXPECT_EQ(dib.size, 320U);
    // Rows are stored from the bottom up, so the last one comes straight after the 40-byte header.
    EXPECT_EQ(dib.row(6), dib.block.get() + 40);
  }
}

TEST(PictureDibs, AreHeadedAndSizedForTheirRows) {
  using Unit = Resolution::Unit;
  // Five pixels take 15 bytes, padded to 16, so two rows give 32 and 72 with the header. A
  // resolution without a unit falls back to the default. 27000 by 27000 at 3 bytes is 2187000000,
  // which fits 32 bits unsigned but not signed.
  const struct {
    int32_t width, height;
    Resolution resolution;
    Result expected;
    uint32_t size, imageSize;
    int32_t pixelsPerMetre;
  } cases[] = {
      {1, 1, {96, 96, Unit::PerInch}, E00_OK, 44, 4, 3838},
      {5, 2, {38, 38, Unit::PerCentimetre}, E00_OK, 72, 32, 3800},
      {3, 1, {2835, 2835, Unit::PerMetre}, E00_OK, 52, 12, 2835},
      {3, 1, {77, 77, Unit::None}, E00_OK, 52, 12, 3838},
      {0, 5, {}, E00_MEM_ERROR},
      {5, -1, {}, E00_MEM_ERROR},
      {INT32_MIN, INT32_MIN, {}, E00_MEM_ERROR},
      // 32 bits of width times height times 3 would wrap to a few bytes.
      {65536, 21846, {}, E00_MEM_ERROR},
      {27000, 27000, {}, E00_MEM_ERROR},
  };
  for (const auto& [width, height, resolution, expected, size, imageSize, pixelsPerMetre] : cases) {
    SCOPED_TRACE(testing::Message() << width << " by " << height);
    PictureDib dib;
    ASSERT_EQ(AllocPictureDib(dib, width, height, resolution), expected);
    if (expected != E00_OK) {
      EXPECT_EQ(dib.block, nullptr);
      continue;
    }
    EXPECT_EQ(dib.size, size);
    std::vector<uint32_t> header;
    for (int at = 0; at < 40; at += 4) header.push_back(littleEndianAt(dib.block.get() + at));
    EXPECT_THAT(header, ElementsAre(40, width, height, 1 | 24 << 16, 0, imageSize, pixelsPerMetre,
                                    pixelsPerMetre, 0, 0));
    // The rows and their padding start as zeros, so bytes that a reader does not write hold
    // nothing left over from earlier use.
    EXPECT_TRUE(std::all_of(dib.block.get() + 40, dib.block.get() + size, [](uint8_t b) { return b == 0; }));
  }
}

// A file that ends early is told from memory that holds too little.
TEST(ImageReaders, AnswerForEmptyAndShortSources) {
  using enum PictureType;
  // A PNG signature has 8 bytes, so 7 are too few to tell the type. For files the codes differ by
  // format, and only GIF gives the same one for both sources.
  const struct {
    PictureType type;
    Bytes file;
    Result fromMemory, fromFile;
  } cases[] = {
      {png, {}, E00_NO_DATA, E00_FILE_READ_ERROR},
      {png, cut(smallPng(), 7), E00_NO_DATA, E00_FILE_READ_ERROR},
      {jpeg, {}, E00_NO_DATA, E00_FATAL_ERROR},
      {gif, {}, E00_NO_DATA, E00_NO_DATA},
      {bmp, {}, E00_NO_DATA, E00_FILE_INVALIDTYPE_ERROR},
  };
  // What the readers print is taken here and dropped at the end. Each capture needs its matching
  // GetCaptured call, because googletest allows one stderr capture at a time.
  testing::internal::CaptureStderr();
  for (const auto& [type, file, fromMemory, fromFile] : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << ", " << file.size() << " bytes");
    const ScratchFile scratch(file);
    PictureDib dib;
    EXPECT_EQ(readPictureToDib(type, inMemory(file), dib), fromMemory);
    EXPECT_EQ(readPictureToDib(type, {.file = openRegularFile(scratch.path()).get()}, dib), fromFile);
    EXPECT_EQ(
        readPictureToCanvas(type, {.file = openRegularFile(scratch.path()).get()}, PngCanvasKind::TrueColor),
        nullptr);
  }
  testing::internal::GetCapturedStderr();
}

// Overwrites width and height, which start at byte 16, then recomputes the checksum over the
// chunk's type and 13 data bytes, 17 from byte 12. It is stored at byte 29, highest byte first.
// With a stale checksum the file could be refused for that and not for its size.
Bytes pngClaiming(const Bytes& size) {
  const Bytes file = patched(smallPng(), 16, size);
  const uint32_t sum = crc32(0, &file[12], 17);
  return patched(file, 29, {uint8_t(sum >> 24), uint8_t(sum >> 16), uint8_t(sum >> 8), uint8_t(sum)});
}

TEST(ImageReaders, RefuseBadFilesWithTheirOwnCodes) {
  using enum PictureType;
  const Bytes bmpFile = encodeBmp(kSmall, {4}), gifFile = encodeGif(kSmall), jpegFile = encodeJpeg(kRamp);
  // The comma and the four zero bytes of the frame's position are skipped to reach its size. The
  // code size follows 5 bytes later, after the 4 of the size and the flags.
  const size_t gifSize = offsetOf(gifFile, {',', 0, 0, 0, 0}) + 5;
  // Skips the marker, the 2-byte length and the sample precision. JPEG puts height before width
  // here.
  const size_t jpegSize = offsetOf(jpegFile, {0xFF, 0xC0}) + 5;
  // GIF sizes are patched lowest byte first, PNG and JPEG sizes highest first: 0x2001 by 0x2000 is
  // 8193 by 8192, one column beyond 2^26 pixels, and 0x1770 is 6000. The lowest BMP height is
  // INT32_MIN, which has no positive counterpart in 32 bits, so it cannot be turned round like
  // other negative heights.
  const struct {
    const char* fault;
    PictureType type;
    Bytes file;
    Result expected;
  } cases[] = {
      {"cut file header", bmp, cut(bmpFile, 10), E00_FILE_INVALIDTYPE_ERROR},
      {"cut information header", bmp, cut(bmpFile, 30), E00_FILE_READ_ERROR},
      {"cut rows", bmp, cut(bmpFile, bmpFile.size() - 4), E00_FILE_READ_ERROR},
      {"short header", bmp, patched(bmpFile, 14, {12}), E00_FILE_INVALIDTYPE_ERROR},
      {"no width", bmp, patched(bmpFile, 18, {0}), E00_MEM_ERROR},
      {"lowest height", bmp, patched(bmpFile, 22, {0, 0, 0, 0x80}), E00_RANGE_ERROR},
      {"two bits", bmp, patched(bmpFile, 28, {2}), E00_FILE_INVALIDTYPE_ERROR},
      {"compressed", bmp, patched(bmpFile, 30, {1}), E00_NOT_IMPLEMENTED},
      {"cut signature", gif, cut(gifFile, 5), E00_NO_DATA},
      {"version", gif, patched(gifFile, 5, {'b'}), E00_FILE_INVALIDTYPE_ERROR},
      {"no trailer", gif, cut(gifFile, gifFile.size() - 1), E00_FILE_INVALIDTYPE_ERROR},
      {"code size", gif, patched(gifFile, gifSize + 5, {9}), E00_FILE_INVALIDTYPE_ERROR},
      {"no code size", gif, patched(gifFile, gifSize + 5, {0}), E00_FILE_INVALIDTYPE_ERROR},
      {"largest size", gif, patched(gifFile, gifSize, {255, 255, 255, 255}), E00_RANGE_ERROR},
      {"more pixels than any picture read", gif, patched(gifFile, gifSize, {0x01, 0x20, 0, 0x20}),
       E00_RANGE_ERROR},
      // 6,000 by 6,000, within the limit, but more than the bytes could fill.
      {"100 MB from a few bytes", gif, patched(gifFile, gifSize, {0x70, 0x17, 0x70, 0x17}), E00_MEM_ERROR},
      {"signature", png, gifFile, E00_FILE_INVALIDTYPE_ERROR},
      {"cut", png, cut(smallPng(), smallPng().size() - 20), E00_FATAL_ERROR},
      {"too large", png, pngClaiming({0, 1, 0, 0, 0, 1, 0, 0}), E00_RANGE_ERROR},
      {"more pixels than any picture read", png, pngClaiming({0, 0, 0x20, 0x01, 0, 0, 0x20, 0}),
       E00_RANGE_ERROR},
      {"100 MB from a few bytes", png, pngClaiming({0, 0, 0x17, 0x70, 0, 0, 0x17, 0x70}), E00_FATAL_ERROR},
      {"signature", jpeg, gifFile, E00_FATAL_ERROR},
      {"cut header", jpeg, cut(jpegFile, 100), E00_FATAL_ERROR},
      {"more pixels than any picture read", jpeg, patched(jpegFile, jpegSize, {0x20, 0, 0x20, 0x01}),
       E00_RANGE_ERROR},
      {"100 MB from a few bytes", jpeg, patched(jpegFile, jpegSize, {0x17, 0x70, 0x17, 0x70}),
       E00_FATAL_ERROR},
  };
  testing::internal::CaptureStderr();
  for (const auto& [fault, type, file, expected] : cases) {
    SCOPED_TRACE(testing::Message() << fault << ", type " << static_cast<int>(type));
    EXPECT_EQ(readAsDib(type, file, expected), Image());
    EXPECT_EQ(readAsCanvas(type, file), Image());
    if (type == png || type == jpeg) {
      // The raw readers must give the same code as the DIB reader for the same file.
      EXPECT_EQ(readAsRaw(type == png ? kx_PNG_to_RAW_RGBA : kx_JPEG_to_RAW_RGBA, file, expected), Image());
    }
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(readAsRaw(kx_PNG_to_RAW_RGBA, cut(smallPng(), 7), E00_NO_DATA), Image());
  EXPECT_EQ(readAsRaw(kx_JPEG_to_RAW_RGBA, {}, E00_NO_DATA), Image());
}

TEST(ImageReaders, DamageAnywhereGivesAPictureOrAFailureAndLeavesNothingBehind) {
  const uint32_t blocksBefore = liveBlockCount();
  // The generator keeps its default seed, so a failing run can be repeated.
  std::minstd_rand random;
  testing::internal::CaptureStderr();
  for (const Bytes& file : {encodeBmp(kSmall, {4}), encodeBmp(kSmall, {24}), encodeGif(kSmall, true),
                            smallPng(), encodeJpeg(kRamp)}) {
    // The type is taken from the intact file, so a damaged signature still reaches the reader it
    // belongs to.
    const PictureType type = sniffPictureType(inMemory(file));
    // Each position is tried three ways: the file cut there, that byte made random, and that byte
    // set to 255. The first cut leaves an empty file.
    for (size_t at = 0; at < file.size(); ++at) {
      for (const Bytes& damaged :
           {cut(file, at), patched(file, at, {uint8_t(random())}), patched(file, at, {255})}) {
        PictureDib dib;
        const bool decoded = readPictureToDib(type, inMemory(damaged), dib) == E00_OK;
        // A DIB has a block exactly when the read succeeded, and the canvas reader must agree with
        // it on success.
        EXPECT_EQ(dib.block != nullptr, decoded);
        EXPECT_EQ(readPictureToCanvas(type, inMemory(damaged), PngCanvasKind::TrueColor) != nullptr, decoded);
      }
    }
  }
  testing::internal::GetCapturedStderr();
  // Each DIB and canvas dies within its round of the loop, so a higher count here means that a
  // reader kept a block, most likely on a failure path.
  EXPECT_EQ(liveBlockCount(), blocksBefore);
}

}  // namespace
}  // namespace kx::test
