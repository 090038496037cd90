// A polar grid of its own: rings, diameters every few degrees, and the angle at both ends of each.
#include <cmath>
#include <cstdlib>

#include "axes/axis_position.h"
#include "data/access/accessor.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The grid keeps this far inside the box, and each angle label is a square of this side.
constexpr int kInset = 1500;
constexpr int kLabelSide = 1500;

// The label box beside the spoke end (x, y), on the side the spoke points to, kept off it by the graph's
// label distances. The box below a downward spoke hangs from y + the top distance.
void PlacePolarAxisLabel(GraphPtr graph, Box* out, int16_t dx, int16_t dy, int16_t x, int16_t y) {
  const Rect gaps = GetLabelsDistance(graph);
  if (dx == 0 && dy == 0) dx = -1, dy = 1;
  int32_t left = x, bottom = y;
  if (dx > 0) left = x + gaps.left;
  if (dx < 0) left = x - gaps.right - kLabelSide;
  if (dy > 0) bottom = y + gaps.bottom;
  if (dy < 0) bottom = y + gaps.top - kLabelSide;
  *out = {saturate<int16_t>(left), saturate<int16_t>(bottom + kLabelSide),
          saturate<int16_t>(left + kLabelSide), saturate<int16_t>(bottom)};
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DoPolarAxis(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                     int16_t right, int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph) return E00_INVALID_NULL_ARG;
  const int32_t innerLeft = left + kInset, innerBottom = bottom + kInset;
  const int32_t innerRight = right - kInset, innerTop = top - kInset;
  const int32_t w = innerRight - innerLeft, h = innerTop - innerBottom;
  const double rx = w / 2.0, ry = h / 2.0;
  const int32_t cx = innerLeft + static_cast<int32_t>(rx), cy = innerBottom + static_cast<int32_t>(ry);

  KxResult r = E00_OK;
  const int n = graph->look.polar.ringCount;
  if (n >= 1) {
    const AreaInst* area = &areaSlot(*graph, AreaSlot::shadow);
    const LineInst* line = &lineSlot(*graph, LineSlot::y1MinorTick);
    const int32_t dx = w / (2 * n), dy = h / (2 * n);
    for (int i = 0; i < n && r == E00_OK; ++i)
      r = DrawEllipse(env, area, line, saturate<int16_t>(innerLeft + i * dx),
                      saturate<int16_t>(innerTop - i * dy), saturate<int16_t>(innerRight - i * dx),
                      saturate<int16_t>(innerBottom + i * dy), KX_OBJ_POLAR_GRID_RING, KX_ALL, KX_ALL,
                      nullptr, 0);
  }

  const int step = std::abs(int{graph->look.polar.spokeStepDegrees});
  if (step >= 1 && r == E00_OK) {
    const LineInst* spoke = &lineSlot(*graph, LineSlot::ordMinorGrid);
    FontInst* font = &graph->look.fonts.y2TitleFont;
    AxisDataRecord& format = graph->dataLook.dataY1;
    GraphDataInfo* host = accessor && accessor->storage ? &accessor->storage->info : &graph->storage.info;
    // One label at a spoke end: the angle beside the point.
    const auto label = [&](int16_t dx, int16_t dy, int16_t x, int16_t y, int angle) {
      Box box;
      PlacePolarAxisLabel(graph, &box, dx, dy, x, y);
      char text[256] = {};
      FormatLabelValue(graph, angle, text, sizeof text, 0, format.nDataTextFormat, &format.fmtDataText,
                       KX_OBJ_POLAR_GRID_LABEL, KX_ALL, KX_ALL, 0, host, nullptr);
      return DrawLabel(env, font, &box, text, KX_OBJ_POLAR_GRID_LABEL, KX_ALL, KX_ALL, nullptr, 0);
    };
    for (int a = 0; a < 180 && r == E00_OK; a += step) {
      const double t = a / 57.29577951308232;
      const double across = ry * ry * std::cos(t) * std::cos(t) + rx * rx * std::sin(t) * std::sin(t);
      // The distance from the centre to the ellipse in that direction.
      double x = across > 0 ? std::sqrt(rx * rx * ry * ry / across) : 0, y = t;
      Polar2Cartesian(&x, &y);
      const int16_t px = truncate16(x), py = truncate16(y);
      const int16_t ax = saturate<int16_t>(cx + px), ay = saturate<int16_t>(cy + py);
      const int16_t bx = saturate<int16_t>(cx - px), by = saturate<int16_t>(cy - py);
      r = DrawLine(env, spoke, ax, ay, bx, by, KX_OBJ_POLAR_GRID_SPOKE, KX_ALL, KX_ALL, nullptr, 0);
      if (r == E00_OK) r = label(px, py, ax, ay, a);
      if (r == E00_OK) r = label(wrap16(-px), wrap16(-py), bx, by, a + 180);
    }
  }
  return r;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
