// A bar chart exported through the public device interface by the bitmap, cairo and SVG devices, and read
// back by independent decoders and renderers.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "charts/chart_fixture.h"
#include "draw/vector/recording_primitives.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/kxsdk.h"
#include "runtime/memory.h"
#include "runtime/scope.h"
#include "support/image_files.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

constexpr Rgb kFrameFill{65535, 65535, 0};
const Rgb kBarColors[] = {kRed, kGreen, kBlue};
constexpr double kValues[] = {1, 2, 4};

class ChartExports : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// Three series of one group, 1, 2 and 4, in pure red, green and blue on a yellow frame, on a scale 0..5.
// The colours keep the default opacity.
void styleBars(Chart& chart) {
  chart.set(KX_ATTR_AREA_COLOR, kFrameFill, KX_OBJ_PLOT_FRAME);
  chart.valueRange(0, 5);
  chart.hideLegend();
  chart.set(KX_ATTR_GROUP_GAP, int16_t{30});  // the frame shows beside the bars
  for (int16_t s = 0; s < 3; ++s) chart.color(s, kBarColors[s]);
  SetGraphTitle(chart.get(), "Output");
}

std::unique_ptr<Chart> bars() {
  auto chart = std::make_unique<Chart>(14, std::vector<std::vector<double>>{{1}, {2}, {4}});
  styleBars(*chart);
  return chart;
}

struct Export {
  uint32_t kind, format;
  int transparency = 0;
  uint16_t width = kWidth, height = kHeight;
  int trueColor = -1;  // the device's own canvas unless 0 or 1
};

// One export on a new device, in the host's order of calls: the cairo device draws on the surface that
// kx_DrawBegin makes. An empty `path` exports to memory.
KxResult exportChart(GraphPtr graph, const Export& e, const std::string& path, Bytes& bytes) {
  DrawEnv* device = kx_AllocDevice(e.kind);
  if (!device) return E00_MEM_ERROR;
  kx_SetSize(device, e.width, e.height);
  kx_SetOutputFormat(device, e.format);
  kx_SetBackgroundTransparency(device, e.transparency);
  if (e.trueColor >= 0) {
    EXPECT_EQ(kx_SetUseRGBpalette(device, uint16_t(e.trueColor)), E00_OK);
  }
  if (e.kind == KX_DEVICE_CAIRO) {
    EXPECT_EQ(kx_DrawBegin(device), E00_OK);
  }
  KxResult result = E00_OK;
  if (path.empty()) {
    void* buffer = nullptr;
    uint32_t size = 0;
    result = kx_ExportToMemory(graph, device, &buffer, &size);
    if (buffer) {
      bytes.assign(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + size);
      kx_FreeMemory(device, buffer);
    }
  } else {
    result = kx_ExportToFile(graph, device, path.c_str());
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  if (e.kind == KX_DEVICE_CAIRO) {
    EXPECT_EQ(kx_DrawEnd(device), E00_OK);
  }
  kx_FreeDevice(device);
  return result;
}

Bytes exported(GraphPtr graph, const Export& e) {
  Bytes bytes;
  EXPECT_EQ(exportChart(graph, e, "", bytes), E00_OK) << "device " << e.kind << " format " << e.format;
  return bytes;
}

std::string text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Renders an SVG document with an independent renderer at its own size.
Image rendered(const Bytes& svg) {
  const ScratchFolder folder;
  const std::string in = folder.path("chart.svg"), out = folder.path("chart.png");
  std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(svg.data()), svg.size());
  const std::string command = "rsvg-convert -o '" + out + "' '" + in + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream png(out, std::ios::binary);
  return decodeImage(Bytes(std::istreambuf_iterator<char>(png), {}));
}

// The graph as the bitmap and cairo devices draw it and as the independent renderer shows its SVG.
std::array<Image, 3> onEveryDevice(GraphPtr graph) {
  return {decodeImage(exported(graph, {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})),
          decodeImage(exported(graph, {KX_DEVICE_CAIRO, KX_OUTPUT_PNG})),
          rendered(exported(graph, {KX_DEVICE_SVG, KX_OUTPUT_SVG}))};
}

void expectOneTwoFour(const Image& image, const char* device) {
  SCOPED_TRACE(device);
  const PixelBox frame = pixelsOf(image, kFrameFill.argb());
  ASSERT_GT(frame.count, 0);
  for (int s = 0; s < 3; ++s) {
    const std::vector<PixelBar> found = barsOf(image, kBarColors[s].argb(), true);
    ASSERT_EQ(found.size(), 1u) << "series " << s;
    EXPECT_NEAR(found[0].length, kValues[s] / 5 * frame.height(), 1.0) << "series " << s;
  }
}

TEST_F(ChartExports, BarsOfOneTwoAndFourStandOneToTwoToFourOnEveryDevice) {
  const auto chart = bars();
  expectOneTwoFour(decodeImage(exported(chart->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})), "bitmap");
  expectOneTwoFour(decodeImage(exported(chart->get(), {KX_DEVICE_CAIRO, KX_OUTPUT_PNG})), "cairo");
  // In the SVG each bar is the shape of its object, series and group.
  const SvgDocument svg(text(exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG})));
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  const std::vector<SvgElement> frames = svg.shapes({.object = KX_OBJ_PLOT_FRAME});
  ASSERT_FALSE(frames.empty());
  const double frameHeight = frames[0].number("height");
  for (int16_t s = 0; s < 3; ++s) {
    const std::vector<SvgElement> found = svg.shapes({.object = KX_OBJ_BAR, .series = s, .group = 0});
    ASSERT_EQ(found.size(), 1u) << "series " << s;
    EXPECT_NEAR(found[0].number("height"), kValues[s] / 5 * frameHeight, 1.0) << "series " << s;
    // A new graph's opacity of 65535 is opaque.
    for (const char* opacity : {"opacity", "fill-opacity"})
      EXPECT_FALSE(found[0].has(opacity) && found[0].number(opacity) < 1) << found[0][opacity];
  }
}

// The renderer's picture of the SVG and the cairo PNG agree in size and in the middle of every bar.
TEST_F(ChartExports, TheRenderedSvgMatchesTheCairoPicture) {
  const auto chart = bars();
  const Image cairo = decodeImage(exported(chart->get(), {KX_DEVICE_CAIRO, KX_OUTPUT_PNG}));
  const Image svg = rendered(exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG}));
  ASSERT_EQ(svg.width, cairo.width);
  ASSERT_EQ(svg.height, cairo.height);
  for (int s = 0; s < 3; ++s) {
    const std::vector<PixelBar> found = barsOf(cairo, kBarColors[s].argb(), true);
    ASSERT_EQ(found.size(), 1u) << "series " << s;
    const PixelBox box = pixelsOf(cairo, kBarColors[s].argb(), found[0].from, found[0].to + 1);
    const int x = int(found[0].middle()), y = (box.top + box.bottom) / 2;
    const Argb a = cairo.at(x, y), b = svg.at(x, y);
    for (const int shift : {0, 8, 16, 24})
      EXPECT_NEAR(int(a >> shift & 0xff), int(b >> shift & 0xff), 1)
          << "series " << s << " at " << x << "," << y;
  }
}

// A host names its face by the file that the raster devices draw with; an SVG names that file's family, so
// that a reader draws the same face.
TEST_F(ChartExports, SvgTextsNameTheFamilyOfTheFaceThatTheHostSet) {
  struct Case {
    const char* file;
    const char* family;
  };
  for (const Case c : {Case{"LiberationSans-Regular.ttf", "Liberation Sans"},
                       Case{"LiberationSerif-Regular.ttf", "Liberation Serif"}}) {
    GloSetDefaultFontName(c.file);
    const auto chart = bars();
    const SvgDocument svg(text(exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG})));
    ASSERT_TRUE(svg.wellFormed()) << svg.error();
    const std::vector<SvgElement> texts = svg.texts();
    ASSERT_FALSE(texts.empty());
    for (const SvgElement& t : texts) EXPECT_EQ(t["font-family"], c.family) << t.text;
  }
}

