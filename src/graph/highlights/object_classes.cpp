// Which objects can carry a highlight, which show a data item, which labels may be dragged, and the host's
// permission bits.
#include <algorithm>

#include "graph/graph.h"
#include "kxsdk/highlights.h"

namespace kx {
namespace {

// Both ends belong to the range, so a single id is written twice, as in {8, 8}.
struct IdRange {
  int16_t first, last;
};

// Tests the ranges one by one, so they need not be sorted and may overlap.
constexpr bool inRanges(std::initializer_list<IdRange> ranges, int id) {
  return std::ranges::any_of(ranges, [id](IdRange range) { return id >= range.first && id <= range.last; });
}

// Lists the exceptions: an id outside these ranges can be highlighted. For example, 260 falls
// between {258, 258} and {261, 267} and is allowed, while 265 is not.
constexpr bool isNeverHighlighted(int id) {
  return inRanges({{1, 7},     {256, 256},   {258, 258},   {261, 267},   {270, 271},  {276, 276}, {281, 281},
                   {293, 295}, {299, 301},   {305, 306},   {329, 332},   {342, 344},  {352, 363}, {396, 398},
                   {414, 417}, {422, 430},   {444, 444},   {446, 446},   {450, 451},  {489, 490}, {497, 497},
                   {515, 516}, {521, 523},   {527, 530},   {534, 535},   {537, 539},  {541, 551}, {555, 556},
                   {561, 563}, {1024, 1031}, {1033, 1046}, {1319, 1321}, {1330, 1331}},
                  id);
}

// Independent of the list above: 256 is in both, so it counts as a data item and still cannot be
// highlighted.
constexpr bool isDataItemObject(int id) {
  return inRanges({{8, 8},
                   {256, 256},
                   {258, 259},
                   {286, 286},
                   {341, 344},
                   {396, 397},
                   {408, 413},
                   {463, 464},
                   {520, 520},
                   {527, 527},
                   {540, 548},
                   {568, 568}},
                  id);
}

constexpr bool isMovableLabel(int id) {
  return inRanges({{260, 260},
                   {268, 268},
                   {272, 272},
                   {278, 278},
                   {290, 290},
                   {296, 296},
                   {302, 302},
                   {334, 334},
                   {338, 340},
                   {400, 407},
                   {418, 421},
                   {450, 450},
                   {472, 472},
                   {478, 478},
                   {484, 484},
                   {518, 518},
                   {531, 531},
                   {558, 558}},
                  id);
}

// 3D scale labels stay put while the alternate 3D objects are on.
constexpr bool isMovable3DScaleLabel(int id) { return id == 513 || id == 532 || id == 553 || id == 559; }

// The list member only refers to its array. In the table below each array lives as long as the
// table, because the rows are initialised in place from braces.
struct PermissionRow {
  uint16_t bit;
  std::initializer_list<IdRange> objects;
};

// No id stands in two rows, so the order of the rows does not affect an answer. Keep it so when
// adding ids, since AllowHiLiteMode stops at the first row that fits.
const PermissionRow kPermissions[] = {
    {KX_HILITE_ALLOW_DATA_ITEMS,
     {{8, 8},
      {256, 256},
      {259, 259},
      {286, 286},
      {341, 344},
      {350, 350},
      {396, 397},
      {410, 413},
      {520, 520},
      {1314, 1314}}},
    {KX_HILITE_ALLOW_CATEGORY_LABELS, {{272, 272}, {278, 278}, {347, 347}, {364, 372}}},
    {KX_HILITE_ALLOW_Y1_LABELS, {{296, 296}}},
    {KX_HILITE_ALLOW_Y2_LABELS, {{302, 302}}},
    {KX_HILITE_ALLOW_X_LABELS, {{290, 290}}},
    {KX_HILITE_ALLOW_SLICE_LABELS, {{338, 338}, {418, 418}}},
    {KX_HILITE_ALLOW_PIE_LABELS, {{339, 340}}},
    {KX_HILITE_ALLOW_SERIES_LABELS, {{9, 9}, {400, 400}}},
    {KX_HILITE_ALLOW_3D_Y_LABELS, {{531, 532}, {558, 559}}},
    {KX_HILITE_ALLOW_3D_X_LABELS, {{552, 553}}},
    {KX_HILITE_ALLOW_3D_Z_LABELS, {{512, 513}}},
    {KX_HILITE_ALLOW_DATA_LABELS, {{260, 260}, {401, 401}, {518, 518}}},
};

}  // namespace
}  // namespace kx

using namespace kx;

void SetGraphHiLitePermissions(GraphPtr graph, uint16_t permissions) {
  // Replaces the whole word, so bits missing from the argument are withdrawn.
  if (graph) graph->host.highlightPermissions = permissions;
}

void GetGraphHiLitePermissions(GraphPtr graph, uint16_t* permissions) {
  if (graph && permissions) *permissions = graph->host.highlightPermissions;
}

uint16_t AllowHiLiteMode(GraphPtr graph, int16_t objectId) {
  // A null graph counts as having no permissions, so objects in the table are refused while those
  // outside it are still allowed.
  const uint16_t word = graph ? graph->host.highlightPermissions : 0;
  for (const PermissionRow& row : kPermissions) {
    if (inRanges(row.objects, objectId)) {
      // Data items answer 0 or 1, but the other rows answer the bit itself. Callers should test
      // for nonzero and not compare with 1.
      return row.bit == KX_HILITE_ALLOW_DATA_ITEMS ? (word & row.bit) != 0 : word & row.bit;
    }
  }
  return 1;
}

uint16_t IsObjectHiLiteable(int16_t objectId) { return !isNeverHighlighted(objectId); }
uint16_t IsQDRObjectID(int16_t objectId) { return isDataItemObject(objectId); }

uint16_t ObjectIsMovableLabel(GraphPtr graph, int16_t objectId) {
  if (isMovableLabel(objectId)) return 1;
  // For these four ids the graph decides: 513 is movable while bAlt3DObjects is 0, and a null
  // graph answers 0.
  return isMovable3DScaleLabel(objectId) && graph && graph->settings3D.bAlt3DObjects == 0;
}
