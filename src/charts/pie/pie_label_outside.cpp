// Outside labels of the new engine: round the pie along their slices' angles, turned step by step until
// neighbours no longer overlap (code 7), or in a right and a left column pushed up and down (code 8).
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/pie/pie_label_looks.h"

namespace kx {

bool IsAngleBetween(double a, double b, double c, uint16_t dir) {
  a = intoTurn(a), b = intoTurn(b), c = intoTurn(c);
  if (dir == 1) {
    if (c > a) c -= kTwoPi;
    if (b > a) b -= kTwoPi;
    return a > b && b > c;
  }
  if (a > c) a -= kTwoPi;
  if (b > c) b -= kTwoPi;
  return c > b && b > a;
}

double AngleDistanceDir(double a, double b, uint16_t dir) {
  a = intoTurn(a), b = intoTurn(b);
  if (dir == 1 && b > a) b -= kTwoPi;
  if (dir == 0 && b < a) b += kTwoPi;
  return std::fabs(a - b);
}

double AngleDistance(double a, double b) {
  const double d = std::fabs(intoTurn(a) - intoTurn(b));
  return std::min(d, kTwoPi - d);
}

namespace {

constexpr double kAngleStep = 0.005;  // radians a crowded label turns in one sweep
constexpr int kSweepLimit = 1000;
constexpr int16_t kColumnStep = 40;  // virtual units a crowded column label moves in one pass
constexpr int kColumnPassLimit = 300;
constexpr double kColumnReach = 1.2;  // of the radius, from the centre to the columns

bool hasLabel(const PieSliceLabel& r) { return r.nState != kSliceHidden && r.nState != kSliceNoValue; }

Point16 rimPoint(const PieSliceLabel& r, int16_t rx, int16_t ry, double angle) {
  return {saturate<int16_t>(r.ptCentre.x + truncate32(rx * std::cos(angle))),
          saturate<int16_t>(r.ptCentre.y + truncate32(ry * std::sin(angle)))};
}

int32_t distance(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return truncate32(std::hypot(double(x1) - x0, double(y1) - y0));
}

class RoundPlacement {
 public:
  RoundPlacement(PieDrawing& drawing, int16_t t, int16_t rx, int16_t ry, int16_t mx, int16_t my,
                 const Box& area, double f, double v)
      : graph_(*drawing.graph),
        gap_(drawing.nFeelerGap),
        t_(t),
        rx_(rx),
        ry_(ry),
        mx_(mx),
        my_(my),
        area_(area),
        f_(f),
        v_(v),
        ym_(area.bottom + (int32_t{area.top} - area.bottom) / 2) {}

  // The box of a label set at `angle`; a first placement moves only into room that the pie leaves.
  Box boxAt(const PieSliceLabel& r, double angle, bool first) const {
    const int32_t cx = r.ptCentre.x, cy = r.ptCentre.y;
    int32_t px = cx + truncate32(rx_ * std::cos(angle) * f_),
            py = cy + truncate32(ry_ * std::sin(angle) * f_);
    // A label nearer the pie's depth than its top moves out of the depth.
    const int32_t d1 = distance(px, py, cx, cy);
    if (!graph_.pieExtras.bObliqueDepth) {
      if (distance(px, py, cx, cy - t_) < d1) py -= t_;
    } else if (distance(px, py, cx + t_, cy + t_) < d1) {
      px += t_;
      py += t_;
    }
    const bool detailedOthers = r.bOthers && graph_.look.pie.bOthersDetail;
    const double turn = intoTurn(angle);
    if (detailedOthers) {
      const double beyond = rx_ + 0.1 * rx_;
      if (turn < kHalfPi || turn > 3 * kHalfPi)
        px = std::max(px, truncate32(cx + beyond));
      else
        px = std::min(px, truncate32(cx - beyond));
    }
    int32_t left, right;
    if (onRightSide(turn)) {
      left = px + gap_;
      right = px + r.cxLabel + gap_;
      if (right > INT16_MAX) right = int32_t{area_.right} + 5;
    } else {
      right = px - gap_;
      left = px - r.cxLabel - gap_;
      if (left < INT16_MIN) left = int32_t{area_.left} - 5;
    }
    const int32_t y = truncate32((py - ym_) * v_) + ym_;
    int32_t top = y + r.cyLabel / 2 + my_, bottom = y - r.cyLabel / 2 - my_;
    left -= mx_;
    right += mx_;
    // The member list of the others slice keeps clear of the pie's middle level: above it when the slices
    // run clockwise, below it otherwise.
    if (detailedOthers && bottom < cy && cy < top) {
      const int32_t height = top - bottom;
      if (graph_.look.pie.bPieClockwise)
        bottom = cy, top = cy + height;
      else
        top = cy, bottom = cy - height;
    }
    const int32_t height = r.cyLabel + 2 * my_;
    if (top > area_.top && (!first || r.cyLabel + ym_ + ry_ + t_ < area_.top)) {
      top = area_.top;
      bottom = top - height;
    }
    if (bottom < area_.bottom && (!first || ym_ - r.cyLabel - ry_ - t_ > area_.bottom)) {
      bottom = area_.bottom;
      top = bottom + height;
    }
    return {saturate<int16_t>(left), saturate<int16_t>(top), saturate<int16_t>(right),
            saturate<int16_t>(bottom)};
  }

