// A box plot with data labels, as a host draws one: twelve months of values near a billion with two
// decimals, one month without data, a title and a subtitle, upright and on its side, in both hinge styles
// that draw lines, at three sizes. Its labels keep off the titles, off one another and off the lines of the
// shapes, which would read with them as other numbers, and its statistics table shows no mean for the month
// that has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"
#include "support/svg_document.h"
#include "support/svg_ink.h"

extern "C" {
#include "gallery.h"
#include "guide_charts.h"
#include "house_style.h"
extern int (*guide_writer)(GraphPtr graph, const char* path, uint32_t flags);
}

namespace kx::test {
namespace {

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{320, 240}, {800, 600}, {1600, 1200}};
constexpr int kMonths = 12, kNoData = 7;  // August

// The months' five numbers: lowest, lower quartile, median, upper quartile, highest.
double hinge(int part, int month) {
  switch (part) {
    case 0: return -540000000.25 + 90000000.0 * month;
    case 1: return 490000000.25 + 10000000.0 * (month % 5);
    case 2: return 800000000.37 + 20000000.0 * (month % 3);
    case 3: return 1100000000.5 - 10000000.0 * (month % 4);
    default: return 1290000001.12 + 20000000.0 * (month % 6);
  }
}

void set(GraphPtr graph, uint16_t object, uint16_t code, const void* value) {
  SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, const_cast<void*>(value));
}

// A new graph of `groups` groups of the five hinge series, sent by the host.
GraphPtr boxPlotOf(int groups) { return graphOfSize(5, int16_t(groups)); }

// Turns the graph, its values sent, into a box plot.
void boxPlotType(GraphPtr graph) {
  CreateRisers(graph, 5);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_BOX_PLOT), 1);
}

// How the host colours the hinges' lines: as the guide's box plot does, dark and 40 units wide, as a new
// graph leaves them (with no colour), or white on the white page.
enum class HingeLines : uint8_t { dark, asNew, white };

// The host's chart, laid out as a new graph is at the size, of twelve months or of `groups` named after
// them in turn. Style 2 draws the hinges' lines as `lines` says, dark unless it says otherwise.
GraphPtr settlements(uint16_t style, bool sideways, Size size, int groups = kMonths,
                     HingeLines lines = HingeLines::dark) {
  static const char* const months[kMonths] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const GraphPtr graph = boxPlotOf(groups);
  for (int m = 0; m < groups; ++m) {
    SetGraphGroupsLabel(graph, int16_t(m), months[m % kMonths]);
    for (int s = 0; s < 5 && m != kNoData; ++s)
      SetGraphRowColData(graph, int16_t(s), int16_t(m), hinge(s, m % kMonths));
  }
  SetGraphTitle(graph, "Monthly settlements 2026");
  SetGraphSubTitle(graph, "(EUR)");
  boxPlotType(graph);
  const uint16_t on = 1, level = 0, width = 40;
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_SUBTITLE_SHOWN, &on);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &on);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_BOX_PLOT_HINGE_STYLE, &style);
  if (style == 2 && lines != HingeLines::asNew) {
    const RGB16 colour =
        lines == HingeLines::dark ? RGB16{0x3030, 0x3030, 0x3030} : RGB16{0xFFFF, 0xFFFF, 0xFFFF};
    for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
      set(graph, object, KX_ATTR_LINE_COLOR, &colour);
      set(graph, object, KX_ATTR_LINE_WIDTH, &width);
    }
  }
  if (sideways) set(graph, KX_OBJ_BACKGROUND, KX_ATTR_ORIENTATION, &level);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// An upright box in pixels.
struct Bounds {
  static constexpr double kFar = std::numeric_limits<double>::infinity();
  double left = kFar, top = kFar, right = -kFar, bottom = -kFar;
  void take(double x, double y) {
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
    bottom = std::max(bottom, y);
  }
};

// How far apart two boxes stand across the picture and up it; negative where they overlap.
double apartAcross(const Bounds& a, const Bounds& b) { return std::max(b.left - a.right, a.left - b.right); }
double apartDown(const Bounds& a, const Bounds& b) { return std::max(b.top - a.bottom, a.top - b.bottom); }

// The ink of an SVG text, and whether it is turned.
struct TextInk {
  std::string text;
  int object;
  double em;
  bool turned;
  Bounds ink;
};

