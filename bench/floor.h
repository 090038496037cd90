// The floor of the cairo device: a workload's cairo operations, recorded once from the device, replayed
// straight into cairo and written as PNG.
#pragma once

#include <string>
#include <vector>

#include "charts.h"

typedef struct _cairo_surface cairo_surface_t;

class CairoFloor {
 public:
  CairoFloor() = default;
  CairoFloor(const CairoFloor&) = delete;
  CairoFloor& operator=(const CairoFloor&) = delete;
  ~CairoFloor();

  // Records the chart's drawing on the cairo device; true when the replay's PNG is byte for byte the
  // device's, which it wrote to devicePng.
  bool record(int chart, const std::string& devicePng);
  // Paints the recording onto a new image surface and writes it as PNG into `png`; false when cairo failed.
  bool replay(std::vector<unsigned char>& png) const;

 private:
  cairo_surface_t* recording_ = nullptr;
};
