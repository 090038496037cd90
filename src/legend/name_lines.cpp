#include "legend/name_lines.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "draw/line_breaks.h"
#include "draw/nominal_text.h"
#include "kxsdk/utf8.h"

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

// Whether a word standing after another reads as a year: four digits, as a date writes it ("4 March
// 2026", "Wk 12 2026"), with the sign that closes a phrase after it where there is one ("2003)").
bool readsAsYear(std::string_view word) {
  if (!word.empty() && std::strchr(",;:).", word.back())) word.remove_suffix(1);
  return word.size() == 4 && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a number is followed by its unit: a word, where the number closes no phrase of its own with a
// comma or the like ("168, broth") and the word is no joining word. A year after a word names no quantity:
// "4 March 2026 (mg/l)" reads as a date and a unit, not as 2026 mg/l. `previous` is the word before the
// number, empty where it starts the name.
bool takesAUnit(std::string_view previous, std::string_view number, std::string_view next) {
  return readsAsNumber(number) && !std::strchr(",;:)", number.back()) && !readsAsNumber(next) &&
         !joinsWords(next) && (previous.empty() || !readsAsYear(number));
}

// The word before the last of `words`, or where there is one word only the last of `earlier`.
std::string_view wordBefore(const std::vector<std::string_view>& words,
                            const std::vector<std::string_view>& earlier = {}) {
  if (words.size() >= 2) return words[words.size() - 2];
  return earlier.empty() ? std::string_view() : earlier.back();
}

// Whether `first` over `second` leaves a number alone on the second line ("Region" over "1"), parts a
// number from its unit ("2.0 MW, 90" over "m rotor"), or parts a year from the date it closes, where it reads
// as one with the words after it ("water, 4 March" over "2026 (mg/l)") or with a number before it ("Wk" over
// "12 2026").
bool partsANumber(std::string_view first, std::string_view second) {
  const auto before = wordsOf(first), after = wordsOf(second);
  if (before.empty() || after.empty()) return false;
  if (after.size() == 1 && readsAsNumber(after.front())) return true;
  if (readsAsYear(after.front())) return true;
  if (after.size() >= 2 && readsAsNumber(after[0]) && readsAsYear(after[1])) return true;
  return takesAUnit(wordBefore(before), before.back(), after.front());
}

std::string_view lineOf(const char* text, const NominalLine& line) {
  return {text + line.offset, line.length};
}

bool partsANumber(const char* text, const NominalLines& lines) {
  return lines.count == 2 && partsANumber(lineOf(text, lines.line[0]), lineOf(text, lines.line[1]));
}

// How long a part of a name stands on one line: by the measure every device breaks it on (widthOf), or as
// far as the raster devices ink it (reachOf).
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

// A name over lines keeps its numbers with their words where the width holds the lines: a last line of a
// number alone takes the word before it (keepingTheLastNumber), as "Terminal voltage," "21700 NMC cell at"
// over "0.5 ..." did not; and over three lines or more, a line that ends in a number whose unit starts the
// next gives the number to that line ("21700 NMC cell at 0.5" over "C (V)" becomes "21700 NMC cell at" over
// "0.5 C (V)"), as a break into two lines that parts them is not taken (partsANumber).
NominalLines numbersKept(const DrawEnv* env, const FontInst& font, const char* text, NominalLines lines,
                         int32_t room, LineMeasure measure) {
  for (uint32_t i = 0; lines.count > 2 && i + 1 < lines.count; ++i) {
    const auto before = wordsOf(lineOf(text, lines.line[i])),
               after = wordsOf(lineOf(text, lines.line[i + 1]));
    const auto earlier = i > 0 ? wordsOf(lineOf(text, lines.line[i - 1])) : std::vector<std::string_view>();
    if (!before.empty() && !after.empty() &&
        takesAUnit(wordBefore(before, earlier), before.back(), after.front()))
      movedTheLastWordDown(env, font, text, lines, i, room, measure);
  }
  return keepingTheLastNumber(env, font, text, lines, room, measure);
}

}  // namespace

NominalLines nameLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  const NominalLines greedy = nominalLabelLines(env, font, text, width, 1);
  if (!text) return greedy;
  if (partsANumber(text, greedy)) {
    const std::vector<NominalLines> breaks = soundBreaks(env, font, text);
    for (auto sound = breaks.rbegin(); sound != breaks.rend(); ++sound)
      if (sound->widest() <= std::abs(width)) return *sound;
  }
  return numbersKept(env, font, text, greedy, std::abs(width), widthOf);
}

NominalLines inkedNameLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  const int32_t room = std::abs(width);
  const NominalLines lines = linesWithin(env, font, text, room, reachOf);
  if (!text) return lines;
  if (partsANumber(text, lines)) {
    const std::vector<NominalLines> breaks = soundBreaks(env, font, text, reachOf);
    for (auto sound = breaks.rbegin(); sound != breaks.rend(); ++sound)
      if (sound->widest() <= room) return *sound;
  }
  return numbersKept(env, font, text, lines, room, reachOf);
}

bool cutsAUnit(std::string_view name, size_t kept) {
  if (kept == 0 || kept >= name.size() || isBlank(name[kept]) || isBlank(name[kept - 1])) return false;
  size_t start = kept;
  while (start > 0 && !isBlank(name[start - 1])) --start;
  size_t end = kept;
  while (end < name.size() && !isBlank(name[end])) ++end;
  // A piece of one or two characters reads as a unit of its own ("k" as thousands, "kW" of "kWh"); a longer
  // one as the word it starts ("2.0 lit..." of "2.0 litres").
  constexpr size_t kLongestUnitPiece = 2;
  if (CountUtf8Chars(std::string(name.substr(start, kept - start)).c_str()) > kLongestUnitPiece) return false;
  const std::vector<std::string_view> before = wordsOf(name.substr(0, start));
  return !before.empty() && takesAUnit(wordBefore(before), before.back(), name.substr(start, end - start));
}

int32_t soundTwoLineWidth(const DrawEnv* env, const FontInst& font, const char* text) {
  if (!text) return 0;
  int32_t least = 0;
  for (const NominalLines& sound : soundBreaks(env, font, text))
    if (least == 0 || sound.widest() < least) least = sound.widest();
  return least;
}

}  // namespace kx
