/*
 * Keeps what a label shows as plain fields that a visitor reads after accept() hands the label
 * over. A label counts as cover for the siblings beneath it only while it is not transparent,
 * since opaque() is the reverse of that switch. Its Graphic layer puts it behind windowed siblings
 * in hit-testing.
 */
#pragma once
// A line of text painted on its parent; auto-size labels take the size of their text.
#include "toolkit/Color.h"
#include "toolkit/Control.h"
#include "toolkit/Font.h"

namespace tk {

enum class Align { Left, Center };

class Label : public Control {
 public:
  explicit Label(std::string name) : Control(std::move(name), Layer::Graphic) {}

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontColor(Color c);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a);
  bool transparent() const { return transparent_; }
  bool opaque() const override { return !transparent_; }
  void accept(ControlVisitor& v) const override { v.visit(*this); }
  void setTransparent(bool t);
  Color color() const { return color_; }
  void setColor(Color c);
  Align alignment() const { return align_; }
  void setAlignment(Align a);
  // Reruns the fit when the measures change, because a size worked out from the old ones may no
  // longer match the caption.
  void textMeasuresChanged() override { fitText(); }

 private:
  void fitText();

  std::string caption_;
  Font font_;
  bool autoSize_ = false;
  bool transparent_ = false;
  Color color_ = colors::buttonFace;
  Align align_ = Align::Left;
};

}  // namespace tk
