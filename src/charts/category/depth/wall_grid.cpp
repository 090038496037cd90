// The grid lines that each axis lays on the faces of the depth frame, as segments that the frame draws face
// by face, and the divider planes of split charts.
#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "axes/axis_space.h"
#include "axes/grid_lines.h"
#include "axes/scale_labels.h"
#include "charts/category/depth/depth_frame.h"
#include "charts/category/depth/projection.h"
#include "draw/generic/visibility.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/objects.h"
#include "kxsdk/results.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int32_t kMajorTick = 300, kMinorTick = 200;  // Virtual units.
// The depth tick of side faces has a fixed length whatever the depth percent: half and a third of the full
// depth.
constexpr double kMajorDepthTick = kFullDepth / 2, kMinorDepthTick = kFullDepth / 3;
// No wall grid holds more lines than this, whatever the counts of a scale claim.
constexpr int32_t kMaxLines = 32768;

struct Vec {
  int32_t x = 0, y = 0;
  Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
  Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
  Vec operator*(int32_t k) const { return {x * k, y * k}; }
};

// The fixed coordinates of a line's two ends: E1 = (a, c + P) and E2 = (b, d + P) when lines are
// horizontal, E1 = (c + P, a) and E2 = (d + P, b) otherwise, P being the line's place along the axis.
struct Ends {
  int32_t a = 0, b = 0, c = 0, d = 0;
};

bool rightward(int16_t angle) { return angle < 90 || angle > 270; }
bool downward(int16_t angle) { return angle > 180 && angle < 360; }

Vec depthTick(int16_t angle, double length) {
  const double radians = radiansOfAngle(angle);
  return {truncate32(length * std::cos(radians)), truncate32(length * std::sin(radians))};
}

GridStyle normalized(GridStyle style) {
  return style > GridStyle::crossingTicks ? GridStyle::line : style;  // The frame knows styles 0 to 5.
}

bool isSideFace(int32_t face) { return face >= 1 && face <= 4; }

bool wantsFourPoints(GridStyle style, int32_t face) {
  return isSideFace(face) && (style == GridStyle::extendedLine || style == GridStyle::crossingTicks);
}

// Writes the segments of one grid, the same style handling for majors, minors and logarithmic minors. A
// line that would pass the reserved space is dropped.
class SegmentWriter {
 public:
  SegmentWriter(Point3D16* points, int32_t capacity, const Ends& ends, int32_t face, bool linesHorizontal,
                GridStyle style, int32_t tick, Vec depth, Point16 shear, int16_t angle)
      : points_(points),
        capacity_(capacity),
        ends_(ends),
        face_(face),
        horizontal_(linesHorizontal),
        style_(style),
        tick_(tick),
        q_(depth),
        shear_{shear.x, shear.y},
        flip_(linesHorizontal ? rightward(angle) : downward(angle)),
        backDepthAtE2_(linesHorizontal ? rightward(angle) : !downward(angle)) {}

  void line(int32_t position) {
    const Vec e1 = end(ends_.a, ends_.c + position), e2 = end(ends_.b, ends_.d + position);
    if (face_ == 0) return backLine(e1, e2);
    const Vec f = face_ == 2 ? e2 : e1, k = f + shear_, fq = f + q_;
    switch (style_) {
      case GridStyle::innerTicks: return face_ == 2 ? write({fq, f}) : write({f, fq});
      case GridStyle::outerTicks: return write({f + outward() * tick_, f});
      case GridStyle::extendedLine:
      case GridStyle::crossingTicks: {
        const bool extended = style_ == GridStyle::extendedLine;
        Vec p1, p2, p3;
        switch (face_) {
          case 1: p1 = f, p2 = extended ? k : fq, p3 = f - Vec{tick_, 0}; break;
          case 2: p1 = extended ? k : fq, p2 = f, p3 = f + Vec{tick_, 0}; break;
          case 3: p1 = f, p2 = extended ? k : fq, p3 = f + Vec{0, tick_}; break;
          default:
            if (extended) {
              p1 = f - Vec{0, tick_}, p2 = f, p3 = k;
            } else {
              p1 = fq, p2 = f, p3 = f - Vec{0, tick_};
            }
            break;
        }
        if (room() < 4) return;
        write({p1, p2});
        return flip_ ? write({p3, p1}) : write({p2, p3});
      }
      default: return write({e1, e2});
    }
  }

  int32_t segments() const { return used_ / 2; }

 private:
  struct Segment {
    Vec from, to;
  };

