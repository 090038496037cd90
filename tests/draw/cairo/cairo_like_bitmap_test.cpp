// The cairo device against the library's raster device: the same chart, the same elements in the same places.
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

class CairoLikeBitmap : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

struct Exported {
  KxResult result = E00_OK;
  Bytes bytes;
};

Exported exportOn(GraphPtr graph, uint32_t kind, uint32_t format, int transparency = 0,
                  uint16_t width = kWidth, uint16_t height = kHeight) {
  Exported e;
  DrawEnv* device = kx_AllocDevice(kind);
  kx_SetSize(device, width, height);
  kx_SetOutputFormat(device, format);
  kx_SetBackgroundTransparency(device, transparency);
  if (kind == KX_DEVICE_CAIRO) {
    EXPECT_EQ(kx_DrawBegin(device), E00_OK);
  }
  void* buffer = nullptr;
  uint32_t size = 0;
  e.result = kx_ExportToMemory(graph, device, &buffer, &size);
  if (buffer) {
    e.bytes.assign(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + size);
    kx_FreeMemory(device, buffer);
  }
  if (kind == KX_DEVICE_CAIRO) kx_DrawEnd(device);
  kx_FreeDevice(device);
  return e;
}

void save(const Bytes& bytes, const std::string& name) {
  if (const char* dir = std::getenv("KX_KEEP_IMAGES")) {
    std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

Image pngOn(GraphPtr graph, uint32_t kind, int transparency = 0) {
  const Exported e = exportOn(graph, kind, KX_OUTPUT_PNG, transparency);
  EXPECT_EQ(e.result, E00_OK) << "device " << kind;
  static int serial = 0;
  save(e.bytes, std::to_string(serial++) + "_" + std::to_string(kind) + ".png");
  return decodeImage(e.bytes);
}

// Labels that are not UTF-8 as the library reads it, and the characters that the other devices show for them.
struct Texts {
  const char* title;
  const char* group;
};
constexpr Texts kMalformed{"Caf\xE9 \xF0\x9F\x98\x80 end",
                           "\x80\x80 a\xF0 25\xB0"
                           "C \xFE"};
constexpr Texts kShown{"Caf\u00E9 \uFFFD\uFFFD\uFFFD\uFFFD end",
                       "\uFFFD\uFFFD a\uFFFD 25\uFFFD"
                       "C \uFFFD"};

std::unique_ptr<Chart> labelled(const Texts& texts) {
  auto chart = std::make_unique<Chart>(14, std::vector<std::vector<double>>{{1, 2}, {2, 3}});
  chart->color(0, kRed);
  chart->color(1, kBlue);
  SetGraphTitle(chart->get(), texts.title);
  EXPECT_EQ(SetGraphGroupsLabel(chart->get(), 0, texts.group), 1);
  EXPECT_EQ(SetGraphSeriesLabel(chart->get(), 0, texts.title), 1);
  return chart;
}

int inkedIn(const Image& image, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const Argb pixel = image.at(x, y);
      count += (pixel >> 24) != 0 && (pixel & 0xFFFFFF) != 0xFFFFFF;
    }
  return count;
}

TEST_F(CairoLikeBitmap, TextThatIsNotUtf8IsDrawnWithTheReplacementCharacters) {
  // On both raster devices: the raster device drew a byte that starts no character as the letter of its low
  // seven bits, so that the Latin-1 degree sign of "25\xB0C" read "250C", 0xF0 "p" and 0xFE "~".
  const auto malformed = labelled(kMalformed), shown = labelled(kShown);
  for (const uint32_t kind : {KX_DEVICE_CAIRO, KX_DEVICE_BITMAP}) {
    SCOPED_TRACE(kind);
    const Image drawn = pngOn(malformed->get(), kind);
    const Image expected = pngOn(shown->get(), kind);
    ASSERT_EQ(drawn.width, kWidth);
    EXPECT_TRUE(drawn == expected);
    constexpr int kTitleBottom = 30;
    EXPECT_GT(inkedIn(drawn, 0, 0, kWidth - 1, kTitleBottom), 20);
  }
}

TEST_F(CairoLikeBitmap, AtTransparencyZeroThePageIsOpaque) {
  Chart chart(14, {{1, 2}});
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO}) {
    SCOPED_TRACE(kind);
    const Image opaque = pngOn(chart.get(), kind, 0);
    ASSERT_EQ(opaque.width, kWidth);
    int clear = 0;
    for (const Argb pixel : opaque.pixels) clear += (pixel >> 24) != 255;
    EXPECT_EQ(clear, 0);
    EXPECT_EQ(opaque.at(0, 0), argb(255, 255, 255));
  }
}

