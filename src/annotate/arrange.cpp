// Moving selected items, undoing the last move, and arranging several items about the first.
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>

#include "annotate/geometry.h"
#include "annotate/moving.h"
#include "graph/axis_identity.h"
#include "graph/detection/det_list.h"
#include "graph/device_binding.h"
#include "graph/instances.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/annotation_tools.h"
#include "kxsdk/attributes.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/highlights.h"
#include "platform/rectangles.h"
#include "runtime/geometry/shapes.h"

namespace kx {
namespace {

// The axis whose title the object is; its font may be turned by a quarter. Null for other objects.
const AxisIdentity* titledAxisOf(uint16_t object) {
  for (const AxisIdentity& axis : axisIdentities())
    if (axis.title.object != 0 && axis.title.object == object) return &axis;
  return nullptr;
}

// Only the titles of the first axes keep their centre when their text changes; these read that text.
using TitleReader = int16_t (*)(GraphPtr, char*);
TitleReader titleTextOf(const AxisIdentity& axis) {
  switch (axis.id) {
    case AxisId::x:
    case AxisId::ord:
    case AxisId::ord2: return GetGraphGroupsTitle;
    case AxisId::y1: return GetGraphY1AxisTitle;
    case AxisId::y2: return GetGraphY2AxisTitle;
    default: return nullptr;
  }
}

constexpr Rect kWholePage{-kPageEdge, kPageEdge, kPageEdge, -kPageEdge};
constexpr int32_t kSmallestWrittenMove = 50;  // Virtual units on some edge.
constexpr int32_t kRepaintMargin = 3;         // Pixels around a region to repaint.
constexpr uint16_t kMovableLabel = 65535;
constexpr Rect kNoPlace{};

// A node's line, if the graph that holds its list still holds the line.
const LineInst* liveLineOf(const DetList& list, const DetNode& node) {
  const Graph* graph = list.graph();
  return graph && isLiveInstance(*graph, node.line) ? node.line : nullptr;
}

}  // namespace

Rect orderedRect(const DrawEnv* env, Rect rect) {
  if (env) {
    vCheckRect(env, &rect);
  } else {
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top < rect.bottom) std::swap(rect.top, rect.bottom);
  }
  return rect;
}

namespace {

// The looks of the graph whose items are arranged, gathered when first asked after and kept for the items
// that follow, where each item would otherwise search the graph for its line. Moving an annotation makes and
// frees no look; a chart object's box is written through the attribute road and its highlights, which may,
// so a chart object seeks its own line in the graph and its move forgets the looks gathered. Arranging many
// annotations is so linear; arranging many chart objects is not.
class ArrangedLooks {
 public:
  explicit ArrangedLooks(const Graph* graph) : graph_(graph) {}

  // The node's line, if the graph still holds it.
  const LineInst* lineOf(const DetList& list, const DetNode& node) {
    if (graph_ && list.graph() == graph_)
      if (const LiveLooks* looks = gathered()) return looks->of(node).line;
    return liveLineOf(list, node);
  }
  void forget() noexcept { looks_.reset(); }

 private:
  // Null without memory to gather them: then each node is sought in the graph.
  const LiveLooks* gathered() {
    if (!looks_ && !refused_) {
      try {
        looks_.emplace(graph_);
      } catch (const std::bad_alloc&) {
        refused_ = true;
      }
    }
    return looks_ ? &*looks_ : nullptr;
  }

