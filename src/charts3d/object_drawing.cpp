// Painting a 3D object: which faces face the eye, the looks and detection identity of each, its shading by
// the shape's brightness table or by a light, and the grid lines that the wall grid cut out of it.
#include <algorithm>
#include <cmath>

#include "axes/axis_position.h"
#include "charts3d/auto_fit.h"
#include "charts3d/cube_record.h"
#include "charts3d/face_looks.h"
#include "charts3d/line_counter.h"
#include "charts3d/objects.h"
#include "charts3d/transform.h"
#include "graph/highlights/highlights.h"
#include "graph/instances.h"
#include "graph/presets.h"
#include "kxsdk/attributes.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph.h"
#include "kxsdk/highlights.h"
#include "kxsdk/instances.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr Result kUnknownLooks = 2;
constexpr uint16_t kUndetected = KX_OBJ_NONE;  // an id that detection does not record
// The 3D objects that have look slots: the first 3D object to the funnel's inside.
constexpr uint16_t kFirstObjectId = KX_OBJ_AXIS3D_Z_LABEL_LOOK, kLastObjectId = KX_OBJ_FUNNEL_INSIDE;
constexpr uint16_t kLastRiserFaceId = KX_OBJ_RISER3D_FACE_LAST;
constexpr int32_t kFullIntensity = 256;
// The bottom of a box riser is always shaded, so that a negative bar has a dark cap.
constexpr uint16_t kShadedRiserFace = KX_OBJ_RISER3D_FACE + 5;

// Area and line slots of the ids 512 to 569; -1 for none.
struct SlotPair {
  int8_t area, line;
};
constexpr SlotPair kObjectSlots[kLastObjectId - kFirstObjectId + 1] = {
    {-1, -1}, {-1, -1}, {18, 15}, {-1, -1}, {-1, -1}, {19, 15}, {-1, -1}, {30, 15},  // 512 to 519
    {-1, 16}, {9, 29},  {10, 29}, {11, 29}, {-1, 22}, {-1, 5},  {-1, 24}, {-1, 17},  // 520 to 527
    {12, 29}, {13, 29}, {14, 29}, {-1, -1}, {-1, -1}, {20, 15}, {-1, -1}, {-1, -1},  // 528 to 535
    {21, 15}, {15, 29}, {16, 29}, {17, 29}, {-1, 17}, {-1, 17}, {-1, 17}, {-1, 17},  // 536 to 543
    {-1, 17}, {-1, 17}, {-1, 17}, {-1, 17}, {-1, 17}, {-1, 18}, {-1, 19}, {-1, 20},  // 544 to 551
    {-1, -1}, {-1, -1}, {24, 15}, {-1, -1}, {-1, -1}, {25, 15}, {-1, -1}, {-1, -1},  // 552 to 559
    {26, 15}, {-1, -1}, {-1, -1}, {27, 15}, {-1, 34}, {-1, 36}, {-1, 37}, {-1, 38},  // 560 to 567
    {-1, 17}, {27, 15},                                                              // 568, 569
};

const SlotPair* slotsOf(int id) {
  return id >= kFirstObjectId && id <= kLastObjectId ? &kObjectSlots[id - kFirstObjectId] : nullptr;
}

bool isRiserId(uint16_t id) {
  return id == KX_OBJ_SCATTER3D_MARKER || id == KX_OBJ_RISER3D || id == KX_OBJ_RISER3D_ROUND ||
         (id >= KX_OBJ_RISER3D_FACE && id <= KX_OBJ_RISER3D_FACE_LAST);
}

// Percent of full colour by face, in build order.
constexpr int8_t kBoxBrightness[] = {80, 60, 100, 50, 60, 0};
constexpr int8_t kCutCornerBrightness[] = {87, 50, 50, 62, 75, 100, 50};
constexpr int8_t kPyramidBrightness[] = {100, 50, 37, 50, 75};
constexpr int8_t kOctagonBrightness[] = {87, 75, 62, 50, 37, 50, 62, 75, 100, 37};
constexpr int8_t kCuboctahedronBrightness[] = {87, 62, 37, 62, 100, 37, 62, 75, 50, 37, 50, 62, 37, 37};

