/*
 * Sets up the coordinate space shared by the radar and polar drawers and turns a value into its
 * label text. RoundSpace copies the graph's start angle and direction into the space, so its
 * position callback can place points from the space alone. FormatDataText takes series and group
 * from the accessor's current item, so the caller must select that item first.
 */
#include "charts/radial/radial_charts.h"

#include "axes/stack_locations.h"
#include "charts/radial/round_frame.h"
#include "data/access/accessor.h"
#include "kxsdk/format.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"

namespace kx {

AxisSpace RoundSpace(Graph& graph, const Box& plot, AxisRecord* ord, AxisDataRecord* ordData, int spokes,
                     uint16_t polygonMode) {
  const Look& look = graph.look;
  AxisSpace s;
  s.valueAxis = &graph.look.axisY1;
  s.valueData = &graph.dataLook.dataY1;
  s.valueLength = kRadius;
  s.ordAxis = ord;
  s.ordData = ordData;
  // Kept as it comes: FrameOfSpace reads this box as the circle itself and does not round it
  // again.
  s.plotBox = plot;
  // The lambda captures nothing, so it can serve as a plain function pointer; its state arrives
  // through `space`.
  s.pointLoc = [](AxisSpace* space, double x, double y, int16_t* px, int16_t* py) -> int16_t {
    return static_cast<int16_t>(RadarAxesWhere(space, x, y, px, py));
  };
  s.startAngle = StartTurn(look.polar.nStartAngle);
  s.polygonMode = polygonMode;
  s.clockwise = look.polar.bClockwise;
  s.spokeCount = static_cast<int16_t>(spokes);
  return s;
}

void FormatDataText(Graph* graph, DataAccessor* accessor, AxisDataRecord* data, double value, uint16_t index,
                    char* text) {
  DataAccessor& acc = *accessor;
  const int16_t series = acc.series.id();
  // Starts as the axis format, but the lookup below takes its address and may put the series' own
  // code there, so it must run before the formatting.
  uint16_t code = data->nDataTextFormat;
  AdvFormatStruct* format =
      FixupIfDataTextIsSeriesDependent(graph, KX_OBJ_DATA_LABEL, series, 0, &data->fmtDataText, &code);
  FormatLabelValue(graph, value, text, KX_TEXT_SIZE, index, code, format, KX_OBJ_DATA_LABEL, acc.series.id(),
                   acc.group.id(), index, const_cast<GraphDataInfo*>(&hostOf(acc)), nullptr);
}

}  // namespace kx
