// The block of a detection list, its live set, and the hit test of one node.
#include "graph/detection/det_list.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <numbers>
#include <optional>
#include <ranges>
#include <unordered_set>

#include "graph/detection/device_ink.h"
#include "graph/graph.h"
#include "graph/instances.h"
#include "graph/walkers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/outlines.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/slice_holes.h"
#include "runtime/geometry/slice_records.h"
#include "runtime/geometry/viewport.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

static_assert(sizeof(DetNode) == 128, "a node takes 128 bytes before its extra data");

constexpr uint32_t kGrowthStep = 2048;
constexpr uint32_t kSegment = 65536;

constexpr uint32_t roundUp(uint32_t value, uint32_t step) { return (value + step - 1) / step * step; }

// Lists that exist, so that a reference to a freed one is refused without reading it. The set is the
// process's, not a graph's, so it takes no tracked blocks.
struct LiveLists {
  std::mutex lock;
  std::unordered_set<const DetList*> lists;
  std::atomic<uint32_t> lastGeneration{0};
};

LiveLists& liveLists() {
  static LiveLists* live = new LiveLists;  // Outlives every list, whatever the order of shut-down.
  return *live;
}

void releaseShape(DetNode& node) noexcept {
  switch (node.kind) {
    case KX_NODE_LINE: FreePolyHandle(std::exchange(node.shape.line.outline, nullptr)); break;
    case KX_NODE_POLYGON:
    case KX_NODE_POLYLINE: FreePolyHandle(std::exchange(node.shape.polygon, nullptr)); break;
    case KX_NODE_PATH: freeBlock(std::exchange(node.shape.path.elements, nullptr)); break;
    default: break;
  }
}

bool inEllipse(Point point, Rect rect) { return xPtInEllipse(&point, &rect) != 0; }

Rect grown(Rect rect, int32_t by) {
  return {rect.left - by, rect.top + by, rect.right + by, rect.bottom - by};
}

// Whether a stroke of `width` pixels covers more of a pixel than a sliver along its edge, the middle of the
// pixel lying `distance` pixels from the stroke's middle line: a pixel that the stroke only grazes shows what
// lies beneath it, and a click there finds that.
constexpr double kCoverReach = 0.5 - 1.0 / 8;  // half a pixel, less the sliver
bool strokeCovers(double distance, double width) { return std::abs(distance) <= width / 2 + kCoverReach; }

fPoint2D realOf(Point point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }

// Degrees from 0 up to a whole turn.
double turned(double degrees) { return degrees - kFullTurn * std::floor(degrees / kFullTurn); }

// Whether the point (u, v) of an ellipse's unit circle, taken back by t (a, b) for some t from 0 to 1, meets
// the circle at a direction, as `angleOf` gives it, that lies from `start` on within `sweep` degrees: the
// point is in the band that the arc between them sweeps along (a, b).
template <class AngleOf>
bool inSweptArc(double u, double v, double a, double b, double start, double sweep, AngleOf angleOf) {
  // |(u, v) - t (a, b)| = 1.
  const double qa = a * a + b * b, qb = -2 * (u * a + v * b), qc = u * u + v * v - 1;
  const double discriminant = qb * qb - 4 * qa * qc;
  if (qa == 0 || discriminant < 0) return false;
  const auto meets = [&](double t) {
    return 0 <= t && t <= 1 && turned(angleOf(u - t * a, v - t * b) - start) <= sweep;
  };
  const double root = std::sqrt(discriminant);
  return meets((-qb - root) / (2 * qa)) || meets((-qb + root) / (2 * qa));
}

// Where a point lies from an ellipse's centre, across and up, in radii of the ellipse.
fPoint2D inRadiiOf(const fEllipseInfo& e, Point point) {
  return {(point.x - e.centerX) / e.radiusX, (point.y - e.centerY) / e.radiusY};
}

// An oblique pie's rim and the rim of its hole recede up and to the right, so the band or the hole's wall is
// what the rim's arc sweeps along that depth: a point is in it when, taken back along the depth by no more
// than the whole of it, it meets the ellipse at a direction between the crust's angles, which run on from the
// start through 0 degrees. The devices take the depth in pixels, as far across as up, and the bitmap device
// to whole pixels.
bool inObliqueCrust(const DrawEnv* env, const CrustInfo& crust, Point point) {
  const fEllipseInfo e = toReal(crust.ellipse);
  if (e.radiusX <= 0 || e.radiusY <= 0) return false;
  const double diagonal = crust.depth * std::numbers::sqrt2 / 2;
  double across = diagonal, up = diagonal;
  if (env) {
    double pixels = vdfScaleHeight(env, crust.depth) * std::numbers::sqrt2 / 2;
    if (inkOf(env) != DeviceInk::exact) pixels = bitmapObliqueStep(vdScaleHeight(env, crust.depth));
    across = dvfScaleWidth(env, pixels);
    up = dvfScaleHeight(env, pixels);
  }
  const auto [u, v] = inRadiiOf(e, point);
  const double sweep = turned(crust.endAngle - crust.startAngle);
  return inSweptArc(u, v, across / e.radiusX, up / e.radiusY, crust.startAngle, sweep,
                    [](double x, double y) { return degreesOf(std::atan2(y, x)); });
}

// A pie's rim whose depth goes straight down shows the band that the rim's arc sweeps down along the depth:
// a point is in it when, raised by no more than the depth, it meets the rim between the crust's angles.
// Beside the rim's widest points the band runs straight down from its ends, outside the lower rim's ellipse.
bool inBandBelowRim(const CrustInfo& crust, Point point) {
  const fEllipseInfo e = toReal(crust.ellipse);
  const double sweep = crust.endAngle - crust.startAngle;
  if (e.radiusX <= 0 || e.radiusY <= 0 || sweep <= 0) return false;
  const auto [u, v] = inRadiiOf(e, point);
  return inSweptArc(u, v, 0, -double(crust.depth) / e.radiusY, crust.startAngle, sweep,
                    [](double x, double y) { return degreesOf(std::atan2(y, x)); });
}

bool inCrust(const DrawEnv* env, const CrustInfo& crust, Point point) {
  if (crust.depthDirection == KX_DEPTH_OBLIQUE) return inObliqueCrust(env, crust, point);
  if (crust.rim != KX_RIM_HOLE) return inBandBelowRim(crust, point);
  const Rect top = crust.ellipse.rect;
  const Rect bottom{top.left, top.top - crust.depth, top.right, top.bottom - crust.depth};
  const int32_t centerY = roundFixed(crust.ellipse.centerY);
  if (point.y > centerY) return inEllipse(point, top) && !inEllipse(point, bottom);
  if (point.y <= top.top - crust.depth) return !inEllipse(point, bottom);
  return true;
}

// Inside the slice's ellipse and outside its hole, and between its edges at the whole degrees that the
// record keeps, which the devices draw: the point's own angle is not rounded, so that of two slices that
// meet the one that covers the point is found, not the one drawn last within half a degree of it.
bool inSector(const SliceInfo& slice, Point point) {
  if (!inEllipse(point, slice.outer.rect)) return false;
  double angle = xPt2Degrees(&point, &slice.outer.rect);
  if (angle < slice.startAngle) angle += kFullTurn;
  return slice.startAngle <= angle && angle <= slice.endAngle;
}

bool inSlice(const SliceInfo& slice, Point point) {
  if (hasHoleUnlessHollow(slice.innerPercent) && inEllipse(point, slice.inner.rect)) return false;
  return inSector(slice, point);
}

// Where the middle of the pixel of a point lies from the centre of a rim in pixels, across and up, in radii
// of the rim.
fPoint2D inRadiiOf(const DrawEnv& env, const StrokedEllipse& rim, Point point) {
  const fPoint2D pixel = realOf(viewportOf(&env)->toDevice()(point));
  return {(pixel.x - rim.centre.x) / rim.radiusX, (rim.centre.y - pixel.y) / rim.radiusY};
}

