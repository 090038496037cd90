/** @file
 * The vector device. Given any other device, a function answers E00_FATAL_ERROR. */
#pragma once

#include "kxsdk/device.h"

KX_BEGIN_DECLS

/** Releases the context of a set of primitives. */
typedef void (*FreeContextCallback)(void* context);

/** Answers a new vector device that draws through the primitives, which may be null; or null. */
KX_API DrawEnv* DevVec_AllocDevice(const struct VectorDrawPrimitives* primitives, void* context);
/** Releases the device. */
KX_API KxResult DevVec_FreeDevice(DrawEnv* device);
/** As kx_SetSize. */
KX_API KxResult DevVec_SetSize(DrawEnv* device, int32_t width, int32_t height);
/** As kx_SetOutputFormat. */
KX_API KxResult DevVec_SetOutputFormat(DrawEnv* device, uint32_t format);
/** As kx_SetBackgroundTransparency. */
KX_API KxResult DevVec_SetBackgroundTransparency(DrawEnv* device, uint16_t transparency);
/** As kx_DrawBegin. */
KX_API KxResult DevVec_DrawBegin(DrawEnv* device);
/** As kx_DrawEnd. */
KX_API KxResult DevVec_DrawEnd(DrawEnv* device);
/** Draws the graph into a file. */
KX_API KxResult DevVec_ExportToFile(GraphPtr graph, DrawEnv* device, const char* path);
/** Draws the graph into a new buffer. Release it with DevVec_FreeMemory. */
KX_API KxResult DevVec_ExportToMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);
/** Releases an exported buffer. Answers 0. */
KX_API KxResult DevVec_FreeMemory(void* buffer);
/** As kx_SetDrawPrimitives. */
KX_API KxResult DevVec_SetDrawPrimitives(DrawEnv* device, const struct VectorDrawPrimitives* primitives,
                                         void* context);
/** Sets the function that releases the context when the device is released. */
KX_API KxResult DevVec_SetFreeContextCB(DrawEnv* device, FreeContextCallback callback);

KX_END_DECLS
