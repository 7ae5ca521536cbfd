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
    store = phone->Last("initialize")[1];
    phone->Take();
  }

  // The store first tells of what is unfinished, then that it is ready.
  void Connect(const std::vector<const char*>& unfinished = {}) {
    Start();
    for (const char* transaction : unfinished) CallBack(store, "onPurchased", kOffer, transaction);
    CallBack(store, "onInitialized", R"([{"id": "special_offer_usd_0_99", "price": "$0.99"}])");
  }

  // A dialog that pays `coins` for the product.
  Node& OpenSeller(const char* productId, int coins = 480) {
    Node& dialog = Scenes::Root().Child("Dialog");
    iap->onPurchaseSuccess.Subscribe(dialog, {productId},
                                     [=](const Product&) { Prefs::SetInt("COINS", Coins() + coins); });
    return dialog;
  }

  static int Coins() { return Prefs::GetInt("COINS"); }

  Ref<IAP> iap;
  Bridge::Value store;
};

TEST_F(Purchases, OnlyAProductOnSaleInAnInitialisedStoreIsBought) {
  Start();
  EXPECT_FALSE(iap->BuyProductID(kOffer));
  CallBack(store, "onInitializeFailed", "AppNotKnown");
  EXPECT_FALSE(iap->BuyProductID(kOffer));
  EXPECT_THAT(phone->Take(), IsEmpty());

  Connect();
  for (const char* id : {"unknown", kNotOnSale, kOffer}) EXPECT_TRUE(iap->BuyProductID(id));
  EXPECT_THAT(phone->Take(), ElementsAre(R"(Billing.purchase("special_offer_usd_0_99"))"));
  EXPECT_EQ(iap->FindProduct(kOffer)->localizedPriceString, "$0.99");
}

TEST_F(Purchases, APurchaseWaitsForADialogThatSellsItAndIsPaidOnce) {
  Connect();
  OpenSeller(kNotOnSale, 1320);
  OpenSeller(kOffer).Destroy();
  Frames();
  CallBack(store, "onPurchased", kOffer, "t1");
  CallBack(store, "onPurchased", kOffer, "t1");
  Wait(1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_THAT(phone->Take(), IsEmpty());

  OpenSeller(kOffer);
  OpenSeller(kOffer);
  Wait(1);
  EXPECT_EQ(Coins(), 480);
  EXPECT_THAT(phone->Take(), ElementsAre(kFinish));
}

// Each delivery leaves a record until the store no longer reports the transaction: an exit before finishing, or a
// finishing that the store failed at, only finishes again.
TEST_F(Purchases, WhatWasDeliveredIsOnlyFinishedAgainUntilTheStoreForgetsIt) {
  Connect();
  OpenSeller(kOffer);
  CallBack(store, "onPurchased", kOffer, "t1");
  ASSERT_THAT(phone->Take(), IsEmpty());

  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    Connect({"t1"});
    OpenSeller(kOffer);
    Wait(1);
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"COINS", 480}, {"IAP_DELIVERED_t1", 1}}));
    EXPECT_THAT(phone->Take(), ElementsAre(kFinish));
  }
  Restart();
  Connect();
  Wait(1);
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"COINS", 480}}));
}

TEST_F(Purchases, APurchaseIsNotFinishedWhileItsCoinsCannotBeSaved) {
  Connect();
  OpenSeller(kOffer);
  {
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

TEST_F(Purchases, AFailureArrivesWithItsReason) {
  Connect();
  std::vector<int> reasons;
  iap->onPurchaseFailed.Subscribe([&](const Product&, auto reason) { reasons.push_back(static_cast<int>(reason)); });
  for (const char* reason : {"UserCancelled", "PaymentDeclined", "?"})
    CallBack(store, "onPurchaseFailed", kOffer, reason);
  EXPECT_THAT(reasons, ElementsAre(4, 5, 7));
}

}  // namespace
}  // namespace Lexivo
