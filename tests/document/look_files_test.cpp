// Look files saved from styled charts and applied to others, and documents that come back as they went.
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;
using HeldDevice = CHandle<DrawEnv, kx_FreeDevice>;

// Each cell gets 10 * s + g + 1, so series 2, group 1 holds 22; with fewer than ten groups no two
// cells are equal, and a test can recompute a value instead of storing it. The checks are EXPECT
// because ASSERT needs a function that returns void, so a chart that failed here is still
// returned.
GraphHandle chart(int16_t variant, int16_t series, int16_t groups) {
  GraphHandle graph(AllocGraphPtr());
  GraphDataInfo info{};
  info.seriesCount = series;
  info.groupCount = groups;
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph.get(), &info);
  for (int16_t s = 0; s < series; ++s)
    for (int16_t g = 0; g < groups; ++g) SetGraphRowColData(graph.get(), s, g, 10 * s + g + 1);
  EXPECT_EQ(CreateRisers(graph.get(), static_cast<uint16_t>(series)), 0);
  EXPECT_EQ(ChangeGraphType(graph.get(), variant), 1);
  return graph;
}

void colourSeries(Graph& graph, size_t series, RGB16 rgb) {
  auto& areas = graph.look.series.apSeriesArea;
  // The list may be shorter than the series count, and growing it leaves empty slots before the
  // one wanted. Such a slot needs an area of its own before the colour is written through it.
  if (areas.size() <= series) areas.resize(series + 1);
  if (!areas[series]) areas[series] = cloneLook(solidArea());
  areas[series]->color = solidColor(rgb);
}

// A series without an area gives a default RGB16 instead of failing, so tests should compare
// against colours that are not zero.
RGB16 seriesColour(const Graph& graph, size_t series) {
  const auto& areas = graph.look.series.apSeriesArea;
  if (areas.size() <= series || !areas[series]) return {};
  const ColorInst& c = areas[series]->color;
  return {c.red, c.green, c.blue};
}

// A look file, which only the trimmed save with mask 1247 makes of a graph with data.
void saveLook(GraphPtr graph, const std::string& path) {
  IOStream stream;
  // ASSERT leaves only this helper; the calling test goes on and then fails when it applies the
  // look.
  ASSERT_EQ(IOopen(&stream, path.c_str(), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(Save_TIFFGraphPathTrim(&stream, graph, KX_LOAD_LOOK, 1, 0, 0), E00_OK);
  EXPECT_EQ(IOclose(&stream), 0);
}

std::string saved(GraphPtr graph) {
  const HeldRamFile file(AllocRamFile(0));
  EXPECT_EQ(Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 0, GetRamFileName(file.get())), E00_OK);
  // Braces evaluate left to right: the buffer is fetched first, then the seek to the end gives its
  // length. The string copies the bytes before the handle frees the RAM file.
  return {static_cast<const char*>(GetRamFileBuffer(file.get())), RFseek(file.get(), 0, KX_SEEK_END)};
}

// The document with the page ids of its cell records, which belong to the saving process, set to 0.
std::string withoutPageIds(std::string bytes) {
  // Records start at byte 256, each with a two-byte tag, a two-byte size and then that many bytes.
  // A record at 256 with size 10 puts the next at 270. The loop condition keeps the header reads
  // inside the string.
  for (size_t at = 256; at + 4 <= bytes.size();) {
    int16_t tag;
    uint16_t size;
    std::memcpy(&tag, bytes.data() + at, 2);
    std::memcpy(&size, bytes.data() + at + 2, 2);
    const bool cell = (tag >= 7002 && tag <= 7006) || (tag >= 7018 && tag <= 7027);
    // The id is the first two bytes after the header; a shorter record is left alone, since
    // clearing it would spill into the next one.
    if (cell && size >= 2) bytes[at + 4] = bytes[at + 5] = 0;
    at += 4 + size;
  }
  return bytes;
}

class LookFiles : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitVirtual();
    // This chart is built and freed before any fixture exists, so whatever the first chart sets up
    // for good is already there when a test's leak check begins.
    const GraphHandle warm = chart(KX_VARIANT_PIE, 1, 1);
  }

  test::ScratchFolder folder;
  // Declared after the folder, so it is built later and destroyed first. The graphs and devices
  // local to a test body are gone by then.
  LeakCheck leaks;
};

