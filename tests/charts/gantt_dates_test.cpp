// A Gantt chart of a year's tasks on a scale of dates, built, laid out and drawn as a host does it: each date
// label stands on its date and is found where it is drawn, and the plot starts under the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

constexpr double kJan1 = 46023, kDec31 = 46387;  // day numbers of 1 January and 31 December 2026
constexpr uint32_t kLayoutFlags = 0x807F7F;
constexpr Rgb kDateInk{65535, 0, 0};

// Fifteen tasks with long names, planned and done, over 2026, on a date scale from 1 January to 31 December
// by steps of 30 days, the dates written "Jan 01".
GraphPtr yearOfTasks(int width, int height) {
  static const char* const kNames[15] = {"Site survey and soil investigation",
                                         "Planning permission and building consent",
                                         "Demolition of the old loading bays",
                                         "Groundworks and drainage",
                                         "Foundations for the main warehouse hall",
                                         "Steel frame erection",
                                         "Roof cladding and rainwater goods",
                                         "External wall panels and insulation",
                                         "Electrical first fix (lighting, power, fire alarm)",
                                         "Racking installation",
                                         "Loading dock levellers and doors",
                                         "Yard surfacing and line marking",
                                         "Warehouse management system integration",
                                         "Fire safety inspection and certification",
                                         "Staff training and handover"};
  const GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info{};
  info.seriesCount = 2;
  info.groupCount = 30;  // a start and a length for each task
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph, &info);
  for (int16_t t = 0; t < 15; ++t) {
    const double start = kJan1 + 11 + 22 * t, days = 14 + (t * 7) % 30;
    for (int16_t s = 0; s < 2; ++s) {
      SetGraphRowColData(graph, s, int16_t(2 * t), start + 5 * s);
      SetGraphRowColData(graph, s, int16_t(2 * t + 1), days + 3 * s);
    }
    SetGraphGroupsLabel(graph, int16_t(2 * t), kNames[t]);
    SetGraphGroupsLabel(graph, int16_t(2 * t + 1), "");
  }
  SetGraphSeriesLabel(graph, 0, "Planned");
  SetGraphSeriesLabel(graph, 1, "Actual");
  SetGraphTitle(graph, "Depot rebuild 2026: plan and progress");
  CreateRisers(graph, 2);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_GANTT), 1);
  const auto set = [&](uint16_t object, uint16_t code, auto value) {
    EXPECT_EQ(SetGraphAttr(graph, 1, object, -3, -3, code, &value), 1) << code;
  };
  set(KX_OBJ_BACKGROUND, KX_ATTR_Y1_RANGE, RangeValue{1, {0, 0, 0}, kJan1, kDec31});
  set(KX_OBJ_BACKGROUND, KX_ATTR_Y1_MAJOR_STEP, MajorStepValue{1, {0, 0, 0}, 30.0});
  set(KX_OBJ_BACKGROUND, KX_ATTR_Y1_LABEL_FORMAT_CODE, uint16_t{54});
  // A host's look: no subtitle nor footnote, the fonts at their own sizes, blue and orange bars, and the
  // dates in red, which nothing else shows.
  set(KX_OBJ_BACKGROUND, KX_ATTR_SUBTITLE_SHOWN, uint16_t{0});
  set(KX_OBJ_BACKGROUND, KX_ATTR_FOOTNOTE_SHOWN, uint16_t{0});
  set(KX_OBJ_BACKGROUND, KX_ATTR_AUTOFIT_ALL, uint16_t{0});
  set(KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, SeriesColorValue{0, 0x3B3B, 0x6E6E, 0xA5A5});
  set(KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, SeriesColorValue{1, 0xE3E3, 0x9B9B, 0x3232});
  set(KX_OBJ_Y1_LABEL, KX_ATTR_FONT_COLOR, kDateInk);
  // A page of the picture's size at 96 pixels an inch, in hundredths of a millimetre.
  const int pageWidth = (width * 2540 + 48) / 96, pageHeight = (height * 2540 + 48) / 96;
  SetGraphDocSize(graph, pageWidth, pageHeight);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayoutFlags, 0, uint16_t(width), uint16_t(height)), E00_OK);
  return graph;
}

// The day of 2026 that a label such as "Jun 30" names.
double dateOf(const std::string& label) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double day = kJan1;
  for (int m = 0; m < 12; ++m) {
    if (label.compare(0, 3, kMonths[m]) == 0) return day + std::stoi(label.substr(4)) - 1;
    day += kDays[m];
  }
  ADD_FAILURE() << "not a date: " << label;
  return 0;
}

struct InkRun {
  int left, right;  // columns, inclusive
};

