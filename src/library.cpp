// Start-up and shut-down, counted so that several parts of a host can use the library without knowing of
// one another.
#include "kxsdk/library.h"

#include <mutex>

#include "draw/generic/font_aliases.h"
#include "graph/graph.h"
#include "kxsdk/cells.h"
#include "kxsdk/settings.h"
#include "runtime/debug_log.h"
#include "runtime/scope.h"

using namespace kx;

namespace {

// Taken before any other lock.
std::recursive_mutex startUpLock;
uint64_t userCount = 0;

Result startUp() {
  KX_TRY(InitUtil());
  ScopeExit undoUtil(FiniUtil);
  KX_TRY(InitDraw());
  ScopeExit undoDraw(FiniDraw);
  InitVirtual();  // Without a cell store, graphs can still pull their data.
  ScopeExit undoStore(CloseVirtual);
  KX_TRY(InitRotation());

  undoStore.dismiss();
  undoDraw.dismiss();
  undoUtil.dismiss();
  return E00_OK;
}

// Cairo's static data is left alone: the host may still hold devices, or use cairo itself.
void shutDown() {
  FreeFontFileAliases();
  FreeRotation();
  CloseVirtual();
  FiniDraw();
  FiniUtil();
  ReleaseMirelWorld();
  DrainGraphPtrCache();
}

}  // namespace

KxResult InitQRVLIB() {
  const std::lock_guard guard(startUpLock);
  if (userCount == 0) KX_TRY(startUp());
  ++userCount;
  InitFontFileAliases();
  return E00_OK;
}

KxResult FiniQRVLIB() {
  const std::lock_guard guard(startUpLock);
  if (userCount > 0 && --userCount == 0) shutDown();
  return E00_OK;
}

KxResult InitUtil() {
  readLogSwitches();
  return E00_OK;
}

KxResult FiniUtil() { return E00_OK; }
KxResult InitDraw() { return E00_OK; }

KxResult FiniDraw() {
  FreeDefaultPalette();
  return E00_OK;
}
