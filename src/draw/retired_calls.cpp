// Calls that older hosts make. They keep their answers and do nothing.
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/results.h"

// These calls ignore their inputs and give fixed answers, so no drawing state changes; only the
// two riser queries write anything, clearing the output they are given.
KxResult DEGetPalette(const DrawEnv*, void*) { return E00_NOT_IMPLEMENTED; }
KxResult DESetPalette(DrawEnv*, const void*) { return E00_NOT_IMPLEMENTED; }
KxResult DEClearDPMode(DrawEnv*) { return E00_OK; }
KxResult DESetDPMode(DrawEnv*) { return E00_OK; }
KxResult DEForceDetNodes(DrawEnv*, uint16_t) { return E00_OK; }
KxResult DESetUpdateRGN(DrawEnv*, void*) { return E00_OK; }
void DEClearFontSlot(DrawEnv*) {}

uint16_t BeginTransparentPoly(DrawEnv*, const AreaInst*, uint16_t, uint16_t, int32_t) { return 0; }
void BeginTransparentPolyEx(DrawEnv*, const AreaInst*, uint16_t, uint16_t, int32_t, uint16_t, uint16_t) {}
void EndTransparentPoly(DrawEnv*, uint16_t, uint16_t, uint16_t, int16_t, int16_t) {}
uint16_t EndTransparentPolyEx(DrawEnv*, uint16_t, uint16_t, uint16_t) { return 1; }

uint16_t GetParaHeight(DrawEnv*, const FontInst*, const char*, uint16_t) {
  // The same for every font, text and width, a null or empty text included.
  constexpr uint16_t kAnyParagraphHeight = 500;
  return kAnyParagraphHeight;
}

KxResult GetRiserBounds(DrawEnv*, uint16_t, Rect* bounds) {
  // Cleared because the call reports success, after which a caller may read the bounds; a null
  // pointer is accepted and also gives E00_OK.
  if (bounds) *bounds = {};
  return E00_OK;
}

KxResult GetRiserSurface(DrawEnv*, uint16_t, uint16_t* surface) {
  // As with the bounds, success must not leave the caller's variable unset.
  if (surface) *surface = 0;
  return E00_OK;
}

void SetGIBasePointer(void*, void*) {}
void SetVisibilityMode(void*, uint16_t, uint16_t, uint16_t) {}
