// A chart object that a host moves and then moves back with UndoSelListMove draws where it stood before,
// to the pixel, on every device.
#include <gtest/gtest.h>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"

namespace kx::test {
namespace {

class UndoneMove : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

int differingPixels(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height;
  int differ = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
  return differ;
}

// The device draws the object's box to its pixels, and the item takes the rectangle drawn: moving back there
// writes the box itself, and a legend keeps the grid that it was laid out in, which a drawing in the box
// moved to fits again.
TEST_F(UndoneMove, AMovedAndUndoneChartObjectDrawsWhereItStood) {
  const struct {
    uint16_t object;
    int width, height;
  } cases[] = {{KX_OBJ_LEGEND, 640, 480}, {KX_OBJ_LEGEND, 333, 201}, {KX_OBJ_PLOT_FRAME, 641, 481}};
  for (const auto& c : cases) {
    for (const PictureDevice picture : kPictureDevices) {
      const std::string where =
          std::to_string(c.object) + " at " + std::to_string(c.width) + " on " + nameOf(picture);
      Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                  {{42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}, {21.8, 26.4, 30.1, 36.9}});
      layOut(chart, uint16_t(c.width), uint16_t(c.height));
      const Image before = devicePicture(chart.get(), picture, c.width, c.height);
      DrawEnv* device = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, uint16_t(c.width), uint16_t(c.height));
      ASSERT_NE(device, nullptr) << where;
      SelList* list = Select_AllocList();
      DetNodeRef ref{};
      ASSERT_EQ(GetDetNode(chart.get(), c.object, -3, -3, 0, &ref), 1) << where;
      SelItem* item = Select_AddItem(chart.get(), list, &ref);
      ASSERT_NE(item, nullptr) << where;
      Rect to = item->bounds;
      xOffsetRect(&to, -3000, -3000);
      MoveSelectedItem(device, chart.get(), item, &to);
      EXPECT_GT(differingPixels(devicePicture(chart.get(), picture, c.width, c.height), before), 100)
          << where;
      UndoSelListMove(device, chart.get(), list);
      EXPECT_EQ(differingPixels(devicePicture(chart.get(), picture, c.width, c.height), before), 0) << where;
      Select_FreeList(list);
      kx_FreeDevice(device);
    }
  }
}

}  // namespace
}  // namespace kx::test
