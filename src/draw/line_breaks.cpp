#include "draw/line_breaks.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "kxsdk/utf8.h"

namespace kx {

int32_t splitterWidth(const DrawEnv* env, const FontInst& font, std::string_view part) {
  const std::string copy(part);
  return nominalLabelLines(env, font, copy.c_str(), 0, 0).widest();
}

int32_t inkedReach(const DrawEnv* env, const FontInst& font, std::string_view part) {
  const std::string copy(part);
  return wholePixelFaceReach(env, font, copy.c_str());
}
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view lineOf(const char* text, const NominalLine& line) {
  return {text + line.offset, line.length};
}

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

// Whether a number closes a phrase of its own with a comma or the like ("168, broth").
bool closesAPhrase(std::string_view number) { return std::strchr(",;:)", number.back()) != nullptr; }

// Whether a word may name what the number before it counts: a word, not a number, nor a joining word.
bool mayBeAUnit(std::string_view word) { return !word.empty() && !readsAsNumber(word) && !joinsWords(word); }

// Whether a word standing after another reads as a year: four digits, as a date writes it ("4 March
// 2026", "Wk 12 2026"), with the sign that closes a phrase after it where there is one ("2003)"), and no
// word after it that it counts: "4 March 2026 (mg/l)" and "Wk 12 2026" are dates, "Pump 1500 rpm" a speed.
// `next` is the word after it, empty where it ends the name.
bool readsAsYear(std::string_view word, std::string_view next) {
  const bool closes = !word.empty() && std::strchr(",;:).", word.back());
  if (closes) word.remove_suffix(1);
  return word.size() == 4 && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; }) &&
         (closes || !mayBeAUnit(next) || next.front() == '(');
}

// Whether a number is followed by its unit where a name breaks: a word that it counts (followedByAWord),
// save a phrase in brackets, which reads as a note of its own on the next line ("flux index 250" over
// "(October 2003)").
bool keepsWithItsUnit(std::string_view previous, std::string_view number, std::string_view next) {
  return followedByAWord(previous, number, next) && next.front() != '(';
}

// The word before the last of `words`, or where there is one word only the last of `earlier`.
std::string_view wordBefore(const std::vector<std::string_view>& words,
                            const std::vector<std::string_view>& earlier = {}) {
  if (words.size() >= 2) return words[words.size() - 2];
  return earlier.empty() ? std::string_view() : earlier.back();
}

// Whether two words make a short unit in brackets, the one opening it and the other closing it: "(cfu/100"
// over "ml)" reads as a count per hundred of nothing and a unit of its own.
bool splitsAUnitInBrackets(std::string_view last, std::string_view next) {
  while (!next.empty() && std::strchr(",;:.", next.back())) next.remove_suffix(1);
  if (last.size() < 2 || next.size() < 2 || last.front() != '(' || next.back() != ')') return false;
  const std::string_view opened = last.substr(1), closed = next.substr(0, next.size() - 1);
  if (opened.find_first_of("()") != std::string_view::npos ||
      closed.find_first_of("()") != std::string_view::npos)
    return false;
  // "(cfu/100 ml)", "(kg CO2e)": a unit's few characters, not a note of words ("(every" over "15 min)").
  constexpr size_t kLongestUnit = 10;
  return CountUtf8Chars(std::string(opened).c_str()) + CountUtf8Chars(std::string(closed).c_str()) <=
             kLongestUnit &&
         (mayBeASymbol(opened) || mayBeASymbol(closed));
}

// Whether two words, one ending a line and the other starting the next, make one unit: a degree and its
// scale ("1,100 deg" over "C", "(deg" over "C)" read as a number of degrees and a letter of its own), or a
// short unit in brackets (splitsAUnitInBrackets).
bool partsAUnitOfTwoWords(std::string_view last, std::string_view next) {
  if (splitsAUnitInBrackets(last, next)) return true;
  while (!last.empty() && last.front() == '(') last.remove_prefix(1);
  while (!next.empty() && std::strchr(",;:.)", next.back())) next.remove_suffix(1);
  std::string lower(last);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return (lower == "deg" || lower == "degrees") && (next == "C" || next == "F");
}

