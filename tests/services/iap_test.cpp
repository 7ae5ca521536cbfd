/*
 * Follows purchases from the buy call through the store's callbacks to the coins, the delivery
 * record and the finishing of the transaction. A purchase goes to the dialog that bought it or,
 * once that is gone, to the unclaimed handler, and it is finished only after its coins are saved.
 * Coins and records live in Prefs and survive a restart, which lets a test stop between those
 * steps and resume.
 */
#include "services/store/iap.h"

#include "engine/storage/prefs.h"
#include "services/services_test.h"
#include "support/full_disk.h"

namespace Lexivo {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kOffer[] = "special_offer_usd_0_99";
constexpr char kNotOnSale[] = "one_time_offer_usd_1_99";
constexpr char kFinish[] = R"(Billing.finishTransaction("t1"))";

class Purchases : public testing_support::ServicesTest {
 protected:
  void Start() {
    iap = Build("IAP", [](Node& root) { root.Add<IAP>(); }).Get<IAP>();
    // Argument 1 of initialize is the listener through which the store's callbacks are played.
    store = phone->Last("initialize")[1];
    phone->Take();
  }

  // The store first tells of what is unfinished, then that it is ready.
  void Connect(const std::vector<const char*>& unfinished = {}) {
    Start();
    for (const char* transaction : unfinished) CallBack(store, "onPurchased", kOffer, transaction);
    // Only the offer is listed, which is why kNotOnSale cannot be bought.
    CallBack(store, "onInitialized", R"([{"id": "special_offer_usd_0_99", "price": "$0.99"}])");
  }

  // A dialog that pays `coins` for the product, and remembers its failures.
  Node& OpenSeller(const char* productId, int coins = 480) {
    Node& dialog = Scenes::Root().Child("Dialog");
    // The subscription covers this product and is tied to the dialog, so a destroyed dialog is no
    // longer paid.
    iap->onPurchaseSuccess.Subscribe(dialog, {productId}, [=](const Product&) { AddCoins(coins); });
    iap->onPurchaseFailed.Subscribe(dialog, {productId}, [this, &dialog](const Product&, PurchaseFailureReason reason) {
      failures.emplace_back(dialog.id(), static_cast<int>(reason));
    });
    return dialog;
  }

  static void AddCoins(int coins) { Prefs::SetInt("COINS", Coins() + coins); }
  // As the game credits a purchase that no dialog takes.
  static bool Credit(int coins) {
    AddCoins(coins);
    return true;
  }
  static int Coins() { return Prefs::GetInt("COINS"); }

