// libjpeg reports a failure through a function that must not return.
#pragma once

#include <csetjmp>
#include <cstdio>

// jpeglib.h needs <cstdio> before it.
#include <jerror.h>
#include <jpeglib.h>

namespace kx {

// How many bytes pass between libjpeg and an I/O context at a time.
inline constexpr int kJpegBufferSize = 4096;

class JpegRecovery {
 public:
  // `codec` is a compression or decompression record that is still to be created.
  explicit JpegRecovery(auto& codec, void (*onFailure)(j_common_ptr) = JpegErrorExit) {
    codec.err = jpeg_std_error(&errors_);
    codec.client_data = &point_;
    errors_.error_exit = onFailure;
  }
  JpegRecovery(const JpegRecovery&) = delete;
  JpegRecovery& operator=(const JpegRecovery&) = delete;

  // Answers false when libjpeg fails within `steps`, which therefore may hold nothing that has a destructor.
  bool run(const auto& steps) {
    if (setjmp(point_)) return false;
    steps();
    return true;
  }

  int messageCode() const { return errors_.msg_code; }

  // Fails without printing libjpeg's message.
  [[noreturn]] static void JpegLongJump(j_common_ptr codec) {
    std::longjmp(*static_cast<std::jmp_buf*>(codec->client_data), 1);
  }

 private:
  [[noreturn]] static void JpegErrorExit(j_common_ptr codec) {
    codec->err->output_message(codec);
    std::fflush(stderr);
    JpegLongJump(codec);
  }

  jpeg_error_mgr errors_{};
  std::jmp_buf point_;
};

}  // namespace kx
