// A spectral map's band legend of large numbers beside rows named in 30 characters: the grid keeps the
// picture's free width and the legend's numbers keep clear of it, on every device and at every size, judged
// by the pixels of the band colours and of the numbers' ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"

extern "C" {
#include "guide_charts.h"
extern int (*guide_writer)(GraphPtr graph, const char* path, uint32_t flags);
}

namespace kx::test {
namespace {

// The seven band colours of the servers' traffic programs, as the programs give them in 16 bits a channel.
constexpr Argb kBands[] = {argb(0xDE, 0xEB, 0xF7), argb(0x9E, 0xCA, 0xE1), argb(0x42, 0x92, 0xC6),
                           argb(0xFE, 0xE0, 0x8B), argb(0xFD, 0xAE, 0x61), argb(0xE3, 0x4A, 0x33),
                           argb(0x99, 0x00, 0x0D)};

bool isBand(Argb pixel) {
  return std::find(std::begin(kBands), std::end(kBands), pixel | 0xFF000000u) != std::end(kBands);
}
// A text's ink: near black in every channel (the band colours and the axes' dark grey lines are not).
bool isInk(Argb pixel) {
  return ((pixel >> 16) & 0xFF) < 48 && ((pixel >> 8) & 0xFF) < 48 && (pixel & 0xFF) < 48;
}

// The scale's lines across the bands: a light grey, or that grey smoothed into the page.
bool isGreyLine(Argb pixel) {
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return std::abs(r - g) < 16 && std::abs(g - b) < 8 && r >= 150 && r < 248;
}

struct Span {
  int first = -1, last = -1;
  int width() const { return first < 0 ? 0 : last - first + 1; }
};

// What the picture shows: the grid and the legend's swatches as the runs of columns that hold a band
// colour (the first run and the last), the swatches' rows, and the columns of ink between the two runs in
// those rows, which only the legend's numbers draw.
struct Drawn {
  Span grid, gridRows, swatches, swatchRows, numbers;
  int footLine = -1;  // the lowest row of the scale's grey lines across the bands
  bool inkOnGrid = false;
};

Drawn drawnOf(const Image& image) {
  std::vector<bool> banded(size_t(image.width), false);
  for (int x = 0; x < image.width; ++x)
    for (int y = 0; y < image.height && !banded[size_t(x)]; ++y) banded[size_t(x)] = isBand(image.at(x, y));
  std::vector<Span> runs;
  for (int x = 0; x < image.width; ++x)
    if (banded[size_t(x)]) {
      if (runs.empty() || runs.back().last != x - 1) runs.push_back({x, x});
      runs.back().last = x;
    }
  Drawn drawn;
  if (runs.size() < 2) return drawn;
  drawn.grid = runs.front();
  drawn.swatches = runs.back();
  const auto rowsOf = [&](int x, Span& rows) {
    for (int y = 0; y < image.height; ++y)
      if (isBand(image.at(x, y))) {
        if (rows.first < 0) rows.first = y;
        rows.last = y;
      }
  };
  rowsOf((drawn.swatches.first + drawn.swatches.last) / 2, drawn.swatchRows);
  rowsOf(drawn.grid.first + 1, drawn.gridRows);
  for (int y = 0; y < image.height; ++y)
    if (isGreyLine(image.at((drawn.swatches.first + drawn.swatches.last) / 2, y))) drawn.footLine = y;
  // The numbers stand level with the bands' ends, half a line beyond them.
  const int top = std::max(0, drawn.swatchRows.first - 12);
  const int bottom = std::min(image.height - 1, drawn.swatchRows.last + 12);
  for (int x = drawn.grid.first; x < drawn.swatches.first; ++x)
    for (int y = top; y <= bottom; ++y)
      if (isInk(image.at(x, y))) {
        if (x > drawn.grid.last) {
          if (drawn.numbers.first < 0) drawn.numbers.first = x;
          drawn.numbers.last = x;
        } else if (y >= drawn.gridRows.first && y <= drawn.gridRows.last) {
          drawn.inkOnGrid = true;  // the hours under the grid are not judged
        }
      }
  return drawn;
}

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};

std::string faults;

// Lays the chart out for each page as a report does (the page's size at 96 pixels an inch) and judges it on
// each device.
int judge(GraphPtr graph, const char* path, uint32_t flags) {
  for (const Size size : kSizes) {
    SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
    for (const PictureDevice device : kPictureDevices) {
      const std::string at =
          std::string(path) + " on " + nameOf(device) + " at " + std::to_string(size.width);
      const Drawn drawn = drawnOf(devicePicture(graph, device, size.width, size.height, true, true));
      // The grid takes at least three tenths of the picture's width, the rest of which the row names, the
      // legend and the margins share.
      if (drawn.grid.width() < size.width * 3 / 10)
        faults += "\n" + at + ": the grid " + std::to_string(drawn.grid.width()) + " px wide";
      if (drawn.numbers.width() == 0) faults += "\n" + at + ": no numbers beside the bands";
      // The last band ends at the scale's foot, the grey line under the highest number.
      if (drawn.swatchRows.last > drawn.footLine)
        faults += "\n" + at + ": the last band runs to row " + std::to_string(drawn.swatchRows.last) +
                  ", past the scale's foot at " + std::to_string(drawn.footLine);
      // A pixel of page at least between the grid's last column and the numbers' first.
      if (drawn.inkOnGrid || (drawn.numbers.first >= 0 && drawn.numbers.first < drawn.grid.last + 2))
        faults += "\n" + at + ": the numbers touch the grid (grid to " + std::to_string(drawn.grid.last) +
                  ", numbers from " + std::to_string(drawn.numbers.first) + ")";
    }
  }
  return 0;
}

// At 320 by 240 the servers' map in bytes, its scale "0.0E+00" to "3.5E+09", left its grid of 24 hours 30
// pixels: the legend was measured for "3500000000", which the scale never shows, and kept empty the two
// fifths beyond its bands, 90 pixels, while its numbers stood against the grid. In gigabytes, "0" to "3.5".
// At 800 by 600 the last band showed a row of its colour under the grey line at the scale's foot.
TEST(BandLegendRoom, TheGridKeepsTheFreeWidthBesideLargeNumbersAndLongNames) {
  guide_writer = judge;
  faults.clear();
  EXPECT_EQ(guide_main_server_traffic(), 0);  // in gigabytes, then in bytes
  guide_writer = nullptr;
  EXPECT_EQ(faults, "");
}

// The line of pixels through the middle of the legend's bands, along them: a column down an upright legend,
// a row across one that lies across, from the box as the layout placed it, within its frame.
struct BandLine {
  bool upright = true;
  int across = 0, from = 0, to = 0;  // the column (or row), and the rows (or columns) along the legend

