/*
 * Checks how pictures are recognised, stored in a graph, decoded, measured and exported, by
 * building small image files in memory and comparing pixels after a round trip. The fixture owns
 * one graph per test; entries go into its picture list either through the loader, which tries to
 * decode them, or through the store call, which keeps the bytes as given. Reading back goes
 * through the two export calls, whose outputs must agree before the pixels are compared. The last
 * test leaves the graph out and drives the stream reader directly, then through cairo.
 */
#include "pictures/store.h"

#include <gmock/gmock.h>
#include <png.h>
#include <sys/stat.h>

#include "draw/bitmap/canvas/codecs/picture_source.h"
#include "draw/cairo/picture_surface.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "platform/regular_file.h"
#include "runtime/text.h"
#include "support/image_files.h"

namespace kx::test {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The constants below are built from this one during start-up, in order of definition, so it must
// stay first. The width of 13 is no multiple of four: a BMP row at one byte per pixel takes 16
// bytes, three of them padding, so a decoder that ignores padding would skew the picture.
const IndexedImage kPicture = makeIndexedImage(13, 7, 16);
const Bytes kGif = encodeGif(kPicture, true);
const Bytes kPng = encodePng(13, 7, kPicture.indexes, {PNG_COLOR_TYPE_PALETTE}, kPicture.palette);

class PictureStore : public testing::Test {
 protected:
  PictureEntry& add(const char* name) {
    PictureEntry& entry = graph.pictures.emplace_back();
    copyText(entry.name, name);
    return entry;
  }

  // The entry is added without a name because the store call sets it. A failed ASSERT leaves just
  // this helper, and the calling test runs on.
  void addUndecoded(const char* name, PictureType type, const Bytes& bytes) {
    ASSERT_EQ(StorePictureData(add(""), name, 1, type, 0, {.data = bytes.data(), .size = std::ssize(bytes)}),
              E00_OK);
  }

  // Exports to memory and to a file, and wants the same result and the same bytes from both. When
  // a failure is expected, the buffer stays null and the size 0, so the file has to be empty too;
  // such callers ignore the returned image.
  Image exported(const char* name, uint32_t format = KX_PICTURE_EXPORT_PNG, Result expected = E00_OK) {
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_picture_export_to_mem(&graph, name, &buffer, &size, format), expected) << name;
    // Takes ownership of the exported buffer, so it is released even when a check fails.
    const OwnedBlock<uint8_t> block(static_cast<uint8_t*>(buffer));
    const Bytes bytes(block.get(), block.get() + size);
    const ScratchFile file;
    EXPECT_EQ(kx_picture_export_to_file(&graph, name, file.path(), format), expected) << name;
    EXPECT_EQ(file.contents(), bytes);
    return decodeImage(bytes);
  }

  // Must be declared before the reference below, which is bound by dereferencing it; members are
  // initialised in order of declaration.
  const CHandle<Graph, FreeGraphPtr> owner{AllocGraphPtr()};
  Graph& graph = *owner;
};

TEST(PictureTypes, AreToldByTheirFirstBytes) {
  // The sv suffix matters where a start holds a zero byte: without it "II*\0" would end at the
  // zero and have three bytes instead of four. The three-byte "MM\0" is a TIFF start cut short,
  // hence unknown.
  const std::pair<std::string_view, int> cases[] = {
      {"B", KX_PICTURE_UNKNOWN},      {"BM", KX_PICTURE_BMP},       {"\xFF\xD8", KX_PICTURE_JPEG},
      {"\n\5", KX_PICTURE_PCX},       {"\n\0"sv, KX_PICTURE_PCX},   {"\n\1", KX_PICTURE_UNKNOWN},
      {"GIF", KX_PICTURE_UNKNOWN},    {"GIF89a", KX_PICTURE_GIF},   {"\x89PNG", KX_PICTURE_PNG},
      {"II*\0"sv, KX_PICTURE_TIFF},   {"MM\0*"sv, KX_PICTURE_TIFF}, {"MM\0"sv, KX_PICTURE_UNKNOWN},
      {"MM*\0"sv, KX_PICTURE_UNKNOWN}};
  for (const auto& [start, type] : cases) {
    // The ScratchFile is a temporary that ends with this statement, so everything below works
    // through the open handle alone.
    const OwnedFile file = openRegularFile(ScratchFile({start.begin(), start.end()}).path());
    EXPECT_EQ(SniffImageType(nullptr, start.data(), start.size()), type) << start;
    EXPECT_EQ(SniffImageType(file.get(), nullptr, 0), type) << start;
    // Sniffing must leave the position at the start, because the loader is later given the same
    // handle and has to read from the first byte.
    EXPECT_EQ(std::ftell(file.get()), 0);
  }
  // A null pointer with a nonzero size must not be read.
  EXPECT_EQ(SniffImageType(nullptr, nullptr, 4), KX_PICTURE_UNKNOWN);
}

