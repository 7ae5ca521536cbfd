/*
 * Checks a purchase that is cut off by a kill straight after the player confirms it in the store.
 * The next launch has to credit it, record the sale just as the selling dialog would have, and
 * leave nothing unfinished in the store. The same test runs for three selling dialogs, and then
 * reopens the seller and relaunches once more to show that nothing is paid, closed or recorded
 * twice.
 */
#include <csignal>

#include "host/saved_state.h"
#include "journeys/rough/child_process.h"
#include "meta/rewards_test.h"
#include "meta/sale_records.h"
#include "meta/wheels/turn_table_dialog.h"

namespace Lexivo {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// A product on sale in a dialog that may be gone by the time the store has taken the money.
struct Sale {
  const char* dialog;
  const char* buy;  // What the player taps to buy.
  int coins;
  bool removesAds;
};

void PrintTo(const Sale& sale, std::ostream* out) { *out << sale.dialog; }

std::string Revenue(const char* price, const char* from) {
  // The doubled braces are fmt's escape for literal ones. The result is compared as whole text, so
  // the order of the keys and the lack of spaces matter.
  return fmt::format(R"(["android.app.Activity","act_buy_result_af",{{"af_currency":"USD","af_revenue":"{}",)"
                     R"("af_quantity":"1","af_from":"{}"}}])",
                     price, from);
}

// What the dialog tells of a sale on the home screen.
std::vector<std::string> RecordsOfSale(std::string_view dialog) {
  if (dialog == "TurnTableDialog") {
    return {Revenue("$0.99", "bigwheel"), R"(["dlg_game_bigwheel","show_reward_result","diamonds_480"])"};
  }
  if (dialog == "ShopDialog") {
    return {Revenue("$4.99", "shopdialog"), R"(["act_home_buy_result","show_buy_result","1_1340"])",
            R"(["act_level_purchas","show_level_purchase_time","2_2"])"};
  }
  return {};  // The one-time offer tells nothing.
}

class UnclaimedPurchase : public RewardsTest, public testing::WithParamInterface<Sale> {
 protected:
  static constexpr int kCoins = 250;

  void OpenSeller() {
    GameManager::gameDialog->Open(GetParam().dialog);
    WaitForDialog(GetParam().dialog);
    // The wheel sells only after stopping on its offer, so that outcome is forced here. For the
    // other sellers Find yields null and the step is skipped.
    if (TurnTableDialog* wheel = Scenes::Find<TurnTableDialog>()) wheel->OnTurnTableFinish(GameLotteryType::Recharge);
  }

  // A missing entry falls back to a null JSON value, whose size is 0, so it counts as nothing
  // unfinished.
  static std::size_t Unfinished() { return host::LoadState("store").value("unfinished", nlohmann::json()).size(); }
};

TEST_P(UnclaimedPurchase, AKillBeforeItsDialogTookItCreditsItAtTheNextLaunchAndClosesNothing) {
  const std::string ending = RunInChild([&] {
    EnterLevel({.chapter = 2, .level = 2, .coins = kCoins});
    OpenSeller();
    Tap(GetParam().buy);
    WaitForDialog("HostStore");
    Tap("BuyButton");
    raise(SIGKILL);
  });
  ASSERT_EQ(ending, kKilled);

  Relaunch();
  // The credit comes some time after the launch, so the test polls for it before looking at the
  // records.
  WaitUntil([] { return GameManager::playerData->isBuyAnyItem(); }, "the credit");
  EXPECT_THAT(SaleRecords(driver->TakeCalls()), ElementsAreArray(RecordsOfSale(GetParam().dialog)));
  Tap("Play");
  WaitForScene("Game");
  Wait(2);
  // For the wheel's offer this is 250 + 480 = 730.
  EXPECT_EQ(Coins(), kCoins + GetParam().coins);
  EXPECT_EQ(GameManager::playerData->isRemoveADS(), GetParam().removesAds);
  EXPECT_TRUE(GameManager::playerData->isBuyAnyItem());
  EXPECT_EQ(Unfinished(), 0);
  EXPECT_THAT(driver->Dialogs(), IsEmpty());

  // A delivery still pending would now find its seller open, and would either close it or pay
  // again.
  OpenSeller();
  Wait(3);
  EXPECT_TRUE(Showing(GetParam().dialog));
  EXPECT_EQ(Coins(), kCoins + GetParam().coins);
  Relaunch();
  EXPECT_THAT(SaleRecords(driver->TakeCalls()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, UnclaimedPurchase,
                         testing::Values(Sale{"TurnTableDialog", "$0.99", 480, false},
                                         Sale{"FirstRechargeDialog", "$1.99", 1320, true},
                                         Sale{"ShopDialog", "Buy 1340", 1340, true}));

}  // namespace
}  // namespace Lexivo
