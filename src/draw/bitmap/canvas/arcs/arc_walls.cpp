// The walls between an arc, on the top ellipse, and its copy on the bottom ellipse, which the depth moves.
#include <algorithm>
#include <cmath>

#include "draw/bitmap/canvas/arcs/arc_edges.h"
#include "draw/bitmap/canvas/arcs/arc_sector.h"
#include "draw/bitmap/canvas/arcs/direct_arcs.h"

namespace kx {
namespace {

constexpr int kMaxWallHeight = 2500;

std::optional<ArcEdgeContext> wallEdges(const pxEllipse& ellipse, pxAngles angles, pxDepth depth) {
  if (!ellipse.isDrawable() || angles.isEmpty() || !isWithin(depth.dy, kMaxWallHeight - ellipse.height)) {
    return std::nullopt;
  }
  return ArcEdgeInit(ellipse, angles, depth);
}

double least(double a, double b, double c = RowExtent::kUnset) { return std::min({a, b, c}); }
double most(double a, double b) { return std::max(a, b); }

// A rim pixel of the bottom ellipse and its twin on the top one, which shows what the bottom one hides.
void ArcDepthRimPair(const ArcPen& pen, pxDepth depth, int x, int y, int transparency) {
  pen.pixel(x + depth.dx, y + depth.dy, transparency);
  pen.pixel(x, y, kChannelMax - transparency);
}

// Fills a row of the top ellipse between the edges, leaving out the bottom ellipse.
void ArcDepthRowSpan(const ArcPen& pen, const ArcEdgeContext& edges, RowExtent top, RowExtent bottom, int y) {
  constexpr int kOverlap = 2;
  const double start = edges.startEdge(y), end = edges.endEdge(y), bandY = edges.band.y;
  double left = most(top.left, start), right = least(top.right, end);
  if (const int dy = edges.depth.dy; dy < 0) {
    if (-bandY + dy < y && y < -bandY) left = top.left + 1 > start ? start - kOverlap : start;
    if (bandY + dy < y && y < bandY) right = end;
  }
  if (bottom.isSet()) pen.solidSpan(most(left, bottom.right), right, y);
  pen.solidSpan(left, bottom.isSet() ? least(bottom.left, right) : right, y);
}

// The wall outside the top ellipse. Its start edge is on the right and its end edge on the left.
class BandedWall {
 public:
  BandedWall(const ArcPen& pen, const pxEllipse& ellipse, const ArcSector& sector,
             const ArcEdgeContext& edges)
      : pen_(pen), ellipse_(ellipse), sector_(sector), edges_(edges), dy_(edges.depth.dy) {
    topRows_ = bottomRows_ = {truncate32(most(edges.start.y, edges.end.y) + 0.5),
                              truncate32(least(edges.start.y, edges.end.y) + dy_ - 0.99)};
    top_.storeEllipse(ellipse);
    // The bottom extents are the last whole pixels inside.
    walkQuarterEllipse(
        ellipse.width, ellipse.height, [](int, int, double) {},
        [&](const RowCrossing& row) {
          ArcEdgeStore(bottom_, truncate32(std::ceil(row.x)) - (row.newColumn ? 1 : 2), row.y - 1,
                       edges.depth);
        });
  }

  void draw() {
    walkSector(
        ellipse_, sector_,
        [&](int x, int y, double area) { ArcDepthRimPairBanded(x, y, byteShare(1 - area)); },
        [&](const RowCrossing& row) { fillRows(row); });
    ArcDepthGapFillAA();
  }

 private:
  // The rows that an ellipse's spans have reached.
  struct Rows {
    int min, max;

    void include(int y) { *this = {std::min(min, y), std::max(max, y)}; }
  };

  // Which of the two ellipses a row span works from.
  enum class Table { Top, Bottom };
  // Which way a row span reaches from its end column.
  enum class Reach { LeftOf, RightOf };

  void ArcDepthRimPairBanded(int x, int y, int transparency) const {
    const int dx = edges_.depth.dx;
    if (edges_.inBand(x - dx, y - dy_, 0, 0.5)) pen_.pixel(x + dx, y + dy_, transparency);

    const double left = edges_.endEdge(y) - 1, right = edges_.startEdge(y);
    if (x < truncate32(left) || x > right) return;
    int opacity = transparency;
    if (x == truncate32(left))
      opacity = std::min(opacity, truncate32(kChannelMax - kChannelMax * (x - left)));
    if (x == truncate32(right)) opacity = std::min(opacity, byteShare(right - x));
    pen_.pixel(x, y, kChannelMax - opacity);
  }

  void fillRows(const RowCrossing& row) {
    const int x = truncate32(row.x);
    for (const Half half : {kLowerHalf, kUpperHalf}) {
      const bool upper = half == kUpperHalf;
      const int y = dy_ + rowOf(half, row.y - 1);
      const int dx = edges_.depth.dx;
      const bool right = ArcSectorContainsEx(sector_, upper ? kUpperRight : kLowerRight, x, row.y, dx, dy_);
      const bool left = ArcSectorContainsEx(sector_, upper ? kUpperLeft : kLowerLeft, x, row.y, dx, dy_);
      if (right) ArcDepthRowSpanAA(Table::Bottom, Reach::LeftOf, bottom_.at(y).right, y);
      if (left) ArcDepthRowSpanAA(Table::Bottom, Reach::RightOf, bottom_.at(y).left, y);
    }
    for (const Half half : {kLowerHalf, kUpperHalf}) {
      const int y = rowOf(half, row.y);
      ArcDepthRowSpanAA(Table::Top, Reach::LeftOf, top_.at(y).left, y);
      ArcDepthRowSpanAA(Table::Top, Reach::RightOf, top_.at(y).right, y);
    }
  }

