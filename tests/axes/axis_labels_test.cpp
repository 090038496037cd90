#include "axes/axis_labels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graph/axis_identity.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/settings.h"
#include "runtime/memory.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

struct Drawn {
  std::string text;
  int16_t series, group;
  LabelPlacement place;
  ColorInst color;
};

// A device of 1000 by 1000 pixels over the virtual square 0..10000: one pixel is ten virtual units, and
// device y runs down from the virtual top 10000.
class AxisLabels : public ::testing::Test {
 protected:
  AxisLabels() {
    const Rect virtualRect{0, 10000, 10000, 0};
    const Rect deviceRect{0, 0, 1000, 1000};
    DESetVirtRect(device.env(), &virtualRect);
    DESetDestRect(device.env(), &deviceRect);
    device.charWidth = 10;
    device.lineHeight = 20;
    axis.labelFit.autofit = 0;
    axis.minor.style = GridStyle::none;  // No outside ticks to make room for.
    font.size = 200;
  }
  ~AxisLabels() override { DestroyScaleLabels(list); }

  void setLabels(std::vector<const char*> texts, std::vector<int16_t> positions) {
    DestroyScaleLabels(list);
    list = CreateScaleLabels(static_cast<int16_t>(texts.size() + 1));
    for (size_t i = 0; i < texts.size(); ++i) {
      list->texts[i] = static_cast<char*>(allocateBlock(std::strlen(texts[i]) + 1));
      std::strcpy(list->texts[i], texts[i]);
      list->positions[i] = positions[i];
    }
  }

  KxResult draw(int16_t side, int32_t orientation, int16_t categoryLabels = 0, uint16_t* edges = nullptr) {
    return DrawAxisLabels(edges, device.env(), graph.get(), &font, &axis, side, &plot, list, orientation, 1,
                          nullptr, 0, 0, categoryLabels);
  }

  std::vector<Drawn> drawn() const {
    std::vector<Drawn> out;
    for (const auto& call : device.callsTo("drawLabel")) {
      Drawn d{call.text, call.series, call.group, {}, call.fontColor};
      EXPECT_EQ(call.extra.size(), sizeof(LabelPlacement));
      if (call.extra.size() == sizeof(LabelPlacement))
        std::memcpy(&d.place, call.extra.data(), sizeof d.place);
      out.push_back(d);
    }
    return out;
  }

  LeakCheck leaks;
  test::RecordingDevice device;
  GraphHandle graph{AllocGraphPtr()};
  AxisRecord axis = [] {
    AxisRecord a;
    a.idLabels = 296;
    return a;
  }();
  FontInst font{};
  Box plot{3000, 8000, 9000, 3000};  // Pixels 300..900 across, 200..700 down.
  ScaleLabels* list = nullptr;
};

TEST_F(AxisLabels, VerticalAxisLabelsStandLeftOfThePlotCentredOnTheirValues) {
  setLabels({"0", "50", "100"}, {0, 2500, 5000});
  ASSERT_EQ(draw(0, 1), 0);
  const auto labels = drawn();
  ASSERT_EQ(labels.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(labels[i].series, -4 - i);
    EXPECT_EQ(labels[i].group, i);
    // Right-aligned 300 virtual units (30 pixels) left of the plot, half a line above and below the value.
    const int32_t y = 700 - 250 * i;
    const int32_t width = 10 * static_cast<int32_t>(labels[i].text.size());
    EXPECT_EQ(labels[i].place.anchor, (Point{270, y}));
    EXPECT_EQ(labels[i].place.box.right, 270);
    EXPECT_EQ(labels[i].place.box.left, 270 - width);
    EXPECT_EQ(labels[i].place.box.top, y - 10);
    EXPECT_EQ(labels[i].place.box.bottom, y + 10);
    EXPECT_EQ(labels[i].place.wrap, 0);
  }
}

