// Exports and runs that make a bitmap device of their own for the length of one call.
#include "draw/env.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/device.h"
#include "kxsdk/exports.h"
#include "kxsdk/layout.h"

using namespace kx;

namespace {

using BitmapDevice = CHandle<DrawEnv, DevBmp_FreeDevice>;

// Doubles as the mark for "not given": applyOptions skips the quality setter when it meets this
// value, so the device keeps the quality it was made with.
constexpr int16_t kDefaultQuality = -1;

// The image of a one-call export; applyOptions sets it up in its own order.
struct ExportOptions {
  // The one member without a default, so each preset below names it. Designated initialisers must
  // follow the order of declaration, so moving a member can stop the presets from compiling.
  uint32_t format;
  uint16_t trueColor = 0;
  uint16_t transparency = 0;
  uint16_t progressive = 0;
  // Borrowed from the caller and handed to the device as it is; null unless an export takes a
  // palette.
  const uint16_t* palette = nullptr;
  int16_t quality = kDefaultQuality;
  uint16_t antialias = 0;
};

// What the name of each export fixes; the rest are its arguments.
constexpr ExportOptions kBmp{.format = KX_OUTPUT_BMP};
constexpr ExportOptions kGif{.format = KX_OUTPUT_GIF};
constexpr ExportOptions kJpeg{.format = KX_OUTPUT_JPEG};
constexpr ExportOptions kPng{.format = KX_OUTPUT_PNG};
// Differs from kPng in trueColor alone, which applyOptions passes to DevBmp_SetUseRGBpalette; the
// output format is the same.
constexpr ExportOptions kPng24{.format = KX_OUTPUT_PNG, .trueColor = 1};

// Works on a copy of the preset, so the shared constants stay as they are, and a caller may go on
// to change the result, as the GIF, quality and antialiasing exports do.
ExportOptions with(ExportOptions options, uint16_t transparency, const uint16_t* palette) {
  options.transparency = transparency;
  options.palette = palette;
  return options;
}

// Apart from quality, each option is sent even when the export has no argument for it: ExportBMP
// still sets transparency 0, a null palette and antialiasing 0. A setter that fails ends the
// setup, and exportImage then returns before anything is written.
Result applyOptions(DrawEnv* device, uint16_t width, uint16_t height, const ExportOptions& options) {
  KX_TRY(DevBmp_SetSize(device, width, height));
  KX_TRY(DevBmp_SetBackgroundTransparency(device, options.transparency));
  KX_TRY(DevBmp_SetProgressiveFormat(device, options.progressive));
  KX_TRY(DevBmp_SetPalette(device, options.palette));
  KX_TRY(DevBmp_SetUseRGBpalette(device, options.trueColor));
  KX_TRY(DevBmp_SetOutputFormat(device, options.format));
  // Only -1 is held back; a quality of 0 is passed on like any other number.
  if (options.quality != kDefaultQuality) KX_TRY(DevBmp_SetQuality(device, wrap<uint16_t>(options.quality)));
  return DevBmp_SetAntialiasing(device, options.antialias);
}

// Makes the device, sets it up and hands it to `write`.
template <class Write>
Result exportImage(GraphPtr graph, uint16_t width, uint16_t height, const ExportOptions& options,
                   Write write) {
  // Checked ahead of the allocation, since the binding below needs a graph.
  if (!graph) return E00_INVALID_NULL_ARG;
  const BitmapDevice device(DevBmp_AllocDevice());
  if (!device) return E00_FATAL_ERROR;
  // Declared after the device so that it is destroyed before it: the binding ends while the device
  // still exists, on an early return from applyOptions as well.
  const DeviceBinding binding(device.get(), graph, KX_LAYER_GRAPH);
  KX_TRY(applyOptions(device.get(), width, height, options));
  // The device is freed as soon as this returns, so `write` must finish its work here and keep no
  // pointer to it.
  return write(device.get());
}

// Only the path is checked here; exportImage checks the graph and gives the same error for it.
// Capturing by reference is enough because exportImage calls the lambda before it returns.
Result exportFile(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                  const ExportOptions& options) {
  if (!path) return E00_INVALID_NULL_ARG;
  return exportImage(graph, width, height, options,
                     [&](DrawEnv* device) { return DevBmp_ExportToFile(graph, device, path); });
}

// Neither output is touched until DevBmp_ExportToMemory runs, so after a null argument, a failed
// allocation or a failed setter they still hold what the caller put there.
Result exportMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width, uint16_t height,
                    const ExportOptions& options) {
  if (!buffer || !size) return E00_INVALID_NULL_ARG;
  return exportImage(graph, width, height, options,
                     [&](DrawEnv* device) { return DevBmp_ExportToMemory(graph, device, buffer, size); });
}