  const Graph* graph_;
  std::optional<LiveLooks> looks_;
  bool refused_ = false;
};

// Grows the rectangle by the item's line, and answers whether the item yields a node.
bool encompassLine(const SelItem& item, Rect& rect, ArrangedLooks* looks) {
  const DetNode* node = LockDetNodeRef(&item.ref);
  if (!node) return false;
  // A look that the graph no longer holds counts as none.
  const DetList& list = *item.ref.list;
  if (const LineInst* line = looks ? looks->lineOf(list, *node) : liveLineOf(list, *node)) {
    const int16_t width = wrap16(line->width);
    xInsetRect(&rect, wrap16(-width), wrap16(-width));
  }
  return true;
}

// The region to repaint around a rectangle: grown by the item's line and by a few pixels.
void addRegion(DrawEnv* env, GraphPtr graph, const SelItem& item, Rect rect, ArrangedLooks* looks) {
  encompassLine(item, rect, looks);
  if (env) {
    vdRect(env, &rect);
    InflateRect(&rect, kRepaintMargin, kRepaintMargin);
    dvRect(env, &rect);
  }
  Update_AddRect2List(graph, item.objectID, item.seriesID, item.groupID, &rect);
}

bool movedEnough(const Rect& from, const Rect& to) {
  const auto far = [](int32_t a, int32_t b) { return std::abs(int64_t{a} - b) >= kSmallestWrittenMove; };
  return far(from.left, to.left) || far(from.top, to.top) || far(from.right, to.right) ||
         far(from.bottom, to.bottom);
}

void moveObject(DrawEnv* env, GraphPtr graph, SelItem& item, const Rect& target, ArrangedLooks* looks) {
  geode* record = item.owner.geometry;
  Rect old{};
  GetRectGeodeInfo(record, &old);
  item.previousBounds = old;
  addRegion(env, graph, item, old, nullptr);
  if (looks) looks->forget();
  const Rect r = orderedRect(env, target);
  bool moved = false;
  if (record && record->boundsCode == kMovableLabel) {
    Rect placed = r;
    SetMoveableLabelPosition(graph, wrap16(item.objectID), item.seriesID, item.groupID, &item.bounds,
                             &placed);
    moved = true;
  } else if (!xCompareRects(&r, &item.bounds) && movedEnough(item.bounds, r)) {
    if (!restoreDrawnBox(record, r)) {
      Rect written = r;
      FitRotatedTitleRect(env, graph, item.objectID, &written);
      SetRectGeodeInfo(record, &written);
    }
    moved = true;
  }
  // The item and its record stand where it was moved to, so that an arrangement or an undo that follows
  // before the next drawing works from there.
  if (moved) {
    item.bounds = r;
    if (record) record->bounds = r;
  }
  if (item.objectID == KX_OBJ_PLOT_FRAME)
    Update_AddRect2List(graph, item.objectID, item.seriesID, item.groupID, &kWholePage);
  else
    addRegion(env, graph, item, r, nullptr);
}

anode* liveAnnotationOf(GraphPtr graph, const SelItem& item) {
  anode* annotation = item.owner.annotation;
  return graph && isLiveAnnotation(*graph, annotation) ? annotation : nullptr;
}

// A line's or an arrow's end points as its attribute 485 carries them.
Rect endPointsOf(const anode& annotation) {
  return {annotation.ptStart.x, annotation.ptStart.y, annotation.ptEnd.x, annotation.ptEnd.y};
}

void moveAnnotation(DrawEnv* env, GraphPtr graph, SelItem& item, const Rect& target, ArrangedLooks* looks) {
  anode* annotation = liveAnnotationOf(graph, item);
  if (!annotation) return;
  Rect old{};
  GetRectAnodeInfo(graph, annotation->id, &old);
  // What an undo puts back: for a line, the end points that this move leaves.
  item.previousBounds = isLineKind(annotation->nodeType) ? endPointsOf(*annotation) : old;
  addRegion(env, graph, item, old, looks);
  SetRectAnodeInfo(graph, &item, &target);
  addRegion(env, graph, item, orderedRect(env, target), looks);
  // As the next rebuild would find it.
  item.bounds = annotation->rect;
}

// Moves the item by its kind; with `looks` null, each region's line is sought in the graph.
void moveItem(DrawEnv* env, GraphPtr graph, SelItem& item, const Rect& target, ArrangedLooks* looks) {
  switch (item.kind) {
    case KX_ITEM_MOVABLE: moveObject(env, graph, item, target, looks); break;
    case KX_ITEM_ANNOTATION: moveAnnotation(env, graph, item, target, looks); break;
    default: break;  // A chart element stays where the chart puts it.
  }
}

// What an arrangement's rectangle means for a line or an arrow.
enum class Meaning {
  bounds,     // Its bounds: both end points are mapped from the item's bounds into the new rectangle.
  endPoints,  // Its end points, as attribute 485 carries them.
};

void placeWith(DrawEnv* env, GraphPtr graph, SelItem& item, Rect target, bool asBounds,
               ArrangedLooks* looks) {
  if (!graph) return;
  anode* annotation = item.kind == KX_ITEM_ANNOTATION ? liveAnnotationOf(graph, item) : nullptr;
  if (!annotation || !isLineKind(annotation->nodeType)) {
    moveItem(env, graph, item, target, looks);
    return;
  }
  if (asBounds) {
    Point start = annotation->ptStart, end = annotation->ptEnd;
    for (Point* point : {&start, &end}) {
      Rect from = item.bounds, to = target;
      MapPointToRect(&from, &to, point);
    }
    target = {start.x, start.y, end.x, end.y};
  }
  moveItem(env, graph, item, target, looks);
  if (annotation->nodeType == KX_NODE_ARROW)
    CalcArrowOutline(annotation);
  else
    CalcLineAnodeBounds(annotation);
  item.bounds = annotation->rect;
  item.ptStart = annotation->ptStart;
  item.ptEnd = annotation->ptEnd;
}

void place(DrawEnv* env, GraphPtr graph, SelItem& item, Rect target, Meaning meaning, ArrangedLooks& looks) {
  placeWith(env, graph, item, target, meaning == Meaning::bounds, &looks);
}

bool onPage(const Rect& rect) {
  const auto inside = [](int32_t v) { return v >= -kPageEdge && v <= kPageEdge; };
  return inside(rect.left) && inside(rect.top) && inside(rect.right) && inside(rect.bottom);
}

// The rectangle that an edge alignment works from: an annotation's as attribute 485 reads it.
Rect alignedRectOf(GraphPtr graph, const SelItem& item) {
  Rect rect = item.bounds;
  if (item.kind == KX_ITEM_ANNOTATION) GetGraphAttrSI(graph, &item, KX_ATTR_ANNOTATION_GEOMETRY, &rect);
  return rect;
}

using Rule = std::function<Rect(const SelItem& item, Rect own)>;

// Hands each item, from the first or from the second, the rectangle that the rule gives it, unless that
// leaves the page.
KxResult arrange(DrawEnv* env, GraphPtr graph, SelList* list, bool fromSecond, Meaning meaning,
                 const Rule& rule) {
  if (!list) return E00_INVALID_NULL_ARG;
  KxResult result = E00_OK;
  ArrangedLooks looks(graph);
  for (SelItem* item = list->first(); item; item = Select_GetNextItem(item, 0)) {
    if (fromSecond && item == list->first()) continue;
    const Rect own = meaning == Meaning::endPoints ? alignedRectOf(graph, *item) : item->bounds;
    const Rect target = rule(*item, own);
    if (!onPage(target)) {
      result = E00_RANGE_ERROR;
      continue;
    }
    place(env, graph, *item, target, meaning, looks);
  }
  return result;
}

// Offsets are 16-bit: the low bits of the exact difference, which is taken in 64 bits.
Rect offset(Rect rect, int64_t dx, int64_t dy) {
  xOffsetRect(&rect, wrap16(dx), wrap16(dy));
  return rect;
}

int32_t higher(const Rect& r) { return std::max(r.top, r.bottom); }
int32_t lower(const Rect& r) { return std::min(r.top, r.bottom); }

// Aligns one edge of each item with the target that `edge` takes from the first item or from all.
template <class Edge, class Pick>
KxResult alignEdges(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst, bool horizontal, Edge edge,
                    Pick pick) {
  if (!list) return E00_INVALID_NULL_ARG;
  if (!list->first()) return E00_OK;
  int32_t target = edge(alignedRectOf(graph, *list->first()));
  if (!toFirst)
    for (const SelItem& item : *list) target = pick(target, edge(alignedRectOf(graph, item)));
  return arrange(env, graph, list, false, Meaning::endPoints, [&](const SelItem&, Rect own) {
    const int64_t by = int64_t{target} - edge(own);
    return horizontal ? offset(own, by, 0) : offset(own, 0, by);
  });
}

int32_t centreOf(int32_t a, int32_t b) { return static_cast<int32_t>((int64_t{a} + b) / 2); }
int64_t spanOf(int32_t a, int32_t b) { return std::abs(int64_t{a} - b); }
// A coordinate computed in 64 bits; far ones stop at the ends of the range, which the page rule refuses.
int32_t coordinate(int64_t value) { return saturate<int32_t>(value); }

// The item's rectangle centred on the point along the axes asked for.
Rect centredOn(Rect own, Point centre, bool horizontal, bool vertical) {
  const int64_t w = spanOf(own.right, own.left), h = spanOf(own.top, own.bottom);
  if (horizontal) {
    own.left = coordinate(centre.x - w / 2);
    own.right = coordinate(own.left + w);
  }
  if (vertical) {
    own.bottom = coordinate(centre.y - h / 2);
    own.top = coordinate(own.bottom + h);
  }
  return own;
}

// The smaller of two moves; the first on a tie.
int64_t nearer(int64_t a, int64_t b) { return std::abs(b) < std::abs(a) ? b : a; }
int64_t abutX(const Rect& r, const Rect& b) {
  return nearer(int64_t{r.left} - b.right, int64_t{r.right} - b.left);
}
int64_t abutY(const Rect& r, const Rect& b) {
  return nearer(int64_t{r.top} - b.bottom, int64_t{r.bottom} - b.top);
}

// The first item's bounds, for the rules that work about it.
const Rect* referenceOf(const SelList* list) {
  return list && list->first() ? &list->first()->bounds : nullptr;
}

KxResult aboutFirst(DrawEnv* env, GraphPtr graph, SelList* list,
                    const std::function<Rect(const Rect& reference, Rect own)>& rule) {
  if (!list) return E00_INVALID_NULL_ARG;
  const Rect* reference = referenceOf(list);
  if (!reference) return E00_OK;
  const Rect r = *reference;
  return arrange(env, graph, list, true, Meaning::bounds,
                 [&](const SelItem&, Rect own) { return rule(r, own); });
}

}  // namespace