  Vec end(int32_t across, int32_t along) const {
    return horizontal_ ? Vec{across, along} : Vec{along, across};
  }
  Vec outward() const {
    static constexpr Vec kOut[5] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    return kOut[face_];
  }
  int32_t room() const { return capacity_ - used_; }

  // On the back wall the ticks stand at the edge that meets the depth: E2 or E1.
  void backLine(Vec e1, Vec e2) {
    const bool atE2 = backDepthAtE2_;
    int32_t& edge = horizontal_ ? (atE2 ? e2.x : e1.x) : (atE2 ? e2.y : e1.y);
    int32_t& other = horizontal_ ? (atE2 ? e1.x : e2.x) : (atE2 ? e1.y : e2.y);
    const int32_t e = edge, beyond = e >= other ? tick_ : -tick_;
    switch (style_) {
      case GridStyle::extendedLine: edge = e + beyond; break;
      case GridStyle::innerTicks: other = e - beyond; break;
      case GridStyle::outerTicks: other = e + beyond; break;
      case GridStyle::crossingTicks: edge = e + beyond, other = e - beyond; break;
      default: break;
    }
    write({e1, e2});
  }

  void write(Segment s) {
    if (room() < 2) return;
    points_[used_++] = {addSaturated(s.from.x, 0), addSaturated(s.from.y, 0), 0};
    points_[used_++] = {addSaturated(s.to.x, 0), addSaturated(s.to.y, 0), 0};
  }

  Point3D16* points_;
  int32_t capacity_, used_ = 0;
  Ends ends_;
  int32_t face_;
  bool horizontal_;
  GridStyle style_;
  int32_t tick_;
  Vec q_, shear_;
  bool flip_, backDepthAtE2_;
};

AxisRecord* axisOf(const AxisSpace& space, GridAxisKind kind) {
  return kind == GridAxisKind::value ? space.valueAxis : space.ordAxis;
}

int16_t axisLengthOf(const AxisSpace& space, GridAxisKind kind) {
  return kind == GridAxisKind::value ? space.valueLength : space.ordLength;
}

// Grid positions of a numeric axis, label positions of a category axis, with the entries they hold.
struct Positions {
  const int16_t* at = nullptr;
  int32_t entries = 0;
};

// A histogram's category axis is numeric: its record, not the grid's kind, says which positions it has.
bool isNumeric(const AxisRecord& axis) { return axis.isCategory == 0; }

Positions positionsOf(const ScaleLabels& labels, const AxisRecord& axis) {
  if (isNumeric(axis)) return {labels.tickPositions, std::max<int32_t>(axis.nMajor, 0) + 2};
  return {labels.positions, std::max<int32_t>(labels.count, 0)};
}

// The lines of a major grid: from `first` to before `last`, moved by `shift` when the frame's border stands
// where the first one would.
struct MajorRange {
  int32_t first = 0, last = 0, shift = 0;
};

MajorRange majorRange(const Graph& graph, const AxisRecord& axis, const ScaleLabels& labels,
                      int32_t entries) {
  const int32_t n = labels.count;
  const int32_t extra = axis.nEndLabels == EndLabels::minimumOnly || axis.nEndLabels == EndLabels::maximumOnly
                            ? 1
                        : axis.nEndLabels == EndLabels::neither ? 2
                                                                : 0;
  MajorRange r;
  if (isNumeric(axis) && isVisible(findLineSlot(graph.look, LineSlot::frame))) {
    r.first = 1, r.shift = 1;
    r.last = axis.nLabelStep >= 1 ? axis.nMajor + 1 : n - 2 + extra;
  } else {
    r.last = n - 1 + extra;
  }
  // Label and tick counts come from the scale: never read past the positions that are there.
  r.last = std::clamp(r.last, 0, entries);
  r.first = std::min(r.first, r.last);
  return r;
}

// Where the lines of an axis on a face are wanted, for styles that only tick the labelled sides.
bool onLabelledSide(AxisSide side, int32_t face, bool linesHorizontal, int16_t angle) {
  const int s = static_cast<int>(side);
  if (s == 2) return true;
  switch (face) {
    case 0:
      return linesHorizontal ? (s == 0 && !rightward(angle)) || (s == 1 && rightward(angle))
                             : (s == 0 && downward(angle)) || (s == 1 && !downward(angle));
    case 1: return s == 0 && rightward(angle);
    case 2: return s == 1 && !rightward(angle);
    case 3: return s == 1 && downward(angle);
    default: return s == 0 && !downward(angle);
  }
}

