#pragma once

#include "framework/prelude.h"

namespace Lexivo {

class GameAsset;
class GameChallenge;
class GameConfig;
class GameDailyPuzzleLevel;
class GameDiglog;
class GameLevel;
class GameMessage;
class GameMusic;
class GameScene;
class GameSound;
class GameStatus;
class GameWisdom;
class IAP;
class PlayerData;
namespace Quiz {
class GameQuizLevel;
}
namespace Snake {
class GameSnakeLevel;
}

// The one root that outlives the scenes. It makes the shared managers and publishes them in its static fields.
// game/managers.h includes this with the managers that most code needs.
class GameManager : public Component {
 public:
  // Empty until all managers are made.
  static inline Ref<GameManager> instance;

  static inline Ref<GameConfig> gameConfig;
  static inline Ref<IAP> iap;
  static inline Ref<GameAsset> gameAsset;
  static inline Ref<GameStatus> gameStatus;
  static inline Ref<PlayerData> playerData;
  static inline Ref<GameDiglog> gameDialog;
  static inline Ref<GameMusic> gameMusic;
  static inline Ref<GameSound> gameSound;
  static inline Ref<GameScene> gameScene;
  static inline Ref<GameMessage> gameMessage;

  // Empty until the loading scene fills them.
  static inline Static<GameLevel> gameLevel;
  static inline Static<GameChallenge> gameChallenge;
  static inline Static<GameWisdom> gameWisdom;
  static inline Static<GameDailyPuzzleLevel> gameDaily;
  static inline Static<Snake::GameSnakeLevel> gameSnake;
  static inline Static<Quiz::GameQuizLevel> gameQuiz;

  Template<GameConfig> gameConfigPrefab;
  Template<IAP> iapPrefab;
  Template<GameAsset> gameAssetPrefab;
  Template<GameStatus> gameStatusPrefab;
  Template<PlayerData> playerDataPrefab;
  Template<GameDiglog> gameDialogPrefab;
  Template<GameMusic> gameMusicPrefab;
  Template<GameSound> gameSoundPrefab;
  Template<GameScene> gameScenePrefab;
  Template<GameMessage> gameMessagePrefab;

 private:
  void WhenCreated() override;
  void WhenPaused(bool paused) override;
  void CreateManagers();
};

void BuildGameManager(Node& root);

}  // namespace Lexivo
