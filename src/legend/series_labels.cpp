// The name of a series drawn at its data: beyond its first item, its last item, or both.
#include <new>

#include "data/access/accessor.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/legend.h"
#include "kxsdk/locales.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The distance of a name from its item: across from a column's side, up or down from a bar's end.
constexpr int32_t kGapAcross = 230;
constexpr int32_t kGapAlong = 200;
constexpr uint16_t kSeriesNameObject = KX_OBJ_SERIES_LABEL;

// One name to draw; recordsPlacement is set only for a name at the last group in unreversed order,
// which is drawn with its device rectangle passed along.
struct NameBox {
  Box box;
  int16_t group;  // visible
  bool recordsPlacement;
};

// Across, the name ends 230 before s[0], centred between s[2] and s[3]: for s = {1000, 1400, 500,
// 300}, w = 600 and h = 200 the centre is 400 and the box {170, 498, 770, 298}. Otherwise it
// starts 200 past s[2], centred between s[0] and s[1].
Box startBox(bool across, const int16_t s[4], int32_t w, int32_t h) {
  if (across) {
    const int32_t c = (int32_t{s[2]} + s[3]) / 2;
    return {wrap16(s[0] - w - kGapAcross), wrap16(c + h / 2 - 2), wrap16(s[0] - kGapAcross),
            wrap16(c - h / 2 - 2)};
  }
  const int32_t c = (int32_t{s[0]} + s[1]) / 2;
  return {wrap16(c - w / 2 - 2), wrap16(s[2] + kGapAlong + 2 + h), wrap16(c + w / 2 + 2),
          wrap16(s[2] + kGapAlong)};
}

// The counterpart of startBox at the other end: 230 past e[1], or from 200 below e[3] in value,
// going down by the text height.
Box endBox(bool across, const int16_t e[4], int32_t w, int32_t h) {
  if (across) {
    const int32_t c = (int32_t{e[2]} + e[3]) / 2;
    return {wrap16(e[1] + kGapAcross), wrap16(c + h / 2 - 2), wrap16(e[1] + kGapAcross + w),
            wrap16(c - h / 2 - 2)};
  }
  const int32_t c = (int32_t{e[0]} + e[1]) / 2;
  return {wrap16(c - w / 2 - 2), wrap16(e[3] - kGapAlong), wrap16(c + w / 2 + 2),
          wrap16(e[3] - h - kGapAlong - 2)};
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DoSeriesLabelsOnChart(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, uint32_t direction,
                               int16_t s1, int16_t s2, int16_t s3, int16_t s4, int16_t e1, int16_t e2,
                               int16_t e3, int16_t e4, uint16_t series, uint16_t firstGroup,
                               uint16_t lastGroup) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !env || !accessor) return E00_INVALID_NULL_ARG;
  DataAccessor& acc = *accessor;
  char text[KX_TEXT_SIZE] = {};
  {
    // The drawer's current series stays current.
    const AbsoluteSeries current = acc.series;
    // Runs on every way out of the block, so the early returns restore too. A current value of
    // kNoSelection is assigned back without selecting, and so is a series that fails to select
    // again.
    const ScopeExit restore([&] {
      if (current.value() == kNoSelection || selectAbsoluteSeries(acc, current) != E00_OK)
        acc.series = current;
    });
    // The name is read from the accessor's selected series, so selecting comes first. A series
    // that cannot be selected, or has no name, leaves nothing to draw and is no error.
    if (selectAbsoluteSeries(acc, AbsoluteSeries(series)) != E00_OK) return E00_OK;
    if (AccSeriesItemAsString(acc, text, kItemLabel, GetGraphLCID(graph)) != E00_OK || text[0] == '\0')
      return E00_OK;
  }
  if (graph->look.type.nRiserLayout == KX_LAYOUT_SIDE_BY_SIDE) return E00_OK;
  const uint16_t flags = graph->labelOptions.seriesNames;
  if (!(flags & (LabelOptions::kNameAtFirstGroup | LabelOptions::kNameAtLastGroup))) return E00_OK;

  FontInst& font = graph->look.fonts.legendFont;
  const bool across = direction == 1;
  // Across, the box takes the maximum size from the label options whatever the text; otherwise it
  // takes the measured size of this text.
  int32_t w = graph->labelOptions.maxNameWidth, h = graph->labelOptions.maxNameHeight;
  if (!across) {
    uint16_t tw = 0, th = 0;
    Get2DTextSizeVirtual(env, &font, text, 32000, 0, &tw, &th);
    w = tw;
    h = th;
  }
  const int16_t s[4] = {s1, s2, s3, s4}, e[4] = {e1, e2, e3, e4};
  const bool reversed = acc.groupsReversed != 0;
  const int lastVisible = AccGroupsCount(acc) - 1;
  NameBox names[4];
  int count = 0;
  // startBox needs a call that begins at visible group 0, endBox one that ends at the last;
  // reversal swaps which flag asks for which. With 5 groups and both flags, a call for groups 0 to
  // 4 draws two names, one for 1 to 2 none.
  if (flags & LabelOptions::kNameAtFirstGroup) {
    if (reversed && lastGroup == lastVisible)
      names[count++] = {endBox(across, e, w, h), int16_t(firstGroup), false};
    if (!reversed && firstGroup == 0)
      names[count++] = {startBox(across, s, w, h), int16_t(firstGroup), false};
  }
  if (flags & LabelOptions::kNameAtLastGroup) {
    if (reversed && firstGroup == 0) names[count++] = {startBox(across, s, w, h), int16_t(lastGroup), false};
    if (!reversed && lastGroup == lastVisible)
      names[count++] = {endBox(across, e, w, h), int16_t(lastGroup), true};
  }
  KxResult result = E00_OK;
  const auto seriesId = int16_t(series);
  for (int i = 0; i < count; ++i) {
    NameBox& name = names[i];
    // The boxes were chosen by visible group, but moves, highlights and the drawn label are all
    // looked up by the absolute one.
    const int16_t group = AccGroupsCon2Abs(acc, VisibleGroup(name.group)).id();
    // This can change the box, so it has to come before the box is converted to device units.
    FixupIfLabelWasMoved(graph, kSeriesNameObject, seriesId, group, &name.box, &font, env, text);
    FontInst* shown = FixupIfLabelWasHilited(graph, kSeriesNameObject, seriesId, group, &font);
    if (name.recordsPlacement) {
      Rect device{name.box.left, name.box.top, name.box.right, name.box.bottom};
      vdRect(env, &device);
      LabelPlacement placement{{device.left, device.top}, device, 1, 0};
      result = DrawLabel(env, shown, &name.box, text, kSeriesNameObject, seriesId, group, &placement,
                         sizeof placement);
    } else {
      result = DrawLabel(env, shown, &name.box, text, kSeriesNameObject, seriesId, group, nullptr, 0);
    }
  }
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
