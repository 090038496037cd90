// Which chart objects move, through which attribute, and the records that move them.
#include <new>

#include "annotate/moving.h"
#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/annotations.h"
#include "kxsdk/arrangement.h"
#include "kxsdk/attributes.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"

namespace kx {
namespace {

// Zero doubles as a false answer: IsDetNodeRefMoveable hands the code itself back, so its result
// can be tested directly.
constexpr uint16_t kNotMovable = 0;
// Takes the place of an attribute code for an object that ObjectIsMovableLabel accepts. It names
// no box, so GetGeodeHdlFromDetNodeRef does not try to read one for such a record.
constexpr uint16_t kMovableLabel = 65535;

// The attribute that holds an object's box, for each engine class that has the object.
struct Mobility {
  uint16_t object;
  uint16_t flat;    // The 2D and pie classes.
  uint16_t scene;   // The 3D class.
  uint16_t common;  // The common class.
  bool builtIn;     // Answered for a detection node without asking the object's class.
};

// The first row with a matching id is the one used, so a second row for the same object would have
// no effect.
constexpr Mobility kMobility[] = {
    {KX_OBJ_PLOT_FRAME, KX_ATTR_PLOT_FRAME_BOX, KX_ATTR_PLOT_FRAME_BOX, KX_ATTR_PLOT_FRAME_BOX, true},
    {KX_OBJ_FOOTNOTE, KX_ATTR_FOOTNOTE_BOX, KX_ATTR_FOOTNOTE_BOX, KX_ATTR_FOOTNOTE_BOX, true},
    {KX_OBJ_SUBTITLE, KX_ATTR_SUBTITLE_BOX, KX_ATTR_SUBTITLE_BOX, KX_ATTR_SUBTITLE_BOX, true},
    {KX_OBJ_TITLE, KX_ATTR_TITLE_BOX, KX_ATTR_TITLE_BOX, KX_ATTR_TITLE_BOX, true},
    {KX_OBJ_LEGEND, KX_ATTR_LEGEND_BOX, KX_ATTR_LEGEND_BOX_3D, KX_ATTR_LEGEND_BOX, true},
    {KX_OBJ_LAYOUT_BOUNDS, KX_ATTR_LAYOUT_BOUNDS, KX_ATTR_LAYOUT_BOUNDS, KX_ATTR_LAYOUT_BOUNDS, true},
    {KX_OBJ_UNUSED_11, KX_ATTR_STORED_876, KX_ATTR_STORED_876, KX_ATTR_STORED_876, false},
    {KX_OBJ_UNUSED_12, KX_ATTR_STORED_877, KX_ATTR_STORED_877, KX_ATTR_STORED_877, false},
    {KX_OBJ_UNUSED_13, KX_ATTR_STORED_878, KX_ATTR_STORED_878, KX_ATTR_STORED_878, false},
    {KX_OBJ_X_TITLE, KX_ATTR_X_TITLE_BOX, kNotMovable, KX_ATTR_X_TITLE_BOX, true},
    {KX_OBJ_Y1_TITLE, KX_ATTR_Y1_TITLE_BOX, kNotMovable, KX_ATTR_Y1_TITLE_BOX, true},
    {KX_OBJ_Y2_TITLE, KX_ATTR_Y2_TITLE_BOX, kNotMovable, KX_ATTR_Y2_TITLE_BOX, true},
    {KX_OBJ_UNUSED_443, KX_ATTR_STORED_655, kNotMovable, KX_ATTR_STORED_655, true},
    {KX_OBJ_UNUSED_467, KX_ATTR_STORED_679, kNotMovable, KX_ATTR_STORED_679, true},
    {KX_OBJ_Y3_TITLE, KX_ATTR_Y3_TITLE_BOX, kNotMovable, kNotMovable, false},
    {KX_OBJ_Y4_TITLE, KX_ATTR_Y4_TITLE_BOX, kNotMovable, kNotMovable, false},
    {KX_OBJ_TABLE_BOX, KX_ATTR_TABLE_BOX, KX_ATTR_TABLE_BOX, KX_ATTR_TABLE_BOX, true},
    {KX_OBJ_AXIS3D_Z_TITLE, kNotMovable, KX_ATTR_AXIS3D_Z_TITLE_BOX, kNotMovable, false},
    {KX_OBJ_AXIS3D_Y_LEFT_TITLE, kNotMovable, KX_ATTR_AXIS3D_Y_LEFT_TITLE_BOX, kNotMovable, false},
    {KX_OBJ_AXIS3D_X_TITLE, kNotMovable, KX_ATTR_AXIS3D_X_TITLE_BOX, kNotMovable, false},
    {KX_OBJ_AXIS3D_Y_RIGHT_TITLE, kNotMovable, KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX, kNotMovable, false},
};

const Mobility* mobilityOf(uint16_t objectId) {
  for (const Mobility& row : kMobility)
    if (row.object == objectId) return &row;
  return nullptr;
}

// The column is a template argument, so the lookups for the three classes share this body.
// KX_OBJ_AXIS3D_X_TITLE gives its box attribute through `scene` and 0 through `flat`; an object
// without a row gives 0 through each column.
template <uint16_t Mobility::*column>
uint16_t lookUp(uint16_t objectId) {
  const Mobility* row = mobilityOf(objectId);
  return row ? row->*column : kNotMovable;
}

}  // namespace

// The objects of the table that every class shares answer at once; the others ask the object's class.
uint16_t LookupObjectMobility(GraphPtr graph, uint16_t objectId) {
  // A built-in row answers from its `common` column whatever the chart's class, so the legend gets
  // KX_ATTR_LEGEND_BOX here, while GetObjectMobility3D gives the code of its `scene` column.
  const Mobility* row = mobilityOf(objectId);
  return row && row->builtIn ? row->common : GetObjectMobility(graph, objectId);
}

}  // namespace kx

