/*
 * Connects the names of scenes and dialogs with the functions that build them. Scenes go into the
 * engine's scene registry under their plain names, dialogs into the template registry under a
 * common path prefix. Only the functions are handed over, and no builder is called from here. A
 * new scene or dialog needs its include and one line in the matching list, and the name in that
 * line must be the one its callers use.
 */
#include "app/templates.h"

#include "app/scenes/challenge_scene_template.h"
#include "app/scenes/daily_scene_template.h"
#include "app/scenes/game_scene_template.h"
#include "app/scenes/home_scene_template.h"
#include "app/scenes/level_scene_template.h"
#include "app/scenes/loading_scene_template.h"
#include "app/scenes/quiz_scene_template.h"
#include "app/scenes/snake_scene_template.h"
#include "engine/scene/scenes.h"
#include "framework/prelude.h"
#include "game/extra_words/extra_dialog.h"
#include "game/guides/guide_dialog.h"
#include "game/guides/help_dialog.h"
#include "game/guides/hint_click_guide_dialog.h"
#include "game/side_modes/modle_dialog.h"
#include "meta/agreement/user_agreement_dialog.h"
#include "meta/coins/coin_animation_dialog.h"
#include "meta/coins/free_hints_dialog.h"
#include "meta/daily_reward/daily_lottery_dialog.h"
#include "meta/debug/debug_dialog.h"
#include "meta/menus/setting_dialog.h"
#include "meta/rating/evaluate_dialog.h"
#include "meta/rating/rate_dialog.h"
#include "meta/shop/first_recharge_dialog.h"
#include "meta/shop/net_error_dialog.h"
#include "meta/shop/remove_ads_dialog.h"
#include "meta/shop/shop_dialog.h"
#include "meta/verses/wisdom_collection_dialog.h"
#include "meta/verses/wisdom_dialog.h"
#include "meta/wheels/turn_table_dialog.h"
#include "meta/win/win_dialog.h"
#include "modes/challenge/dialogs/challenge_dialogs.h"
#include "modes/challenge/dialogs/challenge_guide_dialog.h"
#include "modes/daily/daily_dialog.h"
#include "modes/daily/daily_invitations.h"
#include "modes/quiz/quiz_dialogs.h"
#include "modes/snake/dialogs/snake_dialogs.h"
#include "modes/snake/dialogs/snake_win_dialog.h"

namespace Lexivo {
namespace {

// Puts the shared prefix before the name, so "ShopDialog" is registered as
// "Prefabs/Dialog/ShopDialog". Pass the bare name, or the prefix would appear twice.
void RegisterDialog(const std::string& name, Builder build) {
  Templates::Register("Prefabs/Dialog/" + name, std::move(build));
}

// The names are keys and do not always resemble their builders: "Crossy" belongs to the daily
// puzzle. Launch asks for "Splash" by this exact text, so a renamed key has to be changed there as
// well.
void RegisterScenes() {
  // The main road.
  Scenes::Register("Splash", BuildSplashScene);
  Scenes::Register("Loading", BuildLoadingScene);
  // Easily confused with "Level" below: "Game" is the scene in which a level is played, "Level"
  // the list of chapters.
  Scenes::Register("Game", BuildLevelPlayScene);
  Scenes::Register("Home", BuildHomeScene);
  Scenes::Register("Level", BuildLevelScene);

  // The side modes.
  Scenes::Register("Crossy", BuildDailyScene);
  Scenes::Register("Quiz", BuildQuizScene);
  Scenes::Register("Challenge", BuildChallengeScene);
  // The builder lives in the nested namespace Snake and must be qualified here, as must those of
  // the quiz and snake dialogs.
  Scenes::Register("Snake", Snake::BuildSnakeScene);
}

// The groups only help the reader. Every entry has a name of its own and none refers to another.
void RegisterDialogs() {
  // The main road.
  RegisterDialog("UserAgreementDialog", BuildUserAgreementDialog);
  RegisterDialog("GuideDialog", BuildGuideDialog);
  RegisterDialog("HintClickGuideDialog", BuildHintClickGuideDialog);
  RegisterDialog("HelpDialog", BuildHelpDialog);
  RegisterDialog("ExtraDialog", BuildExtraDialog);
  RegisterDialog("WisdomCollectionDialog", BuildWisdomCollectionDialog);
  RegisterDialog("VerseClickGuideDialog", BuildVerseClickGuideDialog);
  RegisterDialog("WisdomDialog", BuildWisdomDialog);
  // The spelling is part of the key, so a lookup has to use "ModleDialog" letter for letter.
  RegisterDialog("ModleDialog", BuildModleDialog);
  RegisterDialog("CoinAnimationDialog", BuildCoinAnimationDialog);
  RegisterDialog("WinDialog", BuildWinDialog);
  RegisterDialog("FreeHintsDialog", BuildFreeHintsDialog);
  RegisterDialog("TurnTableDialog", BuildTurnTableDialog);

  // Around the levels.
  RegisterDialog("DailyLotteryDialog", BuildDailyLotteryDialog);
  RegisterDialog("ShopDialog", BuildShopDialog);
  RegisterDialog("NetErrorDialog", BuildNetErrorDialog);
  // The capitals in "ADS" belong to the key as well.
  RegisterDialog("RemoveADSDialog", BuildRemoveADSDialog);
  RegisterDialog("FirstRechargeDialog", BuildFirstRechargeDialog);
  RegisterDialog("RateDialog", BuildRateDialog);
  RegisterDialog("FeedbackDialog", BuildFeedbackDialog);
  RegisterDialog("EvaluateDialog", BuildEvaluateDialog);
  RegisterDialog("SettingDialog", BuildSettingDialog);
  // A template of its own with its own builder, so a change to "SettingDialog" does not by itself
  // reach this one.
  RegisterDialog("HomeSettingDialog", BuildHomeSettingDialog);
  RegisterDialog("DebugDialog", BuildDebugDialog);

  // The side modes.
  RegisterDialog("DailyDialog", BuildDailyDialog);
  RegisterDialog("DailyHintsDialog", BuildDailyHintsDialog);
  RegisterDialog("HomeDailyGuideDialog", BuildHomeDailyGuideDialog);
  RegisterDialog("QuizPausedDialog", Quiz::BuildQuizPausedDialog);
  RegisterDialog("QuizDefeatDialog", Quiz::BuildQuizDefeatDialog);
  RegisterDialog("QuizWinDialog", Quiz::BuildQuizWinDialog);
  RegisterDialog("ChallengeCloseDialog", BuildChallengeCloseDialog);
  RegisterDialog("ChallengeDeleteDialog", BuildChallengeDeleteDialog);
  // The challenge has two guides with separate keys, this one and "ChallengeQuizGuideDialog".
  RegisterDialog("ChallengeGuideDialog", BuildChallengeGuideDialog);
  RegisterDialog("ChallengeQuizGuideDialog", BuildChallengeQuizGuideDialog);
  RegisterDialog("ChallengeWinDialog", BuildChallengeWinDialog);
  RegisterDialog("ChallengeHintsDialog", BuildChallengeHintsDialog);
  RegisterDialog("SnakeWinDialog", Snake::BuildSnakeWinDialog);
  RegisterDialog("SnakeDefeatDialog", Snake::BuildSnakeDefeatDialog);
  RegisterDialog("SnakePausedDialog", Snake::BuildSnakePausedDialog);
}

}  // namespace

// Launch calls this before it loads the first scene, so the names are known by the time a scene is
// built.
void RegisterTemplates() {
  RegisterScenes();
  RegisterDialogs();
}

}  // namespace Lexivo
