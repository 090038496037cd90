// A house refit as a Gantt chart, planned and actual, each bar labelled by its length in days, built, laid
// out and drawn as a host does it: every duration shows where it has room, a task's name breaks over lines
// only where a wider name does not stand on one, and the frame keeps above it the room of the first name as
// it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/svg_ink.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

constexpr uint32_t kLayoutFlags = 0x807F7F;

const char* const kTasks[6] = {"Strip out",   "Electrical first fix (lighting, power)",
                               "Plumbing",    "Plastering and making good",
                               "Kitchen fit", "Decorating"};

// A task: its name, its planned start and length, and its actual start and length, in days.
struct Task {
  const char* name;
  double planned, plannedDays, actual, actualDays;
};

// The tasks as a Gantt chart on a page of the size: the durations shown (data-label flags 1), or, laid out
// with them, drawn without them; no subtitle nor footnote, the fonts at their own sizes, the groups 40
// percent apart.
GraphPtr ganttOf(const std::vector<Task>& tasks, int width, int height, bool durations = true) {
  const GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info{};
  info.seriesCount = 2;
  info.groupCount = int16_t(2 * tasks.size());
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph, &info);
  for (size_t t = 0; t < tasks.size(); ++t) {
    const auto g = int16_t(2 * t);
    SetGraphRowColData(graph, 0, g, tasks[t].planned);
    SetGraphRowColData(graph, 0, int16_t(g + 1), tasks[t].plannedDays);
    SetGraphRowColData(graph, 1, g, tasks[t].actual);
    SetGraphRowColData(graph, 1, int16_t(g + 1), tasks[t].actualDays);
    SetGraphGroupsLabel(graph, g, tasks[t].name);
    SetGraphGroupsLabel(graph, int16_t(g + 1), "");
  }
  SetGraphSeriesLabel(graph, 0, "Planned");
  SetGraphSeriesLabel(graph, 1, "Actual");
  SetGraphTitle(graph, "House refit (days)");
  CreateRisers(graph, 2);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_GANTT), 1);
  const auto set = [&](uint16_t code, auto value) {
    EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, code, &value), 1) << code;
  };
  set(KX_ATTR_SUBTITLE_SHOWN, uint16_t{0});
  set(KX_ATTR_FOOTNOTE_SHOWN, uint16_t{0});
  set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
  set(KX_ATTR_GROUP_GAP, uint16_t{40});
  set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1});
  SetGraphDocSize(graph, (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayoutFlags, 0, uint16_t(width), uint16_t(height)), E00_OK);
  if (!durations) set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{0});
  return graph;
}

// Six tasks of a house refit.
GraphPtr houseRefit(int width, int height, bool durations = true) {
  const std::vector<Task> tasks = {{kTasks[0], 0, 5, 0, 6},   {kTasks[1], 5, 8, 6, 9},
                                   {kTasks[2], 9, 6, 10, 7},  {kTasks[3], 15, 7, 17, 6},
                                   {kTasks[4], 22, 5, 23, 8}, {kTasks[5], 27, 6, 31, 5}};
  return ganttOf(tasks, width, height, durations);
}

// The number of blobs of pixels, each touching the next at a side or a corner, in which the two pictures
// differ.
int blobsWhereTheyDiffer(const Image& a, const Image& b) {
  const auto differs = [&](int x, int y) { return a.at(x, y) != b.at(x, y); };
  std::vector<bool> seen(a.pixels.size(), false);
  int blobs = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (seen[size_t(y * a.width + x)] || !differs(x, y)) continue;
      ++blobs;
      std::vector<std::pair<int, int>> todo{{x, y}};
      seen[size_t(y * a.width + x)] = true;
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= a.width || ny >= a.height) continue;
            const size_t at = size_t(ny * a.width + nx);
            if (seen[at] || !differs(nx, ny)) continue;
            seen[at] = true;
            todo.emplace_back(nx, ny);
          }
      }
    }
  return blobs;
}

struct Page {
  int width, height;
};
constexpr Page kPages[] = {{320, 240}, {800, 300}};

// Every bar's duration shows, a blob of ink of its own, on every device, at 320 by 240, where the bars are
// thinner than a line of the labels, and at 800 by 300, where every label stands in its bar: at 320 by 240
// the first four tasks showed their plan's duration alone ("5", "8", "6", "7"), each beyond its bar's end
// level with its bar, where the actual's, beyond the longer actual bar under it, would have shared a row of
// pixels with it, though a pixel lower it stands clear, level with its own bar. The labels' ink is what the
// labels change in the picture: twelve single digits, none touching another or a bar's other label.
TEST(GanttLabels, EveryDurationShowsWhereItHasRoom) {
  for (const Page page : kPages) {
    const GraphPtr labelled = houseRefit(page.width, page.height);
    const GraphPtr bare = houseRefit(page.width, page.height, false);
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(std::string(nameOf(device)) + " at " + std::to_string(page.width) + " x " +
                   std::to_string(page.height));
      const Image with =
          devicePicture(labelled, device, page.width, page.height, true, true, PageGround::opaque);
      const Image without =
          devicePicture(bare, device, page.width, page.height, true, true, PageGround::opaque);
      ASSERT_EQ(with.pixels.size(), without.pixels.size());
      EXPECT_EQ(blobsWhereTheyDiffer(with, without), 12);
    }
    FreeGraphPtr(labelled);
    FreeGraphPtr(bare);
  }
}

