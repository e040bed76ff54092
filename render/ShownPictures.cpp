/*
 * Gives drawing its device-size pictures while a worker thread makes them, with the shared state
 * under one mutex that is released for the resizing itself. A size goes from at() or expect()
 * through queue(), waits in queue_ or, if only named, in named_queue_ until frameSent(), and is
 * taken by serve(), which puts the result in ready_ and the picture in arrived_. takeArrived() and
 * redrawShowing() then lead to a redraw, in which at() finds it ready. The private helpers that
 * use the shared state expect the mutex to be held.
 */
#include "render/ShownPictures.h"

#include <algorithm>
#include <exception>

#include "render/ScaledPictures.h"
#include "toolkit/Picture.h"

namespace render {

void ShownPictures::add(const tk::ImageRef& image, std::string_view slot, const Lookup& pictures) {
  std::lock_guard lock(mutex_);
  // The slot holds a reference to the image, so the bare pointers used as keys stay valid. An
  // image added again keeps its first slot.
  slots_.emplace(image.get(), Slot{image, std::string(slot)});
  pictures_ = pictures;
}

bool ShownPictures::has(const tk::Image* image) const {
  std::lock_guard lock(mutex_);
  return slots_.contains(image);
}

bool ShownPictures::wanted(const Key& key) const { return named_.contains(key) || lastUnnamed_ == key; }

// A picture drawn that no window named: it stays while it is the last one drawn so.
void ShownPictures::drawnUnnamed(const Key& key) {
  if (named_.contains(key) || lastUnnamed_ == key) return;
  lastUnnamed_ = key;
  dropUnwanted();
}

void ShownPictures::dropUnwanted() {
  std::erase_if(ready_, [this](const auto& entry) { return !wanted(entry.first); });
  const auto unwanted = [this](const Key& key) {
    if (wanted(key)) return false;
    // Unless its pending mark goes too, queue() would take a key named again later for one under
    // way, and it would not be made. A key being resized is in neither queue and keeps its mark;
    // serve() decides about it when done.
    pending_.erase(key);
    standIns_.erase(key);
    return true;
  };
  std::erase_if(queue_, unwanted);
  std::erase_if(named_queue_, unwanted);
}

// A picture seen now goes to the worker first, also one named and waiting; a named one waits.
void ShownPictures::queue(const Key& key, bool seen) {
  if (!pending_.insert(key).second) {
    if (!seen) return;
    if (auto it = std::find(named_queue_.begin(), named_queue_.end(), key); it != named_queue_.end())
      named_queue_.erase(it);
    else if (it = std::find(queue_.begin(), queue_.end(), key); it != queue_.end())
      queue_.erase(it);
    else
      return;  // being resized
  }
  if (!seen) {
    // The worker is not woken: it does not look at this queue until frameSent() moves it over.
    named_queue_.push_back(key);
    return;
  }
  queue_.push_front(key);
  work_.notify_one();
}

void ShownPictures::frameSent() {
  std::lock_guard lock(mutex_);
  if (named_queue_.empty()) return;
  // Appended, so that pictures already seen stay ahead of those only named.
  queue_.insert(queue_.end(), named_queue_.begin(), named_queue_.end());
  named_queue_.clear();
  work_.notify_one();
}

// Made larger than the picture, a resized picture comes from its twice-size version where there is one.
bool ShownPictures::grows(const Key& key) {
  const tk::Image& image = *std::get<0>(key);
  return std::get<1>(key) > image.width || std::get<2>(key) > image.height;
}

tk::ImageRef ShownPictures::source(const Job& job) {
  if (grows(job.key))
    if (tk::ImageRef twice = job.pictures(job.slot.name + "@2x")) return twice;
  return job.slot.image;
}

tk::ImageRef ShownPictures::resize(const Job& job) {
  return ScaledPictures::resized(*source(job), std::get<1>(job.key), std::get<2>(job.key), false);
}

ShownPictures::Job ShownPictures::jobFor(const Key& key) const { return {key, slots_.at(std::get<0>(key)), pictures_}; }

tk::ImageRef ShownPictures::at(const tk::ImageRef& image, int width, int height) {
  const Key key{image.get(), width, height};
  std::unique_lock lock(mutex_);
  drawnUnnamed(key);
  if (auto it = ready_.find(key); it != ready_.end()) return it->second;
  // Copied under the lock, since slots_ and pictures_ may change once it is released. The picture
  // must have been added before, or the lookup throws.
  const Job job = jobFor(key);
  if (!attached_ || failed_.contains(key)) {
    // Resized here, without the lock: the worker goes on meanwhile.
    lock.unlock();
    tk::ImageRef out = resize(job);
    lock.lock();
    // While the lock was released, other pictures may have been named or drawn; the caller still
    // gets its result, but it is kept only if still wanted.
    if (wanted(key)) ready_.emplace(key, out);
    return out;
  }
  queue(key, true);
  if (auto it = standIns_.find(key); it != standIns_.end()) return it->second;
  lock.unlock();
  tk::ImageRef stand = source(job);
  lock.lock();
  if (pending_.contains(key)) standIns_.emplace(key, stand);
  return stand;
}

void ShownPictures::expect(const tk::ComingPictures& coming) {
  std::lock_guard lock(mutex_);
  named_.clear();
  std::vector<Key> keys;
  // At the design scale a picture is drawn from its own pixels: there is nothing to make.
  if (!scale_.identity())
    for (const tk::ComingPicture& c : coming)
      if (c.image && slots_.contains(c.image.get()))
        keys.push_back({c.image.get(), scale_.deviceLengthInside(c.width, c.insideLines),
                        scale_.deviceLengthInside(c.height, c.insideLines)});
  named_.insert(keys.begin(), keys.end());
  // Done after the new names are in, so that sizes named both before and now keep their finished
  // pictures and their places in the queues.
  dropUnwanted();
  if (!attached_) return;
  for (const Key& key : keys)
    if (!ready_.contains(key) && !failed_.contains(key)) queue(key, false);
}

void ShownPictures::attach() {
  std::lock_guard lock(mutex_);
  attached_ = true;
}

void ShownPictures::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
}

