/*
 * Acts as a store whose purchases stay in a JSON list in the settings until they are confirmed. An
 * accepted sheet leads through Grant and Record into that list, then through Deliver to the
 * listener, which confirms by returning Complete or by calling ConfirmPendingPurchase later. All
 * news for the listener goes through Tell and the main-thread queue, so it is never called from
 * inside the request that caused it.
 */
#include "platform/purchase_service.h"

#include <algorithm>

#include "base/clock.h"
#include "base/json_codec.h"
#include "base/log.h"
#include "platform/main_thread_queue.h"
#include "platform/store_receipt.h"
#include "platform/stored_settings.h"

namespace pluvenna {
namespace {

constexpr std::string_view kPendingKey = "Store_Pending";

// A missing or unreadable list counts as empty, so callers need not handle an error.
std::vector<Purchase> Pending(const StoredSettings& settings) {
  try {
    return FromJson<std::vector<Purchase>>(settings.GetString(kPendingKey, "[]"));
  } catch (const JsonError& error) {
    LogError("The unconfirmed purchases cannot be read: {}", error.what());
    return {};
  }
}

void StorePending(StoredSettings& settings, const std::vector<Purchase>& pending) {
  settings.SetString(kPendingKey, ToJson(pending));
  settings.Flush();
}

}  // namespace

PurchaseService::PurchaseService(MainThreadQueue& mainThread, StoredSettings& settings, const Clock& clock,
                                 std::filesystem::path keyFile)
    : mainThread(mainThread), settings(settings), clock(clock), keyFile(std::move(keyFile)) {}

void PurchaseService::Initialize(const Tracked& owner, StoreListener& newListener,
                                 std::vector<std::string> productIds) {
  // Set before the key is checked, because Tell drops news while there is no listener, and the
  // failure must be heard too.
  listenerOwner = &owner;
  listener = &newListener;
  if (!InstallationKey(keyFile)) {
    Tell([](StoreListener& to) { to.OnInitializeFailed("PurchasingUnavailable"); });
    return;
  }
  catalogue = std::move(productIds);
  // Posted ahead of the deliveries, so that the listener hears OnInitialized before its first
  // ProcessPurchase.
  Tell([this](StoreListener& to) { to.OnInitialized(*this); });
  for (const Purchase& purchase : Pending(settings)) Deliver(purchase);
}

void PurchaseService::InitiatePurchase(const std::string& productId) {
  if (std::find(catalogue.begin(), catalogue.end(), productId) == catalogue.end()) {
    Fail(productId, "ProductUnavailable");
  } else if (sheetProduct) {
    // The sheet that is already up stays as it is; only the new request fails.
    Fail(productId, "ExistingPurchasePending");
  } else {
    // Set before the signal, so that its handlers already see the product in SheetProduct.
    sheetProduct = productId;
    sheetChanged();
  }
}

void PurchaseService::ConfirmPendingPurchase(const Purchase& purchase) {
  std::vector<Purchase> pending = Pending(settings);
  // Matched by transaction, since one product can be pending several times. An unknown transaction
  // removes nothing.
  std::erase_if(pending, [&](const Purchase& each) { return each.transactionId == purchase.transactionId; });
  StorePending(settings, pending);
}

void PurchaseService::RestoreTransactions(std::function<void(bool)> completion) {
  for (const Purchase& purchase : Pending(settings)) Deliver(purchase);
  // Posted last, so that the completion runs after the deliveries queued above.
  mainThread.Post(std::bind_front(std::move(completion), true));
}

void PurchaseService::AcceptSheet() {
  // Without an open sheet this does nothing, so a second press cannot buy twice.
  if (const std::optional<std::string> productId = CloseSheet()) Grant(*productId);
}

void PurchaseService::CancelSheet() {
  if (const std::optional<std::string> productId = CloseSheet()) Fail(*productId, "UserCancelled");
}

void PurchaseService::Grant(const std::string& productId) {
  if (const std::optional<Purchase> purchase = Record(productId)) {
    Deliver(*purchase);
  } else {
    Fail(productId, "PurchasingUnavailable");
  }
}

std::string PurchaseService::PublicKey() {
  const std::optional<SigningKey> key = InstallationKey(keyFile);
  return key ? key->PublicKey() : "";
}

std::optional<std::string> PurchaseService::CloseSheet() {
  // Emptied before the signal, so that handlers see the sheet gone and may start another purchase.
  const std::optional<std::string> productId = std::exchange(sheetProduct, std::nullopt);
  if (productId) sheetChanged();
  return productId;
}

// The purchase is stored before anyone hears of it, so that a kill cannot lose it.
std::optional<Purchase> PurchaseService::Record(const std::string& productId) {
  // The key comes first: without one no receipt can be signed, nothing is stored, and Grant
  // reports a failure.
  const std::optional<SigningKey> key = InstallationKey(keyFile);
  if (!key) return std::nullopt;
  const std::string transactionId = RandomId();
  std::vector<Purchase> pending = Pending(settings);
  pending.push_back({productId, transactionId, WriteReceipt(productId, transactionId, clock.UtcNow(), *key)});
  StorePending(settings, pending);
  return pending.back();
}

void PurchaseService::Deliver(const Purchase& purchase) {
  // The purchase is captured by value, because the news runs after the caller's reference may have
  // ended.
  Tell([this, purchase](StoreListener& to) {
    if (to.ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase);
  });
}

void PurchaseService::Fail(const std::string& productId, const std::string& reason) {
  Tell([productId, reason](StoreListener& to) { to.OnPurchaseFailed(productId, reason); });
}

// News goes to the listener of the moment: one that comes later is handed the pending purchases anyway.
void PurchaseService::Tell(std::function<void(StoreListener&)> news) {
  // News is dropped before the first Initialize and after the owner has gone. A recorded purchase
  // still waits in the list for the next Initialize.
  if (!listenerOwner) return;
  mainThread.Post(Owned(*listenerOwner, [to = listener, news = std::move(news)] { news(*to); }));
}

}  // namespace pluvenna
