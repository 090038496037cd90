// The feelers that join outside labels of the new engine to their slices: a line with one bend from the rim
// to the nearest suitable side of the label, or a thin wedge pointing at the slice.
#include <cmath>
#include <cstdlib>

#include "charts/pie/pie_label_looks.h"
#include "draw/env.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/highlights.h"

namespace kx {

namespace {

constexpr double kWedgeReach = 0.85;  // of the way from the tip to the label
constexpr double kWedgeHalfAngle = 0.04;

struct Feeler {
  Point16 bend, end;
};

// Where a feeler from the rim point bends and where it meets the label's box.
Feeler feelerTo(const PieSliceLabel& r, int32_t gap, int32_t my, int32_t cx) {
  const int32_t L = r.boxLabel.left, T = r.boxLabel.top, R = r.boxLabel.right, B = r.boxLabel.bottom;
  const int32_t mx0 = (R - L) / 2 + L, my0 = (B - T) / 2 + T;
  const Point16 p = r.ptAnchor;
  auto at = [](int32_t x, int32_t y) { return Point16{saturate<int16_t>(x), saturate<int16_t>(y)}; };
  const Feeler fromLeft{at(L - gap, my0), at(L, my0)}, fromRight{at(R + gap, my0), at(R, my0)};
  if (L - gap >= cx && L - gap > p.x) return fromLeft;
  if (R + gap < cx && R + gap < p.x) return fromRight;
  const int32_t x = mx0 < cx ? R - 2 * gap : L + 2 * gap;
  if (p.y < B + my) return {at(x, B + my - gap), at(x, B + my)};
  if (p.y > T - my) {
    const double tenth = 0.1 * (T - B);
    const int32_t y = T - my - (my > tenth ? truncate32(tenth) : 0);
    return {at(x, y + gap), at(x, y)};
  }
  if (L >= cx) return fromLeft;
  if (R >= cx) return {at(mx0 + 1, my0), at(mx0, my0)};
  return fromRight;
}

}  // namespace

KxResult DrawPieFeelers(PieDrawing& drawing, PieSliceLabel* records, int16_t count, AbsoluteGroup group,
                        int16_t my, int16_t cx, const int16_t* order) {
  Graph& graph = *drawing.graph;
  const uint16_t object = graph.work.bNoItemDetect ? KX_OBJ_NONE : KX_OBJ_PIE_FEELER;
  Result result = E00_OK;
  for (int i = 0; i < count; ++i) {
    const PieSliceLabel& r = records[i];
    if (r.nState == kSliceHidden || r.nState == kSliceNoValue) continue;
    if (!r.bFeeler || r.bInside || r.cxLabel == 0) continue;
    const Feeler feeler = feelerTo(r, drawing.nFeelerGap, my, cx);
    Point16 points[4] = {r.ptAnchor, feeler.bend, feeler.end};
    int16_t n = 3;
    if (graph.look.pie.bFeelerWedge) {
      Point16 a{}, b{};
      computeWedge(drawing.env, r.ptAnchor.x, r.ptAnchor.y, feeler.end.x, feeler.end.y, &a.x, &a.y, &b.x,
                   &b.y);
      points[0] = a, points[1] = r.ptAnchor, points[2] = b, points[3] = a;
      n = 4;
    }
    const int16_t series = recordSeries(*drawing.accessor, order, i).id();
    LineInst* line =
        FixupIfLineWasHilited(&graph, object, series, group.id(), &lineSlot(graph, LineSlot::feeler));
    result =
        DrawPolyline(drawing.env, nullptr, line, nullptr, n, points, object, series, group.id(), nullptr, 0);
  }
  return result;
}

}  // namespace kx

using namespace kx;

// The wedge is worked out where a unit is as long across as up, so that its sides open alike on the device.
void computeWedge(DrawEnv* env, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t* ax, int16_t* ay,
                  int16_t* bx, int16_t* by) {
  if (!env) return;
  const int64_t kx = std::llabs(int64_t{env->vdx}), ky = std::llabs(int64_t{env->vdy});
  Point16 a{x1, y1}, b{x1, y1};
  if (kx != 0 && ky != 0) {
    // Whole units of the scaled ends: the factors are thousandths.
    const auto wholeX1 = x1 * kx / 1000, wholeY1 = y1 * ky / 1000;
    const auto wholeX2 = x2 * kx / 1000, wholeY2 = y2 * ky / 1000;
    const double X1 = double(wholeX1), Y1 = double(wholeY1);
    const double X2 = double(wholeX2), Y2 = double(wholeY2);
    const double theta = std::atan2(Y2 - Y1, X2 - X1);
    const double length = kWedgeReach * std::hypot(X2 - X1, Y2 - Y1);
    auto back = [&](double angle) {
      return Point16{saturate<int16_t>((X1 + length * std::cos(angle)) * 1000 / double(kx)),
                     saturate<int16_t>((Y1 + length * std::sin(angle)) * 1000 / double(ky))};
    };
    a = back(theta + kWedgeHalfAngle);
    b = back(theta - kWedgeHalfAngle);
  }
  if (ax) *ax = a.x;
  if (ay) *ay = a.y;
  if (bx) *bx = b.x;
  if (by) *by = b.y;
}
