/*
 * Composes short reports on the library's version, its options and the libraries it was compiled
 * with and runs with. Each public function that takes a buffer hands writeReport a composing
 * function, which appends to a Report over that buffer; the _print variants run the same function
 * on a local buffer and send the text to stdout. A text that does not fit is cut but still
 * terminated, and the caller learns of it from E00_MEM_ERROR.
 */
#include "kxsdk/version.h"

#include <cairo.h>
#include <ft2build.h>
#include <png.h>
#include <zlib.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <span>

// It needs FILE to be declared first.
#include <jpeglib.h>

#include "runtime/memory.h"
#include "runtime/result.h"
#include "runtime/text.h"

using namespace kx;

namespace {

constexpr char kLibraryName[] = "kxsdk";
constexpr char kBranchName[] = "main";
constexpr char kVersionSuffix[] = "";
constexpr int32_t kLeastFreeBytes = 2;
constexpr int32_t kPrintBufferSize = 4096;

// A text that grows in the caller's buffer and is cut at its end.
class Report {
 public:
  explicit Report(std::span<char> buffer) : free_(buffer) { free_.front() = '\0'; }

  [[gnu::format(printf, 2, 3)]] void add(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(free_.data(), free_.size(), format, arguments);
    va_end(arguments);
    // Moves on by the length really stored, not by vsnprintf's answer, which is the uncut length
    // and could pass the end. The terminator stays in free_, so the span never becomes empty and
    // the next text overwrites it.
    free_ = free_.subspan(fieldText(free_).size());
  }

  void addRow(const char* component, const char* compiled, const char* running) {
    add("%-15s %26s %22s\n", component, compiled, running);
  }

  // A text that ends exactly at the buffer's end counts as full too, as it looks the same as a cut
  // one: in 5 bytes "abc" passes and "abcd" does not.
  bool isFull() const { return free_.size() < kLeastFreeBytes; }