// Where the title's ink starts and ends: the dark opaque pixels above the frame.
std::pair<int, int> titleInk(const Image& image) {
  int top = image.height, left = image.width, right = -1;
  for (int y = 0; y < image.height && top == image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if ((image.at(x, y) & 0xFFFFFF) == (kFrameFill.argb() & 0xFFFFFF)) top = y;
  for (int y = 0; y < top; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Argb p = image.at(x, y);
      if ((p >> 24) > 128 && (p >> 16 & 0xff) < 100 && (p >> 8 & 0xff) < 100 && (p & 0xff) < 100) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  return {left, right};
}

int titleInkWidth(const Image& image) {
  const auto [left, right] = titleInk(image);
  return right - left + 1;
}

// Cairo draws a title in the face that the host set, as the bitmap device does and an SVG reader does from
// the family it names, where cairo drew every text in its own match for Arial.
TEST_F(ChartExports, EveryDeviceDrawsTheFaceThatTheHostSet) {
  for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSerif-Regular.ttf", "DejaVuSerif.ttf"}) {
    SCOPED_TRACE(file);
    GloSetDefaultFontName(file);
    const auto chart = bars();
    SetGraphTitle(chart->get(), "Quarterly output of the western mills");
    chart->set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
    layOut(*chart, kWidth, kHeight);
    const int bitmap = titleInkWidth(decodeImage(exported(chart->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})));
    const int cairo = titleInkWidth(decodeImage(exported(chart->get(), {KX_DEVICE_CAIRO, KX_OUTPUT_PNG})));
    const int svg = titleInkWidth(rendered(exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG})));
    ASSERT_GT(bitmap, 200);
    EXPECT_NEAR(cairo, bitmap, bitmap * 0.03);
    EXPECT_NEAR(svg, bitmap, bitmap * 0.03);
  }
}

// A run of spaces, and spaces that start a text, keep their room in SVG as on the raster devices,
// where a renderer showed one space of the run and dropped the title's leading spaces.
TEST_F(ChartExports, EveryDeviceKeepsEverySpaceOfAText) {
  for (const std::string_view title : {"W        W", "W W", "        W"}) {
    SCOPED_TRACE(title);
    const auto chart = bars();
    SetGraphTitle(chart->get(), std::string(title).c_str());
    chart->set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
    layOut(*chart, kWidth, kHeight);
    const auto bitmap = titleInk(decodeImage(exported(chart->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})));
    const Bytes svg = exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG});
    const auto drawn = titleInk(rendered(svg));
    ASSERT_GT(bitmap.second - bitmap.first, 5);
    EXPECT_NEAR(drawn.first, bitmap.first, 3);
    EXPECT_NEAR(drawn.second, bitmap.second, 3);
    // Every space is there in the text, as a space or a no-break space.
    const SvgDocument document(text(svg));
    ASSERT_TRUE(document.wellFormed()) << document.error();
    const std::vector<SvgElement> titles = document.texts({.object = KX_OBJ_TITLE});
    ASSERT_EQ(titles.size(), 1u);
    const std::string& written = titles[0].text;
    size_t spaces = std::count(written.begin(), written.end(), ' ');
    for (size_t at = written.find("\xC2\xA0"); at != std::string::npos; at = written.find("\xC2\xA0", at + 2))
      ++spaces;
    EXPECT_EQ(spaces, size_t(std::count(title.begin(), title.end(), ' ')));
  }
}

// Labels with markup characters, quotes, control bytes and a character of four bytes.
TEST_F(ChartExports, AnSvgOfHostileLabelsIsAcceptedByAValidatingParser) {
  const auto chart = bars();
  chart->set(KX_ATTR_LEGEND_FLAGS, uint16_t{1});
  const char* labels[] = {"R&D <b>", "\"quoted\" 'single'", "bell\x07tab\x01\x1f end"};
  for (int16_t s = 0; s < 3; ++s) EXPECT_EQ(SetGraphSeriesLabel(chart->get(), s, labels[s]), 1);
  EXPECT_EQ(SetGraphGroupsLabel(chart->get(), 0, "smile \xF0\x9F\x98\x80 & <more>"), 1);
  SetGraphTitle(chart->get(), "A < B & \"C\" \x02");
  const Bytes bytes = exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG});
  const ScratchFolder folder;
  const std::string path = folder.path("labels.svg");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::string command = "xmllint --noout --nonet '" + path + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << text(bytes);
  const SvgDocument svg(text(bytes));
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  const std::vector<SvgElement> legend = svg.texts({.object = KX_OBJ_LEGEND_TEXT});
  ASSERT_EQ(legend.size(), 3u);
  EXPECT_EQ(legend[0].text, "R&D <b>");
}

// The raw export: rows of red, green, blue and a transparency, 0 opaque to 255 invisible.
Image fromRaw(const Bytes& raw, int width, int height) {
  EXPECT_EQ(raw.size(), size_t(width) * height * 4);
  return makeImage(width, height, [&](int x, int y) {
    const uint8_t* p = raw.data() + (size_t(y) * width + x) * 4;
    return argb(p[0], p[1], p[2], 255 - p[3]);
  });
}

TEST_F(ChartExports, APaletteChartReadsTheSameInEveryBitmapFormat) {
  const auto chart = bars();
  const auto paletteExport = [&](uint32_t format) {
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
    kx_SetSize(device, kWidth, kHeight);
    kx_SetOutputFormat(device, format);
    kx_SetBackgroundTransparency(device, 0);
    EXPECT_EQ(kx_SetUseRGBpalette(device, 0), E00_OK);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(chart->get(), device, &buffer, &size), E00_OK) << format;
    const Bytes bytes(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + size);
    kx_FreeMemory(device, buffer);
    kx_FreeDevice(device);
    return bytes;
  };
  const Image png = decodeImage(paletteExport(KX_OUTPUT_PNG));
  ASSERT_EQ(png.width, kWidth);
  expectOneTwoFour(png, "palette png");
  EXPECT_EQ(largestDifference(decodeImage(paletteExport(KX_OUTPUT_GIF)), png), 0) << "gif";
  EXPECT_EQ(largestDifference(decodeImage(paletteExport(KX_OUTPUT_BMP)), png), 0) << "bmp";
  EXPECT_EQ(largestDifference(fromRaw(paletteExport(KX_OUTPUT_RAW_RGBA), kWidth, kHeight), png), 0) << "raw";
}

// With an opaque background and a new device for each export, a file and a memory export are one document.
TEST_F(ChartExports, FileAndMemoryExportsAreTheSameBytes) {
  const auto chart = bars();
  const ScratchFolder folder;
  const Export exports[] = {
      {KX_DEVICE_BITMAP, KX_OUTPUT_PNG},      {KX_DEVICE_BITMAP, KX_OUTPUT_GIF},
      {KX_DEVICE_BITMAP, KX_OUTPUT_JPEG},     {KX_DEVICE_BITMAP, KX_OUTPUT_BMP},
      {KX_DEVICE_BITMAP, KX_OUTPUT_RAW_RGBA}, {KX_DEVICE_CAIRO, KX_OUTPUT_PNG},
      {KX_DEVICE_CAIRO, KX_OUTPUT_JPEG},      {KX_DEVICE_CAIRO, KX_OUTPUT_BMP},
      {KX_DEVICE_SVG, KX_OUTPUT_SVG},
  };
  for (const Export& e : exports) {
    SCOPED_TRACE(testing::Message() << "device " << e.kind << " format " << e.format);
    Bytes file, memory;
    ASSERT_EQ(exportChart(chart->get(), e, folder.path("chart"), file), E00_OK);
    ASSERT_EQ(exportChart(chart->get(), e, "", memory), E00_OK);
    EXPECT_GT(file.size(), 1000u);
    EXPECT_TRUE(file == memory);
  }
  EXPECT_TRUE(exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG_ALTERNATE}) ==
              exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG}));
}

