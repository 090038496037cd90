// The automatic layout, through what a host calls: the device-level entry, the graph's boxes and words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

// Places every element, resets the fonts, lets the frame grow, sizes the markers and centres the title.
constexpr uint32_t kEverything = 0x847F7F;

// Passes the address of its own 16-bit parameter, so it suits only attributes of that width. A
// wider one, such as KX_ATTR_Y1_MAJOR_STEP, needs its own struct and a direct SetGraphAttr call.
int16_t set(GraphPtr g, uint16_t object, uint16_t code, uint16_t value) {
  return SetGraphAttr(g, 1, object, -3, -3, code, &value);
}

// The box starts zeroed and the getter's result is not looked at: a read that writes nothing comes
// back as an empty box, which onPage turns down.
Box box(GraphPtr g, uint16_t code) {
  Box b{};
  GetGraphAttr(g, 1, 1, -3, -3, code, &b);
  return b;
}

// Top is the larger y. The comparisons are strict, so boxes that only share an edge do not
// overlap: one ending at 8000 and one starting at 8000 stand side by side.
bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}
// Page coordinates run from -16383 to 16383 on both axes whatever the device's size in pixels. An
// empty or inverted box fails as well, so a box that was never placed cannot pass.
bool onPage(const Box& b) {
  return b.left >= -16383 && b.right <= 16383 && b.bottom >= -16383 && b.top <= 16383 && b.left < b.right &&
         b.bottom < b.top;
}

// Googletest makes one fixture for each test, so the library is started and ended around every
// test body. A BarGraph local to the body is destroyed before the fixture, and so its graph is
// freed before FiniQRVLIB runs.
struct Library : ::testing::Test {
  Library() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  ~Library() override { FiniQRVLIB(); }
};

// A clustered bar chart of short labels, as the host's recipe builds it.
struct BarGraph {
  // Owned by the struct and freed in its destructor, so helpers take a BarGraph by reference, or
  // only the pointer.
  GraphPtr g = AllocGraphPtr();

  explicit BarGraph(int series = 3, int groups = 4, int16_t variant = 14) {
    // The document is 4:3, the shape of nearly all the device sizes that the tests lay it out for.
    SetGraphDocSize(g, 21167, 15875);
    GraphDataInfo info{};
    info.seriesCount = int16_t(series);
    info.groupCount = int16_t(groups);
    info.sendFlag = 1;
    SetGraphDataInfo(g, &info);
    for (int s = 0; s < series; ++s) {
      SetGraphSeriesLabel(g, int16_t(s), ("Series " + std::to_string(s + 1)).c_str());
      // Values rise by 10 with the series and by 3 with the group: series 2, group 3 gets 30 + 9 =
      // 39, so the default chart runs from 10 to 39.
      for (int k = 0; k < groups; ++k) SetGraphRowColData(g, int16_t(s), int16_t(k), 10.0 * (s + 1) + 3 * k);
    }
    for (int k = 0; k < groups; ++k)
      SetGraphGroupsLabel(g, int16_t(k), ("Q" + std::to_string(k + 1)).c_str());
    SetGraphTitle(g, "Sales by quarter");
    CreateRisers(g, uint16_t(series));
    ChangeGraphType(g, variant);
    set(g, 1, 11, 30);
    set(g, 1, 1, 0);
    for (const uint16_t hidden : {597, 596, 124, 125}) set(g, 1, hidden, 0);
  }
  ~BarGraph() { FreeGraphPtr(g); }
};

using PlaceDefaultElementsTest = Library;