// The ink of every text of the SVG.
std::vector<TextInk> textInks(const SvgDocument& svg) {
  InkMeter meter;
  std::vector<TextInk> texts;
  for (const SvgElement& text : svg.texts()) {
    TextInk t{text.text, text.object, text.number("font-size"), std::abs(matrixOf(text)[1]) > 0.5, {}};
    for (const LineBox& line : meter.boxesOf(text))
      for (const Corner c : line.corners) t.ink.take(c.x, c.y);
    texts.push_back(t);
  }
  return texts;
}

// The box of the points of an SVG path.
Bounds pathBounds(const SvgElement& path) {
  std::string d = path["d"];
  std::ranges::replace_if(
      d, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == ','; }, ' ');
  std::istringstream numbers(d);
  Bounds b;
  for (double x = 0, y = 0; numbers >> x >> y;) b.take(x, y);
  return b;
}

// The lines that the shapes draw: the median, whiskers and caps, the boxes' borders and the outline round a
// shape, each as the box of its stroke.
std::vector<Bounds> shapeLines(const SvgDocument& svg) {
  std::vector<Bounds> lines;
  for (const SvgElement& shape : svg.shapes()) {
    const bool hingeLine =
        shape.object >= KX_OBJ_BOX_PLOT_MEDIAN && shape.object <= KX_OBJ_BOX_PLOT_WHISKER_CAP;
    const bool edged =
        (shape.object == KX_OBJ_BOX_PLOT_BOX || (shape.object == KX_OBJ_NONE && shape.group >= 0)) &&
        shape.has("stroke") && shape["stroke"] != "none";
    const double half = (shape.has("stroke-width") ? shape.number("stroke-width") : 1) / 2;
    if (hingeLine && shape.name == "path") {
      const Bounds b = pathBounds(shape);
      lines.push_back({b.left - half, b.top - half, b.right + half, b.bottom + half});
    } else if (edged && shape.name == "rect") {
      const double x = shape.number("x"), y = shape.number("y");
      const double r = x + shape.number("width"), b = y + shape.number("height");
      lines.push_back({x - half, y - half, r + half, y + half});
      lines.push_back({x - half, b - half, r + half, b + half});
      lines.push_back({x - half, y - half, x + half, b + half});
      lines.push_back({r - half, y - half, r + half, b + half});
    }
  }
  return lines;
}

// Where the chart's data labels, in its SVG export, cover another text or touch another label, stand on a
// line of a shape or less than a pixel from one, or less than a fifth of their font's height from one that
// crosses their line before or after them, which reads as a "1" or a minus sign with the number.
std::string labelFaults(GraphPtr graph, Size size) {
  const SvgDocument svg = svgExport(graph, size.width, size.height);
  if (!svg.wellFormed()) return "the SVG is not well-formed";
  const std::vector<TextInk> texts = textInks(svg);
  const std::vector<Bounds> lines = shapeLines(svg);
  std::string faults;
  const auto fault = [&](const std::string& what) { faults += "\n  " + what; };
  for (size_t i = 0; i < texts.size(); ++i) {
    const TextInk& label = texts[i];
    if (label.object != KX_OBJ_DATA_LABEL) continue;
    for (size_t j = 0; j < texts.size(); ++j) {
      if (j == i || (texts[j].object == KX_OBJ_DATA_LABEL && j < i)) continue;
      const double across = apartAcross(label.ink, texts[j].ink), down = apartDown(label.ink, texts[j].ink);
      const double least = texts[j].object == KX_OBJ_DATA_LABEL ? 1 : 0;
      if (across < least && down < least) fault("\"" + label.text + "\" meets \"" + texts[j].text + "\"");
    }
    for (const Bounds& line : lines) {
      const double across = apartAcross(label.ink, line), down = apartDown(label.ink, line);
      // A line across the label's own line, before or after it.
      const bool crossing = label.turned ? line.right - line.left > line.bottom - line.top
                                         : line.bottom - line.top > line.right - line.left;
      const double along = label.turned ? down : across, beside = label.turned ? across : down;
      if ((along < 1 && beside < 1) || (crossing && beside < 0 && along < label.em / 5)) {
        char where[160];
        std::snprintf(where, sizeof where, "\"%s\" stands %.1f px from a line of a shape", label.text.c_str(),
                      std::max(along, beside));
        fault(where);
      }
    }
  }
  return faults;
}

class BoxPlotLabels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  static void TearDownTestSuite() { FiniQRVLIB(); }
};

