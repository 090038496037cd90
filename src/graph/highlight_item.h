#pragma once

#include "graph/instances.h"
#include "kxsdk/format.h"

namespace kx {

// What one element of the chart has in place of the looks that it would share.
struct HiLiteItem {
  int16_t ser = 0, grp = 0;
  int16_t nFontSize = 0;  // A highlighted label is drawn at its negative.
  uint16_t nShape = 0;    // Of a marker; a highlighted label takes it as its font style.
  int16_t obj = 0;
  int32_t nDX = 0, nDY = 0;     // How far a label was moved, y upwards.
  uint16_t nMode = 0;           // KX_HILITE_ bits in force. 0 marks the record for removal.
  uint16_t nDataTextPlace = 0;  // A number format code, not a placement.
  int16_t nLabelWidth = 0;      // Of a moved label; 0 keeps its size.
  AreaPtr pArea;
  LinePtr pLine;
  FontPtr pFont;
  Cloned<AdvFormatStruct> pDataTextFormat;
};

}  // namespace kx
