// A group label cut to the longest start that fits its box, judged on the length that every device sets: in
// a font 1,000 units high, the small letters "a b d e g h n o p q u" and the digits 556 units each, the
// capitals "C D H N R U" 722, a blank, a dot and a comma 278, "%" 889, the brackets 333, so that "..." is
// 834.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "draw/label_placement.h"
#include "graph/graph.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/settings.h"
#include "runtime/scope.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

class TruncatedLabel : public ::testing::Test {
 protected:
  TruncatedLabel() { device.measureTextInVirtualUnits(100, 100); }

  // Draws `label` in a one-line box `width` wide; answers the text that reached the device.
  std::string drawn(const std::string& label, int width, KxResult expected = 0) {
    device.calls.clear();
    std::strncpy(text, label.c_str(), sizeof text - 1);
    const Box box{0, 100, static_cast<int16_t>(width), 0};
    LabelPlacement placement = labelPlacementFor(device.env(), box, 0);
    EXPECT_EQ(DrawAutoTruncatedLabel(graph.get(), device.env(), &font, &box, text, 364, -4, 0, &placement,
                                     sizeof placement),
              expected);
    const auto labels = device.callsTo("drawLabel");
    return labels.empty() ? "(none)" : labels.back().text;
  }

  LeakCheck leaks;
  test::RecordingDevice device;
  GraphHandle graph{AllocGraphPtr()};
  FontInst font{.size = 1000};
  char text[256] = {};
};

TEST_F(TruncatedLabel, ALabelThatFitsIsDrawnAsItIs) {
  EXPECT_EQ(drawn("abdeghnopq", 6000), "abdeghnopq");  // 5,560 units
  EXPECT_STREQ(text, "abdeghnopq");
}

TEST_F(TruncatedLabel, ALongLabelKeepsTheLongestStartThatFitsWithTheSuffix) {
  // Nine letters and "..." take 5,838 units; ten 6,394.
  EXPECT_EQ(drawn("abdeghnopqubdegh", 6000), "abdeghnop...");
  EXPECT_STREQ(text, "abdeghnop...") << "the caller's text is cut";
  // No room for a letter and the suffix (1,390): the suffix alone would say nothing, so the label is left
  // out.
  EXPECT_EQ(drawn("abdeghnopqubdegh", 1300), "(none)");
  EXPECT_STREQ(text, "");
  EXPECT_EQ(drawn("abdeghnopqubdegh", 1500), "a...");
  // A label that no cut shortens stays whole where it does not fit, as no cut is narrower.
  EXPECT_EQ(drawn("abdu", 1300), "abdu");
  SetGroupLabelTruncation(graph.get(), 255, "~");
  EXPECT_EQ(drawn("abdeghnopqubdegh", 6000), "abdeghnop~");  // 5,588 units
}

// A cut never falls within a number, which would read as another: it moves before the number, or past it
// where the number starts the label, and the suffix stands a blank apart from a number that it follows,
// which it would seem to go on; a number that does not fit whole leaves the label out.
TEST_F(TruncatedLabel, ANumberIsNeverCutToItsFirstDigits) {
  const struct {
    const char* label;
    int width;
    const char* shown;
  } cases[] = {
      {"Due 1113000000.5 HUD", 4000, "Due..."},                // 2,668 units
      {"1113000000.5 HUD a month", 7600, "1113000000.5 ..."},  // 7,506 units
      {"1113000000.5 HUD a month", 7400, "(none)"},
      {"1113000000.5", 4000, "(none)"},
      {"(8,000) and 9,000", 3000, "(none)"},  // the number alone 3,168 units
  };
  for (const auto& c : cases) EXPECT_EQ(drawn(c.label, c.width), c.shown) << c.label << " in " << c.width;
}

TEST_F(TruncatedLabel, WithoutTheTruncationPermissionTheLabelIsDrawnWhole) {
  PDE_SetGroupLabelPermissions(1, 1, 1, 1, 0, 1);
  const ScopeExit allowAgain([] { PDE_SetGroupLabelPermissions(1, 1, 1, 1, 1, 1); });
  EXPECT_EQ(drawn("abdeghnopqubdegh", 6000), "abdeghnopqubdegh");
}

TEST_F(TruncatedLabel, AFontWithoutWidthIsNotDrawn) {
  device.lineHeight = 0;  // "W" measures as empty.
  EXPECT_EQ(drawn("abdeghnopqubdegh", 6000, E00_INVALID_NULL_ARG), "(none)");
  EXPECT_STREQ(text, "abdeghnopqubdegh");
}

TEST_F(TruncatedLabel, TrialsStayWithinTheBuffer) {
  device.charWidth = 1;
  device.lineHeight = 1;
  const std::string label(255, 'x');
  // A tall wrapping box lets the first trial reach far beyond 255 bytes; the trials stop at 253.
  const Box box{0, 30000, 200, 0};
  std::strcpy(text, label.c_str());
  LabelPlacement placement = labelPlacementFor(device.env(), box, 1);
  EXPECT_EQ(DrawAutoTruncatedLabel(graph.get(), device.env(), &font, &box, text, 364, -4, 0, &placement,
                                   sizeof placement),
            0);
  EXPECT_LE(std::strlen(text), 255u);
  EXPECT_EQ(DrawAutoTruncatedLabel(graph.get(), device.env(), &font, &box, nullptr, 364, -4, 0, nullptr, 0),
            0);
}

}  // namespace
}  // namespace kx