  Argb at(const Image& image, int along) const {
    return upright ? image.at(across, along) : image.at(along, across);
  }
};

BandLine bandLine(GraphPtr graph, const Size& size) {
  Box legend{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);
  constexpr double kEdge = KX_VIRTUAL_MAX;
  const auto column = [&](double v) { return int((v + kEdge) * size.width / (2 * kEdge)); };
  const auto row = [&](double v) { return int((kEdge - v) * size.height / (2 * kEdge)); };
  if (legend.top - legend.bottom > legend.right - legend.left)
    return {true, column((double(legend.left) + legend.right) / 2), row(legend.top) + 2,
            row(legend.bottom) - 2};
  return {false, row((double(legend.top) + legend.bottom) / 2), column(legend.left) + 2,
          column(legend.right) - 2};
}

// A line of the scale, or the faint grey that the SVG's smoothing of it leaves on the page beside it.
bool isLineOrItsEdge(Argb pixel) {
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return isGreyLine(pixel) || (std::abs(r - g) < 4 && std::abs(g - b) < 4 && r >= 240 && r < 255);
}

// The page, or the white that the graph's background fills it with.
bool isGround(Argb pixel, PageGround ground) { return isPage(pixel, ground) || pixel == argb(255, 255, 255); }

// Along the legend's bands, every pixel from the scale's first line to its last is a band or a line of the
// scale: no pixel of the page between two bands or between the last band and the line at the scale's end, and
// no band beyond either end line; the first and the last pixel the legend inks there are the scale's lines.
std::string bandLineFaults(const Image& image, const BandLine& line, PageGround ground) {
  const int length = line.upright ? image.height : image.width;
  int first = -1, last = -1;
  for (int i = std::max(0, line.from); i <= std::min(length - 1, line.to); ++i)
    if (!isGround(line.at(image, i), ground)) {
      if (first < 0) first = i;
      last = i;
    }
  if (first < 0) return " no bands";
  std::string found;
  for (int i = first; i <= last; ++i)
    if (isGround(line.at(image, i), ground)) found += " page at " + std::to_string(i) + ";";
  if (!isLineOrItsEdge(line.at(image, first)))
    found += " a band before the first line at " + std::to_string(first) + ";";
  if (!isLineOrItsEdge(line.at(image, last)))
    found += " a band past the last line at " + std::to_string(last) + ";";
  return found;
}

// Upright legends beside the grid, and at 600 by 800 the gallery's map lays its legend across.
constexpr Size kEdgeSizes[] = {{320, 240}, {640, 480}, {800, 600}, {1600, 1200}, {600, 800}};

int judgeBandEdges(GraphPtr graph, const char* path, uint32_t flags) {
  for (const Size size : kEdgeSizes) {
    SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
    const BandLine line = bandLine(graph, size);
    for (const PictureDevice device : kPictureDevices)
      for (const PageGround ground : kPageGrounds) {
        const Image image = devicePicture(graph, device, size.width, size.height, true, true, ground);
        if (const std::string found = bandLineFaults(image, line, ground); !found.empty())
          faults += "\n" + std::string(path) + " on " + nameOf(device) + " at " + std::to_string(size.width) +
                    " on " + pageName(ground) + (line.upright ? ", column " : ", row ") +
                    std::to_string(line.across) + ":" + found;
      }
  }
  return 0;
}

// A box is drawn where its corner lands on the device, its size kept, so that a band's far edge could land a
// pixel off the line drawn at the same place: at 800 by 600 the last band ran a row past the scale's foot
// line, and at 320 by 240 (and in other pictures at 800) a row of the page showed between them.
TEST(BandLegendRoom, EveryBandMeetsItsNeighbourAndTheLastMeetsTheFootLine) {
  guide_writer = judgeBandEdges;
  faults.clear();
  EXPECT_EQ(guide_main_spectral(), 0);
  EXPECT_EQ(guide_main_week_heat(), 0);
  EXPECT_EQ(guide_main_jobless_map(), 0);
  EXPECT_EQ(guide_main_fine_dust(), 0);
  EXPECT_EQ(guide_main_sea_anomaly(), 0);
  EXPECT_EQ(guide_main_server_traffic(), 0);
  EXPECT_EQ(guide_main_greenhouse_heat(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(faults, "");
}

// The bus routes' seven band colours, from green to a dark red, as the program gives them in 16 bits.
constexpr Argb kRouteBands[] = {argb(0x1A, 0x98, 0x50), argb(0x91, 0xCF, 0x60), argb(0xD9, 0xEF, 0x8B),
                                argb(0xFE, 0xE0, 0x8B), argb(0xFC, 0x8D, 0x59), argb(0xD7, 0x30, 0x27),
                                argb(0x7F, 0x00, 0x00)};

bool isRouteBand(Argb pixel) {
  return std::find(std::begin(kRouteBands), std::end(kRouteBands), pixel | 0xFF000000u) !=
         std::end(kRouteBands);
}

// The rows of page between the title's ink and the grid's first row, in the columns of the grid (its first
// run of band colours across the picture), where nothing but the title stands above it; -1 when the picture
// shows no grid or no title over it.
int bareRowsOverGrid(const Image& image) {
  Span grid;
  for (int x = 0; x < image.width && grid.last < 0; ++x) {
    bool banded = false;
    for (int y = 0; y < image.height && !banded; ++y) banded = isRouteBand(image.at(x, y));
    if (banded && grid.first < 0) grid.first = x;
    if (!banded && grid.first >= 0) grid.last = x - 1;
  }
  if (grid.first < 0) return -1;
  int top = -1;
  for (int y = 0; y < image.height && top < 0; ++y)
    for (int x = grid.first; x <= grid.last && top < 0; ++x)
      if (isRouteBand(image.at(x, y))) top = y;
  for (int y = top - 1; y >= 0; --y)
    for (int x = grid.first; x <= grid.last; ++x)
      if (isInk(image.at(x, y))) return top - 1 - y;
  return -1;
}

// The margin unit, the pixels that 400 virtual units take across or down, whichever is fewer, and the room
// under the title's text is two and a half of them; the title's box reaches below the ink of its descenders
// by less than a third of its 14-pixel (320 by 240) or 15-pixel (800 by 600) lines. So at 320 by 240 (unit
// 3) no more than 7 + 5 rows stay bare, at 800 by 600 (unit 7) 17 + 5.
struct BareBound {
  int width, height, most;
};
constexpr BareBound kTitleGaps[] = {{320, 240, 12}, {800, 600, 22}};

int judgeTitleGap(GraphPtr graph, const char*, uint32_t flags) {
  for (const BareBound size : kTitleGaps) {
    SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
    for (const PictureDevice device : kPictureDevices) {
      const int bare = bareRowsOverGrid(devicePicture(graph, device, size.width, size.height, true, true));
      if (bare < 0 || bare > size.most)
        faults += "\n" + std::string(nameOf(device)) + " at " + std::to_string(size.width) + ": " +
                  std::to_string(bare) + " bare rows over the grid";
    }
  }
  return 0;
}

// A bus timetable's nine routes named in 29 to 38 characters, which the grid's rows show cut on one line at
// 320 by 240: the layout kept the half of the widest name, measured broken over several lines, above the
// grid as for a scale's top label, and 40 rows stood bare between the title and the grid.
TEST(BandLegendRoom, TheGridStandsUnderTheTitleOverLongRowNames) {
  guide_writer = judgeTitleGap;
  faults.clear();
  EXPECT_EQ(guide_main_bus_delays(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace kx::test
