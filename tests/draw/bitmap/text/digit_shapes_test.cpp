// Small digits on the bitmap device keep the shapes that tell them apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../../cairo/cairo_canvas.h"
#include "../bitmap_fixture.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_aliases.h"
#include "kxsdk/library.h"
#include "kxsdk/settings.h"

namespace kx::test {
namespace {

constexpr const char* kCharacters = "0123456789-.%KMe";
constexpr int kCharacterCount = 16;
constexpr int kCell = 24;  // Pixels between the characters, and the side of the square cut round each.
constexpr int kWidth = kCell * (kCharacterCount + 1), kHeight = 2 * kCell;
constexpr int kFine = 8;  // How many times as large the outlines are drawn.

// How much of each pixel of a square the ink covers, 0 to 1, from the page's colour or from the alpha.
struct Cover {
  int side = 0;
  std::vector<double> values;
  explicit Cover(int s = 0) : side(s), values(size_t(s) * s, 0.0) {}
  double& at(int x, int y) { return values[size_t(y) * side + x]; }
  double at(int x, int y) const {
    return x >= 0 && y >= 0 && x < side && y < side ? values[size_t(y) * side + x] : 0.0;
  }
};

double coverOf(Argb pixel, bool clearPage) {
  if (clearPage) return alphaOf(pixel) / 255.0;
  const double light = (redOf(pixel) + greenOf(pixel) + blueOf(pixel)) / 3.0;
  return 1 - light / 255.0;
}

// The column at which a character's label starts, on a page `scale` times as large.
int originOf(int character, int scale = 1) { return (kCell / 2 + character * kCell) * scale; }

// The squares round the characters drawn kCell pixels apart, each from a third of a cell before its label
// starts, as the devices set a small glyph a few pixels apart; on a page `scale` times as large, the
// squares are as much larger.
std::vector<Cover> cellsOf(const Image& image, bool clearPage, int scale = 1) {
  std::vector<Cover> cells(kCharacterCount, Cover(kCell * scale));
  for (int c = 0; c < kCharacterCount; ++c)
    for (int y = 0; y < kCell * scale; ++y)
      for (int x = 0; x < kCell * scale; ++x)
        cells[c].at(x, y) =
            coverOf(image.at(originOf(c, scale) - kCell / 3 * scale + x, kCell / 2 * scale + y), clearPage);
  return cells;
}

// The centre of a cover's ink, from the pixels' centres.
std::array<double, 2> centreOf(const Cover& cover) {
  double sum = 0, sx = 0, sy = 0;
  for (int y = 0; y < cover.side; ++y)
    for (int x = 0; x < cover.side; ++x) {
      const double v = cover.at(x, y);
      sum += v, sx += v * (x + 0.5), sy += v * (y + 0.5);
    }
  return sum > 0 ? std::array{sx / sum, sy / sum} : std::array{0.0, 0.0};
}

// The cover smoothed over each pixel's neighbours, so that ink half a pixel off weighs as nearly the same.
// How dark the ink is counts: a stroke inked where the outline has none is what turns a "5" into a "6".
Cover smoothed(const Cover& cover) {
  Cover out(cover.side);
  for (int y = 0; y < cover.side; ++y)
    for (int x = 0; x < cover.side; ++x) {
      double sum = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) sum += cover.at(x + dx, y + dy) * (dx ? 1 : 2) * (dy ? 1 : 2);
      out.at(x, y) = sum / 16;
    }
  return out;
}

// A character's outline at the size, from its drawing kFine times as large, taken to pixels of the size
// with its ink's centre across where the drawn character has its own, and `lower` fine pixels down: what its
// outline covers of each pixel when it stands where the drawn one stands on the same line.
Cover outlineAt(const Cover& fine, double across, int lower) {
  const int dx = int(std::lround(centreOf(fine)[0] - across * kFine)), dy = lower;
  Cover cover(kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      double sum = 0;
      for (int fy = 0; fy < kFine; ++fy)
        for (int fx = 0; fx < kFine; ++fx) sum += fine.at(x * kFine + fx + dx, y * kFine + fy + dy);
      cover.at(x, y) = sum / (kFine * kFine);
    }
  return cover;
}

// The sum of the squared differences of two smoothed covers.
double distance(const Cover& a, const Cover& b) {
  double sum = 0;
  for (size_t i = 0; i < a.values.size(); ++i)
    sum += (a.values[i] - b.values[i]) * (a.values[i] - b.values[i]);
  return sum;
}

struct Size {
  int pixels;
  bool bold;
};

class DigitShapes : public BitmapDeviceTest {
 protected:
  DigitShapes() {
    InitQRVLIB();
    DevBmp_SetSize(device, kWidth, kHeight);
  }
  ~DigitShapes() override { FiniQRVLIB(); }