// Whether the cairo device shows the pixel of a point in a slice: it fills the slice about the rim's centre
// put on whole pixels, so its rim, its edges and its hole lie up to half a pixel off the recorded ones, and a
// pixel that it paints in the slice's colour alone, a row off a nearly level edge or inside the top of the
// rim, would find what lies beneath or beside it. The slice holds the pixel when the pixel's middle lies in
// the shape that the device fills: within the rim, outside the hole, and between the edges at the whole
// degrees of the record. None on the other devices.
std::optional<bool> inFilledSlice(const DrawEnv& env, const DetNode& node, Point point) {
  if (node.kind != KX_NODE_WEDGE) return std::nullopt;
  const SliceInfo& slice = node.shape.slice;
  const std::optional<FilledSlice> filled = filledSlice(&env, slice);
  if (!filled) return std::nullopt;
  const auto [x, y] = inRadiiOf(env, filled->rim, point);
  const double holeRadius = filled->hole.radiusX / filled->rim.radiusX;
  const double reach = x * x + y * y;
  if (reach > 1 || (holeRadius > 0 && reach <= holeRadius * holeRadius)) return false;
  const double sweep = slice.endAngle - slice.startAngle;
  return sweep >= kFullTurn || turned(degreesOf(std::atan2(y, x)) - slice.startAngle) <= sweep;
}

// Whether the cairo device shows the pixel of a point in the band under a slice's rim: it sweeps the rim's
// arc between the crust's angles along the depth, about the rim's centre put on whole pixels, so that the
// band's ends and its lower edge lie up to half a pixel off the recorded ones, and a pixel that it paints in
// the wall's colour at the band's end would find the plot frame. The band holds the pixel when the pixel's
// middle lies in it. None on the other devices.
std::optional<bool> inFilledBand(const DrawEnv& env, const DetNode& node, Point point) {
  if (node.kind != KX_NODE_WEDGE_CRUST) return std::nullopt;
  const CrustInfo& crust = node.shape.crust;
  const std::optional<FilledBand> band = filledBand(&env, crust);
  if (!band) return std::nullopt;
  const StrokedEllipse& rim = band->rim;
  const auto [x, y] = inRadiiOf(env, rim, point);
  const double range = crust.endAngle - crust.startAngle;
  if (range >= kFullTurn) return x * x + y * y <= 1;
  // A band straight down has no range where its end does not pass its start; an oblique one runs on from
  // its start through 0 degrees.
  const bool oblique = crust.depthDirection == KX_DEPTH_OBLIQUE;
  if (!oblique && range <= 0) return false;
  return inSweptArc(x, y, band->depth.x / rim.radiusX, -band->depth.y / rim.radiusY, crust.startAngle,
                    oblique ? turned(range) : range,
                    [](double across, double up) { return degreesOf(std::atan2(up, across)); });
}

// Whether a node is the flat side of a slice, which the list keeps a record of beside it. A side carries the
// two bytes of its pie's extra data, so a polygon without them is no side and is not looked up.
bool isSliceSide(const DetList& list, const DetNode& node) {
  return node.kind == KX_NODE_POLYGON && node.extraSize == sizeof(int16_t) &&
         list.faceOf(list.offsetOf(&node)) != nullptr;
}

// Whether the cairo or the vector device shows the pixel of a point in a polygon that it fills. The cairo
// device puts each corner on the middle of its pixel, so that a corner or an edge lies up to half a pixel off
// the recorded one, and the tip of a radar's area, which holds the middle of the pixel beyond the device's
// tip, would take that pixel from the area that it shows. The vector device puts each corner where it lies
// exactly, which the pixel's middle taken back to virtual units misses by up to a twentieth of a pixel. A
// polygon without an outline holds the pixel when it covers half of it or more: where the pixel holds none
// of its corners, when the pixel's middle lies in the polygon of the corners as the device puts them, or on
// its edge; at a corner, by how much of the pixel it covers, which is less than half at the tip of a thin
// spike of one stacked area into the one beneath, where the pixel shows the colour beneath. An outline covers
// a corner's pixel wherever the fill leaves it. None on the other devices, for a text's box, which the device
// does not fill (it has a font, or no look to fill with), and for a slice's side face, which the device puts
// where the slice's rim lies exactly.
std::optional<bool> inFilledPolygon(const DrawEnv& env, const DetList& list, const DetNode& node,
                                    Point point) {
  if (node.kind != KX_NODE_POLYGON || !polygonOf(node) || node.font || (!node.area && !node.line))
    return std::nullopt;
  const std::span<const Point> corners = pointsOf(*polygonOf(node));
  if (corners.empty() || isSliceSide(list, node)) return std::nullopt;
  const LineInst* outline = liveLooksOf(list, node).line;
  const std::optional<FilledCorners> placed = filledCornersOf(&env, outline);
  if (!placed) return std::nullopt;
  const fPoint2D pixel = realOf(viewportOf(&env)->toDevice()(point));
  const auto coversHalf = [&] {
    constexpr double kHalf = 0.5;
    return isVisible(outline) || coverOfPixel(corners, *placed, pixel) >= kHalf;
  };
  if (placed->on != FilledCorners::On::exactly)
    return holdsPoint(corners, *placed, pixel, {kPixelCentre, kPixelCentre}, coversHalf);
  // Places that the device only scales and shifts need not be worked out: the pixel's middle is taken back to
  // virtual units unrounded, so that it lies in the polygon's corners where it lies in their places.
  const fPoint2D middle{pixel.x + kPixelCentre, pixel.y + kPixelCentre};
  return holdsPoint(corners, realOf, placed->toDevice.inverse(middle), placed->halfPixelInVirtual(),
                    coversHalf);
}

bool inArcBand(const DetNode& node, Point point) {
  WedgeInfo outer = node.shape.arc;
  outer.rect = node.bounds;
  if (!xPtInWedge(&point, &outer)) return false;
  WedgeInfo inner = outer;
  inner.rect = grown(outer.rect, -outer.size);
  return !xPtInWedge(&point, &inner);
}

bool onEllipseRing(const DetList& list, const DetNode& node, Point point) {
  const LineInst* line = liveLooksOf(list, node).line;
  const int32_t width = line && line->width > 1 ? line->width : 1;
  return inEllipse(point, grown(node.bounds, width)) && !inEllipse(point, grown(node.bounds, -width));
}

bool onPath(DrawEnv* env, const DetList& list, const DetNode& node, Point point) {
  fPoint2D device = realOf(point);
  vdfPoint(env, &device);
  const NodeLooks looks = liveLooksOf(list, node);
  return IsPointOnPathDevice(env, looks.area, looks.line, device, node.shape.path.count,
                             node.shape.path.elements, KX_OBJ_NONE, KX_OBJ_NONE, KX_OBJ_NONE) == 0;
}

// More virtual units than one pixel spans, given the device-to-virtual factor of an axis.
int32_t beyondPixel(Fixed factor) { return static_cast<int32_t>((std::abs(int64_t{factor}) >> 16) + 1); }

// The nearest value to `value`, `step` (1 or -1) at a time and at most `reach` away, that `toDevice` maps to
// the next pixel: the edge of the pixel that shows `value`, which the pixel shares with its neighbour.
int32_t edgeOfPixel(const AxisMapping& toDevice, int32_t value, int32_t step, int32_t reach) {
  const int32_t pixel = toDevice(value);
  int32_t inside = 0, outside = reach + 1;
  while (outside - inside > 1) {
    const int32_t middle = inside + (outside - inside) / 2;
    (toDevice(value + step * middle) == pixel ? inside : outside) = middle;
  }
  return value + step * (inside + 1);
}

// The point and the four edges of the pixel that shows it on the device, along its row and its column:
// the raster devices ink every pixel of a shape that reaches the middle of the pixel's row (a polygon's span
// runs to the nearest pixel of each crossing, and its top and bottom rows are filled), so a host that clicks
// an inked pixel finds the shape, wherever in the pixel the point of the click lies.
std::array<Point, 5> pixelCross(const Viewport& viewport, Point point) {
  const Mapping toDevice = viewport.toDevice();
  const int32_t across = beyondPixel(viewport.dvx), down = beyondPixel(viewport.dvy);
  return {point,
          {edgeOfPixel(toDevice.x, point.x, -1, across), point.y},
          {edgeOfPixel(toDevice.x, point.x, 1, across), point.y},
          {point.x, edgeOfPixel(toDevice.y, point.y, 1, down)},
          {point.x, edgeOfPixel(toDevice.y, point.y, -1, down)}};
}

