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

}  // namespace

NominalLines nameLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  return keepingNumbersWithTheirWords(env, font, text, nominalLabelLines(env, font, text, width, 1),
                                      std::abs(width), splitterWidth);
}

NominalLines inkedNameLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  const int32_t room = std::abs(width);
  return keepingNumbersWithTheirWords(env, font, text, linesWithin(env, font, text, room, inkedReach), room,
                                      inkedReach);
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
  const std::string_view previous = before.size() >= 2 ? before[before.size() - 2] : std::string_view();
  return !before.empty() && followedByAWord(previous, before.back(), name.substr(start, end - start));
}

int32_t soundTwoLineWidth(const DrawEnv* env, const FontInst& font, const char* text) {
  if (!text) return 0;
  int32_t least = 0;
  for (const NominalLines& sound : soundTwoLineBreaks(env, font, text, splitterWidth))
    if (least == 0 || sound.widest() < least) least = sound.widest();
  return least;
}

}  // namespace kx
