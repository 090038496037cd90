// The labels of a value scale along a level axis, built, laid out and drawn as a host does it: those shown
// stand on their ticks, evenly stepped and clear of one another, and a scale does not fall back to its two
// ends where a step between them stands clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/pushed_graph.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

constexpr uint32_t kLayoutFlags = 0x807F7F;
constexpr Rgb kLabelInk{65535, 0, 0};

// The advances of the characters of the labels below in the font the charts are drawn in, in thousandths of
// its size.
double advanceOf(char c) {
  if (c >= '0' && c <= '9') return 556;
  switch (c) {
    case ',':
    case '.':
    case ' ':
    case 't': return 278;
    case 'l': return 222;
    case 'r': return 333;
    case 'J':
    case 'y':
    case 'c':
    case 'v': return 500;
    case 'F': return 611;
    case 'A':
    case 'S': return 667;
    case 'N':
    case 'D': return 722;
    case 'O': return 778;
    case 'M': return 833;
    default: return 556;  // a, b, e, g, n, o, p, u
  }
}

double lengthOf(const std::string& text, double size) {
  double advances = 0;
  for (const char c : text) advances += advanceOf(c);
  return advances * size / 1000;
}

// A page of the picture's size at 96 pixels an inch, laid out for it.
void layOutFor(GraphPtr graph, int width, int height) {
  SetGraphDocSize(graph, (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayoutFlags, 0, uint16_t(width), uint16_t(height)), E00_OK);
}

template <class T>
void set(GraphPtr graph, uint16_t object, uint16_t code, T value) {
  EXPECT_EQ(SetGraphAttr(graph, 1, object, -3, -3, code, &value), 1) << code;
}

// A report's look: no subtitle nor footnote, the fonts at their own sizes, and the value scale's labels in
// red, which nothing else shows.
void reportLook(GraphPtr graph) {
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_SUBTITLE_SHOWN, uint16_t{0});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_FOOTNOTE_SHOWN, uint16_t{0});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_AUTOFIT_ALL, uint16_t{0});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, SeriesColorValue{0, 0x3B3B, 0x6E6E, 0xA5A5});
  GraphDataInfo info{};
  GetGraphDataInfo(graph, &info);
  if (info.seriesCount > 1)
    set(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, SeriesColorValue{1, 0xE3E3, 0x9B9B, 0x3232});
  set(graph, KX_OBJ_Y1_LABEL, KX_ATTR_FONT_COLOR, kLabelInk);
}

GraphPtr tableOf(int16_t series, int16_t groups, const std::function<double(int, int)>& value) {
  const GraphPtr graph = graphOfSize(series, groups);
  for (int16_t s = 0; s < series; ++s)
    for (int16_t g = 0; g < groups; ++g) SetGraphRowColData(graph, s, g, value(s, g));
  CreateRisers(graph, uint16_t(series));
  return graph;
}

// Two years' spend of twelve regions, as bars on their side, up to `most`.
GraphPtr regionalSpend(double most) {
  static const char* const kRegions[12] = {
      "North",      "North-east (coastal)", "East",    "South-east", "South", "South-west", "West",
      "North-west", "Capital district",     "Islands", "Highlands",  "Delta"};
  const GraphPtr graph =
      tableOf(2, 12, [&](int s, int g) { return most / 1000 * (130 + 71 * (((s * 12 + g) * 7) % 13)); });
  for (int16_t g = 0; g < 12; ++g) SetGraphGroupsLabel(graph, g, kRegions[g]);
  SetGraphSeriesLabel(graph, 0, "2025");
  SetGraphSeriesLabel(graph, 1, "2026 forecast");
  SetGraphTitle(graph, "Regional spend");
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE), 1);
  reportLook(graph);
  return graph;
}

// How long a computer waits, from half a nanosecond to 150 milliseconds, as bars on their side over a
// logarithmic scale whose powers of ten are written in groups of three.
GraphPtr waits() {
  static const double kNanoseconds[8] = {0.5, 5, 7, 100, 20000, 500000, 10000000, 150000000};
  static const char* const kWaits[8] = {"L1 cache reference",
                                        "Branch mispredict",
                                        "L2 cache reference",
                                        "Main memory reference",
                                        "Read 4 KB from an SSD",
                                        "Round trip within a data centre",
                                        "Disk seek",
                                        "Packet from Europe to California and back"};
  const GraphPtr graph = tableOf(1, 8, [](int, int g) { return kNanoseconds[g]; });
  for (int16_t g = 0; g < 8; ++g) SetGraphGroupsLabel(graph, g, kWaits[g]);
  SetGraphSeriesLabel(graph, 0, "Latency");
  SetGraphTitle(graph, "How long a computer waits (ns)");
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE), 1);
  reportLook(graph);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_LOGARITHMIC, uint16_t{1});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_LABEL_FORMAT_CODE, uint16_t{5});
  return graph;
}

