// The floor of the cairo device: what cairo itself takes to paint a chart and write its PNG. Each workload is
// drawn once on the cairo device with its surface teed into a recording surface, so that the recording holds
// every operation the device asked of cairo with the state it asked it in; the floor's job replays that
// recording onto a new image surface and writes the image as the device's export does. Layout, data and the
// device's own work are left out, cairo's painting and encoding are not. A floor counts only when its PNG is
// byte for byte the device's own.
#include "floor.h"

#include <cairo-tee.h>
#include <cairo.h>
#include <dlfcn.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Set while a workload is recorded: the next context made on an image surface paints through the tee.
bool gRecord = false;
cairo_surface_t* gRecording = nullptr;

using CreateContext = cairo_t* (*)(cairo_surface_t*);

CreateContext realCreate() {
  static const auto real = reinterpret_cast<CreateContext>(dlsym(RTLD_NEXT, "cairo_create"));
  return real;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The library's contexts are made here, as this program exports its own cairo_create: every call passes on
// to cairo's, and only the one that a recording waits for is given the tee.
extern "C" __attribute__((visibility("default"))) cairo_t* cairo_create(cairo_surface_t* target) {
  if (!gRecord || !target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
    return realCreate()(target);
  gRecord = false;
  const cairo_rectangle_t extents{0, 0, static_cast<double>(cairo_image_surface_get_width(target)),
                                  static_cast<double>(cairo_image_surface_get_height(target))};
  gRecording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  cairo_surface_t* tee = cairo_tee_surface_create(target);
  cairo_tee_surface_add(tee, gRecording);
  cairo_t* cr = realCreate()(tee);
  cairo_surface_destroy(tee);
  return cr;
}

CairoFloor::~CairoFloor() {
  if (recording_) cairo_surface_destroy(recording_);
}

bool CairoFloor::record(int chart, const std::string& devicePng) {
  if (!realCreate()) return false;
  gRecord = true;
  gRecording = nullptr;
  uint32_t bytes = 0;
  const int failed = bench_job(chart, 0, BENCH_CAIRO_PNG, nullptr, &bytes);
  gRecord = false;
  recording_ = gRecording;
  gRecording = nullptr;
  if (failed || !recording_) return false;
  std::ifstream file(devicePng, std::ios::binary);
  const std::vector<unsigned char> device{std::istreambuf_iterator<char>(file), {}};
  std::vector<unsigned char> floor;
  return replay(floor) && floor == device;
}

bool CairoFloor::replay(std::vector<unsigned char>& png) const {
  png.clear();
  cairo_rectangle_t extents{};
  if (!recording_ || !cairo_recording_surface_get_extents(recording_, &extents)) return false;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(extents.width),
                                                      static_cast<int>(extents.height));
  cairo_t* cr = realCreate()(image);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, recording_, 0, 0);
  cairo_paint(cr);
  const bool painted = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  const bool written =
      painted && cairo_surface_write_to_png_stream(image, appendBytes, &png) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return written;
}