 private:
  Graph& graph_;
  int32_t gap_, t_, rx_, ry_, mx_, my_;
  Box area_;
  double f_, v_;
  int32_t ym_;
};

}  // namespace

void PlaceOutsidePieLabels(PieDrawing& drawing, PieSliceLabel* records, int16_t count, int16_t t, int16_t rx,
                           int16_t ry, int16_t mx, int16_t my, const Box& area, double f, double v) {
  const RoundPlacement place(drawing, t, rx, ry, mx, my, area, f, v);
  std::vector<PieSliceLabel*> list;
  for (int i = 0; i < count; ++i)
    if (!records[i].bInside && hasLabel(records[i])) list.push_back(&records[i]);
  for (PieSliceLabel* r : list) {
    const double angle = intoTurn(r->fMidAngle);
    r->fMidAngle = r->fLabelAngle = angle;
    r->ptAnchor = rimPoint(*r, rx, ry, angle);
    r->boxLabel = place.boxAt(*r, angle, true);
  }

  // Each crowded label turns away from the neighbour it overlaps; one pushed past a neighbour takes that
  // neighbour's angle, and the neighbour moves on by half a step.
  const int m = static_cast<int>(list.size());
  const uint16_t clockwise = drawing.graph->look.pie.bPieClockwise ? 1 : 0;
  const double away = clockwise ? kAngleStep : -kAngleStep;
  for (int sweep = 0; sweep < kSweepLimit && m > 0; ++sweep) {
    bool moved = false;
    for (int k = 0; k < m; ++k) {
      if (m == 2 && k == 1) continue;
      PieSliceLabel& label = *list[k];
      PieSliceLabel& p = *list[(k + m - 1) % m];
      PieSliceLabel& n = *list[(k + 1) % m];
      bool hp = BoxesOverlap(label.boxLabel, p.boxLabel), hn = BoxesOverlap(label.boxLabel, n.boxLabel);
      if (m > 2) {
        if (AngleDistanceDir(label.fLabelAngle, p.fLabelAngle, clockwise ? 0 : 1) > kPi) hp = false;
        if (AngleDistanceDir(label.fLabelAngle, n.fLabelAngle, clockwise ? 1 : 0) > kPi) hn = false;
      }
      double step = 0;
      if (hp && !hn)
        step = -away;
      else if (hn && !hp)
        step = away;
      else if (m == 2 && hp)
        step = label.fMidAngle - n.fMidAngle > kPi ? -away : away;
      if (step == 0) continue;
      double angle = label.fLabelAngle + step;
      if (m >= 3 && !IsAngleBetween(p.fLabelAngle, angle, n.fLabelAngle, clockwise)) {
        // Clockwise a positive step runs toward the previous label, counter-clockwise toward the next.
        PieSliceLabel& passed = (step > 0) == (clockwise == 1) ? p : n;
        angle = passed.fLabelAngle;
        passed.fLabelAngle += step / 2;
      }
      label.fLabelAngle = angle;
      label.boxLabel = place.boxAt(label, angle, false);
      moved = true;
    }
    if (!moved) break;
  }
}

void PlaceColumnPieLabels(PieDrawing&, PieSliceLabel* records, int16_t count, int16_t rx, int16_t ry,
                          int16_t mx, int16_t my) {
  std::vector<PieSliceLabel*> list;
  for (int i = 0; i < count; ++i)
    if (hasLabel(records[i])) list.push_back(&records[i]);
  for (PieSliceLabel* r : list) {
    const double angle = intoTurn(r->fMidAngle);
    r->fLabelAngle = angle;
    r->ptAnchor = rimPoint(*r, rx, ry, angle);
    const int32_t y = r->ptCentre.y + truncate32(ry * std::sin(angle));
    int32_t left, right;
    if (onRightSide(angle)) {
      left = truncate32(r->ptCentre.x + kColumnReach * rx);
      right = left + r->cxLabel;
    } else {
      right = truncate32(r->ptCentre.x - kColumnReach * rx);
      left = right - r->cxLabel;
    }
    r->boxLabel = {saturate<int16_t>(left - mx), saturate<int16_t>(y + r->cyLabel / 2 + my),
                   saturate<int16_t>(right + mx), saturate<int16_t>(y - r->cyLabel / 2 - my)};
  }

  const int m = static_cast<int>(list.size());
  auto middle = [](const Box& b) { return b.bottom + (int32_t{b.top} - b.bottom) / 2; };
  for (int pass = 0; pass < kColumnPassLimit && m > 0; ++pass) {
    bool moved = false;
    for (int i = 0; i < m; ++i) {
      Box& box = list[i]->boxLabel;
      const Box& p = list[(i + m - 1) % m]->boxLabel;
      const Box& n = list[(i + 1) % m]->boxLabel;
      const bool hp = BoxesOverlap(box, p), hn = BoxesOverlap(box, n);
      int16_t dy = 0;
      if (hp && !hn)
        dy = middle(p) < middle(box) ? kColumnStep : -kColumnStep;
      else if (hn && !hp)
        dy = middle(box) < middle(n) ? -kColumnStep : kColumnStep;
      if (dy == 0) continue;
      box.top = saturate<int16_t>(box.top + dy);
      box.bottom = saturate<int16_t>(box.bottom + dy);
      moved = true;
    }
    if (!moved) break;
  }
}

}  // namespace kx
