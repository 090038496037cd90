// Category names that the layout cuts or thins as a host sees them: upright bars whose long names turn,
// laid out for a small page and then for a larger one, as a report lays out its pages, and bars on their side
// with one name far longer than the others. Judged in the SVG by the texts that it writes, and on every
// device by its rows of ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"
#include "support/svg_document.h"
#include "support/svg_ink.h"

extern "C" {
#include "guide_charts.h"
extern int (*guide_writer)(GraphPtr graph, const char* path, uint32_t flags);
}

namespace kx::test {
namespace {

struct Size {
  int width, height;
};

// A text's ink, and the axes' dark lines: dark in every channel.
bool isInk(Argb pixel) {
  return (pixel >> 24) > 128 && ((pixel >> 16) & 0xFF) < 96 && ((pixel >> 8) & 0xFF) < 96 &&
         (pixel & 0xFF) < 96;
}

struct InkRun {
  int first, last;
};
void PrintTo(const InkRun& run, std::ostream* out) { *out << run.first << "-" << run.last; }

// The runs of rows that hold ink within the box, joined across a bare row: a dot over an "i" may stand a row
// clear of its letter.
std::vector<InkRun> inkRows(const Image& image, int left, int top, int right, int bottom) {
  std::vector<InkRun> runs;
  for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y) {
    bool inked = false;
    for (int x = std::max(left, 0); x < std::min(right, image.width) && !inked; ++x)
      inked = isInk(image.at(x, y));
    if (!inked) continue;
    if (!runs.empty() && runs.back().last >= y - 2)
      runs.back().last = y;
    else
      runs.push_back({y, y});
  }
  return runs;
}

// The box of the pixels of one colour.
struct PixelBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};
PixelBox pixelsOf(const Image& image, Argb colour) {
  PixelBox b;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) == colour) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        ++b.count;
      }
  return b;
}

// One series of bars named by `names`, under `title`, in the look of a host's report: no autofit, no
// subtitle or footnote, both axis titles shown, and the bars in a colour of their own.
constexpr uint16_t kBarRed = 0x3A3A, kBarGreen = 0x6B6B, kBarBlue = 0xA8A8;
const Argb kBars = argb(0x3A, 0x6B, 0xA8);
GraphPtr barsNamed(const std::vector<const char*>& names, const char* title, int16_t variant) {
  const auto n = int16_t(names.size());
  const GraphPtr graph = graphOfSize(1, n);
  for (int16_t g = 0; g < n; ++g) {
    SetGraphGroupsLabel(graph, g, names[size_t(g)]);
    SetGraphRowColData(graph, 0, g, 1000.0 + 450.0 * ((g * 7) % 10));
  }
  SetGraphSeriesLabel(graph, 0, "Pallets");
  SetGraphTitle(graph, title);
  CreateRisers(graph, 1);
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  SetGraphGroupsTitle(graph, "Site");
  SetGraphY1AxisTitle(graph, "Pallets");
  const uint16_t on = 1, off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<uint16_t*>(&off));
  for (const uint16_t code : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<uint16_t*>(&on));
  const SeriesColorValue colour{0, kBarRed, kBarGreen, kBarBlue};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
               const_cast<SeriesColorValue*>(&colour));
  return graph;
}

void layOut(GraphPtr graph, Size page) {
  SetGraphDocSize(graph, (page.width * 2540 + 48) / 96, (page.height * 2540 + 48) / 96);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(page.width), uint16_t(page.height)), E00_OK);
}

// The category names that the SVG writes, in the order of their groups, the lines of each joined by blanks.
std::vector<std::string> namesShown(GraphPtr graph, Size page) {
  std::map<int, std::string> names;
  for (const SvgElement& text : svgExport(graph, page.width, page.height).texts()) {
    if (text.object != KX_OBJ_CATEGORY_LABEL) continue;
    std::string& name = names[text.group];
    name += (name.empty() ? "" : " ") + text.text;
  }
  std::vector<std::string> shown;
  for (auto& [group, name] : names) {
    std::ranges::replace(name, '\n', ' ');
    shown.push_back(name);
  }
  return shown;
}

