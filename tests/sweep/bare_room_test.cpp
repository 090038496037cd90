// Plots that the layout crushed beside room that nothing drew in: a year of daily temperatures over turned
// dates, whose labels were given more room under the frame than they take, and 3D bars beside names of 30
// characters, whose cube shrank for names set on one line. Judged by the rows of ink on every device, laid
// out for each page as a report lays it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/long_names.h"

namespace kx::test {
namespace {

struct Size {
  int width, height;
};
constexpr Size kPages[] = {{320, 240}, {800, 600}};

// A text's ink, and the axes' dark lines: dark in every channel.
bool isInk(Argb pixel) {
  return (pixel >> 24) > 128 && ((pixel >> 16) & 0xFF) < 96 && ((pixel >> 8) & 0xFF) < 96 &&
         (pixel & 0xFF) < 96;
}

struct InkRun {
  int first, last;
};

// The runs of rows that hold ink in the columns [left, right).
std::vector<InkRun> inkRows(const Image& image, int left, int right) {
  std::vector<InkRun> runs;
  for (int y = 0; y < image.height; ++y) {
    bool inked = false;
    for (int x = left; x < right && !inked; ++x) inked = isInk(image.at(x, y));
    if (!inked) continue;
    if (!runs.empty() && runs.back().last == y - 1)
      runs.back().last = y;
    else
      runs.push_back({y, y});
  }
  return runs;
}

// Laid out for the page, as a report lays out each page: its size at 96 pixels an inch.
void layOut(GraphPtr graph, Size page, uint32_t flags = 0x807F7F) {
  SetGraphDocSize(graph, (page.width * 2540 + 48) / 96, (page.height * 2540 + 48) / 96);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(page.width), uint16_t(page.height)), E00_OK);
}

// Days since 30 December 1899, the date numbers of the date formats.
double dayNumber(int year, int month, int day) {
  const int y = month <= 2 ? year - 1 : year, era = y / 400, yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int days = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;  // since 1 January 1970
  return days + 25569.0;
}

// Daily mean water temperatures of 2025 at two gauges, the X axis's labels dates: turned at 320 by 240.
GraphPtr dailyTemperatures() {
  GraphPtr graph = graphOfSize(2, 730);
  if (!graph) return nullptr;
  const double first = dayNumber(2025, 1, 1);
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t d = 0; d < 365; ++d) {
      SetGraphRowColData(graph, s, int16_t(2 * d), first + d);
      SetGraphRowColData(graph, s, int16_t(2 * d + 1), 10.5 + 7.5 * std::sin((d - 110) * 6.2832 / 365.0) + s);
    }
  SetGraphSeriesLabel(graph, 0, "Upstream gauge");
  SetGraphSeriesLabel(graph, 1, "Downstream gauge");
  SetGraphTitle(graph, "Daily mean water temperature, 2025");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  SetGraphGroupsTitle(graph, "Date");
  SetGraphY1AxisTitle(graph, "Degrees C");
  uint16_t on = 1, off = 0, dateCode = 50;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &on);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &on);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AUTOFIT_ALL, &off);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE,
               &dateCode);
  return graph;
}

// Under the frame the turned dates reach no nearer the X title than the labels' own distance from the
// frame and a margin: a twentieth of the picture's height. At 320 by 240 they kept 73 pixels under the
// frame for labels 57 pixels long, and 17 rows stood bare above "Date", on every device.
TEST(BareRoom, TurnedDatesTakeTheRoomUnderTheFrameThatTheyAreGiven) {
  GraphPtr graph = dailyTemperatures();
  ASSERT_NE(graph, nullptr);
  std::string faults;
  for (const Size page : kPages) {
    layOut(graph, page);
    for (const PictureDevice device : kPictureDevices) {
      const std::string at = std::string(nameOf(device)) + " at " + std::to_string(page.width);
      const Image image = devicePicture(graph, device, page.width, page.height, true, true);
      // Left of the legend: the plot, the dates under it and the X title, the lowest of them.
      const std::vector<InkRun> runs = inkRows(image, 0, page.width * 3 / 5);
      ASSERT_GE(runs.size(), 2u) << at;
      const InkRun title = runs.back(), above = runs[runs.size() - 2];
      const int bare = title.first - above.last - 1;
      if (bare >= page.height / 20 || bare < 1)
        faults += "\n" + at + ": " + std::to_string(bare) + " bare rows between the dates (to row " +
                  std::to_string(above.last) + ") and the X title (from row " + std::to_string(title.first) +
                  ")";
      if (title.last >= page.height - 1) faults += "\n" + at + ": the X title reaches the picture's foot";
    }
  }
  EXPECT_EQ(faults, "");
  FreeGraphPtr(graph);
}