// Runs each side at two device sizes of the same shape. The three boxes must lie on the page and
// apart from one another, and a second layout must find the same frame again.
TEST_F(PlaceDefaultElementsTest, TitleLegendAndFrameShareThePageAtEverySizeAndSide) {
  struct Size {
    uint16_t width, height;
  };
  for (const Size size : {Size{400, 300}, Size{1600, 1200}}) {
    for (const uint16_t side : {0, 1, 2, 3}) {
      BarGraph bars;
      ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, kEverything, side, size.width, size.height), E00_OK);
      const Box title = box(bars.g, 595), legend = box(bars.g, 52), frame = box(bars.g, 593);
      const std::string where = std::to_string(size.width) + " side " + std::to_string(side);
      EXPECT_TRUE(onPage(title)) << where;
      EXPECT_TRUE(onPage(legend)) << where;
      EXPECT_TRUE(onPage(frame)) << where;
      EXPECT_FALSE(overlap(title, legend)) << where;
      EXPECT_FALSE(overlap(title, frame)) << where;
      EXPECT_FALSE(overlap(legend, frame)) << where;
      // The legend stands on the side asked for; 3 keeps the default look's, below.
      if (side == 0) {
        // Equality passes here, as it does in overlap: the legend may touch the frame.
        EXPECT_GE(legend.left, frame.right) << where;
      } else if (side == 1) {
        EXPECT_LE(legend.right, frame.left) << where;
      } else {
        EXPECT_LE(legend.top, frame.bottom) << where;
      }
      // This layout starts from the boxes that the first one left. The frame must not creep
      // inwards or outwards, as it would if room already taken were taken once more.
      ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, kEverything, side, size.width, size.height), E00_OK);
      const Box again = box(bars.g, 593);
      EXPECT_EQ(again.left, frame.left) << where;
      EXPECT_EQ(again.top, frame.top) << where;
      EXPECT_EQ(again.right, frame.right) << where;
      EXPECT_EQ(again.bottom, frame.bottom) << where;
    }
  }
}

// Only the type changes after BarGraph has filled the graph, so every family is laid out from the
// same 3 by 4 numbers, labels and title.
TEST_F(PlaceDefaultElementsTest, OtherFamiliesShareThePageToo) {
  for (const uint16_t type :
       {KX_TYPE_H_BARS, KX_TYPE_LINES, KX_TYPE_H_AREA, KX_TYPE_SCATTER, KX_TYPE_BUBBLE, KX_TYPE_STOCK}) {
    for (const uint16_t side : {0, 1, 2}) {
      BarGraph chart;
      SetGraphType(chart.g, type, nullptr);
      ASSERT_EQ(ZR_PlaceDefaultElements(chart.g, kEverything, side, 640, 480), E00_OK) << type;
      const Box title = box(chart.g, KX_ATTR_TITLE_BOX), legend = box(chart.g, KX_ATTR_LEGEND_BOX),
                frame = box(chart.g, KX_ATTR_PLOT_FRAME_BOX);
      EXPECT_TRUE(onPage(frame)) << type << " " << side;
      EXPECT_FALSE(overlap(title, frame)) << type << " " << side;
      EXPECT_FALSE(overlap(legend, frame)) << type << " " << side;
    }
  }
}

TEST_F(PlaceDefaultElementsTest, LabelDecimalsFollowTheStepOfEachLayout) {
  // One series of five groups, whose values 0.2 to 1.0 replace the constructor's, so that
  // fractional steps suit the axis.
  BarGraph bars(1, 5);
  for (int k = 0; k < 5; ++k) SetGraphRowColData(bars.g, 0, int16_t(k), 0.2 * (k + 1));
  SetAxisFractionalGrids(bars.g, 0, 1);
  uint16_t fresh = 0xBEEF;  // a new graph's code is general, written whole
  EXPECT_EQ(GetGraphAttr(bars.g, 1, 1, -3, -3, KX_ATTR_Y1_LABEL_FORMAT_CODE, &fresh), 1);
  EXPECT_EQ(fresh, 1);
  // Handed over by address as the attribute's value, so the order and types of the fields are part
  // of the call: the switch word first, then the step as a double.
  struct Step {
    uint16_t on;
    double step;
  };
  struct Case {
    double step;
    uint16_t format;
  };
  // In the expected codes the second hex digit follows the decimals that the step needs: 2 for
  // 0.25, 3 for 0.125, 1 for 0.5 and 0.2. All cases share one graph, so each layout has to replace
  // the code that the one before it wrote; the last goes from three decimals back to one.
  for (const Case c : {Case{0.25, 0x8201}, Case{0.5, 0x8101}, Case{0.125, 0x8301}, Case{0.2, 0x8101}}) {
    Step step{1, c.step};
    ASSERT_EQ(SetGraphAttr(bars.g, 1, 1, -3, -3, KX_ATTR_Y1_MAJOR_STEP, &step), 1);
    ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, PDE_Y1_LABELS, 0, 800, 600), E00_OK);
    uint16_t format = 0;
    GetGraphAttr(bars.g, 1, 1, -3, -3, KX_ATTR_Y1_LABEL_FORMAT_CODE, &format);
    EXPECT_EQ(format, c.format) << c.step;
  }
}

