// A table of vector draw primitives that writes down each call, for checking the vector device without SVG.
#pragma once

#include <string>
#include <vector>

#include "kxsdk/vector_device.h"

namespace kx::test {

struct PrimitiveCall {
  std::string name;            // The slot, such as "pathArcTo".
  std::vector<double> values;  // Its numbers in order, flags and ids included.
  std::u16string wideText;     // A text or face name in UTF-16 ...
  std::string text;            // ... or in 8 bits.
  VectorColor line{}, color{};
  VectorFill fill{};
  bool hasLine = false, hasFill = false;
  const FontInst* font = nullptr;
};

// The context of the table. Slots that a test blanks out are never called.
class PrimitiveRecorder {
 public:
  PrimitiveRecorder();

  // A copy of the full table, whose slots may be set to null.
  VectorDrawPrimitives table;
  std::vector<PrimitiveCall> calls;
  // What getFontInfo and getTextSize hand out: per font, and per byte of text.
  double ascent = 8, descent = 2, lineGap = 2;
  double charWidth = 5;
  // What pathStartNew and drawString answer.
  KxResult startAnswer = 0, stringAnswer = 0;
  double clip[4] = {1, 2, 3, 4};
  // Whether texts come as UTF-16, as they do while no graph in an 8-bit encoding is bound.
  bool wideTexts = true;

  std::vector<std::string> names() const;
  std::vector<PrimitiveCall> callsTo(const std::string& name) const;
  // The names of the calls of each path, from pathStartNew to pathFinishAndPaint, one string each.
  std::vector<std::string> paths() const;
};

}  // namespace kx::test
