// The gallery's charts and every variant of the catalogue, in the gallery's house style, on a plain, a
// gradient, a picture and a transparent page: each 256-colour export, and the GIF and BMP of a true-colour
// device, shows every colour of the house style exactly where the true-colour export shows it, and stays
// close to it everywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "draw/bitmap/look_colours.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"
#include "support/svg_ink.h"
#include "sweep/gallery_programs.h"

extern "C" {
#include "gallery.h"
#include "gallery_charts.h"
#include "house_style.h"
}

namespace kx::test {
namespace {

constexpr uint16_t kSweepWidth = 320, kSweepHeight = 240;
// Under the address sanitiser, which draws some ten times slower, every fourth chart of the gallery and every
// eighth variant of the catalogue.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kGalleryStep = 4;
constexpr int16_t kVariantStep = 8;
#else
constexpr size_t kGalleryStep = 1;
constexpr int16_t kVariantStep = 1;
#endif
constexpr double kLeastPsnr = 35;
// The gallery's table, its values some 45 pixels high at 320 by 240, shades their large digits over the photo
// page in more colours than 256 hold beside the photo's: 34.0 dB.
constexpr double kLeastPsnrOfTheTable = 33.5;

// A program of the gallery, run as it stands, or a variant of the catalogue holding the revenue table.
struct Row {
  std::string name;
  int (*program)(int argc, char** argv);
  int16_t variant;
};

std::vector<Row> rows() {
  const std::vector<Row> gallery = {
#define GALLERY_CHART(name) {"gallery " #name, gallery_main_##name, 0},
      GALLERY_CHARTS
#undef GALLERY_CHART
  };
  std::vector<Row> all;
  for (size_t chart = 0; chart < gallery.size(); chart += kGalleryStep) all.push_back(gallery[chart]);
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; variant += kVariantStep)
    all.push_back({kx_GetGraphTypeName(variant), nullptr, variant});
  return all;
}

// A photo of a night sky over a hill: smooth shades with a little grain, and white stars.
const std::string& photoPath() {
  static const ScratchFolder folder;
  static const std::string path = [] {
    std::minstd_rand random(3);
    const Image photo = makeImage(160, 120, [&](int x, int y) {
      const auto grainy = [&](int base) {
        return uint32_t(std::clamp(base + int(random() % 9) - 4, 0, 255));
      };
      const double hill = 80 + 20 * std::sin(x / 17.0);
      if (y > hill) return argb(grainy(30 + x / 4), grainy(90 + (y - 80)), grainy(40));
      if ((x * 7 + y * 13) % 97 == 0) return argb(255, 255, 255);
      return argb(grainy(20 + y / 2), grainy(30 + y), grainy(90 + x / 2));
    });
    const Bytes jpeg = encodeJpeg(photo);
    folder.write("photo.jpg", {reinterpret_cast<const char*>(jpeg.data()), jpeg.size()});
    return folder.path("photo.jpg");
  }();
  return path;
}

// The colours that the house style and the plain page name.
std::vector<Argb> houseColors() {
  std::vector<Argb> colors = {argb(255, 255, 255), argb(0x40, 0x40, 0x40), argb(0xDC, 0xDC, 0xDC),
                              argb(kCream.red >> 8, kCream.green >> 8, kCream.blue >> 8)};
  for (const auto& rgb : kHousePalette) colors.push_back(argb(rgb[0] >> 8, rgb[1] >> 8, rgb[2] >> 8));
  return colors;
}

// The colours of the house style that the chart draws: those that its SVG paints or strokes with, or shades
// between. An antialiased edge of a text may fall on another house colour by chance (the title's stems on
// the grey of the eighth series, in a table of three series), which no look of the chart holds and no export
// keeps exact.
std::vector<Argb> drawnHouseColors(GraphPtr graph) {
  const std::string svg = svgExportText(graph, kSweepWidth, kSweepHeight);
  std::vector<Argb> drawn;
  const std::regex painted(R"((?:fill|stroke|stop-color)\s*[=:]\s*['"]?#([0-9a-fA-F]{6}))");
  for (std::sregex_iterator it(svg.begin(), svg.end(), painted), end; it != end; ++it) {
    const Argb colour = argb(0, 0, 0) | uint32_t(std::stoul((*it)[1].str(), nullptr, 16));
    if (std::ranges::find(drawn, colour) == drawn.end()) drawn.push_back(colour);
  }
  std::vector<Argb> colors;
  for (const Argb colour : houseColors())
    if (std::ranges::find(drawn, colour) != drawn.end()) colors.push_back(colour);
  return colors;
}

struct Worst {
  double psnr = 99;
  std::string chart;
};
std::map<std::string, Worst>& worstByFormat() {
  static std::map<std::string, Worst> worst;
  return worst;
}

class LookColourSweep : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {
 protected:
  static void SetUpTestSuite() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  static void TearDownTestSuite() {
    for (const auto& [format, worst] : worstByFormat())
      std::printf("worst %s: %.1f dB, %s\n", format.c_str(), worst.psnr, worst.chart.c_str());
    FiniQRVLIB();
  }
};

// How many of the four pixels next to a pixel of the reference are as `is` would have them.
template <class Is>
int neighboursThat(const Image& reference, size_t i, Is is) {
  const size_t x = i % kSweepWidth, y = i / kSweepWidth;
  return int(x > 0 && is(reference.pixels[i - 1])) + int(x + 1 < kSweepWidth && is(reference.pixels[i + 1])) +
         int(y > 0 && is(reference.pixels[i - kSweepWidth])) +
         int(y + 1 < kSweepHeight && is(reference.pixels[i + kSweepWidth]));
}

// Whether the reference shows a look colour drawn at the pixel, which `least` neighbours of the same colour
// show, rather than a shade of a gradient or an antialiased mix that falls on a look colour by chance.
bool drawnIn(const Image& reference, size_t i, int least) {
  const Argb color = shown(reference.pixels[i]);
  return neighboursThat(reference, i, [&](Argb pixel) { return shown(pixel) == color; }) >= least;
}

// Whether a pixel of a 256-colour export shows the transparent page: a BMP paints it in a colour of its own.
bool showsPage(const Image& image, size_t i, Format format) {
  if (format == Format::trueBmp) return image.pixels[i] == kTransparentPageInBmp;
  return image.pixels[i] >> 24 == 0;
}

// Whether the export draws on a canvas of 256 colours, where the reference draws on a true-colour one.
bool onAPaletteCanvas(Format format) { return format != Format::trueGif && format != Format::trueBmp; }

// A true-colour canvas lays the faintest edge of a smooth line over the transparent page, and the keyed PNG
// shows it as a shade next to white; a palette canvas leaves such a pixel to the page.
bool fadesIntoThePage(Argb pixel) {
  constexpr uint32_t kFaintest = 0xE0;
  return (pixel >> 16 & 255) >= kFaintest && (pixel >> 8 & 255) >= kFaintest && (pixel & 255) >= kFaintest;
}

// Sets the page on the laid-out graph, exports it and compares every 256-colour export with the true-colour
// one. On a transparent page every export leaves out the pixels that the true-colour one leaves out.
void checkLookColours(GraphPtr graph, Page page, bool transparent, const std::string& name) {
  setPage(graph, page, photoPath());
  const uint16_t transparency = transparent ? 1 : 0;
  // A chart's first drawing may write settings back into the graph (the shaded dial's label justification,
  // the table's sizes), which every later drawing then uses: the exports compared are all later ones.
  exportedImage(graph, Format::png24, kSweepWidth, kSweepHeight, transparency);
  const Image reference = exportedImage(graph, Format::png24, kSweepWidth, kSweepHeight, transparency);
  ASSERT_EQ(reference.pixels.size(), size_t{kSweepWidth} * kSweepHeight);
  const std::vector<Argb> looks = drawnHouseColors(graph);
  const char* pages[] = {"plain", "gradient", "picture"};
  const std::string chart = name + ", " + (transparent ? "transparent" : pages[int(page)]) + " page";
  for (const Format format : kPaletteFormats) {
    if (format == Format::jpeg || format == Format::devicePng) continue;
    // The one-call BMP export has no transparent page.
    if (transparent && format == Format::bmp) continue;
    SCOPED_TRACE(nameOf(format));
    const Image image = exportedImage(graph, format, kSweepWidth, kSweepHeight, transparency);
    ASSERT_EQ(image.pixels.size(), reference.pixels.size());
    const bool paletteCanvas = onAPaletteCanvas(format);
    // A palette canvas mixes a smooth edge with the transparent page's colour, where a true-colour one lays
    // it over nothing and the keyed PNG shows its colour whole: on a transparent page only a look colour that
    // two neighbours of a pixel show is sure to be drawn there.
    const int least = transparent && paletteCanvas ? 2 : 1;
    int wrong = 0, pageWrong = 0;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
      const Argb wanted = shown(reference.pixels[i]);
      if (transparent) {
        const bool clear = reference.pixels[i] >> 24 == 0;
        if (clear != showsPage(image, i, format) && !(paletteCanvas && fadesIntoThePage(reference.pixels[i])))
          ++pageWrong;
        if (clear) continue;
      }
      if (std::ranges::find(looks, wanted) != looks.end() && shown(image.pixels[i]) != wanted &&
          drawnIn(reference, i, least)) {
        ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "look-coloured pixels that lost their colour";
    EXPECT_EQ(pageWrong, 0) << "pixels that the page shows in one export and not in the other";
    const double figure = psnr(image, reference);
    EXPECT_GE(figure, name == "gallery table" ? kLeastPsnrOfTheTable : kLeastPsnr);
    Worst& worst = worstByFormat()[nameOf(format)];
    if (figure < worst.psnr) worst = {figure, chart};
  }
}

// The page of a run: one of the three looks, opaque, or transparent, which no export paints.
struct Look {
  Page page;
  bool transparent;
};
constexpr Look kLooks[] = {
    {Page::plain, false}, {Page::gradient, false}, {Page::picture, false}, {Page::gradient, true}};

// What the gallery's program does with each chart it would write: the check, on the page of the test.
Look galleryLook;
int checkGalleryChart(GraphPtr graph, const char* name) {
  checkLookColours(graph, galleryLook.page, galleryLook.transparent, std::string("gallery ") + name);
  return 0;
}

TEST_P(LookColourSweep, LookColoursAreExactAndTheRestIsClose) {
  const auto [index, look] = GetParam();
  const Row row = rows()[index];
  const Look page = kLooks[look];
  if (row.program) {
    galleryLook = page;
    runGalleryProgram(row.name, row.program, checkGalleryChart);
    return;
  }
  const GraphPtr graph = gallery_graph(&kRevenueByRegion, row.variant);
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(gallery_lay_out(graph), 0);
  checkLookColours(graph, page.page, page.transparent, row.name);
  FreeGraphPtr(graph);
}

std::string rowName(const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
  const char* pages[] = {"Plain", "Gradient", "Picture", "Transparent"};
  std::string name = rows()[std::get<0>(info.param)].name + pages[std::get<1>(info.param)];
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name + std::to_string(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Charts, LookColourSweep,
                         ::testing::Combine(::testing::Range<size_t>(0, rows().size()),
                                            ::testing::Range<size_t>(0, std::size(kLooks))),
                         rowName);

}  // namespace
}  // namespace kx::test
