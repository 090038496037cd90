// A text cut short to fit a room: its longest start, to a whole character, followed by a mark.
#pragma once

#include <cstddef>

#include "runtime/memory.h"

namespace kx {

// Ends a text cut short: a label, a title or a cell's text.
inline constexpr char kCutMark[] = "...";

// Which bytes of a text belong to a number written in it: its digits, a sign before them, the separators
// and the decimal point between or beside them, an exponent's letter between them and a percent sign after
// them.
inline Vector<bool> numberCharacters(const String& text) {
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
inline bool startsWithANumber(const char* text) {
  const String whole(text ? text : "");
  const Vector<bool> in = numberCharacters(whole);
  return !in.empty() && in.front();
}

// The longest start of `text`, to a whole character and without the spaces that end it, for which `fits`
// holds with `mark` after it; the mark alone when no start does. With `outsideNumbers` the start ends at no
// place within a number, since "8000..." cut from "800000000.45" reads as another number.
template <class Fits>
String longestFittingStart(const char* text, const char* mark, const Fits& fits,
                           bool outsideNumbers = false) {
  const String whole(text ? text : "");
  const Vector<bool> inNumber = outsideNumbers ? numberCharacters(whole) : Vector<bool>(whole.size(), false);
  Vector<size_t> ends;  // where each whole character ends, where a start may end
  for (size_t i = 1; i <= whole.size(); ++i)
    if ((i == whole.size() || (static_cast<unsigned char>(whole[i]) & 0xC0) != 0x80) &&
        !(i < whole.size() && inNumber[i - 1] && inNumber[i]))
      ends.push_back(i);
  const auto cut = [&](size_t end) {
    while (end > 0 && whole[end - 1] == ' ') --end;
    return whole.substr(0, end) + mark;
  };
  size_t lo = 0, hi = ends.size();  // ends[lo - 1] fits; ends[hi] does not
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (fits(cut(ends[mid]).c_str()))
      lo = mid + 1;
    else
      hi = mid;
  }
  return cut(lo > 0 ? ends[lo - 1] : 0);
}

}  // namespace kx
