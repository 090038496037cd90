// The value labels of bars and the totals of stacks keep off the side of a value axis where its scale
// stands: a label that would reach over the axis line stands among the scale's labels and reads on from them.
// Each chart is drawn as a host draws it on every device, once with its labels and once without; the pixels
// that the labels change are their ink, which must lie on the plot's side of every value axis's line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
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
#include "house_style.h"
}

namespace kx::test {
namespace {

struct Size {
  int width, height;
};

// A value axis's line as the SVG writer draws it, in pixels: across the picture (`upright`, at x) or along
// it (at y), from `from` to `to`, with its scale on the side away from `middle`, the middle of the plot
// across it.
struct AxisLine {
  bool upright;
  double at, from, to, middle;
};

// The straight runs of an object's paths: each path's moves and lines, taken two points at a time.
std::vector<AxisLine> runsOf(const SvgDocument& svg, int object) {
  std::vector<AxisLine> runs;
  for (const SvgElement& path : svg.shapes({.object = object})) {
    std::vector<double> numbers;
    std::string d = path["d"];
    std::replace_if(
        d.begin(), d.end(), [](char c) { return c == ',' || c == 'M' || c == 'L'; }, ' ');
    std::istringstream in(d);
    for (double v = 0; in >> v;) numbers.push_back(v);
    for (size_t k = 0; k + 3 < numbers.size(); k += 2) {
      const double x1 = numbers[k], y1 = numbers[k + 1], x2 = numbers[k + 2], y2 = numbers[k + 3];
      if (std::abs(x1 - x2) < 0.01)
        runs.push_back({true, x1, std::min(y1, y2), std::max(y1, y2), 0});
      else if (std::abs(y1 - y2) < 0.01)
        runs.push_back({false, y1, std::min(x1, x2), std::max(x1, x2), 0});
    }
  }
  return runs;
}

// The value axes' lines, each with the middle of the category axis's line that runs across it.
std::vector<AxisLine> valueAxisLines(GraphPtr graph, Size size) {
  const SvgDocument svg = svgExport(graph, size.width, size.height);
  const std::vector<AxisLine> categories = runsOf(svg, KX_OBJ_CATEGORY_AXIS_LINE);
  std::vector<AxisLine> lines;
  for (const int object : {KX_OBJ_Y1_AXIS_LINE, KX_OBJ_Y2_AXIS_LINE})
    for (AxisLine line : runsOf(svg, object)) {
      line.middle = (line.upright ? size.width : size.height) / 2.0;
      for (const AxisLine& across : categories)
        if (across.upright != line.upright) line.middle = (across.from + across.to) / 2;
      lines.push_back(line);
    }
  return lines;
}

// Whether a pixel at (x, y) lies beyond `line`, on its scale's side, more than a pixel off the line's
// stroke, and level with the line's run.
bool beyondTheLine(const AxisLine& line, int x, int y) {
  const double along = line.upright ? y + 0.5 : x + 0.5, across = line.upright ? x + 0.5 : y + 0.5;
  if (along < line.from || along > line.to) return false;
  return line.at < line.middle ? across < line.at - 2 : across > line.at + 2;
}

// A value label or a total as the SVG writer sets it: the bounds of its ink, turned with its text, in
// pixels.
struct SvgLabel {
  std::string text;
  int object, group;
  double left, top, right, bottom;
  int series = -1;
  double size = 0;  // the font's, in pixels
};

// With `unrecorded`, also the data labels drawn beyond the riser detection limit, with no object of their
// own.
std::vector<SvgLabel> svgLabels(const SvgDocument& svg, bool unrecorded = false) {
  InkMeter meter;
  std::vector<SvgLabel> labels;
  std::vector<int> objects = {KX_OBJ_DATA_LABEL, KX_OBJ_STACK_TOTAL};
  if (unrecorded) objects.push_back(KX_OBJ_NONE);
  for (const int object : objects)
    for (const SvgElement& text : svg.texts({.object = object})) {
      const std::vector<LineBox> lines = meter.boxesOf(text);
      if (lines.empty()) continue;
      const InkBounds ink = boundsOf(lines);
      labels.push_back({text.text, object, text.group, ink.left, ink.top, ink.right, ink.bottom, text.series,
                        text.number("font-size")});
    }
  return labels;
}

// Whether a pixel lies within `by` pixels of the label's ink.
bool near(const SvgLabel& label, int x, int y, double by) {
  return x + 1 > label.left - by && x < label.right + by && y + 1 > label.top - by && y < label.bottom + by;
}

void setLabels(GraphPtr graph, uint16_t labels) {
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &labels);
}

struct Pixel {
  int x, y;
};

// The pixels that a chart's labels change on `device`: the chart drawn with its labels against it drawn
// without them, its label flags as the layout left them; none where the device drew no picture.
std::optional<std::vector<Pixel>> labelInk(GraphPtr graph, PictureDevice device, Size size) {
  uint16_t laidOut = 0;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &laidOut);
  const Image labelled = devicePicture(graph, device, size.width, size.height);
  setLabels(graph, 0);
  const Image bare = devicePicture(graph, device, size.width, size.height);
  setLabels(graph, laidOut);
  if (bare.pixels.empty() || labelled.pixels.empty()) return std::nullopt;
  std::vector<Pixel> ink;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      if (bare.at(x, y) != labelled.at(x, y)) ink.push_back({x, y});
  return ink;
}

// Whether a raster device shows the labels that the SVG shows, and none beside them: every label of `labels`
// has ink on it, and it inks nothing more than 3 pixels off them. Answers the faults, each on a line.
std::string unlikeTheSvg(const std::vector<Pixel>& ink, const std::vector<SvgLabel>& labels,
                         const std::string& where) {
  std::vector<int> inkOf(labels.size(), 0);
  int unlike = 0;
  for (const Pixel& p : ink) {
    bool ofALabel = false;
    for (size_t k = 0; k < labels.size(); ++k)
      if (near(labels[k], p.x, p.y, 1.5)) ++inkOf[k], ofALabel = true;
    if (!ofALabel && !std::ranges::any_of(labels, [&](const SvgLabel& l) { return near(l, p.x, p.y, 3); }))
      ++unlike;
  }
  std::string faults;
  for (size_t k = 0; k < labels.size(); ++k)
    if (inkOf[k] == 0) faults += "\n  " + where + ": no \"" + labels[k].text + "\", which the SVG shows";
  if (unlike > 0)
    faults += "\n  " + where + ": " + std::to_string(unlike) + " pixels of labels where the SVG shows none";
  return faults;
}

// With KX_TEXT_SWEEP_PICTURES naming a folder, writes there the file that the device exports, to be looked
// at, named after the chart.
void writeToLookAt(GraphPtr graph, PictureDevice device, Size size, const std::string& chart) {
  const char* folder = std::getenv("KX_TEXT_SWEEP_PICTURES");
  if (!folder) return;
  std::string name = chart + "." + nameOf(device) + (device == PictureDevice::svg ? ".svg" : ".png");
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == ' ' || c == ','; }, '_');
  const Bytes file = deviceFile(graph, device, size.width, size.height);
  std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}

struct Chart {
  const char* name;
  int16_t variant;
  uint16_t
      labels;  // the data-label flags: the values, and in the stacked layouts each piece's own and the totals
  int series;
  int16_t waterfall = 0;  // the waterfall's preset entry, or 0
};

// A new graph of a table of `series` rows and `groups` columns, its values sent by the host.
GraphPtr newTable(int series, int groups) { return graphOfSize(int16_t(series), int16_t(groups)); }

// Makes the graph the waterfall of the special preset `entry`, each of its cells a step's value.
void makeWaterfall(GraphPtr graph, int16_t entry) {
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, entry);
  const uint16_t oneValue = 0;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
               const_cast<uint16_t*>(&oneValue));
}

// Twelve groups of names of 30 characters, values of about a billion with cents.
GraphPtr hostChart(const Chart& chart, Size size) {
  static const char* const kNames[12] = {
      "Opening balance of the account", "Receipts from customers abroad", "Salaries and wages of the staff",
      "Payments to suppliers of goods", "Corporate income tax payments",  "Subtotal after the operations",
      "Proceeds of the long-term loan", "Capital expenditure on plants",  "Dividends paid to shareholders",
      "Interest received on deposits",  "Foreign exchange differences",   "Closing balance of the account"};
  const GraphPtr graph = newTable(chart.series, 12);
  for (int s = 0; s < chart.series; ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), ("Region " + std::to_string(s + 1)).c_str());
    for (int g = 0; g < 12; ++g) {
      // A waterfall's steps fall as well as rise, and its last step totals them.
      const double sign = chart.waterfall && g % 3 == 1 ? -0.4 : 1.0;
      SetGraphRowColData(graph, int16_t(s), int16_t(g),
                         sign * (1e9 * (0.35 + 0.05 * ((g * 7 + s * 5) % 13)) + 0.25 * s));
    }
  }
  for (int g = 0; g < 12; ++g) SetGraphGroupsLabel(graph, int16_t(g), kNames[g]);
  SetGraphTitle(graph, "Cash by region (EUR)");
  CreateRisers(graph, uint16_t(chart.series));
  EXPECT_EQ(ChangeGraphType(graph, chart.variant), 1);
  if (chart.waterfall) {
    makeWaterfall(graph, chart.waterfall);
    SetWaterFallGroupType(graph, 5, 3);
    SetWaterFallGroupType(graph, 11, 3);
  }
  gallery_set_page_size(graph, size.width, size.height);
  house_style(graph, chart.series);
  house_style_second_axis(graph);
  setLabels(graph, chart.labels);
  EXPECT_EQ(
      ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
      E00_OK);
  return graph;
}

