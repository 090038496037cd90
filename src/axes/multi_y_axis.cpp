// The lines between the bands of a plot that several value axes share.
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Draws a line across the plot at the lower end of the Y2, Y3 and Y4 bands. A constant table ties
// each axis to its bit, record, line slot and object id. DoMultiYOrdAxis walks that table, skips
// axes that are absent or have their divider switched off, and turns the band's start into a plot
// coordinate.
struct Divider {
  uint16_t dualBit;
  AxisRecord Look::*axis;
  LineSlot slot;
  uint16_t object;
};

// Row order must match showDivider, which the loop reads with the same index.
constexpr Divider kDividers[] = {
    {KX_DUAL_Y2, &Look::axisY2, LineSlot::y2Divider, KX_OBJ_Y2_DIVIDER},
    {KX_DUAL_Y3, &Look::axisY3, LineSlot::y3Divider, KX_OBJ_Y3_DIVIDER},
    {KX_DUAL_Y4, &Look::axisY4, LineSlot::y4Divider, KX_OBJ_Y4_DIVIDER},
};

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DoMultiYOrdAxis(DrawEnv* env, GraphPtr graph, Box* plotBox, uint32_t orientation) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !plotBox) return E00_INVALID_NULL_ARG;
  const Box& box = *plotBox;
  KxResult r = E00_OK;
  for (size_t k = 0; k < std::size(kDividers); ++k) {
    const Divider& d = kDividers[k];
    if (!(graph->plot.showDivider[k] & 1) || !(graph->look.type.bDualAxes & d.dualBit)) continue;
    // At the lower end of the axis's band, in percent of the plot.
    const int32_t lowerEnd = (graph->look.*d.axis).bandStart;
    const LineInst* line = &lineSlot(*graph, d.slot);
    if (orientation == 0) {
      // Multiplying first keeps the integer share: bottom 1000, top 5000 and start 25 give 1000 +
      // 4000 * 25 / 100 = 2000.
      const int16_t y = wrap16(box.bottom + (box.top - box.bottom) * lowerEnd / 100);
      r = DrawLine(env, line, box.right, y, box.left, y, d.object, 0, 0, nullptr, 0);
    } else {
      const int16_t x = wrap16(box.left + (box.right - box.left) * lowerEnd / 100);
      r = DrawLine(env, line, x, box.bottom, x, box.top, d.object, 0, 0, nullptr, 0);
    }
  }
  return r;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
