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
// on the raster device. Pictures are read again, since a graph or a picture file may have changed since the
// last export.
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

bool drawsBackground(const CairoDevice& device) {
  return device.backgroundTransparency == 0 || device.backgroundTransparency == 1;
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
  const kx::DeviceBinding binding(env, graph, KX_LAYER_GRAPH);
  return withCairo(env, [&](CairoDevice& device) {
    if (!path) return Result{E00_INVALID_NULL_ARG};
    if (!surfaceWriterFor(device.outputFormat)) return Result{E00_NOT_IMPLEMENTED};
    prepareSurface(device, graph);
    // A drawing that failed is not written: the file of that name stays as it was.
    KX_TRY(drawnAnswer(device, DrawTheGraph(env, graph, 1, drawsBackground(device) ? 1 : 0, 1)));
    const Result written = writeSurfaceToFile(device, path);
    return written == E00_DISK_FULL ? written : Result{written == E00_OK ? E00_OK : E00_FILE_WRITE_ERROR};
  });
}

KxResult DevBmc_ExportToMemory(GraphPtr graph, DrawEnv* env, void** buffer, uint32_t* size) {
  const kx::DeviceBinding binding(env, graph, KX_LAYER_GRAPH);
  if (buffer) *buffer = nullptr;
  if (size) *size = 0;
  if (!buffer || !size) return E00_INVALID_NULL_ARG;
  return withCairo(env, [&](CairoDevice& device) {
    prepareSurface(device, graph);
    const Result drawn = drawnAnswer(device, DrawTheGraph(env, graph, 1, 1, 1));
    // A format that cannot be written, then a write that failed, outrank what the drawing answered.
    const Result written = writeSurfaceToNewBuffer(device, buffer, size);
    if (written == E00_NOT_IMPLEMENTED || written == E00_MEM_ERROR) return written;
    if (written != E00_OK) return Result{E00_FILE_WRITE_ERROR};
    if (drawn != E00_OK) {
      DevBmc_FreeMemory(*buffer);
      *buffer = nullptr;
      *size = 0;
    }
    return drawn;
  });
}
