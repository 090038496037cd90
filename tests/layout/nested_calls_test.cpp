// A host's callbacks that call back into the library on the graph being drawn: a call that would free or
// rebuild what the drawing uses is refused with E00_INVALID_PARAMETER and the error callback hears it; calls
// that only read the graph, a save among them, go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

constexpr double kRows[3][4] = {{3, 1, 4, 1}, {5, 9, 2, 6}, {5, 3, 5, 8}};

// The callbacks that a drawing calls: the data's, and the process's cancellation callback, which a raster
// export asks before it starts to draw.
enum class Callback { value, cancellation };

// The host of a graph whose data it pulls, with a call to make once from inside the first drawing.
struct Host {
  GraphPtr graph = nullptr;
  std::function<void(GraphPtr)> nested;
  Callback from = Callback::value;
  bool calledBack = false;

  void callBack(Callback callback) {
    if (!nested || calledBack || callback != from) return;
    calledBack = true;
    nested(graph);
  }

  static int16_t value(uint16_t series, uint16_t group, double* out, void* user) {
    Host& host = *static_cast<Host*>(user);
    if (series >= 3 || group >= 4) return 0;
    *out = kRows[series][group];
    host.callBack(Callback::value);
    return 1;
  }

  // The cancellation callback is the process's, and is told too little of the graph to find its host.
  static Host* asked;
  static int32_t cancellation(uint32_t, int16_t) {
    if (asked) asked->callBack(Callback::cancellation);
    return 0;
  }
};
Host* Host::asked = nullptr;

GraphPtr pulledChart(Host& host, int16_t variant) {
  GraphPtr graph = AllocGraphPtr();
  SetGraphDocSize(graph, 10583, 7938);
  GraphDataInfo info{};
  info.seriesCount = 3;
  info.groupCount = 4;
  info.nPages = 1;
  info.getValue = Host::value;
  info.userData = &host;
  SetGraphDataInfo(graph, &info);
  CreateRisers(graph, 3);
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  host.graph = graph;
  return graph;
}

std::string png(GraphPtr graph, KxResult expected = E00_OK) {
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(ExportPNGToMemory(graph, &buffer, &size, 400, 300, 0, nullptr), expected);
  std::string bytes(static_cast<const char*>(buffer), buffer ? size : 0);
  if (buffer) DevBmp_FreeMemory(buffer);
  return bytes;
}

std::vector<uint16_t> heard;
void hear(void*, uint16_t code, uint16_t, uint32_t, const char*, uint16_t) { heard.push_back(code); }

// Saves the graph into a RAM file and loads it into a new graph, whose picture it answers.
std::string savedAndLoaded(GraphPtr graph) {
  RamFile* file = AllocRamFile(0);
  IOStream out{};
  EXPECT_EQ(IOopen(&out, GetRamFileName(file), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(Save_TIFFGraphPath(&out, graph, KX_LOAD_WHOLE, 1, 1), E00_OK);
  IOclose(&out);
  GraphPtr copy = AllocGraphPtr();
  GraphDataInfo info{};
  info.sendFlag = 1;
  SetGraphDataInfo(copy, &info);
  IOStream in{};
  EXPECT_EQ(IOopen(&in, GetRamFileName(file), 0, KX_IO_READ), 0);
  EXPECT_EQ(Load_TIFFGraphPath(&in, copy, KX_LOAD_WHOLE), E00_OK);
  IOclose(&in);
  FreeRamFile(file);
  const std::string picture = png(copy);
  FreeGraphPtr(copy);
  return picture;
}

struct NestedCall {
  const char* name;
  void (*call)(GraphPtr);
};

const NestedCall kRefused[] = {
    {"an export", [](GraphPtr g) { EXPECT_TRUE(png(g, E00_INVALID_PARAMETER).empty()); }},
    {"an export on a kept device",
     [](GraphPtr g) {
       DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
       kx_SetSize(device, 400, 300);
       kx_SetOutputFormat(device, KX_OUTPUT_SVG);
       void* buffer = nullptr;
       uint32_t size = 0;
       EXPECT_EQ(kx_ExportToMemory(g, device, &buffer, &size), E00_INVALID_PARAMETER);
       EXPECT_EQ(buffer, nullptr);
       kx_FreeDevice(device);
     }},
    {"a dry run",
     [](GraphPtr g) {
       DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
       kx_SetSize(device, 400, 300);
       EXPECT_EQ(DryRunTheGraph(device, g, 1, 1, 1), E00_INVALID_PARAMETER);
       kx_FreeDevice(device);
     }},
    {"a layout",
     [](GraphPtr g) { EXPECT_EQ(ZR_PlaceDefaultElements(g, 0x847F7F, 0, 400, 300), E00_INVALID_PARAMETER); }},
    {"freeing the graph", [](GraphPtr g) { FreeGraphPtr(g); }},
    {"a type change", [](GraphPtr g) { EXPECT_EQ(ChangeGraphType(g, KX_VARIANT_VERTICAL_BAR_PERCENT), 0); }},
    {"a preset", [](GraphPtr g) { EXPECT_EQ(SetGraphPresetType(g, 0, 2), 0); }},
    {"new risers", [](GraphPtr g) { EXPECT_EQ(CreateRisers(g, 12), E00_INVALID_PARAMETER); }},
    {"new counts",
     [](GraphPtr g) {
       GraphDataInfo info{};
       GetGraphDataInfo(g, &info);
       info.seriesCount = 40;
       EXPECT_EQ(SetGraphDataInfo(g, &info), 0);
     }},
    {"a load",
     [](GraphPtr g) {
       const ScratchFolder folder;
       GraphPtr other = AllocGraphPtr();
       const std::string path = folder.path("other.chart");
       ASSERT_EQ(Save_TIFFGraph(other, KX_LOAD_WHOLE, 1, 1, path.c_str()), E00_OK);
       FreeGraphPtr(other);
       EXPECT_EQ(Load_TIFFGraph(g, KX_LOAD_WHOLE, path.c_str()), E00_INVALID_PARAMETER);
     }},
};

// From inside the drawing of a pulled stacked chart, whose stack sums the drawing keeps, each call is refused
// and the drawing goes on to the picture that it draws without the call; the error callback hears the code.
// So it is from the cancellation callback, which the raster export asked before the drawing began, where a
// free from it left the export drawing a freed graph.
TEST(NestedCalls, ACallThatWouldRebuildTheGraphBeingDrawnIsRefused) {
  SetErrorCallBack(hear);
  SetForceCancellationCallBack(Host::cancellation);
  for (const auto& [variant, from] : {std::pair{KX_VARIANT_VERTICAL_BAR_STACKED, Callback::value},
                                      std::pair{KX_VARIANT_3D_RISER_BARS, Callback::value},
                                      std::pair{KX_VARIANT_VERTICAL_BAR_STACKED, Callback::cancellation}}) {
    for (const NestedCall& nested : kRefused) {
      SCOPED_TRACE(
          std::string(nested.name) + " in variant " + std::to_string(variant) +
          (from == Callback::value ? " from the value callback" : " from the cancellation callback"));
      Host host;
      GraphPtr graph = pulledChart(host, variant);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 400, 300), E00_OK);
      Host::asked = &host;
      host.from = from;
      host.nested = nested.call;
      heard.clear();
      const std::string drawn = png(graph);
      EXPECT_TRUE(host.calledBack);
      EXPECT_NE(std::find(heard.begin(), heard.end(), E00_INVALID_PARAMETER), heard.end());
      // Once the drawing is over, the same calls are taken again.
      host.nested = nullptr;
      EXPECT_FALSE(drawn.empty());
      EXPECT_TRUE(png(graph) == drawn);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 400, 300), E00_OK);
      Host::asked = nullptr;
      FreeGraphPtr(graph);
    }
  }
  SetForceCancellationCallBack(nullptr);
  SetErrorCallBack(nullptr);
}

