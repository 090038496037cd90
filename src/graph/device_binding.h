// What a device holds of a graph while one call draws, measures or records that graph on it.
#pragma once

#include "kxsdk/detection.h"
#include "kxsdk/instances.h"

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
  DetList** slot_ = nullptr;
  const ColorInst* scheme_ = nullptr;
};

}  // namespace kx
