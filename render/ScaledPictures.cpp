#include "render/ScaledPictures.h"

#include <algorithm>
#include <string>

#include "render/PictureScaler.h"
#include "view/PictureSlots.h"

namespace render {
namespace {

// The device rectangle a layered frame's source rectangle reaches once resized, with a margin.
// The filter reaches into neighbouring pixels: 2 device pixels more than a source pixel covers.
int filterReach(const tk::Image& source, int width, int height) {
  return 2 + std::max(width / std::max(1, source.width), height / std::max(1, source.height));
}
tk::Rect reach(const tk::Rect& area, const tk::Image& source, int width, int height, int margin) {
  const auto scaled = [](int v, int to, int from, bool up) {
    const long long n = static_cast<long long>(v) * to;
    return static_cast<int>(up ? (n + from - 1) / from : n / from);
  };
  tk::Rect r{scaled(area.x, width, source.width, false) - margin, scaled(area.y, height, source.height, false) - margin,
             0, 0};
  r.w = scaled(area.right(), width, source.width, true) + margin - r.x;
  r.h = scaled(area.bottom(), height, source.height, true) + margin - r.y;
  return r.intersect({0, 0, width, height});
}

// A later frame of a resized layered animation: the device pixels it changes on `shown`, the
// frames before it painted in turn, kept as runs; `shown` is brought up to this frame.
// `bound`, where given, limits what the frame may change: the reach of the same frame of the
// design-size picture, whose changed areas are what the window redraws.
tk::Frame layeredFrame(const std::vector<std::uint32_t>& canvas, const tk::Image& source, const tk::Frame& frame,
                       int width, std::vector<std::uint32_t>& shown, const tk::Rect* bound) {
  const int height = static_cast<int>(shown.size() / static_cast<std::size_t>(width));
  tk::Rect patch = reach(frame.area, source, width, height, filterReach(source, width, height));
  if (bound) patch = patch.intersect(*bound);
  const std::vector<std::uint32_t> now =
      scalePixels({canvas.data(), source.width, source.height}, width, height, patch);
  tk::Frame out({}, frame.delayMs, patch);
  for (int y = patch.y; y < patch.bottom(); ++y) {
    const std::uint32_t* row = now.data() + static_cast<std::size_t>(y - patch.y) * patch.w;
    std::uint32_t* was = shown.data() + static_cast<std::size_t>(y) * width + patch.x;
    for (int x = 0; x < patch.w;) {
      if (row[x] == was[x]) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < patch.w && row[x] != was[x]) ++x;
      out.spans.push_back({patch.x + begin, y, x - begin});
      out.pixels.insert(out.pixels.end(), row + begin, row + x);
      std::copy(row + begin, row + x, was + begin);
    }
  }
  return out;
}

}  // namespace

tk::ImageRef ScaledPictures::resized(const tk::Image& source, int width, int height, bool keyed,
                                     const tk::Image* design) {
  auto out = std::make_shared<tk::Image>();
  out->width = width;
  out->height = height;
  out->layered = source.layered;
  out->opaque = source.opaque && !keyed;  // averaging opaque pixels gives opaque ones
  if (source.frames.empty()) return out;
  if (!source.layered) {
    for (const tk::Frame& f : source.frames)
      out->frames.emplace_back(scalePixels({f.pixels.data(), source.width, source.height, keyed}, width, height),
                               f.delayMs);
    return out;
  }
  // A layered animation: the frames painted in turn on a canvas, as the picture plays them.
  std::vector<std::uint32_t> canvas = source.frames[0].pixels;
  canvas.resize(static_cast<std::size_t>(source.width) * source.height, 0u);
  out->frames.emplace_back(scalePixels({canvas.data(), source.width, source.height}, width, height),
                           source.frames[0].delayMs);
  std::vector<std::uint32_t> shown = out->frames[0].pixels;
  for (std::size_t k = 1; k < source.frames.size(); ++k) {
    const tk::Frame& f = source.frames[k];
    const std::uint32_t* src = f.pixels.data();
    for (const tk::Span& run : f.spans) {
      std::copy_n(src, run.length, canvas.data() + static_cast<std::size_t>(run.y) * source.width + run.x);
      src += run.length;
    }
    const bool bounded = design && design->layered && design->frames.size() == source.frames.size();
    // The window redraws a changed design area grown by more than where its edges may round.
    const tk::Rect bound = bounded ? reach(design->frames[k].area, *design, width, height, 0) : tk::Rect{};
    out->frames.push_back(layeredFrame(canvas, source, f, width, shown, bounded ? &bound : nullptr));
  }
  return out;
}