std::span<const int8_t> brightnessTable(uint16_t shape) {
  switch (shape) {
    case kBoxShape: return kBoxBrightness;
    case kCutCornerShape: return kCutCornerBrightness;
    case kPyramidShape: return kPyramidBrightness;
    case kOctagonShape: return kOctagonBrightness;
    case kCuboctahedronShape: return kCuboctahedronBrightness;
    default: return {};
  }
}

// The colour index of a band: the bin of v over lo..hi in the graph's number of colour levels.
int bandOf(const Graph& graph, double v, double lo, double hi) {
  int16_t bin = 0;
  AssignToGroup(v, lo, hi, graph.look.colorBy.nColorLevels, &bin);
  return bin;
}

// What one drawing of an object works out once for all its faces.
struct ObjectScene {
  uint16_t colorBy;
  AreaInst* highlightFill;
};

// The lines of the data that a cell's shown series and group stand for: borders, colours and highlights are
// kept by them. Without an accessor the indexes are taken as those lines.
struct DataLines {
  int16_t series, group;
};
DataLines dataLinesOf(const DataAccessor* acc, int16_t series, int16_t group) {
  if (!acc) return {series, group};
  return {AccSeriesCon2Abs(*acc, VisibleSeries(series)).id(),
          AccGroupsCon2Abs(*acc, VisibleGroup(group)).id()};
}

// The colour-by mode in force. The riser matrix colours stacks by page for as long as it draws them, so the
// scene's answer is worked out again whenever the look's mode is not the one it came from.
uint16_t colorByModeOf(Graph& graph, const DataAccessor* acc) {
  const int seriesCount = acc ? AccSeriesCount(*acc) : 0;
  CubeRecord* cube = graph.work.pCube.get();
  if (!cube || !cube->counts.ready) return GetColorByMode(graph.look, graph.dataLook, seriesCount);
  CubeRecord::SceneCounts& counts = cube->counts;
  if (counts.storedColorBy != graph.look.colorBy.wColorByMode) {
    counts.storedColorBy = graph.look.colorBy.wColorByMode;
    counts.colorByMode = GetColorByMode(graph.look, graph.dataLook, seriesCount);
  }
  return counts.colorByMode;
}

ObjectScene sceneOf(Graph& graph, const DataAccessor* acc, const Object3D& object) {
  ObjectScene scene{colorByModeOf(graph, acc), nullptr};
  if (GetHighLightCount(&graph) > 0) {
    const DataLines at = dataLinesOf(acc, object.nSeries, object.nGroup);
    const HiLiteItem* h =
        findItemOverride(graph, at.series, at.group, KX_HILITE_AREA, [](int16_t id) { return id >= 0; });
    if (h && h->pArea) scene.highlightFill = h->pArea.get();
  }
  return scene;
}