// Side by side, stacked and percent, up and across, with two value axes and on a split plot, at 320, 480
// and 800 pixels wide, on every device: no label's ink lies beyond a value axis's line. At 320 by 240 the
// labels of the first bars, centred on bars narrower than themselves, started left of the axis line among
// the scale's labels, and so did the totals of the first stacks. Where a label fits beside the line it
// moves in to stand past it: at 800 by 600 the first group keeps labels of its own.
TEST(BarLabels, KeepOffTheValueScaleSide) {
  const Chart charts[] = {
      {"side by side", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 1, 2},
      {"stacked", KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 4 | 8, 3},
      {"percent", KX_VARIANT_VERTICAL_BAR_PERCENT, 1 | 4 | 8, 3},
      {"two value axes", KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE, 1, 2},
      {"split plot", KX_VARIANT_VERTICAL_BAR_BIPOLAR_STACKED, 1 | 4 | 8, 2},
      {"across, side by side", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, 1, 2},
      {"across, stacked", KX_VARIANT_HORIZONTAL_BAR_STACKED, 1 | 4 | 8, 3},
      {"across, percent", KX_VARIANT_HORIZONTAL_BAR_PERCENT, 1 | 4 | 8, 3},
      {"across, two value axes", KX_VARIANT_HORIZONTAL_BAR_DUAL_AXIS_STACKED, 1 | 4 | 8, 2},
      {"across, split plot", KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_SIDE_BY_SIDE, 1, 2},
      {"waterfall", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 1 | 8, 1, KX_ENTRY_WATERFALL},
      {"across, waterfall", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 1 | 8, 1, KX_ENTRY_H_WATERFALL},
  };
  std::string faults;
  for (const Chart& chart : charts)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
      const GraphPtr graph = hostChart(chart, size);
      const std::vector<AxisLine> lines = valueAxisLines(graph, size);
      const std::vector<SvgLabel> labels = svgLabels(svgExport(graph, size.width, size.height));
      const std::string where = std::string(chart.name) + " at " + std::to_string(size.width);
      if (lines.empty()) faults += "\n  " + where + ": no value axis line";
      // At 800 pixels wide the first group has room for a label off the line, which each device shows; but
      // for upright stacks, whose pieces' values, wider than a bar and its gap, stand over the next group's
      // bar and give way.
      const bool upright = chart.variant == KX_VARIANT_VERTICAL_BAR_STACKED ||
                           chart.variant == KX_VARIANT_VERTICAL_BAR_BIPOLAR_STACKED;
      if (size.width == 800 && !upright &&
          std::ranges::none_of(labels, [](const SvgLabel& l) { return l.group == 0; }))
        faults += "\n  " + where + ": no label of the first group";
      for (const PictureDevice device : kPictureDevices) {
        const std::optional<std::vector<Pixel>> drawn = labelInk(graph, device, size);
        if (!drawn) continue;
        const std::vector<Pixel>& ink = *drawn;
        writeToLookAt(graph, device, size, "bar labels " + where);
        int beyond = 0, firstX = size.width, firstY = size.height, atTheEdge = 0;
        for (const auto [x, y] : ink) {
          // Ink in the picture's outermost pixels runs on past its edge, cut there.
          if (x == 0 || y == 0 || x == size.width - 1 || y == size.height - 1) ++atTheEdge;
          if (std::ranges::any_of(lines, [&](const AxisLine& l) { return beyondTheLine(l, x, y); })) {
            ++beyond;
            firstX = std::min(firstX, x), firstY = std::min(firstY, y);
          }
        }
        if (device != PictureDevice::svg)
          faults += unlikeTheSvg(ink, labels, where + " on " + nameOf(device));
        if (atTheEdge > 0)
          faults += "\n  " + where + " on " + nameOf(device) + ": " + std::to_string(atTheEdge) +
                    " pixels of labels at the picture's edge";
        if (beyond > 0)
          faults += "\n  " + where + " on " + nameOf(device) + ": " + std::to_string(beyond) +
                    " pixels of labels beyond a value axis's line (from x " + std::to_string(firstX) +
                    ", y " + std::to_string(firstY) + ")";
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(faults, "");
}

// The bounds of a rect, or of a path of straight runs, in pixels: left, top, right, bottom.
std::array<double, 4> shapeBounds(const SvgElement& shape) {
  if (shape.name == "rect") {
    const double x = shape.number("x"), y = shape.number("y");
    return {x, y, x + shape.number("width"), y + shape.number("height")};
  }
  std::string d = shape["d"];
  std::replace_if(
      d.begin(), d.end(), [](char c) { return c == ',' || std::isalpha(static_cast<unsigned char>(c)); },
      ' ');
  std::istringstream in(d);
  constexpr double kFar = std::numeric_limits<double>::infinity();
  std::array<double, 4> b = {kFar, kFar, -kFar, -kFar};
  for (double x = 0, y = 0; in >> x >> y;)
    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
  return b;
}

// How far two boxes of pixels (left, top, right, bottom) overlap each way.
std::array<double, 2> overlapOf(const SvgLabel& label, const std::array<double, 4>& b) {
  return {std::min(label.right, b[2]) - std::max(label.left, b[0]),
          std::min(label.bottom, b[3]) - std::max(label.top, b[1])};
}

// A cash flow of `steps` in the waterfall of the preset `entry`, laid out for the size in the house style:
// millions, and every third a hundred times more, with cents; every fourth step falls, and the last stands
// alone as the closing balance. The values and totals are labelled, turned by the font orientation.
GraphPtr cashFlow(int16_t entry, int steps, Size size, uint16_t orientation) {
  const GraphPtr graph = newTable(1, steps);
  SetGraphSeriesLabel(graph, 0, "Cash");
  for (int g = 0; g < steps; ++g) {
    SetGraphRowColData(
        graph, 0, int16_t(g),
        (g % 4 == 1 ? -1 : 1) * 1e6 * (1 + (g * 37 % 11)) * (g % 3 == 0 ? 97.31 : 1.113) + 0.25 * (g % 4));
    SetGraphGroupsLabel(graph, int16_t(g), ("M" + std::to_string(g + 1)).c_str());
  }
  CreateRisers(graph, 1);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE), 1);
  makeWaterfall(graph, entry);
  setLabels(graph, 1 | 8);
  SetWaterFallGroupType(graph, int16_t(steps - 1), 3);
  gallery_set_page_size(graph, size.width, size.height);
  house_style(graph, 1);
  EXPECT_EQ(
      ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
      E00_OK);
  for (const uint16_t object : {KX_OBJ_DATA_LABEL, KX_OBJ_STACK_TOTAL})
    SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION, &orientation);
  return graph;
}

// A waterfall's value or total that moves across the bars to keep off the value scale's side stands over no
// other step's bar and no connector: a cash flow of 36 steps across the picture, its values turned upright,
// at 320 by 240 moved the last steps' "4452000.75" up to stand two pixels past the axis line over the three
// bars after its own and their dashed connectors. Both ways, level and upright, in 12 and 36 steps.
TEST(BarLabels, WaterfallLabelsMovedOffTheScaleKeepOffOtherBars) {
  std::string faults;
  int asked = 0;
  for (const int16_t entry : {int16_t{KX_ENTRY_WATERFALL}, int16_t{KX_ENTRY_H_WATERFALL}})
    for (const uint16_t orientation : {uint16_t{0}, uint16_t{2}})
      for (const int steps : {12, 36})
        for (const Size size : {Size{320, 240}, Size{800, 600}}) {
          const GraphPtr graph = cashFlow(entry, steps, size, orientation);
          const SvgDocument svg = svgExport(graph, size.width, size.height);
          const std::string where = std::string(entry == KX_ENTRY_WATERFALL ? "up" : "across") +
                                    (orientation ? ", upright, " : ", level, ") + std::to_string(steps) +
                                    " steps at " + std::to_string(size.width);
          const std::vector<SvgElement> bars = svg.shapes({.object = KX_OBJ_BAR});
          for (const SvgLabel& label : svgLabels(svg)) {
            // A step's value and its total stand centred across on its bar; one that stands more than three
            // pixels off that middle was moved across.
            const bool up = entry == KX_ENTRY_WATERFALL;
            const bool moved = std::ranges::any_of(bars, [&](const SvgElement& bar) {
              const std::array<double, 4> b = shapeBounds(bar);
              const double middle = up ? (b[0] + b[2]) / 2 : (b[1] + b[3]) / 2;
              return bar.group == label.group &&
                     std::abs((up ? label.left + label.right : label.top + label.bottom) / 2 - middle) > 3;
            });
            if (!moved) continue;
            ++asked;
            const auto meets = [&](const std::array<double, 4>& b, double by) {
              return std::min(label.right, b[2] + by) - std::max(label.left, b[0] - by) > 0.5 &&
                     std::min(label.bottom, b[3] + by) - std::max(label.top, b[1] - by) > 0.5;
            };
            for (const SvgElement& bar : svg.shapes({.object = KX_OBJ_BAR}))
              if (bar.group != label.group && meets(shapeBounds(bar), 0)) {
                const auto [x, y] = overlapOf(label, shapeBounds(bar));
                faults += "\n  " + where + ": \"" + label.text + "\" over the bar of step " +
                          std::to_string(bar.group + 1) + " by " + std::to_string(x) + " x " +
                          std::to_string(y) + " px";
              }
            for (const SvgElement& connector : svg.shapes({.object = KX_OBJ_CONNECTOR}))
              if (meets(shapeBounds(connector), 0.5))
                faults += "\n  " + where + ": \"" + label.text + "\" over the connector of step " +
                          std::to_string(connector.group + 1);
          }
          FreeGraphPtr(graph);
        }
  EXPECT_GT(asked, 0) << "no label moved off a value axis's line";
  EXPECT_EQ(faults, "");
}

// How far the bars of groups other than the label's reach into its ink, all of them together: along x, the
// length of the union of their overlaps with the ink among the bars that reach into it by more than `by`
// along y, and the same along y. Stacks narrower than a pixel, side by side under a total, are one block.
std::array<double, 2> otherBarsUnder(const SvgLabel& label, const std::vector<SvgElement>& bars, double by) {
  std::array<std::vector<std::pair<double, double>>, 2> runs;
  for (const SvgElement& bar : bars) {
    if (bar.group == label.group) continue;
    const std::array<double, 4> b = shapeBounds(bar);
    const auto [x, y] = overlapOf(label, b);
    if (x <= 0 || y <= 0) continue;
    if (y > by) runs[0].emplace_back(std::max(label.left, b[0]), std::min(label.right, b[2]));
    if (x > by) runs[1].emplace_back(std::max(label.top, b[1]), std::min(label.bottom, b[3]));
  }
  std::array<double, 2> covered = {0, 0};
  for (size_t k = 0; k < 2; ++k) {
    std::ranges::sort(runs[k]);
    double end = -std::numeric_limits<double>::infinity();
    for (const auto& [from, to] : runs[k]) {
      covered[k] += std::max(0.0, to - std::max(from, end));
      end = std::max(end, to);
    }
  }
  return covered;
}

// In pixels: beyond the pixel by which the SVG's ink of a text and the measure that places it may differ.
constexpr double kBeyondTouching = 1.5;

// Whether a bar's value that stands on a bar of its own group reaches, across the bars, more than half a
// pixel past the middle of the gap between its group's bars and another group's bar level with it, so that it
// stands nearer that bar than its own. Answers the other group's bar, or -1.
int nearerAnotherBar(const SvgLabel& label, const std::vector<SvgElement>& bars) {
  const std::array<double, 4> ink = {label.left, label.top, label.right, label.bottom};
  for (const size_t across : {size_t{0}, size_t{1}}) {
    const size_t along = 1 - across;
    constexpr double kFar = std::numeric_limits<double>::infinity();
    double from = kFar, to = -kFar;
    for (const SvgElement& bar : bars) {
      const std::array<double, 4> b = shapeBounds(bar);
      const std::array<double, 2> o = overlapOf(label, b);
      if (bar.group == label.group && o[across] > 0 && o[along] > kBeyondTouching)
        from = std::min(from, b[across]), to = std::max(to, b[across + 2]);
    }
    if (from > to) continue;
    for (const SvgElement& bar : bars) {
      const std::array<double, 4> b = shapeBounds(bar);
      if (bar.group == label.group || overlapOf(label, b)[along] <= kBeyondTouching) continue;
      if ((b[across] >= to && ink[across + 2] > (to + b[across]) / 2 + 0.5) ||
          (b[across + 2] <= from && ink[across] < (b[across + 2] + from) / 2 - 0.5))
        return bar.group;
    }
  }
  return -1;
}

