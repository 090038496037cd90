// A picture fill given by its bytes or by the name of a RAM file is drawn as one given by a path, on both
// raster devices; one that does not decode or whose file is not there is refused, told to the host, and
// leaves the look as it was, while a document that names a picture it lacks still loads.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "support/scratch_folder.h"

#include "data/chart_data.h"
#include "kxsdk/accessor.h"
#include "kxsdk/attributes.h"
#include "kxsdk/device.h"
#include "kxsdk/documents.h"
#include "kxsdk/errors.h"
#include "kxsdk/io.h"
#include "kxsdk/objects.h"
#include "kxsdk/pictures.h"
#include "kxsdk/presets.h"
#include "support/device_pictures.h"
#include "support/image_files.h"

namespace kx::test {
namespace {

constexpr Argb kGreen = argb(0, 200, 0);

// A picture of one colour, as a PNG file.
Bytes greenPng() {
  const Bytes samples(3 * 16 * 16, 0);
  Bytes rgb = samples;
  for (size_t i = 1; i < rgb.size(); i += 3) rgb[i] = 200;
  return encodePng(16, 16, rgb, {.colorType = 2});
}

// The graph with an opaque page, as a file of the format that the device kind writes.
Bytes drawnBy(GraphPtr graph, uint32_t kind, uint32_t format, uint16_t width, uint16_t height) {
  DrawEnv* device = kx_AllocDevice(kind);
  kx_SetSize(device, width, height);
  kx_SetOutputFormat(device, format);
  kx_SetBackgroundTransparency(device, 0);
  kx_DrawBegin(device);
  void* buffer = nullptr;
  uint32_t size = 0;
  const KxResult result = kx_ExportToMemory(graph, device, &buffer, &size);
  kx_DrawEnd(device);
  EXPECT_EQ(result, E00_OK);
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  Bytes file(bytes, bytes + size);
  kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  return file;
}

// The graph's page as a PNG of the device kind.
Image pageOf(GraphPtr graph, uint32_t kind, uint16_t width, uint16_t height) {
  return decodeImage(drawnBy(graph, kind, KX_OUTPUT_PNG, width, height));
}

// The share of the page's pixels in the picture's colour.
double greenShare(GraphPtr graph, uint32_t kind) {
  const Image image = pageOf(graph, kind, 80, 60);
  if (image.pixels.empty()) return 0;
  size_t green = 0;
  for (const Argb pixel : image.pixels) green += pixel == kGreen;
  return static_cast<double>(green) / static_cast<double>(image.pixels.size());
}

EffectDescriptor pictureFill(const std::string& name, const Bytes* bytes = nullptr) {
  EffectDescriptor fill{.kind = KX_EFFECT_PICTURE};
  std::snprintf(fill.settings.picture.name, sizeof fill.settings.picture.name, "%s", name.c_str());
  if (bytes) {
    fill.settings.picture.data = const_cast<uint8_t*>(bytes->data());
    fill.settings.picture.size = static_cast<uint32_t>(bytes->size());
  }
  return fill;
}

int16_t setPageFill(GraphPtr graph, EffectDescriptor& fill) {
  return SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_EFFECT, &fill);
}

KxResult reported = E00_OK;
void recordReport(void*, uint16_t code, uint16_t, uint32_t, const char*, uint16_t) { reported = code; }

TEST(PictureFills, BytesAndRamFilesServeAsAPathDoes) {
  const Bytes png = greenPng();
  const ScratchFolder folder;
  folder.write("green.png", std::string(png.begin(), png.end()));
  RamFile* ram = AllocRamFile(0);
  ASSERT_EQ(RFwrite(ram, png.data(), static_cast<int32_t>(png.size())), 0u);
  struct Case {
    const char* name;
    EffectDescriptor fill;
  };
  const Case cases[] = {
      {"a path", pictureFill(folder.path("green.png"))},
      {"bytes under a name that names no file", pictureFill("nowhere/green.png", &png)},
      {"a RAM file's name", pictureFill(GetRamFileName(ram))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
    EffectDescriptor fill = c.fill;
    ASSERT_EQ(setPageFill(graph.get(), fill), 1);
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO})
      EXPECT_GT(greenShare(graph.get(), kind), 0.2) << "device " << kind;
  }
  FreeRamFile(ram);
}

// The graph keeps its own copy of a picture given by its bytes: the host may overwrite or free them once the
// call has answered, and every device still draws the picture, the SVG device too, which used to read the
// host's bytes again when it drew.
TEST(PictureFills, BytesMayGoOnceTheCallHasTakenThem) {
  const Bytes png = greenPng();
  Bytes hosts = png;
  const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  EffectDescriptor fill = pictureFill("green.png", &hosts);
  ASSERT_EQ(setPageFill(graph.get(), fill), 1);
  std::fill(hosts.begin(), hosts.end(), uint8_t{0});
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO})
    EXPECT_GT(greenShare(graph.get(), kind), 0.2) << "device " << kind;
  const Bytes file = drawnBy(graph.get(), KX_DEVICE_SVG, KX_OUTPUT_SVG, 80, 60);
  const std::string svg(file.begin(), file.end());
  // A PNG's first bytes in base64.
  EXPECT_NE(svg.find("base64,\n"), std::string::npos);
  EXPECT_NE(svg.find("iVBORw0KGgo"), std::string::npos);
  hosts.clear();
  hosts.shrink_to_fit();
  EXPECT_GT(greenShare(graph.get(), KX_DEVICE_CAIRO), 0.2);
}

