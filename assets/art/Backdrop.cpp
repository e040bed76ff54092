/*
 * Builds a shader that colours each pixel by its distance from a chosen point, then varies the
 * brightness with coarse and fine noise.
 */
#include "assets/art/Backdrop.h"

#include <algorithm>
#include <cmath>

#include "assets/art/ValueNoise.h"

namespace art {

Shader nightBackdrop(Vec glowCentre, float reach, int scale) {
  const float s = static_cast<float>(scale);
  // Captures by copy, because the shader outlives this call's variables.
  return [=](int x, int y) {
    const float d = std::min(1.f, length(Vec{x + 0.5f, y + 0.5f} - glowCentre) / reach);
    const Rgb inner{58, 40, 104}, middle{26, 22, 60}, outer{8, 8, 20};
    Rgb c = d < 0.5f ? mix(inner, middle, d * 2) : mix(middle, outer, (d - 0.5f) * 2);
    const float haze = fractalNoise(x / (140.f * s), y / (140.f * s), 3, 5) - 0.5f;
    const float grain = valueNoise(x / (1.5f * s), y / (1.5f * s), 9) - 0.5f;
    return c * (1 + haze * 0.25f + grain * 0.06f);
  };
}

}  // namespace art
