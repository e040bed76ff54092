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

#if defined(__SSE2__)
// x * m modulo 2^32 in each lane, for m < 2^16 held in both halves of its lane: the low half's
// product plus the high half's, shifted, is the 32-bit product with its wrap-around.
__m128i timesSmall(__m128i x, __m128i m) {
  return _mm_add_epi32(_mm_mullo_epi16(x, m), _mm_slli_epi32(_mm_mulhi_epu16(x, m), 16));
}

// pixelOver for four pixels at once, bit for bit.
__m128i fourOver(__m128i s, __m128i d) {
  const __m128i alpha = _mm_srli_epi32(s, 24);
  const __m128i alphaBoth = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
  const __m128i rbMask = _mm_set1_epi32(0xff00ff), gMask = _mm_set1_epi32(0xff00), ff = _mm_set1_epi32(0xff);
  __m128i rb = _mm_and_si128(d, rbMask);
  rb = _mm_add_epi32(rb, _mm_srli_epi32(timesSmall(_mm_sub_epi32(_mm_and_si128(s, rbMask), rb), alphaBoth), 8));
  __m128i g = _mm_and_si128(d, gMask);
  g = _mm_add_epi32(g, _mm_srli_epi32(timesSmall(_mm_sub_epi32(_mm_and_si128(s, gMask), g), alphaBoth), 8));
  // Both factors are below 256, so their 16-bit product is exact.
  const __m128i a =
      _mm_add_epi32(alpha, _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(d, 24), _mm_xor_si128(alpha, ff)), 8));
  const __m128i mixed =
      _mm_or_si128(_mm_or_si128(_mm_and_si128(rb, rbMask), _mm_and_si128(g, gMask)), _mm_slli_epi32(a, 24));
  const __m128i opaque = _mm_cmpeq_epi32(alpha, ff), clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
  const __m128i kept = _mm_or_si128(_mm_and_si128(opaque, s), _mm_and_si128(clear, d));
  return _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(opaque, clear), mixed));
}

__m128i fourAt(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
#endif

// What lies under a row's pixels: the target's own, or one colour.
struct UnderTarget {
  const std::uint32_t* row;
  std::uint32_t at(int k) const { return row[k]; }
#if defined(__SSE2__)
  __m128i four(int k) const { return fourAt(row + k); }
#endif
};

struct UnderColour {
  std::uint32_t colour;
  std::uint32_t at(int) const { return colour; }
#if defined(__SSE2__)
  __m128i four(int) const { return _mm_set1_epi32(static_cast<int>(colour)); }
#endif
};

}  // namespace

std::uint32_t pixelOver(std::uint32_t picture, std::uint32_t target) {
  const std::uint32_t alpha = picture >> 24;
  if (alpha == 0xff) return picture;
  return alpha == 0 ? target : blended(picture, target);
}

namespace {

// `n` picture pixels over what `under.at(k)` gives for pixel k, into the target, eight at a time
// where all are opaque (copied) or all clear (what lies under, unless that is the target itself);
// mixed groups are blended four pixels at a time where SSE2 is there.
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
          for (int k = x; k < x + 8; ++k) target[k] = under.at(k);
        break;
      case Eight::Mixed:
#if defined(__SSE2__)
        for (int k = x; k < x + 8; k += 4)
          _mm_storeu_si128(reinterpret_cast<__m128i*>(target + k), fourOver(fourAt(picture + k), under.four(k)));
#else
        for (int k = x; k < x + 8; ++k) target[k] = pixelOver(picture[k], under.at(k));
#endif
        break;
    }
    x += 8;
  }
  for (; x < n; ++x) target[x] = pixelOver(picture[x], under.at(x));
}

}  // namespace

void rowOver(const std::uint32_t* picture, std::uint32_t* target, int n) {
  rowOverWhat<true>(picture, target, n, UnderTarget{target});
}

void rowOverColour(const std::uint32_t* picture, std::uint32_t colour, std::uint32_t* target, int n) {
  rowOverWhat<false>(picture, target, n, UnderColour{colour});
}

}  // namespace render