// Upright the turned labels ran up over the subtitle ("640000000.25" over "(EUR)" at 320), one box's labels
// stood end to end split by its median, whiskers ran through labels and caps stood before them
// ("|1290000001.12" read "11290000001.12"); on its side a lower end's label stood against the box. Each
// label now stands clear or gives way, and the labels that stand clear still show.
TEST_F(BoxPlotLabels, KeepOffTheTitlesOneAnotherAndTheShapesLines) {
  for (const uint16_t style : {uint16_t{1}, uint16_t{2}})
    for (const bool sideways : {false, true})
      for (const Size size : kSizes) {
        const GraphPtr graph = settlements(style, sideways, size);
        const std::string where = std::string(sideways ? "sideways" : "upright") + " style " +
                                  std::to_string(style) + " at " + std::to_string(size.width);
        EXPECT_EQ(labelFaults(graph, size), "") << where;
        FreeGraphPtr(graph);
      }
}

// The highest values' labels stand clear beyond their caps on the side the plot has room: sideways all of
// them at 800 by 600, upright the first month's and the last month's, left and right of the title. The last
// month's, turned over its cap by the picture's right side, was held in by the width of its text as each
// device measures it level, off its cap, and gave way.
TEST_F(BoxPlotLabels, ShowTheLabelsThatStandClear) {
  const Size size{800, 600};
  for (const bool sideways : {false, true}) {
    const GraphPtr graph = settlements(2, sideways, size);
    const SvgDocument svg = svgExport(graph, size.width, size.height);
    std::vector<std::string> highest;
    for (const SvgElement& text : svg.texts({.object = KX_OBJ_DATA_LABEL, .series = 4}))
      highest.push_back(text.text);
    std::vector<std::string> wanted;
    char text[32];
    for (int m = 0; m < kMonths; ++m)
      if (m != kNoData && (sideways || m == 0 || m == kMonths - 1)) {
        std::snprintf(text, sizeof text, "%.2f", hinge(4, m));
        wanted.push_back(text);
      }
    EXPECT_EQ(highest, wanted) << (sideways ? "sideways" : "upright");
    FreeGraphPtr(graph);
  }
}

// The bitmap and cairo devices show the labels that the SVG export shows, where it shows them: the red
// labels' ink lies within the SVG's labels, grown by three pixels, and each of those holds red ink. Turned
// about their boxes' middles, which each device measures a pixel longer or shorter, "1290000001.12" stood
// clear of its cap on the bitmap and gave way on cairo.
TEST_F(BoxPlotLabels, StandAlikeOnEveryDevice) {
  const RGB16 red = {0xFFFF, 0, 0};
  for (const bool sideways : {false, true})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = settlements(2, sideways, size);
      set(graph, KX_OBJ_DATA_LABEL, KX_ATTR_FONT_COLOR, &red);
      const std::string where =
          std::string(sideways ? "sideways" : "upright") + " at " + std::to_string(size.width);
      std::vector<Bounds> labels;
      for (const TextInk& text : textInks(svgExport(graph, size.width, size.height)))
        if (text.object == KX_OBJ_DATA_LABEL)
          labels.push_back({text.ink.left - 3, text.ink.top - 3, text.ink.right + 3, text.ink.bottom + 3});
      ASSERT_FALSE(labels.empty()) << where;
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        const Image picture =
            devicePicture(graph, device, size.width, size.height, false, true, PageGround::opaque);
        std::vector<int> inked(labels.size(), 0);
        int stray = 0;
        for (int y = 0; y < picture.height; ++y)
          for (int x = 0; x < picture.width; ++x) {
            const Argb p = picture.at(x, y);
            const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            if (r - std::max(g, b) < 120) continue;
            bool within = false;
            for (size_t i = 0; i < labels.size(); ++i)
              if (x + 0.5 >= labels[i].left && x + 0.5 <= labels[i].right && y + 0.5 >= labels[i].top &&
                  y + 0.5 <= labels[i].bottom) {
                ++inked[i];
                within = true;
              }
            stray += within ? 0 : 1;
          }
        EXPECT_EQ(stray, 0) << where << " on " << nameOf(device) << ": red pixels outside the SVG's labels";
        for (size_t i = 0; i < labels.size(); ++i)
          EXPECT_GE(inked[i], 5) << where << " on " << nameOf(device) << ": label " << i << " of the SVG";
      }
      FreeGraphPtr(graph);
    }
}

