/*
 * Keeps lists that give a format or an alignment to rectangles of cells, where the first entry
 * that holds a cell decides. New entries therefore go to the front and win over older ones. The
 * default entry goes to the front as well, so the initializers belong on an empty list, as the
 * clear functions ensure.
 */
#include "data/sheet/setting_lists.h"

#include <algorithm>

namespace kx {
namespace {

constexpr Rect kUsualSheet{1, 1, kUsualSheetSize, kUsualSheetSize};
constexpr uint16_t kGeneralFormat = 0;

bool covers(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top &&
         outer.bottom >= inner.bottom;
}

bool putFirst(CellSettingList& list, CellSetting entry) try {
  list.insert(list.begin(), entry);
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace

void VDM_FormatAdd(CellSettingList& list, uint16_t format, const Rect& cells) {
  // A copy, since cells may refer to an entry of this very list, which the insertion would move.
  const CellSetting added{format, cells};
  if (!putFirst(list, added)) return;
  const auto covered = [&](const CellSetting& older) { return covers(added.cells, older.cells); };
  // Starts after the new entry, which covers itself and would otherwise be erased too.
  list.erase(std::remove_if(list.begin() + 1, list.end(), covered), list.end());
}

void VDM_FormatAppend(CellSettingList& list, uint16_t format, const Rect& cells) {
  putFirst(list, {format, cells});
}

void VDM_FormatInitialize(CellSettingList& list) { putFirst(list, {kGeneralFormat, kUsualSheet}); }

void VDM_AlignInitialize(CellSettingList& list) { putFirst(list, {KX_CELL_ALIGN_AUTO, kUsualSheet}); }

void VDM_FormatClear(CellSettingList& list) {
  list.clear();
  VDM_FormatInitialize(list);
}

void VDM_AlignClear(CellSettingList& list) {
  list.clear();
  VDM_AlignInitialize(list);
}

std::optional<uint16_t> listedSetting(const CellSettingList& list, CellPos at) {
  for (const CellSetting& entry : list)
    if (covers(entry.cells, {at.column, at.row, at.column, at.row})) return entry.value;
  return std::nullopt;
}

uint16_t effectiveSetting(uint8_t own, const CellSettingList& list, CellPos at) {
  // When no entry holds the cell, the result is KX_CELL_FROM_LIST itself.
  return own == KX_CELL_FROM_LIST ? listedSetting(list, at).value_or(own) : own;
}

uint16_t GetListFormat(int row, int column, const CellSettingList& list) {
  return listedSetting(list, {row, column}).value_or(0);
}

}  // namespace kx
