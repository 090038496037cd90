#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kxsdk/graph.h"
#include "kxsdk/graph_data.h"

namespace {

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TruncateString, CutsAfterWholeCharactersAndAddsTheSuffix) {
  const std::string longSuffix = repeated("~", 40);
  const struct {
    uint16_t length;
    std::string text;
    const char* suffix;
    std::string expected;
  } cases[] = {
      {5, "abcdefghi", "...", "abcde..."},
      {5, "abcdefgh", "...", "abcdefgh"},  // not longer than the two together
      {5, repeated("é", 9), "...", repeated("é", 5) + "..."},
      {3, "abcdefgh", nullptr, "abc"},
      {10, "short", "...", "short"},
      // The suffix would end past 255 bytes, so the text only ends at the cut.
      {120, repeated("é", 100) + repeated("a", 55), longSuffix.c_str(),
       repeated("é", 100) + repeated("a", 20)},
      {200, repeated("é", 300), "...", repeated("é", 127)},
      // A cut within a number moves before it, and before the blanks ahead of it, or past the number where
      // no letter stands before it, so that no number reads as another; a suffix after a whole number
      // stands a blank apart from it, which a suffix of its own blank needs not.
      {12, "Revenue 1113000000.5 EUR", "...", "Revenue..."},
      {3, "1113000000.5 EUR", "...", "1113000000.5 ..."},
      {3, "1113000000.5", "...", "1113000000.5"},
      {20, "Hatchback, petrol, 1.6 l", "...", "Hatchback, petrol,..."},
      {3, "(8,000) in all", "...", "(8,000)..."},
      {2, "$8,000.00 each", "...", "$8,000.00 ..."},
      {7, "Growth -12.5%", "...", "Growth..."},
      {13, "Growth -12.5% in all", "...", "Growth -12.5%..."},  // a percent sign closes its number
      {11, "Revenue 12. Next", "...", "Revenue 12. ..."},
      // A bracket or a sign against a number that the cut leaves out goes with it, to the word before.
      {15, "Road freight (211,000 tonnes)", "...", "Road freight..."},
      {14, "Road freight (211,000 tonnes)", "...", "Road freight..."},
      {13, "Road freight (211,000 tonnes)", "...", "Road freight..."},
      {20, "Plant 3 (capacity 12.5 MW)", "...", "Plant 3 (capacity..."},
      {8, "Price: $8,000.00 each", "...", "Price:..."},
      {6, "Item 1 of 20 in the list", " (more)", "Item 1 (more)"},
      {5, "Item 1 of 20", "...", "Item..."},
      {6, "Item 1 of 20", "...", "Item 1 ..."},
      // A cut moved past a number whose suffix would end beyond the text leaves the text whole: cut in
      // place, it wrote past the end of the host's buffer.
      {3, "1113000000.5 E", "...", "1113000000.5 E"},
      {3, "1113000000.5 EU", "...", "1113000000.5 EU"},
      {2, "$8,000.00 e", "...", "$8,000.00 e"},
  };
  for (const auto& c : cases) {
    // A buffer as long as the text, as a host's may be.
    std::vector<char> text(c.text.begin(), c.text.end());
    text.push_back('\0');
    TruncateString(c.length, text.data(), c.suffix);
    EXPECT_EQ(std::string(text.data()), c.expected) << c.length << " " << c.text;
  }
  TruncateString(1, nullptr, "...");
}

TEST(LabelTruncation, KeepsLengthsInRangeAndSuffixesWhole) {
  GraphPtr graph = AllocGraphPtr();
  uint16_t length = 0;
  char suffix[15];
  GetSeriesLabelTruncation(graph, &length, suffix);
  EXPECT_EQ(std::to_string(length) + suffix, "255...");

  SetSeriesLabelTruncation(graph, 0, "\xE2\x80\xA6");
  SetGroupLabelTruncation(graph, 300, "€€€€€€");
  GetSeriesLabelTruncation(graph, &length, suffix);
  EXPECT_EQ(std::to_string(length) + suffix, "1\xE2\x80\xA6");
  GetGroupLabelTruncation(graph, &length, suffix);
  EXPECT_EQ(std::to_string(length) + suffix, "256€€€€");

  SetSeriesLabelTruncation(graph, 40, nullptr);
  GetSeriesLabelTruncation(graph, &length, suffix);
  EXPECT_EQ(std::to_string(length) + suffix, "40\xE2\x80\xA6");
  FreeGraphPtr(graph);
}

}  // namespace