  Ref<IAP> iap;
  Bridge::Value store;
  std::vector<std::pair<ObjectId, int>> failures;
};

TEST_F(Purchases, OnlyAProductOnSaleInAnInitialisedStoreIsBought) {
  Start();
  EXPECT_FALSE(iap->BuyProductID(kOffer));
  CallBack(store, "onInitializeFailed", "AppNotKnown");
  EXPECT_FALSE(iap->BuyProductID(kOffer));
  EXPECT_THAT(phone->Take(), IsEmpty());

  Connect();
  // Once the store is ready even an unknown id returns true, so true does not mean that a purchase
  // was sent. The next line finds just one.
  for (const char* id : {"unknown", kNotOnSale, kOffer}) EXPECT_TRUE(iap->BuyProductID(id));
  EXPECT_THAT(phone->Take(), ElementsAre(R"(Billing.purchase("special_offer_usd_0_99"))"));
  EXPECT_EQ(iap->FindProduct(kOffer)->localizedPriceString, "$0.99");
}

TEST_F(Purchases, APurchaseGoesToTheDialogThatBoughtItAndOnceThatHasGoneIsCreditedWithoutOne) {
  Connect();
  OpenSeller(kNotOnSale, 1320);
  OpenSeller(kOffer);
  iap->BuyProductID(kOffer);
  // Opened after the purchase, so it gets nothing: the sum is 480 and not 481. The repeated t1
  // adds nothing either, or it would be 960.
  Node& later = OpenSeller(kOffer, 1);
  CallBack(store, "onPurchased", kOffer, "t1");
  CallBack(store, "onPurchased", kOffer, "t1");
  Wait(1);
  EXPECT_EQ(Coins(), 480);
  EXPECT_THAT(phone->Take(), ElementsAre("Billing.purchase(\"special_offer_usd_0_99\")", kFinish));

  iap->BuyProductID(kOffer);
  // The second purchase belonged to this dialog. The earlier one is still open for the same
  // product but must not take it, so the coins stay at 480 and nothing is finished until the
  // handler credits 100.
  later.Destroy();
  Frames();
  CallBack(store, "onPurchased", kOffer, "t2");
  Wait(1);
  EXPECT_EQ(Coins(), 480);
  iap->onPurchaseUnclaimed = [](const Product&) { return Credit(100); };
  Wait(1);
  EXPECT_EQ(Coins(), 580);
  EXPECT_THAT(phone->Take(),
              ElementsAre("Billing.purchase(\"special_offer_usd_0_99\")", R"(Billing.finishTransaction("t2"))"));
}

// Each delivery leaves a record until the store no longer reports the transaction: an exit before finishing, or a
// finishing that the store failed at, only finishes again.
TEST_F(Purchases, WhatWasDeliveredIsOnlyFinishedAgainUntilTheStoreForgetsIt) {
  Connect();
  OpenSeller(kOffer);
  iap->BuyProductID(kOffer);
  CallBack(store, "onPurchased", kOffer, "t1");
  // There is no Wait before this, so the launch ends with the coins delivered and the transaction
  // not yet finished.
  ASSERT_THAT(phone->Take(), ElementsAre("Billing.purchase(\"special_offer_usd_0_99\")"));

  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    Connect({"t1"});
    Wait(1);
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"COINS", 480}, {"IAP_DELIVERED_t1", 1}}));
    EXPECT_THAT(phone->Take(), ElementsAre(kFinish));
  }
  // The store reports nothing unfinished now, so the record goes and just the coins remain.
  Restart();
  Connect();
  Wait(1);
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"COINS", 480}}));
}

TEST_F(Purchases, APurchaseIsNotFinishedWhileItsCoinsCannotBeSaved) {
  Connect();
  OpenSeller(kOffer);
  iap->BuyProductID(kOffer);
  phone->Take();
  {
    // Saving fails as long as this object lives. Afterwards the purchase is finished without a new
    // callback, and its coins are not added twice.
    const testing_support::FullDisk full;
    CallBack(store, "onPurchased", kOffer, "t1");
    Wait(1);
  }
  EXPECT_THAT(phone->Take(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));

  Wait(1);
  EXPECT_THAT(phone->Take(), ElementsAre(kFinish));
  EXPECT_EQ(Coins(), 480);
}

TEST_F(Purchases, AFailureReachesOnlyTheDialogThatBoughtTheProduct) {
  Connect();
  const Node& buyer = OpenSeller(kOffer);
  OpenSeller(kNotOnSale);
  // Nobody has bought yet, so this failure reaches no dialog.
  CallBack(store, "onPurchaseFailed", kOffer, "UserCancelled");
  iap->BuyProductID(kOffer);
  OpenSeller(kOffer);
  // The reasons arrive as 4, 5 and, for an unknown word, 7. A failure does not end the buyer's
  // claim, since all three reach the same dialog.
  for (const char* reason : {"UserCancelled", "PaymentDeclined", "?"})
    CallBack(store, "onPurchaseFailed", kOffer, reason);
  using Failure = std::pair<ObjectId, int>;
  EXPECT_THAT(failures, ElementsAre(Failure{buyer.id(), 4}, Failure{buyer.id(), 5}, Failure{buyer.id(), 7}));
}

}  // namespace
}  // namespace Lexivo
