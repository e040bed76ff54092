#pragma once
// Binds the handlers a window's definition names to the functions of the class that owns them.
#include <functional>
#include <map>
#include <string>

#include "toolkit/Form.h"

namespace view {

struct Handlers {
  std::map<std::string, std::function<void()>> events;
  std::map<std::string, std::function<void(int key)>> keys;
};

// Every handler the window names must be in `handlers`; a missing one is a fault of the program
// and throws std::logic_error with its name.
void bindHandlers(tk::Form& form, const Handlers& handlers);

}  // namespace view
