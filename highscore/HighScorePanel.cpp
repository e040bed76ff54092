#include "highscore/HighScorePanel.h"

#include <exception>
#include <utility>

#include "game/Captions.h"
#include "highscore/HighScoreFile.h"
#include "sound/SoundNumbers.h"
#include "toolkit/Keys.h"

namespace highscore {

void HighScorePanel::LoadHighScores() {
  auto stored = file_.load();
  if (!stored) {
    table_ = HighScoreTable::defaults();
    return;
  }
  table_ = stored->table;
  ui_.HighList->setItems(std::move(stored->lines));
}

void HighScorePanel::CheckHighScore() {
  ui_.HighPanel->show();
  const std::string& errors = ui_.Errors->caption();
  const Result r{game_.CardsPerSet, game::captionToInt(errors)};
  if (!table_.qualifies(r)) return;
  // The name typed later belongs to this result, even when another game is played meanwhile;
  // a result that comes while a name is still pending does not take its place.
  if (!pending_) pending_ = PendingResult{r, errors};
  ui_.PanelOK->hide();
  ui_.Hightext->setEnabled(true);
  ui_.form->setFocus(ui_.Hightext);
  ui_.New->setEnabled(false);
  ui_.ButtonHigh->setEnabled(false);
  ui_.Quit->setEnabled(false);
}

// The new result replaces rank 9, then one full bottom-up pass ranks it; ties stay below.
void HighScorePanel::insertResult(const Result& r, std::string text) {
  table_.entries[ranks - 1] = r;
  ui_.HighList->setItem(ranks - 1, std::move(text));
  std::vector<std::string> lines = ui_.HighList->items();
  for (int k = ranks - 1; k >= 1; --k) {
    if (ranksAbove(table_.entries[k], table_.entries[k - 1])) {
      std::swap(table_.entries[k], table_.entries[k - 1]);
      std::swap(lines[k], lines[k - 1]);
    }
  }
  ui_.HighList->setItems(std::move(lines));
}

void HighScorePanel::HightextKeyDown(int key) {
  if (key != tk::keys::Enter || !pending_) return;
  const PendingResult entered = *std::exchange(pending_, std::nullopt);
  const Result& r = entered.result;
  insertResult(r, resultText(r.cards, entered.errorsCaption, r.errors, ui_.Hightext->text()));
  ui_.HighPanel->invalidate();
  // A failed save is reported once the panel is back to normal, so the game goes on and the
  // result is not entered twice; the old file is left as it was.
  std::exception_ptr saveError;
  try {
    SaveHighScores();
  } catch (...) {
    saveError = std::current_exception();
  }
  ui_.Hightext->setText("");
  ui_.ButtonHigh->setEnabled(true);
  ui_.Quit->setEnabled(true);
  ui_.Hightext->setEnabled(false);
  ui_.PanelOK->show();
  ui_.Buttonok->setEnabled(true);
  if (NewClick) NewClick();
  if (saveError) std::rethrow_exception(saveError);
}

void HighScorePanel::SaveHighScores() { file_.save({table_, ui_.HighList->items()}); }

void HighScorePanel::ButtonHighClick() {
  ui_.HighPanel->show();
  ui_.PanelOK->show();
  sound_.play(snd::Click);
}

void HighScorePanel::ButtonokClick() {
  ui_.HighPanel->hide();
  sound_.play(snd::Click);
}

void HighScorePanel::Timer3Timer() {
  if (!ui_.Bakgrund2->visible()) {
    tk::Panel& board = *ui_.SpelPanel;
    board.setFontColor(board.font().color == tk::colors::white ? tk::colors::black : tk::colors::white);
  }
  // Rank 9 is looked at first, so the highlight starts there and then runs 1, 2, ... 9.
  static constexpr int order[] = {9, 1, 2, 3, 4, 5, 6, 7, 8};
  for (int rank : order) {
    if (ui_.rankLabel[rank]->font().color == tk::colors::white) {
      ui_.rankLabel[rank]->setFontColor(tk::colors::grey);
      ui_.rankLabel[rank % 9 + 1]->setFontColor(tk::colors::white);
      return;
    }
  }
}

}  // namespace highscore
