// Hit tests at the pixels that an export shows: a host that clicks a pixel of a series' colour finds that
// series, at the edge rows of a line as well as inside it, and a click on the bare page finds nothing that
// is drawn. First on the plain bitmap device, then for a table of chart families on every device at three
// sizes.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"
#include "support/svg_document.h"
#include "support/svg_ink.h"

namespace kx::test {
namespace {

const Rgb kSeriesColors[] = {{0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232}, {0x5E5E, 0x9E9E, 0x6E6E}};

Image pictureOf(GraphPtr graph, uint16_t antialias) {
  ScratchFile file;
  EXPECT_EQ(ExportPNG_24_AA(graph, file.path(), kWidth, kHeight, 0, nullptr, antialias), E00_OK);
  return decodeImage(file.contents());
}

// The series of the element that a hit at a pixel finds, or a text naming what else it found.
std::string hitAt(DrawEnv* device, GraphPtr graph, int x, int y) {
  Point at{x, y};
  dvPoint(device, &at);
  DetNodeRef ref;
  std::memset(&ref, 0, sizeof ref);
  if (FindDetNode(device, graph, &at, &ref) != 1) return "nothing";
  const DetNode* node = LockDetNodeRef(&ref);
  const std::string found = !node                 ? "no node"
                            : node->seriesID >= 0 ? "series " + std::to_string(node->seriesID)
                                                  : "object " + std::to_string(node->objectID) +
                                                        " of series " + std::to_string(node->seriesID);
  UnlockDetNodeRef(&ref);
  return found;
}

// Line widths in virtual units: at 800 by 600 a pixel is some 55 units high.
TEST(InkedPixelHits, EveryPixelOfASeriesColourFindsThatSeries) {
  const struct {
    const char* name;
    int16_t variant;
    uint16_t lineWidth;
    // Whether no pixel of the page beside the shapes finds one: a line is found up to half a pixel from the
    // pixels inked for it, and a pie's rim and walls on the slices' exact ellipse.
    bool pageFindsNoSeries;
    uint16_t antialias = 0;
  } cases[] = {
      {"vertical bars", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 0, true},
      {"horizontal bars", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, 0, true},
      {"lines 2 pixels wide", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 110, false},
      {"lines 3 pixels wide", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 164, false},
      {"lines 4 pixels wide", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 220, false},
      {"horizontal lines 2 pixels wide", KX_VARIANT_HORIZONTAL_LINE_ABSOLUTE, 110, false},
      {"funnels", KX_VARIANT_FUNNEL, 0, true},
      {"a pie", KX_VARIANT_PIE, 0, false},
      {"a ring pie", KX_VARIANT_RING_PIE, 0, false},
      {"an antialiased pie", KX_VARIANT_PIE, 0, false, 1},
      {"an antialiased ring pie", KX_VARIANT_RING_PIE, 0, false, 1},
  };
  for (const auto& c : cases) {
    Chart chart(c.variant, {{42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}, {21.8, 26.4, 30.1, 36.9}});
    chart.hideLegend();
    for (int16_t s = 0; s < 3; ++s) {
      chart.color(s, kSeriesColors[s]);
      if (c.lineWidth) chart.seriesLine(s, kSeriesColors[s], c.lineWidth);
    }
    // The one-call dry run draws as the last export drew: the antialiased pie in its oblique view.
    const Image picture = pictureOf(chart.get(), c.antialias);
    DrawEnv* device = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
    ASSERT_NE(device, nullptr) << c.name;
    int inked = 0, wrong = 0, page = 0;
    std::string first;
    const Argb pageColor = picture.at(0, 0);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        if (c.pageFindsNoSeries && picture.at(x, y) == pageColor)
          page += hitAt(device, chart.get(), x, y).starts_with("series ");
        for (int s = 0; s < 3; ++s) {
          if (picture.at(x, y) != kSeriesColors[s].argb()) continue;
          ++inked;
          const std::string found = hitAt(device, chart.get(), x, y);
          if (found == "series " + std::to_string(s)) continue;
          if (wrong++ == 0)
            first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") of series " + std::to_string(s) +
                    " finds " + found;
        }
      }
    EXPECT_EQ(page, 0) << c.name << ": pixels of the page that find a series";
    EXPECT_GT(inked, 1000) << c.name;
    EXPECT_EQ(wrong, 0) << c.name << ": " << wrong << " of " << inked << " pixels, first " << first;
    kx_FreeDevice(device);
  }
}

// ---- Every family on every device ----

const Rgb kPalette[] = {
    {0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232}, {0x5E5E, 0x9E9E, 0x6E6E}, {0xB0B0, 0x4040, 0x9090}};

// The smoothing bitmap device in 256 colours, as a new device draws, and in true colour.
enum class Output { bitmap, antialiased, antialiasedTrueColour, cairo, svg };
constexpr Output kOutputs[] = {Output::bitmap, Output::antialiased, Output::antialiasedTrueColour,
                               Output::cairo, Output::svg};

bool smooths(Output output) {
  return output == Output::antialiased || output == Output::antialiasedTrueColour;
}

const char* nameOf(Output output) {
  switch (output) {
    case Output::bitmap: return "bitmap";
    case Output::antialiased: return "antialiased bitmap";
    case Output::antialiasedTrueColour: return "antialiased bitmap in true colour";
    case Output::cairo: return "cairo";
    default: return "SVG";
  }
}

// A device of the output's kind and size on the page; the picture and the dry run are made on two such
// devices.
DrawEnv* deviceFor(Output output, int width, int height, PageGround ground) {
  const uint32_t kind = output == Output::svg     ? KX_DEVICE_SVG
                        : output == Output::cairo ? KX_DEVICE_CAIRO
                                                  : KX_DEVICE_BITMAP;
  DrawEnv* device = kx_AllocDevice(kind);
  EXPECT_EQ(kx_SetSize(device, uint16_t(width), uint16_t(height)), E00_OK);
  if (smooths(output)) {
    EXPECT_EQ(kx_SetAntialiasing(device, 1), E00_OK);
  }
  if (output == Output::antialiasedTrueColour) {
    EXPECT_EQ(kx_SetUseRGBpalette(device, 1), E00_OK);
  }
  if (ground != PageGround::asNewDevice) {
    EXPECT_EQ(kx_SetBackgroundTransparency(device, ground == PageGround::transparent), E00_OK);
  }
  return device;
}

// The picture of the export, the SVG as librsvg renders it.
Image exported(GraphPtr graph, Output output, int width, int height,
               PageGround ground = PageGround::asNewDevice) {
  const PictureDevice device = output == Output::svg     ? PictureDevice::svg
                               : output == Output::cairo ? PictureDevice::cairo
                                                         : PictureDevice::bitmap;
  return devicePicture(graph, device, width, height, smooths(output), output == Output::antialiasedTrueColour,
                       ground);
}

DrawEnv* dryRun(GraphPtr graph, Output output, int width, int height,
                PageGround ground = PageGround::asNewDevice) {
  DrawEnv* device = deviceFor(output, width, height, ground);
  const bool cairo = output == Output::cairo;
  if (cairo) {
    EXPECT_EQ(kx_DrawBegin(device), E00_OK);
  }
  EXPECT_EQ(DryRunTheGraph(device, graph, 1, 1, 1), E00_OK);
  if (cairo) {
    EXPECT_EQ(kx_DrawEnd(device), E00_OK);
  }
  return device;
}

struct Found {
  int kind = -1;  // -1 when nothing is found
  uint16_t object = 0;
  int16_t series = 0;
  int16_t group = 0;
};

Found foundAt(DrawEnv* device, GraphPtr graph, int x, int y) {
  Point at{x, y};
  dvPoint(device, &at);
  DetNodeRef ref;
  std::memset(&ref, 0, sizeof ref);
  Found found;
  if (FindDetNode(device, graph, &at, &ref) != 1) return found;
  if (const DetNode* node = LockDetNodeRef(&ref))
    found = {node->kind, node->objectID, node->seriesID, node->groupID};
  UnlockDetNodeRef(&ref);
  return found;
}

// The texts of the families, whose box a click finds also between their letters.
bool isText(const Found& found) {
  static const std::set<uint16_t> texts = {KX_OBJ_SUBTITLE,        KX_OBJ_TITLE,
                                           KX_OBJ_LEGEND_TEXT,     KX_OBJ_DATA_LABEL,
                                           KX_OBJ_X_LABEL,         KX_OBJ_Y1_LABEL,
                                           KX_OBJ_Y2_LABEL,        KX_OBJ_CATEGORY_LABEL,
                                           KX_OBJ_PIE_TITLE,       KX_OBJ_PIE_NAME_LABEL,
                                           KX_OBJ_PIE_VALUE_LABEL, KX_OBJ_POLAR_GRID_LABEL,
                                           KX_OBJ_GAUGE_TITLE,     KX_OBJ_DATA3D_LABEL,
                                           KX_OBJ_AXIS3D_Z_LABEL,  KX_OBJ_AXIS3D_Y_LEFT_LABEL,
                                           KX_OBJ_AXIS3D_X_LABEL,  KX_OBJ_AXIS3D_Y_RIGHT_LABEL,
                                           KX_OBJ_LEGEND_TITLE};
  return found.kind == KX_NODE_TEXT || found.kind == KX_NODE_ROTATED_LABEL || texts.contains(found.object);
}

// What a click on the bare page may find: nothing, or the boxes that the page is made of.
bool isPage(const Found& found, const std::set<uint16_t>& also) {
  return found.kind < 0 || found.object == KX_OBJ_BACKGROUND || found.object == KX_OBJ_PLOT_FRAME ||
         found.object == KX_OBJ_LEGEND || isText(found) || also.contains(found.object);
}

// What hits find at the pixels of an export (every `stride`-th across and down) that show one of the colours:
// `colourOf` answers the colour's number for a pixel, or -1, and `accepted` judges what a hit there finds.
struct Tally {
  int shown = 0, wrong = 0;
  std::string first;
};
Tally tallyHits(GraphPtr graph, Output output, int width, int height, int stride,
                const std::function<int(Argb)>& colourOf,
                const std::function<bool(const Found&, int)>& accepted,
                PageGround ground = PageGround::asNewDevice) {
  Tally tally;
  const Image picture = exported(graph, output, width, height, ground);
  DrawEnv* device = dryRun(graph, output, width, height, ground);
  EXPECT_NE(device, nullptr);
  if (!device) return tally;
  for (int y = 0; y < picture.height; y += stride)
    for (int x = 0; x < picture.width; x += stride) {
      const int colour = colourOf(picture.at(x, y));
      if (colour < 0) continue;
      ++tally.shown;
      const Found found = foundAt(device, graph, x, y);
      if (accepted(found, colour)) continue;
      if (tally.wrong++ == 0)
        tally.first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") of colour " +
                      std::to_string(colour) + " finds object " + std::to_string(found.object) +
                      " of series " + std::to_string(found.series);
    }
  kx_FreeDevice(device);
  return tally;
}

// A colour as a fill of the opacity (0 to 255) shows it over a white page.
Argb overWhite(const Rgb& c, int opacity) {
  const auto mixed = [opacity](uint16_t v) { return (v * opacity + 0xFFFF * (255 - opacity)) / 255; };
  return Rgb{uint16_t(mixed(c.red)), uint16_t(mixed(c.green)), uint16_t(mixed(c.blue))}.argb();
}

// What hits find at every pixel that shows one of the palette's first three colours, each of which is to find
// its series or a text over it; on an opaque page, the colours as fills of the opacity show them over it.
Tally tallySeriesHits(GraphPtr graph, Output output, int width, int height, int tolerance = 0,
                      PageGround ground = PageGround::asNewDevice, int opacity = 255) {
  const auto near = [tolerance](Argb pixel, Argb colour) {
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(int((pixel >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > tolerance) return false;
    return true;
  };
  const auto colourOf = [&](Argb pixel) {
    for (int s = 0; s < 3; ++s)
      if (near(pixel, overWhite(kPalette[s], opacity))) return s;
    return -1;
  };
  const auto ofItsSeries = [](const Found& found, int s) {
    return found.kind >= 0 && (found.series == s || isText(found));
  };
  return tallyHits(graph, output, width, height, 1, colourOf, ofItsSeries, ground);
}

// A line of width 0 is found at every pixel of its colour where each device strokes it: the SVG device 72
// units wide, nearly three pixels at 1600 by 1200, and the others a pixel wide.
TEST(InkedPixelHits, ALineOfWidthZeroIsFoundWhereEachDeviceStrokesIt) {
  Chart chart(
      KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
      {{0.42, 0.48, 0.17, 0.58, 0.33}, {0.35, 0.54, 0.39, 0.44, 0.61}, {0.22, 0.26, 0.51, 0.37, 0.12}});
  for (int16_t s = 0; s < 3; ++s) {
    chart.color(s, kPalette[s]);
    chart.seriesLine(s, kPalette[s], 0);
  }
  for (const auto& [width, height] : {std::pair{641, 481}, std::pair{1600, 1200}}) {
    layOut(chart, uint16_t(width), uint16_t(height));
    for (const Output output : kOutputs) {
      const std::string where = std::to_string(width) + " on " + nameOf(output);
      const Tally t = tallySeriesHits(chart.get(), output, width, height);
      EXPECT_GT(t.shown, 300) << where;
      EXPECT_EQ(t.wrong, 0) << where << ": " << t.wrong << " of " << t.shown << " pixels, first " << t.first;
    }
  }
}

std::vector<double> dailyTemperatures(int days) {
  std::vector<double> values;
  uint32_t seed = 12345;
  for (int day = 0; day < days; ++day) {
    seed = seed * 1103515245 + 12345;
    values.push_back(12 + 10 * std::sin(day * 2 * 3.14159265 / 365) + (seed >> 8) % 1000 / 100.0);
  }
  return values;
}

using Rows = std::vector<std::vector<double>>;
const Rows kSales = {{42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}, {21.8, 26.4, 30.1, 36.9}};
const Rows kScores = {{6, 8, 7, 6, 9}, {9, 6, 3, 4, 7}, {4, 6, 10, 7, 8}};
const Rows kSlices = {{4}, {3}, {2}, {1}};

// Three series of daily values, each a season with noise of its own; with `emptyDays` one series in turn
// lacks a day every five weeks or so.
Rows threeSeriesOfDays(int days, bool emptyDays) {
  Rows rows(3);
  for (int s = 0; s < 3; ++s) {
    uint32_t seed = 977 + 31 * s;
    for (int day = 0; day < days; ++day) {
      seed = seed * 1103515245 + 12345;
      rows[s].push_back(20 + 8 * std::sin((day + 40 * s) * 2 * 3.14159265 / 90) + (seed >> 8) % 700 / 100.0);
    }
  }
  for (int day = 17; emptyDays && day < days; day += 37) rows[day % 3][day] = std::nan("");
  return rows;
}

void linesInTheirColours(Chart& chart) {
  for (int16_t s = 0; s < 3; ++s) chart.seriesLine(s, kPalette[s], 60);
}

// A new graph hides a radial chart's rings and its value axis line; a host's look shows them, in grey, about
// a pixel wide at 640 by 480.
void ringsShown(Chart& chart) {
  const Rgb grid{0xDCDC, 0xDCDC, 0xDCDC}, axis{0x4040, 0x4040, 0x4040};
  chart.set(KX_ATTR_LINE_COLOR, grid, KX_OBJ_Y1_MAJOR_GRID);
  chart.set(KX_ATTR_LINE_WIDTH, uint16_t{50}, KX_OBJ_Y1_MAJOR_GRID);
  chart.set(KX_ATTR_LINE_COLOR, axis, KX_OBJ_Y1_AXIS_LINE);
  chart.set(KX_ATTR_LINE_WIDTH, uint16_t{50}, KX_OBJ_Y1_AXIS_LINE);
}

void linesAndRingsShown(Chart& chart) {
  linesInTheirColours(chart);
  ringsShown(chart);
}

struct Family {
  const char* name;
  int16_t variant;
  Rows rows;
  std::function<void(Chart&)> setUp = [](Chart&) {};
  // Further objects that a click on the bare page may find: the hollow body of a rising candle, drawn with
  // no fill and found inside its outline.
  std::set<uint16_t> pageObjects = {};
};

const Family kFamilies[] = {
    {"bars", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, kSales},
    {"lines",
     KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
     {{42.5, 48.1, 51.7, 58.3}, {35.2, 53.9, 39.4, 44.0}, {21.8, 26.4, 30.1, 36.9}},
     linesInTheirColours},
    {"areas", KX_VARIANT_VERTICAL_AREA_ABSOLUTE, kSales},
    {"pie", KX_VARIANT_PIE, kSlices},
    {"ring", KX_VARIANT_RING_PIE, kSlices},
    {"multiple pies", KX_VARIANT_MULTIPLE_PIES, {{4, 2, 5}, {3, 3, 1}, {2, 4, 2}}},
    {"pie bar", KX_VARIANT_PIE_BAR, kSlices},
    {"funnel", KX_VARIANT_FUNNEL, {{40, 30, 20, 10}}},
    {"polar",
     KX_VARIANT_POLAR,
     {{0, 60, 90, 80, 180, 40, 270, 70}, {45, 30, 135, 50, 225, 90, 315, 20}},
     linesAndRingsShown},
    {"radar lines", KX_VARIANT_RADAR_LINE, kScores, linesAndRingsShown},
    {"radar areas", KX_VARIANT_RADAR_AREA_ABSOLUTE, kScores, ringsShown},
    {"stacked radar areas", KX_VARIANT_RADAR_STACKED_AREA, kScores, linesAndRingsShown},
    {"histogram of 100 values", KX_VARIANT_VERTICAL_HISTOGRAM, {dailyTemperatures(100)}},
    {"histogram of 5000 values", KX_VARIANT_VERTICAL_HISTOGRAM, {dailyTemperatures(5000)}},
    // A new scatter's lines are white.
    {"scatter",
     KX_VARIANT_XY_SCATTER,
     {{1, 5, 2, 7, 3, 4, 4, 8}, {1.5, 2, 2.5, 6, 3.5, 3, 4.5, 5}},
     linesInTheirColours},
    {"3D bars", KX_VARIANT_3D_RISER_BARS, kSales},
    // A falling, a rising and a flat day, and another falling one, on one series: the wicks are the
    // series' border, which is not its colour.
    {"candlesticks",
     KX_VARIANT_HILO_OPEN_CLOSE_STOCK,
     {{80, 20, 70, 30, 60, 10, 20, 50, 50, 40, 45, 45, 70, 30, 60, 35}},
     [](Chart& chart) {
       EXPECT_EQ(SetGraphPresetType(chart.get(), 5, 21), 1);
       chart.set(KX_ATTR_DATA_FORMAT, uint16_t{3});
       chart.set(KX_ATTR_STOCK_BAR_WIDTH, int16_t{900});
       chart.set(KX_ATTR_LINE_COLOR, Rgb{0x2020, 0x2020, 0x2020}, KX_OBJ_STOCK_ITEM, 0);
       chart.set(KX_ATTR_LINE_WIDTH, uint16_t{40}, KX_OBJ_STOCK_ITEM, 0);
       chart.set(KX_ATTR_LINE_OPACITY, uint16_t{255}, KX_OBJ_STOCK_ITEM, 0);
     },
     {KX_OBJ_STOCK_ITEM}},
    // The SVG device draws a dial's face with its two radii, round which the face is found.
    {"gauges", KX_VARIANT_GAUGE, {{42, 71, 88}, {60, 30, 20}}, [](Chart&) {}, {KX_OBJ_GAUGE_FACE}},
};

struct PageSize {
  int width, height;
  int stride;  // every so many pixels across and down
  PageGround ground = PageGround::opaque;
};
// Every pixel at the odd sizes, where rounding to pixels differs from one edge to the next, and at 320 by
// 240, where a line a pixel wide is widest in virtual units; every second pixel at 800 by 600, and every
// third at 1600 by 1200, where the rings and lines of 50 and 60 units are two pixels wide or more. On an
// opaque page, and on a transparent one at three sizes, where a pixel that shows nothing shows the page.
// The sanitiser builds take the same pixels.
constexpr PageSize kPageSizes[] = {
    {1600, 1200, 3}, {800, 600, 2}, {641, 481, 1}, {333, 201, 1}, {320, 240, 1}};
constexpr PageSize kTransparentPageSizes[] = {{1600, 1200, 3, PageGround::transparent},
                                              {641, 481, 1, PageGround::transparent},
                                              {320, 240, 1, PageGround::transparent}};

const char* nameOf(PageGround ground) {
  return ground == PageGround::transparent ? " on a transparent page" : "";
}

// Sweeps the pixels of the family's chart on every output at one size, which shows more than `fewestInked`
// pixels of the series' colours.
void expectHitsAsShown(const Family& family, Chart& chart, const PageSize& size, const char* how,
                       int fewestInked, std::span<const Output> outputs = kOutputs) {
  const int colours = std::min<int>(int(family.rows.size()), int(std::size(kPalette)));
  for (const Output output : outputs) {
    const std::string where = std::string(family.name) + how + " at " + std::to_string(size.width) +
                              nameOf(size.ground) + " on " + nameOf(output);
    const Image picture = exported(chart.get(), output, size.width, size.height, size.ground);
    ASSERT_EQ(picture.width, size.width) << where;
    // In 256 colours the smoothing device puts a blend that its full palette has no room for on the closest
    // colour there, which may be a third series' colour where two slices meet: a pixel shows a series'
    // colour where that series is drawn, as the same picture in true colour shows it.
    const Image drawn = output == Output::antialiased ? exported(chart.get(), Output::antialiasedTrueColour,
                                                                 size.width, size.height, size.ground)
                                                      : picture;
    ASSERT_EQ(drawn.width, size.width) << where;
    DrawEnv* device = dryRun(chart.get(), output, size.width, size.height, size.ground);
    ASSERT_NE(device, nullptr) << where;
    // The uncovered page: the colour of its corner, or on a transparent page every pixel that shows nothing.
    const Argb pageColour = picture.at(0, 0);
    if (size.ground == PageGround::opaque) {
      EXPECT_EQ(pageColour >> 24, 0xFFu) << where << ": the page is not opaque";
    }
    const auto showsPage = [&](Argb pixel) {
      return size.ground == PageGround::transparent ? pixel >> 24 == 0 : pixel == pageColour;
    };
    const auto seriesOf = [&](int x, int y) {
      for (int s = 0; s < colours; ++s)
        if (picture.at(x, y) == kPalette[s].argb() && drawn.at(x, y) == kPalette[s].argb()) return s;
      return -1;
    };
    // Far from ink: no pixel within one of it shows anything but the page.
    const auto bare = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < picture.width && ny < picture.height &&
              !showsPage(picture.at(nx, ny)))
            return false;
        }
      return true;
    };
    int inked = 0, wrong = 0, pageWrong = 0;
    std::map<std::string, int> misses;
    for (int y = 0; y < picture.height; y += size.stride)
      for (int x = 0; x < picture.width; x += size.stride) {
        const int s = seriesOf(x, y);
        if (s >= 0) {
          ++inked;
          const Found found = foundAt(device, chart.get(), x, y);
          if (found.kind >= 0 && (found.series == s || isText(found))) continue;
          ++wrong;
          ++misses["series " + std::to_string(s) + " found object " + std::to_string(found.object) +
                   " of series " + std::to_string(found.series) + " kind " + std::to_string(found.kind)];
        } else if (showsPage(picture.at(x, y)) && bare(x, y)) {
          const Found found = foundAt(device, chart.get(), x, y);
          if (isPage(found, family.pageObjects)) continue;
          ++pageWrong;
          ++misses["the page found object " + std::to_string(found.object) + " kind " +
                   std::to_string(found.kind)];
        }
      }
    kx_FreeDevice(device);
    std::string first;
    for (const auto& [what, count] : misses) first += "\n  " + std::to_string(count) + " times " + what;
    const double share = inked ? double(wrong) / inked : 0;
    if (wrong || pageWrong)
      std::printf("%s: %d of %d pixels of a series' colour (%.4f %%), %d of the bare page\n", where.c_str(),
                  wrong, inked, 100 * share, pageWrong);
    EXPECT_GT(inked, fewestInked) << where;
    EXPECT_EQ(wrong, 0) << where << first;
    EXPECT_EQ(pageWrong, 0) << where << first;
  }
}

