// A sheet of every primitive, fill and dash, written where a developer can look at it.
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <set>

#include "bitmap_fixture.h"
#include "kxsdk/objects.h"

namespace kx::test {
namespace {

// Paints one large picture in horizontal bands, with fills at the top, then shapes, then pies with
// depth, and lines at the bottom, and saves it as a PNG in the test's temporary directory. The
// device gets its size, background and smoothing first; a Sheet is then made inside the export
// callback and its four methods paint one band each, in positions given as pixels. The checks on
// the decoded image are coarse, its width and its number of colours, as the picture is meant for
// the eye.
constexpr int kSheetWidth = 640, kSheetHeight = 480;

// Keeps a reference to the environment, so it must not outlive the callback that received it.
class Sheet {
 public:
  explicit Sheet(DrawEnv& env) : env_(env) {}

  Point16 at(int x, int y) const {
    Point16 point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    dvPoint16(&env_, &point);
    return point;
  }
  Rect box(int left, int top, int right, int bottom) const {
    const Point16 a = at(left, top), b = at(right, bottom);
    return {a.x, a.y, b.x, b.y};
  }
  // Angles start at the right end and run counter-clockwise. Virtual y grows upwards, so top minus
  // bottom is positive: 0 degrees gives the middle of the right side, and 90 gives (top + bottom)
  // / 2 + (top - bottom) / 2 = top.
  Point rim(const Rect& box, double degrees) const {
    const double rx = (box.right - box.left) / 2.0, ry = (box.top - box.bottom) / 2.0;
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<int32_t>(std::lround((box.left + box.right) / 2.0 + rx * std::cos(radians))),
            static_cast<int32_t>(std::lround((box.top + box.bottom) / 2.0 + ry * std::sin(radians)))};
  }

  void fills() {
    const LineInst black = solidLine(0, 0, 0);
    int x = 10;
    // Each cell covers 41 pixels, both edges included, and the next starts 48 further on, leaving
    // 7 between them. The 13 cells end at 10 + 12 * 48 + 40 = 626, within the width of 640; a
    // fifteenth would not fit.
    const auto cell = [&](const AreaInst& area) {
      DrawRectDevice(&env_, &area, &black, wrap16(x), 10, wrap16(x + 40), 50, KX_OBJ_NONE, 0, 0, nullptr, 0);
      x += 48;
    };
    cell(solidArea(200, 30, 30));
    for (int16_t pattern : {1, 5, 12, 23, 37, -44, 60}) {
      AreaInst hatched = solidArea(20, 20, 160);
      hatched.pattern = pattern;
      hatched.patternBackground = {65535, 60000, 30000};
      cell(hatched);
    }
    for (int i = 0; i < 4; ++i) {
      effects_[i] = {.headerKind = 1, .entryCount = 1};
      AreaInst area = solidArea(0, 0, 0);
      area.color.kind = KX_COLOR_EFFECT;
      area.color.effect = &effects_[i];
      EffectEntry& entry = effects_[i].entries[0];
      // Cell 0 is the preset gradient; cells 1 to 3 are angled ones, at 0 degrees, at 45, and at
      // 45 with style 9.
      if (i == 0) {
        entry.kind = KX_EFFECT_PRESET_GRADIENT;
        entry.settings.preset = {.from = {65535, 0, 0}, .to = {0, 0, 65535}, .direction = 2};
      } else {
        entry.kind = KX_EFFECT_ANGLED_GRADIENT;
        entry.settings.angled = {.from = {0, 40000, 0},
                                 .to = {65535, 65535, 65535},
                                 .centerX = 50,
                                 .centerY = 50,
                                 .angle = static_cast<int16_t>(i == 1 ? 0 : 45),
                                 .style = static_cast<int16_t>(i == 3 ? 9 : 1)};
      }
      cell(area);
    }
    const AreaInst under = solidArea(0, 0, 0);
    // Drawn without cell(), so x does not move on and the translucent white that follows lands on
    // this black square and shows the mixing.
    DrawRectDevice(&env_, &under, nullptr, wrap16(x), 10, wrap16(x + 40), 50, KX_OBJ_NONE, 0, 0, nullptr, 0);
    cell(solidArea(255, 255, 255, 128));
  }

