// SVG documents read by libxml2, with their shapes and texts found by object, series and group.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::test {

// A shape (path, rect, ellipse) or a text outside the definitions, with the ids of the object group round it.
struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // The lines of a text, without the indentation round them.
  int object = -19999, series = -19999, group = -19999;

  bool has(const std::string& attribute) const { return attributes.contains(attribute); }
  // Empty when absent.
  std::string operator[](const std::string& attribute) const;
  // The attribute as a number; NaN when absent or not a number.
  double number(const std::string& attribute) const;
};

// Which ids to match; none matches any.
struct SvgIds {
  std::optional<int> object, series, group;
};

class SvgDocument {
 public:
  // Parses the bytes without fetching the DTD; `error` says why when they are not well-formed.
  explicit SvgDocument(std::string_view bytes);

  bool wellFormed() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // The root's attributes.
  const std::map<std::string, std::string>& root() const { return root_; }
  // In document order.
  std::vector<SvgElement> shapes(const SvgIds& ids = {}) const;
  std::vector<SvgElement> texts(const SvgIds& ids = {}) const;
  // Every element with its attributes, definitions included, in document order.
  const std::vector<SvgElement>& elements() const { return all_; }
  // Each url(#id) that an attribute refers to names an id that an earlier element defines; the faults.
  std::vector<std::string> unresolvedReferences() const;

 private:
  std::vector<SvgElement> select(bool texts, const SvgIds& ids) const;

  std::string error_;
  std::map<std::string, std::string> root_;
  std::vector<SvgElement> all_;
  std::vector<bool> inDefinitions_;
};

}  // namespace kx::test
