// Every exported call that is given a device and a graph lends the graph to the device for that call: the
// list of calls comes from the public headers (device_calls.h), so that a call added there without the
// binding is found here. A call that did not bind would measure, draw and record with whatever the device
// held before (nothing, or the graph that the host bound to it), its detection nodes landing in the other
// graph's lists.
#include <gmock/gmock.h>

#include <string>
#include <type_traits>
#include <vector>

#include "data/chart_data.h"
#include "device_calls.h"
#include "draw/env.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"

namespace kx::test {
namespace {

using testing::GraphHandle;
using testing::pushedGraph;

// What the device held as a binding took hold.
struct Seen {
  std::string call;
  const DrawEnv* device;
  const Graph* drawn;
  const Graph* bound;
  DetList* const* slot;
};

std::vector<Seen> seen;

void note(const char* call, const DrawEnv& env) noexcept {
  seen.push_back({call ? call : "", &env, env.graph, env.boundGraph, env.detListSlot});
}

template <class T, class Handle>
constexpr bool kIs =
    std::is_pointer_v<T>&& std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, Handle>;

// The device for a device, the graph for a graph, and zero or null for every other parameter.
template <class T>
T argument(DrawEnv* device, Graph* graph) {
  if constexpr (kIs<T, DrawEnv>)
    return device;
  else if constexpr (kIs<T, Graph>)
    return graph;
  else
    return T{};
}

template <class R, class... Args>
void callWith(R (*call)(Args...), DrawEnv* device, Graph* graph) {
  call(argument<Args>(device, graph)...);
}

struct Call {
  const char* name;
  void (*run)(DrawEnv* device, Graph* graph);
};

#define KX_LISTED_CALL(name) {#name, [](DrawEnv* device, Graph* graph) { callWith(&::name, device, graph); }},
const Call kListed[] = {KX_DEVICE_CALLS(KX_LISTED_CALL)};
#undef KX_LISTED_CALL

// Listed calls that lend no graph for a call, each with its reason.
struct Exempt {
  const char* name;
  const char* why;
};
const Exempt kExempt[] = {
    {"DESetGraphData", "binds the graph until the host binds another; checked below"},
    {"DoMDOrdAxis", "draws nothing, whatever it is given"},
    {"SizeToPicture", "changes nothing, whatever it is given"},
};

bool exempt(const std::string& name) {
  for (const Exempt& e : kExempt)
    if (name == e.name) return true;
  return false;
}

bool isSlotOf(const Graph& graph, DetList* const* slot) {
  for (DetList* const& own : graph.editing.detLists)
    if (slot == &own) return true;
  return false;
}

struct FreeDevice {
  void operator()(DrawEnv* env) const { kx_FreeDevice(env); }
};
using Device = std::unique_ptr<DrawEnv, FreeDevice>;

class DeviceCalls : public ::testing::TestWithParam<uint32_t> {
 protected:
  DeviceCalls() {
    seen.reserve(4096);  // The watch may not throw.
    watchBindings(note);
  }
  ~DeviceCalls() override { watchBindings(nullptr); }

  GraphHandle given = pushedGraph(KX_TYPE_BARS, {{3, 1, 4}, {1, 5, 9}});
  GraphHandle hosts = pushedGraph(KX_TYPE_BARS, {{2, 7}, {1, 8}});  // The graph the host bound the device to.
  Device device{kx_AllocDevice(GetParam())};
};

// Each call, given null and zero for all but the device and the graph, binds them first of all, to the list
// of the graph, and leaves the device holding the graph the host bound it to.
TEST_P(DeviceCalls, EveryListedCallBindsTheDeviceToItsGraphForTheCall) {
  ASSERT_NE(device, nullptr);
  ASSERT_EQ(kx_SetSize(device.get(), 320, 240), E00_OK);
  for (const Call& call : kListed) {
    if (exempt(call.name)) continue;
    SCOPED_TRACE(call.name);
    ASSERT_EQ(DESetGraphData(device.get(), hosts.get()), E00_OK);
    const Graph* const drawn = device->graph;
    DetList** const slot = device->detListSlot;
    const ColorInst* const scheme = device->colorScheme;
    seen.clear();
    call.run(device.get(), given.get());
    if (seen.empty()) {
      ADD_FAILURE() << call.name << " bound nothing";
      continue;
    }
    const Seen& first = seen.front();
    EXPECT_EQ(first.call, call.name) << "the first binding was another call's";
    EXPECT_EQ(first.device, device.get());
    EXPECT_EQ(first.drawn, given.get());
    EXPECT_EQ(first.bound, given.get());
    EXPECT_TRUE(isSlotOf(*given, first.slot)) << "records outside the graph's lists";
    EXPECT_EQ(device->graph, drawn);
    EXPECT_EQ(device->boundGraph, hosts.get());
    EXPECT_EQ(device->detListSlot, slot);
    EXPECT_EQ(device->colorScheme, scheme);
  }
}

// The exemptions name listed calls, and the host's own binding holds after its call.
TEST_P(DeviceCalls, TheExemptCallsAreListedAndTheHostsBindingHolds) {
  std::vector<std::string> listed;
  for (const Call& call : kListed) listed.emplace_back(call.name);
  for (const Exempt& e : kExempt) EXPECT_THAT(listed, ::testing::Contains(e.name)) << e.why;
  ASSERT_EQ(DESetGraphData(device.get(), given.get()), E00_OK);
  EXPECT_EQ(device->boundGraph, given.get());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DeviceCalls,
                         ::testing::Values(KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG));

}  // namespace
}  // namespace kx::test
