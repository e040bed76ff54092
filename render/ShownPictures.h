#pragma once
// Pictures resized for the device only once a screen shows them or is about to (the card faces):
// those a window names as coming are resized on a worker thread once the frame drawn after the
// naming has gone to the screen, and kept while they are named; one drawn unnamed (the title
// picture's face) is kept until another is. Everything else is given back. A picture drawn
// before its resized version is ready is drawn meanwhile from its twice-size version (or
// itself) stretched to its place, made first, and redrawn once the version arrives. Without a
// worker, a picture is resized when first drawn.
//
// The worker waits for the frame because it slows it down: resizing beside the board's first
// frame, a click on Start at 1920 x 1080 took 7.9 ms (median of 19 runs on a busy machine, up to
// 17.5), against 4.6 ms (of 7) when the worker waits.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "render/ScreenScale.h"
#include "toolkit/ComingPictures.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

namespace render {

class ShownPictures {
 public:
  using Lookup = std::function<tk::ImageRef(std::string_view slot)>;

  explicit ShownPictures(ScreenScale scale) : scale_(scale) {}

  // Takes `image`, the picture of `slot`, as one resized when shown; `pictures` gives the
  // twice-size versions, under the slot name followed by "@2x".
  void add(const tk::ImageRef& image, std::string_view slot, const Lookup& pictures);
  bool has(const tk::Image* image) const;
  // `image` at device size width x height: its resized version, or while that is being made, a
  // stand-in of another size to be stretched.
  tk::ImageRef at(const tk::ImageRef& image, int width, int height);
  // The pictures a window is about to show, in place of those it named before.
  void expect(const tk::ComingPictures& coming);
  // The frame drawn after a naming has gone to the screen: the worker may make what was named.
  void frameSent();

  // The worker's side: from attach() on, pictures not ready when drawn or named are left to the
  // worker, which runs serve() until stop() is called, from another thread.
  void attach();
  void serve();
  void stop();
  // Called on the worker's thread whenever a resized picture has arrived.
  void onArrival(std::function<void()> f);
  // The pictures whose resized versions arrived since the last call: to be redrawn.
  std::vector<const tk::Image*> takeArrived();

 private:
  using Key = std::tuple<const tk::Image*, int, int>;
  struct Slot {
    tk::ImageRef image;
    std::string name;
  };
  // What resizing one picture takes, copied out so that it runs without the lock.
  struct Job {
    Key key;
    Slot slot;
    Lookup pictures;
  };
  bool wanted(const Key& key) const;
  void drawnUnnamed(const Key& key);
  void dropUnwanted();
  void queue(const Key& key, bool first);
  Job jobFor(const Key& key) const;
  static bool grows(const Key& key);
  static tk::ImageRef source(const Job& job);
  static tk::ImageRef resize(const Job& job);

  const ScreenScale scale_;
  Lookup pictures_;
  mutable std::mutex mutex_;
  std::condition_variable work_;
  std::map<const tk::Image*, Slot> slots_;
  std::map<Key, tk::ImageRef> ready_;
  std::set<Key> named_;
  std::optional<Key> lastUnnamed_;
  std::deque<Key> queue_;
  std::deque<Key> named_queue_;  // named, waiting for the frame to be sent
  std::set<Key> pending_;        // in either queue, or being resized
  std::map<Key, tk::ImageRef> standIns_;
  std::set<Key> failed_;  // the worker could not make them: drawing resizes them and says why
  bool attached_ = false;
  bool stopping_ = false;
  std::vector<const tk::Image*> arrived_;
  std::function<void()> onArrival_;
};

// Marks for redrawing every shown picture of `form` that shows one of `images` (sorted), as
// takeArrived() gives them.
void redrawShowing(tk::Form& form, const std::vector<const tk::Image*>& images);

}  // namespace render
