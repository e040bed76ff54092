#pragma once
// Draws a window's control tree onto an SDL surface, within one area at a time, so that only
// what changed is drawn again.
#include <SDL.h>

#include <map>
#include <tuple>

#include "platform/FontBook.h"
#include "platform/SdlHandles.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

namespace tk {
class Panel;
class Picture;
class Label;
class EditField;
class ListBox;
}  // namespace tk

namespace plat {

class SurfaceRenderer {
 public:
  explicit SurfaceRenderer(FontBook& fonts) : fonts_(fonts) {}

  // Draws everything of `form` that lies inside `area` (window coordinates) onto `target`.
  void draw(const tk::Form& form, SDL_Surface* target, const tk::Rect& area);

 private:
  void drawControl(const tk::Control& c, tk::Point origin, const tk::Rect& clip);
  void drawPanel(const tk::Panel& p, const tk::Rect& r);
  void drawPicture(const tk::Picture& p, const tk::Rect& r);
  void drawLabel(const tk::Label& l, const tk::Rect& r);
  void drawEditField(const tk::EditField& e, const tk::Rect& r);
  void drawEditFieldText(const tk::EditField& e, const tk::Font& f, const tk::Rect& r);
  void drawListBox(const tk::ListBox& l, const tk::Rect& r);
  void fill(const tk::Rect& r, tk::Color c);
  void bevel(const tk::Rect& r, tk::Color topLeft, tk::Color bottomRight);
  void text(const tk::Font& font, const std::string& s, tk::Point at);
  // A surface over a picture's pixels (no copy); colour-keyed on its lower-left pixel when asked.
  SDL_Surface* pixelSurface(const std::uint32_t* pixels, int width, int height, bool keyed);

  FontBook& fonts_;
  SDL_Surface* target_ = nullptr;
  const tk::Form* form_ = nullptr;
  // By pixels, size and colour key: a surface is a view on pixels the pictures keep.
  std::map<std::tuple<const std::uint32_t*, int, int, bool>, SurfacePtr> surfaces_;
};

}  // namespace plat
