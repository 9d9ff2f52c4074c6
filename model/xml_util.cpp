// XML helpers on top of pugixml, which does not resolve namespaces itself.
#include "xml_util.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>

#include "job_file_errors.h"
#include "utf8.h"

namespace orvik::xml {
namespace {

std::string_view Prefix(pugi::xml_node element) {
  const std::string_view name = element.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// The prefix an attribute declares a namespace for ("" for "xmlns"), if it declares one.
std::optional<std::string_view> DeclaredPrefix(std::string_view attribute) {
  constexpr std::string_view kXmlns = "xmlns";
  if (attribute.substr(0, kXmlns.size()) != kXmlns) return std::nullopt;
  if (attribute.size() == kXmlns.size()) return std::string_view();
  if (attribute[kXmlns.size()] != ':') return std::nullopt;
  return attribute.substr(kXmlns.size() + 1);
}

// The URI the element itself declares for the prefix, if it does.
std::optional<std::string_view> OwnDeclaration(pugi::xml_node element, std::string_view prefix) {
  for (const pugi::xml_attribute a : element.attributes()) {
    if (DeclaredPrefix(a.name()) == prefix) return std::string_view(a.value());
  }
  return std::nullopt;
}

}  // namespace

bool DeclaresWindows1252(std::string_view document) {
  // A declaration stands at the very start and ends at the first "?>"; only that much is
  // parsed. A byte-order mark before it makes the document Unicode, whatever it declares.
  constexpr std::string_view kOpen = "<?xml";
  if (!document.starts_with(kOpen) || document.size() == kOpen.size() ||
      std::strchr(" \t\r\n", document[kOpen.size()]) == nullptr) {
    return false;
  }
  const size_t end = document.find("?>");
  // The declarations this program writes name no encoding: they need no parsing.
  if (end == std::string_view::npos ||
      document.substr(0, end).find("encoding") == std::string_view::npos) {
    return false;
  }
  pugi::xml_document prolog;
  if (!prolog.load_buffer(document.data(), end + 2, pugi::parse_declaration | pugi::parse_fragment,
                          pugi::encoding_utf8)) {
    return false;
  }
  const pugi::xml_node declaration = prolog.first_child();
  if (declaration.type() != pugi::node_declaration) return false;
  std::string name = declaration.attribute("encoding").value();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 4> kNames = {"windows-1252", "cp1252", "iso-8859-1",
                                                      "latin1"};
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::string_view LocalName(pugi::xml_node element) {
  const std::string_view name = element.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const std::string_view& ChildMatcher::ParentUri() {
  if (!parentUri_) {
    const std::string_view prefix = Prefix(parent_);
    parentUri_ = std::string_view();
    for (pugi::xml_node n = parent_; n && n.type() == pugi::node_element; n = n.parent()) {
      if (const auto declared = OwnDeclaration(n, prefix)) {
        parentUri_ = *declared;
        break;
      }
    }
  }
  return *parentUri_;
}

std::string_view ChildMatcher::InScope(std::string_view prefix) {
  if (prefix == Prefix(parent_)) return ParentUri();
  if (!scopeRead_) {
    scopeRead_ = true;
    // Nearest first: a declaration already seen hides those of the ancestors.
    for (pugi::xml_node n = parent_; n && n.type() == pugi::node_element; n = n.parent()) {
      for (const pugi::xml_attribute a : n.attributes()) {
        if (const auto declared = DeclaredPrefix(a.name())) {
          scope_.try_emplace(*declared, a.value());
        }
      }
    }
  }
  const auto found = scope_.find(prefix);
  return found == scope_.end() ? std::string_view() : found->second;
}

bool ChildMatcher::Matches(pugi::xml_node child, std::string_view name) {
  if (child.type() != pugi::node_element) return false;
  const char* qualified = child.name();
  // Most children differ from the name in their first letter.
  const bool exact = !name.empty() && qualified[0] == name[0] &&
                     std::strncmp(qualified, name.data(), name.size()) == 0 &&
                     qualified[name.size()] == '\0';
  const char* colon = std::strchr(qualified, ':');
  if (!exact && (colon == nullptr || std::string_view(colon + 1) != name)) return false;
  // Neither the parent nor the child has a prefix and the child declares no namespace of
  // its own: both are in the default namespace in scope at the parent. This is every element
  // of a job file, so the look-up of the namespace itself is rarely needed.
  if (parentPlain_ < 0) parentPlain_ = std::strchr(parent_.name(), ':') == nullptr ? 1 : 0;
  if (parentPlain_ == 1 && colon == nullptr && !child.first_attribute()) return true;
  const std::string_view uri = ParentUri();
  if (uri.empty()) return true;
  const std::string_view prefix = Prefix(child);
  if (const auto own = OwnDeclaration(child, prefix)) return *own == uri;
  return InScope(prefix) == uri;
}

pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name) {
  ChildMatcher matcher(parent);
  for (pugi::xml_node child : parent.children()) {
    if (matcher.Matches(child, name)) return child;
  }
  return {};
}

std::vector<pugi::xml_node> FindChildren(pugi::xml_node parent,
                                         const std::vector<std::string>& names) {
  std::vector<pugi::xml_node> found(names.size());
  size_t left = names.size();
  ChildMatcher matcher(parent);
  for (pugi::xml_node child : parent.children()) {
    if (left == 0) break;
    if (child.type() != pugi::node_element) continue;
    // A child can match by its whole name or by its local part.
    const std::string_view qualified = child.name();
    const std::string_view local = LocalName(child);
    for (size_t i = 0; i < names.size(); ++i) {
      if (found[i] || (names[i] != qualified && names[i] != local)) continue;
      if (matcher.Matches(child, names[i])) {
        found[i] = child;
        --left;
      }
      break;
    }
  }
  return found;
}

std::string ElementText(pugi::xml_node element) {
  std::string text;
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) {
      throw JobValueError(element.name(), "", "holds elements where a value is expected");
    }
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
    }
  }
  return text;
}

pugi::xml_node XmlAddElement(pugi::xml_node aNode, std::string_view name) {
  std::string qualified;
  const std::string_view prefix = Prefix(aNode);
  if (!prefix.empty()) {
    qualified.append(prefix);
    qualified += ':';
  }
  qualified.append(name);
  return aNode.append_child(qualified.c_str());
}

void XmlAddTextChild(pugi::xml_node aNode, std::string_view name, std::string_view value) {
  pugi::xml_node child = XmlAddElement(aNode, name);
  if (!value.empty()) child.append_child(pugi::node_pcdata).set_value(XmlSafeText(value).c_str());
}

void XmlSetAttribute(pugi::xml_node aNode, std::string_view name, std::string_view value) {
  const std::string n(name);
  pugi::xml_attribute a = aNode.attribute(n.c_str());
  if (!a) a = aNode.append_attribute(n.c_str());
  a.set_value(XmlSafeText(value).c_str());
}

}  // namespace orvik::xml
