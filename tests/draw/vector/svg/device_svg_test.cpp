// The vector device drawing through the SVG writer, read back as a host would.
#include <gtest/gtest.h>

#include <png.h>

#include <cstring>

#include "draw/vector/svg/svg_fixture.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/vector_device.h"
#include "support/image_files.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// A 640 by 480 SVG device whose document is opened and closed through the writer's own slots.
class SvgDevice {
 public:
  SvgDevice() {
    DevVec_SetFreeContextCB(env, svg_freeContext);
    DevVec_SetSize(env, 640, 480);
    DESetDrawMode(env, KX_MODE_DRAW);
  }
  ~SvgDevice() { DevVec_FreeDevice(env); }

  std::string document(const std::function<void()>& draw) {
    RamFile* file = AllocRamFile(0);
    IOStream stream{};
    IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE);
    const VectorDrawPrimitives& slots = *getSvgVectorDrawPrimitives();
    // Without a graph the device hands texts over as UTF-16: encoding 3.
    EXPECT_EQ(slots.openDocument(context, KX_OUTPUT_SVG, &stream, 640, 480, 3), 0);
    DevVec_DrawBegin(env);
    draw();
    DevVec_DrawEnd(env);
    EXPECT_EQ(slots.closeDocument(context), 0);
    const std::string text(static_cast<const char*>(GetRamFileBuffer(file)), IOtell(&stream));
    IOclose(&stream);
    FreeRamFile(file);
    return text;
  }

  void* context = svg_newContext();
  DrawEnv* env = DevVec_AllocDevice(getSvgVectorDrawPrimitives(), context);
};

AreaInst area(uint16_t red, uint16_t green, uint16_t blue, uint16_t opacity = 255) {
  AreaInst look{};
  look.color.red = red;
  look.color.green = green;
  look.color.blue = blue;
  look.color.opacity = opacity;
  return look;
}

LineInst line(uint16_t red, uint16_t width, uint16_t dash = 0) {
  LineInst look{};
  look.color.red = red;
  look.color.opacity = 255;
  look.width = width;
  look.dashStyle = dash;
  return look;
}

SvgDocument parsed(const std::string& text) {
  SvgDocument document(text);
  EXPECT_TRUE(document.wellFormed()) << document.error() << "\n" << text;
  EXPECT_EQ(document.root().count("width") ? document.root().at("width") : "", "640");
  EXPECT_EQ(document.root().count("height") ? document.root().at("height") : "", "480");
  return document;
}

TEST(SvgDevice, ABorderlessBoxAfterAnOutlinedOneHasNoStroke) {
  LeakCheck leaks;
  SvgDevice svg;
  const AreaInst red = area(65535, 0, 0), blue = area(0, 0, 65535, 65535);
  const LineInst outline = line(65535, 20);
  const SvgDocument document = parsed(svg.document([&] {
    DrawRectDevice(svg.env, &red, &outline, 0, 0, 5, 5, 1, 0, 0, nullptr, 0);
    DrawRectDevice(svg.env, &blue, nullptr, 10, 20, 30, 25, 6, 7, 8, nullptr, 0);
  }));
  const auto shapes = document.shapes({.object = 6, .series = 7, .group = 8});
  ASSERT_EQ(shapes.size(), 1U);
  const SvgElement& rect = shapes[0];
  EXPECT_EQ(rect.name, "rect");
  EXPECT_EQ((std::vector{rect["x"], rect["y"], rect["width"], rect["height"]}),
            (std::vector<std::string>{"10.0000", "20.0000", "21.0000", "6.0000"}));
  EXPECT_EQ(rect["fill"], "#0000ff");
  EXPECT_FALSE(rect.has("stroke"));
  EXPECT_FALSE(rect.has("fill-opacity"));
  EXPECT_EQ(document.shapes({.object = 1})[0]["stroke"], "#ff0000");
}

TEST(SvgDevice, AZeroWidthDashedLineIsScaledToTheDocument) {
  SvgDevice svg;
  const LineInst look = line(0, 0, 8);
  const SvgDocument document =
      parsed(svg.document([&] { DrawLine(svg.env, &look, 0, 0, 16383, -16383, 3, 4, 5, nullptr, 0); }));
  const auto shapes = document.shapes({.object = 3, .series = 4, .group = 5});
  ASSERT_EQ(shapes.size(), 1U);
  EXPECT_EQ(shapes[0]["d"], " M 319.4805,239.4854 L 638.9610,478.9708");
  EXPECT_EQ(shapes[0]["stroke-width"], "1.0525");
  EXPECT_EQ(shapes[0]["stroke-dasharray"], "10.5249,10.5249");
  EXPECT_EQ(look.width, 0);
}

