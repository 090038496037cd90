// Texts cut short to their room, as hosts with real data meet them: a cut never falls within a number,
// which would then read as another number, and never leaves the cut mark alone, which says nothing, on any
// device.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "draw/env.h"
#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"
#include "support/svg_document.h"
#include "support/svg_ink.h"

extern "C" {
#include "gallery.h"
}

namespace kx::test {
namespace {

struct Drawn {
  int object;
  std::string text;
  int series = 0, group = 0;
};

// Stands in for the device's two text procedures while it lives, writing down each text drawn.
class DrawnTexts {
 public:
  explicit DrawnTexts(DrawEnv* env) : env_(env), original_(env->drawProcs) {
    procs_ = *original_;
    procs_.drawLabel = drawLabel;
    procs_.drawPara = drawPara;
    env->drawProcs = &procs_;
    recording_ = this;
  }
  ~DrawnTexts() {
    env_->drawProcs = original_;
    recording_ = nullptr;
  }
  DrawnTexts(const DrawnTexts&) = delete;
  DrawnTexts& operator=(const DrawnTexts&) = delete;

  std::vector<Drawn> texts;

 private:
  static KxResult drawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                            uint16_t object, int16_t series, int16_t group, void* extra, uint16_t extraSize) {
    if (text && *text) recording_->texts.push_back({object, text, series, group});
    return recording_->original_->drawLabel(env, font, box, text, object, series, group, extra, extraSize);
  }
  static KxResult drawPara(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* line,
                           const Box* box, const char* text, uint16_t object, int16_t series, int16_t group,
                           const void* extra, uint16_t extraSize) {
    if (text && *text) recording_->texts.push_back({object, text, series, group});
    return recording_->original_->drawPara(env, font, area, line, box, text, object, series, group, extra,
                                           extraSize);
  }

  static inline DrawnTexts* recording_ = nullptr;
  DrawEnv* env_;
  const DeviceProcs* original_;
  DeviceProcs procs_{};
};

// The texts that the device draws of the graph at the size: on the raster devices as handed to the device,
// in the SVG as written, a line of a broken text apart.
std::vector<Drawn> textsDrawn(GraphPtr graph, int width, int height, PictureDevice kind) {
  DrawEnv* device = kx_AllocDevice(kind == PictureDevice::bitmap  ? KX_DEVICE_BITMAP
                                   : kind == PictureDevice::cairo ? KX_DEVICE_CAIRO
                                                                  : KX_DEVICE_SVG);
  EXPECT_NE(device, nullptr);
  if (!device) return {};
  EXPECT_EQ(kx_SetSize(device, uint16_t(width), uint16_t(height)), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(device, kind == PictureDevice::svg ? KX_OUTPUT_SVG : KX_OUTPUT_BMP), E00_OK);
  std::vector<Drawn> texts;
  void* buffer = nullptr;
  uint32_t bytes = 0;
  if (kind == PictureDevice::svg) {
    EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &bytes), E00_OK);
    for (const SvgElement& text :
         SvgDocument(std::string(static_cast<const char*>(buffer), buffer ? bytes : 0)).texts())
      texts.push_back({text.object, text.text, text.series, text.group});
  } else {
    EXPECT_EQ(kx_DrawBegin(device), E00_OK);
    {
      const DrawnTexts recorder(device);
      EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &bytes), E00_OK);
      texts = recorder.texts;
    }
    kx_DrawEnd(device);
  }
  if (buffer) kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  return texts;
}

