// Picture fills from the vector device through the SVG writer.
#include <gtest/gtest.h>

#include <png.h>

#include <cstring>

#include "draw/vector/svg/svg_fixture.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/effect_block.h"
#include "kxsdk/vector_device.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// A 640 by 480 SVG device whose document is opened and closed through the writer's own slots.
class SvgDevice {
 public:
  // The member initialisers have already made context and env when this body runs. The callback
  // lets the device release the context, so the destructor has only the device to free.
  SvgDevice() {
    DevVec_SetFreeContextCB(env, svg_freeContext);
    DevVec_SetSize(env, 640, 480);
    DESetDrawMode(env, KX_MODE_DRAW);
  }
  ~SvgDevice() { DevVec_FreeDevice(env); }

  // The document opens before DevVec_DrawBegin and closes after DevVec_DrawEnd, so whatever the
  // device writes from one to the other falls inside it.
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
    // The stream position is the length written, so the buffer needs no terminator. The copy must
    // be made before FreeRamFile gives the buffer up.
    const std::string text(static_cast<const char*>(GetRamFileBuffer(file)), IOtell(&stream));
    IOclose(&stream);
    FreeRamFile(file);
    return text;
  }

  // Must stay above env: members are initialised in order of declaration, and env's initialiser
  // reads this pointer.
  void* context = svg_newContext();
  DrawEnv* env = DevVec_AllocDevice(getSvgVectorDrawPrimitives(), context);
};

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
    // The block starts zeroed and the copy stops one byte short, so the name stays terminated even
    // when it is cut.
    std::strncpy(fill.name, folder.path(name).c_str(), sizeof fill.name - 1);
    AreaInst look{};
    look.color.opacity = 255;
    look.color.kind = KX_COLOR_EFFECT;
    look.color.effect = &block;
    const std::string text =
        svg.document([&] { DrawRectDevice(svg.env, &look, nullptr, 0, 0, 50, 50, 1, 0, 0, nullptr, 0); });
    const SvgDocument document(text);
    ASSERT_TRUE(document.wellFormed()) << document.error();
    EXPECT_TRUE(document.unresolvedReferences().empty());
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
        // A byte leaves as soon as eight bits are waiting, and count keeps the rest. A PNG starts
        // with "iVBO": 34 and 21 make 2197 in 12 bits, shifted right by 4 that is 137, or 0x89,
        // with 4 bits left over. Older bits above the byte fall away in the cast.
        if ((count += 6) >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (count -= 8)));
      }
      EXPECT_EQ(bytes, png);
    } else {
      // The marker must still be there with nothing but blanks after it; without it, start would
      // land in the prologue and the collected text would not be empty.
      EXPECT_EQ(base64, "") << text;
    }
  }
}

}  // namespace
}  // namespace kx::test