 private:
  std::span<char> free_;  // Starts at the terminator.
};

struct DottedVersion {
  DottedVersion(int major, int minor, int patch, const char* suffix = "") {
    std::snprintf(text, sizeof text, "%d.%d.%d%s", major, minor, patch, suffix);
  }
  char text[48];
};

DottedVersion ownVersion() { return {KX_VERSION_MAJOR, KX_VERSION_MINOR, KX_VERSION_PATCH, kVersionSuffix}; }

DottedVersion runningFreeTypeVersion() {
  FT_Library started = nullptr;
  if (FT_Init_FreeType(&started) != 0) return {0, 0, 0};
  const CHandle<FT_LibraryRec_, FT_Done_FreeType> library(started);
  FT_Int major = 0, minor = 0, patch = 0;
  FT_Library_Version(library.get(), &major, &minor, &patch);
  return {major, minor, patch};
}

// Extends the library's error manager, so that error_exit can get from the err pointer back to the
// jump buffer.
struct JpegProbe : jpeg_error_mgr {
  std::jmp_buf back;
};

// Left by longjmp, so nothing here may have a destructor.
bool jpegRefusesUnknownVersion(JpegProbe& probe) {
  jpeg_decompress_struct decoder{.err = jpeg_std_error(&probe)};
  // Must follow jpeg_std_error, which sets its own error_exit, and that one would end the process.
  probe.error_exit = [](j_common_ptr failed) { std::longjmp(static_cast<JpegProbe*>(failed->err)->back, 1); };
  if (setjmp(probe.back)) return true;
  // Version -1 matches no library, so this call fails at once, leaving the library's own version
  // in the first message parameter. The probe belongs to the caller, so that value outlives the
  // jump.
  jpeg_CreateDecompress(&decoder, -1, 0);
  jpeg_destroy_decompress(&decoder);
  return false;
}

// The JPEG library tells its version only when it complains of a wrong one.
int runningJpegVersion() {
  JpegProbe probe{};
  return jpegRefusesUnknownVersion(probe) ? probe.msg_parm.i[0] : 0;
}

void addVersion(Report& report) {
  report.add("version:           %s\n", ownVersion().text);
  report.add("branch:            %s\n", kBranchName);
  report.add("library name:      %s.%d.%d.%d (%s.%d)\n", kLibraryName, KX_VERSION_MAJOR, KX_VERSION_MINOR,
             KX_VERSION_PATCH, kLibraryName, KX_VERSION_MAJOR);
  report.add("internal version:  %s-%d.%d\n", kLibraryName, KX_VERSION_MAJOR, KX_VERSION_MINOR);
}

void addOptions(Report& report) {
  report.add("subsystems:        freetype png jpeg svg cairo cairo-jpeg \n");
  report.add("options:           utf8 sscache ftnomt ftc \n");
  report.add("engine options:    pareto \n");
}

void addLibraries(Report& report) {
  report.addRow("component", "Header files (compiled in)", "Library (runtime)");
  report.addRow("---------", "--------------------------", "-----------------");
  report.addRow("KXSDK", ownVersion().text, ownVersion().text);
  report.addRow("zlib", ZLIB_VERSION, zlibVersion());
  // The NumberText temporaries live until addRow returns, so their c_str() stays valid for the
  // call.
  report.addRow("jpeglib", NumberText(JPEG_LIB_VERSION).c_str(), NumberText(runningJpegVersion()).c_str());
  report.addRow("libpng", PNG_LIBPNG_VER_STRING, png_get_libpng_ver(nullptr));
  const DottedVersion freeType = runningFreeTypeVersion();
  report.addRow("freetype", DottedVersion(FREETYPE_MAJOR, FREETYPE_MINOR, FREETYPE_PATCH).text,
                freeType.text);
  if (fieldText(freeType.text) == "2.1.0")
    report.add(" - note: bug in FT: version 2.1.0, 2.1.1 & 2.1.2 identifes itself as 2.1.0\n");
  report.addRow("cairo", CAIRO_VERSION_STRING, cairo_version_string());
}

void addAll(Report& report) {
  for (const auto addSection : {addVersion, addOptions, addLibraries}) {
    report.add("\n");
    addSection(report);
  }
  report.add("\n");
}

Result writeReport(char* buffer, int32_t size, void (*compose)(Report&)) {
  // Comes before the Report is made, because its constructor writes a terminator at once and needs
  // a non-empty span. On this path and the next the buffer stays untouched.
  if (size < kLeastFreeBytes) return E00_MEM_ERROR;
  if (!buffer) return E00_INVALID_NULL_ARG;
  Report report(std::span(buffer, size));
  compose(report);
  return report.isFull() ? E00_MEM_ERROR : E00_OK;
}

Result printReport(KxResult (*write)(char*, int32_t)) {
  char text[kPrintBufferSize];
  const Result result = write(text, kPrintBufferSize);
  // Printed even when the result is an error: the local buffer is large enough for a Report, so it
  // holds a terminated text, if perhaps a cut one.
  std::fputs(text, stdout);
  return result;
}

}  // namespace

KxResult kx_version_kxsdk(char* buffer, int32_t size) { return writeReport(buffer, size, addVersion); }
KxResult kx_version_options(char* buffer, int32_t size) { return writeReport(buffer, size, addOptions); }
KxResult kx_version_libraries(char* buffer, int32_t size) { return writeReport(buffer, size, addLibraries); }
KxResult kx_version_cflags(char* buffer, int32_t size) {
  return writeReport(buffer, size, [](Report&) {});
}
KxResult kx_version_all(char* buffer, int32_t size) { return writeReport(buffer, size, addAll); }

KxResult kx_version_kxsdk_print() { return printReport(kx_version_kxsdk); }
KxResult kx_version_options_print() { return printReport(kx_version_options); }
KxResult kx_version_libraries_print() { return printReport(kx_version_libraries); }
KxResult kx_version_cflags_print() { return printReport(kx_version_cflags); }
KxResult kx_version_all_print() { return printReport(kx_version_all); }
