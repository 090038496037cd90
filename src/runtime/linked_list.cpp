/*
 * Keeps a singly linked list whose items are tracked blocks that start with their own link. New
 * items go to the head, so a walk meets the newest first. The optional setUp and cleanUp callbacks
 * run while the list still stands as it was before the change.
 */
#include <algorithm>

#include "kxsdk/lists.h"
#include "runtime/memory.h"

using namespace kx;

static_assert(sizeof(LLList) == 32);

LLList* LL_AllocList(KxItemSetUp setUp, KxItemCleanUp cleanUp, uint16_t recordSize) {
  // A larger size leaves the host zeroed room behind the list's own fields.
  recordSize = std::max<uint16_t>(recordSize, sizeof(LLList));
  void* record = _SDK_AllocPtrClear(recordSize, nullptr, 0);
  return record ? new (record) LLList{setUp, cleanUp, recordSize} : nullptr;
}

void* LL_AllocItem(LLList* list, uint32_t size) {
  if (!list) return nullptr;
  // Even the smallest block has room for the link.
  OwnedBlock<LLItem> item(static_cast<LLItem*>(_SDK_AllocPtrClear(size, nullptr, 0)));
  // When setUp refuses, the owner frees the block, cleanUp is not called and the list is
  // unchanged.
  if (!item || (list->setUp && !list->setUp(list, item.get()))) return nullptr;
  item->next = list->head;
  ++list->count;
  return list->head = item.release();
}

void LL_FreeItem(LLList* list, void* item) {
  if (!list || !item) return;
  if (list->cleanUp) list->cleanUp(list, item);
  LLItem** link = &list->head;
  while (*link && *link != item) link = &(*link)->next;
  if (!*link) return;
  // The exchange reads the item's link and closes the gap before the block is freed.
  freeBlock(std::exchange(*link, (*link)->next));
  --list->count;
}

void LL_FreeList(LLList* list) {
  while (list && list->head) LL_FreeItem(list, list->head);
  freeBlock(list);
}