void colourSeries(const Family& family, Chart& chart) {
  const int colours = std::min<int>(int(family.rows.size()), int(std::size(kPalette)));
  for (int16_t s = 0; s < colours; ++s) chart.color(s, kPalette[s]);
}

class FamilyHits : public ::testing::TestWithParam<Family> {};

// Lays out the family's chart for each of the sizes in turn and sweeps it there; then hands it to `andThen`.
void sweepEachSize(const Family& family, std::span<const PageSize> sizes,
                   const std::function<void(Chart&)>& andThen = {}) {
  Chart chart(family.variant, family.rows);
  family.setUp(chart);
  colourSeries(family, chart);
  for (const PageSize& size : sizes) {
    layOut(chart, uint16_t(size.width), uint16_t(size.height));
    expectHitsAsShown(family, chart, size, "", 100);
  }
  if (andThen) andThen(chart);
}

TEST_P(FamilyHits, EveryPixelOfASeriesFindsItAndTheBarePageFindsNothingDrawn) {
  sweepEachSize(GetParam(), kPageSizes);
}

// The same on a transparent page, where a pixel that shows nothing shows what lies under the picture; a
// test of its own, so that the sanitiser builds' shards share the sweep's time more evenly.
TEST_P(FamilyHits, TheSameOnATransparentPage) {
  const Family& family = GetParam();
  sweepEachSize(family, kTransparentPageSizes, [&](Chart& chart) {
    // Laid out for one page and drawn on a smaller one without a new layout, as a host that resizes it
    // draws.
    layOut(chart, 800, 600);
    expectHitsAsShown(family, chart, PageSize{333, 201, 1, PageGround::transparent},
                      " laid out for 800 by 600", 100);
  });
}

