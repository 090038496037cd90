// The values of labels, which the host may format itself.
#include "format/std_format.h"
#include "kxsdk/data_info.h"
#include "kxsdk/format.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

using namespace kx;

int16_t kx::formatLabelText(GraphPtr graph, double value, char* out, uint16_t size, uint16_t code,
                            AdvFormatStruct* record, uint16_t objectId, int16_t series, int16_t group,
                            uint32_t extra, GraphDataInfo* info, int32_t* context, bool keepNamedDecimals) {
  if (!out || size == 0) return 0;
  // The code is compared as a signed 16-bit number, so one with its top bit set counts as
  // negative. Without a callback, a host's code goes on to formatValue below.
  if (wrap16(code) >= KX_FORMAT_CODE_FIRST_HOST && info && info->formatValue) {
    // A callback that writes nothing leaves an empty text, and one that fills the whole buffer is
    // ended at its last byte afterwards.
    out[0] = '\0';
    const int16_t answer = info->formatValue(value, out, size, code, objectId, series, group, extra,
                                             info->userData, context, nullptr);
    out[size - 1] = '\0';
    return answer;
  }
  // formatValue is given no size, so it writes to a full-sized buffer first, and the copy is then
  // bounded by the caller's `size`.
  char text[KX_TEXT_SIZE];
  const int16_t answer = formatValue(value, record, code, text, GetGraphLCID(graph), keepNamedDecimals);
  copyText({out, size}, text);
  return answer;
}

int16_t FormatLabelValue(GraphPtr graph, double value, char* out, uint16_t size, uint16_t, uint16_t code,
                         AdvFormatStruct* record, uint16_t objectId, int16_t series, int16_t group,
                         uint32_t extra, GraphDataInfo* info, int32_t* context) {
  return formatLabelText(graph, value, out, size, code, record, objectId, series, group, extra, info, context,
                         false);
}
