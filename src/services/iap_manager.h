// The game's client of the store's purchase service. One lives for the whole run of the application.
//
// Every purchase that the service delivers is reported to the game server, and stays pending with the service
// until the server has answered. So one whose report is lost comes again at the next start of the island.
#pragma once

#include <set>
#include <string>

#include "engine/scene/single.h"
#include "platform/purchase_service.h"

namespace pluvenna {

class ServerLoadingUi;
struct StoreReulstData;

class IAPManager : public Component, public Single<IAPManager>, public StoreListener {
 public:
  // Registers the products and starts the service. Every island calls it.
  void Initialize();
  void Buy(const std::string& product);

  // These grant and show a purchase that the server has accepted. Its cash has come with the reply.
  static void BuyResult(const StoreReulstData& data);
  static void CashResult(int index);
  static void PackageResult(int index);
  static void PreReward();

  // Has the unconfirmed purchases delivered again.
  void Restore();
  // The player has picked a product on the store's own page.
  void OnPromotionalPurchase(const std::string& item);

  void OnInitialized(PurchaseService& service) override { controller = &service; }
  void OnInitializeFailed(const std::string& reason) override;
  PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

 private:
  void Awake() override;
  void HideOverlay();
  void Settle(const Purchase& purchase, bool answered, const std::string& data);
  Routine ContinuePromotionalPurchase(std::string item);

  // Null until the service is ready.
  PurchaseService* controller = nullptr;
  // The wait overlay, while a purchase that began with Buy keeps it up.
  Handle<ServerLoadingUi> overlay;
  // The transactions that are settled or on their way to the server, so that none is granted twice.
  std::set<std::string> reported;
};

}  // namespace pluvenna
