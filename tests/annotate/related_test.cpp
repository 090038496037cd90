// Expanding a selection to what belongs with an element, on a bar chart whose nodes are recorded by hand:
// three series of four bars, each bar with a value label, and a grid line.

#include "tool_fixture.h"

namespace kx::test {
namespace {

struct Ids {
  uint16_t object;
  int16_t series, group;
  friend bool operator==(const Ids&, const Ids&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Ids& ids) {
    return out << "{" << ids.object << ", " << ids.series << ", " << ids.group << "}";
  }
};

class Related : public ToolFixture {
 protected:
  Related() {
    for (int16_t series = 0; series < 3; ++series) {
      for (int16_t group = 0; group < 4; ++group) {
        const int32_t left = group * 4000 + series * 1000;
        element(KX_OBJ_BAR, series, group, {left, 3000 + series * 1000, left + 800, 0}, &barArea(series));
        element(KX_OBJ_DATA_LABEL, series, group, {left, 5000, left + 800, 4500}, nullptr);
      }
      element(KX_OBJ_DATA_LINE, series, -3, {0, 200 * series, 16000, 200 * series}, nullptr);
      element(KX_OBJ_DATA_MARKER, series, 5, {4000, 200 * series, 4100, 200 * series - 100}, nullptr);
    }
    element(KX_OBJ_Y1_MAJOR_GRID, 0, 0, {0, 1000, 16000, 1000}, nullptr);
  }

  AreaInst& barArea(int16_t series) { return areaSlot(*graph, static_cast<AreaSlot>(series)); }

