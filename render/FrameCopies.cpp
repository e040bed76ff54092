#include "render/FrameCopies.h"

#include <algorithm>
#include <optional>

#include "render/DeviceRects.h"
#include "render/PixelBlend.h"
#include "toolkit/ControlVisitor.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Label.h"
#include "toolkit/Occlusion.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"

namespace render {
namespace {

// What painting a control puts on the screen, told by its kind; the kinds that are not visited
// (buttons, radio groups) paint nothing.
struct Look final : tk::ControlVisitor {
  bool paintsNothing = true;
  std::optional<tk::Color> ground;  // a panel's colour, where its client area shows nothing else

  void visit(const tk::Panel& p) override {
    paintsNothing = false;
    if (p.caption().empty()) ground = p.color();
  }
  void visit(const tk::Picture& p) override { paintsNothing = !p.image() || p.image()->frames.empty(); }
  void visit(const tk::Label& l) override { paintsNothing = l.transparent() && l.caption().empty(); }
  void visit(const tk::EditField&) override { paintsNothing = false; }
  void visit(const tk::ListBox&) override { paintsNothing = false; }
};

Look lookOf(const tk::Control& c) {
  Look look;
  c.accept(look);
  return look;
}

// A control of the chain from the window down to the picture, with where it is painted.
struct Placed {
  const tk::Control* control;
  tk::Point origin;       // its parent's design point in the window
  tk::Rect parentClient;  // its parent's client area on the device
  tk::Rect place;
};

std::vector<Placed> chainTo(const ScreenScale& scale, const tk::Form& form, const tk::Control& c, tk::Point size) {
  std::vector<const tk::Control*> up;
  const tk::Control* k = &c;
  for (; k && k != &form; k = k->parent()) up.push_back(k);
  if (k != &form) return {};
  std::vector<Placed> chain;
  tk::Point origin{0, 0};
  tk::Rect client{0, 0, size.x, size.y};
  for (auto it = up.rbegin(); it != up.rend(); ++it) {
    const tk::Rect place = devicePlace(scale, **it, origin, client, {0, 0});
    chain.push_back({*it, origin, client, place});
    origin = {origin.x + (*it)->left(), origin.y + (*it)->top()};
    client = deviceClient(scale, **it, place);
  }
  return chain;
}

// The rectangles holding the pixels put: a run grows the rectangle whose rows it continues and
// which it overlaps across, so that what is sent is little more than what changed; the
// rectangles that then overlap merge, and past a handful the two that merge at least cost merge,
// as each is a request of its own to the screen.
class Touched {
 public:
  void add(const tk::Rect& run) {
    for (auto it = rects_.rbegin(); it != rects_.rend(); ++it)
      if (run.y >= it->y && run.y <= it->bottom() && run.x <= it->right() + kSlack && run.right() + kSlack >= it->x) {
        *it = it->unite(run);
        return;
      }
    rects_.push_back(run);
    if (rects_.size() > kKept) mergeDown(kMost);
  }
  void appendTo(std::vector<tk::Rect>& out) {
    mergeDown(kMost);
    out.insert(out.end(), rects_.begin(), rects_.end());
  }

 private:
  static constexpr int kSlack = 8;  // pixels between runs that one rectangle takes in
  static constexpr std::size_t kMost = 8, kKept = 64;

  static std::int64_t area(const tk::Rect& r) { return std::int64_t{r.w} * r.h; }
  void mergeDown(std::size_t most) {
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < rects_.size() && !merged; ++i)
        for (std::size_t j = i + 1; j < rects_.size() && !merged; ++j)
          if (!rects_[i].intersect(rects_[j]).empty()) merged = mergePair(i, j);
    }
    while (rects_.size() > most) {
      std::size_t bi = 0, bj = 1;
      std::int64_t least = -1;
      for (std::size_t i = 0; i < rects_.size(); ++i)
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
          const std::int64_t cost = area(rects_[i].unite(rects_[j])) - area(rects_[i]) - area(rects_[j]);
          if (least < 0 || cost < least) least = cost, bi = i, bj = j;
        }
      mergePair(bi, bj);
    }
  }
  bool mergePair(std::size_t i, std::size_t j) {
    rects_[i] = rects_[i].unite(rects_[j]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
    return true;
  }

  std::vector<tk::Rect> rects_;
};

// Where the picture at the end of `chain` shows: its place within its ancestors', less the opaque
// controls painted after it. Nothing where a control painted after it shows through or something
// other than its parent's plain colour lies beneath it.
struct Seen {
  std::vector<tk::Rect> parts;
  std::uint32_t ground = 0;
};