TEST_F(AxisLabels, TheLabelBandMovesForTheDepthLookInsideLabelsAndOutsideTicks) {
  struct Case {
    const char* what;
    int32_t orientation;
    int16_t side;
    int16_t dx, dy;  // Depth offsets, virtual units; none when both are 0.
    InsideLabels inside;
    GridStyle major;
    uint16_t type;
    Point anchor, corner;  // Device units.
  };
  // One label "ab" (20 by 20 pixels) at the axis start; the plot is 300..900 across and 200..700 down.
  const Case cases[] = {
      {"plain", 1, 0, 0, 0, InsideLabels::off, GridStyle::line, KX_TYPE_BARS, {270, 700}, {250, 690}},
      {"depth shifts the high side",
       1,
       1,
       500,
       300,
       InsideLabels::off,
       GridStyle::line,
       KX_TYPE_BARS,
       {980, 670},
       {980, 660}},
      {"depth leaves the low side",
       1,
       0,
       500,
       300,
       InsideLabels::off,
       GridStyle::line,
       KX_TYPE_BARS,
       {270, 700},
       {250, 690}},
      {"depth down shifts the low side",
       0,
       0,
       500,
       -300,
       InsideLabels::off,
       GridStyle::line,
       KX_TYPE_BARS,
       {350, 760},
       {340, 760}},
      {"inside, above the tick",
       1,
       0,
       0,
       0,
       InsideLabels::aboveTick,
       GridStyle::line,
       KX_TYPE_BARS,
       {320, 700},
       {300, 680}},
      {"inside, below the tick",
       1,
       0,
       0,
       0,
       InsideLabels::belowTick,
       GridStyle::line,
       KX_TYPE_BARS,
       {320, 700},
       {300, 700}},
      {"inside a horizontal axis",
       0,
       0,
       0,
       0,
       InsideLabels::aboveTick,
       GridStyle::line,
       KX_TYPE_BARS,
       {300, 705},
       {290, 705}},
      {"outer ticks, left",
       1,
       0,
       0,
       0,
       InsideLabels::off,
       GridStyle::outerTicks,
       KX_TYPE_BARS,
       {240, 700},
       {220, 690}},
      {"crossing ticks, top",
       0,
       1,
       0,
       0,
       InsideLabels::off,
       GridStyle::crossingTicks,
       KX_TYPE_BARS,
       {300, 140},
       {290, 120}},
      {"lipstick ticks", 1, 0, 0, 0, InsideLabels::off, GridStyle::extendedLine, 70, {267, 700}, {247, 690}},
      {"lipstick ticks stay below",
       0,
       1,
       0,
       0,
       InsideLabels::off,
       GridStyle::extendedLine,
       70,
       {300, 170},
       {290, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    device.calls.clear();
    graph->look.type.nGraphType = c.type;
    graph->look.depth.bDepthLook = c.dx != 0 || c.dy != 0;
    graph->look.depth.ptDepthOffset = {c.dx, c.dy};
    axis.labelsInside = c.inside;
    axis.major.style = c.major;
    setLabels({"ab"}, {0});
    ASSERT_EQ(draw(c.side, c.orientation), 0);
    const auto labels = drawn();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].place.anchor, c.anchor);
    EXPECT_EQ((Point{labels[0].place.box.left, labels[0].place.box.top}), c.corner);
  }
}

TEST_F(AxisLabels, AMovedLabelTakesItsOffsetAndATurnedOneKeepsItsSize) {
  struct Case {
    uint16_t orientation;
    uint16_t width;  // Given to the moved label, virtual units; 0 keeps its natural size.
    Rect box;        // Device units.
  };
  // Unmoved, "ab" stands at 250..270 across and 690..710 down (turned: 260..280 and 680..700); the move is
  // 50 pixels right and 30 down.
  const Case cases[] = {
      {0, 0, {300, 720, 320, 740}},
      {0, 1000, {300, 720, 400, 740}},  // Wrapped to its given width.
      {KX_TEXT_TURNED_90, 1000, {310, 710, 330, 730}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    device.calls.clear();
    font.orientation = c.orientation;
    ASSERT_GE(SetHighlightLabelPosition(graph.get(), 296, -4, 0, 500, -300, c.width), 0);
    setLabels({"ab"}, {0});
    ASSERT_EQ(draw(0, 1), 0);
    const auto labels = drawn();
    ASSERT_EQ(labels.size(), 1u);
    const Rect& box = labels[0].place.box;
    EXPECT_EQ((std::vector{box.left, box.top, box.right, box.bottom}),
              (std::vector{c.box.left, c.box.top, c.box.right, c.box.bottom}));
    EXPECT_EQ(labels[0].place.anchor, (Point{320, 730}));
  }
}

TEST_F(AxisLabels, HighSideLabelsHaveIdentitiesOfTheirOwn) {
  setLabels({"a", "b"}, {0, 5000});
  ASSERT_EQ(draw(1, 0), 0);
  const auto labels = drawn();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].series, -1998);
  EXPECT_EQ(labels[1].series, -1999);
  // Centred above the plot's top edge, a label distance higher.
  EXPECT_EQ(labels[1].place.anchor, (Point{800, 170}));
  EXPECT_EQ(labels[1].place.box.left, 795);
  EXPECT_EQ(labels[1].place.box.bottom, 170);
}