// A linked picture is read from its file at each drawing, and the cairo device draws a GIF or a JPEG there as
// the raster device does, where it used to leave the page plain.
TEST(PictureFills, ALinkedPictureOfEveryTypeDrawsOnBothRasterDevices) {
  const Image green = makeImage(16, 16, [](int, int) { return kGreen; });
  const IndexedImage indexed{
      .width = 16, .height = 16, .palette = {kGreen, argb(0, 0, 0)}, .indexes = Bytes(16 * 16, 0)};
  const Bytes png = greenPng(), jpeg = encodeJpeg(green), gif = encodeGif(indexed);
  const Bytes bmp = encodeBmp(indexed, {.bitCount = 8});
  const ScratchFolder folder;
  const std::pair<const char*, const Bytes*> files[] = {
      {"green.png", &png}, {"green.jpg", &jpeg}, {"green.gif", &gif}, {"green.bmp", &bmp}};
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    folder.write(name, std::string(bytes->begin(), bytes->end()));
    const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
    EffectDescriptor fill = pictureFill(folder.path(name));
    fill.kind = KX_EFFECT_LINKED_PICTURE;
    ASSERT_EQ(setPageFill(graph.get(), fill), 1);
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO}) {
      const Image page = pageOf(graph.get(), kind, 80, 60);
      // A JPEG keeps a solid colour within a few steps of each channel.
      const auto near = [](Argb pixel) {
        const auto channel = [pixel](int shift, int wanted) {
          return std::abs(static_cast<int>((pixel >> shift) & 0xFF) - wanted) <= 8;
        };
        return channel(16, 0) && channel(8, 200) && channel(0, 0);
      };
      const auto shown = std::ranges::count_if(page.pixels, near);
      EXPECT_GT(static_cast<double>(shown), 0.2 * static_cast<double>(page.pixels.size()))
          << "device " << kind;
    }
  }
}

// A picture that no device can draw is refused and told to the host, and the look stays as it was: an
// RLE-compressed BMP, one whose header is of the old short form and a CMYK JPEG, plain or in the YCCK form
// of an Adobe marker, which do not decode, given by their bytes or by a file, a file that is not there, and a
// fill without a name, which the graph's picture table cannot keep even with its bytes.
TEST(PictureFills, APictureThatCannotBeHadIsRefusedAndTold) {
  const IndexedImage image = makeIndexedImage(4, 4, 2);
  Bytes rle = encodeBmp(image, {.bitCount = 8});
  rle[30] = 1;  // the compression field of the information header
  const Bytes shortHeader = encodeBmp(image, {.bitCount = 24, .headerSize = 12});
  const Bytes cmyk = encodeCmykJpeg(16, 16, {200, 0, 0, 0});
  const Bytes png = greenPng();
  ASSERT_EQ(cmyk[0], 0xFF);
  ASSERT_EQ(cmyk[1], 0xD8);
  const Bytes ycck = encodeCmykJpeg(16, 16, {200, 0, 0, 0}, true);
  // The Adobe marker's last byte names the transform: 2 for YCCK.
  const std::string adobe = "Adobe";
  const auto marker = std::search(ycck.begin(), ycck.end(), adobe.begin(), adobe.end());
  ASSERT_LT(static_cast<size_t>(marker - ycck.begin()) + 11, ycck.size());
  ASSERT_EQ(marker[11], 2);
  const ScratchFolder folder;
  folder.write("cmyk.jpg", std::string(cmyk.begin(), cmyk.end()));
  struct Case {
    const char* name;
    EffectDescriptor fill;
    KxResult told;
  };
  const Case cases[] = {
      {"an RLE BMP", pictureFill("picture.bmp", &rle), E00_FILE_INVALIDTYPE_ERROR},
      {"a BMP of the short header", pictureFill("picture.bmp", &shortHeader), E00_FILE_INVALIDTYPE_ERROR},
      {"the bytes of a CMYK JPEG", pictureFill("cmyk.jpg", &cmyk), E00_FILE_INVALIDTYPE_ERROR},
      {"a CMYK JPEG file", pictureFill(folder.path("cmyk.jpg")), E00_FILE_INVALIDTYPE_ERROR},
      {"the bytes of a YCCK JPEG", pictureFill("ycck.jpg", &ycck), E00_FILE_INVALIDTYPE_ERROR},
      {"a file that is not there", pictureFill(folder.path("gone.png")), E00_FILE_NOT_FOUND},
      {"a folder", pictureFill(folder.root()), E00_FILE_NOT_FOUND},
      {"a PNG's bytes without a name", pictureFill("", &png), E00_INVALID_NULL_ARG},
      {"no name and no bytes", pictureFill(""), E00_INVALID_NULL_ARG},
  };
  SetErrorCallBack(recordReport);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
    EffectDescriptor before{};
    GetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_EFFECT,
                 &before);
    reported = E00_OK;
    EffectDescriptor fill = c.fill;
    EXPECT_EQ(setPageFill(graph.get(), fill), KX_ATTR_REFUSED);
    EXPECT_EQ(reported, c.told);
    EffectDescriptor after{};
    GetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_EFFECT, &after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  }
  SetErrorCallBack(nullptr);
}

