/*
 * Leads the player through the grid's missing words, with `words.front()` as the one asked for. A
 * correct answer goes on to the grid, leaves the list, and the next word is lifted and named until
 * none is left and the dialog closes. The card and the praise popups are placed by measuring the
 * wheel and the words afresh each time.
 */
#include "game/guides/guide_dialog.h"

#include <fmt/core.h>

#include <cctype>

#include "framework/geometry/ui_geometry.h"
#include "framework/platform/ez_analytics.h"
#include "game/grid/word_content.h"
#include "game/guides/clear_place.h"
#include "game/hints/combo.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_content.h"

namespace Lexivo {
namespace {

constexpr int kWheelOrder = 4;

GameController& Game() { return *GameController::GetInstance(); }
WordContent& Grid() { return *Game().wordContent; }
LetterContent& Wheel() { return *Game().letterContent; }

// Where the wheel and the board's words stand, and among them what stands out above the dim.
struct Standing {
  std::vector<Rect> all, lifted;
  std::optional<Rect> named;
};

Standing WheelAndWords(std::string_view named) {
  const Rect wheel = DrawnBounds(Wheel().node());
  // The wheel is in both lists, since it too is raised above the dim.
  Standing standing{{wheel}, {wheel}, std::nullopt};
  for (const auto& word : Grid().words) {
    const bool isNamed = word->word() == named;
    standing.all.push_back(DrawnBounds(word->node()));
    // Answered words were lifted when they were named or when the guide opened, so the card must
    // not cover them even in the tighter fallback.
    if (isNamed || word->isAnswered()) standing.lifted.push_back(standing.all.back());
    if (isNamed) standing.named = standing.all.back();
  }
  return standing;
}

}  // namespace

void GuideDialog::WhenCreated() {
  Dialog::WhenCreated();
  words = Grid().GetGuideWords();
  // Read before the animation below changes the scale. Placement needs the full size, not that of
  // a card still growing.
  cardScale_ = contentTransform->localScale();
  Animate(*this, contentTransform).Scale(node().localScale(), 0.5f).From().Delay(0.5f).Ease(Ease::OutBack);
  // Leaves before the first word is read, which an empty list does not have.
  if (words.empty()) return Cancel();
  contextText->setText(
      fmt::format("Connect <color=green>{0}</color> to build the word <color=green>{0}</color>.", words.front()));
  LiftFirstWord();
  SceneObjectExtension::ChangeCanvasSorting(Wheel().node(), "Dialog", kWheelOrder);
}

bool GuideDialog::CheckAnswer(const std::string& word) {
  // Even a correct grid word is refused out of turn. It never reaches the grid, so its combo and
  // fail counts stay as they are.
  if (words.empty() || word != words.front()) {
    GameManager::gameSound->Play("connect_fail");
    return false;
  }
  EzAnalytics::LogEvent("act_user_guide", fmt::format("show_step{}_pass", stepIndex_++));
  // Goes to the grid before the next word is lifted, so the finished word already counts as
  // answered when the card is placed.
  Grid().CheckAnswer(word);
  words.erase(words.begin());
  if (words.empty()) {
    Cancel();
  } else {
    contextText->setText(fmt::format("Great! Now swipe to build the word <color=green>{}</color>.", words.front()));
    LiftFirstWord();
  }
  return true;
}

void GuideDialog::LiftFirstWord() {
  Grid().ChangeToGuideCanvas(words.front());
  // The card moves first, because KeepClear measures the praise against the card's new place.
  PlaceCard();
  // The praise of the word just built popped up before the card moved on.
  for (Node* praise : Game().dynamicParent->children()) {
    if (praise->active()) KeepClear(*praise, Vec3(kPraiseSwell));
  }
}

// Below the word that it names, clear of every cell where there is room, and otherwise near the word, clear of what
// stands out above the dim.
void GuideDialog::PlaceCard() {
  const Standing standing = WheelAndWords(words.front());
  if (!standing.named) return;
  const Rect& named = *standing.named;
  const Rect screen = node().worldBounds();
  const Rect belowTheWord{screen.min, {screen.max.x, named.min.y}};
  Node& card = *contentTransform;
  // The first try keeps the card under the word and off all the words. The second allows the whole
  // screen and avoids only what is lifted; if that fails too, the card stays put.
  if (!PlaceClear(card, cardScale_, named, standing.all, belowTheWord, cardMargin)) {
    PlaceClear(card, cardScale_, named, standing.lifted, screen, cardMargin);
  }
}

void GuideDialog::KeepClear(Node& popup, Vec3 scale) const {
  std::vector<Rect> obstacles = WheelAndWords({}).all;
  obstacles.push_back(DrawnBounds(*contentTransform, cardScale_));
  const Node* board = Grid().node().parent();
  for (const Node* piece : Game().topTransform->children()) {
    // The board's panel is left out because its words are already obstacles one by one. As a whole
    // it would also block the free space between them.
    if (piece != board && piece->active()) obstacles.push_back(DrawnBounds(*piece));
  }
  const Rect standing = DrawnBounds(popup, scale);
  const float gap = popupMargin * node().worldScale().y;
  // A popup that is already clear must stop here: the search tries only places against an obstacle
  // or an edge, and would move it for nothing.
  if (StandsClear(standing, obstacles, gap)) return;
  // PlaceClear multiplies the margin by the parent's scale, so it is divided out first. A gap of
  // 10 under a scale of 0.25 goes in as 40 and comes out as 10.
  PlaceClear(popup, scale, standing, obstacles, node().worldBounds(), gap / popup.parent()->worldScale().y);
}

std::string GuideDialog::GetChars(std::string_view word) {
  std::string chars;
  // Unsigned, because isspace and toupper are undefined for the negative values that a plain char
  // can hold.
  for (const unsigned char letter : word) {
    if (std::isspace(letter)) continue;
    if (!chars.empty()) chars += ',';
    chars += static_cast<char>(std::toupper(letter));
  }
  return chars;
}

}  // namespace Lexivo
