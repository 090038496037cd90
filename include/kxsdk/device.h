/** @file
 * Devices: making one, setting it up and exporting a graph through it.
 *
 * The usual order is kx_AllocDevice, kx_SetSize, kx_SetOutputFormat and the options, kx_DrawBegin, an export,
 * kx_DrawEnd and kx_FreeDevice. The size, the format and the options may also be set between kx_DrawBegin and
 * the export, on every kind alike: each export draws with what was set last. A function answers 0 or the
 * failure of the device; E00_INVALID_NULL_ARG for a null device; E00_NOT_IMPLEMENTED when the kind of device
 * lacks the operation. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** The kinds of device. */
enum {
  KX_DEVICE_BITMAP = 0,
  KX_DEVICE_CAIRO = 1,
  /** Draws through the primitives given to kx_SetDrawPrimitives. */
  KX_DEVICE_VECTOR = 4,
  KX_DEVICE_SVG = 5
};

/** The output formats. The bitmap device writes all raster formats, the cairo device PNG, JPEG and BMP. */
enum {
  KX_OUTPUT_PNG = 1,
  KX_OUTPUT_GIF = 2,
  KX_OUTPUT_JPEG = 3,
  KX_OUTPUT_BMP = 4,
  KX_OUTPUT_SVG = 5,
  KX_OUTPUT_SVG_ALTERNATE = 6,
  /** Whatever the host's primitives write. */
  KX_OUTPUT_HOST_VECTOR = 7,
  KX_OUTPUT_RAW_RGBA = 8,
  /** The same as KX_OUTPUT_BMP, on the bitmap device only. */
  KX_OUTPUT_BMP_ALTERNATE = 9
};

/** The largest width and height of a device. */
enum { KX_DEVICE_MAX_SIZE = 32767 };

struct VectorDrawPrimitives;

/** Answers a new device of a KX_DEVICE_ kind; null for another kind or without memory. */
KX_API DrawEnv* kx_AllocDevice(uint32_t kind);
/** Releases a device. */
KX_API KxResult kx_FreeDevice(DrawEnv* device);
/** Answers the kind of device that a KX_OUTPUT_ format is written with by default. */
KX_API uint32_t kx_GetDefaultDeviceType(uint32_t format);

/**
 * Sets the size in pixels. A width or height below 2 or above KX_DEVICE_MAX_SIZE answers E00_FATAL_ERROR and
 * keeps the old size, as the one-call exports of exports.h refuse it. A device never sized is 17 by 17. A
 * size set between kx_DrawBegin and an export holds for that export.
 */
KX_API KxResult kx_SetSize(DrawEnv* device, uint32_t width, uint32_t height);
/** Stores a KX_OUTPUT_ format, which is only judged by an export. */
KX_API KxResult kx_SetOutputFormat(DrawEnv* device, uint32_t format);
/** Says whether the page shows through; every new device starts at 1. At 0 the page is opaque: every device
 * draws it, and lays it on white where it does not cover the picture. At 1 the bitmap device leaves the page
 * out, and any colour, gradient or picture given to it, so that it shows through, and a PNG marks one colour
 * transparent and mixes smooth edges with white; cairo and SVG draw the page, so that there a clear page is
 * one without a colour (KX_ATTR_AREA_NO_COLOR). At 3 a true-colour bitmap device does as at 1 but gives a PNG
 * an alpha channel, its smooth edges mixed with what lies beneath, and cairo and SVG leave the page out of an
 * export (cairo's export into memory still draws it). Any other value does as 1 on the bitmap device and as 3
 * on cairo and SVG. */
KX_API KxResult kx_SetBackgroundTransparency(DrawEnv* device, uint32_t transparency);
/** Switches smoothing on a bitmap device, which also turns its pies to the oblique view. In true colour
 * (kx_SetUseRGBpalette) it smooths the edges of filled shapes and of solid lines one pixel wide; a wider or
 * dashed line, such as a line chart's series line, keeps hard edges. In 256 colours it smooths the edges of
 * pie slices, their walls and filled ellipses, such as a dial's face, each blend taking the nearest colour
 * once the palette is full; polygons keep hard edges and lines are drawn as without it. The cairo device
 * smooths every edge. Other kinds ignore it. */
KX_API KxResult kx_SetAntialiasing(DrawEnv* device, uint16_t antialias);
/** Sets the JPEG quality of a bitmap device. Other kinds ignore it. */
KX_API KxResult kx_SetQuality(DrawEnv* device, uint16_t quality);
/** Switches interlacing on a bitmap device. Other kinds ignore it. */
KX_API KxResult kx_SetProgressiveFormat(DrawEnv* device, uint16_t progressive);
/** Switches a bitmap device from 256 colours to true colour. Other kinds ignore it. */
KX_API KxResult kx_SetUseRGBpalette(DrawEnv* device, uint16_t trueColor);
/** Gives a vector device its primitives and their context, which stay the host's. */
KX_API KxResult kx_SetDrawPrimitives(DrawEnv* device, const struct VectorDrawPrimitives* primitives,
                                     void* context);
/** Binds nothing. Answers 0 on a bitmap or vector device. */
KX_API KxResult kx_BindDC(DrawEnv* device, void* context, uint32_t flags);

/** Readies the device for exports. A cairo device measures texts only from here to kx_DrawEnd, so a layout, a
 * dry run or a drawing in the detection mode on it comes after this too. */
KX_API KxResult kx_DrawBegin(DrawEnv* device);
/** Releases what kx_DrawBegin took. */
KX_API KxResult kx_DrawEnd(DrawEnv* device);

/** Draws the graph into a file, or a RAM file, which it replaces only once the drawing is written whole: a
 * failure leaves an earlier file of that name as it was, and a file that the process may not write answers
 * E00_FILE_WRITE_ERROR (exports.h says how, and what a crash or a power loss leaves). A full disk answers
 * E00_DISK_FULL, a null path E00_INVALID_NULL_ARG on every kind. */
KX_API KxResult kx_ExportToFile(GraphPtr graph, DrawEnv* device, const char* path);
/** Draws the graph into a new buffer. Release it with kx_FreeMemory. */
KX_API KxResult kx_ExportToMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);
/** Draws the graph into the `*size` bytes at `*buffer` and stores how many it wrote. Bitmap devices only. */
KX_API KxResult kx_ExportToPassedMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);
/** Releases a buffer that a device of this kind handed out, or with a null device one that a one-call export
 * of exports.h handed out. */
KX_API KxResult kx_FreeMemory(DrawEnv* device, void* buffer);

/** Answers a new bitmap device, or null. The arguments are not read. */
KX_API DrawEnv* AllocDrawEnvPtr(uint32_t kind, uint16_t flags);
/** Releases a bitmap device; E00_FATAL_ERROR for anything else. */
KX_API KxResult FreeDrawEnvPtr(DrawEnv* device);

KX_END_DECLS