  void shapes() {
    const LineInst outline = solidLine(0, 0, 0, 300);
    const AreaInst orange = solidArea(240, 140, 20), teal = solidArea(20, 150, 150);
    const Rect ellipse = box(10, 70, 110, 130);
    DrawEllipse(&env_, &orange, &outline, wrap16(ellipse.left), wrap16(ellipse.top), wrap16(ellipse.right),
                wrap16(ellipse.bottom), KX_OBJ_NONE, 0, 0, nullptr, 0);
    const Point16 star[] = {at(170, 70),  at(182, 105), at(220, 105), at(190, 125), at(200, 160),
                            at(170, 138), at(140, 160), at(150, 125), at(120, 105), at(158, 105)};
    DrawPolygon(&env_, &teal, &outline, nullptr, std::size(star), star, KX_OBJ_NONE, 0, 0, nullptr, 0, 0);
    const Rect rounded = box(240, 70, 320, 130);
    DrawRoundedRect(&env_, &teal, &outline, &rounded, 10, 10, KX_OBJ_NONE, 0, 0, nullptr, 0);

    // A pie and a ring of five slices.
    const int shares[] = {0, 36, 108, 180, 252, 360};
    for (const auto& [left, percent] : {std::pair{340, 100}, std::pair{460, 50}}) {
      const Rect pie = box(left, 60, left + 110, 170);
      for (int i = 0; i < 5; ++i) {
        const AreaInst area = solidArea(60 * i, 200 - 30 * i, 120);
        // Six bounds make five slices, of 36, 72, 72, 72 and 108 degrees. Neighbours meet without
        // a gap, because the end of one and the start of the next are rounded from the same angle.
        const Point start = rim(pie, shares[i]), end = rim(pie, shares[i + 1]);
        DrawSlice(&env_, &area, &outline, &pie, &start, &end, wrap16(percent), KX_OBJ_NONE, 0, 0, nullptr, 0);
      }
    }
  }

  // A pie with depth: the crust in front, the flat sides of a slice pulled out, and the wall of a hole.
  void depth() {
    const LineInst outline = solidLine(0, 0, 0);
    const AreaInst side = solidArea(150, 40, 40), top = solidArea(230, 90, 90), wall = solidArea(90, 90, 200);
    const int16_t oblique = -1;
    for (const auto& [left, extra] :
         {std::pair{10, static_cast<const int16_t*>(nullptr)}, std::pair{170, &oblique}}) {
      const Rect pie = box(left, 200, left + 140, 280);
      // Smooth crusts always take their depth up and to the right, so they show from 315 to 135 degrees.
      const Point start = rim(pie, extra ? 300 : 200), end = rim(pie, extra ? 140 : 340);
      const Point faceStart = rim(pie, 20), faceEnd = rim(pie, 120);
      // The size in bytes of the one 16-bit value that extra points to, or 0 when there is none.
      const uint16_t size = extra ? 2 : 0;
      // Later drawing covers earlier, so the crust goes first, then the two flat sides at 20 and
      // 120 degrees, and last the top that spans the same two angles and hides their upper edges.
      DrawSliceCrust(&env_, &side, &outline, &pie, &start, &end, 3000, 100, KX_OBJ_NONE, 0, 0, extra, size);
      DrawSliceFace(&env_, &side, &outline, &pie, &faceStart, 3000, 100, KX_OBJ_NONE, 0, 0, extra, size);
      DrawSliceFace(&env_, &side, &outline, &pie, &faceEnd, 3000, 100, KX_OBJ_NONE, 0, 0, extra, size);
      DrawSlice(&env_, &top, &outline, &pie, &faceStart, &faceEnd, 100, KX_OBJ_NONE, 0, 0, nullptr, 0);
    }
    const Rect ring = box(340, 200, 480, 280);
    const Point start = rim(ring, 20), end = rim(ring, 160);
    // The far wall of the hole shows when the depth runs down, the near one when it runs up and to the right.
    DrawSliceRing(&env_, &wall, &outline, &ring, &start, &end, 3000, 50, KX_OBJ_NONE, 0, 0, nullptr, 0);
    const Point nearStart = rim(ring, 200), nearEnd = rim(ring, 340);
    DrawSliceRing(&env_, &wall, &outline, &ring, &nearStart, &nearEnd, 3000, 50, KX_OBJ_NONE, 0, 0, &oblique,
                  sizeof oblique);
    DrawSlice(&env_, &top, &outline, &ring, &start, &start, 50, KX_OBJ_NONE, 0, 0, nullptr, 0);
  }