// A host that gives a new chart its page size and draws it without laying it out first: the boxes stay
// where a new graph has them, and the legend's, which holds no more than a row at the foot of the page,
// grows up over the plot's bottom at a small size. Where its box shows nothing the risers are found. Lines
// 60 units wide are thinner than in the laid-out chart, and the devices that smooth them show fewer pixels
// in the series' exact colours.
TEST_P(FamilyHits, TheSameWithoutALayoutAfterAResize) {
  const Family& family = GetParam();
  Box newFrame{};
  GraphPtr blank = AllocGraphPtr();
  EXPECT_EQ(GetGraphAttr(blank, 1, 1, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &newFrame), 1);
  FreeGraphPtr(blank);
  for (const PageSize& size : {PageSize{800, 600, 2}, PageSize{320, 240, 1, PageGround::transparent}}) {
    Chart chart(family.variant, family.rows);
    family.setUp(chart);
    colourSeries(family, chart);
    EXPECT_EQ(chart.set(KX_ATTR_PLOT_FRAME_BOX, newFrame), 1);
    SetGraphDocSize(chart.get(), size.width * 2540.0 / 96, size.height * 2540.0 / 96);
    // A new 3D chart stands in a box a few pixels wide in the middle of the page, with hardly a pixel in a
    // series' exact colour, until its cube is fitted: the host fits the cube and view alone, as a true 3D
    // chart asks, and leaves every other box where a new graph has it.
    if (family.variant == KX_VARIANT_3D_RISER_BARS) {
      ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), PDE_3D_CUBE | PDE_3D_VIEW, 0, uint16_t(size.width),
                                        uint16_t(size.height)),
                E00_OK);
    }
    expectHitsAsShown(family, chart, size, " without a layout", 10);
  }
}

// Three series of 300 days stacked as areas, with and without empty days: each area's top edge is the
// bottom edge of the one above, with a corner in nearly every column, and the plain bitmap device fills
// every row of a polygon from crossing to crossing by its scan rule, which for a see-through area is the
// rule of the fill that mixes it in; the smoothing device mixes such an area in the same way, and goes
// round no edge of it. The cairo device puts every corner on the middle of its pixel and mixes each pixel in
// by the share of it that the area covers: at the tip of a thin spike of one half see-through area down into
// the one beneath, too little to change the pixel's colour. The SVG puts every corner where it lies
// exactly, and shows a pixel in an area's colour where the area covers most of it, which at a spike's tip
// it may not though the pixel's middle lies inside. A pixel of a series' colour, or of the colour that a
// see-through area mixes to over the page, finds that series, on the shared edges too.
TEST(InkedPixelHits, StackedAreasOfManyDaysAreFoundAlongTheirSharedEdges) {
  const Rows rows = threeSeriesOfDays(300, false), gaps = threeSeriesOfDays(300, true);
  constexpr PageGround kNew = PageGround::asNewDevice;
  // Cairo's hit test of an area of 300 corners takes longer: the smallest page holds the most spike tips.
  constexpr std::pair<int, int> kSizes[] = {{800, 600}, {641, 481}, {320, 240}};
  const std::span<const std::pair<int, int>> kEverySize(kSizes), kSmallest = kEverySize.last(1);
  // At 480 by 360 the SVG shows both of its cases: a spike's tip, and a pixel whose middle lies a twentieth
  // of a pixel inside an area's edge.
  constexpr std::pair<int, int> kSvgSizes[] = {{480, 360}};
  const std::span<const std::pair<int, int>> kSvgSize(kSvgSizes);
  for (const auto& [name, data, opacity, output, ground, sizes] :
       {std::tuple{"no empty days", rows, 255, Output::bitmap, kNew, kEverySize},
        std::tuple{"empty days", gaps, 255, Output::bitmap, kNew, kEverySize},
        std::tuple{"see-through areas", rows, 254, Output::bitmap, kNew, kEverySize},
        std::tuple{"see-through areas smoothed", rows, 254, Output::antialiasedTrueColour, kNew, kEverySize},
        std::tuple{"half see-through areas on cairo", rows, 128, Output::cairo, PageGround::opaque,
                   kSmallest},
        std::tuple{"half see-through areas in the SVG", rows, 128, Output::svg, PageGround::opaque,
                   kSvgSize}}) {
    Chart chart(KX_VARIANT_VERTICAL_AREA_STACKED, data);
    for (int16_t s = 0; s < 3; ++s) {
      chart.color(s, kPalette[s]);
      EXPECT_EQ(chart.set(KX_ATTR_AREA_OPACITY, uint16_t(opacity), KX_OBJ_DATA_ITEM, s), 1);
    }
    for (const auto& [width, height] : sizes) {
      layOut(chart, uint16_t(width), uint16_t(height));
      const std::string where = std::string(name) + " at " + std::to_string(width);
      // Mixed in, a colour is a step or two off the one worked out here.
      const Tally t = tallySeriesHits(chart.get(), output, width, height, opacity == 255 ? 0 : 2, ground,
                                      ground == PageGround::opaque ? opacity : 255);
      EXPECT_GT(t.shown, 5000) << where;
      EXPECT_EQ(t.wrong, 0) << where << ": " << t.wrong << " of " << t.shown << " pixels, first " << t.first;
    }
  }
}

// See-through slices of pies and rings on the plain bitmap device, which fills each as the polygon of its
// outline by the rule of the fill that mixes it in: a pixel of the colour that a slice mixes to finds the
// slice, at its edges too.
TEST(InkedPixelHits, SeeThroughSlicesAreFoundAlongTheirEdges) {
  for (const auto& [name, variant, rows] :
       {std::tuple{"pie", KX_VARIANT_PIE, Rows{{42.5}, {35.2}, {21.8}}},
        std::tuple{"ring", KX_VARIANT_RING_PIE, Rows{{42.5}, {35.2}, {21.8}}},
        std::tuple{"pies", KX_VARIANT_MULTIPLE_PIES, kSales}}) {
    Chart chart(variant, rows);
    for (int16_t s = 0; s < 3; ++s) {
      chart.color(s, kPalette[s]);
      EXPECT_EQ(chart.set(KX_ATTR_AREA_OPACITY, uint16_t{254}, KX_OBJ_DATA_ITEM, s), 1);
    }
    for (const auto& [width, height] : {std::pair{641, 481}, std::pair{320, 240}}) {
      layOut(chart, uint16_t(width), uint16_t(height));
      const std::string where = std::string(name) + " at " + std::to_string(width);
      const Tally t = tallySeriesHits(chart.get(), Output::bitmap, width, height, 2);
      EXPECT_GT(t.shown, 5000) << where;
      EXPECT_EQ(t.wrong, 0) << where << ": " << t.wrong << " of " << t.shown << " pixels, first " << t.first;
    }
  }
}

