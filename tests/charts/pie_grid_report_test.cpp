// A host's grid of pies with long names, zeros and an empty cell, a footnote and a legend, laid out for
// each page size as a report server lays it out, and judged by the ink of each device's picture.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"
#include "support/pie_grid.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

constexpr int kKinds = 7, kBranches = 6;
const char* const kKindNames[kKinds] = {"Adult fiction and general non-fiction",
                                        "Children's picture books and early readers",
                                        "E-books and audiobooks",
                                        "DVD",
                                        "Periodicals",
                                        "Music scores and sheet music (orchestral)",
                                        "Tools, instruments and other lending items"};
const char* const kBranchNames[kBranches] = {"Central Library",
                                             "Northgate and Riverside Community Branch",
                                             "Hillcrest",
                                             "Mobile library (two vans, 41 stops)",
                                             "University Quarter Branch",
                                             "Makerspace"};
const double kNone = std::nan("");
// Loans of the year by kind (series) and branch (group); the mobile library keeps no e-book count.
const std::vector<std::vector<double>> kLoans = {{412305, 88210, 40112, 6120, 120455, 0},
                                                 {150877, 61002, 38870, 4810, 9120, 0},
                                                 {298001, 40310, 21004, kNone, 144870, 0},
                                                 {20110, 3105, 1990, 12, 1205, 0},
                                                 {8821, 1450, 655, 3, 9810, 0},
                                                 {3120, 88, 12, 0, 6400, 0},
                                                 {410, 95, 20, 1, 122, 2210}};

// Each kind in a grey of its own, so that the texts' colours stand apart from every slice and swatch.
const std::array<Rgb, kKinds> kGreys = [] {
  std::array<Rgb, kKinds> greys{};
  for (int kind = 0; kind < kKinds; ++kind) {
    const auto level = uint16_t((0x40 + 0x18 * kind) * 257);
    greys[size_t(kind)] = {level, level, level};
  }
  return greys;
}();
constexpr Rgb kTitleInk{0, 0, 52000}, kFootnoteInk{52000, 0, 0}, kLegendInk{0, 36000, 0};

// The loans as flat pies in a grid, each slice with its value and name, a footnote under them and the
// legend beside them; the group names, the footnote and the legend texts each in a colour of their own.
struct Loans : PieGrid {
  Loans() : PieGrid(KX_VARIANT_MULTIPLE_PIES, kLoans, kKindNames, kGreys, kBranchNames) {
    GraphPtr g = chart.get();
    SetGraphTitle(g, "Loans by kind of item and branch, 2025");
    SetGraphFootNote(g, "Mobile library: e-book loans are counted with the central library.");
    chart.set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
    chart.set(KX_ATTR_SUBTITLE_SHOWN, uint16_t{0});
    chart.set(KX_ATTR_PIE_DEPTH, int16_t{0});
    chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 3}, KX_OBJ_PIE_SLICE);
    chart.set(KX_ATTR_DATA_LABEL_FORMAT_CODE, uint16_t{5});
    chart.set(KX_ATTR_FONT_COLOR, kTitleInk, KX_OBJ_PIE_TITLE);
    chart.set(KX_ATTR_FONT_COLOR, kFootnoteInk, KX_OBJ_FOOTNOTE);
    chart.set(KX_ATTR_FONT_COLOR, kLegendInk, KX_OBJ_LEGEND_TEXT);
  }
};

// Whether the pixel is ink of the colour: its own channel stands well above the other two, as a text's
// smoothed edge over white or grey keeps it.
bool inkOf(Argb p, const Rgb& ink) {
  const int r = int(p >> 16) & 0xff, g = int(p >> 8) & 0xff, b = int(p) & 0xff;
  if (ink.red) return r - std::max(g, b) > 50;
  if (ink.green) return g - std::max(r, b) > 50;
  return b - std::max(r, g) > 50;
}

PixelBox inkBox(const Image& image, const Rgb& ink) {
  return pixelsWhere(image, [&ink](Argb p) { return inkOf(p, ink); });
}

const std::pair<int, int> kSizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};

