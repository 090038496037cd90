// The vector device's own record, and how its procedures reach the primitives.
#pragma once

#include <array>

#include "draw/env.h"
#include "draw/generic/drawn_face.h"
#include "kxsdk/vector_device.h"
#include "runtime/memory.h"

namespace kx {

struct VectorDevice final : DeviceRecord {
  static constexpr DeviceKind kKind = DeviceKind::vector;

  const VectorDrawPrimitives* primitives = nullptr;  // Null: every primitive is missing.
  void* context = nullptr;
  uint16_t backgroundTransparency = 1;
  VectorFill fill{};
  VectorColor lineColor{};
  VectorColor textColor{};
  double fontSize = 0;   // Device units.
  double fontAngle = 0;  // Degrees.
  int16_t fontHeight = 0, fontAscender = 0, fontDescender = 0;
  uint32_t outputFormat = 0;
  VectorDocumentCallback beginDocument = nullptr;
  VectorDocumentCallback endDocument = nullptr;
  FreeContextCallback freeContext = nullptr;
  // The context is the SVG writer's that kx_AllocDevice made, so the device releases it when it is replaced.
  bool madeContext = false;
  DrawnFace drawnFace;  // The face of the last look that SetFont named.
  // The font last handed to the primitives and the metrics they gave for it. The same font again is not
  // handed over: layout sets it before nearly every measure.
  struct SentFont {
    bool valid = false;
    const VectorDrawPrimitives* primitives = nullptr;
    void* context = nullptr;
    bool wide = false, setsFont = false, givesInfo = false;
    String face;
    double size = 0;
    uint16_t style = 0;
    double ascent = 0, descent = 0, lineGap = 0;
  } sentFont;

  // A device without primitives or document callbacks has nowhere to draw: its exports answer
  // E00_FATAL_ERROR and write nothing.
  bool canExport() const { return primitives || beginDocument || endDocument; }

  template <auto slot>
  bool has() const {
    return primitives && primitives->*slot;
  }
  // The primitive's answer; 0 when the table lacks it.
  template <auto slot, class... Args>
  Result call(Args... args) const {
    return has<slot>() ? (primitives->*slot)(context, args...) : Result{E00_OK};
  }

  void beginGroup(uint16_t object, int16_t series, int16_t group) const {
    call<&VectorDrawPrimitives::BeginObjectGroup>(object, series, group, nullptr);
  }
};

// The environment's vector device, or null.
VectorDevice* vectorOf(DrawEnv* env);

// Runs `body` on the environment's vector device; E00_FATAL_ERROR for another device, E00_MEM_ERROR when
// memory runs out.
template <class Body>
Result withVector(DrawEnv* env, Body body) noexcept {
  VectorDevice* device = vectorOf(env);
  if (!device) return E00_FATAL_ERROR;
  try {
    return body(*device);
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
}

// Whether texts travel as UTF-16: the bound graph's encoding mode is 3 or 4, or no graph is bound.
bool textsAreWide(const DrawEnv& env);

// The encoding mode that a document is opened with.
int32_t documentEncoding(const DrawEnv& env);

// Marks the device's context as one that the library made, and so releases.
void adoptSvgContext(DrawEnv* env);

// For the shapes that do not read the extra data of their call.
constexpr void ignoreExtra(const void*, uint16_t) {}

// A text or face name as the primitives take it. Texts longer than the buffer are cut at a whole character.
class PrimitiveText {
 public:
  PrimitiveText(const DrawEnv& env, const char* text);
  const void* get() const { return wide_ ? static_cast<const void*>(units_.data()) : bytes_; }

 private:
  static constexpr size_t kBufferBytes = 768;
  std::array<uint16_t, kBufferBytes / 2> units_;
  const char* bytes_;
  bool wide_;
};

}  // namespace kx
