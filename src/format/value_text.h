// A formatted value in the making.
#pragma once

#include <string_view>

#include "kxsdk/format.h"
#include "runtime/text.h"

namespace kx {

// Holds what fits KX_FORMAT_VALUE_SIZE. More than that, or a part that failed, leaves it failed and empty.
class ValueText {
 public:
  ValueText() = default;
  explicit ValueText(std::string_view text) { *this += text; }

  static ValueText failure() {
    ValueText text;
    text.failed_ = true;
    return text;
  }

  // `write(out, size)` answers the length that it wrote, or 0 for a failure, as the locale services do.
  template <class Write>
  static ValueText from(Write write) {
    char written[2 * KX_FORMAT_VALUE_SIZE];
    const size_t length = write(written, uint32_t{sizeof written});
    return length == 0 ? failure() : ValueText({written, length});
  }

  ValueText& operator+=(std::string_view text) {
    failed_ = failed_ || text.size() >= sizeof chars_ - length_;
    length_ = failed_ ? 0 : length_ + text.copy(chars_ + length_, text.size());
    return *this;
  }
  ValueText& operator+=(const ValueText& text) {
    failed_ = failed_ || text.failed_;
    return *this += text.view();
  }

  bool failed() const { return failed_; }
  std::string_view view() const { return {chars_, length_}; }

 private:
  char chars_[KX_FORMAT_VALUE_SIZE]{};
  size_t length_ = 0;
  bool failed_ = false;
};

// A terminated copy of one of a record's text fields, which a host or a document may have filled to the brim.
template <size_t size>
class FieldCopy {
 public:
  explicit FieldCopy(const char (&field)[size]) { std::memcpy(chars_, field, size); }

  const char* c_str() const { return chars_; }

 private:
  char chars_[size + 1]{};
};

}  // namespace kx
