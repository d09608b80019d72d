#include "services/security_manager.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "base/text_format.h"
#include "base/version.h"
#include "core/game_manager.h"
#include "data/balance_tables.h"
#include "data/field_check.h"
#include "holders/save_extension.h"
#include "holders/save_manager.h"
#include "platform/platform.h"
#include "protocol/reply_list.h"
#include "services/fire_base_info.h"
#include "services/server_request.h"
#include "shell/badge_manager.h"

namespace pluvenna {
namespace {

// The rules look levels up in the tables. A server with longer tables may report one beyond this game's last.
template <std::size_t Count, class Row>
void FitLevels(std::string_view field, std::array<int, Count>& levels, const std::vector<Row>& rows) {
  for (std::size_t row = 0; row < Count; ++row) {
    Require(levels[row] >= 0, field, "must not be negative");
    levels[row] = std::min<int>(levels[row], rows[row].skill.size());
  }
}

SecurityData ReadSecurityData(std::string_view text) {
  std::optional<SecurityData> account = SlimeUtility::GetData<SecurityData>(DATA::SECURITY, text);
  if (!account) throw JsonError("there is no account state");
  Require(account->cash >= 0, "cash", "must not be negative");
  for (const auto& [key, level] : account->achieve) Require(level >= 0, "achieve", "must not be negative");
  FitLevels("skillLevel", account->skillLevel, ShippedBalanceTables().mSkillBalanceData);
  FitLevels("upgradeLevel", account->upgradeLevel, ShippedBalanceTables().mUpgradeBlanceData);
  return std::move(*account);
}

Table<LanguageData> ReadTranslations(std::string_view text) {
  Table<LanguageData> translations;
  for (LanguageData& entry : ReadReplyList<LanguageData>(text)) {
    for (NullableText* each : {&entry.korea, &entry.english, &entry.japan, &entry.china}) {
      *each = Replaced(*each, "\\n", "\n");
    }
    translations.Add(entry.korea, entry);
  }
  return translations;
}

SecurityManager::DataCallback WithoutData(SecurityManager::Callback callback) {
  return [callback = std::move(callback)](bool success, const std::string&) {
    if (callback) callback(success);
  };
}

template <class Callback>
auto WithStatus(Callback callback) {
  return [callback = std::move(callback)](ReplyStatus status, const std::string& data) {
    if (!callback) return;
    if constexpr (std::is_invocable_v<Callback&, ReplyStatus>) {
      callback(status);
    } else {
      const bool success = status == ReplyStatus::Success;
      callback(success, success ? data : std::string());
    }
  };
}

}  // namespace

void SecurityManager::Awake() {
  if (!ClaimInstance()) return;
  GetNode().KeepAcrossScenes();
  mGameInfoData = SaveExtension::LoadGameInfo(Platform::Instance->settings).value_or(GameInfoData());
  RestoreSecurityData();
  OpenCloudStorage();
}

// Without the last state that the server sent, an offline player's rides and levels would vanish.
void SecurityManager::RestoreSecurityData() {
  if (mGameInfoData.securityData.empty()) return;
  try {
    mSecurityData = ReadSecurityData(mGameInfoData.securityData);
  } catch (const JsonError& error) {
    LogWarning("The stored account state cannot be read ({}); the server will send it again.", error.what());
  }
}

void SecurityManager::OpenCloudStorage() const {
  Platform::Instance->storage.SetBucket(FireBaseInfo::storageUrl(), {{"memberIdx", mGameInfoData.memberIdx},
                                                                     {"memberId", mGameInfoData.memberId}});
}

bool SecurityManager::SubscriptionRuns(int package) const {
  const PackageBuyData* state = mSecurityData.packageBuy.Find(KeyOf(package));
  return state && state->buy && state->buyTime > mGameInfoData.serverTime;
}

void SecurityManager::SaveGameInfo() {
  SaveExtension::SaveGameInfo(Platform::Instance->settings, mGameInfoData);
  OpenCloudStorage();
}

std::string SecurityManager::IdentityParameter() const {
  return EncodeFields({{"memberIdx", mGameInfoData.memberIdx},
                       {"memberId", mGameInfoData.memberId},
                       {"nickname", mGameInfoData.nickname},
                       {"os", kPlatformLetter},
                       {"version", std::string(ApplicationVersion())}});
}

std::string SecurityManager::DefaultParameter(std::string_view process, std::string_view action) const {
  return fmt::format("{}&processType={}&actionType={}", IdentityParameter(), PercentEncode(process),
                     PercentEncode(action));
}

void SecurityManager::Request(std::string_view process, std::string_view action, int index, int cashCount,
                              Callback callback) {
  Request(process, action, index, cashCount, WithoutData(std::move(callback)));
}

void SecurityManager::Request(std::string_view process, std::string_view action, int index, int cashCount,
                              DataCallback callback) {
  ServerReq({std::string(process), std::string(action), index, cashCount}, WithStatus(std::move(callback)));
}

void SecurityManager::Request(std::string_view process, std::string_view action, int index, int cashCount,
                              StatusCallback callback) {
  ServerReq({std::string(process), std::string(action), index, cashCount}, WithStatus(std::move(callback)));
}

void SecurityManager::Request(std::string_view process, std::string_view action, int index, int cashCount,
                              std::string data, Callback callback) {
  Request(process, action, index, cashCount, std::move(data), WithoutData(std::move(callback)));
}

void SecurityManager::Request(std::string_view process, std::string_view action, int index, int cashCount,
                              std::string data, DataCallback callback) {
  ServerReq({std::string(process), std::string(action), index, cashCount, std::move(data)},
            WithStatus(std::move(callback)));
}

void SecurityManager::Request(std::string_view process, std::string_view action, int index, int cashCount,
                              std::string data, StatusCallback callback) {
  ServerReq({std::string(process), std::string(action), index, cashCount, std::move(data)},
            WithStatus(std::move(callback)));
}

void SecurityManager::ServerReq(Action action, Completion completion) {
  const int request = NumberRequest();
  const std::string url =
      fmt::format("{}{}&index={}&cashCount={}", ServerData::Address(ServerData::GAME_PROCESS),
                  DefaultParameter(action.process, action.name), action.index, action.cashCount);
  const HttpFields form = action.body ? HttpFields{{"requestData", *action.body}} : HttpFields();
  AskInOrder<ProcessInfoData>(
      PostFormRequest(url, form),
      Owned(*this,
            [this, request, action = std::move(action), completion = std::move(completion)](
                const ServerReply<ProcessInfoData>& reply) { Result(action, request, reply, completion); }));
}

template <class Data>
void SecurityManager::AskInOrder(HttpRequest request,
                                 std::function<void(const ServerReply<Data>&)> completion) {
  const int asked = ++askedInOrder;
  auto finish = [this, completion = std::move(completion)](const ServerReply<Data>& reply) {
    if (reply.status == ReplyStatus::Success || reply.status == ReplyStatus::Refused) {
      FollowServerNumber(reply.data.item.lastRequestNumber);
    }
    completion(reply);
  };
  auto send = [this, asked, request = std::move(request), finish]() mutable {
    request.url += fmt::format("&{}={}", kRequestNumberField, TakeRequestNumber());
    AskServer<Data>(std::move(request), Owned(*this, [this, asked, finish](const ServerReply<Data>& reply) {
                      if (!InOrder(asked)) return;
                      finish(reply);
                      EndedInOrder(asked, reply.status);
                    }));
  };
  inOrder.push_back(
      {.asked = asked, .send = std::move(send), .endUnanswered = [finish] { finish(ServerReply<Data>()); }});
  Invoke(kLongestWaitInOrder, [this, asked] {
    if (RequestInOrder* waiting = InOrder(asked)) waiting->due = true;
    SendNextInOrder();
  });
  SendNextInOrder();
}

template void SecurityManager::AskInOrder(HttpRequest,
                                          std::function<void(const ServerReply<ProcessInfoData>&)>);
template void SecurityManager::AskInOrder(HttpRequest, std::function<void(const ServerReply<SaveInfoData>&)>);

SecurityManager::RequestInOrder* SecurityManager::InOrder(int asked) {
  const auto found = std::find_if(inOrder.begin(), inOrder.end(),
                                  [asked](const RequestInOrder& each) { return each.asked == asked; });
  return found == inOrder.end() ? nullptr : &*found;
}

// A completion may send again: its request waits for this call, made once the completion has run.
void SecurityManager::EndedInOrder(int asked, ReplyStatus status) {
  std::erase_if(inOrder, [asked](const RequestInOrder& each) { return each.asked == asked; });
  // The game has gone offline. On a dead network each request would sit out a time-out of its own, and a
  // press would go through long after the player was told that it failed; the way back online waits for
  // none of them. What each waits for is settled by the account, as after any lost reply.
  if (status == ReplyStatus::NoResponse) {
    for (RequestInOrder& each : std::exchange(inOrder, {})) each.endUnanswered();
  }
  SendNextInOrder();
}

// In the order of asking. Behind a request that hangs, the server's order keeps the account right: one that
// reaches it after a later one is refused, and is settled by the account like any refusal.
void SecurityManager::SendNextInOrder() {
  for (std::size_t next = 0; next < inOrder.size(); ++next) {
    if (inOrder[next].sent) continue;
    if (InOrder(lastSent) && !inOrder[next].due) return;
    inOrder[next].sent = true;
    lastSent = inOrder[next].asked;
    inOrder[next].send();
  }
}

// Never past the top of the range, which the save check refuses: there the server refuses the number, and
// states its own, which this game then comes down to.
std::int64_t SecurityManager::TakeRequestNumber() {
  std::int64_t& number = mGameInfoData.requestNumber;
  number = std::clamp<std::int64_t>(number, 0, kLargestRequestNumber - 1) + 1;
  // Stored first: a game that dies before the reply numbers its next request above this one.
  SaveGameInfo();
  return number;
}

// A number with too little room above it for the next requests is not followed: no server that refuses
// numbers far above a member's last can have carried it out. A game that is so far ahead of the server that
// the server refuses all it sends, as after a damaged save, comes down to the server's number.
void SecurityManager::FollowServerNumber(std::string_view lastRequestNumber) {
  const std::optional<std::int64_t> last = ParseRequestNumber(lastRequestNumber);
  if (!last || *last > kLargestRequestNumber - kRequestNumberLead) return;
  std::int64_t& number = mGameInfoData.requestNumber;
  if (*last > number || number - *last >= kRequestNumberLead) number = *last;
}

void SecurityManager::Result(const Action& action, int request, const ServerReply<ProcessInfoData>& reply,
                             const Completion& completion) {
  if (reply.status == ReplyStatus::NoResponse) mGameInfoData.serverCheck = false;
  const bool success = reply.Succeeded() && AcceptAction(action, request, reply.data, reply.serverTime);
  if (success) SaveGameInfo();
  const ReplyStatus status =
      success || reply.status != ReplyStatus::Success ? reply.status : ReplyStatus::Unreadable;
  completion(status, reply.data.data);
  if (SaveManager::Instance && action.process != ProcessType::REQUEST) SaveManager::Instance->ServerEndSave();
}

bool SecurityManager::AcceptAction(const Action& action, int request, const ProcessInfoData& reply,
                                   DateTime serverTime) {
  try {
    // The requester reads these lists again, and may then count on their being whole.
    if (action.process == ProcessType::POST) ReadReplyList<PostInfoItemArray>(reply.data);
    if (action.name == ActionType::BUY) ReadReplyList<StoreReulstData>(reply.data);
    std::optional<Table<LanguageData>> translations;
    if (action.process == ProcessType::REQUEST) translations = ReadTranslations(reply.data);

    AcceptAccount(reply.item, serverTime, request);
    if (translations) mGameInfoData.languageData = std::move(*translations);
  } catch (const JsonError& error) {
    LogWarning("The reply to {}/{} cannot be read ({})", action.process, action.name, error.what());
    return false;
  }
  if (mGameInfoData.postCount > 0 && BadgeManager::Instance) {
    BadgeManager::Instance->BadgeOn(BADGE_KEY::SETTING_POST);
  }
  if (action.process == ProcessType::ACHIEVE && reply.item.resultMsg == kDailyResetMessage) {
    DropStaleDailyEvents();
  }
  return true;
}

bool SecurityManager::AcceptMember(const MemberInfoItem& item, DateTime serverTime, int request) {
  try {
    Table<LanguageData> translations = ReadTranslations(item.LanguageData);
    AcceptAccount(item, serverTime, request);
    mGameInfoData.languageData = std::move(translations);
    FollowServerNumber(item.lastRequestNumber);
    return true;
  } catch (const JsonError& error) {
    LogWarning("The member record cannot be read ({})", error.what());
    return false;
  }
}

// Throws a JsonError, before it has changed anything, when the item cannot be read. A reply to a request
// older than the one that brought the account in hand shows the server as it was before that one, which it
// carried out later, and changes nothing of the account.
template <class Item>
void SecurityManager::AcceptAccount(const Item& item, DateTime serverTime, int request) {
  const std::optional<int> postCount = ParseNumber(item.postCount);
  if (!postCount) throw JsonError("the mail count is not a number");
  SecurityData account = ReadSecurityData(item.securityData);
  mGameInfoData.serverCheck = true;
  if (request < accountRequest) return;
  mSecurityData = std::move(account);
  const bool endsDoubt = AccountInDoubt() && SentAfterDoubt(request);
  accountRequest = request;

  mGameInfoData.saveTime = item.saveTime;
  mGameInfoData.postCount = *postCount;
  mGameInfoData.securityData = item.securityData;
  mGameInfoData.awayTime = SecondsAway(serverTime);
  AcceptIdentity(item, serverTime);
  // Before any requester hears of it, so that a purchase of its own is the last to be settled.
  if (GameManager::Instance) GameManager::Instance->SettleWithAccount(endsDoubt);
}

int SecurityManager::SecondsAway(DateTime serverTime) const {
  const std::int64_t seconds = (serverTime - mGameInfoData.serverTime).Ticks() / TimeSpan::kTicksPerSecond;
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

void SecurityManager::DropStaleDailyEvents() const {
  if (!GameManager::Instance) return;
  for (std::vector<DateTime>& events : GameManager::Instance->mUserInfoData.achieveDay) {
    std::erase_if(events,
                  [this](DateTime event) { return event.ToLocalTime() < mSecurityData.achieveDayTime; });
  }
}

}  // namespace pluvenna
