// Asking a host for its data. A missing callback counts as one that declined.
#pragma once

#include <optional>

#include "kxsdk/data_info.h"
#include "runtime/numeric.h"

namespace kx {

// The host's own user data, also while the wrappers of label storage have put the graph in its place.
void* hostUserData(const GraphDataInfo& info);

// `ask` fills the KX_TEXT_SIZE bytes of `text`, which end up terminated, and empty when it declines.
template <class Ask>
bool askText(char* text, Ask ask) {
  text[0] = '\0';
  const bool given = ask();
  text[given ? KX_TEXT_SIZE - 1 : 0] = '\0';
  return given;
}

inline bool askLabel(const GraphDataInfo& info, int group, int series, char* text) {
  return askText(text, [&] {
    return info.getLabel && info.getLabel(wrap<uint16_t>(group), wrap<uint16_t>(series), text, KX_TEXT_SIZE,
                                          hostUserData(info)) != 0;
  });
}

inline bool askString(const GraphDataInfo& info, uint16_t id, char* text) {
  return askText(text, [&] {
    return info.getString && info.getString(id, text, KX_TEXT_SIZE, hostUserData(info)) != 0;
  });
}

// The value need not be finite.
inline std::optional<double> askValue(const GraphDataInfo& info, int series, int group) {
  double value = 0;
  if (!info.getValue ||
      !info.getValue(wrap<uint16_t>(series), wrap<uint16_t>(group), &value, hostUserData(info)))
    return std::nullopt;
  return value;
}

}  // namespace kx
