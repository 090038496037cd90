#include "charts/radial/radial_charts.h"

#include "axes/stack_locations.h"
#include "data/access/accessor.h"
#include "kxsdk/format.h"
#include "kxsdk/highlights.h"

namespace kx {

void LockGraphSums(Graph& graph, DataAccessor* accessor, AxisSpace* const spaces[4]) {
  WorkState& w = graph.work;
  auto first = [](auto& array) { return array.empty() ? nullptr : array.data(); };
  double* totals[4];
  double* negTotals[4];
  double* sums[4];
  double* negSums[4];
  void* serQDR[4];
  for (int k = 0; k < 4; ++k) {
    totals[k] = first(w.ahGroupTotals[k]);
    negTotals[k] = first(w.ahGroupNegTotals[k]);
    sums[k] = first(w.ahGroupSums[k]);
    negSums[k] = first(w.ahGroupNegSums[k]);
    serQDR[k] = nullptr;
  }
  LockSums(accessor, spaces, totals, negTotals, sums, negSums, serQDR);
}

void FormatDataText(Graph* graph, DataAccessor* accessor, AxisDataRecord* data, double value, uint16_t index,
                    char* text) {
  constexpr uint16_t kDataTextObject = 260;
  DataAccessor& acc = *accessor;
  const int16_t series = acc.series.id();
  uint16_t code = data->nDataTextFormat;
  AdvFormatStruct* format =
      FixupIfDataTextIsSeriesDependent(graph, kDataTextObject, series, 0, &data->fmtDataText, &code);
  FormatLabelValue(graph, value, text, 256, index, code, format, kDataTextObject, acc.series.id(),
                   acc.group.id(), index, const_cast<GraphDataInfo*>(&hostOf(acc)), nullptr);
}

}  // namespace kx
