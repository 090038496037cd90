// The view file: the view matrix and the eye, cube, walls and screen offset as 23 lines of text. Numbers
// are written and read without the host's locale.
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "kxsdk/view3d.h"
#include "runtime/numeric.h"
#include "runtime/streams.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr int kIntegerValues = 11;
constexpr size_t kLongestWord = 255;
constexpr int kDecimals = 6;  // as "%lf"

bool writeLine(IOStream* stream, std::string_view text) {
  const auto length = static_cast<int32_t>(text.size());
  return IOwrite(stream, text.data(), length) == length && IOwrite(stream, "\n", 1) == 1;
}

// Reads whitespace-separated words, each at most kLongestWord bytes, until `count` have come.
class WordReader {
 public:
  explicit WordReader(IOStream* stream) : stream_(stream) {}

  // False at the end of the file or at a word that is too long.
  bool next(std::string_view& word) {
    size_t length = 0;
    for (;;) {
      const int c = get();
      const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
      if (c < 0 || space) {
        if (length > 0) break;
        if (c < 0) return false;
        continue;
      }
      if (length == kLongestWord) return false;
      word_[length++] = static_cast<char>(c);
    }
    word = {word_.data(), length};
    return true;
  }

 private:
  int get() {
    if (at_ == filled_) {
      const int32_t got = IOread(stream_, buffer_.data(), static_cast<int32_t>(buffer_.size()));
      if (got <= 0) return -1;
      filled_ = got;
      at_ = 0;
    }
    return static_cast<unsigned char>(buffer_[at_++]);
  }

  IOStream* stream_;
  std::array<char, 512> buffer_{};
  int32_t filled_ = 0, at_ = 0;
  std::array<char, kLongestWord> word_{};
};

// The number that the word starts with, 0 when it starts with none; false for a number that is not finite,
// or too large to be one.
bool leadingReal(std::string_view word, double& value) {
  if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
  value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error == std::errc::result_out_of_range) return false;
  if (error != std::errc()) value = 0;
  return std::isfinite(value);
}

int32_t leadingInteger(std::string_view word) { return saturate<int32_t>(parseInteger(word).value_or(0)); }

}  // namespace

}  // namespace kx

using namespace kx;

uint16_t SaveMatrixFile(const char* fileName, GraphPtr graph) {
  if (!fileName || !graph) return 0;
  View3DState state;
  SaveMatrix(graph, &state);
  // A file that could not be written whole leaves an earlier one as it was.
  const Result saved = writeReplacing(fileName, [&](IOStream* file) {
    bool written = true;
    for (const auto& row : state.matrix)
      for (const double value : row)
        written = written && writeLine(file, NumberText(value, std::chars_format::fixed, kDecimals));
    for (const Point3D& p : {state.eye, state.cube, state.wall})
      for (const int32_t value : {p.x, p.y, p.z}) written = written && writeLine(file, NumberText(value));
    for (const int16_t value : {state.screenOffset.x, state.screenOffset.y})
      written = written && writeLine(file, NumberText(value));
    return written ? Result{E00_OK} : Result{E00_FILE_WRITE_ERROR};
  });
  return saved == E00_OK ? 1 : 0;
}

uint16_t LoadMatrixFile(const char* fileName, GraphPtr graph) {
  if (!fileName || !graph) return 0;
  OpenStream file(fileName, KX_IO_READ);
  if (!file) return 0;
  WordReader reader(file.get());
  std::string_view word;
  View3DState state;
  for (auto& row : state.matrix)
    for (double& value : row) {
      if (!reader.next(word)) return 0;
      if (!leadingReal(word, value)) return 0;
    }
  int32_t integers[kIntegerValues];
  for (int32_t& value : integers) {
    if (!reader.next(word)) return 0;
    value = leadingInteger(word);
  }
  state.eye = {integers[0], integers[1], integers[2]};
  state.cube = {integers[3], integers[4], integers[5]};
  state.wall = {integers[6], integers[7], integers[8]};
  state.screenOffset = {wrap16(integers[9]), wrap16(integers[10])};
  RestoreMatrix(graph, &state);
  return 1;
}
