// The "specimen" element of a job file.
#include "test_size_element.h"

#include "calc/errors.h"
#include "job_file_errors.h"
#include "number_text.h"
#include "utf8.h"
#include "xml_util.h"

namespace orvik {
namespace {

constexpr const char* kSpecimen = "specimen";

void ReadSide(pugi::xml_node specimen, const char* name, double& side) {
  const pugi::xml_node e = xml::FindChild(specimen, name);
  // A missing side leaves the caller's value, which ReadSpecimenElement starts at the standard 3.6
  // m.
  if (!e) return;
  const std::string text = xml::ElementText(e);
  // This name matches the field table's reportedAs for the side.
  const std::string element = std::string(kSpecimen) + "/" + name;
  double value = 0;
  if (!numtext::TryParseReal(text, value, ".", true)) {
    throw JobValueError(element, text,
                        ConversionError::MessageFor(Excerpt(text), ConversionError::Kind::Real));
  }
  // A number outside 0.1 m to 100 m is refused after it parses; "0.05", for example, throws here.
  if (!IsValidSpecimenSide(value)) {
    throw JobValueError(
        element, text,
        "'" + Excerpt(text) + "' is not a side length (a positive number of metres)");
  }
  // The side is written only after both checks pass, so a refused side leaves the size unchanged.
  side = value;
}

}  // namespace

void SaveSpecimenElement(pugi::xml_node model, const SpecimenSize& size) {
  // The standard size writes nothing, so reading the file back takes the absent-element path and
  // gives the standard size again.
  if (size.isStandard()) return;
  const pugi::xml_node e = xml::XmlAddElement(model, kSpecimen);
  xml::XmlAddTextChild(e, "width", numtext::XmlFloatToStr(size.width));
  xml::XmlAddTextChild(e, "length", numtext::XmlFloatToStr(size.length));
}

SpecimenSize ReadSpecimenElement(pugi::xml_node model) {
  SpecimenSize size;
  if (!model) return size;
  const pugi::xml_node e = xml::FindChild(model, kSpecimen);
  if (!e) return size;
  // The width is read first, so a bad width is raised before the length is looked at.
  ReadSide(e, "width", size.width);
  ReadSide(e, "length", size.length);
  return size;
}

}  // namespace orvik