TEST_F(ChartExports, TransparencyLeavesThePageOutOrMixesItWithWhite) {
  const auto chart = bars();
  // A true-colour PNG with an alpha channel is clear outside the chart, and keeps the bars.
  const Image clear =
      decodeImage(exported(chart->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG, 3, kWidth, kHeight, 1}));
  ASSERT_EQ(clear.width, kWidth);
  EXPECT_EQ(clear.at(0, 0) >> 24, 0u);
  EXPECT_EQ(clear.at(kWidth - 1, kHeight - 1) >> 24, 0u);
  expectOneTwoFour(clear, "clear page");
  // A black page of opacity 128 lies over white.
  const auto greyPage = bars();
  greyPage->set(KX_ATTR_AREA_COLOR, Rgb{0, 0, 0}, KX_OBJ_BACKGROUND);
  EXPECT_EQ(greyPage->set(KX_ATTR_AREA_OPACITY, uint16_t{128}, KX_OBJ_BACKGROUND), 1);
  const Image grey =
      decodeImage(exported(greyPage->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG, 0, kWidth, kHeight, 1}));
  EXPECT_EQ(grey.at(0, 0), argb(127, 127, 127));
  // The vector device and a cairo file leave the page out for 2, not for 1.
  greyPage->set(KX_ATTR_AREA_OPACITY, uint16_t{255}, KX_OBJ_BACKGROUND);
  const ScratchFolder folder;
  for (const int transparency : {1, 2}) {
    SCOPED_TRACE(transparency);
    const SvgDocument svg(text(exported(greyPage->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG, transparency})));
    ASSERT_TRUE(svg.wellFormed()) << svg.error();
    EXPECT_EQ(svg.shapes({.object = KX_OBJ_BACKGROUND}).empty(), transparency == 2);
    Bytes file;
    ASSERT_EQ(exportChart(greyPage->get(), {KX_DEVICE_CAIRO, KX_OUTPUT_PNG, transparency},
                          folder.path("c.png"), file),
              E00_OK);
    const Image cairo = decodeImage(file);
    ASSERT_EQ(cairo.width, kWidth);
    EXPECT_EQ(cairo.at(0, 0), transparency == 2 ? Argb{0} : argb(0, 0, 0)) << std::hex << cairo.at(0, 0);
  }
}

// On a clear page a translucent bar lies over nothing, so that its pixels keep their own colour at the bar's
// opacity on every device, as a backdrop behind the PNG then shows through them; on a white page they are
// mixed with white alike.
TEST_F(ChartExports, ATranslucentBarOnAClearPageStaysTranslucentOnEveryDevice) {
  constexpr uint16_t kOpacity = 150;
  Chart chart(14, {{1}, {2}, {4}});
  chart.valueRange(0, 5);
  chart.hideLegend();
  EXPECT_EQ(chart.set(KX_ATTR_AREA_NO_COLOR, uint16_t{1}, KX_OBJ_PLOT_FRAME), 1);
  for (int16_t s = 0; s < 3; ++s) {
    chart.color(s, kBarColors[s]);
    EXPECT_EQ(chart.set(KX_ATTR_AREA_OPACITY, kOpacity, KX_OBJ_DATA_ITEM, s), 1);
  }
  // Pixels of one bar's own colour at its opacity, within a step or two of rounding; and the opaque ones of
  // that colour mixed with white.
  const auto near = [](int channel, int expected) { return std::abs(channel - expected) <= 3; };
  const auto tinted = [&](Argb pixel, const Rgb& c, bool overWhite) {
    const int alpha = int(pixel >> 24);
    const auto mixed = [&](uint16_t own) {
      const int full = own >> 8;
      return overWhite ? (full * kOpacity + 255 * (255 - kOpacity)) / 255 : full;
    };
    return near(alpha, overWhite ? 255 : kOpacity) && near(int(pixel >> 16 & 255), mixed(c.red)) &&
           near(int(pixel >> 8 & 255), mixed(c.green)) && near(int(pixel & 255), mixed(c.blue));
  };
  for (const int transparency : {3, 0}) {
    const bool overWhite = transparency == 0;
    const std::array<Image, 3> pictures = {
        decodeImage(
            exported(chart.get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG, transparency, kWidth, kHeight, 1})),
        decodeImage(exported(chart.get(), {KX_DEVICE_CAIRO, KX_OUTPUT_PNG, transparency})),
        rendered(exported(chart.get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG, transparency}))};
    const char* const devices[] = {"bitmap", "cairo", "svg"};
    std::array<std::array<long, 3>, 3> counts{};
    for (size_t d = 0; d < pictures.size(); ++d)
      for (int s = 0; s < 3; ++s)
        counts[d][s] = std::count_if(pictures[d].pixels.begin(), pictures[d].pixels.end(),
                                     [&](Argb pixel) { return tinted(pixel, kBarColors[s], overWhite); });
    for (size_t d = 0; d < pictures.size(); ++d)
      for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(testing::Message()
                     << devices[d] << ", series " << s << ", transparency " << transparency);
        // Each bar covers thousands of pixels at 800 x 600, and the devices agree within its edges.
        EXPECT_GT(counts[d][s], 2000);
        EXPECT_NEAR(double(counts[d][s]), double(counts[1][s]), 0.05 * double(counts[1][s]));
      }
  }
  // A JPEG has no transparency: drawn on a clear page it shows the bars as on a white one.
  const Image clearJpeg =
      decodeImage(exported(chart.get(), {KX_DEVICE_BITMAP, KX_OUTPUT_JPEG, 3, kWidth, kHeight, 1}));
  const Image whiteJpeg =
      decodeImage(exported(chart.get(), {KX_DEVICE_BITMAP, KX_OUTPUT_JPEG, 0, kWidth, kHeight, 1}));
  ASSERT_EQ(clearJpeg.width, kWidth);
  EXPECT_LE(largestDifference(clearJpeg, whiteJpeg), 8);
}

