// Font and line sizes between points and virtual units, over a whole graph.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "draw/env.h"
#include "graph/graph.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/graph.h"

namespace kx::test {
namespace {

// The looks that a walker visits, in its order.
template <class Inst>
std::vector<Inst*> looksOf(GraphPtr graph,
                           void (*walk)(GraphPtr, int16_t (*)(GraphPtr, Inst*, void*, uint16_t), void*)) {
  std::vector<Inst*> found;
  // A walker takes a plain function pointer, so the lambda captures nothing and reaches the vector
  // through the user pointer. Null looks are skipped. The collected pointers lead into the graph
  // and are valid only as long as it lives.
  walk(
      graph,
      [](GraphPtr, Inst* look, void* user, uint16_t) -> int16_t {
        if (look) static_cast<std::vector<Inst*>*>(user)->push_back(look);
        return 1;
      },
      &found);
  return found;
}

struct Graphs {
  Graphs() : graph(AllocGraphPtr()), env(DevGen_AllocDevice(nullptr)) {}
  ~Graphs() {
    DevGen_FreeDevice(env);
    FreeGraphPtr(graph);
  }
  std::vector<FontInst*> fonts() { return looksOf<FontInst>(graph, WalkFonts); }
  FontInst& firstFont() { return *fonts().front(); }
  LineInst& firstLine() { return *looksOf<LineInst>(graph, WalkLines).front(); }

  GraphPtr graph;
  DrawEnv* env;
};

TEST(FontSizes, PointsToVirtualAndBack) {
  Graphs g;
  FontInst& font = g.firstFont();
  LineInst& line = g.firstLine();
  // Point sizes are in hundredths, so this is a font of 10 points.
  font.pointSize = 1000;
  font.border.pointWidth = 1000;
  line.pointWidth = 1000;
  EXPECT_EQ(ConvertPointSizesToVirtual(g.graph, g.env), 0);
  // 25.4 x 1000 x 32766 / (7620 x 72) = 1516.94
  EXPECT_EQ(font.size, 1516);
  EXPECT_EQ(font.border.width, 1516);
  EXPECT_EQ(line.width, 1516);
  EXPECT_EQ(ConvertVirtualSizesToPoint(g.graph, g.env), 0);
  // The way back starts from 1516 rather than 1516.94, so a round trip can lose a hundredth of a
  // point.
  EXPECT_EQ(font.pointSize, 999);  // 999.38
  EXPECT_EQ(line.pointWidth, 999);
}

TEST(FontSizes, HalfAPointRoundsDown) {
  Graphs g;
  LineInst& line = g.firstLine();
  // With a document height of 25.4 x 32766 / 72, a virtual unit is a hundredth of a point.
  g.graph->document.height = 25.4 * 32766 / 72;
  const std::pair<double, uint16_t> cases[] = {{10.5, 10}, {10.51, 11}};
  for (const auto& [scale, points] : cases) {
    // A tenth of the scale makes the 10 units below come to exactly that many hundredths: 10 x
    // 10.5 / 10 = 10.5, which rounds down to 10, while 10.51 rounds up to 11.
    g.graph->document.height = 25.4 * 32766 / 72 * scale / 10;
    line.width = 10;
    ConvertVirtualSizesToPoint(g.graph, g.env);
    EXPECT_EQ(line.pointWidth, points) << scale;
  }
}

TEST(FontSizes, DocumentHeightsThatCannotConvertChangeNothing) {
  // NaN needs a case of its own: it compares false with everything, so a test for heights of 0 or
  // less would let it through.
  const double heights[] = {0, -7620, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  for (const double height : heights) {
    Graphs g;
    g.graph->document.height = height;
    FontInst& font = g.firstFont();
    font.pointSize = 1000;
    // The two sizes do not correspond at any of these heights, so a conversion in either direction
    // would show.
    font.size = 77;
    ConvertPointSizesToVirtual(g.graph, g.env);
    EXPECT_EQ(font.size, 77) << height;
    ConvertVirtualSizesToPoint(g.graph, g.env);
    EXPECT_EQ(font.pointSize, 1000) << height;
  }
}

TEST(FontSizes, LargeSizesSaturate) {
  Graphs g;
  g.graph->document.height = 1;
  FontInst& font = g.firstFont();
  font.pointSize = 30000;
  ConvertPointSizesToVirtual(g.graph, g.env);
  // On a page only 1 high the size would be about 347 million units. It is held at the largest
  // 16-bit value instead of wrapping round.
  EXPECT_EQ(font.size, INT16_MAX);
}

TEST(FontSizes, FaceSetterSkipsFontsWithoutAFace) {
  Graphs g;
  FontInst* named = nullptr;
  for (FontInst* font : g.fonts()) {
    if (font->faceName) named = font;
    // The 9 marks the fonts without a face, so that a setter which touched them would be noticed.
    if (!font->faceName) font->family = 9;
  }
  ASSERT_NE(named, nullptr);
  FontNameInfo face{};
  std::strcpy(face.name, "Courier");
  face.family = 3;
  face.charSet = 4;
  EXPECT_EQ(SetAllFonts_FontName(g.graph, &face), 0);
  EXPECT_STREQ(named->faceName, "Courier");
  EXPECT_EQ(named->family, 3);
  EXPECT_EQ(named->charSet, 4);
  for (const FontInst* font : g.fonts()) {
    if (!font->faceName) {
      EXPECT_EQ(font->family, 9);
    }
  }

  FontInst bare{};
  bare.family = 9;
  // The setter for a single font keeps the same rule: without a face name nothing is changed, the
  // family included.
  FontSetDefaultFontName(g.graph, &bare, &face, 0);
  EXPECT_EQ(bare.faceName, nullptr);
  EXPECT_EQ(bare.family, 9);
  EXPECT_EQ(SetAllFontsDefaultMBCSIndex(g.graph), 0);
}

TEST(FontSizes, TransparentBackgrounds) {
  Graphs g;
  FontInst& font = g.firstFont();
  // Starts from a real colour index, so that the change to none can be seen.
  font.background.color.colorIndex = 3;
  SetAllFontsBackColorToTransparent(g.graph);
  EXPECT_EQ(font.background.color.colorIndex, KX_COLOR_INDEX_NONE);
}

}  // namespace
}  // namespace kx::test
