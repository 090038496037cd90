// The bands by which labels give way, against what each device draws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "kxsdk/device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_aliases.h"
#include "kxsdk/geometry.h"
#include "kxsdk/instances.h"
#include "kxsdk/library.h"
#include "kxsdk/results.h"
#include "kxsdk/settings.h"

namespace kx {
namespace {

// Where labels give way, the narrow letters are judged narrower than the other small letters, but never
// narrower than a device sets them: a raster device rounds the font to whole pixels and hints each letter to
// whole pixels, so that at 8.5 pixels an "I" stands 3 pixels wide and a bold "r" 4, where the faces draw
// them 2.4 and 3.3 wide. A run of one letter, as each device measures it less the letter alone, advances no
// further than the band it is judged by, at every height from 6 to 40 pixels, upright and bold. Fonts are
// taken in steps of a 64th of a pixel, which meet each height at which a device rounds its font up to the
// next whole pixel.
TEST(NominalText, NarrowLettersAreJudgedNoNarrowerThanAnyDeviceSetsThem) {
  InitQRVLIB();
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  GloSetTrueTypeMode(1);
  char face[] = "LiberationSans-Regular.ttf";
  struct Device {
    uint32_t kind, format;
    const char* name;
  };
  const Device devices[] = {{KX_DEVICE_BITMAP, KX_OUTPUT_PNG, "bitmap"},
                            {KX_DEVICE_CAIRO, KX_OUTPUT_PNG, "cairo"},
                            {KX_DEVICE_SVG, KX_OUTPUT_SVG, "svg"}};
  constexpr int kRun = 20;
  std::string faults;
  for (const Device& d : devices) {
    DrawEnv* env = kx_AllocDevice(d.kind);
    ASSERT_NE(env, nullptr);
    // Low, so that a virtual unit of height is a small part of a pixel; wide, for the run.
    ASSERT_EQ(kx_SetSize(env, 2000, 240), E00_OK);
    ASSERT_EQ(kx_SetOutputFormat(env, d.format), E00_OK);
    DESetDrawMode(env, KX_MODE_DRAW);
    ASSERT_EQ(kx_DrawBegin(env), E00_OK);
    for (const uint16_t style : {uint16_t{0}, uint16_t{KX_FONT_BOLD}})
      for (const char letter : std::string("Iijlftr")) {
        int widestAt = 0;
        double widest = 0;
        for (int step = 6 * 64; step <= 40 * 64; ++step) {
          FontInst font{.size = int16_t(std::ceil(step / 64.0 * 32766 / 240)), .style = style};
          font.faceName = face;
          const std::string one(1, letter), run(kRun + 1, letter);
          int32_t alone = 0, drawn = 0, height = 0;
          ASSERT_EQ(Get2DTextSize(env, &font, one.c_str(), 0, 0, &alone, &height), E00_OK);
          ASSERT_EQ(Get2DTextSize(env, &font, run.c_str(), 0, 0, &drawn, &height), E00_OK);
          ASSERT_GT(drawn, alone);
          const double shared =
              2 * halfNominalLength(inkedAdvances(std::string(kRun, letter).c_str()), nominalEm(env, font));
          if (drawn - alone > shared && drawn - alone - shared > widest)
            widest = drawn - alone - shared, widestAt = step;
        }
        if (widestAt)
          faults += std::string("\n") + d.name + (style ? " bold" : "") + " '" + letter + "' at " +
                    std::to_string(widestAt / 64.0) + " px: " + std::to_string(widest) +
                    " px past the band of " + std::to_string(kRun);
      }
    kx_DrawEnd(env);
    kx_FreeDevice(env);
  }
  FiniQRVLIB();
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace kx
