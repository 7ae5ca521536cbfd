/*
 * Plays the scene that follows a won level. Play is one routine that creates the letter blocks,
 * lays out the verse as cells, pops the dialog in and sends each block's letter to the matching
 * hidden cells. Counts of shown and of all cells, kept on the way, help to decide whether the
 * verse is complete. If it is, the dialog waits for a tap, which reaches OnCollectionClick; if
 * not, Play goes straight on. Both paths end in HandOn, which closes the dialog, recycles its
 * pooled items and starts the game's win step.
 */
#include "meta/verses/wisdom_collection_dialog.h"

#include "framework/pool/mono_pool_manager.h"
#include "framework/text/parsing.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "meta/verses/game_wisdom.h"
#include "meta/verses/verse_text.h"
#include "meta/verses/verse_typesetter.h"

namespace Lexivo {
namespace {

constexpr int kFullSizeBlocks = 6;
constexpr float kShrinkPerBlock = 0.2f;
constexpr float kSmallestCellScale = 0.25f;
constexpr float kDimAlpha = 0.7f;
constexpr float kCollectTime = 0.8f;

void PlaySound(const std::string& clip) { GameManager::gameSound->Play(clip); }

// Moves the mark on by one chapter, but not past the unlocked one: from 2 with chapter 3 unlocked
// it becomes 3, and a second call leaves it there.
void MarkVerseCollected() {
  PlayerData& player = *GameManager::playerData;
  if (player.lastCompleteWisdom() < player.unlockSectionIndex()) {
    player.setLastCompleteWisdom(player.lastCompleteWisdom() + 1);
  }
  player.setShouldShowWisdom(true);
}

template <class Items>
void RecycleAll(Items& items) {
  for (const auto& item : items) MonoPoolManager::instance()->Recycle(item);
  items.clear();
}

}  // namespace

void WisdomCollectionDialog::WhenCreated() {
  Dialog::WhenCreated();
  PlaySound("verse_start");
  // The content has no size and the background no opacity until PopIn, so the layout work in
  // between is not seen.
  contentTransform->Scaled(0);
  bgImage->setColor({0, 0, 0, 0});
}

// The base's entrance is left out: the dialog pops in once its verse is laid out.
void WisdomCollectionDialog::WhenActivated() { Start(Play()); }

Routine WisdomCollectionDialog::Play() {
  CreateBlocks();
  co_await NextFrame();
  co_await CreateVerse();
  PopIn();
  co_await Seconds(0.5);
  co_await SendLetters();
  co_await Seconds(1.5);
  if (IsVerseComplete()) {
    co_await CompleteVerse();
  } else {
    HandOn(0.6f);
  }
}

void WisdomCollectionDialog::CreateBlocks() {
  const LevelBean* level = GameManager::gameLevel->CurrentLevel();
  if (!level) return;
  for (char letter : level->letters) {
    LetterBlock& block = LetterBlock::Create(*blockParent, letterBlockPrefab, letter, false);
    block.startAnimation = false;
    block.setLocalScale(Vec3(blockScale));
    blocks_.emplace_back(block);
  }
  const int excess = static_cast<int>(blocks_.size()) - kFullSizeBlocks;
  // Eight blocks are two too many, which gives a scale of 1 - 0.2 * 2 = 0.6.
  if (excess > 0) blockParent->Scaled(1 - kShrinkPerBlock * static_cast<float>(excess));
}

// A word a frame, so that the cells are made without a hitch.
Routine WisdomCollectionDialog::CreateVerse() {
  const int section = GameManager::playerData->unlockSectionIndex();
  const std::string verse = GameManager::gameWisdom->GetBible(section);
  const std::string deficiency = GameManager::gameWisdom->GetDeficiency(section);
  const int columns = textGrideLayout->ColumnCount();
  const auto words = BaseFramework::Split(verse, " ");
  VerseTypesetter typesetter(columns);
  for (size_t i = 0; i < words.size(); ++i) {
    for (char cell : typesetter.Place(std::string(words[i]), i + 1 == words.size())) AddVerseCell(cell, deficiency);
    co_await NextFrame();
  }
  FitGrid(*textGrideLayout, columns, typesetter.rows() - maxLine);
  CreateReference(columns);
}

void WisdomCollectionDialog::AddVerseCell(char character, const std::string& deficiency) {
  const bool isBlank = character == ' ';
  const bool visible = !isBlank && GameWisdom::IsVisible(character, deficiency);
  WisdomTextItem& cell = WisdomTextItem::Create(textGrideLayout->node(), textItemPrafab, character, visible);
  allTextItems_.emplace_back(cell);
  // A blank takes a place in the grid but stays out of the counts, as it has no letter to uncover.
  if (isBlank) return;
  allcontentTextItems_.emplace_back(cell);
  ++totleCount_;
  if (visible) {
    ++showCharCout_;
  } else {
    // Only hidden cells go into the map, so SendLetters does not aim at letters that already show.
    textItems_[character].emplace_back(cell);
  }
}

void WisdomCollectionDialog::CreateReference(int columns) {
  const std::string reference = GameManager::gameWisdom->GetReference(GameManager::playerData->currentSectionIndex);
  for (char character : reference) {
    referenceItems_.emplace_back(WisdomTextItem::Create(referenceParent->node(), textItemPrafab, character, false));
  }
  const int length = static_cast<int>(reference.size());
  // A reference is kept on one row, with a column for each character. With 14 verse columns, 20
  // characters are 6 too many and scale its cells by 1 - 0.075 * 6 = 0.55.
  FitGrid(*referenceParent, length, length - columns);
}

// Fixes the columns, so that smaller cells keep their rows, and makes the grid as high as those rows.
void WisdomCollectionDialog::FitGrid(GridLayout& grid, int columns, int excess) const {
  GridStyle style = grid.style();
  style.columns = columns;
  // With the default settings, 11 rows are 2 over maxLine and give 1 - 0.075 * 2 = 0.85. The lower
  // bound keeps long texts from shrinking the cells to nothing or below.
  if (excess > 0) style.cellSize *= std::max(kSmallestCellScale, 1 - reduceScale * static_cast<float>(excess));
  grid.setStyle(style);
  // The height must be read after setStyle, since it depends on the new columns and cell size.
  grid.node().setSize({grid.node().size().x, grid.PreferredLength(kVertical)});
}

void WisdomCollectionDialog::PopIn() {
  if (playSound) PlaySound("open");
  Animate(*this, bgImage).Fade(kDimAlpha, 0.5f);
  Animate(*this, contentTransform).Scale(1, 0.25f).Ease(Ease::OutBack);
}

Routine WisdomCollectionDialog::SendLetters() {
  int combo = 0;
  for (const auto& block : blocks_) {
    const Cells cells = HiddenCellsOf(block->letter->letter());
    // Shown cells stay in the map, so a second block with the same letter finds them again; the
    // playing() test keeps them from being counted twice. The first cell can stand for the rest
    // because they are all started together. A block with nothing to uncover is passed over after
    // a shorter pause.
    if (cells.empty() || cells.front()->playing()) {
      co_await Seconds(0.2);
      continue;
    }
    block->DestroyRotate();
    PlaySound("verse_collect");
    for (const auto& cell : cells) cell->Show(block->blockPosition(), false);
    showCharCout_ += static_cast<int>(cells.size());
    co_await Seconds(0.5);
    GameManager::gameSound->PlayCombo(++combo);
  }
}

// Joins the upper and lower case cells of a letter, since the map keeps them apart. Looking up a
// letter that the verse lacks adds an empty entry, which is why this is not const.
WisdomCollectionDialog::Cells WisdomCollectionDialog::HiddenCellsOf(char letter) {
  Cells cells = textItems_[VerseText::Upper(letter)];
  const Cells& small = textItems_[VerseText::Lower(letter)];
  cells.insert(cells.end(), small.begin(), small.end());
  return cells;
}

bool WisdomCollectionDialog::IsVerseComplete() const {
  const PlayerData& player = *GameManager::playerData;
  const bool endsChapter = player.currentLevelIndex + 1 == GameManager::gameLevel->GetCount(player.currentSectionIndex);
  // The last level of a chapter completes the verse whatever the counts say: in a chapter of 10
  // levels that is index 9.
  return endsChapter || showCharCout_ == totleCount_;
}

Routine WisdomCollectionDialog::CompleteVerse() {
  for (const auto& cell : referenceItems_) cell->Show(cell->node().worldPosition(), false);
  for (const auto& cell : allcontentTextItems_) cell->Show(cell->node().worldPosition(), true);
  co_await Seconds(0.8);
  // The verse is recorded before the collect control becomes active, so a tap on that control
  // cannot end the dialog ahead of it.
  MarkVerseCollected();
  blockParent->setActive(false);
  lightObject->setActive(true);
  bibleObject->setActive(true);
  collectionObject->setActive(true);
  PlaySound("verse_completed");
  co_await Seconds(2);
  PlaySound("verse_completed_music");
}

void WisdomCollectionDialog::OnCollectionClick() {
  // Further taps are ignored, or the page would start its flight again and hand on twice.
  if (std::exchange(isCollectionClick_, true)) return;
  PlaySound("verse_collect");
  const int direction = Random::Int(0, 2) == 0 ? 1 : -1;
  const auto angle = static_cast<float>(direction * Random::Int(90, 270));
  const Animate page(*this, *contentTransform->Find("Bg"));
  page.MoveWorld(bibleCenter->worldPosition(), kCollectTime);
  page.Scale(0, kCollectTime);
  // Move, scale and spin share one duration, so the end of the spin stands for the end of all
  // three.
  page.Spin({0, 0, angle}, kCollectTime).OnComplete([this] {
    doAnimation = false;
    HandOn(0.5f);
  });
}

void WisdomCollectionDialog::HandOn(float delay) {
  Close();
  // Close only begins the closing. The delays passed in, 0.6 and 0.5, are no shorter than the 0.5
  // that Close waits before the base closes. Without a game controller there is no win step to
  // start.
  if (GameController* game = GameController::GetInstance()) game->DoWin(delay);
}

void WisdomCollectionDialog::Close() {
  // CanClose comes first, so a refused call does not set closing_ and a later one can still
  // succeed.
  if (!CanClose() || std::exchange(closing_, true)) return;
  node().setTakesInput(false);
  // Play must not go on to use blocks and cells that are about to be recycled.
  StopRoutines();
  RecycleAll(blocks_);
  RecycleAll(allTextItems_);
  RecycleAll(referenceItems_);
  // These two only refer to cells that allTextItems_ also holds. Recycling them as well would
  // return the same cell to the pool twice.
  allcontentTextItems_.clear();
  textItems_.clear();
  Animate(*this, contentTransform).Scale(0, 0.15f).Ease(Ease::InBack);
  After(0.5, [this] { Dialog::Close(); });
}

}  // namespace Lexivo