TEST_F(PlaceDefaultElementsTest, SeriesSizesAndThePieGrid) {
  struct Case {
    int series, groups;
    int16_t marker;
  };
  // With 20 groups in both, going from 10 to 20 series takes the marker from 400 down to 300; a
  // single point gets the largest.
  for (const Case c : {Case{10, 20, 400}, Case{20, 20, 300}, Case{1, 1, 1097}}) {
    BarGraph bars(c.series, c.groups);
    ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, PDE_SERIES_SIZES, 0, 800, 600), E00_OK);
    int16_t marker = 0;
    GetGraphAttr(bars.g, 1, 1, -3, -3, KX_ATTR_MARKER_SIZE, &marker);
    EXPECT_EQ(marker, c.marker) << c.series << " x " << c.groups;
  }
  struct Pies {
    int groups;
    int16_t perRow;
  };
  // The small counts fit the square root rounded up: 5 pies stand 3 to a row, 4 stand 2, 1 stands
  // alone. For 30 that would be 6, but 4 is expected, so the case holds the limit for large
  // counts.
  for (const Pies c : {Pies{5, 3}, Pies{1, 1}, Pies{4, 2}, Pies{30, 4}}) {
    BarGraph pies(2, c.groups);
    SetGraphType(pies.g, KX_TYPE_MULTI_PIE, nullptr);
    ASSERT_EQ(ZR_PlaceDefaultElements(pies.g, PDE_PIE, 0, 800, 600), E00_OK);
    int16_t perRow = 0;
    GetGraphAttr(pies.g, 1, 1, -3, -3, KX_ATTR_PIES_PER_ROW, &perRow);
    EXPECT_EQ(perRow, c.perRow) << c.groups;
  }
}

// A graph without data of each family, laid out on a tiny and on a large device.
TEST_F(PlaceDefaultElementsTest, GraphsWithoutDataLayOutAtAnySize) {
  // Declared outside both loops, so it spans every graph that they make and free.
  LeakCheck leaks;
  for (const uint16_t type : {KX_TYPE_BARS, KX_TYPE_LINES, KX_TYPE_AREA, KX_TYPE_H_BARS, KX_TYPE_PIE,
                              KX_TYPE_MULTI_PIE, KX_TYPE_GAUGE, KX_TYPE_SCATTER, KX_TYPE_RADAR}) {
    for (const auto& [w, h] : {std::pair<uint16_t, uint16_t>{17, 17}, {4000, 3000}}) {
      GraphPtr g = AllocGraphPtr();
      SetGraphType(g, type, nullptr);
      // Sets all 24 low flag bits, which takes in those that kEverything leaves out.
      EXPECT_EQ(ZR_PlaceDefaultElements(g, 0xFFFFFF, 2, w, h), E00_OK) << type << " at " << w;
      const Box frame = box(g, KX_ATTR_PLOT_FRAME_BOX);
      if (type != KX_TYPE_RADAR) {
        // Even on a device of 17 by 17 pixels the frame keeps at least 3000 page units each way.
        // For the radar only the result code is checked.
        EXPECT_GE(frame.top - frame.bottom, 3000) << type;
        EXPECT_GE(frame.right - frame.left, 3000) << type;
      }
      FreeGraphPtr(g);
    }
  }
}