// The faults of the labels of a chart's SVG against its bars and connectors: a stack's total, or in a
// waterfall every value and total, that stands over another group's bar, or over a block of other groups'
// bars together, beyond touching it, that stands over a connector, or in a waterfall is crossed by an edge of
// its own bar. Beyond the riser detection limit the bars are drawn with no object of their own. `asked`
// counts the labels judged. With `everyValue` the bars' own values are judged as the totals are; with
// `onItsPiece`, each stacked piece's value set on it, also by whether it stands nearer another group's bar
// than its own (nearerAnotherBar).
std::string barFaults(const SvgDocument& svg, const std::vector<SvgLabel>& labels, bool waterfall,
                      const std::string& where, int& asked, bool everyValue = false,
                      bool onItsPiece = false) {
  std::vector<SvgElement> bars = svg.shapes({.object = KX_OBJ_BAR});
  for (const SvgElement& shape : svg.shapes({.object = KX_OBJ_NONE}))
    if (shape.name == "rect") bars.push_back(shape);
  const std::vector<SvgElement> connectors = svg.shapes({.object = KX_OBJ_CONNECTOR});
  std::string faults;
  for (const SvgLabel& label : labels) {
    // A stack's pieces' own values stand within their stacks by their own rules; only the totals here.
    if (!waterfall && !everyValue && label.object != KX_OBJ_STACK_TOTAL) continue;
    ++asked;
    for (const SvgElement& bar : bars) {
      const std::array<double, 4> b = shapeBounds(bar);
      const auto [x, y] = overlapOf(label, b);
      if (x <= kBeyondTouching || y <= kBeyondTouching) continue;
      // Half on its own bar and half off it: an edge runs through it.
      const bool crossed = label.left < b[0] - kBeyondTouching || label.right > b[2] + kBeyondTouching ||
                           label.top < b[1] - kBeyondTouching || label.bottom > b[3] + kBeyondTouching;
      if (bar.group != label.group)
        faults += "\n  " + where + ": \"" + label.text + "\" over the bar of group " +
                  std::to_string(bar.group) + " by " + std::to_string(x) + " x " + std::to_string(y) + " px";
      else if (waterfall && crossed)
        faults += "\n  " + where + ": \"" + label.text + "\" crossed by its own bar's edge";
    }
    if (const int other =
            onItsPiece && label.object != KX_OBJ_STACK_TOTAL ? nearerAnotherBar(label, bars) : -1;
        other >= 0)
      faults += "\n  " + where + ": \"" + label.text + "\" nearer the bar of group " + std::to_string(other) +
                " than its own";
    const auto [x, y] = otherBarsUnder(label, bars, kBeyondTouching);
    if (x > kBeyondTouching || y > kBeyondTouching)
      faults += "\n  " + where + ": \"" + label.text + "\" over other groups' bars together by " +
                std::to_string(x) + " x " + std::to_string(y) + " px";
    for (const SvgElement& connector : connectors) {
      const std::array<double, 4> b = shapeBounds(connector);
      if (std::min(label.right, b[2] + 0.5) - std::max(label.left, b[0] - 0.5) > kBeyondTouching &&
          std::min(label.bottom, b[3] + 0.5) - std::max(label.top, b[1] - 0.5) > kBeyondTouching)
        faults += "\n  " + where + ": \"" + label.text + "\" over a connector";
    }
  }
  return faults;
}

// The faults of a drawing's bar labels in its SVG (barFaults), and where the bitmap and cairo devices show
// other labels than the SVG; each device's picture is written to be looked at, under `look`.
std::string barLabelFaultsOnEveryDevice(GraphPtr graph, Size size, bool waterfall, const std::string& look,
                                        const std::string& where, int& asked) {
  const SvgDocument svg = svgExport(graph, size.width, size.height);
  const std::string chart = look + " " + where;
  for (const PictureDevice device : kPictureDevices) writeToLookAt(graph, device, size, chart);
  const std::vector<SvgLabel> labels = svgLabels(svg, true);
  std::string faults = barFaults(svg, labels, waterfall, where, asked);
  for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
    if (const std::optional<std::vector<Pixel>> ink = labelInk(graph, device, size))
      faults += unlikeTheSvg(*ink, labels, where + " on " + nameOf(device));
  return faults;
}

// A stack's total stands over no other group's stack, and a waterfall's value or total over no other step's
// bar and no connector, nor is it crossed by an edge of its own bar, on any device. A week's revenue of three
// channels in 50 weeks, about a billion with cents, set "1019700000.03", wider than its stack, on the tops of
// the taller stacks beside it at 320, 800 and 1600 pixels wide, the stacks' edges through its digits; a cash
// flow of 36 months across the picture centred "1234567.25" on steps shorter than itself at 800 by 600,
// black half on the dark bar. Judged by the SVG's ink of each label against its bars; the raster devices
// show the same labels.
TEST(BarLabels, TotalsAndWaterfallValuesStandOverNoOtherBar) {
  struct Case {
    const char* name;
    int16_t variant, waterfall;
  };
  const Case cases[] = {{"stacked", KX_VARIANT_VERTICAL_BAR_STACKED, 0},
                        {"across, stacked", KX_VARIANT_HORIZONTAL_BAR_STACKED, 0},
                        {"waterfall", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_ENTRY_WATERFALL},
                        {"across, waterfall", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_ENTRY_H_WATERFALL}};
  std::string faults;
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
      int asked = 0;
      const int series = c.waterfall ? 1 : 3, groups = c.waterfall ? 36 : 50;
      const GraphPtr graph = newTable(series, groups);
      static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
      for (int s = 0; s < series; ++s)
        SetGraphSeriesLabel(graph, int16_t(s),
                            c.waterfall ? "Cash" : ("Channel " + std::to_string(s)).c_str());
      for (int g = 0; g < groups; ++g) {
        const std::string name = c.waterfall
                                     ? std::string(kMonths[g % 12]) + " " + std::to_string(2024 + g / 12)
                                     : "W" + std::to_string(g + 1);
        SetGraphGroupsLabel(graph, int16_t(g), name.c_str());
        for (int s = 0; s < series; ++s)
          SetGraphRowColData(
              graph, int16_t(s), int16_t(g),
              c.waterfall ? (g == 0 ? 12500000.5 : ((g * 13) % 7 - 3) * 1234567.25)
                          : 3.1e8 + 1.7e7 * s + 4.3e6 * ((g * 7 + s * 3) % 11) + 0.01 * ((g * 37 + s) % 100));
      }
      CreateRisers(graph, uint16_t(series));
      EXPECT_EQ(ChangeGraphType(graph, c.variant), 1);
      if (c.waterfall) makeWaterfall(graph, c.waterfall);
      gallery_set_page_size(graph, size.width, size.height);
      house_style(graph, series);
      setLabels(graph, c.waterfall ? 1 | 8 : 1 | 4 | 8);
      EXPECT_EQ(
          ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
          E00_OK);
      const std::string where = std::string(c.name) + " at " + std::to_string(size.width);
      const SvgDocument svg = svgExport(graph, size.width, size.height);
      const std::vector<SvgLabel> labels = svgLabels(svg);
      faults += barFaults(svg, labels, c.waterfall != 0, where, asked);
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
        if (const std::optional<std::vector<Pixel>> ink = labelInk(graph, device, size))
          faults += unlikeTheSvg(*ink, labels, where + " on " + nameOf(device));
      // With room, the chart keeps labels that stand clear: the stacks' highest totals, the longer steps'
      // values.
      if (size.width >= 800 && asked == 0) faults += "\n  " + where + ": no label shown";
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(faults, "");
}

// A stack's total stands over no other group's stacks, however narrow each of them is: a host's revenue of
// four product lines of about a billion with decimals in 500 branches, at 320 by 240, set "2600000001.48" on
// the tops of 25 to 29 stacks and "2200000001.48" across 13 of them on their side, every device alike; each
// stack, under a pixel wide, stood over the total by less than the pixel a total may touch a bar by, and
// together they stood through its digits. Judged by the SVG's ink of each total against the stacks' bars;
// the raster devices show the same totals.
TEST(BarLabels, TotalsStandOverNoBlockOfNarrowStacks) {
  std::string faults;
  for (const int16_t variant :
       {int16_t{KX_VARIANT_VERTICAL_BAR_STACKED}, int16_t{KX_VARIANT_HORIZONTAL_BAR_STACKED}})
    for (const int groups : {50, 500})
      for (const Size size : {Size{320, 240}, Size{800, 600}}) {
        const GraphPtr graph = newTable(4, groups);
        for (int s = 0; s < 4; ++s)
          SetGraphSeriesLabel(graph, int16_t(s), ("Series " + std::to_string(s + 1)).c_str());
        for (int g = 0; g < groups; ++g) {
          SetGraphGroupsLabel(graph, int16_t(g), ("Branch " + std::to_string(g + 1)).c_str());
          for (int s = 0; s < 4; ++s)
            if (s != 3 || g != 4)
              SetGraphRowColData(graph, int16_t(s), int16_t(g),
                                 1e9 * (0.4 + 0.05 * ((g * 7 + s * 3) % 9)) + 0.37);
        }
        CreateRisers(graph, 4);
        EXPECT_EQ(ChangeGraphType(graph, variant), 1);
        SetGraphTitle(graph, "Revenue by product line (EUR)");
        gallery_set_page_size(graph, size.width, size.height);
        house_style(graph, 4);
        setLabels(graph, 1 | 4 | 8);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, PDE_SIDE_RIGHT, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
        const std::string where =
            std::string(variant == KX_VARIANT_VERTICAL_BAR_STACKED ? "upright" : "across") + ", " +
            std::to_string(groups) + " groups at " + std::to_string(size.width);
        int totals = 0;
        faults += barLabelFaultsOnEveryDevice(graph, size, false, "stack totals", where, totals);
        if (totals == 0) faults += "\n  " + where + ": no total shown";
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// A waterfall's values and totals, level and turned, stand over no other step's bar and no connector, nor are
// they crossed by an edge of their own bar, on any device: a cash flow of 12, 36 and 500 steps of millions to
// a billion with cents, every fourth step falling, up and across. In 500 steps at 320 by 240 "7791000.75"
// stood across the ends of 11 steps together, each under a pixel wide and filled two pixels wide, none of
// which alone stood over it by more than a pixel.
TEST(BarLabels, WaterfallValuesLevelAndTurnedStandOverNoOtherStep) {
  struct Turn {
    const char* name;
    uint16_t orientation;
  };
  std::string faults;
  for (const int16_t entry : {int16_t{KX_ENTRY_WATERFALL}, int16_t{KX_ENTRY_H_WATERFALL}})
    for (const Turn turn : {Turn{"level", 0}, Turn{"upright", 2}, Turn{"at 45", 5}, Turn{"at 315", 6}})
      for (const int steps : {12, 36, 500})
        for (const Size size : {Size{320, 240}, Size{800, 600}}) {
          const GraphPtr graph = cashFlow(entry, steps, size, turn.orientation);
          const std::string where = std::string(entry == KX_ENTRY_WATERFALL ? "up" : "across") + ", " +
                                    turn.name + ", " + std::to_string(steps) + " steps at " +
                                    std::to_string(size.width);
          int asked = 0;
          faults += barLabelFaultsOnEveryDevice(graph, size, true, "waterfall", where, asked);
          FreeGraphPtr(graph);
        }
  EXPECT_EQ(faults, "");
}

// Where the bitmap and cairo devices show other labels than the SVG's `labels`, each device's picture written
// to be looked at under `chart`.
std::string devicesUnlikeTheSvg(GraphPtr graph, Size size, const std::vector<SvgLabel>& labels,
                                const std::string& chart) {
  std::string faults;
  for (const PictureDevice device : kPictureDevices) {
    writeToLookAt(graph, device, size, chart);
    if (device == PictureDevice::svg) continue;
    if (const std::optional<std::vector<Pixel>> ink = labelInk(graph, device, size))
      faults += unlikeTheSvg(*ink, labels, chart + " on " + nameOf(device));
  }
  return faults;
}

// Sets a graph-wide look word of `object`.
void setLook(GraphPtr graph, uint16_t object, uint16_t attribute, const void* value) {
  SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, attribute, const_cast<void*>(value));
}

// A report server's page of the size, in hundredths of a millimetre rounded as it rounds them.
void reportServerPage(GraphPtr graph, Size size) {
  const int width = (size.width * 2540 + 48) / 96, height = (size.height * 2540 + 48) / 96;
  SetGraphDocSize(graph, width, height);
}

// A report server's own draw of values from `seed`, the same at every size.
struct ReportServerDraw {
  uint64_t state;
  double operator()() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(state >> 11) / 9007199254740992.0;
  }
};

