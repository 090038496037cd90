/*
 * Parses SVG bytes with libxml2 and flattens the element tree into a list in document order, each
 * entry with its attributes and the ids of the nearest group round it that states some. The
 * constructor does all the parsing and copies what it needs, so the libxml2 tree is freed when it
 * returns and the queries work on the copies. A second list, filled in step with the first, marks
 * what lies inside defs so that select can pass over it.
 */
#include "support/svg_document.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <set>

namespace kx::test {
namespace {

std::string textOf(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

struct GroupIds {
  int object = -19999, series = -19999, group = -19999;
};

// An object group is a "g" whose first content is a comment holding the "prop" lines of its ids.
std::optional<GroupIds> groupIdsOf(xmlNode* g) {
  for (xmlNode* child = g->children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE) continue;
    if (child->type != XML_COMMENT_NODE) return std::nullopt;
    const std::string comment = textOf(child->content);
    // Starts from the defaults, not from the outer group: a comment with only ObjectID='4' gives
    // object 4 and resets series and group to -19999.
    GroupIds ids;
    bool found = false;
    for (auto& [name, target] : {std::pair{"ObjectID", &ids.object}, std::pair{"SeriesID", &ids.series},
                                 std::pair{"GroupID", &ids.group}}) {
      std::smatch match;
      if (std::regex_search(comment, match, std::regex(std::string(name) + "='(-?[0-9]+)'"))) {
        *target = std::stoi(match[1]);
        found = true;
      }
    }
    return found ? std::optional(ids) : std::nullopt;
  }
  return std::nullopt;
}

std::string contentOf(xmlNode* node) {
  std::unique_ptr<xmlChar, decltype(xmlFree)> text(xmlNodeGetContent(node), xmlFree);
  return textOf(text.get());
}

// Without the layout's line feeds and indentation: the lines of the tspans joined by line feeds, or else the
// content trimmed.
std::string textContentOf(xmlNode* text) {
  std::string lines;
  bool spans = false;
  for (xmlNode* child = text->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || textOf(child->name) != "tspan") continue;
    // Tests spans, not lines, so that an empty first tspan still counts as a line: tspans "" and
    // "b" give "\nb".
    if (spans) lines += '\n';
    lines += contentOf(child);
    spans = true;
  }
  if (spans) return lines;
  const std::string content = contentOf(text);
  const size_t first = content.find_first_not_of(" \n"), last = content.find_last_not_of(" \n");
  return first == std::string::npos ? "" : content.substr(first, last - first + 1);
}

}  // namespace

std::string SvgElement::operator[](const std::string& attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? std::string() : found->second;
}

double SvgElement::number(const std::string& attribute) const {
  const std::string value = (*this)[attribute];
  char* end = nullptr;
  const double parsed = std::strtod(value.c_str(), &end);
  // strtod stops at the first character it can't use, so "12px" leaves end at the "p" and gives
  // NaN, while "12" leaves it at the terminator. An empty value leaves it there too, hence its own
  // test.
  return value.empty() || *end ? NAN : parsed;
}

SvgDocument::SvgDocument(std::string_view bytes) {
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "document.svg", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  if (!document) {
    const xmlError* failure = xmlGetLastError();
    // wellFormed() goes by error_ being empty, so a failure without a message still needs some
    // text here.
    error_ = failure && failure->message ? failure->message : "not well-formed";
    return;
  }
  xmlNode* svg = xmlDocGetRootElement(document.get());
  if (!svg || textOf(svg->name) != "svg") {
    error_ = "the root is not svg";
    return;
  }
  for (xmlAttr* attribute = svg->properties; attribute; attribute = attribute->next) {
    // libxml2 allocates this string with entities replaced, and it must go back through xmlFree.
    // It can be null for an empty attribute, which textOf turns into "".
    std::unique_ptr<xmlChar, decltype(xmlFree)> value(xmlNodeListGetString(svg->doc, attribute->children, 1),
                                                      xmlFree);
    root_[textOf(attribute->name)] = textOf(value.get());
  }
  const auto walk = [&](auto& self, xmlNode* node, GroupIds ids, bool definitions) -> void {
    for (; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      SvgElement element;
      element.name = textOf(node->name);
      for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        std::unique_ptr<xmlChar, decltype(xmlFree)> value(
            xmlNodeListGetString(node->doc, attribute->children, 1), xmlFree);
        element.attributes[textOf(attribute->name)] = textOf(value.get());
      }
      GroupIds inner = ids;
      // A g that states no ids passes on those of the group round it.
      if (element.name == "g") inner = groupIdsOf(node).value_or(ids);
      element.object = inner.object;
      element.series = inner.series;
      element.group = inner.group;
      if (element.name == "text") element.text = textContentOf(node);
      // Pushed before the children are walked, which makes the order that of the document. Both
      // lists must grow together, since select reads them by one index.
      all_.push_back(element);
      inDefinitions_.push_back(definitions);
      // A text's tspans are already in its text and get no entries of their own. The flag is set
      // for what is under defs, at any depth, but not for the defs element itself.
      if (element.name != "text") self(self, node->children, inner, definitions || element.name == "defs");
    }
  };
  walk(walk, svg->children, {}, false);
}

std::vector<SvgElement> SvgDocument::select(bool texts, const SvgIds& ids) const {
  static const std::set<std::string> kShapes{"path", "rect",    "ellipse", "circle",
                                             "line", "polygon", "polyline"};
  std::vector<SvgElement> found;
  for (size_t i = 0; i < all_.size(); ++i) {
    const SvgElement& element = all_[i];
    const bool wanted = texts ? element.name == "text" : kShapes.contains(element.name);
    if (!wanted || inDefinitions_[i]) continue;
    if (ids.object && *ids.object != element.object) continue;
    if (ids.series && *ids.series != element.series) continue;
    if (ids.group && *ids.group != element.group) continue;
    found.push_back(element);
  }
  return found;
}

std::vector<SvgElement> SvgDocument::shapes(const SvgIds& ids) const { return select(false, ids); }

std::vector<SvgElement> SvgDocument::texts(const SvgIds& ids) const { return select(true, ids); }

std::vector<std::string> SvgDocument::unresolvedReferences() const {
  std::vector<std::string> faults;
  std::set<std::string> defined;
  const std::regex reference("url\\(#([^)]*)\\)");
  for (const SvgElement& element : all_) {
    for (const auto& [name, value] : element.attributes) {
      for (std::sregex_iterator it(value.begin(), value.end(), reference), end; it != end; ++it) {
        if (!defined.contains((*it)[1])) faults.push_back(element.name + " " + name + "='" + value + "'");
      }
    }
    // Added only after the element's own attributes are checked, so a reference to itself or to a
    // later element is a fault: fill='url(#a)' ahead of the element with id 'a' is reported.
    if (element.has("id")) defined.insert(element["id"]);
  }
  return faults;
}

}  // namespace kx::test
