#pragma once
// Draws a window's control tree onto an SDL surface at the screen's scale, within one device
// area at a time, so that only what changed is drawn again. Places and sizes come in design
// pixels; edges land where DeviceRects puts them, text is drawn by the font engine at its
// scaled size, pictures come resized from ScaledPictures, and lines are round(f) pixels wide.
#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/FontBook.h"
#include "platform/ScaledPictures.h"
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
  // Draws at the fonts' scale; `pictures` must be made for the same scale.
  SurfaceRenderer(FontBook& fonts, ScaledPictures& pictures);
  // Draws at the fonts' scale, resizing pictures as they are first drawn.
  explicit SurfaceRenderer(FontBook& fonts);

  // Draws everything of `form` that lies inside `area` (device coordinates) onto `target`,
  // which covers the whole window.
  void draw(const tk::Form& form, SDL_Surface* target, const tk::Rect& area);
  // Draws `area` of a window of `windowSize` (device pixels) into the top-left corner of `target`,
  // which must be at least as large as the area.
  void drawPart(const tk::Form& form, tk::Point windowSize, const tk::Rect& area, SDL_Surface* target);
  // The device area to redraw for an area of the window in design pixels.
  tk::Rect deviceArea(const tk::Rect& logical) const;

 private:
  void drawInto(const tk::Form& form, SDL_Surface* target, const tk::Rect& clip, const tk::Rect& whole,
                tk::Point offset);
  void drawControl(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient, const tk::Rect& clip);
  void drawChildren(const tk::Control& parent, tk::Point origin, const tk::Rect& client, const tk::Rect& clip);
  void drawFocusRing(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient);
  bool focusRingMeetsArea() const;
  void paintControl(const tk::Control& c, const tk::Rect& r, int logicalTop);
  void findCover(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient, const tk::Rect& area);
  tk::Rect placeOf(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient) const;
  tk::Rect clientOf(const tk::Control& c, const tk::Rect& place) const;
  void drawPanel(const tk::Panel& p, const tk::Rect& r);
  void drawPicture(const tk::Picture& p, const tk::Rect& r);
  void drawScaledPicture(const tk::Picture& p, const tk::Rect& r, const tk::ImageRef& shown);
  bool blendPixels(const std::uint32_t* pixels, int width, int height, tk::Point at);
  void drawStretched(SDL_Surface* picture, const std::uint32_t* pixels, int width, int height, const tk::Rect& to);
  void drawLabel(const tk::Label& l, const tk::Rect& r);
  void drawEditField(const tk::EditField& e, const tk::Rect& r);
  void drawEditFieldText(const tk::EditField& e, const tk::Font& f, const tk::Rect& r);
  void drawListBox(const tk::ListBox& l, const tk::Rect& r, int logicalTop);
  void fill(const tk::Rect& r, tk::Color c);
  void bevel(const tk::Rect& r, tk::Color topLeft, tk::Color bottomRight);
  void text(const tk::Font& font, const std::string& s, tk::Point at);
  // A surface over a picture's pixels (no copy); colour-keyed on its lower-left pixel when asked.
  SDL_Surface* pixelSurface(const std::uint32_t* pixels, int width, int height, bool keyed);
  // The pixels of a resized layered animation at `frame`, painted in turn on a canvas of its own.
  const std::uint32_t* layeredPixels(const tk::Picture& p, const tk::Image& shown, std::size_t frame);

  FontBook& fonts_;
  std::unique_ptr<ScaledPictures> ownPictures_;
  ScaledPictures& pictures_;
  const ScreenScale scale_;
  SDL_Surface* target_ = nullptr;
  const tk::Form* form_ = nullptr;
  const tk::Control* cover_ = nullptr;  // the control painting starts from, when one covers the area
  bool painting_ = true;
  tk::Rect area_;     // the area being drawn, in the target's pixels
  tk::Point offset_;  // the window's device point at the target's top-left corner
  // By pixels, size and colour key: a surface is a view on pixels the pictures keep.
  std::map<std::tuple<const std::uint32_t*, int, int, bool>, SurfacePtr> surfaces_;
  struct Canvas {
    std::vector<std::uint32_t> pixels;
    std::size_t frame = 0;
  };
  std::map<std::pair<const tk::Picture*, const tk::Image*>, Canvas> canvases_;
  std::vector<std::uint32_t> stretched_;  // the part of a stretched picture being drawn
  std::vector<int> columns_;              // and the picture's column for each of its columns
  std::vector<std::uint32_t> fillRow_;    // a row of fillColour_
  std::uint32_t fillColour_ = 0;
};

}  // namespace plat