// The value axis's scale stands beyond its line, under it on a plot on its side and left of it upright: no
// label's ink lies there. Drawn in the gallery's style, which shows the line, on its side in 50 groups at
// 320 by 240 a "500000000.25" reached 2.6 pixels past the line towards the scale's row.
TEST_F(BoxPlotLabels, KeepOffTheValueScaleSide) {
  // Under the address sanitiser, which draws some ten times slower, the smallest size alone.
#if defined(__SANITIZE_ADDRESS__)
  constexpr Size sizes[] = {{320, 240}};
#else
  constexpr const Size(&sizes)[3] = kSizes;
#endif
  int labels = 0;
  for (const uint16_t style : {uint16_t{1}, uint16_t{2}})
    for (const bool sideways : {false, true})
      for (const Size size : sizes) {
        const GraphPtr graph = settlements(style, sideways, size, 50);
        gallery_set_page_size(graph, size.width, size.height);
        house_style(graph, 5);
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
        const std::string where = std::string(sideways ? "sideways" : "upright") + " style " +
                                  std::to_string(style) + " at " + std::to_string(size.width);
        const SvgDocument svg = svgExport(graph, size.width, size.height);
        const std::vector<SvgElement> axis = svg.shapes({.object = KX_OBJ_Y1_AXIS_LINE});
        ASSERT_EQ(axis.size(), 1u) << where;
        double x = 0, y = 0;
        ASSERT_EQ(std::sscanf(axis[0]["d"].c_str(), " M %lf,%lf", &x, &y), 2) << where;
        for (const TextInk& text : textInks(svg)) {
          if (text.object != KX_OBJ_DATA_LABEL) continue;
          ++labels;
          const double beyond = sideways ? text.ink.bottom - y : x - text.ink.left;
          EXPECT_LT(beyond, 1) << where << ": \"" << text.text << "\" reaches " << beyond
                               << " px past the value axis's line";
        }
        FreeGraphPtr(graph);
      }
  // Crowded, most give way; the others show.
  EXPECT_GT(labels, 0);
}

// Which labels show depends on where the shapes' lines stand, not on their colour. With the whiskers a new
// graph leaves without colour each box showed its upper quartile's label along the unseen whisker and no
// highest value; with dark whiskers the highest values showed. The labels of the SVG, which the other
// devices show alike (StandAlikeOnEveryDevice), are the same for every colour, upright and on its side.
TEST_F(BoxPlotLabels, ShowTheSameLabelsWhateverTheLinesColour) {
  const auto shown = [](GraphPtr graph, Size size) {
    std::vector<std::string> labels;
    for (const SvgElement& text :
         svgExport(graph, size.width, size.height).texts({.object = KX_OBJ_DATA_LABEL}))
      labels.push_back(std::to_string(text.series) + "/" + std::to_string(text.group) + " " + text.text);
    std::ranges::sort(labels);
    return labels;
  };
  for (const bool sideways : {false, true})
    for (const Size size : kSizes) {
      const std::string where =
          std::string(sideways ? "sideways" : "upright") + " at " + std::to_string(size.width);
      const GraphPtr dark = settlements(2, sideways, size);
      const std::vector<std::string> wanted = shown(dark, size);
      EXPECT_FALSE(wanted.empty()) << where;
      for (const HingeLines lines : {HingeLines::asNew, HingeLines::white}) {
        const GraphPtr graph = settlements(2, sideways, size, kMonths, lines);
        EXPECT_EQ(shown(graph, size), wanted)
            << where << (lines == HingeLines::asNew ? " with a new graph's lines" : " with white lines");
        EXPECT_EQ(labelFaults(graph, size), "") << where;
        FreeGraphPtr(graph);
      }
      FreeGraphPtr(dark);
    }
}