// Whether a number is the number of the name before it rather than a count of the word after it: a
// capitalised word of letters before it, and after it no unit's symbol but a joining word or a note in
// brackets where it is short ("Unit 7 distribution", "Hall 3 east", "Kiln 2 at", "Pump 4 (m3/h)"; but
// "Rated 4.2 MW").
bool numbersTheNameBefore(std::string_view previous, std::string_view next) {
  const bool joins =
      !next.empty() && std::islower(static_cast<unsigned char>(next.front())) && joinsWords(next);
  return previous.size() >= 2 && std::isupper(static_cast<unsigned char>(previous.front())) &&
         std::ranges::all_of(previous, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
         std::any_of(previous.begin() + 1, previous.end(),
                     [](char c) { return std::islower(static_cast<unsigned char>(c)); }) &&
         !next.empty() && (!mayBeASymbol(next) || joins || next.front() == '(');
}

// Whether `first` over `second` leaves a number alone on the second line ("Region" over "1"), parts a
// number from its unit ("2.0 MW, 90" over "m rotor", "1,100 deg" over "C"), parts a name from its number
// ("Unit" over "7 distribution..."), or parts a year from the date it closes, where it reads as one with the
// words after it ("water, 4 March" over "2026 (mg/l)") or with a number before it ("Wk" over "12 2026").
bool partsANumber(std::string_view first, std::string_view second) {
  const auto before = wordsOf(first), after = wordsOf(second);
  if (before.empty() || after.empty()) return false;
  const auto nextOf = [&](size_t i) { return i + 1 < after.size() ? after[i + 1] : std::string_view(); };
  if (after.size() == 1 && readsAsNumber(after.front())) return true;
  if (readsAsYear(after.front(), nextOf(0))) return true;
  if (after.size() >= 2 && readsAsNumber(after[0]) && readsAsYear(after[1], nextOf(1))) return true;
  if (partsAUnitOfTwoWords(before.back(), after.front())) return true;
  if (readsAsNumber(after.front()) && std::isdigit(static_cast<unsigned char>(after.front().front())) &&
      !closesAPhrase(after.front()) && numbersTheNameBefore(before.back(), nextOf(0)))
    return true;
  return keepsWithItsUnit(wordBefore(before), before.back(), after.front()) &&
         !numbersTheNameBefore(wordBefore(before), after.front());
}

bool partsANumber(const char* text, const NominalLines& lines) {
  return lines.count == 2 && partsANumber(lineOf(text, lines.line[0]), lineOf(text, lines.line[1]));
}

// Whether line `i` of `lines` ends in a number whose unit starts the line after it, the word before the
// number read from the line above where the number starts its line; a number that a name before it carries
// has no unit after it (numbersTheNameBefore: "Bay 14" over "loading doors").
bool partsANumberFromItsUnitAfter(const char* text, const NominalLines& lines, uint32_t i) {
  const auto before = wordsOf(lineOf(text, lines.line[i])), after = wordsOf(lineOf(text, lines.line[i + 1]));
  const auto earlier = i > 0 ? wordsOf(lineOf(text, lines.line[i - 1])) : std::vector<std::string_view>();
  if (before.empty() || after.empty()) return false;
  const std::string_view previous = wordBefore(before, earlier);
  return (keepsWithItsUnit(previous, before.back(), after.front()) &&
          !numbersTheNameBefore(previous, after.front())) ||
         partsAUnitOfTwoWords(before.back(), after.front());
}

// Whether a line holds no letter and no digit: signs and the cut mark alone ("(...", "...").
bool signsAlone(std::string_view line) {
  return std::ranges::none_of(line, [](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

// The lines with a last line of what a cut leaves alone (cutLeavesNothing: "4 March 2026" over "(...", "Fan
// 900 rpm," over "h..."), given the last word of the line before, where that line keeps a word and the last
// then stands within `room` by `measure`: such a line carries nothing of the name.
NominalLines keepingTheMark(const DrawEnv* env, const FontInst& font, const char* text, NominalLines lines,
                            int32_t room, LineMeasure measure) {
  if (lines.count >= 2 && cutLeavesNothing(lineOf(text, lines.line[lines.count - 1])))
    movedTheLastWordDown(env, font, text, lines, lines.count - 2, room, measure);
  return lines;
}

// Whether a word names a month, whole or by its first three letters, with the sign that closes a phrase
// after it where there is one ("July", "Sep,").
bool namesAMonth(std::string_view word) {
  while (!word.empty() && std::strchr(",;:.", word.back())) word.remove_suffix(1);
  static constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
  constexpr size_t kShortName = 3;
  return std::ranges::any_of(kMonths, [&](std::string_view month) {
    return word == month || (word.size() == kShortName && month.starts_with(word)) || word == "Sept";
  });
}

// A name over three lines or more keeps its numbers with their words where the room holds the lines: a line
// that ends in a number whose unit starts the next gives the number to that line ("21700 NMC cell at 0.5"
// over "C (V)" becomes "21700 NMC cell at" over "0.5 C (V)"), and a last line of a number alone takes the
// word before it (keepingTheLastNumber), as a last line of signs alone does (keepingTheMark).
NominalLines numbersKept(const DrawEnv* env, const FontInst& font, const char* text, NominalLines lines,
                         int32_t room, LineMeasure measure) {
  // A word moved down may leave a number that counts it ending the line ("1,100 deg" over "C" becomes "1,100"
  // over "deg C"), which goes down too.
  for (uint32_t i = 0; lines.count > 2 && i + 1 < lines.count; ++i)
    while (partsANumberFromItsUnitAfter(text, lines, i) &&
           movedTheLastWordDown(env, font, text, lines, i, room, measure)) {
    }
  return keepingTheMark(env, font, text, keepingTheLastNumber(env, font, text, lines, room, measure), room,
                        measure);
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

bool cutLeavesNothing(std::string_view line) {
  if (signsAlone(line)) return true;
  const auto words = wordsOf(line);
  constexpr size_t kLongestPiece = 2;
  return words.size() == 1 && words.front().ends_with("...") &&
         std::ranges::count_if(words.front(), [](char c) { return isLetter(c) || (c >= '0' && c <= '9'); }) <=
             ptrdiff_t{kLongestPiece};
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

bool followedByAWord(std::string_view previous, std::string_view number, std::string_view next) {
  return readsAsNumber(number) && !closesAPhrase(number) && mayBeAUnit(next) &&
         (previous.empty() || !readsAsYear(number, next));
}

std::vector<NominalLines> soundTwoLineBreaks(const DrawEnv* env, const FontInst& font, const char* text,
                                             LineMeasure measure) {
  std::vector<NominalLines> breaks;
  if (!text) return breaks;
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
    if (partsANumber(first, second) || cutLeavesNothing(second)) continue;
    NominalLines lines;
    lines.count = 2;
    lines.line[0] = {uint32_t(start), uint32_t(first.size()), measure(env, font, first)};
    lines.line[1] = {uint32_t(next), uint32_t(second.size()), measure(env, font, second)};
    breaks.push_back(lines);
  }
  return breaks;
}

bool partsANumberFromItsUnit(const char* text, const NominalLines& lines) {
  if (!text) return false;
  for (uint32_t i = 0; i + 1 < lines.count; ++i)
    if (partsANumberFromItsUnitAfter(text, lines, i)) return true;
  return false;
}

NominalLines keepingNumbersWithTheirWords(const DrawEnv* env, const FontInst& font, const char* text,
                                          const NominalLines& lines, int32_t room, LineMeasure measure) {
  if (!text) return lines;
  if (partsANumber(text, lines)) {
    const std::vector<NominalLines> breaks = soundTwoLineBreaks(env, font, text, measure);
    for (auto sound = breaks.rbegin(); sound != breaks.rend(); ++sound)
      if (sound->widest() <= room) return *sound;
  }
  return numbersKept(env, font, text, lines, room, measure);
}

NominalLines keepingDatesWhole(const DrawEnv* env, const FontInst& font, const char* text, NominalLines lines,
                               int32_t room, LineMeasure measure) {
  if (!text) return lines;
  const auto isDay = [](std::string_view word) { return word.size() <= 2 && readsAsNumber(word); };
  for (uint32_t i = 0; i + 1 < lines.count; ++i) {
    const auto before = wordsOf(lineOf(text, lines.line[i])),
               after = wordsOf(lineOf(text, lines.line[i + 1]));
    if (before.size() < 2 || after.empty()) continue;
    // How many words of the line's end belong to the date that the next line goes on with: a month before
    // its year, with its day where there is one; a day before its month.
    uint32_t words = 0;
    if (namesAMonth(before.back()) &&
        readsAsYear(after.front(), after.size() > 1 ? after[1] : std::string_view()))
      words = isDay(before[before.size() - 2]) ? 2 : 1;
    else if (isDay(before.back()) && namesAMonth(after.front()))
      words = 1;
    NominalLines kept = lines;
    bool moved = words > 0;
    for (uint32_t w = 0; moved && w < words; ++w)
      moved = movedTheLastWordDown(env, font, text, kept, i, room, measure);
    if (moved) lines = kept;
  }
  return lines;
}

bool mayBeASymbol(std::string_view word) {
  while (!word.empty() && std::strchr(",;:.)", word.back())) word.remove_suffix(1);
  constexpr size_t kLongestSymbol = 3;
  if (word.size() <= kLongestSymbol || namesAMonth(word)) return true;
  return std::ranges::any_of(word, [](char c) { return (c >= '0' && c <= '9') || c == '/' || (c & 0x80); }) ||
         std::any_of(word.begin() + 1, word.end(),
                     [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

namespace {

// A name that ends a line goes down to its number where the next line starts with it, and the lines after
// it break again from there: "Relative humidity from the Zone" over "12 sensors beside Line 2 and the" read
// the twelve as the sensors' count. That may take one line more than the break did ("Wi-Fi
// signal-to-noise," over "Unit 7 distribution" over "warehouse"), no more: a title is measured on these
// lines, and shrinks or is cut where they take more than its room.
NominalLines takingNamesDownToTheirNumbers(const DrawEnv* env, const FontInst& font, const char* text,
                                           NominalLines lines, int32_t room, LineMeasure measure) {
  const uint32_t most = std::min<uint32_t>(lines.count + 1, kNominalLineCapacity - 1);
  for (uint32_t i = 0; i + 1 < lines.count; ++i) {
    const auto before = wordsOf(lineOf(text, lines.line[i])),
               after = wordsOf(lineOf(text, lines.line[i + 1]));
    if (before.size() < 2 || after.size() < 2 || !readsAsNumber(after.front()) ||
        closesAPhrase(after.front()) || !numbersTheNameBefore(before.back(), after[1]))
      continue;
    NominalLines kept = lines;
    if (movedTheLastWordDown(env, font, text, kept, i, room, measure)) {
      lines = kept;
      continue;
    }
    const uint32_t from = uint32_t(before.back().data() - text);
    if (std::string_view(text + lines.line[i].offset, from - lines.line[i].offset).find('\n') !=
        std::string_view::npos)
      continue;
    const NominalLines rest = linesWithin(env, font, text + from, room, measure);
    if (rest.count == 0 || i + 1 + rest.count > most) continue;
    std::string_view start = lineOf(text, lines.line[i]).substr(0, from - lines.line[i].offset);
    while (!start.empty() && isBlank(start.back())) start.remove_suffix(1);
    kept.line[i] = {lines.line[i].offset, uint32_t(start.size()), measure(env, font, start)};
    for (uint32_t k = 0; k < rest.count; ++k)
      kept.line[i + 1 + k] = {rest.line[k].offset + from, rest.line[k].length, rest.line[k].width};
    kept.count = i + 1 + rest.count;
    if (std::all_of(kept.line.begin(), kept.line.begin() + kept.count,
                    [&](const NominalLine& l) { return l.width <= room; }))
      lines = kept;
  }
  return lines;
}

}  // namespace

NominalLines keepingUnitsWithTheirNumbers(const DrawEnv* env, const FontInst& font, const char* text,
                                          NominalLines lines, int32_t room, LineMeasure measure) {
  if (!text) return lines;
  // A number that a name before it carries stays with that name (partsANumberFromItsUnitAfter): "Unit 7"
  // over "distribution warehouse", where "Unit" over "7 distribution warehouse" read the number as a count of
  // warehouses. A word moved down may leave a number that counts it ending the line ("March 2026, 1,100 deg"
  // over "C" becomes "March 2026, 1,100" over "deg C"), which goes down too.
  for (uint32_t i = 0; i + 1 < lines.count; ++i)
    while (partsANumberFromItsUnitAfter(text, lines, i) &&
           movedTheLastWordDown(env, font, text, lines, i, room, measure)) {
    }
  return takingNamesDownToTheirNumbers(env, font, text, lines, room, measure);
}

}  // namespace kx