TEST_F(LookFiles, ALookKeepsTheDataAndGivesItsColoursAndAutomaticAxes) {
  const GraphHandle styled = chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 2, 3);
  colourSeries(*styled, 0, {0x1111, 0x2222, 0x3333});
  colourSeries(*styled, 1, {0x4444, 0x5555, 0x6666});
  // Manual scaling is set on the source only, to show that it does not travel with the look.
  styled->dataLook.dataY1.nScaleMode = ScaleMode::manual;
  styled->dataLook.dataY1.bManualDivisions = 1;
  const std::string path = folder.path("bars.ovk");
  saveLook(styled.get(), path);

  // Type, series count and group count all differ from the source, so a look that replaced the
  // data, or failed to bring its type, would show.
  const GraphHandle target = chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 5, 4);
  const HeldDevice device(kx_AllocDevice(KX_DEVICE_SVG));
  ASSERT_EQ(kx_SetSize(device.get(), 400, 300), E00_OK);
  ASSERT_EQ(ApplyLook(device.get(), target.get(), path.c_str(), PDE_FRAME | PDE_LEGEND), E00_OK);

  EXPECT_EQ(target->look.type.nGraphType, styled->look.type.nGraphType);
  for (int16_t s = 0; s < 5; ++s)
    for (int16_t g = 0; g < 4; ++g) {
      double value = 0;
      GetGraphRowColData(target.get(), s, g, &value);
      EXPECT_EQ(value, 10 * s + g + 1) << s << ", " << g;
    }
  const RGB16 first = seriesColour(*target, 0), second = seriesColour(*target, 1);
  EXPECT_EQ(first.red, 0x1111);
  EXPECT_EQ(first.blue, 0x3333);
  EXPECT_EQ(second.green, 0x5555);
  EXPECT_EQ(target->dataLook.dataY1.nScaleMode, ScaleMode::automatic);
  EXPECT_EQ(target->dataLook.dataY1.bManualDivisions, 0);
}

TEST_F(LookFiles, EachGraphGetsTheDefaultLookOfItsKind) {
  // Three looks that differ in the colour of their first series.
  struct Look {
    int16_t variant;
    const char* file;
    uint16_t red;
  } looks[] = {{KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, "default_bar_tesmar1.ovk", 0x1000},
               {KX_VARIANT_PIE, "default_pie_tesmar1.ovk", 0x2000},
               {KX_VARIANT_3D_RISER_BARS, "default_3d_tesmar1.ovk", 0x3000}};
  for (const Look& look : looks) {
    const GraphHandle styled = chart(look.variant, 2, 3);
    colourSeries(*styled, 0, {look.red, 0, 0});
    saveLook(styled.get(), folder.path(look.file));
  }
  // The directory must work with and without a trailing slash. Both passes build new graphs, so
  // colours from the first cannot satisfy the second.
  for (const std::string& directory : {folder.root(), folder.root() + "/"}) {
    SCOPED_TRACE(directory);
    // The order differs from that of the looks above, so a graph matched by position would get the
    // wrong red. The line chart is expected to take the bar look, 0x1000.
    GraphHandle graphs[] = {chart(KX_VARIANT_PIE, 3, 2), chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 3, 2),
                            chart(KX_VARIANT_3D_RISER_BARS, 3, 2)};
    GraphPtr list[] = {graphs[0].get(), graphs[1].get(), graphs[2].get()};
    const int16_t widths[] = {400, 400, 400};
    const uint16_t heights[] = {300, 300, 300};
    ASSERT_EQ(ApplyLookToMultipleGraphs(list, widths, heights, 3, directory.c_str(), PDE_FRAME), E00_OK);
    EXPECT_EQ(seriesColour(*graphs[0], 0).red, 0x2000);
    EXPECT_EQ(seriesColour(*graphs[1], 0).red, 0x1000);
    EXPECT_EQ(seriesColour(*graphs[2], 0).red, 0x3000);
  }

  // Without the pie's file the second graph, a pie, stops the run; the one after it stays as it was.
  std::remove(folder.path("default_pie_tesmar1.ovk").c_str());
  GraphHandle graphs[] = {chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 3, 2), chart(KX_VARIANT_PIE, 3, 2),
                          chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 3, 2)};
  // 0x7777 belongs to none of the saved looks, so finding it afterwards proves this graph was not
  // reached.
  colourSeries(*graphs[2], 0, {0x7777, 0, 0});
  GraphPtr list[] = {graphs[0].get(), graphs[1].get(), graphs[2].get()};
  const int16_t widths[] = {400, 400, 400};
  const uint16_t heights[] = {300, 300, 300};
  EXPECT_NE(ApplyLookToMultipleGraphs(list, widths, heights, 3, folder.root().c_str(), PDE_FRAME), E00_OK);
  // The graph handled before the failure keeps its new look; nothing is rolled back.
  EXPECT_EQ(seriesColour(*graphs[0], 0).red, 0x1000);
  EXPECT_EQ(seriesColour(*graphs[2], 0).red, 0x7777);
}