// Eight tasks of 2026 on a scale of dates from 1 January to 27 December by steps of 30 days, written
// "Jan 01".
GraphPtr plan() {
  constexpr double kJan1 = 46023;
  const GraphPtr graph = tableOf(2, 16, [&](int s, int g) {
    const int task = g / 2;
    return g % 2 == 0 ? kJan1 + 9 + 41 * task + 4 * s : 20.0 + (task * 11) % 40 + 3 * s;
  });
  static const char* const kTasks[8] = {"Survey",  "Permits", "Demolition", "Groundworks",
                                        "Framing", "Roofing", "Fit-out",    "Handover"};
  for (int16_t t = 0; t < 8; ++t) {
    SetGraphGroupsLabel(graph, int16_t(2 * t), kTasks[t]);
    SetGraphGroupsLabel(graph, int16_t(2 * t + 1), "");
  }
  SetGraphSeriesLabel(graph, 0, "Planned");
  SetGraphSeriesLabel(graph, 1, "Actual");
  SetGraphTitle(graph, "Depot rebuild 2026");
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_GANTT), 1);
  reportLook(graph);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_RANGE, RangeValue{1, {0, 0, 0}, kJan1, kJan1 + 360});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_MAJOR_STEP, MajorStepValue{1, {0, 0, 0}, 30.0});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_LABEL_FORMAT_CODE, uint16_t{54});
  return graph;
}

struct PageSize {
  int width, height;
};

struct Case {
  const char* what;
  std::function<GraphPtr()> build;
  // The label of every tick of the scale, from its start: worked out from the scale's range and step.
  std::vector<std::string> ticks;
  std::vector<PageSize> pages;
};

const std::vector<std::string> kBy400{"0", "400", "800", "1200"};
const std::vector<std::string> kDecades{"0.1",        "1",           "10",           "100",
                                        "1,000",      "10,000",      "100,000",      "1,000,000",
                                        "10,000,000", "100,000,000", "1,000,000,000"};
const std::vector<std::string> kMonthly{"Jan 01", "Jan 31", "Mar 02", "Apr 01", "May 01", "May 31", "Jun 30",
                                        "Jul 30", "Aug 29", "Sep 28", "Oct 28", "Nov 27", "Dec 27"};

// A label shown, as the SVG writes it: its text, where its ink starts and ends by the font's advances, and
// its place among the ticks.
struct Shown {
  std::string text;
  double left, right;
  size_t tick;
};

DrawEnv* dryRun(GraphPtr graph, int width, int height) {
  DrawEnv* env = kx_AllocDevice(KX_DEVICE_SVG);
  EXPECT_NE(env, nullptr);
  if (!env) return nullptr;
  EXPECT_EQ(kx_SetSize(env, width, height), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(env, KX_OUTPUT_SVG), E00_OK);
  EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  EXPECT_EQ(DryRunTheGraph(env, graph, 1, 1, 1), E00_OK);
  return env;
}

// The plot's left and right edges in pixels, where the scale starts and ends.
std::pair<double, double> plotEnds(GraphPtr graph, int width, int height) {
  Box frame{};
  EXPECT_EQ(GetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame), 1);
  DrawEnv* env = dryRun(graph, width, height);
  if (!env) return {0, 0};
  Rect plot{frame.left, frame.top, frame.right, frame.bottom};
  vdRect(env, &plot);
  kx_DrawEnd(env);
  kx_FreeDevice(env);
  return {plot.left, plot.right};
}

// The columns of the picture that show the labels' red.
std::vector<bool> inkedColumns(const Image& image) {
  std::vector<bool> column(size_t(image.width), false);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Argb p = image.at(x, y);
      const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
      if (r > 150 && g < 110 && b < 110) column[size_t(x)] = true;
    }
  return column;
}