// Choose3DFaceLooks with the per-object answers already worked out.
Result chooseLooks(Graph& graph, DataAccessor* acc, Object3D& object, const ObjectScene& scene,
                   uint16_t objectId, int16_t series, int16_t group, int32_t intensity, uint16_t& id,
                   AreaInst*& fill, LineInst*& line, uint16_t face, double value) {
  id = objectId;
  line = nullptr;
  if (const int slot = GetObjLineAttr(id); slot >= 0) line = &lineSlot(graph, static_cast<LineSlot>(slot));
  AreaInst* own = nullptr;
  Result answer = E00_OK;
  uint16_t faceIndex = face;
  if (isRiserId(id)) {
    const DataLines at = dataLinesOf(acc, series, group);
    line = GetQDRBorder(&graph, at.series, at.group);
    const CubeRecord* cube = graph.work.pCube.get();
    const auto positionBand = [&](int32_t Point3D::*axis) {
      return cube ? bandOf(graph, object.ptOrigin.*axis, 0, cube->plotSize.*axis) : 0;
    };
    int index = 0;
    switch (static_cast<ColorBy>(scene.colorBy)) {
      case ColorBy::oneColor: break;
      case ColorBy::series: index = at.series; break;
      case ColorBy::group: index = at.group; break;
      case ColorBy::faceTilt: index = bandOf(graph, intensity, 0, kFullIntensity); break;
      case ColorBy::value:
        index = bandOf(graph, value, graph.dataLook.dataY1.fRawMin, graph.dataLook.dataY1.fRawMax);
        break;
      case ColorBy::xPosition: index = positionBand(&Point3D::x); break;
      case ColorBy::yPosition: index = positionBand(&Point3D::y); break;
      case ColorBy::zPosition: index = positionBand(&Point3D::z); break;
      case ColorBy::page: index = object.nColorIndex; break;
      default: break;  // an unknown mode takes the first colour
    }
    VarArray<AreaPtr>& colors = graph.look.series.apSeriesArea;
    if (!colors.empty()) own = colors[std::clamp<size_t>(std::max(index, 0), 0, colors.size() - 1)].get();
  } else {
    switch (id) {
      case KX_OBJ_WALL3D_FLOOR:
        faceIndex = face % 3;
        own = &areaSlot(graph, AreaSlot::floor);
        break;
      case KX_OBJ_WALL3D_LEFT:
      case KX_OBJ_WALL3D_BACK: {
        faceIndex = face % 3;
        const uint16_t last = id == KX_OBJ_WALL3D_LEFT ? KX_OBJ_WALL3D_LEFT_LAST : KX_OBJ_WALL3D_BACK_LAST;
        const int slot =
            graph.look.view3D.bOneWallLook ? static_cast<int>(AreaSlot::floor) : GetObjAreaAttr(last);
        own = &areaSlot(graph, static_cast<AreaSlot>(slot));
        break;
      }
      case KX_OBJ_AXIS3D_Y_RIGHT_TITLE_BOX:
      case KX_OBJ_FUNNEL_INSIDE: own = &areaSlot(graph, static_cast<AreaSlot>(GetObjAreaAttr(id))); break;
      default: answer = kUnknownLooks;
    }
  }
  if (scene.highlightFill)
    fill = scene.highlightFill;
  else if (own)
    fill = own;
  if (id != KX_OBJ_RISER3D_ROUND) {
    if (!Is3DItemDetectable(graph, acc, series, group))
      id = kUndetected;
    else
      id = static_cast<uint16_t>(id + faceIndex);
    // Past the last face id lie the grid lines and the axis labels.
    if (objectId >= KX_OBJ_RISER3D_FACE && objectId <= kLastRiserFaceId && id != kUndetected)
      id = std::min(id, kLastRiserFaceId);
  }
  return answer;
}

bool Is3DFaceShaded(Graph& graph, const DataAccessor& acc, AreaInst& fill, uint16_t objectId, int16_t series,
                    int16_t group) {
  if (fill.color.colorIndex == KX_COLOR_INDEX_NONE) {
    fill.color.shadeState = 1;
    return false;
  }
  switch (Categorize3DObject(objectId)) {
    case 1: return true;
    case 2:
      return graph.look.view3D.bShadeRisers3D && Get3DItemShape(graph, &acc, series, group) != kFlatQuadShape;
    default: return false;
  }
}

