/*
 * Buys one product through the game's IAP component and the host's store dialog, and counts how
 * often it is paid out. Connect starts the component and Listen adds the takers of purchases;
 * keeping the two apart lets a test buy while nobody is there to take it. Such a purchase has to
 * wait, over a restart if need be, and be paid once.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "host/host_test.h"
#include "services/store/iap.h"

namespace Lexivo {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr char kOffer[] = "special_offer_usd_0_99";

class HostStore : public testing_support::HostTest {
 protected:
  void Connect() {
    iap = Build("IAP", [](Node& root) { root.Add<IAP>(); }).Get<IAP>();
    iap->onPurchaseFailed.Subscribe(
        *iap, {kOffer}, [this](const Product&, PurchaseFailureReason reason) { failures.push_back(NameOf(reason)); });
    Settle();
  }

  // As the game does: a seller of the product, and a credit for what no seller takes.
  void Listen() {
    // Both takers raise the same counter, so a purchase handed to both would show as paid twice.
    iap->onPurchaseSuccess.Subscribe(*iap, {kOffer}, [this](const Product&) { ++paid; });
    iap->onPurchaseUnclaimed = [this](const Product&) {
      ++paid;
      return true;
    };
    Settle();
  }

  void Buy(const std::string& button) {
    ASSERT_TRUE(iap->BuyProductID(kOffer));
    Settle();
    Tap(Find("HostStore/Content/" + button));
  }

  Ref<IAP> iap;
  int paid = 0;
  std::vector<std::string_view> failures;
};

TEST_F(HostStore, OnlyBuyPays) {
  Connect();
  Listen();
  EXPECT_EQ(iap->FindProduct(kOffer)->localizedPriceString, "$0.99");
  Buy("CancelButton");
  iap->BuyProductID(kOffer);
  // The first purchase is still open, so this one fails at once. Back then cancels the first,
  // which gives the order of failures below.
  iap->BuyProductID(kOffer);
  Back();
  EXPECT_THAT(failures, ElementsAre("UserCancelled", "ExistingPurchasePending", "UserCancelled"));
  EXPECT_EQ(paid, 0);

  Buy("BuyButton");
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Find("HostStore"));
}

TEST_F(HostStore, PurchasesThatNobodyTookArePaidOnceAfterARestart) {
  Connect();
  Buy("BuyButton");
  Buy("BuyButton");
  // The counter is not reset between launches: the first pays both purchases, and the second must
  // add nothing.
  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    Connect();
    Listen();
    EXPECT_EQ(paid, 2);
  }
}

TEST_F(HostStore, AGarbledLedgerStartsAfreshAndAnUnwritableOneSellsNothing) {
  const std::string ledger = DataFolder::Path("host/store.json");
  ASSERT_TRUE(Files::Write(ledger, R"({"unfinished": [{"id)"));
  Connect();
  Listen();
  Buy("BuyButton");
  EXPECT_EQ(paid, 1);

  // A file inside a folder of the ledger's name keeps the ledger from being written. The purchase
  // then has to fail, not pay out unrecorded.
  ASSERT_TRUE(Files::Remove(ledger) && Files::Write(ledger + "/in_the_way", ""));
  Buy("BuyButton");
  EXPECT_EQ(paid, 1);
  EXPECT_THAT(failures, ElementsAre("Unknown"));
}

}  // namespace
}  // namespace Lexivo