void placeItem(DrawEnv* env, GraphPtr graph, SelItem& item, Rect target, bool asBounds) {
  placeWith(env, graph, item, target, asBounds, nullptr);
}

void FitRotatedTitleRect(DrawEnv* env, GraphPtr graph, uint16_t objectId, Rect* rect) {
  if (!env || !graph || !rect) return;
  const AxisIdentity* axis = titledAxisOf(objectId);
  if (!axis) return;
  const FontInst* font = &(graph->look.fonts.*axis->title.font);
  if (!(font->orientation & (KX_TEXT_TURNED_90 | KX_TEXT_TURNED_270))) return;
  const int64_t width = spanOf(rect->right, rect->left), height = spanOf(rect->top, rect->bottom);
  const int64_t cx = rect->left + width / 2, cy = rect->top - height / 2;
  // The width in pixels becomes the height, and the height the width.
  const int32_t newHeight = dvScaleHeight(env, vdScaleWidth(env, wrap16(width)));
  const int32_t newWidth = dvScaleWidth(env, vdScaleHeight(env, wrap16(height)));
  *rect = {coordinate(cx - newWidth / 2), coordinate(cy + newHeight / 2), coordinate(cx + newWidth / 2),
           coordinate(cy - newHeight / 2)};
}

}  // namespace kx

