// A part of a construction edited in place by a test: the editor holds a copy, changed
// through its reference, and stores it back in the construction when it goes out of scope.
#pragma once

#include <functional>

#include "model/construction.h"

namespace orvik::testing {

template <typename Part>
class PartEditor {
 public:
  using Store = std::function<void(Construction&, const Part&)>;
  PartEditor(Construction& model, const Part& part, Store store)
      : model_(model), part_(part), store_(std::move(store)) {}
  ~PartEditor() { store_(model_, part_); }
  PartEditor(const PartEditor&) = delete;
  PartEditor& operator=(const PartEditor&) = delete;
  Part& operator*() { return part_; }

 private:
  Construction& model_;
  Part part_;
  Store store_;
};

inline PartEditor<TFacingParameter> EditFacing(Construction& m) {
  return {m, m.Facing(), [](Construction& c, const TFacingParameter& f) { c.SetFacing(f); }};
}
inline PartEditor<TModelParameters> EditLayer(Construction& m, int index) {
  return {m, m.Layer(index),
          [index](Construction& c, const TModelParameters& p) { c.SetLayer(index, p); }};
}
inline PartEditor<TLightWall> EditLightWall(Construction& m) {
  return {m, m.LightWall(), [](Construction& c, const TLightWall& w) { c.SetLightWall(w); }};
}

}  // namespace orvik::testing
