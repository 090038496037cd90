// Alerts: texts of the host's beside the items that its callback marks.
#include <algorithm>

#include "charts/series/series_passes.h"
#include "charts/series/user_marks.h"
#include "data/access/accessor.h"
#include "draw/draw.h"
#include "draw/label_size.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/errors.h"
#include "kxsdk/objects.h"
#include "kxsdk/user_marks.h"

// Passing null turns alerts off, since DoAlerts then returns at once with success.
KxResult RegisterCallback_Alert(GraphPtr graph, AlertCallback callback) {
  if (graph) graph->alerts.callback = callback;
  return E00_OK;
}

// Visits each visible item, lets `position` supply a box and a text, then asks the callback
// whether to show an alert. The callback may rewrite the text and choose the placement and style
// before the label is measured and drawn.
KxResult DoAlerts(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, KxDataTextPosProc position,
                  AxisSpace** axes) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  using namespace kx;
  if (!graph || !graph->alerts.callback || !env || !accessor || !position || !axes) return E00_OK;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const AlertCallback callback = g.alerts.callback;
  void* userData = hostOf(acc).userData;
  const uint16_t flags = g.look.dataLabels.wDataTextShow;
  const int groups = AccGroupsCount(acc);
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(acc))) {
    // Two numberings are in use: `position` gets the visible series and group, while the callback
    // and the drawn label's identity get the absolute ones.
    const uint16_t a = static_cast<uint16_t>(AccSeriesCon2Abs(acc, s).value());
    AccSetCurSeries(acc, s);
    AxisSpace* space = spaceOfSeries(acc, axes);
    if (!space) continue;
    const uint16_t formatCode = space->valueData ? space->valueData->nDataTextFormat : 0;
    const int16_t series = static_cast<int16_t>(s.value());
    for (const VisibleGroup v : upTo<VisibleGroup>(groups)) {
      const uint16_t group = static_cast<uint16_t>(v.value());
      const uint16_t ag = static_cast<uint16_t>(AccGroupsCon2Abs(acc, v).value());
      char text[KX_TEXT_SIZE] = {};
      Box box{};
      const int16_t placed = position(graph, accessor, space, series, group, formatCode, &box, text, flags,
                                      static_cast<uint16_t>(series));
      if (!placed) continue;
      double value = 0;
      // An item whose value cannot be read is passed over without ending the pass.
      if (AccSetCurNode(acc, s, v) != E00_OK || AccQDItemAsReal(acc, &value, 0) != E00_OK) continue;
      int32_t xPlace = 0, yPlace = 0, style = 0;
      text[KX_TEXT_SIZE - 1] = '\0';
      const int16_t inAlert =
          callback(userData, a, ag, &value, 0, 0, 0, text, KX_TEXT_SIZE, &xPlace, &yPlace, &style);
      text[KX_TEXT_SIZE - 1] = '\0';  // the host need not end what it wrote
      if (!inAlert) continue;
      // The style indexes the fonts and offsets the object id, so it is held to 0..2: a style of 7
      // becomes 2, and -1 becomes 0.
      const int kind = std::clamp<int>(static_cast<int16_t>(style), 0, 2);
      const FontInst& font = g.alerts.fonts[kind];
      int16_t w = 0, h = 0;
      // Measured only now, because the callback may have changed the text and the style decides
      // the font.
      measureLabel(env, text, font, w, h);
      PlaceDTXTSpan(env, 0, 0, static_cast<uint16_t>(xPlace), &box.left, &box.right, w);
      PlaceDTXTSpan(env, 1, 0, static_cast<uint16_t>(yPlace), &box.bottom, &box.top, h);
      KX_TRY(drawLabel(*env, font, box, text,
                       {KX_OBJ_ALERT_LABEL + kind, static_cast<int16_t>(a), static_cast<int16_t>(ag)}));
    }
  }
  return E00_OK;
}
