/* Put before a program of the guide that exports its charts by itself, when the text sweep runs the program:
 * each export of a chart hands the chart to guide_writer first, as guide_write does, with the layout flags of
 * the guide's programs. An export to a file writes nothing while the sweep runs; one to memory goes on to
 * export as it stands, since the program reads the buffer. */
#ifndef KX_TESTS_SWEEP_GUIDE_EXPORTS_H
#define KX_TESTS_SWEEP_GUIDE_EXPORTS_H

#include <kxsdk/kxsdk.h>

#ifdef __cplusplus
extern "C" {
#endif

KxResult guide_export_png(GraphPtr graph, const char* path, uint16_t width, uint16_t height,
                          uint16_t transparency, const uint16_t* palette, uint16_t antialias);
KxResult guide_export_to_file(GraphPtr graph, DrawEnv* device, const char* path);
KxResult guide_export_to_memory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size);

#ifdef __cplusplus
}
#endif

#define ExportPNG_24_AA guide_export_png
#define kx_ExportToFile guide_export_to_file
#define kx_ExportToMemory guide_export_to_memory

#endif
