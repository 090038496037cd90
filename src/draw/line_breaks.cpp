#include "draw/line_breaks.h"

#include <algorithm>

#include "draw/text_cut.h"

namespace kx {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view lineOf(const char* text, const NominalLine& line) {
  return {text + line.offset, line.length};
}

}  // namespace

NominalLines linesWithin(const DrawEnv* env, const FontInst& font, const char* text, int32_t room,
                         LineMeasure measure) {
  NominalLines lines;
  if (!text) return lines;
  const std::string_view name(text);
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
    size_t end = wordEnd(at);
    for (size_t next = skipBlanks(end); next < name.size() && name[next] != '\n'; next = skipBlanks(end)) {
      const size_t after = wordEnd(next);
      if (measure(env, font, name.substr(at, after - at)) > room) break;
      end = after;
    }
    lines.line[lines.count++] = {uint32_t(at), uint32_t(end - at),
                                 measure(env, font, name.substr(at, end - at))};
    at = skipBlanks(end);
  }
  return lines;
}

bool numberAlone(std::string_view line) {
  return std::ranges::any_of(line, [](char c) { return c >= '0' && c <= '9'; }) &&
         std::ranges::none_of(line, isLetter);
}

bool movedTheLastWordDown(const DrawEnv* env, const FontInst& font, const char* text, NominalLines& lines,
                          uint32_t index, int32_t room, LineMeasure measure) {
  if (!text || index + 1 >= lines.count) return false;
  NominalLine& before = lines.line[index];
  NominalLine& after = lines.line[index + 1];
  if (after.offset < before.offset + before.length) return false;
  const std::string_view between(text + before.offset + before.length,
                                 after.offset - (before.offset + before.length));
  if (between.find('\n') != std::string_view::npos) return false;
  const std::string_view previous = lineOf(text, before);
  size_t word = previous.size();
  while (word > 0 && isBlank(previous[word - 1])) --word;
  while (word > 0 && !isBlank(previous[word - 1])) --word;
  size_t kept = word;
  while (kept > 0 && isBlank(previous[kept - 1])) --kept;
  if (kept == 0) return false;
  const uint32_t start = before.offset + uint32_t(word);
  const std::string_view moved(text + start, after.offset + after.length - start);
  const int32_t width = measure(env, font, moved);
  if (width > room) return false;
  before.length = uint32_t(kept);
  before.width = measure(env, font, previous.substr(0, kept));
  after = {start, uint32_t(moved.size()), width};
  return true;
}

NominalLines keepingTheLastNumber(const DrawEnv* env, const FontInst& font, const char* text,
                                  NominalLines lines, int32_t room, LineMeasure measure) {
  if (!text || lines.count < 2 || !numberAlone(lineOf(text, lines.line[lines.count - 1]))) return lines;
  // A number taken down before the last reads as one with it: "Wk 12" over "2026" stays, where "Wk" over
  // "12 2026" reads as one long number.
  std::string_view before = lineOf(text, lines.line[lines.count - 2]);
  while (!before.empty() && isBlank(before.back())) before.remove_suffix(1);
  size_t word = before.size();
  while (word > 0 && !isBlank(before[word - 1])) --word;
  if (numberAlone(before.substr(word))) return lines;
  movedTheLastWordDown(env, font, text, lines, lines.count - 2, room, measure);
  return lines;
}

}  // namespace kx
