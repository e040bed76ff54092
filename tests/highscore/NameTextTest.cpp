// Names are single-byte Windows-1252 text: typed UTF-8 is converted on the way in, and the
// list is converted back to UTF-8 when it is drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "media/TextEncoding.h"
#include "platform/KeyCodes.h"
#include "platform/fontconfig/FontconfigFiles.h"
#include "render/FreeTypeGlyphs.h"
#include "render/ScaledText.h"
#include "tests/support/ProgramHarness.h"
#include "toolkit/EditField.h"
#include "toolkit/Keys.h"

namespace {

TEST(NameText, TypedUtf8BecomesWindows1252) {
  struct Case {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"Zo\u00eb \u2713", "Zo\xEB ?"},                       // a check mark is not in Windows-1252
      {"\u20ac \u0160\u0153 \u2122", "\x80 \x8A\x9C \x99"},  // the characters of 0x80..0x9F
      {"caf\u00e9 \u00ff\u00a0", "caf\xE9 \xFF\xA0"},
      {"\U0001F600!", "?!"},                    // one "?" for a character beyond 16 bits
      {"a\tb\r\nc\u0085\x7f", "abc"},           // control characters are dropped
      {"\xC3", "?"},                            // a sequence cut short
      {"\xC0\xAF|\xED\xA0\x80|\x80", "?|?|?"},  // overlong, a surrogate, a stray continuation
  };
  for (const Case& c : cases) EXPECT_EQ(media::windows1252FromUtf8(c.utf8), c.bytes) << c.utf8;
}

TEST(NameText, EveryWindows1252CharacterComesBackAndTheUnusedBytesShowAsQuestionMarks) {
  for (int b = 0x20; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const bool unused = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    const std::string utf8 = media::utf8FromWindows1252(byte);
    if (unused || b == 0x7F)
      EXPECT_EQ(media::windows1252FromUtf8(utf8), unused ? "?" : "") << b;
    else
      EXPECT_EQ(media::windows1252FromUtf8(utf8), byte) << b;
  }
  EXPECT_EQ(media::utf8FromWindows1252("Zo\xEB \x80"), "Zo\u00eb \u20ac");
}

TEST(NameText, APasteTakesTheClipboardsFirstLine) {
  EXPECT_EQ(media::windows1252FromUtf8(tk::EditField::pastedLine("Zo\u00eb\r\nsecond")), "Zo\xEB");
  EXPECT_EQ(tk::EditField::pastedLine("one\nline"), "one");
  EXPECT_EQ(tk::EditField::pastedLine("no break"), "no break");
}

// The key that pastes: Ctrl+V or Shift+Insert, nothing else.
TEST(NameText, ThePasteKeys) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    bool paste;
  } cases[] = {{SDLK_v, KMOD_LCTRL, true},
               {SDLK_v, KMOD_RCTRL, true},
               {SDLK_INSERT, KMOD_LSHIFT, true},
               {SDLK_v, KMOD_NONE, false},
               {SDLK_v, KMOD_LCTRL | KMOD_LALT, false},
               {SDLK_c, KMOD_LCTRL, false},
               {SDLK_INSERT, KMOD_NONE, false}};
  for (const Case& c : cases) {
    SDL_Keysym key{};
    key.sym = c.sym;
    key.mod = c.mod;
    EXPECT_EQ(plat::isPasteKey(key), c.paste) << c.sym << " " << c.mod;
  }
}

// "Zoë ✓" typed at the end of a game is stored as "Zoë ?" in Windows-1252 bytes.
TEST(NameText, ANameOutsideWindows1252IsStoredWithQuestionMarks) {
  testing_support::ProgramHarness h(3);
  h.startToTitle();
  h.startGame(1, 7);
  while (int v = h.clickableSet()) {
    for (int p : h.positionsOf(v)) h.clickCard(p);
    h.advance(2000);
  }
  h.application().typeText(h.main(), media::windows1252FromUtf8("Zo\u00eb \u2713"));
  h.application().keyDown(h.main(), tk::keys::Enter);
  std::ifstream in(h.dir / "zandrevo.qwe", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_NE(bytes.str().find("\r\n7 cards   0 errors  Zo\xEB ?\r\n"), std::string::npos) << bytes.str();
}

// The list is drawn from Windows-1252: 0x80 is the euro sign, not a control character, and an
// unused byte draws as "?".
TEST(NameText, TheFontsDrawWindows1252) {
  render::FreeTypeGlyphs glyphs(plat::fontFilesFor);
  const render::ScaledText fonts(glyphs);
  const tk::Font font{"MS Sans Serif", 16, false, false, tk::colors::white};
  EXPECT_EQ(fonts.measure(font, "x\x80\xEBx").x, glyphs.measure(font, 16, U"x\u20ac\u00ebx").x);

  const auto drawn = [&](const std::string& text) {
    const tk::Point size = fonts.deviceMeasure(font, text);
    render::Bitmap b(size.x, size.y, 0xff000000);
    fonts.draw(font, text, b.view(), {0, 0}, b.view().bounds());
    return b;
  };
  const render::Bitmap unused = drawn("\x81"), question = drawn("?");
  ASSERT_EQ(unused.width(), question.width());
  ASSERT_EQ(unused.height(), question.height());
  EXPECT_EQ(unused.pixels(), question.pixels());
}

}  // namespace
