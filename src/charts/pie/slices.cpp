// The slice painter: turns the values of one pie into angles, orders the slices back to front and paints
// each as its ring, crust, side faces and top, or only measures them into the label records.
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/pie/pie_drawers.h"
#include "data/access/look_arrays.h"
#include "draw/env.h"
#include "graph/item_looks.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/slice_holes.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kHalfDegree = kPi / 360;
constexpr double kQuarterDegree = kPi / 720;
constexpr uint16_t kUndetected = KX_OBJ_NONE;
constexpr int kOutlineLooks = 5;
constexpr uint16_t kObliqueBit = 0x8000;

struct SliceSpan {
  double start = 0, end = 0;
};

double norm(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}
bool within(double x, double lo, double hi) { return x >= lo && x <= hi; }
bool between(double x, double lo, double hi) { return x > lo && x < hi; }

bool isPieBar(const Graph& graph) { return graph.look.type.nGraphType == KX_TYPE_PIE_BAR; }
bool same(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

enum class PieceKind { ring, crust, face, top };

// One primitive of a slice, with the rim points it runs between (counter-clockwise).
struct Piece {
  PieceKind kind;
  Point from, to;
  int16_t darken;
  uint16_t object;
  Point centre{};  // of the ellipse, for pieces of the whole pie
  bool aroundPie = false;
};

// The geometry of one slice as the painter sees it.
struct SliceShape {
  double s = 0, e = 0, e0 = 0;  // e0: the end as passed, before a turn is added
  Point m{};                    // the centre, detachment included
  int32_t rx = 0, ry = 0;
  bool full = false;
  double turn = 3 * kPi / 4;  // oblique view: where the rim turns from the band that shows to the wall
  Point at(double a) const {
    return {m.x + static_cast<int32_t>(rx * std::cos(a)), m.y + static_cast<int32_t>(ry * std::sin(a))};
  }
  Point ps() const { return at(s); }
  Point pe() const { return full ? ps() : at(e); }
  Point p0() const { return {m.x + rx, m.y}; }
  Point p180() const { return {m.x - rx, m.y}; }
};

struct Ids {
  uint16_t top, crust, face, ring;
};

bool leftHalf(double s) { return between(s, kPi / 2, 3 * kPi / 2) || between(s, 5 * kPi / 2, 7 * kPi / 2); }
bool lowerHalf(double a, double offset = 0) {
  return between(a, kPi + offset, kTwoPi + offset) || between(a, 3 * kPi + offset, 4 * kPi + offset);
}
bool rightRange(double s, double o) {
  return s < kPi / 2 + o || (s > 3 * kPi / 2 + o && s <= 5 * kPi / 2 + o) ||
         between(s, 7 * kPi / 2 + o, 9 * kPi / 2 + o);
}

// The crust ends of a slice that covers both the back and the front: split between its two passes.
void crustEnds(const SliceShape& g, int role, double o, Point& q1, Point& q2) {
  q1 = g.ps();
  q2 = g.pe();
  const double s = g.s, e = g.e;
  if (role == 4) {
    if (leftHalf(s - o) && lowerHalf(e, o))
      q1 = g.p180();
    else if (!leftHalf(s - o) && lowerHalf(s, o))
      q2 = g.p0();
  } else if (role == 5) {
    const bool right = rightRange(s, o);
    if (right && lowerHalf(s, o))
      q1 = g.p180();
    else if (!right && lowerHalf(e, o))
      q2 = g.p0();
  }
}

// The depth pieces of the standard view, where the depth hangs downward.
void standardPieces(const SliceShape& g, int role, bool ring, const Ids& id, std::vector<Piece>& out) {
  const double s = g.s, e = g.e, ns = norm(s), ne = norm(e);
  const Point ps = g.ps(), pe = g.pe(), p0 = g.p0(), p180 = g.p180();
  auto add = [&](PieceKind kind, Point a, Point b, int16_t darken, uint16_t object) {
    if (kind != PieceKind::ring || ring) out.push_back({kind, a, b, darken, object});
  };
  auto ringPiece = [&](Point a, Point b) { add(PieceKind::ring, a, b, kDarkenRing, id.ring); };
  auto crust = [&](Point a, Point b) { add(PieceKind::crust, a, b, kDarkenCrust, id.crust); };
  auto face = [&](Point a, uint16_t object) { add(PieceKind::face, a, a, kDarkenFace, object); };
  const bool upperOnly = (s >= 0 && e <= kPi) || (s >= kTwoPi && e <= 3 * kPi);
  Point q1, q2;
  switch (role) {
    case 0:
      ringPiece(g.full ? p0 : ps, pe);
      if (!upperOnly) crust(ps, pe);
      if (e - s < kTwoPi) {
        face(ps, id.face);
        face(pe, id.face == kUndetected ? kUndetected : kPieBackEndFaceId);
      }
      if (within(s, 3 * kPi / 2, kTwoPi) && e > 3 * kPi && e <= 7 * kPi / 2) crust(p180, pe);
      break;
    case 1:
      if (within(ns, kPi / 2, kPi) || within(ne, 0, kPi / 2)) {
        ringPiece(ps, pe);
        if (within(s, kPi / 2, kPi) && e > kTwoPi && e <= 7 * kPi / 2) ringPiece(p0, pe);
      }
      crust(g.full ? p180 : ps, pe);
      break;
    case 2:
      if (within(ns, kPi / 2, kPi)) ringPiece(ps, pe);
      crust(ps, pe);
      face(pe, id.face);
      break;
    case 3:
      if (within(ne, 0, kPi / 2)) ringPiece(ps, pe);
      if (!within(ns, 0, kPi)) crust(ps, pe);
      face(ps, id.face);
      break;
    case 4:
      if ((g.full && within(s, kPi, kTwoPi)) || (within(s, kPi / 2, kPi) && within(e, 5 * kPi / 2, 3 * kPi)))
        ringPiece(p0, pe);
      else
        ringPiece(ps, pe);
      if (e - s < kTwoPi) {
        face(ps, id.face);
        face(pe, id.face);
      }
      crustEnds(g, 4, 0, q1, q2);
      if (!upperOnly) crust(q1, q2);
      if (within(s, 3 * kPi / 2, kTwoPi) && within(e, 3 * kPi, 7 * kPi / 2)) crust(p180, pe);
      break;
    case 5:
      crustEnds(g, 5, 0, q1, q2);
      if (between(s, 0, kPi / 2) && between(e, kTwoPi, 5 * kPi / 2)) ringPiece(p0, q2);
      if (between(s, kPi / 2, kPi) && within(e, 5 * kPi / 2, 3 * kPi)) ringPiece(q1, p180);
      crust(g.full && within(s, 0, kPi) ? p180 : q1, q2);
      break;
    default: break;
  }
}

// The depth pieces of the oblique view, where the depth runs up and right: the arcs are clamped to the
// halves that show. One step for each role: the slice over the far point (painted first) or over the near
// one (last), a slice between whose end or start face shows, or the one slice over both points, twice.
class ObliquePieces {
 public:
  ObliquePieces(const SliceShape& g, bool ring, const Ids& id, std::vector<Piece>& out)
      : g_(g), ring_(ring), id_(id), out_(out) {}

  void add(int role) {
    switch (role) {
      case 0: farSlice(); break;
      case 1: nearSlice(); break;
      case 2: endFaceShowing(); break;
      case 3: startFaceShowing(); break;
      case 4: bothPointsFirst(); break;
      case 5: bothPointsLast(); break;
      default: break;
    }
  }

 private:
  static constexpr double O = 3 * kPi / 4;

  void piece(PieceKind kind, Point a, Point b, int16_t darken, uint16_t object) {
    if (kind != PieceKind::ring || ring_) out_.push_back({kind, a, b, darken, object});
  }
  void ringArc(double a, double b) { piece(PieceKind::ring, g_.at(a), g_.at(b), kDarkenRing, id_.ring); }
  void crustArc(double a, double b) { piece(PieceKind::crust, g_.at(a), g_.at(b), kDarkenCrust, id_.crust); }
  void face(Point a, int16_t darken) { piece(PieceKind::face, a, a, darken, id_.face); }
  void clampedRing() { ringArc((ns_ >= 0 && ns_ < L) ? L : ns_, ne_ > R ? R : ne_); }
  bool hiddenCrust() const { return (s_ >= L && e_ <= R) || (s_ >= kTwoPi + L && e_ <= kTwoPi + R); }

  void farSlice() {
    clampedRing();
    if (!hiddenCrust()) {
      double a = ns_, b = ne0_;
      if (a < L || a > R)
        b = L;
      else if (b > R || b == 0)
        a = R;
      crustArc(a, b);
    }
    if (e_ - s_ < kTwoPi) {
      face(g_.ps(), kDarkenFace);
      face(g_.pe(), kDarkenFace);
    }
    if (ns_ > ne0_ && ne0_ <= kPi / 4) crustArc(R, ne0_);
  }

  void nearSlice() {
    if (ns_ > ne_ && ns_ <= R && !(ns_ < L && ne_ <= L)) clampedRing();
    double a = ns_, b = ne0_;
    if (between(a, L, R)) a = R;
    if (between(b, L, R)) b = L;
    if (g_.full)
      piece(PieceKind::crust, g_.p180(), g_.at(b), kDarkenCrust, id_.crust);
    else
      crustArc(a, b);
  }

  void endFaceShowing() {
    if ((between(ns_, L, R) && ns_ > ne_) || (ne_ > L && ns_ > L && ns_ <= R) || within(ne0_, L, R))
      clampedRing();
    if (ne0_ > R || ne0_ < L) {
      double a = ns_;
      const double b = ne0_;
      if (a < R && (b > R || b == 0)) a = R;
      crustArc(a, b);
    }
    face(g_.pe(), kDarkenFace);
  }

  void startFaceShowing() {
    const bool outside = ns_ < L || ns_ > R;
    if (ne_ >= L) ringArc(outside ? L : ns_, ne_ > R ? R : ne_);
    if (outside) {
      double b = ne0_;
      if (ns_ < L && L < b) b = L;
      crustArc(ns_, b);
    }
    face(g_.ps(), kDarkenFace);
  }

  void bothPointsFirst() {
    ringArc(ns_ < L || ns_ > R ? L : ns_, ne_ > R || e_ >= kTwoPi ? R : ne_);
    if (e_ - s_ < kTwoPi) {
      face(g_.ps(), kDarkenFace);
      const bool shaded =
          between(e_, kPi / 2 + O, 3 * kPi / 2 + O) || between(e_, 5 * kPi / 2 + O, 7 * kPi / 2 + O);
      face(g_.pe(), shaded ? kDarkenFace : 0);
    }
    if (!hiddenCrust()) {
      double a = ns_, b = ne0_;
      if (between(norm(g_.e0 + kPi), L, kTwoPi) || between(ns_, kPi, R)) a = R;
      if (between(ne0_, L, R)) b = L;
      crustArc(a, b);
    }
    if (within(s_, 3 * kPi / 2 + O, kTwoPi + O) && within(e_, 3 * kPi + O, 7 * kPi / 2 + O))
      crustArc(ns_ < R && ne0_ > R ? R : ns_, ne0_);
  }

  void bothPointsLast() {
    Point q1, q2;
    crustEnds(g_, 5, O, q1, q2);
    if (between(s_, O, kPi / 2 + O) && between(e_, kTwoPi + O, 5 * kPi / 2 + O))
      piece(PieceKind::ring, g_.at(L), q2, kDarkenRing, id_.ring);
    if (between(s_, kPi / 2 + O, kPi + O) && within(e_, 5 * kPi / 2 + O, 3 * kPi + O))
      piece(PieceKind::ring, q1, g_.p180(), kDarkenRing, id_.ring);
    if (g_.full && within(s_, O, kPi + O))
      piece(PieceKind::crust, g_.p180(), q2, kDarkenCrust, id_.crust);
    else if (ns_ < L || ns_ > R)
      crustArc(ns_, between(norm(s_ + kPi), L, R) ? L : ne0_);
  }

  const SliceShape& g_;
  bool ring_;
  const Ids& id_;
  std::vector<Piece>& out_;
  const double s_ = g_.s, e_ = g_.e, ns_ = norm(s_), ne_ = norm(e_), ne0_ = norm(g_.e0);
  // The limits of the halves that show: the crust from R round through 0 to L, the hole's wall from L to R.
  const double L = g_.turn, R = g_.turn + kPi;
};

void obliquePieces(const SliceShape& g, int role, bool ring, const Ids& id, std::vector<Piece>& out) {
  ObliquePieces(g, ring, id, out).add(role);
}

// A painter call: one slice at one role.
struct SliceJob {
  double s = 0, e = 0;
  int position = 0;
  AbsoluteSeries series{0};
  int16_t group = 0;
  int role = 0;
};

struct PieFrame {
  int16_t cx = 0, cy = 0, rx = 0, ry = 0;
  bool shadow = false;
  int16_t broken = -1;
  bool draw = true;
};

int16_t explodeOf(const DataAccessor& acc, AbsoluteSeries series) {
  return saturate<int16_t>(dataRecordOf(acc, series).slice.nExplode);
}

Point detachment(const DataAccessor& acc, const SliceJob& job, const PieFrame& f) {
  if (job.series.id() < 0) return {0, 0};
  const int n = explodeOf(acc, job.series);
  if (n == 0 || std::abs(job.e - job.s - kTwoPi) <= 0.001) return {0, 0};
  double mid = (job.s + job.e) / 2;
  if (job.s > job.e) mid += kPi;
  return {static_cast<int32_t>(f.rx * n / 100.0 * std::cos(mid)),
          static_cast<int32_t>(f.ry * n / 100.0 * std::sin(mid))};
}

KxResult OutlinePieSlice(PieDrawing& d, const Rect& rect, const Point& from, const Point& to,
                         AbsoluteSeries series, int16_t group) {
  Graph& graph = *d.graph;
  if (!graph.riserOptions.bSeriesOutline) return E00_OK;
  // Only the first five series have an outline look.
  if (series.id() < 0 || series.id() >= kOutlineLooks) return E00_OK;
  SliceInfo slice{};
  KX_TRY(CalcSliceInfo(&slice, &rect, &from, &to, 100));
  vdSlice(d.env, &slice);
  uint16_t count = 0;
  Point* points = AllocSlicePoints(d.env, &slice, &count);
  if (!points) return E00_MEM_ERROR;
  ScopeExit freePoints([points] { freeBlock(points); });
  std::vector<Point16> outline(count);
  for (uint16_t i = 0; i < count; ++i) {
    Point p = points[i];
    dvPoint(d.env, &p);
    outline[i] = {saturate<int16_t>(p.x), saturate<int16_t>(p.y)};
  }
  AreaInst& noFill = graph.qualityInfo.arOutline;
  ScopedValue kind(noFill.color.kind, uint16_t{KX_COLOR_PLAIN});
  ScopedValue index(noFill.color.colorIndex, uint16_t{KX_COLOR_INDEX_NONE});
  const uint16_t object =
      d.env->callbacks.sliceOutline ? saturate<uint16_t>(KX_OBJ_SLICE_OUTLINE + series.id()) : kUndetected;
  const int16_t extra = series.id();
  return DrawPolygon(d.env, &noFill, &graph.qualityInfo.aQualityObject[series.id()].line, nullptr,
                     saturate<int16_t>(count), outline.data(), object, series.id(), group, &extra,
                     sizeof extra, 0);
}

// Paints one piece in the slice's colour, darkened for the time of the piece.
KxResult paintPiece(PieDrawing& d, const Piece& piece, AreaInst* area, LineInst* line, const Rect& box,
                    int16_t depth, int16_t inner, bool darken, int16_t series, int16_t group,
                    uint16_t extra) {
  DarkenSave save{};
  const bool shaded = darken && piece.darken != 0 && area;
  if (shaded) DarkenColor(d.graph, &area->color, piece.darken, &save);
  ScopeExit restore([&] {
    if (shaded) RestoreDarkenColors(d.graph, &area->color, &save);
  });
  switch (piece.kind) {
    case PieceKind::ring:
      return DrawSliceRing(d.env, area, line, &box, &piece.from, &piece.to, depth, inner, piece.object,
                           series, group, &extra, sizeof extra);
    case PieceKind::crust:
      return DrawSliceCrust(d.env, area, line, &box, &piece.from, &piece.to, depth, inner, piece.object,
                            series, group, &extra, sizeof extra);
    case PieceKind::face:
      return DrawSliceFace(d.env, area, line, &box, &piece.from, depth, inner, piece.object, series, group,
                           &extra, sizeof extra);
    case PieceKind::top:
      return DrawSlice(d.env, area, line, &box, &piece.from, &piece.to, inner, piece.object, series, group,
                       &extra, sizeof extra);
  }
  return E00_OK;
}

// Measuring: the sweep, the middle and the centre of the slice go into its label record.
void measureSlice(PieSliceLabel* records, const PieFrame& f, const SliceJob& job, Point offset) {
  if (!records) return;
  PieSliceLabel& r = records[job.position];
  r.fSweep = job.e - job.s;
  r.fMidAngle = job.s + (job.e - job.s) / 2;
  r.ptCentre = {saturate<int16_t>(f.cx + offset.x), saturate<int16_t>(f.cy + offset.y)};
}

// The object ids of the pieces; without item detection only the whole pie keeps its top and ring.
Ids sliceIds(const Graph& graph, bool whole) {
  if (graph.work.bNoItemDetect == 0) return {kPieTopId, kPieCrustId, kPieSideId, kPieRingId};
  return {whole ? kPieTopId : kUndetected, kUndetected, kUndetected, whole ? kPieRingId : kUndetected};
}

// The slice's looks: its data item's, with a scheme colour made RGB, or the shadow's.
void sliceLooks(Graph& graph, bool shadow, int16_t series, int16_t group, AreaInst*& area, LineInst*& line) {
  if (shadow) {
    area = &areaSlot(graph, AreaSlot::shadow);
    line = &lineSlot(graph, LineSlot::shadow);
    return;
  }
  area = GetQDRColor(&graph, series, group);
  line = GetQDRBorder(&graph, series, group);
  if (area) resolveSchemeColor(graph, area->color);
}

// Where the rim of an oblique pie turns out of sight, as the parametric angle of the shape: the point whose
// tangent on the device runs along the depth, up and to the right at 45 degrees. That is 3/4 of a half turn
// on a round pie and later on a wider one.
double obliqueTurn(DrawEnv* env, int16_t rx, int16_t ry) {
  const double width = std::abs(vdScaleWidth(env, rx)), height = std::abs(vdScaleHeight(env, ry));
  if (width == height || width == 0 || height == 0) return 3 * kPi / 4;
  return std::atan2(height, -width);
}

SliceShape shapeOf(const PieFrame& f, const SliceJob& job, Point offset, double turn) {
  SliceShape g;
  g.turn = turn;
  const bool whole = job.role == 6;
  g.s = job.s;
  g.e0 = job.e;
  g.e = job.s > job.e ? job.e + kTwoPi : job.e;
  g.rx = f.rx;
  g.ry = f.ry;
  g.m = whole ? Point{f.cx, f.cy} : Point{f.cx + offset.x, f.cy + offset.y};
  g.full = whole || std::abs(g.e - kTwoPi - g.s) < kHalfDegree;
  return g;
}

// The ring, crust and faces that show of a slice of a pie with depth, in painting order.
std::vector<Piece> depthPieces(const Graph& graph, const SliceShape& g, bool oblique, int role, bool ring,
                               const Ids& id) {
  std::vector<Piece> pieces;
  if (graph.look.pie.nPieDepth <= kDeepestUnpaintedDepth) return pieces;
  if (role == 6) {
    const Point a = oblique ? g.at(g.turn) : g.p0();
    const Point b = oblique ? g.at(g.turn - kPi) : g.p180();
    if (ring) pieces.push_back({PieceKind::ring, a, b, kDarkenRing, kPieRingId});
    pieces.push_back({PieceKind::crust, b, a, kDarkenCrust, id.crust});
  } else if (oblique) {
    obliquePieces(g, role, ring, id, pieces);
  } else {
    standardPieces(g, role, ring, id, pieces);
  }
  return pieces;
}

// The pie-bar's broken-out slice leaves its rim points, moved right, for the connector lines.
void keepBarAnchors(PieCursor& cursor, const SliceShape& g) {
  const Point ps = g.ps(), pe = g.pe();
  cursor.ptBarEnd = {saturate<int16_t>(pe.x + 50), saturate<int16_t>(pe.y)};
  cursor.ptBarStart = {saturate<int16_t>(ps.x + 50), saturate<int16_t>(ps.y)};
  cursor.bBarAnchors = 1;
}

// What the two views of a pie paint differently.
struct SliceView {
  bool oblique;
  double turn;      // where the rim turns out of sight, from which the hole's wall shows
  double thinnest;  // a slice as narrow or narrower shows its start face in place of its top
};

// Paints one slice at its role in the view: its depth pieces, then its top and outline.
KxResult paintSlice(PieDrawing& d, PieCursor& cursor, const PieFrame& f, const SliceJob& job,
                    const SliceView& view) {
  Graph& graph = *d.graph;
  DataAccessor& acc = *d.accessor;
  if (job.s == job.e) return E00_OK;
  ScopedValue colorBy(graph.look.colorBy.wColorByMode, ColorBy::series);
  ScopedValue memoColorBy(graph.work.itemLooks.colorBy, static_cast<uint16_t>(ColorBy::series));
  if (f.rx < 10 || f.ry < 10) return E00_OK;

  const uint16_t layout = graph.look.type.nRiserLayout;
  const bool ringLayout = layout == KX_LAYOUT_RING || layout == KX_LAYOUT_PROPORTIONAL_RING;
  const int16_t inner =
      ringLayout ? saturate<int16_t>(KX_SLICE_NO_HOLE - graph.look.pie.nRingHole) : int16_t{KX_SLICE_NO_HOLE};
  // The wall of the hole stands only where the top has a hole within its ring.
  const bool ring = hasHoleWithinRing(inner);
  const int16_t depth = saturate<int16_t>(graph.look.pie.nPieDepth * 4);
  const int16_t series = job.series.id();
  const uint16_t extra = static_cast<uint16_t>(series) | (view.oblique ? kObliqueBit : 0);
  const bool whole = job.role == 6;
  const Ids id = sliceIds(graph, whole);
  AreaInst* area = nullptr;
  LineInst* line = nullptr;
  sliceLooks(graph, f.shadow, series, job.group, area, line);

  const SliceShape g = shapeOf(f, job, detachment(acc, job, f), view.turn);
  const Rect box{g.m.x - f.rx, g.m.y + f.ry, g.m.x + f.rx, g.m.y - f.ry};
  if (isPieBar(graph) && job.position == f.broken) keepBarAnchors(cursor, g);
  if (job.series.id() >= 0 && dataRecordOf(acc, job.series).slice.bHideSlice) return E00_OK;

  auto paint = [&](const Piece& piece) {
    return paintPiece(d, piece, area, line, box, depth, inner, !f.shadow, series, job.group, extra);
  };
  const Piece thinFace{PieceKind::face, g.ps(), g.ps(), kDarkenFace, id.face};
  // Equal rim points are a full turn to the primitives: a sliver whose ends meet shows only its edge.
  if (!g.full && same(g.ps(), g.pe()) && g.e - g.s < kPi) return paint(thinFace);

  for (const Piece& piece : depthPieces(graph, g, view.oblique, job.role, ring, id)) {
    // Between equal points only a slice that is whole may run a full turn.
    if (piece.kind != PieceKind::face && same(piece.from, piece.to) && !g.full) continue;
    KX_TRY(paint(piece));
  }
  if (job.role == 4) return E00_OK;
  if (whole) {
    const Point p = g.p0();
    return paint({PieceKind::top, p, p, 0, kPieTopId});
  }
  if (g.e - g.s <= view.thinnest) return paint(thinFace);
  KX_TRY(paint({PieceKind::top, g.ps(), g.pe(), 0, id.top}));
  return OutlinePieSlice(d, box, g.ps(), g.pe(), job.series, job.group);
}

// The oblique view, whose depth runs up and to the right: its pieces keep to the halves of the rim that
// show, its extra word carries the view's bit, and a slice needs half a degree for a top.
KxResult PaintPieSliceOblique(PieDrawing& d, PieCursor& cursor, const PieFrame& f, const SliceJob& job) {
  return paintSlice(d, cursor, f, job, {true, obliqueTurn(d.env, f.rx, f.ry), kHalfDegree});
}

// One slice at one role: measured into its label record, or painted in the pie's view.
KxResult PaintPieSlice(PieDrawing& d, PieSliceLabel* records, PieCursor& cursor, const PieFrame& f,
                       const SliceJob& job) {
  if (!f.draw) {
    measureSlice(records, f, job, detachment(*d.accessor, job, f));
    return E00_OK;
  }
  if (d.graph->pieExtras.bObliqueDepth == 1) return PaintPieSliceOblique(d, cursor, f, job);
  return paintSlice(d, cursor, f, job, {false, 3 * kPi / 4, kQuarterDegree});
}

void SliceFractionsToAngles(const Graph& graph, std::vector<SliceSpan>& spans) {
  const double rot = kTwoPi * graph.look.pie.nPieStartAngle / 360;
  const bool forward = isPieBar(graph) || !graph.look.pie.bPieClockwise;
  for (SliceSpan& span : spans) {
    const double fs = span.start, fe = span.end;
    span = forward ? SliceSpan{kTwoPi * fs + rot, kTwoPi * fe + rot}
                   : SliceSpan{kTwoPi - kTwoPi * fe + rot, kTwoPi - kTwoPi * fs + rot};
  }
}

// The first slice that covers the angle; a slice of half the pie or more must hold it strictly.
int findCovering(const std::vector<SliceSpan>& spans, double a) {
  const double b = a + kTwoPi;
  auto covers = [](const SliceSpan& sp, double t) {
    const double lo = std::min(sp.start, sp.end), hi = std::max(sp.start, sp.end);
    return sp.end - sp.start >= kPi ? (t > lo && t < hi) : (t >= lo && t <= hi);
  };
  for (size_t i = 0; i < spans.size(); ++i)
    if (covers(spans[i], a) || covers(spans[i], b)) return static_cast<int>(i);
  return 0;
}

// The slice painted first: the one over the far point, 90 degrees, or 225 in the oblique view.
int FindBackSlice(const Graph& graph, const std::vector<SliceSpan>& spans) {
  return findCovering(spans, graph.pieExtras.bObliqueDepth == 1 ? 5 * kPi / 4 : kPi / 2);
}

// The slice painted last: the one over the near point, 270 degrees, or 45 in the oblique view.
int FindFrontSlice(const Graph& graph, const std::vector<SliceSpan>& spans) {
  return findCovering(spans, graph.pieExtras.bObliqueDepth == 1 ? kPi / 4 : 3 * kPi / 2);
}

// The colours, borders and (for the pie-bar) shapes that the slices of every series need.
Result bindSliceLooks(Graph& graph, const DataAccessor& acc) {
  const int groups = std::min(AccGroupsCount(acc), kMaxPies);
  const int absolute = AccSeriesCountAbs(acc);
  if (isPieBar(graph)) {
    KX_TRY(BindColors(graph, absolute + groups));
    KX_TRY(BindShapes(graph, groups));
  } else {
    KX_TRY(BindColors(graph, absolute));
  }
  return BindBorders(graph, 2 * absolute);
}

// The slices as cumulative fractions of the total, one for a pie without a total.
std::vector<SliceSpan> gatherSpans(DataAccessor& acc, PieCursor& cursor, int n, double total,
                                   const PieSliceLabel* records, const double* values, const int16_t* map) {
  std::vector<SliceSpan> spans;
  if (total <= 0) return {{0, 1}};
  spans.reserve(static_cast<size_t>(n));
  double previous = 0;
  for (int i = 0; i < n; ++i) {
    double end = 0;
    if (map) {
      // The members of the others slice stand behind it and are not slices of their own.
      if (records && records[i].nState == kSliceOthersMember) break;
      if (records && records[i].bOthers)
        end = 1.0;
      else
        StdcGetNext_PieMapped(acc, map[i], cursor.stack, &end, 0.0);
    } else {
      StdcGetNext_Pie(acc, cursor.stack, &end, values);
    }
    spans.push_back({previous, end});
    previous = end;
  }
  return spans;
}

// A pie without a total is one white ellipse in the look of series 0, which is put back afterwards.
KxResult paintEmptyPie(PieDrawing& d, PieSliceLabel* records, PieCursor& cursor, const PieFrame& frame,
                       int16_t group) {
  const SliceJob whole{0, kTwoPi, 0, AbsoluteSeries(0), group, 6};
  Graph& graph = *d.graph;
  AreaInst* first =
      graph.look.series.apSeriesArea.empty() ? nullptr : graph.look.series.apSeriesArea[0].get();
  if (!first) return PaintPieSlice(d, records, cursor, frame, whole);
  const AreaInst saved = *first;
  ScopeExit restore([&] { *first = saved; });
  first->color.kind = KX_COLOR_PLAIN;
  first->color.colorIndex = 0;
  first->color.red = first->color.green = first->color.blue = kFullChannel;
  first->pattern = 0;
  return PaintPieSlice(d, records, cursor, frame, whole);
}

// Back to front: the slice over the far point first, then those on either side towards the near point,
// which comes last. A slice over both points is painted first and last.
template <class Paint>
KxResult paintInOrder(const Graph& graph, const std::vector<SliceSpan>& spans, Paint paint) {
  const int count = static_cast<int>(spans.size());
  const bool oblique = graph.pieExtras.bObliqueDepth == 1;
  const int first = FindBackSlice(graph, spans), last = FindFrontSlice(graph, spans);
  auto nextOf = [count](int i) { return (i + 1) % count; };
  auto previousOf = [count](int i) { return (i + count - 1) % count; };
  KX_TRY(paint(first, first == last ? 4 : 0));
  const SliceSpan& firstSpan = spans[size_t(first)];
  if (graph.look.pie.bPieClockwise) {
    const double s = firstSpan.start;
    const bool side = oblique ? between(norm(s), kPi / 4, 5 * kPi / 4) : std::cos(s) > 0;
    if (first != last || side) {
      for (int i = nextOf(first); i != last; i = nextOf(i)) KX_TRY(paint(i, 3));
    }
    if (first != last || !side) {
      for (int i = previousOf(first); i != last; i = previousOf(i)) KX_TRY(paint(i, 2));
    }
  } else {
    const double e = firstSpan.end;
    if (first != last || std::cos(e) > 0) {
      for (int i = previousOf(first); i != last; i = previousOf(i)) KX_TRY(paint(i, 3));
    }
    if (first != last || std::cos(e) < 0) {
      for (int i = nextOf(first); i != last; i = nextOf(i)) KX_TRY(paint(i, 2));
    }
  }
  return paint(last, first == last ? 5 : 1);
}

}  // namespace