// A report server's house look: a white page, a gap of 40 between the groups, grid and axis lines a pixel
// wide, or `lines` units where given, no autofit, no subtitle or footnote.
void reportServerLook(GraphPtr graph, Size size, uint16_t lines = 0) {
  const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF}, grid = {0xDCDC, 0xDCDC, 0xDCDC},
              axis = {0x4040, 0x4040, 0x4040};
  const uint16_t off = 0, gap = 40, pixel = lines ? lines : uint16_t((32766 + size.height / 2) / size.height);
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_AREA_COLOR, &white);
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_GROUP_GAP, &gap);
  setLook(graph, KX_OBJ_Y1_MAJOR_GRID, KX_ATTR_LINE_COLOR, &grid);
  setLook(graph, KX_OBJ_Y1_MAJOR_GRID, KX_ATTR_LINE_WIDTH, &pixel);
  for (const uint16_t line : {KX_OBJ_Y1_AXIS_LINE, KX_OBJ_CATEGORY_AXIS_LINE, KX_OBJ_X_AXIS_LINE}) {
    setLook(graph, line, KX_ATTR_LINE_COLOR, &axis);
    setLook(graph, line, KX_ATTR_LINE_WIDTH, &pixel);
  }
  for (const uint16_t attribute : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    setLook(graph, KX_OBJ_BACKGROUND, attribute, &off);
}

// A report server's shares of sales of 20 appliance lines by four channels, drawn as percent bars across,
// its values labelled, laid out on a page of the size in its own look: a white page, a gap of 40 between the
// groups, its own series colours, grid and axis lines a pixel wide, no autofit, no subtitle or footnote.
GraphPtr sharesOfSales(Size size) {
  static const char* const kChannels[4] = {"Web shop", "Marketplaces", "Own stores", "Wholesale"};
  static const char* const kLines[20] = {"Kettles", "Toasters", "Blenders", "Coffee makers", "Irons",
                                         "Fans",    "Heaters",  "Vacuums",  "Lamps",         "Clocks",
                                         "Scales",  "Fryers",   "Grills",   "Juicers",       "Mixers",
                                         "Shavers", "Dryers",   "Radios",   "Speakers",      "Chargers"};
  static const RGB16 kColours[4] = {
      {0x2F2F, 0x6B6B, 0xA8A8}, {0xE0E0, 0x8E8E, 0x2A2A}, {0x4C4C, 0x9C9C, 0x5C5C}, {0xC2C2, 0x4040, 0x4040}};
  const GraphPtr graph = newTable(4, 20);
  reportServerPage(graph, size);
  ReportServerDraw draw{1515};
  for (int s = 0; s < 4; ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), kChannels[s]);
    for (int g = 0; g < 20; ++g)
      SetGraphRowColData(graph, int16_t(s), int16_t(g), std::round(50 + 900 * draw() * (s == 3 ? 0.2 : 1)));
  }
  for (int g = 0; g < 20; ++g) SetGraphGroupsLabel(graph, int16_t(g), kLines[g]);
  SetGraphTitle(graph, "Share of sales by channel, 2025");
  CreateRisers(graph, 4);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_HORIZONTAL_BAR_PERCENT), 1);
  reportServerLook(graph, size);
  for (int s = 0; s < 4; ++s) {
    const SeriesColorValue colour = {int16_t(s), kColours[s].red, kColours[s].green, kColours[s].blue};
    setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &colour);
  }
  const uint16_t labels = 1 | 4;
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &labels);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// Names the groups of a table of `series` rows and `groups` columns by `name` and their numbers from 1,
// titles it and gives it the variant, the page and the house style.
void inHouseStyle(GraphPtr graph, const char* title, const std::string& name, int series, int groups,
                  int16_t variant, Size size) {
  for (int g = 0; g < groups; ++g)
    SetGraphGroupsLabel(graph, int16_t(g), (name + std::to_string(g + 1)).c_str());
  SetGraphTitle(graph, title);
  CreateRisers(graph, uint16_t(series));
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  gallery_set_page_size(graph, size.width, size.height);
  house_style(graph, series);
}

// Sales of `groups` product lines by four channels, whole numbers of 50 to 941, in the house style with the
// labels of `labels`, laid out as the gallery lays a chart out.
GraphPtr salesByChannel(int16_t variant, int groups, Size size, uint16_t labels) {
  static const char* const kChannels[4] = {"Web shop", "Marketplaces", "Own stores", "Wholesale"};
  const GraphPtr graph = newTable(4, groups);
  for (int s = 0; s < 4; ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), kChannels[s]);
    for (int g = 0; g < groups; ++g)
      SetGraphRowColData(graph, int16_t(s), int16_t(g),
                         std::round((50 + 9 * ((g * 37 + s * 11) % 100)) * (s == 3 ? 0.2 : 1.0)));
  }
  inHouseStyle(graph, "Share of sales by channel", "Line ", 4, groups, variant, size);
  setLabels(graph, labels);
  EXPECT_EQ(
      ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
      E00_OK);
  return graph;
}

// A bar's value stands over no other group's bar, on any device: a host's shares of sales of 20 and 50
// product lines by four channels, as percent bars across at 320 by 240, set each share, about 10 pixels high,
// on bars about 4 pixels thick, so that a row of shares stood half over the next line's bar and read as its
// own, the gaps and the bars' edges through "21%" and "53%". Upright and across, plain, stacked and percent,
// at 320 to 1600 pixels wide, and the host's own chart (sharesOfSales); judged by the SVG's ink of each label
// against the other groups' bars, the raster devices showing the same labels. With room the labels stay: at
// 800 by 600 the 20 lines keep some.
TEST(BarLabels, ValuesStandOverNoOtherGroupsBar) {
  struct Case {
    const char* name;
    int16_t variant;
    uint16_t labels;
  };
  const Case cases[] = {{"percent across", KX_VARIANT_HORIZONTAL_BAR_PERCENT, 1 | 4},
                        {"stacked across", KX_VARIANT_HORIZONTAL_BAR_STACKED, 1 | 4},
                        {"across", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, 1},
                        {"percent upright", KX_VARIANT_VERTICAL_BAR_PERCENT, 1 | 4},
                        {"stacked upright", KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 4},
                        {"upright", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 1},
                        {"the host's shares", 0, 1 | 4}};
  const Size sizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
  std::string faults;
  for (const Case& c : cases)
    for (const int groups : {20, 50})
      for (const Size size : sizes) {
        if (c.variant == 0 && groups != 20) continue;
        GraphPtr graph = nullptr;
        if (c.variant == 0) {
          graph = sharesOfSales(size);
        } else {
          graph = salesByChannel(c.variant, groups, size, c.labels);
        }
        const std::string where =
            std::string(c.name) + ", " + std::to_string(groups) + " groups at " + std::to_string(size.width);
        const SvgDocument svg = svgExport(graph, size.width, size.height);
        const std::vector<SvgLabel> labels = svgLabels(svg);
        int asked = 0;
        faults += barFaults(svg, labels, false, where, asked, true, c.labels != 1);
        if (groups == 20 && size.width >= 800 && asked == 0) faults += "\n  " + where + ": no label shown";
        faults += devicesUnlikeTheSvg(graph, size, labels, "bar values " + where);
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// A stacked piece's value stands on its own piece, over no other piece of its stack beyond touching it, on
// any device: a host's revenue of four product lines of about half a billion with cents in 12 branches,
// stacked across at 320 by 240, wrote "581859485.74" over three pieces of its own stack, its middle digits
// black on the dark one, where it read as those pieces' value. Upright and across, stacked and percent, in 12
// and 50 groups, the labels set after the layout as the guide shows, at 320 to 1600 pixels wide; judged by
// the SVG's ink of each value against the pieces of its own stack, the raster devices showing the same
// labels. With room the values stay: across at 800 by 600 the 12 branches keep some.
// A host's revenue of four product lines of about half a billion with cents in `groups` branches, as a chart
// of the variant.
GraphPtr productLines(int groups, int16_t variant) {
  static const char* const kLines[4] = {"Hardware and devices", "Software licences", "Services and support",
                                        "Cloud subscriptions"};
  const GraphPtr graph = newTable(4, groups);
  for (int s = 0; s < 4; ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), kLines[s]);
    for (int g = 0; g < groups; ++g)
      SetGraphRowColData(graph, int16_t(s), int16_t(g), 4e8 + 2e8 * std::sin(0.9 * g + s) + 0.37);
  }
  for (int g = 0; g < groups; ++g)
    SetGraphGroupsLabel(graph, int16_t(g), ("Branch " + std::to_string(g + 1)).c_str());
  SetGraphTitle(graph, "Revenue by branch (EUR)");
  CreateRisers(graph, 4);
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  return graph;
}

TEST(BarLabels, PieceValuesStandOnTheirOwnPieces) {
  struct Case {
    const char* name;
    int16_t variant;
    bool upright;
  };
  const Case cases[] = {{"stacked across", KX_VARIANT_HORIZONTAL_BAR_STACKED, false},
                        {"percent across", KX_VARIANT_HORIZONTAL_BAR_PERCENT, false},
                        {"stacked upright", KX_VARIANT_VERTICAL_BAR_STACKED, true},
                        {"percent upright", KX_VARIANT_VERTICAL_BAR_PERCENT, true}};
  std::string faults;
  for (const Case& c : cases)
    for (const int groups : {12, 50})
      for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
        const GraphPtr graph = productLines(groups, c.variant);
        EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
        setLabels(graph, 1 | 4 | 8);
        const std::string where =
            std::string(c.name) + ", " + std::to_string(groups) + " groups at " + std::to_string(size.width);
        const SvgDocument svg = svgExport(graph, size.width, size.height);
        const std::vector<SvgLabel> labels = svgLabels(svg);
        const std::vector<SvgElement> pieces = svg.shapes({.object = KX_OBJ_BAR});
        int shown = 0;
        for (const SvgLabel& label : labels) {
          if (label.object != KX_OBJ_DATA_LABEL) continue;
          ++shown;
          for (const SvgElement& piece : pieces) {
            if (piece.group != label.group || piece.series == label.series) continue;
            const auto [x, y] = overlapOf(label, shapeBounds(piece));
            if (x > kBeyondTouching && y > kBeyondTouching)
              faults += "\n  " + where + ": \"" + label.text + "\" over the piece of series " +
                        std::to_string(piece.series) + " by " + std::to_string(x) + " x " +
                        std::to_string(y) + " px";
          }
        }
        if (!c.upright && groups == 12 && size.width >= 800 && shown == 0)
          faults += "\n  " + where + ": no value shown";
        faults += devicesUnlikeTheSvg(graph, size, labels, "piece values " + where);
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// The relative luminance of a colour of 8-bit channels, 0 for black to 1 for white, as the eye weighs them.
double luminanceOf(Argb colour) {
  const auto linear = [](uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour >> 16 & 0xff) + 0.7152 * linear(colour >> 8 & 0xff) +
         0.0722 * linear(colour & 0xff);
}

// "#rrggbb" as an opaque colour.
Argb svgColour(const std::string& hex) {
  return hex.size() == 7 && hex[0] == '#' ? argb(0, 0, 0) | uint32_t(std::stoul(hex.substr(1), nullptr, 16))
                                          : argb(0, 0, 0, 0);
}

// A label that the SVG shows within a piece: its text, its ink, the piece's fill and the colour it should
// take.
struct OnAPiece {
  std::string text;
  InkBounds ink;
  Argb fill, wanted;
};

// Whether black or white contrasts more with the fill: the ratio of the two colours' relative luminances,
// each with 0.05 more.
Argb contrastingInk(Argb fill) {
  const Argb black = argb(0, 0, 0), white = argb(255, 255, 255);
  const auto contrast = [](Argb a, Argb b) {
    const double x = luminanceOf(a) + 0.05, y = luminanceOf(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
  };
  return contrast(black, fill) >= contrast(white, fill) ? black : white;
}

// The data labels of the graph's SVG on the page, each with the shapes of `object` whose bounds hold its ink:
// `onShape(text, shape, ink)` answers the colour that the label should take there, or none, and the labels
// so judged are added to `judged`, and the faults of those in another colour to `faults`.
template <class OnShape>
void judgeLabelsOnShapes(GraphPtr graph, Size size, PageGround page, uint16_t object,
                         const std::string& where, std::vector<OnAPiece>& judged, std::string& faults,
                         const OnShape& onShape) {
  const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height, false, false, page);
  const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  const std::vector<SvgElement> shapes = svg.shapes({.object = object});
  InkMeter meter;
  for (const SvgElement& text : svg.texts({.object = KX_OBJ_DATA_LABEL})) {
    const std::vector<LineBox> lines = meter.boxesOf(text);
    if (lines.empty()) continue;
    const InkBounds b = boundsOf(lines);
    for (const SvgElement& shape : shapes) {
      const std::array<double, 4> p = shapeBounds(shape);
      if (b.left < p[0] || b.top < p[1] || b.right > p[2] || b.bottom > p[3]) continue;
      const std::optional<Argb> wanted = onShape(text, shape);
      if (!wanted) continue;
      judged.push_back({text.text, b, svgColour(shape["fill"]), *wanted});
      if (svgColour(text["fill"]) != *wanted)
        faults += where + "\"" + text.text + "\" in " + text["fill"] + " on " + shape["fill"];
    }
  }
}

// The faults of the labels on the raster devices' pictures: each label's ink, what differs from the
// commonest colour round its digits (its piece's fill), stands lighter than the fill where it should be
// white and darker where it should be black.
std::string inksAgainstPieces(GraphPtr graph, Size size, PageGround page, const std::vector<OnAPiece>& labels,
                              const std::string& where) {
  std::string faults;
  for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
    const Image picture = devicePicture(graph, device, size.width, size.height, false, false, page);
    for (const OnAPiece& j : labels) {
      std::map<Argb, int> counts;
      std::vector<Argb> pixels;
      for (int y = int(std::ceil(j.ink.top)); y < int(j.ink.bottom); ++y)
        for (int x = int(std::ceil(j.ink.left)); x < int(j.ink.right); ++x)
          if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
            pixels.push_back(picture.at(x, y));
            ++counts[picture.at(x, y)];
          }
      if (counts.empty()) continue;
      const Argb ground = std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first;
      int lighter = 0, darker = 0;
      for (const Argb pixel : pixels)
        if (channelChange(pixel, ground) > 96)
          ++(luminanceOf(pixel) > luminanceOf(ground) ? lighter : darker);
      if (luminanceOf(j.wanted) > luminanceOf(ground) ? lighter <= darker : darker <= lighter)
        faults += where + nameOf(device) + ": \"" + j.text + "\" inks " + std::to_string(lighter) +
                  " pixels lighter and " + std::to_string(darker) + " darker than its piece";
    }
  }
  return faults;
}