TEST(SvgDevice, LabelsOfAnyTextStayText) {
  SvgDevice svg;
  FontInst evil{};
  evil.color.opacity = 255;
  evil.size = 480;
  evil.faceName = const_cast<char*>("Evil' onload='x\"><script>alert(1)</script>");
  FontInst plain = evil;
  plain.faceName = nullptr;
  const Box box{-16000, 16000, 16000, -16000};
  uint16_t width = 0, height = 0;
  const SvgDocument document = parsed(svg.document([&] {
    DrawLabel(svg.env, &evil, &box, "a & b < c \"q\" 'q' \x01 \xC3\xFF end", 11, 0, 0, nullptr, 0);
    DrawLabel(svg.env, &plain, &box, "after", 12, 0, 0, nullptr, 0);
    GetStringDimensions(svg.env, &plain, "after", &width, &height);
  }));
  for (const SvgElement& element : document.elements()) {
    EXPECT_NE(element.name, "script");
    EXPECT_FALSE(element.has("onload"));
  }
  const auto first = document.texts({.object = 11}), second = document.texts({.object = 12});
  ASSERT_EQ(first.size(), 1U);
  // The control byte is left out; what the malformed bytes become is the device's conversion to UTF-16.
  EXPECT_EQ(first[0].text.rfind("a & b < c \"q\" 'q'  ", 0), 0U) << first[0].text;
  EXPECT_TRUE(first[0].text.ends_with("\xEF\xBF\xBD end")) << first[0].text;
  ASSERT_EQ(second.size(), 1U);
  EXPECT_EQ(second[0]["font-family"], "Arial");
  EXPECT_GT(width, 0);
}

TEST(SvgDevice, EffectFillsReferOnlyToEarlierDefinitions) {
  SvgDevice svg;
  AreaInst hatched = area(65535, 0, 0);
  hatched.pattern = -3;
  EffectBlock twoColour{}, sphere{};
  twoColour.entries[0].kind = KX_EFFECT_PRESET_GRADIENT;
  twoColour.entries[0].settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {0, 0}, 4, 4, 0};
  AreaInst shaded = area(0, 0, 0);
  shaded.color.kind = KX_COLOR_EFFECT;
  shaded.color.effect = &twoColour;
  // A sphere's first layer: a gradient at an angle.
  sphere.entries[0].kind = KX_EFFECT_STOP_GRADIENT;
  GradientRecord& gradient = sphere.entries[0].settings.gradient;
  gradient.kind = KX_GRADIENT_AT_ANGLE;
  gradient.stopCount = 2;
  gradient.stops[1] = {{65535, 65535, 65535}, 255, 10000};
  gradient.geometry.angle = 135;
  AreaInst ball = area(0, 0, 0);
  ball.color.kind = KX_COLOR_EFFECT;
  ball.color.effect = &sphere;
  ball.bevel.kind = KX_BEVEL_SPHERE;
  const SvgDocument document = parsed(svg.document([&] {
    DrawEllipse(svg.env, &hatched, nullptr, -8000, 8000, 0, 0, 1, 0, 0, nullptr, 0);
    DrawRectDevice(svg.env, &shaded, nullptr, 10, 10, 100, 60, 2, 0, 0, nullptr, 0);
    DrawEllipse(svg.env, &ball, nullptr, 0, 8000, 8000, 0, 3, 0, 0, nullptr, 0);
  }));
  EXPECT_TRUE(document.unresolvedReferences().empty());
  for (const uint16_t object : {1, 2, 3}) {
    const auto shapes = document.shapes({.object = object});
    ASSERT_FALSE(shapes.empty()) << object;
    EXPECT_EQ(shapes[0]["fill"].rfind("url(#", 0), 0U) << object << ": " << shapes[0]["fill"];
    for (const SvgElement& shape : shapes) EXPECT_NE(shape["fill"], "url(#)");
  }
}

TEST(SvgDevice, APictureFillEmbedsOnlyPictureFiles) {
  ScratchFolder folder;
  const IndexedImage picture = makeIndexedImage(5, 3, 2);
  const Bytes png = encodePng(5, 3, picture.indexes, {PNG_COLOR_TYPE_PALETTE}, picture.palette);
  folder.write("fill.png", std::string(png.begin(), png.end()));
  folder.write("fill.txt", "not a picture");
  for (const std::string name : {"fill.png", "fill.txt"}) {
    SvgDevice svg;
    EffectBlock block{};
    block.entries[0].kind = KX_EFFECT_LINKED_PICTURE;
    PictureFill& fill = block.entries[0].settings.picture;
    fill.placement = KX_PICTURE_TILED;
    std::strncpy(fill.name, folder.path(name).c_str(), sizeof fill.name - 1);
    AreaInst look = area(0, 0, 0);
    look.color.kind = KX_COLOR_EFFECT;
    look.color.effect = &block;
    const std::string text =
        svg.document([&] { DrawRectDevice(svg.env, &look, nullptr, 0, 0, 50, 50, 1, 0, 0, nullptr, 0); });
    const SvgDocument document = parsed(text);
    const size_t start = text.find("base64,") + 7;
    std::string base64;
    for (const char c : text.substr(start, text.find("'/>", start) - start)) {
      if (c != '\n' && c != ' ') base64 += c;
    }
    if (name == "fill.png") {
      // Decoded by hand: four characters give three bytes.
      constexpr std::string_view kAlphabet =
          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
      Bytes bytes;
      uint32_t bits = 0;
      int count = 0;
      for (const char c : base64) {
        if (c == '=') break;
        bits = bits << 6 | static_cast<uint32_t>(kAlphabet.find(c));
        if ((count += 6) >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (count -= 8)));
      }
      EXPECT_EQ(bytes, png);
    } else {
      EXPECT_EQ(base64, "") << text;
    }
  }
}

}  // namespace
}  // namespace kx::test
