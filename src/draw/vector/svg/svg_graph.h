// What the SVG writer needs to know of the graph that a vector device draws.
#pragma once

#include <cstdint>

#include "kxsdk/base.h"
#include "kxsdk/graph_settings.h"

namespace kx {

// The encoding mode besides the default whose texts the vector device hands its primitives in UTF-16.
inline constexpr int64_t kEncodingUtf16Alternate = 4;
// Whether the texts of a graph in this encoding mode reach the primitives, and the writer, as UTF-16.
constexpr bool isWideEncoding(int64_t mode) {
  return mode == KX_ENCODING_DEFAULT || mode == kEncodingUtf16Alternate;
}

// Tells the writer's context the graph whose picture table its picture fills look in; null for none.
void svgBindGraph(void* context, GraphPtr graph);

}  // namespace kx
