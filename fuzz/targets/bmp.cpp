// The BMP reader: a file with its header, made a device-independent bitmap of a graph's picture table and
// read back from there.
#include "support/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::exercisePicture(KX_PICTURE_BMP, {data, size});
  return 0;
}
