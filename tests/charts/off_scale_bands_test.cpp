// Split and dual-axis category charts with a value axis that draws an off-scale value where it falls (or
// pins it, or leaves it out), as a host exports them on the bitmap, cairo and SVG devices: every band keeps
// its series, and a value past a given range reaches across the divider only where the mode says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

constexpr int kPageWidth = 400, kPageHeight = 300;
// Virtual units run from -16384 to 16384 across the page, y upwards.
int column(int x) { return (x + 16384) * kPageWidth / 32768; }
int row(int y) { return (16384 - y) * kPageHeight / 32768; }

// Y1's series, upper (or right) band; Y2's, lower (or left).
constexpr Rgb kFirst{0xC000, 0x2000, 0x2000}, kSecond{0x2000, 0x4000, 0xC000};

struct Kind {
  int16_t variant;
  const char* name;
  bool vertical, split, reachesOn;  // reachesOn: a line or an area, which a bar's cut does not stop
  bool line = false;
};
constexpr Kind kKinds[] = {
    {KX_VARIANT_VERTICAL_LINE_BIPOLAR_ABSOLUTE, "split lines", true, true, true, true},
    {KX_VARIANT_HORIZONTAL_LINE_BIPOLAR_ABSOLUTE, "split lines on their side", false, true, true, true},
    {KX_VARIANT_VERTICAL_AREA_BIPOLAR_ABSOLUTE, "split areas", true, true, true},
    {KX_VARIANT_HORIZONTAL_AREA_BIPOLAR_ABSOLUTE, "split areas on their side", false, true, true},
    {KX_VARIANT_VERTICAL_BAR_BIPOLAR_ABSOLUTE, "split bars", true, true, false},
    {KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_ABSOLUTE, "split bars on their side", false, true, false},
    {KX_VARIANT_VERTICAL_LINE_DUAL_AXIS_ABSOLUTE, "dual lines", true, false, true, true},
    {KX_VARIANT_HORIZONTAL_LINE_DUAL_AXIS_ABSOLUTE, "dual lines on their side", false, false, true, true},
    {KX_VARIANT_VERTICAL_AREA_DUAL_AXIS_ABSOLUTE, "dual areas", true, false, true},
    {KX_VARIANT_HORIZONTAL_AREA_DUAL_AXIS_ABSOLUTE, "dual areas on their side", false, false, true},
    {KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_ABSOLUTE, "dual bars", true, false, false},
    {KX_VARIANT_HORIZONTAL_BAR_DUAL_AXIS_ABSOLUTE, "dual bars on their side", false, false, false},
};

// Pixels of about the colour, mostly opaque, whose position along the value direction lies in [from, to).
int pixelsAlong(const Image& image, Rgb c, bool vertical, int from, int to) {
  const Argb want = c.argb();
  const auto near = [](Argb p, Argb q, int shift) {
    return std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) <= 40;
  };
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Argb p = image.at(x, y);
      const int along = vertical ? y : x;
      if (along >= from && along < to && (p >> 24) >= 200 && near(p, want, 16) && near(p, want, 8) &&
          near(p, want, 0))
        ++count;
    }
  return count;
}

// The last row that holds a pixel of about the colour.
int bottomRow(const Image& image, Rgb c) {
  for (int y = image.height - 1; y >= 0; --y)
    if (pixelsAlong(image, c, true, y, y + 1) > 0) return y;
  return -1;
}

