// The sheet cells that head the series and the groups, and their texts as a chart shows them.
#include "data/access/accessor.h"
#include "data/sheet/graph_sheet.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

using namespace kx;

namespace {

enum class Header { series, group };

constexpr uint16_t kNoCell = 65535;

void give(uint16_t* row, uint16_t* column, int atRow, int atColumn) {
  if (row) *row = wrap<uint16_t>(atRow);
  if (column) *column = wrap<uint16_t>(atColumn);
}

KxResult headerPosition(Graph* graph, Header header, uint16_t index, uint16_t* row, uint16_t* column) {
  const int present = graph ? CountFormatValues(graph->dataLook) : 0;
  if (present == 0) {
    give(row, column, kNoCell, kNoCell);
    return graph ? EAC_EMPTYDATAFORMAT : E00_INVALID_NULL_ARG;
  }
  const DLObj& look = graph->dataLook;
  int16_t seriesCount = 0, groupCount = 0;
  GetSGCount(graph, 1, &seriesCount, &groupCount);
  const bool series = header == Header::series;
  const bool reversed = series ? look.seriesReversed : look.groupsReversed;
  const int line = reversed ? (series ? seriesCount : groupCount) - 1 - index : index;
  // Series follow the rows unless they are in columns, and groups the other way round.
  if (series == !look.seriesInColumns) {
    const Cell first = look.location.seriesLabels;
    give(row, column, first.row + line * (look.valuesInRows ? present : 1), first.column);
  } else {
    const Cell first = look.location.groupLabels;
    give(row, column, first.row, first.column + line * (look.valuesInRows ? 1 : present));
  }
  return E00_OK;
}

// Binds for the one text, so the library's own loops read labels through their accessor instead.
KxResult headerText(Graph* graph, Header header, uint16_t index, char* text) {
  if (!graph || !text) return E00_INVALID_NULL_ARG;
  text[0] = '\0';
  DataAccessor accessor;
  const ScopeExit unbind([&] { AccUnBindPath(&graph->look, &graph->dataLook, &accessor, &graph->storage); });
  const KxResult bound =
      AccBindPath(graph->look.type.nGraphType, &graph->look, &graph->dataLook, &accessor, &graph->storage);
  if (bound != E00_OK) return bound;
  const uint32_t lcid = GetGraphLCID(graph);
  // A label cell follows its own index alone, and an index that selects nothing leaves the text empty.
  if (header == Header::series) {
    if (selectSeries(accessor, VisibleSeries(index)) == E00_OK)
      AccSeriesItemAsString(accessor, text, 0, lcid);
  } else if (selectGroup(accessor, VisibleGroup(index)) == E00_OK) {
    AccGroupsItemAsString(accessor, text, 0, lcid);
  }
  return bound;
}

}  // namespace

KxResult GetSeriesHeaderPos(GraphPtr graph, uint16_t series, uint16_t* row, uint16_t* column) {
  return headerPosition(graph, Header::series, series, row, column);
}

KxResult GetGroupHeaderPos(GraphPtr graph, uint16_t group, uint16_t* row, uint16_t* column) {
  return headerPosition(graph, Header::group, group, row, column);
}

KxResult GetSeriesHeaderString(GraphPtr graph, uint16_t series, char* text) {
  return headerText(graph, Header::series, series, text);
}

KxResult GetGroupHeaderString(GraphPtr graph, uint16_t group, char* text) {
  return headerText(graph, Header::group, group, text);
}

int16_t AccLocateVDMCellFromMDData(DataAccessor* accessor, int16_t level, const uint16_t* members,
                                   int16_t* row, int16_t* column) {
  return accessor && accessor->storage &&
         giveMemberCell(accessor->storage->info, level, members, row, column);
}