using namespace kx;

uint16_t GetObjectMobility2D(GraphPtr, uint16_t objectId) { return lookUp<&Mobility::flat>(objectId); }
uint16_t GetObjectMobility3D(GraphPtr, uint16_t objectId) { return lookUp<&Mobility::scene>(objectId); }
uint16_t GetObjectMobilityCommon(GraphPtr, uint16_t objectId) { return lookUp<&Mobility::common>(objectId); }

// Writes the box straight into the graph's own fields. An answer of 0 means that nothing was
// written; writeBox depends on that to know whether a code was taken.
int16_t SetBoundsCommon(GraphPtr graph, uint16_t code, const Box* bounds) {
  if (!graph || !bounds) return 0;
  switch (code) {
    case KX_ATTR_PLOT_FRAME_BOX: graph->look.boxPlotFrame = *bounds; return 1;
    case KX_ATTR_LAYOUT_BOUNDS: graph->layout.superFrame = *bounds; return 1;
    default: return 0;
  }
}

uint16_t IsDetNodeRefMoveable(GraphPtr graph, const DetNodeRef* ref) {
  const DetNode* node = LockDetNodeRef(ref);
  return node ? LookupObjectMobility(graph, node->objectID) : kNotMovable;
}

// The caller owns the record and gives it back through FreeGeode. Null stands alike for a
// reference without a node, an annotation, an object that cannot move and a lack of memory.
geode* GetGeodeHdlFromDetNodeRef(GraphPtr graph, const DetNodeRef* ref) try {
  const DetNode* node = LockDetNodeRef(ref);
  if (!node || IsAnode(node)) return nullptr;
  uint16_t code = LookupObjectMobility(graph, node->objectID);
  // The label test overrides the table: an accepted object gets kMovableLabel even when the lookup
  // found no attribute, and so is not turned away as unmovable.
  if (ObjectIsMovableLabel(graph, wrap16(node->objectID)))
    code = kMovableLabel;
  else if (code == kNotMovable)
    return nullptr;
  Owned<geode> record = makeOwned<geode>();
  record->ref = *ref;
  record->graph = graph;
  record->layer = ref->layer;
  record->boundsCode = code;
  record->bounds = node->bounds;
  record->drawnBounds = node->bounds;
  // The box is read when the record is made, so that restoreDrawnBox can later write back these
  // very values instead of ones converted from a rectangle. Unless the read answers 1,
  // restoreDrawnBox declines.
  if (code != kMovableLabel)
    record->hasDrawnBox = GetGraphAttr(graph, KX_LAYER_GRAPH, node->objectID, node->seriesID, node->groupID,
                                       code, &record->drawnBox) == 1;
  // The legend's side, rows and columns are held apart from its box, so they are kept too and go
  // back together with it.
  if (node->objectID == KX_OBJ_LEGEND)
    record->drawnLegend = geode::LegendLayout{graph->legend.nLegendLayout, graph->legend.laidOut,
                                              graph->legend.rows, graph->look.legend.columns};
  return record.release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

void FreeGeode(geode* record) { Owned<geode>(record).reset(); }

int16_t GetGeodeType(const geode* record) {
  return record ? static_cast<int16_t>(record->type) : int16_t{-1};
}

void GetRectGeodeInfo(const geode* record, Rect* rect) {
  if (record && rect) *rect = record->bounds;
}

namespace kx {
namespace {

// The box comes by value: the setters get the address of a copy, not of the record's `drawnBox`.
void writeBox(geode* record, Box box) {
  GraphPtr graph = record->graph;
  const uint16_t code = record->boundsCode;
  // The attribute road first, then the code's own class, then the common class.
  int16_t taken = 0;
  // The attribute setter works on a selection, so a list of one item is built for it and freed
  // whether or not the item went in. If either step fails, `taken` stays 0 and the direct setters
  // follow.
  if (SelList* list = Select_AllocList()) {
    if (Select_AddItem(graph, list, &record->ref)) taken = SetGraphAttrSL(graph, list, code, &box);
    Select_FreeList(list);
  }
  if (!taken) {
    switch (AttrCode2EngineClass(wrap16(code))) {
      case KX_CLASS_2D:
      case KX_CLASS_PIE:
      case KX_CLASS_ANNOTATION: taken = SetBounds2D(graph, code, &box); break;
      case KX_CLASS_COMMON: taken = SetBoundsCommon(graph, code, &box); break;
      default: break;
    }
  }
  // A last try for codes whose class has no setter above or whose setter refused. SetBoundsCommon
  // ignores codes other than its two, so for those this changes nothing.
  if (!taken) SetBoundsCommon(graph, code, &box);
}

}  // namespace

bool restoreDrawnBox(geode* record, const Rect& rect) {
  if (!record || !record->hasDrawnBox || !xCompareRects(&rect, &record->drawnBounds)) return false;
  writeBox(record, record->drawnBox);
  // The layout goes back after the box, so these values stand even if writing the box changed
  // them.
  if (const auto& legend = record->drawnLegend; legend && record->graph) {
    record->graph->legend.nLegendLayout = legend->side;
    record->graph->legend.laidOut = legend->laidOut;
    record->graph->legend.rows = legend->rows;
    record->graph->look.legend.columns = legend->columns;
  }
  return true;
}

}  // namespace kx

// Converts the rectangle to a box and writes that. The exact return to the drawn place is not
// tried here; it takes a separate call to restoreDrawnBox.
void SetRectGeodeInfo(geode* record, const Rect* rect) {
  if (!record || !rect) return;
  Box box{};
  xRectToBox(&box, rect);
  writeBox(record, box);
}
