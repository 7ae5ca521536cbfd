/*
 * Buys through the shop and its related offers against a simulated store, and checks coins, ad
 * removal, analytics and what the store still holds as unfinished. Most purchases go the same way:
 * open a dialog, tap a price, then let AnswerStore confirm or cancel. Several tests relaunch and
 * reopen the shop afterwards, because a purchase that was not properly finished would be delivered
 * again then. The last tests turn to the light streak on the offers and to the shop button once
 * all levels are passed.
 */
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/widgets/looping_effects.h"
#include "game_support/game_test.h"
#include "host/saved_state.h"
#include "meta/sale_records.h"
#include "meta/shop/first_recharge_dialog.h"
#include "meta/shop/shop_dialog.h"
#include "support/full_disk.h"

namespace Lexivo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Shop : public GameTest {
 protected:
  void Open(const std::string& dialog) {
    GameManager::gameDialog->Open(dialog);
    WaitForDialog(dialog);
  }

  void AnswerStore(const std::string& button) {
    WaitForDialog("HostStore");
    Tap(button);
    // Gives the answer time to travel back from the store and be acted on before the caller checks
    // anything.
    Wait(3);
  }

  // The transactions that the store has not been told to forget.
  static std::vector<std::string> Unfinished() {
    std::vector<std::string> ids;
    // Reads the store's own saved state and not the game's, so it shows what would be delivered
    // again. A missing entry counts as an empty list.
    for (const auto& transaction : host::LoadState("store").value("unfinished", nlohmann::json::array()))
      ids.push_back(transaction.at("id"));
    return ids;
  }
  static bool Within(const Node& node, std::string_view ancestor) {
    // The walk starts at the node itself, so a node also counts as within its own name.
    for (const Node* each = &node; each; each = each->parent()) {
      if (each->name() == ancestor) return true;
    }
    return false;
  }
  static bool AdsRemoved() { return GameManager::playerData->isRemoveADS(); }
  // Without a game controller there is no banner to show, and the null check keeps the question
  // harmless there.
  static bool BannerShows() { return GameController::GetInstance() && GameController::GetInstance()->isBannerShowed(); }
};

TEST_F(Shop, EveryPackPaysOnceAndTheLargerOnesRemoveAds) {
  LaunchAt({.coins = 0});
  Tap("CoinCounter");
  WaitForDialog("ShopDialog");
  EXPECT_TRUE(ShowsText("$19.99"));
  int total = 0;
  for (const int coins : {240, 760, 1340, 2940, 6240}) {
    Tap(fmt::format("Buy {}", coins));
    AnswerStore("BuyButton");
    // The running total goes 240, 1000, 2340, 5280 and 11520, so a pack paid twice or not at all
    // shows up at its own step.
    EXPECT_EQ(Coins(), total += coins);
    // The 240 and 760 packs leave ads on; from 1340 upwards they are removed and stay so.
    EXPECT_EQ(AdsRemoved(), coins > 760);
  }
  driver->Back();
  Wait(1);
  EXPECT_THAT(driver->Dialogs(), testing::IsEmpty());

  Relaunch();
  Open("ShopDialog");
  Wait(3);
  EXPECT_EQ(Coins(), total);
}

TEST_F(Shop, WithoutASaleNothingIsPaidAndLeavingOffersAVideo) {
  LaunchAt({});
  Open("ShopDialog");
  driver->SetNetwork(false);
  Tap("Buy 240");
  WaitForDialog("NetErrorDialog");
  Tap("Retry");
  driver->SetNetwork(true);
  Tap("Buy 240");
  AnswerStore("CancelButton");
  // The default save starts with 500 coins, and neither the offline attempt nor the cancelled one
  // may change that.
  EXPECT_EQ(Coins(), 500);
  EXPECT_THAT(TakeCallsAsText(), HasSubstr("0_UserCancelled"));
  Tap("CloseButton");
  WaitForDialog("FreeHintsDialog");
}

