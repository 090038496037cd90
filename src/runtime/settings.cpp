#include "runtime/settings.h"

#include <atomic>
#include <cstring>

#include "runtime/numeric.h"

namespace {

constexpr size_t kFontPathSize = 1024;

char fontPath[kFontPathSize] = ".;C:\\WINDOWS\\FONTS";
std::atomic<int16_t> minAutofitSize = 800;
std::atomic<int16_t> maxAutofitSize = 2500;
std::atomic<uint16_t> trueTypeMode = 1;
std::atomic<uint32_t> fontGeneration;

std::atomic<uint32_t> detNodeCount;
std::atomic<uint32_t> detNodeStorage;

// Nothing in the library reads these.
std::atomic<int32_t> escCheckFlag = 1;
std::atomic<int32_t> enableDetective = 1;
std::atomic<int32_t> recordAnode;
std::atomic<int32_t> selectiveRedraw;
std::atomic<int32_t> hasTypeManager;
std::atomic<int16_t> redrawFlag;
Rect graphFrame;
Rect graphBackground;

Rect* keepRect(Rect& kept, const Rect* rect) {
  if (rect) kept = *rect;
  return &kept;
}

}  // namespace

void GloSetDefaultFontPath(const char* path) {
  const size_t length = path ? strnlen(path, kFontPathSize) : 0;
  // The path may be a part of our own buffer.
  if (length > 0 && length < kFontPathSize) {
    std::memmove(fontPath, path, length + 1);
    kx::noteFontSettingsChange();
  }
}

const char* GloGetDefaultFontPath() { return fontPath; }

int16_t GloSetMinAutofitSize(int16_t size) { return minAutofitSize = size; }
uint16_t GloGetMinAutofitSize() { return minAutofitSize; }

int16_t GloSetMaxAutofitSize(int16_t size) { return maxAutofitSize = size; }
uint16_t GloGetMaxAutofitSize() { return maxAutofitSize; }

uint16_t GloSetTrueTypeMode(uint16_t mode) { return trueTypeMode = mode; }
uint16_t GloGetTrueTypeMode() { return trueTypeMode; }

void kx::countDetNodes(uint32_t nodes, uint32_t bytes) {
  detNodeCount.fetch_add(nodes, std::memory_order_relaxed);
  detNodeStorage.fetch_add(bytes, std::memory_order_relaxed);
}

uint32_t kx::fontSettingsGeneration() { return fontGeneration.load(std::memory_order_acquire); }
void kx::noteFontSettingsChange() { fontGeneration.fetch_add(1, std::memory_order_acq_rel); }

uint32_t GloGetDetNodeCount() { return detNodeCount; }
uint32_t GloGetDetNodeStorage() { return detNodeStorage; }

void GloResetDetNodeStats() {
  detNodeCount = 0;
  detNodeStorage = 0;
}

int32_t GloSetEscCheckFlag(int32_t flag) { return escCheckFlag = flag; }
int32_t GloGetEscCheckFlag() { return escCheckFlag; }

int32_t GloSetEnableDetective(int32_t flag) { return enableDetective = flag; }
int32_t GloGetEnableDetective() { return enableDetective; }

int32_t GloSetRecordAnode(int32_t flag) { return recordAnode = flag; }
int32_t GloGetRecordAnode() { return recordAnode; }

int32_t GloSetSelectiveRedraw(int32_t flag) { return selectiveRedraw = flag; }
int32_t GloGetSelectiveRedraw() { return selectiveRedraw; }

int32_t GloSetHasATM(int32_t flag) { return hasTypeManager = flag; }
int32_t GloGetHasATM() { return hasTypeManager; }

int16_t GloSetRedrawFlag(int32_t flag) { return redrawFlag = kx::wrap16(flag); }
int16_t GloGetRedrawFlag() { return redrawFlag; }

Rect* GloSetGraphFrameRect(const Rect* rect) { return keepRect(graphFrame, rect); }
Rect* GloGetGraphFrameRect() { return &graphFrame; }

Rect* GloSetGraphBackgroundRect(const Rect* rect) { return keepRect(graphBackground, rect); }
Rect* GloGetGraphBackgroundRect() { return &graphBackground; }
