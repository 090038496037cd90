// The look records through a real save and a load into a fresh graph.
#include <gmock/gmock.h>

#include <cstring>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;

GraphHandle withData() {
  GraphHandle graph(AllocGraphPtr());
  GraphDataInfo info{};
  info.seriesCount = 2;
  info.groupCount = 3;
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph.get(), &info);
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t g = 0; g < 3; ++g) SetGraphRowColData(graph.get(), s, g, 100 * s + g + 0.25);
  return graph;
}

// A graph whose send flag asks for the data, as a host prepares one before a load.
GraphHandle readyForData() {
  GraphHandle graph(AllocGraphPtr());
  GraphDataInfo info{};
  info.sendFlag = 1;
  SetGraphDataInfo(graph.get(), &info);
  return graph;
}

Result saveAndLoad(GraphPtr source, GraphPtr target) {
  const HeldRamFile file(AllocRamFile(0));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  const Result saved = Save_TIFFGraphPath(&stream, source, KX_LOAD_WHOLE, 1, 0);
  IOclose(&stream);
  if (saved) return saved;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  const Result loaded = Load_TIFFGraphPath(&stream, target, KX_LOAD_WHOLE);
  IOclose(&stream);
  return loaded;
}

template <class T>
bool sameBytes(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every region that a look record carries gets values of its own; a save and a load into a fresh graph
// give them back. (Stored riser effects are applied and deleted by the load, so they are left out.)
TEST(LookRoundTrip, LookRegionsComeBackFromASavedDocument) {
  LeakCheck leaks;
  const GraphHandle source = withData();
  Graph& s = *source;
  PieLook& pie = s.look.pie;
  pie.nPieTilt = 31;
  pie.nPiesPerRow = 3;
  pie.nBreakoutSlice = 2;
  pie.nLabelSpacing = 7;
  pie.bOthersDetail = 0;
  std::strcpy(pie.szOthersLabel, "The rest");
  pie.fOthersThreshold = 4.5;
  pie.bTotalIsFirstValue = 1;
  pie.rcTitleMargins = {0, 11, 12, 13, 14};
  s.look.polar.ringCount = 6;
  s.look.polar.nStartAngle = 45;
  s.look.polar.bPolyGrid = 1;
  s.look.stock.tickLength = 90;
  s.look.stock.panes[1] = {.shown = 1, .stored = {7, 8}, .style = StockPaneStyle::bars, .name = "Volume"};
  s.look.storedLook.block = {{1.5, 2.5, 3.5, 4.5}, {5, 6}, 70000, {7, 8, 9, 10, 11, 12}};
  s.look.gantt.trendValueIndex = 1;
  s.look.risers.segmentedBars = 1;
  s.look.colorBy.nColorLevels = 12;
  s.look.colorBy.rampStart = kYellow;
  s.look.view3D.ptEye = {10, 20, -5000};
  s.look.view3D.mView[3][2] = 9.25;
  s.look.view3D.szWall = {110, 210, 120};
  s.look.scatter3D.bScatterDrop[1] = 1;
  s.look.scatter3D.nCommonShape3D = 4;
  s.look.trend.stored[4] = 44;
  s.look.storedWords[1] = 3;
  s.look.splitLine.style = GridStyle::outerTicks;
  s.look.legend.storedMargins[1] = {1, 21, 22, 23, 24};
  s.look.titles.y3.show = 1;
  s.look.titles.y3.box = {-100, 200, 300, -400};
  s.look.shadow.ptShadowOffset = {150, -150};
  s.tableLook.borders[8] = {0, 33};
  s.tableLook.stripeWidth = 2;
  s.tableLook.markerFit = {1, 2, 3, 4, 5};
  s.layout.superFrame = {-15000, 15000, 15000, -15000};
  s.layout.storedBoxes[2] = {-1, 2, 3, -4};
  s.layout.otherPoints = 900;
  s.stored.washBands[2][1] = 17;
  s.qualityInfo.storedWords[0] = 5;
  s.axisQuality[2].enabled = 1;
  s.dataLook.location.y4Title = {3, 9};

  const GraphHandle target = readyForData();
  ASSERT_EQ(saveAndLoad(source.get(), target.get()), E00_OK);
  const Graph& t = *target;
  EXPECT_EQ(t.look.pie.nPieTilt, 31);
  EXPECT_EQ(t.look.pie.nPiesPerRow, 3);
  EXPECT_EQ(t.look.pie.nBreakoutSlice, 2);
  EXPECT_EQ(t.look.pie.nLabelSpacing, 7);
  EXPECT_EQ(t.look.pie.bOthersDetail, 0);
  EXPECT_STREQ(t.look.pie.szOthersLabel, "The rest");
  EXPECT_EQ(t.look.pie.fOthersThreshold, 4.5);
  EXPECT_EQ(t.look.pie.bTotalIsFirstValue, 1);
  EXPECT_TRUE(sameBytes(t.look.pie.rcTitleMargins, pie.rcTitleMargins));
  EXPECT_EQ(t.look.polar.ringCount, 6);
  EXPECT_EQ(t.look.polar.nStartAngle, 45);
  EXPECT_EQ(t.look.polar.bPolyGrid, 1);
  EXPECT_EQ(t.look.stock.tickLength, 90);
  EXPECT_TRUE(sameBytes(t.look.stock.panes[1], s.look.stock.panes[1]));
  EXPECT_TRUE(sameBytes(t.look.storedLook.block, s.look.storedLook.block));
  EXPECT_EQ(t.look.gantt.trendValueIndex, 1);
  EXPECT_EQ(t.look.risers.segmentedBars, 1);
  EXPECT_TRUE(sameBytes(t.look.colorBy, s.look.colorBy));
  EXPECT_TRUE(sameBytes(t.look.view3D.ptEye, s.look.view3D.ptEye));
  EXPECT_TRUE(sameBytes(t.look.view3D.mView, s.look.view3D.mView));
  EXPECT_TRUE(sameBytes(t.look.view3D.szWall, s.look.view3D.szWall));
  EXPECT_EQ(t.look.scatter3D.bScatterDrop[1], 1);
  EXPECT_EQ(t.look.scatter3D.nCommonShape3D, 4);
  EXPECT_EQ(t.look.trend.stored[4], 44);
  EXPECT_EQ(t.look.storedWords[1], 3);
  EXPECT_EQ(t.look.splitLine.style, GridStyle::outerTicks);
  EXPECT_TRUE(sameBytes(t.look.legend.storedMargins[1], s.look.legend.storedMargins[1]));
  EXPECT_EQ(t.look.titles.y3.show, 1);
  EXPECT_TRUE(sameBytes(t.look.titles.y3.box, s.look.titles.y3.box));
  EXPECT_TRUE(sameBytes(t.look.shadow.ptShadowOffset, s.look.shadow.ptShadowOffset));
  EXPECT_TRUE(sameBytes(t.tableLook.borders, s.tableLook.borders));
  EXPECT_EQ(t.tableLook.stripeWidth, 2);
  EXPECT_TRUE(sameBytes(t.tableLook.markerFit, s.tableLook.markerFit));
  EXPECT_TRUE(sameBytes(t.layout.superFrame, s.layout.superFrame));
  EXPECT_TRUE(sameBytes(t.layout.storedBoxes, s.layout.storedBoxes));
  EXPECT_EQ(t.layout.otherPoints, 900);
  EXPECT_TRUE(sameBytes(t.stored.washBands, s.stored.washBands));
  EXPECT_EQ(t.qualityInfo.storedWords[0], 5);
  EXPECT_EQ(t.axisQuality[2].enabled, 1);
  EXPECT_EQ(t.dataLook.location.y4Title, (Cell{3, 9}));
}

}  // namespace
}  // namespace kx