// And is recorded once, as its dialog would have recorded it.
TEST_F(Shop, APurchaseThatOutlastsItsDialogIsPaidAtOnce) {
  LaunchAt({});
  Open("ShopDialog");
  Tap("Buy 760");
  WaitForDialog("HostStore");
  // Throws away the calls made so far, so that only this sale is left to be recorded.
  driver->TakeCalls();
  AnswerStore("BuyButton");
  const std::vector<std::string> recordedByTheShop = SaleRecords(driver->TakeCalls());
  ASSERT_THAT(recordedByTheShop, Not(IsEmpty()));

  Tap("Buy 760");
  WaitForDialog("HostStore");
  // Removes the shop while the store is still asking, so the purchase completes with no dialog to
  // receive it.
  Find<ShopDialog>().node().Destroy();
  AnswerStore("BuyButton");
  // 500 to start with and 760 for each of the two purchases.
  EXPECT_EQ(Coins(), 2020);
  EXPECT_THAT(driver->Dialogs(), IsEmpty());
  // The sale made with the shop open serves as the yardstick for the one made without it.
  EXPECT_EQ(SaleRecords(driver->TakeCalls()), recordedByTheShop);
  Relaunch();
  Open("ShopDialog");
  Wait(3);
  EXPECT_EQ(Coins(), 2020);
  EXPECT_THAT(SaleRecords(driver->TakeCalls()), IsEmpty());
}

TEST_F(Shop, APurchaseThatTheStoreFailedToFinishIsNotPaidAgain) {
  LaunchAt({.coins = 0});
  Open("ShopDialog");
  Tap("Buy 240");
  WaitForDialog("HostStore");
  Tap("BuyButton");
  // The key is built from the transaction's id, which has to be read now, while the store still
  // lists it.
  const std::string delivered = "IAP_DELIVERED_" + Unfinished().at(0);
  // The mark must be on disk and not just in memory, or the full disk below would stop it from
  // being saved as well.
  WaitUntil([&] { return Prefs::HasKey(delivered) && Prefs::IsSaved(delivered); }, "the coins on disk");
  {
    // Lives for this block only, so the disk is full for a single frame at 60 per second.
    const testing_support::FullDisk full;
    Wait(1.0 / 60);
  }
  for (const std::string& line : driver->TakeErrors()) EXPECT_THAT(line, HasSubstr("Cannot save"));
  Wait(3);
  // The coins are paid but the store still holds the transaction, which is the state that the
  // relaunch has to sort out.
  ASSERT_EQ(Unfinished().size(), 1);

  Relaunch();
  Open("ShopDialog");
  Wait(3);
  // A second payment would make this 480.
  EXPECT_EQ(Coins(), 240);
  EXPECT_THAT(Unfinished(), IsEmpty());
  Relaunch();
  EXPECT_EQ(Coins(), 240);
  // Once the store has forgotten the transaction, its mark has no further use and must not be left
  // behind.
  EXPECT_FALSE(Prefs::HasKey(delivered));
}

TEST_F(Shop, AFailedPurchaseIsToldOnlyToTheDialogThatSellsIt) {
  LaunchAt({});
  Open("ShopDialog");
  // The offer now lies over the open shop, so both are there when the store reports the failure.
  // Only the offer may react; the shop would have recorded a result.
  Open("FirstRechargeDialog");
  Tap("$1.99");
  AnswerStore("CancelButton");
  EXPECT_TRUE(ShowsText("A welcome gift"));
  EXPECT_THAT(TakeCallsAsText(), Not(HasSubstr("show_buy_result")));

  Find<FirstRechargeDialog>().Close();
  Wait(1);
  Tap("Buy 240");
  AnswerStore("CancelButton");
  EXPECT_THAT(TakeCallsAsText(), HasSubstr("0_UserCancelled"));
}