TEST_F(PlaceDefaultElementsTest, ThreadsLayOutTheirOwnGraphsAlike) {
  // Builds its own graph on every call, so the two threads have nothing in common but the library
  // itself.
  const auto layOut = [] {
    BarGraph bars;
    ZR_PlaceDefaultElements(bars.g, kEverything, 0, 640, 480);
    return std::vector<Box>{box(bars.g, KX_ATTR_TITLE_BOX), box(bars.g, KX_ATTR_LEGEND_BOX),
                            box(bars.g, KX_ATTR_PLOT_FRAME_BOX)};
  };
  const std::vector<Box> alone = layOut();
  // Each thread writes one of these, and they are read only after both joins, so they need no
  // lock.
  std::vector<Box> first, second;
  std::thread a([&] { first = layOut(); });
  std::thread b([&] { second = layOut(); });
  a.join();
  b.join();
  for (const auto* boxes : {&first, &second}) {
    // Stops before the loop below would index a vector that came back shorter than the reference.
    ASSERT_EQ(boxes->size(), alone.size());
    for (size_t i = 0; i < alone.size(); ++i) {
      EXPECT_EQ((*boxes)[i].left, alone[i].left) << i;
      EXPECT_EQ((*boxes)[i].top, alone[i].top) << i;
      EXPECT_EQ((*boxes)[i].right, alone[i].right) << i;
      EXPECT_EQ((*boxes)[i].bottom, alone[i].bottom) << i;
    }
  }
}