// An opaque export (transparency 0) is opaque on every device, white where no page is painted and mixed with
// white under a translucent page; a clear export (1) of a graph without a page, and an opaque export of a
// page hatched over a clear ground, leave the page clear on every device.
TEST_F(ChartExports, AnOpaquePageIsOpaqueAndAClearOneClearOnEveryDevice) {
  enum class Page { none, translucentBlack, hatchedOverClear };
  struct Case {
    Page page;
    int transparency;
    bool opaque;
    Argb commonest;  // the page's colour, the colour of most pixels
  };
  const Case cases[] = {{Page::none, 0, true, argb(255, 255, 255)},
                        {Page::none, 1, false, 0},
                        {Page::translucentBlack, 0, true, argb(127, 127, 127)},
                        {Page::hatchedOverClear, 0, false, 0}};
  struct Size {
    uint16_t width, height;
  };
  const auto farthestChannel = [](Argb a, Argb b) {
    int most = 0;
    for (const int shift : {0, 8, 16, 24})
      most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
    return most;
  };
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const auto chart = bars();
      if (c.page == Page::translucentBlack) {
        chart->set(KX_ATTR_AREA_COLOR, Rgb{0, 0, 0}, KX_OBJ_BACKGROUND);
        EXPECT_EQ(chart->set(KX_ATTR_AREA_OPACITY, uint16_t{128}, KX_OBJ_BACKGROUND), 1);
      } else if (c.page == Page::hatchedOverClear) {
        chart->set(KX_ATTR_AREA_COLOR, Rgb{0, 0, 0}, KX_OBJ_BACKGROUND);
        EXPECT_EQ(chart->set(KX_ATTR_AREA_PATTERN, int16_t{-3}, KX_OBJ_BACKGROUND), 1);
      }
      const std::array<Image, 3> pictures = {
          decodeImage(exported(
              chart->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG, c.transparency, size.width, size.height, 1})),
          decodeImage(exported(chart->get(),
                               {KX_DEVICE_CAIRO, KX_OUTPUT_PNG, c.transparency, size.width, size.height})),
          rendered(exported(chart->get(),
                            {KX_DEVICE_SVG, KX_OUTPUT_SVG, c.transparency, size.width, size.height}))};
      const char* const devices[] = {"bitmap", "cairo", "svg"};
      for (size_t d = 0; d < pictures.size(); ++d) {
        const Image& picture = pictures[d];
        SCOPED_TRACE(testing::Message() << "page " << int(c.page) << ", transparency " << c.transparency
                                        << ", " << size.width << " x " << size.height << ", " << devices[d]);
        ASSERT_EQ(picture.width, size.width);
        std::map<Argb, size_t> counts;
        size_t seeThrough = 0;
        for (const Argb pixel : picture.pixels) {
          ++counts[pixel >> 24 ? pixel : 0];
          seeThrough += pixel >> 24 != 255;
        }
        const Argb commonest = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                 return a.second < b.second;
                               })->first;
        EXPECT_LE(farthestChannel(commonest, c.commonest), 2) << std::hex << commonest;
        if (c.opaque) {
          EXPECT_EQ(seeThrough, 0u);
        }
      }
    }
}

// The graph drawn by DevVec_Draw into an SVG document that the host opens and closes itself, through the
// built-in writer's own primitives, on a device of that size and transparency.
Bytes drawnIntoHostsDocument(GraphPtr graph, int transparency, uint16_t width, uint16_t height) {
  void* context = svg_newContext();
  const VectorDrawPrimitives* svg = getSvgVectorDrawPrimitives();
  // The device frees the writer's context with itself.
  const CHandle<DrawEnv, DevVec_FreeDevice> device(DevVec_AllocDevice(svg, context));
  DevVec_SetFreeContextCB(device.get(), svg_freeContext);
  DevVec_SetSize(device.get(), width, height);
  DevVec_SetBackgroundTransparency(device.get(), uint16_t(transparency));
  const CHandle<RamFile, FreeRamFile> file(AllocRamFile(0));
  IOStream stream{};
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  const ScopeExit close([&] { IOclose(&stream); });
  EXPECT_EQ(svg->openDocument(context, KX_OUTPUT_SVG, &stream, width, height, 3), E00_OK);
  EXPECT_EQ(DevVec_Draw(device.get(), graph), E00_OK);
  EXPECT_EQ(svg->closeDocument(context), E00_OK);
  const auto* bytes = static_cast<const uint8_t*>(GetRamFileBuffer(file.get()));
  return {bytes, bytes + IOseek(&stream, 0, KX_SEEK_CURRENT)};
}

// A host that runs its own SVG document and draws the graph into it with DevVec_Draw gets the picture that
// the SVG export gives at transparency 0: opaque, white where no page is painted and mixed with white under
// a translucent page, where it stayed clear under them; a page hatched over a clear ground stays clear, as
// in the export.
TEST_F(ChartExports, ADrawingIntoTheHostsDocumentLiesOnWhiteAsTheExportDoes) {
  enum class Page { none, translucentBlack, hatchedOverClear };
  for (const Page page : {Page::none, Page::translucentBlack, Page::hatchedOverClear})
    for (const auto& [width, height] : {std::pair<uint16_t, uint16_t>{320, 240}, {800, 600}}) {
      SCOPED_TRACE(testing::Message() << "page " << int(page) << ", " << width << " x " << height);
      const auto chart = bars();
      if (page != Page::none) {
        chart->set(KX_ATTR_AREA_COLOR, Rgb{0, 0, 0}, KX_OBJ_BACKGROUND);
      }
      if (page == Page::translucentBlack) {
        EXPECT_EQ(chart->set(KX_ATTR_AREA_OPACITY, uint16_t{128}, KX_OBJ_BACKGROUND), 1);
      } else if (page == Page::hatchedOverClear) {
        EXPECT_EQ(chart->set(KX_ATTR_AREA_PATTERN, int16_t{-3}, KX_OBJ_BACKGROUND), 1);
      }
      const Image drawn = rendered(drawnIntoHostsDocument(chart->get(), 0, width, height));
      const Image exportedPicture =
          rendered(exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG, 0, width, height}));
      ASSERT_EQ(drawn.width, width);
      ASSERT_EQ(drawn.height, height);
      const auto seeThrough = std::count_if(drawn.pixels.begin(), drawn.pixels.end(),
                                            [](Argb pixel) { return pixel >> 24 != 255; });
      EXPECT_EQ(seeThrough == 0, page != Page::hatchedOverClear) << seeThrough;
      const Argb corner = page == Page::none ? argb(255, 255, 255) : argb(127, 127, 127);
      if (page != Page::hatchedOverClear) {
        EXPECT_EQ(drawn.at(0, 0), corner) << std::hex << drawn.at(0, 0);
        EXPECT_EQ(drawn.at(width - 1, height - 1), corner) << std::hex << drawn.at(width - 1, height - 1);
      }
      EXPECT_TRUE(drawn.pixels == exportedPicture.pixels);
    }
  // A clear drawing (1) leaves the page out and the picture clear, as before.
  const auto chart = bars();
  const Image clear = rendered(drawnIntoHostsDocument(chart->get(), 1, kWidth, kHeight));
  EXPECT_EQ(clear.at(0, 0) >> 24, 0u);
  expectOneTwoFour(clear, "a clear drawing");
}

TEST_F(ChartExports, APassedBufferThatIsTooShortIsAWriteErrorInEveryFormat) {
  const auto chart = bars();
  for (const uint32_t format :
       {KX_OUTPUT_PNG, KX_OUTPUT_GIF, KX_OUTPUT_JPEG, KX_OUTPUT_BMP, KX_OUTPUT_RAW_RGBA}) {
    SCOPED_TRACE(format);
    const Bytes whole = exported(chart->get(), {KX_DEVICE_BITMAP, format});
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
    kx_SetSize(device, kWidth, kHeight);
    kx_SetOutputFormat(device, format);
    kx_SetBackgroundTransparency(device, 0);
    for (const size_t room : {whole.size() / 2, whole.size() - 1, whole.size(), whole.size() + 1}) {
      Bytes buffer(room);
      void* address = buffer.data();
      uint32_t size = static_cast<uint32_t>(room);
      EXPECT_EQ(kx_ExportToPassedMemory(chart->get(), device, &address, &size),
                room < whole.size() ? E00_FILE_WRITE_ERROR : E00_OK)
          << room;
      EXPECT_LE(size, room);
      if (room >= whole.size()) {
        EXPECT_EQ(size, whole.size());
        EXPECT_TRUE(std::equal(whole.begin(), whole.end(), buffer.begin()));
      }
    }
    kx_FreeDevice(device);
  }
}

// Answers 0 to the check before the drawing and stops at the next, which a label of the chart makes.
int cancelChecks = 0;
int32_t cancelSoon(uint32_t, int16_t) { return ++cancelChecks > 1; }
int32_t neverCancel(uint32_t, int16_t) { return 0; }

