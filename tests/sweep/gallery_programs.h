// Running a program of the gallery as it stands, with each chart that it would write handed to the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

extern "C" {
#include "gallery.h"
}

namespace kx::test {

// Runs the program on a scratch folder, with a looks folder for the look files it writes, while `check` takes
// the place of writing each chart's files; the program must end well and hand at least one chart over.
inline void runGalleryProgram(const std::string& name, int (*program)(int argc, char** argv),
                              int (*check)(GraphPtr graph, const char* name)) {
  const ScratchFolder folder;
  std::filesystem::create_directory(folder.path("looks"));
  std::string program0 = name, root = folder.root();
  char* argv[] = {program0.data(), root.data(), nullptr};
  static int handed;
  static int (*checking)(GraphPtr, const char*);
  handed = 0;
  checking = check;
  gallery_writer = [](GraphPtr graph, const char* chart) {
    ++handed;
    return checking(graph, chart);
  };
  const int status = program(2, argv);
  gallery_writer = nullptr;
  EXPECT_EQ(status, 0);
  EXPECT_GT(handed, 0) << "the program wrote no chart";
}

}  // namespace kx::test