// How many whole pixels the smoothing bitmap device makes of an ellipse's width (or height) of the radius.
double wholePixelsAcross(double radius) { return std::trunc(2 * radius + 0.5); }

// A radius of the smoothing bitmap device: the ellipse's width to whole pixels, raised to an even number.
double evenRadius(double radius) {
  const int size = static_cast<int>(wholePixelsAcross(radius));
  return (size + (size & 1)) / 2.0;
}

// Where the smoothing bitmap device centres the ellipse that it covers about the centre: half a pixel left
// of and below the pixel that the centre rounds to, since it counts its rows upwards.
fPoint2D smoothCentre(double centerX, double centerY) {
  return {std::trunc(centerX + 0.5) - 0.5, std::trunc(centerY + 0.5) + 0.5};
}

// The whole degree at which the smoothing bitmap device aims the radius of an angle: the direction that
// reaches the angle's point on the ellipse of the width and height in whole pixels.
long aimedDegrees(int degrees, double width, double height) {
  const double at = radiansOf(degrees);
  return std::lround(degreesOf(std::atan2(height * std::sin(at), width * std::cos(at))));
}

// Whether a smoothing bitmap device covers the pixel of a point with a slice. It rounds the slice's centre to
// a pixel and its width and height to whole pixels, raised to even numbers, and fills the columns from half
// of them left of the centre's pixel to one fewer right of it and the rows from one fewer above to half of
// them below, since it counts its rows upwards: the ellipse that it covers is centred half a pixel left of
// and below that pixel.
struct SmoothPlacement {
  fSliceInfo slice;
  double cx, cy;  // where the device centres the ellipse that it covers
  Point pixel;    // the pixel of the point
};

SmoothPlacement smoothPlacement(const DrawEnv& env, const SliceInfo& record, Point point) {
  SmoothPlacement placed{};
  ifSlice(&placed.slice, &record);
  vdfSlice(&env, &placed.slice);
  placed.pixel = viewportOf(&env)->toDevice()(point);
  const fPoint2D centre = smoothCentre(placed.slice.outer.centerX, placed.slice.outer.centerY);
  placed.cx = centre.x;
  placed.cy = centre.y;
  return placed;
}

// How far a pixel lies outside the rim of an ellipse (inside when negative), along the normal to first order,
// which is close for the pixels near the rim; none at the centre.
std::optional<double> beyondRim(fPoint2D pixel, fPoint2D centre, double radiusX, double radiusY) {
  const double u = (pixel.x - centre.x) / radiusX, v = (pixel.y - centre.y) / radiusY;
  const double radius = std::hypot(u, v), slope = std::hypot(u / radiusX, v / radiusY);
  if (radius == 0 || slope == 0) return std::nullopt;
  return (radius - 1) * radius / slope;
}

bool inSmoothSlice(const DrawEnv& env, const SliceInfo& record, Point point) {
  const SmoothPlacement placed = smoothPlacement(env, record, point);
  const fSliceInfo& slice = placed.slice;
  const Point pixel = placed.pixel;
  const double cx = placed.cx, cy = placed.cy;
  const auto inside = [&](double rx, double ry) {
    if (rx <= 0 || ry <= 0) return false;
    const double x = (pixel.x - cx) / rx, y = (pixel.y - cy) / ry;
    return x * x + y * y <= 1;
  };
  if (!inside(evenRadius(slice.outer.radiusX), evenRadius(slice.outer.radiusY))) return false;
  const bool hole = hasHoleUnlessSolidOrHollow(record.innerPercent);
  if (hole && inside(evenRadius(slice.inner.radiusX), evenRadius(slice.inner.radiusY))) return false;
  // The radii stand at the whole degrees that reach the points of the slice's angles on the ellipse of its
  // width and height to whole pixels, before they are raised to even numbers, from that centre.
  const double width = wholePixelsAcross(slice.outer.radiusX),
               height = wholePixelsAcross(slice.outer.radiusY);
  const auto ray = [&](int degrees) { return turned(aimedDegrees(degrees, width, height)); };
  const double start = ray(record.startAngle);
  double end = record.endAngle - record.startAngle >= kFullTurn ? start + kFullTurn : ray(record.endAngle);
  if (end < start) end += kFullTurn;
  double at = turned(degreesOf(std::atan2(cy - pixel.y, pixel.x - cx)));
  if (at < start) at += kFullTurn;
  return at <= end;
}

// Whether a smoothing bitmap device covers the pixel of a point with an oblique pie's rim band or the wall of
// its hole: it sweeps the rim of the slice's ellipse or of its hole, put on the pixels as the slice's top is,
// up and to the right by the depth in whole pixels, between the directions that reach the rim's points of the
// crust's angles.
bool inSmoothObliqueCrust(const DrawEnv& env, const CrustInfo& record, Point point) {
  fCrustInfo crust;
  ifCrust(&crust, &record);
  vdfCrust(&env, &crust);
  CrustInfo pixels = record;
  vdCrust(&env, &pixels);
  const double step = bitmapObliqueStep(std::abs(pixels.depth));
  const Point pixel = viewportOf(&env)->toDevice()(point);
  const auto [cx, cy] = smoothCentre(crust.ellipse.centerX, crust.ellipse.centerY);
  const double rx = evenRadius(crust.ellipse.radiusX), ry = evenRadius(crust.ellipse.radiusY);
  if (rx <= 0 || ry <= 0 || step <= 0) return false;
  const double width = wholePixelsAcross(crust.ellipse.radiusX),
               height = wholePixelsAcross(crust.ellipse.radiusY);
  const auto ray = [&](int degrees) { return aimedDegrees(degrees, width, height); };
  const double start = ray(record.startAngle), sweep = turned(ray(record.endAngle) - start);
  // An end at 0 degrees the device cuts along the depth from the rim's rightmost pixel corner without
  // smoothing it, and each pixel that the cut runs through, corner to corner and so through its middle, it
  // gives wholly to the band above the cut.
  if (record.rim != KX_RIM_HOLE) {
    const double across = pixel.x - cx, up = cy - pixel.y;
    if (across - up == rx && 0 < up && up < step) {
      if (turned(start) == 0) return true;
      if (turned(start + sweep) == 0) return false;
    }
  }
  // Back along the depth, up and to the right, with y counting downwards.
  return inSweptArc((pixel.x - cx) / rx, (pixel.y - cy) / ry, step / rx, -step / ry, start, sweep,
                    [&](double x, double y) { return degreesOf(std::atan2(-y * ry, x * rx)); });
}

// Whether a smoothing bitmap device covers the pixel of a point with the rim of an ellipse, which it draws as
// the band `thickness` pixels wide that it fills, put on the pixels as a slice is: a pixel wide just inside
// that ellipse, its middle half a pixel inside it, and a wider band as wide about that middle, moved out half
// a pixel for an even width.
bool onSmoothRim(const DrawEnv& env, const DetNode& node, int thickness, Point point) {
  SliceInfo record;
  if (CalcSliceInfoEllipse(&record, &node.bounds) != E00_OK) return false;
  const SmoothPlacement placed = smoothPlacement(env, record, point);
  const int across = std::max(thickness, 1);
  const double halfBand = across / 2.0, middle = across % 2 == 0 ? 0.0 : 0.5;
  const double rx = evenRadius(placed.slice.outer.radiusX) - middle,
               ry = evenRadius(placed.slice.outer.radiusY) - middle;
  if (rx <= 0 || ry <= 0) return false;
  const std::optional<double> beyond = beyondRim(realOf(placed.pixel), {placed.cx, placed.cy}, rx, ry);
  // The band's edges are smoothed by how much of each row's span they take, which leaves a pixel that the
  // band only reaches into unpainted more often than not: the band is found where it holds the pixel's
  // middle.
  return beyond && std::abs(*beyond) <= halfBand;
}

// Whether the bitmap device inks the pixel when it draws a line a pixel wide between the pixels of its ends.
bool onThinDeviceLine(Point from, Point to, Point pixel) { return canvasLineInks(from, to, 1, pixel); }

bool onThinLine(const Mapping& toDevice, Point start, Point end, Point pixel) {
  return onThinDeviceLine(toDevice(start), toDevice(end), pixel);
}

