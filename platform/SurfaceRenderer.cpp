#include "platform/SurfaceRenderer.h"

#include <algorithm>

#include "toolkit/EditField.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"

namespace plat {
namespace {

SDL_Rect sdl(const tk::Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

void SurfaceRenderer::draw(const tk::Form& form, SDL_Surface* target, const tk::Rect& area) {
  target_ = target;
  form_ = &form;
  tk::Rect clip = area.intersect({0, 0, target->w, target->h});
  if (clip.empty()) return;
  SDL_Rect c = sdl(clip);
  SDL_SetClipRect(target_, &c);
  fill(clip, form.color);
  for (const tk::Control* child : form.paintOrder()) drawControl(*child, {0, 0}, clip);
  SDL_SetClipRect(target_, nullptr);
}

void SurfaceRenderer::drawControl(const tk::Control& c, tk::Point origin, const tk::Rect& clip) {
  if (!c.visible()) return;
  const tk::Rect r = c.bounds().translated(origin.x, origin.y);
  const tk::Rect visible = r.intersect(clip);
  if (visible.empty()) return;
  SDL_Rect sc = sdl(visible);
  SDL_SetClipRect(target_, &sc);
  if (auto* p = dynamic_cast<const tk::Panel*>(&c))
    drawPanel(*p, r);
  else if (auto* pic = dynamic_cast<const tk::Picture*>(&c))
    drawPicture(*pic, r);
  else if (auto* l = dynamic_cast<const tk::Label*>(&c))
    drawLabel(*l, r);
  else if (auto* e = dynamic_cast<const tk::EditField*>(&c))
    drawEditField(*e, r);
  else if (auto* lb = dynamic_cast<const tk::ListBox*>(&c))
    drawListBox(*lb, r);
  for (const tk::Control* child : c.paintOrder()) drawControl(*child, {r.x, r.y}, visible);
  SDL_SetClipRect(target_, &sc);
}

void SurfaceRenderer::fill(const tk::Rect& r, tk::Color c) {
  SDL_Rect sr = sdl(r);
  SDL_FillRect(target_, &sr, SDL_MapRGB(target_->format, c.r, c.g, c.b));
}

void SurfaceRenderer::bevel(const tk::Rect& r, tk::Color topLeft, tk::Color bottomRight) {
  fill({r.x, r.y, r.w, 1}, topLeft);
  fill({r.x, r.y, 1, r.h}, topLeft);
  fill({r.x, r.bottom() - 1, r.w, 1}, bottomRight);
  fill({r.right() - 1, r.y, 1, r.h}, bottomRight);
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
    edge = edge.inset(1);
  }
  if (!p.caption().empty()) {
    tk::Point size = fonts_.measure(p.font(), p.caption());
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
  SDL_Surface* s = pixelSurface(p.pixels(), image->width, image->height, p.transparent() && !image->animated());
  if (!s) return;
  SDL_Rect dst{r.x, r.y, image->width, image->height};
  if (p.stretch()) {
    dst = sdl(r);
    if (dst.w == image->width && dst.h == image->height)
      SDL_BlitSurface(s, nullptr, target_, &dst);
    else
      SDL_BlitScaled(s, nullptr, target_, &dst);
  } else {
    SDL_BlitSurface(s, nullptr, target_, &dst);
  }
}

void SurfaceRenderer::drawLabel(const tk::Label& l, const tk::Rect& r) {
  if (!l.transparent()) fill(r, l.color());
  int x = r.x;
  if (l.alignment() == tk::Align::Center) x += (r.w - fonts_.measure(l.font(), l.caption()).x) / 2;
  text(l.font(), l.caption(), {x, r.y});
}

void SurfaceRenderer::drawEditField(const tk::EditField& e, const tk::Rect& r) {
  fill(r, e.enabled() ? e.color : tk::colors::buttonFace);
  bevel(r, tk::colors::buttonShadow, tk::colors::buttonHighlight);
  bevel(r.inset(1), tk::Color{64, 64, 64}, tk::colors::buttonFace);
  tk::Font f = e.font;
  if (!e.enabled()) f.color = tk::colors::buttonShadow;
  drawEditFieldText(e, f, r);
}

// The text and the caret, scrolled as the field says and kept inside its bevels.
void SurfaceRenderer::drawEditFieldText(const tk::EditField& e, const tk::Font& f, const tk::Rect& r) {
  SDL_Rect outer;
  SDL_GetClipRect(target_, &outer);
  const tk::Rect inner = e.textArea().translated(r.x, r.y).intersect({outer.x, outer.y, outer.w, outer.h});
  if (inner.empty()) return;
  const SDL_Rect clip = sdl(inner);
  SDL_SetClipRect(target_, &clip);
  const tk::Point size = fonts_.measure(f, e.text());
  const int textX = r.x + tk::EditField::textInset - e.scrollOffset();
  const int textY = r.y + (r.h - size.y) / 2;
  text(f, e.text(), {textX, textY});
  if (form_ && form_->focus() == &e && e.enabled()) {
    const int caretX = textX + fonts_.measure(f, e.text().substr(0, e.caret())).x;
    fill({caretX, textY, 1, size.y}, f.color);
  }
  SDL_SetClipRect(target_, &outer);
}

void SurfaceRenderer::drawListBox(const tk::ListBox& l, const tk::Rect& r) {
  fill(r, l.color);
  if (l.border) bevel(r, tk::colors::buttonShadow, tk::colors::buttonHighlight);
  int y = r.y + (l.border ? 2 : 0);
  for (const std::string& item : l.items()) {
    text(l.font, item, {r.x + 2, y});
    y += l.itemHeight;
  }
}

}  // namespace plat
