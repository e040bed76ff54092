#pragma once
// Paints a window's control tree into a bitmap at the screen's scale, within one device area at a
// time, so that only what changed is painted again. Places and sizes come in design pixels; edges
// land where DeviceRects puts them, text is drawn by the glyphs at its scaled size, pictures come
// resized from ScaledPictures, and lines are round(f) pixels wide. A picture reaches the bitmap
// in one of two ways: as it is, or stretched to its place.
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "render/Bitmap.h"
#include "render/ScaledPictures.h"
#include "render/ScaledText.h"
#include "toolkit/ControlVisitor.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

namespace render {

// Where a window's pixels go: `pixels` holds the window's device area from `origin` on, and the
// whole window is `windowSize` device pixels.
struct WindowTarget {
  BitmapView pixels;
  tk::Point origin;
  tk::Point windowSize;
};

class Painter final : private tk::ControlVisitor {
 public:
  // Paints at the text's scale; `pictures` must be made for the same scale.
  Painter(const ScaledText& text, ScaledPictures& pictures);
  // Paints at the text's scale, resizing pictures as they are first drawn.
  explicit Painter(const ScaledText& text);

  const ScreenScale& scale() const { return scale_; }
  // Paints everything of `form` that lies inside `area` (window device pixels). Painting starts
  // from `cover` (null: the window itself), what lies beneath it is not painted.
  void paint(const tk::Form& form, const WindowTarget& target, const tk::Rect& area, const tk::Control* cover);
  // Paints `area` part by part, each from the topmost control that covers it (CoveredParts), so
  // that nothing covered is painted.
  void paintCovered(const tk::Form& form, const WindowTarget& target, const tk::Rect& area);
  // The same into a bitmap holding the whole window.
  void paint(const tk::Form& form, const BitmapView& window, const tk::Rect& area);
  // The picture as it is drawn: resized for the device, or its own; null for none.
  tk::ImageRef shownImage(const tk::Picture& p);

 private:
  void paintControl(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient, const tk::Rect& clip);
  void paintChildren(const tk::Control& parent, tk::Point at, const tk::Rect& client, const tk::Rect& clip);
  void paintFocusRing(const tk::Control& c, tk::Point origin, const tk::Rect& parentClient);
  bool focusRingMeetsArea() const;
  void visit(const tk::Panel& p) override;
  void visit(const tk::Picture& p) override;
  void visit(const tk::Label& l) override;
  void visit(const tk::EditField& e) override;
  void visit(const tk::ListBox& l) override;
  const std::uint32_t* shownPixels(const tk::Picture& p, const tk::Image& shown);
  void drawAsItIs(const std::uint32_t* pixels, int width, int height, tk::Point at, bool opaque);
  void drawStretched(const std::uint32_t* pixels, int width, int height, const tk::Rect& to, bool opaque);
  void drawEditFieldText(const tk::EditField& e, const tk::Font& f);
  void fill(const tk::Rect& r, tk::Color c);
  void bevel(const tk::Rect& r, tk::Color topLeft, tk::Color bottomRight);
  void text(const tk::Font& font, const std::string& s, tk::Point at);
  // The pixels of a resized layered animation at `frame`, painted in turn on a canvas of its own.
  const std::uint32_t* layeredPixels(const tk::Picture& p, const tk::Image& shown, std::size_t frame);

  const ScaledText& text_;
  std::unique_ptr<ScaledPictures> ownPictures_;
  ScaledPictures& pictures_;
  const ScreenScale scale_;
  BitmapView target_;
  tk::Rect clip_;     // in the target's pixels
  tk::Rect area_;     // all that is being painted, in the target's pixels
  tk::Point offset_;  // the window's device point at the target's top-left corner
  const tk::Form* form_ = nullptr;
  const tk::Control* cover_ = nullptr;
  bool painting_ = true;
  tk::Rect place_;  // of the control being painted
  int logicalTop_ = 0;
  struct Canvas {
    std::vector<std::uint32_t> pixels;
    std::size_t frame = 0;
  };
  std::map<std::pair<const tk::Picture*, const tk::Image*>, Canvas> canvases_;
  struct Shown {
    const tk::Image* image = nullptr;
    int width = 0, height = 0;
    bool keyed = false;
    std::weak_ptr<const tk::Image> shown;  // not kept here: what nothing else keeps is given back
  };
  std::unordered_map<const tk::Picture*, Shown> shown_;  // what each picture was last shown as
  std::vector<std::uint32_t> stretched_;                 // the part of a stretched picture being drawn
  std::vector<int> columns_;                             // and the picture's column for each of its columns
  std::vector<std::uint32_t> fillRow_;                   // a row of fillColour_
  std::uint32_t fillColour_ = 0;
};

}  // namespace render
