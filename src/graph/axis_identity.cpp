/*
 * One constant table describes the axes of a chart, and this code hands it out or writes it into a
 * look. A row ties an axis to its object ids, line slots and name, and through pointers to members
 * to its record, fonts, title and data, so the same rows serve whatever Look they are applied to.
 * Callers read rows through axisIdentities and axisIdentity; assignAxisIdentities goes through
 * them all and fills the AxisRecord that each one points to. Titles, data and quality are not
 * copied there and are had from the row alone.
 */
#include "graph/axis_identity.h"

#include "kxsdk/objects.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Rows stand in the order of the AxisId values, because axisIdentity uses the value as the index:
// the row of ord is the fourth, so AxisId::ord has to convert to 3. Each row must set record and
// labelFont, which assignAxisIdentities follows without a test. Line slots may serve two axes: the
// major ticks of x and the major grid of ord both take ordMajorGrid, and ord2 draws on slots of
// y3.
constexpr AxisIdentity kAxes[] = {
    {.id = AxisId::y1,
     .name = "y",
     .record = &Look::axisY1,
     .data = &DLObj::dataY1,
     .labelObject = KX_OBJ_Y1_LABEL,
     .labelFont = &TextFonts::y1LabelFont,
     .title = {KX_OBJ_Y1_TITLE, &TitleLook::y1, &TextFonts::y1TitleFont},
     .line = {KX_OBJ_Y1_AXIS_LINE, LineSlot::y1Axis},
     .baseLine = {KX_OBJ_Y1_BASE_LINE, LineSlot::y1BaseLine},
     .majorGrid = {KX_OBJ_Y1_MAJOR_GRID, LineSlot::y1MajorGrid},
     .majorTicks = {KX_OBJ_Y1_MAJOR_TICK, LineSlot::errorBar},
     .minorGrid = {KX_OBJ_Y1_MINOR_GRID, LineSlot::y1MinorGrid},
     .minorTicks = {KX_OBJ_Y1_MINOR_TICK, LineSlot::y1MinorTick},
     .quality = kQualityY1},
    {.id = AxisId::y2,
     .name = "y2",
     .record = &Look::axisY2,
     .data = &DLObj::dataY2,
     .labelObject = KX_OBJ_Y2_LABEL,
     .labelFont = &TextFonts::y2LabelFont,
     .title = {KX_OBJ_Y2_TITLE, &TitleLook::y2, &TextFonts::y2TitleFont},
     .line = {KX_OBJ_Y2_AXIS_LINE, LineSlot::y2Axis},
     .baseLine = {KX_OBJ_Y2_BASE_LINE, LineSlot::y2BaseLine},
     .majorGrid = {KX_OBJ_Y2_MAJOR_GRID, LineSlot::y2MajorGrid},
     .majorTicks = {KX_OBJ_Y2_MAJOR_TICK, LineSlot::y2MajorTick},
     .minorGrid = {KX_OBJ_Y2_MINOR_GRID, LineSlot::y2MinorGrid},
     .minorTicks = {KX_OBJ_Y2_MINOR_TICK, LineSlot::y2MinorTick},
     .quality = kQualityY2},
    {.id = AxisId::x,
     .name = "x",
     .record = &Look::axisX,
     .data = &DLObj::dataX,
     .labelObject = KX_OBJ_X_LABEL,
     .labelFont = &TextFonts::xLabelFont,
     .title = {KX_OBJ_X_TITLE, &TitleLook::x, &TextFonts::xTitleFont},
     .line = {KX_OBJ_X_AXIS_LINE, LineSlot::xAxis},
     .baseLine = {KX_OBJ_X_BASE_LINE, LineSlot::xBaseLine},
     .majorGrid = {KX_OBJ_X_MAJOR_GRID, LineSlot::xMajorGrid},
     .majorTicks = {KX_OBJ_X_MAJOR_TICK, LineSlot::ordMajorGrid},
     .minorGrid = {KX_OBJ_X_MINOR_GRID, LineSlot::xMinorGrid},
     .minorTicks = {KX_OBJ_X_MINOR_TICK, LineSlot::ordMinorGrid},
     .quality = kQualityX},
    {.id = AxisId::ord,
     .name = "x",
     .record = &Look::axisOrd,
     .labelObject = KX_OBJ_CATEGORY_LABEL,
     .labelFont = &TextFonts::fntCategoryLabel,
     .title = {KX_OBJ_CATEGORY_TITLE, &TitleLook::x, &TextFonts::xTitleFont},
     .line = {KX_OBJ_CATEGORY_AXIS_LINE, LineSlot::xAxis},
     .majorGrid = {KX_OBJ_CATEGORY_MAJOR_GRID, LineSlot::ordMajorGrid},
     .minorGrid = {KX_OBJ_CATEGORY_MINOR_GRID, LineSlot::ordMinorGrid},
     .superGrid = {KX_OBJ_CATEGORY_ALTERNATE_GRID, LineSlot::ordSuperGrid}},
    {.id = AxisId::ord2,
     .name = "x",
     .record = &Look::axisOrd2,
     .labelObject = KX_OBJ_CATEGORY2_LABEL,
     .labelFont = &TextFonts::y2LabelFont,
     .title = {KX_OBJ_CATEGORY2_TITLE, &TitleLook::x, &TextFonts::xTitleFont},
     .line = {KX_OBJ_CATEGORY2_AXIS_LINE, LineSlot::y3Axis},
     .majorGrid = {KX_OBJ_CATEGORY2_MAJOR_GRID, LineSlot::y3MajorGrid},
     .minorGrid = {KX_OBJ_CATEGORY2_MINOR_GRID, LineSlot::y3MinorGrid}},
    {.id = AxisId::z,
     .name = "",
     .record = &Look::axisZ,
     .data = &DLObj::dataZ,
     .labelFont = &TextFonts::xLabelFont},
    {.id = AxisId::y3,
     .name = "y3",
     .record = &Look::axisY3,
     .data = &DLObj::dataY3,
     .labelObject = KX_OBJ_Y3_LABEL,
     .labelFont = &TextFonts::y3LabelFont,
     .title = {KX_OBJ_Y3_TITLE, &TitleLook::y3, &TextFonts::y3TitleFont},
     .line = {KX_OBJ_Y3_AXIS_LINE, LineSlot::y3Axis},
     .baseLine = {KX_OBJ_Y3_BASE_LINE, LineSlot::y3BaseLine},
     .majorGrid = {KX_OBJ_Y3_MAJOR_GRID, LineSlot::y3MajorGrid},
     .majorTicks = {KX_OBJ_Y3_MAJOR_TICK, LineSlot::y3MajorTick},
     .minorGrid = {KX_OBJ_Y3_MINOR_GRID, LineSlot::y3MinorGrid},
     .minorTicks = {KX_OBJ_Y3_MINOR_TICK, LineSlot::y3MinorTick}},
    {.id = AxisId::y4,
     .name = "y4",
     .record = &Look::axisY4,
     .data = &DLObj::dataY4,
     .labelObject = KX_OBJ_Y4_LABEL,
     .labelFont = &TextFonts::y4LabelFont,
     .title = {KX_OBJ_Y4_TITLE, &TitleLook::y4, &TextFonts::y4TitleFont},
     .line = {KX_OBJ_Y4_AXIS_LINE, LineSlot::y4Axis},
     .baseLine = {KX_OBJ_Y4_BASE_LINE, LineSlot::tableGrid},
     .majorGrid = {KX_OBJ_Y4_MAJOR_GRID, LineSlot::y4MajorGrid},
     .majorTicks = {KX_OBJ_Y4_MAJOR_TICK, LineSlot::y4MajorTick},
     .minorGrid = {KX_OBJ_Y4_MINOR_GRID, LineSlot::y4MinorGrid},
     .minorTicks = {KX_OBJ_Y4_MINOR_TICK, LineSlot::y4MinorTick}},
};

