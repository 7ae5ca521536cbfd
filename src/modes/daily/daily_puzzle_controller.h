#pragma once

#include "engine/ui/label.h"
#include "game/scene/base_controller.h"

namespace Lexivo {

class Combo;
class DailyPuzzleLetterContent;
class DailyPuzzleWordContent;
class GiftButton;
struct DailyPuzzleBean;

// Runs the "Crossy" scene, in which the day's puzzle is played.
class DailyPuzzleController : public BaseController {
 public:
  // Null in any other scene.
  static DailyPuzzleController* GetInstance() { return InstanceAs<DailyPuzzleController>(); }

  // The last word has been found. The calendar opens `delay` seconds later than usual.
  void GameComplete(float delay);
  void UpdateGift();
  Combo& CreateCombo(int comboCount, Action onComplete = {});
  // Does nothing once the level is complete: the calendar is on its way.
  void OnHomeClick();
  void DestroyBoxes();
  static void DestroyAd();

  Ref<Node> topTransform;
  Ref<Node> bottomTransform;
  Ref<Node> topBar;  // Gives way to the calendar, which brings a coin counter of its own.
  Ref<DailyPuzzleWordContent> wordContent;
  Ref<DailyPuzzleLetterContent> letterContent;
  Ref<Label> levelText;
  Ref<GiftButton> giftButton;
  Ref<Node> dynamicParent;
  Template<Combo> comboPrefab;
  bool isGameComplete = false;
  const DailyPuzzleBean* levelBean = nullptr;
  DateTime openedAt;  // The puzzle is that day's.

 private:
  void WhenCreated() override;
  void DoAwake() override;
  void WhenDestroyed() override;
  void StartLevel();

  bool leaving_ = false;
};

}  // namespace Lexivo