// The texts drawn, the lines of one text that the SVG writes apart joined as the raster devices hand them
// over: a radar's "Depot" over "12 ...", cut from "Depot 12 (1,200 sq m)", read as "12 ..." alone.
std::vector<Drawn> wholeTextsDrawn(GraphPtr graph, int width, int height, PictureDevice kind) {
  std::vector<Drawn> texts;
  for (Drawn& d : textsDrawn(graph, width, height, kind)) {
    const bool sameText = kind == PictureDevice::svg && !texts.empty() && texts.back().object == d.object &&
                          texts.back().series == d.series && texts.back().group == d.group;
    if (sameText)
      texts.back().text += "\n" + d.text;
    else
      texts.push_back(std::move(d));
  }
  return texts;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What a drawn text that is cut within a number of its whole says.
std::string cutsTheNumber(const std::string& drawn, const std::string& whole) {
  return "\"" + drawn + "\" cuts the number of \"" + whole + "\"";
}

// What a drawn text that keeps the bracket or sign of a number that it cuts away says.
std::string keepsASign(const std::string& drawn, const std::string& whole) {
  return "\"" + drawn + "\" keeps a sign of the number that it cuts from \"" + whole + "\"";
}

// Why a drawn text misreads the whole text it may be cut from; empty where it does not. A text ended with
// "..." must keep a letter or digit, the mark must not follow a digit straight on, where it reads as more of
// the number ("of 1234567890.12..."), and its kept start must not end within a number of the whole: a digit,
// or a point or separator between digits, followed in the whole by more of the number, nor in a bracket or
// sign that stands against a number left out ("Road freight (..."). A text not found in
// the wholes is judged only by its mark (a value, a scale's label, a shape's lines).
std::string misreading(const std::string& drawn, const std::vector<std::string>& wholes) {
  if (!drawn.ends_with("...")) return "";
  const std::string kept = drawn.substr(0, drawn.size() - 3);
  if (std::ranges::none_of(kept, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
    return "\"" + drawn + "\" says nothing";
  if (isDigit(kept.back())) return "\"" + drawn + "\" reads as a number that goes on";
  // The blank that sets the mark apart from a number is no part of the kept start: "Freight 1 ..." of
  // "Freight 1,250 t" cuts the number.
  std::string start = kept;
  while (start.ends_with(' ')) start.pop_back();
  for (const std::string& whole : wholes) {
    const size_t at = whole.find(start);
    if (at == std::string::npos || at + start.size() >= whole.size()) continue;
    const size_t end = at + start.size();
    const char last = whole[end - 1], next = whole[end];
    const bool lastInNumber =
        isDigit(last) || ((last == '.' || last == ',') && end >= 2 && isDigit(whole[end - 2]));
    const bool nextInNumber =
        isDigit(next) || ((next == '.' || next == ',') && end + 1 < whole.size() && isDigit(whole[end + 1]));
    if (lastInNumber && nextInNumber) return cutsTheNumber(drawn, whole);
    // A bracket or a sign that the number it stands against has left ("Road freight (...").
    if (std::ispunct(static_cast<unsigned char>(last)) && !lastInNumber && isDigit(next))
      return keepsASign(drawn, whole);
  }
  return "";
}

// The graph of the variant with the host's names and values, laid out at the size.
GraphPtr hostChart(int16_t variant, const std::vector<std::string>& seriesNames,
                   const std::vector<std::string>& groupNames, int width, int height,
                   const std::vector<std::vector<std::string>>& cellTexts = {},
                   const std::vector<std::vector<double>>& values = {}) {
  const GraphPtr graph = graphOfSize(int16_t(seriesNames.size()), int16_t(groupNames.size()));
  for (size_t s = 0; s < seriesNames.size(); ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), seriesNames[s].c_str());
    for (size_t g = 0; g < groupNames.size(); ++g) {
      SetGraphRowColData(
          graph, int16_t(s), int16_t(g),
          s < values.size() ? values[s][g] : 1e9 * (0.8 + 0.13 * double(s) + 0.07 * double(g)) + 0.45);
      if (s < cellTexts.size() && g < cellTexts[s].size())
        SetGraphRowColString(graph, int16_t(s), int16_t(g), cellTexts[s][g].c_str());
    }
  }
  for (size_t g = 0; g < groupNames.size(); ++g)
    SetGraphGroupsLabel(graph, int16_t(g), groupNames[g].c_str());
  CreateRisers(graph, uint16_t(seriesNames.size()));
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  EXPECT_EQ(gallery_lay_out_at(graph, width, height, 0), 0);
  return graph;
}

// A table of money sent as the host wrote it, "$8,000.00" and "(8,000.00)" for a loss, in twelve columns: a
// value that its cell does not hold shows whole or as marks, never "$..." nor "(...", which say nothing, nor
// cut to its first digits; at 320 by 240 every cell of the kind read "$..." or "(...".
TEST(CutTexts, TableValuesWithASymbolInFrontShowWholeOrAsMarks) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::vector<std::string> names = {"Northern Europe holding GmbH", "Iberia distribution S.L.",
                                          "Benelux logistics B.V."};
  std::vector<std::vector<std::string>> money(names.size());
  for (size_t s = 0; s < names.size(); ++s)
    for (size_t g = 0; g < months.size(); ++g) {
      char text[64];
      const double amount = 8000.0 + 1300.0 * double(s) + 700.0 * double(g);
      std::snprintf(text, sizeof text, g % 3 == 1 ? "(%.0f,%03.0f.00)" : "$%.0f,%03.0f.00",
                    std::floor(amount / 1000), std::fmod(amount, 1000));
      money[s].push_back(text);
    }
  for (const auto& [width, height] : {std::pair{320, 240}, std::pair{480, 360}, std::pair{800, 600}}) {
    const GraphPtr graph = hostChart(KX_VARIANT_TABLE, names, months, width, height, money);
    for (const PictureDevice device : kPictureDevices) {
      const std::string at = std::string(nameOf(device)) + " at " + std::to_string(width) + ": ";
      int cells = 0;
      for (const Drawn& d : textsDrawn(graph, width, height, device)) {
        if (d.object != KX_OBJ_TABLE_CELL_TEXT) {
          EXPECT_EQ(misreading(d.text, names), "") << at;
          continue;
        }
        ++cells;
        const bool whole = std::ranges::any_of(
            money, [&](const auto& row) { return std::ranges::find(row, d.text) != row.end(); });
        const bool marks = std::ranges::all_of(d.text, [](char c) { return c == '#'; });
        EXPECT_TRUE(whole || marks) << at << "\"" << d.text << "\"";
      }
      EXPECT_GT(cells, 0) << at;
    }
    FreeGraphPtr(graph);
  }
}

// A number as the general format writes it in English of the United States: rounded to two decimals, with
// no trailing zeros and no point after the last digit.
std::string generalForm(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string written = text;
  while (written.ends_with('0')) written.pop_back();
  if (written.ends_with('.')) written.pop_back();
  return written;
}

// The host's results by region as a table chart, its rows in stripes of two looks, one row each, laid out
// at the size.
GraphPtr resultsTable(const std::vector<std::string>& regions, const std::vector<std::string>& heads,
                      const std::vector<std::vector<double>>& values, int width, int height) {
  const GraphPtr graph = hostChart(KX_VARIANT_TABLE, regions, heads, width, height, {}, values);
  const int16_t stripes[5] = {1, 0, 1, 2, 0};
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_TABLE_STRIPES,
                         const_cast<int16_t*>(stripes)),
            1);
  EXPECT_EQ(gallery_lay_out_at(graph, width, height, 0), 0);
  return graph;
}

