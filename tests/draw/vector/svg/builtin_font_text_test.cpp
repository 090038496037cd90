// Where the host names no face, the bitmap device sets its texts in its built-in fonts, never smaller than
// their cells; cairo and the SVG set them no smaller, so that a text the bitmap device draws legibly shows on
// them too, at every orientation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"

namespace kx::test {
namespace {

class BuiltinFontText : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    ASSERT_EQ(GloGetDefaultFontName(), nullptr) << "a face is named: the texts are not in the built-in font";
  }
  void TearDown() override { FiniQRVLIB(); }
};

struct Pixel {
  int x, y;
};

// A text of the chart that can be left out without moving anything else: the frame is set by hand.
struct Text {
  uint16_t object;
  const char* name;
  void show(GraphPtr graph, bool shown) const {
    if (object == KX_OBJ_DATA_LABEL) {
      uint16_t flags = shown;
      SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DATA_LABEL_FLAGS, &flags);
    } else if (object == KX_OBJ_CATEGORY_LABEL) {
      SetGraphGroupsLabel(graph, 0, shown ? "North" : "");
    } else {
      SetGraphY1AxisTitle(graph, shown ? "Sales" : "");
    }
  }
};

// Shows a text of the chart, or leaves it out.
using Shows = std::function<void(GraphPtr, bool)>;

// The pixels of the text: those that change when it is shown.
std::vector<Pixel> textInk(GraphPtr graph, const Shows& show, PictureDevice device, int width, int height,
                           PageGround ground) {
  show(graph, false);
  const Image bare = devicePicture(graph, device, width, height, false, true, ground);
  show(graph, true);
  const Image inked = devicePicture(graph, device, width, height, false, true, ground);
  std::vector<Pixel> ink;
  if (bare.pixels.size() != size_t(width) * size_t(height) || inked.pixels.size() != bare.pixels.size())
    return ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (channelChange(bare.at(x, y), inked.at(x, y)) > 96) ink.push_back({x, y});
  return ink;
}

// How thick a line of text's ink is across the line, whichever way it was turned: the narrowest extent of the
// pixels over every direction.
double thickness(const std::vector<Pixel>& ink) {
  if (ink.empty()) return 0;
  double narrowest = 1e9;
  for (int degrees = 0; degrees < 180; ++degrees) {
    const double a = degrees * 3.141592653589793 / 180, c = std::cos(a), s = std::sin(a);
    double low = 1e9, high = -1e9;
    for (const Pixel& p : ink) {
      const double along = p.x * c + p.y * s;
      low = std::min(low, along);
      high = std::max(high, along);
    }
    narrowest = std::min(narrowest, high - low + 1);
  }
  return narrowest;
}

// The font sizes of the SVG's text elements that the text adds to the document.
std::vector<double> svgFontSizes(GraphPtr graph, const Text& text, int width, int height) {
  const auto textTags = [&] {
    const Bytes file = deviceFile(graph, PictureDevice::svg, width, height, false, true);
    const std::string svg(file.begin(), file.end());
    std::multiset<std::string> tags;
    const std::regex tag("<text [^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it)
      tags.insert(it->str());
    return tags;
  };
  text.show(graph, false);
  const std::multiset<std::string> bare = textTags();
  text.show(graph, true);
  const std::multiset<std::string> inked = textTags();
  std::vector<std::string> added;
  std::set_difference(inked.begin(), inked.end(), bare.begin(), bare.end(), std::back_inserter(added));
  std::vector<double> sizes;
  const std::regex size("font-size='([0-9.]+)'");
  for (const std::string& tag : added) {
    std::smatch found;
    if (std::regex_search(tag, found, size)) sizes.push_back(std::stod(found[1]));
  }
  return sizes;
}

// One bar with its value as a data label, its group's name and the value scale's title, turned every way the
// font orientation names, with automatic font sizing off. Where the size scales to less than the bitmap
// device's built-in font for it, cairo and the SVG set the text as large as the bitmap device draws it; where
// it scales to more, they keep it.
TEST_F(BuiltinFontText, VectorDevicesSetTheTextsNoSmallerThanTheBitmapDeviceDrawsThem) {
  struct Size {
    int16_t word;  // virtual units
    int width, height;
    bool scalesSmaller;  // than the built-in font that the bitmap device takes for it
  };
  // 300 scales to 2.2 and 5.5 pixels, its built-in font is drawn at 7; 1000 to 7.3 and 18.3 against 10.
  const Size sizes[] = {
      {300, 320, 240, true}, {300, 800, 600, true}, {1000, 320, 240, true}, {1000, 800, 600, false}};
  const Text texts[] = {{KX_OBJ_DATA_LABEL, "data label"},
                        {KX_OBJ_CATEGORY_LABEL, "category label"},
                        {KX_OBJ_Y1_TITLE, "value title"}};
  for (const Text& text : texts)
    for (uint16_t orientation = 0; orientation <= 7; ++orientation)
      for (const Size& size : sizes)
        for (const PageGround ground : kPageGrounds) {
          Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{4538}});
          chart.hideLegend();
          chart.valueRange(0, 8000);
          chart.set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
          chart.set(KX_ATTR_Y1_TITLE_SHOWN, uint16_t{1});
          ASSERT_EQ(chart.set(KX_ATTR_FONT_SIZE, size.word, text.object), 1);
          ASSERT_EQ(chart.set(KX_ATTR_FONT_ORIENTATION, orientation, text.object), 1);
          if (orientation == 7) {
            ASSERT_EQ(chart.set(KX_ATTR_FONT_ANGLE, int16_t{30}, text.object), 1);
          }
          SCOPED_TRACE(testing::Message()
                       << text.name << ", orientation " << orientation << ", size " << size.word << ", "
                       << size.width << " by " << size.height << ", " << pageName(ground));
          const Shows shows = [&](GraphPtr graph, bool shown) { text.show(graph, shown); };
          const double bitmap =
              thickness(textInk(chart.get(), shows, PictureDevice::bitmap, size.width, size.height, ground));
          ASSERT_GE(bitmap, 4) << "the bitmap device's text is not in its built-in font";
          // Stacked letters are as thick as one is wide, which differs between the faces by more.
          const double slack = orientation == 1 ? 2.5 : 1.5;
          for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg}) {
            const std::vector<Pixel> ink =
                textInk(chart.get(), shows, device, size.width, size.height, ground);
            EXPECT_GE(thickness(ink), bitmap - slack)
                << nameOf(device) << " inks " << ink.size() << " pixels";
            if (size.scalesSmaller) {
              EXPECT_LE(thickness(ink), bitmap + slack)
                  << nameOf(device) << " inks " << ink.size() << " pixels";
            }
          }
          const std::vector<double> fontSizes = svgFontSizes(chart.get(), text, size.width, size.height);
          EXPECT_FALSE(fontSizes.empty()) << "the SVG writes no text for it";
          for (const double fontSize : fontSizes)
            EXPECT_GE(fontSize, bitmap) << "the SVG's font size is smaller than the bitmap device's ink";
        }
}

