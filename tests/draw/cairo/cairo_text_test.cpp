// Labels on the cairo device: where their ink lands, and what the measures say.
#include <gtest/gtest.h>

#include "cairo_canvas.h"
#include "graph/graph.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_aliases.h"
#include "kxsdk/geometry.h"
#include "kxsdk/library.h"

namespace kx::test {
namespace {

struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  double centreX() const { return (left + right + 1) / 2.0; }
  double centreY() const { return (top + bottom + 1) / 2.0; }
};

Ink inkOf(const Image& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (alphaOf(image.at(x, y)) < 64) continue;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

class CairoText : public ::testing::Test {
 protected:
  void SetUp() override { font_->size = 2400; }
  void TearDown() override { FreeFontInst(font_); }

  Ink drawn(const char* text, uint16_t orientation) {
    CairoCanvas canvas(400, 400);
    font_->orientation = orientation;
    EXPECT_EQ(DrawLabel(canvas.env(), font_, &box_, text, 1, 0, 0, nullptr, 0), E00_OK);
    return inkOf(canvas.image());
  }

  FontInst* font_ = AllocFontInst();
  const Box box_{-8000, 4000, 8000, -4000};  // 100 to 300 across, 150 to 250 down
};

TEST_F(CairoText, ACentredLabelIsCentredAndTurnsAboutItsBox) {
  font_->hAlign = KX_TEXT_CENTER;
  font_->vAlign = KX_TEXT_MIDDLE;
  const Ink level = drawn("Sample", KX_TEXT_LEVEL);
  ASSERT_GT(level.width(), 20);
  EXPECT_NEAR(level.centreX(), 200, 2);
  const Ink turned = drawn("Sample", KX_TEXT_TURNED_90);
  EXPECT_NEAR(turned.width(), level.height(), 2);
  EXPECT_NEAR(turned.height(), level.width(), 2);
  // An alignment word that names no position counts as the left.
  font_->hAlign = 7;
  font_->orientation = KX_TEXT_LEVEL;
  const Ink left = drawn("Sample", KX_TEXT_LEVEL);
  EXPECT_NEAR(left.left, 100, 3);
}

TEST_F(CairoText, TheGraphsAntialiasingAttributeSmoothsTextOrNot) {
  const CHandle<Graph, FreeGraphPtr> graph(AllocGraphPtr());
  uint16_t word = 0;
  ASSERT_EQ(GetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, -3, -3, KX_ATTR_TEXT_ANTIALIASING, &word),
            1);
  EXPECT_EQ(word, 2);
  // The pixels that the ink only partly covers; none without smoothing.
  const auto greyPixels = [&](uint16_t setting) {
    EXPECT_EQ(
        SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, -3, -3, KX_ATTR_TEXT_ANTIALIASING, &setting),
        1);
    CairoCanvas canvas(400, 400);
    EXPECT_EQ(DESetGraphData(canvas.env(), graph.get()), E00_OK);
    EXPECT_EQ(DrawLabel(canvas.env(), font_, &box_, "Sample", 1, 0, 0, nullptr, 0), E00_OK);
    int grey = 0;
    for (const Argb pixel : canvas.image().pixels) grey += alphaOf(pixel) != 0 && alphaOf(pixel) != 255;
    return grey;
  };
  EXPECT_EQ(greyPixels(0), 0);
  EXPECT_GT(greyPixels(1), 20);
  EXPECT_GT(greyPixels(2), 20);
}

