#include "game/manager/game_manager.h"

#include "engine/app/application.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "kit/buttons.h"
#include "services/ads/game_ad_manager.h"
#include "services/ads/sdk/tovalo_ad.h"
#include "services/store/iap.h"

namespace Lexivo {
namespace {

constexpr int kFrameRate = 60;

// The manager is published before its creation step runs, because that step may reach it through its field.
template <class T>
void Make(Ref<T>& field, const Template<T>& from, Node& parent) {
  const auto build = [&](Node& root) {
    from.build(root);
    field = root.Get<T>();
  };
  Build(from.name, build, &parent);
}

}  // namespace

void GameManager::WhenCreated() {
  if (instance) return node().Destroy();
  node().KeepAcrossScenes();
  Application::SetTargetFrameRate(kFrameRate);
  CreateManagers();
  instance = this;
  kit::OnClick().Subscribe(*this, [] { gameSound->PlayButton(); });
  GameAdManager::Init(gameConfig->debug, 0);
  Console::Info("GameManager init");
}

void GameManager::CreateManagers() {
  Make(gameConfig, gameConfigPrefab, node());
  Make(iap, iapPrefab, node());
  Make(gameAsset, gameAssetPrefab, node());
  Make(gameStatus, gameStatusPrefab, node());
  Make(gameDialog, gameDialogPrefab, node());
  Make(gameMusic, gameMusicPrefab, node());
  Make(gameSound, gameSoundPrefab, node());
  Make(gameScene, gameScenePrefab, node());
  Make(gameMessage, gameMessagePrefab, node());
  // Last, because it sets the two players' switches and reads the configuration and the status.
  Make(playerData, playerDataPrefab, node());
}

void GameManager::WhenPaused(bool paused) {
  auto& ads = ADSDKv3::TovaloAd::Get();
  paused ? ads.Pause() : ads.Resume();
}

}  // namespace Lexivo