// A picture of more pixels than KX_PICTURE_MOST_PIXELS is refused from its header, at once, before it is
// decoded: as a fill's bytes or file the attribute is refused, as a linked picture the devices draw the page
// without it, and each time the error callback hears E00_RANGE_ERROR; one within the limit draws.
TEST(PictureFills, APictureOfMorePixelsThanTheLimitIsRefusedBeforeItIsDecoded) {
  static_assert(KX_PICTURE_MOST_PIXELS == 8192 * 8192);
  // One bit a pixel, so that the file is small and quick to write, but 8,200 by 8,200 pixels.
  constexpr int kSide = 8200;
  const Bytes huge =
      encodePng(kSide, kSide, Bytes(size_t{kSide} * kSide, 1), {.colorType = 0, .bitDepth = 1});
  // Within every side that a reader takes, but more pixels in all.
  const Bytes wide = encodePng(70000, 1000, Bytes(size_t{70000} * 1000, 0), {.colorType = 0, .bitDepth = 1});
  const ScratchFolder folder;
  folder.write("huge.png", std::string(huge.begin(), huge.end()));
  std::vector<uint16_t> heard;
  static std::vector<uint16_t>* hearing = nullptr;
  hearing = &heard;
  SetErrorCallBack(
      [](void*, uint16_t code, uint16_t, uint32_t, const char*, uint16_t) { hearing->push_back(code); });
  const auto heardTooLarge = [&] { return std::ranges::count(heard, E00_RANGE_ERROR) > 0; };
  struct Case {
    const char* name;
    EffectDescriptor fill;
  };
  const Case refused[] = {
      {"the bytes of a square PNG", pictureFill("huge.png", &huge)},
      {"the bytes of a wide PNG", pictureFill("wide.png", &wide)},
      {"a PNG file", pictureFill(folder.path("huge.png"))},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
    heard.clear();
    EffectDescriptor fill = c.fill;
    EXPECT_EQ(setPageFill(graph.get(), fill), KX_ATTR_REFUSED);
    EXPECT_TRUE(heardTooLarge());
  }

  // Linked, the picture is read by each drawing, which leaves it out.
  const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  EffectDescriptor linked = pictureFill(folder.path("huge.png"));
  linked.kind = KX_EFFECT_LINKED_PICTURE;
  ASSERT_EQ(setPageFill(graph.get(), linked), 1);
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
    SCOPED_TRACE(kind);
    heard.clear();
    drawnBy(graph.get(), kind, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG, 80, 60);
    EXPECT_TRUE(heardTooLarge());
  }

  // Linked by its bytes, a BMP or a JPEG that declares 20,000 by 20,000 pixels is left out as well, also by
  // SVG, which carries a picture's bytes as they are: where it carried these, a renderer would decode them.
  // The page and the pies show the same bytes, which every device judges once in an export, where SVG heard
  // E00_RANGE_ERROR for each pattern.
  Bytes bmp = encodeBmp({.width = 8, .height = 8, .palette = {argb(255, 0, 0)}, .indexes = Bytes(64, 0)},
                        {.bitCount = 24});
  std::ranges::copy(Bytes{0x20, 0x4E, 0, 0, 0x20, 0x4E, 0, 0}, bmp.begin() + 18);
  Bytes jpeg = encodeJpeg(makeImage(8, 8, [](int, int) { return argb(255, 0, 0); }));
  const Bytes frame = {0xFF, 0xC0};
  const auto sizes = std::search(jpeg.begin(), jpeg.end(), frame.begin(), frame.end()) + 5;
  ASSERT_LT(sizes, jpeg.end());
  std::ranges::copy(Bytes{0x4E, 0x20, 0x4E, 0x20}, sizes);
  // The start of the picture's bytes as SVG would carry them.
  const auto base64Start = [](const Bytes& bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t at = 0; at < 6; at += 3) {
      const uint32_t triple = uint32_t{bytes[at]} << 16 | uint32_t{bytes[at + 1]} << 8 | bytes[at + 2];
      for (const int shift : {18, 12, 6, 0}) text += kAlphabet[(triple >> shift) & 0x3F];
    }
    return text;
  };
  for (const Bytes* declared : {&bmp, &jpeg}) {
    SCOPED_TRACE(declared == &bmp ? "BMP" : "JPEG");
    const testing::GraphHandle host = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
    EffectDescriptor bytesFill = pictureFill("declared", declared);
    bytesFill.kind = KX_EFFECT_LINKED_PICTURE;
    ASSERT_EQ(setPageFill(host.get(), bytesFill), 1);
    CreateRisers(host.get(), 1);
    ASSERT_EQ(SetGraphAttr(host.get(), KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_EFFECT,
                           &bytesFill),
              1);
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      SCOPED_TRACE(kind);
      heard.clear();
      const Bytes drawn =
          drawnBy(host.get(), kind, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG, 80, 60);
      EXPECT_EQ(std::ranges::count(heard, E00_RANGE_ERROR), 1);
      if (kind == KX_DEVICE_SVG) {
        EXPECT_EQ(std::string(drawn.begin(), drawn.end()).find(base64Start(*declared)), std::string::npos);
      }
    }
  }
  SetErrorCallBack(nullptr);

  // Within the limit a picture of the same kind draws.
  const Bytes fits = encodePng(64, 64, Bytes(64 * 64, 1), {.colorType = 0, .bitDepth = 1});
  EffectDescriptor small = pictureFill("fits.png", &fits);
  const testing::GraphHandle drawn = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  EXPECT_EQ(setPageFill(drawn.get(), small), 1);
}

