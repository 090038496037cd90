// What hosts can ask about the pictures of a graph.
#include "draw/bitmap/canvas/codecs/bmp.h"
#include "draw/bitmap/canvas/codecs/output.h"
#include "draw/bitmap/canvas/codecs/picture_type.h"
#include "draw/cairo/picture_surface.h"
#include "graph/graph.h"
#include "graph/picture_table.h"
#include "kxsdk/pictures.h"

using namespace kx;

namespace {

// `deliver` opens the destination only when there is something to write to it.
Result exportPicture(const Graph& graph, const char* name, uint32_t format, auto deliver) {
  CairoSurface surface;
  const PictureEntry* entry = graph.pictures.find(FindPictureFile(&graph.pictures, name));
  // A name that is not in the picture table is passed on as given, so the surface call decides
  // what becomes of it.
  KX_TRY(CreatePictureSurface(&graph.pictures, entry ? entry->name : name, surface));
  // Chosen after the surface is made, so a picture that fails to load reports its own error even
  // when the format has no writer either.
  const SurfaceWriter writer = surfaceWriterFor(format);
  if (!writer) return E00_NOT_IMPLEMENTED;
  // The inner function borrows the local surface, so `deliver` must call it before returning and
  // not keep it.
  return deliver([&](IOStream* stream) { return writer(surface.get(), stream); });
}

}  // namespace

KxResult kx_picture_export_to_file(GraphPtr graph, const char* name, const char* path, uint32_t format) {
  if (!graph || !name || !path) return E00_INVALID_NULL_ARG;
  return exportPicture(*graph, name, format, [path](auto write) { return writeReplacing(path, write); });
}

KxResult kx_picture_export_to_mem(GraphPtr graph, const char* name, void** buffer, uint32_t* size,
                                  uint32_t format) {
  // Cleared before the arguments are checked, so a failed call leaves null and 0 in whichever
  // outputs were given.
  if (buffer) *buffer = nullptr;
  if (size) *size = 0;
  if (!graph || !name || !buffer || !size) return E00_INVALID_NULL_ARG;
  return exportPicture(*graph, name, format,
                       [=](auto write) { return writeToNewBuffer(buffer, size, write); });
}

KxResult kx_picture_get_dimensions(GraphPtr graph, const char* name, uint32_t* width, uint32_t* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  if (!graph || !name || !width || !height) return E00_INVALID_NULL_ARG;
  const PictureEntry* entry = graph->pictures.find(FindPictureFile(&graph->pictures, name));
  if (!entry) return E00_FILE_NOT_FOUND;
  if (entry->data.empty()) return E00_INVALID_NULL_ARG;
  // Nothing is decoded here. LoadPictureEntry stores what it can decode as a DIB, so such pictures
  // have dimensions, while those kept in their own format are refused.
  if (pictureTypeOf(*entry) != PictureType::dib) return E00_NOT_IMPLEMENTED;
  return GetDibDimensionsPtr(entry->data.data(), std::ssize(entry->data), *width, *height);
}
