// A label wrapped in a box has the same words on the same lines on every device, however each measures its
// letters.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "vector/recording_primitives.h"

namespace kx {
namespace {

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

struct Case {
  const char* text;
  int width;  // pixels
};
constexpr Case kCases[] = {
    {"Rotterdam Europoort Terminal", 90},
    {"Antwerpen Deurganck Dock 1869", 120},
    {"Le Havre Port 2000", 60},
    {"Felixstowe Trinity Quay", 75},
    {"Q1 2026 North Central", 50},
    {"minimum illicit little", 70},
    {"WWW MMM WWW MMM", 80},
};

// The lines of the label on a vector device whose primitives measure every byte 5 units wide: what it hands
// to drawString, one call a line.
std::vector<std::string> vectorLines(const FontInst& font, const Case& c) {
  test::PrimitiveRecorder recorder;
  DrawEnv* env = DevVec_AllocDevice(&recorder.table, &recorder);
  DevVec_SetSize(env, 640, 480);
  DESetDrawMode(env, KX_MODE_DRAW);
  DevVec_DrawBegin(env);
  LabelPlacement placement{
      .anchor = {100, 100}, .box = {100, 100, 100 + c.width, 300}, .wrap = 1, .linePitch = 0};
  const Box box{0, 0, 0, 0};
  EXPECT_EQ(DrawLabel(env, &font, &box, c.text, 1, 0, 0, &placement, sizeof placement), E00_OK);
  std::vector<std::string> lines;
  // No graph is bound: the texts come as UTF-16, here all ASCII.
  for (const auto& call : recorder.callsTo("drawString"))
    lines.emplace_back(call.wideText.begin(), call.wideText.end());
  DevVec_FreeDevice(env);
  return lines;
}

TEST(LabelLines, EveryDeviceBreaksALabelAfterTheSameWords) {
  FontInst font{};
  font.color.opacity = 255;
  font.size = 800;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.width));
    const std::vector<std::string> lines = vectorLines(font, c);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(joined(wordsOf(c.text)), joined(wordsOf(joined(lines)))) << "every word on a line once";
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      SCOPED_TRACE("device " + std::to_string(kind));
      DrawEnv* env = kx_AllocDevice(kind);
      ASSERT_EQ(kx_SetSize(env, 640, 480), E00_OK);
      ASSERT_EQ(kx_DrawBegin(env), E00_OK);
      ASSERT_EQ(SetFont(env, &font, 0, 0), E00_OK);
      // How many lines the device breaks a text into at the width: its height in lines of one.
      int32_t w = 0, one = 0;
      ASSERT_EQ(Get2DTextSize(env, &font, "Xy", uint32_t(c.width), 1, &w, &one), E00_OK);
      ASSERT_GT(one, 0);
      const auto count = [&](const std::string& text) {
        int32_t width = 0, height = 0;
        EXPECT_EQ(Get2DTextSize(env, &font, text.c_str(), uint32_t(c.width), 1, &width, &height), E00_OK);
        return height / one;
      };
      EXPECT_EQ(count(c.text), int(lines.size()));
      // Each line ends where the vector device ended it: the words up to its end take as many lines, and
      // one word more takes another.
      std::vector<std::string> before;
      for (size_t i = 0; i + 1 < lines.size(); ++i) {
        for (const std::string& word : wordsOf(lines[i])) before.push_back(word);
        EXPECT_EQ(count(joined(before)), int(i + 1)) << "line " << i;
        std::vector<std::string> more = before;
        more.push_back(wordsOf(lines[i + 1]).front());
        EXPECT_EQ(count(joined(more)), int(i + 2)) << "line " << i;
      }
      kx_DrawEnd(env);
      kx_FreeDevice(env);
    }
  }
}

}  // namespace
}  // namespace kx
