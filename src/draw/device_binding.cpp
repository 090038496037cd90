#include "graph/device_binding.h"

#include <atomic>

#include "draw/env.h"
#include "graph/graph.h"

namespace kx {
namespace {

bool isSlotOf(const Graph* graph, DetList* const* slot) {
  if (!graph) return false;
  for (DetList* const& own : graph->editing.detLists)
    if (slot == &own) return true;
  return false;
}

std::atomic<BindingWatch> bindingWatch{nullptr};

}  // namespace

void watchBindings(BindingWatch watch) noexcept { bindingWatch.store(watch); }

DeviceBinding::DeviceBinding(DrawEnv* env, Graph* graph, int layer, const char* call) noexcept {
  if (!env || !graph) return;
  env_ = env;
  graph_ = env->graph;
  bound_ = env->boundGraph;
  host_ = env->hostGraph;
  slot_ = env->detListSlot;
  scheme_ = env->colorScheme;
  env->graph = graph;
  env->boundGraph = graph;
  // What the host chose stays; what belongs to the graph drawn around this call gives way to this graph's.
  const bool another = graph_ && graph_ != graph;
  if (!scheme_ || (another && scheme_ == graph_->aColorScheme.data()))
    env->colorScheme = graph->aColorScheme.data();
  if (!slot_ || (another && isSlotOf(graph_, slot_))) env->detListSlot = &graph->editing.detLists[layer];
  if (const BindingWatch watch = bindingWatch.load(std::memory_order_relaxed)) watch(call, *env);
}

DeviceBinding::~DeviceBinding() {
  if (!env_) return;
  env_->graph = graph_;
  // The host's own binding as it stands now, which a callback of this call may have changed or freed.
  env_->boundGraph = bound_ == host_ ? env_->hostGraph : bound_;
  env_->detListSlot = slot_;
  env_->colorScheme = scheme_;
}

void BoundDevices::add(DrawEnv* env) { devices_.push_back(env); }

void BoundDevices::remove(const DrawEnv* env) noexcept { std::erase(devices_, env); }

BoundDevices::~BoundDevices() {
  for (DrawEnv* env : devices_) {
    if (env->boundGraph == env->hostGraph) env->boundGraph = nullptr;
    env->hostGraph = nullptr;
  }
}

void bindHostGraph(DrawEnv& env, Graph* graph) {
  if (graph != env.hostGraph) {
    if (graph) graph->boundDevices.add(&env);
    if (env.hostGraph) env.hostGraph->boundDevices.remove(&env);
    env.hostGraph = graph;
  }
  env.boundGraph = graph;
}

DrawEnv::~DrawEnv() {
  if (hostGraph) hostGraph->boundDevices.remove(this);
}

}  // namespace kx
