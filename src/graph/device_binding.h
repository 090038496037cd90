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
class DeviceBinding {
 public:
  DeviceBinding(DrawEnv* env, Graph* graph, int layer) noexcept;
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
