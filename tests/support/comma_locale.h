// A process locale whose decimal separator is a comma, as a host may set one, for tests that show that
// numbers are written without the process's locale.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

#include "support/scratch_folder.h"

namespace kx::test {

// Sets LC_NUMERIC to German for its lifetime and restores the one before. When the system has no such
// locale installed, it is compiled into a scratch folder from the system's locale sources.
class CommaLocale {
 public:
  CommaLocale() : before_(current()) {
    if (std::setlocale(LC_NUMERIC, kName)) return;
    const std::string command = "localedef -i de_DE -f UTF-8 " + folder_.path(kName) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return;
    setenv("LOCPATH", folder_.root().c_str(), 1);
    std::setlocale(LC_NUMERIC, kName);
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, before_.c_str());
    unsetenv("LOCPATH");
  }

  // Whether the decimal separator now is a comma.
  bool active() const { return *std::localeconv()->decimal_point == ','; }

 private:
  static constexpr const char* kName = "de_DE.UTF-8";
  static std::string current() {
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    return name ? name : "C";
  }

  std::string before_;
  ScratchFolder folder_;
};

}  // namespace kx::test
