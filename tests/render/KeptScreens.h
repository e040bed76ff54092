#pragma once
// A picture of the screen to look at: kept in test-artifacts/ when the running test failed, or
// always with ZANDREVO_KEEP_SCREENS set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "render/PngFile.h"

namespace testing_support {

// The running test's name as a file name: its parameter's slashes become dashes.
inline std::string currentTestName() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

inline void keepScreen(const render::BitmapView& screen, const std::string& name, bool always = false) {
  if (!always && !::testing::Test::HasFailure() && !std::getenv("ZANDREVO_KEEP_SCREENS")) return;
  std::filesystem::create_directories("test-artifacts");
  render::savePng(screen, "test-artifacts/" + name + ".png");
}

}  // namespace testing_support