// The brightness of a revolved face under the fixed light, 58 to 100.
int Compute3DFaceLight(const Object3D& object, uint16_t face) {
  const auto corners = object.corners(face);
  Point3D p[3];
  int taken = 0;
  const int n = static_cast<int>(corners.size());
  for (int k = 0; k < n && taken < 3; ++k) {
    const Point3D& v = object.pView[corners[object.bInverted ? k : n - 1 - k]];
    if (taken > 0 && samePoint(v, p[taken - 1])) continue;
    p[taken++] = v;
  }
  if (taken < 3) return 100;
  // In doubles: the products of 32-bit differences do not fit 32 bits.
  const double a[3] = {double(p[1].x) - p[0].x, double(p[1].y) - p[0].y, double(p[1].z) - p[0].z};
  const double b[3] = {double(p[2].x) - p[0].x, double(p[2].y) - p[0].y, double(p[2].z) - p[0].z};
  double normal[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  if (const double length = Get3DRealVectorLength(normal); length > 0)
    for (double& c : normal) c /= length;
  double d = normal[0] * 1.3 + normal[1] * 2.0 + normal[2] * -4.0;
  if (d < 0) d = 0.0005;
  d = std::clamp(1.5 * d, 0.0, 1.0);
  d *= d;
  // 0.58 is not exact in binary; the floor is meant to be 58 percent.
  constexpr double kLeastLight = 0.58, kSlack = 1e-9;
  return static_cast<int>(100 * std::max(d, kLeastLight) + kSlack);
}

void Shade3DFace(Graph& graph, const DataAccessor& acc, const Object3D& object, uint16_t id, int16_t series,
                 int16_t group, uint16_t face, AreaInst& fill, DarkenSave& save) {
  const bool wall = Categorize3DObject(object.nObjectID) == 1;
  const uint16_t shape = wall ? uint16_t{kBoxShape} : Get3DItemShape(graph, &acc, series, group);
  int brightness = 100;
  if (const auto table = brightnessTable(shape); face < table.size())
    brightness = int{table[face]};  // a signed percent
  else if (shape == kRevolvedBarShape || shape == kRevolvedFloatShape)
    brightness = Compute3DFaceLight(object, face);
  DarkenColor(&graph, &fill.color, static_cast<int16_t>(100 - brightness), &save);
  if (!wall) return;
  // The looks of the wall faces keep the shaded colour for the host to read.
  if (const int slot = GetObjAreaAttr(id); slot >= 0) {
    ColorInst& shown = areaSlot(graph, static_cast<AreaSlot>(slot)).color;
    shown.shadeState = fill.color.shadeState;
    shown.colorIndex = fill.color.colorIndex;
    shown.red = fill.color.red, shown.green = fill.color.green, shown.blue = fill.color.blue;
  }
}

// Gives the fill back the colours it had before Shade3DFace.
void Unshade3DFace(Graph& graph, AreaInst& fill, DarkenSave& save) {
  RestoreDarkenColors(&graph, &fill.color, &save);
}

void Choose3DGridLineLook(Graph& graph, const DataAccessor* acc, int16_t series, int16_t group, uint16_t& id,
                          LineInst*& line) {
  line = nullptr;
  if (GetHighLightCount(&graph) > 0) {
    // Highlights are kept by the lines of the data, as the faces' own are.
    const DataLines at = dataLinesOf(acc, series, group);
    const HiLiteItem* h = findItemOverride(graph, at.series, at.group, KX_HILITE_LINE,
                                           [](int16_t object) { return object >= 0; });
    if (h && h->pLine) line = h->pLine.get();
  }
  if (!line)
    if (const int slot = GetObjLineAttr(id); slot >= 0) line = &lineSlot(graph, static_cast<LineSlot>(slot));
  if (!Is3DItemDetectable(graph, acc, series, group)) id = kUndetected;
}

// The projected vertex, each worked out once per drawing.
const Point16& screenOf(Graph& graph, Object3D& object, uint16_t vertex) {
  if (!object.projected[vertex]) {
    object.screen[vertex] = projectedPoint(graph, object.pView[vertex]);
    object.projected[vertex] = 1;
  }
  return object.screen[vertex];
}

// The outline a face is drawn with: its own line, or the seam in its own colour. Cairo and the SVG's
// renderers smooth the edges of each face on its own, so two faces that meet (a riser's top and its walls,
// the pieces of a ribbon or an area, the wall slabs) would let what lies behind show through a light line
// between them. The bitmap fills faces edge to edge; there only a surface's patches and sides take the seam.
const LineInst* faceOutline(const DrawEnv& env, const Object3D& o, const AreaInst* fill, const LineInst* line,
                            LineInst& seam) {
  const bool smoothsEachFace = env.kind == DeviceKind::cairo || env.kind == DeviceKind::vector;
  return smoothsEachFace || o.bTwoSided || o.bMeetsEdgeToEdge ? seamClosingOutline(fill, line, seam) : line;
}

// A riser on a logarithmic or clipped value axis keeps within the cube.
void Clamp3DRiserHeight(const Graph& graph, Object3D& object) {
  for (uint16_t v = 0; v < object.nVertices; ++v) {
    Point3D& model = object.pModel[v];
    const int64_t height = int64_t{object.ptOrigin.y} + model.y;
    model.y = saturate<int32_t>(Clamp3DHeight(graph, height) - object.ptOrigin.y);
  }
}

Result drawGridLines(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D& object, Face3D& face) {
  Result last = E00_OK;
  uint16_t k = 0;
  for (const GridLine3D& g : face.pGridLines) {
    const uint16_t number = Next3DLineNumber();
    uint16_t id = g.objectId;
    LineInst* line = nullptr;
    Choose3DGridLineLook(graph, &acc, object.nSeries, object.nGroup, id, line);
    line = FixupIfLineWasHilited(&graph, static_cast<int16_t>(id), static_cast<int16_t>(number),
                                 static_cast<int16_t>(k), line);
    last = DrawLine(&env, line, g.screenFrom.x, g.screenFrom.y, g.screenTo.x, g.screenTo.y, id,
                    static_cast<int16_t>(number), static_cast<int16_t>(k), nullptr, 0);
    ++k;
    if (last != E00_OK) break;
  }
  return last;
}

}  // namespace