// Ten sites of a depot network, two of them named alike up to their last word.
const std::vector<const char*> kSites = {"Northern distribution centre",
                                         "Southern distribution centre",
                                         "Harbour warehouse east",
                                         "Harbour warehouse west",
                                         "Airport cargo terminal",
                                         "Rail freight yard",
                                         "City micro-hub",
                                         "Cross-dock facility",
                                         "Cold store",
                                         "Returns processing"};
constexpr const char* kThreeLines = "Pallets handled per site, week 14\nall shifts\nprovisional";

// Laid out at 800 by 300 alone, the ten names stand whole, turned, over a plot a quarter of the picture
// high. Laid out there after 320 by 240, where the names are cut to leave the plot its height, they stood
// cut to the length of that page, staggered, and "Harbour warehouse east" and "... west" both read
// "Harbour w...". Each page's cut is its own, so the larger page shows every name whole again, turned: the
// names reach down by the length of "Cross-dock facility" at the least, 19 characters, each at least a
// third of the font's 13 pixels. At 320 by 240 no two names shown read alike.
TEST(CategoryNameCuts, ACutForASmallPageDoesNotHoldForTheNext) {
  const GraphPtr graph = barsNamed(kSites, kThreeLines, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  std::string faults;
  for (const Size page : {Size{800, 600}, Size{320, 240}, Size{800, 300}}) {
    layOut(graph, page);
    const std::string at = "\nat " + std::to_string(page.width) + " x " + std::to_string(page.height) + ": ";
    const std::vector<std::string> shown = namesShown(graph, page);
    std::map<std::string, int> alike;
    for (const std::string& name : shown)
      if (++alike[name] == 2) faults += at + "two names read \"" + name + "\"";
    if (page.width == 320) continue;
    std::vector<std::string> whole(kSites.begin(), kSites.end());
    if (shown != whole) faults += at + "the names read " + testing::PrintToString(shown);
    for (const PictureDevice device : kPictureDevices) {
      const Image image =
          devicePicture(graph, device, page.width, page.height, true, true, PageGround::opaque);
      const PixelBox bars = pixelsOf(image, kBars);
      ASSERT_GT(bars.count, 0);
      // Under the plot, left of the legend: the names, then the X title.
      const std::vector<InkRun> rows = inkRows(image, bars.left, bars.bottom + 3, bars.right, page.height);
      const int reach = rows.size() >= 2 ? rows[rows.size() - 2].last - rows.front().first + 1 : 0;
      if (reach < 19 * 13 / 3)
        faults += at + nameOf(device) + ": the names reach " + std::to_string(reach) + " rows under the plot";
    }
  }
  EXPECT_EQ(faults, "");
  FreeGraphPtr(graph);
}

// The runs of rows that hold ink within the box, joined across up to three bare rows: the lines of a name
// stand further apart, and a smoothed "5" may ink no dark pixel in two rows of its bowl.
std::vector<InkRun> lineRows(const Image& image, int left, int top, int right, int bottom) {
  std::vector<InkRun> runs;
  for (const InkRun& run : inkRows(image, left, top, right, bottom))
    if (!runs.empty() && runs.back().last >= run.first - 4)
      runs.back().last = run.last;
    else
      runs.push_back(run);
  return runs;
}

// The ink columns of the names under the plot, each run of columns that hold ink joined across gaps of up to
// `gap` columns, with the runs of rows each one inks.
std::vector<std::vector<InkRun>> inkOfEachName(const Image& image, int left, int top, int right, int bottom,
                                               int gap) {
  std::vector<std::vector<InkRun>> names;
  int first = -1, last = -1;
  const auto close = [&] {
    if (first >= 0) names.push_back(lineRows(image, first, top, last + 1, bottom));
    first = -1;
  };
  for (int x = std::max(left, 0); x < std::min(right, image.width); ++x) {
    bool inked = false;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height) && !inked; ++y)
      inked = isInk(image.at(x, y));
    if (!inked) continue;
    if (first >= 0 && x - last > gap + 1) close();
    if (first < 0) first = x;
    last = x;
  }
  close();
  return names;
}

