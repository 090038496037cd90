// A chart document as a host gets it from a file: loaded into a graph, laid out, drawn on every device,
// hit-tested and saved again. Whatever the bytes, a load answers a code and leaves a graph that can be drawn
// and freed; a save that answers 0 has written a document that loads.
//
// The input is the document itself.
#include <cstdint>

#include "support/fuzz.h"
#include "support/graph_run.h"

namespace kx::fuzz {
namespace {

constexpr uint16_t kWidth = 240, kHeight = 180;
constexpr uint32_t kLayoutFlags = PDE_FRAME | PDE_TITLE | PDE_SUBTITLE | PDE_FOOTNOTE | PDE_Y1_TITLE |
                                  PDE_Y2_TITLE | PDE_X_TITLE | PDE_LEGEND | PDE_Y1_LABELS | PDE_Y2_LABELS |
                                  PDE_X_LABELS | PDE_DATA_LABELS | PDE_PIE | PDE_3D_CUBE;

void run(const uint8_t* data, size_t size) {
  const RamInput document({data, size});
  GraphPtr graph = AllocGraphPtr();
  if (!graph) return;
  // A graph takes a document's data only when its data lies in its own pages.
  GraphDataInfo info = {};
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  Load_TIFFGraph(graph, KX_LOAD_WHOLE, document.name());
  ZR_PlaceDefaultElements(graph, kLayoutFlags, 0, kWidth, kHeight);
  for (const DeviceFormat kind : {kDeviceFormats[0], kDeviceFormats[4], kDeviceFormats[6]})
    exportToMemory(graph, kind, kWidth, kHeight, 0);
  hitTest(graph, kWidth, kHeight, kWidth / 2, kHeight / 2);
  saveAndLoad(graph, 0);
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return kx::fuzz::runWithoutLeaks(kx::fuzz::run, data, size);
}