  std::vector<Ids> ids() const {
    std::vector<Ids> out;
    for (SelItem* item = first(); item; item = Select_GetNextItem(item, 0))
      out.push_back({item->objectID, item->seriesID, item->groupID});
    return out;
  }
  size_t count() const { return Select_GetListInfo(list, KX_COUNT_ITEMS); }
  int16_t addRelated(Ids from, uint16_t mode, int16_t addSelf, int16_t filter) {
    const DetNodeRef ref = refOf(from.object, from.series, from.group);
    return Select_AddRelatedItems(graph, list, &ref, mode, addSelf, filter);
  }
};

TEST_F(Related, ByObjectSeriesGroupLookAndDataItem) {
  struct Case {
    const char* name;
    uint16_t mode;
    int16_t addSelf, filter;
    int16_t answer;
    size_t items;
  };
  const Case cases[] = {
      {"the bars of the series", KX_RELATE_SERIES, 1, KX_OBJ_BAR, 3, 4},
      {"the bars of the group", KX_RELATE_GROUP, 1, KX_OBJ_BAR, 2, 3},
      {"all of the series", KX_RELATE_SERIES, 0, -1, 3 + 4 + 2, 9},
      {"every bar", KX_RELATE_OBJECT, 1, KX_OBJ_DATA_LABEL, 11, 12},
      {"the same fill", KX_RELATE_AREA, 0, -1, 3, 3},
      {"no other part of the data item: a label is none", KX_RELATE_DATA_ITEM, 0, -1, 0, 0},
      {"no line look", KX_RELATE_LINE, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    Select_ClearList(list);
    EXPECT_EQ(addRelated({KX_OBJ_BAR, 1, 1}, c.mode, c.addSelf, c.filter), c.answer) << c.name;
    EXPECT_EQ(count(), c.items) << c.name;
  }
  // Counted again when already selected.
  EXPECT_EQ(addRelated({KX_OBJ_BAR, 1, 1}, KX_RELATE_SERIES, 1, KX_OBJ_BAR), 3);
}

TEST_F(Related, AnAnnotationExpandsAgainstTheGraphLayer) {
  drawOn(KX_LAYER_ANNOTATIONS);
  element(KX_OBJ_DATA_ITEM, 2, 3, {0, 100, 100, 0});
  const DetNodeRef ref = refOf(KX_OBJ_DATA_ITEM, 2, 3);
  EXPECT_EQ(Select_AddRelatedItems(graph, list, &ref, KX_RELATE_SERIES, 0, KX_OBJ_BAR), 4);
  for (SelItem* item = first(); item; item = Select_GetNextItem(item, 0))
    EXPECT_EQ(item->layer, KX_LAYER_GRAPH);
}

TEST_F(Related, RemovingADataItem) {
  // The bar, its marker and the grid line of series 0, group 1; the remove family holds the grid lines.
  element(KX_OBJ_DATA_MARKER, 0, 1, {4000, 100, 4100, 0}, nullptr);
  element(KX_OBJ_Y1_MAJOR_GRID, 0, 1, {0, 1500, 16000, 1500}, nullptr);
  for (Ids ids : {Ids{KX_OBJ_BAR, 0, 1}, Ids{KX_OBJ_DATA_MARKER, 0, 1}, Ids{KX_OBJ_Y1_MAJOR_GRID, 0, 1},
                  Ids{KX_OBJ_DATA_LABEL, 0, 1}, Ids{KX_OBJ_BAR, 0, 2}}) {
    const DetNodeRef ref = refOf(ids.object, ids.series, ids.group);
    Select_AddItem(graph, list, &ref);
  }
  SelItem given = *first();
  EXPECT_EQ(Select_RemoveRelatedItems(graph, list, &given, KX_RELATE_DATA_ITEM, -1), 2);
  EXPECT_THAT(ids(), testing::ElementsAre(Ids{KX_OBJ_DATA_LABEL, 0, 1}, Ids{KX_OBJ_BAR, 0, 2}));
  // The look modes relate nothing among items.
  given = *first();
  EXPECT_EQ(Select_RemoveRelatedItems(graph, list, &given, KX_RELATE_AREA, -1), 0);
  EXPECT_THAT(ids(), testing::ElementsAre(Ids{KX_OBJ_BAR, 0, 2}));
}

TEST_F(Related, SeriesAndGroupExpansions) {
  // Value labels bring only value labels.
  EXPECT_EQ(Select_AddSeriesRelatedObjects(graph, list, KX_OBJ_DATA_LABEL, 2, 0), 0);
  EXPECT_EQ(count(), 4u);
  for (const Ids& i : ids()) EXPECT_EQ(i.object, KX_OBJ_DATA_LABEL);

  // The series' line brings the bars but not the marker.
  Select_ClearList(list);
  Select_AddSeriesRelatedObjects(graph, list, KX_OBJ_DATA_LINE, 2, 0);
  for (const Ids& i : ids()) {
    EXPECT_NE(i.object, KX_OBJ_DATA_MARKER);
    EXPECT_NE(i.object, KX_OBJ_DATA_LABEL);
  }
  EXPECT_EQ(count(), 5u);  // The line and four bars.

  Select_ClearList(list);
  Select_AddSeriesRelatedObjects(graph, list, KX_OBJ_DATA_LINE, 2, 1);
  EXPECT_EQ(count(), 10u);

  Select_ClearList(list);
  EXPECT_EQ(Select_AddGroupsRelatedObjects(graph, list, KX_OBJ_BAR, 1, 0), 0);
  EXPECT_EQ(count(), 3u);  // The three bars of group 1, without their labels.

  Select_ClearList(list);
  const DetNodeRef first = refOf(KX_OBJ_BAR, 0, 0);
  SelItem* bar = Select_AddItem(graph, list, &first);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Select_AddHeightRelatedObjects(graph, list, bar), 0);
  EXPECT_EQ(count(), 4u);  // The bars of series 0 share its fill.

  EXPECT_EQ(Select_SelectAllSeriesRelatedObjects(graph, list, 0), 0);
  EXPECT_EQ(count(), 3u * 4 * 2 + 3 * 2);  // All but the grid line.
}

TEST_F(Related, WithoutAGraphLayerEveryExpansionAnswersMinusOne) {
  const DetNodeRef ref = refOf(KX_OBJ_BAR, 0, 0);
  SelItem* bar = Select_AddItem(graph, list, &ref);
  ASSERT_NE(bar, nullptr);
  drawOn(KX_LAYER_ANNOTATIONS);
  element(KX_OBJ_ANNOTATION_RECTANGLE, 1, -3, {0, 100, 100, 0});
  const DetNodeRef other = refOf(KX_OBJ_ANNOTATION_RECTANGLE, 1, -3);
  FreeDetListHandle(&graph->editing.detLists[KX_LAYER_GRAPH]);
  EXPECT_EQ(Select_AddRelatedItems(graph, list, &other, KX_RELATE_SERIES, 1, -1), -1);
  EXPECT_EQ(Select_AddSeriesRelatedObjects(graph, list, KX_OBJ_BAR, 0, 1), -1);
  EXPECT_EQ(Select_AddGroupsRelatedObjects(graph, list, KX_OBJ_BAR, 0, 1), -1);
  EXPECT_EQ(Select_AddHeightRelatedObjects(graph, list, bar), -1);
  EXPECT_EQ(Select_SelectAllSeriesRelatedObjects(graph, list, 0), -1);
  EXPECT_EQ(count(), 1u);
}

// Expanding takes every node of a large chart. How its cost grows with the nodes is timed in make bench
// ("expand-series").
TEST_F(Related, ManyNodesOfASeriesAllExpand) {
  const auto expand = [&](int16_t groups) {
    FreeDetListHandle(&graph->editing.detLists[KX_LAYER_GRAPH]);
    Select_ClearList(list);
    drawOn(KX_LAYER_GRAPH);
    for (int16_t group = 0; group < groups; ++group) element(KX_OBJ_BAR, 0, group, {0, 100, 100, 0});
    EXPECT_EQ(Select_AddSeriesRelatedObjects(graph, list, KX_OBJ_BAR, 0, 0), 0);
  };
  expand(2000);
  EXPECT_EQ(count(), 2000u);
  expand(20000);
  EXPECT_EQ(count(), 20000u);
}

// Expanding by a look finds every bar of it where the graph holds a look for each of many annotations. The
// bars share the annotations' default fill, which a search of the graph meets after those of the
// annotations. How the cost grows with the bars and the annotations is timed in make bench ("expand-look").
TEST_F(Related, ExpandingByALookAmongManyLooksFindsEveryBar) {
  int16_t made = 0;
  const auto expand = [&](int16_t groups) {
    for (; made < groups; ++made) rectangle({made, 100, made + 100, 0});
    FreeDetListHandle(&graph->editing.detLists[KX_LAYER_GRAPH]);
    Select_ClearList(list);
    drawOn(KX_LAYER_GRAPH);
    for (int16_t group = 0; group < groups; ++group) element(KX_OBJ_BAR, 0, group, {0, 100, 100, 0});
    EXPECT_EQ(addRelated({KX_OBJ_BAR, 0, 0}, KX_RELATE_AREA, 0, -1), groups - 1);
  };
  expand(400);
  EXPECT_EQ(count(), 399u);
  expand(4000);
  EXPECT_EQ(count(), 3999u);
}

TEST(SeriesRelatedObjects, TheTable) {
  for (int16_t object :
       {260, 256, 8,   7,   259, 286, 396, 397, 341, 344, 342, 343, 418, 518, 520,  258,  540,
        541, 542, 543, 544, 545, 546, 547, 548, 527, 568, 410, 411, 412, 413, 1312, 1313, 350})
    EXPECT_EQ(Select_IsSeriesRelatedObject(object), 1) << object;
  for (int16_t object : {0, 2, 6, 257, 297, 549, 1024, -1})
    EXPECT_EQ(Select_IsSeriesRelatedObject(object), 0) << object;
}

}  // namespace
}  // namespace kx::test
