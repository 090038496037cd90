// What the call-sequence targets read from their input and the steps they share: a step on one graph is one
// byte, taken modulo kStepCount, and then its arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/fuzz.h"

namespace kx::fuzz {

enum CallStep : uint8_t {
  kStepType,          // u32 variant + 2 (below KX_VARIANT_COUNT + 4)
  kStepDataInfo,      // u32 series + 2, u32 groups + 2, u32 pages
  kStepValue,         // index series, index group, value
  kStepCellText,      // index series, index group, text
  kStepLabel,         // u8 (odd: series), index, text
  kStepTitle,         // u32 which, text
  kStepAttribute,     // u8 layer, u16 object, index series, index group, u16 code, value bytes, u8 (odd: get)
  kStepAttributeToo,  // as kStepAttribute
  kStepRisers,        // u32 count
  kStepLayout,        // u32 flags, u32 legend side, u32 width, u32 height
  kStepExport,        // u32 device and format, u32 width, u32 height, u16 options
  kStepBitmapExport,  // u32 export, u32 width, u32 height, u8 transparency
  kStepHitTest,       // u32 width, u32 height, i16 x, i16 y
  kStepDocSize,       // value width, value height
  kStepSave,          // u8 markers
  kStepSheet,         // u8 which, index, index
  kStepPicture,       // u16 object, u32 width, u32 height, u8 (odd: a shape's picture, else the page's)
  kStepCount
};

// The input's bytes as the steps' arguments.
class FuzzInput : public InputReader {
 public:
  using InputReader::InputReader;

  bool empty() const { return rest().empty(); }
  // A number in [0, count), count > 0.
  uint32_t below(uint32_t count) { return take<uint32_t>() % count; }
  // Fills `size` bytes, with zeros once the input runs out.
  void bytes(uint8_t* target, size_t size) {
    for (size_t i = 0; i < size; ++i) target[i] = take<uint8_t>();
  }
};

// Up to 255 bytes, cut at the first NUL.
std::string text(FuzzInput& in);
// A number of eighths, an edge (zeros, NaN, infinity, the largest) or any double.
double value(FuzzInput& in);
// A side of an export or a layout, 0 to a few hundred.
uint16_t side(FuzzInput& in);
// Mostly ids and codes that something answers to, now and then any word.
uint16_t objectId(FuzzInput& in);
uint16_t attributeCode(FuzzInput& in);
// A small series or group index, now and then any word.
int16_t index(FuzzInput& in);

// Sets or gets one attribute with a value of the input's bytes and then a byte (odd: get). The value has
// exactly as many bytes as GetAttrSize says, so that a handler that reads or writes past them is caught.
void attributeCall(GraphPtr graph, uint16_t layer, uint16_t object, int16_t series, int16_t group,
                   uint16_t code, FuzzInput& in);

// Takes one step of the list above on the graph.
void graphStep(FuzzInput& in, GraphPtr graph);

}  // namespace kx::fuzz
