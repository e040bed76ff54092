// Playing with the keys: the places of the main window a player can click, in Tab order, and
// the keys that stand for one picture. Every key that acts clicks a picture where the mouse
// would, so the handlers, the enabled flags and the hit-testing decide as for a click.
#include <algorithm>

#include "app/MainWindow.h"
#include "view/MenuOptions.h"

namespace app {
namespace {

tk::FocusStop optionStop(const view::MainControls& ui, const std::string& target, const std::string& mark) {
  return {{&ui.picture(target), &ui.picture(mark)}};
}

// The menu bar left to right, each option with the mark shown over it while it is the choice,
// then the three commands; last the high-score panel's name field and its OK picture.
std::vector<tk::FocusStop> menuAndPanelStops(const view::MainControls& ui) {
  std::vector<tk::FocusStop> stops;
  for (const view::MenuOption& o : view::gameTypeOptions) stops.push_back(optionStop(ui, o.target, o.mark));
  for (int d = 1; d <= 7; ++d) stops.push_back(optionStop(ui, view::digitTarget(d), view::digitMark(d)));
  for (const view::MenuOption& o : view::musicOptions) stops.push_back(optionStop(ui, o.target, o.mark));
  for (tk::Picture* command : {ui.Imagestart, ui.Imagehigh, ui.Imagequit}) stops.push_back({{command}});
  stops.push_back({{ui.Hightext}});
  stops.push_back({{ui.Imageok}});
  return stops;
}

}  // namespace

// The cards first, in stacking order from the top one down, the ring around the whole slot.
// What cannot be reached on the current screen is passed over by the navigation itself.
std::vector<tk::FocusStop> TForm1::keyboardStops() const {
  std::vector<tk::FocusStop> stops;
  const std::vector<tk::Control*> order = ui_.SpelPanel->paintOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const auto slot = std::find(ui_.cardPanel.begin() + 1, ui_.cardPanel.end(), *it);
    if (slot == ui_.cardPanel.end()) continue;
    const auto position = slot - ui_.cardPanel.begin();
    stops.push_back({{ui_.cardImage[position]}, *slot});
  }
  const std::vector<tk::FocusStop> rest = menuAndPanelStops(ui_);
  stops.insert(stops.end(), rest.begin(), rest.end());
  return stops;
}

// Escape is the board's menu picture, where it can be clicked; Ctrl+Q quits as the quit picture
// does where it can be clicked, and as the desktop's close request does everywhere else.
void TForm1::commandKey(int key, tk::keys::Modifiers held) {
  if (key == tk::keys::Escape && !held.ctrl && !held.alt) {
    keys_.clickOn(*ui_.Imagemenu);
  } else if (key == tk::keys::Q && held.ctrl && !held.alt) {
    if (!keys_.clickOn(*ui_.Imagequit)) app().requestClose(*this);
  } else {
    keys_.key(key, held);
  }
}

// The name field's keys as the high-score panel takes them; once Enter has saved the name, the
// panel's OK picture takes the focus, so that the keys can close it.
void TForm1::nameKeyDown(int key) {
  struct FocusOkAfterSave {
    TForm1& window;
    bool naming;
    ~FocusOkAfterSave() {
      if (naming && !window.ui_.Hightext->enabled()) window.keys_.focusOn(*window.ui_.Imageok);
    }
  } after{*this, ui_.Hightext->enabled()};
  highScores_.HightextKeyDown(key);
}

}  // namespace app