using namespace kx;

void MoveSelectedItem(DrawEnv* env, GraphPtr graph, SelItem* item, const Rect* rect) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  if (!graph || !item || !rect) return;
  moveItem(env, graph, *item, *rect, nullptr);
}

void UndoSelListMove(DrawEnv* env, GraphPtr graph, SelList* list) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  if (!list) return;
  ArrangedLooks looks(graph);
  for (SelItem* item = list->first(); item; item = Select_GetNextItem(item, 0)) {
    // An item that has not moved since it was selected has no previous place: left alone, it keeps its own
    // instead of collapsing to the origin.
    if (xCompareRects(&item->previousBounds, &kNoPlace)) continue;
    place(env, graph, *item, item->previousBounds, Meaning::endPoints, looks);
  }
}

KxResult AlignSelList_Left(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return alignEdges(
      env, graph, list, toFirst, true, [](const Rect& r) { return r.left; },
      [](int32_t a, int32_t b) { return std::min(a, b); });
}

KxResult AlignSelList_Right(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return alignEdges(
      env, graph, list, toFirst, true, [](const Rect& r) { return r.right; },
      [](int32_t a, int32_t b) { return std::max(a, b); });
}

KxResult AlignSelList_Top(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return alignEdges(env, graph, list, toFirst, false, higher,
                    [](int32_t a, int32_t b) { return std::max(a, b); });
}

KxResult AlignSelList_Bottom(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t toFirst) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return alignEdges(env, graph, list, toFirst, false, lower,
                    [](int32_t a, int32_t b) { return std::min(a, b); });
}

KxResult AlignSelList_Center(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t horizontal,
                             uint16_t vertical) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return aboutFirst(env, graph, list, [&](const Rect& r, Rect own) {
    return centredOn(own, {centreOf(r.left, r.right), centreOf(r.top, r.bottom)}, horizontal, vertical);
  });
}

KxResult CenterOnPage(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t horizontal, uint16_t vertical) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  if (!list) return E00_INVALID_NULL_ARG;
  Rect page = kWholePage;
  if (env) DEGetVirtRect(env, &page);
  const Point centre{centreOf(page.left, page.right), centreOf(page.top, page.bottom)};
  return arrange(env, graph, list, false, Meaning::bounds,
                 [&](const SelItem&, Rect own) { return centredOn(own, centre, horizontal, vertical); });
}

