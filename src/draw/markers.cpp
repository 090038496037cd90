// Markers: the symbols of data points, legend keys, hints and list bullets, in every shape, and the side
// faces that the depth look gives a marker's outline.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <new>

#include "draw/env.h"
#include "draw/label_size.h"
#include "draw/marker_shapes.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/instances.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int kLastShape = 57;
constexpr uint16_t kPlusShape = 3;
constexpr uint16_t kHidden = KX_OBJ_NONE;  // strokes that no hit test should find
constexpr uint16_t kPolygonLast = 1;
constexpr int kEdge = 60;  // a box edge in the sixtieths of the vertex table
constexpr double kTurn = 6.283185307179586;
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kIconShade = 0.4;
constexpr int16_t kExtrudeDarken = 40;
constexpr uint8_t kDefaultSymbol = 'A';

std::atomic<uint16_t> gQualityObjectsWord{0};

int16_t clamp16(int32_t value) { return saturate<int16_t>(value); }

// The part of a half size that a distance from the centre in sixtieths stands for, truncated as the marker
// quantities are.
int32_t partOf(int sixtieths, int32_t half) {
  switch (sixtieths) {
    case 12: return half / 5;
    case 15: return half / 4;
    case 20: return (2 * half) / 3 / 2;
    case 24: return 2 * (half / 5);
    case 30: return (2 * half) / 4;
    default: return 0;
  }
}

// A coordinate of the vertex table: from the centre up to a half, from the nearest edge beyond.
int32_t place(int v, int32_t centre, int32_t half, int32_t lowEdge, int32_t highEdge) {
  const int sign = v < 0 ? -1 : 1;
  const int a = std::abs(v);
  if (a == 0) return centre;
  if (a == kEdge) return sign > 0 ? highEdge : lowEdge;
  if (a <= kEdge / 2) return centre + sign * partOf(a, half);
  return (sign > 0 ? highEdge : lowEdge) - sign * partOf(kEdge - a, half);
}

struct Ids {
  uint16_t object;
  int16_t series, group;
  const void* extra;
  uint16_t extraSize;
};

RGB16 shaded(RGB16 c, bool lighter) {
  const auto one = [&](uint16_t v) {
    const double to = lighter ? double{kFullChannel} - v : -static_cast<double>(v);
    return static_cast<uint16_t>(v + to * kIconShade);
  };
  return {one(c.red), one(c.green), one(c.blue)};
}

// The scratch looks of the chart icons start as black, opaque and otherwise empty.
AreaInst iconArea() { return {.color = {.colorIndex = KX_COLOR_INDEX_BLACK, .opacity = KX_OPAQUE_ALPHA}}; }
LineInst iconLine() { return {.color = {.colorIndex = KX_COLOR_INDEX_BLACK, .opacity = KX_OPAQUE_ALPHA}}; }

class Marker {
 public:
  Marker(DrawEnv* env, Graph& graph, AreaInst* area, LineInst* line, const Box& box, Ids ids)
      : env_(env), graph_(graph), area_(area), line_(line), box_(box), ids_(ids) {
    cx_ = (int32_t{box.left} + box.right) / 2;
    cy_ = (int32_t{box.top} + box.bottom) / 2;
    hw_ = (int32_t{box.right} - box.left) / 2;
    hh_ = (int32_t{box.top} - box.bottom) / 2;
  }