std::optional<Seen> seenOf(const ScreenScale& scale, const tk::Form& form, const std::vector<Placed>& chain,
                           const tk::Rect& window) {
  const Placed& picture = chain.back();
  tk::Rect inside = window;
  for (const Placed& p : chain) inside = inside.intersect(p.place);
  Seen seen{{}, 0};
  if (!inside.empty()) seen.parts.push_back(inside);
  const tk::Control* parent = picture.control->parent();
  const std::optional<tk::Color> ground =
      parent == &form ? std::optional<tk::Color>(form.color()) : lookOf(*parent).ground;
  if (!ground || picture.place.intersect(picture.parentClient) != picture.place) return std::nullopt;
  seen.ground = 0xff000000u | (std::uint32_t{ground->r} << 16) | (std::uint32_t{ground->g} << 8) | ground->b;
  bool ok = true;
  for (std::size_t level = 0; level < chain.size() && ok; ++level) {
    const Placed& node = chain[level];
    const tk::Control& owner = level == 0 ? static_cast<const tk::Control&>(form) : *chain[level - 1].control;
    bool after = false;
    owner.forEachInPaintOrder([&](const tk::Control& sibling) {
      if (&sibling == node.control) {
        after = true;
        return;
      }
      if (!ok || !sibling.visible() || seen.parts.empty()) return;
      const bool beneath = !after;
      if (beneath && level + 1 < chain.size()) return;  // beneath an ancestor, which is painted over it
      const tk::Rect place = devicePlace(scale, sibling, node.origin, node.parentClient, {0, 0});
      if (!tk::meets(seen.parts, place)) return;
      const Look look = lookOf(sibling);
      if (!beneath && sibling.opaque())
        tk::cutAway(seen.parts, place);
      else if (!look.paintsNothing || !sibling.children().empty())
        ok = false;
    });
  }
  // The focus ring lies above all its control's parent holds.
  if (const tk::Control* ring = form.focusRing(); ring && ring->isShown())
    if (tk::meets(seen.parts, toDevice(scale, tk::focusring::area(ring->windowRect())))) ok = false;
  if (!ok) return std::nullopt;
  return seen;
}

// Puts `length` pixels of the picture from (x, y) in its own pixels over the ground, where seen.
void putRun(const BitmapView& window, const Seen& seen, tk::Point at, const std::uint32_t* pixels, int x, int y,
            int length, Touched& touched) {
  const tk::Rect run{at.x + x, at.y + y, length, 1};
  for (const tk::Rect& seenPart : seen.parts) {
    const tk::Rect part = run.intersect(seenPart);
    if (part.empty()) continue;
    rowOverColour(pixels + (part.x - run.x), seen.ground, window.row(part.y) + part.x, part.w);
    touched.add(part);
  }
}

// A whole frame: each part where it is seen at once.
void putWhole(const BitmapView& window, const Seen& seen, tk::Point at, const tk::Image& shown, std::size_t frame,
              Touched& touched) {
  const std::uint32_t* pixels = shown.frames[frame].pixels.data();
  const tk::Rect whole{at.x, at.y, shown.width, shown.height};
  for (const tk::Rect& seenPart : seen.parts) {
    const tk::Rect part = whole.intersect(seenPart);
    if (part.empty()) continue;
    for (int y = part.y; y < part.bottom(); ++y)
      rowOverColour(pixels + static_cast<std::size_t>(y - at.y) * shown.width + (part.x - at.x), seen.ground,
                    window.row(y) + part.x, part.w);
    touched.add(part);
  }
}

void putSpans(const BitmapView& window, const Seen& seen, tk::Point at, const tk::Frame& frame, Touched& touched) {
  const std::uint32_t* pixels = frame.pixels.data();
  for (const tk::Span& run : frame.spans) {
    putRun(window, seen, at, pixels, run.x, run.y, run.length, touched);
    pixels += run.length;
  }
}

}  // namespace

bool copyFrames(Painter& painter, const tk::Form& form, const tk::Form::FrameChange& change, const BitmapView& window,
                std::vector<tk::Rect>& sent) {
  const tk::Picture& picture = *change.picture;
  if (!picture.isShown()) return false;
  const tk::ImageRef shown = painter.shownImage(picture);
  if (!shown || !shown->animated() || change.to >= shown->frames.size()) return false;
  const ScreenScale& scale = painter.scale();
  const std::vector<Placed> chain = chainTo(scale, form, picture, {window.width, window.height});
  if (chain.empty()) return false;
  const tk::Rect place = chain.back().place;
  // The painter draws a resized picture at its place, clipped to it; at the design scale it
  // stretches one whose size differs, which is no copy.
  if (shown->width < place.w || shown->height < place.h) return false;
  if (scale.identity() && picture.stretch() && (shown->width != place.w || shown->height != place.h)) return false;
  const std::optional<Seen> seen = seenOf(scale, form, chain, window.bounds());
  if (!seen) return false;
  Touched touched;
  const tk::Point at{place.x, place.y};
  if (!shown->layered) {
    putWhole(window, *seen, at, *shown, change.to, touched);
  } else {
    // From the frame shown on, each frame's changes in turn; a loop that starts over starts from
    // the whole first frame.
    std::size_t k = change.from + 1;
    if (change.to <= change.from || change.from >= shown->frames.size()) {
      putWhole(window, *seen, at, *shown, 0, touched);
      k = 1;
    }
    for (; k <= change.to; ++k) putSpans(window, *seen, at, shown->frames[k], touched);
  }
  touched.appendTo(sent);
  return true;
}

}  // namespace render