// Hosts' results by region under headers of about 30 characters: a value shows as marks only where its cell
// cannot hold it, by one rule for every cell on every device, so that values of one length show alike
// whatever width their columns got. The columns are shared out by the lengths of their headers.
// - Four regions at 320: the columns stand 45 or 46 pixels wide and an 8-character value at 6 points takes
//   about 33 pixels: "17690.25" and "12007.75" read "#####" in the 45-pixel columns, their margins holding 33
//   pixels, while "27400.25" of the same digits' width showed whole beside them. A total of ten digits and
//   cents (13 characters, about 54 pixels) below them cannot stand in any column at 320, and shows as marks.
// - Eight regions by six measures at 320: under headers of 30 characters the columns stand 43 pixels wide,
//   under two of 29 characters 41; a 9-character value at 6 points takes 38 pixels, "307100.69" read "#####"
//   in the narrower columns while "647823.53" showed whole beside them. Each column holds its values with
//   more than a pixel free at either edge, a space of the font between the values of two columns.
TEST(CutTexts, TableValuesOfOneLengthShowAlikeWhateverTheirColumn) {
  struct Case {
    std::vector<std::string> heads, regions;
    std::vector<std::vector<double>> values;
    std::vector<std::pair<int, int>> sizes;
    int markedRow;  // the row that shows marks at 320 by 240, or -1
  };
  const std::vector<std::string> heads = {"Net revenue before discounts",  "Discounts and rebates granted",
                                          "Cost of goods sold, all sites", "Gross margin after logistics",
                                          "Operating expenses, excl. R&D", "Operating profit before tax"};
  const std::vector<std::vector<double>> fourRegions = {
      {48210.5, 3120.0, 27400.25, 17690.25, 9980.0, 7710.25},
      {39115.0, 2210.5, 22804.0, 14100.5, 8842.75, 5257.75},
      {27560.0, 1805.0, 16211.5, 9543.5, 6120.0, 3423.5},
      {12007.75, 640.0, 7410.0, 3957.75, 2980.5, 977.25}};
  std::vector<std::vector<double>> withTotals = fourRegions;
  withTotals.push_back(
      {1014112001.18, 1004112002.37, 1024112003.05, 1034112004.61, 1044112005.49, 1054112006.93});
  const std::vector<std::vector<double>> eightRegions = {
      {650383.49, 505362.04, 920718.87, 988288.67, 112037.9, 915755.98},
      {647823.53, 983194.44, 967268.32, 353184.45, 307100.69, 508681.17},
      {654055.76, 37175.98, 377622.33, 724143.15, 690569.51, 978051.23},
      {767180.0, 465919.09, 731409.28, 506570.07, 213492.84, 484524.84},
      {976495.62, 266241.98, 997402.39, 209051.06, 541273.41, 638560.95},
      {642001.91, 270037.41, 549607.94, 541585.32, 334028.4, 888476.2},
      {920744.21, 705758.99, 792278.49, 918639.5, 228138.93, 733740.87},
      {93568.1, 130941.66, 789883.4, 30112.93, 244785.7, 142097.11}};
  const std::vector<std::pair<int, int>> small = {{320, 240}, {800, 600}},
                                         every = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
  const std::vector<Case> cases = {
      {heads, {"North", "Central", "South", "Export"}, fourRegions, small, -1},
      {heads, {"North", "Central", "South", "Export", "Group, consolidated"}, withTotals, small, 4},
      {{"Net revenue after returns, EUR", "Cost of goods sold, total, EUR", "Gross margin before rebates EU",
        "Marketing spend incl. agencies", "Operating profit after levies", "Cash at period end, all banks"},
       {"North America", "South America", "Western Europe", "Eastern Europe", "Middle East", "Africa",
        "South Asia", "East Asia Pacific"},
       eightRegions,
       every,
       -1}};
  for (const Case& c : cases)
    for (const auto& [width, height] : c.sizes) {
      const GraphPtr graph = resultsTable(c.regions, c.heads, c.values, width, height);
      std::vector<std::string> first;
      for (const PictureDevice device : kPictureDevices) {
        const std::string at = std::string(nameOf(device)) + " at " + std::to_string(width) + ", " +
                               std::to_string(c.regions.size()) + " rows: ";
        std::vector<std::string> cells;
        for (const Drawn& d : textsDrawn(graph, width, height, device)) {
          if (d.object != KX_OBJ_TABLE_CELL_TEXT) continue;
          cells.push_back(d.text);
          ASSERT_TRUE(d.series >= 0 && size_t(d.series) < c.values.size() && d.group >= 0 &&
                      size_t(d.group) < c.heads.size())
              << at << "\"" << d.text << "\"";
          const std::string whole = generalForm(c.values[size_t(d.series)][size_t(d.group)]);
          if (d.series == c.markedRow && width == 320)
            EXPECT_TRUE(std::ranges::all_of(d.text, [](char ch) { return ch == '#'; }) && !d.text.empty())
                << at << "\"" << d.text << "\" for " << whole;
          else
            EXPECT_EQ(d.text, whole) << at << "cell " << d.series << ", " << d.group;
        }
        EXPECT_EQ(cells.size(), c.values.size() * c.heads.size()) << at << "cells drawn";
        if (first.empty()) first = cells;
        EXPECT_EQ(cells, first) << at << "the cells read otherwise than on the "
                                << nameOf(kPictureDevices[0]);
      }
      FreeGraphPtr(graph);
    }
}

// The host's results by region under headers of about 30 characters, at 320 by 240, 800 by 600 and 1600 by
// 1200: every region's name stands whole beside its row, and no two column headers read alike. The columns
// were shared out by the lengths of their longest texts, the headers': the column of names took 11 pixels at
// 320 and showed none of them, and at 800 it read "No...", "Ce...", beside columns with room to spare; at 320
// "Operating expenses, excl. R&D" and "Operating profit before tax" both read "Opera...".
TEST(CutTexts, TableRowNamesAndHeadersShowWhereTheTableHasRoom) {
  const std::vector<std::string> heads = {"Net revenue before discounts",  "Discounts and rebates granted",
                                          "Cost of goods sold, all sites", "Gross margin after logistics",
                                          "Operating expenses, excl. R&D", "Operating profit before tax"};
  const std::vector<std::string> regions = {"North", "Central", "South", "Export"};
  const std::vector<std::vector<double>> values = {{48210.5, 3120.0, 27400.25, 17690.25, 9980.0, 7710.25},
                                                   {39115.0, 2210.5, 22804.0, 14100.5, 8842.75, 5257.75},
                                                   {27560.0, 1805.0, 16211.5, 9543.5, 6120.0, 3423.5},
                                                   {12007.75, 640.0, 7410.0, 3957.75, 2980.5, 977.25}};
  for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}, std::pair{1600, 1200}}) {
    const GraphPtr graph = resultsTable(regions, heads, values, width, height);
    for (const PictureDevice device : kPictureDevices) {
      const std::string at = std::string(nameOf(device)) + " at " + std::to_string(width) + ": ";
      std::vector<std::string> names, headers(heads.size());
      for (const Drawn& d : textsDrawn(graph, width, height, device)) {
        if (d.object == KX_OBJ_TABLE_SERIES_LABEL) names.push_back(d.text);
        // A header broken over lines: the SVG writes each line apart, the raster devices are handed them
        // joined by line feeds.
        if (d.object == KX_OBJ_TABLE_GROUP_LABEL && d.group >= 0 && size_t(d.group) < heads.size()) {
          std::string& header = headers[size_t(d.group)];
          header += (header.empty() ? "" : " ") + d.text;
          std::ranges::replace(header, '\n', ' ');
        }
      }
      EXPECT_EQ(names, regions) << at << "the row names";
      for (size_t g = 0; g < headers.size(); ++g) {
        EXPECT_FALSE(headers[g].empty()) << at << "no header over \"" << heads[g] << "\"";
        for (size_t other = 0; other < g; ++other)
          EXPECT_NE(headers[g], headers[other]) << at << "two headers read alike";
      }
    }
    FreeGraphPtr(graph);
  }
}

