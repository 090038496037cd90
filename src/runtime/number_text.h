// Numbers written within a text, which a cut must not split: "8000..." cut from "800000000.45" reads as
// another number.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "runtime/memory.h"

namespace kx {

// Which bytes of a text belong to a number written in it: its digits, a sign before them, the separators
// and the decimal point between or beside them, an exponent's letter between them and a percent sign after
// them.
inline Vector<bool> numberCharacters(std::string_view text) {
  const auto digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  const auto signedDigit = [&](size_t i) {
    return digit(i) || (i < text.size() && (text[i] == '+' || text[i] == '-') && digit(i + 1));
  };
  Vector<bool> in(text.size(), false);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool after = i > 0 && digit(i - 1);
    if (digit(i))
      in[i] = true;
    else if (c == '+' || c == '-')
      in[i] = digit(i + 1) || (i + 2 < text.size() && text[i + 1] == '.' && digit(i + 2));
    else if (c == '.' || c == ',' || c == '\'')
      in[i] = after || digit(i + 1);
    else if (c == 'E' || c == 'e')
      in[i] = after && signedDigit(i + 1);
    else if (c == '%')
      in[i] = after;
  }
  return in;
}

// Whether a text starts with a number, as a value written out does.
inline bool startsWithANumber(std::string_view text) {
  const Vector<bool> in = numberCharacters(text);
  return !in.empty() && in.front();
}

// Whether a text ends within a number, its last byte a digit, a point or a separator of a number written
// in it: a cut mark put straight after it reads as more of the number ("1234567890.12..." as a number that
// goes on), so that the mark stands a blank apart from it (markApart). A percent sign closes its number, as
// a bracket does, and "9%..." reads as no other number.
inline bool endsInANumber(std::string_view text) {
  const Vector<bool> in = numberCharacters(text);
  return !in.empty() && in.back() && text.back() != '%';
}

// Whether a cut mark put after `kept` stands a blank apart from it: where the kept start ends within a
// whole number and the mark does not start with a blank of its own.
inline bool markApart(std::string_view kept, std::string_view mark) {
  return !mark.empty() && mark.front() != ' ' && endsInANumber(kept);
}

// Whether a character is a sign or a bracket that may stand against a number, as "(" in "(211,000" or "$" in
// "$8,000" does: ASCII punctuation.
inline bool standsAgainstANumber(char c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

// Where the word of the number that starts at `start` begins: before the signs and brackets written against
// it, so that a cut before the number leaves none of them alone before its mark ("Road freight (...").
inline size_t numberWordStart(std::string_view text, size_t start) {
  while (start > 0 && standsAgainstANumber(text[start - 1])) --start;
  return start;
}

// Where a cut of the text after its first `at` bytes falls once it is moved out of every number written in
// the text: before a number that the cut would split and the signs and brackets against it
// (numberWordStart), or past it where no letter or digit stands before the number ("$8,000.00", "(8,000)"),
// so that the cut keeps what tells the text; and before the blanks that would end the kept start.
inline size_t cutOutsideNumbers(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  const Vector<bool> in = numberCharacters(text);
  const auto telling = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80) != 0;
  };
  // The number that the cut splits, or that the signs and brackets it splits stand against.
  size_t start = at;
  while (start < text.size() && !in[start] && standsAgainstANumber(text[start])) ++start;
  const bool splits =
      at > 0 && start < text.size() && in[start] &&
      (start == at ? in[at - 1] || numberWordStart(text, at) < at : numberWordStart(text, start) < at);
  if (splits) {
    size_t end = start;
    while (start > 0 && in[start - 1]) --start;
    while (end < text.size() && in[end]) ++end;
    const size_t word = numberWordStart(text, start);
    const bool toldBefore = std::any_of(text.begin(), text.begin() + std::ptrdiff_t(word), telling);
    // A bracket that closes the number goes with it.
    at = toldBefore ? word : end + (end < text.size() && text[end] == ')' ? 1 : 0);
  }
  size_t kept = at;
  while (kept > 0 && text[kept - 1] == ' ') --kept;
  return kept > 0 ? kept : at;
}

}  // namespace kx