const LineInst* seamClosingOutline(const AreaInst* fill, const LineInst* line, LineInst& seam) {
  if (!fill || isVisible(line) || !isVisible(fill) || fill->color.kind != KX_COLOR_PLAIN ||
      fill->pattern != 0 || fill->color.opacity < KX_OPAQUE_ALPHA)
    return line;
  seam.color = fill->color;
  seam.width = 1;
  return &seam;
}

Result Choose3DFaceLooks(Graph& graph, DataAccessor* acc, Object3D& object, uint16_t objectId, int16_t series,
                         int16_t group, int32_t intensity, uint16_t& id, AreaInst*& fill, LineInst*& line,
                         uint16_t face, double value) {
  const ObjectScene scene = sceneOf(graph, acc, object);
  return chooseLooks(graph, acc, object, scene, objectId, series, group, intensity, id, fill, line, face,
                     value);
}

bool Is3DItemDetectable(const Graph& graph, const DataAccessor* acc, int16_t series, int16_t group) {
  if (!acc) return true;
  const int n = AccSeriesCount(*acc), m = AccGroupsCount(*acc);
  if (int64_t{n} * m <= graph.editing.nRiserDetLimit) return true;
  return group < 2 || series < 2 || group > m - 2 || series > n - 2;
}

bool Holds3DRisersInCube(const Graph& graph) {
  const AxisDataRecord& y = graph.dataLook.dataY1;
  return y.bLogScale || y.wOffScaleMode != OffScaleMode::beyondUnclipped;
}

int64_t Clamp3DHeight(const Graph& graph, int64_t height) {
  const View3D& view = graph.look.view3D;
  return height < 0 ? 0 : std::min(height, int64_t{view.szCube.y} - view.szWall.y);
}

void Transform3DObject(Graph& graph, Object3D& object) {
  if (object.bTransformed) return;
  if (object.nObjectID == KX_OBJ_RISER3D_FACE && Holds3DRisersInCube(graph))
    Clamp3DRiserHeight(graph, object);
  for (uint16_t v = 0; v < object.nVertices; ++v) {
    Point3D& out = object.pView[v];
    Add3DVector(out, object.pModel[v], object.ptOrigin);
    Transform3DPoint(graph, out);
  }
  object.bTransformed = 1;
}

int32_t Get3DFaceVisibility(Graph& graph, Object3D* object, uint16_t face) {
  if (!object || face >= object->nFaces) return 0;
  Transform3DObject(graph, *object);
  Point3D corners[kMaxFaceCorners];
  const auto index = object->corners(face);
  const size_t n = std::min<size_t>(index.size(), kMaxFaceCorners);
  for (size_t i = 0; i < n; ++i) corners[i] = object->pView[index[i]];
  const int32_t v = Get3DFaceVisibility(graph, std::span<const Point3D>(corners, n), object->bInverted,
                                        shadesByFacing(graph));
  return object->bTwoSided ? std::abs(v) : v;
}

