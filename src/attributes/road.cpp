// The attribute road: an address becomes an item, and the item goes to the object's looks, then to the engine
// class that owns the code, then to the common codes.
#include <algorithm>
#include <iterator>

#include "attributes/codes.h"
#include "attributes/instance_codes.h"
#include "graph/detection/det_list.h"
#include "graph/highlights/highlights.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/finders.h"

namespace kx {
namespace {

// ---- The engine class table ----

using Mobility = uint16_t (*)(GraphPtr, uint16_t);
using ClassGet = int16_t (*)(GraphPtr, const SelItem*, uint16_t, void*);
using ClassFunction = int16_t (*)(void*, GraphPtr, const SelItem*, uint16_t, void*);
using ClassBounds = int16_t (*)(GraphPtr, uint16_t, const Box*);

// One row of handlers for an engine class. A slot may be null, so its user tests it first: an
// attribute then falls to the common codes, a mobility becomes 0, and a function is left as not
// handled.
struct EngineClass {
  Mobility mobility;
  ClassGet get;
  ClassGet set;
  ClassFunction function;
  ClassBounds setBounds;
};

// By KX_CLASS_. An empty slot is passed over.
constexpr EngineClass kEngineClasses[KX_CLASS_COUNT] = {
    {GetObjectMobilityCommon, GetAttrCommon, SetAttrCommon, nullptr, SetBoundsCommon},
    {GetObjectMobility2D, GetAttr2D, SetAttr2D, Function2D, SetBounds2D},
    {GetObjectMobility2D, GetAttrPie, SetAttrPie, FunctionPie, SetBounds2D},
    {GetObjectMobility3D, GetAttr3D, SetAttr3D, nullptr, nullptr},
    {GetObjectMobilityAna, GetItemAttrAna, SetItemAttrAna, nullptr, SetBounds2D},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The index needs no check of its own, because `AttrCode2EngineClass` returns a class from its
// table or `KX_CLASS_COMMON` for any code at all.
const EngineClass& classOfCode(int code) { return kEngineClasses[AttrCode2EngineClass(wrap16(code))]; }

// ---- Items ----

// The item of a detection node, as a selection list would hold it.
SelItem itemOf(const DetNodeRef& ref, const DetNode& node) {
  // The item is built on its own and linked to no other, so it stands for this one element. The
  // ids and bounds come from the node, while `ref` lets the class handlers find the node again.
  SelItem item{};
  item.layer = ref.layer;
  item.objectID = node.objectID;
  item.seriesID = node.seriesID;
  item.groupID = node.groupID;
  item.bounds = node.bounds;
  item.kind = isAnnotationObject(node.objectID) ? KX_ITEM_ANNOTATION : KX_ITEM_ELEMENT;
  item.ref = ref;
  return item;
}

// An element that was never drawn is still addressed, by the caller's ids.
SelItem bareItem(uint16_t layer, uint16_t object, int16_t series, int16_t group) {
  // `ref` stays empty here, and that has an effect further on: `slotItem` turns such an item into
  // null, so the class handlers work on the whole graph, while the object step in `GetItemAttr`
  // and `SetItemAttr` still uses these ids.
  SelItem item{};
  item.layer = layer;
  item.objectID = object;
  item.seriesID = series;
  item.groupID = group;
  return item;
}

// The newest node of the element on any layer, front to back.
const DetNode* drawnNode(GraphPtr graph, uint16_t object, int16_t series, int16_t group, DetNodeRef& ref) {
  // Finding and locking can each fail, and either way the result is null. `ref` may be used only
  // together with a node that isn't null.
  return GetDetNode(graph, object, series, group, 0, &ref) ? LockDetNodeRef(&ref) : nullptr;
}

// The ids that the classes' own operations take from an item: its node's, or those of the whole graph.
Target targetOf(const SelItem* item) {
  // The ids are read from the node and not from the item's own fields. A null item, or one whose
  // reference leads to no node, therefore addresses the whole graph instead of failing.
  const DetNode* node = item ? LockDetNodeRef(&item->ref) : nullptr;
  return node ? Target{node->seriesID, node->groupID, node->objectID} : kWholeGraph;
}

const SelItem* nextItem(const SelItem* item) {
  // The layer is read as a signed word, and a negative one closes the walk whatever `next` holds:
  // 0xFFFF reads as -1. The item with that layer has itself been handled by then, since the test
  // is made only when moving on.
  return static_cast<int16_t>(item->layer) < 0 ? nullptr : item->next;
}

// The answers of a set through several items.
struct Tally {
  // Each answer falls into exactly one count, so the callers can tell "no one knew the code" from
  // "someone knew it and said no".
  int done = 0, refused = 0, nothing = 0, other = 0;

  void add(int16_t answer) {
    if (answer == kDone)
      ++done;
    else if (answer == kRefused)
      ++refused;
    else if (answer == kNotHandled)
      ++nothing;
    else
      ++other;
  }
  // An answer such as E00_RANGE_ERROR is a refusal of its own: the graph as a whole is not asked in its
  // place.
  bool allNothing() const { return done == 0 && refused == 0 && other == 0; }
  // One success outweighs any refusals: kRefused, kDone, kRefused comes out as `kDone`. Answers
  // counted only in `other` come out as `kNotHandled`, so a set through items doesn't pass an
  // error code such as E00_RANGE_ERROR on to its caller.
  int16_t answer() const { return done ? kDone : refused ? kRefused : kNotHandled; }
};

void retryWithoutItem(GraphPtr graph, uint16_t code, void* value, Tally& tally) {
  // This is the last resort of a set: it runs only when every item answered `kNotHandled`.
  // Otherwise a code refused for one series could end up changing the whole graph.
  if (!tally.allNothing()) return;
  for (const uint16_t layer : {KX_LAYER_ANNOTATIONS, KX_LAYER_GRAPH}) {
    const int16_t answer = SetItemAttr(graph, layer, nullptr, code, value);
    tally.add(answer);
    // The first answer other than `kNotHandled` ends the search, so a value that was taken isn't
    // offered again.
    if (answer != kNotHandled) break;
  }
}

// A read has one answer, so nothing is tallied. The item is asked first, then the graph without an
// item. Any answer but `kNotHandled` ends the search and is returned unchanged, error codes
// included, which differs from `writeThrough`.
int16_t readThrough(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  int16_t answer = item ? GetItemAttr(graph, item->layer, item, code, value)
                        : GetItemAttr(graph, KX_LAYER_GRAPH, nullptr, code, value);
  for (const uint16_t layer : {KX_LAYER_ANNOTATIONS, KX_LAYER_GRAPH, KX_LAYER_BACKGROUND}) {
    if (answer != kNotHandled) break;
    answer = GetItemAttr(graph, layer, nullptr, code, value);
  }
  return answer;
}

// Every item is offered the same value, and a refusal by one doesn't keep the next from being
// asked. `onlyFirst` is for callers that mean a single item, even if that item is linked into a
// longer list.
int16_t writeThrough(GraphPtr graph, const SelItem* first, uint16_t code, void* value, bool onlyFirst) {
  Tally tally;
  // Without an item the graph is asked directly, and its answer is tallied as well, so a refusal
  // there also prevents the retry below.
  if (!first) {
    tally.add(SetItemAttr(graph, KX_LAYER_GRAPH, nullptr, code, value));
  } else {
    for (const SelItem* item = first; item; item = onlyFirst ? nullptr : nextItem(item))
      tally.add(SetItemAttr(graph, item->layer, item, code, value));
  }
  retryWithoutItem(graph, code, value, tally);
  return tally.answer();
}

// The selection item that the class slots see: none unless it names a node.
const SelItem* slotItem(const SelItem* item) { return item && item->ref.list ? item : nullptr; }

// The 2D get of an item passes over the 3D, text and annotation objects, but for these.
bool passesGetFilter(uint16_t object) {
  // An object below 507 passes at the first test, so 506 gets through. From 507 on, only the two
  // named objects and the range that ends with 1332 do. The filter holds for reads alone:
  // `SetAttr2D` offers every item to the bar codes.
  constexpr uint16_t kFirstPassedOver = 507;
  constexpr uint16_t kRiserFace5 = KX_OBJ_RISER3D_FACE + 4;
  constexpr uint16_t kLastFurther2D = 1332;
  return object < kFirstPassedOver || object == KX_OBJ_DATA3D_LABEL || object == kRiserFace5 ||
         (object >= KX_OBJ_Y1_QUALITY_ZONE3 && object <= kLastFurther2D);
}

// The looks that a stock chart's extra panes and their legend keys have, one for the graph whichever share
// the pane draws: a look given for one series would paint every share's, so it is not taken.
bool oneLookForEveryShare(uint16_t object, int16_t series, uint16_t code) {
  constexpr uint16_t kPaneObjects[] = {KX_OBJ_STOCK_PANE2,        KX_OBJ_STOCK_PANE3,
                                       KX_OBJ_STOCK_PANE4,        KX_OBJ_STOCK_PANE2_SWATCH,
                                       KX_OBJ_STOCK_PANE3_SWATCH, KX_OBJ_STOCK_PANE4_SWATCH};
  // A set for all series is let through, as it paints every share alike, and so are codes that are
  // neither area nor line codes. Of the setters only `SetGraphAttr` asks this question; sets
  // through lists and items don't.
  if (series == KX_ALL || !(isAreaCode(code) || isLineCode(code))) return false;
  return std::find(std::begin(kPaneObjects), std::end(kPaneObjects), object) != std::end(kPaneObjects);
}

}  // namespace
}  // namespace kx

using namespace kx;

// ---- The road ----

int16_t GetGraphAttr(GraphPtr graph, uint16_t layer, uint16_t objectId, int16_t series, int16_t group,
                     uint16_t code, void* value) {
  // The caller's `layer` matters only for an element that wasn't drawn. A drawn one brings the
  // layer of its node, along with the node's own ids.
  if (!graph || !value) return kNotHandled;
  DetNodeRef ref{};
  const DetNode* node = drawnNode(graph, objectId, series, group, ref);
  const SelItem item = node ? itemOf(ref, *node) : bareItem(layer, objectId, series, group);
  return readThrough(graph, &item, code, value);
}

int16_t SetGraphAttr(GraphPtr graph, uint16_t layer, uint16_t objectId, int16_t series, int16_t group,
                     uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  // The test comes before the detection lookup because it depends on the caller's ids alone, and
  // it holds whether or not the pane was drawn.
  if (oneLookForEveryShare(objectId, series, code)) return kNotHandled;
  DetNodeRef ref{};
  const DetNode* node = drawnNode(graph, objectId, series, group, ref);
  // A colour for all groups goes through an item of all groups while highlights may hold single ones.
  if (node && GetHighLightCount(graph) > 0 && group == KX_ALL && code == KX_ATTR_AREA_COLOR &&
      node->groupID != KX_ALL)
    node = nullptr;
  // When the node was dropped above, the item carries the caller's ids with `KX_ALL` for the
  // group, instead of the one group of the node that happened to be found.
  const SelItem item = node ? itemOf(ref, *node) : bareItem(layer, objectId, series, group);
  return writeThrough(graph, &item, code, value, true);
}

int16_t GetGraphAttrSL(GraphPtr graph, const SelList* list, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  // Only the first item of a list is read: for five selected risers the answer is that of the
  // first. A null or empty list reads the graph as a whole.
  return readThrough(graph, list ? list->first() : nullptr, code, value);
}

int16_t SetGraphAttrSL(GraphPtr graph, const SelList* list, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  // A null list and an empty one differ. The null list gets this single question, while an empty
  // list goes to `writeThrough`, which may ask the graph again if the code wasn't handled.
  if (!list) {
    // The graph as a whole is asked once.
    Tally tally;
    tally.add(SetItemAttr(graph, KX_LAYER_GRAPH, nullptr, code, value));
    return tally.answer();
  }
  return writeThrough(graph, list->first(), code, value, false);
}

int16_t GetGraphAttrSI(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  return readThrough(graph, item, code, value);
}

// Only the given item is changed, although it may be part of a selection list. A null item
// addresses the graph.
int16_t SetGraphAttrSI(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  return writeThrough(graph, item, code, value, true);
}

// The order gives the most specific holder the first word: the object's look, then the class that
// owns the code, then the common codes. The steps test `!answer`, so `kNotHandled` has to be zero,
// and any other answer, an error included, keeps the later steps from running.
int16_t GetItemAttr(GraphPtr graph, uint16_t, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  const int engineClass = AttrCode2EngineClass(wrap16(code));
  const SelItem* forSlot = slotItem(item);
  int16_t answer = kNotHandled;
  // The object step takes the ids straight from the item, so it works for elements that were never
  // drawn. Without an item it is skipped.
  if (item) answer = GetObjectAttr(graph, item->objectID, item->seriesID, item->groupID, code, value);
  if (!answer && kEngineClasses[engineClass].get)
    answer = kEngineClasses[engineClass].get(graph, forSlot, code, value);
  // For a common code the class step was already `GetAttrCommon`, so it isn't asked a second time.
  if (!answer && engineClass != KX_CLASS_COMMON) answer = GetAttrCommon(graph, forSlot, code, value);
  return answer;
}

// The chain is that of `GetItemAttr`, so a value is stored by the first holder that accepts it,
// and a read of the same address starts its search at the same place.
int16_t SetItemAttr(GraphPtr graph, uint16_t, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  const int engineClass = AttrCode2EngineClass(wrap16(code));
  const SelItem* forSlot = slotItem(item);
  int16_t answer = kNotHandled;
  if (item) answer = SetObjectAttr(graph, item->objectID, item->seriesID, item->groupID, code, value);
  if (!answer && kEngineClasses[engineClass].set)
    answer = kEngineClasses[engineClass].set(graph, forSlot, code, value);
  if (!answer && engineClass != KX_CLASS_COMMON) answer = SetAttrCommon(graph, forSlot, code, value);
  // An answer of 3 from a handler further down counts as a refusal.
  constexpr int16_t kRefusedByHandler = 3;
  // Left as 3, the answer would be counted by `Tally` under `other`, and a set refused by every
  // item would be reported as not handled.
  return answer == kRefusedByHandler ? kRefused : answer;
}

// ---- Functions ----

int16_t ExecGraphFunc(void* context, GraphPtr graph, uint16_t, uint16_t objectId, int16_t series,
                      int16_t group, uint16_t function, void* argument) {
  // Only the graph is checked. `argument` goes to the handler as given, so a null one is the
  // handler's concern, unlike the null value that the attribute calls turn away.
  if (!graph) return kNotHandled;
  DetNodeRef ref{};
  const DetNode* node = drawnNode(graph, objectId, series, group, ref);
  const ClassFunction run = classOfCode(function).function;
  Tally tally;
  if (node && run) {
    const SelItem item = itemOf(ref, *node);
    tally.add(run(context, graph, &item, function, argument));
  }
  // Here only a success or a refusal by the item keeps the whole graph from being asked. An answer
  // counted under `other` doesn't, whereas the attribute retry is held back by it through
  // `allNothing`.
  if (tally.done == 0 && tally.refused == 0 && run) {
    tally.add(run(context, graph, nullptr, function, argument));
    tally.add(run(context, graph, nullptr, function, argument));
  }
  return tally.answer();
}

int16_t ExecGraphFuncSL(void* context, GraphPtr graph, const SelList* list, uint16_t function,
                        void* argument) {
  if (!graph) return kNotHandled;
  const ClassFunction run = classOfCode(function).function;
  Tally tally;
  // The loop also ends at once if the class has no function, so nothing is tallied and the answer
  // is `kNotHandled`.
  for (const SelItem* item = list ? list->first() : nullptr; item && run; item = nextItem(item))
    tally.add(run(context, graph, item, function, argument));
  if (tally.done == 0 && tally.refused == 0 && run) {
    tally.add(run(context, graph, nullptr, function, argument));
    tally.add(run(context, graph, nullptr, function, argument));
  }
  return tally.answer();
}

int16_t Function2D(void*, GraphPtr, const SelItem*, uint16_t, void*) { return kNotHandled; }
int16_t FunctionPie(void*, GraphPtr, const SelItem*, uint16_t, void*) { return kNotHandled; }

// ---- Classes ----

int16_t AttrCode2EngineClass(int16_t code) {
  struct Range {
    int16_t first, last, engineClass;
  };
  // The first range that holds the code wins, so the narrow pie ranges must stay ahead of the wide
  // 2D ones that enclose them. Code 200 lies in both 191 to 213 and 1 to 255 and is a pie code;
  // 190 falls through to 2D. With the wide range first, the pie codes inside it would never be
  // reached.
  static constexpr Range kRanges[] = {
      {548, 612, KX_CLASS_COMMON}, {869, 1000, KX_CLASS_COMMON}, {191, 213, KX_CLASS_PIE},
      {622, 623, KX_CLASS_PIE},    {638, 639, KX_CLASS_PIE},     {776, 776, KX_CLASS_PIE},
      {794, 794, KX_CLASS_PIE},    {1001, 1001, KX_CLASS_PIE},   {1, 255, KX_CLASS_2D},
      {613, 868, KX_CLASS_2D},     {256, 451, KX_CLASS_3D},      {452, 515, KX_CLASS_ANNOTATION},
      {516, 547, KX_CLASS_TEXT}};
  for (const Range& range : kRanges)
    if (code >= range.first && code <= range.last) return range.engineClass;
  // Zero, negative codes and those above 1001 are in no range and count as common.
  return KX_CLASS_COMMON;
}

int16_t Object2EngineClass(int16_t objectId) {
  struct Range {
    int16_t first, last, engineClass;
  };
  // Object ids have a numbering of their own: 300 is a 2D object here but a 3D code in the table
  // above. Order matters again, as 337 to 345 lies within 256 to 511: 340 is a pie object, 346 a
  // 2D one.
  static constexpr Range kRanges[] = {{1, 255, KX_CLASS_COMMON},         {337, 345, KX_CLASS_PIE},
                                      {256, 511, KX_CLASS_2D},           {512, 767, KX_CLASS_3D},
                                      {1024, 1279, KX_CLASS_ANNOTATION}, {768, 1023, KX_CLASS_TEXT},
                                      {1280, 1536, KX_CLASS_2D}};
  for (const Range& range : kRanges)
    if (objectId >= range.first && objectId <= range.last) return range.engineClass;
  return KX_CLASS_COMMON;
}

uint16_t GetObjectMobility(GraphPtr graph, uint16_t objectId) {
  const Mobility mobility = kEngineClasses[Object2EngineClass(wrap16(objectId))].mobility;
  // A class with no mobility handler answers 0.
  return mobility ? mobility(graph, objectId) : 0;
}

// ---- The 2D and pie classes ----

namespace {
// `KX_ALL` as an unsigned word, the form in which the whole-graph calls below pass the group.
constexpr uint16_t kAllGroups = static_cast<uint16_t>(KX_ALL);
}

int16_t GetAttr2D(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  int16_t answer = kNotHandled;
  // An object that the filter holds back isn't refused: its read skips to the graph-wide value
  // below. The same happens without an item.
  if (item && passesGetFilter(item->objectID)) {
    const Target t = targetOf(item);
    answer = static_cast<int16_t>(GetBarAttr(graph, t.series, t.group, t.object, wrap16(code), value));
  }
  if (!answer)
    answer = static_cast<int16_t>(GetBarAttr(graph, KX_ALL, kAllGroups, KX_OBJ_NONE, wrap16(code), value));
  return answer;
}

int16_t SetAttr2D(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  // Without a node `t` already names the whole graph, so the first call is the graph-wide one. For
  // a drawn element the second call widens the set to the graph when the bar codes don't handle it
  // for that element.
  const Target t = targetOf(item);
  int16_t answer = static_cast<int16_t>(SetBarAttr(graph, t.series, t.group, t.object, wrap16(code), value));
  if (!answer)
    answer = static_cast<int16_t>(SetBarAttr(graph, KX_ALL, kAllGroups, KX_OBJ_NONE, wrap16(code), value));
  return answer;
}

int16_t GetAttrPie(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  const Target t = targetOf(item);
  // The pie codes come first and get no object id. What they don't handle goes to the bar codes
  // with the same target, and there is no second, graph-wide attempt as in `GetAttr2D`.
  const int16_t answer = GetPieAttr(graph, t.series, t.group, wrap16(code), value);
  return answer ? answer
                : static_cast<int16_t>(GetBarAttr(graph, t.series, t.group, t.object, wrap16(code), value));
}

int16_t SetAttrPie(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  const Target t = targetOf(item);
  // As in the read, a refusal or error from the pie codes is final, and only an unhandled code
  // moves on to the bar codes.
  const int16_t answer = SetPieAttr(graph, t.series, t.group, wrap16(code), value);
  return answer ? answer
                : static_cast<int16_t>(SetBarAttr(graph, t.series, t.group, t.object, wrap16(code), value));
}

// The answer is 1 for a box that was taken and 0 for a code without one, or for a null argument.
// The box is copied into the graph, so the caller's may go away afterwards. The pie and annotation
// rows of the class table use this function too.
int16_t SetBounds2D(GraphPtr graph, uint16_t code, const Box* bounds) {
  if (!graph || !bounds) return 0;
  Graph& g = *graph;
  // Titles go through `placeTitle` rather than a plain copy of the box. The lambda returns the 1
  // so that each title case stays a single return.
  auto title = [&](TitlePlace& place) {
    placeTitle(g, place, *bounds);
    return int16_t{1};
  };
  switch (code) {
    case KX_ATTR_LEGEND_BOX: g.look.legend.boxLegend = *bounds; return 1;
    case KX_ATTR_X_TITLE_BOX: return title(g.look.titles.x);
    case KX_ATTR_Y1_TITLE_BOX: return title(g.look.titles.y1);
    case KX_ATTR_Y2_TITLE_BOX: return title(g.look.titles.y2);
    case KX_ATTR_STORED_655: g.qualityInfo.box = *bounds; return 1;
    case KX_ATTR_STORED_667: g.gauge.box = *bounds; return 1;
    case KX_ATTR_STORED_679: g.equalizer.box = *bounds; return 1;
    case KX_ATTR_TABLE_BOX: g.layout.tableBox = *bounds; return 1;
    default: return 0;
  }
}
