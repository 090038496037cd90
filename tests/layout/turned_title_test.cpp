// A chart title that its font turns stands on the picture, over the plot, on every device: the layout gives
// it the room it takes turned, and the drawing hangs it from its box's top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"

namespace kx::test {
namespace {

class TurnedTitle : public ::testing::Test {
 protected:
  void SetUp() override { InitQRVLIB(); }
  void TearDown() override { FiniQRVLIB(); }
};

struct InkBox {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// The pixels that the title's text inks: those that change when its text is taken away, the layout kept.
InkBox titleInk(GraphPtr graph, PictureDevice device, int width, int height, PageGround ground) {
  const Image shown = devicePicture(graph, device, width, height, false, true, ground);
  SetGraphTitle(graph, "");
  const Image bare = devicePicture(graph, device, width, height, false, true, ground);
  SetGraphTitle(graph, "Quarterly");
  InkBox ink;
  if (shown.pixels.size() != size_t(width) * size_t(height) || bare.pixels.size() != shown.pixels.size())
    return ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (channelChange(bare.at(x, y), shown.at(x, y)) > 96) {
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// The pixel row of the plot frame's top, from its virtual top (the page's virtual height is 32767 units).
int frameTopRow(GraphPtr graph, int height) {
  Box frame{};
  EXPECT_EQ(GetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame), 1);
  return int((16383.0 - frame.top) * height / 32767);
}

// The title "Quarterly" at a large size, with no face named, turned each way the font orientation names,
// laid out for each picture: its ink stands within the picture, clear of its edges, above the plot frame, and
// is no less than half of what the level title inks on that device; turned upright, it stands upright. Turned
// about its box's top left corner, the title stood above the picture: the devices inked nothing, or the
// bitmap device a row of it.
TEST_F(TurnedTitle, StandsWithinThePictureAboveThePlot) {
  struct Turn {
    uint16_t orientation;
    int16_t angle;  // with orientation 7
    const char* name;
  };
  const Turn turns[] = {{0, 0, "level"},       {2, 0, "90 degrees"}, {3, 0, "180 degrees"},
                        {4, 0, "270 degrees"}, {5, 0, "45 degrees"}, {6, 0, "315 degrees"},
                        {7, 30, "30 degrees"}};
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{320, 240}, {800, 600}};
  for (const Size& size : sizes)
    for (const PictureDevice device : kPictureDevices)
      for (const PageGround ground : kPageGrounds) {
        InkBox level;
        for (const Turn& turn : turns) {
          SCOPED_TRACE(testing::Message() << turn.name << ", " << nameOf(device) << ", " << size.width
                                          << " by " << size.height << ", " << pageName(ground));
          Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{4538}});
          chart.hideLegend();
          ASSERT_EQ(chart.set(KX_ATTR_FONT_SIZE, int16_t{1200}, KX_OBJ_TITLE), 1);
          ASSERT_EQ(chart.set(KX_ATTR_FONT_ORIENTATION, turn.orientation, KX_OBJ_TITLE), 1);
          if (turn.angle) {
            ASSERT_EQ(chart.set(KX_ATTR_FONT_ANGLE, turn.angle, KX_OBJ_TITLE), 1);
          }
          SetGraphTitle(chart.get(), "Quarterly");
          SetGraphDocSize(chart.get(), int16_t(size.width * 2540 / 96), int16_t(size.height * 2540 / 96));
          ASSERT_EQ(
              ZR_PlaceDefaultElements(chart.get(), 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
              E00_OK);
          const InkBox ink = titleInk(chart.get(), device, size.width, size.height, ground);
          if (turn.orientation == 0) level = ink;
          if (ink.count == 0) {
            ADD_FAILURE() << "the title inks nothing";
            continue;
          }
          // Turned, a thin stroke's smoothed pixels change less: half of the level ink is a whole title.
          EXPECT_GE(ink.count * 2, level.count)
              << "the title inks " << ink.count << " of the level " << level.count;
          // Every device turns a title upright, the built-in font too.
          if (turn.orientation == 2) {
            EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
          }
          EXPECT_GT(ink.left, 0);
          EXPECT_GT(ink.top, 0);
          EXPECT_LT(ink.right, size.width - 1);
          EXPECT_LT(ink.bottom, frameTopRow(chart.get(), size.height)) << "the title inks into the plot";
        }
      }
}

}  // namespace
}  // namespace kx::test
