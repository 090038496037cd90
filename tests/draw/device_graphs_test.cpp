// A device and the graphs drawn on it: each call that is given both draws and records into its own graph, and
// no device holds a graph beyond the call, so that freeing a graph leaves nothing pointing at it.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "data/chart_data.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

using testing::GraphHandle;
using testing::pushedGraph;

constexpr uint32_t kWidth = 400, kHeight = 300;
constexpr Rect kNote{-4000, 6000, 4000, 2000};

struct FreeDevice {
  void operator()(DrawEnv* env) const { kx_FreeDevice(env); }
};
using Device = std::unique_ptr<DrawEnv, FreeDevice>;

Device sizedDevice(uint32_t kind) {
  Device device(kx_AllocDevice(kind));
  EXPECT_NE(device, nullptr);
  kx_SetSize(device.get(), kWidth, kHeight);
  return device;
}

// Draws the graph on the device as an export does, on whatever kind of device it is.
void exportOn(DrawEnv* device, GraphPtr graph) {
  kx_DrawBegin(device);
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_OK);
  kx_FreeMemory(device, buffer);
  kx_DrawEnd(device);
}

GraphHandle barChart() { return pushedGraph(KX_TYPE_BARS, {{3, 1, 4}, {1, 5, 9}}); }

uint16_t addTextBox(GraphPtr graph) {
  char* text = AllocCloneStr("note");
  const uint16_t id = CreateAnode(graph, KX_OBJ_ANNOTATION_TEXT_BOX, &kNote, text, nullptr, nullptr, {}, {});
  FreeCloneStr(text);
  return id;
}

// Whether the graph has a node of the annotation in its annotation list.
bool recorded(GraphPtr graph, uint16_t id) {
  DetNodeRef ref{};
  AnodeID2DetRef(graph, id, &ref);
  return LockDetNodeRef(&ref) != nullptr;
}

// How many nodes the graph's annotation list holds; -1 when it has none.
int annotationNodes(GraphPtr graph) {
  SelList* list = Select_AllocList();
  const int count = SelectAllDetNodes(graph, KX_LAYER_ANNOTATIONS, list);
  Select_FreeList(list);
  return count;
}

// The graph that a call is given, with a text box; `list` holds that box when the call needs a selection.
struct Given {
  GraphPtr graph;
  DrawEnv* device;
  uint16_t note;
  SelList* list;
};

struct Call {
  const char* name;
  bool selects;         // The call needs the text box selected, which records it on another device first.
  bool recordsTheNote;  // The call records the text box into the graph's annotation list.
  std::function<void(const Given&)> run;
};

const Call kCalls[] = {
    {"DrawAllAnodes", false, true, [](const Given& g) { DrawAllAnodes(g.device, g.graph); }},
    {"DrawAnAnode", false, true, [](const Given& g) { DrawAnAnode(g.device, g.graph, g.note); }},
    {"DrawAnodeList", false, true, [](const Given& g) { DrawAnodeList(g.device, g.graph); }},
    {"DrawTheGraph", false, false,
     [](const Given& g) {
       kx_DrawBegin(g.device);
       DrawTheGraph(g.device, g.graph, 1, 1, 1);
       kx_DrawEnd(g.device);
     }},
    // A cairo device measures texts, for a dry run or a layout, only within a drawing.
    {"DryRunTheGraph", false, true,
     [](const Given& g) {
       kx_DrawBegin(g.device);
       DryRunTheGraph(g.device, g.graph, 1, 1, 1);
       kx_DrawEnd(g.device);
     }},
    {"kx_ExportToMemory", false, true, [](const Given& g) { exportOn(g.device, g.graph); }},
    {"PlaceDefaultElements", false, false,
     [](const Given& g) {
       kx_DrawBegin(g.device);
       PlaceDefaultElements(g.device, g.graph, PDE_LEGEND | PDE_TITLE, PDE_SIDE_RIGHT);
       kx_DrawEnd(g.device);
     }},
    {"RecalcLegend", false, false, [](const Given& g) { RecalcLegend(g.device, g.graph); }},
    {"ConvertPointSizesToVirtual", false, false,
     [](const Given& g) { ConvertPointSizesToVirtual(g.graph, g.device); }},
    {"SetAnnotationText", false, false,
     [](const Given& g) { SetAnnotationText(g.graph, g.device, g.note, "a longer note\nover two lines"); }},
    {"Duplicate", true, false, [](const Given& g) { Duplicate(g.device, g.graph, g.list); }},
    {"UnpackAndSelectAnodes", true, false,
     [](const Given& g) {
       void* packed = PackSelectedAnodes(g.graph, g.list, 1);
       UnpackAndSelectAnodes(g.device, g.graph, g.list, packed, 1);
       _xFreePtr(packed, __FILE__, __LINE__);
     }},
    {"Osmer_Select_DrawXorList", true, false,
     [](const Given& g) { Osmer_Select_DrawXorList(g.graph, g.device, g.list); }},
    {"AlignSelList_Left", true, false,
     [](const Given& g) { AlignSelList_Left(g.device, g.graph, g.list, 1); }},
    {"MoveSelectedItem", true, false,
     [](const Given& g) {
       const Rect moved{-3000, 5000, 5000, 1000};
       MoveSelectedItem(g.device, g.graph, Select_GetFirstItem(g.list, 0), &moved);
     }},
};

const uint32_t kDeviceKinds[] = {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG};

