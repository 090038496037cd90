/* The benchmark's charts, built and drawn through the public calls alone, on the gallery's page of 800 by 600
 * pixels and in its house look. */
#ifndef KX_BENCH_CHARTS_H
#define KX_BENCH_CHARTS_H

#include <kxsdk/kxsdk.h>

#ifdef __cplusplus
extern "C" {
#endif

/* How a chart is written: the bitmap device's PNG, the SVG device's SVG, the cairo device's PNG. */
typedef enum BenchFormat { BENCH_PNG, BENCH_SVG, BENCH_CAIRO_PNG, BENCH_FORMAT_COUNT } BenchFormat;

/* The format's column name in the results ("png", "svg", "cairo-png") and its file suffix. */
const char* bench_format_name(BenchFormat format);
const char* bench_format_suffix(BenchFormat format);

/* Starts the library and sets the default face. Answers 0, or 1 after printing why. */
int bench_start(void);
void bench_finish(void);

/* The number of charts of the table, and the name of each ("bar", "pie", ..., then the scaling charts). */
int bench_chart_count(void);
const char* bench_chart_name(int index);
/* The index of a chart's name, or -1. */
int bench_chart_find(const char* name);
/* What a scaling chart's count counts ("groups", "series", "slices", "highlights", "annotations"); null for
 * the five charts of fixed size. */
const char* bench_chart_counts(int index);

/* Builds, styles, lays out and draws one chart and frees it all: the whole job. A count of 0 takes the
 * chart's own size; a scaling chart takes the count for what it counts. When `keep` is not null the output is
 * written there. Answers 0 and stores the output's size, or an error code after printing what failed. */
KxResult bench_job(int chart, int count, BenchFormat format, const char* keep, uint32_t* bytes);

/* The whole job of bench_job in the bitmap device's PNG, exported to the file at `path` rather than into
 * memory. Answers 0 and stores the file's size, or an error code after printing what failed. */
KxResult bench_file_job(int chart, const char* path, uint32_t* bytes);

/* The other whole job of a chart: builds and styles it, saves it as a document into memory, loads that into a
 * new graph and frees it all. Answers 0 and stores the document's size, or an error code after printing what
 * failed. */
KxResult bench_document_job(int chart, int count, uint32_t* bytes);

/* A selection tool timed on a drawn graph: "align" lines up the left or the right edges of every rectangle
 * annotation selected, "count-looks" counts the selected annotations with a fill and with a line,
 * "expand-series" selects every bar of a series and "expand-look" every bar of the first one's fill, beside
 * as many annotations. The index of a tool's name, or -1, and what its count counts. */
typedef struct BenchTool BenchTool;
int bench_tool_find(const char* name);
const char* bench_tool_counts(int tool);
/* Builds the graph of `count` annotations or bars, draws it in a dry run and selects what the tool works on;
 * null after printing what failed. Release it with bench_tool_free. */
BenchTool* bench_tool_ready(int tool, int count);
/* Runs the tool once on what bench_tool_ready made. Answers 0, or an error code when the tool failed or
 * selected another count. */
KxResult bench_tool_run(BenchTool* ready);
void bench_tool_free(BenchTool* ready);

/* The value of series `s` at group `g`: 50 + 40 sin(0.37 g + 1.3 s) + 5 s. */
double bench_value(int s, int g);

/* The resident and the peak resident memory of this process in KiB (0 where they cannot be read). */
long bench_resident_kib(void);
long bench_peak_resident_kib(void);

#ifdef __cplusplus
}
#endif

#endif
