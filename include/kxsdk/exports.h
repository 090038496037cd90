/** @file
 * Whole jobs on a bitmap device of their own: exporting a graph as an image, and runs that paint nothing.
 *
 * An export answers 0, E00_INVALID_NULL_ARG for a null graph, path, buffer or size, E00_FATAL_ERROR when the
 * device cannot be made or for a side below 2 or above KX_DEVICE_MAX_SIZE, or the failure of the bitmap
 * device: a BMP of it has sides of 32 to 16,383 pixels, and another size answers E00_RANGE_ERROR before
 * anything is drawn or written. Buffers are released with kx_FreeMemory (with a null device) or
 * DevBmp_FreeMemory. A palette is a preload table or null.
 *
 * Every export and save to a file, here and on the devices, writes a new file beside it in the same folder,
 * named NAME.kxsdk-PID-N.part (.kxsdk-PID-N.part where the folder takes NAME only as it stands), and renames
 * it over NAME once it is whole: a failure leaves an earlier file of that name as it was and makes no new
 * one. An existing NAME is replaced only where the process may write it, as access(W_OK) judges it for the
 * effective user: a file that it may not write answers E00_FILE_WRITE_ERROR and stays as it was. The new file
 * takes the permissions and owner of the one it replaces; where the process cannot give it that owner, where
 * NAME has other hard links, or where the folder takes no new file, the file is made in memory and written
 * over NAME itself once it is whole, so that its owner and its other names stay with it: a failure before
 * that leaves NAME as it was, and the room for the new bytes is taken before NAME is written, so that a disk
 * without it fails with NAME as it was (on a file system that takes no room ahead, a disk that fills while
 * NAME is written leaves it cut). A link is followed:
 * the file that it names is written, or created, and the link stays a link. A device or a pipe is written as
 * the file is drawn.
 *
 * Where an existing file is replaced, the new bytes are flushed to the disk (fsync) before they take its
 * name, so after a power loss NAME holds the earlier file or the new one, whole; the folder is not flushed,
 * so a power loss soon after the export may bring the earlier file back. A file written over in place may be
 * cut by a power loss during the copy. A new name is not flushed: a power loss soon after the export may
 * leave it missing, empty or cut. A process that ends during an export leaves the earlier file whole and may
 * leave its .part file beside it, which the host may remove.
 */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Writes a BMP file. */
KX_API KxResult ExportBMP(GraphPtr graph, const char* path, uint16_t width, uint16_t height);
/** Writes a BMP file into a new buffer. */
KX_API KxResult ExportBMPToMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                  uint16_t height);
/** Writes a GIF file. */
KX_API KxResult ExportGIF(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                          uint16_t transparency, uint16_t progressive, const uint16_t* palette);
/** Writes a GIF file into a new buffer. */
KX_API KxResult ExportGIFtoMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                  uint16_t height, uint16_t transparency, uint16_t progressive,
                                  const uint16_t* palette);
/** Writes a JPEG file of the device's default quality. */
KX_API KxResult ExportJPEG(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                           uint16_t transparency, const uint16_t* palette);
/** Writes a JPEG file of the default quality into a new buffer. */
KX_API KxResult ExportJPEGToMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                   uint16_t height, uint16_t transparency, const uint16_t* palette);
/** Writes a JPEG file of the given quality; -1 is the default. */
KX_API KxResult ExportJPEG_Quality(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                                   uint16_t transparency, const uint16_t* palette, int16_t quality);
/** Writes a JPEG file of the given quality into a new buffer; -1 is the default. */
KX_API KxResult ExportJPEGToMemory_Quality(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                           uint16_t height, uint16_t transparency, const uint16_t* palette,
                                           int16_t quality);
/** Writes a PNG file of 256 colours. */
KX_API KxResult ExportPNG(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                          uint16_t transparency, const uint16_t* palette);
/** Writes a PNG file of 256 colours into a new buffer. */
KX_API KxResult ExportPNGToMemory(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                  uint16_t height, uint16_t transparency, const uint16_t* palette);
/** Writes a true-colour PNG file. */
KX_API KxResult ExportPNG_24(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                             uint16_t transparency, const uint16_t* palette);
/** Writes a true-colour PNG file into a new buffer. */
KX_API KxResult ExportPNGToMemory_24(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                     uint16_t height, uint16_t transparency, const uint16_t* palette);
/** Writes a true-colour PNG file. Unless `antialias` is 0 the edges of filled shapes (areas, polygons, pie
 * slices, ellipses) and of solid lines one pixel wide are smoothed, and pies take the oblique view; a line
 * wider than a pixel, such as a line chart's series line, and a dashed line keep hard edges. The cairo device
 * (KX_DEVICE_CAIRO) smooths every edge. */
KX_API KxResult ExportPNG_24_AA(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                                uint16_t transparency, const uint16_t* palette, uint16_t antialias);
/** Writes a true-colour PNG file into a new buffer, smoothed as ExportPNG_24_AA smooths it unless `antialias`
 * is 0. */
KX_API KxResult ExportPNGToMemory_24_AA(GraphPtr graph, void** buffer, uint32_t* size, uint16_t width,
                                        uint16_t height, uint16_t transparency, const uint16_t* palette,
                                        uint16_t antialias);

/**
 * Runs the graph's layers whose switches are not 0 on a new bitmap device of the size, painting nothing, so
 * that its detection lists are rebuilt for the picture of the graph's last drawing: antialiased like it when
 * that drawing was an antialiased bitmap one, whose pies take the oblique view. Answers the device, in
 * KX_MODE_DETECT, which the caller releases with kx_FreeDevice; null when it cannot be made or sized.
 */
KX_API DrawEnv* ZR_DryRunTheGraph(GraphPtr graph, uint16_t drawGraph, uint16_t drawBackground,
                                  uint16_t drawAnnotations, uint16_t width, uint16_t height);
/** Runs PlaceDefaultElements on a device of the size and answers its code; E00_MEM_ERROR when the device
 * cannot be made, the failure of its size. */
KX_API KxResult ZR_PlaceDefaultElements(GraphPtr graph, uint32_t flags, uint16_t legendSide, uint16_t width,
                                        uint16_t height);
/** Runs RecalcLegend on a device of the size, as ZR_DryRunTheGraph runs the layers. */
KX_API DrawEnv* ZR_RecalcLegend(GraphPtr graph, uint16_t width, uint16_t height);

KX_END_DECLS
