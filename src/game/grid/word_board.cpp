/*
 * Lays words out in columns and keeps the counts that hints, combos and wrong words depend on.
 * MeasureArea has to run before LayOutWords, which fits the cells into `width` and `height`.
 * NoteWrongWord ends the combo and raises both fail counts, while NoteFoundWord clears only the
 * run of fails; raising the combo is left to the derived class.
 */
#include "game/grid/word_board.h"

#include <algorithm>

#include "framework/geometry/ui_geometry.h"
#include "framework/pool/mono_pool_manager.h"
#include "game/hints/aid_payment.h"
#include "game/hints/combo.h"
#include "game/hints/hint_button.h"
#include "game/managers.h"
#include "meta/coins/coin_reward.h"

namespace Lexivo {
namespace {
constexpr int kFailsPerLight = 3;
constexpr float kHintFlightSeconds = 0.4f;
}  // namespace

void WordBoard::DestroyBoxes() {
  // The member is emptied before the first word is recycled, so `words` never holds one that is
  // back in the pool, and a second call does nothing.
  for (const auto& word : std::exchange(words, {})) {
    word->DestroyBoxes();
    MonoPoolManager::instance()->Recycle(word);
  }
}

void WordBoard::MeasureArea() {
  width = node().size().x;
  height = node().size().y;
}

void WordBoard::LayOutWords(int columns) {
  if (words.empty()) return;
  // Rounded up: 7 words in 3 columns give 3 rows, filled as 3, 3 and 1. Fewer columns may come out
  // than asked for: 4 words in 3 columns give 2 rows, and so 2 columns.
  const std::size_t rows = (words.size() + columns - 1) / columns;
  // Up to the scaling at the end, lengths are in cells.
  const auto widthOf = [this](std::size_t index) {
    // Letters have one gap fewer than their number: 4 letters at 0.08 take 4 * 1.08 - 0.08 = 4.24
    // cells.
    return static_cast<float>(words[index]->word().size()) * (1 + letterRatioSpacing) - letterRatioSpacing;
  };
  std::vector<Vec2> corners;
  float left = 0;
  for (std::size_t first = 0; first < words.size(); first += rows) {
    // With the shorter words first, the last of a column is its widest and sets the column's
    // width. In another order, words could run into the next column.
    const std::size_t last = std::min(first + rows, words.size()) - 1;
    for (std::size_t i = first; i <= last; ++i) {
      corners.emplace_back(left + (widthOf(last) - widthOf(i)) / 2,
                           static_cast<float>(i - first) * (1 + wordVerticalRatioSpacing));
    }
    left += widthOf(last) + wordHorizontalRatioSpacing;
  }
  // The loop added a gap after the last column too, which comes off here. The first column is
  // always a full one, so its last word gives the height.
  const Vec2 extent(left - wordHorizontalRatioSpacing, corners[rows - 1].y + 1);
  const float cell = std::min({maxSize, width / extent.x, height / extent.y});
  const Vec2 margin = (Vec2(width, height) - extent * cell) / 2.f;

  for (std::size_t i = 0; i < words.size(); ++i) {
    Word& word = *words[i];
    word.setLocalScale(Vec3(1));  // Or the scale of an earlier layout would enter the gaps twice.
    word.setSpacing(letterRatioSpacing);
    word.setSize(cell);
    word.setAnchoredPosition((margin + corners[i] * cell) * Vec2(1, -1));
  }
  UpdateLayouts();
}

Word* WordBoard::FindWord(std::string_view text) const {
  const auto found = std::ranges::find_if(words, [&](const auto& word) { return word->word() == text; });
  return found == words.end() ? nullptr : found->get();
}

Word* WordBoard::FirstUnansweredWord() const {
  const auto found = std::ranges::find_if(words, [](const auto& word) { return !word->isAnswered(); });
  return found == words.end() ? nullptr : found->get();
}

std::optional<int> WordBoard::PayForHint() {
  const int price = HintPrice();
  return PayOrOpenShop(price, "tips") ? std::optional(price) : std::nullopt;
}

void WordBoard::FlyHintTo(Word& word, float delay) {
  GameManager::gameSound->Play("hint");
  word.ShowHint(RectTransformExtension::GetCenterPosition(hintButton->node()), word.GetHintBoxPosition(),
                kHintFlightSeconds, delay);
}

void WordBoard::PayCombo(const Combo& popup) const {
  if (comboCount < 2 || !GameManager::playerData->IsLast()) return;
  PayCoins({.amount = GameConfig::GetComboReward(comboCount),
            .from = "combo",
            .start = CoinStart(popup.node()),
            .delay = 0.5f,
            .minScale = 2,
            .maxScale = 2});
}

void WordBoard::NoteFoundWord() {
  hintButton->time = Clock::RealTime();
  continuousFailCount = 0;
}

void WordBoard::NoteWrongWord() {
  comboCount = 0;
  ++allFailCount;
  // Raised before the test, so the 3rd, 6th and 9th wrong words in a row light the button.
  if (++continuousFailCount % kFailsPerLight == 0) hintButton->Light();
  GameManager::gameSound->Play("connect_fail");
}

void WordBoard::ToastWrongLength() { GameManager::gameMessage->ShowMessage("Wrong word length"); }

void WordBoard::ToastAlreadyFound() { GameManager::gameMessage->ShowMessage("You've already found this word"); }

}  // namespace Lexivo
