// A group label cut to the longest start that fits its box, on a device where each byte is 100 units wide.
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
  FontInst font{.size = 100};
  char text[256] = {};
};

TEST_F(TruncatedLabel, ALabelThatFitsIsDrawnAsItIs) {
  EXPECT_EQ(drawn("abcdefghij", 1000), "abcdefghij");
  EXPECT_STREQ(text, "abcdefghij");
}

TEST_F(TruncatedLabel, ALongLabelKeepsTheLongestStartThatFitsWithTheSuffix) {
  // Ten bytes fit: seven letters and "...".
  EXPECT_EQ(drawn("abcdefghijklmnop", 1000), "abcdefg...");
  EXPECT_STREQ(text, "abcdefg...") << "the caller's text is cut";
  // No room for a letter and the suffix: the suffix alone would say nothing, so the label is left out.
  EXPECT_EQ(drawn("abcdefghijklmnop", 300), "(none)");
  EXPECT_STREQ(text, "");
  EXPECT_EQ(drawn("abcdefghijklmnop", 400), "a...");
  // A label that no cut shortens stays whole where it does not fit, as no cut is narrower.
  EXPECT_EQ(drawn("abcd", 300), "abcd");
  SetGroupLabelTruncation(graph.get(), 255, "~");
  EXPECT_EQ(drawn("abcdefghijklmnop", 1000), "abcdefghi~");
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
      {"Revenue 1113000000.5 EUR", 1500, "Revenue..."},
      {"1113000000.5 EUR a month", 1600, "1113000000.5 ..."},
      {"1113000000.5 EUR a month", 1500, "(none)"},
      {"1113000000.5", 800, "(none)"},
      {"$8,000.00 a month", 1300, "$8,000.00 ..."},
      {"Growth 12% a month", 1300, "Growth 12%..."},
      {"(8,000) of 9,000", 600, "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(drawn(c.label, c.width), c.shown) << c.label << " in " << c.width;
}

TEST_F(TruncatedLabel, WithoutTheTruncationPermissionTheLabelIsDrawnWhole) {
  PDE_SetGroupLabelPermissions(1, 1, 1, 1, 0, 1);
  const ScopeExit allowAgain([] { PDE_SetGroupLabelPermissions(1, 1, 1, 1, 1, 1); });
  EXPECT_EQ(drawn("abcdefghijklmnop", 1000), "abcdefghijklmnop");
}

TEST_F(TruncatedLabel, AFontWithoutWidthIsNotDrawn) {
  device.lineHeight = 0;  // "W" measures as empty.
  EXPECT_EQ(drawn("abcdefghijklmnop", 1000, E00_INVALID_NULL_ARG), "(none)");
  EXPECT_STREQ(text, "abcdefghijklmnop");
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
