// Exports of the bitmap device, with the drawing step given: what DrawTheGraph does in the public ones.
#pragma once

#include <functional>

#include "draw/env.h"
#include "kxsdk/io.h"

namespace kx {

// Draws the graph between the device's begin and end of a drawing; the background layer only when asked.
using BitmapDrawing = std::function<Result(DrawEnv& env, Graph* graph, bool drawBackground)>;

Result exportBitmapToFile(Graph* graph, DrawEnv* env, const char* path, const BitmapDrawing& draw);
Result exportBitmapToMemory(Graph* graph, DrawEnv* env, void** buffer, uint32_t* size,
                            const BitmapDrawing& draw);
Result exportBitmapToPassedMemory(Graph* graph, DrawEnv* env, void* buffer, uint32_t* size,
                                  const BitmapDrawing& draw);

}  // namespace kx
