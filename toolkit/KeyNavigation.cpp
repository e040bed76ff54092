/*
 * Turns keys into focus moves and clicks over the stops that the window names. A command takes a
 * snapshot with look, lets bringUpRing use up the key if no ring shows, then picks a stop and
 * hands it to focusStop. It looks again before showRing, since a new focus or a click may have
 * changed what can be reached. Between commands only the focused target, the last known centre and
 * the ring's state are kept, so stops may come and go.
 */
#include "toolkit/KeyNavigation.h"

#include <cmath>
#include <utility>

#include "toolkit/Application.h"
#include "toolkit/EditField.h"
#include "toolkit/Form.h"

namespace tk {
namespace {

constexpr std::pair<int, Direction> arrowKeys[] = {{keys::Left, Direction::Left},
                                                   {keys::Up, Direction::Up},
                                                   {keys::Right, Direction::Right},
                                                   {keys::Down, Direction::Down}};

// How far a centre lies in the direction of the key, and how far off to the side.
struct Offset {
  double along, across;
};
// Positive along means ahead, with y growing downwards. For Left, from (100, 50) to (60, 70) gives
// dx = -40 and dy = 20, so along is 40 and across 20.
Offset offsetTowards(Direction d, const Centre& from, const Centre& to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  switch (d) {
    case Direction::Left:
      return {-dx, dy};
    case Direction::Right:
      return {dx, dy};
    case Direction::Up:
      return {-dy, dx};
    case Direction::Down:
      return {dy, dx};
  }
  return {0, 0};
}

double distance(const Centre& a, const Centre& b) { return std::hypot(a.x - b.x, a.y - b.y); }

long long area(const std::vector<Rect>& parts) {
  long long a = 0;
  for (const Rect& r : parts) a += static_cast<long long>(r.w) * r.h;
  return a;
}

}  // namespace

KeyNavigation::Screen KeyNavigation::look() const {
  Screen s;
  s.stops = stops_ ? stops_() : std::vector<FocusStop>{};
  s.seen.resize(s.stops.size());
  for (std::size_t i = 0; i < s.stops.size(); ++i) {
    const FocusStop& stop = s.stops[i];
    Seen& seen = s.seen[i];
    // Where two targets share the place, the one most of it belongs to.
    long long most = 0;
    for (Control* target : stop.targets) {
      std::vector<Rect> parts = reachableParts(*target);
      const long long a = area(parts);
      // Equal areas keep the earlier target, and one with no reachable area is not chosen. A stop
      // that takes focus therefore has parts with area, which the callers rely on when they
      // dereference its centre.
      if (a <= most) continue;
      most = a;
      seen.reached = target;
      seen.parts = std::move(parts);
    }
    seen.takesFocus = seen.reached && seen.reached->enabled();
    seen.ring = stop.frame ? stop.frame : seen.reached;
    // The first target stands for the whole stop. focus_ is compared by address and not
    // dereferenced, so a stop without targets cannot be the focused one.
    if (!stop.targets.empty() && stop.targets.front() == focus_) s.focused = static_cast<int>(i);
  }
  return s;
}

bool KeyNavigation::key(int key, keys::Modifiers held) {
  if (held.ctrl || held.alt) return false;
  // A field that the window gave the text focus holds the keyboard focus too.
  if (const EditField* field = form_.focus(); field && field->isShown() && field->enabled()) focus_ = field;
  for (const auto& [arrow, direction] : arrowKeys)
    if (key == arrow) {
      move(direction);
      return true;
    }
  if (key == keys::Tab) {
    tab(held.shift);
    return true;
  }
  if (key == keys::Enter || key == keys::Space) {
    press();
    return true;
  }
  return false;
}

// Falls back in steps: the part a click reaches, then the middle of the ring's control if that is
// covered but shown, then the last centre remembered. Empty when the focus has had no place yet.
std::optional<Centre> KeyNavigation::centreOfFocus(const Screen& s) const {
  if (s.focused < 0) return lastCentre_;
  const Seen& f = s.seen[s.focused];
  if (auto c = centreOf(f.parts)) return c;
  if (f.ring && f.ring->isShown()) {
    const Rect r = f.ring->windowRect();
    return Centre{r.x + r.w / 2.0, r.y + r.h / 2.0};
  }
  return lastCentre_;
}

// True means the key is used up and the caller must stop, even when no stop can take the focus.
// False means that the ring was already showing on the focused stop.
bool KeyNavigation::bringUpRing(const Screen& s) {
  const bool focusShows = s.focused >= 0 && s.seen[s.focused].ring && s.seen[s.focused].ring->isShown();
  if (ringOn_ && focusShows) return false;
  if (!focusShows) {
    // The stop nearest to where the focus was, or the first in Tab order.
    int best = -1;
    double bestDistance = 0;
    const std::optional<Centre> from = centreOfFocus(s);
    for (std::size_t i = 0; i < s.seen.size(); ++i) {
      if (!s.seen[i].takesFocus) continue;
      // With no earlier place all distances are 0, and the strict comparison below keeps the first
      // stop in Tab order.
      const double d = from ? distance(*from, *centreOf(s.seen[i].parts)) : 0;
      if (best < 0 || d < bestDistance) best = static_cast<int>(i), bestDistance = d;
    }
    if (best < 0) return true;
    focusStop(s, best);
  }
  ringOn_ = true;
  showRing(look());
  return true;
}

void KeyNavigation::move(Direction d) {
  const Screen s = look();
  if (bringUpRing(s)) return;
  const std::optional<Centre> from = centreOfFocus(s);
  if (!from) return;
  int best = -1;
  double bestScore = 0;
  for (std::size_t i = 0; i < s.seen.size(); ++i) {
    if (static_cast<int>(i) == s.focused || !s.seen[i].takesFocus) continue;
    // In that direction: within 45 degrees of it, so that a key never goes mostly sideways.
    const Offset o = offsetTowards(d, *from, *centreOf(s.seen[i].parts));
    // With along 40, an across of 20 passes and one of 50 does not. Among those that pass, the
    // shortest straight distance wins, and a tie goes to the earlier stop.
    if (o.along <= 0 || std::abs(o.across) > o.along) continue;
    const double score = std::hypot(o.along, o.across);
    if (best < 0 || score < bestScore) best = static_cast<int>(i), bestScore = score;
  }
  if (best < 0) return;
  focusStop(s, best);
  showRing(look());
}

void KeyNavigation::tab(bool backwards) {
  const Screen s = look();
  if (bringUpRing(s)) return;
  const int n = static_cast<int>(s.stops.size());
  // Going back is n - 1 steps forward, which keeps the remainder from turning negative: with 4
  // stops, from 1 it is (1 + 3) % 4 = 0. The loop ends on returning to the focused stop, leaving
  // the focus as it was.
  const int step = backwards ? n - 1 : 1;
  int i = s.focused >= 0 ? s.focused : backwards ? 0 : n - 1;
  for (int k = 0; k < n; ++k) {
    i = (i + step) % n;
    if (i == s.focused) return;
    if (s.seen[i].takesFocus) {
      focusStop(s, i);
      showRing(look());
      return;
    }
  }
}

void KeyNavigation::press() {
  const Screen s = look();
  if (bringUpRing(s) || s.focused < 0) return;
  const Seen& f = s.seen[s.focused];
  if (!f.reached) return;
  // A field gets the text focus instead of a click.
  if (auto* field = dynamic_cast<EditField*>(f.reached)) return form_.setFocus(field);
  clickOn(*f.reached);
  showRing(look());
}

bool KeyNavigation::clickOn(Control& c) {
  const std::optional<Point> at = clickPoint(reachableParts(c));
  // The point is hit-tested again, and the whole chain of parents must be enabled, so a blocked
  // board refuses the press although the ring can move over it.
  if (!at || form_.controlAt(*at) != &c || !c.isEnabledInTree() || !c.onClick) return false;
  form_.app().click(form_, *at);
  return true;
}

void KeyNavigation::hideRing() {
  // The focus and its last centre stay, so the next key can bring the ring back at the same place.
  ringOn_ = false;
  form_.setFocusRing(nullptr);
}

void KeyNavigation::focusOn(const Control& target) {
  const Screen s = look();
  for (std::size_t i = 0; i < s.stops.size(); ++i)
    for (const Control* t : s.stops[i].targets)
      if (t == &target) {
        // Unlike the arrows and Tab, this does not ask whether the stop can take the focus now. A
        // target in no stop changes nothing.
        focusStop(s, static_cast<int>(i));
        ringOn_ = true;
        showRing(look());
        return;
      }
}

// Moves the focus; a field the ring leaves loses the text focus, one it reaches gets it.
void KeyNavigation::focusStop(const Screen& s, int index) {
  if (s.focused >= 0 && s.focused != index)
    for (const Control* t : s.stops[s.focused].targets)
      if (t == form_.focus()) form_.setFocus(nullptr);
  const FocusStop& stop = s.stops[index];
  focus_ = stop.targets.empty() ? nullptr : stop.targets.front();
  // Remembered so that the nearest stop can still be found if this one later disappears.
  lastCentre_ = centreOf(s.seen[index].parts);
  if (auto* field = dynamic_cast<EditField*>(s.seen[index].reached)) form_.setFocus(field);
}

void KeyNavigation::showRing(const Screen& s) {
  if (s.focused >= 0) {
    // A stop that is covered for now has no centre, so the older one is kept. ringOn_ also stays
    // set when the ring's control is hidden, and the ring can return with it.
    if (auto c = centreOf(s.seen[s.focused].parts)) lastCentre_ = c;
  }
  const Control* ring = s.focused >= 0 ? s.seen[s.focused].ring : nullptr;
  form_.setFocusRing(ringOn_ && ring && ring->isShown() ? ring : nullptr);
}

}  // namespace tk
