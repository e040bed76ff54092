#pragma once
// Smooth value noise and its fractal sum, for felt, wood grain and other organic textures.
#include <cstdint>

namespace art {

// Noise in [0, 1] that varies over about one unit.
float valueNoise(float x, float y, std::uint32_t seed);
// Sum of `octaves` layers of noise, each twice as fine and half as strong; in [0, 1].
float fractalNoise(float x, float y, int octaves, std::uint32_t seed);

}  // namespace art
