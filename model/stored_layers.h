// The elements of a Layers construction as a job file keeps them: which of their fields are
// stored, the element "layers" of "Model" written and read (one "layer" with its kind per
// element, from the backing towards the room, each field an element named as in the field
// table), and the comparison of two stacks for unsaved work.
#pragma once

#include <pugixml.hpp>
#include <span>
#include <vector>

#include "calc/layer_fields.h"

namespace orvik {

// Whether a job file keeps this field of the element: every field but the frame of a porous
// layer whose model is not the Johnson-Champoux-Allard model, the only one that reads it.
bool IsStoredLayerField(const LayerElement& element, const LayerFieldInfo& field);

// Whether two stacks are the same job: as many elements, of the same kinds, with the same
// value in every stored field (bit for bit; two NaNs are the same).
bool SameStoredLayers(std::span<const LayerElement> a, std::span<const LayerElement> b);

// Appends "layers" to the "Model" element; nothing for a stack without elements, so that the
// files of the fixed types stay as they were. Reals as numtext::XmlFloatToStr writes them,
// codes as whole numbers.
void WriteStoredLayers(std::span<const LayerElement> elements, pugi::xml_node model);

// The elements of the "layers" child of "Model" (none when it has none). A field the file
// leaves out keeps the value of a new element of its kind. Raises JobLayersError for an
// element without a kind or of an unknown one, a value that is not a number or lies outside
// its valid range, values of one element that do not go together (a viscous length above the
// thermal one, openings wider than their sheet), and an eleventh element; the message names
// the element's position and kind and the field.
std::vector<LayerElement> ReadStoredLayers(pugi::xml_node model);

}  // namespace orvik