TEST_F(LookFiles, ScatterShapesAndTheDepthLookFollowTheirEntryPoint) {
  const GraphHandle styled = chart(KX_VARIANT_XY_SCATTER, 2, 3);
  int16_t depth = 1;
  SetGraphAttr(styled.get(), 1, 1, -3, -3, KX_ATTR_DEPTH_LOOK, &depth);
  const std::string path = folder.path("scatter.ovk");
  saveLook(styled.get(), path);
  for (const bool zr : {false, true}) {
    SCOPED_TRACE(zr);
    const GraphHandle target = chart(KX_VARIANT_XY_SCATTER, 20, 3);
    // The look holds 1 and the target 0, so the value read at the end tells which of the two won.
    int16_t flat = 0;
    SetGraphAttr(target.get(), 1, 1, -3, -3, KX_ATTR_DEPTH_LOOK, &flat);
    if (zr) {
      ASSERT_EQ(ZR_ApplyLook(target.get(), path.c_str(), PDE_FRAME, 400, 300), E00_OK);
    } else {
      const HeldDevice device(kx_AllocDevice(KX_DEVICE_SVG));
      ASSERT_EQ(kx_SetSize(device.get(), 400, 300), E00_OK);
      ASSERT_EQ(ApplyLook(device.get(), target.get(), path.c_str(), PDE_FRAME), E00_OK);
    }
    const auto& shapes = target->look.series.awSeriesShape;
    // ASSERT, because the indexes below would run past a shorter list.
    ASSERT_GE(shapes.size(), 20u);
    EXPECT_EQ(shapes[0], 1);
    EXPECT_EQ(shapes[14], 15);
    // Both entry points number the shapes from 1, but ZR_ApplyLook wraps after 15: the checked
    // values fit (index + 1) modulo 16, so index 19 gives 4 there and 20 through ApplyLook.
    EXPECT_EQ(shapes[15], zr ? 0 : 16);
    EXPECT_EQ(shapes[19], zr ? 4 : 20);
    int16_t kept = -1;
    GetGraphAttr(target.get(), 1, 1, -3, -3, KX_ATTR_DEPTH_LOOK, &kept);
    EXPECT_EQ(kept, zr ? 0 : 1);
  }
}

TEST_F(LookFiles, AMissingLookFileAnswersTheLoadAndKeepsTheDepthLook) {
  const GraphHandle target = chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 2, 2);
  int16_t depth = 1;
  SetGraphAttr(target.get(), 1, 1, -3, -3, KX_ATTR_DEPTH_LOOK, &depth);
  const std::string missing = folder.path("none.ovk");
  EXPECT_NE(ZR_ApplyLook(target.get(), missing.c_str(), PDE_FRAME, 400, 300), E00_OK);
  // Starts at 0, unlike the expected 1, so a read that writes nothing fails the test.
  int16_t kept = 0;
  GetGraphAttr(target.get(), 1, 1, -3, -3, KX_ATTR_DEPTH_LOOK, &kept);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(ApplyLook(nullptr, target.get(), nullptr, 0), E00_INVALID_NULL_ARG);
}

// A document loaded into a fresh graph and saved again gives the same bytes.
TEST_F(LookFiles, ASecondSaveOfALoadedDocumentIsTheSame) {
  for (const int16_t variant : {int16_t{KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE}, int16_t{KX_VARIANT_PIE},
                                int16_t{KX_VARIANT_3D_RISER_BARS}}) {
    SCOPED_TRACE(variant);
    const GraphHandle source = chart(variant, 3, 4);
    colourSeries(*source, 1, {0xABCD, 0x1234, 0x0F0F});
    const std::string first = saved(source.get());
    const GraphHandle loaded(AllocGraphPtr());
    GraphDataInfo info{};
    // The series and group counts stay zero here; the document has to bring them.
    info.sendFlag = 1;
    SetGraphDataInfo(loaded.get(), &info);
    const HeldRamFile file(AllocRamFile(0));
    IOStream stream;
    ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    IOwrite(&stream, first.data(), static_cast<int32_t>(first.size()));
    // The stream is closed before the load opens the same RAM file by name.
    IOclose(&stream);
    ASSERT_EQ(Load_TIFFGraph(loaded.get(), KX_LOAD_WHOLE, GetRamFileName(file.get())), E00_OK);
    const std::string second = saved(loaded.get());
    const GraphHandle again(AllocGraphPtr());
    SetGraphDataInfo(again.get(), &info);
    ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    IOwrite(&stream, second.data(), static_cast<int32_t>(second.size()));
    IOclose(&stream);
    ASSERT_EQ(Load_TIFFGraph(again.get(), KX_LOAD_WHOLE, GetRamFileName(file.get())), E00_OK);
    // Both sides are saves of loaded graphs; the first document serves only as input. The ids are
    // cleared on both sides because they may differ between saves.
    EXPECT_EQ(withoutPageIds(saved(again.get())), withoutPageIds(second));
    // Guards against two documents that agree only because both lost the colour; it has been
    // through two loads by now.
    EXPECT_EQ(seriesColour(*again, 1).red, 0xABCD);
  }
}

}  // namespace
}  // namespace kx