// How many pixels wide the bitmap device draws the rim of an ellipse.
int rimThickness(const DrawEnv& env, const DetList& list, const DetNode& node) {
  const LineInst* line = liveLooksOf(list, node).line;
  return bitmapLinePixels(&env, line ? line->width : 0);
}

// Whether the bitmap device inks the pixel of a point when it fills a polygon, or when it fills a slice or
// its wall without smoothing their edges, which it fills as the polygons of their outlines on the device;
// nothing for the shapes that it fills otherwise. The outline is written on the stack: a hit test takes no
// memory.
std::optional<bool> inkedOnBitmap(const DrawEnv& env, DeviceInk ink, const DetList& list, const DetNode& node,
                                  Point point) {
  const Mapping toDevice = viewportOf(&env)->toDevice();
  const Point pixel = toDevice(point);
  if (node.kind == KX_NODE_POLYGON) {
    if (!polygonOf(node)) return false;
    const std::span<const Point> corners = pointsOf(*polygonOf(node));
    // The smoothing device puts a slice's flat side on pixels of its own.
    if (const SliceFaceRecord* face = list.faceOf(list.offsetOf(&node)); face && ink == DeviceInk::smooth)
      return smoothFaceInks(&env, face->face, face->depth, liveLooksOf(list, node).line,
                            pixelsDrawnWithin(&env, list.clipOf(list.offsetOf(&node))), pixel);
    const AreaInst* area = liveLooksOf(list, node).area;
    if (bitmapPolygonInks(&env, corners, area, pixel)) return true;
    // A smoothing device goes round the polygon's edges in its colour after filling it opaque, a pixel wide:
    // in whole pixels on a canvas of a palette, which a true-colour canvas shares between two pixels.
    if (ink != DeviceInk::smooth || corners.empty() || bitmapBlendsArea(area)) return false;
    if (onThinLine(toDevice, corners.back(), corners.front(), pixel)) return true;
    for (size_t i = 1; i < corners.size(); ++i)
      if (onThinLine(toDevice, corners[i - 1], corners[i], pixel)) return true;
    return false;
  }
  if (node.kind == KX_NODE_UNFILLED_ELLIPSE) {
    const LineInst* line = liveLooksOf(list, node).line;
    const int thickness = rimThickness(env, list, node);
    const uint16_t dash = line ? line->dashStyle : 0;
    const auto within = [&] { return pixelsDrawnWithin(&env, list.clipOf(list.offsetOf(&node))); };
    if (ink == DeviceInk::smooth)
      return onSmoothRim(env, node, thickness, point) &&
             (dash == 0 || smoothDashedRimInks(&env, node.bounds, thickness, dash, within(), pixel));
    return bitmapRimInks(&env, node.bounds, thickness, dash, within(), pixel);
  }
  if (ink == DeviceInk::smooth && node.kind == KX_NODE_WEDGE)
    return inSmoothSlice(env, node.shape.slice, point);
  if (ink == DeviceInk::smooth && node.kind == KX_NODE_WEDGE_CRUST &&
      node.shape.crust.depthDirection == KX_DEPTH_OBLIQUE)
    return inSmoothObliqueCrust(env, node.shape.crust, point);
  if (ink != DeviceInk::pixels || (node.kind != KX_NODE_WEDGE && node.kind != KX_NODE_WEDGE_CRUST))
    return std::nullopt;
  std::array<Point, kOutlineRoom> room;
  uint16_t count = 0;
  if (node.kind == KX_NODE_WEDGE) {
    SliceInfo slice = node.shape.slice;
    vdSlice(&env, &slice);
    // As the device fills it: a hollow slice, such as a gauge's face, as a solid one.
    slice.innerPercent = filledPercent(slice.innerPercent);
    count = slicePointsInto(slice, room);
  } else {
    CrustInfo crust = node.shape.crust;
    vdCrust(&env, &crust);
    count = crustPointsInto(crust, room);
  }
  return bitmapOutlineInks(&env, std::span<const Point>(room.data(), count), liveLooksOf(list, node).area,
                           pixel);
}

// How far a pixel's middle lies beyond a stroke's ends and across its middle line, in pixels, along and
// across the segment between them.
struct StrokeOffset {
  double beyond, across;
};

// How far along the line from one point towards the other the foot of a point lies, in pixels.
double offsetAlong(fPoint2D at, fPoint2D from, fPoint2D to) {
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  return length == 0 ? 0 : ((at.x - from.x) * dx + (at.y - from.y) * dy) / length;
}

StrokeOffset offsetFrom(fPoint2D at, fPoint2D from, fPoint2D to) {
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  if (length == 0) return {std::hypot(at.x - from.x, at.y - from.y), 0};
  const double along = offsetAlong(at, from, to);
  const double across = ((at.x - from.x) * dy - (at.y - from.y) * dx) / length;
  return {std::max({0.0, -along, along - length}), across};
}

// Whether a stroke of `width` pixels between two points, its end in the cap, covers the pixel whose middle
// lies at that offset: a rounded end out to the circle about it, a flat end only as far as the end, and a
// square one half its width on. Beside a flat or square end's corner the pixel is covered within the reach
// of the corner itself: one that lies beyond the end and beside the stroke, each by nearly the reach, holds
// no more than a speck of the corner and shows what lies beneath it.
bool coversWithCap(StrokeOffset offset, double width, int cap) {
  if (cap == KX_CAP_ROUND) return strokeCovers(std::hypot(offset.beyond, offset.across), width);
  const double beside = std::max(0.0, std::abs(offset.across) - width / 2);
  const double beyond = std::max(0.0, offset.beyond - (cap == KX_CAP_SQUARE ? width / 2 : 0));
  return std::hypot(beside, beyond) <= kCoverReach;
}

// Whether the middle of a pixel lies within a sliver's reach of the convex polygon of the corners.
bool nearConvex(std::span<const fPoint2D> corners, fPoint2D at) {
  const auto cross = [](fPoint2D o, fPoint2D a, fPoint2D b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  bool left = true, right = true;
  double nearest = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < corners.size(); ++i) {
    const fPoint2D a = corners[i], b = corners[(i + 1) % corners.size()];
    const double side = cross(a, b, at);
    left = left && side >= 0;
    right = right && side <= 0;
    const StrokeOffset offset = offsetFrom(at, a, b);
    nearest = std::min(nearest, std::hypot(offset.beyond, offset.across));
  }
  return left || right || nearest <= kCoverReach;
}

// Whether the corner that a stroke `pixels` wide makes at `corner`, coming from `from` and going on to `to`,
// covers the pixel beyond the two strokes' flat ends: the wedge of the circle about the corner that lies
// beyond the one stroke's end and short of the other's start for a round join, the triangle that a bevel
// fills on the outer side, or the mitre's quadrilateral out to where the strokes' outer edges meet, a bevel
// where that lies beyond the limit.
bool coversCorner(fPoint2D from, fPoint2D corner, fPoint2D to, const StrokeEnds& ends, double pixels,
                  fPoint2D pixel) {
  if (ends.join == KX_JOIN_ROUND)
    return offsetAlong(pixel, from, corner) >= std::hypot(corner.x - from.x, corner.y - from.y) &&
           offsetAlong(pixel, corner, to) <= 0 &&
           strokeCovers(std::hypot(pixel.x - corner.x, pixel.y - corner.y), pixels);
  const auto unit = [](fPoint2D a, fPoint2D b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return fPoint2D{(b.x - a.x) / length, (b.y - a.y) / length};
  };
  const fPoint2D u = unit(from, corner), v = unit(corner, to);
  const double turn = u.x * v.y - u.y * v.x, straight = u.x * v.x + u.y * v.y;
  if (!std::isfinite(turn) || turn == 0) return false;
  // The outer side: away from where the stroke goes on, and from where it came.
  const double sign = turn > 0 ? 1 : -1, h = pixels / 2;
  const fPoint2D in{sign * u.y, -sign * u.x}, out{sign * v.y, -sign * v.x};
  const fPoint2D a{corner.x + h * in.x, corner.y + h * in.y}, b{corner.x + h * out.x, corner.y + h * out.y};
  if (ends.join == KX_JOIN_MITER && std::sqrt(2 / (1 + straight)) <= ends.mitreLimit) {
    const double reach = h / (1 + straight);
    const fPoint2D tip{corner.x + reach * (in.x + out.x), corner.y + reach * (in.y + out.y)};
    const std::array<fPoint2D, 4> mitre{corner, a, tip, b};
    return nearConvex(mitre, pixel);
  }
  const std::array<fPoint2D, 3> bevel{corner, a, b};
  return nearConvex(bevel, pixel);
}

