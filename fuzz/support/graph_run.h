// What both graph targets do with a graph once it is built: lay it out, draw it on every device, hit-test
// it and save it. A call may fail, but it must not report success for a result that is not there.
#pragma once

#include <cstdint>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "runtime/memory.h"
#include "support/fuzz.h"

namespace kx::fuzz {

// Blocks live in the library's own heap; a graph freed must give back all that its calls took.
inline uint32_t liveBlocks() {
  DrainGraphPtrCache();
  return liveBlockCount();
}

// The formats that each kind of device writes.
struct DeviceFormat {
  uint32_t device, format;
};
inline constexpr DeviceFormat kDeviceFormats[] = {
    {KX_DEVICE_BITMAP, KX_OUTPUT_PNG},      {KX_DEVICE_BITMAP, KX_OUTPUT_GIF},
    {KX_DEVICE_BITMAP, KX_OUTPUT_JPEG},     {KX_DEVICE_BITMAP, KX_OUTPUT_BMP},
    {KX_DEVICE_CAIRO, KX_OUTPUT_PNG},       {KX_DEVICE_CAIRO, KX_OUTPUT_JPEG},
    {KX_DEVICE_SVG, KX_OUTPUT_SVG},         {KX_DEVICE_SVG, KX_OUTPUT_SVG_ALTERNATE},
    {KX_DEVICE_BITMAP, KX_OUTPUT_RAW_RGBA},
};

// Draws the graph into memory through a device of the kind; an answer of 0 must come with the bytes.
inline KxResult exportToMemory(GraphPtr graph, DeviceFormat kind, uint16_t width, uint16_t height,
                               uint16_t options) {
  DrawEnv* device = kx_AllocDevice(kind.device);
  if (!device) return E00_MEM_ERROR;
  KxResult result = kx_SetSize(device, width, height);
  if (result == 0) result = kx_SetOutputFormat(device, kind.format);
  if (result == 0) {
    kx_SetBackgroundTransparency(device, options & 1);
    kx_SetAntialiasing(device, (options >> 1) & 1);
    kx_SetUseRGBpalette(device, (options >> 2) & 1);
    kx_SetProgressiveFormat(device, (options >> 3) & 1);
    kx_SetQuality(device, static_cast<uint16_t>(options >> 4));
    result = kx_DrawBegin(device);
  }
  if (result == 0) {
    void* buffer = nullptr;
    uint32_t size = 0;
    result = kx_ExportToMemory(graph, device, &buffer, &size);
    if (result == 0) KX_FUZZ_CHECK(buffer && size > 0);
    if (buffer) kx_FreeMemory(device, buffer);
    const KxResult ended = kx_DrawEnd(device);
    if (result == 0) result = ended;
  }
  kx_FreeDevice(device);
  return result;
}

// Lays out nothing: measures the graph on a private device and asks what lies under a pixel.
inline void hitTest(GraphPtr graph, uint16_t width, uint16_t height, int16_t x, int16_t y) {
  DrawEnv* device = ZR_DryRunTheGraph(graph, 1, 1, 1, width, height);
  if (!device) return;
  Point at = {x, y};
  dvPoint(device, &at);
  DetNodeRef ref = {};
  if (FindDetNode(device, graph, &at, &ref) == 1) {
    const DetNode* node = LockDetNodeRef(&ref);
    KX_FUZZ_CHECK(node != nullptr);
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(device);
}

// Saves the graph into a RAM file and loads that document into a new graph: a save that answers 0 must
// have written a document that loads. Answers the save's result.
inline KxResult saveAndLoad(GraphPtr graph, uint16_t markers) {
  RamFile* file = AllocRamFile(0);
  if (!file) return E00_MEM_ERROR;
  IOStream stream = {};
  KxResult result = E00_FILE_WRITE_ERROR;
  if (IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE) == 0) {
    result = Save_TIFFGraphPath(&stream, graph, KX_LOAD_WHOLE, 1, markers);
    IOclose(&stream);
  }
  if (result == 0) {
    GraphPtr copy = AllocGraphPtr();
    if (copy) {
      GraphDataInfo info = {};
      info.sendFlag = 1;
      SetGraphDataInfo(copy, &info);
      IOStream reading = {};
      KX_FUZZ_CHECK(IOopen(&reading, GetRamFileName(file), 0, KX_IO_READ) == 0);
      const KxResult loaded = Load_TIFFGraphPath(&reading, copy, KX_LOAD_WHOLE);
      IOclose(&reading);
      KX_FUZZ_CHECK(loaded == 0 || loaded == E00_MEM_ERROR);
      FreeGraphPtr(copy);
    }
  }
  FreeRamFile(file);
  return result;
}

// Starts the library, runs an input and stops when the blocks of the library's heap do not come back. A first
// use may fill a cache of the library's for good, so a growth counts only when a second run of the same input
// grows again. Answers 0, as libFuzzer wants.
inline int runWithoutLeaks(void (*run)(const uint8_t*, size_t), const uint8_t* data, size_t size) {
  startLibrary();
  const uint32_t before = liveBlocks();
  run(data, size);
  if (liveBlocks() != before) {
    const uint32_t warmed = liveBlocks();
    run(data, size);
    KX_FUZZ_CHECK(liveBlocks() == warmed);
  }
  return 0;
}

}  // namespace kx::fuzz
