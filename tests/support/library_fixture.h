// A test of the library through its public calls, started before each test with the font that the pictures
// of the tests measure, and finished after it.
#pragma once

#include <gtest/gtest.h>

#include "kxsdk/kxsdk.h"

namespace kx::test {

struct Library : ::testing::Test {
  Library() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  ~Library() override { FiniQRVLIB(); }
};

}  // namespace kx::test
