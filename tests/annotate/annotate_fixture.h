// Graphs with annotations, drawn as a host draws them: on a bitmap, a cairo, an SVG or a detecting device.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "draw/bitmap/export.h"
#include "graph/graph.h"
#include "kxsdk/annotations.h"
#include "kxsdk/attributes.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/detect_device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/finders.h"
#include "kxsdk/graph.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "support/image_files.h"

namespace kx::test {

// A text block of the library's allocator, as the creators take one.
struct TextBlock {
  explicit TextBlock(const char* text)
      : block(static_cast<char*>(_SDK_AllocPtr(std::strlen(text) + 1, nullptr, 0))) {
    std::memcpy(block, text, std::strlen(text) + 1);
  }
  ~TextBlock() { _xFreePtr(block, nullptr, 0); }
  TextBlock(const TextBlock&) = delete;
  char* block;
};

inline uint16_t create(GraphPtr graph, uint16_t object, const Rect& rect, const char* text = "",
                       PolyHandle points = nullptr, const WedgeInfo* wedge = nullptr) {
  const TextBlock block(text);
  return CreateAnode(graph, object, &rect, block.block, points, wedge, {}, {});
}

inline uint16_t createLine(GraphPtr graph, uint16_t object, Point start, Point end) {
  return CreateAnode(graph, object, nullptr, nullptr, nullptr, nullptr, start, end);
}

// Attributes of an annotation go by its object and its id as the series.
template <class T>
int16_t setAttr(GraphPtr graph, uint16_t object, uint16_t id, uint16_t code, T value) {
  return SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, object, static_cast<int16_t>(id), KX_ALL, code, &value);
}
template <class T>
int16_t getAttr(GraphPtr graph, uint16_t object, uint16_t id, uint16_t code, T& value) {
  return GetGraphAttr(graph, KX_LAYER_ANNOTATIONS, object, static_cast<int16_t>(id), KX_ALL, code, &value);
}

// The bitmap device draws the annotation layer into its canvas; in a detecting mode the layer's list is
// drawn afresh, as the drawing driver does.
class BitmapCanvas {
 public:
  explicit BitmapCanvas(int side) : side_(side) {
    DevBmp_SetSize(env_, side, side);
    DevBmp_SetUseRGBpalette(env_, 1);
    DevBmp_SetBackgroundTransparency(env_, 3);
  }
  ~BitmapCanvas() { DevBmp_FreeDevice(env_); }
  BitmapCanvas(const BitmapCanvas&) = delete;

  DrawEnv* env() const { return env_; }

  // `before` draws what lies below the annotations, on the graph layer.
  Bytes png(GraphPtr graph, uint16_t mode, const std::function<void(DrawEnv*)>& before = {}) {
    DESetDrawMode(env_, mode);
    DESetGraphData(env_, graph);
    void* buffer = nullptr;
    uint32_t size = 0;
    const Result result = exportBitmapToMemory(graph, env_, &buffer, &size, [&](DrawEnv& env, Graph*, bool) {
      const bool detecting = mode != KX_MODE_DRAW;
      if (before) {
        if (detecting) layer(graph, KX_LAYER_GRAPH);
        before(&env);
      }
      if (detecting) layer(graph, KX_LAYER_ANNOTATIONS);
      return Result{DrawAnodeList(&env, graph)};
    });
    EXPECT_EQ(result, E00_OK);
    Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    DevBmp_FreeMemory(buffer);
    return bytes;
  }
  Image image(GraphPtr graph, uint16_t mode = KX_MODE_DRAW,
              const std::function<void(DrawEnv*)>& before = {}) {
    return decodeImage(png(graph, mode, before));
  }

  // The virtual point at the centre of a pixel.
  Point virtualAt(int x, int y) const {
    Point point{x, y};
    dvPoint(env_, &point);
    return point;
  }
  Point pixelOf(Point point) const {
    vdPoint(env_, &point);
    return point;
  }

 private:
  void layer(GraphPtr graph, int which) {
    FreeDetListHandle(&graph->editing.detLists[which]);
    DESetDetList(env_, &graph->editing.detLists[which]);
  }

  int side_;
  DrawEnv* env_ = DevBmp_AllocDevice();
};

}  // namespace kx::test