// The guide's box plot of delivery times, with data labels, on its page of 640 by 480 pixels: drawn larger it
// scales as a whole, and shows the labels that it shows at the page's own size (drawn smaller, the pixels
// that a label keeps from the lines take more of the page, and some give way). At 1600 by 1200 every label
// gave way: a level label's line, judged as high as its font, reached three pixels past its ink there,
// beyond the two pixels that it kept from its point, onto its cap or its box's edge.
TEST_F(BoxPlotLabels, ShowOnPicturesLargerThanTheirPage) {
  static const char* const depots[] = {"North", "South", "East", "West"};
  static const double hinges[5][4] = {
      {12, 18, 9, 15}, {20, 26, 16, 22}, {26, 31, 21, 27}, {33, 38, 27, 35}, {47, 52, 39, 49}};
  const auto shown = [](GraphPtr graph, Size size) {
    std::vector<std::string> labels;
    for (const SvgElement& text :
         svgExport(graph, size.width, size.height).texts({.object = KX_OBJ_DATA_LABEL}))
      labels.push_back(text.text);
    return labels;
  };
  const GraphPtr graph = boxPlotOf(4);
  for (int d = 0; d < 4; ++d) {
    SetGraphGroupsLabel(graph, int16_t(d), depots[d]);
    for (int s = 0; s < 5; ++s) SetGraphRowColData(graph, int16_t(s), int16_t(d), hinges[s][d]);
  }
  SetGraphTitle(graph, "Delivery time (hours)");
  boxPlotType(graph);
  SetGraphDocSize(graph, 16933, 12700);
  const uint16_t on = 1, style = 2, width = 40;
  const RGB16 dark = {0x3030, 0x3030, 0x3030};
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &on);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_BOX_PLOT_HINGE_STYLE, &style);
  for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
    set(graph, object, KX_ATTR_LINE_COLOR, &dark);
    set(graph, object, KX_ATTR_LINE_WIDTH, &width);
  }
  const RangeValue hours = {1, {0, 0, 0}, 0.0, 60.0};
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_RANGE, &hours);
  std::vector<std::string> atThePage;
  for (const Size size : {Size{640, 480}, Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
    ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
              E00_OK);
    const std::string where = "at " + std::to_string(size.width);
    if (atThePage.empty()) {
      atThePage = shown(graph, size);
      // Each box shows its highest value over its cap, its median and its lower quartile within it.
      EXPECT_GE(atThePage.size(), 12u) << where;
    } else if (size.width > 640) {
      EXPECT_EQ(shown(graph, size), atThePage) << where;
    }
    EXPECT_EQ(labelFaults(graph, size), "") << where;
  }
  FreeGraphPtr(graph);
}

// Upright, the plot gives up to the statistics table under it only the room that the table needs: the
// table ends where the look sets it in the room that the layout left under the plot, whose strip beyond it
// stays bare. Taken from the raised plot, that strip grew with the table: at 800 by 600 the scale kept 159
// pixels over 122 bare ones under the table, at 320 by 240 60 over 49.
TEST_F(BoxPlotLabels, UprightPlotTakesTheRoomUnderItsTable) {
  for (const Size size : kSizes) {
    const GraphPtr graph = settlements(2, false, size);
    const SvgDocument svg = svgExport(graph, size.width, size.height);
    double tableBottom = 0;
    for (const SvgElement& cell : svg.shapes({.object = KX_OBJ_BOX_PLOT_TABLE_CELL}))
      tableBottom = std::max(tableBottom, cell.name == "rect" ? cell.number("y") + cell.number("height")
                                                              : pathBounds(cell).bottom);
    Bounds scale;
    for (const TextInk& text : textInks(svg))
      if (text.object == KX_OBJ_Y1_LABEL) {
        scale.take(text.ink.left, text.ink.top);
        scale.take(text.ink.right, text.ink.bottom);
      }
    const std::string where = "at " + std::to_string(size.width);
    ASSERT_TRUE(tableBottom > 0 && std::isfinite(scale.top)) << where << ": no table or no scale";
    const double bare = size.height - tableBottom, plot = scale.bottom - scale.top;
    EXPECT_LT(bare, plot / 2) << where << ": " << bare << " px bare under the table, the scale " << plot
                              << " px high";
    FreeGraphPtr(graph);
  }
}