// Grey levels, and 16-bit samples whose low bytes differ from their high ones.
Argb greyLevel(uint8_t level) { return argb(level, level, level); }
// Gives 91 samples, 0, 2, 4 up to 180, so none overflows a byte. The pixel at x 3, y 1 is sample
// 16, with level 32.
Bytes greySamples() {
  Bytes samples;
  for (int at = 0; at < 13 * 7; ++at) samples.push_back(at * 2);
  return samples;
}
// Writes red, green and blue as big-endian 16-bit samples, the high byte being the real channel
// and the low byte its complement. A channel of 0x12 becomes 0x12ED: taking the high byte gives 18
// back, while scaling by 257 and rounding would give 19 and fail the comparison.
Bytes deepSamples() {
  Bytes samples;
  for (const Argb color : kPicture.colors().pixels) {
    for (int channel = 2; channel >= 0; --channel) {
      const uint8_t high = color >> 8 * channel;
      samples.insert(samples.end(), {high, uint8_t(~high)});
    }
  }
  return samples;
}

TEST_F(PictureStore, PicturesKeepTheirColorsWhenTheirFilesAreGone) {
  // One entry serves all the cases, so each load has to replace what the previous one left.
  PictureEntry& entry = add("sky.img");
  const IndexedImage twoColors = makeIndexedImage(13, 7, 2);
  // JPEG is lossy, so this case is compared with its own decoded pixels and not with the source
  // picture.
  const Bytes jpeg = encodeJpeg(kPicture.colors());
  const std::pair<Bytes, Image> cases[] = {
      {kGif, kPicture.colors()},
      {kPng, kPicture.colors()},
      {encodePng(13, 7, greySamples(), {PNG_COLOR_TYPE_GRAY}),
       makeImage(13, 7, [](int x, int y) { return greyLevel(greySamples()[y * 13 + x]); })},
      {encodePng(13, 7, deepSamples(), {PNG_COLOR_TYPE_RGB, 16}), kPicture.colors()},
      {jpeg, decodeImage(jpeg)},
      {encodeBmp(twoColors, {1}), twoColors.colors()},
      {encodeBmp(kPicture, {4}), kPicture.colors()},
      {encodeBmp(kPicture, {8}), kPicture.colors()},
      {encodeBmp(kPicture, {24, 108}), kPicture.colors()},
  };
  for (size_t at = 0; at < std::size(cases); ++at) {
    SCOPED_TRACE(testing::Message() << "case " << at);
    const auto& [bytes, expected] = cases[at];
    const OwnedFile file = openRegularFile(ScratchFile(bytes).path());
    ASSERT_EQ(LoadPictureEntry(&entry, SniffImageType(file.get(), nullptr, 0), 4, file.get(), nullptr, 0),
              E00_OK);
    EXPECT_EQ(entry.type, PictureType::dib);
    // The load was given 4 and the entry ends with 5: bit 0 is set on top of the value passed in.
    EXPECT_EQ(entry.flags, 5);

    // The entry is found by the last part of a path, with either backslashes or slashes as
    // separators.
    EXPECT_EQ(exported("C:\\art\\sky.img"), expected);
    EXPECT_EQ(exported("/art/sky.img", KX_PICTURE_EXPORT_BMP), expected);
    uint32_t width = 0, height = 0;
    EXPECT_EQ(kx_picture_get_dimensions(&graph, "sky.img", &width, &height), E00_OK);
    EXPECT_EQ(std::pair(width, height), std::pair(13U, 7U));
  }
}