class OffScaleBands : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// A series on Y1 and one on Y2, values 15 to 30 that cross; the axis under test (`onY2` says which) in
// `mode`, running `descending` or not, with the range 10 to 40 given (`manual`) and one value 10 past the end
// of it that lies toward the divider (a dual chart: past its start, beyond the frame), or left automatic.
// Split charts put Y1 in the upper band from 40 % up (vertical) or right of the middle (on their side).
//
// Hand-worked places: the frame runs from -9000 to 9000 up and -12000 to 12000 across (rows 67 to 232 of 300,
// columns 53 to 346 of 400); a vertical split divides it at 40 %, -1800 (row 166), one on its side at half
// its width, 0 (column 200). Band edges are taken 4 pixels in, past the half width of the lines.
TEST_F(OffScaleBands, EveryBandKeepsItsSeriesAndAValuePastTheRangeFallsWhereTheModeSays) {
  constexpr int kIn = 4;
  const struct {
    PictureDevice device;
    PageGround ground;
  } pages[] = {{PictureDevice::bitmap, PageGround::opaque},
               {PictureDevice::cairo, PageGround::transparent},
               {PictureDevice::svg, PageGround::opaque}};
  for (const Kind& kind : kKinds)
    for (const bool onY2 : {false, true})
      for (const bool descending : {false, true})
        for (const bool manual : {false, true})
          for (const uint16_t mode : {0, 1, 2, 3})
            for (const bool markers : {false, true}) {
              // A line chart's markers alone: each stands where its value falls, as the line would reach it.
              if (markers && (!kind.line || !manual)) continue;
              // Toward the divider: Y1's start, Y2's end; a dual chart's start, for both axes.
              const bool pastStart = !kind.split || !onY2;
              const double past = pastStart == descending ? 50 : 0;
              // The two cross, so that an area over the other leaves some of it in sight, and the second is
              // low where the first's value past the range falls, so that its area leaves that in sight too.
              std::vector<double> first{15, 20, 30, 25, 20, 15}, second{30, 25, 2, 20, 25, 30};
              if (manual) (onY2 ? second : first)[2] = past;
              Chart chart(kind.variant, {first, second});
              chart.hideLegend();
              chart.set(KX_ATTR_SERIES_AXIS, uint16_t{0}, KX_OBJ_DATA_ITEM, 0);
              chart.set(KX_ATTR_SERIES_AXIS, uint16_t{1}, KX_OBJ_DATA_ITEM, 1);
              if (kind.vertical) chart.set(KX_ATTR_Y_SPLIT_POSITION, int16_t{40});
              chart.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{-11, uint16_t(markers ? 1 : 2)});
              chart.set(KX_ATTR_MARKER_SIZE, int16_t{400});
              for (const auto& [s, c] : {std::pair{int16_t{0}, kFirst}, std::pair{int16_t{1}, kSecond}}) {
                chart.color(s, c);
                chart.seriesLine(s, c, 400);
              }
              chart.set(onY2 ? KX_ATTR_Y2_DESCENDING : KX_ATTR_Y1_DESCENDING, uint16_t{descending});
              // A dual chart's two axes run opposite ways, so that its bars and areas do not stand one over
              // the other.
              if (!kind.split)
                chart.set(onY2 ? KX_ATTR_Y1_DESCENDING : KX_ATTR_Y2_DESCENDING, uint16_t{!descending});
              chart.set(onY2 ? KX_ATTR_Y2_OFF_SCALE_MODE : KX_ATTR_Y1_OFF_SCALE_MODE, mode);
              if (manual) {
                RangeValue range{};
                range.mode = 1;
                range.first = 10;
                range.second = 40;
                chart.set(onY2 ? KX_ATTR_Y2_RANGE : KX_ATTR_Y1_RANGE, range);
              }
              // Along the value direction, from the start of the pixels: [first band), [second band).
              const int low = kind.vertical ? row(9000) : column(-12000),
                        high = kind.vertical ? row(-9000) : column(12000);
              const int divider = !kind.split ? -1 : kind.vertical ? row(-1800) : column(0);
              // The Y1 band is the upper one, which comes first down the rows, or the right one, last across.
              struct Span {
                int from, to;
              };
              Span own[2], other[2];
              if (!kind.split) {
                own[0] = own[1] = {low + kIn, high - kIn};
                // Beyond the frame on the side where the past value falls: below it, or left of it.
                other[0] = other[1] = kind.vertical ? Span{high + kIn, kPageHeight} : Span{0, low - kIn};
              } else if (kind.vertical) {
                own[0] = {low + kIn, divider - kIn};
                own[1] = {divider + kIn, high - kIn};
                other[0] = own[1];
                other[1] = own[0];
              } else {
                own[0] = {divider + kIn, high - kIn};
                own[1] = {low + kIn, divider - kIn};
                other[0] = own[1];
                other[1] = own[0];
              }
              const int tested = onY2 ? 1 : 0;
              const bool reaches = kind.split && kind.reachesOn && manual && mode >= 2;
              for (const auto& page : pages) {
                const Image image = devicePicture(chart.get(), page.device, kPageWidth, kPageHeight, false,
                                                  false, page.ground);
                ASSERT_EQ(image.width, kPageWidth);
                const std::string what =
                    std::string(kind.name) + (onY2 ? " Y2" : " Y1") + (descending ? " descending" : "") +
                    (manual ? " manual" : " automatic") + (markers ? " markers" : "") + " mode " +
                    std::to_string(mode) + " on " + nameOf(page.device) + " " + pageName(page.ground);
                for (const int s : {0, 1}) {
                  const Rgb c = s == 0 ? kFirst : kSecond;
                  EXPECT_GT(pixelsAlong(image, c, kind.vertical, own[s].from, own[s].to), 20)
                      << what << ": series " << s << " in its band";
                }
                const Rgb c = tested == 0 ? kFirst : kSecond;
                const int beyond = pixelsAlong(image, c, kind.vertical, other[tested].from, other[tested].to);
                if (reaches)
                  EXPECT_GT(beyond, 5) << what << ": past the band's edge";
                else
                  EXPECT_EQ(beyond, 0) << what << ": past the band's edge";
              }
            }
}

