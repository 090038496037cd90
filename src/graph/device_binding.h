// What a device holds of a graph while one call draws, measures or records that graph on it.
#pragma once

#include "kxsdk/detection.h"
#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

// For the length of one call that is given a device and a graph: the device draws with that graph, resolves
// its colour scheme, and records into the list of `layer` unless it already records into a list. On every way
// out the device holds again what it held before, so that no device keeps a graph beyond the call that drew
// it, and what one graph's call records never lands in another graph. A null device or graph binds nothing.
// `call` names the exported call that binds, for the binding watch.
class DeviceBinding {
 public:
  DeviceBinding(DrawEnv* env, Graph* graph, int layer, const char* call = nullptr) noexcept;
  ~DeviceBinding();
  DeviceBinding(const DeviceBinding&) = delete;
  DeviceBinding& operator=(const DeviceBinding&) = delete;

 private:
  DrawEnv* env_ = nullptr;  // Null when nothing was bound.
  Graph* graph_ = nullptr;
  Graph* bound_ = nullptr;
  Graph* host_ = nullptr;
  DetList** slot_ = nullptr;
  const ColorInst* scheme_ = nullptr;
};

// Every exported call that is given a device and a graph opens with this line, before it reads or checks
// anything, so that whatever it measures, draws, records or asks the host on that device is for that graph;
// `layer` is the detection list that what it records goes to (KX_LAYER_GRAPH, or KX_LAYER_ANNOTATIONS for
// the annotation calls). tests/draw/device_calls_test.cpp lists these calls from the public headers and
// watches each of them bind.
#define KX_BIND_DEVICE(env, graph, layer) \
  const ::kx::DeviceBinding kxDeviceBinding((env), (graph), (layer), __func__)

// Told of each binding as soon as it holds, with the name of the call that bound and the device as that call
// now has it. Null unless a test watches; the watch is for the whole process.
using BindingWatch = void (*)(const char* call, const DrawEnv& env) noexcept;
void watchBindings(BindingWatch watch) noexcept;

// The devices that the host bound to one graph with DESetGraphData. Freeing the graph unbinds each of them,
// and a device that is freed first leaves the list, so that neither keeps a pointer to the other.
class BoundDevices {
 public:
  BoundDevices() = default;
  ~BoundDevices();
  BoundDevices(const BoundDevices&) = delete;
  BoundDevices& operator=(const BoundDevices&) = delete;

  // Throws without memory, with nothing changed.
  void add(DrawEnv* env);
  void remove(const DrawEnv* env) noexcept;

 private:
  Vector<DrawEnv*> devices_;
};

}  // namespace kx
