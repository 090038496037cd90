// A group label cut until it fits its box.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "draw/generic/wrap.h"
#include "draw/nominal_text.h"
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

// Whether a cut text keeps a letter or a digit before its suffix.
bool tellsSomething(std::string_view cut, std::string_view suffix) {
  if (cut.ends_with(suffix)) cut.remove_suffix(suffix.size());
  return std::ranges::any_of(
      cut, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); });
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
  // Whether a label fits, and where it is cut, are judged by the size at which every device breaks and sets
  // it (brokenLabelExtent), so that a cut name reads the same words on every device. A room lower than a
  // line, which a caller gives a label that stands below its box's top, holds a line.
  const auto fits = [&](const char* label) {
    const kx::BrokenExtent size = kx::brokenLabelExtent(env, *font, label, width, wrap);
    return size.width <= width && (size.height <= height || size.lines == 1);
  };
  if (fits(text)) return draw();

  char suffix[16] = {};
  uint16_t unusedLength = 0;
  GetGroupLabelTruncation(graph, &unusedLength, suffix);
  // A font that the device measures as empty draws nothing to cut.
  const Size letter = measured(env, font, "W", 16000, 0);
  if (letter.width == 0 || letter.height == 0) return E00_INVALID_NULL_ARG;
  const int32_t suffixWidth = kx::faceReach(env, *font, suffix), letterWidth = kx::faceReach(env, *font, "W");
  const int32_t lineHeight = kx::nominalLineHeight(env, *font);
  if (letterWidth <= 0 || lineHeight <= 0) return E00_INVALID_NULL_ARG;

  int n = (width - suffixWidth) / letterWidth - 1;
  if (wrap) n *= std::max(1, height / lineHeight);
  n = std::clamp(n, 0, kLongestTrial);

  // The text cut after n characters; a cut moves out of a number, so it may keep more than n.
  char trial[256];
  const auto fitsCut = [&](int characters) {
    const size_t length = strnlen(text, sizeof trial - 1);
    std::memcpy(trial, text, length);
    trial[length] = 0;
    TruncateString(static_cast<uint16_t>(characters), trial, suffix);
    return fits(trial);
  };
  // From the estimate, lengthen the cut while it fits, else shorten it until it does.
  if (fitsCut(std::max(n, 1))) {
    n = std::max(n, 1);
    while (n < kLongestTrial && fitsCut(n + 1)) ++n;
  } else {
    while (n > 0 && !fitsCut(n)) --n;
  }
  // A label no longer than a letter and the suffix ("GW" a pixel wider than its room) stays whole, as no
  // cut is narrower; any other with no room for a letter or digit and the suffix, which alone would say
  // nothing ("..." or "(..."), is left out.
  if (n < 1 && std::strlen(text) <= 1 + std::strlen(suffix)) return draw();
  if (n > 0) fitsCut(n);  // the trial is the cut kept
  if (n < 1 || !tellsSomething(trial, suffix)) {
    text[0] = 0;
    return E00_OK;
  }
  TruncateString(static_cast<uint16_t>(n), text, suffix);
  return draw();
}