// What a table chart shows of its row names and of its column headers, read from the texts that the device
// draws: a header broken over lines with its lines joined by blanks.
struct TableHeads {
  std::vector<std::string> names, headers;
};
TableHeads tableHeadsDrawn(GraphPtr graph, int width, int height, PictureDevice device, size_t columns) {
  TableHeads shown{{}, std::vector<std::string>(columns)};
  for (const Drawn& d : textsDrawn(graph, width, height, device)) {
    if (d.object == KX_OBJ_TABLE_SERIES_LABEL) shown.names.push_back(d.text);
    // The SVG writes each line of a broken header apart, the raster devices are handed them joined by line
    // feeds.
    if (d.object == KX_OBJ_TABLE_GROUP_LABEL && d.group >= 0 && size_t(d.group) < columns) {
      std::string& header = shown.headers[size_t(d.group)];
      header += (header.empty() ? "" : " ") + d.text;
      std::ranges::replace(header, '\n', ' ');
    }
  }
  return shown;
}

// The widths, in pixels, of a table chart's columns as its SVG fills them, the column of row names first
// (filled by the host) and then each data column, a cell of the first row each.
std::vector<double> tableColumnWidths(GraphPtr graph, int width, int height) {
  const SvgDocument svg = svgExport(graph, width, height);
  std::vector<double> lefts;
  double right = 0;
  for (const SvgIds& ids : {SvgIds{KX_OBJ_TABLE_SERIES_HEADER, {}, {}}, SvgIds{KX_OBJ_TABLE_CELL, 0, {}}})
    for (const SvgElement& rect : svg.shapes(ids)) {
      lefts.push_back(rect.number("x"));
      // Each fill reaches a pixel into the next, so that no seam shows between them.
      right = rect.number("x") + rect.number("width") - 1;
    }
  std::vector<double> widths;
  for (size_t i = 0; i < lefts.size(); ++i)
    widths.push_back((i + 1 < lefts.size() ? lefts[i + 1] : right) - lefts[i]);
  return widths;
}

// Row names of about a dozen letters under headers of 30 characters, three-digit values. A column of row
// names is widened, taking width from the headers, only where its names would not read: where one shows
// fewer than its first four letters, or two show alike. Eight regions at 480 by 360 read "Sout..." for both
// "South America" and "South Asia" and "East..." for both "Eastern Europe" and "East Asia Pacific" on every
// device, their rows not to be told apart. Where the names read, as the eight do at 800 and 1600 and four
// whose names start apart ("Scan...", "Bene...", "Iber...", "Balt...") do at 480 and 800, the columns keep
// the shares that the lengths of their texts give, and the headers their room.
TEST(CutTexts, TableRowNamesReadApartAndWidenTheirColumnOnlyForThat) {
  const std::vector<std::string> heads = {"Net revenue after returns, EUR", "Cost of goods sold, total, EUR",
                                          "Gross margin before rebates EU", "Marketing spend incl. agencies",
                                          "Operating profit after levies",  "Cash at period end, all banks"};
  struct Case {
    std::vector<std::string> regions;
    std::vector<int> widths;
    bool sharesKept;  // the names read in the shares that the texts' lengths give
  };
  const std::vector<Case> cases = {
      {{"North America", "South America", "Western Europe", "Eastern Europe", "Middle East", "Africa",
        "South Asia", "East Asia Pacific"},
       {320, 480},
       false},
      {{"North America", "South America", "Western Europe", "Eastern Europe", "Middle East", "Africa",
        "South Asia", "East Asia Pacific"},
       {800, 1600},
       true},
      {{"Scandinavia", "Benelux countries", "Iberian peninsula", "Baltic states"}, {480, 800}, true}};
  for (const Case& c : cases)
    for (const int width : c.widths) {
      const int height = width * 3 / 4;
      std::vector<std::vector<double>> values(c.regions.size());
      for (size_t s = 0; s < values.size(); ++s)
        for (size_t g = 0; g < heads.size(); ++g)
          values[s].push_back(double(100 + (s * 337 + g * 211) % 900));
      const GraphPtr graph = resultsTable(c.regions, heads, values, width, height);
      // The column of names filled, so that the SVG shows its width.
      const RGB16 grey = {0xC0C0, 0xC0C0, 0xC0C0};
      ASSERT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_TABLE_SERIES_HEADER, KX_ALL, KX_ALL,
                             KX_ATTR_AREA_COLOR, const_cast<RGB16*>(&grey)),
                1);
      for (const PictureDevice device : kPictureDevices) {
        const std::string at = std::string(nameOf(device)) + " at " + std::to_string(width) + ": ";
        const TableHeads shown = tableHeadsDrawn(graph, width, height, device, heads.size());
        ASSERT_EQ(shown.names.size(), c.regions.size()) << at << "row names drawn";
        for (size_t a = 0; a < shown.names.size(); ++a)
          for (size_t b = 0; b < a; ++b)
            EXPECT_NE(shown.names[a], shown.names[b])
                << at << "\"" << c.regions[a] << "\" and \"" << c.regions[b] << "\" read alike";
      }
      if (c.sharesKept) {
        // Each column's share of the table's width is as the length of its longest text: the name's, or
        // the header's over three-digit values.
        const std::vector<double> widths = tableColumnWidths(graph, width, height);
        ASSERT_EQ(widths.size(), heads.size() + 1) << "at " << width;
        std::vector<double> lengths = {0};
        for (const std::string& name : c.regions) lengths[0] = std::max(lengths[0], double(name.size()));
        for (const std::string& head : heads) lengths.push_back(double(std::max<size_t>(head.size(), 3)));
        const double table = std::accumulate(widths.begin(), widths.end(), 0.0),
                     letters = std::accumulate(lengths.begin(), lengths.end(), 0.0);
        for (size_t column = 0; column < widths.size(); ++column)
          EXPECT_NEAR(widths[column], table * lengths[column] / letters, 1.5)
              << "at " << width << ": column " << column << " of a table " << table << " pixels wide";
      }
      FreeGraphPtr(graph);
    }
}

// About a billion a month kept to the cent, a row a region.
std::vector<std::vector<double>> monthlyEuros(int months, double scale) {
  std::vector<std::vector<double>> rows(3);
  for (int s = 0; s < 3; ++s)
    for (int g = 0; g < months; ++g)
      rows[size_t(s)].push_back(
          (1e9 + 1e8 * std::sin(0.7 * (s * 12 + g) + 3) + 0.01 * ((s * 12 + g) * 137 % 100) + 0.37) / scale);
  return rows;
}

