// A sequence of public calls on one graph, as a host might make them: its type, its data and texts, any
// attribute with any bytes, layout, exports on every device, hit tests and a save that must load again.
//
// The input is a run of steps: one byte chooses the call and the bytes after it are its arguments (see
// support/call_steps.h). Pointers are always valid; what they point at is the input's.
#include <cstddef>
#include <cstdint>

#include "support/call_steps.h"
#include "support/graph_run.h"

namespace kx::fuzz {
namespace {

// Enough steps for a build, a layout and a few exports; more only make a run slow.
constexpr int kStepLimit = 48;

void run(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  GraphPtr graph = AllocGraphPtr();
  if (!graph) return;
  for (int n = 0; n < kStepLimit && !in.empty(); ++n) graphStep(in, graph);
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return kx::fuzz::runWithoutLeaks(kx::fuzz::run, data, size);
}
