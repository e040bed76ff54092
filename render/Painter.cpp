#include "render/Painter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "render/CoveredParts.h"
#include "render/DeviceRects.h"
#include "render/PixelBlend.h"
#include "toolkit/EditField.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"

namespace render {
namespace {

bool sameScale(const ScreenScale& a, const ScreenScale& b) {
  return a.numerator() == b.numerator() && a.denominator() == b.denominator();
}

constexpr std::uint32_t opaque(tk::Color c) {
  return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

Painter::Painter(const ScaledText& text, ScaledPictures& pictures)
    : text_(text), pictures_(pictures), scale_(text.scale()) {
  if (!sameScale(text.scale(), pictures.scale()))
    throw std::logic_error("the text and the pictures are scaled differently");
}

Painter::Painter(const ScaledText& text)
    : text_(text),
      ownPictures_(std::make_unique<ScaledPictures>(text.scale())),
      pictures_(*ownPictures_),
      scale_(text.scale()) {}

void Painter::paint(const tk::Form& form, const BitmapView& window, const tk::Rect& area) {
  paintCovered(form, {window, {0, 0}, {window.width, window.height}}, area.intersect(window.bounds()));
}

void Painter::paintCovered(const tk::Form& form, const WindowTarget& target, const tk::Rect& area) {
  for (const CoveredPart& part : coveredParts(scale_, form, target.windowSize, area))
    paint(form, target, part.area, part.cover);
}

void Painter::paint(const tk::Form& form, const WindowTarget& target, const tk::Rect& area, const tk::Control* cover) {
  const tk::Rect part = area.intersect({0, 0, target.windowSize.x, target.windowSize.y})
                            .translated(-target.origin.x, -target.origin.y)
                            .intersect(target.pixels.bounds());
  if (part.empty()) return;
  target_ = target.pixels;
  offset_ = target.origin;
  form_ = &form;
  cover_ = cover;
  clip_ = part;
  painting_ = cover_ == nullptr;
  if (painting_) fill(part, form.color());
  area_ = part;
  const tk::Rect whole{-offset_.x, -offset_.y, target.windowSize.x, target.windowSize.y};
  paintChildren(form, {0, 0}, whole, part);
}

void Painter::paintControl(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient, const tk::Rect& clip) {
  if (!c.visible()) return;
  const tk::Rect r = devicePlace(scale_, c, origin, parentClient, offset_);
  const tk::Rect visible = r.intersect(clip);
  // The focus ring may reach out of its parent's place into the area.
  if (visible.empty() && !(form_->focusRingWithin(c) && focusRingMeetsArea())) return;
  const tk::Point at{origin.x + c.left(), origin.y + c.top()};
  if (&c == cover_) painting_ = true;
  if (painting_) {
    clip_ = visible;
    place_ = r;
    logicalTop_ = at.y;
    c.accept(*this);
  }
  paintChildren(c, at, deviceClient(scale_, c, r), visible);
}

// The focus ring lies above everything its control's parent holds, so that a player sees all of
// it also around a card that others cover; what lies above the parent lies above the ring.
void Painter::paintChildren(const tk::Control& parent, tk::Point at, const tk::Rect& client, const tk::Rect& clip) {
  parent.forEachInPaintOrder([&](const tk::Control& child) { paintControl(child, at, client, clip); });
  const tk::Control* ring = form_->focusRing();
  if (ring && ring->parent() == &parent && ring->isShown()) paintFocusRing(*ring, at, client);
}

bool Painter::focusRingMeetsArea() const {
  const tk::Control* ring = form_->focusRing();
  if (!ring || !ring->isShown()) return false;
  const tk::Rect reach = toDevice(scale_, tk::focusring::area(ring->windowRect()));
  return !reach.translated(-offset_.x, -offset_.y).intersect(area_).empty();
}

// Stripes of one line width each around the control's place, outside it, cut only by the area
// being painted, not by the parent: a ring around a picture at the parent's edge stays whole.
void Painter::paintFocusRing(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient) {
  if (!painting_) return;
  const tk::Rect kept = clip_;
  clip_ = area_;
  const tk::Rect place = devicePlace(scale_, c, origin, parentClient, offset_);
  const int line = scale_.lineWidth();
  const int stripes = static_cast<int>(tk::focusring::stripes.size());
  for (int i = 0; i < stripes; ++i)
    bevel(place.inset(-(stripes - i) * line), tk::focusring::stripes[i], tk::focusring::stripes[i]);
  clip_ = kept;
}

// A plain fill of the rows keeps them in the cache for the picture drawn over them next: one row
// of the colour, copied to every row.
void Painter::fill(const tk::Rect& r, tk::Color c) {
  const tk::Rect part = r.intersect(clip_);
  if (part.empty()) return;
  const std::uint32_t colour = opaque(c);
  if (fillRow_.size() < static_cast<std::size_t>(part.w) || fillColour_ != colour) {
    fillRow_.assign(std::max<std::size_t>(fillRow_.size(), part.w), colour);
    fillColour_ = colour;
  }
  for (int y = part.y; y < part.bottom(); ++y)
    std::memcpy(target_.row(y) + part.x, fillRow_.data(), static_cast<std::size_t>(part.w) * 4);
}

void Painter::bevel(const tk::Rect& r, tk::Color topLeft, tk::Color bottomRight) {
  const int t = scale_.lineWidth();
  fill({r.x, r.y, r.w, t}, topLeft);
  fill({r.x, r.y, t, r.h}, topLeft);
  fill({r.x, r.bottom() - t, r.w, t}, bottomRight);
  fill({r.right() - t, r.y, t, r.h}, bottomRight);
}

void Painter::text(const tk::Font& font, const std::string& s, tk::Point at) {
  text_.draw(font, s, target_, at, clip_);
}

void Painter::visit(const tk::Panel& p) {
  const tk::Rect r = place_;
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
    const tk::Point size = text_.deviceMeasure(p.font(), p.caption());
    text(p.font(), p.caption(), {r.x + (r.w - size.x) / 2, r.y + (r.h - size.y) / 2});
  }
}

// The picture's pixels at the size they are shown: resized for the device, or at the design scale
// as they are (a keyed one with its lower-left colour left out). A picture whose resized version
// is not ready yet comes at another size, to be stretched to its area for the time being.
tk::ImageRef Painter::shownImage(const tk::Picture& p) {
  const tk::ImageRef& image = p.image();
  if (!image || image->frames.empty()) return nullptr;
  const bool keyed = p.transparent() && !image->animated();
  const tk::Point size = pictureSize(scale_, p, *image);
  // The pictures' lookup takes a lock: a picture asks it again only when what it shows changed,
  // or when what it was given is gone (a stand-in whose picture arrived, a face given back).
  Shown& known = shown_[&p];
  tk::ImageRef shown = known.shown.lock();
  if (!shown || known.image != image.get() || known.width != size.x || known.height != size.y || known.keyed != keyed) {
    shown = pictures_.at(image, size.x, size.y, keyed);
    known = {image.get(), size.x, size.y, keyed, shown};
  }
  return shown;
}

void Painter::visit(const tk::Picture& p) {
  const tk::ImageRef shown = shownImage(p);
  if (!shown) return;
  const std::uint32_t* pixels = shown == p.image() ? p.pixels() : shownPixels(p, *shown);
  if (!pixels) return;
  // A resized picture has its device size already: where the edges leave its place a pixel
  // narrower, the clip drops the last column or row.
  const tk::Rect to = pictureArea(scale_, p, *p.image(), place_);
  if (shown->width != to.w || shown->height != to.h)
    drawStretched(pixels, shown->width, shown->height, to, shown->opaque);
  else
    drawAsItIs(pixels, shown->width, shown->height, {to.x, to.y}, shown->opaque);
}

// The pixels a resized picture shows at the picture's frame.
const std::uint32_t* Painter::shownPixels(const tk::Picture& p, const tk::Image& shown) {
  if (shown.frames.empty()) return nullptr;
  const std::size_t frame = std::min(p.frame(), shown.frames.size() - 1);
  return shown.layered ? layeredPixels(p, shown, frame) : shown.frames[frame].pixels.data();
}

// Puts a picture's pixels with their top-left corner at `at`, within the clip; an opaque one's
// rows are copied as they are.
void Painter::drawAsItIs(const std::uint32_t* pixels, int width, int height, tk::Point at, bool opaque) {
  const tk::Rect part = tk::Rect{at.x, at.y, width, height}.intersect(clip_);
  for (int y = part.y; y < part.bottom(); ++y) {
    const std::uint32_t* from = pixels + static_cast<std::size_t>(y - at.y) * width + (part.x - at.x);
    if (opaque)
      std::memcpy(target_.row(y) + part.x, from, static_cast<std::size_t>(part.w) * 4);
    else
      rowOver(from, target_.row(y) + part.x, part.w);
  }
}

// A picture stretched by nearest pixel centres. Each pixel of the target depends only on where it
// lies in `to`, not on the clip, so redrawing part of a picture gives the pixels a whole redraw
// gives. The sampled part is then put as the picture itself would be.
void Painter::drawStretched(const std::uint32_t* pixels, int width, int height, const tk::Rect& to, bool opaque) {
  const tk::Rect part = to.intersect(clip_);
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
  drawAsItIs(stretched_.data(), part.w, part.h, {part.x, part.y}, opaque);
}

const std::uint32_t* Painter::layeredPixels(const tk::Picture& p, const tk::Image& shown, std::size_t frame) {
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

void Painter::visit(const tk::Label& l) {
  const tk::Rect r = place_;
  if (!l.transparent()) fill(r, l.color());
  int x = r.x;
  if (l.alignment() == tk::Align::Center) x += (r.w - text_.deviceMeasure(l.font(), l.caption()).x) / 2;
  text(l.font(), l.caption(), {x, r.y});
}

void Painter::visit(const tk::EditField& e) {
  const tk::Rect r = place_;
  const int line = scale_.lineWidth();
  fill(r, e.enabled() ? e.color() : tk::colors::buttonFace);
  bevel(r, tk::colors::buttonShadow, tk::colors::buttonHighlight);
  bevel(r.inset(line), tk::Color{64, 64, 64}, tk::colors::buttonFace);
  tk::Font f = e.font();
  if (!e.enabled()) f.color = tk::colors::buttonShadow;
  drawEditFieldText(e, f);
}

// The text and the caret, scrolled as the field says and kept inside its bevels.
void Painter::drawEditFieldText(const tk::EditField& e, const tk::Font& f) {
  const tk::Rect r = place_;
  const int line = scale_.lineWidth();
  const tk::Rect outer = clip_;
  clip_ = r.inset(2 * line).intersect(outer);
  if (clip_.empty()) {
    clip_ = outer;
    return;
  }
  const tk::Point size = text_.deviceMeasure(f, e.text());
  const int textX = r.x + scale_.rounded(tk::EditField::textInset) - scale_.rounded(e.scrollOffset());
  const int textY = r.y + (r.h - size.y) / 2;
  text(f, e.text(), {textX, textY});
  if (form_ && form_->focus() == &e && e.enabled()) {
    const int caretX = textX + text_.deviceMeasure(f, e.text().substr(0, e.caret())).x;
    fill({caretX, textY, line, size.y}, f.color);
  }
  clip_ = outer;
}

void Painter::visit(const tk::ListBox& l) {
  const tk::Rect r = place_;
  fill(r, l.color());
  if (l.border()) bevel(r, tk::colors::buttonShadow, tk::colors::buttonHighlight);
  int top = logicalTop_ + (l.border() ? 2 : 0);
  for (const std::string& item : l.items()) {
    text(l.font(), item, {r.x + scale_.rounded(2), scale_.toDevice(top) - offset_.y});
    top += l.itemHeight();
  }
}

}  // namespace render