TEST_F(AxisLabels, BarMarkIsDrawnRedWithoutItAndStaysInTheList) {
  font.color.red = 1, font.color.green = 2, font.color.blue = 3, font.color.colorIndex = 5;
  setLabels({"|-5", "7"}, {0, 5000});
  list->tags[1] = 0x00FF8000;  // Blue 255, green 128, red 0.
  ASSERT_EQ(draw(0, 0), 0);
  ASSERT_EQ(draw(1, 0), 0);
  const auto labels = drawn();
  ASSERT_EQ(labels.size(), 4u);
  for (int side = 0; side < 2; ++side) {
    const Drawn& marked = labels[side * 2];
    EXPECT_EQ(marked.text, "-5");
    EXPECT_EQ(marked.color.red, 65535);
    EXPECT_EQ(marked.color.green, 0);
    EXPECT_EQ(marked.color.colorIndex, 0);
    const Drawn& tagged = labels[side * 2 + 1];
    EXPECT_EQ(tagged.color.red, 0);
    EXPECT_EQ(tagged.color.green, 128 * 257);
    EXPECT_EQ(tagged.color.blue, 255 * 257);
  }
  EXPECT_STREQ(list->texts[0], "|-5");
  EXPECT_EQ(font.color.red, 1);
  EXPECT_EQ(font.color.colorIndex, 5);
}

TEST_F(AxisLabels, StaggeredLabelsAlternateRowsInCellsOfTwoSlots) {
  setLabels({"aa", "bb", "cc", "dd"}, {0, 2000, 4000, 6000});
  axis.staggerRows = 2;
  ASSERT_EQ(draw(0, 0), 0);
  const auto labels = drawn();
  ASSERT_EQ(labels.size(), 4u);
  const int32_t top = 700 + 30;  // The plot's bottom and a label distance.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(labels[i].place.box.top, top + (i % 2) * 21) << i;

  int16_t w = 0, h = 0;
  SizeAxisLabelCell(device.env(), &font, 0, 0, 400, 150, 0, &w, &h);
  int16_t staggeredW = 0, staggeredH = 0;
  SizeAxisLabelCell(device.env(), &font, 2, 2, 400, 150, 0, &staggeredW, &staggeredH);
  EXPECT_EQ(staggeredW, 2 * w);
  EXPECT_EQ(staggeredH, h / 2);

  // A turned font switches staggering off for good.
  font.orientation = KX_TEXT_TURNED_90;
  draw(0, 0);
  EXPECT_EQ(axis.staggerRows, 0);
}

TEST_F(AxisLabels, CellSizesFollowTheTextAngle) {
  struct Case {
    uint16_t orientation;
    int32_t axisOrientation;
    int16_t width, height;
  };
  // Cross room 400 and slot 150 device units; the largest autofit size is 250 pixels high on this device.
  for (const Case& c : {Case{0, 1, 400, 150}, Case{0, 0, 150, 400}, Case{KX_TEXT_TURNED_90, 1, 150, 400},
                        Case{KX_TEXT_TURNED_90, 0, 400, 150}, Case{KX_TEXT_TURNED_45, 0, 565, 106}}) {
    font.orientation = c.orientation;
    int16_t w = 0, h = 0;
    SizeAxisLabelCell(device.env(), &font, 0, 0, 400, 150, c.axisOrientation, &w, &h);
    EXPECT_EQ(w, c.width) << c.orientation << " on " << c.axisOrientation;
    EXPECT_EQ(h, c.height) << c.orientation << " on " << c.axisOrientation;
  }
}