// The lowest row that one run of ink spans more than half the picture's width along, the plot's foot, and
// the columns of that run.
struct Foot {
  int row = -1, left = 0, right = 0;
};
Foot plotFoot(const Image& image) {
  for (int y = image.height - 1; y >= 0; --y)
    for (int x = 0; x < image.width; ++x) {
      int end = x;
      while (end < image.width && isInk(image.at(end, y))) ++end;
      if (end - x > image.width / 2) return {y, x, end - 1};
      x = end;
    }
  return {};
}

std::string brokenAlike;

// The faults of a chart whose category names under the plot do not all stand on as many lines: in the SVG's
// texts, and in the ink of each name under the plot's foot on every device.
int judgeLinesOfNames(GraphPtr graph, const char* path, uint32_t flags) {
  const Size page{800, 600};
  SetGraphDocSize(graph, (page.width * 2540 + 48) / 96, (page.height * 2540 + 48) / 96);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(page.width), uint16_t(page.height)), E00_OK);
  const std::string at = std::string(path) + " at 800 x 600 ";
  std::map<int, int> lines;
  for (const SvgElement& text : svgExport(graph, page.width, page.height).texts())
    if (text.object == KX_OBJ_CATEGORY_LABEL)
      lines[text.group] += 1 + int(std::ranges::count(text.text, '\n'));
  std::map<int, int> counts;
  for (const auto& [group, count] : lines) ++counts[count];
  if (lines.size() < 10 || counts.size() != 1)
    brokenAlike += "\n" + at + "SVG: names of so many lines: " + testing::PrintToString(counts);
  for (const PictureDevice device : kPictureDevices) {
    const Image image = devicePicture(graph, device, page.width, page.height, true, true, PageGround::opaque);
    const Foot foot = plotFoot(image);
    // Under the value scale's end labels at the foot, which stand across it.
    const std::vector<std::vector<InkRun>> inks =
        inkOfEachName(image, 0, foot.row + 6, foot.right + 1, page.height, 2);
    std::map<size_t, int> inked;
    for (const std::vector<InkRun>& name : inks) ++inked[name.size()];
    if (inks.size() != lines.size() || inked.size() != 1)
      brokenAlike +=
          "\n" + at + nameOf(device) + ": names inked on so many lines: " + testing::PrintToString(inked);
  }
  return 0;
}