// A value that stands within its own piece reads against the piece's fill: the host's revenue of four product
// lines as stacked bars at 800 by 600 showed black values on the dark pieces of its fourth line, "Cloud
// subscriptions", on every device. Where the host gave the values no colour, each one within its piece is
// drawn in whichever of black and white contrasts more with the piece's fill (the ratio of the two colours'
// relative luminances, each with 0.05 more, worked here from the SVG's colours); on the raster devices its
// ink stands lighter than a dark piece and darker than a light one. A colour the host set is kept. On an
// opaque page and on a transparent one, where the page is left out or drawn without a colour.
TEST(BarLabels, PieceValuesContrastWithTheirPieces) {
  const Argb white = argb(255, 255, 255);
  std::string faults;
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_STACKED, KX_VARIANT_HORIZONTAL_BAR_STACKED})
    for (const bool channels : {false, true})
      for (const bool hosts : {false, true})
        for (const Size size : {Size{320, 240}, Size{800, 600}})
          for (const PageGround page : kPageGrounds) {
            // Sales by channel upright stand three digits in bars as wide as them, on the dark "Web shop"
            // ones.
            if (channels && variant != KX_VARIANT_VERTICAL_BAR_STACKED) continue;
            const GraphPtr graph =
                channels ? salesByChannel(variant, 20, size, 1 | 4) : productLines(12, variant);
            if (!channels) {
              EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
              setLabels(graph, 1 | 4 | 8);
            }
            RGB16 ink = {0x3030, 0x3030, 0x3030};
            if (hosts)
              SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_COLOR,
                           &ink);
            const std::string where = "\n  variant " + std::to_string(variant) +
                                      (channels ? " by channel" : "") +
                                      (hosts ? ", in the host's grey" : "") + " at " +
                                      std::to_string(size.width) + " on " + pageName(page) + ": ";
            std::vector<OnAPiece> judged;
            judgeLabelsOnShapes(graph, size, page, KX_OBJ_BAR, where, judged, faults,
                                [&](const SvgElement& text, const SvgElement& piece) -> std::optional<Argb> {
                                  if (piece.series != text.series || piece.group != text.group)
                                    return std::nullopt;
                                  return hosts ? argb(0x30, 0x30, 0x30)
                                               : contrastingInk(svgColour(piece["fill"]));
                                });
            // At 800 by 600 the values across, and the channels' upright, stand on their pieces, dark ones
            // among them.
            if (variant == (channels ? KX_VARIANT_VERTICAL_BAR_STACKED : KX_VARIANT_HORIZONTAL_BAR_STACKED) &&
                size.width == 800 && !hosts &&
                std::ranges::none_of(judged, [&](const OnAPiece& j) { return j.wanted == white; }))
              faults += where + "no value within a dark piece";
            // The host's grey, kept, is judged in the SVG alone: it differs too little from the fills to find
            // its ink.
            if (!hosts) faults += inksAgainstPieces(graph, size, page, judged, where);
            FreeGraphPtr(graph);
          }
  EXPECT_EQ(faults, "");
}

// A box plot's value labels that stand within a half of a box read against that half's fill: a host's
// call-centre waiting times by month, with the values shown, printed the lower quartiles' labels in black on
// the dark lower halves (#3B6EA5, against which black reads 3.9 to 1 and white 5.3 to 1), "6.3" at 800 by
// 600 and each of the twelve at 1600 by 1200, on every device, where a bar's label turns white. Judged as the
// bars' values are (contrastingInk, inksAgainstPieces), on an opaque and a transparent page.
TEST(BarLabels, BoxPlotValuesContrastWithTheHalvesTheyStandOn) {
  static const double waits[5][12] = {
      {1.25, 0.85, 1.40, 2.10, 1.75, 0.60, 1.05, 0.95, 1.80, 2.35, 1.15, 0.40},
      {4.80, 4.15, 5.25, 6.05, 5.60, 3.95, 4.40, 4.10, 6.30, 6.85, 5.05, 3.70},
      {7.35, 6.90, 8.10, 9.45, 8.75, 6.25, 7.05, 6.60, 9.80, 10.55, 7.95, 5.85},
      {11.20, 10.65, 12.40, 14.85, 13.10, 9.70, 10.95, 10.20, 15.35, 16.40, 12.15, 9.05},
      {19.60, 44.75, 21.30, 26.15, 22.85, 16.40, 58.20, 17.95, 27.40, 29.90, 21.05, 39.85}};
  static const char* const months[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
  std::string faults;
  for (const bool house : {false, true})
    for (const Size size : {Size{800, 600}, Size{1600, 1200}})
      for (const PageGround page : kPageGrounds) {
        const GraphPtr graph = newTable(5, 12);
        for (int16_t g = 0; g < 12; ++g) {
          SetGraphGroupsLabel(graph, g, months[g]);
          for (int16_t s = 0; s < 5; ++s) SetGraphRowColData(graph, s, g, waits[s][g]);
        }
        SetGraphTitle(graph, "Call-centre waiting time by month, 2025 (minutes)");
        CreateRisers(graph, 5);
        EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_BOX_PLOT), 1);
        const uint16_t whiskers = 2, width = 40, values = 1;
        const RGB16 dark = {0x3030, 0x3030, 0x3030};
        const auto set = [&](uint16_t object, uint16_t code, const void* value) {
          SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, const_cast<void*>(value));
        };
        set(KX_OBJ_BACKGROUND, KX_ATTR_BOX_PLOT_HINGE_STYLE, &whiskers);
        for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
          set(object, KX_ATTR_LINE_COLOR, &dark);
          set(object, KX_ATTR_LINE_WIDTH, &width);
        }
        set(KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &values);
        // In the host's colours, the lower halves #3B6EA5 and the upper ones #E39B32, and in the gallery's
        // house style.
        if (house) {
          EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
        } else {
          const SeriesColorValue lower = {0, 0x3B3B, 0x6E6E, 0xA5A5}, upper = {1, 0xE3E3, 0x9B9B, 0x3232};
          set(KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &lower);
          set(KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &upper);
          SetGraphDocSize(graph, size.width * 2540.0 / 96, size.height * 2540.0 / 96);
          EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
                    E00_OK);
        }
        const std::string where = std::string(house ? "\n  house style" : "\n  host's colours") + " at " +
                                  std::to_string(size.width) + " on " + pageName(page) + ": ";
        std::vector<OnAPiece> judged;
        judgeLabelsOnShapes(graph, size, page, KX_OBJ_BOX_PLOT_BOX, where, judged, faults,
                            [](const SvgElement&, const SvgElement& half) -> std::optional<Argb> {
                              const Argb fill = svgColour(half["fill"]);
                              if (fill >> 24 == 0) return std::nullopt;
                              return contrastingInk(fill);
                            });
        // The lower quartiles' labels stand on the dark lower halves: one at 800 by 600, twelve at 1600.
        const auto white =
            std::ranges::count_if(judged, [](const OnAPiece& j) { return j.wanted == argb(255, 255, 255); });
        if (white < (size.width == 800 ? 1 : 12))
          faults += where + std::to_string(white) + " labels on a dark half";
        faults += inksAgainstPieces(graph, size, page, judged, where);
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// A report server's net cash flow of 36 months with a total after each year, as a waterfall with its values
// and totals labelled, laid out on a page of the size in its own look: a white page, a gap of 40 between the
// steps, a light blue series, no legend, grey connectors, grid and axis lines a pixel wide, no autofit. The
// third year's total, group 38, is one that a waterfall cannot type (only the first 32 groups take a type),
// and stands as a step.
GraphPtr monthlyCashFlow(Size size) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const GraphPtr graph = newTable(1, 39);
  reportServerPage(graph, size);
  ReportServerDraw draw{33};
  SetGraphSeriesLabel(graph, 0, "Net cash flow (k EUR)");
  double running = 0;
  for (int year = 0, group = 0; year < 3; ++year, ++group) {
    for (int month = 0; month < 12; ++month, ++group) {
      const double drawn = std::round((draw() - 0.42) * 900), v = year == 0 && month == 0 ? 1200 : drawn;
      running += v;
      SetGraphRowColData(graph, 0, int16_t(group), v);
      SetGraphGroupsLabel(graph, int16_t(group),
                          (std::string(kMonths[month]) + " " + std::to_string(23 + year)).c_str());
    }
    SetGraphRowColData(graph, 0, int16_t(group), running);
    SetGraphGroupsLabel(graph, int16_t(group), ("Total " + std::to_string(2023 + year)).c_str());
    SetWaterFallGroupType(graph, int16_t(group), 3);
  }
  SetGraphTitle(graph, "Monthly net cash flow 2023-2025 (k EUR)");
  CreateRisers(graph, 1);
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_WATERFALL);
  const uint16_t off = 0, labels = 1 | 8;
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_FORMAT, &off);
  reportServerLook(graph, size);
  const SeriesColorValue lightBlue = {0, 0x9D9D, 0xBBBB, 0xE0E0};
  const RGB16 grey = {0x8080, 0x8080, 0x8080};
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &lightBlue);
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &labels);
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_LEGEND_FLAGS, &off);
  setLook(graph, KX_OBJ_CONNECTOR, KX_ATTR_LINE_COLOR, &grey);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// A waterfall's values and totals on one line read as two: between the ink of two of them whose heights