// On a dual-axis line, bar or area chart the off-scale mode of Y2 cuts Y2's series alone. Under Y2's mode 2
// or 3 one clip at the plot's edge stood over every series, so that Y1's markers at the top of Y1's range
// lost their upper halves (a line chart at 800 x 600: 412 pixels of Y1's colour with Y2's mode unset, 304
// under mode 2), and Y1's data labels above those values judged their room by that clip and moved in or gave
// way. With Y2's mode 2 or 3 Y1's series covers as many pixels of its colour as with the mode unset, its
// labels stand where they stood, and Y2's value past its range is still cut at the plot's edge.
TEST_F(OffScaleBands, YTwosModeCutsYTwosSeriesAlone) {
  constexpr Rgb kFill{226 * 257, 238 * 257, 65535};
  const struct {
    int16_t variant;
    const char* name;
  } kinds[] = {{KX_VARIANT_VERTICAL_LINE_DUAL_AXIS_ABSOLUTE, "lines"},
               {KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE, "bars"},
               {KX_VARIANT_VERTICAL_AREA_DUAL_AXIS_ABSOLUTE, "areas"}};
  for (const auto& kind : kinds) {
    // Y1 reaches the top of its range twice and its foot once; Y2 runs past its own range's foot once, so
    // that what the cut takes of it lies beyond the frame, where Y1's bars and areas do not reach.
    // Y2's series is the first, so that Y1's, drawn over it, shows the same pixels whatever Y2 draws; only
    // Y1's series shows labels.
    Chart chart(kind.variant, {{22, 18, 0, 20, 16, 14}, {15, 40, 25, 40, 30, 10}});
    chart.hideLegend();
    chart.set(KX_ATTR_SERIES_AXIS, uint16_t{1}, KX_OBJ_DATA_ITEM, 0);
    chart.set(KX_ATTR_SERIES_AXIS, uint16_t{0}, KX_OBJ_DATA_ITEM, 1);
    chart.set(KX_ATTR_SERIES_DATA_LABELS, SeriesWordValue{1, uint16_t{1}});
    chart.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{-11, uint16_t{2}});
    chart.set(KX_ATTR_MARKER_SIZE, int16_t{400});
    for (const auto& [s, c] : {std::pair{int16_t{1}, kFirst}, std::pair{int16_t{0}, kSecond}}) {
      chart.color(s, c);
      chart.seriesLine(s, c, 200);
    }
    RangeValue range{};
    range.mode = 1;
    range.first = 10;
    range.second = 40;
    chart.set(KX_ATTR_Y1_RANGE, range);
    chart.set(KX_ATTR_Y2_RANGE, range);
    ASSERT_EQ(chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{0}), 1);
    chart.set(KX_ATTR_AREA_COLOR, kFill, KX_OBJ_PLOT_FRAME);
    chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1 | 256});
    for (const auto& [width, height] : {std::pair{320, 240}, {800, 600}}) {
      layOut(chart, uint16_t(width), uint16_t(height));
      for (const PictureDevice device : kPictureDevices) {
        const std::string what =
            std::string(kind.name) + " at " + std::to_string(width) + " on " + nameOf(device);
        ASSERT_EQ(chart.set(KX_ATTR_Y2_OFF_SCALE_MODE, uint16_t{0}), 1);
        const Image unset = devicePicture(chart.get(), device, width, height);
        // Y1's colour in the upper half of the picture, where Y1's values at the top of its range stand and
        // Y2's series, under 22, does not reach to change Y1's smoothed edges.
        const int first = pixelsAlong(unset, kFirst, true, 0, height / 2);
        EXPECT_GT(first, 0) << what;
        const uint32_t deviceKind = device == PictureDevice::bitmap  ? KX_DEVICE_BITMAP
                                    : device == PictureDevice::cairo ? KX_DEVICE_CAIRO
                                                                     : KX_DEVICE_SVG;
        const auto labels = [&] {
          std::vector<std::tuple<int, int, int, int>> at;
          for (const DetectedNode& n :
               detectedOn(chart.get(), deviceKind, uint16_t(width), uint16_t(height), {KX_OBJ_DATA_LABEL}))
            if (n.series == 1) at.emplace_back(n.group, n.bounds.left, n.bounds.top, n.bounds.bottom);
          return at;
        };
        const auto firstLabels = labels();
        EXPECT_FALSE(firstLabels.empty()) << what << ": Y1's labels";
        for (const uint16_t mode : {uint16_t{2}, uint16_t{3}}) {
          ASSERT_EQ(chart.set(KX_ATTR_Y2_OFF_SCALE_MODE, mode), 1);
          const Image image = devicePicture(chart.get(), device, width, height);
          EXPECT_EQ(pixelsAlong(image, kFirst, true, 0, height / 2), first)
              << what << ", mode " << mode << ": Y1's series";
          EXPECT_EQ(labels(), firstLabels) << what << ", mode " << mode << ": Y1's labels";
          // Y2's own series stops at the plot's foot.
          ASSERT_GT(pixelsAlong(image, kSecond, true, 0, height), 0) << what;
          EXPECT_LE(bottomRow(image, kSecond), bottomRow(image, kFill) + 1) << what << ", mode " << mode;
        }
      }
    }
  }
}