// The 3D axis titles stand by the labels beside the cube as the layout finds them in the graph as it is, so a
// new graph's first layout and export is the picture that every later one is, on every device: placed by
// what the last drawing recorded, the first export's value-axis titles stood elsewhere. In the low view from
// the side each value-axis title stands over the labels of its wall, as the drawing records them.
TEST_F(PlaceDefaultElementsTest, ThreeDTitlesStandAlikeBeforeAndAfterADrawing) {
  constexpr uint16_t kTitleBoxes[] = {KX_ATTR_AXIS3D_Z_TITLE_BOX, KX_ATTR_AXIS3D_X_TITLE_BOX,
                                      KX_ATTR_AXIS3D_Y_LEFT_TITLE_BOX, KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX};
  // Not const, because SetGraphAttr takes the value through a pointer to non-const.
  uint16_t lowFromTheSide = 11;
  const auto titled = [](BarGraph& bars) {
    for (const uint16_t shown : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN, KX_ATTR_AXIS3D_Z_TITLE_SHOWN,
                                 KX_ATTR_AXIS3D_X_TITLE_SHOWN, KX_ATTR_AXIS3D_Y_LEFT_TITLE_SHOWN,
                                 KX_ATTR_AXIS3D_Y_RIGHT_TITLE_SHOWN})
      set(bars.g, 1, shown, 1);
    SetGraphGroupsTitle(bars.g, "Quarter");
    SetGraphSeriesTitle(bars.g, "Region");
    SetGraphY1AxisTitle(bars.g, "Height (m)");
  };
  // Copies the edges into vectors, so that one EXPECT_EQ compares all four boxes and prints them
  // when they differ.
  const auto titleBoxes = [&](GraphPtr g) {
    std::vector<std::vector<int16_t>> boxes;
    for (const uint16_t code : kTitleBoxes) {
      const Box b = box(g, code);
      boxes.push_back({b.left, b.top, b.right, b.bottom});
    }
    return boxes;
  };
  // The union of the recorded boxes of the labels under one object.
  const auto recorded = [](GraphPtr g, uint16_t object) {
    Rect united{};
    DetNodeRef ref{};
    // Without a node for the object the zeroed rectangle goes back; the caller's check that bottom
    // lies below top then fails, so missing labels do not pass unnoticed. The records come from a
    // drawing, so call this only after an export.
    if (!GetDetNode(g, object, -3, -3, 0, &ref)) return united;
    SelList* list = Select_AllocList();
    Select_AddRelatedItems(g, list, &ref, KX_RELATE_OBJECT, 1, -1);
    Select_GetListBounds(list, &united);
    Select_FreeList(list);
    return united;
  };
  struct Output {
    uint32_t kind, format;
    const char* name;
  };
  for (const Output output :
       {Output{KX_DEVICE_BITMAP, KX_OUTPUT_PNG, "bitmap"}, Output{KX_DEVICE_CAIRO, KX_OUTPUT_PNG, "cairo"},
        Output{KX_DEVICE_SVG, KX_OUTPUT_SVG, "svg"}}) {
    for (const bool preset : {false, true}) {
      SCOPED_TRACE(std::string(output.name) + (preset ? ", low view from the side" : ", default view"));
      DrawEnv* device = kx_AllocDevice(output.kind);
      kx_SetSize(device, 800, 600);
      kx_SetOutputFormat(device, output.format);
      BarGraph bars(3, 4, KX_VARIANT_3D_RISER_BARS);
      titled(bars);
      std::vector<std::vector<int16_t>> boxes[2];
      std::string pictures[2];
      // The first pass lays out a graph that has never been drawn, the second the same graph after
      // an export has recorded its labels. If the layout read those records, the two passes would
      // differ.
      for (int pass = 0; pass < 2; ++pass) {
        // Given again before each pass, because the cube fit changes the view itself; without this
        // the second pass would start from the view that the first had fitted.
        if (preset)
          SetGraphAttr(bars.g, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_VIEW3D_PRESET, &lowFromTheSide);
        // PDE_3D_VIEW is asked for only without the preset; with it, the layout has to work from
        // the view just set.
        const uint32_t flags = kEverything | PDE_3D_CUBE | (preset ? 0 : PDE_3D_VIEW);
        ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, flags, 0, 800, 600), E00_OK);
        boxes[pass] = titleBoxes(bars.g);
        void* buffer = nullptr;
        uint32_t size = 0;
        // The cairo device draws on the surface that kx_DrawBegin makes.
        const bool cairo = output.kind == KX_DEVICE_CAIRO;
        if (cairo) {
          ASSERT_EQ(kx_DrawBegin(device), E00_OK);
        }
        ASSERT_EQ(kx_ExportToMemory(bars.g, device, &buffer, &size), E00_OK);
        // Copied with its size, since PNG bytes may hold zeros, and before the device's buffer is
        // freed.
        pictures[pass].assign(static_cast<const char*>(buffer), size);
        kx_FreeMemory(device, buffer);
        if (cairo) kx_DrawEnd(device);
      }
      EXPECT_EQ(boxes[0], boxes[1]) << "the first layout placed the titles elsewhere";
      EXPECT_TRUE(pictures[0] == pictures[1]) << "the first export differs from the second";
      if (preset) {
        for (const auto& [title, labels] :
             {std::pair{KX_ATTR_AXIS3D_Y_LEFT_TITLE_BOX, KX_OBJ_AXIS3D_Y_LEFT_LABEL},
              std::pair{KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX, KX_OBJ_AXIS3D_Y_RIGHT_LABEL}}) {
          const Rect shown = recorded(bars.g, labels);
          // An empty union has bottom equal to top and says nothing about the labels, so the
          // comparison below would be made against zeros.
          ASSERT_LT(shown.bottom, shown.top) << "no label recorded under " << labels;
          EXPECT_GE(box(bars.g, title).bottom, shown.top)
              << "the title reaches down among the labels " << labels;
        }
      }
      kx_FreeDevice(device);
    }
  }
}

