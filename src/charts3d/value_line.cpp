// A line at one value of the y axis, drawn across the left and the back wall.
#include <cmath>

#include "charts3d/scene_stages.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"

namespace kx {
namespace {

struct Segment {
  Point3D from, to;
  int16_t group;
};

}  // namespace

Result Draw3DValueLine(DrawEnv& env, Graph& graph, double value, uint16_t objectId, const LineInst& line) {
  const View3D& view = graph.look.view3D;
  if (graph.dataLook.dataY1.bLogScale) {
    // The scale limits of a logarithmic axis are exponents.
    if (!(value > 0)) return E00_OK;
    value = std::log10(value);
  }
  int16_t height = 0;
  const AxisRecord& y = graph.look.axisY1;
  NumWhereBounds(value, y.fScaleMin, y.fScaleMax, view.szCube.y, &height);
  const int32_t h = height - view.szWall.y;
  const int32_t ix = view.szCube.x - view.szWall.x, iz = view.szCube.z - view.szWall.z;
  const Segment segments[] = {{{ix, h, 0}, {0, h, 0}, 0}, {{ix, h, 0}, {ix, h, iz}, 1}};
  for (const Segment& s : segments)
    KX_TRY(Draw3DLine(env, graph, s.from, s.to, &line, objectId, KX_ALL, s.group));
  return E00_OK;
}

}  // namespace kx