// Pies with a slice drawn out of them, on the smoothing bitmap device in true colour: beside the gap the flat
// side of the slice next to it shows, which the device puts on pixels of its own, from the rim point at the
// whole degree that it aims at and with its depth in whole pixels, as far across as up; and its slices stand
// on an ellipse of whole pixels raised to even sizes, whose bottom row may lie nearly two pixels below the
// slice's exact box, as after a layout for 800 by 600 and another for 401 by 301. A click on the page in the
// gap finds nothing drawn, and a click on a slice finds that slice.
TEST(InkedPixelHits, TheSidesBesideADetachedSliceAreFoundWhereTheSmoothingDeviceDrawsThem) {
  const auto detached = [](int16_t slice) {
    return [slice](Chart& chart) {
      EXPECT_EQ(chart.set(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{slice, 10}, KX_OBJ_PIE_SLICE, slice), 1);
    };
  };
  const Family families[] = {{"pie bar with a detached slice", KX_VARIANT_PIE_BAR, kSlices, detached(1)},
                             {"pie with a detached slice", KX_VARIANT_PIE, kSlices, detached(2)},
                             {"ring with a detached slice", KX_VARIANT_RING_PIE, kSlices, detached(3)}};
  constexpr Output kSmoothing[] = {Output::antialiasedTrueColour};
  for (const Family& family : families) {
    Chart chart(family.variant, family.rows);
    family.setUp(chart);
    colourSeries(family, chart);
    for (const PageSize& size : {PageSize{800, 600, 1}, PageSize{401, 301, 1}, PageSize{997, 631, 1}}) {
      layOut(chart, uint16_t(size.width), uint16_t(size.height));
      expectHitsAsShown(family, chart, size, "", 1000, kSmoothing);
    }
  }
}

// Lines about two and a half pixels wide, with markers at every second point, laid out with the guide's
// flags, whose first or last points lie a pixel apart: the SVG document and the cairo device end them flat,
// and the pixel beside one line's end corner and beyond it, which the corner only grazes, shows the line
// drawn before, whose pixel it is.
TEST(InkedPixelHits, APixelThatALineEndsBesideShowsTheLineBeneath) {
  for (const auto& [seed, width, height] : {std::tuple{100u, 333, 201}, std::tuple{124u, 320, 240}}) {
    Rows rows(3);
    uint32_t r = seed * 7919;
    for (auto& row : rows)
      for (int g = 0; g < 6; ++g) {
        r = r * 1103515245 + 12345;
        row.push_back(10 + (r >> 8) % 9000 / 100.0);
      }
    Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, rows);
    for (int16_t s = 0; s < 3; ++s) chart.color(s, kPalette[s]);
    EXPECT_EQ(chart.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{KX_INDEX_EVERY, 2}), 1);
    SetGraphDocSize(chart.get(), width * 2540.0 / 96, height * 2540.0 / 96);
    constexpr uint32_t kGuideFlags = 0x807F7F;
    ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), kGuideFlags, 0, uint16_t(width), uint16_t(height)),
              E00_OK);
    DrawEnv* sizer = kx_AllocDevice(KX_DEVICE_BITMAP);
    EXPECT_EQ(kx_SetSize(sizer, uint16_t(width), uint16_t(height)), E00_OK);
    const auto units = uint16_t(dvScaleHeight(sizer, 2) * 6 / 5);
    kx_FreeDevice(sizer);
    for (int16_t s = 0; s < 3; ++s) chart.seriesLine(s, kPalette[s], units);
    for (const Output output : {Output::svg, Output::cairo}) {
      const std::string where = std::to_string(width) + " on " + nameOf(output);
      const Tally t = tallySeriesHits(chart.get(), output, width, height);
      EXPECT_GT(t.shown, 300) << where;
      EXPECT_EQ(t.wrong, 0) << where << ": " << t.wrong << " of " << t.shown << " pixels, first " << t.first;
    }
  }
}

// A year of months as twelve small rings, laid out with the guide's flags and drawn on a small page and then
// on a larger one: the slices' holes are a few pixels wide, and the cairo device cuts each about its rim's
// centre put on whole pixels, so the pixels that it leaves in a slice's colour along a hole's edge find the
// slice, not the plot frame beneath it.
TEST(InkedPixelHits, SmallRingsLaidOutTwiceAreFoundAlongTheirHoles) {
  Rows rows;
  for (int s = 0; s < 4; ++s) {
    std::vector<double> months;
    for (int g = 0; g < 12; ++g) months.push_back(10 + ((s * 7 + g * 13) % 23));
    rows.push_back(months);
  }
  const Family family{"twelve rings", KX_VARIANT_RING_PIE, rows};
  Chart chart(family.variant, rows);
  colourSeries(family, chart);
  constexpr uint32_t kGuideFlags = 0x807F7F;
  for (const PageSize& size : {PageSize{333, 201, 1}, PageSize{641, 481, 1}}) {
    SetGraphDocSize(chart.get(), size.width * 2540.0 / 96, size.height * 2540.0 / 96);
    ASSERT_EQ(
        ZR_PlaceDefaultElements(chart.get(), kGuideFlags, 0, uint16_t(size.width), uint16_t(size.height)),
        E00_OK);
    expectHitsAsShown(family, chart, size, " laid out with the guide's flags", 100);
  }
}

// Charts of the table at sizes where a device puts what it fills or strokes on whole pixels otherwise than
// the recorded shape lies. The cairo device fills a slice about its rim's centre put on whole pixels, so the
// top row of a pie's rim and the rows along a nearly level edge between two slices lie up to half a pixel
// off the recorded ones, and it puts each corner of a polygon on the middle of its pixel, so a radar area's
// tip ends up to half a pixel short of or beyond the recorded one. The bitmap device draws a polar line of
// 1.8 pixels two pixels wide, and the cross-section at a segment's end reaches a pixel beyond the band in
// which the segment is recorded. The SVG document ends a line flat however thin it is, so a radar's value
// axis line of 1.8 pixels at 1600 by 1200 stops at its end's pixel edge, over the area's pixel beyond. Every
// pixel of a series' colour finds that series.
TEST(InkedPixelHits, ShapesThatADevicePutsOnWholePixelsAreFoundWhereItShowsThem) {
  for (const auto& [name, width, height, output] :
       {std::tuple{"pie", 1103, 831, Output::cairo}, std::tuple{"pie bar", 965, 729, Output::cairo},
        std::tuple{"radar areas", 413, 309, Output::cairo}, std::tuple{"polar", 1126, 850, Output::bitmap},
        std::tuple{"radar areas", 1600, 1200, Output::svg}}) {
    const Family& family =
        *std::ranges::find_if(kFamilies, [&](const Family& f) { return std::string(f.name) == name; });
    Chart chart(family.variant, family.rows);
    family.setUp(chart);
    colourSeries(family, chart);
    layOut(chart, uint16_t(width), uint16_t(height));
    const std::string where = std::string(name) + " at " + std::to_string(width) + " on " + nameOf(output);
    const Tally t = tallySeriesHits(chart.get(), output, width, height);
    EXPECT_GT(t.shown, 5000) << where;
    EXPECT_EQ(t.wrong, 0) << where << ": " << t.wrong << " of " << t.shown << " pixels, first " << t.first;
  }
}

// A dial's face in a colour of its own is found wherever it shows, on every device: the plain bitmap device
// fills it as a whole slice, as the other devices do, and a click on it finds the face, not the plot frame.
TEST(InkedPixelHits, APaintedDialFaceIsFoundWhereItShows) {
  Chart chart(KX_VARIANT_GAUGE, {{42, 71, 88}, {60, 30, 20}});
  const Rgb face{0xFFFF, 0xF0F0, 0x8080};
  EXPECT_EQ(chart.set(KX_ATTR_AREA_COLOR, face, KX_OBJ_GAUGE_FACE), 1);
  const auto colourOf = [&](Argb pixel) { return pixel == face.argb() ? 0 : -1; };
  const auto theFace = [](const Found& found, int) {
    return found.object == KX_OBJ_GAUGE_FACE || isText(found);
  };
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{333, 201}}) {
    layOut(chart, uint16_t(width), uint16_t(height));
    for (const Output output : kOutputs) {
      const std::string where = std::to_string(width) + " on " + nameOf(output);
      const Tally t = tallyHits(chart.get(), output, width, height, 2, colourOf, theFace);
      EXPECT_GT(t.shown, 500) << where;
      EXPECT_EQ(t.wrong, 0) << where << ": " << t.wrong << " of " << t.shown << " pixels, first " << t.first;
    }
  }
}

// ---- The walls of pies ----

// The colour of a slice's cut face, and of a ring's inner wall: the slice's own moved toward black by 37 per
// cent; the band under its rim is moved by 22.
constexpr int kFaceDarker = 37, kBandDarker = 22;
Argb wallColour(const Rgb& c, int percent = kFaceDarker) {
  const auto darker = [percent](uint16_t v) { return uint16_t(v - v * percent / 100); };
  return Rgb{darker(c.red), darker(c.green), darker(c.blue)}.argb();
}

// Which slice's wall colour the pixel shows, within a step of rounding, or -1.
int wallOf(Argb pixel, int slices, int percent = kFaceDarker) {
  for (int s = 0; s < slices; ++s) {
    const Argb wall = wallColour(kPalette[s], percent);
    bool near = true;
    for (int shift = 0; shift < 32 && near; shift += 8)
      near = std::abs(int((pixel >> shift) & 0xFF) - int((wall >> shift) & 0xFF)) <= 1;
    if (near) return s;
  }
  return -1;
}

// The walls under the rims of 3D pies on the cairo device, which sweeps each wall's band from its rim about
// the rim's centre put on whole pixels, so that the band's ends and lower edge lie up to half a pixel off the
// recorded ones: every pixel in the colour of a slice's wall finds that slice (its wall, its top or a face)
// or a text over it, at the band's ends too.
TEST(InkedPixelHits, CairoPieWallsAreFoundAtTheirEnds) {
  for (const auto& [name, width, height] :
       {std::tuple{"pie", 959, 719}, std::tuple{"multiple pies", 408, 308}}) {
    const Family& family =
        *std::ranges::find_if(kFamilies, [&](const Family& f) { return std::string(f.name) == name; });
    Chart chart(family.variant, family.rows);
    family.setUp(chart);
    colourSeries(family, chart);
    layOut(chart, uint16_t(width), uint16_t(height));
    const Image picture = exported(chart.get(), Output::cairo, width, height);
    DrawEnv* device = dryRun(chart.get(), Output::cairo, width, height);
    ASSERT_NE(device, nullptr) << name;
    std::vector<Found> found;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) found.push_back(foundAt(device, chart.get(), x, y));
    kx_FreeDevice(device);
    int walls = 0;
    const int slices = std::min<int>(int(family.rows.size()), int(std::size(kPalette)));
    for (int16_t s = 0; s < slices; ++s) {
      const bool hasWall = std::ranges::any_of(
          found, [&](const Found& f) { return f.object == KX_OBJ_PIE_CRUST && f.series == s; });
      if (!hasWall) continue;
      ++walls;
      int shown = 0, wrong = 0;
      std::string first;
      for (size_t i = 0; i < found.size(); ++i) {
        if (wallOf(picture.pixels[i], slices, kBandDarker) != s) continue;
        ++shown;
        if (found[i].series == s || isText(found[i])) continue;
        if (wrong++ == 0)
          first = "(" + std::to_string(i % picture.width) + ", " + std::to_string(i / picture.width) +
                  ") finds object " + std::to_string(found[i].object);
      }
      const std::string where =
          std::string(name) + " at " + std::to_string(width) + ", series " + std::to_string(s);
      EXPECT_GT(shown, 50) << where;
      EXPECT_EQ(wrong, 0) << where << ": " << wrong << " of " << shown << " pixels, first " << first;
    }
    EXPECT_GE(walls, 2) << name;
  }
}