TEST_F(PlaceDefaultElementsTest, APresetViewLaidOutTwiceCarriesOnlyItsFittedView) {
  // The cube fit moves and shrinks the view itself, so a layout at 800 x 600 after one at 320 x 240 starts
  // from the view the small page left: the same as a new graph given that view, and the same as a single
  // layout once the preset's view is given back. Nothing else may carry over from the first layout.
  uint16_t lowFromTheSide = 11;
  const uint32_t flags = kEverything | PDE_3D_CUBE;
  // Takes the whole view as raw bytes, so that a change in any field shows. The state is zeroed
  // first, so bytes that SaveMatrix might leave alone compare equal.
  const auto viewOf = [](GraphPtr g) {
    View3DState view{};
    SaveMatrix(g, &view);
    return std::string(reinterpret_cast<const char*>(&view), sizeof view);
  };
  const auto restore = [](GraphPtr g, const std::string& bytes) {
    View3DState view{};
    // The string's bytes need not be aligned for a View3DState, so they are copied into one rather
    // than cast.
    std::memcpy(&view, bytes.data(), sizeof view);
    RestoreMatrix(g, &view);
  };
  const auto frame = [](GraphPtr g) {
    const Box b = box(g, KX_ATTR_PLOT_FRAME_BOX);
    return std::vector<int16_t>{b.left, b.top, b.right, b.bottom};
  };
  for (const int16_t variant : {int16_t(KX_VARIANT_3D_RISER_BARS), int16_t(KX_VARIANT_3D_XYZ_SCATTER)}) {
    SCOPED_TRACE(variant);
    // The first is laid out small and then large, the second starts from the view that the small
    // page left, and the third goes straight to the large size.
    BarGraph twice(3, 9, variant), given(3, 9, variant), once(3, 9, variant);
    SetGraphAttr(twice.g, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_VIEW3D_PRESET, &lowFromTheSide);
    const std::string preset = viewOf(twice.g);
    // The document shrinks with the device: 8467 / 320 and 21167 / 800 both come to about 26.46
    // units a pixel, so the page changes size but not scale.
    SetGraphDocSize(twice.g, 8467, 6350);
    ASSERT_EQ(ZR_PlaceDefaultElements(twice.g, flags, 0, 320, 240), E00_OK);
    SetGraphDocSize(twice.g, 21167, 15875);
    const std::string small = viewOf(twice.g);
    EXPECT_NE(small, preset) << "the small page needed no fit, so this shows nothing";
    ASSERT_EQ(ZR_PlaceDefaultElements(twice.g, flags, 0, 800, 600), E00_OK);

    restore(given.g, small);
    ASSERT_EQ(ZR_PlaceDefaultElements(given.g, flags, 0, 800, 600), E00_OK);
    EXPECT_EQ(viewOf(twice.g), viewOf(given.g));
    EXPECT_EQ(frame(twice.g), frame(given.g));

    SetGraphAttr(once.g, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_VIEW3D_PRESET, &lowFromTheSide);
    ASSERT_EQ(ZR_PlaceDefaultElements(once.g, flags, 0, 800, 600), E00_OK);
    // Only the view is put back. Whatever else the earlier layouts stored in this graph stays, and
    // the comparison with a graph laid out once shows whether any of it counts.
    restore(twice.g, preset);
    ASSERT_EQ(ZR_PlaceDefaultElements(twice.g, flags, 0, 800, 600), E00_OK);
    EXPECT_EQ(viewOf(twice.g), viewOf(once.g));
    EXPECT_EQ(frame(twice.g), frame(once.g));
  }
}

TEST_F(PlaceDefaultElementsTest, SwitchedOffTheLayoutChangesNothing) {
  BarGraph bars;
  // Answers the setting it replaces: 1 here, and 0 when it is switched on again below.
  EXPECT_EQ(EnablePlaceDefaultElements(0), 1);
  const Box frame = box(bars.g, KX_ATTR_PLOT_FRAME_BOX), legend = box(bars.g, KX_ATTR_LEGEND_BOX);
  // The call reports E00_OK even while switched off, so a host cannot tell from the result that
  // nothing was placed.
  EXPECT_EQ(ZR_PlaceDefaultElements(bars.g, kEverything, 0, 800, 600), E00_OK);
  // The setting names no graph and so holds for all of them. It goes back on before the boxes are
  // compared, and the checks up to here are EXPECTs, which do not leave the test early.
  EXPECT_EQ(EnablePlaceDefaultElements(1), 0);
  const Box after = box(bars.g, KX_ATTR_PLOT_FRAME_BOX), legendAfter = box(bars.g, KX_ATTR_LEGEND_BOX);
  EXPECT_EQ(after.left, frame.left);
  EXPECT_EQ(after.bottom, frame.bottom);
  EXPECT_EQ(legendAfter.left, legend.left);
  EXPECT_EQ(legendAfter.top, legend.top);
  // Switched on again, the same call moves them.
  ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, kEverything, 0, 800, 600), E00_OK);
  // Shows that the comparisons above mean something: with the layout on, this very call does move
  // the legend.
  EXPECT_NE(box(bars.g, KX_ATTR_LEGEND_BOX).left, legend.left);
}