  // Each character as its own label, left-aligned at its cell's origin, on a page `scale` times as large.
  template <typename Draw>
  static void drawEach(DrawEnv* env, int scale, Draw&& draw) {
    for (int c = 0; c < kCharacterCount; ++c) {
      const char text[2] = {kCharacters[c], 0};
      Point16 corner{int16_t(originOf(c, scale)), int16_t((kCell + kCell / 4) * scale)};
      dvPoint16(env, &corner);
      const Box where{corner.x, corner.y, corner.x, corner.y};
      draw(where, text);
    }
  }

  std::vector<Cover> onBitmap(const Size& size, bool trueColour, bool clearPage) {
    DevBmp_SetUseRGBpalette(device, trueColour ? 1 : 0);
    DevBmp_SetBackgroundTransparency(device, clearPage ? 3 : 0);
    FontInst font{.color = plainColor(0, 0, 0), .size = dvScaleHeight(device, int16_t(size.pixels))};
    font.style = size.bold ? KX_FONT_BOLD : 0;
    font.vAlign = KX_TEXT_BOTTOM;
    const Image image = drawn([&](DrawEnv& env) {
      drawEach(&env, 1, [&](const Box& where, const char* text) {
        EXPECT_EQ(DevBmp_DrawLabel(&env, &font, &where, text, 1, 0, 0, nullptr, 0), 0);
      });
    });
    return cellsOf(image, clearPage);
  }

  // The characters as cairo draws them kFine times as large, where its fitting of the outline to the pixel
  // grid moves an edge by a small part of a pixel of the size.
  static std::vector<Cover> outlines(const Size& size) {
    CairoCanvas canvas(kWidth * kFine, kHeight * kFine);
    FontInst* font = AllocFontInst();
    font->size = dvScaleHeight(canvas.env(), int16_t(size.pixels * kFine));
    font->style = size.bold ? KX_FONT_BOLD : 0;
    font->vAlign = KX_TEXT_BOTTOM;
    drawEach(canvas.env(), kFine, [&](const Box& where, const char* text) {
      EXPECT_EQ(DrawLabel(canvas.env(), font, &where, text, 1, 0, 0, nullptr, 0), E00_OK);
    });
    FreeFontInst(font);
    return cellsOf(canvas.image(), true, kFine);
  }
};

// At every size that the layout gives a scale's numbers from 320 by 240 to 1600 by 1200, plain and bold, on
// an opaque and a clear page, each character that the bitmap inks lies nearer its own outline than any other
// character's outline set where it stands. The face's hinting had filled the lower left of a "5" of 7 or 8
// pixels, which read "6", and inked a "3", "6" or "9" of 7 pixels, and a "6" of 9, nearer an "8".
TEST_F(DigitShapes, EachSmallDigitLiesNearestItsOwnOutline) {
  for (int pixels = 5; pixels <= 14; ++pixels)
    for (const bool bold : {false, true}) {
      const Size size{pixels, bold};
      // The bitmap draws a bold text in the bold face's own file, as cairo finds the family's bold face.
      GloSetDefaultFontName(bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf");
      const std::vector<Cover> fine = outlines(size);
      for (const auto& [trueColour, clearPage] : {std::pair{false, false}, {true, false}, {true, true}}) {
        const std::vector<Cover> cells = onBitmap(size, trueColour, clearPage);
        // The two devices may set the line a pixel apart: the outlines are lowered by the median of the
        // characters' offsets, so that a "." stays on the line and a "-" above it.
        std::vector<double> offsets;
        offsets.reserve(kCharacterCount);
        for (int c = 0; c < kCharacterCount; ++c)
          offsets.push_back(centreOf(fine[c])[1] - centreOf(cells[c])[1] * kFine);
        std::nth_element(offsets.begin(), offsets.begin() + kCharacterCount / 2, offsets.end());
        const int lower = int(std::lround(offsets[kCharacterCount / 2]));
        for (int c = 0; c < kCharacterCount; ++c) {
          const double across = centreOf(cells[c])[0];
          const Cover ink = smoothed(cells[c]);
          const double own = distance(ink, smoothed(outlineAt(fine[c], across, lower)));
          for (int other = 0; other < kCharacterCount; ++other) {
            if (other == c) continue;
            EXPECT_LT(own, distance(ink, smoothed(outlineAt(fine[other], across, lower))))
                << "a bitmap '" << kCharacters[c] << "' of " << pixels << " pixels" << (bold ? ", bold," : "")
                << (trueColour ? "" : " of 256 colours") << (clearPage ? " on a clear page" : "")
                << " reads as a '" << kCharacters[other] << "'";
          }
        }
      }
    }
}

}  // namespace
}  // namespace kx::test
