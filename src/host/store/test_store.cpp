/*
 * Plays the part of a store for the game's billing calls. Initialization picks the offers from the
 * packaged catalogue, a purchase asks the player through StoreDialog, and the outcome goes to the
 * listener by CallBack. A sale stays in the saved ledger from before its delivery until the game
 * finishes it, so an interrupted purchase is delivered again at a later initialization.
 */
#include "host/store/test_store.h"

#include <algorithm>

#include "engine/bridge/billing.h"
#include "engine/storage/json.h"
#include "engine/storage/package.h"
#include "host/saved_state.h"
#include "host/store/store_dialog.h"
#include "host/threads.h"

namespace host {
namespace {

using nlohmann::json;

constexpr char kStoreName[] = "TestStore";
constexpr char kLedgerFile[] = "store";

// The ids a product has in particular stores, of which this store's own is read. It is optional,
// so that a product without one can keep its general id.
struct StoreIds {
  std::optional<std::string> own;
};

struct CatalogEntry {
  Offer offer;
};

struct Transaction {
  std::string id;
  std::string storeId;
};

// What is saved between launches. `sales` numbers the transactions and does not fall when one is
// finished.
struct Ledger {
  std::int64_t sales = 0;
  std::vector<Transaction> unfinished;
};

void ReadFields(const JsonReader& reader, StoreIds& ids) { reader.Read(kStoreName, ids.own); }

void ReadFields(const JsonReader& reader, CatalogEntry& entry) {
  StoreIds ids;
  reader.Read("storeIds", ids);
  reader.Read("id", entry.offer.storeId);
  // The store's own id must come after the general one to replace it: with "id" "coins" and a
  // TestStore id "coins_test", the offer is sold as "coins_test".
  if (ids.own) entry.offer.storeId = *ids.own;
  reader.Read("title", entry.offer.title);
  reader.Read("price", entry.offer.price);
}

void ReadFields(const JsonReader& reader, Transaction& transaction) {
  reader.Read("id", transaction.id);
  reader.Read("storeId", transaction.storeId);
}

std::vector<Offer> OffersAmong(const Bridge::List& storeIds) {
  std::vector<CatalogEntry> catalog;
  JsonReader::Parse(Package::Read(Billing::kCatalogFile).value_or(""),
                    [&](const JsonReader& reader) { reader.Read("products", catalog); });
  std::vector<Offer> offers;
  for (const auto& [offer] : catalog) {
    // The offers keep the catalogue's order, and an id that the catalogue lacks is dropped without
    // a word.
    if (std::ranges::find(storeIds, offer.storeId, &Value::AsString) != storeIds.end()) offers.push_back(offer);
  }
  return offers;
}

Ledger LoadLedger() {
  const json state = LoadState(kLedgerFile);
  Ledger ledger;
  JsonReader(state).Read("sales", ledger.sales);
  JsonReader(state).Read("unfinished", ledger.unfinished);
  return ledger;
}

bool SaveLedger(const Ledger& ledger) {
  json unfinished = json::array();
  for (const auto& [id, storeId] : ledger.unfinished) unfinished.push_back({{"id", id}, {"storeId", storeId}});
  return SaveState(kLedgerFile, {{"sales", ledger.sales}, {"unfinished", unfinished}});
}

// Main thread only.
class TestStore {
 public:
  void Initialize(const Bridge::List& storeIds, const Value& listener) {
    listener_ = listener;
    offers_ = OffersAmong(storeIds);
    // With nothing to sell, the unfinished sales are not delivered either. They stay in the
    // ledger.
    if (offers_.empty()) return CallBack(listener_, "onInitializeFailed", {"NoProductsAvailable"});
    json products = json::array();
    for (const auto& [id, title, price] : offers_) products.push_back({{"id", id}, {"title", title}, {"price", price}});
    // CallBack keeps the order, so the listener hears of earlier purchases before it hears
    // "onInitialized".
    for (const Transaction& transaction : LoadLedger().unfinished) Deliver(transaction);
    CallBack(listener_, "onInitialized", {products.dump()});
  }

  void Purchase(const std::string& storeId) {
    // Only offers kept by Initialize can be bought. Before that call the list is empty and each
    // purchase is refused.
    const auto offer = std::ranges::find(offers_, storeId, &Offer::storeId);
    if (offer == offers_.end()) return Refuse(storeId, "ProductUnavailable");
    // One question at a time: the second purchase is refused and the open dialog stays as it is.
    if (dialog_ && dialog_->isLive()) return Refuse(storeId, "ExistingPurchasePending");
    // The answer comes after this call has returned, so the callback holds its own copy of the id.
    dialog_ = StoreDialog::Show(*offer,
                                [this, storeId](bool buy) { buy ? Sell(storeId) : Refuse(storeId, "UserCancelled"); });
  }

  // An id that is unknown or already finished removes nothing, and then the file is not written.
  static void Finish(const std::string& transactionId) {
    Ledger ledger = LoadLedger();
    if (std::erase_if(ledger.unfinished, [&](const Transaction& each) { return each.id == transactionId; }))
      SaveLedger(ledger);
  }

 private:
  // Loads the ledger afresh, numbers the sale and records it. With 4 sales so far, the new id ends
  // in "-5" and 5 is saved as the count.
  void Sell(const std::string& storeId) {
    Ledger ledger = LoadLedger();
    // The time keeps the id new even if the ledger, and with it the count, was lost.
    const Transaction sale{fmt::format("{}-{}", Clock::UtcNow().time_since_epoch().count(), ++ledger.sales), storeId};
    ledger.unfinished.push_back(sale);
    // Saved before it is delivered, so that the game is not told of a purchase that the ledger
    // could lose. If the save fails, the purchase is refused.
    SaveLedger(ledger) ? Deliver(sale) : Refuse(storeId, "Unknown");
  }

  void Deliver(const Transaction& sale) { CallBack(listener_, "onPurchased", {sale.storeId, sale.id}); }
  void Refuse(const std::string& storeId, const char* reason) {
    CallBack(listener_, "onPurchaseFailed", {storeId, reason});
  }

  Value listener_;
  std::vector<Offer> offers_;
  Ref<StoreDialog> dialog_;
};

Static<TestStore> store;

}  // namespace

void DefineTestStore() {
  const Bridge::Methods methods = {
      {"setTestStoreMode", &Ignore},
      {"getStoreName", [](const Args&) { return kStoreName; }},
      {"initialize", [](const Args& args) { store->Initialize(args[0].AsArray(), args[1]); }},
      {"purchase", [](const Args& args) { store->Purchase(args[0].AsString()); }},
      {"finishTransaction", [](const Args& args) { TestStore::Finish(args[0].AsString()); }},
  };
  Bridge::Define(Billing::kClass, {.methods = methods});
}

}  // namespace host
