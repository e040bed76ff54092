#pragma once
// A panel: a coloured, optionally bevelled container with a centred caption.
#include "toolkit/Color.h"
#include "toolkit/Control.h"
#include "toolkit/Font.h"

namespace tk {

enum class Bevel { None, Raised, Lowered };

class Panel : public Control {
 public:
  explicit Panel(std::string name) : Control(std::move(name), Layer::Windowed) {}

  Color color() const { return color_; }
  void setColor(Color c);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontColor(Color c);

  Bevel outerBevel() const { return outer_; }
  Bevel innerBevel() const { return inner_; }
  void setBevels(Bevel outer, Bevel inner);
  // Each bevel is 1 pixel wide and takes 1 pixel off every side of the client area.
  int bevelWidth() const { return (outer_ != Bevel::None) + (inner_ != Bevel::None); }
  Rect clientArea() const override { return Rect{0, 0, width(), height()}.inset(bevelWidth()); }
  bool opaque() const override { return true; }
  void accept(ControlVisitor& v) const override { v.visit(*this); }

 private:
  Color color_ = colors::buttonFace;
  std::string caption_;
  Font font_;
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
};

}  // namespace tk
