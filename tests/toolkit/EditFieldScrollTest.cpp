// The name field scrolls its text so that the caret always lies inside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/EditField.h"
#include "toolkit/Keys.h"

namespace {

struct ScrollFixture : ::testing::Test {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");
  tk::EditField& field = form.add(std::make_unique<tk::EditField>("Hightext"));

  ScrollFixture() { field.setBounds({171, 250, 193, 21}); }
  // Measures the text before the caret with the application's own metrics, so the expected place
  // follows the field's font.
  int caretX() const { return app.textMetrics().measure(field.font(), field.text().substr(0, field.caret())).x; }
  // Where the caret is drawn, from the field's left edge.
  int caretOnField() const { return tk::EditField::textInset + caretX() - field.scrollOffset(); }
  void expectCaretInside(const std::string& after) const {
    const tk::Rect area = field.textArea();
    // The left edge is inside the area and the right edge is not: a caret exactly at right() would
    // fall outside.
    EXPECT_GE(caretOnField(), area.x) << after;
    EXPECT_LT(caretOnField(), area.right()) << after;
  }
};

TEST_F(ScrollFixture, TheCaretStaysInsideTheFieldWhateverMovesIt) {
  const std::string sixty = "Bartholomew Fitzgerald-Oppenheimer of Upper Wickham on Tyne!";
  ASSERT_EQ(sixty.size(), 60u);
  // The steps run in order on one field, each starting from the text, caret and scroll offset the
  // last one left.
  struct Step {
    const char* what;
    std::function<void()> act;
  } steps[] = {
      {"typing 60 characters", [&] { field.typeText(sixty); }},
      {"Home", [&] { field.keyDown(tk::keys::Home); }},
      {"Right 45 times",
       [&] {
         for (int i = 0; i < 45; ++i) field.keyDown(tk::keys::Right);
       }},
      {"End", [&] { field.keyDown(tk::keys::End); }},
      {"Left 50 times",
       [&] {
         // Moves the caret back from the end, so that the paste in the next step lands inside the
         // text and not after it.
         for (int i = 0; i < 50; ++i) field.keyDown(tk::keys::Left);
       }},
      {"a paste in the middle", [&] { field.typeText(sixty); }},
      {"Backspace 30 times",
       [&] {
         for (int i = 0; i < 30; ++i) field.keyDown(tk::keys::Backspace);
       }},
      {"a new text", [&] { field.setText(sixty + sixty); }},
  };
  for (const Step& s : steps) {
    s.act();
    expectCaretInside(s.what);
  }
}

TEST_F(ScrollFixture, ScrollsOnlyWhenTheTextOutgrowsTheFieldAndBackAtHome) {
  field.typeText("Bob Seve");
  EXPECT_EQ(field.scrollOffset(), 0) << "a short name does not scroll";
  field.typeText(std::string(60, 'W'));
  // The widest caret offset that still shows: the width less both insets, and one pixel for the
  // caret itself. For a width of 193 and an inset i, the caret then stands at 192 - i.
  const int room = field.width() - 2 * tk::EditField::textInset - 1;
  EXPECT_EQ(caretOnField(), tk::EditField::textInset + room) << "the caret ends at the right edge";
  field.keyDown(tk::keys::Home);
  EXPECT_EQ(field.scrollOffset(), 0);
  // Deleting from the end brings hidden text back rather than leaving blank room.
  field.keyDown(tk::keys::End);
  for (int i = 0; i < 40; ++i) field.keyDown(tk::keys::Backspace);
  const int textWidth = app.textMetrics().measure(field.font(), field.text()).x;
  // Of 68 characters 28 are left. If they are wider than the room, the offset puts their end at
  // the right edge; if they fit, it is 0 and never negative.
  EXPECT_EQ(field.scrollOffset(), std::max(0, textWidth - room));
}

}  // namespace
