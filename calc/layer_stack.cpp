// Layered constructions: element kinds, new elements, and the impedance of a stack.
#include "layer_stack.h"

namespace orvik {
namespace {

// Pairs each kind's job-file name with its English description; the array is indexed by the kind's
// integer value, so its entries must stay in the order of LayerKind.
struct KindNames {
  std::string_view name;
  std::string_view description;
};

// In the order of LayerKind.
constexpr std::array<KindNames, kLayerKindCount> kKindNames = {{
    {"porous", "porous layer"},
    {"air", "air space"},
    {"cloth", "porous cloth"},
    {"membrane", "membrane"},
    {"slats", "slats"},
    {"slots", "slotted board"},
    {"perforated", "perforated board"},
    {"mpp", "micro-perforated plate"},
    {"panel", "panel"},
}};

// The porous layer directly behind element `index`, porous cloths skipped; nothing when that
// element is anything else or the backing.
const PorousLayer* PorousLayerBehind(std::span<const LayerElement> elements, int index) {
  // Walks from the element just on the backing side towards the backing, passing over cloths. For
  // [porous, cloth, slats] at index 2, k goes 1 then 0 and yields the porous layer; for [air,
  // slats] it stops at the air space and get_if gives null; index 0 gives k = -1 and null.
  int k = index - 1;
  while (k >= 0 && KindOf(elements[k]) == LayerKind::Cloth) --k;
  return k >= 0 ? std::get_if<PorousLayer>(&elements[k]) : nullptr;
}

// Whether the first element is one that starts from the rigid wall itself.
bool StartsOnRigidWall(std::span<const LayerElement> elements) {
  // An empty stack does not start on the wall, so ApplyLayerStack fills the surface with complex
  // infinity.
  if (elements.empty()) return false;
  const LayerKind first = KindOf(elements[0]);
  return first == LayerKind::Porous || first == LayerKind::Air;
}

// Storage for Zc and Gamma of the third and later porous layers; StackSpectra has room for two
// only.
struct PorousSpectra {
  Cpx_Spectrum zc;
  Cpx_Spectrum gamma;
};

// Slats, slots or perforations, with the open area derived from the dimensions.
template <class Facing>
void ApplyChannelFacing(Facing facing, const PorousLayer* behind, Cpx_Spectrum& Zn) {
  // With a porous layer behind, its flow resistivity R1 goes to the facing. Otherwise 0 is passed
  // and the openings' viscous resistance is added separately.
  if (behind != nullptr) {
    facing.Impedance(behind->sample.R1, Zn);
  } else {
    facing.Impedance(0, Zn);
    facing.AddViscousResistance(Zn);
  }
}

}  // namespace

std::string_view LayerKindName(LayerKind kind) {
  // The kind's integer value is the array index, e.g. Slots (5) reads {"slots", "slotted board"}.
  return kKindNames[static_cast<std::size_t>(kind)].name;
}

std::string_view LayerKindDescription(LayerKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)].description;
}

std::optional<LayerKind> LayerKindNamed(std::string_view name) {
  // Exact, case-sensitive comparison against each job-file name in kind order.
  for (std::size_t k = 0; k < kKindNames.size(); ++k) {
    if (kKindNames[k].name == name) return static_cast<LayerKind>(k);
  }
  return std::nullopt;
}

LayerElement NewLayerElement(LayerKind kind) {
  // One initialised facing supplies the starting slats, slots, perforated board and panel. It is
  // built whatever the kind.
  TFacingParameter facing;
  facing.init();
  switch (kind) {
    case LayerKind::Porous: {
      PorousLayer layer;
      layer.sample.Init(0.05, 10000);
      return layer;
    }
    case LayerKind::Air:
      return AirSpace{0.1};
    case LayerKind::Cloth:
      return TAPorousCloth{150};
    case LayerKind::Membrane:
      return Membrane{0.05};
    case LayerKind::Slats:
      return facing.Slats;
    case LayerKind::Slots:
      return facing.Slots;
    case LayerKind::Perforated:
      return facing.Perfs;
    case LayerKind::Mpp:
      return MicroPerforatedPlate{0.0005, 0.0004, 0.01};
    case LayerKind::Panel:
      return facing.ThePanel;
  }
  // Reached only for a value outside the enumerators; a default-constructed variant holds its
  // first alternative, a PorousLayer.
  return {};
}

