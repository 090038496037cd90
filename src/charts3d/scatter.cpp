// The 3D scatter chart: every item at its own (x, y, z) in the cube, far points first, with drop lines to
// the walls, a line through each series and a flat marker with a label at each point.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "charts3d/auto_fit.h"
#include "charts3d/face_looks.h"
#include "charts3d/objects.h"
#include "charts3d/risers.h"
#include "charts3d/scene_stages.h"
#include "draw/cancellation.h"
#include "draw/label_placement.h"
#include "graph/slots.h"
#include "kxsdk/accessor.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/highlights.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr int kMaxScatterPoints = 32767;
constexpr size_t kLabelBytes = 255;
// The value that holds each coordinate of an item.
constexpr uint16_t kValueX = 1, kValueY = 2, kValueZ = 0;
// Value 3 holds an item's own text where the data format has one.
constexpr uint16_t kValueText = 3;
constexpr uint16_t kFormatWithText = 3;

struct AxisOf {
  AxisRecord Look::*axis;
  AxisDataRecord DLObj::*data;
  uint16_t value;
};

constexpr AxisOf kAxes[3] = {{&Look::axisX, &DLObj::dataX, kValueX},
                             {&Look::axisY1, &DLObj::dataY1, kValueY},
                             {&Look::axisZ, &DLObj::dataZ, kValueZ}};

// The coordinates of the item as "(x,y,z)" in the data-text formats of their axes; a value that cannot be
// read is left out with its comma.
void coordinateLabel(Graph& graph, DataAccessor& acc, std::span<char> label) {
  // Each formatted number has room for 256 bytes; the whole is cut to the label's size at the end.
  char joined[3 * 258 + 4] = "(";
  size_t used = 1;
  const uint32_t lcid = GetGraphLCID(&graph);
  for (int a = 0; a < 3; ++a) {
    double v = 0;
    if (AccQDItemAsReal(acc, &v, kAxes[a].value) != E00_OK) continue;
    AxisDataRecord& data = graph.dataLook.*kAxes[a].data;
    char number[257] = "";
    StdFormat(v, &data.fmtDataText, data.nDataTextFormat, number, lcid);
    number[256] = '\0';
    const size_t n = std::strlen(number);
    std::copy_n(number, n, joined + used);
    used += n;
    if (a < 2) joined[used++] = ',';
  }
  joined[used++] = ')';
  copyText(label, {joined, used});
}

void labelText(Graph& graph, DataAccessor& acc, std::span<char> label) {
  label[0] = '\0';
  const uint16_t show = graph.look.dataLabels.wDataTextShow;
  if ((show & kDataTextName) && GetDataFormatID(&graph) == kFormatWithText) {
    char text[1024] = "";
    if (AccQDItemAsString(acc, text, kValueText, GetGraphLCID(&graph)) != E00_OK) return;
    text[sizeof text - 1] = '\0';
    copyText(label, text);
  } else if (show & kDataTextValue) {
    coordinateLabel(graph, acc, label);
  }
}

}  // namespace

bool mapOnAxis(double v, const AxisRecord& axis, const AxisDataRecord& data, double scale, double& out) {
  if (data.bLogScale) v = std::log10(v);
  if (!(v >= axis.fScaleMin && v <= axis.fScaleMax)) return false;
  const double offset = v - axis.fScaleMin;
  // On a scale wider than a double holds, the offset is taken in halves, as the scale's length is.
  out = std::isfinite(offset) ? offset * scale : (v / 2 - axis.fScaleMin / 2) * scale * 2;
  return true;
}