// The SVG document that the device writes of the chart.
std::string svgOf(GraphPtr graph, int width, int height) {
  DrawEnv* env = kx_AllocDevice(KX_DEVICE_SVG);
  EXPECT_EQ(kx_SetSize(env, uint16_t(width), uint16_t(height)), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(env, KX_OUTPUT_SVG), E00_OK);
  EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, env, &buffer, &size), E00_OK);
  kx_DrawEnd(env);
  std::string bytes(static_cast<const char*>(buffer), size);
  kx_FreeMemory(env, buffer);
  kx_FreeDevice(env);
  return bytes;
}

// The mean of the points of an SVG path's data, its arcs' radii and flags left out.
std::pair<double, double> middleOfPath(const std::string& d) {
  std::vector<double> numbers;
  int skip = 0;
  for (const char* at = d.c_str(); *at;) {
    if (*at == 'A') skip = 5;  // radii, rotation and two flags before the arc's end point
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end == at) {
      ++at;
      continue;
    }
    at = end;
    if (skip > 0)
      --skip;
    else
      numbers.push_back(value);
  }
  double x = 0, y = 0;
  const size_t points = numbers.size() / 2;
  for (size_t i = 0; i < points; ++i) {
    x += numbers[2 * i];
    y += numbers[2 * i + 1];
  }
  return points ? std::pair{x / double(points), y / double(points)} : std::pair{0.0, 0.0};
}

// The colour of an SVG fill written "#rrggbb"; none for any other.
std::optional<Argb> fillColour(const std::string& fill) {
  unsigned rgb = 0;
  if (fill.size() != 7 || std::sscanf(fill.c_str(), "#%6x", &rgb) != 1) return std::nullopt;
  return 0xFF000000u | rgb;
}

// The slice at the back of a pie, as the dry run recorded its top: the first slice, in series order, whose
// top covers the back of the pie, 90 degrees (strictly, for a slice of half the pie or more), with its
// centre and where its edges meet its rim, across the device. In the round view the cut face at its end edge,
// the edge reached last going counter-clockwise, is found as a bar; every other cut face as a side face.
struct BackSlice {
  int16_t group = 0, series = 0;
  double x = 0, y = 0;  // the slice's centre
  double startX = 0, endX = 0;
};

std::vector<BackSlice> backSlices(DrawEnv* device, GraphPtr graph, int groups, int slices) {
  std::vector<BackSlice> backs;
  for (int16_t g = 0; g < groups; ++g)
    for (int16_t s = 0; s < slices; ++s) {
      std::optional<BackSlice> back;
      DetNodeRef ref;
      std::memset(&ref, 0, sizeof ref);
      for (int16_t got = GetDetNode(graph, KX_OBJ_PIE_SLICE, s, g, 0, &ref); got == 1 && !back;
           got = GetNextDetNode(graph, KX_OBJ_PIE_SLICE, s, g, 0, &ref)) {
        const DetNode* node = LockDetNodeRef(&ref);
        if (node && node->kind == KX_NODE_WEDGE) {
          const SliceInfo& top = node->shape.slice;
          const int from = top.startAngle, to = top.endAngle;
          const auto covers = [&](int t) {
            return to - from >= 180 ? from < t && t < to : from <= t && t <= to;
          };
          if (covers(90) || covers(450)) {
            const double cx = top.outer.centerX / 65536.0, cy = top.outer.centerY / 65536.0;
            const auto onDevice = [&](double degrees) {
              const double a = degrees * std::acos(-1.0) / 180;
              Point p{int32_t(std::lround(cx + top.outer.radiusX * std::cos(a))),
                      int32_t(std::lround(cy + top.outer.radiusY * std::sin(a)))};
              vdPoint(device, &p);
              return p;
            };
            Point centre{int32_t(std::lround(cx)), int32_t(std::lround(cy))};
            vdPoint(device, &centre);
            back = BackSlice{
                g, s, double(centre.x), double(centre.y), double(onDevice(from).x), double(onDevice(to).x)};
          }
        }
        UnlockDetNodeRef(&ref);
      }
      if (back) {
        backs.push_back(*back);
        break;
      }
    }
  return backs;
}

// The pie that a point lies in: the one whose back slice's centre is nearest.
const BackSlice* pieAt(const std::vector<BackSlice>& backs, double x, double y) {
  const BackSlice* pie = nullptr;
  for (const BackSlice& back : backs)
    if (!pie || std::hypot(x - back.x, y - back.y) < std::hypot(x - pie->x, y - pie->y)) pie = &back;
  return pie;
}

// Whether a point of a wall of slice `s` lies on the cut face at the end edge of its pie's back slice,
// judged by the side of the back slice's centre that it lies on. Where the two cut faces meet, within a
// pixel of the centre, either may show; a back slice whose two edges leave its centre on one side cannot be
// judged so.
enum class FaceSide { start, end, either };
FaceSide sideOfBackSlice(const BackSlice& pie, int s, double x) {
  if (pie.series != s) return FaceSide::start;
  if (std::abs(x - pie.x) <= 1) return FaceSide::either;
  return ((x - pie.x) * (pie.endX - pie.x) > 0) ? FaceSide::end : FaceSide::start;
}

// Pies in depth whose walls show: beside a slice that stands away from the pie, on both sides of a hidden
// slice, in a grid of pies, in a pie-bar's pie and inside a ring's hole; in the round view, and in the
// oblique view of the smoothing bitmap device, where a ring's inner wall recedes up and to the right of its
// hole. A click on a slice's cut face finds that slice, as its side face, but in the round view the face
// at the end edge of the back slice as a bar, and one on a ring's inner wall, in the same colour, that
// wall, on every device; the SVG document marks every wall so. The outputs that smooth their edges, the
// smoothing bitmap and librsvg's rendering of the SVG, are judged inside the walls, where a pixel's four
// neighbours show the same wall; the plain bitmap and cairo devices' are judged at every pixel, the column
// where two ring walls meet and the bottom row of a detached ring slice's wall too.
TEST(InkedPixelHits, EveryWallOfAPieIsFoundAsItsSlicesWall) {
  const auto away = [](std::vector<int16_t> slices, uint16_t percent) {
    return [slices = std::move(slices), percent](Chart& chart) {
      for (const int16_t s : slices)
        EXPECT_EQ(chart.set(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{s, percent}, KX_OBJ_PIE_SLICE, s), 1);
    };
  };
  const Rows pies = {{4, 2, 5}, {3, 3, 1}, {2, 4, 2}};
  const Family families[] = {
      {"a pie with one slice away", KX_VARIANT_PIE, kSlices, away({3}, 15)},
      {"a pie with every slice away", KX_VARIANT_PIE, kSlices, away({0, 1, 2, 3}, 10)},
      {"a tilted pie with a hidden slice", KX_VARIANT_PIE, kSlices,
       [](Chart& chart) {
         EXPECT_EQ(chart.set(KX_ATTR_SLICE_HIDDEN, SeriesWordValue{1, 1}, KX_OBJ_PIE_SLICE, 1), 1);
         EXPECT_EQ(chart.set(KX_ATTR_PIE_TILT, int16_t{40}), 1);
       }},
      {"a ring", KX_VARIANT_RING_PIE, kSlices},
      {"a ring with every slice away", KX_VARIANT_RING_PIE, kSlices, away({0, 1, 2, 3}, 10)},
      {"pies with a slice away", KX_VARIANT_MULTIPLE_PIES, pies, away({1}, 15)},
      // The last series holds the totals, which the pie leaves out.
      {"a pie-bar", KX_VARIANT_PIE_BAR, {pies[0], pies[1], pies[2], {9, 9, 8}}, away({1}, 15)},
  };
  // A ring's hole on a wide page is wider than high, and the smoothing device carries its wall on past where
  // a round hole's turns out of sight.
  struct Page {
    int width, height;
  };
  const Page wide[] = {{800, 600}, {1200, 400}, {1600, 600}};
  for (const Family& family : families)
    for (const Page& page : std::span(wide, family.variant == KX_VARIANT_RING_PIE ? std::size(wide) : 1)) {
      const int kW = page.width, kH = page.height;
      Chart chart(family.variant, family.rows);
      family.setUp(chart);
      colourSeries(family, chart);
      chart.hideLegend();
      layOut(chart, kW, kH);
      const int slices = std::min<int>(int(family.rows.size()), int(std::size(kPalette)));
      const int groups = int(family.rows.front().size());
      const bool ring = family.variant == KX_VARIANT_RING_PIE;
      // Whether a wall of slice `s` at (x, y) is marked as that slice's cut face or wall, in its pie's group.
      // The oblique view finds every cut face as a side face.
      const auto theFace = [ring](const std::vector<BackSlice>& backs, bool round, uint16_t object,
                                  int16_t series, int16_t group, int s, double x, double y) {
        const BackSlice* pie = pieAt(backs, x, y);
        if (series != s || !pie || group != pie->group) return false;
        if (ring && object == KX_OBJ_PIE_RING_WALL) return true;
        const FaceSide side = round ? sideOfBackSlice(*pie, s, x) : FaceSide::start;
        return (object == KX_OBJ_PIE_SIDE && side != FaceSide::end) ||
               (object == KX_OBJ_BAR && side != FaceSide::start);
      };
      std::vector<BackSlice> backs;  // of the last output, the SVG device
      for (const Output output :
           {Output::bitmap, Output::antialiasedTrueColour, Output::cairo, Output::svg}) {
        const std::string where = std::string(family.name) + " at " + std::to_string(kW) + " by " +
                                  std::to_string(kH) + " on " + nameOf(output);
        const bool inside = smooths(output) || output == Output::svg;
        const Image picture = exported(chart.get(), output, kW, kH);
        const auto wallAt = [&](int x, int y) {
          const int s = wallOf(picture.at(x, y), slices);
          if (s < 0 || !inside) return s;
          for (const auto& [dx, dy] :
               {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= kW || ny >= kH || wallOf(picture.at(nx, ny), slices) != s)
              return -1;
          }
          return s;
        };
        DrawEnv* device = dryRun(chart.get(), output, kW, kH);
        ASSERT_NE(device, nullptr) << where;
        const bool round = !smooths(output);
        backs = backSlices(device, chart.get(), groups, slices);
        ASSERT_FALSE(backs.empty()) << where;
        for (const BackSlice& back : backs)
          ASSERT_TRUE(!round || (std::abs(back.endX - back.x) > 1 &&
                                 (back.startX - back.x) * (back.endX > back.x ? 1 : -1) <= 1))
              << where << ": the faces of the back slice of group " << back.group << " cannot be told apart";
        int shown = 0, wrong = 0;
        std::string first;
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            const int s = wallAt(x, y);
            if (s < 0) continue;
            ++shown;
            const Found found = foundAt(device, chart.get(), x, y);
            if (isText(found) || theFace(backs, round, found.object, found.series, found.group, s, x, y) ||
                wrong++)
              continue;
            first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") of the wall of slice " +
                    std::to_string(s) + " finds object " + std::to_string(found.object) + " of series " +
                    std::to_string(found.series) + ", group " + std::to_string(found.group);
          }
        kx_FreeDevice(device);
        EXPECT_GT(shown, 200) << where;
        EXPECT_EQ(wrong, 0) << where << ": " << wrong << " of " << shown << " pixels, first " << first;
      }
      const SvgDocument svg(svgOf(chart.get(), kW, kH));
      ASSERT_TRUE(svg.wellFormed()) << svg.error();
      int walls = 0;
      for (const SvgElement& shape : svg.shapes()) {
        const std::optional<Argb> fill = fillColour(shape["fill"]);
        const int s = fill ? wallOf(*fill, slices) : -1;
        if (s < 0) continue;
        ++walls;
        const auto [x, y] = middleOfPath(shape["d"]);
        EXPECT_TRUE(theFace(backs, true, uint16_t(shape.object), int16_t(shape.series), int16_t(shape.group),
                            s, x, y))
            << family.name << ": a wall of slice " << s << " about (" << x << ", " << y
            << ") in the SVG is object " << shape.object << " of series " << shape.series << ", group "
            << shape.group;
      }
      EXPECT_GE(walls, 3) << family.name;
    }
}