// The ways that the guide gives a host whose values do not fit their cells at 6 points: values written or
// sent in millions, fewer columns, a larger page; and values short enough for their cells as they stand.
// Where it says they read, every data cell on every device shows its number whole: a table chart's cell its
// value, a box plot's statistics table the count, mean and spread of the five numbers of its box (worked out
// here from the values sent).
TEST(CutTexts, TableValuesReadWholeInTheWaysTheGuideGives) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::vector<std::string> regions = {"North", "Central", "South"};
  const std::vector<std::string> parts = {"Minimum", "First quartile", "Median", "Third quartile", "Maximum"};
  const auto hinges = [](int boxes, double scale) {
    std::vector<std::vector<double>> rows(5);
    for (int s = 0; s < 5; ++s)
      for (int g = 0; g < boxes; ++g)
        rows[size_t(s)].push_back((9e8 + 5e7 * s + 1.3e7 * g + 0.25 * s + 0.11) / scale);
    return rows;
  };
  struct Case {
    const char* name;
    int16_t variant;
    std::vector<std::vector<double>> values;
    std::vector<int> widths;
    uint8_t format = 0;  // the cells' own format code: 35 whole millions, 36 millions with two decimals
    std::vector<std::string> groupNames = {};  // the months where empty
  };
  // A host's commute times by bus route, in minutes to a tenth and a twentieth: thirty boxes whose means and
  // spreads take four or five characters. At 800 by 600 the spreads of five characters ("41.65") and every
  // mean read "###" beside those of four ("27.8") on every device, though each cell holds five characters.
  std::vector<std::vector<double>> commutes(5);
  std::vector<std::string> routes;
  for (int g = 0; g < 30; ++g) {
    const double middle = 40 + 20 * std::fabs(std::sin(1.7 * g + 0.3)),
                 spread = 5 + 10 * std::fabs(std::cos(2.3 * g + 1.1));
    const double factors[5] = {-2.2, -0.8, 0, 1, 2.5};
    for (size_t s = 0; s < 5; ++s)
      commutes[s].push_back(std::floor((middle + factors[s] * spread) * 10) / 10 + 0.05);
    routes.push_back((g < 9 ? "Route 0" : "Route ") + std::to_string(g + 1));
  }
  const Case cases[] = {
      {"a year written in whole millions", KX_VARIANT_TABLE, monthlyEuros(12, 1), {640, 800, 1600}, 35},
      {"a year written in millions", KX_VARIANT_TABLE, monthlyEuros(12, 1), {800, 1600}, 36},
      {"a year in euros", KX_VARIANT_TABLE, monthlyEuros(12, 1), {1600}},
      {"a quarter in euros", KX_VARIANT_TABLE, monthlyEuros(3, 1), {320, 800, 1600}},
      {"twelve boxes in millions", KX_VARIANT_BOX_PLOT, hinges(12, 1e6), {800, 1600}},
      {"six boxes in millions", KX_VARIANT_BOX_PLOT, hinges(6, 1e6), {320, 800, 1600}},
      {"twelve boxes in euros", KX_VARIANT_BOX_PLOT, hinges(12, 1), {1600}},
      {"thirty routes in minutes", KX_VARIANT_BOX_PLOT, commutes, {800, 1600}, 0, routes},
  };
  for (const Case& c : cases) {
    const bool box = c.variant == KX_VARIANT_BOX_PLOT;
    const size_t groups = c.values[0].size();
    // What each cell reads: by its row (series) and column (group).
    std::vector<std::vector<std::string>> expected(box ? 3 : c.values.size());
    for (size_t g = 0; g < groups; ++g) {
      if (!box) {
        for (size_t s = 0; s < c.values.size(); ++s) {
          char millions[64];
          std::snprintf(millions, sizeof millions, c.format == 35 ? "%.0fM" : "%.2fM", c.values[s][g] / 1e6);
          expected[s].push_back(c.format ? millions : generalForm(c.values[s][g]));
        }
        continue;
      }
      // Five values: the quartiles are the means of the two lowest and of the two highest.
      double x[5], sum = 0;
      for (size_t s = 0; s < 5; ++s) sum += x[s] = c.values[s][g];
      std::sort(x, x + 5);
      expected[0].push_back("5");
      expected[1].push_back(generalForm(sum / 5));
      expected[2].push_back(generalForm((x[3] + x[4]) / 2 - (x[0] + x[1]) / 2));
    }
    for (const int width : c.widths) {
      const int height = width * 3 / 4;
      const GraphPtr graph = hostChart(
          c.variant, box ? parts : regions,
          c.groupNames.empty() ? std::vector<std::string>(months.begin(), months.begin() + long(groups))
                               : c.groupNames,
          width, height, {}, c.values);
      if (c.format) {
        // The format code set on each value's cell (series s in row s + 5, group g in column g + 3).
        for (size_t s = 0; s < c.values.size(); ++s)
          for (size_t g = 0; g < groups; ++g)
            ASSERT_EQ(AssignReal(GetCurrentPage(graph), int16_t(s + 5), int16_t(g + 3), c.values[s][g],
                                 c.format, KX_CELL_FROM_LIST),
                      1);
        ASSERT_EQ(gallery_lay_out_at(graph, width, height, 0), 0);
      }
      for (const PictureDevice device : kPictureDevices) {
        const std::string at = std::string(c.name) + " on " + nameOf(device) + " at " + std::to_string(width);
        std::vector<std::vector<int>> shown(expected.size(), std::vector<int>(groups, 0));
        for (const Drawn& d : textsDrawn(graph, width, height, device)) {
          if (d.object != (box ? KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT : KX_OBJ_TABLE_CELL_TEXT)) continue;
          ASSERT_TRUE(d.series >= 0 && size_t(d.series) < expected.size() && d.group >= 0 &&
                      size_t(d.group) < groups)
              << at << ": \"" << d.text << "\" in cell " << d.series << ", " << d.group;
          EXPECT_EQ(d.text, expected[size_t(d.series)][size_t(d.group)]) << at;
          ++shown[size_t(d.series)][size_t(d.group)];
        }
        for (size_t s = 0; s < expected.size(); ++s)
          for (size_t g = 0; g < groups; ++g)
            EXPECT_EQ(shown[s][g], 1) << at << ": cell " << s << ", " << g << " shown so often";
      }
      FreeGraphPtr(graph);
    }
  }
}