// A document that holds a picture of more pixels than the limit, as one saved before there was a limit may,
// loads and keeps the picture's bytes as they are, as it keeps a picture that does not decode; each device
// draws the chart as it draws one whose picture is missing, and the error callback hears E00_RANGE_ERROR.
// A save writes the picture back as it came.
TEST(PictureFills, ADocumentHoldingAPictureOfMorePixelsThanTheLimitDrawsWithoutIt) {
  // Colours that do not compress, so that the document keeps the picture's DIB as it is.
  IndexedImage noise{.width = 16, .height = 16};
  std::mt19937 random(12345);
  for (int i = 0; i < 256; ++i) {
    noise.palette.push_back(argb(random() & 0xFF, random() & 0xFF, random() & 0xFF));
    noise.indexes.push_back(static_cast<uint8_t>(i));
  }
  const Bytes bmp = encodeBmp(noise, {.bitCount = 24});
  const testing::GraphHandle original = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  EffectDescriptor fill = pictureFill("noise.bmp", &bmp);
  ASSERT_EQ(setPageFill(original.get(), fill), 1);
  const Bytes saved = writtenBy(
      [&](IOStream* stream) { return Save_TIFFGraphPath(stream, original.get(), KX_LOAD_WHOLE, 1, 1); });
  // The DIB's information header: its size, 40, then a width and a height of 16; made 20,000 by 20,000.
  const Bytes header = {40, 0, 0, 0, 16, 0, 0, 0, 16, 0, 0, 0};
  const Bytes hugeHeader = {40, 0, 0, 0, 0x20, 0x4E, 0, 0, 0x20, 0x4E, 0, 0};
  Bytes document = saved;
  const auto at = std::search(document.begin(), document.end(), header.begin(), header.end());
  ASSERT_NE(at, document.end());
  std::ranges::copy(hugeHeader, at);
  // The same chart without its picture, as another writer's document may leave it out.
  const Bytes bare = writtenBy([&](IOStream* stream) {
    return Save_TIFFGraphPathTrim(stream, original.get(), KX_LOAD_FIRST_DATA, 1, 0, 0);
  });
  const auto loadedFrom = [](const Bytes& bytes) {
    RamFile* file = AllocRamFile(0);
    EXPECT_EQ(RFwrite(file, bytes.data(), static_cast<int32_t>(bytes.size())), 0u);
    testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_BARS, {{1, 1}});
    EXPECT_EQ(Load_TIFFGraph(graph.get(), KX_LOAD_WHOLE, GetRamFileName(file)), E00_OK);
    FreeRamFile(file);
    return graph;
  };
  static std::vector<uint16_t>* hearing = nullptr;
  std::vector<uint16_t> heard;
  hearing = &heard;
  SetErrorCallBack(
      [](void*, uint16_t code, uint16_t, uint32_t, const char*, uint16_t) { hearing->push_back(code); });
  const testing::GraphHandle loaded = loadedFrom(document);
  const testing::GraphHandle missing = loadedFrom(bare);
  uint32_t width = 0, height = 0;
  EXPECT_EQ(kx_picture_get_dimensions(loaded.get(), "noise.bmp", &width, &height), E00_OK);
  EXPECT_EQ(std::pair(width, height), std::pair(20000U, 20000U));
  // The page opaque, so that its picture shows.
  const auto page = [](GraphPtr graph, uint32_t kind) {
    if (kind != KX_DEVICE_SVG) return pageOf(graph, kind, 80, 60);
    return renderedSvg(drawnBy(graph, kind, KX_OUTPUT_SVG, 80, 60));
  };
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
    SCOPED_TRACE(kind);
    heard.clear();
    const Image drawn = page(loaded.get(), kind);
    EXPECT_GT(std::ranges::count(heard, E00_RANGE_ERROR), 0);
    EXPECT_FALSE(drawn.pixels.empty());
    EXPECT_EQ(drawn, page(missing.get(), kind));
    EXPECT_NE(drawn, page(original.get(), kind));
  }
  SetErrorCallBack(nullptr);
  const Bytes again = writtenBy(
      [&](IOStream* stream) { return Save_TIFFGraphPath(stream, loaded.get(), KX_LOAD_WHOLE, 1, 1); });
  EXPECT_NE(std::search(again.begin(), again.end(), hugeHeader.begin(), hugeHeader.end()), again.end());
}

