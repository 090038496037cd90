// Cairo surfaces from pictures, and image files from surfaces.
#pragma once

#include <cairo.h>

#include <span>

#include "graph/families/document.h"
#include "kxsdk/io.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

using CairoSurface = CHandle<cairo_surface_t, cairo_surface_destroy>;

// An ARGB32 surface of the picture in the table, which may be null; when it is not there or is damaged, of
// the regular file of that name. Answers 0, E00_NOT_IMPLEMENTED for any type but DIB, PNG and BMP, or
// E00_FILE_READ_ERROR.
Result CreatePictureSurface(const PictureTable* pictures, const char* name, CairoSurface& surface);

// The surface that a picture fill draws: the picture of `bytes` when there are any (a linked picture's), else
// as CreatePictureSurface, and where that has no reader for the file's type, the GIF or JPEG file decoded as
// the raster device decodes it, so that both devices draw the same pictures.
Result CreateFillSurface(const PictureTable* pictures, const char* name, std::span<const uint8_t> bytes,
                         CairoSurface& surface);

// DevBmc_WriteFunc in the form that cairo's stream writers take.
cairo_status_t writeToStream(void* stream, const unsigned char* bytes, unsigned length);
// The reader that cairo's stream readers take, over a PictureSource in memory: the next `length` bytes, or
// CAIRO_STATUS_READ_ERROR with the source left as it was when fewer remain.
cairo_status_t PictureStreamRead(void* source, unsigned char* bytes, unsigned length);

// Each writes an ARGB32 image surface as one file, and answers 0 or E00_FILE_WRITE_ERROR.
using SurfaceWriter = Result (*)(cairo_surface_t* surface, IOStream* stream);

// The writer of a KX_PICTURE_EXPORT_ format, or null. JPEG and BMP show transparent pixels over white.
SurfaceWriter surfaceWriterFor(uint32_t format);

}  // namespace kx