// A district heat network's weeks, named every fourth under split stacked areas: at 800 by 600 "29 Dec" is
// wider than its cell and broke over two lines, where "7 Sep", "5 Oct" and "2 Nov" fit theirs and stood on
// one line, 6 to 8 pixels apart, so that they read as one run beside the weeks broken over two. Every name
// stands on as many lines, in the SVG's texts and in the ink of each name on every device.
TEST(CategoryNameCuts, OneAxisBreaksItsNamesAlike) {
  brokenAlike.clear();
  guide_writer = judgeLinesOfNames;
  EXPECT_EQ(guide_main_district_heat_balance(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(brokenAlike, "");
}

// Cut to leave the plot at 320 by 240 its height, the names of the groups that the axis labels keep apart:
// with "Harbour warehouse east" and "Harbour warehouse west" two groups apart, both labelled at the step of
// two that names cut to leave the plot its height stand at, both read "Harbour w...". Every name shown reads
// as its own, whole or cut after its first characters with "...".
TEST(CategoryNameCuts, NamesCutForThePlotReadApart) {
  std::vector<const char*> sites = kSites;
  std::swap(sites[3], sites[4]);
  const GraphPtr graph = barsNamed(sites, kThreeLines, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  layOut(graph, {320, 240});
  const std::vector<std::string> shown = namesShown(graph, {320, 240});
  EXPECT_GE(shown.size(), 3u) << testing::PrintToString(shown);
  std::map<std::string, int> alike;
  for (const std::string& name : shown) {
    EXPECT_EQ(++alike[name], 1) << "two names read \"" << name << "\"";
    const std::string start = name.ends_with("...") ? name.substr(0, name.size() - 3) : name;
    EXPECT_TRUE(std::ranges::any_of(sites, [&](const char* site) {
      return std::string(site).starts_with(start) && (start == site || start.size() >= 3);
    })) << name;
  }
  FreeGraphPtr(graph);
}

// Fifteen tasks of a build programme as bars on their side at 320 by 240, one named "Electrical first fix
// (lighting, power, fire alarm)", which breaks over five lines in the names' column. Every second name
// fits its row on one line, as when the tasks are named shortly; stepped by the long name's five lines, the
// axis named every eighth task, "Site surv..." and "Plaster", and the plot stood 32 rows lower, 46 rows
// under the title, kept for the first name on five lines, which stood on one. Eight names show on every
// device, whichever the names, and the plot's top stands as near the title as with short names.
TEST(CategoryNameCuts, OneLongNameBesideTheRowsThinsNoOtherName) {
  std::vector<const char*> tasks = {"Site survey and setting out",
                                    "Groundworks",
                                    "Foundations",
                                    "Frame",
                                    "Electrical first fix (lighting, power, fire alarm)",
                                    "Roof",
                                    "Windows",
                                    "Plumbing",
                                    "Plaster",
                                    "Floors",
                                    "Kitchen",
                                    "Painting",
                                    "Snagging",
                                    "Cleaning",
                                    "Handover"};
  std::vector<const char*> shortly = tasks;
  shortly[0] = "Survey";
  shortly[4] = "Electrics";
  const Size page{320, 240};
  std::map<PictureDevice, int> plotTop;
  for (const auto* names : {&shortly, &tasks}) {
    const GraphPtr graph = barsNamed(*names, "Build programme", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
    layOut(graph, page);
    const bool longNamed = names == &tasks;
    EXPECT_EQ(namesShown(graph, page).size(), 8u) << (longNamed ? "long" : "short") << " names";
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(std::string(nameOf(device)) + (longNamed ? ", long names" : ", short names"));
      const Image image =
          devicePicture(graph, device, page.width, page.height, true, true, PageGround::opaque);
      const PixelBox bars = pixelsOf(image, kBars);
      ASSERT_GT(bars.count, 0);
      // Left of the bars, clear of the axis's ticks, each name shown ends in a run of rows of ink.
      const std::vector<InkRun> runs = inkRows(image, bars.left - 30, 0, bars.left - 6, bars.bottom + 2);
      EXPECT_EQ(runs.size(), 8u) << testing::PrintToString(runs);
      if (!longNamed)
        plotTop[device] = bars.top;
      else
        EXPECT_LE(bars.top - plotTop[device], 3);
    }
    FreeGraphPtr(graph);
  }
}

// Thirty-six hospital trusts as bars on their side at small sizes, where the names give way to every k-th and
// each named one has k rows to break in: the first, centred on the top row, broke over three lines whose
// first stood above the plot, level with the scale along the top ("Aldermoor" beside its "0 20 40" read as
// one row of that scale), and the last, on the bottom row, reached down to the scale under the plot. Names
// beside the rows stand between the scales over and under the plot, on every device, with the weeks' scale
// along the top or none there.
TEST(CategoryNameCuts, NamesBesideGivenWayRowsStandBetweenTheScales) {
  static const char* const kPlaces[] = {"Aldermoor",      "Barrow and Furness", "Castlegate",
                                        "Dunmore Valley", "East Kingsmoor",     "Fenwick and District"};
  static const char* const kKinds[] = {
      "University Hospitals", "Community Health Services", "Mental Health Partnership", "Teaching Hospitals",
      "Acute Services",       "Children's Hospital"};
  std::vector<std::string> names;
  for (const char* kind : kKinds)
    for (const char* place : kPlaces) names.push_back(std::string(place) + " " + kind);
  // The last trust's name is the longest, so that it too would break over lines.
  names.back() = "Riverside and St Aidan's Community Health Services";
  const auto n = int16_t(names.size());
  std::string faults;
  for (const bool weeksOnTop : {true, false})
    for (const Size page : {Size{320, 240}, Size{333, 201}, Size{400, 300}}) {
      const GraphPtr graph = graphOfSize(2, n);
      for (int16_t g = 0; g < n; ++g) {
        SetGraphGroupsLabel(graph, g, names[size_t(g)].c_str());
        SetGraphRowColData(graph, 0, g, 20.0 + (g * 37) % 90);
        SetGraphRowColData(graph, 1, g, 10.0 + (g * 13) % 45);
      }
      SetGraphSeriesLabel(graph, 0, "Patients waiting (thousands)");
      SetGraphSeriesLabel(graph, 1, "Median wait (weeks)");
      SetGraphTitle(graph, "Planned care waiting lists by trust");
      CreateRisers(graph, 2);
      ASSERT_EQ(ChangeGraphType(graph, weeksOnTop ? KX_VARIANT_HORIZONTAL_BAR_DUAL_AXIS_SIDE_BY_SIDE
                                                  : KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE),
                1);
      const uint16_t upward = 0, farSide = 1, off = 0;
      if (weeksOnTop) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y2_DESCENDING,
                     const_cast<uint16_t*>(&upward));
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y2_SIDE,
                     const_cast<uint16_t*>(&farSide));
      }
      for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                     const_cast<uint16_t*>(&off));
      const SeriesColorValue bars{0, kBarRed, kBarGreen, kBarBlue}, other{1, 0xC4C4, 0x5050, 0x4A4A};
      for (const SeriesColorValue* colour : {&bars, &other})
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                     const_cast<SeriesColorValue*>(colour));
      layOut(graph, page);
      const std::string at = std::string("\n") + (weeksOnTop ? "weeks on top" : "one scale") + " at " +
                             std::to_string(page.width) + " x " + std::to_string(page.height) + ", ";
      EXPECT_GE(namesShown(graph, page).size(), 2u) << at;
      for (const PictureDevice device : kPictureDevices) {
        const Image image =
            devicePicture(graph, device, page.width, page.height, true, true, PageGround::opaque);
        const PixelBox plot = pixelsOf(image, kBars);
        ASSERT_GT(plot.count, 0) << at;
        // Over the plot, the last run of ink is the scale along the top, where there is one; under it the
        // first is the scale along the bottom.
        const std::vector<InkRun> over = inkRows(image, plot.left + 2, 0, plot.right, plot.top - 1);
        const std::vector<InkRun> under =
            inkRows(image, plot.left + 2, plot.bottom + 2, plot.right, page.height);
        ASSERT_FALSE(under.empty()) << at << nameOf(device);
        const int top = weeksOnTop && !over.empty() ? over.back().last : plot.top - 1;
        // The names' column, clear of the axis's ticks.
        const int from = weeksOnTop && !over.empty() ? over.back().first : plot.top;
        const std::vector<InkRun> named = inkRows(image, 0, from, plot.left - 6, page.height);
        ASSERT_FALSE(named.empty()) << at << nameOf(device);
        if (weeksOnTop && named.front().first <= top)
          faults += at + nameOf(device) + ": a name's ink starts on row " +
                    std::to_string(named.front().first) +
                    ", level with the scale over the plot, which inks down to row " + std::to_string(top);
        if (named.back().last >= under.front().first)
          faults += at + nameOf(device) + ": a name's ink reaches row " + std::to_string(named.back().last) +
                    ", level with the scale under the plot, from row " + std::to_string(under.front().first);
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(faults, "");
}