Result reserve(OwnedBlock<Point3D16>& block, int32_t lines, int32_t pointsPerLine, int32_t& capacity) {
  capacity = std::clamp(lines, 0, kMaxLines) * pointsPerLine;
  block.reset(static_cast<Point3D16*>(_SDK_AllocPtr(sizeof(Point3D16) * std::max(capacity, 1), nullptr, 0)));
  return block ? E00_OK : E00_MEM_ERROR;
}

Ends GetSideGridEnds(const Graph& graph, const Box& box, int32_t face, int32_t linesHorizontal) {
  const Point16 s = depthShear(graph);
  const int32_t L = box.left, T = box.top, R = box.right, B = box.bottom, dx = s.x, dy = s.y;
  if (linesHorizontal) {
    switch (face) {
      case 0: return {L + dx, R + dx, B + dy, B + dy};
      case 1: return {L, L + dx, B, B + dy};
      case 2: return {R + dx, R, B + dy, B};
      default: return {};  // Top and floor carry no horizontal lines.
    }
  }
  switch (face) {
    case 0: return {B + dy, T + dy, L + dx, L + dx};
    case 3: return {T, T + dy, L, L + dx};
    case 4: return {B, B + dy, L, L + dx};
    default: return {};  // The side walls carry no vertical lines.
  }
}

// A value axis lays its lines over its space's box, the category axis over the plot frame's. The category
// positions are measured without the inset taken off both ends, so its lines start that far in.
Box gridBox(const Graph& graph, const AxisSpace& space, GridAxisKind kind, int32_t linesHorizontal) {
  if (kind == GridAxisKind::value) return space.plotBox;
  Box box = graph.look.boxPlotFrame;
  if (space.ordAxis && !isNumeric(*space.ordAxis)) {
    int16_t& start = linesHorizontal ? box.bottom : box.left;
    start = addSaturated(start, graph.plot.categoryInset);
  }
  return box;
}

SegmentWriter writerFor(const Graph& graph, Point3D16* points, int32_t capacity, const AxisSpace& space,
                        GridAxisKind kind, int32_t face, int32_t linesHorizontal, GridStyle style,
                        bool minor) {
  const Box box = gridBox(graph, space, kind, linesHorizontal);
  const int16_t angle = graph.look.depth.angle;
  return SegmentWriter(points, capacity, GetSideGridEnds(graph, box, face, linesHorizontal), face,
                       linesHorizontal != 0, style, minor ? kMinorTick : kMajorTick,
                       depthTick(angle, minor ? kMinorDepthTick : kMajorDepthTick), depthShear(graph), angle);
}

int32_t SetMajorLines2Side(const AxisRecord& axis, const Positions& positions, MajorRange range,
                           int16_t axisLength, SegmentWriter& writer) {
  if (axis.gridAtMin == 0) ++range.first;
  if (axis.gridAtMax == 0) --range.last;
  for (int32_t i = range.first; i < range.last; ++i)
    writer.line(std::min<int32_t>(positions.at[i], axisLength) + range.shift);
  return writer.segments();
}

// Lines every m units within each interval, none within a quarter step of its ends; the interval before
// the first position is laid out from that position backwards.
int32_t SetMinorLines2Side(const AxisRecord& axis, const AxisDataRecord* data, const ScaleLabels& labels,
                           const Positions& positions, int16_t axisLength, SegmentWriter& writer) {
  const int32_t minorCount = data ? data->minorCount : axis.nMinor;
  double m = axis.fMajorStep / (minorCount + 1) / (axis.fScaleMax - axis.fScaleMin) * axisLength;
  if (axis.nLabelStep > 1) m *= axis.nLabelStep;
  // A spacing that is no distance would never end the walk.
  if (!std::isfinite(m) || m < 1) return 0;
  const int32_t intervals =
      std::min(isNumeric(axis) ? labels.count - 1 : int32_t{axis.nMajor}, positions.entries);
  const double quarter = m / 4;
  for (int32_t i = -1; i < intervals; ++i) {
    if (i == -1) {
      if (intervals < 1) break;
      const double p0 = positions.at[0];
      for (double v = p0 - m; v > 1.0 && v < p0 - quarter; v -= m) writer.line(truncate32(v));
      continue;
    }
    const double p = positions.at[i];
    const double upper = i == intervals - 1 ? axisLength - quarter
                                            : std::min<double>(axisLength, positions.at[i + 1] - quarter);
    for (double v = p + m; v > p + quarter && v < upper; v += m) writer.line(truncate32(v));
  }
  return writer.segments();
}

