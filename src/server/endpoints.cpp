#include "server/endpoints.h"

#include "base/json.h"
#include "base/version.h"
#include "data/constants.h"
#include "server/action.h"
#include "server/client_version.h"
#include "server/mail_actions.h"
#include "server/membership.h"

namespace pluvenna {
namespace {

template <class Item>
void StateIdentity(Item& item, const Member& member, std::string_view id) {
  item.memberIdx = std::to_string(member.idx);
  item.memberId = id;
  item.nickname = member.nickname;
}

template <class Data>
Data ReplyTo(const Call& call, const Member& member) {
  Data reply;
  StateIdentity(reply.item, member, call.parameters.Optional("memberId"));
  return reply;
}

// A numbered request is carried out only when its number is above the member's last, so that one which comes
// late, or again, changes nothing, and not far above it, so that no number leaves the member without room for
// the next ones. One without a number is carried out as it comes.
Member IdentifyInTurn(const Call& call) {
  Member member = Identify(call);
  const std::optional<std::string_view> text = call.parameters.Find(kRequestNumberField);
  if (!text) return member;
  std::int64_t& last = member.ledger.lastRequest;
  const std::optional<std::int64_t> number = ParseRequestNumber(*text);
  if (!number || *number - last > kRequestNumberLead) {
    throw OutOfOrder("requestNumber is missing or malformed", last);
  }
  if (*number <= last) throw OutOfOrder("This request or a later one has been carried out already", last);
  last = *number;
  return member;
}

// Stores the member, and states the account as it now stands in an item that already names the member.
template <class Item>
void SettleAccount(const Call& call, Member member, Item& item) {
  PostDailyCash(call, member);
  call.store.Update(member);

  SecurityData& account = member.account;
  account.version = ApplicationVersion();
  StateIdentity(account, member, item.memberId);
  item.securityData = ToJson(account, DATA::SECURITY);
  item.saveTime = member.saveTime;
  item.postCount = std::to_string(call.store.MailCount(member.idx));
  item.lastRequestNumber = std::to_string(member.ledger.lastRequest);
}

// A version that cannot be read is older than any.
ServerOverData CheckVersion(const Call& call) {
  if (ParseVersion(call.parameters.Optional("version")) < ParseVersion(call.options.leastVersion)) {
    throw Refusal(ServerError::FORCE_UPDATE, "This version is too old");
  }
  return {};
}

MemberInfoData MemberInfo(const Call& call) {
  auto [member, id] = SignIn(call);
  MemberInfoData reply;
  StateIdentity(reply.item, member, id);
  reply.item.guestId = member.named ? "" : id;
  reply.item.LanguageData = "[]";
  SettleAccount(call, std::move(member), reply.item);
  return reply;
}

ProcessInfoData GameProcess(const Call& call) {
  Member member = IdentifyInTurn(call);
  // Today's letters are in the mailbox before the action, so that a list of what is left includes them.
  PostDailyCash(call, member);
  Action action{call, member, call.parameters.Integer("index"), call.parameters.Integer("cashCount")};
  Perform(action);

  auto reply = ReplyTo<ProcessInfoData>(call, member);
  reply.item.resultMsg = action.message;
  reply.data = action.data;
  SettleAccount(call, std::move(member), reply.item);
  return reply;
}

// The game loads a slot only when it is a JSON object. Anything else would take the place of the last save
// that the game can load.
std::string SaveSlot(const Call& call, std::string_view name) {
  const std::string_view text = call.parameters.Text(name);
  try {
    Json::Parse(text).Members();
  } catch (const JsonError&) {
    throw Refusal(ServerError::CHEATING_DOUBT, fmt::format("{} is not a record", name));
  }
  return std::string(text);
}

SaveInfoData GameSave(const Call& call) {
  Member member = IdentifyInTurn(call);
  const auto slot = [&](std::string_view name) { return SaveSlot(call, name); };
  call.store.PutSave(
      member.idx, {slot("userInfoData"), slot("iSlimeData"), slot("iBuildingData"), slot("iActivityData")});
  member.saveTime = call.now.ToString();
  call.store.Update(member);

  auto reply = ReplyTo<SaveInfoData>(call, member);
  reply.item.saveTime = member.saveTime;
  return reply;
}

LoadInfoData GameLoad(const Call& call) {
  const Member member = Identify(call);
  std::optional<CloudSave> save = call.store.FindSave(member.idx);
  Require(save.has_value(), "This member has never saved");

  auto reply = ReplyTo<LoadInfoData>(call, member);
  reply.item.saveTime = member.saveTime;
  reply.item.userInfoData = std::move(save->user);
  reply.item.iSlimeData = std::move(save->slimes);
  reply.item.iBuildingData = std::move(save->buildings);
  reply.item.iActivityData = std::move(save->activities);
  return reply;
}

PostInfoData PostRequest(const Call& call) {
  Member member = Identify(call);
  PostDailyCash(call, member);
  call.store.Update(member);

  auto reply = ReplyTo<PostInfoData>(call, member);
  reply.itemArray = ListMail(call, member);
  return reply;
}

// The client takes an answer as being online again, so it is not for strangers or the banned.
TimeInfoData TellTime(const Call& call) {
  Identify(call);
  return {};
}

template <auto Rule>
std::string Answer(const ServerContext& context, const Parameters& parameters) {
  decltype(Rule(std::declval<Call>())) reply;
  try {
    if (context.options.UnderMaintenance()) {
      throw Refusal(ServerError::SERVER_OVER, "Under maintenance");
    }
    context.store.Transact([&] { reply = Rule(Call(context, parameters)); });
    reply.item.resultCode = ServerError::NONE;
  } catch (const Refusal& refusal) {
    reply.item.resultCode = refusal.Code();
    reply.item.resultMsg = refusal.what();
    if constexpr (requires { reply.item.lastRequestNumber; }) {
      if (const auto* late = dynamic_cast<const OutOfOrder*>(&refusal)) {
        reply.item.lastRequestNumber = std::to_string(late->LastRequest());
      }
    }
  }
  if constexpr (requires { reply.item.serverDesc; }) reply.item.serverDesc = context.options.maintenanceText;
  reply.item.serverTime = Call::ServerTime(context.clock.UtcNow()).ToString();
  return ToJson(reply);
}

constexpr Endpoint kEndpoints[] = {
    {"GET", ServerData::VERSION, Answer<CheckVersion>},
    {"GET", ServerData::TIME, Answer<TellTime>},
    {"POST", ServerData::MEMBER_INFO, Answer<MemberInfo>},
    {"POST", ServerData::GAME_PROCESS, Answer<GameProcess>},
    {"POST", ServerData::GAME_SAVE, Answer<GameSave>},
    {"POST", ServerData::GAME_LOAD, Answer<GameLoad>},
    {"POST", ServerData::POST_REQUEST, Answer<PostRequest>},
};

}  // namespace

std::span<const Endpoint> Endpoints() { return kEndpoints; }

}  // namespace pluvenna
