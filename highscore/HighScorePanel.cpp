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

StoredList HighScorePanel::shownList() const { return {table_, ui_.HighList->items()}; }

void HighScorePanel::show(StoredList list) {
  table_ = list.table;
  ui_.HighList->setItems(std::move(list.lines));
}

void HighScorePanel::HightextKeyDown(int key) {
  if (key != tk::keys::Enter || !pending_) return;
  const PendingResult entered = *std::exchange(pending_, std::nullopt);
  const Result& r = entered.result;
  entered_.push_back({r, resultText(r.cards, entered.errorsCaption, r.errors, ui_.Hightext->text())});
  StoredList list = shownList();
  enterResult(list, entered_.back());
  show(std::move(list));
  ui_.HighPanel->invalidate();
  // A failed save is reported once the panel is back to normal, so the game goes on and the
  // result is not entered twice; the game still holds it, and every later save enters it again.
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

// The save enters this run's results into the list the file holds now, which may hold other
// games' results too: the panel shows that list, also when a later step of the save fails.
void HighScorePanel::SaveHighScores() {
  StoredList list = shownList();
  try {
    file_.save(list, entered_);
  } catch (...) {
    show(std::move(list));
    throw;
  }
  show(std::move(list));
}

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