StackLayout ApplyLayerStack(const LayerStack& stack, const StackSpectra& out) {
  StackLayout layout;
  Cpx_Spectrum& Zn = out.surface;
  if (stack.lightWall) {
    stack.lightWall->Impedance(out.wall);
    // The wall's own impedance is the starting point that the elements transform.
    for (int i : kCalculatedBands) Zn[i] = out.wall[i];
  } else if (!StartsOnRigidWall(stack.Elements())) {
    // The rigid wall has no finite impedance for anything else to work on.
    for (int i : kCalculatedBands) Zn[i] = TComplex::ComplexInfinity();
  }

  // Porous layers beyond the second leave their spectra here.
  std::optional<PorousSpectra> further;
  const std::span<const LayerElement> elements = stack.Elements();
  for (int k = 0; k < static_cast<int>(elements.size()); ++k) {
    const LayerElement& element = elements[k];
    // Only the first element on a rigid wall starts from nothing; every other element transforms
    // the Zn left by the elements behind it.
    const bool onRigidWall = k == 0 && !stack.lightWall;
    switch (KindOf(element)) {
      case LayerKind::Porous: {
        const PorousLayer& layer = std::get<PorousLayer>(element);
        Cpx_Spectrum* zc;
        Cpx_Spectrum* gamma;
        // The first porous layer fills the inner spectra and the second the outer ones. For
        // [porous, air, porous, porous], innerPorous = 0 and outerPorous = 2, and the last layer
        // goes to the local spare.
        if (layout.innerPorous < 0) {
          layout.innerPorous = k;
          zc = &out.zcInner;
          gamma = &out.gammaInner;
        } else if (layout.outerPorous < 0) {
          layout.outerPorous = k;
          zc = &out.zcOuter;
          gamma = &out.gammaOuter;
        } else {
          // Created once. Every later porous layer overwrites it, since each layer's spectra are
          // used at once.
          if (!further) further.emplace();
          zc = &further->zc;
          gamma = &further->gamma;
        }
        RunPorousModel(layer.model, layer.sample, layer.frame, *zc, *gamma);
        if (onRigidWall) {
          // Ignores the incoming Zn: the result is Zc·coth(Γd).
          RigidBackedLayer(*zc, *gamma, layer.sample, Zn);
        } else {
          LayerOnBacking(*zc, *gamma, layer.sample, Zn);
        }
        break;
      }
      case LayerKind::Air: {
        const AirSpace& air = std::get<AirSpace>(element);
        if (onRigidWall) {
          air.OnRigidWall(Zn);
        } else {
          air.Impedance(Zn);
        }
        break;
      }
      case LayerKind::Cloth:
        std::get<TAPorousCloth>(element).Impedance(Zn);
        break;
      case LayerKind::Membrane:
        std::get<Membrane>(element).Impedance(Zn);
        break;
      case LayerKind::Slats: {
        // The stack is const, so the derived open area is set on a copy.
        TSlatDimensions slats = std::get<TSlatDimensions>(element);
        slats.OpenAreaFraction = slats.OpenArea();
        ApplyChannelFacing(slats, PorousLayerBehind(elements, k), Zn);
        break;
      }
      case LayerKind::Slots: {
        TSlotDimensions slots = std::get<TSlotDimensions>(element);
        slots.OpenAreaFraction = slots.OpenArea();
        ApplyChannelFacing(slots, PorousLayerBehind(elements, k), Zn);
        break;
      }
      case LayerKind::Perforated: {
        TPerfDimensions perforations = std::get<TPerfDimensions>(element);
        perforations.CalcOpenArea();
        ApplyChannelFacing(perforations, PorousLayerBehind(elements, k), Zn);
        break;
      }
      case LayerKind::Mpp:
        std::get<MicroPerforatedPlate>(element).Impedance(Zn);
        break;
      case LayerKind::Panel:
        std::get<TAPanel>(element).Impedance(Zn);
        // Set by any panel, wherever it sits in the stack.
        layout.hasPanel = true;
        break;
    }
  }
  return layout;
}

}  // namespace orvik
