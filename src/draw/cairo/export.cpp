// Drawing a graph onto the begun surface, and writing the surface as an image.
#include "draw/bitmap/canvas/codecs/output.h"
#include "draw/cairo/device.h"
#include "draw/generic/page.h"
#include "graph/device_binding.h"
#include "kxsdk/layout.h"

namespace kx {
namespace {

// What an export draws onto: what earlier drawings left stays, since the paint is transparent, unless the
// page must come out opaque (transparency 0) and does not cover the surface itself: then it lies on white, as
// on the raster device. A page sized anew since the drawing began is drawn on a new surface of its size
// first, as the other devices draw at the size set last. Pictures are read again, since a graph or a picture
// file may have changed since the last export.
void prepareSurface(CairoDevice& device, Graph* graph) {
  device.forgetPicture();
  const bool onWhite =
      device.backgroundTransparency == 0 && !pageLetsCanvasThrough(graph) && !isPageOpaque(graph);
  cairo_set_source_rgba(device.cr(), 1, 1, 1, onWhite ? 1 : 0);
  cairo_paint(device.cr());
}

// A drawing that answered 0 while cairo stopped painting on the way has not been drawn.
Result drawnAnswer(const CairoDevice& device, Result drawn) {
  if (drawn == E00_OK && cairo_status(device.cr()) != CAIRO_STATUS_SUCCESS) return E00_FATAL_ERROR;
  return drawn;
}

// Where an export writes the surface: the file at `path`, or, without a path, a new buffer for the host.
struct Destination {
  const char* path = nullptr;
  void** buffer = nullptr;
  uint32_t* size = nullptr;
};

// A file export draws the graph's background layer only for the background words 0 and 1; an export into
// memory always draws it.
bool drawsBackground(const CairoDevice& device, const Destination& to) {
  return !to.path || device.backgroundTransparency == 0 || device.backgroundTransparency == 1;
}

// The one export of both destinations. The graph is drawn first; then a format that cannot be written
// answers E00_NOT_IMPLEMENTED, a drawing that failed answers its own code, and in both cases nothing is
// written: the file of that name stays as it was and no buffer is handed out. A write that failed answers
// E00_FILE_WRITE_ERROR, or E00_DISK_FULL or E00_MEM_ERROR where that was why.
Result exportGraph(DrawEnv* env, Graph* graph, const Destination& to) {
  return withCairo(env, [&](CairoDevice& device) {
    KX_TRY(device.fitToPage(env->destRect));
    prepareSurface(device, graph);
    const Result drawn =
        drawnAnswer(device, DrawTheGraph(env, graph, 1, drawsBackground(device, to) ? 1 : 0, 1));
    if (!surfaceWriterFor(device.outputFormat)) return Result{E00_NOT_IMPLEMENTED};
    KX_TRY(drawn);
    const Result written =
        to.path ? writeSurfaceToFile(device, to.path) : writeSurfaceToNewBuffer(device, to.buffer, to.size);
    if (written == E00_OK || written == E00_DISK_FULL || written == E00_MEM_ERROR) return written;
    return Result{E00_FILE_WRITE_ERROR};
  });
}

}  // namespace

Result writeSurfaceToFile(const CairoDevice& device, const char* path) {
  const SurfaceWriter write = surfaceWriterFor(device.outputFormat);
  if (!write) return E00_NOT_IMPLEMENTED;
  if (!path) return E00_FILE_WRITE_ERROR;
  cairo_surface_t* surface = device.surface.get();
  return writeReplacing(path, [&](IOStream* stream) { return write(surface, stream); });
}

Result writeSurfaceToNewBuffer(const CairoDevice& device, void** buffer, uint32_t* size) {
  const SurfaceWriter write = surfaceWriterFor(device.outputFormat);
  if (!write) return E00_NOT_IMPLEMENTED;
  cairo_surface_t* surface = device.surface.get();
  return writeToNewBuffer(buffer, size, [&](IOStream* stream) { return write(surface, stream); });
}

}  // namespace kx

using namespace kx;

KxResult DevBmc_ExportToFile(GraphPtr graph, DrawEnv* env, const char* path) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!path) return E00_INVALID_NULL_ARG;
  return exportGraph(env, graph, {.path = path});
}

KxResult DevBmc_ExportToMemory(GraphPtr graph, DrawEnv* env, void** buffer, uint32_t* size) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (buffer) *buffer = nullptr;
  if (size) *size = 0;
  if (!buffer || !size) return E00_INVALID_NULL_ARG;
  return exportGraph(env, graph, {.buffer = buffer, .size = size});
}