  KxResult draw(uint16_t shape) {
    if (underAPixel() && takesItsBoxUnderAPixel(shape)) return boxUnderAPixel(shape);
    const MarkerOutline outline = markerOutline(shape);
    switch (shape) {
      case 0: {
        const ScopedValue hide(area_->color.colorIndex, uint16_t{KX_COLOR_INDEX_NONE});
        return drawRect(area_, nullptr, box_.left, box_.top, box_.right, box_.bottom);
      }
      case 1: return rect();
      case 4: return ellipse(cx_ - hw_, cy_ + hh_, cx_ + hw_, cy_ - hh_);
      case 5: return diamond();
      case 23: return ellipse(box_.left, box_.top, box_.right, box_.bottom);
      case 24: return deviceSquare();
      case 25: return hexagon();
      case 26: return pentagon();
      case 28: return crossedStar();
      case 29: return character();
      case 30:
      case 31: {
        rect();
        return polygon(outline);
      }
      case 35: return lyingBar();
      case 40: return fancy(4);
      case 41: return fancy(5);
      case 42: return line(-kEdge, 0, kEdge, 0);
      case 43: return line(0, kEdge, 0, -kEdge);
      case 44: return linePlus();
      case 45: {
        rect();
        return linePlus();
      }
      case 46: return lineCross();
      case 47: {
        rect();
        return lineCross();
      }
      case 49: return fancy(6);
      case 50: return whiskerBox();
      case 51: return stemCircle();
      case 52: return notchedBox(outline);
      case 53: return fancy(7);
      case 54: return fancy(8);
      case 55: return barIcon();
      case 56: return areaIcon();
      case 57: return lineIcon();
      default: return polygon(outline.vertices.empty() ? markerOutline(kPlusShape) : outline);
    }
  }

 private:
  // A box narrower and lower than a pixel on the device shows no shape: every device would round the shape
  // away or leave a faint speck of it, while a rectangle covers the pixels of its box on every device.
  bool underAPixel() const {
    return std::abs(vdfScaleWidth(env_, clamp16(int32_t{box_.right} - box_.left))) < 1 &&
           std::abs(vdfScaleHeight(env_, clamp16(int32_t{box_.top} - box_.bottom))) < 1;
  }
  // The shapes drawn in their box with the marker's looks, which a box under a pixel draws as the rectangle
  // marker does, so that the point stays visible: not the hidden box, the character or the chart icons,
  // which reach beyond the box in looks of their own.
  static bool takesItsBoxUnderAPixel(uint16_t shape) { return shape > 1 && shape != 29 && shape < 55; }
  // The rectangle of the box; the shapes of lines alone draw it in their line alone.
  KxResult boxUnderAPixel(uint16_t shape) {
    const bool linesAlone = (shape >= 42 && shape <= 44) || shape == 46;
    if (!linesAlone) return rect();
    const AreaInst unfilled{};
    return drawRect(&unfilled, line_, box_.left, box_.top, box_.right, box_.bottom);
  }

  uint16_t objectFor(bool hidden) const { return hidden ? kHidden : ids_.object; }
  KxResult drawRect(const AreaInst* area, const LineInst* line, int32_t l, int32_t t, int32_t r, int32_t b,
                    bool hidden = false) {
    return DrawRect(env_, area, line, clamp16(l), clamp16(t), clamp16(r), clamp16(b), objectFor(hidden),
                    ids_.series, ids_.group, ids_.extra, ids_.extraSize);
  }
  KxResult drawLine(const LineInst* line, Point16 p, Point16 q, bool hidden = false) {
    return DrawLine(env_, line, p.x, p.y, q.x, q.y, objectFor(hidden), ids_.series, ids_.group, ids_.extra,
                    ids_.extraSize);
  }
  KxResult drawPolygon(const AreaInst* area, const LineInst* line, std::span<const Point16> points,
                       bool hidden = false) {
    return DrawPolygon(env_, area, line, nullptr, static_cast<int16_t>(points.size()), points.data(),
                       objectFor(hidden), ids_.series, ids_.group, ids_.extra, ids_.extraSize, kPolygonLast);
  }

  int32_t x(int v) const { return place(v, cx_, hw_, box_.left, box_.right); }
  int32_t y(int v) const { return place(v, cy_, hh_, box_.bottom, box_.top); }
  Point16 at(int a, int b) const { return {clamp16(x(a)), clamp16(y(b))}; }
  Point16 atHundredths(int a, int b) const {
    return {clamp16(cx_ + truncate32(hw_ * (a / 100.0))), clamp16(cy_ + truncate32(hh_ * (b / 100.0)))};
  }

