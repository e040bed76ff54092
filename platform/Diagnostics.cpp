/*
 * Counts wake-ups, updates and pixels and prints them on standard error. An instance reads the
 * environment once, when built, and its recording methods return at once when that found nothing.
 * `drawingStarts` must come before `sent`, which measures the drawing time from it. The totals are
 * printed and reset from `wokeUp`, so a sleeping program prints no line.
 */
#include "platform/Diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace plat {

Diagnostics::Diagnostics() : enabled_(enabled()) {}

bool Diagnostics::enabled() {
  // A variable that is set but empty counts as off.
  const char* v = std::getenv("ZANDREVO_DIAGNOSTICS");
  return v && *v;
}

std::int64_t Diagnostics::nowNs(int clock) {
  timespec now{};
  if (clock_gettime(clock, &now) != 0) return 0;
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Diagnostics::summarise(std::int64_t now) {
  if (secondStart_ == 0) secondStart_ = now;
  if (now - secondStart_ < 1000000000LL) return;
  std::fprintf(stderr, "wakeups at %lld: %lld wake-ups, %lld updates, %lld pixels\n", static_cast<long long>(now),
               static_cast<long long>(wakeUps_), static_cast<long long>(updates_), static_cast<long long>(pixels_));
  secondStart_ = now;
  wakeUps_ = updates_ = pixels_ = 0;
}

void Diagnostics::wokeUp() {
  if (!enabled_) return;
  // Closing the old second before counting puts this wake-up into the new one: with wake-ups at
  // 5.0, 5.4 and 6.2 s, the line printed at 6.2 reports two.
  summarise(nowNs(CLOCK_REALTIME));
  ++wakeUps_;
}

void Diagnostics::drawingStarts() {
  if (enabled_) drawingStart_ = nowNs(CLOCK_MONOTONIC);
}

void Diagnostics::sent(std::int64_t pixels, int rects) {
  if (!enabled_) return;
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    std::fprintf(stderr, "first frame at %lld ns\n", static_cast<long long>(nowNs(CLOCK_REALTIME)));
  }
  ++updates_;
  pixels_ += pixels;
  // Without clicks, updates of 100, 80 and 300 pixels print the first and third; a click before
  // the second prints that too, and `largest_` stays 100.
  if (!clicked_ && pixels <= largest_) return;
  clicked_ = false;
  if (pixels > largest_) largest_ = pixels;
  const std::int64_t spent = nowNs(CLOCK_MONOTONIC) - drawingStart_;
  std::fprintf(stderr, "sent at %lld: %lld pixels in %d rects after %lld ns of drawing\n",
               static_cast<long long>(nowNs(CLOCK_REALTIME)), static_cast<long long>(pixels), rects,
               static_cast<long long>(spent));
}

void Diagnostics::clicked() {
  if (!enabled_) return;
  clicked_ = true;
  std::fprintf(stderr, "clicked at %lld\n", static_cast<long long>(nowNs(CLOCK_REALTIME)));
}

void Diagnostics::resizedWhenDrawn(std::size_t count) {
  if (enabled()) std::fprintf(stderr, "pictures resized when drawn: %zu\n", count);
}

}  // namespace plat