TEST_F(CairoText, MeasuresTakeTheWidestLineAndOneLineHeight) {
  CairoCanvas canvas(400, 400);
  uint16_t width = 0, height = 0;
  ASSERT_EQ(GetStringDimensions(canvas.env(), font_, "MMMM", &width, &height), E00_OK);
  const uint16_t lineHeight = GetFontMetricHeight(canvas.env());
  EXPECT_GT(width, 20);
  EXPECT_GE(height, lineHeight);
  uint16_t twoWidth = 0, twoHeight = 0;
  ASSERT_EQ(GetStringDimensions(canvas.env(), font_, "ii\nMMMM", &twoWidth, &twoHeight), E00_OK);
  EXPECT_EQ(twoWidth, width);
  EXPECT_EQ(twoHeight, height);
  int32_t wide = 0, tall = 0;
  // Split lines are as wide as their characters' advances, which hold their ink.
  ASSERT_EQ(Get2DTextSize(canvas.env(), font_, "ii\nMMMM\nii", 0, 0, &wide, &tall), E00_OK);
  EXPECT_GE(wide, width);
  EXPECT_LE(wide, width * 1.2);
  EXPECT_EQ(tall, 3 * height);
  // What is not UTF-8 as the other devices read it, or what cairo refuses, is measured as the replacement
  // characters that the other devices show.
  struct Replaced {
    const char* text;
    const char* shown;
  };
  for (const Replaced r : {Replaced{"\xF0\x9F\x98\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                           Replaced{"a\xEF\xB7\x90"
                                    "b",
                                    "a\uFFFDb"},
                           Replaced{"\x80M", "\uFFFDM"}, Replaced{"M\xE9M", "M\u00E9M"}}) {
    SCOPED_TRACE(r.shown);
    uint16_t shownWidth = 0, shownHeight = 0;
    int32_t shownWide = 0, shownTall = 0;
    ASSERT_EQ(GetStringDimensions(canvas.env(), font_, r.shown, &shownWidth, &shownHeight), E00_OK);
    ASSERT_EQ(Get2DTextSize(canvas.env(), font_, r.shown, 0, 0, &shownWide, &shownTall), E00_OK);
    ASSERT_GT(shownWidth, 0);
    EXPECT_EQ(GetStringDimensions(canvas.env(), font_, r.text, &width, &height), E00_OK);
    EXPECT_EQ(width, shownWidth);
    EXPECT_EQ(height, shownHeight);
    EXPECT_EQ(Get2DTextSize(canvas.env(), font_, r.text, 0, 0, &wide, &tall), E00_OK);
    EXPECT_EQ(wide, shownWide);
    EXPECT_EQ(tall, shownTall);
    EXPECT_EQ(DrawLabel(canvas.env(), font_, &box_, r.text, 1, 0, 0, nullptr, 0), E00_OK);
  }
  EXPECT_EQ(DevBmc_Get2DTextSize(canvas.env(), font_, nullptr, 0, 0, 1, &wide, &tall), E00_NO_DATA);
  // A size below a pixel is drawn at one in a face that the raster device finds too; where it finds none and
  // draws its built-in font, as large as that font.
  font_->size = 1;
  EXPECT_EQ(SetFont(canvas.env(), font_, 0, 0), E00_OK);
  EXPECT_GE(GetFontMetricHeight(canvas.env()), 7);
  InitQRVLIB();
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  EXPECT_EQ(SetFont(canvas.env(), font_, 0, 0), E00_OK);
  EXPECT_LE(GetFontMetricHeight(canvas.env()), 3);
  FiniQRVLIB();
  EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS);
}

TEST_F(CairoText, WrappingBreaksAfterBlanksAtTheWidth) {
  CairoCanvas canvas(400, 400);
  uint16_t wordWidth = 0, height = 0;
  ASSERT_EQ(GetStringDimensions(canvas.env(), font_, "Wide", &wordWidth, &height), E00_OK);
  int32_t wide = 0, tall = 0;
  ASSERT_EQ(Get2DTextSize(canvas.env(), font_, "Wide Wide", wordWidth + 10, 1, &wide, &tall), E00_OK);
  // The widest line, which may be a little wider than the ink for the box to hold it on every device.
  EXPECT_LT(wide, 2 * wordWidth);
  EXPECT_EQ(tall, 2 * height);
  ASSERT_EQ(Get2DTextSize(canvas.env(), font_, "Wide Wide", wordWidth + 10, 0, &wide, &tall), E00_OK);
  EXPECT_GT(wide, 2 * wordWidth);
  EXPECT_EQ(tall, height);

  // A placement with its wrap flag set breaks at its box; without the flag the line overflows.
  const auto inkWith = [&](uint16_t wrap) {
    CairoCanvas drawn(400, 400);
    LabelPlacement placement{{200, 200}, {100, 100, 100 + wordWidth + 10, 300}, wrap, 0};
    EXPECT_EQ(DrawLabel(drawn.env(), font_, nullptr, "Wide Wide", 1, 0, 0, &placement, sizeof placement),
              E00_OK);
    return inkOf(drawn.image());
  };
  const Ink wrapped = inkWith(1), single = inkWith(0);
  EXPECT_GT(wrapped.height(), single.height() + height / 2);
  EXPECT_LT(wrapped.width(), single.width() / 2 + 4);
}

TEST_F(CairoText, UnderlinesRunUnderTheInk) {
  // Capitals have no descenders: the line lies below all their ink.
  const Ink plain = drawn("SAMPLE", KX_TEXT_LEVEL);
  font_->style = KX_FONT_UNDERLINE;
  const Ink underlined = drawn("SAMPLE", KX_TEXT_LEVEL);
  EXPECT_GT(underlined.bottom, plain.bottom);
  EXPECT_NEAR(underlined.width(), plain.width(), 3);
  font_->style = KX_FONT_STRIKE_OUT;
  const Ink struck = drawn("SAMPLE", KX_TEXT_LEVEL);
  EXPECT_EQ(struck.bottom, plain.bottom);
}

}  // namespace
}  // namespace kx::test