// A document may name a picture that it does not carry and whose file is gone: it loads as before, its fill
// keeps the picture's name, and the devices draw the area without the picture.
TEST(PictureFills, ADocumentNamingAMissingPictureLoadsAndDrawsWithoutIt) {
  const Bytes png = greenPng();
  const ScratchFolder folder;
  folder.write("green.png", std::string(png.begin(), png.end()));
  const testing::GraphHandle original = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  EffectDescriptor fill = pictureFill(folder.path("green.png"));
  ASSERT_EQ(setPageFill(original.get(), fill), 1);
  ASSERT_GT(greenShare(original.get(), KX_DEVICE_BITMAP), 0.2);
  // A save whose mask leaves the pictures out, as another writer's document may.
  RamFile* document = AllocRamFile(0);
  IOStream stream;
  ASSERT_EQ(IOopen(&stream, GetRamFileName(document), 0, KX_IO_WRITE), 0);
  ASSERT_EQ(Save_TIFFGraphPathTrim(&stream, original.get(), KX_LOAD_FIRST_DATA, 1, 0, 0), E00_OK);
  IOclose(&stream);
  std::filesystem::remove(folder.path("green.png"));

  const testing::GraphHandle loaded = testing::pushedGraph(KX_TYPE_BARS, {{1, 1}});
  EXPECT_EQ(Load_TIFFGraph(loaded.get(), KX_LOAD_WHOLE, GetRamFileName(document)), E00_OK);
  FreeRamFile(document);
  EffectDescriptor kept{};
  GetGraphAttr(loaded.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_EFFECT, &kept);
  EXPECT_EQ(kept.kind, KX_EFFECT_PICTURE);
  EXPECT_STREQ(kept.settings.picture.name, "green.png");
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO})
    EXPECT_EQ(greenShare(loaded.get(), kind), 0) << "device " << kind;
}

// A picture that is not tiled is one copy stretched over the shape's box on every shape, not only on
// rectangles: a slice shows the left half of a picture of two columns in red and the right half in blue,
// where tiles at the picture's own size would alternate the two colours every pixel.
TEST(PictureFills, AStretchedPictureSpansTheBoxOfAnyShape) {
  const Bytes png = encodePng(2, 1, {255, 0, 0, 0, 0, 255}, {.colorType = 2});
  const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{1}});
  CreateRisers(graph.get(), 1);
  EffectDescriptor fill = pictureFill("columns.png", &png);
  ASSERT_EQ(
      SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_EFFECT, &fill), 1);
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO}) {
    SCOPED_TRACE(::testing::Message() << "device " << kind);
    const Image image = pageOf(graph.get(), kind, 160, 120);
    int red = 0, blue = 0, blueThenRed = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const Argb pixel = image.at(x, y) | 0xFF000000;
        red += pixel == argb(255, 0, 0);
        blue += pixel == argb(0, 0, 255);
        blueThenRed += x + 1 < image.width && pixel == argb(0, 0, 255) &&
                       (image.at(x + 1, y) | 0xFF000000) == argb(255, 0, 0);
      }
    EXPECT_GT(red, 500);
    EXPECT_GT(blue, 500);
    EXPECT_EQ(blueThenRed, 0);
  }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// A picture of one colour as a PNG.
Bytes onePng(uint8_t red, uint8_t green, uint8_t blue) {
  Bytes rgb;
  for (int i = 0; i < 8 * 8; ++i) rgb.insert(rgb.end(), {red, green, blue});
  return encodePng(8, 8, rgb, {.colorType = 2});
}

size_t countOf(const Image& image, Argb colour) {
  return static_cast<size_t>(
      std::ranges::count_if(image.pixels, [colour](Argb pixel) { return (pixel | 0xFF000000) == colour; }));
}

// Two series filled with two pictures of the same file name in two folders.
testing::GraphHandle twoLogos(const ScratchFolder& first, const ScratchFolder& second) {
  testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_BARS, {{3, 2}, {2, 3}});
  CreateRisers(graph.get(), 2);
  const ScratchFolder* folders[] = {&first, &second};
  for (int series = 0; series < 2; ++series) {
    EffectDescriptor fill = pictureFill(folders[series]->path("logo.png"));
    EXPECT_EQ(SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, static_cast<int16_t>(series),
                           KX_ALL, KX_ATTR_AREA_EFFECT, &fill),
              1);
  }
  return graph;
}

void expectBothLogos(GraphPtr graph) {
  for (const PictureDevice device : kPictureDevices) {
    SCOPED_TRACE(nameOf(device));
    const Image image = devicePicture(graph, device, 200, 150);
    EXPECT_GT(countOf(image, argb(255, 0, 0)), 300u);
    EXPECT_GT(countOf(image, argb(0, 0, 255)), 300u);
  }
}

