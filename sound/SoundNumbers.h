#pragma once
// What each sound of the library is for, by its number.

namespace snd {

enum SoundNumber : int {
  SetFound = 2,
  CardTurned = 3,
  GameMusic = 4,
  Miss = 6,
  SceneChange = 7,
  Click = 9,
  TitleMusic = 10,
};

}  // namespace snd
