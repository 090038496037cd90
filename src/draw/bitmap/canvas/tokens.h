// Splitting a text in place.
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

}  // namespace kx