TEST_F(PictureStore, WhatCannotBeDecodedIsKeptAsItIs) {
  const Bytes cutGif(kGif.begin(), kGif.begin() + 20);
  PictureEntry& entry = add("kept");
  // The error for GIF and TIFF says that no decoding took place, not that the bytes were lost. The
  // bytes are those of a cut GIF each time, so the type passed in decides the result; a DIB is
  // taken without decoding.
  for (const auto& [type, expected] : {std::pair<int16_t, Result>{KX_PICTURE_GIF, E00_NOT_IMPLEMENTED},
                                       {KX_PICTURE_TIFF, E00_NOT_IMPLEMENTED},
                                       {KX_PICTURE_DIB, E00_OK}}) {
    const OwnedFile file = openRegularFile(ScratchFile(cutGif).path());
    // The second pass has no file, so the bytes must come from memory.
    for (std::FILE* source : {file.get(), static_cast<std::FILE*>(nullptr)}) {
      EXPECT_EQ(LoadPictureEntry(&entry, type, 0, source, cutGif.data(), cutGif.size()), expected);
      EXPECT_THAT(entry.data, ElementsAreArray(cutGif));
      EXPECT_EQ(entry.type, PictureType{type});
      EXPECT_STREQ(entry.name, "kept");
    }
  }
  EXPECT_EQ(LoadPictureEntry(&entry, KX_PICTURE_GIF, 0, nullptr, kGif.data(), 0), E00_INVALID_NULL_ARG);
  const OwnedFile empty = openRegularFile(ScratchFile().path());
  EXPECT_EQ(LoadPictureEntry(&entry, KX_PICTURE_DIB, 0, empty.get(), nullptr, 0), E00_FILE_READ_ERROR);
  // After the failed loads the entry holds nothing of the pictures loaded before.
  EXPECT_TRUE(entry.data.empty());

  // Neither a picture that claims 65535 by 65535 pixels nor one without the byte after its image data is
  // decoded, but both are kept.
  Bytes huge = kGif;
  const Bytes descriptor = {',', 0, 0, 0, 0};
  // In a GIF image descriptor the comma is followed by left and top, two bytes each, and then by
  // width and height. Skipping five bytes lands on the width, and four bytes of 0xFF set both
  // sizes to 65535.
  const auto at = std::search(huge.begin(), huge.end(), descriptor.begin(), descriptor.end()) + 5;
  std::fill_n(at, 4, 0xFF);
  for (const Bytes& bytes : {huge, Bytes(kGif.begin(), kGif.end() - 1)}) {
    EXPECT_EQ(LoadPictureEntry(&entry, KX_PICTURE_GIF, 0, nullptr, bytes.data(), bytes.size()),
              E00_NOT_IMPLEMENTED);
    EXPECT_EQ(entry.type, PictureType::gif);
    EXPECT_THAT(entry.data, ElementsAreArray(bytes));
  }

  // An overlong name is cut to 511 characters and the picture is still stored.
  addUndecoded(std::string(600, 'n').c_str(), PictureType::gif, kGif);
  EXPECT_EQ(std::strlen(graph.pictures.back().name), 511U);
}

TEST_F(PictureStore, TransparencySurvivesInPngAndIsWhiteElsewhere) {
  // Half-clear red and a fully clear pixel. Over white, the green and blue of the first become 255
  // * (255 - 128) / 255 = 127, and the second turns white.
  const std::vector<Argb> palette = {argb(255, 0, 0, 128), argb(0, 0, 0, 0)};
  addUndecoded("glass", PictureType::unknown, encodePng(2, 1, {0, 1}, {PNG_COLOR_TYPE_PALETTE}, palette));
  EXPECT_EQ(exported("glass").pixels, palette);
  EXPECT_THAT(exported("glass", KX_PICTURE_EXPORT_BMP).pixels,
              ElementsAre(argb(255, 127, 127), argb(255, 255, 255)));

  // All 64 indexes are 0, so the picture is one flat tint, which JPEG reproduces closely; the
  // tolerance of 2 covers the remaining loss.
  addUndecoded("tint", PictureType::png, encodePng(8, 8, Bytes(64), {PNG_COLOR_TYPE_PALETTE}, palette));
  EXPECT_LE(largestDifference(exported("tint", KX_PICTURE_EXPORT_JPEG),
                              makeImage(8, 8, [](int, int) { return argb(255, 127, 127); })),
            2);
}

