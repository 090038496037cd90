/** @file
 * The bitmap device. Given any other device, a function answers E00_FATAL_ERROR. */
#pragma once

#include "kxsdk/device.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** Answers a new bitmap device, or null. */
KX_API DrawEnv* DevBmp_AllocDevice(void);
/** Releases the device. */
KX_API KxResult DevBmp_FreeDevice(DrawEnv* device);
/** As kx_SetSize. */
KX_API KxResult DevBmp_SetSize(DrawEnv* device, int32_t width, int32_t height);
/** As kx_SetOutputFormat. */
KX_API KxResult DevBmp_SetOutputFormat(DrawEnv* device, uint32_t format);
/** As kx_SetBackgroundTransparency. */
KX_API KxResult DevBmp_SetBackgroundTransparency(DrawEnv* device, uint16_t transparency);
/** As kx_DrawBegin. */
KX_API KxResult DevBmp_DrawBegin(DrawEnv* device);
/** As kx_DrawEnd. */
KX_API KxResult DevBmp_DrawEnd(DrawEnv* device);
/** Draws the graph into a file. */
KX_API KxResult DevBmp_ExportToFile(GraphPtr graph, DrawEnv* device, const char* path);
/** Draws the graph into a new buffer. Release it with DevBmp_FreeMemory. */
KX_API KxResult DevBmp_ExportToMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);
/** Releases an exported buffer. Answers 0. */
KX_API KxResult DevBmp_FreeMemory(void* buffer);
/** Draws the graph into the `*size` bytes of `buffer` and stores how many it wrote. */
KX_API KxResult DevBmp_ExportToPassedMemory(GraphPtr graph, DrawEnv* device, void* buffer, uint32_t* size);
/** As kx_SetAntialiasing. */
KX_API KxResult DevBmp_SetAntialiasing(DrawEnv* device, uint16_t antialias);
/** As kx_SetQuality. */
KX_API KxResult DevBmp_SetQuality(DrawEnv* device, uint16_t quality);
/** As kx_SetProgressiveFormat. */
KX_API KxResult DevBmp_SetProgressiveFormat(DrawEnv* device, uint16_t progressive);
/** As kx_SetUseRGBpalette. */
KX_API KxResult DevBmp_SetUseRGBpalette(DrawEnv* device, uint16_t trueColor);
/** Sets the colours that a palette starts with: a count, then red, green and blue (0 to 255) for each. The
 * table stays the caller's; null is none. */
KX_API KxResult DevBmp_SetPalette(DrawEnv* device, const uint16_t* palette);

/** Moves the box's bottom to its top less the height of the text wrapped to its width, never below -16382.
 * Answers 1. */
KX_API uint16_t FitBoxHeightToText(DrawEnv* env, const FontInst* font, const char* text, Box* box);

KX_END_DECLS
