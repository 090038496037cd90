// The scale-label list: the texts of an axis's labels, their positions along it and a tag for each, handed
// between the axis builders, the axis drawers, the legend and the chart drawers.
#pragma once

#include <cstdint>

namespace kx {

inline constexpr int kScaleLabelStride = 256;  // Bytes of each text in a list's text block.

struct ScaleLabels {
  char* textBlock = nullptr;         // When set, holds every text at kScaleLabelStride; freed as a whole.
  int16_t count = 0;                 // Slots; the builders make one more than the labels they write.
  char** texts = nullptr;            // UTF-8, null in a new list.
  int16_t* positions = nullptr;      // Virtual units from the axis start.
  int16_t* tickPositions = nullptr;  // Numeric axes: every major tick, interior count + 2 entries.
  void* reserved[2] = {};
  int32_t* tags = nullptr;  // -1 in a new list; a host's formatting callback may set one.
};

// A list of n slots (texts null, positions 0, tags -1), or null when memory runs out.
ScaleLabels* CreateScaleLabels(int16_t n);
void DestroyScaleLabels(ScaleLabels* list);

}  // namespace kx