tk::ImageRef ScaledPictures::resize(const tk::ImageRef& image, const tk::ImageRef& source, int width, int height,
                                    bool keyed, bool drawing) {
  const Key key{image.get(), width, height, keyed};
  {
    std::lock_guard lock(mutex_);
    if (auto it = resized_.find(key); it != resized_.end()) return it->second;
  }
  // Resized without the lock, so drawing is not held up by the pictures still being prepared.
  // A twice-size animation used as it is still has its frames' changes bounded by the picture's.
  const bool asItIs =
      !keyed && source->width == width && source->height == height && (source == image || !source->layered);
  tk::ImageRef out = asItIs ? source : resized(*source, width, height, keyed, source == image ? nullptr : image.get());
  std::lock_guard lock(mutex_);
  const auto [it, added] = resized_.emplace(key, out);
  if (added) {
    sources_.push_back(image);
    if (drawing) ++resizedWhenDrawn_;
  }
  return it->second;
}

void ScaledPictures::prepare(const Lookup& pictures, const std::vector<Use>& uses) {
  for (const Use& use : uses) {
    if (use.whenShown && !use.keyed) {
      if (const tk::ImageRef image = pictures(use.slot)) shown_.add(image, use.slot, pictures);
      continue;
    }
    // At the design scale the painter draws a picture from its own pixels, but for a keyed one's
    // copy with the key left out.
    if (scale_.identity() && !use.keyed) continue;
    const tk::ImageRef image = pictures(use.slot);
    if (!image) continue;
    const int width = scale_.identity() ? image->width : scale_.deviceLengthInside(use.width, use.insideLines);
    const int height = scale_.identity() ? image->height : scale_.deviceLengthInside(use.height, use.insideLines);
    if (!use.keyed && width == image->width && height == image->height) continue;
    // The twice-size version only where the picture is drawn larger than its own size.
    tk::ImageRef source = image;
    if (width > image->width || height > image->height)
      if (tk::ImageRef twice = pictures(std::string(use.slot) + "@2x")) source = twice;
    resize(image, source, width, height, use.keyed, false);
  }
}

void ScaledPictures::preparationStarts() {
  std::lock_guard lock(mutex_);
  preparing_ = true;
}

void ScaledPictures::preparationEnds() {
  {
    std::lock_guard lock(mutex_);
    preparing_ = false;
    ended_ = true;
  }
  prepared_.notify_all();
}

bool ScaledPictures::prepared() const {
  std::lock_guard lock(mutex_);
  return ended_;
}

tk::ImageRef ScaledPictures::at(const tk::ImageRef& image, int width, int height, bool keyed) {
  // Nothing is prepared for a picture shown as it is: it need not wait for the preparation.
  if (!keyed && width == image->width && height == image->height) return image;
  const auto shown = [&] { return !keyed && shown_.has(image.get()); };
  if (shown()) return shown_.at(image, width, height);
  {
    std::unique_lock lock(mutex_);
    const Key key{image.get(), width, height, keyed};
    auto it = resized_.find(key);
    if (it == resized_.end() && preparing_) {
      prepared_.wait(lock, [this] { return !preparing_; });
      it = resized_.find(key);
    }
    if (it != resized_.end()) return it->second;
  }
  if (shown()) return shown_.at(image, width, height);  // taken as one while the preparation ran
  return resize(image, image, width, height, keyed, true);
}

std::size_t ScaledPictures::resizedWhenDrawn() const {
  std::lock_guard lock(mutex_);
  return resizedWhenDrawn_;
}

std::vector<ScaledPictures::Use> windowPictureUses() {
  // A card at play is 200 x 120; a turned one shows its face inside two bevels.
  constexpr int cardWidth = 200, cardHeight = 120, turnedBevels = 2;
  std::vector<ScaledPictures::Use> uses;
  for (const view::PictureSlot& s : view::mainWindowPictureSlots) {
    const bool noise = s.name == "Imagenoise";  // stretched into the title picture's frame
    uses.push_back({s.name, noise ? cardWidth : s.width, noise ? cardHeight : s.height, s.name == "Imagemenu"});
  }
  static const std::vector<std::string> faces = [] {
    std::vector<std::string> names;
    for (int n = 1; n <= 50; ++n) names.push_back("Rb" + std::to_string(n));
    return names;
  }();
  // The faces: on the title picture and on a turned card, resized when shown.
  for (const std::string& face : faces) {
    uses.push_back({face, view::faceWidth, view::faceHeight, false, 0, true});
    uses.push_back({face, cardWidth, cardHeight, false, turnedBevels, true});
  }
  uses.push_back(splashPictureUse());
  return uses;
}

ScaledPictures::Use splashPictureUse() {
  return {view::splashPictureSlot.name, view::splashPictureSlot.width, view::splashPictureSlot.height};
}

}  // namespace render