// The lines that each task's name stands on, on the device: the height of its label's box over that of
// "Plumbing", a single word, which stands on one line.
std::map<std::string, long> linesOfTheNames(GraphPtr graph, uint32_t kind, Page page) {
  std::map<int, double> heights;
  for (const DetectedNode& node :
       detectedOn(graph, kind, uint16_t(page.width), uint16_t(page.height), {KX_OBJ_CATEGORY_LABEL}))
    heights[node.group] = std::abs(double(node.bounds.top) - node.bounds.bottom);
  std::map<std::string, long> lines;
  if (heights.size() != 6 || heights[2] <= 0) {
    ADD_FAILURE() << heights.size() << " names found";
    return lines;
  }
  for (int t = 0; t < 6; ++t) lines[kTasks[t]] = std::lround(heights[t] / heights[2]);
  return lines;
}

// A name breaks over lines only where it does not fit the column that a wider name stands whole in on one
// line: at 320 by 240 "Kitchen fit" stood on two lines over "Decorating", which is wider, on one. At 320 by
// 240 the names' column is 7000 units wide (68 pixels); "Kitchen fit" is 4.39 ems of its 13.27 pixels, 58
// pixels, and "Decorating" 4.84 ems, 64 pixels; the two longest names stand cut on one line, as their rows
// do not hold their lines. At 800 by 300 the column is 171 pixels wide and "Plastering and making good",
// 12.4 ems of 13.29 pixels, 165 pixels, stands on one line too; only the electrical work breaks, its name
// 14.6 ems long, 194 pixels.
TEST(GanttLabels, ANameBreaksOnlyWhereItDoesNotFitTheColumn) {
  const std::map<std::string, long> oneLine = {{kTasks[0], 1}, {kTasks[1], 1}, {kTasks[2], 1},
                                               {kTasks[3], 1}, {kTasks[4], 1}, {kTasks[5], 1}};
  std::map<std::string, long> wide = oneLine;
  wide[kTasks[1]] = 2;
  for (const auto& [page, expected] : {std::pair{Page{320, 240}, oneLine}, std::pair{Page{800, 300}, wide}}) {
    const GraphPtr graph = houseRefit(page.width, page.height);
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG})
      EXPECT_EQ(linesOfTheNames(graph, kind, page), expected) << (kind == KX_DEVICE_BITMAP  ? "bitmap"
                                                                  : kind == KX_DEVICE_CAIRO ? "cairo"
                                                                                            : "SVG")
                                                              << " at " << page.width;
    FreeGraphPtr(graph);
  }
}

// The layout keeps room above the frame for the first name as the axis draws it: a name that stands on one
// line, as "Kitchen fit" does in its column at 320 by 240, keeps the room of one line, as "Plumbing", a
// single word, does. Fifteen tasks at 320 by 240 leave every row lower than a line; judged as broken over
// two lines, "Kitchen fit" moved the frame down 8 pixels under a band that nothing stood in.
TEST(GanttLabels, AFirstNameOnOneLineKeepsTheRoomOfOneLine) {
  std::vector<int16_t> tops;
  for (const char* first : {"Kitchen fit", "Plumbing"}) {
    std::vector<Task> tasks;
    for (int t = 0; t < 15; ++t) tasks.push_back({t == 0 ? first : "Plumbing", 2.0 * t, 5, 2.0 * t + 1, 6});
    const GraphPtr graph = ganttOf(tasks, 320, 240);
    Box frame{};
    EXPECT_EQ(GetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame), 1);
    tops.push_back(frame.top);
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(tops[0], tops[1]);
}

// A name that stands on one line is cut to its column by its length as the raster devices set it, its font
// on whole pixels (a chart laid out for 640 by 480 and drawn at 320 by 240 sets its names at 6.6 pixels,
// which they set at 7), and it is kept on one line, unbroken, by that same length: kept on one line by the
// faces' advances at 6.6 pixels, which held it, "Plastering the landing" was then cut to "Plastering the
// land..." on every device, while "Plastering and sanding", longer, stood whole on two lines in a row as
// high. Each name as every device draws it: its lines by the height of its box over that of "Plumbing", a
// single word on one line, and its text as the SVG writes it; "Plastering and fixing" and "Plastering the
// hall" fit the column on one line either way.
TEST(GanttLabels, ANameTooLongForOneLineOnWholePixelsBreaksAsALongerOneDoes) {
  const std::vector<Task> tasks = {{"Plastering and sanding", 0, 5, 0, 6},
                                   {"Plastering and fixing", 5, 8, 6, 9},
                                   {"Plumbing", 9, 6, 10, 7},
                                   {"Plastering the landing", 15, 7, 17, 6},
                                   {"Plastering the hall", 22, 5, 23, 8}};
  struct Expected {
    std::string lines;  // as the SVG writes them, joined by "/"
    long count;
  };
  const std::map<int, Expected> expected = {{0, {"Plastering and/sanding", 2}},
                                            {1, {"Plastering and fixing", 1}},
                                            {2, {"Plumbing", 1}},
                                            {3, {"Plastering the/landing", 2}},
                                            {4, {"Plastering the hall", 1}}};
  const GraphPtr graph = ganttOf(tasks, 640, 480);
  std::map<int, std::string> written;
  for (const SvgElement& text : svgExport(graph, 320, 240).texts({.object = KX_OBJ_CATEGORY_LABEL}))
    written[text.group] += (written[text.group].empty() ? "" : "/") + text.text;
  for (const auto& [group, want] : expected)
    EXPECT_EQ(written[group], want.lines) << tasks[size_t(group)].name;
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
    std::map<int, double> heights;
    for (const DetectedNode& node : detectedOn(graph, kind, 320, 240, {KX_OBJ_CATEGORY_LABEL}))
      heights[node.group] = std::abs(double(node.bounds.top) - node.bounds.bottom);
    for (const auto& [group, want] : expected)
      EXPECT_EQ(heights[2] > 0 ? std::lround(heights[group] / heights[2]) : 0, want.count)
          << tasks[size_t(group)].name << " on " << kind;
  }
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::test
