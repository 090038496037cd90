/*
 * Turns a cell into the text a chart shows. A real goes through StdFormat, a text is copied, and
 * other types give the empty text. GetCellAsString differs in formatting integers itself before it
 * joins that common path.
 */
#include "data/sheet/cell_text.h"

#include "data/sheet/setting_lists.h"
#include "data/store/sheet.h"
#include "kxsdk/format.h"
#include "runtime/text.h"

namespace kx {
namespace {

void copyCellText(const VDMCell& cell, char* out) {
  copyText({out, KX_TEXT_SIZE}, cell.type == TextC ? textOrEmpty(cell.value.text) : "");
}

}  // namespace

void formattedCellText(const CellSettingList* formats, const VDMCell& cell, CellPos at, char* out,
                       uint32_t lcid) {
  if (cell.type != RealC) return copyCellText(cell, out);
  // Without a list, the cell's own format goes to StdFormat as it stands, with no lookup by
  // position.
  StdFormat(cell.value.real, nullptr, formats ? effectiveSetting(cell.format, *formats, at) : cell.format,
            out, lcid);
}

void GetCellAsFormattedString(const CellSettingList* formats, PageId page, int row, int column, char* out,
                              uint32_t lcid) {
  const CellPos at{row, column};
  const VDMCell cell = LockedSheet(page).read(at);
  formattedCellText(formats, cell, at, out, lcid);
}

}  // namespace kx

using namespace kx;

// A null cell is taken as kEmptyCell and gives the empty text. The position can stay blank because
// no format list is passed to look it up in.
void GetCellAsString(const VDMCell* cell, char* out, uint32_t lcid) {
  if (!out) return;
  if (cell && cell->type == LongC)
    StdFormat(cell->value.integer, nullptr, cell->format, out, lcid);
  else
    formattedCellText(nullptr, cell ? *cell : kEmptyCell, {}, out, lcid);
}

void GetCellAsStringConvert(GraphPtr graph, const VDMCell* cell, char* out) {
  GetCellAsString(cell, out, GetGraphLCID(graph));
}
