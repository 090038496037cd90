// What a graph keeps for its host between calls: annotations, hit lists, regions to repaint and callbacks.
#pragma once

#include "graph/instances.h"
#include "runtime/hash_map.h"
#include "runtime/memory.h"

namespace kx {

struct anode;
struct DetList;

inline constexpr int kLayerCount = 3;

constexpr LineInst annotationLine() {
  LineInst line = kLineTemplate;
  setRgb(line.color, kBlack);
  line.dashStyle = 1;
  return line;
}

constexpr FontInst annotationFont() {
  FontInst font = kFontTemplate;
  font.size = 2000;
  font.orientation = 0;
  setRgb(font.background.color, kWhite);
  font.border.glow = kDefaultGlow;
  return font;
}

// The linked annotations by id, so that finding one by id or the next free id walks no list: without it a
// chart that makes n annotations walks the list about n times. The list's own link and unlink calls keep
// it; where ids change otherwise (a document load) or memory runs out it is dropped, and it is built again
// from the list when next asked.
struct AnodeIdIndex {
  struct Entry {
    anode* only = nullptr;  // The annotation with the id while it is the only one.
    uint32_t count = 0;
  };
  HashMap<uint16_t, Entry> entries;
  uint16_t lowestFree = 1;  // Every id from 1 up to it is carried.
  bool built = false;

  AnodeIdIndex() = default;
  // A copy starts unbuilt: the annotations it would name are another list's.
  AnodeIdIndex(const AnodeIdIndex&) noexcept {}
  AnodeIdIndex& operator=(const AnodeIdIndex&) noexcept {
    entries.clear();
    built = false;
    return *this;
  }
};

struct AnodeMasterRec {
  double storedReal = 1.5;
  uint16_t storedWords[2] = {1, 0};
  anode* head = nullptr;  // on top: drawn last and saved first
  anode* tail = nullptr;
  uint16_t wUpdateMask3D = 65535;
  // What each new annotation copies.
  OwnedArea defaultArea = kAreaTemplate;
  OwnedLine defaultLine = annotationLine();
  OwnedFont defaultFont = annotationFont();
  mutable AnodeIdIndex idIndex;
};

enum class CallbackStorageMode : uint16_t { off, record, replay };

struct HostLink {
  uint16_t highlightPermissions = 0;  // KX_HILITE_ALLOW_ bits
  uint16_t currentPage = 0;           // of the data setters and getters; 0 is none
  CallbackStorageMode callbackMode = CallbackStorageMode::off;
  GraphDataInfo savedInfo{};  // the host's own record, while wrappers stand in for its callbacks
};

// A region to repaint. Hosts step from one to the next.
struct UpdateRect {
  UpdateRect* next = nullptr;
  uint16_t objectId = 0;
  uint16_t series = 0;
  uint16_t group = 0;
  Rect rect{};
};

struct EditingState {
  uint16_t nRiserDetLimit = 1024;    // with more items than this, they are not recorded for hit tests
  DetList* detLists[kLayerCount]{};  // owned; by KX_LAYER_
  // Where FindNextDetNode goes on: after the node at this offset, or at the head of the layer for 0.
  uint32_t finderNode = 0;
  uint32_t finderLayer = 0;
  Vector<Owned<UpdateRect>> updateRects;
  uint16_t needsOffscreenUpdate = 1;
  uint16_t undoStatus = 0;  // 1 after an annotation is resized, 0 after one is created or removed
  uint16_t maxUndoLevels = 16;
};

}  // namespace kx
