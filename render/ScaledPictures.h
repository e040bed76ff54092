#pragma once
// The pictures resized for the device, once per picture and size. The program resizes every
// picture the windows will draw on its worker thread while the splash window shows, but for
// those resized only when a screen shows them (ShownPictures); a size nobody foresaw is resized
// when first drawn, and counted.
//
// A picture drawn larger than its own size is made from its twice-size version where the
// program has one, otherwise from the picture itself. The twice-size versions are used while
// preparing and then let go; a size resized when drawn comes from the picture itself.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <tuple>
#include <vector>

#include "render/ScreenScale.h"
#include "render/ShownPictures.h"
#include "toolkit/Image.h"

namespace render {

class ScaledPictures {
 public:
  using Lookup = ShownPictures::Lookup;
  // A picture slot drawn at a size in design pixels, or filling a panel of that size inside
  // `insideLines` bevels; keyed: its lower-left colour left out. `whenShown`: resized only once
  // a screen shows it or is about to.
  struct Use {
    std::string_view slot;
    int width, height;
    bool keyed = false;
    int insideLines = 0;
    bool whenShown = false;
  };

  explicit ScaledPictures(ScreenScale scale) : scale_(scale), shown_(scale) {}

  const ScreenScale& scale() const { return scale_; }
  // Resizes the pictures of `uses` for the device, but for those resized when shown. `pictures`
  // also gives the twice-size versions, under the slot name followed by "@2x".
  void prepare(const Lookup& pictures, const std::vector<Use>& uses);
  ShownPictures& shown() { return shown_; }
  // Between these two, a size not resized yet waits for the preparation rather than resizing
  // the picture a second time on the drawing thread.
  void preparationStarts();
  void preparationEnds();
  // Whether a preparation started and has ended.
  bool prepared() const;
  // `image` at device size width x height: frames whole, or for a layered animation the first
  // frame whole and every later one as the device rectangle it changes. The picture itself when
  // it already has that size, is not keyed and no twice-size version is used.
  tk::ImageRef at(const tk::ImageRef& image, int width, int height, bool keyed);
  // How many resizings happened outside prepare().
  std::size_t resizedWhenDrawn() const;

  // A layered animation resized from another picture than the one the window shows (its
  // twice-size version) changes, frame by frame, only where `design` changes.
  static tk::ImageRef resized(const tk::Image& source, int width, int height, bool keyed,
                              const tk::Image* design = nullptr);

 private:
  tk::ImageRef resize(const tk::ImageRef& image, const tk::ImageRef& source, int width, int height, bool keyed,
                      bool drawing);

  ScreenScale scale_;
  mutable std::mutex mutex_;
  std::condition_variable prepared_;
  bool preparing_ = false;
  bool ended_ = false;  // a preparation ran to its end
  using Key = std::tuple<const tk::Image*, int, int, bool>;
  std::map<Key, tk::ImageRef> resized_;
  std::vector<tk::ImageRef> sources_;  // kept, so no key outlives its picture
  std::size_t resizedWhenDrawn_ = 0;
  ShownPictures shown_;
};

// The pictures of the game's two windows at the sizes they are drawn.
std::vector<ScaledPictures::Use> windowPictureUses();
ScaledPictures::Use splashPictureUse();

}  // namespace render
