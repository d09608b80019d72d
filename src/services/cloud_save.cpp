// GameManager's cloud save, cloud load and mail list.

#include <algorithm>

#include "base/json_codec.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "data/slime_utility.h"
#include "holders/save_manager.h"
#include "services/security_manager.h"
#include "services/server_loading_ui.h"
#include "services/server_request.h"

namespace pluvenna {
namespace {

// Goes online or offline as the reply went, and keeps what it says of the member.
template <class Data>
bool Accept(const ServerReply<Data>& reply) {
  SecurityManager& security = *SecurityManager::Instance;
  if (!reply.Succeeded()) {
    // A failure changes this flag alone: the identity and the save time from the last good reply
    // stay.
    security.mGameInfoData.serverCheck = false;
    return false;
  }
  security.AcceptIdentity(reply.data.item, reply.serverTime);
  // Decided at compile time for each Data, so a reply whose item has no saveTime still compiles
  // and leaves the kept time alone.
  if constexpr (requires { reply.data.item.saveTime; }) {
    security.mGameInfoData.saveTime = reply.data.item.saveTime;
  }
  security.SaveGameInfo();
  return true;
}

// Takes a copy, so blanking the credential here does not take it from the reply that Accept reads
// next.
void LogWithoutCredential(SaveInfoData reply) {
  reply.item.memberId = kWithheld;
  reply.itemArray = {};
  Log("ByteToString (response.Data) : {}", ToJson(reply));
}

// A claim in doubt waits for the account, which no save holds: it stays in doubt whichever game is loaded.
void KeepClaimsInDoubt(ISaveData& slots, UserInfoData loaded) {
  // These are the claims of the game that is running now. If it holds claims A and B and the
  // loaded game already has B, only A is added.
  const std::vector<ClaimData>& claims = GameManager::Instance->mUserInfoData.claimInDoubt;
  bool added = false;
  for (const ClaimData& claim : claims) {
    const auto same = [&](const ClaimData& other) {
      return other.action == claim.action && other.index == claim.index;
    };
    if (std::any_of(loaded.claimInDoubt.begin(), loaded.claimInDoubt.end(), same)) continue;
    loaded.claimInDoubt.push_back({.action = claim.action, .index = claim.index});
    added = true;
  }
  // With nothing added, the user slot keeps the exact text that the server sent.
  if (added) slots.Fill(DATA::USER, SlimeUtility::ConvertDataString(DATA::USER, loaded));
}

// The loaded slots, but only if an island can be built from them.
std::optional<ISaveData> SoundSlots(const LoadInfoItem& item) {
  ISaveData slots = ISaveData::EmptySlots();
  slots.Fill(DATA::USER, item.userInfoData);
  slots.Fill(DATA::SLIME, item.iSlimeData);
  slots.Fill(DATA::BUILDING, item.iBuildingData);
  slots.Fill(DATA::ACTIVITY, item.iActivityData);
  try {
    // Reading the slots is the test: text that cannot be parsed throws here, before anything on
    // this device has been replaced.
    KeepClaimsInDoubt(slots, ReadSavedGame(slots).user);
    return slots;
  } catch (const JsonError& error) {
    LogWarning("The cloud save cannot be read ({}); the game on this device stays.", error.what());
    return std::nullopt;
  }
}

// After a success the auto-save stays paused until the restarted island has read the loaded slots.
bool AcceptLoad(const ServerReply<LoadInfoData>& reply) {
  SaveManager& saves = *SaveManager::Instance;
  // The slots are judged before Accept runs, so an unreadable save counts as a failed load: its
  // identity is not taken over and the local slots stay.
  std::optional<ISaveData> slots = reply.Succeeded() ? SoundSlots(reply.data.item) : std::nullopt;
  if (!slots) {
    SecurityManager::Instance->mGameInfoData.serverCheck = false;
    // GameLoad stopped the auto-save, and as no restart follows a failure, it has to be resumed
    // here.
    saves.AutoSaveStart();
    return false;
  }
  Accept(reply);
  saves.mSaveData = std::move(*slots);
  saves.Save();
  return true;
}

}  // namespace

std::string GameManager::GetOS() { return kPlatformLetter; }

std::string GameManager::GetServerUrl(std::string_view type) {
  using namespace ServerData;
  // A type that is not in this list gets an empty address, so a new endpoint must be added here as
  // well.
  for (const std::string_view endpoint :
       {MEMBER_INFO, GAME_SAVE, GAME_LOAD, POST_REQUEST, INTERNET_CHECK, TIME}) {
    if (type == endpoint) return Address(endpoint) + SecurityManager::Instance->IdentityParameter();
  }
  return "";
}

void GameManager::GameSave(std::function<void(bool)> callback) {
  SaveManager& saves = *SaveManager::Instance;
  // Must come before the form is built, which copies the slots as this call leaves them.
  saves.ServerEndSave();
  const Table<SaveData>& slots = saves.mSaveData.data;
  const HttpFields form{{"userInfoData", slots.at(DATA::USER).data},
                        {"iSlimeData", slots.at(DATA::SLIME).data},
                        {"iBuildingData", slots.at(DATA::BUILDING).data},
                        {"iActivityData", slots.at(DATA::ACTIVITY).data}};
  mServerLoadingUi->Show();
  // In order with the actions: a late copy must not replace a newer cloud save.
  SecurityManager::Instance->AskInOrder<SaveInfoData>(
      PostFormRequest(GetServerUrl(ServerData::GAME_SAVE), form),
      Owned(*this, [this, callback](const ServerReply<SaveInfoData>& reply) {
        if (reply.Succeeded()) LogWithoutCredential(reply.data);
        // Accept runs while the arguments are evaluated, so the online flag and the save time are
        // up to date before Hide receives the callback.
        mServerLoadingUi->Hide(kOverlaySeconds, callback, Accept(reply));
      }));
}

void GameManager::GameLoad(std::function<void(bool)> callback) {
  // Stopped before the request goes out, so that the running island does not save over the loaded
  // slots. AcceptLoad decides whether it resumes.
  SaveManager::Instance->AutoSaveStop();
  mServerLoadingUi->Show();
  AskServer<LoadInfoData>(PostFormRequest(GetServerUrl(ServerData::GAME_LOAD)),
                          Owned(*this, [this, callback](const ServerReply<LoadInfoData>& reply) {
                            mServerLoadingUi->Hide(kOverlaySeconds, callback, AcceptLoad(reply));
                          }));
}

void GameManager::PostRequest(std::function<void(bool, const std::vector<PostInfoItemArray>&)> callback) {
  mServerLoadingUi->Show();
  AskServer<PostInfoData>(PostFormRequest(GetServerUrl(ServerData::POST_REQUEST)),
                          Owned(*this, [this, callback](const ServerReply<PostInfoData>& reply) {
                            const bool success = Accept(reply);
                            std::vector<PostInfoItemArray> mail;
                            // After a failure the callback gets false with an empty list, whatever
                            // the reply held.
                            if (success) mail = reply.data.itemArray;
                            mServerLoadingUi->Hide(kOverlaySeconds, callback, success, std::move(mail));
                          }));
}

}  // namespace pluvenna