  KxResult rect() { return drawRect(area_, line_, box_.left, box_.top, box_.right, box_.bottom); }
  KxResult ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
    return DrawEllipse(env_, area_, line_, clamp16(l), clamp16(t), clamp16(r), clamp16(b), ids_.object,
                       ids_.series, ids_.group, ids_.extra, ids_.extraSize);
  }
  KxResult line(int a1, int b1, int a2, int b2) { return drawLine(line_, at(a1, b1), at(a2, b2)); }
  KxResult linePlus() {
    line(0, kEdge, 0, -kEdge);
    return line(-kEdge, 0, kEdge, 0);
  }
  KxResult lineCross() {
    line(-kEdge, kEdge, kEdge, -kEdge);
    return line(kEdge, kEdge, -kEdge, -kEdge);
  }
  KxResult fancy(int16_t style) {
    const Box box{clamp16(cx_ - hw_), clamp16(cy_ + hh_), clamp16(cx_ + hw_), clamp16(cy_ - hh_)};
    return DrawFancyBox(env_, &graph_, area_, line_, &box, ids_.object, ids_.series, ids_.group, 0, style);
  }

  // Closes the outline with its first point.
  KxResult closed(std::span<Point16> points, size_t count) {
    points[count] = points[0];
    return drawPolygon(area_, line_, points.first(count + 1));
  }

  KxResult polygon(const MarkerOutline& outline) {
    std::array<Point16, 24> points{};
    size_t n = 0;
    for (const MarkerVertex& v : outline.vertices)
      points[n++] = outline.hundredths ? atHundredths(v.a, v.b) : at(v.a, v.b);
    return closed(points, n);
  }

  KxResult lyingBar() {
    const int32_t half = hw_ / 4;  // the thickness follows the width, as it always has
    const int16_t l = clamp16(x(-kEdge)), r = clamp16(x(kEdge));
    const int16_t t = clamp16(cy_ + half), b = clamp16(cy_ - half);
    std::array<Point16, 5> points{{{l, t}, {r, t}, {r, b}, {l, b}}};
    return closed(points, 4);
  }

  // A diamond as high as it is wide on the device, whatever the box's height.
  KxResult diamond() {
    const int32_t w = int32_t{box_.right} - box_.left;
    Point centre{cx_, cy_};
    vdPoint(env_, &centre);
    const int32_t halfWidth = (vdScaleWidth(env_, clamp16(w)) + 1) / 2;
    const int16_t height = truncate16(w / GetDeviceAspect(env_));
    const int32_t halfHeight = (vdScaleHeight(env_, height) + 1) / 2;
    const std::array<Point, 4> device{{{centre.x, centre.y - halfHeight},
                                       {centre.x - halfWidth, centre.y},
                                       {centre.x, centre.y + halfHeight},
                                       {centre.x + halfWidth, centre.y}}};
    std::array<Point16, 5> points{};
    for (size_t i = 0; i < device.size(); ++i) {
      Point p = device[i];
      dvPoint(env_, &p);
      points[i] = {clamp16(p.x), clamp16(p.y)};
    }
    return closed(points, 4);
  }

  KxResult deviceSquare() {
    const int16_t m = std::min(vdScaleWidth(env_, clamp16(hw_)), vdScaleHeight(env_, clamp16(hh_)));
    const int32_t w = dvScaleWidth(env_, m), h = dvScaleHeight(env_, m);
    return drawRect(area_, line_, cx_ - w, cy_ + h, cx_ + w, cy_ - h);
  }

  // The vertices of a regular outline at angle step `step` from `start`; y snaps to the box's edges.
  template <size_t N>
  std::array<Point16, N + 1> around(double step, double start, bool snapTop) const {
    std::array<Point16, N + 1> points{};
    for (size_t i = 0; i < N; ++i) {
      const double angle = static_cast<double>(i) * step + start;
      const int32_t px = cx_ + truncate32(hw_ * std::sin(angle));
      int32_t py = cy_ + truncate32(hh_ * std::cos(angle));
      if (py < cy_)
        py = box_.bottom;
      else if (snapTop && py > cy_)
        py = box_.top;
      points[i] = {clamp16(px), clamp16(py)};
    }
    return points;
  }

  KxResult hexagon() {
    auto points = around<6>(kTurn / 6, kQuarterTurn, true);
    return closed(points, 6);
  }
  KxResult pentagon() {
    auto points = around<5>(kTurn / 5, 0, false);
    points[1].x = box_.right;
    points[4].x = box_.left;
    return closed(points, 5);
  }
  KxResult crossedStar() {
    auto points = around<5>(kTurn / 2.5, 0, false);
    points[3].x = box_.right;
    points[2].x = box_.left;
    return closed(points, 5);
  }

  // The series' symbol in its font, hanging from the box's left-top corner, in the series' fill colour.
  KxResult character() {
    const int16_t series = ids_.series;
    if (series < 0 || series >= graph_.look.series.records.count()) return E00_RANGE_ERROR;
    FontInst* font = graph_.look.series.records[series].font.get();
    if (!font) return E00_RANGE_ERROR;
    const uint16_t* symbol = graph_.look.series.awSeriesSymbol.find(series);
    const char text[2] = {static_cast<char>(symbol ? static_cast<uint8_t>(*symbol & 0xFF) : kDefaultSymbol),
                          '\0'};
    int16_t w = 0, h = 0;
    measureLabel(env_, text, *font, w, h);
    const Box label{box_.left, box_.top, clamp16(int32_t{box_.left} + w), clamp16(int32_t{box_.top} - h)};
    if (const AreaPtr* fill = graph_.look.series.apSeriesArea.find(series); fill && *fill) {
      clearEffect(font->color);
      font->color = (*fill)->color;
      font->color.effect = nullptr;
      font->color.kind = KX_COLOR_PLAIN;
    }
    return DrawLabel(env_, font, &label, text, ids_.object, ids_.series, ids_.group, nullptr, 0);
  }

  KxResult whiskerBox() {
    const Point16 top = at(0, kEdge), topEnd = at(0, 45), bottom = at(0, -kEdge), bottomEnd = at(0, -45);
    drawLine(line_, top, topEnd, true);
    drawLine(line_, bottom, bottomEnd, true);
    const Point16 a = at(-45, 45), b = at(45, -45);
    return drawRect(area_, line_, a.x, a.y, b.x, b.y);
  }

  // A circle round on the device, eleven twelfths of the half width, on a stem through the box.
  KxResult stemCircle() {
    drawLine(line_, {clamp16(cx_), box_.top}, {clamp16(cx_), box_.bottom}, true);
    const int32_t r = vdScaleHeight(env_, clamp16(hw_ - ((2 * hw_) / 4) / 6));
    Point centre{cx_, cy_};
    vdPoint(env_, &centre);
    Point a{centre.x - r, centre.y + r}, b{centre.x + r, centre.y - r};
    dvPoint(env_, &a);
    dvPoint(env_, &b);
    return ellipse(a.x, a.y, b.x, b.y);
  }

  KxResult notchedBox(const MarkerOutline& outline) {
    polygon(outline);
    const Point16 notch = at(0, 30), foot = at(0, -kEdge);
    drawLine(line_, notch, foot, true);
    const std::array<Point16, 3> edge{at(-kEdge, kEdge), notch, at(kEdge, kEdge)};
    return DrawPolyline(env_, nullptr, line_, nullptr, 3, edge.data(), kHidden, ids_.series, ids_.group,
                        ids_.extra, ids_.extraSize);
  }

  // The icons reach a third of the half width beyond the box on the left and a quarter on the right.
  int16_t iconLeft() const { return clamp16(box_.left - hw_ / 3); }
  int16_t iconRight() const { return clamp16(box_.right + hw_ / 4); }

  KxResult barIcon() {
    AreaInst area = iconArea();
    LineInst line = iconLine();
    line.color = area_->color;
    line.width = 1;
    setRgb(line.color, kBlack);
    line.color.colorIndex = KX_COLOR_INDEX_NONE;
    setRgb(area.color, shaded(rgbOf(area_->color), false));
    drawRect(&area, &line, iconLeft(), box_.bottom + hh_ + hh_ / 3, cx_, box_.bottom, true);
    setRgb(area.color, shaded(rgbOf(area_->color), true));
    return drawRect(&area, &line, cx_, box_.top, iconRight(), box_.bottom, true);
  }

  KxResult areaIcon() {
    AreaInst area = iconArea();
    LineInst line = iconLine();
    setRgb(area.color, rgbOf(area_->color));
    line.color = area_->color;
    line.width = 1;
    setRgb(line.color, shaded(rgbOf(area_->color), false));
    const std::array<Point16, 5> points{{{iconLeft(), box_.bottom},
                                         {iconLeft(), box_.top},
                                         {clamp16(cx_), clamp16(cy_)},
                                         {iconRight(), box_.top},
                                         {iconRight(), box_.bottom}}};
    drawPolygon(&area, &line, points, true);
    return drawLine(&line, {clamp16(cx_), clamp16(cy_)}, {clamp16(cx_), box_.bottom}, true);
  }

  KxResult lineIcon() {
    LineInst line = iconLine();
    line.color = area_->color;
    line.width = static_cast<uint16_t>(dvScaleHeight(env_, 3));
    const std::array<Point16, 4> points{{{iconLeft(), box_.bottom},
                                         {clamp16(cx_ - hw_ / 4), clamp16(cy_ + hh_ / 5)},
                                         {clamp16(cx_ + hw_ / 4), clamp16(cy_ - hh_ / 5)},
                                         {iconRight(), box_.top}}};
    return DrawPolyline(env_, nullptr, &line, nullptr, 4, points.data(), kHidden, ids_.series, ids_.group,
                        nullptr, 0);
  }

  DrawEnv* env_;
  Graph& graph_;
  AreaInst* area_;
  LineInst* line_;
  Box box_;
  Ids ids_;
  int32_t cx_, cy_, hw_, hh_;
};

