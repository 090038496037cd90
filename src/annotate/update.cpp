// The regions that a move leaves and enters, which the host repaints; and the undo interface, which records
// nothing and keeps only the settings it is given.
#include <atomic>
#include <new>

#include "graph/graph.h"
#include "kxsdk/arrangement.h"

namespace kx {
namespace {

// One value for the whole process, not one per graph. Relaxed order is enough because no other
// data is published with it.
std::atomic<uint16_t> undoMode{0};

}  // namespace
}  // namespace kx

using namespace kx;

// Entries belong to the graph and are also chained through `next`, so the host can walk them
// without seeing the container. A null graph or rect, or failed allocation, answers null and adds
// nothing.
UpdateRect* Update_AddRect2List(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group,
                                const Rect* rect) try {
  if (!graph || !rect) return nullptr;
  Owned<UpdateRect> entry = makeOwned<UpdateRect>();
  entry->objectId = objectId;
  entry->series = static_cast<uint16_t>(series);
  entry->group = static_cast<uint16_t>(group);
  entry->rect = *rect;
  auto& entries = graph->editing.updateRects;
  reserveFor(entries, 1);  // So that linking cannot fail after the push.
  // Taken before the move below, which leaves `entry` empty.
  UpdateRect* added = entry.get();
  if (!entries.empty()) entries.back()->next = added;
  entries.push_back(std::move(entry));
  return added;
} catch (const std::bad_alloc&) {
  return nullptr;
}

// Frees the entries, so pointers from Update_AddRect2List and the two iteration calls are invalid
// afterwards.
KxResult Update_ClearList(GraphPtr graph) {
  if (!graph) return E00_INVALID_NULL_ARG;
  graph->editing.updateRects.clear();
  return E00_OK;
}

UpdateRect* Update_GetFirstItem(GraphPtr graph) {
  return graph && !graph->editing.updateRects.empty() ? graph->editing.updateRects.front().get() : nullptr;
}

UpdateRect* Update_GetNextItem(const UpdateRect* entry) { return entry ? entry->next : nullptr; }

UpdateRect* Update_GetInvalRect(UpdateRect* entry, Rect* rect) {
  if (entry && rect) *rect = entry->rect;
  return entry;
}

// ---- Undo ----

KxResult AnchorDrop(GraphPtr, int16_t, const char*) { return E00_MEM_ERROR; }
int16_t AnchorUndo(GraphPtr, int16_t) { return 1; }
int16_t AnchorRedo(GraphPtr, int16_t) { return 1; }
int16_t PerformUndo(GraphPtr, int16_t) { return 1; }
int16_t AnchorGetInfo(GraphPtr, int16_t, int16_t*, char*) { return 0; }
int16_t AnchorDeleteExcessLevels(GraphPtr) { return 0; }

// Answers the level that was in force before. Levels below 1 are stored as 1, so both 0 and -5
// give 1.
uint16_t AnchorSetMaximumLevel(GraphPtr graph, int16_t levels) {
  if (!graph) return 0;
  const uint16_t previous = graph->editing.maxUndoLevels;
  graph->editing.maxUndoLevels = levels < 1 ? 1 : static_cast<uint16_t>(levels);
  return previous;
}

void AnchorClear(GraphPtr) {}
void ClearUndo(GraphPtr) {}
void AddToLL(void*, void*) {}
void CopyLL(void*, void*) {}
void FreeLL(void*) {}
void* FreeLLToAnchor(void* list) { return list; }
void* SaveUndoInfo(GraphPtr, int16_t) { return nullptr; }

// The first pointer-sized word of an entry is overwritten as its link, so entry types must begin
// with that link. With A at the head, prepending B makes B point to A and the head point to B.
void PrependToLL(void* entry, void** head) {
  if (!entry || !head) return;
  *static_cast<void**>(entry) = *head;
  *head = entry;
}

uint16_t IsUndoListEmpty(GraphPtr) { return 1; }
uint16_t GetUndoStatus(GraphPtr graph) { return graph ? graph->editing.undoStatus : 0; }

void SetUndoStatus(GraphPtr graph, uint16_t status) {
  if (graph) graph->editing.undoStatus = status;
}

// Answers the mode just stored, unlike AnchorSetMaximumLevel, which answers the previous setting.
uint16_t SetUndoMode(uint16_t mode) {
  undoMode.store(mode, std::memory_order_relaxed);
  return mode;
}
