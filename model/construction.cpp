// The construction of a new job.
#include "construction.h"

#include <limits>

namespace orvik {

Construction::Construction() {
  layers_[0].Init(0.05, 7000);
  layers_[1].Init(0.03, 10000);
  lightWall_.Init();
  facing_.init();
  reference_.fill(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace orvik