// A slice's top, the band under its rim or one of its cut faces.
bool isPiePiece(const Found& found) {
  return found.object == KX_OBJ_PIE_SLICE || found.object == KX_OBJ_PIE_CRUST ||
         found.object == KX_OBJ_PIE_SIDE || found.object == KX_OBJ_BAR;
}

// A deep, tilted pie with a slice drawn out of it, whose band under the rim is nearly as high as the rim is
// deep: the SVG document runs each end of the band straight down from the rim, so that at the rim's widest
// points the band stands beside the lower rim, not inside it; and the smoothing bitmap device, which
// recedes the band up and to the right, cuts the band of the slice that starts at 0 degrees along the depth
// without smoothing, giving it each pixel that the cut runs through. Every pixel in the colour of a slice's
// band finds a piece of that slice, or a text over it, on every device: where a smoothing output blends a
// slice's top into its cut face, the blend may take the band's colour.
TEST(InkedPixelHits, TheBandUnderADeepPiesRimIsFoundWhereItShows) {
  const Family family{
      "a deep tilted pie with a slice away", KX_VARIANT_PIE, kSlices, [](Chart& chart) {
        EXPECT_EQ(chart.set(KX_ATTR_PIE_DEPTH, int16_t{40}), 1);
        EXPECT_EQ(chart.set(KX_ATTR_PIE_TILT, int16_t{50}), 1);
        EXPECT_EQ(chart.set(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{3, 15}, KX_OBJ_PIE_SLICE, 3), 1);
      }};
  Chart chart(family.variant, family.rows);
  family.setUp(chart);
  colourSeries(family, chart);
  const int slices = int(family.rows.size());
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{320, 240}}) {
    layOut(chart, uint16_t(width), uint16_t(height));
    for (const Output output : {Output::bitmap, Output::antialiasedTrueColour, Output::cairo, Output::svg}) {
      const std::string where = std::to_string(width) + " on " + nameOf(output);
      const Tally t = tallyHits(
          chart.get(), output, width, height, 1,
          [&](Argb pixel) { return wallOf(pixel, slices, kBandDarker); },
          [](const Found& found, int s) {
            return (isPiePiece(found) && found.series == s) || isText(found);
          });
      EXPECT_GT(t.shown, 1000) << where;
      EXPECT_EQ(t.wrong, 0) << where << ": " << t.wrong << " of " << t.shown << " pixels, first " << t.first;
    }
  }
}

// A host that gives its series lines, drawn without markers, six pixels wide at 1600 by 1200 and three at
// 800 by 600, round or square ends or sharp corners mitred or bevelled, by their looks: the legend's
// swatches are lines with those ends, which the bitmap device caps with discs or takes on by half their
// width and the SVG document leaves flat, and the series lines are polylines with those corners, which
// the cairo device joins as the look says and the SVG document rounds. Each is found where the device
// shows it, its caps and mitres too, and not beside it. Dashed, the bitmap device steps its style over the
// discs before the line and along a square end's longer line, and the cairo device caps and joins each
// dash.
struct LineEnds {
  const char* name;
  uint16_t endStyle;
  uint16_t dash = 0;
};
const LineEnds kLineEnds[] = {{"RoundEnds", KX_CAP_ROUND},
                              {"SquareEnds", KX_CAP_SQUARE},
                              {"MitredCorners", KX_JOIN_MITER << 8},
                              {"BevelledCorners", KX_JOIN_BEVEL << 8},
                              {"DashedRoundEndsMitredCorners", KX_CAP_ROUND | KX_JOIN_MITER << 8, 1},
                              {"DashedSquareEndsBevelledCorners", KX_CAP_SQUARE | KX_JOIN_BEVEL << 8, 2}};

// One style a test, so that the sanitiser builds' shards share them.
class WideLineHits : public ::testing::TestWithParam<LineEnds> {};

TEST_P(WideLineHits, AreFoundAtTheirEndsAndCornersAsEachDeviceShowsThem) {
  const LineEnds ends = GetParam();
  const Family family{
      "wide lines",
      KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
      {{20, 90, 15, 85, 25}, {60, 10, 70, 5, 55}, {40, 45, 95, 40, 45}},
      [ends](Chart& chart) {
        EXPECT_EQ(chart.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{KX_INDEX_EVERY, 2}), 1);
        for (int16_t s = 0; s < 3; ++s) {
          chart.seriesLine(s, kPalette[s], 165);
          GetDataSerLine(chart.get(), 0, s)->endStyle = ends.endStyle;
          EXPECT_EQ(chart.set(KX_ATTR_LINE_DASH, ends.dash, KX_OBJ_SERIES_LINE, s), 1);
        }
      }};
  Chart chart(family.variant, family.rows);
  family.setUp(chart);
  colourSeries(family, chart);
  const std::string how = std::string(" with ") + GetParam().name;
  for (const PageSize& size : {PageSize{1600, 1200, 2}, PageSize{800, 600, 1}}) {
    layOut(chart, uint16_t(size.width), uint16_t(size.height));
    expectHitsAsShown(family, chart, size, how.c_str(), 100);
  }
}

std::string lineEndsName(const ::testing::TestParamInfo<LineEnds>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Styles, WideLineHits, ::testing::ValuesIn(kLineEnds), lineEndsName);

// ---- Dashed lines ----

// A line that a host dashes, in a colour of its own: which element (the object and series of its look), in
// what dash style and how many pixels wide.
struct Dashed {
  uint16_t object;
  int16_t series;
  uint16_t dash;
  int pixels;
  Rgb colour;
  bool rim = false;  // the rim of an ellipse
};

// The line chart's series lines in the palette's colours, its value grid, a mean line, a linear trend and an
// annotation line across the plot, each dashed.
struct DashedChart {
  const char* name;
  std::vector<Dashed> lines;
};

constexpr Rgb kGridColour{0x9090, 0x9090, 0x9090}, kMeanColour{0xC0C0, 0x2020, 0x2020},
    kTrendColour{0x2020, 0xA0A0, 0xC0C0}, kAnnotationColour{0x6060, 0x3030, 0x0000};

// The lines that each chart dashes, in this order.
struct LineElement {
  uint16_t object;
  int16_t series;
  Rgb colour;
};
const LineElement kDashedElements[] = {{KX_OBJ_SERIES_LINE, 0, kPalette[0]},
                                       {KX_OBJ_SERIES_LINE, 1, kPalette[1]},
                                       {KX_OBJ_SERIES_LINE, 2, kPalette[2]},
                                       {KX_OBJ_Y1_MAJOR_GRID, -3, kGridColour},
                                       {KX_OBJ_MEAN_LINE, 0, kMeanColour},
                                       {KX_OBJ_TREND_LINEAR, 1, kTrendColour},
                                       {KX_OBJ_ANNOTATION_LINE, 0, kAnnotationColour}};

// The chart whose lines take these dash styles and widths in pixels, in the order of kDashedElements.
DashedChart dashedChart(const char* name, std::initializer_list<std::pair<uint16_t, int>> dashes) {
  DashedChart chart{name, {}};
  const LineElement* element = kDashedElements;
  for (const auto& [dash, pixels] : dashes) {
    chart.lines.push_back({element->object, element->series, dash, pixels, element->colour});
    ++element;
  }
  return chart;
}

const DashedChart kDashedCharts[] = {
    dashedChart("styles 1 to 7", {{1, 4}, {2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 4}, {7, 4}}),
    dashedChart("styles 8 to 14", {{8, 2}, {9, 4}, {10, 1}, {11, 2}, {12, 4}, {13, 1}, {14, 2}}),
    dashedChart("style 15 and others at other widths",
                {{15, 1}, {1, 2}, {9, 4}, {2, 4}, {6, 1}, {3, 2}, {5, 1}}),
};

// Gives each line its colour, dash and width in virtual units for the page size, the annotation line running
// across the plot from its bottom left to its top right; answers the annotation's id.
uint16_t dashLines(Chart& chart, const DashedChart& dashed, int width, int height, uint16_t annotation) {
  DrawEnv* sizer = kx_AllocDevice(KX_DEVICE_BITMAP);
  EXPECT_EQ(kx_SetSize(sizer, uint16_t(width), uint16_t(height)), E00_OK);
  for (const Dashed& line : dashed.lines) {
    const uint16_t units = uint16_t(dvScaleHeight(sizer, int16_t(line.pixels)));
    EXPECT_EQ(vdScaleHeight(sizer, int16_t(units)), line.pixels);
    if (line.object == KX_OBJ_ANNOTATION_LINE) {
      if (!annotation)
        annotation = CreateAnode(chart.get(), KX_OBJ_ANNOTATION_LINE, nullptr, nullptr, nullptr, nullptr,
                                 {-9000, -7000}, {9000, 6000});
      for (const auto& [code, value] :
           {std::pair<uint16_t, uint16_t>{KX_ATTR_LINE_DASH, line.dash}, {KX_ATTR_LINE_WIDTH, units}})
        EXPECT_EQ(SetGraphAttr(chart.get(), KX_LAYER_ANNOTATIONS, line.object, int16_t(annotation), KX_ALL,
                               code, const_cast<uint16_t*>(&value)),
                  1);
      Rgb colour = line.colour;
      EXPECT_EQ(SetGraphAttr(chart.get(), KX_LAYER_ANNOTATIONS, line.object, int16_t(annotation), KX_ALL,
                             KX_ATTR_LINE_COLOR, &colour),
                1);
      continue;
    }
    EXPECT_EQ(chart.set(KX_ATTR_LINE_COLOR, line.colour, line.object, line.series), 1);
    EXPECT_EQ(chart.set(KX_ATTR_LINE_WIDTH, units, line.object, line.series), 1);
    EXPECT_EQ(chart.set(KX_ATTR_LINE_DASH, line.dash, line.object, line.series), 1);
  }
  kx_FreeDevice(sizer);
  return annotation;
}

// Whether a hit found the line: a series' line is found as its data line, a grid line by its object alone.
bool isLine(const Dashed& line, const Found& found) {
  switch (line.object) {
    case KX_OBJ_SERIES_LINE: return found.object == KX_OBJ_DATA_LINE && found.series == line.series;
    case KX_OBJ_MEAN_LINE:
    case KX_OBJ_TREND_LINEAR: return found.object == line.object && found.series == line.series;
    default: return found.object == line.object;
  }
}

