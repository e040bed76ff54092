#include "platform/SurfaceRenderer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/DeviceRects.h"
#include "platform/PixelBlend.h"
#include "toolkit/EditField.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"

namespace plat {
namespace {

SDL_Rect sdl(const tk::Rect& r) { return {r.x, r.y, r.w, r.h}; }

bool sameScale(const ScreenScale& a, const ScreenScale& b) {
  return a.numerator() == b.numerator() && a.denominator() == b.denominator();
}

}  // namespace

SurfaceRenderer::SurfaceRenderer(FontBook& fonts, ScaledPictures& pictures)
    : fonts_(fonts), pictures_(pictures), scale_(fonts.scale()) {
  if (!sameScale(fonts.scale(), pictures.scale()))
    throw std::logic_error("the fonts and the pictures are scaled differently");
}

SurfaceRenderer::SurfaceRenderer(FontBook& fonts)
    : fonts_(fonts),
      ownPictures_(std::make_unique<ScaledPictures>(fonts.scale())),
      pictures_(*ownPictures_),
      scale_(fonts.scale()) {}

tk::Rect SurfaceRenderer::deviceArea(const tk::Rect& logical) const {
  if (scale_.identity()) return logical;
  // Resized pictures blend neighbouring pixels, so a change reaches a little beyond its edges;
  // one pixel more covers where a picture's own scale and the window's round apart.
  return grown(toDevice(scale_, logical), scale_.deviceLength(1) + 1);
}

void SurfaceRenderer::draw(const tk::Form& form, SDL_Surface* target, const tk::Rect& area) {
  const tk::Rect whole{0, 0, target->w, target->h};
  drawInto(form, target, area.intersect(whole), whole, {0, 0});
}

void SurfaceRenderer::drawPart(const tk::Form& form, tk::Point windowSize, const tk::Rect& area, SDL_Surface* target) {
  const tk::Rect part = area.intersect({0, 0, windowSize.x, windowSize.y});
  if (part.w > target->w || part.h > target->h) throw std::logic_error("the part is larger than its surface");
  drawInto(form, target, {0, 0, part.w, part.h}, {-part.x, -part.y, windowSize.x, windowSize.y}, {part.x, part.y});
}

// `clip` and `whole` (the window) are in the target's pixels; the window's device point `offset`
// is the target's top-left corner.
void SurfaceRenderer::drawInto(const tk::Form& form, SDL_Surface* target, const tk::Rect& clip, const tk::Rect& whole,
                               tk::Point offset) {
  if (clip.empty()) return;
  target_ = target;
  form_ = &form;
  offset_ = offset;
  SDL_Rect c = sdl(clip);
  SDL_SetClipRect(target_, &c);
  // What lies beneath the topmost opaque control that covers the whole area is not painted.
  cover_ = nullptr;
  form.forEachInPaintOrder([&](const tk::Control& child) { findCover(child, {0, 0}, whole, clip); });
  painting_ = cover_ == nullptr;
  if (painting_) fill(clip, form.color());
  form.forEachInPaintOrder([&](const tk::Control& child) { drawControl(child, {0, 0}, whole, clip); });
  SDL_SetClipRect(target_, nullptr);
}

// Where a control is drawn (device pixels): a control that fills its parent fills the parent's
// client area as drawn, bevels included.
tk::Rect SurfaceRenderer::placeOf(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient) const {
  if (c.fillsParent()) return parentClient;
  return toDevice(scale_, c.bounds().translated(origin.x, origin.y)).translated(-offset_.x, -offset_.y);
}

tk::Rect SurfaceRenderer::clientOf(const tk::Control& c, const tk::Rect& place) const {
  if (auto* p = dynamic_cast<const tk::Panel*>(&c)) return place.inset(p->bevelWidth() * scale_.lineWidth());
  return place;
}

// Finds, in painting order, the last opaque control that paints every pixel of `area`.
void SurfaceRenderer::findCover(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient,
                                const tk::Rect& area) {
  if (!c.visible()) return;
  const tk::Rect r = placeOf(c, origin, parentClient);
  if (r.intersect(area) != area) return;  // neither it nor its children paint all of the area
  if (c.opaque()) cover_ = &c;
  const tk::Point at{origin.x + c.left(), origin.y + c.top()};
  const tk::Rect client = clientOf(c, r);
  c.forEachInPaintOrder([&](const tk::Control& child) { findCover(child, at, client, area); });
}

void SurfaceRenderer::drawControl(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient,
                                  const tk::Rect& clip) {
  if (!c.visible()) return;
  const tk::Rect logical = c.bounds().translated(origin.x, origin.y);
  const tk::Rect r = placeOf(c, origin, parentClient);
  const tk::Rect visible = r.intersect(clip);
  if (visible.empty()) return;
  SDL_Rect sc = sdl(visible);
  SDL_SetClipRect(target_, &sc);
  const tk::Rect client = clientOf(c, r);
  if (&c == cover_) painting_ = true;
  if (painting_) paintControl(c, r, logical.y);
  c.forEachInPaintOrder([&](const tk::Control& child) { drawControl(child, {logical.x, logical.y}, client, visible); });
  SDL_SetClipRect(target_, &sc);
}

void SurfaceRenderer::paintControl(const tk::Control& c, const tk::Rect& r, int logicalTop) {
  if (auto* p = dynamic_cast<const tk::Panel*>(&c)) {
    drawPanel(*p, r);
  } else if (auto* pic = dynamic_cast<const tk::Picture*>(&c)) {
    drawPicture(*pic, r);
  } else if (auto* l = dynamic_cast<const tk::Label*>(&c)) {
    drawLabel(*l, r);
  } else if (auto* e = dynamic_cast<const tk::EditField*>(&c)) {
    drawEditField(*e, r);
  } else if (auto* lb = dynamic_cast<const tk::ListBox*>(&c)) {
    drawListBox(*lb, r, logicalTop);
  }
}

// SDL's fill writes past the cache (non-temporal stores), so the picture drawn over a filled area
// next reads it back from memory; a plain fill of the rows keeps it at hand.
void SurfaceRenderer::fill(const tk::Rect& r, tk::Color c) {
  const Uint32 colour = SDL_MapRGB(target_->format, c.r, c.g, c.b);
  if (target_->format->BytesPerPixel != 4 || SDL_MUSTLOCK(target_)) {
    SDL_Rect sr = sdl(r);
    SDL_FillRect(target_, &sr, colour);
    return;
  }
  SDL_Rect clip;
  SDL_GetClipRect(target_, &clip);
  const tk::Rect part = r.intersect({clip.x, clip.y, clip.w, clip.h});
  if (part.empty()) return;
  // One row of the colour, copied to every row: the library's copy moves far more per step than
  // a loop storing one pixel at a time.
  if (fillRow_.size() < static_cast<std::size_t>(part.w) || fillColour_ != colour) {
    fillRow_.assign(std::max<std::size_t>(fillRow_.size(), part.w), colour);
    fillColour_ = colour;
  }
  auto* bytes = static_cast<std::uint8_t*>(target_->pixels) + static_cast<std::size_t>(part.y) * target_->pitch;
  for (int y = 0; y < part.h; ++y, bytes += target_->pitch)
    std::memcpy(reinterpret_cast<Uint32*>(bytes) + part.x, fillRow_.data(), static_cast<std::size_t>(part.w) * 4);
}

void SurfaceRenderer::bevel(const tk::Rect& r, tk::Color topLeft, tk::Color bottomRight) {
  const int t = scale_.lineWidth();
  fill({r.x, r.y, r.w, t}, topLeft);
  fill({r.x, r.y, t, r.h}, topLeft);
  fill({r.x, r.bottom() - t, r.w, t}, bottomRight);
  fill({r.right() - t, r.y, t, r.h}, bottomRight);
}

void SurfaceRenderer::text(const tk::Font& font, const std::string& s, tk::Point at) {
  SDL_Surface* t = fonts_.text(font, s);
  if (!t) return;
  SDL_Rect dst{at.x, at.y, t->w, t->h};
  SDL_BlitSurface(t, nullptr, target_, &dst);
}

void SurfaceRenderer::drawPanel(const tk::Panel& p, const tk::Rect& r) {
  fill(r, p.color());
  tk::Rect edge = r;
  for (tk::Bevel b : {p.outerBevel(), p.innerBevel()}) {
    if (b == tk::Bevel::None) continue;
    const bool raised = b == tk::Bevel::Raised;
    bevel(edge, raised ? tk::colors::buttonHighlight : tk::colors::buttonShadow,
          raised ? tk::colors::buttonShadow : tk::colors::buttonHighlight);
    edge = edge.inset(scale_.lineWidth());
  }
  if (!p.caption().empty()) {
    tk::Point size = fonts_.deviceMeasure(p.font(), p.caption());
    text(p.font(), p.caption(), {r.x + (r.w - size.x) / 2, r.y + (r.h - size.y) / 2});
  }
}

SDL_Surface* SurfaceRenderer::pixelSurface(const std::uint32_t* pixels, int width, int height, bool keyed) {
  const auto key = std::make_tuple(pixels, width, height, keyed);
  if (auto it = surfaces_.find(key); it != surfaces_.end()) return it->second.get();
  auto* data = const_cast<std::uint32_t*>(pixels);  // the surface only reads them
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  const bool seeThrough = std::any_of(pixels, pixels + count, [](std::uint32_t px) { return (px >> 24) != 0xff; });
  SDL_SetSurfaceBlendMode(s, seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (keyed && height > 0) SDL_SetColorKey(s, SDL_TRUE, pixels[static_cast<std::size_t>(height - 1) * width]);
  return surfaces_.emplace(key, SurfacePtr(s)).first->second.get();
}

void SurfaceRenderer::drawPicture(const tk::Picture& p, const tk::Rect& r) {
  const tk::ImageRef& image = p.image();
  if (!image || image->frames.empty()) return;
  const bool keyed = p.transparent() && !image->animated();
  if (!scale_.identity()) {
    // The picture's own size, its control's, or the client area of the panel it fills.
    int width = scale_.deviceLength(p.stretch() ? p.width() : image->width);
    int height = scale_.deviceLength(p.stretch() ? p.height() : image->height);
    if (auto* panel = dynamic_cast<const tk::Panel*>(p.parent()); panel && p.stretch() && p.fillsParent()) {
      width = scale_.deviceLengthInside(panel->width(), panel->bevelWidth());
      height = scale_.deviceLengthInside(panel->height(), panel->bevelWidth());
    }
    tk::ImageRef shown = pictures_.at(image, width, height, keyed);
    if (shown != image) return drawScaledPicture(p, r, shown);
  }
  const bool ownSize = !p.stretch() || (r.w == image->width && r.h == image->height);
  if (ownSize && !keyed && blendPixels(p.pixels(), image->width, image->height, {r.x, r.y})) return;
  SDL_Surface* s = pixelSurface(p.pixels(), image->width, image->height, keyed);
  if (!s) return;
  SDL_Rect dst{r.x, r.y, image->width, image->height};
  if (p.stretch()) {
    dst = sdl(r);
    if (dst.w == image->width && dst.h == image->height)
      SDL_BlitSurface(s, nullptr, target_, &dst);
    else
      drawStretched(s, p.pixels(), image->width, image->height, r);
  } else {
    SDL_BlitSurface(s, nullptr, target_, &dst);
  }
}

// A picture stretched by nearest pixel centres. Each pixel of the target depends only on where it
// lies in `to`, not on the clip, so redrawing part of a picture gives the pixels a whole redraw
// gives (SDL's scaled blit samples from the clipped edge instead). The sampled part is blitted as
// the picture itself would be: same blending, same colour key.
void SurfaceRenderer::drawStretched(SDL_Surface* picture, const std::uint32_t* pixels, int width, int height,
                                    const tk::Rect& to) {
  SDL_Rect clip;
  SDL_GetClipRect(target_, &clip);
  const tk::Rect part = to.intersect({clip.x, clip.y, clip.w, clip.h});
  if (part.empty() || width <= 0 || height <= 0) return;
  stretched_.resize(static_cast<std::size_t>(part.w) * part.h);
  columns_.resize(static_cast<std::size_t>(part.w));
  for (int x = 0; x < part.w; ++x)
    columns_[x] = static_cast<int>((2 * std::int64_t{part.x + x - to.x} + 1) * width / (2 * std::int64_t{to.w}));
  for (int y = 0; y < part.h; ++y) {
    const std::int64_t sy = (2 * std::int64_t{part.y + y - to.y} + 1) * height / (2 * std::int64_t{to.h});
    const std::uint32_t* row = pixels + sy * width;
    std::uint32_t* out = stretched_.data() + static_cast<std::size_t>(y) * part.w;
    for (int x = 0; x < part.w; ++x) out[x] = row[columns_[x]];
  }
  SurfacePtr s(
      SDL_CreateRGBSurfaceWithFormatFrom(stretched_.data(), part.w, part.h, 32, part.w * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(picture, &mode);
  SDL_SetSurfaceBlendMode(s.get(), mode);
  Uint32 key = 0;
  if (SDL_GetColorKey(picture, &key) == 0) SDL_SetColorKey(s.get(), SDL_TRUE, key);
  SDL_Rect at{part.x, part.y, part.w, part.h};
  SDL_BlitSurface(s.get(), nullptr, target_, &at);
}

// A resized picture is made for the largest device size its control can take; where the edges
// leave the control a pixel narrower, the clip drops the last column or row.
void SurfaceRenderer::drawScaledPicture(const tk::Picture& p, const tk::Rect& r, const tk::ImageRef& shown) {
  if (shown->frames.empty()) return;
  const std::size_t frame = std::min(p.frame(), shown->frames.size() - 1);
  const std::uint32_t* pixels = shown->layered ? layeredPixels(p, *shown, frame) : shown->frames[frame].pixels.data();
  if (blendPixels(pixels, shown->width, shown->height, {r.x, r.y})) return;
  SDL_Surface* s = pixelSurface(pixels, shown->width, shown->height, false);
  if (!s) return;
  SDL_Rect dst{r.x, r.y, shown->width, shown->height};
  SDL_BlitSurface(s, nullptr, target_, &dst);
}

// Puts a picture's pixels (ARGB) with their top-left corner at `at`, within the clip.
// Returns false, drawing nothing, where the target does not hold its pixels as the picture does.
bool SurfaceRenderer::blendPixels(const std::uint32_t* pixels, int width, int height, tk::Point at) {
  const Uint32 format = target_->format->format;
  if ((format != SDL_PIXELFORMAT_XRGB8888 && format != SDL_PIXELFORMAT_ARGB8888) || SDL_MUSTLOCK(target_)) return false;
  SDL_Rect clip;
  SDL_GetClipRect(target_, &clip);
  const tk::Rect part = tk::Rect{at.x, at.y, width, height}.intersect({clip.x, clip.y, clip.w, clip.h});
  for (int y = part.y; y < part.bottom(); ++y) {
    const std::uint32_t* src = pixels + static_cast<std::size_t>(y - at.y) * width + (part.x - at.x);
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                 static_cast<std::size_t>(y) * target_->pitch) +
                part.x;
    rowOver(src, dst, part.w);
  }
  return true;
}

const std::uint32_t* SurfaceRenderer::layeredPixels(const tk::Picture& p, const tk::Image& shown, std::size_t frame) {
  Canvas& canvas = canvases_[{&p, &shown}];
  const std::size_t size = static_cast<std::size_t>(shown.width) * shown.height;
  if (canvas.pixels.size() != size || frame < canvas.frame) {
    canvas.pixels.resize(size, 0u);
    const auto& first = shown.frames[0].pixels;
    std::copy_n(first.begin(), std::min(first.size(), size), canvas.pixels.begin());
    canvas.frame = 0;
  }
  for (std::size_t k = canvas.frame + 1; k <= frame; ++k) {
    const std::uint32_t* src = shown.frames[k].pixels.data();
    for (const tk::Span& run : shown.frames[k].spans) {
      std::copy_n(src, run.length, canvas.pixels.data() + static_cast<std::size_t>(run.y) * shown.width + run.x);
      src += run.length;
    }
  }
  canvas.frame = frame;
  return canvas.pixels.data();
}

void SurfaceRenderer::drawLabel(const tk::Label& l, const tk::Rect& r) {
  if (!l.transparent()) fill(r, l.color());
  int x = r.x;
  if (l.alignment() == tk::Align::Center) x += (r.w - fonts_.deviceMeasure(l.font(), l.caption()).x) / 2;
  text(l.font(), l.caption(), {x, r.y});
}

void SurfaceRenderer::drawEditField(const tk::EditField& e, const tk::Rect& r) {
  const int line = scale_.lineWidth();
  fill(r, e.enabled() ? e.color() : tk::colors::buttonFace);
  bevel(r, tk::colors::buttonShadow, tk::colors::buttonHighlight);
  bevel(r.inset(line), tk::Color{64, 64, 64}, tk::colors::buttonFace);
  tk::Font f = e.font();
  if (!e.enabled()) f.color = tk::colors::buttonShadow;
  drawEditFieldText(e, f, r);
}

// The text and the caret, scrolled as the field says and kept inside its bevels.
void SurfaceRenderer::drawEditFieldText(const tk::EditField& e, const tk::Font& f, const tk::Rect& r) {
  const int line = scale_.lineWidth();
  SDL_Rect outer;
  SDL_GetClipRect(target_, &outer);
  const tk::Rect inner = r.inset(2 * line).intersect({outer.x, outer.y, outer.w, outer.h});
  if (inner.empty()) return;
  const SDL_Rect clip = sdl(inner);
  SDL_SetClipRect(target_, &clip);
  const tk::Point size = fonts_.deviceMeasure(f, e.text());
  const int textX = r.x + scale_.rounded(tk::EditField::textInset) - scale_.rounded(e.scrollOffset());
  const int textY = r.y + (r.h - size.y) / 2;
  text(f, e.text(), {textX, textY});
  if (form_ && form_->focus() == &e && e.enabled()) {
    const int caretX = textX + fonts_.deviceMeasure(f, e.text().substr(0, e.caret())).x;
    fill({caretX, textY, line, size.y}, f.color);
  }
  SDL_SetClipRect(target_, &outer);
}

void SurfaceRenderer::drawListBox(const tk::ListBox& l, const tk::Rect& r, int logicalTop) {
  fill(r, l.color());
  if (l.border()) bevel(r, tk::colors::buttonShadow, tk::colors::buttonHighlight);
  int top = logicalTop + (l.border() ? 2 : 0);
  for (const std::string& item : l.items()) {
    text(l.font(), item, {r.x + scale_.rounded(2), scale_.toDevice(top) - offset_.y});
    top += l.itemHeight();
  }
}

}  // namespace plat