// A device of the size in KX_MODE_DETECT between its begin and end, around `run`. Null when it cannot be made
// or sized; `failure` says which.
template <class Run>
BitmapDevice runOffScreen(GraphPtr graph, uint16_t width, uint16_t height, Result& failure, Run run) {
  // A null graph skips the allocation and leaves the handle empty, so both failures leave by the
  // same test below. The error is chosen beforehand: E00_INVALID_NULL_ARG for a null graph,
  // otherwise E00_MEM_ERROR, where exportImage answers E00_FATAL_ERROR.
  BitmapDevice device(graph ? DevBmp_AllocDevice() : nullptr);
  failure = graph ? E00_MEM_ERROR : E00_INVALID_NULL_ARG;
  if (!device) return nullptr;
  // Replaces the provisional error, so `failure` is E00_OK by the time `run` is called. Nothing
  // below writes to it again, which lets `run` store a result of its own in the same variable.
  failure = DevBmp_SetSize(device.get(), width, height);
  if (failure != E00_OK) return nullptr;
  DESetDrawMode(device.get(), KX_MODE_DETECT);
  // The device that the caller keeps holds the graph no longer.
  const DeviceBinding binding(device.get(), graph, KX_LAYER_GRAPH);
  DevBmp_DrawBegin(device.get());
  // `run` returns nothing to this function, so a failure inside it does not keep DevBmp_DrawEnd
  // from being called.
  run(device.get());
  DevBmp_DrawEnd(device.get());
  // Ownership passes to the caller, and the binding ends only after the returned handle has been
  // set up. The handle's move leaves the device at the same address, so the pointer given to the
  // binding still holds.
  return device;
}

}  // namespace

KxResult ExportBMP(GraphPtr graph, const char* path, uint16_t width, uint16_t height) {
  return exportFile(graph, path, width, height, kBmp);
}

KxResult ExportBMPToMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width, uint16_t height) {
  return exportMemory(graph, buffer, size, width, height, kBmp);
}

KxResult ExportGIF(GraphPtr graph, const char* path, uint16_t width, uint16_t height, uint16_t transparency,
                   uint16_t progressive, const uint16_t* palette) {
  ExportOptions options = with(kGif, transparency, palette);
  // Of the formats here only GIF takes this argument; the others send the default 0.
  options.progressive = progressive;
  return exportFile(graph, path, width, height, options);
}

KxResult ExportGIFtoMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width, uint16_t height,
                           uint16_t transparency, uint16_t progressive, const uint16_t* palette) {
  ExportOptions options = with(kGif, transparency, palette);
  options.progressive = progressive;
  return exportMemory(graph, buffer, size, width, height, options);
}

KxResult ExportJPEG(GraphPtr graph, const char* path, uint16_t width, uint16_t height, uint16_t transparency,
                    const uint16_t* palette) {
  return exportFile(graph, path, width, height, with(kJpeg, transparency, palette));
}

KxResult ExportJPEGToMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width, uint16_t height,
                            uint16_t transparency, const uint16_t* palette) {
  return exportMemory(graph, buffer, size, width, height, with(kJpeg, transparency, palette));
}