// overlap stand at least two spaces of their font (a space is 569/2048 of the font's size), less a pixel
// for the smoothing of the glyphs' edges; and no label's ink reaches the picture's outer pixels, on any
// device. A report server's 36 months at 320 by 240 set "5" four pixels, a space, off "81", which read as "5
// 81", one number with its thousands parted, and "4114" inked to the picture's last column. The host's chart
// and a cash flow of 12 and 36 steps up and across, at 320 to 1600 pixels wide; judged by the SVG's ink of
// each label and the pixels that the labels ink on the bitmap and cairo, which show the same labels.
TEST(BarLabels, WaterfallLabelsReadAsTwoAndKeepOffThePictureSides) {
  struct Case {
    const char* name;
    int16_t entry;
    int steps;
  };
  const Case cases[] = {{"the host's months", 0, 39},
                        {"up", KX_ENTRY_WATERFALL, 12},
                        {"up", KX_ENTRY_WATERFALL, 36},
                        {"across", KX_ENTRY_H_WATERFALL, 36}};
  std::string faults;
  int shown = 0;
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = c.entry ? cashFlow(c.entry, c.steps, size, 0) : monthlyCashFlow(size);
      const std::string where =
          std::string(c.name) + ", " + std::to_string(c.steps) + " steps at " + std::to_string(size.width);
      const SvgDocument svg = svgExport(graph, size.width, size.height);
      const std::vector<SvgLabel> labels = svgLabels(svg);
      shown += int(labels.size());
      for (size_t i = 0; i < labels.size(); ++i) {
        const SvgLabel& a = labels[i];
        if (a.left < 1 || a.top < 1 || a.right > size.width - 1 || a.bottom > size.height - 1)
          faults += "\n  " + where + ": \"" + a.text + "\" inked on the picture's outer pixels";
        for (size_t j = i + 1; j < labels.size(); ++j) {
          const SvgLabel& b = labels[j];
          if (std::min(a.bottom, b.bottom) <= std::max(a.top, b.top)) continue;
          const double apart = std::max(b.left - a.right, a.left - b.right);
          if (apart < 2 * std::max(a.size, b.size) * 569 / 2048 - 1)
            faults += "\n  " + where + ": \"" + a.text + "\" and \"" + b.text + "\" " +
                      std::to_string(apart) + " px apart on one line";
        }
      }
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
        if (const std::optional<std::vector<Pixel>> ink = labelInk(graph, device, size))
          for (const Pixel& p : *ink)
            if (p.x == 0 || p.y == 0 || p.x == size.width - 1 || p.y == size.height - 1) {
              faults += "\n  " + where + " on " + nameOf(device) + ": a label inked at the picture's side";
              break;
            }
      faults += devicesUnlikeTheSvg(graph, size, labels, "waterfall labels " + where);
      FreeGraphPtr(graph);
    }
  EXPECT_GT(shown, 0);
  EXPECT_EQ(faults, "");
}

// A report server's charts of real data with their values labelled, each laid out on a page of the size in
// its own look (reportServerLook) with its own series colours: `host` names the chart.
GraphPtr reportServerBars(const std::string& host, Size size) {
  static const RGB16 kColours[6] = {{0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232},
                                    {0x5E5E, 0x9E9E, 0x6E6E}, {0xC4C4, 0x5050, 0x4A4A},
                                    {0x8080, 0x6464, 0xA2A2}, {0x3E3E, 0x9B9B, 0xA8A8}};
  const bool profit = host.starts_with("profit"), sales = host.starts_with("sales"),
             units = host == "head count", countries = host == "revenue by country";
  const int series = profit || units ? 1 : sales ? 3 : 6, groups = profit ? 24 : sales ? 6 : units ? 50 : 12;
  const GraphPtr graph = newTable(series, groups);
  reportServerPage(graph, size);
  if (profit) {
    // Twelve months of two years of profit and loss, about a million with cents, every other one a loss.
    static const double kResult[24] = {
        1234567.89,  -987654.32, 456789.05,  -1520000.10, 875432.99,  1999999.99, -250000.50, 640123.45,
        -1100000.00, 300000.01,  1450678.90, -765432.10,  998877.66,  -55443.21,  1320000.75, -1888888.88,
        723456.12,   1050000.00, -333333.33, 1666666.67,  -499999.99, 812345.67,  1177777.77, -90909.09};
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    SetGraphSeriesLabel(graph, 0, "Net result");
    for (int g = 0; g < 24; ++g) {
      SetGraphRowColData(graph, 0, int16_t(g), kResult[g]);
      SetGraphGroupsLabel(graph, int16_t(g),
                          (std::string(kMonths[g % 12]) + " " + std::to_string(2025 + g / 12)).c_str());
    }
    SetGraphTitle(graph, "Monthly profit and loss (EUR)");
  } else if (sales) {
    static const char* const kChannels[3] = {"Online", "In store", "Wholesale"};
    static const double kSales[3][6] = {{12.4, 15.5, 19.2, 24.8, 28.1, 31.7},
                                        {8.4, 9.1, 11.7, 12.3, 12.9, 13.4},
                                        {4.2, 5.0, 4.8, 6.1, 7.3, 7.9}};
    for (int s = 0; s < 3; ++s) {
      SetGraphSeriesLabel(graph, int16_t(s), kChannels[s]);
      for (int g = 0; g < 6; ++g) SetGraphRowColData(graph, int16_t(s), int16_t(g), kSales[s][g]);
    }
    for (int g = 0; g < 6; ++g) SetGraphGroupsLabel(graph, int16_t(g), std::to_string(2021 + g).c_str());
    SetGraphTitle(graph, "Sales by channel (million EUR)");
  } else if (units) {
    // Fifty units named in 30 characters.
    static const char* const kStems[5] = {"Regional Sales Office", "Customer Support Centre",
                                          "Warehouse and Distribution", "Research Laboratory",
                                          "Field Service Team"};
    SetGraphSeriesLabel(graph, 0, "Head count");
    for (int g = 0; g < 50; ++g) {
      std::string name = std::string(kStems[g % 5]) + " " + std::to_string(g + 1);
      name.resize(30, '.');
      SetGraphGroupsLabel(graph, int16_t(g), name.c_str());
      SetGraphRowColData(graph, 0, int16_t(g), 20 + (g * 37 % 480) + 0.5 * (g % 3));
    }
    SetGraphTitle(graph, "Head count by unit");
  } else {
    static const char* const kLines[6] = {"Hardware", "Software", "Services",
                                          "Licences", "Training", "Support"};
    static const char* const kCountries[12] = {"Austria", "Belgium", "Denmark", "Finland",
                                               "France",  "Germany", "Ireland", "Italy",
                                               "Norway",  "Poland",  "Spain",   "Sweden"};
    for (int s = 0; s < 6; ++s) {
      SetGraphSeriesLabel(graph, int16_t(s), kLines[s]);
      for (int g = 0; g < 12; ++g)
        SetGraphRowColData(graph, int16_t(s), int16_t(g), 10 + ((s * 7 + g * 13) % 40) + 0.25 * s);
    }
    for (int g = 0; g < 12; ++g) SetGraphGroupsLabel(graph, int16_t(g), kCountries[g]);
    SetGraphTitle(graph, "Revenue by product line and country (kEUR)");
  }
  CreateRisers(graph, uint16_t(series));
  EXPECT_EQ(ChangeGraphType(graph, units       ? KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE
                                   : countries ? KX_VARIANT_HORIZONTAL_BAR_STACKED
                                               : KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE),
            1);
  reportServerLook(graph, size);
  for (int s = 0; s < series; ++s) {
    const SeriesColorValue colour = {int16_t(s), kColours[s].red, kColours[s].green, kColours[s].blue};
    setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &colour);
  }
  const uint16_t off = 0, labels = countries ? 1 | 4 | 8 : 1, currency = 10, grouped = 6;
  if (profit || units) setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_LEGEND_FLAGS, &off);
  if (profit)
    setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_VALUE_FORMAT_CODE, host == "profit" ? &grouped : &currency);
  if (host == "sales, large fonts") {
    LayoutFontSizes sizes{};
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
    sizes.title = 2400;
    sizes.labels = 1400;
    setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
  }
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &labels);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// The faults of a value label against the bars of the SVG and the lines it keeps off: over a bar that is not
// its own beyond touching it; unless `stacked`, a bar's value with ink past its bar's base, on the axis's
// other side or within a pixel of it ("-250,000" run up from its bar's end across the zero line); ink within
// a pixel of the category axis's line ("-" of "-500,000" on it at the plot's foot); ink above the title's
// foot. A value whose text starts with "-" or "(" is negative.
std::string ownBarFaults(const SvgLabel& label, const std::vector<SvgElement>& bars,
                         const std::vector<AxisLine>& categoryLines, double titleFoot, bool upright,
                         bool stacked, const std::string& where) {
  const std::string named = "\n  " + where + ": \"" + label.text + "\" ";
  std::string faults;
  const bool total = label.object == KX_OBJ_STACK_TOTAL;
  for (const SvgElement& bar : bars) {
    const std::array<double, 4> b = shapeBounds(bar);
    const bool own = !total && bar.group == label.group && bar.series == label.series;
    const auto [x, y] = overlapOf(label, b);
    if (!own && x > kBeyondTouching && y > kBeyondTouching)
      faults += named + "over the bar of series " + std::to_string(bar.series) + ", group " +
                std::to_string(bar.group) + " by " + std::to_string(x) + " x " + std::to_string(y) + " px";
    // A stacked piece stands on the piece before it, which its value may touch.
    if (!own || stacked) continue;
    const bool negative = label.text[0] == '-' || label.text[0] == '(';
    const bool pastTheBase = upright    ? negative ? label.top < b[1] + 1 : label.bottom > b[3] - 1
                             : negative ? label.right > b[2] - 1
                                        : label.left < b[0] + 1;
    if (pastTheBase) faults += named + "across its bar's base, the zero line";
  }
  for (const AxisLine& line : categoryLines) {
    const double from = line.upright ? label.top : label.left, to = line.upright ? label.bottom : label.right;
    const double low = line.upright ? label.left : label.top,
                 high = line.upright ? label.right : label.bottom;
    if (to > line.from && from < line.to && low < line.at + 1 && high > line.at - 1)
      faults += named + "on the category axis's line";
  }
  if (label.top < titleFoot) faults += named + "above the title's foot, in its band";
  return faults;
}

