// Splitting a text in place, and ordering two numbers.
#pragma once

#include <cstring>

namespace kx {

// The next token of `text`, or with a null text of what `*rest` was left at; null at the end. Unlike the
// C library's, it leaves `*rest` behind all the separators that follow the token.
inline char* px_strtok_r(char* text, const char* separators, char** rest) {
  char* token = text ? text : *rest;
  token += std::strspn(token, separators);
  char* end = token + std::strcspn(token, separators);
  *rest = end + std::strspn(end, separators);
  if (end == token) return nullptr;
  *end = '\0';
  return token;
}

// -1, 0 or 1 as the first number is below, equal to or above the second; 0 when either is not a number.
inline int pxCompareDouble(const double* a, const double* b) { return (*a > *b) - (*a < *b); }

}  // namespace kx