// ---- Side faces of an outline under the depth look ----

struct Edge {
  Point16 from, to;
};

struct Span {
  int lo, hi;
  bool flat() const { return lo == hi; }
};

Span spanOf(const Edge& e, bool onX) {
  const int a = onX ? e.from.x : e.from.y, b = onX ? e.to.x : e.to.y;
  return {std::min(a, b), std::max(a, b)};
}

// -1 puts the first face first, 1 after, 0 leaves it to the next key. From high, the face that starts higher
// comes first; from low, the one that ends lower. A face flat on the axis gives way to one that passes it.
int keyOrder(Span a, Span b, bool fromHigh) {
  if (fromHigh) {
    if (a.lo != b.lo) return a.lo > b.lo ? -1 : 1;
    if (a.flat() && a.lo < b.hi) return 1;
    if (b.flat() && b.lo < a.hi) return -1;
    return 0;
  }
  if (a.hi != b.hi) return a.hi < b.hi ? -1 : 1;
  if (a.flat() && a.hi > b.lo) return 1;
  if (b.flat() && b.hi > a.lo) return -1;
  return 0;
}

// The order of two faces: the primary axis decides, then the other one; where both tie, the face that reaches
// further along the primary axis, on the side it is read from, comes first. Answers whether `a` comes first.
template <bool xPrimary, bool primaryFromHigh, bool secondaryFromHigh>
bool compareFaces(const Edge& a, const Edge& b) {
  const Span a1 = spanOf(a, xPrimary), b1 = spanOf(b, xPrimary);
  if (const int k = keyOrder(a1, b1, primaryFromHigh)) return k < 0;
  if (const int k = keyOrder(spanOf(a, !xPrimary), spanOf(b, !xPrimary), secondaryFromHigh)) return k < 0;
  return primaryFromHigh ? a1.hi > b1.hi : a1.lo < b1.lo;
}

