#pragma once
// The controls of the main window that the game's handlers work on, found once after the
// window is built. They belong to the window; these are views of them.
//
// The names are those of the window definitions: a kind (Panel, Image, Label, Timer, Button, and
// RaGr for a radio group) with words of their own:
//   SpelPanel        the board, on which the cards lie
//   Bakgrund2        the board's background picture
//   NewPanel         the title screen, laid over the board
//   StorBild1        the title screen's large background picture
//   Panelmove1       the title picture's frame: ImageMove1 (a card face) or Imagenoise
//   imageanim        the title decoration, an animation beneath the panels, seen around them
//   PanelVal         the menu bar; Imagemeny its picture, ImageLevelmeny the level digits over it
//   Paneltext        the header line of a game, where the menu bar lies on the title screen
//   Imagemenu        the picture on the board that leads back to the title screen
//   Imagepil         the arrow shown on the board when a game has ended
//   PanelPlayer, PanelError   the score panels: two sides' points, or one player's wrong moves
//   PanelStrack      the line across the score panel
//   HighPanel        the high-score panel; Panelr its ranked list, Hightext the name field
//   Rb1 .. Rb50      the card faces; Back the card back
//   ...tom, ...Tom   a blank, transparent click target over a label of a menu picture
//   Imagec1 .. Imagec7        the marks of the digit row (set size, or the computer's level)
// The push buttons and radio groups are never shown: they hold a choice or a flag, and share their
// handlers with the pictures that are clicked.
#include <array>

#include "toolkit/Button.h"
#include "toolkit/EditField.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/Timer.h"
#include "view/CardTable.h"

namespace view {

inline constexpr int faceCount = 50;

struct MainControls {
  tk::Form* form = nullptr;

  tk::Picture* imageanim = nullptr;
  tk::Panel* Paneltext = nullptr;
  tk::Panel* SpelPanel = nullptr;
  tk::Panel* PanelPlayer = nullptr;
  tk::Panel* PanelStrack = nullptr;
  tk::Panel* PanelError = nullptr;
  tk::Panel* NewPanel = nullptr;
  tk::Panel* PanelVal = nullptr;
  tk::Panel* HighPanel = nullptr;
  tk::Button* New = nullptr;

  // The board.
  tk::Picture* Bakgrund2 = nullptr;
  tk::Label* Player = nullptr;
  tk::Picture* Imagemenu = nullptr;
  tk::Picture* Imagepil = nullptr;
  std::array<tk::Panel*, cardCount + 1> cardPanel{};  // by position, [0] unused
  std::array<tk::Picture*, cardCount + 1> cardImage{};

  // Score panels.
  tk::Label* Label4 = nullptr;
  tk::Label* ScOne = nullptr;
  tk::Label* ScTwo = nullptr;
  tk::Label* Errors = nullptr;

  // The title screen.
  tk::Picture* StorBild1 = nullptr;
  std::array<tk::Picture*, faceCount + 1> Rb{};  // by picture number, [0] unused
  tk::Picture* Back = nullptr;
  tk::Panel* Panelmove1 = nullptr;
  tk::Picture* ImageMove1 = nullptr;
  tk::Picture* Imagenoise = nullptr;

  // The menu bar: pictures by name through find(); the choice holders here.
  tk::Picture* Imagemeny = nullptr;
  tk::Picture* ImageLevelmeny = nullptr;
  tk::Picture* Imagehigh = nullptr;
  tk::Picture* Imagestart = nullptr;
  tk::Picture* Imagequit = nullptr;
  tk::RadioGroup* RaGrGame = nullptr;
  tk::RadioGroup* RaGrCards = nullptr;
  tk::RadioGroup* RaGrMusic = nullptr;
  tk::RadioGroup* RaGrLevel = nullptr;
  tk::Button* OK = nullptr;
  tk::Button* Quit = nullptr;
  tk::Button* ButtonHigh = nullptr;

  // The high-score panel.
  tk::Picture* Imagehighscoreback = nullptr;
  tk::Label* Label12 = nullptr;
  tk::EditField* Hightext = nullptr;
  tk::Panel* PanelOK = nullptr;
  tk::Picture* Imageok = nullptr;
  tk::Button* Buttonok = nullptr;
  tk::Panel* Panelr = nullptr;
  std::array<tk::Label*, 10> rankLabel{};  // rank 1..9 -> Label13..Label21
  tk::ListBox* HighList = nullptr;

  tk::Timer* Timer1 = nullptr;
  tk::Timer* TimerOm = nullptr;
  tk::Timer* TimerStart = nullptr;
  tk::Timer* Timer2 = nullptr;
  tk::Timer* Timer3 = nullptr;
  tk::Timer* TimerComp = nullptr;

  // A menu-bar picture by name; throws when the window has none of that name.
  tk::Picture& picture(const std::string& name) const;
};

}  // namespace view