// Two pictures of one file name in two folders are two pictures: each series shows its own, on every device,
// where the second used to show the first. A document keeps them apart under names without their folders,
// and loads with both.
TEST(PictureFills, PicturesOfOneFileNameInTwoFoldersStayApart) {
  const ScratchFolder first, second;
  const Bytes red = onePng(255, 0, 0), blue = onePng(0, 0, 255);
  first.write("logo.png", std::string(red.begin(), red.end()));
  second.write("logo.png", std::string(blue.begin(), blue.end()));
  const testing::GraphHandle graph = twoLogos(first, second);
  expectBothLogos(graph.get());

  const ScratchFolder third;
  const std::string path = third.path("chart.doc");
  ASSERT_EQ(Save_TIFFGraph(graph.get(), KX_LOAD_WHOLE, 1, 0, path.c_str()), E00_OK);
  const std::string saved = third.read("chart.doc");
  EXPECT_EQ(saved.find(first.root()), std::string::npos) << "the document names a folder of this machine";
  EXPECT_NE(saved.find("logo.png"), std::string::npos);
  EXPECT_NE(saved.find("logo-2.png"), std::string::npos) << "the guide names the second picture so";

  const testing::GraphHandle loaded = testing::pushedGraph(KX_TYPE_BARS, {{1, 1}});
  EXPECT_EQ(Load_TIFFGraph(loaded.get(), KX_LOAD_WHOLE, path.c_str()), E00_OK);
  expectBothLogos(loaded.get());
}

// A linked picture given by its bytes, or by the name of a RAM file, is drawn by every device, as the SVG
// device alone used to draw it: the raster devices read only disk files. The bytes stay the host's, read at
// each drawing, so a change to them shows in the next one.
TEST(PictureFills, ALinkedPictureByItsBytesOrARamFileDrawsOnEveryDevice) {
  // Pictures of one size in any colour, so that the host can paint over its bytes in place.
  const auto bmp = [](Argb colour) {
    return encodeBmp({.width = 8, .height = 8, .palette = {colour}, .indexes = Bytes(64, 0)},
                     {.bitCount = 24});
  };
  const Bytes blue = onePng(0, 0, 255);
  Bytes hosts = bmp(argb(255, 0, 0));
  RamFile* ram = AllocRamFile(0);
  ASSERT_EQ(RFwrite(ram, blue.data(), static_cast<int32_t>(blue.size())), 0u);
  testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_BARS, {{3, 2}, {2, 3}});
  CreateRisers(graph.get(), 2);
  EffectDescriptor fills[] = {pictureFill("nowhere/red.bmp", &hosts), pictureFill(GetRamFileName(ram))};
  for (int series = 0; series < 2; ++series) {
    fills[series].kind = KX_EFFECT_LINKED_PICTURE;
    ASSERT_EQ(SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, static_cast<int16_t>(series),
                           KX_ALL, KX_ATTR_AREA_EFFECT, &fills[series]),
              1);
  }
  for (const PictureDevice device : kPictureDevices) {
    SCOPED_TRACE(nameOf(device));
    const Image image = devicePicture(graph.get(), device, 200, 150);
    EXPECT_GT(countOf(image, argb(255, 0, 0)), 300u);
    EXPECT_GT(countOf(image, argb(0, 0, 255)), 300u);
  }
  const Bytes green = bmp(argb(0, 200, 0));
  ASSERT_EQ(green.size(), hosts.size());
  std::ranges::copy(green, hosts.begin());
  for (const PictureDevice device : kPictureDevices) {
    SCOPED_TRACE(nameOf(device));
    const Image image = devicePicture(graph.get(), device, 200, 150);
    EXPECT_EQ(countOf(image, argb(255, 0, 0)), 0u);
    EXPECT_GT(countOf(image, argb(0, 200, 0)), 300u);
  }
  graph.reset();
  FreeRamFile(ram);
}

// How often a file is opened while something runs, as the system sees it.
class OpenCounter {
 public:
  explicit OpenCounter(const std::string& path) : queue_(inotify_init1(IN_NONBLOCK)) {
    EXPECT_GE(queue_, 0);
    EXPECT_GE(inotify_add_watch(queue_, path.c_str(), IN_OPEN | IN_CLOSE), 0);
  }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;
  ~OpenCounter() { close(queue_); }