// How many pixels of a box, edges included and clipped to the picture, show other than the page: counted
// once over the picture, then in four look-ups a box.
std::function<int(int, int, int, int)> drawnBoxCounts(const Image& picture, Argb page) {
  const int w = picture.width, h = picture.height;
  std::vector<int> sums(size_t(w + 1) * size_t(h + 1));  // of the pixels above and left of each corner
  const auto at = [w](int x, int y) { return size_t(y) * size_t(w + 1) + size_t(x); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      sums[at(x + 1, y + 1)] =
          (picture.at(x, y) != page) + sums[at(x, y + 1)] + sums[at(x + 1, y)] - sums[at(x, y)];
  return [=](int left, int top, int right, int bottom) {
    left = std::clamp(left, 0, w);
    right = std::clamp(right + 1, 0, w);
    top = std::clamp(top, 0, h);
    bottom = std::clamp(bottom + 1, 0, h);
    return sums[at(right, bottom)] - sums[at(left, bottom)] - sums[at(right, top)] + sums[at(left, top)];
  };
}

// Sweeps the chart, whose lines `dashLines` has given their looks, on every output at one size: each line is
// found at every pixel of its colour, and nothing drawn at the pixels of the bare page near ink.
void expectLinesFoundWhereShown(Chart& chart, std::span<const Dashed> lines, const PageSize& size,
                                const std::string& name) {
  for (const Output output : kOutputs) {
    const std::string where = name + " at " + std::to_string(size.width) + " on " + nameOf(output);
    const Image picture = exported(chart.get(), output, size.width, size.height, size.ground);
    ASSERT_EQ(picture.width, size.width) << where;
    DrawEnv* device = dryRun(chart.get(), output, size.width, size.height, size.ground);
    ASSERT_NE(device, nullptr) << where;
    const Argb page = picture.at(0, 0);
    const auto lineOf = [&](Argb pixel) {
      for (size_t k = 0; k < lines.size(); ++k)
        if (pixel == lines[k].colour.argb()) return int(k);
      return -1;
    };
    const auto bare = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < picture.width && ny < picture.height && picture.at(nx, ny) != page)
            return false;
        }
      return true;
    };
    // The gaps lie within half the longest gap, 40 pixels, of a dash: the page farther from all that is
    // drawn is left out, which saves the time of the sanitiser builds.
    const std::function<bool(int, int)> nearInk = [&, drawn = drawnBoxCounts(picture, page)](int x, int y) {
      constexpr int kReach = 24;
      return drawn(x - kReach, y - kReach, x + kReach, y + kReach) > 0;
    };
    std::vector<int> inked(lines.size()), missed(lines.size()), inGaps(lines.size());
    std::map<std::string, int> misses;
    // Every pixel of a line's colour, and every stride-th across and down of the page.
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const int k = lineOf(picture.at(x, y));
        const bool sampled = x % size.stride == 0 && y % size.stride == 0;
        if (k >= 0) {
          const Dashed& line = lines[k];
          ++inked[k];
          const Found found = foundAt(device, chart.get(), x, y);
          // A series' markers and its legend swatch show its colour too.
          const bool marker = line.object == KX_OBJ_SERIES_LINE && found.series == line.series &&
                              (found.object == KX_OBJ_DATA_MARKER || found.object == KX_OBJ_SERIES_LINE);
          if (isLine(line, found) || marker || isText(found)) continue;
          ++missed[k];
          ++misses["the line of dash " + std::to_string(line.dash) + " found object " +
                   std::to_string(found.object)];
        } else if (sampled && picture.at(x, y) == page && bare(x, y) && nearInk(x, y)) {
          const Found found = foundAt(device, chart.get(), x, y);
          if (isPage(found, {})) continue;
          for (size_t j = 0; j < lines.size(); ++j) inGaps[j] += isLine(lines[j], found);
          ++misses["the page found object " + std::to_string(found.object) + " of series " +
                   std::to_string(found.series)];
        }
      }
    kx_FreeDevice(device);
    std::string report;
    for (size_t k = 0; k < lines.size(); ++k)
      report += "\n  dash " + std::to_string(lines[k].dash) + ", " + std::to_string(lines[k].pixels) +
                " px: " + std::to_string(missed[k]) + " of " + std::to_string(inked[k]) +
                " inked pixels miss, " + std::to_string(inGaps[k]) + " gap pixels find it";
    for (const auto& [what, count] : misses) report += "\n  " + std::to_string(count) + " times " + what;
    // The devices that smooth their edges show a slanted line a pixel wide in none of its own colour, and the
    // smoothing bitmap device draws a rim a pixel wide whatever its width.
    for (size_t k = 0; k < lines.size(); ++k) {
      const int shown = smooths(output) && lines[k].rim ? 1 : lines[k].pixels;
      if (output == Output::bitmap || shown > 1) {
        EXPECT_GT(inked[k], 10) << where << " dash " << lines[k].dash << report;
      }
    }
    EXPECT_TRUE(misses.empty()) << where << report;
  }
}

class DashedLineHits : public ::testing::TestWithParam<DashedChart> {};

// A host that dashes lines finds each at every pixel of its colour, and nothing drawn at the pixels of the
// bare page between its dashes, on every device: the plain bitmap device and the smoothing one in both its
// colour modes step their dash pattern along a line's pixels, running on from one segment of a polyline to
// the next and scaled by the line's width; the cairo device dashes by length along the path in pixels, the
// SVG one in line widths.
TEST_P(DashedLineHits, EachIsFoundOnItsDashesAndNotInItsGaps) {
  const DashedChart& dashed = GetParam();
  const Rows rows = {
      {42.5, 48.1, 51.7, 38.3, 55.0}, {25.2, 33.9, 29.4, 44.0, 36.1}, {11.8, 16.4, 20.1, 26.9, 18.0}};
  Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, rows);
  for (int16_t s = 0; s < 3; ++s) chart.color(s, kPalette[s]);
  // The statistic lines in colours of their own, not their series' fill.
  EXPECT_EQ(chart.set(KX_ATTR_TREND_USES_SERIES_COLOR, uint16_t{0}), 1);
  EXPECT_EQ(chart.set(KX_ATTR_SERIES_MEAN_LINE, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
  EXPECT_EQ(chart.set(KX_ATTR_TREND_LINEAR, uint16_t{1}, KX_OBJ_DATA_ITEM, 1), 1);
  uint16_t annotation = 0;
  for (const PageSize& size :
       {PageSize{800, 600, 2}, PageSize{1600, 1200, 3}, PageSize{641, 481, 2}, PageSize{320, 240, 1}}) {
    layOut(chart, uint16_t(size.width), uint16_t(size.height));
    annotation = dashLines(chart, dashed, size.width, size.height, annotation);
    expectLinesFoundWhereShown(chart, dashed.lines, size, dashed.name);
  }
}

// The lines of a chart of another kind: a polar or radar chart whose rings a host dashes, and a line chart
// whose series run past the value range that the host gives, which the plot's edge cuts them at.
struct LinesOfAChart {
  DashedChart dashed;
  int16_t variant;
  Rows rows;
  std::function<void(Chart&)> setUp = [](Chart&) {};
};

Dashed ring(uint16_t dash, int pixels) { return {KX_OBJ_Y1_MAJOR_GRID, -3, dash, pixels, kGridColour, true}; }
// The rings of a polygon grid, which are polylines through the spokes.
Dashed polygonRing(uint16_t dash, int pixels) {
  return {KX_OBJ_Y1_MAJOR_GRID, -3, dash, pixels, kGridColour};
}
Dashed seriesLine(int16_t series, uint16_t dash, int pixels) {
  return {KX_OBJ_SERIES_LINE, series, dash, pixels, kPalette[series]};
}

// The rings, and the chart's series lines solid and a pixel wide in their colours.
DashedChart rings(const char* name, Dashed grid, int16_t series) {
  DashedChart chart{name, {grid}};
  for (int16_t s = 0; s < series; ++s) chart.lines.push_back(seriesLine(s, 0, 1));
  return chart;
}

void polygonGrid(Chart& chart) { EXPECT_EQ(chart.set(KX_ATTR_POLAR_POLYGON_GRID, int16_t{1}), 1); }

// Values of 20 to 60 shown, of which the series run past both ends, drawn where they fall and cut at the
// plot's edge.
void rangeOf20To60(Chart& chart) {
  chart.valueRange(20, 60);
  EXPECT_EQ(chart.set(KX_ATTR_Y1_OFF_SCALE_MODE, uint16_t{2}), 1);
}

const Rows kPolarItems = {{0, 60, 90, 80, 180, 40, 270, 70}, {45, 30, 135, 50, 225, 90, 315, 20}};
const Rows kBeyondTheRange = {
    {42.5, 78.1, 51.7, 8.3, 55.0}, {25.2, 33.9, 69.4, 44.0, 12.1}, {11.8, 36.4, 20.1, 66.9, 48.0}};

const LinesOfAChart kLinesOfCharts[] = {
    {rings("polar rings of dash 2 a pixel wide", ring(2, 1), 2), KX_VARIANT_POLAR, kPolarItems},
    {rings("polar rings of dash 6 two pixels wide", ring(6, 2), 2), KX_VARIANT_POLAR, kPolarItems},
    {rings("radar rings of dash 3 a pixel wide", ring(3, 1), 3), KX_VARIANT_RADAR_LINE, kScores},
    {rings("radar rings of dash 9 two pixels wide", ring(9, 2), 3), KX_VARIANT_RADAR_LINE, kScores},
    {rings("radar polygon rings of dash 5 two pixels wide", polygonRing(5, 2), 3), KX_VARIANT_RADAR_LINE,
     kScores, polygonGrid},
    {{"solid lines past the range", {seriesLine(0, 0, 1), seriesLine(1, 0, 2), seriesLine(2, 0, 4)}},
     KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
     kBeyondTheRange,
     rangeOf20To60},
    {{"dashed lines past the range", {seriesLine(0, 2, 1), seriesLine(1, 6, 2), seriesLine(2, 9, 4)}},
     KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
     kBeyondTheRange,
     rangeOf20To60},
};

class LinesOfChartHits : public ::testing::TestWithParam<LinesOfAChart> {};

// A ring is found on its dashes and not in its gaps, as each device dashes it: the plain bitmap device steps
// its pattern along the corners of the ellipse's outline, and cairo and the SVG document dash by length
// round the ellipse from its point at 0 degrees. A line cut at the plot's edge is found where it is drawn
// and not beyond the cut, on the bitmap device as its canvas cuts it, which may take the cut end off the
// exact line, with its pattern starting at the cut as the drawing's does; a marker beyond the edge is not
// found either.
TEST_P(LinesOfChartHits, AreFoundWhereTheyAreDrawnAndNotBesideThem) {
  const LinesOfAChart& c = GetParam();
  Chart chart(c.variant, c.rows);
  c.setUp(chart);
  for (int16_t s = 0; s < int16_t(c.rows.size()); ++s) chart.color(s, kPalette[s]);
  for (const PageSize& size : {PageSize{800, 600, 2}, PageSize{641, 481, 1}, PageSize{320, 240, 1}}) {
    layOut(chart, uint16_t(size.width), uint16_t(size.height));
    dashLines(chart, c.dashed, size.width, size.height, 0);
    expectLinesFoundWhereShown(chart, c.dashed.lines, size, c.dashed.name);
  }
}

// A case's name, its letters and digits, as a test's.
std::string testNameOf(const std::string& name) {
  std::string letters;
  for (const char c : name)
    if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
  return letters;
}
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return testNameOf(info.param.name);
}
std::string linesOfAChartName(const ::testing::TestParamInfo<LinesOfAChart>& info) {
  return testNameOf(info.param.dashed.name);
}