// A report server's bars of real data keep their values on their own bars, alike on every device: profit and
// loss of 24 months in grouped numbers and in currency ("$812,345.67", "($250,000.50)"), sales of three
// channels in six years at the house's fonts and at a title of 24 and labels of 14 points, head counts of 50
// units across, revenue of six lines in twelve countries stacked across with totals, at 320 to 1600 pixels
// wide. At 320 by 240 the SVG alone drew "$812,345.67" turned over the last bars but two, up level with the
// title, where the others left it out: a turned label kept within the page by its level box moved in by each
// device's own length of it. Negative values' labels ran from their bars' ends back up across the zero line,
// at the plot's foot the "-" of "-500,000" stood on the category axis's line, and the sales' "24.8", wider
// than its bar, stood on the next series' bar. Judged by the SVG's ink of each label; the bitmap and cairo
// show the same labels.
TEST(BarLabels, RealDataValuesStandOnTheirOwnBarsAlikeOnEveryDevice) {
  const char* const hosts[] = {"profit",     "profit in currency", "sales", "sales, large fonts",
                               "head count", "revenue by country"};
  std::string faults;
  int shown = 0;
  for (const std::string host : hosts)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = reportServerBars(host, size);
      const std::string where = host + " at " + std::to_string(size.width);
      const SvgDocument svg = svgExport(graph, size.width, size.height);
      const std::vector<SvgLabel> labels = svgLabels(svg);
      const std::vector<SvgElement> bars = svg.shapes({.object = KX_OBJ_BAR});
      std::vector<AxisLine> categoryLines = runsOf(svg, KX_OBJ_CATEGORY_AXIS_LINE);
      InkMeter meter;
      double titleFoot = 0;
      for (const SvgElement& title : svg.texts({.object = KX_OBJ_TITLE}))
        if (const std::vector<LineBox> lines = meter.boxesOf(title); !lines.empty())
          titleFoot = std::max(titleFoot, boundsOf(lines).bottom);
      const bool upright = host != "head count" && host != "revenue by country";
      for (const SvgLabel& label : labels)
        faults +=
            ownBarFaults(label, bars, categoryLines, titleFoot, upright, host == "revenue by country", where);
      shown += int(labels.size());
      faults += devicesUnlikeTheSvg(graph, size, labels, "real data " + where);
      FreeGraphPtr(graph);
    }
  EXPECT_GT(shown, 0);
  EXPECT_EQ(faults, "");
}

// Three regions over four quarters, as the gallery charts them, with each bar's value beyond its end, and
// the same sheet with its regions in the other order and with the middle region the lowest: a value wider
// than its bar that stands beside a taller bar of its group on one side stands flush with its own bar's edge
// on that side, over the shorter bar's air or the gap between the groups, and shows; one between two taller
// bars has no room and gives way; none stands over another bar. The gallery's chart at 480 by 360 showed 5
// of its 12 values and at 320 by 240 4: each of the others, centred on its bar, reached a pixel or two onto
// the taller bar beside it. The same on their side, as a report server draws them on a page of the
// picture's size: five quarters at 320 by 240 showed 4 of their 15 values. Counted in the SVG's texts; the
// bitmap and cairo show the same values.
TEST(BarLabels, ValuesWiderThanTheirBarsStandFlushBesideATallerBar) {
  static const char* const kRegions[] = {"North", "Central", "South"};
  static const char* const kQuarters[] = {"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026", "Q1 2027"};
  static const double kFalling[][GALLERY_MAX_GROUPS] = {
      {42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44}, {21.8, 26.4, 30.1, 36.9}};
  static const double kRising[][GALLERY_MAX_GROUPS] = {
      {21.8, 26.4, 30.1, 36.9}, {35.2, 33.9, 39.4, 44}, {42.5, 48.1, 51.7, 58.3}};
  static const double kValley[][GALLERY_MAX_GROUPS] = {
      {42.5, 48.1, 51.7, 58.3}, {21.8, 26.4, 30.1, 36.9}, {35.2, 33.9, 39.4, 44.6}};
  static const double kFiveQuarters[][GALLERY_MAX_GROUPS] = {
      {42, 48, 51.7, 58.3, 50}, {35.2, 33.9, 39.4, 44, 41}, {21.8, 26.4, 30.1, 36.9, 30}};
  struct Sheet {
    const char* name;
    const double (*values)[GALLERY_MAX_GROUPS];
    int16_t quarters;
    // The values shown at 320 and 480, all at 800: the gallery's sheet and its orders worked by hand, the
    // five quarters counted in the drawings and looked at.
    int flushAt320, flushAt480;
    // The same on their side, counted in the drawings and looked at: at 320 a value between a longer bar
    // and the value of the shorter bar beside it still gives way.
    int sideAt320, sideAt480;
  };
  // In the valley the middle region's values, wider than their bars at 320 and 480, have taller bars on
  // both sides. Rising at 320, the first bar stands 9 pixels off the value axis's line, and its "21.8",
  // 10 pixels wider than the bar by the band it is judged by, moved within its bar's left edge would reach
  // over that line.
  const Sheet sheets[] = {{"falling", kFalling, 4, 12, 12, 9, 12},
                          {"rising", kRising, 4, 11, 12, 9, 12},
                          {"valley", kValley, 4, 8, 8, 10, 12},
                          {"five quarters", kFiveQuarters, 5, 11, 15, 10, 15}};
  const uint16_t valueLabels = 1;
  // As the gallery charts them, on its page scaled to the picture.
  const auto galleryBars = [&](const Sheet& sheet, Size size) {
    const GallerySheet table = {
        "Revenue by region (million EUR)", 3, sheet.quarters, kRegions, kQuarters, sheet.values};
    gallery_width = size.width, gallery_height = size.height;
    const GraphPtr graph = gallery_graph(&table, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
    setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &valueLabels);
    EXPECT_EQ(gallery_lay_out(graph), 0);
    gallery_width = GALLERY_WIDTH, gallery_height = GALLERY_HEIGHT;
    return graph;
  };
  // On their side, as a report server charts them on a page of the picture's size, where the labels keep
  // their pixel size and the bars are thinner than the labels are high.
  const auto reportServerBars = [&](const Sheet& sheet, Size size) {
    const GraphPtr graph = newTable(3, sheet.quarters);
    reportServerPage(graph, size);
    for (int s = 0; s < 3; ++s) {
      SetGraphSeriesLabel(graph, int16_t(s), kRegions[s]);
      for (int g = 0; g < sheet.quarters; ++g)
        SetGraphRowColData(graph, int16_t(s), int16_t(g), sheet.values[s][g]);
    }
    for (int g = 0; g < sheet.quarters; ++g) SetGraphGroupsLabel(graph, int16_t(g), kQuarters[g]);
    SetGraphTitle(graph, "Revenue by region (million EUR)");
    CreateRisers(graph, 3);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE), 1);
    reportServerLook(graph, size);
    setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &valueLabels);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
              E00_OK);
    return graph;
  };
  std::string faults;
  for (const bool upright : {true, false})
    for (const Sheet& sheet : sheets)
      for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
        const GraphPtr graph = upright ? galleryBars(sheet, size) : reportServerBars(sheet, size);
        const int16_t beyondTheEnd = 4;
        setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_DATA_LABEL_PLACEMENT, &beyondTheEnd);
        const std::string where =
            std::string(sheet.name) + (upright ? "" : " on their side") + " at " + std::to_string(size.width);
        const SvgDocument svg = svgExport(graph, size.width, size.height);
        const std::vector<SvgLabel> labels = svgLabels(svg);
        const int expected = size.width == 320   ? upright ? sheet.flushAt320 : sheet.sideAt320
                             : size.width == 480 ? upright ? sheet.flushAt480 : sheet.sideAt480
                                                 : 3 * sheet.quarters;
        if (int(labels.size()) != expected)
          faults += "\n  " + where + ": " + std::to_string(labels.size()) + " values shown, not " +
                    std::to_string(expected);
        const std::vector<SvgElement> bars = svg.shapes({.object = KX_OBJ_BAR});
        const std::vector<AxisLine> categoryLines = runsOf(svg, KX_OBJ_CATEGORY_AXIS_LINE);
        for (const SvgLabel& label : labels) {
          faults += ownBarFaults(label, bars, categoryLines, 0, upright, false, where);
          // Each value stands over its own bar's middle, across the bars.
          for (const SvgElement& bar : bars)
            if (bar.group == label.group && bar.series == label.series) {
              const std::array<double, 4> b = shapeBounds(bar);
              const double middle = upright ? (b[0] + b[2]) / 2 : (b[1] + b[3]) / 2;
              if (upright ? label.left > middle || label.right < middle
                          : label.top > middle || label.bottom < middle)
                faults += "\n  " + where + ": \"" + label.text + "\" off its bar's middle";
            }
        }
        faults += devicesUnlikeTheSvg(graph, size, labels, "flush values " + where);
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// A host's cash bridge of a year in EUR, as the guide's waterfall: 14 steps from the opening balance through
// operating cash to the closing balance, the two subtotals standing alone, the falls highlighted in red, the
// values and the totals labelled in groups of thousands, no legend, in the look of the guide's programs
// (a white page, a gap of 40, lines of 50 units), laid out for a page of the size; upright or across.
GraphPtr cashBridge(Size size, int16_t entry) {
  static const char* const kSteps[14] = {
      "Opening balance", "Product sales",       "Service contracts",   "Cost of materials",
      "Payroll",         "Operating cash flow", "Equipment purchases", "Asset sale",
      "Bank loan drawn", "Loan repayment",      "Interest paid",       "Dividends",
      "Tax paid",        "Closing balance"};
  static const double kCash[14] = {820000, 1945300, 612850,   -1200000, -884120, 1294030, -415600,
                                   238900, 3400000, -1050000, -96340,   -350000, -187455, 2833535};
  const GraphPtr graph = newTable(1, 14);
  SetGraphSeriesLabel(graph, 0, "Cash 2025");
  for (int16_t g = 0; g < 14; ++g) {
    SetGraphRowColData(graph, 0, g, kCash[g]);
    SetGraphGroupsLabel(graph, g, kSteps[g]);
  }
  SetGraphTitle(graph, "Cash bridge 2025 (EUR)");
  CreateRisers(graph, 1);
  makeWaterfall(graph, entry);
  // The guide programs' lines of 50 units.
  reportServerLook(graph, size, 50);
  const uint16_t off = 0, on = 1, connector = 30, labels = 1 | 8, grouped = 5;
  SetWaterFallGroupType(graph, 5, 3);
  SetWaterFallGroupType(graph, 13, 3);
  const SeriesColorValue blue = {0, 0x9D9D, 0xBBBB, 0xE0E0};
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &blue);
  const RGB16 red = {0xE8E8, 0xA0A0, 0x9898}, connectorGrey = {0x6060, 0x6060, 0x6060};
  for (int16_t g = 0; g < 14; ++g) {
    if (kCash[g] >= 0) continue;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BAR, 0, g, KX_ATTR_ITEM_HIGHLIGHT, const_cast<uint16_t*>(&on));
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BAR, 0, g, KX_ATTR_AREA_COLOR, const_cast<RGB16*>(&red));
  }
  setLook(graph, KX_OBJ_CONNECTOR, KX_ATTR_LINE_COLOR, &connectorGrey);
  setLook(graph, KX_OBJ_CONNECTOR, KX_ATTR_LINE_WIDTH, &connector);
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &labels);
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FORMAT_CODE, &grouped);
  setLook(graph, KX_OBJ_BACKGROUND, KX_ATTR_LEGEND_FLAGS, &off);
  reportServerPage(graph, size);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// A waterfall's step value set beyond its step's end stands nearer its own step's end than any other step's