// Names that hold numbers of ten digits with decimals, cut to their room by the families that cut names
// (bars' category names, a legend, a radar's spokes, a funnel's pieces, 3D walls, a pie's names), at a small
// picture and a low one: no cut falls within a number or leaves the mark alone, on any device.
TEST(CutTexts, NamesHoldingNumbersAreCutOutsideTheNumbers) {
  const std::vector<std::string> names = {"1113000000.5 tonnes north", "Plant 970370247.65 tonnes south",
                                          "Hatchback, petrol, 1.6 l", "Output of the plants 1,250,000.75 t"};
  const std::vector<std::string> groups = {
      "Site 1113000000.5 of the report", "970370247.65 of the report", "Sites in the north 1,250,000",
      "Growth -12.5% of the quarterly report", "Q1 2026 of the quarterly report"};
  std::vector<std::string> wholes = names;
  wholes.insert(wholes.end(), groups.begin(), groups.end());
  for (const int variant : {KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, KX_VARIANT_PIE, KX_VARIANT_RADAR_LINE,
                            KX_VARIANT_FUNNEL, KX_VARIANT_3D_XYZ_SCATTER})
    for (const auto& [width, height] :
         {std::pair{320, 240}, std::pair{333, 201}, std::pair{480, 360}, std::pair{800, 600}}) {
      const GraphPtr graph = hostChart(int16_t(variant), names, groups, width, height);
      int cut = 0;
      for (const PictureDevice device : kPictureDevices)
        for (const Drawn& d : textsDrawn(graph, width, height, device)) {
          cut += d.text.ends_with("...");
          EXPECT_EQ(misreading(d.text, wholes), "")
              << "variant " << variant << " on " << nameOf(device) << " at " << width << " by " << height;
        }
      // Every chart cuts some names at the small sizes, where the test has something to judge.
      if (width < 480) {
        EXPECT_GT(cut, 0) << "variant " << variant << " at " << width << " by " << height;
      }
      FreeGraphPtr(graph);
    }
}

// A new user's names of 20 to 40 characters that hold numbers with thousands separators and decimals, in
// every variant at three sizes: no cut falls within a number, nor leaves the bracket or sign of a number
// alone before the mark, on any device. At 320 by 240 the legend of every variant read "Road freight (..."
// for "Road freight (211,000 tonnes a year)", its second line "(..." alone; it reads "Road freight...".
TEST(CutTexts, NamesOfANewUserAreCutBeforeTheWordOfANumber) {
  const std::vector<std::string> names = {"Freight by rail, 1,250,000 t", "Plant 3 (capacity 12.5 MW)",
                                          "Road freight (211,000 tonnes a year)", "Coastal shipping 1,250 t",
                                          "Pipeline 48,500.75 m3 of gas"};
  const std::vector<std::string> groups = {"Depot 12 (1,200 sq m)", "Region 4, 3,750,000 people",
                                           "Quarter 1 2026 at 12.5%", "Works 7 of 1,250"};
  std::vector<std::string> wholes = names;
  wholes.insert(wholes.end(), groups.begin(), groups.end());
  std::vector<std::vector<double>> values(names.size());
  for (size_t s = 0; s < names.size(); ++s)
    for (size_t g = 0; g < groups.size(); ++g) values[s].push_back(10 + 7.0 * double(s) + 3.0 * double(g));
  for (const auto& [width, height] : {std::pair{320, 240}, std::pair{480, 360}, std::pair{800, 600}}) {
    int cut = 0;
    for (int variant = 0; variant < KX_VARIANT_COUNT; ++variant) {
      const GraphPtr graph = hostChart(int16_t(variant), names, groups, width, height, {}, values);
      for (const PictureDevice device : kPictureDevices)
        for (const Drawn& d : wholeTextsDrawn(graph, width, height, device)) {
          cut += d.text.ends_with("...");
          EXPECT_EQ(misreading(d.text, wholes), "")
              << "variant " << variant << " on " << nameOf(device) << " at " << width << " by " << height;
        }
      FreeGraphPtr(graph);
    }
    // The small picture cuts the names, where the test has something to judge.
    if (width == 320) {
      EXPECT_GT(cut, 0);
    }
  }
}

// A note in a balloon, a double-framed box and a 3D box, too long for its shape at 320 by 240, cut
// where a whole number ends its kept words: the mark stands apart from the number on every device, where
// "of 1234567890.12..." read as a number that went on.
TEST(CutTexts, AMarkAfterAWholeNumberInAShapeStandsApart) {
  const char* const note = "The merger closed in March at a price of 1234567890.12 EUR in all";
  for (const uint16_t shape :
       {KX_ATTR_ANNOTATION_AS_BALLOON, KX_ATTR_ANNOTATION_AS_DOUBLE_BOX, KX_ATTR_ANNOTATION_AS_3D_BOX})
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}, std::pair{1600, 1200}}) {
      const GraphPtr graph =
          hostChart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {"Share price"}, {"Jan", "Feb"}, width, height);
      const Rect box = {-9000, 9000, 2000, 2000};
      anode* annotation = NewTextAnode(graph, &box, note);
      ASSERT_NE(annotation, nullptr);
      const int16_t id = int16_t(AnodeHdl2ID(annotation));
      const uint16_t on = 1;
      const int16_t size = 900;
      SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, id, KX_ALL, shape,
                   const_cast<uint16_t*>(&on));
      SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, id, KX_ALL, KX_ATTR_FONT_SIZE,
                   const_cast<int16_t*>(&size));
      EXPECT_EQ(gallery_lay_out_at(graph, width, height, 0), 0);
      int cut = 0;
      for (const PictureDevice device : kPictureDevices)
        for (const Drawn& d : textsDrawn(graph, width, height, device)) {
          cut += d.text.ends_with("...");
          EXPECT_EQ(misreading(d.text, {note}), "")
              << "shape " << shape << " on " << nameOf(device) << " at " << width;
        }
      // The balloon, the narrowest of them, cuts it at 320 by 240, where the test has something to judge.
      if (width == 320 && shape == KX_ATTR_ANNOTATION_AS_BALLOON) {
        EXPECT_GT(cut, 0);
      }
      FreeGraphPtr(graph);
    }
}

// A new user's radar: three suppliers scored 0 to 100 on eight criteria, lines and markers with their values,
// beside a legend unless `legend` is false, laid out for the page as the guide's programs make and lay out a
// chart (guide_chart): a pushed table, the variant, the fonts in points.
constexpr const char* kCriteria[8] = {
    "Delivery reliability", "Product quality index", "Price competitiveness", "After-sales support",
    "Brand awareness",      "Innovation pipeline",   "Digital experience",    "Sustainability rating"};
