// Texts measured again the same way while a store is in place are answered without the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "draw/text_sizes.h"
#include "kxsdk/drawing.h"
#include "support/recording_device.h"

namespace kx {
namespace {

// The recording device gives every character a width of 7 and every line a height of 11, so a
// right answer can be worked out from the text alone, whether it comes from the device or from the
// store.
class TextSizes : public ::testing::Test {
 protected:
  TextSizes() {
    device.charWidth = 7;
    device.lineHeight = 11;
    font.size = 300;
  }

  long measurements() const {
    return std::count_if(device.calls.begin(), device.calls.end(),
                         [](auto& c) { return c.slot == "get2DTextSize"; });
  }

  // Measures as given, then again after `change`; answers whether the second went to the device.
  bool measuredAgain(const std::function<void(FontInst&, std::string&, uint32_t&, uint16_t&)>& change) {
    std::string text = "North";
    uint32_t limit = 500;
    uint16_t wrap = 1;
    // The copy keeps changes to size, style or angle out of the fixture's font, but its faceName
    // still points at the fixture's array.
    FontInst measured = font;
    int32_t w = 0, h = 0;
    EXPECT_EQ(Get2DTextSize(device.env(), &measured, text.c_str(), limit, wrap, &w, &h), 0);
    EXPECT_EQ(w, 35);
    // Taken after the first measurement, so that the count rises only if the second one reaches
    // the device.
    const long before = measurements();
    change(measured, text, limit, wrap);
    // Values from the first call must not pass for an answer: the second call has to write both,
    // even when it asks no device.
    w = h = -1;
    EXPECT_EQ(Get2DTextSize(device.env(), &measured, text.c_str(), limit, wrap, &w, &h), 0);
    // Worked out from the text as changed: "Northeast" gives 7 * 9 = 63.
    EXPECT_EQ(w, int32_t(7 * text.size()));
    EXPECT_EQ(h, 11);
    return measurements() > before;
  }

  test::RecordingDevice device;
  FontInst font{};
  // Equal names at two addresses, which let a case change the pointer and nothing else.
  char face[6] = "Serif", otherFace[6] = "Serif";
};

TEST_F(TextSizes, OnlyTheSameFontLimitWrapAndTextAreAnsweredFromTheStore) {
  const TextSizeScope scope(device.env());
  font.faceName = face;
  struct Case {
    const char* name;
    std::function<void(FontInst&, std::string&, uint32_t&, uint16_t&)> change;
    bool measured;
  };
  const Case cases[] = {
      {"nothing", [](FontInst&, std::string&, uint32_t&, uint16_t&) {}, false},
      {"colour", [](FontInst& f, std::string&, uint32_t&, uint16_t&) { f.color.red = 65535; }, false},
      {"face at another place",
       [&](FontInst& f, std::string&, uint32_t&, uint16_t&) { f.faceName = otherFace; }, true},
      {"face renamed", [](FontInst& f, std::string&, uint32_t&, uint16_t&) { f.faceName[0] = 's'; }, true},
      {"size", [](FontInst& f, std::string&, uint32_t&, uint16_t&) { f.size = 301; }, true},
      {"style", [](FontInst& f, std::string&, uint32_t&, uint16_t&) { f.style = 1; }, true},
      {"turned", [](FontInst& f, std::string&, uint32_t&, uint16_t&) { f.angle = 45; }, true},
      {"width limit", [](FontInst&, std::string&, uint32_t& l, uint16_t&) { l = 499; }, true},
      {"wrap", [](FontInst&, std::string&, uint32_t&, uint16_t& w) { w = 0; }, true},
      {"text", [](FontInst&, std::string& t, uint32_t&, uint16_t&) { t = "Northeast"; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "face renamed" case writes through the shared pointer into this array, so its capital is
    // put back before each case.
    face[0] = 'S';
    EXPECT_EQ(measuredAgain(c.change), c.measured);
  }
}

TEST_F(TextSizes, WithoutAStoreOrWithoutRoomEveryTextIsMeasured) {
  const auto same = [](FontInst&, std::string&, uint32_t&, uint16_t&) {};
  // With no scope in place, even an unchanged text goes to the device twice.
  EXPECT_TRUE(measuredAgain(same));
  // A store put in place first stays, and one that keeps nothing measures everything afresh.
  const TextSizeScope keepsNothing(device.env(), 0);
  const TextSizeScope inner(device.env());
  EXPECT_TRUE(measuredAgain(same));
}

}  // namespace
}  // namespace kx
