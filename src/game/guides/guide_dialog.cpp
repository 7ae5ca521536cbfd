#include "game/guides/guide_dialog.h"

#include <fmt/core.h>

#include <cctype>

#include "framework/geometry/ui_geometry.h"
#include "framework/platform/ez_analytics.h"
#include "game/grid/word_content.h"
#include "game/guides/clear_place.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_content.h"

namespace Lexivo {
namespace {

constexpr int kWheelOrder = 4;

WordContent& Grid() { return *GameController::GetInstance()->wordContent; }
LetterContent& Wheel() { return *GameController::GetInstance()->letterContent; }

}  // namespace

void GuideDialog::WhenCreated() {
  Dialog::WhenCreated();
  words = Grid().GetGuideWords();
  cardScale_ = contentTransform->localScale();
  Animate(*this, contentTransform).Scale(node().localScale(), 0.5f).From().Delay(0.5f).Ease(Ease::OutBack);
  if (words.empty()) return Cancel();
  contextText->setText(
      fmt::format("Connect <color=green>{0}</color> to build the word <color=green>{0}</color>.", words.front()));
  LiftFirstWord();
  SceneObjectExtension::ChangeCanvasSorting(Wheel().node(), "Dialog", kWheelOrder);
}

bool GuideDialog::CheckAnswer(const std::string& word) {
  if (words.empty() || word != words.front()) {
    GameManager::gameSound->Play("connect_fail");
    return false;
  }
  EzAnalytics::LogEvent("act_user_guide", fmt::format("show_step{}_pass", stepIndex_++));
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
  PlaceCard();
}

// Below the word that it names, clear of every cell where there is room, and otherwise near the word, clear of what
// stands out above the dim.
void GuideDialog::PlaceCard() {
  const Rect wheel = DrawnBounds(Wheel().node());
  std::vector<Rect> cells{wheel}, lifted{wheel};
  std::optional<Rect> named;
  for (const auto& word : Grid().words) {
    const bool isNamed = word->word() == words.front();
    cells.push_back(DrawnBounds(word->node()));
    if (isNamed || word->isAnswered()) lifted.push_back(cells.back());
    if (isNamed) named = cells.back();
  }
  if (!named) return;
  const Rect screen = node().worldBounds();
  const Rect belowTheWord{screen.min, {screen.max.x, named->min.y}};
  Node& card = *contentTransform;
  if (!PlaceClear(card, cardScale_, *named, cells, belowTheWord, cardMargin)) {
    PlaceClear(card, cardScale_, *named, lifted, screen, cardMargin);
  }
}

std::string GuideDialog::GetChars(std::string_view word) {
  std::string chars;
  for (const unsigned char letter : word) {
    if (std::isspace(letter)) continue;
    if (!chars.empty()) chars += ',';
    chars += static_cast<char>(std::toupper(letter));
  }
  return chars;
}

}  // namespace Lexivo
