#pragma once
// A modal loop for headless tests: it records which windows were on screen when a box was about
// to open, and plays the player's part while the box is up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/ErrorBoxForm.h"
#include "toolkit/ModalLoop.h"

namespace testing_support {

class ScriptedModalLoop final : public tk::ModalLoop {
 public:
  explicit ScriptedModalLoop(tk::Application& app) : app_(app) {}

  // What the player does while a box is up; it should close the box.
  std::function<void(tk::ErrorBoxForm& box)> whileOpen = [](tk::ErrorBoxForm& box) { box.dismiss(); };
  // The shown windows, bottom to top, each time a box was about to open and once it was up.
  std::vector<std::vector<std::string>> onScreenBefore, onScreenWith;

  void showWindows() override { onScreenBefore.push_back(shownWindows()); }
  void runWhile(const std::function<bool()>& open) override {
    auto* box = dynamic_cast<tk::ErrorBoxForm*>(app_.modalForm());
    if (!box) {
      ADD_FAILURE() << "no error box is up";
      return;
    }
    onScreenWith.push_back(shownWindows());
    whileOpen(*box);
    if (open()) {
      ADD_FAILURE() << "the box stayed open";
      box->dismiss();
    }
  }

 private:
  std::vector<std::string> shownWindows() const {
    std::vector<std::string> names;
    for (const tk::Form* f : app_.windowStack()) names.push_back(f->name());
    return names;
  }
  tk::Application& app_;
};

}  // namespace testing_support
