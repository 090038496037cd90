// Contour charts: a grid of values cut into colour bands between evenly spaced levels. Every cell is split
// into two triangles and every triangle into one polygon per band it crosses; the same banding serves the
// 2D chart and the 3D contour riser, which differ only in how a vertex is read and projected.
#include <algorithm>
#include <cmath>

#include "axes/axis_space.h"
#include "axes/numeric_scale.h"
#include "charts3d/auto_fit.h"
#include "charts3d/face_looks.h"
#include "charts3d/risers.h"
#include "charts3d/transform.h"
#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/attributes.h"
#include "kxsdk/axes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/legend.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int kMaxBands = ContourLook::kMaxBands;
constexpr int16_t kNoItem = -3;  // bands and level lines are never recorded for hit tests
constexpr LineInst kNoOutline{.color = {.colorIndex = KX_COLOR_INDEX_NONE, .opacity = 0},
                              .glow = kDefaultGlow};

// Column coordinate, value, row coordinate.
struct Vertex {
  double c, v, r;
};

Vertex minus(const Vertex& a, const Vertex& b) { return {a.c - b.c, a.v - b.v, a.r - b.r}; }

// Where the level is reached from p along d; every coordinate is scaled alike.
Vertex crossing(const Vertex& p, const Vertex& d, double level) {
  const double t = (level - p.v) / d.v;
  return {p.c + d.c * t, level, p.r + d.r * t};
}

// One triangle cut into bands, in fixed storage for up to ten bands.
struct BandedTriangle {
  struct Band {
    int16_t index, count;
  };
  Vertex points[4 * kMaxBands + 3];
  Band bands[kMaxBands];
  Vertex segments[kMaxBands][2];
  int pointCount = 0, bandCount = 0, segmentCount = 0;
};

// The levels of the graph's table that banding uses: n bands between L[0] and L[n].
struct Levels {
  const double* L;
  int n;
};

Levels levelsOf(const Graph& graph) {
  const ContourLook& contour = graph.look.contour;
  return {contour.levels, std::clamp<int>(contour.nContourLevels, 1, kMaxBands)};
}

void bandTriangle(const Levels& levels, const Vertex (&tri)[3], BandedTriangle& out) {
  const double* L = levels.L;
  const int n = levels.n;
  // Highest first; of equal values the one that comes first ranks higher.
  int order[3] = {0, 1, 2};
  std::stable_sort(order, order + 3, [&](int a, int b) { return tri[a].v > tri[b].v; });
  const Vertex H = tri[order[0]], M = tri[order[1]], Lo = tri[order[2]];

  int f = 0, m = 0;
  if (L[0] == L[n]) {
    f = 0;
  } else if (Lo.v == L[n]) {
    f = n - 1;
  } else {
    for (int i = 0; i <= n; ++i)
      if (L[i] <= Lo.v) f = i;
    int l = f - 1;
    for (int i = 0; i <= n; ++i)
      if (L[i] < H.v) l = i;
    m = std::max(l - f + 1, 0);
  }
  f = std::clamp(f, 0, n - 1);
  m = std::min(m, n - f);

  if (m == 0) {
    for (int k = 0; k < 3; ++k) out.points[k] = tri[k];
    out.pointCount = 3;
    out.bands[0] = {static_cast<int16_t>(f), 3};
    out.bandCount = 1;
    return;
  }

  // The short chain runs from Lo through M to H; `corner` is M's place while it lies inside a band.
  Vertex A[kMaxBands + 2];
  int a = 0, corner = -1, i = f;
  A[a++] = Lo;
  Vertex D = minus(M, Lo);
  bool placedM = false;
  for (int k = 1; k <= m; ++k) {
    ++i;
    const double level = L[i];
    if (!placedM && level >= M.v) {
      corner = a;
      A[a++] = M;
      placedM = true;
      D = minus(H, M);
      if (level == M.v) {
        ++k;
        if (k != m + 1) corner = -1;
      } else {
        --i;
      }
    } else {
      A[a] = crossing(A[a - 1], D, level);
      ++a;
    }
  }
  A[a++] = H;

  // The long chain runs straight from Lo to H.
  Vertex B[kMaxBands + 1];
  const Vertex longEdge = minus(H, Lo);
  B[0] = Lo;
  for (int j = 1; j < m; ++j) B[j] = crossing(B[j - 1], longEdge, L[f + j]);
  B[m] = H;

  int pa = 0, pb = 1;
  for (int j = 0; j < m; ++j) {
    const int start = out.pointCount;
    out.points[out.pointCount++] = A[pa];
    out.points[out.pointCount++] = A[pa + 1];
    ++pa;
    if (pa == corner) {
      out.points[out.pointCount++] = A[pa + 1];
      ++pa;
    }
    if (j < m - 1) {
      out.points[out.pointCount++] = B[pb];
      out.segments[out.segmentCount][0] = A[pa];
      out.segments[out.segmentCount][1] = B[pb];
      ++out.segmentCount;
    }
    if (j > 0) out.points[out.pointCount++] = B[pb - 1];
    ++pb;
    out.bands[out.bandCount++] = {static_cast<int16_t>(f + j), static_cast<int16_t>(out.pointCount - start)};
  }
}

