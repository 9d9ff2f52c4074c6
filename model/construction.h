// Construction: the construction being edited — propagation model, absorber type, the two
// porous layers (0 = inner, against the backing; 1 = outer), light wall, facing, backing and
// layer choices, the elements of a Layers construction, the test specimen's size, display
// switches and the reference spectrum. SI units throughout.
//
// A plain copyable value. Its parts are read as constant references and changed only through
// its own operations, so the rules a value must keep are applied in one place: a negative
// flow resistivity set from an input is stored as 10 Rayl/m; band indexes outside the band
// table are never written.
#pragma once

#include <span>

#include "calc/facing.h"
#include "calc/layer_stack.h"
#include "calc/layers.h"
#include "calc/porous_models.h"
#include "orvik_types.h"
#include "sample_size.h"

namespace orvik {

class Construction {
 public:
  // The construction of a new job: Allard-Champoux, the plain absorber of 50 mm of
  // 7000 Rayl/m (the outer layer, used only with two layers, 30 mm of 10000 Rayl/m), on a
  // rigid wall, the standard specimen, no reference spectrum (no band has a value).
  Construction();

  TAbsorberModel PropagationModel() const { return propagationModel_; }
  void SetPropagationModel(TAbsorberModel value) { propagationModel_ = value; }
  TAbsorber Absorber() const { return absorber_; }
  void SetAbsorber(TAbsorber value) { absorber_ = value; }

  // The porous layers: 0 inner (against the backing), 1 outer. Other indexes are not valid.
  const TModelParameters& Layer(int index) const { return layers_[index]; }
  void SetLayer(int index, const TModelParameters& value) { layers_[index] = value; }
  void SetLayerThickness(int index, double value) { layers_[index].Thickness = value; }
  // Changes a layer in place: `change` is called with the layer to edit.
  template <typename Change>
  void UpdateLayer(int index, Change&& change) {
    change(layers_[index]);
  }
  // A negative flow resistivity is stored as 10 Rayl/m.
  void SetLayerFlowResistivity(int index, double value) {
    layers_[index].R1 = value < 0 ? 10 : value;
  }

  const TLightWall& LightWall() const { return lightWall_; }
  void SetLightWall(const TLightWall& value) { lightWall_ = value; }
  void SetLightWallDepth(double value) { lightWall_.Thickness = value; }
  void SetLightWallMass(double value) { lightWall_.MSurf = value; }
  void SetLightWallInsulated(bool value) { lightWall_.IsPorous = value; }
  template <typename Change>
  void UpdateLightWall(Change&& change) {
    change(lightWall_);
  }

  const TFacingParameter& Facing() const { return facing_; }
  void SetFacing(const TFacingParameter& value) { facing_ = value; }
  // Changes the facing in place: `change` is called with the facing to edit.
  template <typename Change>
  void UpdateFacing(Change&& change) {
    change(facing_);
  }

  // The elements of a Layers construction, at most ten, from the backing towards the room;
  // its backing is the light-wall switch and the light wall above. The fixed types leave them
  // as they are, so a stack built and left is kept with the job.
  std::span<const LayerElement> LayerElements() const { return stack_.Elements(); }
  // The elements on the construction's backing, as the calculation takes them.
  LayerStack Stack() const {
    LayerStack stack = stack_;
    if (onLightWall_) stack.lightWall = lightWall_;
    return stack;
  }
  // Replaces the elements; those beyond the tenth are not kept.
  void SetLayerElements(std::span<const LayerElement> elements) {
    stack_.Clear();
    for (const LayerElement& e : elements) stack_.Add(e);
  }
  // Inserts an element before `index` (0 to the count); false when ten are there already.
  bool InsertLayerElement(int index, const LayerElement& element) {
    return index >= 0 && stack_.Insert(static_cast<std::size_t>(index), element);
  }
  void RemoveLayerElement(int index) {
    if (index >= 0) stack_.Remove(static_cast<std::size_t>(index));
  }
  // Takes the element at `from` out and puts it in at `to`.
  void MoveLayerElement(int from, int to) {
    if (from >= 0 && to >= 0)
      stack_.Move(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
  }
  // Changes an element in place: `change` is called with the element to edit.
  template <typename Change>
  void UpdateLayerElement(int index, Change&& change) {
    change(stack_.Elements()[static_cast<std::size_t>(index)]);
  }

  bool OnLightWall() const { return onLightWall_; }
  void SetOnLightWall(bool value) { onLightWall_ = value; }
  bool TwoLayers() const { return twoLayers_; }
  void SetTwoLayers(bool value) { twoLayers_ = value; }

  // The specimen whose random-incidence absorption is predicted (standard: 3.6 m × 3.6 m).
  SpecimenSize Specimen() const { return specimen_; }
  void SetSpecimen(const SpecimenSize& value) { specimen_ = value; }

  bool ShowAlphaNormal() const { return showAlphaNormal_; }
  void SetShowAlphaNormal(bool value) { showAlphaNormal_ = value; }
  // The reference spectrum, by band index 0 to 27 (NaN: the band has no value), and whether
  // it is shown.
  bool ShowReference() const { return showReference_; }
  void SetShowReference(bool value) { showReference_ = value; }
  double Reference(int band) const { return reference_[band]; }
  void SetReference(int band, double value) { reference_[band] = value; }
  const spectrum& ReferenceSpectrum() const { return reference_; }

 private:
  TAbsorberModel propagationModel_ = TAbsorberModel::amAllardChampoux;
  TAbsorber absorber_ = TAbsorber::taPlain;
  TModelParameters layers_[2];
  TLightWall lightWall_;
  TFacingParameter facing_;
  LayerStack stack_;  // its own backing is never set: the construction's applies
  bool onLightWall_ = false;
  bool twoLayers_ = false;
  SpecimenSize specimen_;
  bool showAlphaNormal_ = false;
  bool showReference_ = false;
  spectrum reference_;
};

}  // namespace orvik