// The totals of a dual-axis stacked bar chart are cut as their own axis's series are: Y1's stacks, which
// reach the top of Y1's range, kept their totals over the plot with Y2's off-scale mode unset and lost them
// under Y2's mode 2 or 3, the totals being judged under the cut of the last series drawn, Y2's.
TEST_F(OffScaleBands, YTwosModeLeavesYOnesStackTotals) {
  constexpr Rgb kTop{65535, 40000, 0};
  Chart chart(KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_STACKED,
              {{50, 30, 60, 20}, {50, 40, 40, 30}, {10, 20, 30, 15}, {10, 50, 10, 15}});
  chart.hideLegend();
  for (const int16_t s : {0, 1}) chart.set(KX_ATTR_SERIES_AXIS, uint16_t{0}, KX_OBJ_DATA_ITEM, s);
  for (const int16_t s : {2, 3}) chart.set(KX_ATTR_SERIES_AXIS, uint16_t{1}, KX_OBJ_DATA_ITEM, s);
  chart.color(1, kTop);
  RangeValue y1{}, y2{};
  y1.mode = y2.mode = 1;
  y1.second = 100;  // Y1's first and third stacks reach it
  y2.second = 40;   // Y2's second stack, 70, runs past it
  chart.set(KX_ATTR_Y1_RANGE, y1);
  chart.set(KX_ATTR_Y2_RANGE, y2);
  chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1 | 4 | 8});
  // The dark ink over the first group's Y1 stack, whose top series has the colour kTop: its total.
  const auto totalInk = [&](const Image& image) {
    int left = -1, right = -1, top = image.height;
    for (int x = 0; x < image.width; ++x) {
      const int here = pixelsAlong(image, kTop, false, x, x + 1);
      if (here == 0 && left >= 0) break;
      if (here > 0) {
        if (left < 0) left = x;
        right = x;
        for (int y = 0; y < image.height; ++y)
          if (pixelsAlong(image, kTop, true, y, y + 1) > 0) {
            top = std::min(top, y);
            break;
          }
      }
    }
    int ink = 0;
    for (int y = 0; y < top; ++y)
      for (int x = std::max(left, 0); x <= right; ++x)
        if (const Argb p = image.at(x, y); (p >> 24) >= 200 && ((p >> 8) & 255) < 128) ++ink;
    return ink;
  };
  for (const auto& [width, height] : {std::pair{640, 480}, {800, 600}}) {
    for (const PictureDevice device : kPictureDevices) {
      const auto picture = [&](uint16_t mode) {
        EXPECT_EQ(chart.set(KX_ATTR_Y2_OFF_SCALE_MODE, mode), 1);
        layOut(chart, uint16_t(width), uint16_t(height));
        return devicePicture(chart.get(), device, width, height);
      };
      const std::string what = std::to_string(width) + " on " + nameOf(device);
      const int unset = totalInk(picture(0));
      EXPECT_GT(unset, 10) << what;
      for (const uint16_t mode : {uint16_t{2}, uint16_t{3}})
        EXPECT_EQ(totalInk(picture(mode)), unset) << what << ", mode " << mode;
    }
  }
}

}  // namespace
}  // namespace kx::test
