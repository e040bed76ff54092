// Draws every picture of the game into the folder named on the command line, each at its own
// size and again at twice that size, then lists the files it wrote (PictureSink).
#include <algorithm>
#include <exception>
#include <future>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "assets/art/ArrowAnimation.h"
#include "assets/art/BoardBackground.h"
#include "assets/art/ButtonPictures.h"
#include "assets/art/CardBack.h"
#include "assets/art/CardFaces.h"
#include "assets/art/FontBook.h"
#include "assets/art/HighScoreBackground.h"
#include "assets/art/IconPicture.h"
#include "assets/art/JobQueue.h"
#include "assets/art/MenuBar.h"
#include "assets/art/NoiseAnimation.h"
#include "assets/art/PictureSink.h"
#include "assets/art/SplashPicture.h"
#include "assets/art/TitleBackground.h"
#include "assets/art/TitleSparkles.h"

namespace {

constexpr int kScales[] = {2, 1};  // the larger first: its jobs take longest
constexpr unsigned kMostThreads = 6;

using Done = std::shared_future<void>;

struct Cards {
  std::shared_future<std::vector<art::Canvas>> faces;
  std::shared_future<art::Canvas> back;
};

Cards queueCards(art::JobQueue& jobs, art::FontBook& fonts, int s) {
  return {jobs.add([&fonts, s] { return art::paintCardFaces(fonts, s); }),
          jobs.add([&fonts, s] { return art::paintCardBack(fonts, s); })};
}

// The pictures that need nothing but themselves, heaviest first.
void queueOwnPictures(art::JobQueue& jobs, art::FontBook& fonts, art::PictureSink& out, int s,
                      std::vector<Done>& done) {
  done.push_back(jobs.add([&out, &fonts, s] {
    const art::MenuPictures menu = art::paintMenuBar(fonts, s);
    out.bitmap("Imagemeny", s, menu.bar);
    out.bitmap("ImageLevelmeny", s, menu.levelOverlay);
    for (const auto& [slot, picture] : menu.marks) out.bitmap(slot, s, picture);
  }));
  done.push_back(jobs.add([&out, s] { out.bitmap("Bakgrund2", s, art::paintBoardBackground(s)); }));
  done.push_back(jobs.add([&out, s] { out.animation("Imagepil", s, art::paintArrow(s)); }));
  done.push_back(jobs.add([&out, s] { out.animation("Imagenoise", s, art::paintNoise(s)); }));
  done.push_back(
      jobs.add([&out, &fonts, s] { out.bitmap("Imagehighscoreback", s, art::paintHighScoreBackground(fonts, s)); }));
  done.push_back(jobs.add([&out, &fonts, s] {
    out.bitmap("Splash", s, art::paintSplash(fonts, s));
    out.bitmap("Icon", s, art::paintIcon(fonts, s));
    out.bitmap("Imagemenu", s, art::paintMenuButton(fonts, s));
    out.bitmap("Imageok", s, art::paintOkButton(fonts, s));
  }));
}

// The cards themselves and the title pictures made from them; the title's ground, which needs no
// cards, is begun with the other pictures.
void queueCardPictures(art::JobQueue& jobs, art::PictureSink& out, int s, const Cards& cards,
                       const std::shared_future<art::Canvas>& titleGround, std::vector<Done>& done) {
  done.push_back(jobs.add([&out, cards, titleGround, s] {
    art::Canvas title = titleGround.get();
    art::paintTitleCards(title, cards.back.get(), cards.faces.get(), s);
    out.bitmap("StorBild1", s, title);
  }));
  done.push_back(jobs.add([&out, cards, s] {
    out.animation("imageanim", s, art::paintTitleSparkles(cards.back.get(), cards.faces.get(), s));
  }));
  done.push_back(jobs.add([&out, cards, s] {
    const std::vector<art::Canvas>& faces = cards.faces.get();
    for (std::size_t i = 0; i < faces.size(); ++i) out.bitmap("Rb" + std::to_string(i + 1), s, faces[i]);
    out.bitmap("Back", s, cards.back.get());
  }));
}

void paintAll(art::PictureSink& out) {
  art::FontBook fonts;
  std::vector<Done> done;
  {
    // Jobs start in the order queued, so the card pictures, queued last, find the cards begun.
    art::JobQueue jobs(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    std::vector<Cards> cards;
    std::vector<std::shared_future<art::Canvas>> titleGrounds;
    for (int s : kScales) cards.push_back(queueCards(jobs, fonts, s));
    for (int s : kScales) titleGrounds.push_back(jobs.add([&fonts, s] { return art::paintTitleGround(fonts, s); }));
    for (int s : kScales) queueOwnPictures(jobs, fonts, out, s, done);
    for (std::size_t i = 0; i < cards.size(); ++i)
      queueCardPictures(jobs, out, kScales[i], cards[i], titleGrounds[i], done);
  }
  for (const Done& d : done) d.get();  // the first failure, if any
  out.finish();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zandrevo_make_art OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    art::PictureSink out(argv[1]);
    paintAll(out);
  } catch (const std::exception& e) {
    std::cerr << "zandrevo_make_art: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
