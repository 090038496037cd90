// The detection lists learn here where a device records. This file leaves out the device's own header,
// whose coordinate helpers share a name with those of the lists.
#include "draw/detect/env_detection.h"
#include "graph/detection/det_list.h"

namespace kx {

DetectTarget detectTargetOf(DrawEnv* env) {
  const EnvDetection detection = detectionOf(env);
  return {detection.slot, detection.graph,   detection.area, detection.line,
          detection.font, detection.hitArea, detection.clip};
}

}  // namespace kx
