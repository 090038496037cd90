// Drawing a graph into a canvas of its own and writing the canvas in the device's format.
#include "draw/bitmap/export.h"

#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "draw/bitmap/canvas/median_cut.h"
#include "draw/bitmap/canvas/spans.h"
#include "draw/bitmap/device.h"
#include "draw/cancellation.h"
#include "draw/generic/page.h"
#include "graph/device_binding.h"
#include "graph/drawing_guard.h"
#include "graph/graph.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/images.h"
#include "kxsdk/layout.h"
#include "kxsdk/memory.h"
#include "runtime/scope.h"
#include "runtime/streams.h"

namespace kx {
namespace {

// The colour of a transparent background on a palette canvas; on a true-colour canvas it is invisible white.
constexpr Rgba kPaletteBackground{255, 255, 254, 0};
constexpr pxColor kInvisibleWhite = -1;

Result drawTheGraph(DrawEnv& env, Graph* graph, bool drawBackground) {
  return DrawTheGraph(&env, graph, 1, drawBackground, 1);
}

void fillCanvas(pxImage& canvas, pxColor color) {
  pxImageFilledRectangle(canvas, 0, 0, canvas.sx - 1, canvas.sy - 1, color);
}

void paintBackground(BitmapDevice& device, pxImage& canvas, Graph* graph) {
  if (device.bgTransparency != 0 || pageLetsCanvasThrough(graph)) {
    const pxColor background = canvas.isTrueColor()
                                   ? kInvisibleWhite
                                   : pxImageColorAllocate(canvas, kPaletteBackground.red,
                                                          kPaletteBackground.green, kPaletteBackground.blue);
    pxImageColorTransparent(canvas, background);
    fillCanvas(canvas, background);
    return;
  }
  if (canvas.isTrueColor()) pxImageColorTransparent(canvas, 0);
  // A translucent page is mixed with white, not with whatever the memory held.
  if (!isPageOpaque(graph))
    fillCanvas(canvas, pxImageColorAllocate(canvas, kChannelMax, kChannelMax, kChannelMax));
}

void preloadPalette(pxImage& canvas, const uint16_t* palette) {
  if (!palette) return;
  for (int i = 0; i < palette[0]; ++i) {
    const uint16_t* rgb = palette + 1 + ptrdiff_t{3} * i;
    if (pxImageColorAllocate(canvas, rgb[0], rgb[1], rgb[2]) == kNoColor) return;
  }
}

Result writeCanvas(const BitmapDevice& device, pxImage& canvas, IOStream* stream) {
  const auto asPalette = [&](auto write) -> Result {
    if (!canvas.isTrueColor()) return write(canvas);
    // Invisible pixels take the transparent entry, translucent ones lie over white.
    const Owned<pxImage> reduced = pxImageReduceToPalette(canvas, canvas.lookColors);
    return reduced ? write(*reduced) : Result{E00_MEM_ERROR};
  };
  switch (device.outputFormat) {
    case KX_OUTPUT_PNG:
      return pxImagePNG(&canvas, stream,
                        device.bgTransparency == kAlphaBackground ? KX_PNG_ALPHA_CHANNEL : KX_PNG_COLOR_KEY);
    case KX_OUTPUT_GIF:
      return asPalette([&](const pxImage& im) {
        const Owned<GifCtx> context = pxNewGifEncoder();
        return context ? pxImageGIF(*context, im, stream, GifCoder::Lzw) : Result{E00_FATAL_ERROR};
      });
    case KX_OUTPUT_JPEG: return pxImageJPEG(canvas, stream, device.quality);
    case KX_OUTPUT_BMP:
    case KX_OUTPUT_BMP_ALTERNATE:
      return asPalette([&](const pxImage& im) { return pxImageBMP(&im, stream); });
    case KX_OUTPUT_RAW_RGBA: return pxImageRawRGBA(&canvas, stream);
    default: return E00_FATAL_ERROR;
  }
}

// Draws on the canvas and writes it; the canvas is the device's meanwhile.
Result drawAndWrite(DrawEnv& env, BitmapDevice& device, pxImage& canvas, Graph* graph, IOStream* stream,
                    const BitmapDrawing& draw) {
  const ScopedValue<void*> lent(device.canvas, &canvas);
  device.canvasKind = CanvasKind::raster;
  paintBackground(device, canvas, graph);
  preloadPalette(canvas, device.palette);
  Result result = DrawBegin(&env);
  if (result == E00_OK) result = draw(env, graph, device.bgTransparency == 0);
  // The end of the drawing releases its canvases whatever became of it.
  keepFirstFailure(result, DrawEnd(&env));
  device.endDrawing();
  KX_TRY(result);
  if (device.progressive) pxImageInterlace(canvas, 1);
  return writeCanvas(device, canvas, stream);
}

Result exportRoutine(Graph* graph, DrawEnv* env, IOStream* stream, const BitmapDrawing& draw) {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  const Rect& rect = env->destRect;
  if (rect.left != 0 || rect.top != 0 || rect.right < 0 || rect.bottom < 0) return E00_FATAL_ERROR;
  {
    // The host's cancellation callback runs before the drawing does: what it calls on the graph is judged
    // as from inside the drawing, so that it cannot free the graph that the export goes on to draw.
    const DrawingScope asking(graph);
    KX_TRY(checkCancelled(*env));
  }
  const bool trueColor = device->exportsTrueColor();
  const Owned<pxImage> canvas = pxImageCreate(int64_t{rect.right} + 1, int64_t{rect.bottom} + 1,
                                              trueColor ? kTrueColorMode : kPaletteMode);
  if (!canvas) return E00_MEM_ERROR;
  return drawAndWrite(*env, *device, *canvas, graph, stream, draw);
}

// A BMP of this device has sides of kShortestBmpSide to kLongestBmpSide pixels: another size is refused
// before anything is drawn or written.
constexpr int32_t kShortestBmpSide = 32, kLongestBmpSide = 16383;

Result checkDevice(DrawEnv* env) {
  const BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (device->outputFormat != KX_OUTPUT_BMP && device->outputFormat != KX_OUTPUT_BMP_ALTERNATE) return E00_OK;
  const Rect& rect = env->destRect;
  const auto holds = [](int32_t last) { return last + 1 >= kShortestBmpSide && last + 1 <= kLongestBmpSide; };
  return holds(rect.right - rect.left) && holds(rect.bottom - rect.top) ? E00_OK : E00_RANGE_ERROR;
}

// Exports into a RAM file of the library's own; `written` is the stream's length after the export.
Result exportToRamFile(Graph* graph, DrawEnv* env, const RamFile& file, const BitmapDrawing& draw,
                       uint32_t* written = nullptr) {
  const RefusalWatch memory;
  OpenStream stream(GetRamFileName(&file), KX_IO_WRITE);
  if (!stream) return E00_FILE_WRITE_ERROR;
  const Result result = exportRoutine(graph, env, stream.get(), draw);
  if (written) *written = IOtell(stream.get());
  return writtenToMemory(result, memory);
}

}  // namespace

Result exportBitmapToFile(Graph* graph, DrawEnv* env, const char* path, const BitmapDrawing& draw) {
  KX_TRY(checkDevice(env));
  // The cancellation check and the picture fills read the graph before the drawing binds it.
  const DeviceBinding binding(env, graph, KX_LAYER_GRAPH);
  if (!path) return E00_INVALID_NULL_ARG;
  return writeReplacing(path, [&](IOStream* stream) { return exportRoutine(graph, env, stream, draw); });
}

Result exportBitmapToMemory(Graph* graph, DrawEnv* env, void** buffer, uint32_t* size,
                            const BitmapDrawing& draw) {
  if (!buffer || !size) return E00_INVALID_NULL_ARG;
  *buffer = nullptr;
  *size = 0;
  KX_TRY(checkDevice(env));
  // The cancellation check and the picture fills read the graph before the drawing binds it.
  const DeviceBinding binding(env, graph, KX_LAYER_GRAPH);
  CHandle<RamFile, FreeRamFile> file(AllocRamFile(0));
  if (!file) return E00_MEM_ERROR;
  KX_TRY(exportToRamFile(graph, env, *file, draw));
  FreeRamFilePreservingBuffer(file.release(), buffer, size);
  return E00_OK;
}

Result exportBitmapToPassedMemory(Graph* graph, DrawEnv* env, void* buffer, uint32_t* size,
                                  const BitmapDrawing& draw) {
  if (!buffer || !size) return E00_INVALID_NULL_ARG;
  KX_TRY(checkDevice(env));
  // The cancellation check and the picture fills read the graph before the drawing binds it.
  const DeviceBinding binding(env, graph, KX_LAYER_GRAPH);
  const CHandle<RamFile, FreeRamFile> file(CreateRamFile_FixedBuffer(buffer, *size));
  if (!file) return E00_MEM_ERROR;
  uint32_t written = 0;
  const Result result = exportToRamFile(graph, env, *file, draw, &written);
  *size = written;
  return result;
}

}  // namespace kx

using namespace kx;

KxResult DevBmp_ExportToFile(GraphPtr graph, DrawEnv* env, const char* path) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return exportBitmapToFile(graph, env, path, drawTheGraph);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevBmp_ExportToMemory(GraphPtr graph, DrawEnv* env, void** buffer, uint32_t* size) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return exportBitmapToMemory(graph, env, buffer, size, drawTheGraph);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevBmp_ExportToPassedMemory(GraphPtr graph, DrawEnv* env, void* buffer, uint32_t* size) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return exportBitmapToPassedMemory(graph, env, buffer, size, drawTheGraph);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevBmp_FreeMemory(void* buffer) {
  freeBlock(buffer);
  return E00_OK;
}
