#pragma once
// For whole-process measurements: with ZANDREVO_REPORT_DRAWING set, every picture update the
// front end sends to the X server is written to the diagnostics stream as one line:
//   sent at <wall-clock ns>: <pixels> pixels in <rects> rects after <ns> ns of drawing
// and every click the toolkit is given as "clicked at <wall-clock ns>".
// Without the variable it does nothing.
#include <cstdint>
#include <cstdio>

namespace plat {

class SdlFrontEndReport {
 public:
  SdlFrontEndReport();

  void drawingStarts();
  void sent(std::int64_t pixels, int rects);
  void clicked();

 private:
  static std::int64_t nowNs(int clock);

  bool enabled_;
  std::int64_t drawingStart_ = 0;
};

}  // namespace plat
