// The formats and alignments of a graph's cells, and deleting rows and columns along with them.
#include <algorithm>
#include <compare>
#include <new>
#include <span>

#include "data/sheet/setting_lists.h"
#include "data/store/lines.h"
#include "data/store/sheet.h"
#include "graph/drawing_guard.h"
#include "graph/graph.h"
#include "kxsdk/graph_data.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

struct Setting {
  uint8_t VDMCell::*own;
  CellSettingList DLObj::*list;
};

constexpr Setting kFormat{&VDMCell::format, &DLObj::formatList};
constexpr Setting kAlignment{&VDMCell::alignment, &DLObj::alignmentList};

PageId firstPage(Graph* graph) { return GetVDMPageFromIndex(graph, 0); }

uint16_t settingOf(const Graph& graph, Setting setting, const VDMCell& cell, CellPos at) {
  return effectiveSetting(cell.*setting.own, graph.dataLook.*setting.list, at);
}

std::optional<uint16_t> justificationOf(uint8_t type, uint16_t alignment) {
  const bool number = type == LongC || type == RealC;
  if (!number && type != TextC && type != FormulaC) return std::nullopt;
  switch (alignment) {
    case KX_CELL_ALIGN_LEFT: return KX_CELL_JUST_LEFT;
    case KX_CELL_ALIGN_CENTER: return KX_CELL_JUST_CENTER;
    case KX_CELL_ALIGN_RIGHT: return KX_CELL_JUST_RIGHT;
    case KX_CELL_ALIGN_AUTO: return number ? KX_CELL_JUST_RIGHT : KX_CELL_JUST_LEFT;
    default: return std::nullopt;
  }
}

enum class Change { Assign, Clear };

void changeRange(Graph* graph, Setting setting, Change change, CellPos a, CellPos b) {
  const LockedSheet sheet(firstPage(graph));
  if (!sheet.record()) return;
  const Page marks = sheet.marks();
  const CellPos first{std::max(std::min(a.row, b.row), 0), std::max(std::min(a.column, b.column), 0)};
  const CellPos last{std::min(std::max(a.row, b.row), marks.rows),
                     std::min(std::max(a.column, b.column), marks.columns)};
  for (const auto& chunk : openStore->table.FindPageChunks(sheet.id())) {
    const CellPos origin = chunk.key.origin();
    for (int row = std::max(first.row, origin.row); row <= std::min(last.row, lastInChunk(origin.row));
         ++row) {
      const int lastColumn = std::min(last.column, lastInChunk(origin.column));
      for (CellPos at{row, std::max(first.column, origin.column)}; at.column <= lastColumn; ++at.column) {
        VDMCell cell = sheet.read(at);
        cell.*setting.own = wrap<uint8_t>(change == Change::Assign ? settingOf(*graph, setting, cell, at)
                                                                   : uint16_t{KX_CELL_FROM_LIST});
        sheet.put(at, cell);
      }
    }
  }
}

// The rows or columns that go.
struct Block {
  int first, last;

  int size() const { return last - first + 1; }
};

// The oldest entry stands for the whole sheet, and stays.
void closeGap(CellSettingList& list, const Lines& lines, Block block) {
  if (list.empty()) return;
  for (CellSetting& entry : std::span(list).first(list.size() - 1)) {
    int32_t& start = entry.cells.*lines.start;
    int32_t& end = entry.cells.*lines.end;
    if (end < block.first) continue;
    end = std::max(block.first - 1, end - block.size());
    if (start >= block.first) start = std::max(block.first, start - block.size());
  }
}

// The first line and place of a chunk.
struct ChunkStart {
  int line, place;

  auto operator<=>(const ChunkStart&) const = default;
};