// A chart whose plot frame, the rectangle kFrame, shows the fill above two low bars.
std::unique_ptr<Chart> framed(const EffectDescriptor& fill) {
  auto chart = std::make_unique<Chart>(14, std::vector<std::vector<double>>{{0.1}});
  chart->valueRange(0, 5);
  chart->hideLegend();
  EXPECT_EQ(chart->set(KX_ATTR_AREA_EFFECT, fill, KX_OBJ_PLOT_FRAME), 1);
  return chart;
}

// The frame's pixels: those of the frame's yellow when it is filled plain.
PixelBox frameOf(const Image& image) { return pixelsOf(image, argb(255, 255, 0)); }

TEST_F(CairoLikeBitmap, PresetGradientsRunAsOnTheRasterDevice) {
  // Found on a plain yellow frame, so that the gradients' ends are not guessed from their colours.
  auto plain = std::make_unique<Chart>(14, std::vector<std::vector<double>>{{0.1}});
  plain->valueRange(0, 5);
  plain->hideLegend();
  plain->set(KX_ATTR_AREA_COLOR, Rgb{65535, 65535, 0}, KX_OBJ_PLOT_FRAME);
  const PixelBox frame = frameOf(pngOn(plain->get(), KX_DEVICE_CAIRO));
  ASSERT_GT(frame.width(), 100);
  const int y = frame.top + 10;
  for (const int16_t direction : {2, 4, 5, 7}) {
    SCOPED_TRACE(direction);
    EffectDescriptor fill{};
    fill.kind = KX_EFFECT_PRESET_GRADIENT;
    fill.settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {}, 1, direction, 0};
    const auto chart = framed(fill);
    const Image bitmap = pngOn(chart->get(), KX_DEVICE_BITMAP), cairo = pngOn(chart->get(), KX_DEVICE_CAIRO);
    // Red at one end, blue at the other, and the same end on both devices.
    for (const auto& [x, yy] :
         {std::pair{frame.left + 3, y}, {frame.right - 3, y}, {frame.left + 3, frame.bottom - 3}}) {
      const Argb b = bitmap.at(x, yy), c = cairo.at(x, yy);
      EXPECT_NEAR(double(b >> 16 & 0xFF), double(c >> 16 & 0xFF), 24) << x << ", " << yy;
      EXPECT_NEAR(double(b & 0xFF), double(c & 0xFF), 24) << x << ", " << yy;
    }
  }
}

TEST_F(CairoLikeBitmap, AStretchedPictureLiesOnItsPixelGrid) {
  const ScratchFolder folder;
  // Three columns of two rows, each a colour of its own.
  const Bytes png = encodePng(3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 255, 255, 255, 0, 0, 255, 255},
                              {.colorType = 2});
  const std::string path = folder.path("grid.png");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  EffectDescriptor fill{};
  fill.kind = KX_EFFECT_PICTURE;
  std::snprintf(fill.settings.picture.name, sizeof fill.settings.picture.name, "%s", path.c_str());
  const auto chart = framed(fill);
  const Image bitmap = pngOn(chart->get(), KX_DEVICE_BITMAP), cairo = pngOn(chart->get(), KX_DEVICE_CAIRO);
  // Each picture pixel is one colour over its share of the frame on both devices, a third of it across and
  // half of it down; the devices may round the shares' edges to different sides.
  const Argb colours[] = {argb(255, 0, 0),   argb(0, 255, 0),   argb(0, 0, 255),
                          argb(255, 0, 255), argb(255, 255, 0), argb(0, 255, 255)};
  for (const Argb colour : colours) {
    const PixelBox b = pixelsOf(bitmap, colour), c = pixelsOf(cairo, colour);
    SCOPED_TRACE(testing::Message() << std::hex << colour);
    ASSERT_GT(b.count, 1000);
    EXPECT_NEAR(c.left, b.left, 1);
    EXPECT_NEAR(c.right, b.right, 1);
    EXPECT_NEAR(c.top, b.top, 1);
    EXPECT_NEAR(c.bottom, b.bottom, 1);
    EXPECT_NEAR(c.count, b.count, b.count / 50);
  }
}

