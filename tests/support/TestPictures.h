#pragma once
// Stand-in pictures of the stored sizes, one plain colour each, so a test can tell which picture a
// control shows.
#include <map>
#include <string>
#include <string_view>

#include "app/MainWindow.h"

namespace testing_support {

class TestPictures {
 public:
  tk::ImageRef operator()(std::string_view slot);
  app::PictureSource source() {
    return [this](std::string_view slot) { return (*this)(slot); };
  }

 private:
  std::map<std::string, tk::ImageRef, std::less<>> made_;
};

}  // namespace testing_support
