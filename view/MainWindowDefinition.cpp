/*
 * Turns the two window layouts into trees of controls and returns structs of plain pointers into
 * them. The small helpers each make one control, hand it to its parent and return a reference for
 * further set-up; the build functions call them parent first, and the order of creation also
 * settles what lies above what. Handlers are stored here only as names, which bindHandlers matches
 * to functions, so a renamed handler must change on both sides. buildMainWindow sets the form
 * pointer before it fills the panels, because the menu bar looks its own pictures up again through
 * it.
 */
#include <stdexcept>
#include <string>

#include "view/MenuBarTable.h"
#include "view/PlaceholderLines.h"
#include "view/WindowDefinitions.h"

namespace view {
namespace {

using tk::Bevel;
using tk::Color;
using tk::Font;
namespace colors = tk::colors;

// Colour comes before the two style flags here, so a plain font can leave them out, whereas Font's
// own initialiser takes it last.
Font font(const char* face, int height, Color color, bool bold = false, bool italic = false) {
  return Font{face, height, bold, italic, color};
}
const Font sansWhite11 = font("MS Sans Serif", 11, colors::white);

// Ownership passes to the parent through the unique_ptr, so the returned reference must not be
// deleted or kept beyond the parent's life. The name goes first to the control's constructor,
// followed by the extra arguments.
template <class T, class... Args>
T& make(tk::Control& parent, tk::Rect place, std::string name, Args&&... args) {
  auto& c = parent.add(std::make_unique<T>(std::move(name), std::forward<Args>(args)...));
  c.setBounds(place);
  return c;
}

// Only the outer bevel can be chosen; the inner one is set to None for each panel made here.
tk::Panel& panel(tk::Control& parent, std::string name, tk::Rect place, Color color, Bevel outer = Bevel::None) {
  auto& p = make<tk::Panel>(parent, place, std::move(name));
  p.setColor(color);
  p.setBevels(outer, Bevel::None);
  return p;
}

// Tests the AutoSize, Stretch and Hand bits; Blank changes nothing in this function. An empty
// handler name leaves the picture without a click action.
tk::Picture& picture(tk::Control& parent, std::string name, tk::Rect place, unsigned flags, bool visible,
                     std::string handler = {}) {
  auto& p = make<tk::Picture>(parent, place, std::move(name));
  p.setAutoSize(flags & AutoSize);
  p.setStretch(flags & Stretch);
  if (flags & Hand) p.setCursor(tk::Cursor::Hand);
  p.setVisible(visible);
  p.clickHandler = std::move(handler);
  return p;
}

// With autoSize on, the width and height in `place` may be 0, as in {7, 3, 0, 0}, since the text
// sets the size. Pass false where the box itself matters, as for centred text.
tk::Label& label(tk::Control& parent, std::string name, tk::Rect place, std::string caption, const Font& f,
                 bool autoSize = true) {
  auto& l = make<tk::Label>(parent, place, std::move(name));
  l.setFont(f);
  l.setTransparent(true);
  l.setCaption(std::move(caption));
  l.setAutoSize(autoSize);
  return l;
}

// The button is hidden whatever the caller passes; `enabled` is a separate state. Its handler name
// may be one a picture also carries: OK and Imagestart both name OKClick.
tk::Button& button(tk::Control& parent, std::string name, tk::Rect place, std::string caption, bool enabled,
                   std::string handler, Font f = Font{}) {
  auto& b = make<tk::Button>(parent, place, std::move(name));
  b.setCaption(std::move(caption));
  b.setFont(f);
  b.setVisible(false);
  b.setEnabled(enabled);
  b.clickHandler = std::move(handler);
  return b;
}

// The handler name is derived from the control's, so RaGrGame gets RaGrGameClick. That is why
// `name` is copied into make and not moved: it is still needed afterwards.
tk::RadioGroup& radioGroup(tk::Control& parent, std::string name, std::string caption, std::vector<std::string> items,
                           int columns, bool enabled) {
  auto& g = make<tk::RadioGroup>(parent, {}, name, std::move(caption), std::move(items), columns, 0);
  g.setVisible(false);
  g.setEnabled(enabled);
  g.clickHandler = name + "Click";
  return g;
}

// The background is made first so that the menu picture, the arrow and the cards lie above it.
void buildBoard(tk::Panel& board, MainControls& c) {
  c.Bakgrund2 = &picture(board, "Bakgrund2", {0, 0, 1000, 533}, AutoSize, true);
  c.Player = &label(board, "Player", {457, 14, 88, 20}, "Player One", font("MS Sans Serif", 16, colors::white, true));
  c.Imagemenu = &picture(board, "Imagemenu", {928, 1, 81, 33}, AutoSize | Hand, false, "NewClick");
  c.Imagemenu->setTransparent(true);
  c.Imagepil = &picture(board, "Imagepil", {941, 34, 50, 200}, AutoSize, false);
  // The order of cardMakeOrder decides which card lies on top where two overlap, while n itself
  // stays the card's position. That same n indexes cardPlaces, names Panel n and Image n, and
  // selects the entry in cardPanel and cardImage.
  for (int n : cardMakeOrder) {
    const CardPlace& at = cardPlaces[n];
    auto& slot = panel(board, "Panel" + std::to_string(n), {at.left, at.top, cardMadeWidth(n), cardMadeHeight(n)},
                       cardMadeBlack(n) ? colors::black : colors::buttonFace, Bevel::Raised);
    slot.setCursor(tk::Cursor::Hand);
    auto& image = make<tk::Picture>(slot, {}, "Image" + std::to_string(n));
    // The picture covers its slot, so its empty starting rectangle does not matter and the click
    // handler belongs on the picture, not on the panel.
    image.setFillsParent(true);
    image.setStretch(true);
    image.clickHandler = "Image" + std::to_string(n) + "Click";
    c.cardPanel[n] = &slot;
    c.cardImage[n] = &image;
  }
}

void buildScorePanels(tk::Form& form, MainControls& c) {
  c.PanelPlayer = &panel(form, "PanelPlayer", {1, 1, 87, 79}, colors::black);
  const Font bi = font("MS Sans Serif", 11, colors::white, true, true);
  const Font bold = font("MS Sans Serif", 11, colors::white, true);
  label(*c.PanelPlayer, "Label2", {7, 3, 0, 0}, "Player One", bi);
  label(*c.PanelPlayer, "Label3", {11, 19, 0, 0}, "Points:", sansWhite11);
  c.Label4 = &label(*c.PanelPlayer, "Label4", {6, 42, 0, 0}, "Player Two", bi);
  label(*c.PanelPlayer, "Label5", {11, 59, 0, 0}, "Points:", sansWhite11);
  c.ScOne = &label(*c.PanelPlayer, "ScOne", {46, 19, 0, 0}, "0", bold);
  c.ScTwo = &label(*c.PanelPlayer, "ScTwo", {46, 59, 0, 0}, "0", bold);

  // A child of the form and not of PanelPlayer, made after it so that the line lies above the
  // panel. In form coordinates it runs from x 16 to 89, one past the panel's right edge at 88.
  c.PanelStrack = &panel(form, "PanelStrack", {16, 68, 73, 3}, colors::black, Bevel::Raised);

  c.PanelError = &panel(form, "PanelError", {1, 60, 87, 79}, colors::black);
  c.PanelError->setFont(sansWhite11);
  label(*c.PanelError, "Label1", {3, 7, 83, 13}, "Wrong Moves:", bold);
  // Auto-size is off because centring needs a fixed box: the number stays centred in these 51
  // units as it gains digits.
  c.Errors = &label(*c.PanelError, "Errors", {17, 24, 51, 11}, "0", bold, false);
  c.Errors->setAlignment(tk::Align::Center);
}

void buildTitleScreen(tk::Panel& title, MainControls& c) {
  c.StorBild1 = &picture(title, "StorBild1", {0, 0, 1000, 533}, AutoSize, true);
  // These faces stay hidden and serve as sources: TitleAnimation copies Rb[k + 1] into ImageMove1
  // for a random k from 0 to 49. Back is made between Rb10 and Rb11, which fixes its place in the
  // stacking.
  for (int n = 1; n <= faceCount; ++n) {
    c.Rb[n] = &picture(title, "Rb" + std::to_string(n), {0, 0, 200, 120}, AutoSize, false);
    if (n == 10) c.Back = &picture(title, "Back", {737, 1, 200, 120}, Stretch, false);
  }
  c.Panelmove1 = &panel(title, "Panelmove1", {698, 120, 200, 120}, colors::white);
  // The frame starts with the noise shown and the face hidden, the state TimerOmTimer expects
  // until its count reaches 30. The noise picture is stored 135 wide and is stretched to the
  // frame's 200.
  c.ImageMove1 = &picture(*c.Panelmove1, "ImageMove1", {0, 0, 200, 120}, 0, false);
  c.Imagenoise = &picture(*c.Panelmove1, "Imagenoise", {0, 0, 200, 120}, Stretch, true);
}

// `bar` must already belong to c.form when this runs, since the lookups after the loop search from
// the form. A name missing from the table therefore throws while the window is being built.
void buildMenuBar(tk::Panel& bar, MainControls& c) {
  for (const MenuPicture& m : menuBarPictures)
    picture(bar, std::string(m.name), {m.left, m.top, m.width, m.height}, m.flags, m.visible,
            std::string(m.clickHandler));
  c.Imagemeny = &c.picture("Imagemeny");
  c.ImageLevelmeny = &c.picture("ImageLevelmeny");
  c.Imagehigh = &c.picture("Imagehigh");
  c.Imagestart = &c.picture("Imagestart");
  c.Imagequit = &c.picture("Imagequit");

  c.RaGrGame =
      &radioGroup(bar, "RaGrGame", " Type of Game ", {"One Player", "Player/Computer", "Player/Player"}, 3, false);
  // The item index is two less than the set size: item 0 is 2 cards and item 5 is 7 cards.
  c.RaGrCards =
      &radioGroup(bar, "RaGrCards", " X Cards (equal to each other) ", {"2 ", "3 ", "4 ", "5", "6", "7"}, 6, false);
  c.OK = &button(bar, "OK", {}, "Start", false, "OKClick");
  c.Quit = &button(bar, "Quit", {}, "Quit", false, "QuitClick");
  c.ButtonHigh = &button(bar, "ButtonHigh", {}, "High-Score", false, "ButtonHighClick");
  c.RaGrMusic = &radioGroup(bar, "RaGrMusic", " Music in Game ", {"On", "Off"}, 2, false);
  c.RaGrMusic->clickHandler = "RaGrMusicClick";
  c.RaGrLevel =
      &radioGroup(bar, "RaGrLevel", " Choose Level Against Computer (2 cards)  ", {"1", "2", "3", "4", "5"}, 5, true);
}

// Rank k's label: where it lies and how tall it is (0: sized to its text).
struct RankLabel {
  int top, height;
};
// Indexed by rank, so entry 0 is only filler. The tops advance by 15 to 17, keeping each number
// beside its row in the list, whose rows are 16 high.
constexpr std::array<RankLabel, 10> rankLabels{
    {{0, 0}, {1, 0}, {17, 0}, {32, 20}, {48, 27}, {65, 20}, {81, 20}, {97, 20}, {113, 20}, {129, 20}}};

void buildHighScorePanel(tk::Panel& high, MainControls& c) {
  c.Imagehighscoreback = &picture(high, "Imagehighscoreback", {0, 0, 530, 283}, Stretch, true);
  c.Label12 =
      &label(high, "Label12", {172, 234, 106, 13}, "Name +  [ENTER]:", font("MS Sans Serif", 11, colors::white, true));
  c.Hightext = &make<tk::EditField>(high, {171, 250, 193, 21}, "Hightext");
  c.Hightext->setEnabled(false);
  c.Hightext->keyDownHandler = "HightextKeyDown";
  // Made after Label12 and Hightext, this panel covers the whole name field: it spans 126 to 392
  // across and 235 to 273 down, the field 171 to 364 and 250 to 271. It has to be hidden for the
  // field to be seen.
  c.PanelOK = &panel(high, "PanelOK", {126, 235, 266, 38}, colors::black);
  c.Imageok = &picture(*c.PanelOK, "Imageok", {99, 6, 67, 28}, AutoSize | Hand, false, "ButtonokClick");
  c.Buttonok = &button(*c.PanelOK, "Buttonok", {7, 7, 74, 25}, "OK", true, "ButtonokClick");
  c.Panelr = &panel(high, "Panelr", {104, 56, 313, 151}, colors::black);
  for (int k = 1; k <= 9; ++k) {
    const RankLabel& r = rankLabels[k];
    // Rank k becomes Label(12 + k), so rank 1 is Label13 and rank 9 is Label21. A table height of
    // 0 turns auto-size on, and the 18 is then just a starting height.
    auto& l =
        label(*c.Panelr, "Label" + std::to_string(12 + k), {4, r.top, 13, r.height ? r.height : 18},
              std::to_string(k) + " ", font("Brush Script", 16, k == 9 ? colors::white : colors::grey), r.height == 0);
    c.rankLabel[k] = &l;
  }
  c.HighList = &make<tk::ListBox>(*c.Panelr, {16, 2, 289, 148}, "HighList");
  c.HighList->setFont(font("Courier", 16, colors::grey));
  c.HighList->setColor(colors::black);
  // Nine rows of 16 take 144 of the list's 148, so the ranking fits without scrolling.
  c.HighList->setItemHeight(16);
  c.HighList->setBorder(false);
  c.HighList->setEnabled(false);
  std::vector<std::string> lines;
  // Each line is 30 characters long: k = 1 gives 1 dot, 28 blanks and 1 dot; k = 9 gives 9 dots,
  // 12 blanks and 9 dots.
  for (int k = 1; k <= 9; ++k) lines.push_back(placeholderLine(k));
  c.HighList->setItems(std::move(lines));
}

}  // namespace

// The cast gives null both for an unknown name and for a control of another kind, so either case
// throws. `form` must be set first.
tk::Picture& MainControls::picture(const std::string& name) const {
  auto* p = dynamic_cast<tk::Picture*>(form->find(name));
  if (!p) throw std::logic_error("the main window has no picture " + name);
  return *p;
}

// The struct is returned by value, but its pointers refer to controls held by `form` and are valid
// only as long as those are.
MainControls buildMainWindow(tk::Form& form) {
  MainControls c;
  c.form = &form;
  form.setColor(colors::black);
  form.setMaximized(true);
  form.createHandler = "FormCreate";
  form.activateHandler = "FormActivate";
  form.resizeHandler = "FormResize";
  form.closeHandler = "FormClose";
  form.resize(mainNominalWidth, mainNominalHeight);

  c.imageanim = &picture(form, "imageanim", {0, 0, 200, 200}, 0, false);
  c.Paneltext = &panel(form, "Paneltext", {5, 2, 785, 25}, colors::black);
  c.Paneltext->setFont(font("MS Sans Serif", 13, colors::white));
  c.Paneltext->setVisible(false);

  c.SpelPanel = &panel(form, "SpelPanel", {5, 72, 1000, 537}, colors::black);
  c.SpelPanel->setFont(font("Comic Sans MS", 27, colors::white, true));
  buildBoard(*c.SpelPanel, c);
  buildScorePanels(form, c);

  c.NewPanel = &panel(form, "NewPanel", {8, 192, 1000, 553}, colors::black);
  buildTitleScreen(*c.NewPanel, c);

  c.PanelVal = &panel(form, "PanelVal", {5, 0, 1000, 52}, colors::black);
  c.PanelVal->setFont(sansWhite11);
  buildMenuBar(*c.PanelVal, c);

  c.HighPanel = &panel(form, "HighPanel", {213, 116, 530, 283}, colors::black);
  c.HighPanel->setVisible(false);
  buildHighScorePanel(*c.HighPanel, c);

  c.New = &button(form, "New", {896, 8, 57, 25}, "New", true, "NewClick",
                  font("MS Sans Serif", 13, colors::windowText, true));

  c.Timer1 = &form.addTimer("Timer1", 2000, false);
  // One title cycle is 100 of these ticks, because TimerOmTimer sets its count back to 1 once it
  // passes 100.
  c.TimerOm = &form.addTimer("TimerOm", 50, false);
  // The title cycle counts ticks, not time: a tick may wait for the decoration's next frame.
  c.TimerOm->setTolerance(20);
  c.TimerStart = &form.addTimer("TimerStart", 500, false);
  c.Timer2 = &form.addTimer("Timer2", 100, true);
  c.Timer3 = &form.addTimer("Timer3", 200, true);
  c.TimerComp = &form.addTimer("TimerComp", 500, false);
  // TimerOm gets the handler name TimerOmTimer, and so on. A timer added above must also be listed
  // here, or it has no handler name.
  for (tk::Timer* t : {c.Timer1, c.TimerOm, c.TimerStart, c.Timer2, c.Timer3, c.TimerComp})
    t->timerHandler = t->name() + "Timer";
  return c;
}

// The names FormActivate and Timer1Timer occur in the main window too; bindHandlers takes one form
// with one table, so each window can map them to its own functions.
SplashControls buildSplashWindow(tk::Form& form) {
  SplashControls c;
  form.setColor(colors::black);
  form.setCentred(true);
  form.activateHandler = "FormActivate";
  form.resize(splashWidth, splashHeight);
  c.StorBild1 = &picture(form, "StorBild1", {0, 0, 300, 180}, AutoSize | Stretch, true);
  c.Timer1 = &form.addTimer("Timer1", 1000, true);
  c.Timer1->timerHandler = "Timer1Timer";
  return c;
}

}  // namespace view
