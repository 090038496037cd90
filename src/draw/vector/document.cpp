// A document: the exports that write one, and the drawing between its beginning and its end.
#include <cstdio>
#include <cstring>
#include <optional>

#include "draw/draw.h"
#include "draw/generic/page.h"
#include "draw/vector/device.h"
#include "draw/vector/paint.h"
#include "draw/vector/svg/svg_graph.h"
#include "graph/device_binding.h"
#include "graph/drawing_guard.h"
#include "kxsdk/layout.h"
#include "kxsdk/svg.h"
#include "runtime/scope.h"
#include "runtime/streams.h"

namespace kx {
namespace {

// Exports draw the background when it is opaque (0) or shows through (1); DevVec_Draw only for 0.
constexpr uint16_t kOpaqueBackground = 0;
constexpr uint16_t kSeeThroughBackground = 1;

struct DocumentSize {
  double width = 0, height = 0;
  bool valid = false;
};

// The document is as large as the destination, which must start at the origin.
DocumentSize documentSize(const DrawEnv& env) {
  const Rect& dest = env.destRect;
  if (dest.left != 0 || dest.top != 0 || dest.right < 0 || dest.bottom < 0) return {};
  return {static_cast<double>(wrap<uint16_t>(dest.right + 1)),
          static_cast<double>(wrap<uint16_t>(dest.bottom + 1)), true};
}

// A rectangle of the device, in its units.
struct DeviceArea {
  double left, top, right, bottom;
};

// The built-in writer tells of a write that fell short in the answers of the two ends of its document; a
// host's table is not asked.
bool reportsWrites(const VectorDevice& device) { return device.primitives == getSvgVectorDrawPrimitives(); }

// A drawing that must come out opaque (transparency 0) lies on white where the graph's page does not cover
// it, as the bitmap and cairo devices paint their canvas: an export's document, and the destination of a
// drawing into the host's own document. A page that lets the canvas through, and every other transparency,
// leave it clear.
void paintWhiteUnder(DrawEnv& env, VectorDevice& device, GraphPtr graph, const DeviceArea& area) {
  if (device.backgroundTransparency != kOpaqueBackground || !DEIsDrawing(&env)) return;
  if (pageLetsCanvasThrough(graph) || isPageOpaque(graph) || !device.has<&VectorDrawPrimitives::Rectangle>())
    return;
  constexpr uint16_t kFull = 65535;
  const AreaInst white{.color = {.red = kFull, .green = kFull, .blue = kFull, .opacity = KX_OPAQUE_ALPHA}};
  applyArea(env, device, &white);
  applyLine(env, device, nullptr);
  device.call<&VectorDrawPrimitives::Rectangle>(area.left, area.top, area.right, area.bottom,
                                                &device.lineColor, &device.fill);
}

// Draws the graph, on white where `white` is set.
Result drawOnWhite(DrawEnv& env, VectorDevice& device, GraphPtr graph, const std::optional<DeviceArea>& white,
                   bool background) {
  KX_TRY(DrawBegin(&env));
  if (white) {
    const DrawingScope painting(graph);
    paintWhiteUnder(env, device, graph, *white);
  }
  KX_TRY(DrawTheGraph(&env, graph, 1, background, 1));
  return DrawEnd(&env);
}

Result beginDocument(DrawEnv& env, VectorDevice& device, IOStream* stream, const DocumentSize& size) {
  if (device.has<&VectorDrawPrimitives::openDocument>()) {
    const Result opened = device.call<&VectorDrawPrimitives::openDocument>(
        device.outputFormat, stream, size.width, size.height, documentEncoding(env));
    return reportsWrites(device) ? opened : Result{E00_OK};
  }
  if (device.beginDocument) return device.beginDocument(&env, device.context, device.outputFormat, stream);
  return size.valid ? E00_OK : E00_FATAL_ERROR;
}

Result endDocument(DrawEnv& env, VectorDevice& device, IOStream* stream, Result answer) {
  if (device.has<&VectorDrawPrimitives::closeDocument>()) {
    const Result closed = device.call<&VectorDrawPrimitives::closeDocument>();
    if (reportsWrites(device)) keepFirstFailure(answer, closed);
  } else if (device.endDocument) {
    keepFirstFailure(answer, device.endDocument(&env, device.context, device.outputFormat, stream));
  }
  return answer;
}

// Begins a document on the stream, draws the graph into it and ends it.
Result runDocument(DrawEnv& env, VectorDevice& device, GraphPtr graph, IOStream* stream) {
  // The built-in writer finds the graph's own pictures by name.
  const bool svg = device.primitives == getSvgVectorDrawPrimitives();
  if (svg) svgBindGraph(device.context, graph);
  ScopeExit unbind([&] {
    if (svg) svgBindGraph(device.context, nullptr);
  });
  const DocumentSize size = documentSize(env);
  // A table that opens its own documents is not called at all for one that cannot be sized.
  if (!size.valid && device.has<&VectorDrawPrimitives::openDocument>()) return E00_FATAL_ERROR;
  // A host's primitives that open and end the document, and paint under it, run in the export as its drawing
  // does: what they call on the graph is judged as from inside the drawing, so that they cannot free the
  // graph that the export goes on to draw.
  Result answer = E00_OK;
  {
    const DrawingScope opening(graph);
    answer = beginDocument(env, device, stream, size);
  }
  const uint16_t transparency = device.backgroundTransparency;
  const bool background = transparency == kOpaqueBackground || transparency == kSeeThroughBackground;
  if (answer == E00_OK) {
    const std::optional<DeviceArea> page =
        size.valid ? std::optional(DeviceArea{0, 0, size.width - 1, size.height - 1}) : std::nullopt;
    answer = drawOnWhite(env, device, graph, page, background);
  }
  const DrawingScope ending(graph);
  return endDocument(env, device, stream, answer);
}

// The built-in writer writes SVG, which a device that was never given a format writes too; a host's own
// primitives judge the format themselves.
Result checkFormat(const VectorDevice& device) {
  if (device.primitives != getSvgVectorDrawPrimitives()) return E00_OK;
  const uint32_t format = device.outputFormat;
  const bool svg = format == 0 || format == KX_OUTPUT_SVG || format == KX_OUTPUT_SVG_ALTERNATE;
  return svg ? E00_OK : E00_NOT_IMPLEMENTED;
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DevVec_ExportToFile(GraphPtr graph, DrawEnv* env, const char* path) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return withVector(env, [&](VectorDevice& device) {
    if (!path) return Result{E00_INVALID_NULL_ARG};
    KX_TRY(checkFormat(device));
    if (!device.canExport()) return Result{E00_FATAL_ERROR};
    return writeReplacing(path, [&](IOStream* stream) { return runDocument(*env, device, graph, stream); });
  });
}

KxResult DevVec_ExportToMemory(GraphPtr graph, DrawEnv* env, void** buffer, uint32_t* size) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return withVector(env, [&](VectorDevice& device) {
    if (!buffer || !size) return Result{E00_INVALID_NULL_ARG};
    KX_TRY(checkFormat(device));
    if (!device.canExport()) return Result{E00_FATAL_ERROR};
    const RefusalWatch memory;
    const CHandle<RamFile, FreeRamFile> file(AllocRamFile(0));
    if (!file) return Result{E00_MEM_ERROR};
    OpenStream stream(GetRamFileName(file.get()), KX_IO_WRITE);
    if (!stream) return Result{E00_FILE_WRITE_ERROR};
    KX_TRY(writtenToMemory(runDocument(*env, device, graph, stream.get()), memory));
    const uint32_t length = IOseek(stream.get(), 0, KX_SEEK_CURRENT);
    OwnedBlock<> copy(_SDK_AllocPtr(length ? length : 1, nullptr, 0));
    if (!copy) return Result{E00_MEM_ERROR};
    if (length) std::memcpy(copy.get(), GetRamFileBuffer(file.get()), length);
    *size = length;
    *buffer = copy.release();
    return Result{E00_OK};
  });
}

KxResult DevVec_FreeMemory(void* buffer) {
  freeBlock(buffer);
  return E00_OK;
}

KxResult DevVec_PlaceDefaultElements(DrawEnv* env, GraphPtr graph, uint32_t mode, uint16_t flags,
                                     uint16_t width, uint16_t height) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return withVector(env, [&](VectorDevice&) {
    KX_TRY(DevVec_SetSize(env, width, height));
    // Only detects, and leaves the device in the mode that the next export draws in.
    const DrawModeScope detecting(*env, KX_MODE_DETECT);
    DevVec_DrawBegin(env);
    const Result placed = PlaceDefaultElements(env, graph, mode, wrap16(flags));
    DevVec_DrawEnd(env);
    return placed;
  });
}

KxResult DevVec_Draw(DrawEnv* env, GraphPtr graph) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return withVector(env, [&](VectorDevice& device) {
    DESetDrawMode(env, KX_MODE_DRAW);
    // The host's document holds the destination, which lies on white as an export's document does.
    const Rect& dest = env->destRect;
    const DeviceArea area{static_cast<double>(dest.left), static_cast<double>(dest.top),
                          static_cast<double>(dest.right), static_cast<double>(dest.bottom)};
    return drawOnWhite(*env, device, graph, area, device.backgroundTransparency == kOpaqueBackground);
  });
}