TEST_F(ChartExports, AHostCancellationEndsABitmapExportWithoutLeaking) {
  const auto chart = bars();
  // The shared blocks of a first drawing, and of a first cancelled one.
  exported(chart->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG});
  Bytes ignored;
  SetForceCancellationCallBack(cancelSoon);
  exportChart(chart->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG}, "", ignored);
  SetForceCancellationCallBack(nullptr);
  {
    const LeakCheck leaks;
    SetForceCancellationCallBack(cancelSoon);
    Bytes bytes;
    const ScratchFolder folder;
    for (const bool toFile : {false, true}) {
      cancelChecks = 0;
      EXPECT_EQ(exportChart(chart->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG},
                            toFile ? folder.path("c.png") : "", bytes),
                E00_USER_BREAK);
      EXPECT_GT(cancelChecks, 1) << "the labels were asked";
    }
    EXPECT_TRUE(bytes.empty());
    SetForceCancellationCallBack(nullptr);
  }
}

// Laid out through the SVG device, the export on that device is the one that a new device makes.
TEST_F(ChartExports, AnSvgExportAfterPlacingTheElementsOnTheSameDeviceHoldsTheWholeChart) {
  const auto chart = bars();
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  kx_SetOutputFormat(device, KX_OUTPUT_SVG);
  ASSERT_EQ(DevVec_PlaceDefaultElements(device, chart->get(), 0x847F7F, 0, kWidth, kHeight), E00_OK);
  void* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(kx_ExportToMemory(chart->get(), device, &buffer, &size), E00_OK);
  const Bytes after(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + size);
  kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  const SvgDocument svg(text(after));
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  for (int16_t s = 0; s < 3; ++s) EXPECT_EQ(svg.shapes({.object = KX_OBJ_BAR, .series = s}).size(), 1u) << s;
  EXPECT_FALSE(svg.texts({.object = KX_OBJ_TITLE}).empty());
  EXPECT_FALSE(svg.texts({.object = KX_OBJ_Y1_LABEL}).empty());
  // A new device's own transparency, 1.
  EXPECT_EQ(text(after), text(exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG, 1})));
}

Bytes exportedOn(DrawEnv* device, GraphPtr graph) {
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_OK);
  const Bytes bytes(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + size);
  if (buffer) kx_FreeMemory(device, buffer);
  return bytes;
}

// A call made on an SVG device before its export; the device is sized and given its format.
struct EarlierCall {
  const char* name;
  void (*call)(DrawEnv* device, GraphPtr graph);
};
const EarlierCall kEarlierCalls[] = {
    {"nothing", [](DrawEnv*, GraphPtr) {}},
    {"a drawing", [](DrawEnv* d, GraphPtr g) { DrawTheGraph(d, g, 1, 1, 1); }},
    {"a drawing within a begin and an end",
     [](DrawEnv* d, GraphPtr g) {
       kx_DrawBegin(d);
       DrawTheGraph(d, g, 1, 0, 1);
       kx_DrawEnd(d);
     }},
    {"the annotations", [](DrawEnv* d, GraphPtr g) { DrawAllAnodes(d, g); }},
    {"the annotations within a begin and an end",
     [](DrawEnv* d, GraphPtr g) {
       kx_DrawBegin(d);
       DrawAllAnodes(d, g);
       kx_DrawEnd(d);
     }},
    {"a drawing without a document", [](DrawEnv* d, GraphPtr g) { DevVec_Draw(d, g); }},
    {"a dry run", [](DrawEnv* d, GraphPtr g) { DryRunTheGraph(d, g, 1, 1, 1); }},
    {"a layout",
     [](DrawEnv* d, GraphPtr g) { DevVec_PlaceDefaultElements(d, g, 0x847F7F, 0, kWidth, kHeight); }},
    {"a failed file export",
     [](DrawEnv* d, GraphPtr g) { kx_ExportToFile(g, d, "/nonexistent/folder/c.svg"); }},
    {"an export", [](DrawEnv* d, GraphPtr g) { exportedOn(d, g); }},
    {"two drawings and a dry run",
     [](DrawEnv* d, GraphPtr g) {
       DrawTheGraph(d, g, 1, 1, 1);
       DrawAllAnodes(d, g);
       DrawTheGraph(d, g, 0, 1, 1);
       DryRunTheGraph(d, g, 1, 1, 1);
     }},
};

// Whatever was called on it before, an SVG device, or a vector device given the SVG writer by its host,
// exports the bytes that a new device exports of the graph as it stands, and they are well-formed.
TEST_F(ChartExports, AnSvgExportIsTheSameAfterAnyEarlierCallOnTheDevice) {
  for (const bool hostsWriter : {false, true}) {
    for (const EarlierCall& earlier : kEarlierCalls) {
      SCOPED_TRACE(std::string(earlier.name) + (hostsWriter ? " on a vector device" : " on an SVG device"));
      const auto chart = bars();
      // With a note, so that drawing the annotations draws something.
      char* note = AllocCloneStr("note");
      const Rect box{-4000, 8000, 4000, 6000};
      ASSERT_NE(CreateAnode(chart->get(), KX_OBJ_ANNOTATION_TEXT_BOX, &box, note, nullptr, nullptr, {}, {}),
                0);
      FreeCloneStr(note);
      DrawEnv* device = kx_AllocDevice(hostsWriter ? KX_DEVICE_VECTOR : KX_DEVICE_SVG);
      void* context = hostsWriter ? svg_newContext() : nullptr;
      if (hostsWriter) {
        ASSERT_EQ(kx_SetDrawPrimitives(device, getSvgVectorDrawPrimitives(), context), E00_OK);
      }
      kx_SetSize(device, kWidth, kHeight);
      kx_SetOutputFormat(device, KX_OUTPUT_SVG);
      earlier.call(device, chart->get());
      // A first drawing may still lay the graph out; the second new device draws it as it then stands, at
      // a new device's own transparency, 1.
      exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG, 1});
      const Bytes after = exportedOn(device, chart->get());
      const Bytes fresh = exported(chart->get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG, 1});
      kx_FreeDevice(device);
      svg_freeContext(context);
      const SvgDocument svg(text(after));
      EXPECT_TRUE(svg.wellFormed()) << svg.error();
      EXPECT_EQ(text(after), text(fresh));
    }
  }
}

KxResult documentAnswersZero(DrawEnv*, void*, uint32_t, IOStream*) { return 0; }

std::vector<std::string> callsOf(const PrimitiveRecorder& recorder) {
  std::vector<std::string> calls;
  for (const PrimitiveCall& call : recorder.calls) {
    std::string line = call.name + " " + call.text;
    for (const double v : call.values) line += " " + std::to_string(v);
    calls.push_back(line);
  }
  return calls;
}

TEST_F(ChartExports, AHostTableGetsTheSameCallsFromTwoExportsAndLearnsOfAFailedDrawing) {
  const auto chart = bars();
  PrimitiveRecorder recorder;
  DrawEnv* device = DevVec_AllocDevice(&recorder.table, &recorder);
  DevVec_SetSize(device, kWidth, kHeight);
  DevVec_SetOutputFormat(device, KX_OUTPUT_HOST_VECTOR);
  DevVec_SetPrimitives(device, documentAnswersZero, documentAnswersZero);
  std::vector<std::string> first;
  for (int round = 0; round < 2; ++round) {
    recorder.calls.clear();
    void* buffer = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(DevVec_ExportToMemory(chart->get(), device, &buffer, &size), E00_OK) << round;
    if (buffer) DevVec_FreeMemory(buffer);
    ASSERT_FALSE(recorder.callsTo("drawString").empty());
    if (round == 0) first = callsOf(recorder);
  }
  EXPECT_EQ(callsOf(recorder), first);
  // A text that the host refuses fails the drawing; the end of the document answering 0 does not hide it.
  recorder.stringAnswer = E00_FATAL_ERROR;
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(DevVec_ExportToMemory(chart->get(), device, &buffer, &size), E00_FATAL_ERROR);
  if (buffer) DevVec_FreeMemory(buffer);
  DevVec_FreeDevice(device);
}