// The digits of the axis's minor string at log10 of each within every decade.
int32_t SetMinorLogLines2Side(const AxisRecord& axis, int16_t axisLength, SegmentWriter& writer) {
  const char* digits = GetMinorLogStr(&axis);
  const double decade = axisLength / (axis.nMajor + 1.0);
  for (int32_t d = 0; d <= axis.nMajor; ++d) {
    for (const char* c = digits; *c; ++c) {
      double f = std::log10(*c - '0');
      if (axis.bDescending) f = 1 - f;
      writer.line(truncate32(f * decade + d * decade));
    }
  }
  return writer.segments();
}

Result AddMajors2Side(const Graph& graph, WallGridRec& grid, const ScaleLabels& labels, int32_t face,
                      const AxisSpace& space, GridAxisKind kind, int32_t linesHorizontal) {
  AxisRecord* axis = axisOf(space, kind);
  const Positions positions = positionsOf(labels, *axis);
  const MajorRange range = majorRange(graph, *axis, labels, positions.entries);
  grid.majorCount = range.last - range.first;
  grid.axis = axis;

  const GridStyle style = normalized(axis->major.style);
  if (!(axis->wFlags & kShowMajorGrid) || style == GridStyle::none || !positions.at) return E00_OK;
  if (style != GridStyle::line && style != GridStyle::extendedLine &&
      !onLabelledSide(axis->side, face, linesHorizontal != 0, graph.look.depth.angle))
    return E00_OK;

  int32_t capacity = 0;
  KX_TRY(reserve(grid.majors, grid.majorCount, wantsFourPoints(style, face) ? 4 : 2, capacity));
  SegmentWriter writer =
      writerFor(graph, grid.majors.get(), capacity, space, kind, face, linesHorizontal, style, false);
  grid.majorCount = SetMajorLines2Side(*axis, positions, range, axisLengthOf(space, kind), writer);
  return E00_OK;
}

Result AddMinors2Side(const Graph& graph, WallGridRec& grid, const ScaleLabels& labels, int32_t face,
                      const AxisSpace& space, GridAxisKind kind, int32_t linesHorizontal) {
  AxisRecord* axis = axisOf(space, kind);
  const AxisDataRecord* data = kind == GridAxisKind::value ? space.valueData : space.ordData;
  const bool logarithmic = data && data->bLogScale;
  const int32_t minorCount = data ? data->minorCount : axis->nMinor;
  const int32_t intervals = std::max<int32_t>(axis->nMajor, 0) + 1;
  int64_t count = int64_t{intervals} * (logarithmic ? 10 : minorCount);
  if (!logarithmic && axis->fScaleMax - (axis->fScaleMin + axis->nMajor * axis->fMajorStep) < 1e-14)
    count -= minorCount;
  grid.minorCount = saturate<int32_t>(std::max<int64_t>(count, 0));
  grid.axis = axis;

  const GridStyle style = normalized(axis->minor.style);
  const bool lineStyle = style == GridStyle::line || style == GridStyle::extendedLine;
  if (!(axis->wFlags & kShowMinorGrid) || axis->minor.show == 0 || style == GridStyle::none) return E00_OK;
  if (face == 0 && axis->side == AxisSide::low && !lineStyle) return E00_OK;
  if (!logarithmic && minorCount <= 0) return E00_OK;
  if (!isNumeric(*axis) && labels.count < 3) return E00_OK;
  const Positions positions = positionsOf(labels, *axis);
  if (!logarithmic && !positions.at) return E00_OK;

  int32_t capacity = 0;
  KX_TRY(reserve(grid.minors, grid.minorCount, wantsFourPoints(style, face) ? 4 : 2, capacity));
  SegmentWriter writer =
      writerFor(graph, grid.minors.get(), capacity, space, kind, face, linesHorizontal, style, true);
  const int16_t length = axisLengthOf(space, kind);
  grid.minorCount = logarithmic ? SetMinorLogLines2Side(*axis, length, writer)
                                : SetMinorLines2Side(*axis, data, labels, positions, length, writer);
  return E00_OK;
}

}  // namespace

KxResult AddGrid2Side(GraphPtr graph, DrawEnv*, WallGridRec* grid, ScaleLabels* labels, int32_t face,
                      AxisSpace* space, GridAxisKind kind, int32_t linesHorizontal) {
  if (!graph || !grid || !labels || !space || !axisOf(*space, kind)) return E00_OK;
  KX_TRY(AddMajors2Side(*graph, *grid, *labels, face, *space, kind, linesHorizontal));
  return AddMinors2Side(*graph, *grid, *labels, face, *space, kind, linesHorizontal);
}