// The pixels near a colour: the cores of antialiased letters as well as the flat ones.
PixelBox near(const Image& image, Argb colour, int tolerance = 40) {
  PixelBox b;
  const auto channel = [](Argb p, int shift) { return int(p >> shift & 0xFF); };
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Argb p = image.at(x, y);
      bool close = (p >> 24) == 255;
      for (const int shift : {0, 8, 16})
        close = close && std::abs(channel(p, shift) - channel(colour, shift)) <= tolerance;
      if (!close) continue;
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      ++b.count;
    }
  return b;
}

// A chart whose only text is a large blue title.
std::unique_ptr<Chart> titled(const char* title) {
  auto chart = std::make_unique<Chart>(14, std::vector<std::vector<double>>{{1}});
  chart->hideLegend();
  chart->set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
  SetGraphTitle(chart->get(), title);
  EXPECT_EQ(chart->set(KX_ATTR_FONT_SIZE, int16_t{1500}, KX_OBJ_TITLE), 1);
  EXPECT_EQ(chart->set(KX_ATTR_FONT_COLOR, kBlue, KX_OBJ_TITLE), 1);
  return chart;
}

void expectNear(const PixelBox& cairo, const PixelBox& bitmap, int tolerance) {
  EXPECT_NEAR(cairo.left, bitmap.left, tolerance);
  EXPECT_NEAR(cairo.right, bitmap.right, tolerance);
  EXPECT_NEAR(cairo.top, bitmap.top, tolerance);
  EXPECT_NEAR(cairo.bottom, bitmap.bottom, tolerance);
}

TEST_F(CairoLikeBitmap, TextShadowsLieUnderTheText) {
  const auto chart = titled("Shadows");
  const ShadowValue shadow{400, 300, 65535, 0, 0};
  ASSERT_EQ(chart->set(KX_ATTR_FONT_SHADOW, shadow, KX_OBJ_TITLE), 1);
  const Image bitmap = pngOn(chart->get(), KX_DEVICE_BITMAP), cairo = pngOn(chart->get(), KX_DEVICE_CAIRO);
  const PixelBox bitmapText = near(bitmap, kBlue.argb()), cairoText = near(cairo, kBlue.argb());
  const PixelBox bitmapShadow = near(bitmap, kRed.argb()), cairoShadow = near(cairo, kRed.argb());
  ASSERT_GT(bitmapShadow.count, 100);
  ASSERT_GT(cairoShadow.count, bitmapShadow.count / 2);
  // 400 and 300 of 32766 units are 10 and 5 pixels of 800 by 600: right of and below the text, on both
  // devices.
  for (const auto& [text, shade] : {std::pair{bitmapText, bitmapShadow}, {cairoText, cairoShadow}}) {
    EXPECT_NEAR(shade.left - text.left, 10, 1);
    EXPECT_NEAR(shade.top - text.top, 5, 1);
  }
  expectNear(cairoShadow, bitmapShadow, 4);
}