KxResult ExportJPEG_Quality(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                            uint16_t transparency, const uint16_t* palette, int16_t quality) {
  ExportOptions options = with(kJpeg, transparency, palette);
  // A caller that passes -1 gets the same export as from ExportJPEG, since that is
  // kDefaultQuality.
  options.quality = quality;
  return exportFile(graph, path, width, height, options);
}

KxResult ExportJPEGToMemory_Quality(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                    uint16_t height, uint16_t transparency, const uint16_t* palette,
                                    int16_t quality) {
  ExportOptions options = with(kJpeg, transparency, palette);
  options.quality = quality;
  return exportMemory(graph, buffer, size, width, height, options);
}

KxResult ExportPNG(GraphPtr graph, const char* path, uint16_t width, uint16_t height, uint16_t transparency,
                   const uint16_t* palette) {
  return exportFile(graph, path, width, height, with(kPng, transparency, palette));
}

KxResult ExportPNGToMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width, uint16_t height,
                           uint16_t transparency, const uint16_t* palette) {
  return exportMemory(graph, buffer, size, width, height, with(kPng, transparency, palette));
}

KxResult ExportPNG_24(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                      uint16_t transparency, const uint16_t* palette) {
  return exportFile(graph, path, width, height, with(kPng24, transparency, palette));
}

KxResult ExportPNGToMemory_24(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width, uint16_t height,
                              uint16_t transparency, const uint16_t* palette) {
  return exportMemory(graph, buffer, size, width, height, with(kPng24, transparency, palette));
}

KxResult ExportPNG_24_AA(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                         uint16_t transparency, const uint16_t* palette, uint16_t antialias) {
  ExportOptions options = with(kPng24, transparency, palette);
  // With 0 the options equal those of ExportPNG_24.
  options.antialias = antialias;
  return exportFile(graph, path, width, height, options);
}

KxResult ExportPNGToMemory_24_AA(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                 uint16_t height, uint16_t transparency, const uint16_t* palette,
                                 uint16_t antialias) {
  ExportOptions options = with(kPng24, transparency, palette);
  options.antialias = antialias;
  return exportMemory(graph, buffer, size, width, height, options);
}

// The caller owns the returned device and has to free it with DevBmp_FreeDevice. Null means that
// the graph was null or the device could not be made or sized; which of these it was is not passed
// on.
DrawEnv* ZR_DryRunTheGraph(GraphPtr graph, uint16_t drawGraph, uint16_t drawBackground,
                           uint16_t drawAnnotations, uint16_t width, uint16_t height) {
  Result failure = E00_OK;
  // The lambda can read graph->work without a test because runOffScreen calls it only for a graph
  // that is not null.
  return runOffScreen(graph, width, height, failure,
                      [&](DrawEnv* device) {
                        // The picture that the host was last given: a smoothed one shows pies obliquely.
                        DevBmp_SetAntialiasing(device, graph->work.lastPaintedSmooth ? 1 : 0);
                        DryRunTheGraph(device, graph, drawGraph, drawBackground, drawAnnotations);
                      })
      .release();
}

KxResult ZR_PlaceDefaultElements(GraphPtr graph, uint32_t flags, uint16_t legendSide, uint16_t width,
                                 uint16_t height) {
  // One variable serves both stages. If DevBmp_SetSize fails, the lambda never runs and its error
  // is returned; otherwise `placed` is E00_OK until the lambda overwrites it with the result of
  // PlaceDefaultElements.
  Result placed = E00_OK;
  const BitmapDevice device = runOffScreen(graph, width, height, placed, [&](DrawEnv* on) {
    placed = PlaceDefaultElements(on, graph, flags, wrap16(legendSide));
  });
  // The device served only for measuring and is freed here; the caller gets the result alone.
  return placed;
}

// Hands over the device on the same terms as ZR_DryRunTheGraph, but leaves its antialiasing as
// allocated.
DrawEnv* ZR_RecalcLegend(GraphPtr graph, uint16_t width, uint16_t height) {
  Result failure = E00_OK;
  return runOffScreen(graph, width, height, failure, [&](DrawEnv* device) { RecalcLegend(device, graph); })
      .release();
}
