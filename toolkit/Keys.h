#pragma once
// Key codes the windows act on, numbered as the desktop's virtual keys, and the modifier keys
// held with them.

namespace tk::keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
// Letters are their capitals, 'A' to 'Z'; digits '0' to '9'.
inline constexpr int Q = 'Q';

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};
}  // namespace tk::keys
