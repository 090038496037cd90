#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "axes/quality_axis.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"

namespace kx {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct Built {
  std::vector<std::string> texts;
  std::vector<int16_t> positions;
};

// The labels of Y1 over from..to, read out of the list, which must end in one empty slot.
Built build(Graph& graph, double from, double to, double length) {
  AxisRecord& axis = graph.look.axisY1;
  axis.fFrom = from;
  axis.fTo = to;
  axis.bDescending = from > to;
  axis.pfnPos = NumWhereBounds;
  const AxisRecord before = axis;
  ScaleLabels* list = BuildQualityScaleLabels(&graph, nullptr, &axis, length, 0, 0, nullptr, 1);
  Built built;
  EXPECT_NE(list, nullptr);
  if (!list) return built;
  for (int i = 0; i + 1 < list->count; ++i) {
    built.texts.emplace_back(list->texts[i]);
    built.positions.push_back(list->positions[i]);
  }
  EXPECT_EQ(list->texts[list->count - 1], nullptr);
  EXPECT_EQ(list->tickPositions, nullptr);
  DestroyScaleLabels(list);
  EXPECT_EQ(std::memcmp(&before, &axis, sizeof axis), 0);  // the axis record is left as it was
  return built;
}

TEST(QualityScaleLabels, OnlyTheEndsTheRangeAndTheLimitsAreLabelled) {
  GraphHandle graph{AllocGraphPtr()};
  AxisQuality& q = graph->axisQuality[kQualityY1];
  Built built = build(*graph, 0, 100, 3000);
  EXPECT_THAT(built.texts, ElementsAre("0", "100"));  // the range defaults to the axis's ends
  EXPECT_THAT(built.positions, ElementsAre(0, 3000));

  q.range1 = 90;
  q.range2 = 10;
  q.lowerOn = q.upperOn = q.lowerExplicit = q.upperExplicit = 1;
  q.lowerLimit = 20;
  q.upperLimit = 60;
  built = build(*graph, 0, 100, 3000);
  EXPECT_THAT(built.texts, ElementsAre("0", "10", "20", "60", "90", "100"));
  EXPECT_THAT(built.positions, ElementsAre(0, 300, 600, 1800, 2700, 3000));

  q.lowerOuterOn = q.upperOuterOn = 1;
  q.lowerOuterLimit = 5;
  q.upperOuterLimit = 95;
  built = build(*graph, 0, 100, 3000);
  EXPECT_THAT(built.texts, ElementsAre("0", "10", "5", "20", "60", "95", "90", "100"));

  // Limits off the scale have no label; the range ends do, as do the axis ends.
  q.lowerOuterLimit = -5;
  q.upperLimit = 150;
  q.range2 = -20;
  built = build(*graph, 0, 100, 3000);
  EXPECT_THAT(built.texts, ElementsAre("0", "20", "95", "90", "100"));
}

TEST(QualityScaleLabels, TheLengthGivenPlacesTheLabels) {
  GraphHandle graph{AllocGraphPtr()};
  graph->look.boxPlotFrame = {0, 5000, 9000, 1000};
  struct Case {
    double length;
    int16_t end;
  } cases[] = {{2500, 2500}, {0, 4000}, {-10, 4000}, {std::nan(""), 4000}};
  for (const Case& c : cases) EXPECT_THAT(build(*graph, 0, 100, c.length).positions, ElementsAre(0, c.end));

  // A descending axis starts at its maximum.
  GraphHandle fresh{AllocGraphPtr()};
  const Built built = build(*fresh, 100, 0, 2500);
  EXPECT_THAT(built.texts, ElementsAre("100", "0"));
  EXPECT_THAT(built.positions, ElementsAre(0, 2500));
}

}  // namespace
}  // namespace kx
