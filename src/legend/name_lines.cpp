#include "legend/name_lines.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "draw/line_breaks.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "kxsdk/base.h"
#include "kxsdk/graph_data.h"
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

std::string legendCut(const std::string& name, uint16_t length, const char* suffix,
                      const std::vector<std::string>& names, LaterPieces later) {
  const auto cutTo = [&](uint16_t characters) {
    char cut[KX_TEXT_SIZE] = {};
    std::strncpy(cut, name.c_str(), sizeof cut - 1);
    TruncateString(characters, cut, suffix);
    return std::string(cut);
  };
  std::string shown = cutTo(length);
  const std::string_view ending = suffix ? suffix : "";
  if (shown == name || ending.empty() || !std::string_view(shown).ends_with(ending)) return shown;
  std::string_view kept = std::string_view(shown).substr(0, shown.size() - ending.size());
  while (!kept.empty() && isBlank(kept.back())) kept.remove_suffix(1);
  if (kept.empty() || !std::string_view(name).starts_with(kept)) return shown;
  const std::vector<std::string_view> words = wordsOf(kept);
  if (words.size() < 2) return shown;
  const std::string_view last = words.back();
  const size_t lastStart = size_t(last.data() - kept.data());
  // What follows the cut in the name: the rest of the word it falls within, or the next word.
  const std::string_view rest = std::string_view(name).substr(kept.size());
  const bool withinAWord = !rest.empty() && !isBlank(rest.front());
  // A piece of one or two letters of a word reads as no word, wherever it stands: "Relative" over "humidity,
  // Z..." of "Zone". A longer piece keeps the start of its word ("rural backg...").
  constexpr size_t kLongestPiece = 2;
  const bool piece = withinAWord && (words.size() == 2 || later == LaterPieces::dropped) &&
                     last.size() <= kLongestPiece && std::ranges::all_of(last, isLetter) &&
                     isLetter(rest.front());
  const std::vector<std::string_view> after = wordsOf(rest);
  const bool unitCutOff = !withinAWord && !after.empty() &&
                          followedByAWord(words[words.size() - 2], last, after.front()) &&
                          mayBeASymbol(after.front());
  if (!piece && !unitCutOff) return shown;
  std::string_view back = kept.substr(0, lastStart);
  while (!back.empty() && isBlank(back.back())) back.remove_suffix(1);
  if (std::ranges::none_of(back, isLetter)) return shown;
  for (const std::string& other : names)
    if (other != name && std::string_view(other).starts_with(back)) return shown;
  return cutTo(uint16_t(CountUtf8Chars(std::string(back).c_str())));
}

int32_t soundTwoLineWidth(const DrawEnv* env, const FontInst& font, const char* text) {
  if (!text) return 0;
  int32_t least = 0;
  for (const NominalLines& sound : soundTwoLineBreaks(env, font, text, splitterWidth))
    if (least == 0 || sound.widest() < least) least = sound.widest();
  return least;
}

}  // namespace kx
