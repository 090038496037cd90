// What the automatic layout starts from.
#pragma once

#include "graph/instances.h"

namespace kx {

struct LayoutSettings {
  // The outer bounds of every layout. With a top of 12300 or less the device's margins count instead.
  Box superFrame{-15800, 15500, 15900, -15500};

  // The sizes that fonts are reset to, in hundredths of a point.
  uint16_t titlePoints = 1200;
  uint16_t subtitlePoints = 1200;
  uint16_t footnotePoints = 1200;
  uint16_t labelPoints = 1000;  // legend, axis labels and series fonts
  uint16_t otherPoints = 800;   // axis titles, data labels, alerts and quality labels

  uint16_t showTableBox = 0;  // keep room under the chart
  Box tableBox{-8000, -8000, 8000, -16000};

  // Nothing reads the rest.
  FancyBoxInfo tableFrame{0, 1};
  Box storedBoxes[3] = {
      {-15800, 15500, 15700, 13500}, {-15800, 13000, 15700, 11000}, {-16000, -14000, 16000, -16000}};
  uint16_t stored[4] = {1, 1, 2, 0};
  uint16_t externalFlag = 0;
};

}  // namespace kx
