// The text of a value on an axis, as its labels will show it: the host's replayed labels, or the value
// formatted by the axis's format.
#include "charts3d/cube_fitting.h"
#include "kxsdk/callback_storage.h"
#include "kxsdk/format.h"

namespace kx {

void FormatAxisValueLabel(Graph* graph, DataAccessor*, double value, AdvFormatStruct* format,
                          uint16_t formatCode, char* out, uint16_t object, uint32_t) {
  out[0] = '\0';
  if (graph->host.callbackMode == CallbackStorageMode::replay) {
    FindLongestCachedLabel(graph, out, object);
    return;
  }
  FormatLabelValue(graph, value, out, KX_TEXT_SIZE, formatCode, formatCode, format, object, 0, -3,
                   static_cast<uint32_t>(-3), &graph->storage.info, nullptr);
}

}  // namespace kx
