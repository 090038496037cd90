// The scale-label list: the texts of an axis's labels, their positions along it and a tag for each, handed
// between the axis builders, the axis drawers, the legend and the chart drawers.
#pragma once

#include <cstdint>

#include "kxsdk/axes.h"

namespace kx {

inline constexpr int kScaleLabelStride = 256;  // Bytes of each text in a list's text block.

struct ScaleLabels {
  char* textBlock = nullptr;         // When set, holds every text at kScaleLabelStride; freed as a whole.
  int16_t count = 0;                 // Slots; the builders make one more than the labels they write.
  char** texts = nullptr;            // UTF-8, null in a new list.
  int16_t* positions = nullptr;      // Virtual units from the axis start.
  int16_t* tickPositions = nullptr;  // Numeric axes: every major tick, interior count + 2 entries.
  void* reserved[2] = {};
  // -1 in a new list; a host's formatting callback may set one. The label drawer takes one of 0 or more as
  // the label's colour, 0x00BBGGRR.
  int32_t* tags = nullptr;
  // Category lists: the group of the first label and the step to the next, as the builder settled them.
  int16_t firstGroup = 0;
  int16_t groupStep = 1;
};

// The labels that a built list holds: its slots less the one after the last label, which the builders add.
// Label i of them is in slot i.
inline int labelsIn(const ScaleLabels& list) { return list.count - 1; }

// CreateScaleLabels(n) gives n slots with null texts, positions 0 and tags -1.
using ::CreateScaleLabels;
using ::DestroyScaleLabels;

// A list for `entries` labels and the slot after them; null when the count word cannot hold them or memory
// runs out.
inline ScaleLabels* CreateScaleLabelsFor(int entries) {
  return entries >= 0 && entries < INT16_MAX ? CreateScaleLabels(static_cast<int16_t>(entries + 1)) : nullptr;
}

}  // namespace kx