  void lines() {
    // Styles 0 to 7 are drawn at width 0 and 8 to 15 at width 200, in rows 8 pixels apart from 320
    // down to 440.
    for (int16_t style = 0; style < 16; ++style) {
      LineInst line = solidLine(0, 0, 0, style < 8 ? 0 : 200);
      line.dashStyle = wrap<uint16_t>(style);
      const int y = 320 + 8 * style;
      DrawLine(&env_, &line, at(10, y).x, at(10, y).y, at(300, y).x, at(300, y).y, KX_OBJ_NONE, 0, 0, nullptr,
               0);
    }
    // The same thick line three times, differing in its ends; the drop of 15 pixels over 260 shows
    // how the ends follow a slanted line.
    for (const auto& [cap, y] :
         {std::pair{KX_CAP_BUTT, 330}, std::pair{KX_CAP_ROUND, 360}, std::pair{KX_CAP_SQUARE, 390}}) {
      LineInst line = solidLine(200, 0, 100, 1500);
      line.endStyle = static_cast<uint16_t>(cap);
      DrawLine(&env_, &line, at(340, y).x, at(340, y).y, at(600, y + 15).x, at(600, y + 15).y, KX_OBJ_NONE, 0,
               0, nullptr, 0);
    }
    LineInst dashed = solidLine(0, 100, 0, 300);
    dashed.dashStyle = 3;
    const Point16 zigzag[] = {at(340, 420), at(380, 460), at(420, 420),
                              at(460, 460), at(500, 420), at(540, 460)};
    DrawPolyline(&env_, nullptr, &dashed, nullptr, std::size(zigzag), zigzag, KX_OBJ_NONE, 0, 0, nullptr, 0);
  }

 private:
  DrawEnv& env_;
  // One block for each gradient cell, since the areas point into this array; as members the blocks
  // last as long as the sheet itself.
  EffectBlock effects_[4]{};
};

class BitmapSheet : public BitmapDeviceTest, public testing::WithParamInterface<uint16_t> {};

TEST_P(BitmapSheet, DrawsEveryPrimitiveFillAndDash) {
  // Size, background and smoothing are set before the export starts, as the sheet's pixel
  // positions are converted through the environment of that drawing.
  DevBmp_SetSize(device, kSheetWidth, kSheetHeight);
  DevBmp_SetBackgroundTransparency(device, 0);
  DevBmp_SetAntialiasing(device, GetParam());
  const Bytes png = exported([](DrawEnv& env) {
    Sheet sheet(env);
    sheet.fills();
    sheet.shapes();
    sheet.depth();
    sheet.lines();
  });
  const Image image = decodeImage(png);
  ASSERT_EQ(image.width, kSheetWidth);
  // A blank or nearly blank sheet has a handful of colours; the gradients alone should bring in
  // far more than 40.
  EXPECT_GT(std::set<Argb>(image.pixels.begin(), image.pixels.end()).size(), 40u);
  // The name depends on the parameter, so the second run does not overwrite the picture of the
  // first.
  const std::string path = testing::TempDir() + "bitmap_sheet_" + (GetParam() ? "smooth" : "plain") + ".png";
  // The stream is a temporary, flushed and closed at the end of this statement.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSmoothEdges, BitmapSheet, testing::Values(0, 1));

}  // namespace
}  // namespace kx::test
