// A grid of pies as a host sets one up: each series named and in a colour of its own, each pie named by its
// group, and the grid laid out for each page it is drawn on, as a report server lays out each size.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "charts/chart_fixture.h"

namespace kx::test {

struct PieGrid {
  Chart chart;
  PieGrid(int16_t variant, const std::vector<std::vector<double>>& values,
          std::span<const char* const> seriesNames, std::span<const Rgb> colours,
          std::span<const char* const> groupNames)
      : chart{variant, values} {
    GraphPtr g = chart.get();
    for (size_t s = 0; s < seriesNames.size(); ++s) {
      EXPECT_EQ(SetGraphSeriesLabel(g, int16_t(s), seriesNames[s]), 1);
      chart.color(int16_t(s), colours[s]);
    }
    for (size_t b = 0; b < groupNames.size(); ++b)
      EXPECT_EQ(SetGraphGroupsLabel(g, int16_t(b), groupNames[b]), 1);
  }
  // Laid out for a page of width by height pixels at 96 pixels an inch, its size in whole hundredths of a
  // millimetre, by the layout's `flags`: those of a report server's pie grid, which fit the pies' fonts to
  // their cells, unless a host sets others.
  void layOut(int width, int height) {
    SetGraphDocSize(chart.get(), (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
    ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), flags, 0, uint16_t(width), uint16_t(height)), E00_OK);
  }
  uint32_t flags = 0x807F7F | PDE_PIE;
};

}  // namespace kx::test