// How the vertices of one chart reach the page.
struct Projection {
  Graph& graph;
  bool cube = false;
  // 2D: the graph's frame and the ranges of the two axes.
  Box frame{};
  double c0 = 0, c1 = 1, r0 = 0, r1 = 1;
  // 3D: the cell sizes and the value scale.
  CellGeometry cell{};

  explicit Projection(Graph& g, const DataAccessor& acc) : graph(g) {
    const Look& look = g.look;
    cube = look.type.engineClass == KX_ENGINE_3D;
    if (cube) {
      cell = Get3DCellGeometry(g, acc);
      return;
    }
    frame = look.boxPlotFrame;
    c0 = look.axisX.fScaleMin, c1 = look.axisX.fScaleMax;
    if (look.axisX.bDescending) std::swap(c0, c1);
    r0 = look.axisZ.fScaleMin, r1 = look.axisZ.fScaleMax;
    if (look.axisZ.bDescending) std::swap(r0, r1);
  }

  Point16 operator()(const Vertex& p) const {
    if (cube) {
      return screenPointOf(graph, {truncate32((p.c + 0.5) * cell.w), truncate32(cell.ky * (p.v - cell.min)),
                                   truncate32((p.r + 0.5) * cell.d)});
    }
    int16_t x = 0, y = 0;
    NumWhereBounds(p.c, c0, c1, double(frame.right) - frame.left, &x);
    NumWhereBounds(p.r, r0, r1, double(frame.top) - frame.bottom, &y);
    return {truncate16(double(frame.left) + x), truncate16(double(frame.top) - y)};
  }
};

// Bands first, lowest first, then the level lines of a triangle that crosses a level.
void drawTriangle(DrawEnv& env, const Projection& project, const Levels& levels, const Vertex (&tri)[3],
                  bool measuring) {
  BandedTriangle banded;
  bandTriangle(levels, tri, banded);
  Graph& graph = project.graph;
  Point16 points[4 * kMaxBands + 3];
  int at = 0;
  for (int b = 0; b < banded.bandCount; ++b) {
    const auto [band, count] = banded.bands[b];
    for (int k = 0; k < count; ++k) points[k] = project(banded.points[at + k]);
    at += count;
    if (measuring) continue;
    // The bands of neighbouring triangles and cells meet edge to edge.
    const AreaInst* fill = GetQDRColor(&graph, band, 1);
    LineInst seam{};
    DrawPolygon(&env, fill, seamClosingOutline(fill, &kNoOutline, seam), nullptr, count, points, KX_OBJ_NONE,
                kNoItem, kNoItem, nullptr, 0, 0);
  }
  if (measuring || !graph.look.axisY1.major.show || banded.bandCount < 2) return;
  LineInst& line = lineSlot(graph.look, LineSlot::y2MinorTick);
  for (int s = 0; s < banded.segmentCount; ++s) {
    const Point16 ends[2] = {project(banded.segments[s][0]), project(banded.segments[s][1])};
    DrawPolyline(&env, nullptr, &line, nullptr, 2, ends, KX_OBJ_NONE, kNoItem, kNoItem, nullptr, 0);
  }
}

// Up to four corners in their order, missing ones dropped; three or four make one or two triangles.
struct CellCorners {
  Vertex p[4];
  int count = 0;
  void add(bool present, const Vertex& v) {
    if (present && std::isfinite(v.v)) p[count++] = v;
  }
};

void drawCell(DrawEnv& env, const Projection& project, const Levels& levels, const CellCorners& cell,
              bool measuring) {
  if (cell.count < 3) return;
  // Banding expects every value inside the level range.
  const double low = std::min(levels.L[0], levels.L[levels.n]),
               high = std::max(levels.L[0], levels.L[levels.n]);
  Vertex p[4];
  for (int k = 0; k < cell.count; ++k) {
    p[k] = cell.p[k];
    if (p[k].v < low) p[k].v = low;
    if (p[k].v > high) p[k].v = high;
  }
  drawTriangle(env, project, levels, {p[0], p[1], p[2]}, measuring);
  if (cell.count == 4) drawTriangle(env, project, levels, {p[2], p[3], p[0]}, measuring);
}

