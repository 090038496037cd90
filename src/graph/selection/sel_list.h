// A selection list. `for (SelItem& item : list)` visits the items in the order they were added.
#pragma once

#include <optional>

#include "graph/element_id.h"
#include "graph/legend_look.h"
#include "kxsdk/selection.h"
#include "runtime/hash_map.h"
#include "runtime/numeric.h"

namespace kx {

inline constexpr uint16_t kRectGeode = 7;

// Made by makeOwned.
struct geode {
  uint16_t type = kRectGeode;
  DetNodeRef ref{};
  Graph* graph = nullptr;
  uint16_t layer = 0;
  uint16_t boundsCode = 0;  // The attribute that holds the object's box; 65535 for a movable label.
  Rect bounds{};            // When the record was made.
  // The box that the object was drawn from, and the rectangle that the device drew it in (to its pixels,
  // which need not be the box): a move back to that rectangle writes the box again, and for the legend
  // how it was laid out (its side, and the grid that it kept), which writing a box clears and a drawing in
  // the box moved to fits again.
  Rect drawnBounds{};
  Box drawnBox{};
  bool hasDrawnBox = false;
  struct LegendLayout {
    LegendSide side;
    uint16_t laidOut;
    int16_t rows, columns;
  };
  std::optional<LegendLayout> drawnLegend;
};

// Made by makeOwned, or on the stack. Items are found by (layer, object, series, group) in constant time,
// and appended at the tail, so that selections of many thousands of elements stay linear.
struct SelList {
  class Iterator {
   public:
    explicit Iterator(SelItem* item) : item_(item) {}
    SelItem& operator*() const { return *item_; }
    void operator++() { item_ = Select_GetNextItem(item_, 0); }
    bool operator==(const Iterator&) const = default;

   private:
    SelItem* item_;
  };

  SelList() = default;
  SelList(const SelList&) = delete;
  SelList& operator=(const SelList&) = delete;
  ~SelList() { clear(); }

  Iterator begin() const { return Iterator(first()); }
  Iterator end() const { return Iterator(nullptr); }
  SelItem* first() const { return first_; }
  SelItem* last() const { return last_; }
  size_t size() const { return size_; }

  // The first item of an element, or null.
  SelItem* find(uint16_t layer, ElementId element) const;

  // Adds a copy of the item at the end. A movable item's geometry record passes to the list, unless this
  // throws for want of memory.
  SelItem& append(const SelItem& item);
  // Releases one of the list's own items.
  void erase(SelItem& item) noexcept;
  void clear() noexcept;

 private:
  struct Entry : SelItem {
    uint64_t key = 0;
    Entry* previous = nullptr;
    // The items of one element form a ring, in the order of the list.
    Entry* nextEqual = this;
    Entry* previousEqual = this;
  };

  Entry* first_ = nullptr;
  Entry* last_ = nullptr;
  size_t size_ = 0;
  HashMap<uint64_t, Entry*> firstOfElement_;
};

constexpr ElementId elementOf(const SelItem& item) {
  return {wrap16(item.objectID), item.seriesID, item.groupID};
}

// One number for an element on a layer, for hashing.
constexpr uint64_t keyOf(ElementId element, uint16_t layer = 0) {
  return uint64_t{layer} << 48 | uint64_t{static_cast<uint16_t>(element.object)} << 32 |
         uint64_t{static_cast<uint16_t>(element.series)} << 16 | static_cast<uint16_t>(element.group);
}

// The item that Select_AddItem would add, but in no list and never movable, so that it owns nothing. An
// annotation node names the annotation of its list's graph, or of `graph` when the list has none. False for
// a stale reference or an annotation that the graph no longer holds.
bool describeItem(const Graph* graph, const DetNodeRef& ref, SelItem& item);

}  // namespace kx
