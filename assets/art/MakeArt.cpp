// Draws every picture of the game into the folder named on the command line.
#include <exception>
#include <iostream>
#include <string>

#include "assets/art/ArrowAnimation.h"
#include "assets/art/BoardBackground.h"
#include "assets/art/ButtonPictures.h"
#include "assets/art/CardBack.h"
#include "assets/art/CardFaces.h"
#include "assets/art/FontBook.h"
#include "assets/art/HighScoreBackground.h"
#include "assets/art/IconPicture.h"
#include "assets/art/MenuBar.h"
#include "assets/art/NoiseAnimation.h"
#include "assets/art/PictureSink.h"
#include "assets/art/SplashPicture.h"
#include "assets/art/TitleBackground.h"
#include "assets/art/TitleSparkles.h"

namespace {

void paintAll(const art::PictureSink& out) {
  art::FontBook fonts;
  const auto faces = art::paintCardFaces(fonts);
  for (std::size_t i = 0; i < faces.size(); ++i) out.bitmap("Rb" + std::to_string(i + 1), faces[i]);
  const art::Canvas back = art::paintCardBack(fonts);
  out.bitmap("Back", back);
  out.bitmap("Bakgrund2", art::paintBoardBackground());
  out.bitmap("StorBild1", art::paintTitleBackground(fonts, back, faces));
  const art::MenuPictures menu = art::paintMenuBar(fonts);
  out.bitmap("Imagemeny", menu.bar);
  out.bitmap("ImageLevelmeny", menu.levelOverlay);
  for (const auto& [slot, picture] : menu.marks) out.bitmap(slot, picture);
  out.bitmap("Imagemenu", art::paintMenuButton(fonts));
  out.bitmap("Imageok", art::paintOkButton(fonts));
  out.bitmap("Imagehighscoreback", art::paintHighScoreBackground(fonts));
  out.bitmap("Splash", art::paintSplash(fonts));
  out.bitmap("Icon", art::paintIcon(fonts));
  out.animation("Imagenoise", art::paintNoise());
  out.animation("imageanim", art::paintTitleSparkles(back, faces));
  out.animation("Imagepil", art::paintArrow());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zandrevo_make_art OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    paintAll(art::PictureSink(argv[1]));
  } catch (const std::exception& e) {
    std::cerr << "zandrevo_make_art: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