GraphPtr scorecardRadar(int width, int height, bool legend = true) {
  static const char* const suppliers[3] = {"Nordwerk GmbH", "Castellan Ltd", "Market average"};
  static const double scores[3 * 8] = {92.5, 87.0, 61.5, 78.0, 55.5, 83.0, 70.5, 66.0,
                                       74.0, 69.5, 88.0, 52.5, 81.0, 47.5, 90.0, 38.5,
                                       71.0, 72.5, 70.0, 64.0, 60.5, 58.0, 66.5, 57.0};
  GraphPtr graph = AllocGraphPtr();
  EXPECT_NE(graph, nullptr);
  if (!graph) return nullptr;
  GraphDataInfo info{};
  info.seriesCount = 3;
  info.groupCount = 8;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  for (int16_t s = 0; s < 3; ++s) {
    SetGraphSeriesLabel(graph, s, suppliers[s]);
    for (int16_t g = 0; g < 8; ++g) SetGraphRowColData(graph, s, g, scores[s * 8 + g]);
  }
  for (int16_t g = 0; g < 8; ++g) SetGraphGroupsLabel(graph, g, kCriteria[g]);
  SetGraphTitle(graph, "Supplier scorecard 2026 (score out of 100)");
  CreateRisers(graph, 3);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_RADAR_LINE), 1);
  const auto set = [&](uint16_t code, const void* value) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                           const_cast<void*>(value)),
              1)
        << code;
  };
  const uint16_t off = 0, values = 1;
  const SeriesWordValue both = {-11, 3};
  const int16_t markerSize = 300;
  const RangeValue range = {1, {0, 0, 0}, 0.0, 100.0};
  set(KX_ATTR_AUTOFIT_ALL, &off);
  set(KX_ATTR_SUBTITLE_SHOWN, &off);
  set(KX_ATTR_FOOTNOTE_SHOWN, &off);
  set(KX_ATTR_SERIES_DISPLAY_MODE, &both);
  set(KX_ATTR_MARKER_SIZE, &markerSize);
  set(KX_ATTR_Y1_RANGE, &range);
  set(KX_ATTR_DATA_LABEL_FLAGS, &values);
  if (!legend) set(KX_ATTR_LEGEND_FLAGS, &off);
  // Hundredths of a millimetre at 96 pixels an inch, as the guide's programs set it.
  const int pageWidth = (width * 2540 + 48) / 96, pageHeight = (height * 2540 + 48) / 96;
  SetGraphDocSize(graph, pageWidth, pageHeight);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(width), uint16_t(height)), E00_OK);
  return graph;
}

// At 320 by 240 beside a legend the scorecard's names were cut within their first words on every device
// ("Deliv...", "Susta...", "Innov...") while its circle kept 119 of the 225 pixels beside the legend: a name
// cut so names nothing. Where the names' first words whole still leave the circle a third of the room across,
// as at 480 by 360, every cut name keeps its first word, and every spoke shows its name.
TEST(CutTexts, RadarNamesKeepTheirFirstWordsWhereTheCircleHasRoom) {
  const auto firstWord = [](const std::string& name) { return name.substr(0, name.find(' ')); };
  for (const auto& [width, height] : {std::pair{480, 360}, std::pair{640, 480}}) {
    GraphPtr graph = scorecardRadar(width, height);
    ASSERT_NE(graph, nullptr);
    for (const PictureDevice device : kPictureDevices) {
      std::vector<std::string> shown;
      for (const Drawn& d : textsDrawn(graph, width, height, device)) {
        std::string text = d.text;
        std::ranges::replace(text, '\n', ' ');
        shown.push_back(text);
        if (!text.ends_with("...")) continue;
        const std::string kept = text.substr(0, text.size() - 3);
        for (const std::string name : kCriteria)
          if (name.starts_with(kept)) {
            EXPECT_GE(kept.size(), firstWord(name).size())
                << "\"" << d.text << "\" on " << nameOf(device) << " at " << width << " by " << height;
          }
      }
      for (const std::string name : kCriteria) {
        EXPECT_TRUE(
            std::ranges::any_of(shown, [&](const std::string& t) { return t.starts_with(firstWord(name)); }))
            << name << " on " << nameOf(device) << " at " << width << " by " << height;
      }
    }
    FreeGraphPtr(graph);
  }
}