// Without `ticks`, the tick fields are still overwritten, with those of an empty AxisStroke, so
// nothing from before stays in the record.
void assign(GridLineRecord& record, AxisStroke line, AxisStroke ticks = {}) {
  record.objectId = line.object;
  record.lineSlot = line.slot;
  record.tickObjectId = ticks.object;
  record.tickLineSlot = ticks.slot;
}

}  // namespace

// The span views the static table, so it stays valid for as long as the program runs.
std::span<const AxisIdentity> axisIdentities() { return kAxes; }

// The index is not checked: `axis` must be an AxisId that has a row.
const AxisIdentity& axisIdentity(AxisId axis) { return kAxes[static_cast<size_t>(axis)]; }

// Running it again on the same look gives the same identities.
void assignAxisIdentities(Look& look) {
  for (const AxisIdentity& axis : kAxes) {
    AxisRecord& record = look.*axis.record;
    record.idAxisLine = axis.line.object;
    record.nAxisLineSlot = axis.line.slot;
    record.idLabels = axis.labelObject;
    // Points into this very look. A Look copied member by member would still point to the fonts of
    // its source until this runs on the copy, and the pointer must not outlive the look.
    record.pFont = &(look.fonts.*axis.labelFont);
    record.isCategory = axis.isCategory();
    // Not a key to the axis: x, ord and ord2 all carry "x".
    copyText(record.name, axis.name);
    assign(record.baseLine, axis.baseLine);
    assign(record.major, axis.majorGrid, axis.majorTicks);
    assign(record.minor, axis.minorGrid, axis.minorTicks);
    assign(record.super, axis.superGrid);
  }
}

}  // namespace kx