Result Get3DScatterPoint(Graph& graph, DataAccessor& acc, int16_t series, int16_t group, Point3D& out) {
  if (AccSetCurNode(acc, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return kNoRiserObject;
  const CubeRecord& cube = *graph.work.pCube;
  double at[3] = {};
  for (int a = 0; a < 3; ++a) {
    double v = 0;
    if (AccQDItemAsReal(acc, &v, kAxes[a].value) != E00_OK) return kNoRiserObject;
    if (!mapOnAxis(v, graph.look.*kAxes[a].axis, graph.dataLook.*kAxes[a].data, cube.axisScale[a], at[a]))
      return E00_RANGE_ERROR;
  }
  // z runs from the back wall, where its minimum lies, toward the front.
  out = {saturate<int32_t>(at[0]), saturate<int32_t>(at[1]), saturate<int32_t>(cube.plotSize.z - at[2])};
  return E00_OK;
}

Point3D Center3DScatterMarker(const Graph& graph, const Point3D& point) {
  const Point3D& r = graph.work.pCube->riserSize;
  const auto centre = [](int32_t at, int32_t size) { return saturate<int32_t>(int64_t{at} + size / 2); };
  return {centre(point.x, r.x), centre(point.y, r.y), centre(point.z, r.z)};
}

Result Order3DScatterPoints(Graph& graph, DataAccessor& acc, Vector<RiserOrderEntry>& order) {
  Scatter3DLook& look = graph.look.scatter3D;
  look.szScatterCube = graph.look.view3D.szCube;
  const int n = AccSeriesCount(acc), m = AccGroupsCount(acc);
  int count = 0;
  Point3D point{};
  for (int s = 0; s < n && count < kMaxScatterPoints; ++s)
    for (int g = 0; g < m && count < kMaxScatterPoints; ++g)
      if (Get3DScatterPoint(graph, acc, int16_t(s), int16_t(g), point) == E00_OK) ++count;
  look.nScatterPoints = uint16_t(count);
  // The centres of an earlier drawing, or of the measuring pass, go first.
  graph.work.pScatterCentres = {};
  try {
    order.clear();
    order.reserve(size_t(count));
    graph.work.pScatterCentres.resize(size_t(count));
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
  const double divisor = Get3DDistanceDivisor(graph);
  int stored = 0;
  for (int s = 0; s < n && stored < count; ++s) {
    for (int g = 0; g < m && stored < count; ++g) {
      if (Get3DScatterPoint(graph, acc, int16_t(s), int16_t(g), point) != E00_OK) continue;
      graph.work.pScatterCentres[size_t(stored++)] = Center3DScatterMarker(graph, point);
      const uint32_t key = saturate<uint32_t>(Get3DEyeDistance(graph, point) / divisor);
      order.push_back({uint16_t(s), uint16_t(g), key});
    }
  }
  std::stable_sort(order.begin(), order.end(), [](const RiserOrderEntry& a, const RiserOrderEntry& b) {
    return Compare3DDistanceKeys(a, b) < 0;
  });
  return E00_OK;
}

namespace {

// A drop line from a point's marker centre to a wall: its start, its run and its object.
struct Drop {
  Point3D from, delta;
  uint16_t id;
};

// The three drop lines of the point whose marker centre is `c`, to the x = 0 wall, the floor and the back
// wall, in the order they are drawn; the scatter look's switches say which of them are.
std::array<Drop, 3> dropsOf(const Graph& graph, const Point3D& c) {
  const int32_t pz = graph.work.pCube->plotSize.z;
  return {{{{0, c.y, c.z}, {c.x, 0, 0}, KX_OBJ_SCATTER3D_DROP_LEFT},
           {{c.x, 0, c.z}, {0, c.y, 0}, KX_OBJ_SCATTER3D_DROP_FLOOR},
           {c, {0, 0, pz - c.z}, KX_OBJ_SCATTER3D_DROP_BACK}}};
}

}  // namespace

Result Draw3DScatterDropLines(DrawEnv& env, Graph& graph, DataAccessor& acc,
                              const Vector<RiserOrderEntry>& order) {
  const uint16_t* drop = graph.look.scatter3D.bScatterDrop;
  for (const RiserOrderEntry& e : order) {
    Point3D point{};
    const int16_t s = int16_t(e.series), g = int16_t(e.group);
    if (Get3DScatterPoint(graph, acc, s, g, point) != E00_OK) continue;
    const std::array<Drop, 3> drops = dropsOf(graph, Center3DScatterMarker(graph, point));
    for (int i = 0; i < 3; ++i) {
      if (!drop[i]) continue;
      LineSegment3D* line = Alloc3DLineSegment(drops[i].from, drops[i].delta, drops[i].id, s, g);
      if (!line) return E00_MEM_ERROR;
      KX_TRY(Draw3DLineSegment(env, graph, line));
    }
  }
  return E00_OK;
}

Result Draw3DScatterSeriesLines(DrawEnv& env, Graph& graph, DataAccessor& acc) {
  const int n = AccSeriesCount(acc), m = AccGroupsCount(acc);
  const LineInst* line = nullptr;
  if (const int16_t slot = GetObjLineAttr(KX_OBJ_SCATTER3D_LINE); slot >= 0)
    line = findLineSlot(graph.look, LineSlot(slot));
  const bool measuring = IsAutoFitMeasuring(graph);
  Vector<Point16> points;
  points.reserve(size_t(std::min(m, int(INT16_MAX))));
  for (int s = 0; s < n; ++s) {
    points.clear();
    for (int g = 0; g < m && points.size() < size_t(INT16_MAX); ++g) {
      Point3D point{};
      if (Get3DScatterPoint(graph, acc, int16_t(s), int16_t(g), point) != E00_OK) continue;
      points.push_back(screenPointOf(graph, Center3DScatterMarker(graph, point)));
    }
    if (!measuring)
      DrawPolyline(&env, nullptr, line, nullptr, int16_t(points.size()), points.data(), KX_OBJ_SCATTER3D_LINE,
                   int16_t(s), -3, nullptr, 0);
  }
  return E00_OK;
}

Rect Get3DObjectScreenBounds(Graph& graph, Object3D* object) {
  Rect r{32767, -32768, -32768, 32767};
  Transform3DObject(graph, *object);
  for (uint16_t i = 0; i < object->nVertices; ++i) {
    const Point16 p = projectedPoint(graph, object->pView[i]);
    widenScreenBox(r, p.x, p.y);
  }
  return r;
}

void Size3DScatterLabel(DrawEnv& env, Graph& graph, FontInst& font, const char* text, Box& box) {
  const bool fit = graph.look.dataLabels.bFitTextToBox != 0;
  if (font.size <= 0 || fit) font.size = dvScaleHeight(&env, 48);
  const char* labels[] = {text, nullptr};
  int16_t w = 0, h = 0;
  GetLabelDimensions(&env, labels, &font, &w, &h);
  const int32_t pad = saturate<int32_t>(w * 0.08);
  int32_t height = h + pad / 2;
  if (fit) {
    // The font takes the marker's height; a text that measures no height keeps its size.
    if (height > 0) {
      font.size = truncate16(double(font.size) / height * (int32_t(box.top) - box.bottom + 1));
      w = h = 0;
      GetLabelDimensions(&env, labels, &font, &w, &h);
    }
  } else {
    const int32_t mid = (int32_t(box.top) + box.bottom) / 2;
    const auto halfHeight = height / 2;
    box.top = truncate16(mid + halfHeight);
    box.bottom = truncate16(mid - halfHeight);
  }
  box.right = truncate16(int32_t(box.left) + w + pad);
}

namespace {

// The marker box of the point whose 3D object is `object`, about the middle of the object's projection and
// as large as the marker size of its series.
Box scatterMarkerBox(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D* object) {
  const Rect bounds = Get3DObjectScreenBounds(graph, object);
  const int16_t width = truncate16(std::abs(int32_t(bounds.right) - bounds.left));
  const int16_t height = truncate16(std::abs(int32_t(bounds.top) - bounds.bottom));
  const int32_t cx = bounds.left + width / 2, cy = bounds.top - height / 2;
  const AbsoluteSeries absSeries = AccSeriesCon2Abs(acc, VisibleSeries(object->nSeries));
  const int16_t size = GetQDRMarkerSize(&graph, uint16_t(absSeries.id()), &acc);
  const int32_t mx = saturate<int32_t>(size * GetDeviceAspect(&env));
  return {truncate16(cx - mx), truncate16(cy + size), truncate16(cx + mx), truncate16(cy - size)};
}

// Whether a label's band holds ink: it has width and height.
bool inks(const Box& band) { return band.left < band.right && band.bottom < band.top; }

}  // namespace

void ScatterMarks::add(const DrawEnv& env, const Box& marker, size_t point) {
  const Box band = ShownLabels::markBand(&env, marker);
  widest_ = std::max(widest_, int32_t{band.right} - band.left);
  marks_.push_back({band, point});
}

void ScatterMarks::sort() {
  std::ranges::sort(marks_, [](const Mark& a, const Mark& b) { return a.band.left < b.band.left; });
}

void ScatterMarks::addDrop(Point from, Point to, int32_t halfWidth) {
  drops_.push_back({from, to, halfWidth});
}

bool ScatterMarks::struck(const DrawEnv& env, const Box& band) const {
  return strokesStrike(&env, drops_, band);
}

bool ScatterMarks::covers(const Box& band, size_t point) const {
  // The marks that start no further left than the widest reaches back from the band's left edge and
  // before its right edge are those it may cover.
  const auto from = std::ranges::lower_bound(marks_, int32_t{band.left} - widest_, {},
                                             [](const Mark& m) { return int32_t{m.band.left}; });
  for (auto m = from; m != marks_.end() && m->band.left < band.right; ++m)
    if (m->point != point && labelsCover(band, m->band)) return true;
  return false;
}

Result Draw3DScatterMarker(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D* object, const char* text,
                           uint16_t shape, const ScatterLabelRoom& room) {
  const int16_t series = object->nSeries, group = object->nGroup;
  const AbsoluteSeries absSeries = AccSeriesCon2Abs(acc, VisibleSeries(series));
  const AbsoluteGroup absGroup = AccGroupsCon2Abs(acc, VisibleGroup(group));
  const Box marker = scatterMarkerBox(env, graph, acc, object);

  object->nObjectID = KX_OBJ_SCATTER3D_MARKER;
  const CubeRecord& cube = *graph.work.pCube;
  const double origin = cube.axisScale[1] != 0 ? object->ptOrigin.y / cube.axisScale[1] : 0;
  // Without a fill of its own the marker takes the default marker look.
  uint16_t id = KX_OBJ_SCATTER3D_MARKER;
  AreaInst* fill = nullptr;
  LineInst* unusedLine = nullptr;
  if (Choose3DFaceLooks(graph, &acc, *object, KX_OBJ_SCATTER3D_MARKER, series, group, 1, id, fill, unusedLine,
                        0, origin) != E00_OK)
    fill = nullptr;
  LineInst* border = GetQDRBorder(&graph, absSeries.id(), absGroup.id());
  if (!IsAutoFitMeasuring(graph)) {
    const uint16_t extra = uint16_t(series);
    DrawMarker(&env, &graph, nullptr, shape, fill, border, &marker, KX_OBJ_SCATTER3D_MARKER, absSeries.id(),
               absGroup.id(), &extra, sizeof extra);
  }
  if (graph.look.dataLabels.wDataTextShow == 0 || !text[0] || IsAutoFitMeasuring(graph)) return E00_OK;

  FontInst& dataFont = graph.look.fonts.fntDataText;
  FontInst* font = FixupIfLabelWasHilited(&graph, KX_OBJ_DATA3D_LABEL, series, -4, &dataFont);
  font = FixupIfLabelWasHilited(&graph, KX_OBJ_DATA3D_LABEL, series, group, font);
  Box box{marker.right, marker.top, marker.right, marker.bottom};
  Size3DScatterLabel(env, graph, *font, text, box);
  box.left = truncate16(box.left + 150);
  box.right = truncate16(box.right + 150);
  const ScopedValue centred(dataFont.hAlign, uint16_t(KX_TEXT_CENTER));
  const bool moved =
      FixupIfLabelWasMoved(&graph, KX_OBJ_DATA3D_LABEL, series, group, &box, &dataFont, &env, text);
  // The label of a point close to one labelled before gives way, as the labels of 2D points do, and so does
  // one within a pixel of a wall's label or of a point's label, whose ink the raster devices would round onto
  // one row ("Addis Ababa" inked a pixel into "Lhasa" above it at 600 by 800); one the user moved stands
  // where it was put. On the line of a wall's label it keeps a space of its font from it, where "Kathmandu"
  // two pixels from the right wall's "0" at 320 by 240 read "Kathmandu0". It gives way too where it would
  // cover another point's marker, or stand within the clearance a marker keeps, down to the tails of its
  // text: on a point drawn before it the label would hide the marker, and a nearer point's marker, drawn
  // after it, would hide the label, as a blue square did the "0.3" of an orange point's "0.38". So it does
  // where a drop line, drawn before every label, runs through its ink or less than a pixel off it: La Paz's
  // line to the floor ran through the "t" of "Quito" at 320 by 240. A band of no width or height inks
  // nothing and meets no marker or line.
  const Box band =
      ShownLabels::inkedFrom(&env, box, text, font->size, ShownLabels::Held::low, ShownLabels::Held::middle);
  const ShownLabels* walls = room.walls;
  const Box inked = withTails(band, text, font->size);
  const bool crowded =
      room.shown.coversWithClearance(&env, band) ||
      (walls && (walls->covers(ShownLabels::withClearance(&env, band)) ||
                 walls->crowdsOnLine(band, scaleLabelGap(&env, font->size, false)))) ||
      (inks(band) && (room.marks.covers(inked, room.point) || room.marks.struck(env, inked)));
  if (!moved && crowded) return E00_OK;
  room.shown.keep(band);
  DrawLabel(&env, font, &box, text, KX_OBJ_DATA3D_LABEL, series, group, nullptr, 0);
  return E00_OK;
}

Result FindScatterMarks(DrawEnv& env, Graph& graph, DataAccessor& acc, const Vector<RiserOrderEntry>& order,
                        ScatterMarks& marks) {
  const Point3D riser = graph.work.pCube->riserSize;
  const uint16_t* drop = graph.look.scatter3D.bScatterDrop;
  try {
    for (size_t i = 0; i < order.size(); ++i) {
      const int16_t s = int16_t(order[i].series), g = int16_t(order[i].group);
      Point3D point{};
      if (Get3DScatterPoint(graph, acc, s, g, point) != E00_OK) continue;
      Object3D* object = Build3DObject(graph, kCuboctahedronShape, point, riser, s, g, KX_OBJ_RISER3D_FACE);
      if (!object) return E00_MEM_ERROR;
      const ScopeExit freed([object] { Free3DObject(object); });
      marks.add(env, scatterMarkerBox(env, graph, acc, object), i);
      const std::array<Drop, 3> drops = dropsOf(graph, Center3DScatterMarker(graph, point));
      for (int d = 0; d < 3; ++d) {
        const int slot = GetObjLineAttr(drops[size_t(d)].id);
        const LineInst* line = slot >= 0 ? &lineSlot(graph, static_cast<LineSlot>(slot)) : nullptr;
        if (!drop[d] || (line && line->color.colorIndex == KX_COLOR_INDEX_NONE)) continue;
        Point3D end{};
        Add3DVector(end, drops[size_t(d)].from, drops[size_t(d)].delta);
        const Point16 a = screenPointOf(graph, drops[size_t(d)].from), b = screenPointOf(graph, end);
        marks.addDrop({a.x, a.y}, {b.x, b.y}, line ? line->width / 2 : 0);
      }
    }
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
  marks.sort();
  return E00_OK;
}

Result Draw3DScatterMarkers(DrawEnv& env, Graph& graph, DataAccessor& acc,
                            const Vector<RiserOrderEntry>& order, const ShownLabels* walls) {
  const Point3D riser = graph.work.pCube->riserSize;
  ShownLabels shown;
  ScatterMarks marks;
  if (graph.look.dataLabels.wDataTextShow != 0 && !IsAutoFitMeasuring(graph))
    KX_TRY(FindScatterMarks(env, graph, acc, order, marks));
  for (size_t i = 0; i < order.size(); ++i) {
    KX_TRY(checkCancelled(env));
    const RiserOrderEntry& e = order[i];
    const int16_t s = int16_t(e.series), g = int16_t(e.group);
    Point3D point{};
    if (Get3DScatterPoint(graph, acc, s, g, point) != E00_OK) continue;
    char text[kLabelBytes + 1] = "";
    labelText(graph, acc, text);
    const uint16_t shape = graph.look.risers.bOneMarkerShape
                               ? graph.look.scatter3D.nCommonShape3D
                               : GetQDRShape(&graph, AccSeriesCon2Abs(acc, VisibleSeries(s)).id(), g);
    Object3D* marker = Build3DObject(graph, kCuboctahedronShape, point, riser, s, g, KX_OBJ_RISER3D_FACE);
    if (!marker) return E00_MEM_ERROR;
    Draw3DScatterMarker(env, graph, acc, marker, text, shape, {shown, walls, marks, i});
    Free3DObject(marker);
  }
  return E00_OK;
}

Result Draw3DScatter(DrawEnv& env, Graph& graph, DataAccessor& acc, const ShownLabels* walls) {
  CubeRecord& cube = *graph.work.pCube;
  for (int a = 0; a < 3; ++a) {
    const int32_t size = a == 0 ? cube.plotSize.x : a == 1 ? cube.plotSize.y : cube.plotSize.z;
    cube.axisScale[a] = axisScaleOf(size, graph.look.*kAxes[a].axis);
  }
  const ScopeExit askForAll([&] { graph.anodeMaster.wUpdateMask3D = 0xFFFF; });
  Vector<RiserOrderEntry> order;
  KX_TRY(Order3DScatterPoints(graph, acc, order));
  const Scatter3DLook& look = graph.look.scatter3D;
  if (look.bScatterDrop[0] || look.bScatterDrop[1] || look.bScatterDrop[2]) {
    if (const Result dropped = Draw3DScatterDropLines(env, graph, acc, order)) return dropped;
  }
  if (look.bScatterLine) Draw3DScatterSeriesLines(env, graph, acc);
  return Draw3DScatterMarkers(env, graph, acc, order, walls);
}

}  // namespace kx
