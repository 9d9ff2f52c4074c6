// XML helpers shared by the job-file writers and readers: namespace-aware child look-up,
// element text, and the three small utility routines every writer uses.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace orvik::xml {

// Namespace URI of an element, from the xmlns declarations in scope ("" when none).
std::string_view NamespaceUri(pugi::xml_node element);
// Local part of an element's name.
std::string_view LocalName(pugi::xml_node element);

// First child element named `name` (qualified or local) among the children in the same
// namespace as `parent`, or among all children when `parent` has no namespace.
pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name);
// True when the child belongs to the namespace FindChild looks in and has the given name.
bool IsChildNamed(pugi::xml_node parent, pugi::xml_node child, std::string_view name);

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