  // The opens since the last count.
  int count() {
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(queue_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        opens += (event->mask & IN_OPEN) != 0;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return opens;
  }

 private:
  int queue_;
};

// A linked picture is read from its file once in each export, however many bars, slices, faces and legend
// markers show it and however the two pictures take turns: the raster devices decode it once, where a bar
// chart read each twice (its bars and its legend), a pie five times and 3D bars or a gauge six or seven; SVG
// carries the bytes it read once in every pattern, where it opened the file seven to 38 times, sized again
// for a tiled picture.
TEST(PictureFills, ALinkedPictureIsDecodedOnceAnExport) {
  const ScratchFolder folder;
  const char* names[] = {"red.png", "blue.png"};
  const Bytes pictures[] = {onePng(255, 0, 0), onePng(0, 0, 255)};
  for (int i = 0; i < 2; ++i) folder.write(names[i], std::string(pictures[i].begin(), pictures[i].end()));
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_PIE, KX_VARIANT_PIE_BAR,
                                KX_VARIANT_3D_RISER_BARS, KX_VARIANT_GAUGE, KX_VARIANT_SPECTRAL}) {
    SCOPED_TRACE(variant);
    testing::GraphHandle graph =
        testing::pushedGraph(KX_TYPE_BARS, {{3, 2, 4, 1, 5, 2}, {2, 3, 1, 4, 2, 5}, {1, 2, 3, 4, 5, 6}});
    CreateRisers(graph.get(), 3);
    ASSERT_EQ(ChangeGraphType(graph.get(), variant), 1);
    for (int series = 0; series < 2; ++series) {
      EffectDescriptor fill = pictureFill(folder.path(names[series]));
      fill.kind = KX_EFFECT_LINKED_PICTURE;
      // One stretched, one tiled at its own size.
      fill.settings.picture.placement = series == 0 ? 0 : KX_PICTURE_TILED;
      ASSERT_EQ(SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, static_cast<int16_t>(series),
                             KX_ALL, KX_ATTR_AREA_EFFECT, &fill),
                1);
    }
    OpenCounter opens[] = {OpenCounter(folder.path(names[0])), OpenCounter(folder.path(names[1]))};
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(nameOf(device));
      const Image image = devicePicture(graph.get(), device, 400, 300);
      EXPECT_GT(countOf(image, argb(255, 0, 0)), 0u);
      EXPECT_GT(countOf(image, argb(0, 0, 255)), 0u);
      for (OpenCounter& file : opens) EXPECT_EQ(file.count(), 1);
    }
  }
}

// A linked picture with a transparent colour that is placed to stretch is one copy over the box of any
// shape, its transparent half showing the page through, on every device: the raster device used to tile it
// at its own size in shapes other than rectangles, alternating the two halves every pixel.
TEST(PictureFills, AStretchedPictureWithATransparentColourSpansTheBoxOfAnyShape) {
  // Red on the left, transparent on the right.
  IndexedImage halves{.width = 16, .height = 1, .palette = {argb(255, 0, 0), argb(0, 200, 0)}};
  for (int x = 0; x < 16; ++x) halves.indexes.push_back(x < 8 ? 0 : 1);
  const Bytes gif = encodeGif(halves, false, 1);
  const ScratchFolder folder;
  folder.write("halves.gif", std::string(gif.begin(), gif.end()));
  const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{1}});
  CreateRisers(graph.get(), 1);
  EffectDescriptor fill = pictureFill(folder.path("halves.gif"));
  fill.kind = KX_EFFECT_LINKED_PICTURE;
  ASSERT_EQ(
      SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_EFFECT, &fill), 1);
  for (const PictureDevice device : kPictureDevices) {
    SCOPED_TRACE(nameOf(device));
    const Image image = devicePicture(graph.get(), device, 160, 120);
    int red = 0, redBesideOther = 0, left = image.width, right = -1;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        if ((image.at(x, y) | 0xFF000000) != argb(255, 0, 0)) continue;
        ++red;
        left = std::min(left, x);
        right = std::max(right, x);
        redBesideOther += x + 2 < image.width && (image.at(x + 1, y) | 0xFF000000) != argb(255, 0, 0) &&
                          (image.at(x + 2, y) | 0xFF000000) == argb(255, 0, 0);
      }
    EXPECT_GT(red, 500);
    // Tiles would alternate every pixel; the slice's label alone stands inside the red.
    EXPECT_LT(redBesideOther, 10);
    EXPECT_EQ(countOf(image, argb(0, 200, 0)), 0u);
    // The red half ends at the middle of the pie, which is the middle of the picture (a renderer of SVG may
    // smooth the last pixel of the half).
    EXPECT_NEAR(right, image.width / 2, 5);
    EXPECT_LT(left, image.width / 2 - 20);
  }
}

// A logo: a red disc on a transparent ground whose hidden colour is black, as an RGBA PNG and as a GIF with a
// transparent index.
constexpr int kLogoSide = 30, kDiscRadius = 7;
bool inDisc(int x, int y) {
  const int dx = 2 * x + 1 - kLogoSide, dy = 2 * y + 1 - kLogoSide;
  return dx * dx + dy * dy <= 4 * kDiscRadius * kDiscRadius;
}
Bytes logoPng() {
  Bytes rgba;
  for (int y = 0; y < kLogoSide; ++y)
    for (int x = 0; x < kLogoSide; ++x) {
      const bool disc = inDisc(x, y);
      rgba.insert(rgba.end(), {uint8_t(disc ? 255 : 0), 0, 0, uint8_t(disc ? 255 : 0)});
    }
  return encodePng(kLogoSide, kLogoSide, rgba, {.colorType = PNG_COLOR_TYPE_RGB_ALPHA});
}
Bytes logoGif() {
  IndexedImage logo{.width = kLogoSide, .height = kLogoSide, .palette = {argb(255, 0, 0), argb(0, 0, 0)}};
  for (int y = 0; y < kLogoSide; ++y)
    for (int x = 0; x < kLogoSide; ++x) logo.indexes.push_back(inDisc(x, y) ? 0 : 1);
  return encodeGif(logo, false, 1);
}

