// A line at one value of the y axis, drawn across the left and the back wall.
#include <cmath>

#include "charts3d/auto_fit.h"
#include "charts3d/scene_stages.h"
#include "charts3d/transform.h"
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
  const bool measuring = IsAutoFitMeasuring(graph);
  for (Segment s : segments) {
    Point16 a{}, b{};
    Transform3DPoint(graph, s.from);
    Transform3DPoint(graph, s.to);
    Project3DPoint(graph, s.from, a);
    Project3DPoint(graph, s.to, b);
    if (!measuring) KX_TRY(DrawLine(&env, &line, a.x, a.y, b.x, b.y, objectId, KX_ALL, s.group, nullptr, 0));
  }
  return E00_OK;
}

}  // namespace kx