// Twelve line sections named in 30 characters over five years, as 3D bars.
GraphPtr journeysByLine() {
  static const char* const kLines[] = {
      "Northern line, Edgware branch",   "Northern line, Barnet branches", "Piccadilly line to Heathrow T5",
      "District line, Wimbledon branch", "Central line, Ealing Broadway",  "Jubilee line, Stanmore to Dock",
      "Victoria line, Walthamstow end",  "Bakerloo line, Harrow and Wea.", "Metropolitan line, Amersham",
      "Circle line, Hammersmith loop",   "Elizabeth line, Abbey Wood run", "Hammersmith and City, Barking"};
  static const char* const kYears[] = {"2021", "2022", "2023", "2024", "2025"};
  GraphPtr graph = graphOfSize(5, 12);
  if (!graph) return nullptr;
  for (int16_t s = 0; s < 5; ++s) {
    SetGraphSeriesLabel(graph, s, kYears[s]);
    for (int16_t k = 0; k < 12; ++k) SetGraphRowColData(graph, s, k, (40 + 9 * k % 37) * (0.55 + 0.11 * s));
  }
  for (int16_t k = 0; k < 12; ++k) SetGraphGroupsLabel(graph, k, kLines[k]);
  SetGraphTitle(graph, "Passenger journeys by line section (millions)");
  CreateRisers(graph, 5);
  ChangeGraphType(graph, KX_VARIANT_3D_RISER_BARS);
  uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, &off);
  return graph;
}

// A bar's colour: far from grey, as the walls, the page and the texts are.
bool isColoured(Argb pixel) {
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return (pixel >> 24) > 128 && std::max({r, g, b}) - std::min({r, g, b}) > 60;
}

// The cube takes the room that its names leave: at 320 by 240 the names on one line kept the bars within
// 80 pixels across, and 69 rows, 29 hundredths of the picture's height, stood bare under the lowest name, on
// every device. The bars now span at least two fifths of the width, and less than a fifth of the height is
// bare, at every size.
TEST(BareRoom, CubeBesideLongNamesTakesTheRoomTheyLeave) {
  GraphPtr graph = journeysByLine();
  ASSERT_NE(graph, nullptr);
  std::string faults;
  for (const Size page : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    layOut(graph, page, 0x807F7F | PDE_3D_CUBE | PDE_3D_VIEW);
    for (const PictureDevice device : kPictureDevices) {
      const std::string at = std::string(nameOf(device)) + " at " + std::to_string(page.width);
      const Image image = devicePicture(graph, device, page.width, page.height, true, true);
      int left = image.width, right = -1, lowest = -1;
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
          const Argb pixel = image.at(x, y);
          if (isInk(pixel) || isColoured(pixel)) lowest = y;
          if (isColoured(pixel)) left = std::min(left, x), right = std::max(right, x);
        }
      const int bare = image.height - 1 - lowest;
      if (right - left + 1 < page.width * 2 / 5)
        faults += "\n" + at + ": the bars span " + std::to_string(right - left + 1) + " pixels across";
      if (bare * 5 >= page.height)
        faults += "\n" + at + ": " + std::to_string(bare) + " rows bare under the lowest ink";
    }
  }
  EXPECT_EQ(faults, "");
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::test
