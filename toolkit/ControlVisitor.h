#pragma once
// What a control is, asked once: each kind that shows something calls the visit for its kind.
// The painter is one; kinds that show nothing of their own (buttons, radio groups, the game keeps
// them hidden) call none.

namespace tk {

class Panel;
class Picture;
class Label;
class EditField;
class ListBox;

class ControlVisitor {
 public:
  virtual void visit(const Panel&) {}
  virtual void visit(const Picture&) {}
  virtual void visit(const Label&) {}
  virtual void visit(const EditField&) {}
  virtual void visit(const ListBox&) {}

 protected:
  ~ControlVisitor() = default;
};

}  // namespace tk
