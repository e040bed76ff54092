#include "render/PixelBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {
namespace {

// Red and blue at once, then green, each by alpha / 256, as SDL's C blitter does.
std::uint32_t blended(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t alpha = s >> 24;
  std::uint32_t rb = d & 0xff00ff;
  rb = (rb + (((s & 0xff00ff) - rb) * alpha >> 8)) & 0xff00ff;
  std::uint32_t g = d & 0xff00;
  g = (g + (((s & 0xff00) - g) * alpha >> 8)) & 0xff00;
  const std::uint32_t a = alpha + ((d >> 24) * (alpha ^ 0xff) >> 8);
  return rb | g | (a << 24);
}

constexpr std::uint32_t kAlpha = 0xff000000;

// What eight pixels at `p` are: all opaque, all clear, or mixed.
enum class Eight { Opaque, Clear, Mixed };

#if defined(__SSE2__)
Eight eightAt(const std::uint32_t* p) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kAlpha));
  const __m128i all = _mm_and_si128(_mm_and_si128(a, b), alpha);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(all, alpha)) == 0xffff) return Eight::Opaque;
  const __m128i any = _mm_and_si128(_mm_or_si128(a, b), alpha);
  return _mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xffff ? Eight::Clear : Eight::Mixed;
}
#else
Eight eightAt(const std::uint32_t* p) {
  std::uint32_t all = kAlpha, any = 0;
  for (int k = 0; k < 8; ++k) {
    all &= p[k];
    any |= p[k];
  }
  if ((all & kAlpha) == kAlpha) return Eight::Opaque;
  return (any & kAlpha) == 0 ? Eight::Clear : Eight::Mixed;
}
#endif

}  // namespace

std::uint32_t pixelOver(std::uint32_t picture, std::uint32_t target) {
  const std::uint32_t alpha = picture >> 24;
  if (alpha == 0xff) return picture;
  return alpha == 0 ? target : blended(picture, target);
}

namespace {

// `n` picture pixels over what `under(k)` gives for pixel k, into the target, eight at a time
// where all are opaque (copied) or all clear (what lies under, unless that is the target itself).
template <bool underIsTarget, class Under>
void rowOverWhat(const std::uint32_t* picture, std::uint32_t* target, int n, Under under) {
  int x = 0;
  while (x + 8 <= n) {
    switch (eightAt(picture + x)) {
      case Eight::Opaque: {
        // A run of opaque groups is copied whole: the library copies long runs faster.
        int end = x + 8;
        while (end + 8 <= n && eightAt(picture + end) == Eight::Opaque) end += 8;
        std::memcpy(target + x, picture + x, static_cast<std::size_t>(end - x) * 4);
        x = end;
        continue;
      }
      case Eight::Clear:
        if constexpr (!underIsTarget)
          for (int k = x; k < x + 8; ++k) target[k] = under(k);
        break;
      case Eight::Mixed:
        for (int k = x; k < x + 8; ++k) target[k] = pixelOver(picture[k], under(k));
        break;
    }
    x += 8;
  }
  for (; x < n; ++x) target[x] = pixelOver(picture[x], under(x));
}

}  // namespace

void rowOver(const std::uint32_t* picture, std::uint32_t* target, int n) {
  rowOverWhat<true>(picture, target, n, [target](int k) { return target[k]; });
}

void rowOverColour(const std::uint32_t* picture, std::uint32_t colour, std::uint32_t* target, int n) {
  rowOverWhat<false>(picture, target, n, [colour](int) { return colour; });
}

}  // namespace render