// A device outlives the graph it drew; with a cancellation callback set, the next export reads only the
// graph that it is given.
TEST_F(ChartExports, ADeviceExportsASecondGraphAfterTheFirstIsFreed) {
  const ScratchFolder folder;
  for (const uint32_t kind : {uint32_t{KX_DEVICE_BITMAP}, uint32_t{KX_DEVICE_SVG}}) {
    SCOPED_TRACE(kind);
    DrawEnv* device = kx_AllocDevice(kind);
    kx_SetSize(device, kWidth / 2, kHeight / 2);
    kx_SetOutputFormat(device, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
    kx_SetBackgroundTransparency(device, 0);
    auto first = bars();
    ASSERT_EQ(kx_ExportToFile(first->get(), device, folder.path("first").c_str()), E00_OK);
    first.reset();
    SetForceCancellationCallBack(neverCancel);
    const auto second = std::make_unique<Chart>(14, std::vector<std::vector<double>>{{3, 1}, {2, 2}, {1, 4}});
    styleBars(*second);
    kx_SetSize(device, kWidth, kHeight);
    const std::string path = folder.path("second");
    EXPECT_EQ(kx_ExportToFile(second->get(), device, path.c_str()), E00_OK);
    SetForceCancellationCallBack(nullptr);
    kx_FreeDevice(device);
    // Resized in between, the device writes what a new one of the new size writes.
    std::ifstream in(path, std::ios::binary);
    const Bytes written(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(written == exported(second->get(), {kind, kind == KX_DEVICE_SVG ? uint32_t{KX_OUTPUT_SVG}
                                                                                : uint32_t{KX_OUTPUT_PNG}}));
  }
}

// Dark pixels in the box, in pixels with y downwards.
int inkIn(const Image& image, int left, int top, int right, int bottom) {
  int dark = 0;
  for (int y = std::max(top, 0); y <= std::min(bottom, image.height - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, image.width - 1); ++x)
      dark += (image.at(x, y) & 0xff) < 0x80 && (image.at(x, y) >> 8 & 0xff) < 0x80 ? 1 : 0;
  return dark;
}

// Markers of size 0 and axis titles whose face is empty leave the cairo context drawing: every text, down
// to the one drawn last (the SVG's document order), has its ink.
TEST_F(ChartExports, OnCairoTheLastElementShowsAfterEmptyMarkersAndFaces) {
  Chart chart(28, {{1, 3, 2, 4}});
  chart.seriesLine(0, kRed);
  SetGraphGroupsTitle(chart.get(), "Quarter");
  SetGraphY1AxisTitle(chart.get(), "Units");
  SetGraphTitle(chart.get(), "Output");
  const FontNameInfo noFace{};
  for (const uint16_t object : {uint16_t{KX_OBJ_X_TITLE}, uint16_t{KX_OBJ_Y1_TITLE}})
    EXPECT_EQ(chart.set(KX_ATTR_FONT_FACE, noFace, object), 1);
  ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x847F7F, 0, kWidth, kHeight), E00_OK);
  // The layout sizes the markers; then every series takes the graph's size, 0.
  EXPECT_EQ(chart.set(KX_ATTR_MARKER_SIZE, int16_t{0}), 1);
  const int16_t allSeries[2] = {-11, 0};
  EXPECT_EQ(chart.set(KX_ATTR_SERIES_MARKER_SIZE, allSeries), 1);
  const SvgDocument svg(text(exported(chart.get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG})));
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  const std::vector<SvgElement> texts = svg.texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().object, KX_OBJ_TITLE);
  const Image cairo = decodeImage(exported(chart.get(), {KX_DEVICE_CAIRO, KX_OUTPUT_PNG}));
  ASSERT_EQ(cairo.width, kWidth);
  for (const SvgElement& t : {svg.texts({.object = KX_OBJ_X_TITLE}).at(0), texts.back()}) {
    const int x = int(t.number("x")), y = int(t.number("y")), em = int(t.number("font-size"));
    EXPECT_GT(inkIn(cairo, x, y - em, x + 3 * em, y + em / 2), 10) << "object " << t.object;
  }
}

// A cairo export draws on the surface that kx_DrawBegin makes and kx_DrawEnd ends: one pair for each image.
TEST_F(ChartExports, ACairoImageNeedsItsOwnBeginAndEnd) {
  const auto chart = bars();
  const ScratchFolder folder;
  const std::string path = folder.path("chart.png");
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_CAIRO);
  kx_SetSize(device, kWidth, kHeight);
  kx_SetOutputFormat(device, KX_OUTPUT_PNG);
  EXPECT_EQ(kx_ExportToFile(chart->get(), device, path.c_str()), E00_FATAL_ERROR) << "before a beginning";
  EXPECT_FALSE(std::filesystem::exists(path));
  for (int image = 0; image < 2; ++image) {
    ASSERT_EQ(kx_DrawBegin(device), E00_OK);
    ASSERT_EQ(kx_ExportToFile(chart->get(), device, path.c_str()), E00_OK) << image;
    ASSERT_EQ(kx_DrawEnd(device), E00_OK);
    std::ifstream in(path, std::ios::binary);
    expectOneTwoFour(decodeImage(Bytes(std::istreambuf_iterator<char>(in), {})), "cairo");
  }
  EXPECT_EQ(kx_ExportToFile(chart->get(), device, path.c_str()), E00_FATAL_ERROR) << "after the end";
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(chart->get(), device, &buffer, &size), E00_FATAL_ERROR);
  EXPECT_EQ(buffer, nullptr);
  kx_FreeDevice(device);
}

// A plot frame hatched in dark blue (a channel that every device reads as 128) over yellow, or plain yellow
// for pattern 0, with one bar too low to cover its upper part.
std::unique_ptr<Chart> hatchedFrame(int16_t pattern) {
  auto chart = std::make_unique<Chart>(14, std::vector<std::vector<double>>{{0.1}});
  chart->valueRange(0, 5);
  chart->hideLegend();
  chart->set(KX_ATTR_AREA_COLOR, Rgb{0, 0, 0x8080}, KX_OBJ_PLOT_FRAME);
  chart->set(KX_ATTR_AREA_PATTERN_BACKGROUND, kFrameFill, KX_OBJ_PLOT_FRAME);
  if (pattern != 0) {
    EXPECT_EQ(chart->set(KX_ATTR_AREA_PATTERN, pattern, KX_OBJ_PLOT_FRAME), 1);
  } else {
    chart->set(KX_ATTR_AREA_COLOR, kFrameFill, KX_OBJ_PLOT_FRAME);
  }
  return chart;
}