Result Draw3DObject(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D* object, double value) {
  if (!object) return E00_OK;
  // The object is the drawing's to free, also when a look of one of its faces cannot be made.
  const ScopeExit freeObject([object] { Free3DObject(object); });
  Object3D& o = *object;
  Transform3DObject(graph, o);
  const ObjectScene scene = sceneOf(graph, &acc, o);
  const bool byTilt = scene.colorBy == static_cast<uint16_t>(ColorBy::faceTilt);
  const View3D& view = graph.look.view3D;
  Result last = E00_OK;
  try {
    o.intensity.assign(o.nFaces, 0);
    o.screen.resize(o.nVertices);
    o.projected.assign(o.nVertices, 0);
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }

  // Which faces face the eye.
  if (o.nFaces == 1 && o.bTwoSided && !byTilt) {
    o.intensity[0] = 1;
  } else if (o.nShape == kBoxShape && !o.bInverted && view.bStandardView && !byTilt) {
    for (const uint16_t f : {kFaceNear, kFaceTop, kFaceRight}) o.intensity[f] = 1;
    for (const uint16_t f : {kFaceLeft, kFaceFar, kFaceBottom}) o.intensity[f] = -1;
  } else {
    Point3D corners[kMaxFaceCorners];
    for (uint16_t f = 0; f < o.nFaces; ++f) {
      const auto index = o.corners(f);
      const size_t n = std::min<size_t>(index.size(), kMaxFaceCorners);
      for (size_t i = 0; i < n; ++i) corners[i] = o.pView[index[i]];
      const int32_t v = Get3DFaceVisibility(graph, std::span<const Point3D>(corners, n), o.bInverted, byTilt);
      o.intensity[f] = o.bTwoSided ? std::abs(v) : v;
    }
  }

  const bool measuring = IsAutoFitMeasuring(graph);
  const bool allSizes = view.nRiserSizePct[0] && view.nRiserSizePct[1] && view.nRiserSizePct[2];
  for (uint16_t f = 0; f < o.nFaces; ++f) {
    if (o.intensity[f] <= 0) continue;
    Draw3DWallGrid(graph, o, f);
    uint16_t id = 0;
    AreaInst* fill = nullptr;
    LineInst* line = nullptr;
    chooseLooks(graph, &acc, o, scene, o.nObjectID, o.nSeries, o.nGroup, o.intensity[f], id, fill, line, f,
                value);
    // 3D faces are drawn without drop shadows.
    DropShadowInst shadow{};
    if (fill) {
      shadow = fill->shadow;
      fill->shadow.offsetX = fill->shadow.offsetY = 0;
    }
    const ScopeExit restoreShadow([&] {
      if (fill) fill->shadow = shadow;
    });
    const auto index = o.corners(f);
    const auto distinct = [&] {
      int count = 0;
      for (size_t i = 0; i < index.size() && count < 3; ++i) {
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = samePoint(o.pView[index[i]], o.pView[index[j]]);
        if (!seen) ++count;
      }
      return count;
    };
    const bool painted =
        !(view.bSkipEffectFaces3D && fill && fill->color.kind != 0) && (allSizes || distinct() >= 3);
    if (painted) {
      Point16 points[kMaxFaceCorners];
      const size_t n = std::min<size_t>(index.size(), kMaxFaceCorners);
      for (size_t i = 0; i < n; ++i) points[i] = screenOf(graph, o, index[i]);
      if (!measuring) {
        const bool shaded = fill && (Is3DFaceShaded(graph, acc, *fill, o.nObjectID, o.nSeries, o.nGroup) ||
                                     id == kShadedRiserFace);
        DarkenSave save{};
        const ScopeExit restoreColors([&] {
          if (shaded) Unshade3DFace(graph, *fill, save);
        });
        if (shaded) Shade3DFace(graph, acc, o, id, o.nSeries, o.nGroup, f, *fill, save);
        int16_t series = o.nSeries, group = o.nGroup;
        if (isRiserId(id)) {
          series = AccSeriesCon2Abs(acc, VisibleSeries(o.nSeries)).id();
          group = AccGroupsCon2Abs(acc, VisibleGroup(o.nGroup)).id();
        }
        LineInst seam{};
        last = DrawPolygon(&env, fill, faceOutline(env, o, fill, line, seam), nullptr,
                           static_cast<int16_t>(n), points, id, series, group, nullptr, 0, 1);
      }
    }
    if (last != E00_OK) break;
  }

  for (uint16_t f = 0; f < o.nFaces; ++f) {
    Face3D& face = o.pFace[f];
    if (o.intensity[f] > 0 && !measuring && last == E00_OK) last = drawGridLines(env, graph, acc, o, face);
    face.pGridLines.clear();
  }
  return last;
}

}  // namespace kx

int16_t GetObjAreaAttr(uint16_t objectId) {
  const kx::SlotPair* s = kx::slotsOf(objectId);
  return s ? s->area : int8_t{-1};
}

int16_t GetObjLineAttr(uint16_t objectId) {
  const kx::SlotPair* s = kx::slotsOf(objectId);
  return s ? s->line : int8_t{-1};
}
