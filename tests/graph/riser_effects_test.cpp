// The effects that a host records for risers, as the exported calls and the reader see them.
#include <gmock/gmock.h>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

class RiserEffects : public testing::Test {
 protected:
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();

  RiserEffectRequest request(uint16_t kind, int16_t series, int16_t group, uint16_t scope,
                             uint16_t percent = 0, uint16_t off = 0) {
    return {kind, series, group, percent, off, scope, 1, 2, 3};
  }
  // The percent that a reader of that kind gets, or -1 when nothing is recorded for it.
  int percentOf(uint16_t kind, int16_t series, int16_t group, uint16_t scope) {
    RiserEffectRequest asked = request(kind, series, group, scope, 7);
    asked.red = asked.green = asked.blue = 9;
    EXPECT_EQ(GetVisualizeRiser(graph, &asked), -1);
    return asked.percent == 100 && asked.red == 9 ? -1 : asked.percent;
  }
};

TEST_F(RiserEffects, RecordsAreMadeFoundAndTakenAway) {
  auto trans = request(KX_RISER_TRANSPARENCY, 2, 0, 1, 30);
  EXPECT_EQ(SetTransRiser(graph, &trans), -1);
  EXPECT_EQ(percentOf(KX_RISER_TRANSPARENCY, 2, 5, 1), 30);  // a series record holds for every group
  EXPECT_EQ(percentOf(KX_RISER_TRANSPARENCY, 2, 5, 0), -1);  // but is not a riser's
  trans.off = 1;
  SetTransRiser(graph, &trans);
  EXPECT_EQ(graph->vtVisualize.count(), 0);

  // Two effects on one riser share a record, which goes with the last of them.
  auto glow = request(KX_RISER_GLOW, 1, 1, 0, 60);
  trans = request(KX_RISER_TRANSPARENCY, 1, 1, 0, 40);
  SetTransRiser(graph, &trans);
  SetGlowRiser(graph, &glow);
  ASSERT_EQ(graph->vtVisualize.count(), 1);
  EXPECT_EQ(graph->vtVisualize[0].wEffects, 5);
  EXPECT_EQ(percentOf(KX_RISER_GLOW, 1, 1, 0), 60);
  EXPECT_EQ(percentOf(KX_RISER_TRANSPARENCY, 1, 1, 0), 40);
  EXPECT_EQ(percentOf(KX_RISER_SUPPRESSION, 1, 1, 0), -1);
  trans.off = 1;
  SetTransRiser(graph, &trans);
  EXPECT_EQ(graph->vtVisualize[0].wEffects, 4);
  EXPECT_EQ(percentOf(KX_RISER_TRANSPARENCY, 1, 1, 0), -1);
  glow.off = 1;
  SetGlowRiser(graph, &glow);
  EXPECT_EQ(graph->vtVisualize.count(), 0);

  // The newest matching record answers; one for both a series and a group is never found again.
  auto riser = request(KX_RISER_SUPPRESSION, 3, 2, 0, 10);
  auto series = request(KX_RISER_SUPPRESSION, 3, 0, 1, 20);
  SetSuppressRiser(graph, &riser);
  SetSuppressRiser(graph, &series);
  EXPECT_EQ(percentOf(KX_RISER_SUPPRESSION, 3, 2, 3), 20);
  EXPECT_EQ(percentOf(KX_RISER_SUPPRESSION, 3, 2, 0), 10);
  auto both = request(KX_RISER_SUPPRESSION, 4, 4, 3, 50);
  SetSuppressRiser(graph, &both);
  SetSuppressRiser(graph, &both);
  EXPECT_EQ(graph->vtVisualize.count(), 4);
  EXPECT_EQ(percentOf(KX_RISER_SUPPRESSION, 4, 4, 3), -1);

  // An off request for what has no record, and null arguments, change nothing.
  auto none = request(KX_RISER_SUPPRESSION, 9, 9, 0, 0, 1);
  EXPECT_EQ(SetSuppressRiser(graph, &none), -1);
  EXPECT_EQ(SetSuppressRiser(graph, nullptr), -1);
  EXPECT_EQ(SetSuppressRiser(nullptr, &riser), -1);
  EXPECT_EQ(GetVisualizeRiser(graph, nullptr), -1);
  EXPECT_EQ(graph->vtVisualize.count(), 4);
}

TEST_F(RiserEffects, LookedUpRemovedAndSpecifiedFromAnItem) {
  // A scope that names no kind of record is not recorded.
  auto odd = request(KX_RISER_GLOW, 1, 1, 4, 50);
  SetGlowRiser(graph, &odd);
  EXPECT_EQ(graph->vtVisualize.count(), 0);

  auto riser = request(KX_RISER_GLOW, 1, 2, 0, 10);
  auto series = request(KX_RISER_TRANSPARENCY, 1, 0, 1, 20);
  SetGlowRiser(graph, &riser);
  SetTransRiser(graph, &series);
  VisualizeInst* newest = GetRiserVisualizeData(graph, 1, 2, 3);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest, &graph->vtVisualize[1]);
  EXPECT_EQ(GetRiserVisualizeData(graph, 1, 2, 0), &graph->vtVisualize[0]);
  EXPECT_EQ(GetRiserVisualizeData(graph, 2, 2, 0), nullptr);

  // A record of another graph is not this one's to remove.
  GraphHandle other{AllocGraphPtr()};
  SetGlowRiser(other.get(), &riser);
  KillRiserVisualizeData(graph, &other->vtVisualize[0]);
  EXPECT_EQ(graph->vtVisualize.count(), 2);
  KillRiserVisualizeData(graph, GetRiserVisualizeData(graph, 1, 2, 0));
  ASSERT_EQ(graph->vtVisualize.count(), 1);
  EXPECT_EQ(graph->vtVisualize[0].bBySeries, 1);

  SelItem item{};
  item.seriesID = 4;
  item.groupID = 6;
  RiserEffectRequest filled{KX_RISER_GLOW, 9, 9, 9, 9, 9, 1, 2, 3};
  EXPECT_EQ(SpecifyRiser(&item, &filled.series), 0);
  EXPECT_EQ(filled.series, 4);
  EXPECT_EQ(filled.group, 6);
  EXPECT_EQ(filled.percent + filled.off + filled.scope, 0);
  EXPECT_EQ(filled.red, 1);
  EXPECT_EQ(SpecifySeries(&item, &filled.series), 0);
  EXPECT_EQ(filled.group, 0);
  EXPECT_EQ(filled.scope, 1);
}

}  // namespace
}  // namespace kx
