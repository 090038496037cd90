/*
 * Makes and frees label lists whose texts, positions and tags run parallel by slot, with each
 * pointer null until its array is allocated and count 0 until all are filled, so that a half-built
 * list can go through the same DestroyScaleLabels as a finished one.
 */
#include "axes/scale_labels.h"

#include <algorithm>
#include <new>

#include "runtime/memory.h"

using kx::allocateBlock;
using kx::freeBlock;

ScaleLabels* CreateScaleLabels(int16_t n) {
  // A negative n counts as 0 slots.
  const size_t slots = std::max<int16_t>(n, 0);
  ScaleLabels* list = nullptr;
  try {
    list = new (allocateBlock(sizeof(ScaleLabels))) ScaleLabels{};
    // One slot at least, so that an empty list still has arrays to free.
    const size_t room = std::max<size_t>(slots, 1);
    list->texts = static_cast<char**>(allocateBlock(room * sizeof(char*)));
    list->positions = static_cast<int16_t*>(allocateBlock(room * sizeof(int16_t)));
    list->tags = static_cast<int32_t*>(allocateBlock(room * sizeof(int32_t)));
    std::fill_n(list->texts, room, nullptr);
    std::fill_n(list->positions, room, int16_t{0});
    std::fill_n(list->tags, room, int32_t{-1});
    // Only now are there texts to free, should the list go.
    list->count = static_cast<int16_t>(slots);
    return list;
  } catch (const std::bad_alloc&) {
    DestroyScaleLabels(list);
    return nullptr;
  }
}

void DestroyScaleLabels(ScaleLabels* list) {
  if (!list) return;
  // With a block, the texts point into it and must not be freed one by one.
  if (list->textBlock) {
    freeBlock(list->textBlock);
  } else if (list->texts) {
    for (int i = 0; i < list->count; ++i) freeBlock(list->texts[i]);
  }
  freeBlock(list->texts);
  freeBlock(list->positions);
  freeBlock(list->tags);
  freeBlock(list->tickPositions);
  freeBlock(list);
}