// The chunks whose cells a deletion may change: those that hold cells from the first deleted line on, and
// those that the cells of a held chunk move into. A cell outside them is empty and stays so. In ascending
// order, so that every cell is moved before its own line is written.
Vector<ChunkStart> changedChunks(const Sheet& sheet, const Lines& lines, Block block) {
  Vector<ChunkStart> chunks;
  const auto add = [&](int line, int place) {
    if (lastInChunk(line) >= block.first) chunks.push_back({chunkBase(line), place});
  };
  for (const auto& chunk : openStore->table.FindPageChunks(sheet.id())) {
    const CellPos origin = chunk.key.origin();
    const int line = origin.*lines.index, place = origin.*lines.along;
    add(line, place);
    add(line - block.size(), place);
    add(line + kChunkSide - 1 - block.size(), place);
  }
  std::sort(chunks.begin(), chunks.end());
  chunks.erase(std::unique(chunks.begin(), chunks.end()), chunks.end());
  return chunks;
}

// The marks may span the whole sheet, a thousand million cells: only the chunks that hold cells or receive
// them are walked.
void deleteBlock(Graph* graph, const Lines& lines, Block block) try {
  const LockedSheet sheet(firstPage(graph));
  const int count = sheet.marks().*lines.count, length = sheet.marks().*lines.length;
  if (!sheet.record() || block.first < 0 || block.last < block.first || block.first > count) return;
  for (const ChunkStart chunk : changedChunks(sheet, lines, block)) {
    const int lastLine = std::min(count, lastInChunk(chunk.line));
    const int lastPlace = std::min(length, lastInChunk(chunk.place));
    for (int line = std::max(block.first, chunk.line); line <= lastLine; ++line) {
      const int source = line + block.size();
      for (int place = chunk.place; place <= lastPlace; ++place) {
        const CellPos at = lines.cell(line, place);
        if (source > count || !sheet.copyFrom(sheet, lines.cell(source, place), at)) sheet.assign(at, {});
      }
    }
  }
  sheet.record()->*lines.count = std::max(block.first, count - block.size());
  closeGap(graph->dataLook.alignmentList, lines, block);
  closeGap(graph->dataLook.formatList, lines, block);
} catch (const std::bad_alloc&) {
  // The list of chunks is made before any cell moves: the sheet is as it was.
}

}  // namespace

void VDM_Cell_GetCellFormat(GraphPtr graph, int16_t row, int16_t column, uint16_t* format) {
  const CellPos at{row, column};
  if (graph && format) *format = settingOf(*graph, kFormat, LockedSheet(firstPage(graph)).read(at), at);
}

void VDM_Cell_GetCellAlign(GraphPtr graph, int16_t row, int16_t column, uint16_t* alignment,
                           uint16_t* justification) {
  if (!graph) return;
  const CellPos at{row, column};
  const VDMCell cell = LockedSheet(firstPage(graph)).read(at);
  const uint16_t effective = settingOf(*graph, kAlignment, cell, at);
  if (alignment) *alignment = effective;
  if (justification) *justification = justificationOf(cell.type, effective).value_or(*justification);
}

void VDM_Cell_FormatCellAssign(GraphPtr graph, int16_t row1, int16_t column1, int16_t row2, int16_t column2) {
  changeRange(graph, kFormat, Change::Assign, {row1, column1}, {row2, column2});
}

void VDM_Cell_AlignCellAssign(GraphPtr graph, int16_t row1, int16_t column1, int16_t row2, int16_t column2) {
  changeRange(graph, kAlignment, Change::Assign, {row1, column1}, {row2, column2});
}

void VDM_Cell_FormatCellClear(GraphPtr graph, int16_t row1, int16_t column1, int16_t row2, int16_t column2) {
  changeRange(graph, kFormat, Change::Clear, {row1, column1}, {row2, column2});
}

void VDM_Cell_AlignCellClear(GraphPtr graph, int16_t row1, int16_t column1, int16_t row2, int16_t column2) {
  changeRange(graph, kAlignment, Change::Clear, {row1, column1}, {row2, column2});
}

void VDM_Cell_Delete_Columns(GraphPtr graph, int16_t first, int16_t last) {
  if (refusedWhileDrawn(graph)) return;
  deleteBlock(graph, kColumns, {first, last});
}

void VDM_Cell_Delete_Rows(GraphPtr graph, int16_t first, int16_t last) {
  if (refusedWhileDrawn(graph)) return;
  deleteBlock(graph, kRows, {first, last});
}
