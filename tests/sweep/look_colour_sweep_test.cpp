// The gallery's charts and every variant of the catalogue, in the gallery's house style, on a plain, a
// gradient and a picture page: each 256-colour export, and the GIF and BMP of a true-colour device, shows
// every colour of the house style exactly where the true-colour export shows it, and stays close to it
// everywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "draw/bitmap/look_colours.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"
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

struct Worst {
  double psnr = 99;
  std::string chart;
};
std::map<std::string, Worst>& worstByFormat() {
  static std::map<std::string, Worst> worst;
  return worst;
}

class LookColourSweep : public ::testing::TestWithParam<std::tuple<size_t, Page>> {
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

// Whether the reference shows a look colour drawn at the pixel, which a neighbour of the same colour shows,
// rather than a shade of a gradient or an antialiased mix that falls on a look colour by chance.
bool drawnIn(const Image& reference, size_t i) {
  const size_t x = i % kSweepWidth, y = i / kSweepWidth;
  const auto same = [&](size_t j) { return shown(reference.pixels[j]) == shown(reference.pixels[i]); };
  return (x > 0 && same(i - 1)) || (x + 1 < kSweepWidth && same(i + 1)) || (y > 0 && same(i - kSweepWidth)) ||
         (y + 1 < kSweepHeight && same(i + kSweepWidth));
}

// Sets the page on the laid-out graph, exports it and compares every 256-colour export with the true-colour
// one.
void checkLookColours(GraphPtr graph, Page page, const std::string& name) {
  setPage(graph, page, photoPath());
  // A chart's first drawing may write settings back into the graph (the shaded dial's label justification,
  // the table's sizes), which every later drawing then uses: the exports compared are all later ones.
  exportedImage(graph, Format::png24, kSweepWidth, kSweepHeight);
  const Image reference = exportedImage(graph, Format::png24, kSweepWidth, kSweepHeight);
  ASSERT_EQ(reference.pixels.size(), size_t{kSweepWidth} * kSweepHeight);
  const std::vector<Argb> looks = houseColors();
  const char* pages[] = {"plain", "gradient", "picture"};
  const std::string chart = name + ", " + pages[int(page)] + " page";
  for (const Format format : kPaletteFormats) {
    if (format == Format::jpeg || format == Format::devicePng) continue;
    SCOPED_TRACE(nameOf(format));
    const Image image = exportedImage(graph, format, kSweepWidth, kSweepHeight);
    ASSERT_EQ(image.pixels.size(), reference.pixels.size());
    int wrong = 0;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
      const Argb wanted = shown(reference.pixels[i]);
      if (std::ranges::find(looks, wanted) != looks.end() && shown(image.pixels[i]) != wanted &&
          drawnIn(reference, i)) {
        ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "look-coloured pixels that lost their colour";
    const double figure = psnr(image, reference);
    EXPECT_GE(figure, kLeastPsnr);
    Worst& worst = worstByFormat()[nameOf(format)];
    if (figure < worst.psnr) worst = {figure, chart};
  }
}

// What the gallery's program does with each chart it would write: the check, on the page of the test.
Page galleryPage;
int checkGalleryChart(GraphPtr graph, const char* name) {
  checkLookColours(graph, galleryPage, std::string("gallery ") + name);
  return 0;
}

TEST_P(LookColourSweep, LookColoursAreExactAndTheRestIsClose) {
  const auto [index, page] = GetParam();
  const Row row = rows()[index];
  if (row.program) {
    galleryPage = page;
    runGalleryProgram(row.name, row.program, checkGalleryChart);
    return;
  }
  const GraphPtr graph = gallery_graph(&kRevenueByRegion, row.variant);
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(gallery_lay_out(graph), 0);
  checkLookColours(graph, page, row.name);
  FreeGraphPtr(graph);
}

std::string rowName(const ::testing::TestParamInfo<std::tuple<size_t, Page>>& info) {
  const char* pages[] = {"Plain", "Gradient", "Picture"};
  std::string name = rows()[std::get<0>(info.param)].name + pages[int(std::get<1>(info.param))];
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name + std::to_string(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Charts, LookColourSweep,
                         ::testing::Combine(::testing::Range<size_t>(0, rows().size()),
                                            ::testing::Values(Page::plain, Page::gradient, Page::picture)),
                         rowName);

}  // namespace
}  // namespace kx::test
