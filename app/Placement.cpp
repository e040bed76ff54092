/*
 * Moves named controls of a form as placementTable says. Rows take effect one after another, so a
 * row that refers to NewPanel or PanelPlayer needs that control's own row for the same edge to
 * come earlier.
 */
#include "app/Placement.h"

#include <stdexcept>
#include <string>

namespace app {
namespace {

tk::Control& named(tk::Form& form, std::string_view name) {
  tk::Control* c = form.find(std::string(name));
  // A name the form lacks ends the placement with an exception; rows already applied stay applied.
  if (!c) throw std::logic_error("no control " + std::string(name));
  return *c;
}

}  // namespace

void placeControls(tk::Form& form, When when) {
  for (const PlacementRow& row : placementTable) {
    if (!(row.when & when)) continue;
    tk::Control& c = named(form, row.control);
    int value = 0;
    switch (row.from) {
      case From::CentreH:
        // A window 1024 wide and a control 600 wide give 512 - 300 = 212.
        value = form.width() / 2 - c.width() / 2;
        break;
      case From::CentreV:
        value = form.height() / 2 - c.height() / 2;
        break;
      case From::OtherStart: {
        tk::Control& ref = named(form, row.reference);
        value = row.edge == Edge::Left ? ref.left() : ref.top();
        break;
      }
      case From::OtherFarEdge: {
        tk::Control& ref = named(form, row.reference);
        value = row.edge == Edge::Left ? ref.left() + ref.width() : ref.top() + ref.height();
        break;
      }
    }
    value += row.offset;
    if (row.edge == Edge::Left)
      c.setLeft(value);
    else
      c.setTop(value);
  }
}

}  // namespace app
