#pragma once
// For whole-process measurements, with ZANDREVO_DIAGNOSTICS set; without it, nothing. Writing a
// line for every update would cost more than the update, so it writes on the diagnostics stream:
//   first frame at <wall-clock ns> ns                  when the first window's pixels went to the screen
//   wakeups at <wall-clock ns>: <n> wake-ups, <n> updates, <n> pixels   once a second, for the second before
//   sent at <wall-clock ns>: <pixels> pixels in <rects> rects after <ns> ns of drawing
//     for the first update after a click and for each update larger than all before it
//   clicked at <wall-clock ns>   for every click the toolkit is given
//   pictures resized when drawn: <n>                   as the program ends
#include <cstddef>
#include <cstdint>

namespace plat {

class Diagnostics {
 public:
  Diagnostics();

  static bool enabled();
  void wokeUp();
  void drawingStarts();
  void sent(std::int64_t pixels, int rects);
  void clicked();
  static void resizedWhenDrawn(std::size_t count);

 private:
  static std::int64_t nowNs(int clock);
  void summarise(std::int64_t now);

  bool enabled_;
  bool firstFrameShown_ = false;
  std::int64_t drawingStart_ = 0;
  std::int64_t secondStart_ = 0;
  std::int64_t wakeUps_ = 0, updates_ = 0, pixels_ = 0;
  std::int64_t largest_ = 0;
  bool clicked_ = false;
};

}  // namespace plat
