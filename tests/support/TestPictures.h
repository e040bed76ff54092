#pragma once
// Small stand-in pictures: each slot gets its own 1 x 1 image (200 x 120 for the card faces and
// back, so auto-size pictures keep their sizes), so a test can tell which picture a card shows.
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
