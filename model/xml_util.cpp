// XML helpers on top of pugixml, which does not resolve namespaces itself.
#include "xml_util.h"

#include "job_file_errors.h"
#include "utf8.h"

namespace orvik::xml {
namespace {

std::string_view Prefix(pugi::xml_node element) {
  const std::string_view name = element.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

}  // namespace

std::string_view LocalName(pugi::xml_node element) {
  const std::string_view name = element.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view NamespaceUri(pugi::xml_node element) {
  const std::string_view prefix = Prefix(element);
  std::string attribute = "xmlns";
  if (!prefix.empty()) {
    attribute += ':';
    attribute.append(prefix);
  }
  for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
    if (const pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
  }
  return {};
}

bool IsChildNamed(pugi::xml_node parent, pugi::xml_node child, std::string_view name) {
  if (child.type() != pugi::node_element) return false;
  if (child.name() != name && LocalName(child) != name) return false;
  const std::string_view ns = NamespaceUri(parent);
  return ns.empty() || NamespaceUri(child) == ns;
}

pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name) {
  for (pugi::xml_node child : parent.children()) {
    if (IsChildNamed(parent, child, name)) return child;
  }
  return {};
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