constexpr bool kX = true, kY = false, kFromHigh = true, kFromLow = false;

// One comparison for each side of the shear, named by the way it leans and by its primary axis: the axis
// with the larger shear. Each axis is read from the side the shear leaves.
bool CompareFacesLeftDownX(const Edge& a, const Edge& b) {
  return compareFaces<kX, kFromHigh, kFromHigh>(a, b);
}
bool CompareFacesLeftDownY(const Edge& a, const Edge& b) {
  return compareFaces<kY, kFromHigh, kFromHigh>(a, b);
}
bool CompareFacesLeftUpX(const Edge& a, const Edge& b) { return compareFaces<kX, kFromHigh, kFromLow>(a, b); }
bool CompareFacesLeftUpY(const Edge& a, const Edge& b) { return compareFaces<kY, kFromLow, kFromHigh>(a, b); }
bool CompareFacesRightDownX(const Edge& a, const Edge& b) {
  return compareFaces<kX, kFromLow, kFromHigh>(a, b);
}
bool CompareFacesRightDownY(const Edge& a, const Edge& b) {
  return compareFaces<kY, kFromHigh, kFromLow>(a, b);
}
bool CompareFacesRightUpX(const Edge& a, const Edge& b) { return compareFaces<kX, kFromLow, kFromLow>(a, b); }
bool CompareFacesRightUpY(const Edge& a, const Edge& b) { return compareFaces<kY, kFromLow, kFromLow>(a, b); }

