// What a device holds for the detection lists, in terms that need not know the device.
#pragma once

#include <optional>

#include "kxsdk/detection.h"

namespace kx {

struct EnvDetection {
  DetList** slot = nullptr;  // The graph's slot for the layer being drawn; null while nothing is detected.
  const Graph* graph = nullptr;
  const AreaInst* area = nullptr;  // Those that a drawer named with RecordedAs.
  const LineInst* line = nullptr;
  const FontInst* font = nullptr;
  bool hitArea = false;      // Named with HitAreaOnly.
  std::optional<Rect> clip;  // That of the last SetClipRect, unless a clip path has replaced it since.
};

EnvDetection detectionOf(DrawEnv* env);

}  // namespace kx