// Twelve depots as bars on their side, named in 12 to 36 characters, laid out on each device between 506
// and 613 pixels wide, where their names' column cuts or breaks "Zone 12 north, yard B". A cut that keeps a
// piece of one or two letters of a word read "Zone 12 north, y..." of "yard" at 514 to 538 by 391 to 403,
// and "Zone 12 north, ya..." at 546 and 554; it goes back to the words before it, as a legend's names do,
// where no other name starts with them. Broken over two lines at 602 by 451, the name read "Zone 12 north,
// yard" over "B", a letter alone that names nothing; it reads "Zone 12 north," over "yard B" from 578 to
// 613. (At 562 and 570 its row, 27 pixels high, does not hold the tails of "yard" on the second line, and
// the letter stays alone rather than the name being cut to one line.)
TEST(CategoryNameCuts, NamesBesideTheirRowsKeepNoPieceOfAWordOrLetterAlone) {
  const std::vector<const char*> depots = {"Northern distribution hub, gate 3",
                                           "Zone 12 north, yard B",
                                           "Harbour east quay and bonded store",
                                           "Airport cargo terminal, shed 4",
                                           "Rail freight yard",
                                           "City micro-hub",
                                           "Cross-dock facility",
                                           "Cold store, Unit 7",
                                           "Returns processing",
                                           "Bay 14 loading doors",
                                           "Southern regional depot and workshops",
                                           "Park and ride store"};
  std::string faults;
  for (int width = 506; width <= 613; width += 8)
    for (const PictureDevice device : kPictureDevices) {
      const Size page{width, width * 3 / 4};
      const GraphPtr graph =
          barsNamed(depots, "Pallets handled per depot, week 14", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
      const int docWidth = (page.width * 2540 + 48) / 96, docHeight = (page.height * 2540 + 48) / 96;
      SetGraphDocSize(graph, docWidth, docHeight);
      DrawEnv* env = kx_AllocDevice(device == PictureDevice::bitmap  ? KX_DEVICE_BITMAP
                                    : device == PictureDevice::cairo ? KX_DEVICE_CAIRO
                                                                     : KX_DEVICE_SVG);
      ASSERT_NE(env, nullptr);
      kx_SetSize(env, uint32_t(page.width), uint32_t(page.height));
      EXPECT_EQ(kx_DrawBegin(env), E00_OK);
      EXPECT_EQ(PlaceDefaultElements(env, graph, 0x807F7F, 0), E00_OK);
      kx_DrawEnd(env);
      kx_FreeDevice(env);
      std::map<int, std::vector<std::string>> lines;
      for (const SvgElement& text : svgExport(graph, page.width, page.height).texts())
        if (text.object == KX_OBJ_CATEGORY_LABEL) lines[text.group].push_back(text.text);
      const std::string at = "\nat " + std::to_string(page.width) + " laid out on " + nameOf(device) + ": ";
      for (const auto& [group, name] : lines) {
        std::string shown;
        for (const std::string& line : name) shown += (shown.empty() ? "" : " / ") + line;
        const std::string& last = name.back();
        // A last line of one capital letter under a line of words.
        if (name.size() >= 2 && last.size() == 1 && std::isupper(static_cast<unsigned char>(last[0])) &&
            width >= 578)
          faults.append(at).append("\"").append(shown).append("\"");
        // A cut that ends in a piece of one or two letters of a word after a blank, where no other name
        // starts with the words before it.
        if (!last.ends_with("...")) continue;
        const std::string kept = last.substr(0, last.size() - 3);
        const size_t blank = kept.rfind(' ');
        if (blank == std::string::npos || kept.size() - blank - 1 > 2 || blank + 1 == kept.size() ||
            !std::all_of(kept.begin() + long(blank) + 1, kept.end(),
                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
          continue;
        const std::string before = kept.substr(0, blank);
        if (std::ranges::count_if(depots,
                                  [&](const char* d) { return std::string(d).starts_with(before); }) == 1)
          faults.append(at).append("\"").append(shown).append("\"");
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace kx::test