INSTANTIATE_TEST_SUITE_P(Styles, DashedLineHits, ::testing::ValuesIn(kDashedCharts), caseName<DashedChart>);
INSTANTIATE_TEST_SUITE_P(Charts, LinesOfChartHits, ::testing::ValuesIn(kLinesOfCharts), linesOfAChartName);
INSTANTIATE_TEST_SUITE_P(Families, FamilyHits, ::testing::ValuesIn(kFamilies), caseName<Family>);

// The guide's series colours.
const RGB16 kTariffColours[4] = {
    {0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232}, {0x5E5E, 0x9E9E, 0x6E6E}, {0xC4C4, 0x5050, 0x4A4A}};

// A host's monthly electricity sales of four tariffs over two years (GWh), stacked, each month's total alone
// over its stack (label flags 4 | 8), in the look of the guide's programs, laid out for a page of the size.
// With `bare` the legend is off and the title empty.
GraphPtr tariffSales(int width, int height, bool bare) {
  static const double season[12] = {1.32, 1.24, 1.10, 0.95, 0.84, 0.78, 0.81, 0.80, 0.88, 1.00, 1.15, 1.30};
  static const double base[4] = {412.6, 188.3, 731.9, 24.7};
  static const char* const kTariffs[4] = {"Household", "Small business", "Industrial", "Public lighting"};
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const GraphPtr graph = graphOfSize(4, 24);
  for (int s = 0; s < 4; ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), kTariffs[s]);
    for (int m = 0; m < 24; ++m) {
      const double growth = 1.0 + 0.0023 * m * (s == 2 ? -1 : 1);
      const double swing = s == 2   ? 1.0 + 0.25 * (season[m % 12] - 1.0)
                           : s == 3 ? 2.0 - season[(m + 6) % 12]
                                    : season[m % 12];
      const double wobble = ((m * 37 + s * 11) % 17 - 8) * 0.0041;
      SetGraphRowColData(graph, int16_t(s), int16_t(m),
                         double(long(base[s] * swing * growth * (1.0 + wobble) * 10.0)) / 10.0);
    }
  }
  for (int m = 0; m < 24; ++m)
    SetGraphGroupsLabel(graph, int16_t(m),
                        (std::string(kMonths[m % 12]) + " " + std::to_string(24 + m / 12)).c_str());
  SetGraphTitle(graph, bare ? "" : "Electricity sales by tariff, 2024-2025 (GWh)");
  CreateRisers(graph, 4);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_STACKED), 1);
  const auto set = [graph](uint16_t object, uint16_t code, const void* value) {
    SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, const_cast<void*>(value));
  };
  const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF}, grid = {0xDCDC, 0xDCDC, 0xDCDC},
              axis = {0x4040, 0x4040, 0x4040};
  const uint16_t off = 0, gap = 40, pixel = 50, totalsAlone = 4 | 8;
  set(KX_OBJ_BACKGROUND, KX_ATTR_AREA_COLOR, &white);
  set(KX_OBJ_BACKGROUND, KX_ATTR_GROUP_GAP, &gap);
  for (int16_t s = 0; s < 4; ++s) {
    const SeriesColorValue colour = {s, kTariffColours[s].red, kTariffColours[s].green,
                                     kTariffColours[s].blue};
    set(KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &colour);
  }
  set(KX_OBJ_Y1_MAJOR_GRID, KX_ATTR_LINE_COLOR, &grid);
  set(KX_OBJ_Y1_MAJOR_GRID, KX_ATTR_LINE_WIDTH, &pixel);
  for (const uint16_t line : {KX_OBJ_Y1_AXIS_LINE, KX_OBJ_CATEGORY_AXIS_LINE, KX_OBJ_X_AXIS_LINE}) {
    set(line, KX_ATTR_LINE_COLOR, &axis);
    set(line, KX_ATTR_LINE_WIDTH, &pixel);
  }
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    set(KX_OBJ_BACKGROUND, code, &off);
  set(KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &totalsAlone);
  if (bare) set(KX_OBJ_BACKGROUND, KX_ATTR_LEGEND_FLAGS, &off);
  SetGraphDocSize(graph, (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(width), uint16_t(height)), E00_OK);
  return graph;
}

// The tariffs' stacks, each month's total alone over its stack, at 320 to 1600 pixels wide on every device,
// on an opaque and a transparent page. The tallest stack, December 2024's 1606.9 between 1466.1 and 1601.1,
// shows its total at every size, also with the legend off and the title empty: at 320 by 240 and 480 by 360
// no total showed, as each gave way to the pieces' labels, which have no text and ink nothing. No total's ink
// stands within a pixel of another month's stack (at 800 by 600 the last "1" of "1466.1" stood on the column
// before December's stack, "1192.7" and "1268.1" likewise), and every pixel of a stack's colour near a total
// finds that stack, where a click on December's stack at 800 by 600 found November's total.
TEST(InkedPixelHits, StackTotalsStandClearOfTheStacksBesideThem) {
  std::string faults;
  InkMeter meter;
  for (const auto& [width, height] : {std::pair{320, 240}, {480, 360}, {800, 600}, {1600, 1200}})
    for (const bool bare : {false, true}) {
      const GraphPtr graph = tariffSales(width, height, bare);
      const std::string where = std::to_string(width) + (bare ? " bare" : "");
      const SvgDocument svg = svgExport(graph, width, height);
      const std::vector<SvgElement> bars = svg.shapes({.object = KX_OBJ_BAR});
      bool december = false;
      std::vector<InkBounds> totals;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_STACK_TOTAL})) {
        const std::vector<LineBox> lines = meter.boxesOf(text);
        if (lines.empty()) continue;
        const InkBounds ink = boundsOf(lines);
        totals.push_back(ink);
        december |= text.group == 11;
        for (const SvgElement& bar : bars) {
          const double x = bar.number("x"), y = bar.number("y");
          const double right = x + bar.number("width"), bottom = y + bar.number("height");
          if (bar.group != text.group && ink.right + 1 > x && ink.left - 1 < right && ink.bottom > y &&
              ink.top < bottom)
            faults += "\n  " + where + ": \"" + text.text + "\" within a pixel of month " +
                      std::to_string(bar.group) + "'s stack";
        }
      }
      if (!december) faults += "\n  " + where + ": no total over December 2024's stack";
      for (const PageGround ground : kPageGrounds)
        for (const Output output : {Output::bitmap, Output::cairo, Output::svg}) {
          const Image picture = exported(graph, output, width, height, ground);
          DrawEnv* device = dryRun(graph, output, width, height, ground);
          int wrong = 0;
          for (const InkBounds& ink : totals)
            for (int y = std::max(0, int(ink.top) - 3); y < std::min(height, int(ink.bottom) + 4); ++y)
              for (int x = std::max(0, int(ink.left) - 4); x < std::min(width, int(ink.right) + 5); ++x) {
                const Argb pixel = picture.at(x, y);
                const bool barColour = std::ranges::any_of(kTariffColours, [&](const RGB16& c) {
                  return channelChange(pixel, Argb(0xFF000000u | (c.red >> 8) << 16 | (c.green >> 8) << 8 |
                                                   (c.blue >> 8))) <= 8;
                });
                if (barColour && foundAt(device, graph, x, y).object != KX_OBJ_BAR) {
                  ++wrong;
                  if (getenv("KXDBG")) {
                    const Found f = foundAt(device, graph, x, y);
                    fprintf(stderr, "%s %d: (%d,%d) found %d s%d g%d\n", nameOf(output), width, x, y,
                            f.object, f.series, f.group);
                  }
                }
              }
          kx_FreeDevice(device);
          if (wrong > 0)
            faults += "\n  " + where + " on " + nameOf(output) + ", " + pageName(ground) + ": " +
                      std::to_string(wrong) + " pixels of a stack's colour find no stack";
        }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// The statistics table under a box plot, as a new graph draws it: its headers and corner have no fill, and a
// click on the bare page beside the row names ("# Pts", "Mean", "IQR") or between the month names found the
// series-label column's or the header row's background, a band of page on which nothing shows. A hit on a
// part of the table's background lands where the picture shows that part, not the page, on every device and
// on an opaque and a transparent page.
TEST(InkedPixelHits, ATablesUnfilledHeadersAreNotFoundOnTheBarePage) {
  const Rows months = {{1.2, 0.9, 1.4, 2.1, 1.7, 0.6},
                       {4.8, 4.2, 5.3, 6.1, 5.6, 3.9},
                       {7.4, 6.9, 8.1, 9.5, 8.8, 6.2},
                       {11.2, 10.7, 12.4, 14.9, 13.1, 9.7},
                       {19.6, 44.8, 21.3, 26.2, 22.9, 16.4}};
  const std::set<uint16_t> backgrounds = {KX_OBJ_BOX_PLOT_TABLE_GROUP_HEADER,
                                          KX_OBJ_BOX_PLOT_TABLE_SERIES_HEADER, KX_OBJ_BOX_PLOT_TABLE_CORNER};
  Chart chart(KX_VARIANT_BOX_PLOT, months);
  for (const PageSize size : {PageSize{800, 600, 2}, PageSize{320, 240, 1, PageGround::transparent}}) {
    layOut(chart, uint16_t(size.width), uint16_t(size.height));
    for (const Output output : {Output::antialiasedTrueColour, Output::cairo, Output::svg}) {
      const Image picture = exported(chart.get(), output, size.width, size.height, size.ground);
      ASSERT_EQ(picture.width, size.width);
      DrawEnv* device = dryRun(chart.get(), output, size.width, size.height, size.ground);
      ASSERT_NE(device, nullptr);
      const Argb page = picture.at(0, 0);
      int tableHits = 0, onThePage = 0;
      for (int y = 0; y < size.height; y += size.stride)
        for (int x = 0; x < size.width; x += size.stride) {
          const Found found = foundAt(device, chart.get(), x, y);
          if (found.object >= KX_OBJ_BOX_PLOT_TABLE_COLUMN_RULE &&
              found.object <= KX_OBJ_BOX_PLOT_TABLE_CORNER)
            ++tableHits;
          const Argb pixel = picture.at(x, y);
          const bool bare = size.ground == PageGround::transparent ? pixel >> 24 == 0 : pixel == page;
          if (bare && backgrounds.contains(found.object)) ++onThePage;
        }
      kx_FreeDevice(device);
      // The table is there to be found, by its cells and texts.
      EXPECT_GT(tableHits, 100) << size.width << " on " << nameOf(output);
      EXPECT_EQ(onThePage, 0) << size.width << " on " << nameOf(output);
    }
  }
}

}  // namespace
}  // namespace kx::test