// Whether the dashes of a stroke `width` pixels wide along the points (pixels, the middle of each pixel at
// its own coordinates) that `vertexAt` gives for 0 to count - 1 cover the pixel: each dash in the line's cap
// where a gap cuts it, and where it runs round a corner, flat at the corner on either side with the join
// between.
template <class VertexAt>
bool dashesCover(const StrokeDashes& dashes, size_t count, VertexAt vertexAt, double width,
                 const StrokeEnds& ends, fPoint2D pixel) {
  double start = 0;  // along the path to the segment's start
  for (size_t i = 1; i < count; ++i) {
    const fPoint2D a = vertexAt(i - 1), b = vertexAt(i);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const auto pointAt = [&](double along) {
      const double t = length == 0 ? 0 : along / length;
      return fPoint2D{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    const bool corner = i + 1 < count;
    const double at = start + offsetAlong(pixel, a, b), reach = width + 1;
    bool covered = false;
    dashes.forEachDashMeeting(at - reach, at + reach, [&](double dashStart, double dashEnd) {
      // A piece of no length, where a dash only touches the segment, shows nothing, but for a dash that
      // starts at the line's very end, which the device caps there.
      constexpr double kTouch = 1e-9;
      const double low = std::max(dashStart - start, 0.0), high = std::min(dashEnd - start, length);
      if (covered) return;
      if (high - low < kTouch) {
        if (!corner && ends.cap != KX_CAP_BUTT && length > 0 && std::abs(dashStart - start - length) < kTouch)
          covered = coversWithCap(offsetFrom(pixel, pointAt(length - kTouch), b), width, ends.cap);
        return;
      }
      const fPoint2D p = pointAt(low), q = pointAt(high);
      const bool beforeLow = (pixel.x - p.x) * (q.x - p.x) + (pixel.y - p.y) * (q.y - p.y) < 0;
      const bool capped = beforeLow ? low > 0 || i == 1 : high < length || !corner;
      covered = coversWithCap(offsetFrom(pixel, p, q), width, capped ? ends.cap : KX_CAP_BUTT);
      if (covered || !corner || high < length) return;
      covered = coversCorner(a, b, vertexAt(i + 1), ends, width, pixel);
    });
    if (covered) return true;
    start += length;
  }
  return false;
}

// Whether the cairo or vector device covers the pixel of a point with the stroke of a line or a polyline,
// along its centreline where the device puts it, with the ends and corners that the device gives it, and of
// a dashed one with its dashes; none on the other devices or when the centreline is not kept.
std::optional<bool> strokedOver(const DrawEnv& env, const DetList& list, const DetNode& node, int32_t width,
                                Point point) {
  const std::optional<double> pixels = strokedPixels(&env, width);
  if (!pixels) return std::nullopt;
  const LineInst* line = liveLooksOf(list, node).line;
  const StrokeEnds ends = strokedEnds(&env, line);
  const fPoint2D pixel = realOf(viewportOf(&env)->toDevice()(point));
  const StrokeDashes dashes = strokedDashes(&env, line ? line->dashStyle : 0, *pixels);
  const auto placed = [&](Point at) {
    return *(node.kind == KX_NODE_LINE ? strokedPoint : strokedVertex)(&env, at, *pixels);
  };
  const auto covers = [&](Point from, Point to, int startCap, int endCap) {
    const fPoint2D a = placed(from), b = placed(to);
    const StrokeOffset offset = offsetFrom(pixel, a, b);
    // Which end the pixel lies beyond, if either.
    const double along = (pixel.x - a.x) * (b.x - a.x) + (pixel.y - a.y) * (b.y - a.y);
    return coversWithCap(offset, *pixels, along < 0 ? startCap : endCap);
  };
  if (node.kind == KX_NODE_LINE) {
    const DetLineShape& l = node.shape.line;
    const std::array<Point, 2> points{{{l.x1, l.y1}, {l.x2, l.y2}}};
    if (!dashes.solid())
      return dashesCover(
          dashes, points.size(), [&](size_t i) { return placed(points[i]); }, *pixels, ends, pixel);
    return covers(points[0], points[1], ends.cap, ends.cap);
  }
  const PolyBlock* centreline = list.centrelineOf(list.offsetOf(&node));
  if (!centreline) return std::nullopt;
  const std::span<const Point> p = pointsOf(*centreline);
  if (!dashes.solid())
    return dashesCover(
        dashes, p.size(), [&](size_t i) { return placed(p[i]); }, *pixels, ends, pixel);
  if (p.size() == 1) return covers(p[0], p[0], KX_CAP_ROUND, KX_CAP_ROUND);
  // Flat ends at the corners, with the corners between them.
  for (size_t i = 1; i < p.size(); ++i)
    if (covers(p[i - 1], p[i], i == 1 ? ends.cap : KX_CAP_BUTT, i + 1 == p.size() ? ends.cap : KX_CAP_BUTT))
      return true;
  // The corners between the points that differ, as the device skips a stroke of no length.
  std::optional<fPoint2D> before, corner;
  for (const Point& next : p) {
    const fPoint2D q = placed(next);
    if (corner && q.x == corner->x && q.y == corner->y) continue;
    if (before && corner && coversCorner(*before, *corner, q, ends, *pixels, pixel)) return true;
    before = corner;
    corner = q;
  }
  return false;
}

// Whether the bitmap device inks the pixel of a point with a line or a polyline `thickness` pixels wide,
// between the pixels of its ends, with the ends of its cap, or along its centreline. None on the other
// devices and for a polyline whose centreline is not kept.
std::optional<bool> inkedByBitmapLine(const DrawEnv& env, const DetList& list, const DetNode& node,
                                      int thickness, Point point) {
  if (inkOf(&env) == DeviceInk::exact) return std::nullopt;
  const Mapping toDevice = viewportOf(&env)->toDevice();
  const Point pixel = toDevice(point);
  const uint32_t offset = list.offsetOf(&node);
  const Rect within = pixelsDrawnWithin(&env, list.clipOf(offset));
  const auto inks = [&](Point from, Point to) {
    return bitmapSegmentInks(&env, toDevice(from), toDevice(to), thickness, within, pixel);
  };
  const LineInst* line = liveLooksOf(list, node).line;
  const uint16_t dash = line ? line->dashStyle : 0;
  if (node.kind == KX_NODE_LINE) {
    const DetLineShape& l = node.shape.line;
    return bitmapLineInks(&env, toDevice(Point{l.x1, l.y1}), toDevice(Point{l.x2, l.y2}), thickness,
                          line ? capOf(*line) : KX_CAP_BUTT, dash, within, pixel);
  }
  const PolyBlock* centreline = list.centrelineOf(offset);
  if (!centreline) return std::nullopt;
  const std::span<const Point> p = pointsOf(*centreline);
  if (dash != 0) return bitmapDashedLineInks(&env, p, thickness, dash, within, pixel);
  for (size_t i = 1; i < p.size(); ++i)
    if (inks(p[i - 1], p[i])) return true;
  if (p.size() == 1) return inks(p[0], p[0]);
  Vector<Point> corners;
  corners.reserve(p.size());
  for (const Point& corner : p) corners.push_back(toDevice(corner));
  return bitmapJoinsInk(corners, thickness, line ? joinOf(*line) : KX_JOIN_ROUND, within, pixel);
}

// How far along the rim of an ellipse the foot of a pixel lies, in pixels from the rim's point at 0 degrees
// towards the bottom of the picture, as the cairo and vector devices stroke it; and the rim's whole length.
struct RimPlace {
  double along, length;
};
RimPlace placeOnRim(const StrokedEllipse& ellipse, fPoint2D pixel) {
  const double rx = ellipse.radiusX, ry = ellipse.radiusY;
  const double turn = 2 * std::numbers::pi;
  double at = std::atan2((pixel.y - ellipse.centre.y) / ry, (pixel.x - ellipse.centre.x) / rx);
  if (at < 0) at += turn;
  // Simpson's rule over how fast the rim's point moves with the angle that it is drawn by.
  const auto speed = [&](double angle) { return std::hypot(rx * std::sin(angle), ry * std::cos(angle)); };
  const auto lengthTo = [&](double angle) {
    constexpr int kSteps = 64;
    const double step = angle / kSteps;
    double sum = speed(0) + speed(angle);
    for (int i = 1; i < kSteps; ++i) sum += (i % 2 == 1 ? 4 : 2) * speed(i * step);
    return sum * step / 3;
  };
  return {lengthTo(at), lengthTo(turn)};
}

// Whether the dashes of the stroke round an ellipse's rim, `width` pixels wide, cover the pixel whose middle
// lies `across` from the stroke's middle line, each dash in the line's cap: the stroke goes once round from
// the rim's point at 0 degrees, so a pixel near there may be covered by the dash that ends the round.
bool dashesCoverRim(const StrokeDashes& dashes, const StrokedEllipse& ellipse, double width, int cap,
                    double across, fPoint2D pixel) {
  const RimPlace place = placeOnRim(ellipse, pixel);
  const double reach = width + 1;
  bool covered = false;
  for (const double round : {-place.length, 0.0, place.length}) {
    const double at = place.along + round;
    dashes.forEachDashMeeting(at - reach, at + reach, [&](double dashStart, double dashEnd) {
      constexpr double kTouch = 1e-9;
      const double low = std::max(dashStart, 0.0), high = std::min(dashEnd, place.length);
      if (covered || high - low < kTouch) return;
      covered = coversWithCap({std::max({0.0, low - at, at - high}), across}, width, cap);
    });
  }
  return covered;
}

// Whether the cairo or vector device covers the pixel of a point with the stroke of an ellipse's rim, and of
// a dashed one with its dashes; none on the other devices.
std::optional<bool> onStrokedRim(const DrawEnv& env, const NodeScan::RimLook& rim, const DetNode& node,
                                 Point point) {
  const std::optional<double> pixels = rim.stroked;
  if (!pixels) return std::nullopt;
  const std::optional<StrokedEllipse> ellipse = strokedEllipse(&env, node.bounds);
  const LineInst* line = rim.line;
  if (!ellipse) return std::nullopt;
  if (ellipse->radiusX <= 0 || ellipse->radiusY <= 0) return false;
  const fPoint2D pixel = realOf(viewportOf(&env)->toDevice()(point));
  const std::optional<double> beyond = beyondRim(pixel, ellipse->centre, ellipse->radiusX, ellipse->radiusY);
  const double across = beyond ? *beyond : std::min(ellipse->radiusX, ellipse->radiusY);
  if (!strokeCovers(across, *pixels)) return false;
  const StrokeDashes dashes = strokedDashes(&env, line ? line->dashStyle : 0, *pixels);
  return dashes.solid() ||
         dashesCoverRim(dashes, *ellipse, *pixels, strokedEnds(&env, line).cap, across, pixel);
}

// The middle of the pixel that shows a point.
Point middleOf(const Viewport& viewport, Point point) {
  const std::array<Point, 5> cross = pixelCross(viewport, point);
  const auto middle = [](int32_t a, int32_t b) { return static_cast<int32_t>((int64_t{a} + b) / 2); };
  return {middle(cross[1].x, cross[2].x), middle(cross[3].y, cross[4].y)};
}

// The middle of the pixel that shows a point, where the device shows it when it fills a shape drawn with
// `line` as outline.
Point middleOf(const DrawEnv& env, Point point, const LineInst* line) {
  const double offset = pixelMiddleOffset(&env, line);
  if (offset == 0) return middleOf(*viewportOf(&env), point);
  const Point pixel = viewportOf(&env)->toDevice()(point);
  const fRect at{pixel.x + offset, pixel.y + offset, pixel.x + offset, pixel.y + offset};
  Rect middle{};
  dvfRect(&env, &middle, &at);
  return {middle.left, middle.top};
}

// The kinds whose shape the devices fill with smooth edges; rectangles and lines they put on whole pixels.
constexpr bool isFilledShape(int16_t kind) {
  return kind == KX_NODE_POLYGON || kind == KX_NODE_WEDGE || kind == KX_NODE_WEDGE_CRUST ||
         kind == KX_NODE_ELLIPSE || kind == KX_NODE_PATH;
}

// The width in virtual units that a line or a polyline is drawn with: a line's own, a polyline's look's. The
// hit tests stroke it at this width.
int16_t lineWidthOf(const DetList& list, const DetNode& node) {
  if (node.kind == KX_NODE_LINE) return node.shape.line.width;
  const LineInst* line = liveLooksOf(list, node).line;
  return line ? static_cast<int16_t>(std::min<int>(line->width, INT16_MAX)) : int16_t{0};
}

// The width in virtual units that the outline of a line or a polyline was made for, read from the node with
// no look-up of its look: a line keeps its width, and a polyline's outline runs half its width beside its
// first point. It bounds how far beyond the outline's bounds a cap or a corner may reach, cheaply for the
// points far from every line; the stroke itself is tested at lineWidthOf.
int32_t outlineWidthOf(const DetNode& node) {
  if (node.kind == KX_NODE_LINE) return node.shape.line.width;
  const PolyBlock* outline = polygonOf(node);
  if (!outline || pointsOf(*outline).size() < 2) return 0;
  const std::span<const Point> o = pointsOf(*outline);
  return static_cast<int32_t>(2 * std::hypot(double(o[1].x) - o[0].x, double(o[1].y) - o[0].y));
}

// Whether the scan's point, beyond the bounds of a line's or a polyline's outline, lies within the reach of
// what the device shows of it there, two pixels wide or more: its caps and corners reach on from its ends
// and corners by half its width, the cross-sections of the bitmap device's wide line by up to its width, and
// a mitred corner's tip as far as the mitre limit lets it. The look is asked for only near the line.
bool withinStrokeReach(NodeScan& scan, const DetList& list, const DetNode& node, const Rect& around) {
  if (node.kind != KX_NODE_LINE && node.kind != KX_NODE_POLYLINE) return false;
  const NodeScan::StrokeReach& reach = scan.strokeReachOf(outlineWidthOf(node));
  if (reach.thin) return false;
  const auto grownBy = [&](int32_t across, int32_t down) {
    const Rect r{around.left - across, around.top + down, around.right + across, around.bottom - down};
    return liesInRect(scan.point, r);
  };
  if (grownBy(reach.across, reach.down)) return true;
  if (node.kind != KX_NODE_POLYLINE || !reach.mitres) return false;
  return grownBy(reach.mitreAcross, reach.mitreDown) &&
         strokedEnds(scan.env, liveLooksOf(list, node).line).join == KX_JOIN_MITER;
}

bool holds(DrawEnv* env, const DetList& list, const DetNode& node, Point point) {
  if (!liesInRect(point, node.bounds)) return false;
  switch (node.kind) {
    case KX_NODE_ELLIPSE: return inEllipse(point, node.bounds);
    case KX_NODE_LINE:
    case KX_NODE_POLYGON:
    case KX_NODE_POLYLINE: return polygonOf(node) && xPtInPoly(&point, polygonOf(node));
    case KX_NODE_WEDGE: return inSlice(node.shape.slice, point);
    case KX_NODE_WEDGE_CRUST: return inCrust(env, node.shape.crust, point);
    case KX_NODE_ARC: return inArcBand(node, point);
    case KX_NODE_UNFILLED_ELLIPSE: return onEllipseRing(list, node, point);
    case KX_NODE_PATH: return env && onPath(env, list, node, point);
    default: return true;
  }
}

}  // namespace

void LookSet::gather(const Graph& graph) {
  Graph& held = const_cast<Graph&>(graph);
  forEachArea(held, [this](AreaInst& look) { areas_.insert(&look); });
  forEachLine(held, [this](LineInst& look) { lines_.insert(&look); });
  forEachFont(held, [this](FontInst& look) { fonts_.insert(&look); });
}

void LookSet::reserveOneMore() {
  areas_.reserve(areas_.size() + 1);
  lines_.reserve(lines_.size() + 1);
  fonts_.reserve(fonts_.size() + 1);
}

void LookSet::clear() noexcept {
  areas_.clear();
  lines_.clear();
  fonts_.clear();
}

DetList::DetList(const Graph* graph) : graph_(graph) {
  LiveLists& live = liveLists();
  bytes_.resize(header_.capacity);
  const std::lock_guard guard(live.lock);
  live.lists.insert(this);
  generation_ = ++live.lastGeneration;
}

DetList::~DetList() {
  {
    LiveLists& live = liveLists();
    const std::lock_guard guard(live.lock);
    live.lists.erase(this);
  }
  for (DetNode& node : *this) releaseShape(node);
}

DetNode* DetList::find(uint32_t offset) {
  return std::ranges::binary_search(offsets_, offset) ? &at(offset) : nullptr;
}

uint32_t DetList::offsetOf(const DetNode* node) const {
  const auto* byte = reinterpret_cast<const std::byte*>(node);
  if (!node || byte < bytes_.data() || byte >= bytes_.data() + bytes_.size()) return 0;
  const auto offset = static_cast<uint32_t>(byte - bytes_.data());
  return std::ranges::binary_search(offsets_, offset) ? offset : 0;
}

DetNodeRef DetList::refTo(const DetNode& node, uint16_t layer) {
  return {.layer = layer, .list = this, .offset = offsetOf(&node), .generation = generation_};
}

// One walk over the graph for the whole list, where one for each new look would make a drawing with many
// annotations, each with looks of its own, take time that grows with the square of their count.
void DetList::gatherLooks() {
  ownLooks_.gather(*graph_);
  gathered_ = true;
}

template <class Inst>
Inst* DetList::ownLook(Inst* look) {
  if (!look || !graph_) return nullptr;
  if (ownLooks_.contains(look)) return look;
  if (foreignLooks_.contains(look)) return nullptr;
  if (!gathered_) {
    gatherLooks();
    if (ownLooks_.contains(look)) return look;
  }
  // A look made since they were gathered.
  if (!isLiveInstance(*graph_, look)) {
    foreignLooks_.insert(look);
    return nullptr;
  }
  ownLooks_.insert(look);
  return look;
}

uint32_t DetList::push(const DetNode& node, std::span<const std::byte> extra, Ink ink,
                       const std::optional<Rect>& clip) {
  const uint32_t size = roundUp(sizeof(DetNode) + static_cast<uint32_t>(extra.size()), 8);
  DetListHeader grownHeader = header_;
  if (size >= header_.free) {
    const uint32_t step = roundUp(size, kGrowthStep);
    const uint32_t capacity = header_.capacity;
    // A node never straddles a 64 KB boundary of the block.
    if ((capacity + size - 1) / kSegment != (capacity - 1) / kSegment) {
      const uint32_t gap = capacity % kSegment == 0 ? 0 : kSegment - capacity % kSegment;
      grownHeader.capacity = capacity + gap + step;
      grownHeader.free = step;
      grownHeader.next = capacity + gap;
    } else {
      grownHeader.capacity = capacity + step;
      grownHeader.free += step;
    }
  }
  reserveFor(offsets_, 1);
  ownLooks_.reserveOneMore();
  foreignLooks_.reserveOneMore();
  if (grownHeader.capacity > bytes_.size()) bytes_.resize(grownHeader.capacity);

  const uint32_t offset = grownHeader.next;
  DetNode& placed = at(offset);
  placed = node;
  placed.next = grownHeader.head;
  placed.area = ownLook(node.area);
  placed.line = ownLook(node.line);
  placed.font = ownLook(node.font);
  placed.extraSize = static_cast<uint16_t>(extra.size());
  std::ranges::copy(extra, reinterpret_cast<std::byte*>(&placed + 1));
  grownHeader.head = offset;
  grownHeader.free -= size;
  grownHeader.next += size;
  // The last steps that may throw.
  if (clip) {
    clips_.insert_or_assign(offset, *clip);
  } else {
    clips_.erase(offset);
  }
  if (ink == Ink::none) uninked_.insert(offset);
  if (ink == Ink::hitArea) hitAreas_.insert(offset);
  header_ = grownHeader;
  offsets_.push_back(offset);
  return size;
}

// The node's bytes stay where they are; what its shape owns goes now, since nothing reaches it any more.
void DetList::remove(uint32_t offset) noexcept {
  DetNode* node = find(offset);
  if (!node) return;
  if (header_.head == offset) {
    header_.head = node->next;
  } else {
    for (DetNode& older : *this) {
      if (older.next == offset) {
        older.next = node->next;
        break;
      }
    }
  }
  releaseShape(*node);
  offsets_.erase(std::ranges::lower_bound(offsets_, offset));
  uninked_.erase(offset);
  hitAreas_.erase(offset);
  centrelines_.erase(offset);
  clips_.erase(offset);
  faces_.erase(offset);
}

void DetList::keepCentreline(uint32_t offset, PolyBlock* points) noexcept {
  OwnedPolygon owned(points);
  try {
    centrelines_.insert_or_assign(offset, std::move(owned));
  } catch (const std::bad_alloc&) {
  }
}

const PolyBlock* DetList::centrelineOf(uint32_t offset) const {
  const auto found = centrelines_.find(offset);
  return found == centrelines_.end() ? nullptr : found->second.get();
}

const Rect* DetList::clipOf(uint32_t offset) const {
  const auto found = clips_.find(offset);
  return found == clips_.end() ? nullptr : &found->second;
}

void DetList::keepFace(uint32_t offset, const SliceFaceRecord& face) noexcept {
  try {
    faces_.insert_or_assign(offset, face);
  } catch (const std::bad_alloc&) {
  }
}

const SliceFaceRecord* DetList::faceOf(uint32_t offset) const {
  const auto found = faces_.find(offset);
  return found == faces_.end() ? nullptr : &found->second;
}

bool isLiveList(const DetList* list) noexcept {
  if (!list) return false;
  LiveLists& live = liveLists();
  const std::lock_guard guard(live.lock);
  return live.lists.contains(list);
}

DetList* layerList(const Graph* graph, int layer) noexcept {
  if (!graph || layer < 0 || layer >= kLayerCount) return nullptr;
  return graph->editing.detLists[layer];
}

PolyBlock* polygonOf(const DetNode& node) noexcept {
  switch (node.kind) {
    case KX_NODE_LINE: return node.shape.line.outline;
    case KX_NODE_POLYGON:
    case KX_NODE_POLYLINE: return node.shape.polygon;
    default: return nullptr;
  }
}

NodeLooks liveLooksOf(const DetList& list, const DetNode& node) {
  const Graph* graph = list.graph();
  if (!graph) return {};
  return {isLiveInstance(*graph, node.area) ? node.area : nullptr,
          isLiveInstance(*graph, node.line) ? node.line : nullptr,
          isLiveInstance(*graph, node.font) ? node.font : nullptr};
}

LiveLooks::LiveLooks(const Graph* graph) {
  if (graph) looks_.gather(*graph);
}

NodeLooks LiveLooks::of(const DetNode& node) const {
  const auto held = [this](auto* look) { return looks_.contains(look) ? look : nullptr; };
  return {held(node.area), held(node.line), held(node.font)};
}

NodeLooks liveLooksOf(const DetNodeRef& ref) {
  DetNode* node = LockDetNodeRef(&ref);
  return node ? liveLooksOf(*ref.list, *node) : NodeLooks{};
}

const DetList* listHolding(const DetNode* node) noexcept {
  if (!node) return nullptr;
  LiveLists& live = liveLists();
  const std::lock_guard guard(live.lock);
  for (const DetList* list : live.lists) {
    if (list->offsetOf(node)) return list;
  }
  return nullptr;
}

NodeLooks liveLooksOf(const DetNode* node) {
  const DetList* list = listHolding(node);
  return list ? liveLooksOf(*list, *node) : NodeLooks{};
}

namespace {

// How many pixels beyond its bounds the device may ink a node: one, the bitmap device's rim of an ellipse
// two and as far again as its line is wide, and the parts of a slice on the smoothing bitmap device two,
// since it puts them on an ellipse of whole pixels raised to even sizes about a centre on a whole pixel. A
// slice's side is a polygon, which is looked up among the list's sides only for a point in its second pixel.
int32_t pixelsBeyondBounds(NodeScan& scan, const DetList& list, const DetNode& node) {
  if (node.kind == KX_NODE_UNFILLED_ELLIPSE) return scan.rimLookOf(list, node).pixelsBeyond;
  if (scan.ink != DeviceInk::smooth) return 1;
  const bool slicePart =
      node.kind == KX_NODE_WEDGE || node.kind == KX_NODE_WEDGE_CRUST || node.kind == KX_NODE_POLYGON;
  return slicePart ? 2 : 1;
}

// The box within which a point may hold the node. The bitmap device puts the corners of a round pie's crust
// or hole wall on pixels from its sine table about the rim's centre, which may stand more than a pixel inside
// the exact ends that the node's bounds take, so a piece that its outline decides is looked for within its
// rim swept down along the depth.
Rect boundsToSearch(const NodeScan& scan, const DetNode& node) {
  if (node.kind != KX_NODE_WEDGE_CRUST || scan.ink != DeviceInk::pixels ||
      node.shape.crust.depthDirection == KX_DEPTH_OBLIQUE)
    return node.bounds;
  const Rect& rim = node.shape.crust.ellipse.rect;
  return {rim.left, rim.top, rim.right, rim.bottom - node.shape.crust.depth};
}

}  // namespace

NodeScan::NodeScan(DrawEnv* on, Point at)
    : env(on),
      point(at),
      ink(on ? inkOf(on) : DeviceInk::exact),
      pixelAcross(on ? beyondPixel(viewportOf(on)->dvx) : 0),
      pixelDown(on ? beyondPixel(viewportOf(on)->dvy) : 0) {}

// Out of line, so that the nodes of other kinds, which every point of a scan tries, pay nothing for it.
[[gnu::noinline]] const NodeScan::RimLook& NodeScan::rimLookOf(const DetList& list, const DetNode& node) {
  const Graph* graph = list.graph();
  for (size_t i = 0; i < rimsKept_; ++i) {
    if (rims_[i].recorded == node.line && rims_[i].graph == graph) return rims_[i];
  }
  const LineInst* line = graph && isLiveInstance(*graph, node.line) ? node.line : nullptr;
  const int32_t width = line ? line->width : 0;
  const std::optional<double> stroked = strokedPixels(env, width);
  const double pixels = stroked ? *stroked : bitmapLinePixels(env, width);
  rimsKept_ = std::min(rimsKept_ + 1, kRimLooksKept);
  RimLook& kept = rims_[rimsKept_ - 1];
  kept = {graph, node.line, line, stroked, 2 + static_cast<int32_t>(std::ceil(pixels))};
  return kept;
}

const NodeScan::StrokeReach& NodeScan::newStrokeReach(int32_t width) {
  // As wide as the device draws it: the bitmap device to whole pixels, so that a line of 1.8 pixels is
  // inked two wide, its cross-sections reaching a pixel beside its own.
  const std::optional<double> stroked = strokedPixels(env, width);
  const double pixels = stroked ? *stroked : bitmapLinePixels(env, width);
  StrokeReach reach{.width = width, .thin = pixels < 2, .mitres = mitresCorners(env)};
  const auto inVirtual = [&](double pixelsOut, int32_t& across, int32_t& down) {
    const auto by = saturate<int16_t>(std::ceil(pixelsOut));
    across = dvScaleWidth(env, by);
    down = dvScaleHeight(env, by);
  };
  if (!reach.thin) {
    inVirtual(pixels, reach.across, reach.down);
    if (reach.mitres) inVirtual(mitreLimitOf(env) * pixels / 2, reach.mitreAcross, reach.mitreDown);
  }
  StrokeReach& kept = reaches_[reachesKept_ < kWidthsKept ? reachesKept_++ : kWidthsKept];
  kept = reach;
  return kept;
}

namespace {

// The rectangle grown by as many of the scan's pixels.
Rect grownByPixels(const NodeScan& scan, const Rect& b, int32_t pixels) {
  const int32_t across = pixels * scan.pixelAcross, down = pixels * scan.pixelDown;
  return Rect{b.left - across, b.top + down, b.right + across, b.bottom - down};
}

// Whether the scan's point lies near enough to the node for the device to have inked it there: within its
// bounds grown by as many pixels as the device may ink beyond them, or within the reach of its stroke. Every
// point of a hit test asks it of every node, so it asks the device for nothing that the scan has not kept.
bool liesNear(NodeScan& scan, const DetList& list, const DetNode& node) {
  const Rect b = boundsToSearch(scan, node);
  const auto aroundBy = [&](int32_t pixels) { return grownByPixels(scan, b, pixels); };
  const int32_t pixels = pixelsBeyondBounds(scan, list, node);
  const Rect around = aroundBy(pixels);
  if (!liesInRect(scan.point, around)) return withinStrokeReach(scan, list, node, around);
  if (node.kind != KX_NODE_POLYGON || pixels == 1) return true;
  return liesInRect(scan.point, aroundBy(1)) || isSliceSide(list, node);
}

// Whether a node that the scan's point lies near holds it as the device inks it. Kept out of line, so that
// the far nodes that `liesNear` refuses cost no more than that test.
[[gnu::noinline]] bool inkedNear(NodeScan& scan, const DetList& list, const DetNode& node) {
  DrawEnv* const env = scan.env;
  const Point point = scan.point;
  const Viewport& viewport = *viewportOf(env);
  // What a drawer drew under a clip shows only within it.
  if (const Rect* clip = list.clipOf(list.offsetOf(&node))) {
    const Rect within = pixelsDrawnWithin(env, clip);
    const Point pixel = viewport.toDevice()(point);
    if (pixel.x < within.left || pixel.x > within.right || pixel.y < within.top || pixel.y > within.bottom)
      return false;
  }
  if (scan.ink != DeviceInk::exact) {
    if (const std::optional<bool> inked = inkedOnBitmap(*env, scan.ink, list, node, point)) return *inked;
  }
  // A device that smooths its edges paints a pixel in the colour of a filled shape alone only where the
  // shape covers the whole pixel, so the shape that holds the pixel's middle is the one that it shows.
  if (scan.ink == DeviceInk::exact && isFilledShape(node.kind)) {
    if (const std::optional<bool> inked = inFilledSlice(*env, node, point)) return *inked;
    if (const std::optional<bool> inked = inFilledBand(*env, node, point)) return *inked;
    if (const std::optional<bool> inked = inFilledPolygon(*env, list, node, point)) return *inked;
    return holds(env, list, node, middleOf(*env, point, liveLooksOf(list, node).line));
  }
  // A line is found at the pixels that the device inks for it, so that it neither takes the pixels of what
  // lies beside it nor misses its own end pixels: on the bitmap device the very pixels, on the others those
  // that its stroke covers.
  if (node.kind == KX_NODE_LINE || node.kind == KX_NODE_POLYLINE) {
    const int16_t width = lineWidthOf(list, node);
    if (const std::optional<bool> stroked = strokedOver(*env, list, node, width, point)) return *stroked;
    const int thickness = bitmapLinePixels(env, width);
    if (const std::optional<bool> inked = inkedByBitmapLine(*env, list, node, thickness, point))
      return *inked;
    // The band of a line that is inked a pixel wide reaches a pixel either side of it already.
    if (thickness < 2) return holds(env, list, node, point);
  }
  return std::ranges::any_of(pixelCross(viewport, point), [&](Point p) { return holds(env, list, node, p); });
}

}  // namespace

bool PtInDetNode(NodeScan& scan, const DetList& list, const DetNode& node) {
  if (!scan.env) return holds(nullptr, list, node, scan.point);
  // A point far outside the bounds is refused before the pixel around it is found: beyond an unfilled
  // ellipse's bounds by the reach of its rim, which on the vector device lies a pixel beyond them to the
  // left and above.
  if (!liesNear(scan, list, node)) return false;
  // The cairo and vector devices stroke the rim where they put the ellipse.
  if (node.kind == KX_NODE_UNFILLED_ELLIPSE) {
    if (const std::optional<bool> stroked =
            onStrokedRim(*scan.env, scan.rimLookOf(list, node), node, scan.point))
      return *stroked;
  }
  return inkedNear(scan, list, node);
}

}  // namespace kx