// Autofit off keeps the axis labels at the size the host gave them, but not the legend: eight series named in
// 30 characters below the plot shrink the legend's font towards the least autofit size until it fits, at
// every size where it does not, unless the host takes the shrinking step away. The guide says so.
TEST_F(PlaceDefaultElementsTest, WithAutofitOffTheLegendShrinksUnlessShrinkingIsNotAllowed) {
  struct Size {
    uint16_t width, height;
  };
  for (const uint16_t shrink : {1, 0}) {
    PDE_SetLegendLabelPermissions(1, 1, shrink);
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      BarGraph chart(8, 12, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
      for (int s = 0; s < 8; ++s)
        SetGraphSeriesLabel(chart.g, int16_t(s),
                            ("North Atlantic bulk carriers " + std::to_string(s + 1)).c_str());
      // Read first and written back whole, so that only the label size changes and the other sizes
      // stay the graph's own.
      LayoutFontSizes sizes{};
      GetGraphAttr(chart.g, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
      // Sizes are in hundredths of a point, so this is 14 points.
      sizes.labels = 1400;
      SetGraphAttr(chart.g, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
      ASSERT_EQ(ZR_PlaceDefaultElements(chart.g, kEverything, 2, size.width, size.height), E00_OK);
      const auto points = [&](uint16_t object) {
        uint16_t value = 0;
        GetGraphAttr(chart.g, 1, object, -3, -3, KX_ATTR_FONT_POINT_SIZE, &value);
        return value;
      };
      const std::string where = std::to_string(size.width) + " shrink " + std::to_string(shrink);
      EXPECT_NEAR(points(KX_OBJ_Y1_LABEL), 1400, 2) << where;  // as the size comes back from the page's units
      const uint16_t legend = points(KX_OBJ_LEGEND_TEXT);
      if (shrink == 0) {
        EXPECT_NEAR(legend, 1400, 2) << where;
      } else {
        EXPECT_GE(legend, 800) << where;
        // Only the two small devices have to shrink the legend; the larger ones may keep 1400. The
        // bound of 1300 lies well under 1400, so the rounding of about 2 allowed above cannot pass
        // for shrinking.
        if (size.width <= 480) {
          EXPECT_LT(legend, 1300) << where;
        }
      }
    }
  }
  // The permissions take no graph and outlive this test, so all three are allowed again for the
  // tests that follow.
  PDE_SetLegendLabelPermissions(1, 1, 1);
}

TEST(LayoutSettings, TheFourDFlagAndTheGroupColourOverride) {
  // Each call answers the state that it has just set, and the pair leaves the flag off.
  EXPECT_EQ(Toggle4DFlag(), 1);
  EXPECT_EQ(Toggle4DFlag(), 0);
  GraphPtr g = AllocGraphPtr();
  SetGraphType(g, KX_TYPE_BARS, nullptr);
  EXPECT_EQ(SetGraphGroupsColorOverride(g, 1), 0);  // the switch is off
  uint16_t on = 1;
  SetGraphAttr(g, 1, 1, -3, -3, 602, &on);
  EXPECT_EQ(GroupsColorOverrideApplies(g, 1), 1);
  EXPECT_EQ(GroupsColorOverrideApplies(g, 2), 0);
  // The same call answered 0 above; what has changed since is the switch.
  EXPECT_EQ(SetGraphGroupsColorOverride(g, 1), 1);
  SetGraphType(g, KX_TYPE_LINES, nullptr);
  // The switch is still on, but the override does not apply to a line chart: the type is asked as
  // well.
  EXPECT_EQ(GroupsColorOverrideApplies(g, 1), 0);
  // The setter answers the graph it was given. The 7 is there only to be read back.
  EXPECT_EQ(SetPDE_ExternalFlag(g, 7), g);
  EXPECT_EQ(GetPDE_ExternalFlag(g), 7);
  FreeGraphPtr(g);
}

}  // namespace
}  // namespace kx::test