// A host's vector primitives are called back as the export runs: those that open and end the document, and
// the rectangle that paints white under an opaque document, run before and after the drawing, where a free
// from them left the export drawing, or ending, a freed graph. Each call of the refused list is refused from
// them.
TEST(NestedCalls, ACallFromAHostsPrimitiveOutsideTheDrawingIsRefusedAsFromInsideIt) {
  enum Slot { open, rectangle, close };
  struct Table {
    Host* host;
    Slot slot;
    void callBack(Slot from) {
      if (from == slot) host->callBack(Callback::value);
    }
  };
  VectorDrawPrimitives primitives{};
  primitives.openDocument = [](void* table, uint32_t, IOStream*, double, double, int32_t) -> KxResult {
    static_cast<Table*>(table)->callBack(open);
    return E00_OK;
  };
  primitives.Rectangle = [](void* table, double, double, double, double, const VectorColor*,
                            const VectorFill*) -> KxResult {
    static_cast<Table*>(table)->callBack(rectangle);
    return E00_OK;
  };
  primitives.closeDocument = [](void* table) -> KxResult {
    static_cast<Table*>(table)->callBack(close);
    return E00_OK;
  };
  SetErrorCallBack(hear);
  for (const Slot slot : {open, rectangle, close}) {
    for (const NestedCall& nested : kRefused) {
      SCOPED_TRACE(std::string(nested.name) + " from slot " + std::to_string(slot));
      Host host;
      GraphPtr graph = pulledChart(host, KX_VARIANT_VERTICAL_BAR_STACKED);
      // A page of its own colour that is not opaque, so that white is painted under it.
      const uint16_t halfOpaque = 128;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_OPACITY,
                   const_cast<uint16_t*>(&halfOpaque));
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 400, 300), E00_OK);
      Table table{&host, slot};
      DrawEnv* device = kx_AllocDevice(KX_DEVICE_VECTOR);
      kx_SetSize(device, 400, 300);
      kx_SetBackgroundTransparency(device, 0);
      kx_SetDrawPrimitives(device, &primitives, &table);
      host.nested = nested.call;
      heard.clear();
      void* buffer = nullptr;
      uint32_t size = 0;
      EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_OK);
      if (buffer) kx_FreeMemory(device, buffer);
      EXPECT_TRUE(host.calledBack);
      EXPECT_NE(std::find(heard.begin(), heard.end(), E00_INVALID_PARAMETER), heard.end());
      kx_FreeDevice(device);
      host.nested = nullptr;
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 400, 300), E00_OK);
      FreeGraphPtr(graph);
    }
  }
  SetErrorCallBack(nullptr);
}

// Reading the graph from inside its drawing is allowed: a save writes a document that loads and draws.
TEST(NestedCalls, ASaveFromInsideTheDrawingWritesTheGraphAsItStands) {
  Host host;
  GraphPtr graph = pulledChart(host, KX_VARIANT_VERTICAL_BAR_STACKED);
  ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 400, 300);
  std::string inside;
  static std::string* saved = nullptr;
  saved = &inside;
  host.calledBack = false;
  host.nested = [](GraphPtr g) { *saved = savedAndLoaded(g); };
  png(graph);
  host.nested = nullptr;
  EXPECT_FALSE(inside.empty());
  EXPECT_TRUE(inside == savedAndLoaded(graph));
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::test