// How many rows of pixels the ink spans.
int rowsOf(const std::vector<Pixel>& ink) {
  if (ink.empty()) return 0;
  const auto [low, high] =
      std::minmax_element(ink.begin(), ink.end(), [](Pixel a, Pixel b) { return a.y < b.y; });
  return high->y - low->y + 1;
}

// A text that one device shows, another shows too, and one that has no colour none shows: a new graph's value
// title, whose size word is 0 and which every device draws at its least size, on one line and on two, and a
// group's name with and without colour.
TEST_F(BuiltinFontText, EveryDeviceShowsTheSameTexts) {
  const auto title = [](const char* text) {
    return [text](GraphPtr graph, bool shown) { SetGraphY1AxisTitle(graph, shown ? text : ""); };
  };
  const Shows groupName = [](GraphPtr graph, bool shown) {
    SetGraphGroupsLabel(graph, 0, shown ? "North" : "");
  };
  struct Case {
    const char* name;
    Shows show;
    uint16_t noColour;  // on the group names
    int leastRows;      // of ink, on every device; 0: no ink at all
  };
  // The least size draws letters 5 pixels high or more, and a second line a line height (8 or more) lower.
  const Case cases[] = {{"value title", title("Sales"), 0, 5},
                        {"value title on two lines", title("Sales\nEast"), 0, 8 + 5},
                        {"group name", groupName, 0, 5},
                        {"group name with no colour", groupName, 1, 0}};
  const std::pair<int, int> pictures[] = {{320, 240}, {800, 600}};
  for (const Case& c : cases)
    for (const auto& [width, height] : pictures)
      for (const PageGround ground : kPageGrounds)
        for (const PictureDevice device : kPictureDevices) {
          Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{4538}});
          chart.hideLegend();
          chart.set(KX_ATTR_Y1_TITLE_SHOWN, uint16_t{1});
          ASSERT_EQ(chart.set(KX_ATTR_FONT_NO_COLOR, c.noColour, KX_OBJ_CATEGORY_LABEL), 1);
          int16_t titleSize = -1;
          ASSERT_EQ(GetGraphAttr(chart.get(), 1, KX_OBJ_Y1_TITLE, -3, -3, KX_ATTR_FONT_SIZE, &titleSize), 1);
          ASSERT_EQ(titleSize, 0);
          SCOPED_TRACE(testing::Message() << c.name << ", " << width << " by " << height << ", "
                                          << pageName(ground) << ", " << nameOf(device));
          const std::vector<Pixel> ink = textInk(chart.get(), c.show, device, width, height, ground);
          if (c.leastRows == 0) {
            EXPECT_TRUE(ink.empty()) << ink.size() << " pixels inked";
          } else {
            EXPECT_GE(rowsOf(ink), c.leastRows) << ink.size() << " pixels inked";
          }
        }
}

}  // namespace
}  // namespace kx::test