class DeviceGraphs : public ::testing::TestWithParam<uint32_t> {
 protected:
  // The graph `call` is given, drawn on the device after another graph was.
  void run(const Call& call, GraphPtr given, uint16_t note) {
    SelList* list = Select_AllocList();
    if (call.selects) {
      ASSERT_EQ(DryRunTheGraph(probe.get(), given, 1, 1, 1), E00_OK);
      DetNodeRef ref{};
      AnodeID2DetRef(given, note, &ref);
      ASSERT_NE(SelectDetNode(given, probe.get(), list, &ref, 0), nullptr);
    }
    call.run({given, device.get(), note, list});
    Select_FreeList(list);
  }

  LeakCheck leakCheck;
  Device device = sizedDevice(GetParam());
  Device probe = sizedDevice(KX_DEVICE_BITMAP);  // Hit tests and selections; never the device under test.
};

TEST_P(DeviceGraphs, EveryCallRecordsIntoItsOwnGraphAndKeepsNone) {
  for (const Call& call : kCalls) {
    SCOPED_TRACE(call.name);
    GraphHandle drawn = barChart();
    exportOn(device.get(), drawn.get());
    const GraphHandle given = barChart();
    const uint16_t note = addTextBox(given.get());

    run(call, given.get(), note);
    // The graph drawn before has no annotations, and gets none of the other graph's.
    EXPECT_LE(annotationNodes(drawn.get()), 0);
    EXPECT_TRUE(!call.recordsTheNote || recorded(given.get(), note));

    // With that graph gone, the device draws the other one again; under the address sanitizer a device that
    // still pointed at the freed graph would write into it here.
    drawn.reset();
    run(call, given.get(), note);
    EXPECT_TRUE(!call.recordsTheNote || recorded(given.get(), note));
  }
}

// A device that an off-screen run hands out holds its graph no longer either.
TEST(DeviceGraph, ADeviceFromADryRunOutlivesItsGraph) {
  GraphHandle drawn = barChart();
  const Device kept(ZR_DryRunTheGraph(drawn.get(), 1, 1, 1, kWidth, kHeight));
  ASSERT_NE(kept, nullptr);
  // Made first, so that it does not take the freed graph's record.
  const GraphHandle given = barChart();
  const uint16_t note = addTextBox(given.get());
  drawn.reset();
  EXPECT_EQ(DrawAllAnodes(kept.get(), given.get()), E00_OK);
  EXPECT_TRUE(recorded(given.get(), note));
}

// Each graph's user data, and what the cancellation callback has been handed.
std::vector<uintptr_t> cancellationsSeen;
int32_t recordCancellation(uint32_t userData, int16_t) {
  cancellationsSeen.push_back(userData);
  return 0;
}

void setUserData(GraphPtr graph, uintptr_t userData) {
  GraphDataInfo info{};
  GetGraphDataInfo(graph, &info);
  info.userData = reinterpret_cast<void*>(userData);
  SetGraphDataInfo(graph, &info);
}

// What the device hands the cancellation callback outside any call.
uintptr_t cancellationData(DrawEnv* device) {
  cancellationsSeen.clear();
  CheckEscKey(device, 0);
  return cancellationsSeen.empty() ? ~uintptr_t{0} : cancellationsSeen.back();
}

// A graph that the host bound to a device with DESetGraphData, freed while the device lives: the device holds
// it no longer, and draws, exports, records and asks for cancellation with the graph that each call is given.
// A graph freed after the device, or one that the device was bound to before, touches no device.
TEST_P(DeviceGraphs, FreeingAGraphUnbindsTheDevicesTheHostBoundToIt) {
  SetForceCancellationCallBack(recordCancellation);
  GraphHandle bound = barChart();
  setUserData(bound.get(), 7);
  const GraphHandle given = barChart();
  setUserData(given.get(), 9);
  const uint16_t note = addTextBox(given.get());
  Device second = sizedDevice(GetParam());
  ASSERT_EQ(DESetGraphData(device.get(), bound.get()), E00_OK);
  ASSERT_EQ(DESetGraphData(second.get(), bound.get()), E00_OK);
  exportOn(device.get(), given.get());
  EXPECT_EQ(cancellationData(device.get()), 7u);

  bound.reset();
  EXPECT_EQ(cancellationData(device.get()), 0u);
  EXPECT_EQ(cancellationData(second.get()), 0u);
  cancellationsSeen.clear();
  exportOn(device.get(), given.get());
  EXPECT_THAT(cancellationsSeen, ::testing::Each(9u));
  EXPECT_FALSE(cancellationsSeen.empty());
  EXPECT_EQ(DrawAllAnodes(device.get(), given.get()), E00_OK);
  EXPECT_TRUE(recorded(given.get(), note));
  EXPECT_EQ(cancellationData(device.get()), 0u);

  // Bound again, to one graph and then to another: only the last one counts, and freeing the first leaves it.
  GraphHandle first = barChart();
  setUserData(first.get(), 11);
  GraphHandle last = barChart();
  setUserData(last.get(), 13);
  ASSERT_EQ(DESetGraphData(device.get(), first.get()), E00_OK);
  ASSERT_EQ(DESetGraphData(device.get(), last.get()), E00_OK);
  ASSERT_EQ(DESetGraphData(second.get(), last.get()), E00_OK);
  first.reset();
  EXPECT_EQ(cancellationData(device.get()), 13u);
  // A device freed before its graph leaves the graph nothing to unbind.
  second.reset();
  last.reset();
  EXPECT_EQ(cancellationData(device.get()), 0u);
  SetForceCancellationCallBack(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DeviceGraphs, ::testing::ValuesIn(kDeviceKinds));

}  // namespace
}  // namespace kx::test
