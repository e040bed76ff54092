// The least a program can spend on a schedule of wake-ups: it only wakes, sends a picture update
// of a given size through shared memory the way SDL does (put, then wait for the server), and,
// if asked, runs a thread that wakes once per sound buffer as an audio device's does. What the
// game spends on its title screen beyond this figure is its own drawing and bookkeeping.
// Usage: zandrevo_wakeup_floor WAKEUPS_PER_S UPDATES_PER_S PIXELS_PER_UPDATE AUDIO(0|1)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSoundBufferSeconds = 1024.0 / 44100.0;  // the game's device buffer

struct Options {
  double wakeUps, updates;
  long pixels;
  bool audio;
};

Options readOptions(int argc, char** argv) {
  if (argc != 5) throw std::runtime_error("usage: zandrevo_wakeup_floor WAKEUPS_PER_S UPDATES_PER_S PIXELS AUDIO");
  Options o{std::atof(argv[1]), std::atof(argv[2]), std::atol(argv[3]), std::atoi(argv[4]) != 0};
  if (o.wakeUps <= 0 || o.updates < 0 || o.updates > o.wakeUps || o.pixels < 1)
    throw std::runtime_error("the rates must be positive, at most one update per wake-up, pixels at least 1");
  return o;
}

// Mixes a buffer of silence once per buffer time, at absolute times as a device thread would.
[[noreturn]] void soundThread() {
  std::array<short, 2048> buffer{};
  auto next = Clock::now();
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kSoundBufferSeconds));
  for (unsigned n = 0;; ++n) {
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<short>(buffer[i] / 2 + (n & 1));
    next += period;
    std::this_thread::sleep_until(next);
  }
}

struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};

class SharedPicture {
 public:
  SharedPicture(Display* d, int width, int height) : display_(d) {
    const int screen = DefaultScreen(d);
    image_ = XShmCreateImage(d, DefaultVisual(d, screen), DefaultDepth(d, screen), ZPixmap, nullptr, &segment_, width,
                             height);
    if (!image_) throw std::runtime_error("the X server offers no shared-memory pictures");
    segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600);
    if (segment_.shmid < 0) throw std::runtime_error("cannot make a shared-memory segment");
    void* at = shmat(segment_.shmid, nullptr, 0);
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (at == reinterpret_cast<void*>(-1)) throw std::runtime_error("cannot attach the shared-memory segment");
    segment_.shmaddr = image_->data = static_cast<char*>(at);
    segment_.readOnly = False;
    if (!XShmAttach(d, &segment_)) throw std::runtime_error("the X server cannot attach the segment");
    XSync(d, False);
  }
  ~SharedPicture() {
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
    XDestroyImage(image_);
  }
  SharedPicture(const SharedPicture&) = delete;
  SharedPicture& operator=(const SharedPicture&) = delete;

  XImage* image() const { return image_; }
  std::size_t bytes() const { return static_cast<std::size_t>(image_->bytes_per_line) * image_->height; }

 private:
  Display* display_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
};

void run(const Options& o) {
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) throw std::runtime_error("cannot open the X display");
  Display* d = display.get();
  const int screen = DefaultScreen(d);
  const Window window =
      XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen), 0, 0, 0);
  XMapWindow(d, window);
  const GC gc = XCreateGC(d, window, 0, nullptr);
  const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(o.pixels)))));
  const int width = std::min(side, DisplayWidth(d, screen));
  const int height = static_cast<int>(std::min<long>(DisplayHeight(d, screen), (o.pixels + width - 1) / width));
  SharedPicture picture(d, width, height);
  if (o.audio) std::thread(soundThread).detach();

  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / o.wakeUps));
  auto next = Clock::now() + period;
  double owed = 0;  // updates due, spread evenly over the wake-ups
  pollfd connection{ConnectionNumber(d), POLLIN, 0};
  for (unsigned n = 0;; ++n) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
    connection.revents = 0;
    if (poll(&connection, 1, static_cast<int>(std::max<long long>(0, wait))) < 0) continue;
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
    }
    if (Clock::now() < next) continue;
    next += period;
    owed += o.updates / o.wakeUps;
    if (owed < 1) continue;
    owed -= 1;
    std::memset(picture.image()->data, static_cast<int>(n & 0xff), picture.bytes());
    XShmPutImage(d, window, gc, picture.image(), 0, 0, 0, 0, static_cast<unsigned>(width),
                 static_cast<unsigned>(height), False);
    XSync(d, False);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    run(readOptions(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zandrevo_wakeup_floor: %s\n", e.what());
    return 1;
  }
}