// The scorecard's names narrow only as far as leaves its circle a third of the room across that the picture
// gives it, the page less the legend beside it: at 320 by 240 their first words whole left it 66 pixels of
// the 226 beside the legend, its rings so close that only "0" and "100" of its scale and "66" of its values
// showed, where with the names cut further "87", "66", "52.5" and "83" and the scale's "0", "20", "40" and
// "100" stand clear. Measured from each device's picture, the rings drawn in a colour that nothing else has:
// the circle is as wide as they are, and the legend begins at the first series colour right of it. The
// scale's labels below the lowest score, 38.5, stand by no marker, and show wherever their rings stand as far
// apart as they are high; the values that stood clear at 320 by 240 beside a legend show there.
TEST(CutTexts, RadarCircleKeepsAThirdOfTheRoomAndItsClearLabelsShow) {
  const RGB16 magenta = {0xFFFF, 0, 0xFFFF};
  const auto channels = [](Argb p) {
    return std::array<int, 3>{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
  };
  const auto isRing = [&](Argb p) {
    const auto [r, g, b] = channels(p);
    return r > 180 && b > 180 && g < 150;
  };
  // A colour of the series' markers or swatches: no grey, no ring.
  const auto isSeries = [&](Argb p) {
    const auto [r, g, b] = channels(p);
    return std::max({r, g, b}) - std::min({r, g, b}) > 60 && !isRing(p);
  };
  for (const auto& [width, height] : {std::pair{320, 240}, std::pair{400, 600}})
    for (const bool legend : {true, false}) {
      GraphPtr graph = scorecardRadar(width, height, legend);
      ASSERT_NE(graph, nullptr);
      ASSERT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_Y1_MAJOR_GRID, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR,
                             const_cast<RGB16*>(&magenta)),
                1);
      for (const PictureDevice device : kPictureDevices) {
        const std::string where = std::string(nameOf(device)) + " at " + std::to_string(width) + " by " +
                                  std::to_string(height) + (legend ? " beside a legend" : " with no legend");
        const Image picture = devicePicture(graph, device, width, height, true, true);
        ASSERT_EQ(picture.width, width) << where;
        int left = width, right = -1;
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x)
            if (isRing(picture.at(x, y))) left = std::min(left, x), right = std::max(right, x);
        ASSERT_GE(right, left) << where;
        int room = width;
        if (legend) {
          for (int x = right + 2; x < width && room == width; ++x)
            for (int y = 0; y < height; ++y)
              if (isSeries(picture.at(x, y))) {
                room = x;
                break;
              }
          ASSERT_LT(room, width) << where;
        }
        const int circle = right - left + 1;
        EXPECT_GE(3 * circle, room) << "a circle " << circle << " pixels across of " << room << " " << where;
        // The rings of the scale's steps of 20 stand a fifth of the radius apart.
        const std::vector<Drawn> texts = textsDrawn(graph, width, height, device);
        const auto shows = [&](int object, const std::string& text) {
          return std::ranges::any_of(texts,
                                     [&](const Drawn& d) { return d.object == object && d.text == text; });
        };
        void* svg = nullptr;
        double labelHeight = 0;
        {
          DrawEnv* vector = kx_AllocDevice(KX_DEVICE_SVG);
          ASSERT_NE(vector, nullptr);
          kx_SetSize(vector, uint16_t(width), uint16_t(height));
          kx_SetOutputFormat(vector, KX_OUTPUT_SVG);
          uint32_t bytes = 0;
          ASSERT_EQ(kx_ExportToMemory(graph, vector, &svg, &bytes), E00_OK);
          for (const SvgElement& t :
               SvgDocument(std::string(static_cast<const char*>(svg), bytes)).texts({KX_OBJ_Y1_LABEL}))
            labelHeight = std::max(labelHeight, t.number("font-size"));
          kx_FreeMemory(vector, svg);
          kx_FreeDevice(vector);
        }
        ASSERT_GT(labelHeight, 0) << where;
        if (circle / 10.0 >= labelHeight) {
          for (const char* ring : {"0", "20"})
            EXPECT_TRUE(shows(KX_OBJ_Y1_LABEL, ring)) << ring << " " << where;
        }
        if (legend && width == 320) {
          for (const char* value : {"87", "66", "52.5", "83"})
            EXPECT_TRUE(shows(KX_OBJ_DATA_LABEL, value)) << value << " " << where;
        }
      }
      FreeGraphPtr(graph);
    }
}

// Whether a byte of a text is within a number written in it, judged apart from the library: a digit, or a
// point or separator with a digit on either side of it.
bool withinANumber(const std::string& text, size_t i) {
  if (i >= text.size()) return false;
  if (isDigit(text[i])) return true;
  const bool separator = text[i] == '.' || text[i] == ',';
  return separator && ((i > 0 && isDigit(text[i - 1])) || (i + 1 < text.size() && isDigit(text[i + 1])));
}

// A name with numbers wrapped over lines of a few letters by DrawMultiLineLabel on each device, at widths
// from five letters to fifteen: no line ends within a number that the next line goes on with, where "Plant 3
// (capacity 12.5 MW)" read "ty 12" over ".5 MW", two numbers, unless the number is wider than a whole line.
// Each line holds the text's bytes in order.
TEST(CutTexts, MultiLineLabelsBreakOutsideNumbers) {
  const std::vector<std::string> names = {"Freight by rail, 1,250,000 t",
                                          "Road freight (211,000 tonnes a year)",
                                          "Pipeline 48,500.75 m3 of gas", "Plant 3 (capacity 12.5 MW)"};
  for (const PictureDevice kind : kPictureDevices) {
    DrawEnv* device = kx_AllocDevice(kind == PictureDevice::bitmap  ? KX_DEVICE_BITMAP
                                     : kind == PictureDevice::cairo ? KX_DEVICE_CAIRO
                                                                    : KX_DEVICE_SVG);
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(kx_SetSize(device, 320, 240), E00_OK);
    ASSERT_EQ(kx_SetOutputFormat(device, kind == PictureDevice::svg ? KX_OUTPUT_SVG : KX_OUTPUT_BMP), E00_OK);
    ASSERT_EQ(kx_DrawBegin(device), E00_OK);
    const FontInst font{.size = 1000};
    int broken = 0;
    {
      DrawnTexts recorder(device);
      int16_t letter = 16000, height = 16000;
      Get1LabelDimensions(device, "n", &font, &letter, &height);
      ASSERT_GT(letter, 0);
      for (const std::string& name : names)
        for (int letters = 5; letters <= 15; ++letters) {
          Box box{0, 8000, int16_t(letters * letter), 7000};
          uint16_t lines = 0;
          recorder.texts.clear();
          EXPECT_EQ(DrawMultiLineLabel(device, &font, &box, name.c_str(), 7, 1, 2, 9, &lines), E00_OK);
          if (recorder.texts.empty()) continue;
          const std::string drawn = recorder.texts.back().text;
          std::string where = "\"" + drawn;
          where += "\" of \"";
          where += name;
          where += "\" on ";
          where += nameOf(kind);
          // The lines, joined, give the name, or its start where they ended before a number.
          std::string joined;
          std::vector<size_t> breaks;
          for (const char c : drawn)
            if (c == '\n')
              breaks.push_back(joined.size());
            else
              joined += c;
          EXPECT_EQ(misreading(joined, {name}), "") << where;
          const std::string kept = joined.ends_with("...") ? joined.substr(0, joined.size() - 3) : joined;
          ASSERT_EQ(name.compare(0, kept.size(), kept), 0) << where;
          for (const size_t at : breaks) {
            broken += 1;
            if (at == 0 || !withinANumber(name, at - 1) || !withinANumber(name, at)) continue;
            size_t first = at, last = at;
            // The number's word: its signs and brackets go with it.
            while (first > 0 && name[first - 1] != ' ') --first;
            while (withinANumber(name, last)) ++last;
            int16_t numberWidth = 16000, numberHeight = 16000;
            Get1LabelDimensions(device, name.substr(first, last - first).c_str(), &font, &numberWidth,
                                &numberHeight);
            EXPECT_GT(numberWidth, letters * letter) << where << ": a break within a number a line holds";
          }
        }
    }
    // The names do break over lines at these widths, where the test has something to judge.
    EXPECT_GT(broken, 20) << nameOf(kind);
    kx_DrawEnd(device);
    kx_FreeDevice(device);
  }
}

}  // namespace
}  // namespace kx::test
