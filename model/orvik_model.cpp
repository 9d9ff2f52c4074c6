// The construction model's defaults.
#include "orvik_model.h"

namespace orvik {

TOrvikModel::TOrvikModel() {
  fSamples[0].Init(0.05, 7000);
  fSamples[1].Init(0.03, 10000);
  fLightWall.Init();
  fFacing.init();
}

}  // namespace orvik