// The text's words, one space apart.
std::string words(const std::string& text) {
  std::string joined;
  for (const char c : text)
    if (c != ' ' && c != '\n')
      joined += c;
    else if (!joined.empty() && joined.back() != ' ')
      joined += ' ';
  while (!joined.empty() && joined.back() == ' ') joined.pop_back();
  return joined;
}

// Whether `shown` reads as the name: the name itself, broken over lines or not, or its start cut with the
// cut mark, "Mobile library...".
bool readsAs(const std::string& shown, const std::string& name) {
  const std::string text = words(shown), whole = words(name);
  if (text == whole) return true;
  const size_t mark = text.rfind("...");
  if (mark == std::string::npos || mark + 3 != text.size() || mark == 0) return false;
  return whole.starts_with(words(text.substr(0, mark)));
}

// The pixels of a text's line in the SVG, as a renderer sets a line of its size from its baseline: left
// to right from its start as far as its characters reach at their widest, a line's height up to a fifth
// of it down, and two pixels more about.
struct LineRoom {
  double left, top, right, bottom;
};
LineRoom roomOf(const SvgElement& line) {
  const double x = line.number("x"), y = line.number("y"), size = line.number("font-size");
  return {x - 2, y - size - 2, x + size * double(line.text.size()) + 2, y + size / 5 + 2};
}

// The names of the pies stand within the room the layout gives the pies, above the footnote, and each
// name shows, whole, broken over lines or cut: at 320 by 240 "Mobile library (two vans, 41 stops)" and
// "University Quarter Branch" broke over three lines and hung over the footnote's first line, on every
// device; kept above it, they were left out. The SVG's text is read; on the raster devices the name's ink
// stands where the SVG sets its lines.
TEST(PieGridReport, NamesOfThePiesShowAboveTheFootnote) {
  Loans loans;
  for (const auto& [width, height] : kSizes) {
    loans.layOut(width, height);
    const Bytes file =
        deviceFile(loans.chart.get(), PictureDevice::svg, width, height, true, true, PageGround::opaque);
    const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    ASSERT_TRUE(svg.wellFormed()) << svg.error();
    std::map<int, std::vector<SvgElement>> names;
    for (const SvgElement& line : svg.texts({.object = KX_OBJ_PIE_TITLE})) names[line.group].push_back(line);
    for (int b = 0; b < kBranches; ++b) {
      SCOPED_TRACE(std::to_string(width) + ": " + kBranchNames[b]);
      std::string shown;
      for (const SvgElement& line : names[b]) shown += line.text + "\n";
      EXPECT_TRUE(readsAs(shown, kBranchNames[b])) << "the SVG shows \"" << shown << "\"";
    }
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(std::to_string(width) + " on " + nameOf(device));
      const Image image =
          devicePicture(loans.chart.get(), device, width, height, true, true, PageGround::opaque);
      const PixelBox all = inkBox(image, kTitleInk), footnote = inkBox(image, kFootnoteInk);
      ASSERT_GT(all.count, 0);
      ASSERT_GT(footnote.count, 0);
      EXPECT_LT(all.bottom + 1, footnote.top) << "names reach row " << all.bottom;
      for (const auto& [group, lines] : names) {
        int inked = 0;
        for (const SvgElement& line : lines) {
          const LineRoom room = roomOf(line);
          for (int y = std::max(0, int(room.top)); y <= std::min(image.height - 1, int(room.bottom)); ++y)
            for (int x = std::max(0, int(room.left)); x <= std::min(image.width - 1, int(room.right)); ++x)
              inked += inkOf(image.at(x, y), kTitleInk) ? 1 : 0;
        }
        EXPECT_GT(inked, 0) << "no ink of the name of group " << group;
      }
    }
  }
}

