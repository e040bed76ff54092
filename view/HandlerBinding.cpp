/*
 * Turns the handler names stored on a form into callable events, looking each one up in the given
 * tables. The form's own events come first, then its control tree, then its timers. An empty name
 * leaves its event untouched.
 */
#include "view/HandlerBinding.h"

#include <stdexcept>

#include "toolkit/EditField.h"

namespace view {
namespace {

template <class Map>
const typename Map::mapped_type& lookup(const Map& map, const std::string& name) {
  auto it = map.find(name);
  // A name without an entry stops the binding at once; events bound before it stay bound.
  if (it == map.end()) throw std::logic_error("no handler " + name);
  return it->second;
}

void bindTree(tk::Control& c, const Handlers& h) {
  if (!c.clickHandler.empty()) c.onClick = lookup(h.events, c.clickHandler);
  // Only edit fields carry a key handler, and it comes from the separate `keys` table.
  if (auto* field = dynamic_cast<tk::EditField*>(&c); field && !field->keyDownHandler.empty())
    field->onKeyDown = lookup(h.keys, field->keyDownHandler);
  for (auto& child : c.children()) bindTree(*child, h);
}

void bindEvent(std::function<void()>& event, const std::string& name, const Handlers& h) {
  if (!name.empty()) event = lookup(h.events, name);
}

}  // namespace

void bindHandlers(tk::Form& form, const Handlers& handlers) {
  bindEvent(form.onCreate, form.createHandler, handlers);
  bindEvent(form.onActivate, form.activateHandler, handlers);
  bindEvent(form.onResize, form.resizeHandler, handlers);
  bindEvent(form.onClose, form.closeHandler, handlers);
  for (auto& child : form.children()) bindTree(*child, handlers);
  for (auto& t : form.timers())
    if (!t->timerHandler.empty()) t->onTimer = lookup(handlers.events, t->timerHandler);
}

}  // namespace view
