// Gradients with colour stops on the bitmap device, against hand-worked colours and against cairo.
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "bitmap/bitmap_fixture.h"
#include "cairo/cairo_canvas.h"
#include "charts/chart_fixture.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/effect_block.h"
#include "support/device_pictures.h"

namespace kx::test {
namespace {

struct Channels {
  int red, green, blue;
};

Channels channelsOf(Argb pixel) {
  return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

int distance(Channels a, Channels b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Red at 0, white at a half, blue at the end, every stop opaque unless given.
GradientRecord redWhiteBlue(int32_t kind, uint16_t whiteOpacity = 255) {
  GradientRecord g{.kind = kind, .units = KX_GRADIENT_BOX_FRACTIONS, .stopCount = 3};
  AddStopToGradient(&g, 0, 0, 65535, 0, 0, 255);
  AddStopToGradient(&g, 1, KX_GRADIENT_END_POSITION / 2, 65535, 65535, 65535, whiteOpacity);
  AddStopToGradient(&g, 2, KX_GRADIENT_END_POSITION, 0, 0, 65535, 255);
  return g;
}

struct Sample {
  int x, y;
  Channels expected;
};

struct GradientCase {
  const char* name;
  GradientRecord gradient;
  std::vector<Sample> samples;  // hand-worked at the pixel's centre over a black page
};

std::vector<GradientCase> gradientCases() {
  GradientRecord across = redWhiteBlue(KX_GRADIENT_BETWEEN_POINTS);
  across.geometry.linear = {{0, 0.5}, {1, 0.5}};
  GradientRecord down = redWhiteBlue(KX_GRADIENT_AT_ANGLE);
  down.geometry.angle = 270;  // counter-clockwise from the x axis on a page whose y runs down: downwards
  GradientRecord ring = redWhiteBlue(KX_GRADIENT_RADIAL);
  ring.geometry.radial = {.center = {0.5, 0.5}, .focus = {0.5, 0.5}, .radiusX = 0.4, .radiusY = 0.4};
  // The white stop half transparent: between the stops the colour fades to half of white over the page.
  GradientRecord faded = redWhiteBlue(KX_GRADIENT_BETWEEN_POINTS, 128);
  faded.geometry.linear = {{0, 0.5}, {1, 0.5}};
  return {
      // Column 25's centre is at a share of 0.255, 51% of the way from red to white.
      {"across",
       across,
       {{0, 50, {255, 3, 3}},
        {25, 50, {255, 130, 130}},
        {49, 10, {255, 252, 252}},
        {50, 90, {252, 252, 255}},
        {75, 50, {125, 125, 255}},
        {99, 50, {3, 3, 255}}}},
      // The line runs from the top row's edge to the last row's, 99 pixels: row 75's centre is at 0.763.
      {"down", down, {{50, 0, {255, 3, 3}}, {10, 25, {255, 131, 131}}, {90, 75, {121, 121, 255}}}},
      // 40 pixels of radius about (50, 50): the white ring 20 from the centre, blue from 40 on.
      {"radial",
       ring,
       {{50, 50, {255, 9, 9}},
        {69, 50, {255, 249, 249}},
        {70, 50, {249, 249, 255}},
        {50, 30, {255, 249, 249}},
        {95, 50, {0, 0, 255}},
        {0, 0, {0, 0, 255}}}},
      {"translucent stop", faded, {{0, 50, {255, 3, 3}}, {50, 50, {127, 127, 129}}, {99, 50, {3, 3, 255}}}},
  };
}

class StopGradients : public BitmapDeviceTest {
 protected:
  Image onBitmap(const GradientRecord& gradient) {
    EffectBlock block{};
    AreaInst area = solidArea(0, 255, 0);
    area.color.effect = &block;
    EXPECT_EQ(SetAreaGradient(&area, &gradient), E00_OK);
    const AreaInst black = solidArea(0, 0, 0);
    return drawn([&](DrawEnv& env) {
      DrawRectDevice(&env, &black, nullptr, 0, 0, kSide - 1, kSide - 1, KX_OBJ_NONE, 0, 0, nullptr, 0);
      DrawRectDevice(&env, &area, nullptr, 0, 0, kSide - 1, kSide - 1, KX_OBJ_NONE, 0, 0, nullptr, 0);
    });
  }
  static Image onCairo(const GradientRecord& gradient) {
    EffectBlock block{};
    AreaInst area = plainArea(0, 65535, 0);
    area.color.effect = &block;
    EXPECT_EQ(SetAreaGradient(&area, &gradient), E00_OK);
    const AreaInst black = plainArea(0, 0, 0);
    CairoCanvas canvas(kSide, kSide);
    DrawRectDevice(canvas.env(), &black, nullptr, 0, 0, kSide - 1, kSide - 1, KX_OBJ_NONE, 0, 0, nullptr, 0);
    DrawRectDevice(canvas.env(), &area, nullptr, 0, 0, kSide - 1, kSide - 1, KX_OBJ_NONE, 0, 0, nullptr, 0);
    return canvas.image();
  }
};

TEST_F(StopGradients, TheBitmapDeviceRunsFromStopToStopAsCairoDoes) {
  for (const GradientCase& c : gradientCases()) {
    SCOPED_TRACE(c.name);
    const Image bitmap = onBitmap(c.gradient);
    ASSERT_EQ(bitmap.width, kSide);
    for (const Sample& s : c.samples) {
      const Channels seen = channelsOf(bitmap.at(s.x, s.y));
      EXPECT_LE(distance(seen, s.expected), 2)
          << s.x << ", " << s.y << ": " << seen.red << " " << seen.green << " " << seen.blue;
    }
    const Image cairo = onCairo(c.gradient);
    ASSERT_EQ(cairo.width, kSide);
    int worst = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x)
        worst = std::max(worst, distance(channelsOf(bitmap.at(x, y)), channelsOf(cairo.at(x, y))));
    }
    EXPECT_LE(worst, 4);
  }
}

// A gradient without stops paints nothing, as on cairo; a kind no gradient has takes the area's colour.
TEST_F(StopGradients, NoStopsPaintNothingAndAnUnknownKindFillsPlain) {
  GradientRecord none = redWhiteBlue(KX_GRADIENT_BETWEEN_POINTS);
  none.stopCount = 0;
  none.geometry.linear = {{0, 0}, {1, 0}};
  EXPECT_EQ(countPixels(onBitmap(none), argb(0, 0, 0)), kSide * kSide);
  GradientRecord unknown = redWhiteBlue(7);
  EXPECT_EQ(countPixels(onBitmap(unknown), argb(0, 255, 0)), kSide * kSide);
}

// The shaded bezels of the dial and bar gauges, exported as a host exports them: the bitmap picture shades
// the ring through many greys (a palette picture holds 32 steps of a gradient), where it was one flat grey.
TEST(StopGradientGauges, ShadedBezelsShadeOnTheBitmapDevice) {
  InitQRVLIB();
  for (const int16_t style : {int16_t{6}, int16_t{5}}) {  // the shaded dial and the bar
    Chart chart(KX_VARIANT_GAUGE, {{50}});
    chart.set(KX_ATTR_GAUGE_STYLE, style);
    chart.set(KX_ATTR_GAUGE_BEZEL_STYLE, uint32_t{5});
    const auto bezelGreys = [&](PictureDevice device) {
      const Image image = devicePicture(chart.get(), device, 400, 300);
      std::set<Argb> greys;
      for (const Argb pixel : image.pixels) {
        const Channels c = channelsOf(pixel);
        // The bezel's grey of 0xBB moved towards black and white; text and ticks are black, the page white.
        if (c.red == c.green && c.green == c.blue && c.red > 60 && c.red < 245) greys.insert(pixel);
      }
      return greys.size();
    };
    const size_t bitmap = bezelGreys(PictureDevice::bitmap), cairo = bezelGreys(PictureDevice::cairo);
    EXPECT_GT(bitmap, 20u) << style;
    EXPECT_GT(cairo, 20u) << style;
  }
  FiniQRVLIB();
}

}  // namespace
}  // namespace kx::test
