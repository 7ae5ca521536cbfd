/*
 * Builds the root node with the game manager and gives it a named template for each manager it is
 * to make. The build functions are only stored here; they run when the game manager creates its
 * managers. Each one adds its components and sets them up before their creation steps run.
 */
#include "engine/storage/settings.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "meta/shop/purchases.h"
#include "services/store/iap.h"

namespace Lexivo {
namespace {

template <class T>
void BuildBare(Node& root) {
  root.Add<T>();
}

// A purchase whose dialog has gone is credited all the same, and closes no other dialog.
void BuildIAP(Node& root) {
  root.Add<IAP>().onPurchaseUnclaimed = [](const Product& product) { return Purchases::DeliverUnclaimed(product); };
}

void BuildGameConfig(Node& root) {
  auto& config = root.Add<GameConfig>();
  // Must be set within the build function, because the creation step that follows passes `debug`
  // on to the services.
  config.debug = Settings::GetBool("debug.enabled");
  config.isDebugButtonOpen = Settings::GetBool("debug.button");
}

void BuildGameMusic(Node& root) {
  auto& source = root.Add<AudioSource>();
  source.loop = true;
  source.streamed = true;
  root.Add<GameMusic>().audioSource = source;
}

void BuildGameSound(Node& root) {
  auto& sound = root.Add<GameSound>();
  // Separate sources let a looping sound and a single one play side by side; only the second
  // source repeats.
  sound.audioSource = root.Add<AudioSource>();
  sound.loopAudioSource = root.Add<AudioSource>();
  sound.loopAudioSource->loop = true;
}

}  // namespace

void BuildGameManager(Node& root) {
  auto& manager = root.Add<GameManager>();
  manager.gameConfigPrefab = {"GameConfig", BuildGameConfig};
  manager.iapPrefab = {"IAP", BuildIAP};
  manager.gameAssetPrefab = {"GameAsset", BuildBare<GameAsset>};
  manager.gameStatusPrefab = {"GameStatus", BuildBare<GameStatus>};
  manager.playerDataPrefab = {"PlayerData", BuildBare<PlayerData>};
  manager.gameDialogPrefab = {"GameDiglog", BuildBare<GameDiglog>};
  manager.gameMusicPrefab = {"GameMusic", BuildGameMusic};
  manager.gameSoundPrefab = {"GameSound", BuildGameSound};
  manager.gameScenePrefab = {"GameScene", BuildGameScene};
  manager.gameMessagePrefab = {"GameMessage", BuildGameMessage};
}

}  // namespace Lexivo