TEST_F(ChartExports, EveryDeviceHatchesTheSameCellsFromTheImageCorner) {
  // Some of the sixty 8 by 8 patterns, each row from the top with its leftmost cell in the high bit.
  struct Case {
    int16_t pattern;
    std::array<uint8_t, 8> rows;
  };
  const Case cases[] = {
      {1, {0xFF, 0, 0, 0, 0, 0, 0, 0}},
      {3, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
      {5, {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
      {7, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
      {25, {0xC5, 0xEE, 0x5C, 0x38, 0x74, 0xEE, 0x47, 0x83}},
      {46, {0x8F, 0x32, 0xC3, 0x00, 0xF8, 0x21, 0x3E, 0x00}},
      {60, {0x44, 0xEE, 0x44, 0x00, 0x00, 0x11, 0xBB, 0x11}},
  };
  const Argb ink = argb(0, 0, 0x80), ground = kFrameFill.argb();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const auto chart = hatchedFrame(c.pattern);
    const std::array<Image, 3> images = onEveryDevice(chart->get());
    const PixelBox frame = pixelsOf(images[0], ground);
    ASSERT_GT(frame.height(), 200);
    for (const Image& image : images) {
      SCOPED_TRACE(&image - images.data());
      ASSERT_EQ(image.width, kWidth);
      // The upper half of the frame's inside, clear of its outline and of the bar.
      int cells = 0, wrong = 0;
      for (int y = frame.top + 4; y < frame.top + frame.height() / 2; ++y) {
        for (int x = frame.left + 4; x <= frame.right - 4; ++x) {
          const bool inked = c.rows[y % 8] >> (7 - x % 8) & 1;
          ++cells;
          if (image.at(x, y) != (inked ? ink : ground)) {
            if (wrong++ < 3) ADD_FAILURE() << "pixel " << x << ", " << y;
          }
        }
      }
      EXPECT_EQ(wrong, 0) << "of " << cells;
    }
  }
}

TEST_F(ChartExports, EveryDeviceRunsEachPresetGradientFromTheSameSideOrCorner) {
  // The frame, found on a chart that fills it plain yellow.
  const auto plain = hatchedFrame(0);
  const PixelBox frame =
      pixelsOf(decodeImage(exported(plain->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})), kFrameFill.argb());
  ASSERT_GT(frame.height(), 200);
  // The corners, 4 pixels in: top left, top right, bottom right, bottom left.
  const int inset = 4;
  const std::pair<int, int> corners[] = {{frame.left + inset, frame.top + inset},
                                         {frame.right - inset, frame.top + inset},
                                         {frame.right - inset, frame.bottom - inset},
                                         {frame.left + inset, frame.bottom - inset}};
  // By the direction table's angles (y downwards): the corners nearest the first colour, and those nearest
  // the second, as indices into `corners`.
  struct Case {
    int16_t direction;
    std::vector<int> from, to;
  };
  const Case cases[] = {
      {1, {3}, {1}},       {2, {2, 3}, {0, 1}}, {3, {2}, {0}},       {4, {0, 3}, {1, 2}},
      {5, {1, 2}, {0, 3}}, {6, {0}, {2}},       {7, {0, 1}, {2, 3}}, {8, {1}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    const auto chart = hatchedFrame(0);
    EffectDescriptor fill{};
    fill.kind = KX_EFFECT_PRESET_GRADIENT;
    fill.settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {}, 1, c.direction, 0};
    ASSERT_EQ(chart->set(KX_ATTR_AREA_EFFECT, fill, KX_OBJ_PLOT_FRAME), 1);
    const std::array<Image, 3> images = onEveryDevice(chart->get());
    for (const Image& image : images) {
      SCOPED_TRACE(&image - images.data());
      ASSERT_EQ(image.width, kWidth);
      const auto red = [&](int corner) {
        return int(image.at(corners[corner].first, corners[corner].second) >> 16 & 0xFF);
      };
      const auto blue = [&](int corner) {
        return int(image.at(corners[corner].first, corners[corner].second) & 0xFF);
      };
      for (const int corner : c.from) EXPECT_GT(red(corner), 200) << "corner " << corner;
      for (const int corner : c.to) EXPECT_GT(blue(corner), 200) << "corner " << corner;
    }
  }
}

TEST_F(ChartExports, EveryDeviceDrawsTheRadialPresetGradientsAboutTheMiddle) {
  // The bitmap device drew the presets 9 to 13 as a gradient from the top down, and the SVG writer all but 9.
  const auto plain = hatchedFrame(0);
  const PixelBox frame =
      pixelsOf(decodeImage(exported(plain->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})), kFrameFill.argb());
  ASSERT_GT(frame.height(), 200);
  const int inset = 4, middleX = (frame.left + frame.right) / 2, middleY = (frame.top + frame.bottom) / 2;
  // The middle, then the middles of the top, bottom, left and right sides, 4 pixels in.
  const std::pair<int, int> points[] = {{middleX, middleY},
                                        {middleX, frame.top + inset},
                                        {middleX, frame.bottom - inset},
                                        {frame.left + inset, middleY},
                                        {frame.right - inset, middleY}};
  for (const int16_t direction : {9, 10, 11, 12, 13}) {
    SCOPED_TRACE(direction);
    const auto chart = hatchedFrame(0);
    EffectDescriptor fill{};
    fill.kind = KX_EFFECT_PRESET_GRADIENT;
    fill.settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {}, 1, direction, 0};
    ASSERT_EQ(chart->set(KX_ATTR_AREA_EFFECT, fill, KX_OBJ_PLOT_FRAME), 1);
    const std::array<Image, 3> images = onEveryDevice(chart->get());
    for (const Image& image : images) {
      SCOPED_TRACE(&image - images.data());
      ASSERT_EQ(image.width, kWidth);
      int blue[5];
      for (int i = 0; i < 5; ++i) blue[i] = int(image.at(points[i].first, points[i].second) & 0xFF);
      // The first colour in the middle, the second growing alike towards opposite sides.
      EXPECT_LT(blue[0], 40);
      for (int i = 1; i < 5; ++i) EXPECT_GT(blue[i], blue[0] + 60) << "side " << i;
      EXPECT_NEAR(blue[1], blue[2], 24);
      EXPECT_NEAR(blue[3], blue[4], 24);
    }
  }
}

TEST_F(ChartExports, EveryDeviceDrawsAGradientAtAnAngleAlike) {
  // The SVG writer drew each as the nearest preset, linear, with the style as its band; the bitmap device
  // drew the radial ones as circles that reach the farthest side.
  const auto plain = hatchedFrame(0);
  const PixelBox frame =
      pixelsOf(decodeImage(exported(plain->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})), kFrameFill.argb());
  ASSERT_GT(frame.height(), 200);
  const auto at = [&](double x, double y) {
    return std::pair{frame.left + int(x * frame.width()), frame.top + int(y * frame.height())};
  };
  struct Case {
    int16_t style, angle, centerX, centerY;  // the centre in percent of the box, y downwards
  };
  // Radial about the middle and about a point off it; along 90 degrees from its split at the bottom; along
  // 0 degrees with the first colour at its split, a third of the way across.
  const Case cases[] = {{9, 0, 50, 50}, {11, 0, 30, 70}, {1, 90, 50, 100}, {14, 0, 30, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const auto chart = hatchedFrame(0);
    EffectDescriptor fill{};
    fill.kind = KX_EFFECT_ANGLED_GRADIENT;
    fill.settings.angled = {{65535, 0, 0}, {0, 0, 65535}, c.centerX, c.centerY, c.angle, {0, 0}, c.style};
    ASSERT_EQ(chart->set(KX_ATTR_AREA_EFFECT, fill, KX_OBJ_PLOT_FRAME), 1);
    const std::array<Image, 3> images = onEveryDevice(chart->get());
    // The first colour at the centre, 2 pixels in from the box's side that it lies on.
    const auto [x, y] =
        at(std::min(c.centerX, int16_t{98}) / 100.0, std::min(c.centerY, int16_t{98}) / 100.0);
    for (const Image& image : images) {
      SCOPED_TRACE(&image - images.data());
      ASSERT_EQ(image.width, kWidth);
      EXPECT_GT(int(image.at(x, y) >> 16 & 0xFF), 200);
      // Everywhere else as cairo draws it.
      for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) {
          const auto [px, py] = at(i / 10.0, j / 10.0);
          const Argb mine = image.at(px, py), cairo = images[1].at(px, py);
          EXPECT_NEAR(int(mine >> 16 & 0xFF), int(cairo >> 16 & 0xFF), 32) << px << ", " << py;
          EXPECT_NEAR(int(mine & 0xFF), int(cairo & 0xFF), 32) << px << ", " << py;
        }
    }
  }
}