TEST_F(AxisLabels, TurnedLabelsStandByTheirAngle) {
  device.scalableFonts = 1;
  plot = {4000, 8000, 6000, 3000};  // Pixels 400..600 across, 200..700 down.
  setLabels({"abcd"}, {1000});      // 40 by 20 pixels, 100 pixels along the axis.
  // The bands: left of the plot up to x 370 and right of it from 630, with the label at y 600; below the plot
  // from y 730 and above it down to 170, with the label at x 500.
  struct Case {
    int16_t angle;
    Point corner[4];  // Left and low, left and high (vertical axis), below and above (horizontal axis).
  };
  const Case cases[] = {
      {0, {{330, 590}, {630, 590}, {480, 730}, {480, 150}}},
      {30, {{330, 580}, {630, 600}, {460, 730}, {500, 150}}},
      {100, {{350, 580}, {610, 600}, {460, 720}, {500, 160}}},
      {135, {{370, 580}, {590, 600}, {460, 710}, {500, 170}}},
      {175, {{370, 590}, {590, 590}, {480, 710}, {480, 170}}},
      {200, {{370, 600}, {590, 580}, {500, 710}, {460, 170}}},
      {265, {{350, 600}, {610, 580}, {500, 720}, {460, 150}}},
      {300, {{330, 600}, {630, 580}, {500, 730}, {460, 150}}},
      {355, {{330, 590}, {630, 590}, {520, 730}, {520, 150}}},
  };
  const Point anchors[4] = {{370, 600}, {630, 600}, {500, 730}, {500, 170}};
  font.orientation = KX_TEXT_TURNED_BY_ANGLE;
  for (const Case& c : cases) {
    font.angle = c.angle;
    for (int place = 0; place < 4; ++place) {
      SCOPED_TRACE(testing::Message() << c.angle << " degrees, place " << place);
      device.calls.clear();
      ASSERT_EQ(draw(static_cast<int16_t>(place % 2), place < 2 ? 1 : 0), 0);
      const auto labels = drawn();
      ASSERT_EQ(labels.size(), 1u);
      EXPECT_EQ(labels[0].place.anchor, anchors[place]);
      EXPECT_EQ((Point{labels[0].place.box.left, labels[0].place.box.top}), c.corner[place]);
      EXPECT_EQ(labels[0].place.box.right - labels[0].place.box.left, 40);
      EXPECT_EQ(labels[0].place.box.bottom - labels[0].place.box.top, 20);
    }
  }
}

TEST_F(AxisLabels, DeviceWithoutTurnedFontsPlacesSlantedLabelsFlat) {
  setLabels({"abcd"}, {1000});
  font.orientation = KX_TEXT_TURNED_45;
  ASSERT_EQ(draw(0, 0), 0);
  const auto labels = drawn();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].place.anchor, (Point{400, 730}));
  EXPECT_EQ(labels[0].place.box.left, 400 - 20);
  EXPECT_EQ(labels[0].place.box.top, 730);
}

TEST_F(AxisLabels, LipstickChartDropsAnEdgeLabelThatLeavesTheDevice) {
  graph->look.type.nGraphType = 70;
  struct Case {
    int16_t left, right;  // Of the plot; 0 and 10000 are the device's edges.
    std::vector<const char*> texts;
    std::vector<int16_t> positions;
    std::vector<std::string> kept;
    uint16_t firstShown, lastShown;
  };
  const Case cases[] = {
      // The first label's centre sits on the device's left edge.
      {0, 9000, {"first", "mid", "last"}, {0, 3000, 5000}, {"mid", "last"}, 0, 1},
      {1000, 10000, {"first", "mid", "last"}, {0, 3000, 9000}, {"first", "mid"}, 1, 0},
      // A lone label is the first and the last: it goes at either edge.
      {1000, 10000, {"only"}, {9000}, {}, 1, 0},
      {0, 9000, {"only"}, {0}, {}, 0, 1},
      {1000, 9000, {"only"}, {4000}, {"only"}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept.size());
    device.calls.clear();
    plot.left = c.left;
    plot.right = c.right;
    setLabels(c.texts, c.positions);
    uint16_t edges[2] = {1, 1};
    ASSERT_EQ(draw(0, 0, 0, edges), 0);
    std::vector<std::string> kept;
    for (const Drawn& label : drawn()) kept.push_back(label.text);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(edges[0], c.firstShown);
    EXPECT_EQ(edges[1], c.lastShown);
  }
}