// A decoded picture keeps the transparency of its file beside its DIB, and its exports show it: clear in a
// PNG, white in a BMP, where they showed the hidden colour of a PNG's transparent pixels (black here) and
// made a GIF's white in every format. The entry's bytes stay the DIB of the opaque colours.
TEST_F(PictureStore, DecodedPicturesKeepTheirFilesTransparency) {
  constexpr Argb kRed = argb(255, 0, 0), kClear = argb(0, 0, 0, 0), kWhite = argb(255, 255, 255);
  const IndexedImage stripes{
      .width = 4, .height = 2, .palette = {kRed, argb(0, 0, 0)}, .indexes = {0, 1, 1, 0, 1, 0, 0, 1}};
  Bytes rgba;
  // Index 1 becomes clear black and index 0 opaque red, matching the GIF below, where index 1 is
  // the transparent one.
  for (const uint8_t index : stripes.indexes)
    rgba.insert(rgba.end(), {uint8_t(index ? 0 : 255), 0, 0, uint8_t(index ? 0 : 255)});
  const Bytes files[] = {encodePng(4, 2, rgba, {PNG_COLOR_TYPE_RGB_ALPHA}), encodeGif(stripes, false, 1)};
  // Builds the expected picture, with the given colour wherever the index is 1.
  const auto shown = [&](Argb clear) {
    return makeImage(4, 2, [&](int x, int y) { return stripes.indexes[size_t(y) * 4 + x] ? clear : kRed; });
  };
  PictureEntry& entry = add("logo");
  for (const Bytes& bytes : files) {
    const OwnedFile file = openRegularFile(ScratchFile(bytes).path());
    for (std::FILE* source : {file.get(), static_cast<std::FILE*>(nullptr)}) {
      SCOPED_TRACE(testing::Message() << (bytes[0] == 'G' ? "GIF" : "PNG") << (source ? " file" : " bytes"));
      ASSERT_EQ(LoadPictureEntry(&entry, SniffImageType(nullptr, bytes.data(), bytes.size()), 0, source,
                                 bytes.data(), bytes.size()),
                E00_OK);
      EXPECT_EQ(entry.type, PictureType::dib);
      uint32_t width = 0, height = 0;
      EXPECT_EQ(kx_picture_get_dimensions(&graph, "logo", &width, &height), E00_OK);
      EXPECT_EQ(std::pair(width, height), std::pair(4U, 2U));
      EXPECT_EQ(exported("logo"), shown(kClear));
      EXPECT_EQ(exported("logo", KX_PICTURE_EXPORT_BMP), shown(kWhite));
    }
  }
}

TEST_F(PictureStore, AFileStandsInOnlyForAMissingOrDamagedEntry) {
  const ScratchFile file(kPng);
  EXPECT_EQ(exported(file.path()), kPicture.colors());
  EXPECT_EQ(exported(ScratchFile(encodeBmp(kPicture, {8})).path()), kPicture.colors());
  // A GIF on disk is not decoded by an export, unlike the PNG and BMP above.
  exported(ScratchFile(kGif).path(), KX_PICTURE_EXPORT_PNG, E00_NOT_IMPLEMENTED);

  // Three bytes are no PNG, so the export falls back on the good file whose path is the entry's
  // name.
  addUndecoded(file.path(), PictureType::png, {1, 2, 3});
  EXPECT_EQ(exported(file.path()), kPicture.colors());
  // Once the damaged entry is marked as JPEG, the good file no longer stands in for it, nor does
  // it when the entry has no bytes at all.
  graph.pictures[0].type = PictureType::jpeg;
  exported(file.path(), KX_PICTURE_EXPORT_PNG, E00_NOT_IMPLEMENTED);
  graph.pictures[0].data.clear();
  exported(file.path(), KX_PICTURE_EXPORT_PNG, E00_FILE_READ_ERROR);
}

TEST_F(PictureStore, OnlyRegularFilesAreOpened) {
  const ScratchFile pipe;
  // mkfifo fails if the path exists, so the scratch file has to go first.
  std::remove(pipe.path());
  ASSERT_EQ(mkfifo(pipe.path(), 0600), 0);
  // Opening a pipe for reading waits for a writer and /dev/zero never ends, so a plain open and
  // read would hang the test here.
  for (const char* path : {pipe.path(), "/dev/zero", "/", "/no/such.png"}) {
    CairoSurface surface;
    EXPECT_EQ(CreatePictureSurface(nullptr, path, surface), E00_FILE_READ_ERROR) << path;
  }
}