TEST_F(ChartExports, ATranslucentGradientKeepsItsColoursOnEveryDevice) {
  // The bitmap device mixed the area's plain colour in, in 256 colours and in true colour alike, and cairo
  // drew a gradient with colour stops opaque.
  const auto plain = hatchedFrame(0);
  const PixelBox frame =
      pixelsOf(decodeImage(exported(plain->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})), kFrameFill.argb());
  ASSERT_GT(frame.height(), 200);
  const int inset = 4, y = (frame.top + frame.bottom) / 2;
  EffectDescriptor preset{}, angled{}, stops{};
  preset.kind = KX_EFFECT_PRESET_GRADIENT;
  preset.settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {}, 1, 4, 0};  // red at the left
  angled.kind = KX_EFFECT_ANGLED_GRADIENT;
  angled.settings.angled = {{65535, 0, 0}, {0, 0, 65535}, 0, 50, 0, {0, 0}, 1};  // red at the left
  stops.kind = KX_EFFECT_STOP_GRADIENT;
  GradientRecord& across = stops.settings.gradient;
  across = {.kind = KX_GRADIENT_BETWEEN_POINTS, .units = KX_GRADIENT_BOX_FRACTIONS, .stopCount = 2};
  AddStopToGradient(&across, 0, 0, 65535, 0, 0, 255);
  AddStopToGradient(&across, 1, KX_GRADIENT_END_POSITION, 0, 0, 65535, 255);
  across.geometry.linear = {{0, 0.5}, {1, 0.5}};
  for (const EffectDescriptor& fill : {preset, angled, stops}) {
    SCOPED_TRACE(fill.kind);
    const auto chart = hatchedFrame(0);
    ASSERT_EQ(chart->set(KX_ATTR_AREA_EFFECT, fill, KX_OBJ_PLOT_FRAME), 1);
    ASSERT_EQ(chart->set(KX_ATTR_AREA_OPACITY, uint16_t{128}, KX_OBJ_PLOT_FRAME), 1);
    const std::array<Image, 3> images = onEveryDevice(chart->get());
    const Image trueColour = decodeImage(
        exported(chart->get(), {.kind = KX_DEVICE_BITMAP, .format = KX_OUTPUT_PNG, .trueColor = 1}));
    const std::pair<const char*, const Image*> pictures[] = {{"bitmap", &images[0]},
                                                             {"bitmap in true colour", &trueColour},
                                                             {"cairo", &images[1]},
                                                             {"SVG", &images[2]}};
    for (const auto& [device, image] : pictures) {
      SCOPED_TRACE(device);
      ASSERT_EQ(image->width, kWidth);
      // Half of each end's colour over white, where the SVG leaves the page out.
      const auto overWhite = [&](int x, int shift) {
        const Argb pixel = image->at(x, y);
        const int alpha = int(pixel >> 24), channel = int(pixel >> shift & 0xFF);
        return (channel * alpha + 255 * (255 - alpha)) / 255;
      };
      const int left = frame.left + inset, right = frame.right - inset;
      EXPECT_NEAR(overWhite(left, 16), 255, 24);
      EXPECT_NEAR(overWhite(left, 8), 128, 24);
      EXPECT_NEAR(overWhite(left, 0), 128, 24);
      EXPECT_NEAR(overWhite(right, 16), 128, 24);
      EXPECT_NEAR(overWhite(right, 8), 128, 24);
      EXPECT_NEAR(overWhite(right, 0), 255, 24);
    }
  }
}

TEST_F(ChartExports, ATranslucentShadowOfARectangleIsMixedOnEveryDevice) {
  // The bitmap device drew a rectangle's shadow opaque under the translucent one, whatever its opacity.
  const auto plain = hatchedFrame(0);
  const PixelBox frame =
      pixelsOf(decodeImage(exported(plain->get(), {KX_DEVICE_BITMAP, KX_OUTPUT_PNG})), kFrameFill.argb());
  ASSERT_GT(frame.height(), 200);
  for (const uint16_t opacity : {100, 255}) {
    SCOPED_TRACE(opacity);
    const auto chart = hatchedFrame(0);
    DropShadowInst shadow{};
    shadow.offsetX = shadow.offsetY = 300;  // a few pixels to the right and down
    shadow.red = shadow.green = shadow.blue = 0x4040;
    shadow.opacity = opacity;
    ASSERT_EQ(chart->set(KX_ATTR_AREA_SHADOW_FULL, shadow, KX_OBJ_PLOT_FRAME), 1);
    const std::array<Image, 3> images = onEveryDevice(chart->get());
    // Grey 64 at the opacity over the white page, beside the frame's right side.
    const int expected = 255 - (255 - 0x40) * opacity / 255;
    for (const Image& image : images) {
      SCOPED_TRACE(&image - images.data());
      ASSERT_EQ(image.width, kWidth);
      for (const int y :
           {frame.top + frame.height() / 4, frame.top + frame.height() / 2, frame.bottom - 10}) {
        const int x = frame.right + 3;
        const Argb pixel = image.at(x, y);
        const int alpha = int(pixel >> 24), green = int(pixel >> 8 & 0xFF);
        EXPECT_NEAR((green * alpha + 255 * (255 - alpha)) / 255, expected, 24) << x << ", " << y;
      }
    }
  }
}

TEST_F(ChartExports, ARingSliceSpreadsItsGradientOverItsOwnBoxOnEveryDevice) {
  // A sixth of a ring, red at its left and blue at its right, beside a plain green rest.
  Chart chart(KX_VARIANT_RING_PIE, {{1}, {5}});
  chart.hideLegend();
  chart.set(KX_ATTR_PIE_RING_HOLE, int16_t{60});
  chart.color(1, kGreen);
  EffectDescriptor fill{};
  fill.kind = KX_EFFECT_PRESET_GRADIENT;
  fill.settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {}, 1, 4, 0};
  ASSERT_EQ(chart.set(KX_ATTR_AREA_EFFECT, fill, KX_OBJ_DATA_ITEM, 0), 1);
  const std::array<Image, 3> images = onEveryDevice(chart.get());
  // The slice's pixels: mixes of red and blue alone.
  const auto onGradient = [](Argb pixel) {
    const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return green < 8 && std::abs(red + blue - 255) < 12;
  };
  for (int other = 1; other < 3; ++other) {
    SCOPED_TRACE(other);
    int shared = 0;
    double apart = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Argb a = images[0].at(x, y), b = images[other].at(x, y);
        if (!onGradient(a) || !onGradient(b)) continue;
        ++shared;
        apart += std::abs(int(a >> 16 & 0xFF) - int(b >> 16 & 0xFF));
      }
    }
    ASSERT_GT(shared, 1000);
    // Within a sixteenth of the way, as an SVG gradient holds its colours over its first and last 6%; over
    // the box of the whole ring the mean is more than twice that.
    EXPECT_LT(apart / shared, 16) << "of " << shared << " pixels";
  }
}

// Data labels of values below one hundredth read as the values, on every device: the SVG's label texts, and
// on the bitmap and cairo devices a detected label for each bar.
TEST_F(ChartExports, DataLabelsOfSmallValuesReadTheirDigitsOnEveryDevice) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{0.001, 0.002, 0.003, 0.004234}});
  ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1}), 1);
  ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F, 0, kWidth, kHeight), E00_OK);
  const SvgDocument svg(text(exported(chart.get(), {KX_DEVICE_SVG, KX_OUTPUT_SVG})));
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  std::vector<std::string> labels;
  for (const SvgElement& label : svg.texts({.object = KX_OBJ_DATA_LABEL})) labels.push_back(label.text);
  EXPECT_THAT(labels, ::testing::ElementsAre("0.001", "0.002", "0.003", "0.0042"));
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO}) {
    EXPECT_EQ(detectedOn(chart.get(), kind, kWidth, kHeight, {KX_OBJ_DATA_LABEL}).size(), 4u) << kind;
  }
}

}  // namespace
}  // namespace kx::test
