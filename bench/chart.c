/* One process drawing charts, for the benchmark's process and memory figures:
 *   kxsdk_bench_chart [-o FILE] [-r N] [-n SIZE] CHART FORMAT COUNT
 * draws COUNT charts (-o keeps the last one's output; -n gives a scaling chart its count of groups, series
 * and so on) and, with -r, prints "rss N KIB" once N charts are done and again after the last. Before the
 * first chart it prints "rss 0 KIB", which also makes the reading's own code and buffers resident: else the
 * first printf would fault in 64 KiB of the C library between the two figures that are compared. Last it
 * prints "peak KIB", its peak resident memory: what the parent's wait4 reports of a spawned child also counts
 * the parent's memory before the child's exec. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "charts.h"

static int usage(void) {
  fputs("usage: kxsdk_bench_chart [-o FILE] [-r N] [-n SIZE] CHART png|svg|cairo-png COUNT\n", stderr);
  return 2;
}

int main(int argc, char** argv) {
  const char* keep = NULL;
  long checkpoint = 0, size = 0;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (strcmp(argv[arg], "-o") == 0)
      keep = argv[arg + 1];
    else if (strcmp(argv[arg], "-r") == 0)
      checkpoint = strtol(argv[arg + 1], NULL, 10);
    else if (strcmp(argv[arg], "-n") == 0)
      size = strtol(argv[arg + 1], NULL, 10);
    else
      return usage();
  }
  if (argc - arg != 3) return usage();
  const int chart = bench_chart_find(argv[arg]);
  int format = 0;
  while (format < BENCH_FORMAT_COUNT && strcmp(bench_format_name((BenchFormat)format), argv[arg + 1]) != 0)
    ++format;
  const long count = strtol(argv[arg + 2], NULL, 10);
  if (chart < 0 || format == BENCH_FORMAT_COUNT || count < 1) return usage();

  if (bench_start()) return 1;
  int status = 0;
  if (checkpoint > 0) printf("rss 0 %ld\n", bench_resident_kib());
  for (long i = 1; i <= count && status == 0; ++i) {
    uint32_t bytes = 0;
    status = bench_job(chart, (int)size, (BenchFormat)format, i == count ? keep : NULL, &bytes) != 0;
    if (checkpoint > 0 && (i == checkpoint || i == count)) printf("rss %ld %ld\n", i, bench_resident_kib());
  }
  bench_finish();
  printf("peak %ld\n", bench_peak_resident_kib());
  return status;
}
