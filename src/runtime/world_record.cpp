/*
 * Builds one shared MirelWorld on first use and hands the same address to later callers until
 * ReleaseMirelWorld forgets it.
 */
#include <mutex>

#include "kxsdk/memory.h"
#include "kxsdk/settings.h"
#include "platform/process.h"

using kx::ClipboardFormat;

namespace {

static_assert(sizeof(MirelWorld) == 576);

// What these words mean is the host's business.
constexpr int kWordsSwitchedOn[] = {44, 49, 50, 51, 52, 53};
constexpr int kUnsetWord = 85;

constexpr int kFirstFormatWord = 139;
constexpr ClipboardFormat kFormats[] = {ClipboardFormat::Native, ClipboardFormat::OwnerLink,
                                        ClipboardFormat::ObjectLink, ClipboardFormat::Link};

// Guards the pointer only, not the words of the record it names.
std::mutex worldLock;
MirelWorld* currentWorld = nullptr;

MirelWorld* buildWorld() {
  auto* world = static_cast<MirelWorld*>(_SDK_AllocPtrClear(sizeof(MirelWorld), nullptr, 0));
  if (!world) return nullptr;
  for (const int word : kWordsSwitchedOn) world->words[word] = 1;
  world->words[kUnsetWord] = UINT32_MAX;
  int word = kFirstFormatWord;
  // Fills words 139 to 142 in the order of kFormats.
  for (const ClipboardFormat format : kFormats) world->words[word++] = static_cast<uint32_t>(format);
  return world;
}

}  // namespace

MirelWorld* GetMirelWorld() {
  const std::lock_guard guard(worldLock);
  // A failed allocation leaves the pointer null, so the next call tries again.
  if (!currentWorld) currentWorld = buildWorld();
  return currentWorld;
}

void ReleaseMirelWorld() {
  const std::lock_guard guard(worldLock);
  currentWorld = nullptr;
}