// The guide's response times of ten endpoints of a web service, named as their paths in two words that
// break over two lines, turned upright under a box plot at 320 by 240, under a title of three lines: there
// is no room for them level, nor for them whole turned, and they took 124 rows under a plot 20 rows high, in
// which the boxes could not be read. The names are cut to keep the plot at least a fifth of the picture
// high (near the least that the layout leaves a plot for names that it turns), and each name shown stands
// in the room under it, over the X title; at 800 by 600 every name stands whole.
std::string longNameFaults;
int judgeLongNames(GraphPtr graph, const char*, uint32_t flags) {
  static const char* const endpoints[10] = {
      "GET /health",          "GET /v2/orders/{id}",    "GET /v2/catalogue/search",
      "POST /v2/basket",      "POST /v2/checkout",      "GET /v2/invoices/{id}.pdf",
      "GET /v2/stock/levels", "PUT /v2/customers/{id}", "GET /v2/reports/monthly",
      "POST /v2/returns"};
  // The larger first: a cut that the layout sets stays in the graph for the next layout.
  for (const Size size : {Size{800, 600}, Size{320, 240}}) {
    const int pageWidth = (size.width * 2540 + 48) / 96, pageHeight = (size.height * 2540 + 48) / 96;
    SetGraphDocSize(graph, pageWidth, pageHeight);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
    const std::string at = "\n  at " + std::to_string(size.width) + ": ";
    Box frame{};
    EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX,
                           &frame),
              1);
    const double edge = KX_VIRTUAL_MAX, toY = size.height / (2 * edge);
    const double plotTop = (edge - frame.top) * toY, plotBottom = (edge - frame.bottom) * toY;
    if (plotBottom - plotTop < size.height / 5.0)
      longNameFaults += at + "the plot is " + std::to_string(plotBottom - plotTop) + " px high";
    const SvgDocument svg = svgExport(graph, size.width, size.height);
    Bounds xTitle;
    std::vector<TextInk> names;
    for (const TextInk& text : textInks(svg)) {
      if (text.object == KX_OBJ_X_TITLE) xTitle = text.ink;
      if (text.object == KX_OBJ_CATEGORY_LABEL) names.push_back(text);
    }
    if (names.size() < 5) longNameFaults += at + std::to_string(names.size()) + " names shown";
    int whole = 0;
    for (const TextInk& name : names) {
      std::string text = name.text;
      std::ranges::replace(text, '\n', ' ');
      if (!name.turned || name.ink.top < plotBottom || name.ink.bottom > xTitle.top)
        longNameFaults.append(at).append("\"").append(text).append(
            "\" stands outside the room under the plot");
      whole += std::ranges::find(endpoints, text) != std::end(endpoints);
    }
    if (size.width == 800 && whole != 10) longNameFaults += at + std::to_string(whole) + " names whole";
  }
  return 0;
}

