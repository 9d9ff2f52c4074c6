// XML helpers shared by the job-file writers and readers: the encoding a document declares,
// namespace-aware child look-up, element text, and the three small utility routines every
// writer uses.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvik::xml {

// Whether the XML declaration that opens `document` names Windows-1252 or ISO 8859-1 as its
// encoding, in any case: "windows-1252", "cp1252", "ISO-8859-1" or "latin1". Both are read
// as Windows-1252: the two agree on every character ISO 8859-1 prints, its bytes 0x80 to
// 0x9F are control characters that no text means, and the programs that declare it write
// the Windows code page.
bool DeclaresWindows1252(std::string_view document);

// Local part of an element's name.
std::string_view LocalName(pugi::xml_node element);

// Tells which children of one element have a given name (qualified or local) and belong to
// the same namespace as that element, or to any when it has no namespace. What it learns
// about the namespaces in scope it learns once, on the first child that needs it, so that
// looking at every child takes time in proportion to the document, however many
// attributes and namespace declarations the element and its ancestors carry.
class ChildMatcher {
 public:
  explicit ChildMatcher(pugi::xml_node parent) : parent_(parent) {}
  bool Matches(pugi::xml_node child, std::string_view name);

 private:
  const std::string_view& ParentUri();
  // The URI of a prefix at the parent ("" for none).
  std::string_view InScope(std::string_view prefix);

  pugi::xml_node parent_;
  int parentPlain_ = -1;  // the parent's name has no prefix: 1, it has one: 0, not looked yet
  std::optional<std::string_view> parentUri_;
  // Every prefix ("" for the default namespace) declared at the parent or above, with the
  // URI of its nearest declaration; read only for children with another prefix than the
  // parent's.
  bool scopeRead_ = false;
  std::unordered_map<std::string_view, std::string_view> scope_;
};

// First child element that ChildMatcher matches.
pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name);

// FindChild for several names in one walk over the children: the first match of each name,
// or an empty node.
std::vector<pugi::xml_node> FindChildren(pugi::xml_node parent,
                                         const std::vector<std::string>& names);

// Text content of a value element. An element that holds elements of its own has no value:
// that raises JobValueError.
std::string ElementText(pugi::xml_node element);

// Appends, after the existing children, an element in aNode's namespace.
pugi::xml_node XmlAddElement(pugi::xml_node aNode, std::string_view name);
// Appends an element in aNode's namespace whose only content is the text `value`. Values
// are written as XmlSafeText, so that the document is well-formed whatever they hold.
void XmlAddTextChild(pugi::xml_node aNode, std::string_view name, std::string_view value);
void XmlSetAttribute(pugi::xml_node aNode, std::string_view name, std::string_view value);

}  // namespace orvik::xml
