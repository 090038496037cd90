// The steps of the many-graph target, shared with its seed writer. A step is one byte, taken modulo
// kHostStepCount, and then its arguments; a slot is a u32 taken modulo the number of slots.
#pragma once

#include <cstdint>

namespace kx::fuzz {

enum HostStep : uint8_t {
  kHostNewGraph,         // slot, u32 variant, u32 series, u32 groups: frees what the slot held
  kHostFreeGraph,        // slot
  kHostGraphStep,        // slot, then a step of the one-graph target (support/call_steps.h)
  kHostNewDevice,        // slot, u32 kind, u32 width, u32 height: frees what the slot held
  kHostFreeDevice,       // slot
  kHostDraw,             // device slot, graph slot, u8 (odd: the drawing driver, else an export; with 8 the
                         // device is first bound to the graph of slot u8 >> 4, modulo the slots)
  kHostAnnotate,         // graph slot, u32 object, four i16 of a rectangle, text
  kHostDrawAnnotations,  // device slot, graph slot
  kHostAnnotationText,   // graph slot, device slot, u32 id, text
  kHostSelect,           // list slot, device slot, graph slot, u8 what, i16 x, i16 y
  kHostSetting,          // u8 which, its value
  kHostAttributeWalk,    // graph slot, u8 layer, u16 object, index, index, u16 first code, u32 count, u32
                         // pattern
  kHostDataRange,  // graph slot, u8 (odd: DLSetDataRange), four i16 first row and column, last row and column
  kHostPulledData,  // graph slot, u8 nested call, u8 graph slot of it: the graph pulls its data through
                    // callbacks that, as the cancellation and error callbacks do, make that call on that
                    // slot's graph
  kHostNestedCall,  // u8 nested call, graph slot: every callback from here on (error, cancellation, pulled
                    // data, alerts, a bitmap device's glyphs, each entry of a host's vector table) makes
                    // that call on that slot's graph
  kHostStepCount
};

}  // namespace kx::fuzz
