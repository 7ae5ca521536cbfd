/*
 * Ranks the side modes by their opening chapter and picks one to recommend. The constructor fills
 * and sorts orderHelps from the config, and the lookups all work on that sorted list, while
 * progress is asked of the managers at each call.
 */
#include "game/side_modes/modle_order.h"

#include <algorithm>

#include "game/managers.h"
#include "modes/challenge/game_challenge.h"
#include "modes/quiz/game_quiz_level.h"
#include "modes/snake/game_snake_level.h"

namespace Lexivo {
namespace {
constexpr int kChaptersPerRecommendation = 3;
}

// The player's index counts from 0 and section from 1, so section 3 opens at index 2.
bool ModleOrder::OrderHelp::IsReached() const { return GameManager::playerData->unlockSectionIndex() >= section - 1; }

ModleOrder::ModleOrder() {
  const GameConfig& config = *GameManager::gameConfig;
  orderHelps = {
      {ModleType::Quiz, config.quizStartSection, [] { return GameManager::gameQuiz->IsAllLevelPass(); }, "Quiz"},
      {ModleType::Snake, config.snakeStartSection, [] { return GameManager::gameSnake->IsAllLevelPass(); }, "Snake"},
      {ModleType::Challenge, config.challengeStartSection, [] { return GameManager::gameChallenge->IsAllLevelPass(); },
       "Challenge"}};
  // Modes that open in the same chapter keep the order listed above.
  std::stable_sort(orderHelps.begin(), orderHelps.end());
}

ModleType ModleOrder::GetTypeByIndex(int index) const {
  return orderHelps[index >= 0 && index < count() ? index : 0].type;
}

int ModleOrder::GetOrderIndex(ModleType type) const {
  const auto found = std::ranges::find(orderHelps, type, &OrderHelp::type);
  // A type that is not listed gives 0, the same answer as the first mode.
  return found == orderHelps.end() ? 0 : static_cast<int>(found - orderHelps.begin());
}

ModleType ModleOrder::GetModleGuideType() const {
  // With three modes, indices 1 to 3 start at mode 0, 4 to 6 at mode 1, 7 to 9 at mode 2, and 10
  // wraps round to mode 0.
  const int first = (GameManager::playerData->unlockSectionIndex() - 1) / kChaptersPerRecommendation;
  for (int step = 0; step < count(); ++step) {
    const OrderHelp& mode = orderHelps[(first + step) % count()];
    if (!mode.IsAllLevelPass()) return mode.type;
  }
  return ModleType::None;
}

}  // namespace Lexivo