using FaceComparison = bool (*)(const Edge&, const Edge&);

// The faces away from the shear come first, those on its side last. A shear of no height leans down when it
// leans left, and up otherwise; x is the primary axis when both shears are as large.
FaceComparison faceComparison(int dx, int dy) {
  const bool xPrimary = std::abs(dx) >= std::abs(dy);
  if (dx < 0 && dy <= 0) return xPrimary ? CompareFacesLeftDownX : CompareFacesLeftDownY;
  if (dx < 0) return xPrimary ? CompareFacesLeftUpX : CompareFacesLeftUpY;
  if (dy < 0) return xPrimary ? CompareFacesRightDownX : CompareFacesRightDownY;
  return xPrimary ? CompareFacesRightUpX : CompareFacesRightUpY;
}

}  // namespace

Box landedMarkerBox(const DrawEnv* env, const Box& given) {
  Rect r{};
  xBoxToRect(&r, &given);
  vdRect(env, &r);
  dvRect(env, &r);
  Box out{};
  xRectToBox(&out, &r);
  out.right = clamp16(int32_t{out.left} + given.right - given.left);
  out.bottom = clamp16(int32_t{out.top} + given.bottom - given.top);
  return out;
}

}  // namespace kx

using namespace kx;

KxResult DrawMarker(DrawEnv* env, GraphPtr graph, void*, uint16_t shape, AreaInst* area, LineInst* line,
                    const Box* box, uint16_t object, int16_t series, int16_t group, const void* extra,
                    uint16_t extraSize) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !box) return E00_INVALID_NULL_ARG;
  if (!area || !line) {
    area = &areaSlot(*graph, AreaSlot::shadow);
    line = &lineSlot(*graph, LineSlot::shadow);
  }
  Marker marker(env, *graph, area, line, landedMarkerBox(env, *box),
                {object, series, group, extra, extraSize});
  return marker.draw(shape > kLastShape ? kPlusShape : shape);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DrawMarkerSquare(DrawEnv* env, GraphPtr graph, uint16_t shape, AreaInst* area, LineInst* line,
                          const Box* box, uint16_t object, int16_t series, int16_t group, const void* extra,
                          uint16_t extraSize) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!box) return E00_INVALID_NULL_ARG;
  Box fitted = *box;
  const MarginRecord none{};
  ConstrainBoxAspect(&fitted, &none, 1 / GetDeviceAspect(env));
  return DrawMarker(env, graph, nullptr, shape, area, line, &fitted, object, series, group, extra, extraSize);
}

