// What is left of text charts. Nothing creates a box or a text, and none is saved.
#pragma once

#include "graph/instances.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"

namespace kx {

struct TCBoxStruct {
  // Kinds below this one show a text of the list. This one owns its text and is tied to an annotation.
  static constexpr uint16_t kTextBox = 12;
  static constexpr uint16_t kFirstGraphBox = 13;
  static constexpr uint16_t kLastGraphBox = 21;

  OwnedFont font;
  AreaPtr area, area2, area3;
  LinePtr line, line2;
  uint16_t kind = 0;
  int16_t textIndex = 0;
  uint16_t index = 0;  // its own place in the list
  OwnedBlock<> blocks[2];
};

// Whether a box holds a graph rather than a text.
bool IsGraphBox(const TCBoxStruct& box);

struct TextChartLook {
  VarArray<TCBoxStruct> boxes;
  AreaPtr spareArea;
  LinePtr spareLine;
  OwnedFont spareFont;
  Rect page{-kPageEdge, kPageEdge, kPageEdge, -kPageEdge};
  uint16_t stored[2] = {1, 1};
};

struct TCTextStruct {
  static constexpr uint16_t kNoBox = 65535;

  String text;
  VarArray<uint8_t> items;
  uint16_t boxIndex = kNoBox;
};

struct TextObject {
  VarArray<TCTextStruct> texts;
};

// Parts of the look that only documents and the font walk reach.
struct StoredLook {
  struct Block {
    double reals[4];
    int16_t firstWords[2];
    int32_t value;
    int16_t lastWords[6];
  };

  Block block{};
  OwnedFont spareFont;
};

}  // namespace kx