// On every device the labels that the SVG shows stand where it shows them, each a blank column at least from
// the next, and no other label is inked. Along a scale whose labels must give way: 0 to 1200 by 400 beside
// twelve regions at 320 by 240 read "0 1200", though "0 400 800" stand 8 pixels and more apart, the far
// end's "1200" a space short of "800"; and the labels shown are evenly stepped, so that none reads as a step
// of its own.
TEST(LevelScaleLabels, ShowEvenStepsClearOfOneAnotherAndNotTheEndsAloneWhereAStepFits) {
  const Case cases[] = {
      {"regions up to 1000",
       [] { return regionalSpend(1000); },
       kBy400,
       {{320, 240}, {480, 360}, {800, 600}}},
      {"regions up to 1200",
       [] { return regionalSpend(1200); },
       kBy400,
       {{320, 240}, {480, 360}, {800, 600}}},
      {"waits over ten decades", waits, kDecades, {{320, 240}, {640, 480}, {800, 600}}},
      {"a year of tasks by 30 days", plan, kMonthly, {{320, 240}, {800, 600}}},
  };
  for (const Case& c : cases)
    for (const PageSize page : c.pages) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(page.width));
      const GraphPtr graph = c.build();
      layOutFor(graph, page.width, page.height);
      const auto [start, end] = plotEnds(graph, page.width, page.height);
      const size_t n = c.ticks.size();
      const auto tickAt = [&](size_t i) { return start + (end - start) * double(i) / double(n - 1); };
      const Bytes svg = deviceFile(graph, PictureDevice::svg, page.width, page.height);
      const SvgDocument document(std::string_view(reinterpret_cast<const char*>(svg.data()), svg.size()));
      ASSERT_TRUE(document.wellFormed());
      std::vector<Shown> shown;
      double size = 0;
      for (const SvgElement& text : document.texts({.object = KX_OBJ_Y1_LABEL})) {
        const auto at = std::find(c.ticks.begin(), c.ticks.end(), text.text);
        ASSERT_NE(at, c.ticks.end()) << "no tick reads " << text.text;
        size = text.number("font-size");
        const double left = text.number("x");
        shown.push_back({text.text, left, left + lengthOf(text.text, size), size_t(at - c.ticks.begin())});
      }
      ASSERT_GE(shown.size(), 2u);
      std::string read;
      for (const Shown& s : shown) read += s.text + " ";
      SCOPED_TRACE("the scale reads " + read);

      // Each on its tick, in order, evenly stepped, and a blank pixel at least from the next.
      for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR((shown[i].left + shown[i].right) / 2, tickAt(shown[i].tick), 3.0) << shown[i].text;
        if (i == 0) continue;
        EXPECT_EQ(shown[i].tick - shown[i - 1].tick, shown[1].tick - shown[0].tick) << shown[i].text;
        EXPECT_GE(shown[i].left - shown[i - 1].right, 1.0) << shown[i - 1].text << " and " << shown[i].text;
      }

      // The two ends alone, where every step-th label from the start, three at least, up to the last before
      // the far end, would stand a space of the font and a pixel apart on its tick.
      if (shown.size() == 2 && shown[0].tick == 0 && shown[1].tick == n - 1) {
        const double apart = advanceOf(' ') * size / 1000 + 1;
        for (size_t step = 1; 2 * step < n - 1; ++step) {
          bool fits = true;
          for (size_t i = step; i < n - 1 && fits; i += step) {
            const double before = tickAt(i - step) + lengthOf(c.ticks[i - step], size) / 2;
            fits = tickAt(i) - lengthOf(c.ticks[i], size) / 2 - before >= apart;
          }
          EXPECT_FALSE(fits) << "every " << step << " label(s) from the start stand clear";
        }
      }

      // Every device inks those labels alike: red within each label's span and at the middle between it and
      // the next a blank column, and none elsewhere.
      for (const PictureDevice device : kPictureDevices) {
        SCOPED_TRACE(nameOf(device));
        const Image image =
            devicePicture(graph, device, page.width, page.height, true, true, PageGround::opaque);
        const std::vector<bool> ink = inkedColumns(image);
        const auto inked = [&](double from, double to) {
          for (int x = std::max(0, int(std::floor(from))); x <= std::min(image.width - 1, int(std::ceil(to)));
               ++x)
            if (ink[size_t(x)]) return true;
          return false;
        };
        for (size_t i = 0; i < shown.size(); ++i) {
          const double middle = tickAt(shown[i].tick), half = (shown[i].right - shown[i].left) / 2;
          EXPECT_TRUE(inked(middle - half, middle + half)) << shown[i].text << " is not inked";
          if (i + 1 == shown.size()) continue;
          // The last column of this label's ink and the first of the next one's, parted where their spans
          // meet half way.
          const double next = tickAt(shown[i + 1].tick),
                       parting = (middle + half + next - (shown[i + 1].right - shown[i + 1].left) / 2) / 2;
          int last = -1, first = image.width;
          for (int x = 0; x < image.width; ++x) {
            if (!ink[size_t(x)]) continue;
            if (x <= parting && x >= middle) last = std::max(last, x);
            if (x > parting && x <= next) first = std::min(first, x);
          }
          EXPECT_GE(first - last, 2) << shown[i].text << " runs into " << shown[i + 1].text;
        }
        for (int x = 0; x < image.width; ++x) {
          if (!ink[size_t(x)]) continue;
          const bool within = std::ranges::any_of(shown, [&](const Shown& s) {
            const double middle = tickAt(s.tick), half = (s.right - s.left) / 2;
            return x >= middle - half - 4 && x <= middle + half + 4;
          });
          EXPECT_TRUE(within) << "ink at column " << x << " of no label shown";
        }
      }
      FreeGraphPtr(graph);
    }
}

}  // namespace
}  // namespace kx::test
