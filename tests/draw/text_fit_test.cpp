// Measuring labels in virtual units and fitting a font size to a box.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "graph/graph.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph.h"
#include "kxsdk/library.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

// A device whose letters are half as wide as the font is high, and which counts its measurements.
struct HalfWidthDevice {
  static inline int measurements = 0;
  static inline int16_t currentSize = 0;

  static KxResult setFont(DrawEnv*, const FontInst* font, uint16_t, uint16_t) {
    currentSize = font->size;
    return 0;
  }
  static int32_t heightOf(DrawEnv* env) { return std::abs(vdScaleHeight(env, currentSize)); }
  static KxResult dimensions(DrawEnv* env, const FontInst*, const char* text, uint16_t* w, uint16_t* h) {
    ++measurements;
    *h = uint16_t(heightOf(env));
    *w = uint16_t(std::strlen(text) * heightOf(env) / 2);
    return 0;
  }
  static KxResult textSize(DrawEnv* env, const FontInst*, const char* text, uint32_t, uint16_t, uint16_t,
                           int32_t* w, int32_t* h) {
    *h = heightOf(env);
    *w = int32_t(std::strlen(text)) * heightOf(env) / 2;
    return 0;
  }
  static constexpr DeviceProcs kProcs{
      .setFont = setFont, .getStringDimensions = dimensions, .get2DTextSize = textSize};

  HalfWidthDevice() : env(DevGen_AllocDevice(&kProcs)) {
    const Rect pixels{0, 0, 640, 480};
    DESetDestRect(env, &pixels);
    measurements = 0;
  }
  ~HalfWidthDevice() { DevGen_FreeDevice(env); }
  DrawEnv* env;
};

struct Fit {
  int16_t size;
  int32_t width, height;  // Device units.
};

// The search as written: an estimate from the label's length, then steps of an eighth of it, each size
// judged by the nominal measure that every device shares (the common sans advances of "February", 722 for the
// capital and 556 for each small letter, in thousandths of the font's height, and a line 1.15 heights high);
// where that fits, steps of a pixel of height down until the label's length with each character rounded
// to the nearest whole pixel fits too; the extent answered is the device's own measure at the size found.
Fit scriptedFit(DrawEnv* env, const char* widest, uint16_t boxWidth, uint16_t boxHeight, int16_t minimum,
                int16_t maximum, bool upright) {
  Point box{boxWidth, boxHeight};
  vdScalePoint(env, &box);
  const int32_t n = int32_t(std::strlen(widest));
  // Text turned upright runs along the box's height.
  const int32_t along = upright ? box.y : box.x, across = upright ? box.x : box.y;
  const auto sizeFor = [&](int32_t height) {
    const int16_t a = std::max(minimum, dvScaleHeight(env, int16_t(height)));
    return a < maximum ? a : maximum;
  };
  const auto fitOf = [&](int16_t size) {
    const int32_t h = std::abs(vdScaleHeight(env, size)), w = n * h / 2;
    return upright ? Fit{size, h, w} : Fit{size, w, h};
  };
  int32_t s = std::max(std::min(across, along / n * 5 / 2), 4);
  const int32_t step = std::max(s / 8, 1);
  for (;;) {
    int16_t size = sizeFor(s);
    const double em = std::abs(vdfScaleHeight(env, size));
    const double nominalWidth = std::ceil((722 + 556 * (n - 1)) * em / 1000);
    const double nominalHeight = std::ceil(em * 1150 / 1000);
    const bool fits = nominalWidth <= along && nominalHeight <= across;
    if (!fits && !(s - step < 4 || size < minimum || size > maximum)) {
      s -= step;
      continue;
    }
    if (!fits) return fitOf(size);
    const auto wholePixels = [&](int16_t at) {
      const double e = std::abs(vdfScaleHeight(env, at));
      return std::round(722 * e / 1000) + (n - 1) * std::round(556 * e / 1000);
    };
    s = std::min(s, std::abs(vdScaleHeight(env, size)));
    while (wholePixels(size) > along && size > minimum && s - 1 >= 4) size = sizeFor(--s);
    return fitOf(size);
  }
}

