#include "legend/name_lines.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "draw/nominal_text.h"

namespace kx {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Whether a word reads as a number: it holds a digit, and nothing but digits and the signs written in and
// around numbers ("90", "2.0", "1,200", "-3", "25%", "(4)", "90,").
bool readsAsNumber(std::string_view word) {
  bool digit = false;
  for (const char c : word) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (!std::strchr(".,:;%+-/()", c))
      return false;
  }
  return digit;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < line.size();) {
    while (at < line.size() && isBlank(line[at])) ++at;
    size_t end = at;
    while (end < line.size() && !isBlank(line[end])) ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// Whether a word joins the words round it rather than names what stands before it: after a number, such a
// word is no unit of it ("7 and above", "page 2 of 4").
bool joinsWords(std::string_view word) {
  static constexpr std::string_view kJoining[] = {"a",    "an",  "and",  "as", "at",  "by", "for",
                                                  "from", "in",  "into", "of", "on",  "or", "per",
                                                  "than", "the", "to",   "vs", "with"};
  std::string lower(word);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return std::ranges::find(kJoining, std::string_view(lower)) != std::end(kJoining);
}

// Whether a number is followed by its unit: a word, where the number closes no phrase of its own with a
// comma or the like ("168, broth") and the word is no joining word.
bool takesAUnit(std::string_view number, std::string_view next) {
  return readsAsNumber(number) && !std::strchr(",;:)", number.back()) && !readsAsNumber(next) &&
         !joinsWords(next);
}

// Whether `first` over `second` leaves a number alone on the second line ("Region" over "1"), or parts a
// number from its unit ("2.0 MW, 90" over "m rotor").
bool partsANumber(std::string_view first, std::string_view second) {
  const auto before = wordsOf(first), after = wordsOf(second);
  if (before.empty() || after.empty()) return false;
  if (after.size() == 1 && readsAsNumber(after.front())) return true;
  return takesAUnit(before.back(), after.front());
}

std::string_view lineOf(const char* text, const NominalLine& line) {
  return {text + line.offset, line.length};
}

bool partsANumber(const char* text, const NominalLines& lines) {
  return lines.count == 2 && partsANumber(lineOf(text, lines.line[0]), lineOf(text, lines.line[1]));
}

// How long a part of a name stands on one line: by the measure every device breaks it on, or as far as the
// raster devices ink it.
using LineMeasure = int32_t (*)(const DrawEnv*, const FontInst&, std::string_view);

int32_t widthOf(const DrawEnv* env, const FontInst& font, std::string_view part) {
  const std::string copy(part);
  return nominalLabelLines(env, font, copy.c_str(), 0, 0).widest();
}

int32_t reachOf(const DrawEnv* env, const FontInst& font, std::string_view part) {
  const std::string copy(part);
  return wholePixelFaceReach(env, font, copy.c_str());
}

// Each break of the name into two lines at a run of blanks, from the shortest first line on, that keeps
// its numbers with their words.
std::vector<NominalLines> soundBreaks(const DrawEnv* env, const FontInst& font, const char* text,
                                      LineMeasure measure = widthOf) {
  std::vector<NominalLines> breaks;
  const std::string_view name(text);
  if (name.find('\n') != std::string_view::npos) return breaks;
  size_t start = 0;
  while (start < name.size() && isBlank(name[start])) ++start;
  size_t end = name.size();
  while (end > start && isBlank(name[end - 1])) --end;
  for (size_t at = start; at < end; ++at) {
    if (!isBlank(name[at]) || isBlank(name[at - 1])) continue;
    size_t next = at;
    while (next < end && isBlank(name[next])) ++next;
    const std::string_view first = name.substr(start, at - start), second = name.substr(next, end - next);
    if (partsANumber(first, second)) continue;
    NominalLines lines;
    lines.count = 2;
    lines.line[0] = {uint32_t(start), uint32_t(first.size()), measure(env, font, first)};
    lines.line[1] = {uint32_t(next), uint32_t(second.size()), measure(env, font, second)};
    breaks.push_back(lines);
  }
  return breaks;
}

}  // namespace

NominalLines nameLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  const NominalLines greedy = nominalLabelLines(env, font, text, width, 1);
  if (!text || !partsANumber(text, greedy)) return greedy;
  const std::vector<NominalLines> breaks = soundBreaks(env, font, text);
  for (auto sound = breaks.rbegin(); sound != breaks.rend(); ++sound)
    if (sound->widest() <= std::abs(width)) return *sound;
  return greedy;
}

NominalLines inkedNameLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  NominalLines lines;
  if (!text) return lines;
  const std::string_view name(text);
  const int32_t room = std::abs(width);
  const auto skipBlanks = [&](size_t at) {
    while (at < name.size() && isBlank(name[at])) ++at;
    return at;
  };
  const auto wordEnd = [&](size_t at) {
    while (at < name.size() && !isBlank(name[at]) && name[at] != '\n') ++at;
    return at;
  };
  for (size_t at = skipBlanks(0); at < name.size() && lines.count < kNominalLineCapacity;) {
    if (name[at] == '\n') {
      at = skipBlanks(at + 1);
      continue;
    }
    // A line takes its first word whatever its length, and each next one that keeps it within the room.
    size_t end = wordEnd(at);
    for (size_t next = skipBlanks(end); next < name.size() && name[next] != '\n'; next = skipBlanks(end)) {
      const size_t after = wordEnd(next);
      if (reachOf(env, font, name.substr(at, after - at)) > room) break;
      end = after;
    }
    lines.line[lines.count++] = {uint32_t(at), uint32_t(end - at),
                                 reachOf(env, font, name.substr(at, end - at))};
    at = skipBlanks(end);
  }
  if (!partsANumber(text, lines)) return lines;
  const std::vector<NominalLines> breaks = soundBreaks(env, font, text, reachOf);
  for (auto sound = breaks.rbegin(); sound != breaks.rend(); ++sound)
    if (sound->widest() <= room) return *sound;
  return lines;
}

int32_t soundTwoLineWidth(const DrawEnv* env, const FontInst& font, const char* text) {
  if (!text) return 0;
  int32_t least = 0;
  for (const NominalLines& sound : soundBreaks(env, font, text))
    if (least == 0 || sound.widest() < least) least = sound.widest();
  return least;
}

}  // namespace kx