TEST_F(BoxPlotLabels, LongNamesTurnedUprightLeaveThePlotItsHeight) {
  longNameFaults.clear();
  guide_writer = judgeLongNames;
  EXPECT_EQ(guide_main_api_latency(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(longNameFaults, "");
}

// A month without data has no mean and no spread: its count reads 0 and its other cells stay empty, where
// they read "0".
TEST_F(BoxPlotLabels, StatisticsTableShowsNoMeanForAMonthWithoutData) {
  const Size size{800, 600};
  const GraphPtr graph = settlements(1, false, size);
  const SvgDocument svg = svgExport(graph, size.width, size.height);
  std::vector<std::string> august, july;
  for (const SvgElement& text : svg.texts({.object = KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT, .group = kNoData}))
    august.push_back(text.text);
  for (const SvgElement& text : svg.texts({.object = KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT, .group = kNoData - 1}))
    july.push_back(text.text);
  EXPECT_EQ(august, std::vector<std::string>{"0"});
  EXPECT_EQ(july.size(), 3u) << "the month before shows its count, mean and spread";
  FreeGraphPtr(graph);
}

// The lines of the shapes, as every device draws them: the SVG strokes each line on the pixels that the
// raster devices ink for it and none beside them. The guide's lines of 40 units, 1.46 pixels at 1600 by
// 1200, were stroked in the SVG 1.46 pixels wide about a pixel's centre, and inked the columns beside it grey
// (170, 48, 170 where the bitmap inked 255, 48, 255). The median, whiskers and caps, and the quartile lines
// of style 1, at 40 and 100 units (3.66 pixels at 1600), at four sizes, on an opaque and a transparent page:
// the SVG's pixels across each line's middle against the bitmap's.
TEST_F(BoxPlotLabels, LinesCoverTheRasterDevicesPixelsInTheSvg) {
  std::string faults;
  for (const uint16_t style : {uint16_t{1}, uint16_t{2}})
    for (const uint16_t width : {uint16_t{40}, uint16_t{100}})
      for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
        const GraphPtr graph = settlements(style, false, size);
        const RGB16 dark = {0x3030, 0x3030, 0x3030};
        const uint16_t objects[] = {
            KX_OBJ_BOX_PLOT_MEDIAN, KX_OBJ_BOX_PLOT_WHISKER, KX_OBJ_BOX_PLOT_WHISKER_CAP,

            /* the quartile lines of style 1 */ KX_OBJ_SCATTER3D_DROP_LEFT, KX_OBJ_SCATTER3D_DROP_FLOOR};
        for (const uint16_t object : objects) {
          set(graph, object, KX_ATTR_LINE_COLOR, &dark);
          set(graph, object, KX_ATTR_LINE_WIDTH, &width);
        }
        const SvgDocument svg = svgExport(graph, size.width, size.height);
        for (const PageGround ground : kPageGrounds) {
          const Image drawn =
              devicePicture(graph, PictureDevice::svg, size.width, size.height, false, false, ground);
          const Image raster =
              devicePicture(graph, PictureDevice::bitmap, size.width, size.height, false, true, ground);
          int lines = 0, unlike = 0;
          for (const uint16_t object : objects)
            for (const SvgElement& path : svg.shapes({.object = object})) {
              if (path.name != "path") continue;
              const Bounds b = pathBounds(path);
              const bool level = b.top == b.bottom;
              // A line of a pixel or two, a whisker to an end beside its box's, meets its caps.
              if ((level ? b.right - b.left : b.bottom - b.top) < 3) continue;
              const int x = int(std::floor((b.left + b.right) / 2)),
                        y = int(std::floor((b.top + b.bottom) / 2));
              ++lines;
              // The rows or columns of the line as the raster devices ink it, and one beyond on either side.
              const int reach = std::max(1, int(std::lround(width * size.height / 32767.0))) / 2 + 1;
              for (int k = -reach; k <= reach; ++k) {
                const int px = level ? x : x + k, py = level ? y + k : y;
                if (px < 0 || py < 0 || px >= size.width || py >= size.height) continue;
                if (channelChange(drawn.at(px, py), raster.at(px, py)) > 24) ++unlike;
              }
            }
          const std::string where = "style " + std::to_string(style) + ", " + std::to_string(width) +
                                    " units at " + std::to_string(size.width) + " on " + pageName(ground);
          if (lines == 0) faults += "\n  " + where + ": no lines";
          if (unlike > 0)
            faults +=
                "\n  " + where + ": " + std::to_string(unlike) + " pixels across lines unlike the bitmap's";
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// The box plot's table on its side, one column a cell, of two trains' proof tests in five years, values of
// 0.00061 to 0.012 and train B's 2023 test missing, laid out as a new graph is at the size.
GraphPtr proofTests(Size size) {
  static const double demand[2][5] = {{0.0042, 0.0031, 0.0027, 0.00088, 0.00061},
                                      {0.012, 0.0095, NAN, 0.0044, 0.0019}};
  static const char* const years[5] = {"2021", "2022", "2023", "2024", "2025"};
  const GraphPtr graph = graphOfSize(2, 5);
  SetGraphSeriesLabel(graph, 0, "Train A high-high level trip (LZA-101)");
  SetGraphSeriesLabel(graph, 1, "Train B overfill shutdown valve (XV-204)");
  for (int16_t g = 0; g < 5; ++g) {
    SetGraphGroupsLabel(graph, g, years[g]);
    for (int16_t s = 0; s < 2; ++s)
      if (!std::isnan(demand[s][g])) SetGraphRowColData(graph, s, g, demand[s][g]);
  }
  SetGraphTitle(graph, "Probability of failure on demand at each proof test");
  SetGraphType(graph, KX_TYPE_H_BOX_PLOT_TABLE, "HBoxPlotTC");
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// Why a cell of the box plot's table, laid out for `size`, shows nothing on a device: within every data cell,
// ink of another colour than the cell's fill; empty when each shows some.
std::string blankCells(GraphPtr graph, Size size) {
  std::string faults;
  const SvgDocument svg = svgExport(graph, size.width, size.height);
  const std::vector<SvgElement> cells = svg.shapes({.object = KX_OBJ_TABLE_CELL});
  const std::string at = "\n  at " + std::to_string(size.width) + ": ";
  if (cells.size() != 30U) return at + std::to_string(cells.size()) + " cells, not three rows of ten";
  for (const PictureDevice device : kPictureDevices) {
    const Image picture = devicePicture(graph, device, size.width, size.height);
    for (const SvgElement& cell : cells) {
      const int left = int(cell.number("x")), top = int(cell.number("y"));
      const int right = left + int(cell.number("width")), bottom = top + int(cell.number("height"));
      const Argb fill = picture.at(left + 1, top + 1);
      int inked = 0;
      for (int y = top + 1; y < bottom - 1; ++y)
        for (int x = left + 1; x < right - 1; ++x) inked += channelChange(picture.at(x, y), fill) > 96;
      if (inked == 0)
        faults += at + nameOf(device) + ": the cell of column " + std::to_string(cell.group + 1) + ", row " +
                  std::to_string(cell.series + 1) + ", " + std::to_string(right - left) +
                  " pixels wide, shows nothing";
    }
  }
  return faults;
}

// The guide's proof tests as its program lays them out, from the larger page down.
std::string guideTableFaults;
int judgeGuideTable(GraphPtr graph, const char*, uint32_t flags) {
  for (const Size size : {Size{800, 600}, Size{320, 240}}) {
    const int pageWidth = (size.width * 2540 + 48) / 96, pageHeight = (size.height * 2540 + 48) / 96;
    SetGraphDocSize(graph, pageWidth, pageHeight);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
    guideTableFaults += blankCells(graph, size);
  }
  return 0;
}

// Shared out by the estimated widths of their texts, the columns of single digits, the missing cell's among
// them ("8", "2", "3", "0"), got 6 pixels in the guide's look at 320 by 240 (13 in a new graph's at 800 by
// 600) beside columns of 0.00088 and the like, too narrow for any of their texts, and the whole column was
// left out between "7" and "9". Every column's cells show their texts on every device, in a new graph's
// look and in the guide's program.
TEST_F(BoxPlotLabels, SidewaysTableShowsEveryColumnsTexts) {
  std::string faults;
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = proofTests(size);
    faults += blankCells(graph, size);
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(faults, "") << "in a new graph's look";
  guideTableFaults.clear();
  guide_writer = judgeGuideTable;
  EXPECT_EQ(guide_main_safety_demand_table(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(guideTableFaults, "") << "in the guide's program";
}

// A table of four rows and forty columns of batches at 480 by 360, its fonts kept at their sizes, its rows
// named at some length and every third column's header a letter, every other one a long name. Its widest
// texts cannot all stand at 6 points in its width, so the columns share it by their texts' lengths as ever; a
// least width of a digit for each of the forty took the row names' room, and the four names were left out but
// "X" on every device.
TEST_F(BoxPlotLabels, AWideTableKeepsItsRowNames) {
  static const char* const rows[4] = {"Untested year (count)", "Sample mean, grams per litre",
                                      "Standard deviation of the batch means", "X"};
  constexpr int16_t kColumns = 40;
  const GraphPtr graph = graphOfSize(4, kColumns);
  for (int16_t r = 0; r < 4; ++r) SetGraphSeriesLabel(graph, r, rows[r]);
  for (int16_t c = 0; c < kColumns; ++c) {
    char name[48];
    if (c % 3 == 0)
      std::snprintf(name, sizeof name, "%c", 'A' + c % 26);
    else if (c % 3 == 1)
      std::snprintf(name, sizeof name, "Batch %02d, Lindenau works, 4 March 2026", c);
    else
      std::snprintf(name, sizeof name, "B%d", c);
    SetGraphGroupsLabel(graph, c, name);
    for (int16_t r = 0; r < 4; ++r)
      SetGraphRowColData(graph, r, c,
                         r == 0   ? (c * 7) % 10
                         : r == 1 ? 0.00088 * (c + 1)
                         : r == 2 ? 3.2e-13 * (c + 1)
                                  : 12345.678 * c);
  }
  SetGraphTitle(graph, "Assay of the summer batches (g/l)");
  SetGraphType(graph, KX_TYPE_TABLE, "TableChart");
  const uint16_t off = 0;
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_AUTOFIT_ALL, &off);
  const Size size{480, 360};
  SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  std::vector<TextInk> names;
  std::string shown;
  for (const TextInk& text : textInks(svgExport(graph, size.width, size.height)))
    if (text.object == KX_OBJ_TABLE_SERIES_LABEL) names.push_back(text), shown += " \"" + text.text + "\"";
  EXPECT_EQ(names.size(), 4U) << "row names shown:" << shown;
  // Each name as each device inks it: pixels of another colour than the ground just left of it.
  for (const PictureDevice device : kPictureDevices) {
    const Image picture = devicePicture(graph, device, size.width, size.height);
    for (const TextInk& name : names) {
      const int left = int(name.ink.left), right = int(name.ink.right), top = int(name.ink.top);
      const int bottom = int(name.ink.bottom);
      const Argb ground = picture.at(std::max(0, left - 2), (top + bottom) / 2);
      int inked = 0;
      for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) inked += channelChange(picture.at(x, y), ground) > 96;
      EXPECT_GT(inked, 4) << nameOf(device) << ": the row name \"" << name.text << "\" shows no ink";
    }
  }
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::test
