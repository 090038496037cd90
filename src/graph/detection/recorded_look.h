#pragma once

#include "kxsdk/base.h"

namespace kx {

// For a drawer that paints with a changed copy of one of the graph's looks: while this lives, nodes drawn
// with the copy record the original, so that a host can edit it through them. Otherwise they would record
// none.
class [[nodiscard]] RecordedLook {
 public:
  // Taking the copy as an area, a line or a font fixes the type of the original.
  template <class Inst, class Original>
  RecordedLook(const Inst& copy, const Original* original) noexcept
      : RecordedLook(&copy, static_cast<const Inst*>(original), sizeof(Inst)) {}
  RecordedLook(const RecordedLook&) = delete;
  RecordedLook& operator=(const RecordedLook&) = delete;
  ~RecordedLook();

  // The look that this one stands for; itself when it is no named copy, nor a part of one.
  template <class Inst>
  static Inst* originalOf(const Inst* look) noexcept {
    return static_cast<Inst*>(const_cast<void*>(resolve(look)));
  }

 private:
  RecordedLook(const void* copy, const void* original, size_t size) noexcept;
  static const void* resolve(const void* look) noexcept;

  const void* copy_;
  const void* original_;
  size_t size_;
  const RecordedLook* outer_;
};

}  // namespace kx
