// The settings of stock charts, and the looks that they share with waterfalls.
#pragma once

#include "graph/instances.h"

namespace kx {

enum class StockItem : int16_t { high, low, open, close };

// Any other value draws as `tickBoxes`.
enum class StockStyle : int16_t {
  tickBoxes,
  tickBars,
  candles,
  closeLine,
  closeArea,
  closeCircle,
  closeMarkers,
  closeAreaWithDrops,
};

// Any other value draws nothing.
enum class StockPaneStyle : uint16_t { dropLines, line, area, bars, markers, areaWithDrops };

struct StockPane {
  uint16_t shown = 0;
  uint16_t stored[2]{};
  StockPaneStyle style = StockPaneStyle::dropLines;
  char name[64]{};  // in the legend
};

struct StockLook {
  int16_t barWidth = 80;       // of a candle's body and of the label box
  int16_t tickThickness = 50;  // of the open and close boxes
  int16_t tickLength = 80;
  int16_t showOpen = 1;
  int16_t showClose = 1;
  StockItem labelItem = StockItem::high;
  StockItem positionItem = StockItem::high;  // what series lines follow
  StockStyle subType = StockStyle::tickBoxes;
  StockPane panes[3];  // on Y2, Y3 and Y4
};

// Pairs 0 and 1 are a waterfall's upper and lower range bars. Pairs 0 to 2 are the stock panes, but for the
// fill of the first, which is QualityInfo::arOutline.
struct LookPair {
  OwnedArea area = AreaInst{.color = {.colorIndex = KX_COLOR_INDEX_NONE, .opacity = KX_OPAQUE_ALPHA}};
  OwnedLine line =
      LineInst{.color = solidColor(kBlack), .dashStyle = 6, .pointWidth = 75, .glow = kDefaultGlow};
};

}  // namespace kx
