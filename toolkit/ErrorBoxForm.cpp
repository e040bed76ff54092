/*
 * Builds the error box from ordinary panels, labels and a picture, inside a raised frame that
 * covers the whole window. The constructor first wraps and measures the text, works out the
 * window's size from that, and only then places the controls, whose positions depend on it.
 * Clicking the OK panel and pressing one of the closing keys both end in dismiss().
 */
#include "toolkit/ErrorBoxForm.h"

#include <algorithm>

#include "toolkit/ErrorIcon.h"
#include "toolkit/Keys.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/WrappedText.h"

namespace tk {
namespace {

// The box's layout, in pixels. Its width follows the text, up to textMaxWidth per line.
struct Layout {
  int frame = 3;  // two bevels and a pixel of face colour
  int titleHeight = 20;
  int titleTextLeft = 5;
  Color titleColor{0, 0, 128};
  int margin = 14;
  int iconTextGap = 14;
  int textMaxWidth = 420;
  std::size_t textMaxLines = 16;
  std::size_t textMaxChars = 2000;
  int textButtonGap = 16;
  int buttonWidth = 75, buttonHeight = 23;
  int minimumWidth = 180;
};
const Layout layout;

Font titleFont() { return Font{"MS Sans Serif", 13, true, false, colors::white}; }
Font textFont() { return Font{"MS Sans Serif", 13, false, false, colors::windowText}; }

// The parent takes ownership; the reference stays good as long as the parent keeps the child. `r`
// is in the parent's coordinates.
template <class T>
T& place(Control& parent, std::string name, Rect r) {
  T& c = parent.add(std::make_unique<T>(std::move(name)));
  c.setBounds(r);
  return c;
}

// Placed without a size: auto size, switched on once font and caption are set, supplies it.
Label& textLabel(Control& parent, std::string name, Point at, const Font& font, std::string caption) {
  Label& l = place<Label>(parent, std::move(name), {at.x, at.y, 0, 0});
  l.setTransparent(true);
  l.setFont(font);
  l.setCaption(std::move(caption));
  l.setAutoSize(true);
  return l;
}

Panel& plainPanel(Control& parent, std::string name, Rect r, Color color, Bevel outer, Bevel inner) {
  Panel& p = place<Panel>(parent, std::move(name), r);
  p.setColor(color);
  p.setBevels(outer, inner);
  return p;
}

}  // namespace

ErrorBoxForm::ErrorBoxForm(Application& app, const std::string& caption, std::string_view text)
    : Form(app, "ErrorBox", caption) {
  setColor(colors::buttonFace);
  const TextMetrics& metrics = textMetrics();
  // The text is cut to textMaxChars before wrapping, which bounds the measuring work for a very
  // long message; the line limit then bounds the box's height.
  lines_ =
      wrappedText(metrics, textFont(), text.substr(0, layout.textMaxChars), layout.textMaxWidth, layout.textMaxLines);
  // One sample with a tall and a hanging letter sets the spacing for all lines, whatever letters
  // they hold.
  const int lineHeight = metrics.measure(textFont(), "Ag").y;
  int textWidth = 0;
  for (const std::string& line : lines_) textWidth = std::max(textWidth, metrics.measure(textFont(), line).x);
  const int textHeight = lineHeight * static_cast<int>(lines_.size());

  const int contentLeft = layout.frame + layout.margin;
  const int contentTop = layout.frame + layout.titleHeight + layout.margin;
  const int contentWidth = errorIconSize + layout.iconTextGap + textWidth;
  // The widest of three needs wins: icon and text, the button with its edge, or the minimum. The
  // button needs 17 + 75 + 2 + 14 + 3 = 111, so with the present layout the minimum of 180
  // outweighs it.
  const int width =
      std::max({contentLeft + contentWidth + layout.margin + layout.frame,
                contentLeft + layout.buttonWidth + 2 + layout.margin + layout.frame, layout.minimumWidth});
  const int contentHeight = std::max(errorIconSize, textHeight);
  const int buttonTop = contentTop + contentHeight + layout.textButtonGap;
  // The extra 1 is the black edge's line below the button; its upper line lies within
  // textButtonGap.
  const int height = buttonTop + layout.buttonHeight + 1 + layout.margin + layout.frame;
  resize(width, height);

  Panel& frame = plainPanel(*this, "Frame", {0, 0, width, height}, colors::buttonFace, Bevel::Raised, Bevel::Raised);
  Panel& title =
      plainPanel(frame, "TitleBar", {layout.frame, layout.frame, width - 2 * layout.frame, layout.titleHeight},
                 layout.titleColor, Bevel::None, Bevel::None);
  const int titleTextHeight = metrics.measure(titleFont(), caption).y;
  textLabel(title, "Caption", {layout.titleTextLeft, (layout.titleHeight - titleTextHeight) / 2}, titleFont(), caption);

  Picture& icon = place<Picture>(frame, "Icon", {contentLeft, contentTop, errorIconSize, errorIconSize});
  icon.setImage(errorIcon());
  const int textLeft = contentLeft + errorIconSize + layout.iconTextGap;
  // Text shorter than the icon is centred beside it; taller text sets contentHeight itself, so the
  // offset is 0 and the icon stays level with the first line.
  const int textTop = contentTop + (contentHeight - textHeight) / 2;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    textLabel(frame, "Text" + std::to_string(i + 1), {textLeft, textTop + lineHeight * static_cast<int>(i)}, textFont(),
              lines_[i]);

  // The default button: a black edge around a raised button.
  const int buttonLeft = (width - layout.buttonWidth) / 2;
  // The edge is one pixel larger than the button on each side, 77 x 25 around 75 x 23. The button
  // is its child, so its place at (1, 1) is relative to the edge and leaves that black line
  // showing.
  Panel& edge =
      plainPanel(frame, "OKEdge", {buttonLeft - 1, buttonTop - 1, layout.buttonWidth + 2, layout.buttonHeight + 2},
                 colors::black, Bevel::None, Bevel::None);
  ok_ = &plainPanel(edge, "OK", {1, 1, layout.buttonWidth, layout.buttonHeight}, colors::buttonFace, Bevel::Raised,
                    Bevel::Raised);
  ok_->setFont(textFont());
  ok_->setCaption("OK");
  // Capturing `this` is sound because the panel belongs to this form's own tree and does not
  // outlive it.
  ok_->onClick = [this] { dismiss(); };
  onKeyDown = [this](int key) { closeOnKey(key); };
}

// The keys come through the window's own handler, as no control here takes the focus. Other keys
// leave the box up.
void ErrorBoxForm::closeOnKey(int key) {
  if (key == keys::Enter || key == keys::Space || key == keys::Escape) dismiss();
}

}  // namespace tk
