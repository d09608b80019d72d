#include "services/iap_manager.h"

#include <array>
#include <utility>

#include "base/log.h"
#include "core/game_manager.h"
#include "data/slime_utility.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "holders/save_manager.h"
#include "platform/platform.h"
#include "platform/receipts.h"
#include "protocol/replies.h"
#include "protocol/reply_list.h"
#include "protocol/request_bodies.h"
#include "screens/rewards/pre_reward_pop.h"
#include "screens/store/store_ui.h"
#include "services/security_manager.h"
#include "services/server_loading_ui.h"
#include "shell/language_manager.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/result_pop.h"

namespace pluvenna {
namespace {

struct Product {
  std::string_view id;
  // Null for one that grants nothing.
  void (*grant)();
};

// Row 0 of the store is the free-cash ad, so the cash products begin at row 1.
constexpr std::array<Product, 11> kCatalogue{{
    {PRODUCT_ID::TEST, nullptr},
    {PRODUCT_ID::PRE_REGISTRATION, IAPManager::PreReward},
    {"cash_001", [] { IAPManager::CashResult(1); }},
    {"cash_002", [] { IAPManager::CashResult(2); }},
    {"cash_003", [] { IAPManager::CashResult(3); }},
    {"cash_004", [] { IAPManager::CashResult(4); }},
    {"cash_005", [] { IAPManager::CashResult(5); }},
    {"cash_006", [] { IAPManager::CashResult(6); }},
    {"pack_001", [] { IAPManager::PackageResult(0); }},
    {"pack_002", [] { IAPManager::PackageResult(1); }},
    {"pack_003", [] { IAPManager::PackageResult(2); }},
}};

constexpr float kOverlayLinger = 0.5f;
constexpr float kPromotionDelay = 5;

// A restart takes the island away while purchases go on.
bool IslandIsUp() { return GameManager::Instance && GameManager::Instance->WorldIsBuilt(); }

// A receipt in any other store's form goes as it is, for the server to judge.
SecurityStoreData ReportOf(const Purchase& purchase) {
  try {
    const GooglePayloadData payload = GoogleReceiptData::FromJson(purchase.receipt).PayloadData;
    return {purchase.productId, payload.json, payload.signature};
  } catch (const JsonError&) {
    return {purchase.productId, purchase.receipt, ""};
  }
}

// Pays a reward if it is hearts, and returns its line for the result window.
std::string Grant(const StoreRewardData& reward) {
  if (reward.type == STOREREWARD_TYPE::ADS_DELETE) return StringData::ADS_DELETE;
  if (reward.type != STOREREWARD_TYPE::HEART) return RewardLine(StringData::CASH, reward.value);
  GameManager& game = *GameManager::Instance;
  const Cost hearts = game.GetPackageHearts(reward.value);
  game.PayHearts(hearts);
  return LanguageManager::StringFormat("{0} {1}", StringData::HEART, hearts.text());
}

void ShowPurchase(const std::string& event, const std::vector<std::string>& lines) {
  Platform::Instance->analytics.LogEvent(event + " success");
  GameManager& game = *GameManager::Instance;
  game.mMainUi->UiUpdate();
  if (game.mStoreUi->initialize) game.mStoreUi->Refresh();
  ShowResult(StringData::BUY_COMPLETE_DESC, lines);
}

}  // namespace

void IAPManager::Awake() {
  if (ClaimInstance()) GetNode().KeepAcrossScenes();
}

void IAPManager::Initialize() {
  std::vector<std::string> productIds;
  for (const Product& product : kCatalogue) productIds.emplace_back(product.id);
  Platform::Instance->purchases.Initialize(*this, *this, std::move(productIds));
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
  Log("IAP Manager OnInitializeFailed : {}", reason);
}

void IAPManager::Buy(const std::string& product) {
  if (!controller) return ShowNotice(StringData::IAP_ERROR);
  // Only one Hide follows, so a second press must not show the overlay again.
  if (overlay) return;
  overlay = GameManager::Instance->mServerLoadingUi;
  overlay->Show();
  controller->InitiatePurchase(product);
}

void IAPManager::HideOverlay() {
  if (ServerLoadingUi* shown = std::exchange(overlay, nullptr)) shown->Hide(kOverlayLinger);
}

void IAPManager::OnPurchaseFailed(const std::string& /*productId*/, const std::string& /*reason*/) {
  HideOverlay();
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const Purchase& purchase) {
  if (reported.insert(purchase.transactionId).second) {
    const auto reply = [this, purchase](bool answered, const std::string& data) {
      Settle(purchase, answered, data);
    };
    SecurityManager::Instance->Request(
        ProcessType::STORE, ActionType::BUY, 0, 0,
        SlimeUtility::ConvertDataString(SecurityStoreData::kTypeName, ReportOf(purchase)),
        Owned(*this, reply));
  }
  return PurchaseProcessingResult::Pending;
}

void IAPManager::Settle(const Purchase& purchase, bool answered, const std::string& data) {
  // It stays pending in these two cases, and its next delivery is reported afresh.
  if (!answered || !IslandIsUp()) reported.erase(purchase.transactionId);
  if (!IslandIsUp()) return;
  HideOverlay();
  const auto results = ReadReplyList<StoreReulstData>(data);
  if (!results.empty() && results.front().result == kPurchaseGranted) {
    BuyResult(results.front());
  } else {
    ShowNotice(StringData::IAP_ERROR);
  }
  if (!answered) return;
  // A package's hearts exist only on this device, and a confirmed purchase is never delivered again.
  SaveManager::Instance->ServerEndSave();
  Platform::Instance->purchases.ConfirmPendingPurchase(purchase);
}

void IAPManager::BuyResult(const StoreReulstData& data) {
  for (const Product& product : kCatalogue) {
    if (product.id == data.productId && product.grant) product.grant();
  }
}

void IAPManager::CashResult(int index) {
  const StoreInfoData& row = DataManager::Instance->mStoreBalanceData.data.at(index);
  ShowPurchase("store " + row.id, {RewardLine(StringData::CASH, row.value)});
}

void IAPManager::PackageResult(int index) {
  const PackageInfoData& package = DataManager::Instance->mPackageBalanceData.data.at(index);
  std::vector<std::string> lines;
  for (const StoreRewardData& reward : package.reward) lines.push_back(Grant(reward));
  ShowPurchase("pack " + package.id, lines);
}

// During the tutorial the window is only prepared, and the attendance window opens it later.
void IAPManager::PreReward() {
  GameManager& game = *GameManager::Instance;
  const int cash = DataManager::Instance->mGlobalBlanceData.preReward;
  game.mMainUi->UiUpdate();
  game.mPreRewardPop->Initialize(StringData::PRE_DESC, RewardLine(StringData::CASH, cash));
  if (!game.mTutorial) game.mPreRewardPop->Show();
}

void IAPManager::Restore() {
  if (controller) controller->RestoreTransactions([](bool restored) { Log("{}", restored); });
}

void IAPManager::OnPromotionalPurchase(const std::string& item) {
  Log("Attempted promotional purchase: {}", item);
  StartRoutine(ContinuePromotionalPurchase(item));
}

Routine IAPManager::ContinuePromotionalPurchase(std::string item) {
  Log("Continuing promotional purchases in 5 seconds");
  co_await Seconds(kPromotionDelay);
  Log("Continuing promotional purchases now");
  if (controller) controller->InitiatePurchase(item);
}

}  // namespace pluvenna