TEST(BestFit, AgreesWithTheStepsAndTheWidestLabelFits) {
  const char* const labels[] = {"Jan", "February", "Mar", nullptr};
  struct Case {
    uint16_t width, height;
    int16_t minimum, maximum;
    uint16_t orientation = KX_TEXT_LEVEL;
  };
  const Case cases[] = {{8000, 1000, 0, 16000},
                        {8000, 3000, 0, 16000},
                        {3000, 3000, 0, 16000},
                        {20000, 5000, 800, 2500},
                        {30, 30, 0, 16000},
                        {1000, 8000, 0, 16000, KX_TEXT_TURNED_90},
                        {3000, 8000, 0, 16000, KX_TEXT_TURNED_270},
                        {3000, 3000, 0, 16000, KX_TEXT_TURNED_90}};
  for (const Case& c : cases) {
    HalfWidthDevice device;
    FontInst font{.size = 240, .orientation = c.orientation};
    const bool upright = c.orientation != KX_TEXT_LEVEL;
    uint16_t width = c.width, height = c.height;
    FindLabelBestFit(device.env, labels, &font, &width, &height, c.minimum, c.maximum, 0);
    const Fit expected =
        scriptedFit(device.env, "February", c.width, c.height, c.minimum, c.maximum, upright);
    EXPECT_EQ(font.size, expected.size) << c.width << "x" << c.height;
    Point extent{expected.width, expected.height};
    dvScalePoint(device.env, &extent);
    EXPECT_EQ(width, extent.x);
    EXPECT_EQ(height, extent.y);
    if (c.width >= 3000) {
      EXPECT_LE(width, c.width);
      EXPECT_LE(height, c.height);
    }
  }
}

TEST(BestFit, EmptyWidestLabelAndCrossedLimits) {
  HalfWidthDevice device;
  FontInst font{.size = 240};
  const char* const empty[] = {"", nullptr};
  uint16_t width = 5000, height = 5000;
  FindLabelBestFit(device.env, empty, &font, &width, &height, 0, 16000, 0);
  EXPECT_EQ(width + height, 0);

  const char* const labels[] = {"a rather long label", nullptr};
  width = 100, height = 100;
  HalfWidthDevice::measurements = 0;
  FindLabelBestFit(device.env, labels, &font, &width, &height, 3000, 1000, 0);
  EXPECT_EQ(font.size, 1000);
  EXPECT_EQ(HalfWidthDevice::measurements, 1);
}

TEST(BestFit, WritesTheFitModeThatTheDeviceAsksFor) {
  HalfWidthDevice device;
  const char* const labels[] = {"abc", nullptr};
  struct Case {
    uint16_t sets, plain, mode;
  };
  for (const Case c : {Case{1, 1, 0}, Case{1, 0, 2}, Case{0, 0, 7}}) {
    const GlobalFontInfo info{.size = sizeof info, .setsFitMode = c.sets, .plainFit = c.plain};
    DESetGlobalFontInfo(device.env, &info);
    FontInst font{.fitMode = 7, .size = 240};
    uint16_t width = 5000, height = 5000;
    FindLabelBestFit(device.env, labels, &font, &width, &height, 0, 16000, 0);
    EXPECT_EQ(font.fitMode, c.mode);
  }
}