TEST_F(AxisLabels, NothingOrTheFirstFailure) {
  setLabels({}, {});
  EXPECT_EQ(draw(0, 1), 0);
  setLabels({"a", "b"}, {0, 100});
  axis.labelsOff = 1;
  EXPECT_EQ(draw(0, 1), 0);
  EXPECT_TRUE(drawn().empty());
  axis.labelsOff = 0;
  device.drawAnswer = 11;
  EXPECT_EQ(draw(0, 1), 11);
  EXPECT_EQ(drawn().size(), 1u);
}

TEST_F(AxisLabels, BestFitNeverLeavesTheFontAbove1500) {
  setLabels({"a", "b"}, {0, 5000});
  axis.labelFit.autofit = 1;
  font.size = 2400;
  const uint16_t largest = GloGetMaxAutofitSize();
  GloSetMaxAutofitSize(5000);
  plot = {6000, 9000, 9000, 1000};  // Room for large labels at the left.
  EXPECT_EQ(draw(0, 1), 0);
  GloSetMaxAutofitSize(static_cast<int16_t>(largest));
  EXPECT_LE(font.size, 1500);
  EXPECT_GT(font.size, 0);
}

// Category labels that may wrap and fit at no size keep the width of their cell, to wrap within it, where
// the fit would give them the width of their one line at the least size.
TEST_F(AxisLabels, FittedCategoryLabelsThatFitNoSizeWrapInTheirCell) {
  const std::string longest(40, 'x');  // 400 pixels at any size on this device
  setLabels({longest.c_str(), "ab", "cd"}, {1000, 3000, 5000});
  axis.labelFit.autofit = 1;
  ASSERT_EQ(draw(0, 0, 1), 0);
  const auto labels = drawn();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].place.wrap, 1);
  // Three slots of 200 pixels below the plot.
  EXPECT_EQ(labels[0].place.box.right - labels[0].place.box.left, 200);
  EXPECT_LT(labels[0].place.box.right, labels[1].place.box.left);
}

TEST_F(AxisLabels, LockedCategoryLabelsTakeTheirGroupsShareOfTheSlot) {
  // Three slots of 200 pixels below the plot; a gap of 20 % leaves 100 - 21 % of each to its label.
  graph->look.risers.groupGapPercent = 20;
  graph->look.risers.overlapPercent = 0;
  LockO1LabelSize(graph.get(), 1);
  setLabels({"ab", "cd", "ef"}, {1000, 3000, 5000});
  ASSERT_EQ(draw(0, 0, 1), 0);
  const auto labels = drawn();
  ASSERT_EQ(labels.size(), 3u);
  for (const Drawn& label : labels) {
    SCOPED_TRACE(label.text);
    EXPECT_EQ(label.place.box.left, label.place.anchor.x - 79);
    EXPECT_EQ(label.place.box.right - label.place.box.left, 158);
  }
  // Unlocked, each keeps its own width, centred.
  device.calls.clear();
  LockO1LabelSize(graph.get(), 0);
  ASSERT_EQ(draw(0, 0, 1), 0);
  for (const Drawn& label : drawn()) EXPECT_EQ(label.place.box.left, label.place.anchor.x - 10);
}

TEST_F(AxisLabels, CategoryLabelsTakeTheGroupsTheBuilderChose) {
  setLabels({"b", "d", "f"}, {1000, 3000, 5000});
  list->firstGroup = 1;
  list->groupStep = 2;
  ASSERT_EQ(draw(0, 0, 1), 0);
  auto labels = drawn();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].group, 1);
  EXPECT_EQ(labels[2].group, 5);
  EXPECT_EQ(labels[0].place.wrap, 1);

  // On a Pareto chart a label names the group shown at its place, while that ordering exists.
  device.calls.clear();
  graph->look.type.nGraphType = 67;
  graph->work.pareto.records.resize(4);
  graph->work.pareto.records[1].group = 9;
  graph->work.pareto.records[3].group = 2;
  ASSERT_EQ(draw(0, 0, 1), 0);
  labels = drawn();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].group, 9);
  EXPECT_EQ(labels[1].group, 2);
  EXPECT_EQ(labels[2].group, 5);  // Beyond the ordering: kept.
  graph->work.pareto.records.clear();
}

}  // namespace
}  // namespace kx
