// Small builders of library inputs shared by the library's tests.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include <gtest/gtest.h>

#include "calc/layer_stack.h"
#include "calc/porous_models.h"

namespace orvik::testing {

// A porous layer with the Init values for everything but thickness and flow resistivity.
inline TModelParameters Layer(double thickness, double flowResistivity) {
  TModelParameters p;
  p.Init(thickness, flowResistivity);
  return p;
}

// A porous element of a stack, with the default JCA frame.
inline PorousLayer Porous(TAbsorberModel model, double thickness, double flowResistivity) {
  return {model, Layer(thickness, flowResistivity), {}};
}

// The light wall a new construction has.
inline TLightWall DefaultLightWall() {
  TLightWall wall;
  wall.Init();
  return wall;
}

// A stack of these elements, from the backing towards the room.
inline LayerStack Stack(std::optional<TLightWall> lightWall,
                        std::initializer_list<LayerElement> elements) {
  LayerStack stack;
  stack.lightWall = lightWall;
  for (const LayerElement& e : elements) EXPECT_TRUE(stack.Add(e));
  return stack;
}

// Whether two doubles are the same value to the last bit (NaNs of the same payload too).
inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <std::size_t N>
::testing::AssertionResult SameBits(const std::array<double, N>& a,
                                    const std::array<double, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!SameBits(a[i], b[i])) {
      return ::testing::AssertionFailure() << "index " << i << ": " << a[i] << " vs " << b[i];
    }
  }
  return ::testing::AssertionSuccess();
}

template <std::size_t N>
::testing::AssertionResult SameBits(const std::array<TComplex, N>& a,
                                    const std::array<TComplex, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!SameBits(a[i].Real, b[i].Real) || !SameBits(a[i].Imaginary, b[i].Imaginary)) {
      return ::testing::AssertionFailure()
             << "index " << i << ": (" << a[i].Real << ", " << a[i].Imaginary << ") vs ("
             << b[i].Real << ", " << b[i].Imaginary << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace orvik::testing
