#include "game/guides/guide_dialog.h"

#include <fmt/core.h>

#include <cctype>

#include "framework/geometry/ui_geometry.h"
#include "framework/platform/ez_analytics.h"
#include "game/grid/word_content.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_content.h"

namespace Lexivo {
namespace {

constexpr int kWheelOrder = 4;

WordContent& Grid() { return *GameController::GetInstance()->wordContent; }

}  // namespace

void GuideDialog::WhenCreated() {
  Dialog::WhenCreated();
  words = Grid().GetGuideWords();
  Animate(*this, contentTransform).Scale(node().localScale(), 0.5f).From().Delay(0.5f).Ease(Ease::OutBack);
  if (words.empty()) return Cancel();
  contextText->setText(
      fmt::format("Connect <color=green>{0}</color> to build the word <color=green>{0}</color>.", words.front()));
  Grid().ChangeToGuideCanvas(words.front());
  SceneObjectExtension::ChangeCanvasSorting(GameController::GetInstance()->letterContent->node(), "Dialog",
                                            kWheelOrder);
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
    Grid().ChangeToGuideCanvas(words.front());
  }
  return true;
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
