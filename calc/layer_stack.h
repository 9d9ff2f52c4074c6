// Layered constructions: a backing (the rigid wall or the light wall) and up to ten elements
// listed from the backing towards the room — porous layers, air spaces, porous cloths,
// membranes, slats, slotted and perforated boards, micro-perforated plates and panels — and
// the surface impedance they make. A stack is a value of fixed size: building, copying and
// applying one allocates nothing. The five fixed absorber types are stacks too (the inner
// layer, the outer layer, the cloth, the facing), and are computed as such.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "bands.h"
#include "facing.h"
#include "layer_elements.h"
#include "layers.h"
#include "panel.h"
#include "porous_models.h"

namespace orvik {

enum class LayerKind : int { Porous, Air, Cloth, Membrane, Slats, Slots, Perforated, Mpp, Panel };
inline constexpr int kLayerKindCount = 9;

// The kind's name in job files: "porous", "air", "cloth", "membrane", "slats", "slots",
// "perforated", "mpp", "panel".
std::string_view LayerKindName(LayerKind kind);
// The kind in English words, for messages: "porous layer", "air space", ...
std::string_view LayerKindDescription(LayerKind kind);
// The kind that has this job-file name; nothing for an unknown name.
std::optional<LayerKind> LayerKindNamed(std::string_view name);

// A porous layer of any of the eleven models. The sample holds thickness and flow resistivity, and
// the porosity, tortuosity and factors that the nine models of the fixed types read (Init's
// values for a new layer); frame is read by the JCA model alone.
struct PorousLayer {
  TAbsorberModel model = TAbsorberModel::amAllardChampoux;
  TModelParameters sample;
  JcaParameters frame;
};

// One element of a stack; the alternative held is its kind, in the order of LayerKind. The
// facings' derived values (open areas, end corrections) are not read: they are derived from
// the dimensions whenever a stack is applied.
using LayerElement = std::variant<PorousLayer, AirSpace, TAPorousCloth, Membrane, TSlatDimensions,
                                  TSlotDimensions, TPerfDimensions, MicroPerforatedPlate, TAPanel>;
static_assert(std::variant_size_v<LayerElement> == kLayerKindCount);

inline LayerKind KindOf(const LayerElement& element) {
  return static_cast<LayerKind>(element.index());
}

// An element of the given kind as a new one starts: a porous layer of 50 mm and 10000 Rayl/m
// with the Allard-Champoux model (the model a new construction has) and the JCA frame of a
// typical glass wool; 100 mm of air; a cloth of 150 Rayl; a membrane of 0.05 kg/m²; slats,
// slotted and perforated boards and the panel as the fixed types start them; a micro-perforated
// plate 0.5 mm thick with holes of 0.4 mm and 1 % open area.
LayerElement NewLayerElement(LayerKind kind);

inline constexpr int kMaxLayerElements = 10;

struct LayerStack {
  std::optional<TLightWall> lightWall;  // the backing; nothing: the rigid wall

  // Appends an element on the room side; false, and nothing added, when the stack is full.
  bool Add(const LayerElement& element) {
    if (size_ == kMaxLayerElements) return false;
    elements_[size_++] = element;
    return true;
  }
  // Inserts an element before position `index` (0 to Size()); false, and nothing added, when
  // the stack is full or the position is outside it.
  bool Insert(std::size_t index, const LayerElement& element) {
    if (size_ == kMaxLayerElements || index > Size()) return false;
    for (std::size_t k = Size(); k > index; --k) elements_[k] = elements_[k - 1];
    elements_[index] = element;
    ++size_;
    return true;
  }
  // Removes the element at `index`; the elements on its room side move one towards the
  // backing. An index outside the stack removes nothing.
  void Remove(std::size_t index) {
    if (index >= Size()) return;
    for (std::size_t k = index + 1; k < Size(); ++k) elements_[k - 1] = elements_[k];
    elements_[--size_] = LayerElement{};
  }
  // Takes the element at `from` out and puts it in at `to`; indexes outside the stack move
  // nothing.
  void Move(std::size_t from, std::size_t to) {
    if (from >= Size() || to >= Size() || from == to) return;
    const LayerElement moved = elements_[from];
    Remove(from);
    Insert(to, moved);
  }
  void Clear() {
    while (size_ > 0) elements_[--size_] = LayerElement{};
  }
  std::span<const LayerElement> Elements() const { return {elements_.data(), Size()}; }
  std::span<LayerElement> Elements() { return {elements_.data(), Size()}; }
  std::size_t Size() const { return static_cast<std::size_t>(size_); }

 private:
  std::array<LayerElement, kMaxLayerElements> elements_{};
  int size_ = 0;
};

// Where applying a stack writes.
struct StackSpectra {
  Cpx_Spectrum& surface;  // the surface impedance, bands 1 to 27
  Cpx_Spectrum& wall;     // the light wall's own impedance; untouched on the rigid wall
  // Zc and Gamma of the porous layer nearest the backing and of the second one from it;
  // untouched where the stack has no such layer.
  Cpx_Spectrum& zcInner;
  Cpx_Spectrum& gammaInner;
  Cpx_Spectrum& zcOuter;
  Cpx_Spectrum& gammaOuter;
};

// What applying a stack found besides the spectra.
struct StackLayout {
  bool hasPanel = false;
  int innerPorous = -1;  // index of the porous layer nearest the backing; -1: none
  int outerPorous = -1;  // index of the second porous layer from the backing; -1: none
};

// Applies the elements in turn from the backing to the room. A light wall starts with its
// own impedance; on the rigid wall the first element (a porous layer or an air space) starts
// from nothing, and a stack that starts otherwise gives NaN. Slats, slots and perforations
// read the flow resistivity of the element directly behind them, porous cloths skipped, when
// that is a porous layer; otherwise the end corrections lie in air and the openings' viscous
// resistance is added.
//
// Raises DivisionByZero when the complex division check stops it; spectra written before
// that keep their new values.
StackLayout ApplyLayerStack(const LayerStack& stack, const StackSpectra& out);

}  // namespace orvik
