/** @file
 * The cairo device. Given any other device, a function answers E00_FATAL_ERROR. */
#pragma once

#include "kxsdk/device.h"

KX_BEGIN_DECLS

/** Answers a new cairo device, or null. */
KX_API DrawEnv* DevBmc_AllocDevice(void);
/** Releases the device. */
KX_API KxResult DevBmc_FreeDevice(DrawEnv* device);
/** As kx_SetSize. */
KX_API KxResult DevBmc_SetSize(DrawEnv* device, int32_t width, int32_t height);
/** As kx_SetOutputFormat. */
KX_API KxResult DevBmc_SetOutputFormat(DrawEnv* device, uint32_t format);
/** As kx_SetBackgroundTransparency. */
KX_API KxResult DevBmc_SetBackgroundTransparency(DrawEnv* device, int32_t transparency);
/** As kx_DrawBegin. */
KX_API KxResult DevBmc_DrawBegin(DrawEnv* device);
/** As kx_DrawEnd. */
KX_API KxResult DevBmc_DrawEnd(DrawEnv* device);
/** Draws the graph into a file. */
KX_API KxResult DevBmc_ExportToFile(GraphPtr graph, DrawEnv* device, const char* path);
/** Draws the graph into a new buffer. Release it with DevBmc_FreeMemory. */
KX_API KxResult DevBmc_ExportToMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);
/** Releases an exported buffer. Answers 0. */
KX_API KxResult DevBmc_FreeMemory(void* buffer);

KX_END_DECLS
