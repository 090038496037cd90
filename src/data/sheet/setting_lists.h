// Keeping a sheet's format and alignment lists. An entry for which there is no memory is not added.
#pragma once

#include <optional>

#include "data/cell.h"
#include "graph/cell_settings.h"

namespace kx {

// Puts the entry first, and drops the entries that it covers.
void VDM_FormatAdd(CellSettingList& list, uint16_t format, const Rect& cells);
inline constexpr auto& VDM_AlignAdd = VDM_FormatAdd;

// Puts the entry first too, but drops nothing.
void VDM_FormatAppend(CellSettingList& list, uint16_t format, const Rect& cells);
inline constexpr auto& VDM_AlignAppend = VDM_FormatAppend;

// Adds the default entry: the general format, or automatic alignment, for the usual sheet.
void VDM_FormatInitialize(CellSettingList& list);
void VDM_AlignInitialize(CellSettingList& list);

// Leaves only the default entry.
void VDM_FormatClear(CellSettingList& list);
void VDM_AlignClear(CellSettingList& list);

std::optional<uint16_t> listedSetting(const CellSettingList& list, CellPos at);

// A cell's own format or alignment byte, unless that refers to the list and the list has one for it.
uint16_t effectiveSetting(uint8_t own, const CellSettingList& list, CellPos at);

// 0 when no entry holds the cell.
uint16_t GetListFormat(int row, int column, const CellSettingList& list);
inline constexpr auto& GetListAlign = GetListFormat;

}  // namespace kx
