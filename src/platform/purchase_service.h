// In-app purchases of consumable products. Owned by Platform. Main thread only; the listener is called
// inside a later Poll.
//
// On a desktop the store is a confirmation sheet that charges nothing. The sheet is plain state here, and
// content/ draws it. Receipts are signed with a key made for this installation, and a purchase is kept,
// across runs too, and delivered at every Initialize until it is confirmed.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/json_record.h"
#include "base/signal.h"

namespace pluvenna {

class Clock;
class MainThreadQueue;
class PurchaseService;
class StoredSettings;

struct Purchase {
  std::string productId;
  std::string transactionId;
  // JSON with `Store`, `TransactionID` and `Payload`. The payload is a JSON text with `json`, the purchase
  // data, and `signature`, its signature.
  std::string receipt;

  JSON_RECORD("Purchase", productId, transactionId, receipt)
};

enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
 public:
  virtual void OnInitialized(PurchaseService& controller) = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  // Pending keeps the purchase until ConfirmPendingPurchase.
  virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;

 protected:
  ~StoreListener() = default;
};

class PurchaseService {
 public:
  PurchaseService(MainThreadQueue& mainThread, StoredSettings& settings, const Clock& clock,
                  std::filesystem::path keyFile);

  // `listener` is called for as long as `owner` lives; they are usually one object.
  void Initialize(const Tracked& owner, StoreListener& listener, std::vector<std::string> productIds);
  // Opens the sheet. Ends in exactly one ProcessPurchase or OnPurchaseFailed.
  void InitiatePurchase(const std::string& productId);
  void ConfirmPendingPurchase(const Purchase& purchase);
  // Delivers the unconfirmed purchases again.
  void RestoreTransactions(std::function<void(bool success)> completion);

  // The product that the sheet is asking about, while it is up.
  const std::optional<std::string>& SheetProduct() const { return sheetProduct; }
  // The sheet's two buttons.
  void AcceptSheet();
  void CancelSheet();

  // Hands the player a product without the sheet, as a store does with a pre-registration reward.
  void Grant(const std::string& productId);

  // What a server needs to verify this installation's receipts, in hexadecimal. Empty when the key cannot
  // be made.
  std::string PublicKey();

  // The sheet has come up or gone.
  Signal<> sheetChanged;

 private:
  std::optional<std::string> CloseSheet();
  std::optional<Purchase> Record(const std::string& productId);
  void Deliver(const Purchase& purchase);
  void Fail(const std::string& productId, const std::string& reason);
  void Tell(std::function<void(StoreListener&)> news);

  MainThreadQueue& mainThread;
  StoredSettings& settings;
  const Clock& clock;
  std::filesystem::path keyFile;
  Handle<const Tracked> listenerOwner;
  StoreListener* listener = nullptr;
  std::vector<std::string> catalogue;
  std::optional<std::string> sheetProduct;
};

}  // namespace pluvenna