// The devices: the bitmap device on either kind of canvas and on an opaque or a transparent page, cairo and
// SVG on an opaque one.
struct FillDevice {
  const char* name;
  uint32_t kind;
  uint16_t trueColor, transparency;
};
constexpr FillDevice kFillDevices[] = {{"bitmap, 256 colours", KX_DEVICE_BITMAP, 0, 0},
                                       {"bitmap, true colour", KX_DEVICE_BITMAP, 1, 0},
                                       {"bitmap, 256 colours, transparent page", KX_DEVICE_BITMAP, 0, 1},
                                       {"bitmap, true colour, transparent page", KX_DEVICE_BITMAP, 1, 1},
                                       {"cairo", KX_DEVICE_CAIRO, 0, 0},
                                       {"SVG", KX_DEVICE_SVG, 0, 0}};

Image fillPicture(GraphPtr graph, const FillDevice& device, uint16_t width, uint16_t height) {
  if (device.kind != KX_DEVICE_BITMAP) {
    const bool svg = device.kind == KX_DEVICE_SVG;
    const Bytes file = drawnBy(graph, device.kind, svg ? KX_OUTPUT_SVG : KX_OUTPUT_PNG, width, height);
    return svg ? renderedSvg(file) : decodeImage(file);
  }
  DrawEnv* env = kx_AllocDevice(KX_DEVICE_BITMAP);
  kx_SetSize(env, width, height);
  kx_SetOutputFormat(env, KX_OUTPUT_PNG);
  kx_SetBackgroundTransparency(env, device.transparency);
  kx_SetUseRGBpalette(env, device.trueColor);
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, env, &buffer, &size), E00_OK);
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  const Bytes file(bytes, bytes + size);
  kx_FreeMemory(env, buffer);
  kx_FreeDevice(env);
  return decodeImage(file);
}

// The fully transparent pixels of a picture fill show the page beneath on every device, for a PNG's alpha as
// for a GIF's transparent index, kept in the graph's table or read from its file at each drawing, in a
// rectangle and in a pie: the bitmap and cairo devices drew a kept PNG's hidden black, every device a kept
// GIF's transparent pixels white, and the bitmap device a linked PNG's black.
TEST(PictureFills, TransparentPixelsOfAPictureShowThePage) {
  constexpr Argb kPage = argb(0x40, 0x80, 0xC0), kRed = argb(255, 0, 0);
  constexpr RGB16 kPageColor{0x4040, 0x8080, 0xC0C0};
  const ScratchFolder folder;
  const Bytes png = logoPng(), gif = logoGif();
  folder.write("logo.png", std::string(png.begin(), png.end()));
  folder.write("logo.gif", std::string(gif.begin(), gif.end()));
  for (const char* file : {"logo.png", "logo.gif"}) {
    for (const uint16_t kind : {KX_EFFECT_PICTURE, KX_EFFECT_LINKED_PICTURE}) {
      for (const uint16_t type : {KX_TYPE_BARS, KX_TYPE_PIE}) {
        SCOPED_TRACE(std::string(file) + (kind == KX_EFFECT_PICTURE ? ", kept" : ", linked") +
                     (type == KX_TYPE_PIE ? ", in a pie" : ", in a bar"));
        const testing::GraphHandle graph = testing::pushedGraph(type, {{5}});
        CreateRisers(graph.get(), 1);
        const uint16_t noLegend = 0;
        ASSERT_EQ(SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                               KX_ATTR_AREA_COLOR, const_cast<RGB16*>(&kPageColor)),
                  1);
        SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_FLAGS,
                     const_cast<uint16_t*>(&noLegend));
        EffectDescriptor fill = pictureFill(folder.path(file));
        fill.kind = kind;
        ASSERT_EQ(SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_EFFECT,
                               &fill),
                  1);
        for (const FillDevice& device : kFillDevices) {
          SCOPED_TRACE(device.name);
          const Image image = fillPicture(graph.get(), device, 240, 180);
          ASSERT_EQ(image.width, 240);
          // The disc, stretched with the picture over the shape's box, tells where the box lies.
          int left = image.width, right = -1, top = image.height, bottom = -1;
          for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
              if (image.at(x, y) == kRed) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
              }
          ASSERT_GT(right - left, 10);
          const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
          const int reachX = (right - left) * kLogoSide / (4 * kDiscRadius) * 3 / 4;
          const int reachY = (bottom - top) * kLogoSide / (4 * kDiscRadius) * 3 / 4;
          EXPECT_EQ(image.at(middleX, middleY), kRed);
          // Halfway from the disc to the box's sides, within the shape and outside the disc.
          const std::pair<int, int> ground[] = {{middleX - reachX, middleY},
                                                {middleX + reachX, middleY},
                                                {middleX, middleY - reachY},
                                                {middleX, middleY + reachY}};
          // A transparent page is not drawn: there the picture leaves the pixel clear.
          const auto page = [&](Argb pixel) {
            return device.transparency ? pixel >> 24 == 0 : pixel == kPage;
          };
          for (const auto& [x, y] : ground)
            EXPECT_TRUE(page(image.at(x, y))) << x << ", " << y << std::hex << " " << image.at(x, y);
        }
      }
    }
  }
}

}  // namespace
}  // namespace kx::test
