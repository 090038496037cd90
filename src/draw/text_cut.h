// A text cut short to fit a room: its longest start, to a whole character, followed by a mark.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "runtime/memory.h"
#include "runtime/number_text.h"

namespace kx {

// Ends a text cut short: a label, a title or a cell's text.
inline constexpr char kCutMark[] = "...";

// A start kept of a cut text with the mark after it, a blank apart where the start ends in a number
// (markApart), so that "of 1234567890.12 ..." does not read as a number that goes on.
inline String withCutMark(std::string_view start, const char* mark) {
  const std::string_view ending(mark ? mark : "");
  String cut(start);
  if (markApart(start, ending)) cut += ' ';
  cut += ending;
  return cut;
}

// The longest start of `text`, to a whole character and without the spaces that end it, for which `fits`
// holds with `mark` after it; empty where no start that keeps a character does, since the mark alone says
// nothing. The start ends at no place within a number, since "8000..." cut from "800000000.45" reads as
// another number, nor between a number and the signs and brackets against it, which alone before the mark
// say nothing ("Road freight (..."), and the mark stands a blank apart from a number that ends it
// (withCutMark).
template <class Fits>
String longestFittingStart(const char* text, const char* mark, const Fits& fits) {
  const String whole(text ? text : "");
  const Vector<bool> inNumber = numberCharacters(whole);
  const auto kept = [&](size_t end) {
    while (end > 0 && whole[end - 1] == ' ') --end;
    return end;
  };
  // Where a start may not end: within a number, or within the signs and brackets that stand against one.
  Vector<bool> joined(whole.size() + 1, false);
  for (size_t i = 1; i < whole.size(); ++i) {
    if (!inNumber[i]) continue;
    const size_t word = inNumber[i - 1] ? i - 1 : numberWordStart(whole, i);
    for (size_t j = word + 1; j <= i; ++j) joined[j] = true;
  }
  Vector<size_t> ends;  // where each whole character ends, where a start may end
  for (size_t i = 1; i <= whole.size(); ++i)
    if ((i == whole.size() || (static_cast<unsigned char>(whole[i]) & 0xC0) != 0x80) && !joined[i] &&
        kept(i) > 0)
      ends.push_back(i);
  const auto cut = [&](size_t end) {
    return withCutMark(std::string_view(whole).substr(0, kept(end)), mark);
  };
  size_t lo = 0, hi = ends.size();  // ends[lo - 1] fits; ends[hi] does not
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (fits(cut(ends[mid]).c_str()))
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo > 0 ? cut(ends[lo - 1]) : String();
}

// Whether a character is a letter; any character past ASCII counts as one.
inline bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; }

// Whether a text is a value: its first letter or digit is a digit, as in "8,000.00", "$8,000.00" or
// "(8,000)".
inline bool isValueText(std::string_view text) {
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    if (isLetter(c)) return false;
  }
  return false;
}

// A value that its room does not hold, in marks that read as no number, so that the reader sees that a
// number stands there: as many as `fits` holds, up to as many as the value has characters; empty when it
// holds not one.
template <class Fits>
String valueMarks(const char* text, const Fits& fits) {
  constexpr char kValueMark = '#';
  size_t lo = 0, hi = text ? std::strlen(text) : 0;  // lo marks fit; more than hi are not asked for
  while (lo < hi) {
    const size_t mid = lo + (hi - lo + 1) / 2;
    if (fits(String(mid, kValueMark).c_str()))
      lo = mid;
    else
      hi = mid - 1;
  }
  return String(lo, kValueMark);
}

}  // namespace kx
