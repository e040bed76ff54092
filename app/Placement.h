#pragma once
// Where the top-level panels go in a window of a given size: centred, with the menu bar, the
// score panels and the animation placed relative to them.
#include <array>
#include <string_view>

#include "toolkit/Form.h"

namespace app {

enum class Edge { Left, Top };
enum class From {
  CentreH,       // half the window's width minus half the control's width
  CentreV,       // half the window's height minus half the control's height
  OtherStart,    // the reference control's left or top
  OtherFarEdge,  // the reference control's left plus its width
};
enum When : unsigned { OnActivate = 1, OnResize = 2 };

struct PlacementRow {
  std::string_view control;
  Edge edge;
  From from;
  std::string_view reference;
  int offset;
  unsigned when;
};

inline constexpr std::array<PlacementRow, 20> placementTable{{
    {"NewPanel", Edge::Left, From::CentreH, "", 0, OnActivate | OnResize},
    {"SpelPanel", Edge::Left, From::CentreH, "", 0, OnActivate | OnResize},
    {"HighPanel", Edge::Left, From::CentreH, "", 0, OnResize},
    {"imageanim", Edge::Left, From::OtherStart, "SpelPanel", -100, OnActivate},
    {"PanelError", Edge::Left, From::OtherStart, "NewPanel", 1, OnActivate | OnResize},
    {"PanelPlayer", Edge::Left, From::OtherStart, "NewPanel", 1, OnActivate | OnResize},
    {"PanelStrack", Edge::Left, From::OtherStart, "PanelPlayer", 8, OnActivate | OnResize},
    {"PanelVal", Edge::Left, From::OtherStart, "NewPanel", 0, OnActivate | OnResize},
    {"Paneltext", Edge::Left, From::OtherStart, "NewPanel", 100, OnResize},
    {"NewPanel", Edge::Top, From::CentreV, "", 20, OnActivate | OnResize},
    {"HighPanel", Edge::Top, From::CentreV, "", -50, OnResize},
    {"imageanim", Edge::Top, From::OtherStart, "NewPanel", -125, OnActivate},
    {"SpelPanel", Edge::Top, From::OtherStart, "NewPanel", 0, OnActivate | OnResize},
    {"PanelError", Edge::Top, From::OtherStart, "NewPanel", 1, OnActivate | OnResize},
    {"PanelPlayer", Edge::Top, From::OtherStart, "NewPanel", 1, OnActivate | OnResize},
    {"PanelStrack", Edge::Top, From::OtherStart, "PanelPlayer", 36, OnActivate | OnResize},
    {"PanelVal", Edge::Top, From::OtherStart, "NewPanel", -43, OnActivate | OnResize},
    {"Paneltext", Edge::Top, From::OtherStart, "NewPanel", -30, OnResize},
    {"New", Edge::Top, From::OtherStart, "SpelPanel", 7, OnActivate},
    {"New", Edge::Left, From::OtherFarEdge, "SpelPanel", -62, OnActivate},
}};

// Applies the rows that run on `when`, in the table's order, for the window's current size.
void placeControls(tk::Form& form, When when);

}  // namespace app
