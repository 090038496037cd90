// The 3D auto-fit: measuring, and the scales and shift that follow from what was measured.
#include "charts3d/auto_fit.h"

#include "charts3d/transform.h"
#include "draw/env.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int32_t kPageMargin = 100;  // virtual units kept free on every side

struct Span {
  double length;  // of the frame
  int32_t start;  // the frame's low edge
};

// One direction of the fit. A box without extent leaves that direction as it is.
void fitDirection(double& scale, int16_t& offset, int32_t low, int32_t high, Span frame, int16_t origin) {
  const double extent = double(high) - low;
  if (!(extent > 0)) return;
  scale = frame.length / extent;
  const double share = (double(origin) - low) / extent;
  offset = wrap16(offset + frame.start + truncate32(frame.length * share) - origin);
}

}  // namespace

Result AllocAutoFit(Owned<AutoFitRecord>& slot) {
  slot = makeOwned<AutoFitRecord>();
  return E00_OK;
}

Point16 ResetAutoFitBounds(Graph& graph) {
  AutoFitRecord& fit = *graph.work.pAutoFit;
  const auto& t = graph.look.view3D.mView[3];
  Point3D centre{truncate32(t[0]), truncate32(t[1]), truncate32(t[2])};
  Point16 origin{};
  Project3DPoint(graph, centre, origin);  // before the reset: the origin itself never counts
  fit.measured = {32767, -32768, -32768, 32767};
  fit.xScale = fit.yScale = 1.0;
  fit.measuring = 1;
  fit.fitted = 0;
  return origin;
}

bool IsAutoFitMeasuring(const Graph& graph) {
  const AutoFitRecord* fit = graph.work.pAutoFit.get();
  return fit && graph.look.view3D.bAutoFit3D && fit->measuring;
}

void widenScreenBox(Rect& box, int32_t x, int32_t y) {
  if (x > box.right) box.right = x;
  if (x < box.left) box.left = x;
  if (y > box.top) box.top = y;
  if (y < box.bottom) box.bottom = y;
}

void GrowAutoFitBounds(AutoFitRecord& record, int16_t x, int16_t y) { widenScreenBox(record.measured, x, y); }

void ComputeAutoFit(const DrawEnv& env, Graph& graph, Point16 origin) {
  AutoFitRecord& fit = *graph.work.pAutoFit;
  fit.fitted = 1;
  const Rect& v = env.virtualRect;
  const int32_t left = v.left + kPageMargin, right = v.right - kPageMargin;
  const int32_t top = v.top - kPageMargin, bottom = v.bottom + kPageMargin;
  Point16& offset = graph.look.view3D.ptScreenOffset;
  const Rect& box = fit.measured;
  fitDirection(fit.xScale, offset.x, box.left, box.right, {double(right) - left, left}, origin.x);
  fitDirection(fit.yScale, offset.y, box.bottom, box.top, {double(top) - bottom, bottom}, origin.y);
}

}  // namespace kx