// The titles of a row of the grid stand in line, each a line's pitch apart from the one beside it at most
// where their lines differ, and none gives its place to a label that stood clear of it: at 320 by 240
// "Central Library" and "Northgate and..." stood just under their pies and "Hillcrest" five pixels lower,
// on every device, and Northgate left out "Adult ficti... 88,210", which had stood four pixels above its
// title. Read from the SVG, whose lines stand on whole pixels.
TEST(PieGridReport, TitlesOfARowStandInLine) {
  Loans loans;
  for (const auto& [width, height] : kSizes) {
    SCOPED_TRACE(width);
    loans.layOut(width, height);
    const Bytes file =
        deviceFile(loans.chart.get(), PictureDevice::svg, width, height, true, true, PageGround::opaque);
    const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    ASSERT_TRUE(svg.wellFormed()) << svg.error();
    std::map<int, double> firstLine;  // by group: the baseline of the title's first line
    for (const SvgElement& line : svg.texts({.object = KX_OBJ_PIE_TITLE}))
      firstLine.try_emplace(line.group, line.number("y"));
    for (int b = 0; b < kBranches; ++b) {
      const int first = b - b % 3;  // the first of its row of three
      if (!firstLine.contains(b) || !firstLine.contains(first)) continue;
      EXPECT_EQ(firstLine[b], firstLine[first]) << kBranchNames[b] << " beside " << kBranchNames[first];
    }
    bool northgate = false;
    for (const SvgElement& value : svg.texts({.object = KX_OBJ_PIE_VALUE_LABEL, .series = 0, .group = 1}))
      northgate = northgate || words(value.text) == "88,210";
    EXPECT_TRUE(northgate) << "Northgate shows no \"88,210\"";
  }
}

// The bitmap, cairo and SVG devices show the same titles, values and names of the grid at every size from
// 320 to 800 pixels wide: at 416 by 312 the bitmap left out the Makerspace's "2,210" and University
// Quarter's "E-books and...", cairo Hillcrest's "Children's...", and the SVG Hillcrest's "E-books and...",
// as a name broken over two lines was judged by each device's own measure of it. The bitmap is drawn
// unsmoothed, as it draws the pies seen from above as the others do.
TEST(PieGridReport, EveryDeviceShowsTheSameTexts) {
  Loans loans;
  for (int width = 320; width <= 800; width += 16) {
    const int height = width * 3 / 4;
    loans.layOut(width, height);
    using Shown = std::set<std::tuple<int, int, int>>;
    const auto shownOn = [&](uint32_t kind) {
      Shown shown;
      for (const DetectedNode& node :
           detectedOn(loans.chart.get(), kind, uint16_t(width), uint16_t(height),
                      {KX_OBJ_PIE_TITLE, KX_OBJ_PIE_VALUE_LABEL, KX_OBJ_PIE_NAME_LABEL}))
        shown.insert({node.object, node.series, node.group});
      return shown;
    };
    const Shown svg = shownOn(KX_DEVICE_SVG);
    EXPECT_GT(svg.size(), size_t(kBranches)) << width;
    EXPECT_EQ(shownOn(KX_DEVICE_BITMAP), svg) << "the bitmap at " << width;
    EXPECT_EQ(shownOn(KX_DEVICE_CAIRO), svg) << "cairo at " << width;
  }
}

// A slice whose cell is empty has no label; one of 0 keeps its own, "0", as any slice does that has room.
// The Makerspace, which lends tools alone and kept no count of DVDs, showed "DVD 0" beside its pie. Judged
// against the same pie with that kind hidden, which draws neither slice nor label.
TEST(PieGridReport, AnEmptyCellHasNoLabel) {
  const std::vector<std::vector<double>> zero = {{2210}, {0}}, empty = {{2210}, {kNone}};
  for (const auto& [width, height] : {std::pair{320, 240}, {800, 600}}) {
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(std::to_string(width) + " on " + nameOf(device));
      const auto drawn = [&](const std::vector<std::vector<double>>& rows, bool hidden) {
        Chart chart(KX_VARIANT_MULTIPLE_PIES, rows);
        chart.hideLegend();
        SetGraphSeriesLabel(chart.get(), 0, "Tools");
        SetGraphSeriesLabel(chart.get(), 1, "DVD");
        chart.set(KX_ATTR_PIE_DEPTH, int16_t{0});
        chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 3}, KX_OBJ_PIE_SLICE);
        if (hidden) chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{1, 1});
        return devicePicture(chart.get(), device, width, height, true, true, PageGround::opaque);
      };
      const Image withoutDvd = drawn(zero, true);
      EXPECT_EQ(largestDifference(drawn(empty, false), withoutDvd), 0);
      EXPECT_GT(largestDifference(drawn(zero, false), withoutDvd), 0) << "the slice of 0 lost its label";
    }
  }
}

}  // namespace
}  // namespace kx::test
