// The vector device's label frames, which share their pieces with the other devices' frames.
#include <gmock/gmock.h>

#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/instances.h"
#include "kxsdk/vector_device.h"
#include "recording_primitives.h"

namespace kx::test {
namespace {

// Draws framed label boxes on a vector device whose primitives only record their calls, and counts
// the paths each box leaves. The constructor sizes the device, opens a drawing and sets a font
// whose text, background and border are all visible. Each pathCount call then clears the recorder
// before it draws one box, so its count covers that box alone. The test runs a table of outline
// and style pairs through it.
struct FrameFixture : ::testing::Test {
  FrameFixture() {
    DevVec_SetSize(env, 640, 640);
    DESetDrawMode(env, KX_MODE_DRAW);
    DevVec_DrawBegin(env);
    font.color.opacity = 255;
    font.size = 480;
    font.faceName = const_cast<char*>("Sans");
    font.background.color.opacity = 255;
    font.border.color.opacity = 255;
    DevVec_SetFont(env, &font, 0, 0);
  }
  ~FrameFixture() override { DevVec_FreeDevice(env); }

  size_t pathCount(int16_t outline, int16_t style) {
    recorder.calls.clear();
    const Rect box{100, 100, 300, 160};
    DevVec_DrawFancyBox(env, &font.background, &font.border, &font, &box, {200, 130}, 9, 1, 2, outline,
                        style);
    return recorder.paths().size();
  }

  PrimitiveRecorder recorder;
  // Declared after the recorder because its initializer takes the recorder's address; the
  // destructor frees the device while the recorder still exists.
  DrawEnv* env = DevVec_AllocDevice(&recorder.table, &recorder);
  FontInst font{};
};

TEST_F(FrameFixture, EveryOutlineAndStyleGivesItsPieces) {
  struct Case {
    int16_t outline, style;
    size_t paths;
  };
  // Style NONE draws nothing, and neither does the bare outline 3, even with a plain frame.
  const Case cases[] = {{KX_OUTLINE_RECTANGLE, KX_FRAME_PLAIN, 1},
                        {KX_OUTLINE_RECTANGLE, KX_FRAME_RAISED, 3},
                        {KX_OUTLINE_ROUNDED, KX_FRAME_PLAIN, 1},
                        {KX_OUTLINE_ROUNDED, KX_FRAME_DOUBLE, 2},
                        {KX_OUTLINE_OCTAGON, KX_FRAME_SUNKEN, 3},
                        {KX_OUTLINE_OCTAGON, KX_FRAME_NONE, 0},
                        {3, KX_FRAME_PLAIN, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(pathCount(c.outline, c.style), c.paths) << c.outline << "/" << c.style;
}

}  // namespace
}  // namespace kx::test