// The columns in which the picture shows the date labels' red, in `count` runs: those apart by the widest
// gaps, as the labels stand a space and more apart while the words of a label stand a space apart; and the
// middle row of that red.
std::vector<InkRun> redRuns(const Image& image, size_t count, int& middleRow) {
  std::vector<bool> column(size_t(image.width), false);
  int top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Argb p = image.at(x, y);
      const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
      if (r > 150 && g < 110 && b < 110) {
        column[size_t(x)] = true;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  middleRow = (top + bottom) / 2;
  std::vector<InkRun> runs;
  for (int x = 0; x < image.width; ++x) {
    if (!column[size_t(x)]) continue;
    if (!runs.empty() && runs.back().right == x - 1)
      runs.back().right = x;
    else
      runs.push_back({x, x});
  }
  while (runs.size() > count) {
    size_t narrowest = 1;
    for (size_t i = 1; i < runs.size(); ++i)
      if (runs[i].left - runs[i - 1].right < runs[narrowest].left - runs[narrowest - 1].right) narrowest = i;
    runs[narrowest - 1].right = runs[narrowest].right;
    runs.erase(runs.begin() + std::ptrdiff_t(narrowest));
  }
  return runs;
}

DrawEnv* dryRun(GraphPtr graph, PictureDevice device, int width, int height) {
  const uint32_t kind = device == PictureDevice::bitmap  ? KX_DEVICE_BITMAP
                        : device == PictureDevice::cairo ? KX_DEVICE_CAIRO
                                                         : KX_DEVICE_SVG;
  DrawEnv* env = kx_AllocDevice(kind);
  EXPECT_NE(env, nullptr);
  if (!env) return nullptr;
  EXPECT_EQ(kx_SetSize(env, width, height), E00_OK);
  if (device == PictureDevice::bitmap) {
    kx_SetUseRGBpalette(env, 1);
    kx_SetAntialiasing(env, 1);
  }
  // A vector device draws between the beginning and the end of its drawing, which the caller ends.
  if (device != PictureDevice::bitmap) {
    EXPECT_EQ(kx_SetOutputFormat(env, device == PictureDevice::svg ? KX_OUTPUT_SVG : KX_OUTPUT_PNG), E00_OK);
    EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  }
  EXPECT_EQ(DryRunTheGraph(env, graph, 1, 1, 1), E00_OK);
  return env;
}

// The object found at a pixel after a dry run, -1 for none.
int objectAt(DrawEnv* env, GraphPtr graph, int x, int y) {
  Point at{x, y};
  dvPoint(env, &at);
  DetNodeRef ref{};
  if (FindDetNode(env, graph, &at, &ref) != 1) return -1;
  const DetNode* node = LockDetNodeRef(&ref);
  const int object = node ? node->objectID : -1;
  UnlockDetNodeRef(&ref);
  return object;
}

struct PageSize {
  int width, height;
};
constexpr PageSize kPages[] = {{320, 240}, {800, 600}, {1600, 1200}};

// Each date label's ink stands centred on its date, as the scale from 1 January at the plot's left edge to
// 31 December at its right edge places it, within three pixels (the raster device sets every text a pixel or
// two right of where the other devices set it), where at 320 by 240 "Jan 01" stood 16 pixels right of the
// axis; and a click anywhere on the label's ink finds the label. The labels shown and their order are those
// of the SVG export.
TEST(GanttDates, EachDateLabelStandsOnItsDateAndIsFoundWhereItIsInked) {
  for (const PageSize page : kPages) {
    const GraphPtr graph = yearOfTasks(page.width, page.height);
    Box frame{};
    ASSERT_EQ(GetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame), 1);
    const Bytes svg = deviceFile(graph, PictureDevice::svg, page.width, page.height);
    const SvgDocument document(std::string_view(reinterpret_cast<const char*>(svg.data()), svg.size()));
    ASSERT_TRUE(document.wellFormed());
    std::vector<double> dates;
    for (const SvgElement& text : document.texts({.object = KX_OBJ_Y1_LABEL}))
      dates.push_back(dateOf(text.text));
    ASSERT_GE(dates.size(), 3u) << page.width;
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(std::string(nameOf(device)) + " at " + std::to_string(page.width));
      DrawEnv* env = dryRun(graph, device, page.width, page.height);
      ASSERT_NE(env, nullptr);
      Rect plot{frame.left, frame.top, frame.right, frame.bottom};
      vdRect(env, &plot);
      const Image image =
          devicePicture(graph, device, page.width, page.height, true, true, PageGround::opaque);
      int row = 0;
      const std::vector<InkRun> runs = redRuns(image, dates.size(), row);
      ASSERT_EQ(runs.size(), dates.size());
      for (size_t i = 0; i < runs.size(); ++i) {
        const double at = plot.left + (dates[i] - kJan1) / (kDec31 - kJan1) * (plot.right - plot.left);
        const double middle = (runs[i].left + runs[i].right) / 2.0;
        EXPECT_NEAR(middle, at, 3.0) << "label " << i;
        for (const int x : {runs[i].left + 1, int(middle), runs[i].right - 1})
          EXPECT_EQ(objectAt(env, graph, x, row), KX_OBJ_Y1_LABEL) << "label " << i << " at x " << x;
      }
      if (device != PictureDevice::bitmap) kx_DrawEnd(env);
      kx_FreeDevice(env);
    }
    FreeGraphPtr(graph);
  }
}

// The longest run of rows that show nothing but the page between the first row that shows anything, the
// title's, and row `to`.
int blankBandAbove(const Image& image, int to) {
  const auto blank = [&](int y) {
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) != argb(255, 255, 255)) return false;
    return true;
  };
  int y = 0;
  while (y < to && blank(y)) ++y;
  int longest = 0, run = 0;
  for (; y < to; ++y) {
    run = blank(y) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// At 320 by 240 the plot starts under the title, the first task's name a line's gap below it: the layout
// kept a band 53 pixels high above the frame for the tallest name, broken over five lines, where the first
// name stands cut on one line.
TEST(GanttDates, ThePlotStartsUnderTheTitle) {
  const GraphPtr graph = yearOfTasks(320, 240);
  for (const PictureDevice device : kPictureDevices) {
    const Image image = devicePicture(graph, device, 320, 240, true, true, PageGround::opaque);
    EXPECT_LT(blankBandAbove(image, 120), 20) << nameOf(device);
  }
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::test
