/** @file
 * The pictures that a graph keeps for its fills. A picture is kept by the name that its fill gave, folders
 * and all, so that files of one name in two folders are two pictures; the calls here also find a picture
 * that a document brought, which is kept by its file name alone, by any path that ends in that name. A
 * document keeps each picture by its file name; a second picture of the same file name is kept as NAME-2.EXT
 * (or the next number that no picture of the graph bears), and its fill with it.
 */
#pragma once

#include <stdio.h>

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** One picture of a graph. */
KX_OPAQUE(PictureEntry);

/** What the bytes of a picture are. A DIB is a BMP file without its file header. */
enum {
  KX_PICTURE_UNKNOWN = 0,
  KX_PICTURE_DIB = 1,
  KX_PICTURE_GIF = 2,
  KX_PICTURE_TIFF = 4,
  KX_PICTURE_PCX = 5,
  KX_PICTURE_JPEG = 7,
  KX_PICTURE_PNG = 8,
  KX_PICTURE_BMP = 9,
  KX_PICTURE_WMF = 19,
  KX_PICTURE_EMF = 24
};

/** The most pixels of a picture that is read: 8,192 by 8,192. That is twice each way the largest page that
 * an export draws at a cost a host can bear, 4,096 by 4,096 pixels (the devices take sides to 32,767, but
 * such a page alone takes 4 GB): a picture shrunk further over the page shows no more of itself, and one of
 * this size already takes 256 MB once decoded. A picture of more pixels is refused from its header before
 * it is decoded, and each time the error callback hears E00_RANGE_ERROR: a fill's attribute answers
 * KX_ATTR_REFUSED (as for a picture that does not decode), LoadPictureEntry keeps it as it is, as it keeps
 * a picture that does not decode, so that a document that holds one loads and saves it again, and every
 * device draws a chart that names it without it, whether the graph holds it or it is linked. */
enum { KX_PICTURE_MOST_PIXELS = 8192 * 8192 };

/** The formats in which a picture can be exported. */
enum { KX_PICTURE_EXPORT_PNG = 1, KX_PICTURE_EXPORT_JPEG = 3, KX_PICTURE_EXPORT_BMP = 4 };

/** Answers the KX_PICTURE_ type that the first bytes show: of `file`, which is then rewound, or without one
 * of `data`. */
KX_API int32_t SniffImageType(FILE* file, const void* data, uint32_t size);

/** Fills the entry from `file`, or without one from `data`. GIF, JPEG, PNG and BMP become a DIB, which has no
 * transparency. What cannot be decoded, a picture of more than KX_PICTURE_MOST_PIXELS among it, is stored as
 * it is, and the answer is E00_NOT_IMPLEMENTED; a DIB is stored as it is and answers 0. Otherwise
 * answers 0, E00_INVALID_NULL_ARG, or E00_FILE_READ_ERROR or E00_MEM_ERROR with the entry left empty. */
KX_API KxResult LoadPictureEntry(PictureEntry* entry, int16_t type, uint32_t flags, FILE* file,
                                 const void* data, uint32_t size);

/** Writes a picture of the graph, or failing that the PNG or BMP file of that name, to a disk file or a RAM
 * file. Answers 0, E00_INVALID_NULL_ARG, E00_FILE_READ_ERROR, E00_NOT_IMPLEMENTED for another type of picture
 * or another format, E00_MEM_ERROR or E00_FILE_WRITE_ERROR. */
KX_API KxResult kx_picture_export_to_file(GraphPtr graph, const char* name, const char* path,
                                          uint32_t format);

/** As kx_picture_export_to_file, into a new buffer to be released with _xFreePtr. After a failure the outputs
 * are null and 0. */
KX_API KxResult kx_picture_export_to_mem(GraphPtr graph, const char* name, void** buffer, uint32_t* size,
                                         uint32_t format);

/** Gives the size in pixels of a picture of the graph. Answers 0, E00_FILE_NOT_FOUND, E00_INVALID_NULL_ARG
 * (also for an empty entry), E00_NOT_IMPLEMENTED for a picture that was not decoded, or
 * E00_FILE_INVALIDTYPE_ERROR; after a failure the outputs are 0. */
KX_API KxResult kx_picture_get_dimensions(GraphPtr graph, const char* name, uint32_t* width,
                                          uint32_t* height);

KX_END_DECLS
