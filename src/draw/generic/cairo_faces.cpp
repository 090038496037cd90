#include "draw/generic/cairo_faces.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <compare>
#include <map>
#include <mutex>
#include <new>
#include <string>

#include "runtime/memory.h"

namespace kx {
namespace {

struct FaceKey {
  std::string family;
  cairo_font_slant_t slant;
  cairo_font_weight_t weight;
  // What of the options reaches fontconfig's choice (the context's options hold nothing else that we set).
  cairo_antialias_t antialias;
  cairo_subpixel_order_t subpixelOrder;
  cairo_hint_style_t hintStyle;
  const FcConfig* config;
  auto operator<=>(const FaceKey&) const = default;
};

struct FoundFaces {
  std::mutex lock;
  std::map<FaceKey, CHandle<cairo_font_face_t, cairo_font_face_destroy>> faces;
};

// A host that draws in many families, or with many options, finds them anew once this many are kept; a
// context that still draws with a face holds a reference of its own.
constexpr size_t kKeptFaces = 64;

FoundFaces& foundFaces() {
  // Never destroyed: a host may draw while the process ends.
  static FoundFaces* const faces = new FoundFaces;
  return *faces;
}

// The face that fontconfig finds for the name, slant, weight and options, as cairo finds one by name.
cairo_font_face_t* matchedFace(const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight,
                               const cairo_font_options_t* options) {
  const CHandle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  const int fcSlant = slant == CAIRO_FONT_SLANT_ITALIC    ? FC_SLANT_ITALIC
                      : slant == CAIRO_FONT_SLANT_OBLIQUE ? FC_SLANT_OBLIQUE
                                                          : FC_SLANT_ROMAN;
  if (!FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family)) ||
      !FcPatternAddInteger(pattern.get(), FC_SLANT, fcSlant) ||
      !FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                           weight == CAIRO_FONT_WEIGHT_BOLD ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM))
    return nullptr;
  cairo_ft_font_options_substitute(options, pattern.get());
  if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) return nullptr;
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const CHandle<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return nullptr;
  CHandle<cairo_font_face_t, cairo_font_face_destroy> face(
      cairo_ft_font_face_create_for_pattern(match.get()));
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return face.release();
}

// A reference of the caller's own to the face kept for the key, found now if it is not kept yet; null when
// none is found. The reference is taken under the lock, so that another drawing that clears the kept faces
// cannot free the face before the caller has set it.
cairo_font_face_t* keptFace(FaceKey&& key, const cairo_font_options_t* options) {
  FoundFaces& found = foundFaces();
  const std::lock_guard held(found.lock);
  const auto kept = found.faces.find(key);
  if (kept != found.faces.end()) return cairo_font_face_reference(kept->second.get());
  CHandle<cairo_font_face_t, cairo_font_face_destroy> face(
      matchedFace(key.family.c_str(), key.slant, key.weight, options));
  if (!face) return nullptr;
  if (found.faces.size() >= kKeptFaces) found.faces.clear();
  return cairo_font_face_reference(found.faces.emplace(std::move(key), std::move(face)).first->second.get());
}

}  // namespace

void selectCairoFace(cairo_t* cairo, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight,
                     const cairo_font_options_t* options) {
  cairo_set_font_options(cairo, options);
  const CHandle<cairo_font_options_t, cairo_font_options_destroy> drawn(cairo_font_options_create());
  cairo_surface_get_font_options(cairo_get_target(cairo), drawn.get());
  cairo_font_options_merge(drawn.get(), options);
  CHandle<cairo_font_face_t, cairo_font_face_destroy> face;
  try {
    face.reset(keptFace({family, slant, weight, cairo_font_options_get_antialias(drawn.get()),
                         cairo_font_options_get_subpixel_order(drawn.get()),
                         cairo_font_options_get_hint_style(drawn.get()), FcConfigGetCurrent()},
                        drawn.get()));
  } catch (const std::bad_alloc&) {
    face.reset();
  }
  // cairo_set_font_face takes a reference of the context's own.
  if (face)
    cairo_set_font_face(cairo, face.get());
  else
    cairo_select_font_face(cairo, family, slant, weight);
}

}  // namespace kx