KxResult DrawPieSlices(PieDrawing& d, PieSliceLabel* records, VisibleGroup group, int16_t cx, int16_t cy,
                       int16_t rx, int16_t ry, PieCursor& cursor, bool shadow, const double* values,
                       int16_t broken, bool draw, const int16_t* map) {
  Graph& graph = *d.graph;
  DataAccessor& acc = *d.accessor;
  StdcRewind(cursor.stack);
  const double total = StdcGetTotal(cursor.stack);
  const int n = cursor.stack.end;
  if (n <= 0) return E00_OK;
  KX_TRY(bindSliceLooks(graph, acc));

  std::vector<SliceSpan> spans = gatherSpans(acc, cursor, n, total, records, values, map);
  if (spans.empty()) return E00_OK;
  const int16_t absGroup = AccGroupsCon2Abs(acc, group).id();
  SliceFractionsToAngles(graph, spans);

  const PieFrame frame{cx, cy, rx, ry, shadow, broken, draw};
  if (draw && !shadow)
    cursor.rcEllipse = {saturate<int16_t>(cx - rx), saturate<int16_t>(cy + ry), saturate<int16_t>(cx + rx),
                        saturate<int16_t>(cy - ry)};
  auto seriesAt = [&](int i) {
    return AccSeriesCon2Abs(acc, VisibleSeries(map ? std::max<int16_t>(map[i], 0) : i));
  };
  if (total <= 0) return paintEmptyPie(d, records, cursor, frame, absGroup);
  if (spans.size() == 1)
    return PaintPieSlice(d, records, cursor, frame, {0, kTwoPi, 0, seriesAt(0), absGroup, 6});
  return paintInOrder(graph, spans, [&](int i, int role) {
    return PaintPieSlice(d, records, cursor, frame,
                         {spans[size_t(i)].start, spans[size_t(i)].end, i, seriesAt(i), absGroup, role});
  });
}

}  // namespace kx