TEST_F(PictureStore, ExportsReportWhatCannotBeWritten) {
  // A value that matches none of the three export formats.
  constexpr uint32_t kGifFormat = 2;
  addUndecoded("sky", PictureType::png, kPng);
  exported("sky", kGifFormat, E00_NOT_IMPLEMENTED);
  for (const uint32_t format : {KX_PICTURE_EXPORT_PNG, KX_PICTURE_EXPORT_JPEG, KX_PICTURE_EXPORT_BMP}) {
    EXPECT_EQ(kx_picture_export_to_file(&graph, "sky", "/no/such/file", format), E00_FILE_WRITE_ERROR);
    // Linux's /dev/full refuses each write for lack of space. With buffered output a small picture
    // meets that error only on flush or close, so those results count as well.
    EXPECT_EQ(kx_picture_export_to_file(&graph, "sky", "/dev/full", format), E00_DISK_FULL);
    // A hundred bytes are too few for any of the three formats. The buffer is declared before the
    // RAM file that uses it, so it is destroyed after it.
    Bytes room(100);
    const CHandle<RamFile, FreeRamFile> file(CreateRamFile_FixedBuffer(room.data(), room.size()));
    EXPECT_EQ(kx_picture_export_to_file(&graph, "sky", GetRamFileName(file.get()), format),
              E00_FILE_WRITE_ERROR);
  }
}

TEST_F(PictureStore, OnlyDecodedPicturesHaveDimensions) {
  add("empty");
  addUndecoded("png", PictureType::unknown, kPng);
  // One byte short of the 40-byte header that starts a common DIB.
  addUndecoded("cut", PictureType::dib, Bytes(39));
  for (const auto& [name, expected] : {std::pair{"absent", E00_FILE_NOT_FOUND},
                                       {"empty", E00_INVALID_NULL_ARG},
                                       {"png", E00_NOT_IMPLEMENTED},
                                       {"cut", E00_FILE_INVALIDTYPE_ERROR}}) {
    // Starting from 1 shows that a failed call sets both sizes to zero.
    uint32_t width = 1, height = 1;
    EXPECT_EQ(kx_picture_get_dimensions(&graph, name, &width, &height), expected) << name;
    EXPECT_EQ(width + height, 0U);
  }
}

// The reader hands out whole requests only, and cairo's PNG reader takes a picture's stored bytes through it.
TEST(PictureStreamRead, GivesWholeRequestsAndServesCairosReader) {
  // Three of the five bytes are read first. A request for three more then fails with two left and
  // must not move the position, so the next request for two still gets 4 and 5. At the end, a
  // request for nothing succeeds and one for a single byte fails.
  const uint8_t bytes[] = {1, 2, 3, 4, 5};
  PictureSource source{.data = bytes, .size = sizeof bytes};
  const struct {
    unsigned length;
    cairo_status_t status;
    int64_t position;
    Bytes read;
  } steps[] = {{3, CAIRO_STATUS_SUCCESS, 3, {1, 2, 3}},
               {3, CAIRO_STATUS_READ_ERROR, 3, {}},
               {2, CAIRO_STATUS_SUCCESS, 5, {4, 5}},
               {0, CAIRO_STATUS_SUCCESS, 5, {}},
               {1, CAIRO_STATUS_READ_ERROR, 5, {}}};
  for (const auto& step : steps) {
    Bytes read(step.length, 0);
    EXPECT_EQ(PictureStreamRead(&source, read.data(), step.length), step.status) << step.length;
    EXPECT_EQ(source.pos, step.position) << step.length;
    // What a refused request leaves in the buffer is not checked.
    if (step.status == CAIRO_STATUS_SUCCESS) {
      EXPECT_EQ(read, step.read) << step.length;
    }
  }

  PictureSource png{.data = kPng.data(), .size = static_cast<int64_t>(kPng.size())};
  const CairoSurface surface(cairo_image_surface_create_from_png_stream(PictureStreamRead, &png));
  ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(surface.get()), kPicture.width);
  ASSERT_EQ(cairo_image_surface_get_height(surface.get()), kPicture.height);
  const Image expected = kPicture.colors();
  for (int y = 0; y < kPicture.height; ++y) {
    // Rows lie a stride apart, which cairo chooses and which may exceed the width in bytes.
    const auto* row =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                          ptrdiff_t{y} * cairo_image_surface_get_stride(surface.get()));
    for (int x = 0; x < kPicture.width; ++x) ASSERT_EQ(row[x], expected.at(x, y)) << x << ", " << y;
  }

  PictureSource cut{.data = kPng.data(), .size = static_cast<int64_t>(kPng.size() / 2)};
  // On a read error cairo still returns a surface object, one in an error state, so asking for its
  // status and releasing it are valid.
  const CairoSurface refused(cairo_image_surface_create_from_png_stream(PictureStreamRead, &cut));
  EXPECT_NE(cairo_surface_status(refused.get()), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace kx::test
