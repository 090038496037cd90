/** @file
 * Linked lists and variable tables. Each belongs to one thread at a time. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** The start of every item of a list. */
typedef struct LLItem {
  /** The next older item, or null. */
  struct LLItem* next;
} LLItem;

/** A list of items that each start with an LLItem. */
typedef struct LLList LLList;

/** Prepares a new item; an answer of 0 refuses it. */
typedef int16_t (*KxItemSetUp)(LLList* list, void* item);

/** Releases what an item holds. */
typedef void (*KxItemCleanUp)(LLList* list, void* item);

/** The start of a list record (32 bytes); its owner may keep more behind it. */
struct LLList {
  /** Prepares each new item, or null. */
  KxItemSetUp setUp;
  /** Cleans each item up before it is released, or null. */
  KxItemCleanUp cleanUp;
  /** The bytes of the list record. */
  uint16_t recordSize;
  /** The number of items. */
  uint16_t count;
  LLItem* head; /**< The newest item. */
};

/** Answers an empty list in a zeroed record of `recordSize` bytes, or null. Either callback may be null. */
KX_API LLList* LL_AllocList(KxItemSetUp setUp, KxItemCleanUp cleanUp, uint16_t recordSize);

/** Puts a zeroed item of `size` bytes, link included, at the head and answers it; or null. */
KX_API void* LL_AllocItem(LLList* list, uint32_t size);

/** Cleans an item up and, when it is in the list, releases it. */
KX_API void LL_FreeItem(LLList* list, void* item);

/** Cleans up and releases every item, then the list. */
KX_API void LL_FreeList(LLList* list);

/** The head of a table (16 bytes). Its entries follow it, and those beyond the count are zero. */
typedef struct VTAB {
  /** The bytes of one entry. */
  uint32_t entrySize;
  /** The entries that the table grows by. */
  uint32_t growthStep;
  /** The entries that the table has room for. */
  uint32_t capacity;
  /** The entries in use. */
  uint32_t count;
} VTAB;

/** Answers an empty table, or null. A step of 0 counts as 1. Release it with VTAB_FreeTable. */
KX_API VTAB* xVTAB_AllocTable(uint32_t entrySize, uint32_t capacity, uint32_t growthStep, const char* file,
                              uint32_t line);

/** Releases `*table` and sets it to null. */
KX_API void VTAB_FreeTable(VTAB** table);

/** Answers the number of entries in use; 0 for null. */
KX_API uint32_t VTAB_GetEntryCount(const VTAB* table);

/** Answers the size of an entry; 0 for null. */
KX_API uint32_t VTAB_GetEntrySize(const VTAB* table);

/** Sets the count, which may move the table. New entries are zero. E00_MEM_ERROR changes nothing. */
KX_API KxResult VTAB_ReAllocTable(VTAB** table, uint32_t count);

/** Removes `count` entries from `index` on. Answers E00_RANGE_ERROR for none, or for more than there are. */
KX_API KxResult VTAB_DeleteEntry(VTAB** table, uint32_t index, uint32_t count);

KX_END_DECLS
