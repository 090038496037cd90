// The data section: the pages of the graph's storage with their cells, the alignment and format lists, and
// the levels of nested groups.
//
// 7001 replaces the graph's pages with new ones. The page ids in the cell records are those of the saving
// process and are never used: cell records go into the page at the current position of the pages made for
// this load, which each 7012 moves on, so that every page keeps its place in the page list.
#include <algorithm>

#include "data/store/sheet.h"
#include "document/record_hooks.h"
#include "kxsdk/cells.h"
#include "kxsdk/graph_data.h"

namespace kx::doc {

namespace {

constexpr int32_t kAllCells = 32, kFirstData = 2048;

// Under the caller's mask, whether a real or a text cell is loaded: all of them, or for the first data only
// the titles, labels, the first series and the first group.
bool passes(int32_t mask, int16_t row, int16_t column) {
  if (mask & kAllCells) return true;
  return mask == kFirstData && ((row >= 1 && row <= 5) || column == 3);
}

// The page that cell records go into now; 0 when the graph has none.
int16_t currentPage(const Context& context) {
  const LoadScratch& scratch = context.scratch;
  if (scratch.pagePosition < static_cast<int32_t>(scratch.createdPages.size()))
    return scratch.createdPages[static_cast<size_t>(scratch.pagePosition)];
  const Storage& storage = context.graph.storage;
  return storage.pageCount > 0 && storage.pageIds ? static_cast<int16_t>(storage.pageIds[0]) : int16_t{0};
}

struct CellKey {
  int16_t page = 0, row = 0, column = 0;
};

Result readKey(RecordReader& reader, CellKey& key) {
  KX_TRY(reader.i16(key.page));
  KX_TRY(reader.i16(key.row));
  return reader.i16(key.column);
}

Result readByte(RecordReader& reader, uint8_t& value) { return reader.bytes(std::span(&value, 1)); }

Result readPages(RecordReader& reader, Context& context) {
  int16_t count = 0;
  KX_TRY(reader.i16(count));
  Storage& storage = context.graph.storage;
  LoadScratch& scratch = context.scratch;
  FreeStoragePages(&storage);
  scratch.createdPages.clear();
  scratch.pagePosition = 0;
  scratch.createdPages.reserve(static_cast<size_t>(std::max<int16_t>(count, 0)));
  // The freed pages may already belong to another graph: the data setters and getters go to the first new
  // page, or to none.
  Graph& graph = context.graph;
  graph.host.currentPage = 0;
  for (int16_t k = 0; k < count && !context.trial; ++k) {
    const int16_t page = AddPage2Storage(&storage);
    if (page == 0) return E00_MEM_ERROR;
    LockedSheet(page).record()->owner = &graph;
    if (k == 0) graph.host.currentPage = static_cast<uint16_t>(page);
    scratch.createdPages.push_back(page);
  }
  return E00_OK;
}

// 7015 to 7017: 32 words into arrays that the graph owns, whatever the host's record pointed to before.
Result readLevels(RecordReader& reader, Context& context, int16_t tag) {
  Graph& graph = context.graph;
  GraphDataInfo& info = graph.storage.info;
  uint16_t* words = tag == kLevelSizesTag       ? graph.loadedLevels.levelSizes
                    : tag == kCurrentMembersTag ? graph.loadedLevels.currentMembers
                                                : graph.loadedLevels.membersInUse;
  for (int k = 0; k < KX_MAX_GROUP_LEVELS; ++k) {
    int16_t word = 0;
    KX_TRY(reader.i16(word));
    words[k] = static_cast<uint16_t>(word);
  }
  (tag == kLevelSizesTag       ? info.levelSizes
   : tag == kCurrentMembersTag ? info.currentMembers
                               : info.membersInUse) = words;
  return E00_OK;
}

Result readSetting(RecordReader& reader, CellSettingList& list) {
  int16_t ordinal = 0, value = 0, firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
  for (int16_t* word : {&ordinal, &value, &firstColumn, &lastColumn, &firstRow, &lastRow})
    KX_TRY(reader.i16(*word));
  reserveFor(list, 1);
  list.push_back({static_cast<uint16_t>(value), Rect{firstColumn, firstRow, lastColumn, lastRow}});
  return E00_OK;
}

// The format and alignment bytes of a value record, and the suppress byte that the old records add.
Result readSettings(RecordReader& reader, bool withSuppress, uint8_t& format, uint8_t& alignment,
                    uint8_t& suppress) {
  KX_TRY(readByte(reader, format));
  KX_TRY(readByte(reader, alignment));
  return withSuppress ? readByte(reader, suppress) : Result{E00_OK};
}

Result readCell(RecordReader& reader, Context& context, int16_t tag) {
  CellKey key;
  KX_TRY(readKey(reader, key));
  const int16_t page = currentPage(context);
  const bool loaded = passes(context.loadMask, key.row, key.column);
  uint8_t format = 0, alignment = 0, suppress = 0;
  const bool withSuppress = tag >= kOldColumnDataCellTag && tag <= kOldTextCellTag;
  switch (tag) {
    case kColumnDataCellTag:
    case kOldColumnDataCellTag: {
      if (tag == kOldColumnDataCellTag) KX_TRY(readByte(reader, suppress));
      int16_t value = 0;
      KX_TRY(reader.i16(value));
      if (page) AssignColData(page, key.column, static_cast<uint16_t>(value));
      break;
    }
    case kLongCellTag:
    case kOldLongCellTag: {
      KX_TRY(readSettings(reader, withSuppress, format, alignment, suppress));
      int32_t value = 0;
      KX_TRY(reader.i32(value));
      if (page) AssignLong(page, key.row, key.column, value, format, alignment);
      break;
    }
    case kRealCellTag:
    case kOldRealCellTag: {
      KX_TRY(readSettings(reader, withSuppress, format, alignment, suppress));
      double value = 0;
      KX_TRY(reader.f64(value));
      if (page && (tag == kOldRealCellTag || loaded))
        AssignReal(page, key.row, key.column, value, format, alignment);
      break;
    }
    case kTextCellTag:
    case kOldTextCellTag: {
      KX_TRY(readSettings(reader, withSuppress, format, alignment, suppress));
      String text;
      KX_TRY(reader.sizedText(text, std::max(reader.left(), 0)));
      if (page && (tag == kOldTextCellTag || loaded))
        AssignString(page, key.row, key.column, text.c_str(), format, alignment);
      break;
    }
    case kFormulaCellTag:
      // A formula of an old document: its value and text are dropped, the cell only loses its suppress byte.
      if (page) SuppressCell(page, key.row, key.column, 0);
      return E00_OK;
    case kOldFormulaCellTag:
    case kFormulaSuppressTag: return E00_OK;
    default: {  // 7023 to 7025, 7027: the suppress byte of the cell just written
      KX_TRY(readByte(reader, suppress));
      if (page && (tag != kRealSuppressTag || loaded)) SuppressCell(page, key.row, key.column, suppress);
      return E00_OK;
    }
  }
  if (page && withSuppress) SuppressCell(page, key.row, key.column, suppress);
  return E00_OK;
}

}  // namespace

const RecordHook kDataRecord{
    [](RecordReader& reader, Context& context, const RecordRow& row, void*) -> Result {
      Graph& graph = context.graph;
      switch (row.tag) {
        case kDataStartTag: return reader.skip(2);
        case kPageCountTag: return readPages(reader, context);
        case kListsStartTag:
          graph.dataLook.alignmentList.clear();
          graph.dataLook.formatList.clear();
          return E00_OK;
        case kAlignmentEntryTag: return readSetting(reader, graph.dataLook.alignmentList);
        case kFormatEntryTag: return readSetting(reader, graph.dataLook.formatList);
        case kListsEndTag: return E00_OK;
        case kPageEndTag: {
          LoadScratch& scratch = context.scratch;
          if (scratch.pagePosition + 1 < static_cast<int32_t>(scratch.createdPages.size()))
            ++scratch.pagePosition;
          return E00_OK;
        }
        case kLevelCountTag: {
          // The level arrays hold 32 levels.
          int16_t levels = 0;
          KX_TRY(reader.i16(levels));
          graph.storage.info.levelCount = std::clamp<int16_t>(levels, 0, KX_MAX_GROUP_LEVELS);
          return E00_OK;
        }
        case kLevelWordTag: return reader.i16(graph.storage.info.stored76);
        case kLevelSizesTag:
        case kCurrentMembersTag:
        case kMembersInUseTag: return readLevels(reader, context, row.tag);
        default: return readCell(reader, context, row.tag);
      }
    },
    // The data section is written page by page by its own walk, which lays the records out as read here.
    [](RecordWriter& writer, Context&, const RecordRow&, const void*) -> Result { return writer.result(); }};

}  // namespace kx::doc