TEST_F(CairoLikeBitmap, StackedTextStandsLetterUnderLetter) {
  const auto chart = titled("STACK");
  ASSERT_EQ(chart->set(KX_ATTR_FONT_ORIENTATION, uint16_t{1}, KX_OBJ_TITLE), 1);
  const Image bitmap = pngOn(chart->get(), KX_DEVICE_BITMAP), cairo = pngOn(chart->get(), KX_DEVICE_CAIRO);
  const PixelBox b = near(bitmap, kBlue.argb()), c = near(cairo, kBlue.argb());
  ASSERT_GT(b.count, 100);
  ASSERT_GT(c.count, b.count / 2);
  // Five capitals one under the other: five times as tall as one is wide, or near it.
  EXPECT_GT(c.height(), 3 * c.width());
  expectNear(c, b, 6);

  // Underlined, a line under the last letter, across the column, on both devices.
  ASSERT_EQ(chart->set(KX_ATTR_FONT_STYLE, uint16_t{KX_FONT_UNDERLINE}, KX_OBJ_TITLE), 1);
  const Image bitmapLined = pngOn(chart->get(), KX_DEVICE_BITMAP),
              cairoLined = pngOn(chart->get(), KX_DEVICE_CAIRO);
  for (const auto& [plain, lined] :
       {std::pair{b, near(bitmapLined, kBlue.argb())}, std::pair{c, near(cairoLined, kBlue.argb())}}) {
    EXPECT_GT(lined.bottom, plain.bottom);
    EXPECT_LT(lined.bottom, plain.bottom + 8);
    EXPECT_EQ(lined.top, plain.top);
  }
  expectNear(near(cairoLined, kBlue.argb()), near(bitmapLined, kBlue.argb()), 6);
}

// An annotation of a kind whose text is a paragraph, its text in blue at a size that shows, with a red
// shadow.
uint16_t annotate(GraphPtr graph, uint16_t object, uint16_t style, const char* text) {
  const uint16_t made =
      object == KX_OBJ_ANNOTATION_TEXT ? KX_OBJ_ANNOTATION_TEXT : KX_OBJ_ANNOTATION_TEXT_BOX;
  const Rect box{-9000, 9000, 3000, 3000};
  char* block = static_cast<char*>(_SDK_AllocPtr(std::strlen(text) + 1, nullptr, 0));
  std::memcpy(block, text, std::strlen(text) + 1);
  const uint16_t id = CreateAnode(graph, made, &box, block, nullptr, nullptr, {}, {});
  _xFreePtr(block, nullptr, 0);
  const auto set = [&](uint16_t code, const auto& value) {
    return SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, made, int16_t(id), KX_ALL, code,
                        const_cast<void*>(static_cast<const void*>(&value)));
  };
  if (style) {
    EXPECT_EQ(set(style, uint16_t{1}), 1);
  }
  EXPECT_EQ(set(KX_ATTR_FONT_COLOR, kBlue), 1);
  EXPECT_EQ(set(KX_ATTR_FONT_SIZE, int16_t{900}), 1);
  EXPECT_EQ(set(KX_ATTR_FONT_SHADOW, ShadowValue{200, 200, 65535, 0, 0}), 1);
  return id;
}

TEST_F(CairoLikeBitmap, TheTextsOfEveryParagraphKindShow) {
  struct Kind {
    const char* name;
    uint16_t object, style;
  };
  const Kind kinds[] = {{"plain text", KX_OBJ_ANNOTATION_TEXT, 0},
                        {"balloon", KX_OBJ_ANNOTATION_TEXT_BOX, KX_ATTR_ANNOTATION_AS_BALLOON},
                        {"list", KX_OBJ_ANNOTATION_TEXT_BOX, KX_ATTR_ANNOTATION_AS_BULLET_LIST},
                        {"double box", KX_OBJ_ANNOTATION_TEXT_BOX, KX_ATTR_ANNOTATION_AS_DOUBLE_BOX},
                        {"3D box", KX_OBJ_ANNOTATION_TEXT_BOX, KX_ATTR_ANNOTATION_AS_3D_BOX}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Chart chart(14, {{1}});
    chart.hideLegend();
    annotate(chart.get(), kind.object, kind.style, "Noted here");
    const Image bitmap = pngOn(chart.get(), KX_DEVICE_BITMAP), cairo = pngOn(chart.get(), KX_DEVICE_CAIRO);
    // The text, and its red shadow under it.
    for (const Rgb colour : {kBlue, kRed}) {
      const PixelBox b = near(bitmap, colour.argb()), c = near(cairo, colour.argb());
      ASSERT_GT(b.count, 30);
      ASSERT_GT(c.count, b.count / 2);
      expectNear(c, b, 4);
    }
  }
}

}  // namespace
}  // namespace kx::test