TEST_F(Shop, TheRemoveAdsOfferLeadsToItAndGetsTheCredit) {
  LaunchAt({});
  Open("RemoveADSDialog");
  Tap("Remove Ads");
  WaitForDialog("ShopDialog");
  Tap("Buy 1340");
  AnswerStore("BuyButton");
  EXPECT_TRUE(AdsRemoved());
  EXPECT_THAT(TakeCallsAsText(), AllOf(HasSubstr("act_ads_remove_buy_result"), HasSubstr("1_1340")));
}

TEST_F(Shop, RemovingAdsTakesDownTheBannerThatIsShowing) {
  LaunchAt({.chapter = 9});
  Tap("Play");
  WaitUntil([&] { return BannerShows(); }, "the banner");
  Open("ShopDialog");
  Tap("Buy 760");
  AnswerStore("BuyButton");
  // The 760 pack does not remove ads, so the banner must outlast it and go only with the 1340
  // pack.
  EXPECT_TRUE(BannerShows());
  Tap("Buy 1340");
  AnswerStore("BuyButton");
  EXPECT_FALSE(BannerShows());
}

TEST_F(Shop, TheOneTimeOfferRetriesOfflineAndPaysOnlyForItsOwnProduct) {
  LaunchAt({.coins = 0});
  Open("FirstRechargeDialog");
  Open("ShopDialog");
  // Bought in the shop while the offer waits underneath, which must not take the sale for its own:
  // no extra coins and no ad removal.
  Tap("Buy 240");
  AnswerStore("BuyButton");
  EXPECT_EQ(Coins(), 240);
  EXPECT_FALSE(AdsRemoved());
  Tap("CloseButton");

  driver->SetNetwork(false);
  Tap("$1.99");
  WaitForDialog("NetErrorDialog");
  driver->SetNetwork(true);
  Tap("Retry");
  // Retry goes on to the store by itself here; the price is not tapped a second time.
  AnswerStore("BuyButton");
  EXPECT_EQ(Coins(), 240 + 1320);
  EXPECT_TRUE(AdsRemoved());
  EXPECT_FALSE(Showing("FirstRechargeDialog"));
}

TEST_F(Shop, ALightStreakCrossesWhatIsOnOfferAndShowsOnlyAsItSlides) {
  LaunchAt({});
  const std::pair<const char*, const char*> offers[] = {{"ShopDialog", "coins_6240_usd_19_99"},
                                                        {"FirstRechargeDialog", "Buy Button"},
                                                        {"RemoveADSDialog", "Remove Ads Button"}};
  for (const auto& [dialog, shining] : offers) {
    SCOPED_TRACE(dialog);
    Open(dialog);
    const auto streaks = Scenes::FindAll<SlideFlickerEffect>();
    // Exactly one streak may exist, so the one from the previous dialog must have gone before the
    // next round.
    ASSERT_EQ(streaks.size(), 1);
    const Node& streak = streaks[0]->node();
    EXPECT_TRUE(Within(streak, shining));
    EXPECT_TRUE(Within(streak, dialog));
    float brightest = 0, left = streak.localPosition().x, right = left;
    int stillAndSeen = 0;
    for (int frame = 0; frame < 10 * 60; ++frame) {
      // The position is taken before the frame and the alpha after it, so a streak that can be
      // seen but has not moved during that frame is counted.
      const float x = streak.localPosition().x;
      Wait(1.0 / 60);
      const float alpha = streaks[0]->image->color().a;
      brightest = std::max(brightest, alpha);
      left = std::min(left, x), right = std::max(right, x);
      if (alpha > 0.05f && streak.localPosition().x == x) ++stillAndSeen;
    }
    EXPECT_NEAR(brightest, 0.8f, 0.05f);
    EXPECT_EQ(stillAndSeen, 0);
    // From out of sight on one side to out of sight on the other.
    EXPECT_GT(right - left, streak.parent()->size().x + streak.size().x / 2);
    driver->Back();
    Wait(1);
  }
}

TEST_F(Shop, ItsButtonWorksOnceEveryLevelIsPassed) {
  LaunchAt({.chapter = 999});
  Tap("CoinCounter");
  WaitForDialog("ShopDialog");
}

}  // namespace
}  // namespace Lexivo