void OrderCorners(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2) {
  if (!x1 || !y1 || !x2 || !y2) return;
  if (*x1 > *x2) std::swap(*x1, *x2);
  if (*y1 < *y2) std::swap(*y1, *y2);
}

uint16_t DebugQualityObjects(uint16_t flag) {
  gQualityObjectsWord = flag;
  return flag;
}

KxResult ExtrudeMarker(GraphPtr graph, DrawEnv* env, AreaInst* area, LineInst* line, void*, int16_t count,
                       const Point16* points, uint16_t object, int16_t series, int16_t group,
                       const void* extra, uint16_t extraSize, uint16_t polygonLast, int16_t darken,
                       int16_t perFaceIds) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !env || !area || !points) return E00_INVALID_NULL_ARG;
  if (!graph->look.depth.bDepthLook || count < 2) return E00_OK;
  const Point16 shear = graph->look.depth.ptDepthOffset;
  Vector<Edge> edges;
  edges.reserve(static_cast<size_t>(count - 1));
  for (int i = 0; i + 1 < count; ++i) edges.push_back({points[i], points[i + 1]});
  std::ranges::stable_sort(edges, faceComparison(shear.x, shear.y));
  const auto moved = [&](Point16 p) { return Point16{clamp16(p.x + shear.x), clamp16(p.y + shear.y)}; };
  for (size_t i = 0; i < edges.size(); ++i) {
    const Edge& e = edges[i];
    const std::array<Point16, 4> face{e.from, e.to, moved(e.to), moved(e.from)};
    KxResult result = E00_OK;
    if (perFaceIds) {
      result = DrawPolygon(env, area, line, nullptr, 4, face.data(), object, series, static_cast<int16_t>(i),
                           extra, extraSize, polygonLast);
    } else {
      DarkenSave save{};
      if (darken) DarkenColor(graph, &area->color, kExtrudeDarken, &save);
      const ScopeExit restore([&] {
        if (darken) RestoreDarkenColors(graph, &area->color, &save);
      });
      result = DrawPolygon(env, area, line, nullptr, 4, face.data(), kHidden, series, group, extra, extraSize,
                           polygonLast);
    }
    if (result != E00_OK) return result;
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult SizeSymbolFont(DrawEnv* env, GraphPtr graph, FontInst* font, const MarginRecord* margins,
                        uint16_t size) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !font || !margins) return E00_INVALID_NULL_ARG;
  if (margins->autofit == 0 || !env->exactTextMeasuring) return E00_OK;
  const VarArray<uint16_t>& symbols = graph->look.series.awSeriesSymbol;
  Vector<std::array<char, 2>> texts(static_cast<size_t>(symbols.count()));
  Vector<const char*> list;
  list.reserve(texts.size() + 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i] = {static_cast<char>(symbols[i] & 0xFF), '\0'};
    list.push_back(texts[i].data());
  }
  list.push_back(nullptr);
  int16_t width = saturate<int16_t>(size), height = width;
  ConstrainSizes(&width, &height, margins, 1);
  uint16_t w = static_cast<uint16_t>(std::max<int16_t>(width, 0)),
           h = static_cast<uint16_t>(std::max<int16_t>(height, 0));
  if (list.size() > 1) FindLabelBestFit(env, list.data(), font, &w, &h, 0, 16000, 0);
  font->hAlign = KX_TEXT_CENTER;
  font->vAlign = KX_TEXT_MIDDLE;
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