void ShownPictures::serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping comes before any work still queued.
    if (stopping_) break;
    const Key key = queue_.front();
    queue_.pop_front();
    const Job job = jobFor(key);
    tk::ImageRef out;
    lock.unlock();
    try {
      out = resize(job);
    } catch (const std::exception&) {
      out = nullptr;  // drawn, it is resized there and the error shows
    }
    lock.lock();
    pending_.erase(key);
    standIns_.erase(key);
    if (!out) failed_.insert(key);
    // No longer wanted by the time it was made: dropped without word. A failure does go on to be
    // announced, so that the redraw reaches at(), which then resizes it itself.
    if (out && !wanted(key)) continue;
    if (out) ready_.emplace(key, out);
    arrived_.push_back(std::get<0>(key));
    if (onArrival_) {
      // Copied and called without the lock, so that the callback may call takeArrived() or other
      // methods here without a deadlock.
      const std::function<void()> tell = onArrival_;
      lock.unlock();
      tell();
      lock.lock();
    }
  }
  // From here on at() resizes pictures itself instead of queueing them for a worker that has gone.
  attached_ = false;
}

void ShownPictures::onArrival(std::function<void()> f) {
  std::lock_guard lock(mutex_);
  onArrival_ = std::move(f);
}

std::vector<const tk::Image*> ShownPictures::takeArrived() {
  std::lock_guard lock(mutex_);
  std::vector<const tk::Image*> out;
  out.swap(arrived_);
  // Sorted for the binary search in redrawIn(); a picture that arrived in two sizes is listed
  // once.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

namespace {
void redrawIn(tk::Control& c, const std::vector<const tk::Image*>& images) {
  // A hidden control ends the walk for its children as well.
  if (!c.visible()) return;
  if (const auto* p = dynamic_cast<const tk::Picture*>(&c);
      p && std::binary_search(images.begin(), images.end(), p->image().get()))
    c.invalidate();
  for (const auto& child : c.children()) redrawIn(*child, images);
}
}  // namespace

void redrawShowing(tk::Form& form, const std::vector<const tk::Image*>& images) {
  if (!images.empty()) redrawIn(form, images);
}

}  // namespace render
