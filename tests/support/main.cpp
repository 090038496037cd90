#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // What cairo and fontconfig keep of the fonts they were asked for, so that only true leaks are reported.
  cairo_debug_reset_static_data();
  FcFini();
  return result;
}