// The value of the 2D chart's item, or false when it is missing.
bool valueAt(DataAccessor& acc, int s, int g, double& value) {
  return AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(g)) == E00_OK &&
         AccQDItemAsReal(acc, &value, 0) == E00_OK;
}

struct Corner {
  bool present = false;
  double v = 0;
};

}  // namespace
}  // namespace kx

using namespace kx;

int16_t InitSurface(GraphPtr graph, double minimum, double maximum, int16_t n) {
  if (!graph) return 0;
  const int16_t count = std::clamp<int16_t>(n, 1, kMaxBands);
  if (minimum > maximum) std::swap(minimum, maximum);
  double* L = graph->look.contour.levels;
  const double step = (maximum - minimum) / count;
  for (int i = 0; i < count; ++i) L[i] = minimum + i * step;
  L[count] = maximum;
  return count;
}

KxResult ContourRiser(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, uint16_t series, int16_t group) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_OK;
  const int s = series, g = group;
  const int at[4][2] = {{s, g}, {s + 1, g}, {s + 1, g + 1}, {s, g + 1}};
  CellCorners cell;
  for (const auto& [cs, cg] : at) {
    double v = 0;
    const bool present = cs <= INT16_MAX && cg <= INT16_MAX &&
                         GetCellValue(graph, accessor, &v, int16_t(cs), int16_t(cg)) == E00_OK;
    cell.add(present, {double(cs), v, double(cg)});
  }
  const Projection project(*graph, *accessor);
  // The auto-fit's measuring pass only needs to know where the vertices land.
  drawCell(*env, project, levelsOf(*graph), cell, IsAutoFitMeasuring(*graph));
  return E00_OK;
}

KxResult Contour2DChart(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                        int16_t right, int16_t bottom) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& G = *graph;
  DataAccessor& acc = *accessor;
  Look& look = G.look;
  const int S = AccSeriesCount(acc), Gs = AccGroupsCount(acc);
  if (S < 1 || Gs < 1) return E00_OK;
  look.contour.nContourLevels = kMaxBands;
  // The bands take the fills of the first ten series.
  KX_TRY(BindColors(G, kMaxBands));
  SetRawRange(&look.axisY1, &G.dataLook.dataX, 0);
  InitSurface(graph, G.dataLook.dataX.fRawMin, G.dataLook.dataX.fRawMax, kMaxBands);
  look.axisX.fScaleMin = 0, look.axisX.fScaleMax = Gs - 1;
  look.axisZ.fScaleMin = 0, look.axisZ.fScaleMax = S - 1;
  OrdSpacingRecord spacing;
  SetAreaOrdSpacing(graph, &spacing, truncate16(S), truncate16(std::max(Gs, 2)), 0,
                    truncate16(double(right) - left), 0);
  KX_TRY(InitOrdAxis(&look.axisOrd, static_cast<int16_t>(spacing.areaMode), truncate16(Gs), 0));
  Box frame{left, top, right, bottom};
  KX_TRY(DoOrdAxis(nullptr, env, graph, accessor, &look.axisOrd, &frame, 0, 0, 0));

  const Projection project(G, acc);
  const Levels levels = levelsOf(G);
  for (int s = 0; s + 1 < S; ++s) {
    // The corners of column g + 1 are read; those of column g come from the step before.
    Corner low[2], high[2];  // [0] series s, [1] series s + 1
    for (int k = 0; k < 2; ++k) low[k].present = valueAt(acc, s + k, 0, low[k].v);
    for (int g = 0; g + 1 < Gs; ++g) {
      for (int k = 0; k < 2; ++k) high[k].present = valueAt(acc, s + k, g + 1, high[k].v);
      CellCorners cell;
      cell.add(low[1].present, {double(g), low[1].v, double(s + 1)});
      cell.add(low[0].present, {double(g), low[0].v, double(s)});
      cell.add(high[0].present, {double(g + 1), high[0].v, double(s)});
      cell.add(high[1].present, {double(g + 1), high[1].v, double(s + 1)});
      drawCell(*env, project, levels, cell, false);
      low[0] = high[0], low[1] = high[1];
    }
  }
  look.type.nRiserLayout = KX_LAYOUT_STACKED;
  return DoColorLegend(env, graph, accessor, 1);
}
