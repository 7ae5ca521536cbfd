/*
 * Takes the player from start-up to the first playable scene. The splash opens the loading scene,
 * whose controller asks for the agreement if it has not been accepted and then gives the asset
 * loader a decoder for each kind of content. A decoder parses its text off the main thread and
 * returns an action that puts the record into its manager on the main thread. Progress reports
 * move the bar, and its completion repairs the frontier, renews the reminder and picks the next
 * scene.
 */
#include "game/loading/loading_controller.h"

#include "engine/scene/scenes.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "game/notifications/location_notification.h"
#include "meta/agreement/user_agreement_dialog.h"
#include "meta/verses/game_wisdom.h"
#include "modes/challenge/game_challenge.h"
#include "modes/daily/game_daily_puzzle_level.h"
#include "modes/quiz/game_quiz_level.h"
#include "modes/snake/game_snake_level.h"

namespace Lexivo {
namespace {

constexpr float kProgressTweenTime = 0.5f;

// A stored frontier past the end of its chapter names no level, so no win could ever move it on.
void MoveStrandedFrontier() {
  PlayerData& player = *GameManager::playerData;
  // The first test keeps a player who has passed every level from being moved on to a further
  // chapter.
  if (GameManager::gameLevel->IsAllLevelPass() || GameManager::gameLevel->CurrentLevel()) return;
  // The chapter goes up by one and the level restarts at 0, so chapter 3, index 20 becomes chapter
  // 4, index 0. The current and the unlocked position are written together, which keeps them
  // equal.
  player.setUnlockSectionIndex(++player.currentSectionIndex);
  player.setUnlockLevelIndex(player.currentLevelIndex = 0);
  player.SaveLevelBoxProgress({});
}

// Decodes the first text off the main thread, and hands the record to `adopt` on it.
template <class Record>
GameAsset::Decoder Decoding(std::optional<Record> (*decode)(const std::string&),
                            std::type_identity_t<std::function<void(std::optional<Record>)>> adopt) {
  return [decode, adopt = std::move(adopt)](const std::vector<std::string>& texts) -> Action {
    // The capture calls `decode` while this action is being built, so the parsing stays on the
    // loader's thread. The record is moved out when the action runs, which makes it good for one
    // run.
    return [adopt, record = decode(texts.at(0))]() mutable { adopt(std::move(record)); };
  };
}

GameAsset::Decoder DecodingChallenges() {
  return [](const std::vector<std::string>& texts) -> Action {
    // The pictures must be the first text and the verses the second; at() throws when either is
    // absent.
    return [pictures = GameChallenge::DecodePictures(texts.at(0)),
            verses = GameChallenge::DecodeVerses(texts.at(1))]() mutable {
      GameManager::gameChallenge->InitChallenge(std::move(pictures), std::move(verses));
    };
  };
}

}  // namespace

void Splash::WhenStarted() { Scenes::Load("Loading"); }

Routine Splash::LoadAfterASecond() {
  co_await Seconds(1);
  Scenes::Load("Loading");
}

void LoadingController::WhenCreated() {
  BaseController::WhenCreated();
  GameManager::playerData->isCCPAAccepted() ? StartLoading() : AskForAgreement();
}

void LoadingController::AskForAgreement() {
  const auto dialog = GameManager::gameDialog->Open<UserAgreementDialog>("UserAgreementDialog");
  dialog->onAgree.Subscribe(*this, [this, dialog] {
    dialog->Close();
    GameManager::playerData->setIsCCPAAccepted(true);
    StartLoading();
  });
}

void LoadingController::StartLoading() {
  GameAsset::Loaders loaders;
  loaders.onLevelLoad =
      Decoding(&GameLevel::Decode, [](auto record) { GameManager::gameLevel->InitLevels(std::move(record)); });
  loaders.OnCrossyLoad = Decoding(&GameDailyPuzzleLevel::Decode,
                                  [](auto record) { GameManager::gameDaily->InitDailyPuzzle(std::move(record)); });
  loaders.onBibleLoad =
      Decoding(&GameWisdom::Decode, [](auto record) { GameManager::gameWisdom->InitBible(std::move(record)); });
  loaders.onChallengeLoad = DecodingChallenges();
  loaders.onSnakeLoad = Decoding(&Snake::GameSnakeLevel::Decode,
                                 [](auto record) { GameManager::gameSnake->InitSnake(std::move(record)); });
  loaders.onQuizLoad =
      Decoding(&Quiz::GameQuizLevel::Decode, [](auto record) { GameManager::gameQuiz->InitQuiz(std::move(record)); });
  // The asset manager outlives this scene, so each report checks that the controller still exists.
  loaders.onLoad = [self = Ref(*this)](float progress) {
    if (self) self->ShowProgress(progress);
  };
  GameManager::gameAsset->LoadAsset(std::move(loaders));
}

void LoadingController::ShowProgress(float progress) {
  progressBar->SetOnCompleteListenter(Finish);
  progressBar->UpdateProgress(progress, kProgressTweenTime);
}

void LoadingController::Finish() {
  // Comes first because the reminder's texts and the choice of scene both read the current level.
  MoveStrandedFrontier();
  LocationNotification::SetNotification(false);
  // Without a current level the game scene would only send the player on to the chapter list.
  const bool isNewPlayer = GameManager::playerData->IsLast(0, 0) && GameManager::gameLevel->CurrentLevel();
  GameManager::gameScene->LoadScene(isNewPlayer ? "Game" : "Home");
}

}  // namespace Lexivo