// whose bar it stands over by more than a pixel across: a reader takes a value for the step whose end it
// stands over. The host's cash bridge at 320 by 240 set "350,000", the dividends' value, wider than its short
// step, a third over the step of interest paid before it, whose end stood 2 pixels nearer, where it read as
// interest paid's. Up and across, at 320 to 1600 pixels wide; judged by the SVG's ink of each value against
// the bars, the raster devices showing the same labels.
TEST(BarLabels, WaterfallValuesStandNearerTheirOwnStepsEndThanAnothers) {
  std::string faults;
  for (const int16_t entry : {int16_t{KX_ENTRY_WATERFALL}, int16_t{KX_ENTRY_H_WATERFALL}})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const bool upright = entry == KX_ENTRY_WATERFALL;
      const GraphPtr graph = cashBridge(size, entry);
      const std::string where = std::string(upright ? "up" : "across") + " at " + std::to_string(size.width);
      const SvgDocument svg = svgExport(graph, size.width, size.height);
      const std::vector<SvgLabel> labels = svgLabels(svg);
      const std::vector<SvgElement> bars = svg.shapes({.object = KX_OBJ_BAR});
      int values = 0;
      for (const SvgLabel& label : labels) {
        if (label.object != KX_OBJ_DATA_LABEL) continue;
        ++values;
        // Along the bars: y down the picture upright, x across it on their side; `from` and `to` ink.
        const auto along = [&](const std::array<double, 4>& b) {
          return upright ? std::pair{b[1], b[3]} : std::pair{b[0], b[2]};
        };
        const std::array<double, 4> ink = {label.left, label.top, label.right, label.bottom};
        const auto [inkFrom, inkTo] = along(ink);
        // The gap from the label's ink to a bar's end under it, on the side of the label's own bar.
        std::optional<bool> before;
        double own = 0;
        for (const SvgElement& bar : bars)
          if (bar.group == label.group) {
            const auto [from, to] = along(shapeBounds(bar));
            if (inkTo <= from) before = true, own = from - inkTo;
            if (inkFrom >= to) before = false, own = inkFrom - to;
          }
        if (!before) continue;
        for (const SvgElement& bar : bars) {
          const std::array<double, 4> b = shapeBounds(bar);
          const auto [from, to] = along(b);
          const double across = upright ? std::min(label.right, b[2]) - std::max(label.left, b[0])
                                        : std::min(label.bottom, b[3]) - std::max(label.top, b[1]);
          const bool under = *before ? to > inkTo : from < inkFrom;
          const double gap = *before ? from - inkTo : inkFrom - to;
          if (bar.group != label.group && under && across > 1 && gap <= own - 1)
            faults += "\n  " + where + ": \"" + label.text + "\" " + std::to_string(gap) +
                      " px from the end of step " + std::to_string(bar.group) + ", " + std::to_string(own) +
                      " from its own";
        }
      }
      if (size.width >= 800 && values < 8)
        faults += "\n  " + where + ": " + std::to_string(values) + " values";
      faults += devicesUnlikeTheSvg(graph, size, labels, "cash bridge " + where);
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(faults, "");
}

// The last spring frost of twelve stations in two springs as bars, each a date on a value axis of dates from
// 1 March to 15 June, or the same as amounts, 12.5 a day from 0 to 1,325: the mountain mast's 21 June lies
// past the range, drawn where it falls and cut at the plot's edge (off-scale mode 2), and the harbour's
// 4 March is a bar of four days. Each bar's value is its label, in the axis's pattern.
GraphPtr frostChart(int16_t variant, bool dates, Size size) {
  static const int kFrosts[2][12] = {{304, 329, 322, 409, 421, 414, 0, 517, 508, 611, 331, 412},
                                     {311, 402, 326, 417, 428, 419, 513, 524, 519, 621, 406, 423}};
  // The day number of a day of the spring of 2000, as the date formats count days.
  const auto day = [](int monthDay) {
    static const int kBeforeMonth[7] = {0, 0, 31, 60, 91, 121, 152};
    const int month = monthDay / 100, dayOfMonth = monthDay % 100;
    return 36526.0 + double(kBeforeMonth[month] + dayOfMonth - 1);
  };
  const double first = day(301), last = day(615);
  const GraphPtr graph = newTable(2, 12);
  for (int s = 0; s < 2; ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), s == 0 ? "Spring 2025" : "Spring 2026");
    for (int g = 0; g < 12; ++g)
      if (kFrosts[s][g])
        SetGraphRowColData(graph, int16_t(s), int16_t(g),
                           dates ? day(kFrosts[s][g]) : 12.5 * (day(kFrosts[s][g]) - first));
  }
  inHouseStyle(graph, "Date of the last spring frost by station", "Station ", 2, 12, variant, size);
  AdvFormatStruct format;
  InitAdvFormat(&format, 1033);
  if (dates) {
    format.category = KX_FORMAT_DATE;
    std::snprintf(format.datePattern, sizeof format.datePattern, "%s", "d MMM");
  } else {
    format.category = KX_FORMAT_NUMBER;
    format.grouping = 3;
    format.decimals = 0;
  }
  const RangeValue range = {1, {0, 0, 0}, dates ? first : 0.0, dates ? last : 12.5 * (last - first)};
  const uint16_t clipped = 2;
  for (const auto& [attribute, value] :
       std::initializer_list<std::pair<uint16_t, const void*>>{{KX_ATTR_Y1_LABEL_FORMAT, &format},
                                                               {KX_ATTR_DATA_LABEL_FORMAT, &format},
                                                               {KX_ATTR_Y1_RANGE, &range},
                                                               {KX_ATTR_Y1_OFF_SCALE_MODE, &clipped}})
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attribute,
                           const_cast<void*>(value)),
              1);
  setLabels(graph, 1);
  EXPECT_EQ(
      ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
      E00_OK);
  return graph;
}

// The rectangle that the SVG clips the bars and their labels to, in pixels: the plot's.
std::optional<InkBounds> plotClip(const SvgDocument& svg) {
  const std::vector<SvgElement>& all = svg.elements();
  for (size_t k = 0; k + 1 < all.size(); ++k)
    if (all[k].name == "clipPath" && all[k + 1].name == "rect") {
      const SvgElement& r = all[k + 1];
      return InkBounds{r.number("x"), r.number("y"), r.number("x") + r.number("width"),
                       r.number("y") + r.number("height")};
    }
  return std::nullopt;
}

// The pixels that the chart's labels change on the device, on the page, smoothed on the bitmap: each with
// the pixel it covers, as the chart drawn without labels shows it there.
struct Inked {
  int x, y;
  Argb ink, under;
};
std::vector<Inked> inkOnPage(GraphPtr graph, PictureDevice device, Size size, PageGround ground) {
  const Image labelled = devicePicture(graph, device, size.width, size.height, true, true, ground);
  setLabels(graph, 0);
  const Image bare = devicePicture(graph, device, size.width, size.height, true, true, ground);
  setLabels(graph, 1);
  std::vector<Inked> ink;
  if (bare.pixels.empty() || labelled.pixels.empty()) return ink;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      if (bare.at(x, y) != labelled.at(x, y)) ink.push_back({x, y, labelled.at(x, y), bare.at(x, y)});
  return ink;
}

constexpr Size kFrostSizes[] = {{320, 240}, {800, 600}, {1600, 1200}};

// Every bar variant that sets its values in or beside its bars, up and on their side, with a value past the
// range cut at the plot's edge, on every device at three sizes, on an opaque and a clear page: no label
// stands cut by the plot's edge, reading as another value ("21" of "21 Jun", "1,2" of "1,250"). In the SVG
// each label's ink lies within the plot's clip; on the raster devices no label inks the pixels on the clip's
// edge, where a cut label's strokes end.
TEST(BarLabels, ValuesCutAtThePlotsEdgeStandWholeOrGiveWay) {
  const struct {
    const char* name;
    int16_t variant;
  } variants[] = {{"on their side", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE},
                  {"stacked on their side", KX_VARIANT_HORIZONTAL_BAR_STACKED},
                  {"percent on their side", KX_VARIANT_HORIZONTAL_BAR_PERCENT},
                  {"upright", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE},
                  {"stacked upright", KX_VARIANT_VERTICAL_BAR_STACKED},
                  {"percent upright", KX_VARIANT_VERTICAL_BAR_PERCENT}};
  std::string faults;
  for (const auto& variant : variants)
    for (const bool dates : {true, false})
      for (const Size size : kFrostSizes) {
        const GraphPtr graph = frostChart(variant.variant, dates, size);
        const std::string where = std::string(variant.name) + (dates ? ", dates" : ", amounts") + " at " +
                                  std::to_string(size.width) + "x" + std::to_string(size.height);
        const SvgDocument svg = svgExport(graph, size.width, size.height);
        const std::optional<InkBounds> clip = plotClip(svg);
        if (!clip) {
          faults += "\n  " + where + ": no clip";
          FreeGraphPtr(graph);
          continue;
        }
        for (const SvgLabel& label : svgLabels(svg))
          if (label.left < clip->left - 0.01 || label.right > clip->right + 0.01 ||
              label.top < clip->top - 0.01 || label.bottom > clip->bottom + 0.01)
            faults += "\n  " + where + ", SVG: \"" + label.text + "\" cut at the plot's edge";
        const int edges[4] = {int(std::floor(clip->left)), int(std::floor(clip->top)),
                              int(std::ceil(clip->right)) - 1, int(std::ceil(clip->bottom)) - 1};
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
          for (const PageGround ground : kPageGrounds) {
            int cut = 0;
            for (const Inked& p : inkOnPage(graph, device, size, ground))
              if (p.x == edges[0] || p.x == edges[2] || p.y == edges[1] || p.y == edges[3]) ++cut;
            if (cut > 0)
              faults += "\n  " + where + ", " + nameOf(device) + " on " + pageName(ground) + ": " +
                        std::to_string(cut) + " pixels of labels on the plot's edge";
          }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// The luminance of a pixel, 0 to 255, its colour weighted by its opacity over white.
double luminance(Argb pixel) {
  const double alpha = (pixel >> 24) / 255.0;
  const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) * alpha + 255 * (1 - alpha); };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

// Bars on their side side by side whose values, at the three sizes, are longer than the shortest bars: each
// value stands wholly within its bar or wholly beyond the bar's end, never from inside over its end (in the
// SVG), and where its ink covers its bar it reads on it: somewhere within the bar its ink differs from the
// bar by at least half the range of light (on the raster devices, on an opaque and a clear page). "4 Mar" on
// a bar of four days started on the dark-blue bar, its "4" black on it.
TEST(BarLabels, ValuesLongerThanTheirBarsOnTheirSideStandBeyondTheirEnds) {
  std::string faults;
  for (const bool dates : {true, false})
    for (const Size size : kFrostSizes) {
      const GraphPtr graph = frostChart(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, dates, size);
      const std::string where = std::string(dates ? "dates" : "amounts") + " at " +
                                std::to_string(size.width) + "x" + std::to_string(size.height);
      const SvgDocument svg = svgExport(graph, size.width, size.height);
      std::map<std::pair<int, int>, InkBounds> bars;
      for (const SvgElement& bar : svg.shapes({.object = KX_OBJ_BAR}))
        if (bar.name == "rect")
          bars[{bar.series, bar.group}] = {bar.number("x"), bar.number("y"),
                                           bar.number("x") + bar.number("width"),
                                           bar.number("y") + bar.number("height")};
      const std::vector<SvgLabel> labels = svgLabels(svg);
      for (const SvgLabel& label : labels) {
        const auto bar = bars.find({label.series, label.group});
        if (bar == bars.end()) continue;
        const bool within = label.left >= bar->second.left && label.right <= bar->second.right;
        const bool beyond = label.left >= bar->second.right;
        if (!within && !beyond) faults += "\n  " + where + ": \"" + label.text + "\" runs over its bar's end";
      }
      if (labels.empty()) faults += "\n  " + where + ": no labels";
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
        for (const PageGround ground : kPageGrounds) {
          const std::vector<Inked> ink = inkOnPage(graph, device, size, ground);
          for (const SvgLabel& label : labels) {
            const auto bar = bars.find({label.series, label.group});
            if (bar == bars.end()) continue;
            const InkBounds& b = bar->second;
            double most = -1;
            for (const Inked& p : ink)
              if (near(label, p.x, p.y, 0) && p.x >= b.left + 1 && p.x + 1 <= b.right - 1 &&
                  p.y >= b.top + 1 && p.y + 1 <= b.bottom - 1)
                most = std::max(most, std::abs(luminance(p.ink) - luminance(p.under)));
            if (most >= 0 && most < 128)
              faults += "\n  " + where + ", " + nameOf(device) + " on " + pageName(ground) + ": \"" +
                        label.text + "\" does not read on its bar (" + std::to_string(int(most)) + ")";
          }
        }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace kx::test
