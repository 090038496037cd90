#include "draw/generic/path_flattening.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kx {
namespace {

// Bounds what one arc or curve can cost, whatever its size.
constexpr int kMaxSegments = 1024;
constexpr double kFullTurnDegrees = 360;

int segmentsFor(double exact) {
  if (!(exact > 1)) return 1;
  return exact >= kMaxSegments ? kMaxSegments : static_cast<int>(std::ceil(exact));
}

fPoint2D asReal(Point point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }

class Flattener {
 public:
  explicit Flattener(double tolerance) : tolerance_(tolerance > 0 ? tolerance : 0.25) {}

  void add(const PathElement& element) {
    switch (element.kind) {
      case KX_PATH_MOVE_TO: moveTo(asReal(element.data.point)); break;
      case KX_PATH_LINE_TO: lineTo(asReal(element.data.point)); break;
      case KX_PATH_ARC: arc(element.data.arc, false); break;
      case KX_PATH_ARC_REVERSED: arc(element.data.arc, true); break;
      case KX_PATH_CURVE_TO: curve(element.data.curve); break;
      case KX_PATH_CLOSE: close(); break;
      default: break;
    }
  }

  FlatPath finish() {
    endPiece();
    return std::move(path_);
  }

 private:
  void moveTo(fPoint2D point) {
    endPiece();
    start_ = point;
    hasCurrent_ = true;
    open_ = false;
  }

  void lineTo(fPoint2D point) {
    if (!hasCurrent_) return moveTo(point);
    if (!open_) {
      endPiece();
      pieceBegin_ = path_.points.size();
      path_.points.push_back(start_);
      open_ = true;
    }
    path_.points.push_back(point);
  }

  void arc(const PathArc& a, bool reversed) {
    const double values[] = {a.center.x, a.center.y, a.radiusX, a.radiusY, a.startAngle, a.endAngle};
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); })) return;
    double sweep = a.endAngle - a.startAngle;
    if (reversed) sweep = -sweep;
    // As many turns back as forward is no turn at all.
    if (sweep < 0) sweep = std::fmod(sweep, kFullTurnDegrees);
    if (sweep < 0) sweep += kFullTurnDegrees;
    sweep = std::min(sweep, kFullTurnDegrees);
    const double radians = std::numbers::pi / 180;
    const double from = a.startAngle * radians, span = (reversed ? -sweep : sweep) * radians;
    const auto at = [&](double angle) {
      return fPoint2D{a.center.x + a.radiusX * std::cos(angle), a.center.y + a.radiusY * std::sin(angle)};
    };
    const fPoint2D first = at(from);
    if (hasCurrent_) {
      lineTo(first);
    } else {
      moveTo(first);
    }
    // A chord of angle t on a circle of radius r lies r (1 - cos(t / 2)) from the arc at most.
    const double radius = std::max(std::abs(a.radiusX), std::abs(a.radiusY));
    const double step = radius > tolerance_ ? 2 * std::acos(1 - tolerance_ / radius) : std::numbers::pi / 2;
    const int segments = segmentsFor(std::abs(span) / step);
    for (int i = 1; i <= segments; ++i) lineTo(at(from + span * i / segments));
  }

  void curve(const PathCurve& c) {
    if (!hasCurrent_) moveTo(asReal(c.control1));
    const fPoint2D p0 = open_ ? path_.points.back() : start_;
    const fPoint2D p1 = asReal(c.control1), p2 = asReal(c.control2), p3 = asReal(c.end);
    // The chords of n equal steps of a cubic stay within 3/4 M / n^2 of it, M being the largest second
    // difference of its control points.
    const auto secondDifference = [](fPoint2D a, fPoint2D b, fPoint2D d) {
      return std::hypot(a.x - 2 * b.x + d.x, a.y - 2 * b.y + d.y);
    };
    const double most = std::max(secondDifference(p0, p1, p2), secondDifference(p1, p2, p3));
    const int segments = segmentsFor(std::sqrt(0.75 * most / tolerance_));
    for (int i = 1; i <= segments; ++i) {
      const double t = static_cast<double>(i) / segments, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
      lineTo({a * p0.x + b * p1.x + d * p2.x + e * p3.x, a * p0.y + b * p1.y + d * p2.y + e * p3.y});
    }
  }

  void close() {
    if (!open_) return;
    closed_ = true;
    endPiece();
  }

  void endPiece() {
    if (open_ && path_.points.size() - pieceBegin_ >= 2) {
      path_.pieces.push_back({pieceBegin_, path_.points.size(), closed_});
    } else {
      path_.points.resize(pieceBegin_);
    }
    pieceBegin_ = path_.points.size();
    open_ = false;
    closed_ = false;
  }

  double tolerance_;
  FlatPath path_;
  fPoint2D start_{};  // where the current piece starts, or the next one will
  bool hasCurrent_ = false;
  bool open_ = false;  // whether the current piece has its points in `path_`
  bool closed_ = false;
  size_t pieceBegin_ = 0;
};

// The distance from p to the segment from a to b.
double segmentDistance(fPoint2D p, fPoint2D a, fPoint2D b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Calls side(a, b) for every side of the piece, its closing side when `closing`.
template <class Side>
void forEachSide(std::span<const fPoint2D> points, bool closing, Side side) {
  for (size_t i = 1; i < points.size(); ++i) side(points[i - 1], points[i]);
  if (closing) side(points.back(), points.front());
}

}  // namespace

FlatPath flattenPath(std::span<const PathElement> elements, double tolerance) {
  Flattener flattener(tolerance);
  for (const PathElement& element : elements) flattener.add(element);
  return flattener.finish();
}

bool FlatPath::encloses(fPoint2D point) const {
  bool inside = false;
  for (const Piece& piece : pieces) {
    forEachSide(pointsOf(piece), true, [&](fPoint2D a, fPoint2D b) {
      if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
        inside = !inside;
      }
    });
  }
  return inside;
}

double FlatPath::distanceTo(fPoint2D point) const {
  double nearest = std::numeric_limits<double>::infinity();
  for (const Piece& piece : pieces) {
    forEachSide(pointsOf(piece), piece.closed,
                [&](fPoint2D a, fPoint2D b) { nearest = std::min(nearest, segmentDistance(point, a, b)); });
  }
  return nearest;
}

}  // namespace kx
