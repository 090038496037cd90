// The exports of the guide's programs that export by themselves, while the text sweep runs them: each chart
// goes to guide_writer, as guide_write hands it over.
#include <kxsdk/kxsdk.h>

#include <mutex>

extern "C" {
extern int (*guide_writer)(GraphPtr graph, const char* path, uint32_t flags);

namespace {
// The layout flags with which the guide's programs lay their charts out.
constexpr uint32_t kGuideFlags = 0x807F7F;

// Hands the chart over, when the sweep takes it: false when it failed there. A program that draws on two
// threads at once hands its charts over one at a time, as the sweep takes them.
bool handedOver(GraphPtr graph, const char* path) {
  static std::mutex oneAtATime;
  const std::scoped_lock lock(oneAtATime);
  return !guide_writer || !graph || guide_writer(graph, path ? path : "", kGuideFlags) == 0;
}
}  // namespace

KxResult guide_export_png(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                          uint16_t transparency, const uint16_t* palette, uint16_t antialias) {
  if (!guide_writer || !graph)
    return ExportPNG_24_AA(graph, path, width, height, transparency, palette, antialias);
  return handedOver(graph, path) ? E00_OK : E00_FATAL_ERROR;
}

KxResult guide_export_to_file(GraphPtr graph, DrawEnv* device, const char* path) {
  if (!guide_writer || !graph) return kx_ExportToFile(graph, device, path);
  return handedOver(graph, path) ? E00_OK : E00_FATAL_ERROR;
}

KxResult guide_export_to_memory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size) {
  if (!handedOver(graph, "memory")) return E00_FATAL_ERROR;
  return kx_ExportToMemory(graph, device, buffer, size);
}
}