TEST(LabelMeasure, WidestFirstAmongEqualsAndLimits) {
  RecordingDevice device;
  const Rect pixels{0, 0, 640, 480};
  DESetDestRect(device.env(), &pixels);
  device.charWidth = 10;
  device.lineHeight = 20;
  const FontInst font{.size = 240};
  const char* const labels[] = {"ab", "cdef", "ghij", "k", nullptr};
  int16_t width = 0, height = 0;
  EXPECT_EQ(GetLabelDimensions(device.env(), labels, &font, &width, &height), labels[1]);
  EXPECT_EQ(width, dvScaleWidth(device.env(), 40));
  EXPECT_EQ(height, dvScaleHeight(device.env(), 20));
  width = 100, height = 0;
  GetLabelDimensions(device.env(), labels, &font, &width, &height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, dvScaleHeight(device.env(), 20));

  // Stacked: one letter wide, as many high as the widest label has bytes.
  const FontInst stacked{.size = 240, .orientation = KX_TEXT_STACKED};
  width = height = 0;
  GetLabelDimensions(device.env(), labels, &stacked, &width, &height);
  EXPECT_EQ(width, dvScaleWidth(device.env(), 10));
  EXPECT_EQ(height, dvScaleHeight(device.env(), 80));

  uint16_t w = 0, h = 0;
  FastDimEstimate(labels, &font, &w, &h);
  EXPECT_EQ(w, 4 * 80);
  EXPECT_EQ(h, 240);
}

TEST(LabelMeasure, TextTallerThanTheDeviceCountsAsOneLine) {
  RecordingDevice device;
  const Rect pixels{0, 0, 640, 100};
  DESetDestRect(device.env(), &pixels);
  device.charWidth = 100;
  device.lineHeight = 30;
  const FontInst font{.size = 240};
  uint16_t width = 0, height = 0;
  Get2DTextSizeVirtual(device.env(), &font, "a\nb\nc\nd", 32767, 1, &width, &height);
  EXPECT_EQ(height, dvScaleHeight(device.env(), 30));
  // Wider than the device: clipped to it, unless measured exactly.
  Get2DTextSizeVirtual(device.env(), &font, "abcdefghij", 32767, 0, &width, nullptr);
  EXPECT_EQ(width, dvScaleWidth(device.env(), 640));
  Get2DTextExactSizeVirtual(device.env(), &font, "abcdefg", 32767, 0, &width, nullptr);
  EXPECT_EQ(width, dvScaleWidth(device.env(), 700));
  Get2DTextSizeVirtual(nullptr, &font, "abc", 100, 0, &width, &height);
  EXPECT_EQ(width + height, 0);
}

TEST(LabelMeasure, TitleBoxFollowsItsText) {
  InitQRVLIB();
  GraphPtr graph = AllocGraphPtr();
  RecordingDevice device;
  device.charWidth = 1;
  device.lineHeight = 1;
  // One device unit is one virtual unit.
  const Rect pixels{0, 0, 32766, 32766};
  DESetDestRect(device.env(), &pixels);
  graph->look.titles.title.box = {14000, 500, 16000, 0};
  Box box{};
  // 3000 letters: 1000 wider than the box.
  const std::string text(3000, 'x');
  ASSERT_EQ(FindBoxForText(device.env(), graph, KX_OBJ_TITLE, text.c_str(), &box), 1);
  EXPECT_EQ(box.right, 16382);
  EXPECT_EQ(box.left, 14000 - (16000 + 1000 - 16383));
  EXPECT_EQ(box.top, 500);
  EXPECT_EQ(box.bottom, 500 - 1);
  Box untouched{1, 2, 3, 4};
  EXPECT_EQ(FindBoxForText(device.env(), graph, 6, "x", &untouched), 0);
  EXPECT_EQ(untouched.left + untouched.top + untouched.right + untouched.bottom, 10);
  FreeGraphPtr(graph);
  FiniQRVLIB();
}

TEST(LabelMeasure, DoubleByteFonts) {
  FontInst font{};
  EXPECT_EQ(IsFontMBCS(&font), 0);  // No face name at all.
  font.charSet = 128;
  EXPECT_EQ(IsFontMBCS(&font), 1);
  font.charSet = 129;
  EXPECT_EQ(IsFontMBCS(&font), 1);
  EXPECT_EQ(MBCExists("plain text", 10), 0);
  EXPECT_EQ(GetSpectrumIndex(nullptr), 0);
}

}  // namespace
}  // namespace kx::test