  // The spans of row y that reach from column x of one ellipse's extent to the depth edges.
  void ArcDepthRowSpanAA(Table table, Reach reach, int x, int y) {
    if (reach == Reach::LeftOf) {
      fillLeftOf(x, y);
    } else {
      fillRightOf(x, y);
      if (table == Table::Top) fillBesideTop(y);
    }
    (table == Table::Top ? topRows_ : bottomRows_).include(y);
  }

  void fillRightOf(int x, int y) const {
    span(most(x, edges_.endEdge(y)), least(edges_.startEdge(y), top_.at(y).left, bottom_.at(y).right), y);
  }

  // From the right of the top ellipse to the bottom ellipse, the start edge or the limit of the band.
  void fillBesideTop(int y) const {
    const fPoint2D band = edges_.band;
    if (!top_.at(y).isSet() || band.y <= y) return;
    const bool alongBand = y >= band.y - 1 + dy_;
    double to = 0;
    if (edges_.start.y > band.y - 1) {
      to = alongBand ? band.x + edges_.slope * (y - band.y) - 1 : bottom_.at(y).right;
    } else {
      to = alongBand ? edges_.startEdge(y) : least(edges_.startEdge(y), bottom_.at(y).right);
    }
    span(most(top_.at(y).right, edges_.endEdge(y)), to, y);
  }

  void fillLeftOf(int x, int y) const {
    const int endRow = roundTo<int>(edges_.end.y);
    if (y > endRow) return;
    const double start = edges_.startEdge(y), to = least(x, start);
    const bool alongEnd = y >= endRow + dy_;
    double from = alongEnd ? edges_.endEdge(y) : most(bottom_.at(y).left, edges_.endEdge(y));
    if (const RowExtent top = top_.at(y); top.isSet()) {
      span(from, least(alongEnd ? start : to, top.left), y);
      from = most(top.right, start);
    }
    span(from, to, y);
  }

  // The rows that neither ellipse has reached.
  void ArcDepthGapFillAA() const {
    const auto leftAt = [&](int y) { return most(edges_.endEdge(y), bottom_.at(y).left); };
    const auto rightAt = [&](int y) { return least(edges_.startEdge(y), bottom_.at(y).right); };
    for (const int y : {topRows_.max, bottomRows_.min, bottomRows_.max}) {
      if (y < -ellipse_.height / 2 && leftAt(y) <= rightAt(y)) span(leftAt(y), rightAt(y), y);
    }
    for (int y = topRows_.max + 1; y < bottomRows_.min; ++y) span(leftAt(y), edges_.startEdge(y), y);

    const int endsAtBand = roundTo<int>(edges_.end.y) == roundTo<int>(-edges_.band.y) ? 1 : 0;
    for (int y = bottomRows_.max + 1; y < topRows_.min; ++y) {
      if (!bottom_.at(y).isSet()) continue;
      const bool alongEnd = edges_.end.y <= y - dy_ - 0.5 + endsAtBand;
      span(alongEnd ? edges_.endEdge(y) : leftAt(y), rightAt(y), y);
    }
  }

  // An extent that no walk has set would carry a span far past the wall: none leaves the two ellipses'
  // columns.
  void span(double from, double to, int y) const {
    const int dx = edges_.depth.dx;
    const int halfLeft = ellipse_.width / 2, halfRight = (ellipse_.width - 1) / 2;
    from = most(from, -halfLeft + std::min(dx, 0));
    to = least(to, halfRight + std::max(dx, 0));
    if (from < to + 1) ArcSpanAA(pen_, from, to, y);
  }

  const ArcPen& pen_;
  const pxEllipse& ellipse_;
  const ArcSector& sector_;
  const ArcEdgeContext& edges_;
  int dy_;
  RowExtents top_, bottom_;
  Rows topRows_{}, bottomRows_{};
};

}  // namespace

void pxImageArcDepthAA(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, pxDepth depth, bool band,
                       pxColor color) {
  if (!band) return pxImageArcDepthPlainAA(canvas, ellipse, angles, depth, color);
  const pxEllipse even = ellipse.evened();
  if (const auto edges = wallEdges(even, angles, depth)) {
    BandedWall(ArcPen(canvas, even, color), even, ArcSectorDescribe(angles), *edges).draw();
  }
}

void pxImageArcDepthPlainAA(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, pxDepth depth,
                            pxColor color) {
  const pxEllipse even = ellipse.evened();
  const auto edges = wallEdges(even, angles, depth);
  if (!edges) return;
  const ArcPen pen(canvas, even, color);
  RowExtents bottom;
  bottom.storeEllipse(even, depth);

  const auto writeRimPair = [&](int x, int y, double area) {
    ArcDepthRimPair(pen, depth, x, y, byteShare(area));
  };
  walkSector(even, ArcSectorDescribe(angles), writeRimPair, [&](const RowCrossing& row) {
    const int reach = truncate32(std::ceil(row.x));
    for (const int y : {row.y, -row.y - 1})
      ArcDepthRowSpan(pen, *edges, {-reach - 1, reach}, bottom.at(y), y);
  });
}

}  // namespace kx
