// A group label cut until it fits its box.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "graph/device_binding.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/results.h"
#include "runtime/geometry/shapes.h"
#include "runtime/label_permissions.h"

namespace {

// The trial lengths stay within what a 256-byte buffer holds with a suffix.
constexpr int kLongestTrial = 253;

struct Size {
  int32_t width = 0, height = 0;
};

Size measured(DrawEnv* env, const FontInst* font, const char* text, int32_t widthLimit, uint16_t wrap) {
  Size size;
  Get2DTextSize(env, font, text, static_cast<uint32_t>(widthLimit), wrap, &size.width, &size.height);
  return size;
}

}  // namespace

KxResult DrawAutoTruncatedLabel(GraphPtr graph, DrawEnv* env, const FontInst* font, const Box* box,
                                char* text, uint16_t object, int16_t series, int16_t group, void* extra,
                                uint16_t extraSize) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!text) return E00_OK;
  const auto draw = [&] { return DrawLabel(env, font, box, text, object, series, group, extra, extraSize); };
  if (!kx::groupLabelPermissions().truncate || !env || !font || !box) return draw();

  Rect room;
  uint16_t wrap = 1;
  if (extra && extraSize == sizeof(LabelPlacement)) {
    LabelPlacement placement;
    std::memcpy(&placement, extra, sizeof placement);
    room = placement.box;
    wrap = placement.wrap;
  } else {
    room = kx::toRect(*box);
    vdRect(env, &room);
  }
  const int32_t width = std::abs(room.right - room.left);
  const int32_t height = std::abs(room.top - room.bottom);
  const auto fits = [&](const char* label) {
    const Size size = measured(env, font, label, width, wrap);
    return size.width <= width && size.height <= height;
  };
  if (fits(text)) return draw();

  char suffix[16] = {};
  uint16_t unusedLength = 0;
  GetGroupLabelTruncation(graph, &unusedLength, suffix);
  const Size suffixSize = measured(env, font, suffix, 16000, 0);
  const Size letter = measured(env, font, "W", 16000, 0);
  if (letter.width == 0 || letter.height == 0) return E00_INVALID_NULL_ARG;

  int n = (width - suffixSize.width) / letter.width - 1;
  if (wrap) n *= std::max(1, height / letter.height);
  n = std::clamp(n, 0, kLongestTrial);

  // Lengthen the cut until it no longer fits; the one before is kept.
  char trial[256];
  for (;;) {
    const size_t length = strnlen(text, sizeof trial - 1);
    std::memcpy(trial, text, length);
    trial[length] = 0;
    TruncateString(static_cast<uint16_t>(n), trial, suffix);
    ++n;
    if (n > kLongestTrial || !fits(trial)) break;
  }
  TruncateString(static_cast<uint16_t>(std::max(n - 2, 0)), text, suffix);
  return draw();
}