KxResult MakeSameSize(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t width, uint16_t height) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return aboutFirst(env, graph, list, [&](const Rect& r, Rect own) {
    const int16_t w = wrap16(spanOf(r.right, r.left)), h = wrap16(spanOf(r.top, r.bottom));
    const int64_t cx = centreOf(own.left, own.right), cy = centreOf(own.top, own.bottom);
    if (width) {
      own.left = coordinate(cx - w / 2);
      own.right = coordinate(int64_t{own.left} + w);
    }
    if (height) {
      own.bottom = coordinate(cy - h / 2);
      own.top = coordinate(int64_t{own.bottom} + h);
    }
    return own;
  });
}

KxResult AlignInsideEdges(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t horizontal,
                          uint16_t vertical) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return aboutFirst(env, graph, list, [&](const Rect& r, Rect own) {
    return offset(own, horizontal ? abutX(r, own) : 0, vertical ? abutY(r, own) : 0);
  });
}

KxResult JoinHoriz(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t matchHeight) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return aboutFirst(env, graph, list, [&](const Rect& r, Rect own) {
    own = offset(own, abutX(r, own), 0);
    if (matchHeight) {
      own.top = r.top;
      own.bottom = r.bottom;
    }
    return own;
  });
}

KxResult JoinVert(DrawEnv* env, GraphPtr graph, SelList* list, uint16_t matchWidth) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return aboutFirst(env, graph, list, [&](const Rect& r, Rect own) {
    own = offset(own, 0, abutY(r, own));
    if (matchWidth) {
      own.left = r.left;
      own.right = r.right;
    }
    return own;
  });
}

KxResult JoinToFirst(DrawEnv* env, GraphPtr graph, SelList* list) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  return aboutFirst(env, graph, list, [&](const Rect& r, Rect own) {
    // The smallest of the four gaps, in this order; the earlier on a tie.
    const int64_t gaps[] = {int64_t{r.top} - own.bottom, int64_t{r.bottom} - own.top,
                            int64_t{r.left} - own.right, int64_t{r.right} - own.left};
    int best = 0;
    for (int i = 1; i < 4; ++i)
      if (std::abs(gaps[i]) < std::abs(gaps[best])) best = i;
    if (best < 2) {
      own = offset(own, 0, gaps[best]);
      own.left = r.left;
      own.right = r.right;
    } else {
      own = offset(own, gaps[best], 0);
      own.top = r.top;
      own.bottom = r.bottom;
    }
    return own;
  });
}

void ScaleRect(const Rect* from, const Rect* to, Rect* rect) {
  if (!from || !to || !rect) return;
  Point corners[] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
  for (Point& corner : corners) corner = mapPointBetween(*from, *to, corner);
  *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

int16_t EncompassLineThickness(const SelItem* item, Rect* rect) {
  if (!item || !rect) return 0;
  return encompassLine(*item, *rect, nullptr) ? 1 : 0;
}

KxResult FixupAxisTitleLocation(DrawEnv* env, GraphPtr graph, int16_t objectId, const char* text) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  if (!graph || !text) return E00_OK;
  Look& look = graph->look;
  const AxisIdentity* axis = titledAxisOf(static_cast<uint16_t>(objectId));
  const TitleReader readText = axis ? titleTextOf(*axis) : nullptr;
  if (!readText) return E00_OK;
  const AxisTitle* title = &axis->title;
  const FontInst* font = &(look.fonts.*title->font);
  TitlePlace* place = &(look.titles.*title->place);
  if (!isQuarterTurned(*font)) return E00_OK;
  char old[KX_TEXT_SIZE] = {};
  readText(graph, old);
  uint16_t oldWidth = 0, newWidth = 0;
  constexpr uint16_t kNoLimit = 32000;
  Get2DTextSizeVirtual(env, font, old, kNoLimit, 0, &oldWidth, nullptr);
  Get2DTextSizeVirtual(env, font, text, kNoLimit, 0, &newWidth, nullptr);
  if (oldWidth == newWidth) return E00_OK;
  place->offsetX -= (int32_t{newWidth} - oldWidth) / 2;
  place->box.left = wrap16(look.boxPlotFrame.left + place->offsetX);
  return E00_OK;
}

KxResult SizeToPicture(DrawEnv*, GraphPtr, SelList*) { return E00_OK; }
