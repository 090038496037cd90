/** @file
 * Raster images: writing a canvas as a file, and converting between picture files and raw pixels.
 *
 * Raw RGBA is rows from the top down without padding. A pixel is four bytes: red, green, blue and a
 * transparency, where 0 is opaque and 255 invisible. Buffers that these functions hand out are released with
 * _xFreePtr or DevBmp_FreeMemory. A picture of more than 2^31 - 1 bytes is refused. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/io.h"

KX_BEGIN_DECLS

/** A raster canvas, with a palette or in true colour. */
KX_OPAQUE(pxImage);

/** What a PNG file makes of transparent pixels. */
enum {
  /** They are blended with white. */
  KX_PNG_BLEND_WITH_WHITE = 0,
  /** Invisible pixels take a colour that the file marks as transparent; the others are blended with white. */
  KX_PNG_COLOR_KEY = 2,
  /** A true-colour file gets an alpha channel. Every value but the two above means this. */
  KX_PNG_ALPHA_CHANNEL = 3
};

/** Writes the canvas as a PNG file. Blending and keying change the canvas itself.
 * Answers 0, E00_INVALID_NULL_ARG, E00_MEM_ERROR or E00_FILE_WRITE_ERROR. */
KX_API KxResult pxImagePNG(pxImage* canvas, IOStream* stream, int32_t transparencyMode);

/** Writes a palette canvas as an 8-bit BMP file. A side below 32 is padded and one above 16383 is cut: the
 * file is whole, and the answer is E00_RANGE_ERROR. Otherwise answers 0, E00_INVALID_NULL_ARG, E00_MEM_ERROR,
 * E00_FILE_WRITE_ERROR, or E00_NOT_IMPLEMENTED for a true-colour canvas. */
KX_API KxResult pxImageBMP(const pxImage* canvas, IOStream* stream);

/** Writes the canvas as raw RGBA. The transparent colour of a palette becomes invisible white.
 * Answers 0, E00_INVALID_NULL_ARG, E00_MEM_ERROR or E00_FILE_WRITE_ERROR. */
KX_API KxResult pxImageRawRGBA(const pxImage* canvas, IOStream* stream);

/** Encodes raw RGBA as a PNG file in a new buffer. Blending and keying rewrite `pixels`. Answers 0,
 * E00_INVALID_NULL_ARG (also for a side below 1), E00_MEM_ERROR or E00_FILE_WRITE_ERROR; after a failure the
 * outputs are null and 0. */
KX_API KxResult kx_RAW_RGBA_to_PNG(void** buffer, uint32_t* size, void* pixels, int32_t width, int32_t height,
                                   int16_t transparencyMode);

/** Decodes a PNG file into a new buffer of raw RGBA. Answers 0, E00_INVALID_NULL_ARG, E00_NO_DATA,
 * E00_FILE_INVALIDTYPE_ERROR without the PNG signature, E00_FATAL_ERROR for damaged data, E00_RANGE_ERROR
 * from the header for more pixels than KX_PICTURE_MOST_PIXELS (kxsdk/pictures.h), or E00_MEM_ERROR; after
 * a failure the outputs are null and 0. */
KX_API KxResult kx_PNG_to_RAW_RGBA(void** pixels, uint32_t* width, uint32_t* height, const void* data,
                                   uint32_t size);

/** Decodes a JPEG file into a new buffer of raw RGBA; a file cut within its pixels still gives a whole
 * picture. Answers 0, E00_INVALID_NULL_ARG, E00_NO_DATA, E00_RANGE_ERROR from the header for more pixels
 * than KX_PICTURE_MOST_PIXELS (kxsdk/pictures.h), or E00_FATAL_ERROR for any other failure, which is also
 * described on the standard error stream; after a failure the outputs are null and 0. */
KX_API KxResult kx_JPEG_to_RAW_RGBA(void** pixels, uint32_t* width, uint32_t* height, const void* data,
                                    uint32_t size);

/** Reads the first image of a GIF file into a new canvas, to be released with kx_free_px_image. Answers 0,
 * E00_INVALID_NULL_ARG, E00_FILE_READ_ERROR when the file does not open, or E00_FILE_INVALIDTYPE_ERROR. */
KX_API KxResult kx_alloc_gif_to_px(pxImage** canvas, const char* path);

/** Releases a canvas; null is none. */
KX_API void kx_free_px_image(pxImage* canvas);

/** Answers the width in pixels; 0 for null. */
KX_API uint32_t kx_px_image_get_width(const pxImage* canvas);

/** Answers the height in pixels; 0 for null. */
KX_API uint32_t kx_px_image_get_height(const pxImage* canvas);

/** Scales the whole canvas into a new buffer of raw RGBA, its transparent colour as invisible white.
 * Answers 0, E00_INVALID_NULL_ARG (also for a side below 1) or E00_MEM_ERROR. */
KX_API KxResult kx_px_image_to_RAW_RGBA(const pxImage* canvas, int32_t width, int32_t height, void** pixels);

KX_END_DECLS