namespace {

// The five corners of a divider plane at `at` (y for a vertical chart, x otherwise) between `from` and `to`
// across it, joining the front to the back on the side that the shear shows; the last repeats the first.
std::array<Point16, 5> dividerCorners(Point16 shear, bool vertical, int32_t at, int32_t from, int32_t to) {
  const int32_t dx = shear.x, dy = shear.y;
  const auto p = [](int32_t x, int32_t y) { return Point16{addSaturated(x, 0), addSaturated(y, 0)}; };
  std::array<Point16, 5> c;
  if (vertical) {
    const int32_t L = from, R = to;
    if (dx <= 0)
      c = {p(L + dx, at + dy), p(R + dx, at + dy), p(R, at), p(L, at), {}};
    else
      c = {p(L, at), p(L + dx, at + dy), p(R + dx, at + dy), p(R, at), {}};
  } else {
    const int32_t T = from, B = to;
    if (dy <= 0)
      c = {p(at, T), p(at + dx, T + dy), p(at + dx, B + dy), p(at, B), {}};
    else
      c = {p(at + dx, T + dy), p(at + dx, B + dy), p(at, B), p(at, T), {}};
  }
  c[4] = c[0];
  return c;
}

// The plane filled 40 percent darker than `area` without an edge, then outlined with the split line.
Result drawDividerPlane(Graph& graph, DrawEnv* env, AreaInst* area, LineInst* fillEdge,
                        const std::array<Point16, 5>& corners) {
  LineInst& splitLine = lineSlot(graph, graph.look.splitLine.lineSlot);
  if (area) {
    DarkenSave save;
    DarkenColor(&graph, &area->color, 40, &save);
    const ScopeExit restore([&] { RestoreDarkenColors(&graph, &area->color, &save); });
    DrawPolygon(env, area, fillEdge, nullptr, 5, corners.data(), KX_OBJ_NONE, 0, 0, nullptr, 0, 1);
  }
  return DrawPolyline(env, nullptr, &splitLine, nullptr, 5, corners.data(), KX_OBJ_SPLIT_DIVIDER, 0, 0,
                      nullptr, 0);
}

}  // namespace

KxResult ImageDivLine(GraphPtr graph, DrawEnv* env, AxisSpace* const* axes, int32_t orientation, AxisRecord*,
                      AreaInst* area) try {
  if (!graph || !axes || !axes[0] || !axes[1]) return E00_INVALID_NULL_ARG;
  const bool vertical = orientation == 1;
  const Box& b0 = axes[0]->plotBox;
  const Box& b1 = axes[1]->plotBox;
  // The band that lies above (or to the right of) the other; the second one on a tie.
  const Box& s = vertical ? (b0.top > b1.top ? b0 : b1) : (b0.left > b1.left ? b0 : b1);
  const auto corners = vertical ? dividerCorners(depthShear(*graph), true, s.bottom, s.left, s.right)
                                : dividerCorners(depthShear(*graph), false, s.left, s.top, s.bottom);
  if (graph->look.axisY2.bDescending) {
    LineInst& splitLine = lineSlot(*graph, graph->look.splitLine.lineSlot);
    return DrawPolyline(env, nullptr, &splitLine, nullptr, 3, corners.data(), KX_OBJ_SPLIT_DIVIDER, 0, 0,
                        nullptr, 0);
  }
  return drawDividerPlane(*graph, env, area, &lineSlot(*graph, graph->look.splitLine.lineSlot), corners);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx

using namespace kx;

KxResult ImageDivPlane(GraphPtr graph, DrawEnv* env, int32_t orientation, AreaInst* area, AxisSpace* space,
                       AxisRecord* axis) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !space || !axis) return E00_INVALID_NULL_ARG;
  const bool vertical = orientation == 1;
  const Box& box = space->plotBox;
  const int16_t length = wrap16(vertical ? box.top - box.bottom : box.right - box.left);
  int16_t position = 0;
  if (NumWhereBounds(axis->baseValue, axis->fFrom, axis->fTo, length, &position) != 0) return E00_OK;
  const auto corners =
      vertical ? dividerCorners(depthShear(*graph), true, box.bottom + position, box.left, box.right)
               : dividerCorners(depthShear(*graph), false, box.left + position, box.top, box.bottom);
  return drawDividerPlane(*graph, env, area, nullptr, corners);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
