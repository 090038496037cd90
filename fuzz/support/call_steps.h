// The steps of the call-sequence target, shared with its seed writer. A step is one byte, taken modulo
// kStepCount, and then its arguments.
#pragma once

#include <cstdint>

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
  kStepCount
};

}  // namespace kx::fuzz
