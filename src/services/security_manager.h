// The client's link to the game server, and the owner of the account record and the server-kept account
// state. One lives for the whole run of the application.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/account_records.h"
#include "data/constants.h"
#include "engine/scene/single.h"
#include "platform/http.h"

namespace pluvenna {

enum class ReplyStatus;
struct MemberInfoItem;
struct ProcessInfoData;
template <class Data>
struct ServerReply;

class SecurityManager : public Component, public Single<SecurityManager> {
 public:
  using Callback = std::function<void(bool success)>;
  // `data` is empty on failure.
  using DataCallback = std::function<void(bool success, const std::string& data)>;
  // Tells a refusal from a lost reply. `Success` only when the reply has been taken over.
  using StatusCallback = std::function<void(ReplyStatus status)>;

  // Replaced whole by every successful reply, so references into its tables do not outlive a request.
  SecurityData mSecurityData;
  GameInfoData mGameInfoData;

  // Reports an action. The callback runs exactly once, in a later frame, and on success finds the new account
  // state in place; wrap it in Owned. The game is saved after it, whatever the outcome. `data` travels as the
  // form field "requestData".
  void Request(std::string_view process, std::string_view action, int index, int cashCount,
               Callback callback);
  void Request(std::string_view process, std::string_view action, int index, int cashCount,
               DataCallback callback);
  void Request(std::string_view process, std::string_view action, int index, int cashCount, std::string data,
               Callback callback);
  void Request(std::string_view process, std::string_view action, int index, int cashCount, std::string data,
               DataCallback callback);
  void Request(std::string_view process, std::string_view action, int index, int cashCount,
               StatusCallback callback);
  void Request(std::string_view process, std::string_view action, int index, int cashCount, std::string data,
               StatusCallback callback);

  // Sends a request that changes what the server keeps once the one sent before it has ended, or once it has
  // waited kLongestWaitInOrder, with the next of the numbers that go on rising across launches
  // (GameInfoData::requestNumber). The server carries out each number once, and none below one that it has
  // carried out: so a copy, or a request that reaches it after a later one, changes nothing. When one gets
  // no answer, every other that has not ended ends at once as unanswered, whatever its reply later. The
  // completion is AskServer's.
  template <class Data>
  void AskInOrder(HttpRequest request, std::function<void(const ServerReply<Data>&)> completion);

  // Requests whose replies bring the account are also numbered from 1 in this run, in the order in which
  // they are sent, and the account in hand knows the number of the one that brought it. With the server's
  // order, an account brought by a later request shows all that earlier ones did; one brought by an earlier
  // request is not taken. Only a request sent after a reply was lost can show what that reply did.
  int NumberRequest() { return ++requestsSent; }
  // The number that the next request will take.
  int NextRequest() const { return requestsSent + 1; }
  // The server may hold more than the account in hand: a reply was lost or refused, or the island was made
  // anew. Only an account asked for after this settles what waits for it.
  void DoubtAccount() { doubtedAfter = requestsSent; }
  // The last request sent when the account was last doubted, if it has been.
  std::optional<int> DoubtedAfter() const { return doubtedAfter; }
  // Whether that request was sent after the account was last doubted, so that its reply can end the doubt.
  bool SentAfterDoubt(int request) const { return !doubtedAfter || request > *doubtedAfter; }
  // The account in hand has been doubted since it came.
  bool AccountInDoubt() const { return !SentAfterDoubt(accountRequest); }
  // The account in hand came in this run, asked for after any doubt: what waits for it may be settled by it.
  bool AccountSettles() const { return accountRequest > 0 && !AccountInDoubt(); }

  // The query that says who is asking: member, nickname, platform and version.
  std::string IdentityParameter() const;
  // The same with the process and the action.
  std::string DefaultParameter(std::string_view process, std::string_view action) const;

  // Takes over a successful member reply, all but its `guestId`; `request` is the number that the sign-in
  // took when it was sent. False, with nothing changed, when any of it cannot be read. The caller stores the
  // account record.
  bool AcceptMember(const MemberInfoItem& item, DateTime serverTime, int request);

  // Goes online and takes over the member's identity and the clock from the item of a successful reply.
  template <class Item>
  void AcceptIdentity(const Item& item, DateTime serverTime) {
    mGameInfoData.serverCheck = true;
    mGameInfoData.memberIdx = item.memberIdx;
    mGameInfoData.memberId = item.memberId;
    mGameInfoData.nickname = item.nickname;
    mGameInfoData.serverTime = serverTime;
  }

  // The whole seconds by which `serverTime` is ahead of the cached clock: at least 0, at most the largest
  // int.
  int SecondsAway(DateTime serverTime) const;

  // Whether that package has been bought and, by the cached clock, has not run out.
  bool SubscriptionRuns(int package) const;

  // Stores the account record and flushes.
  void SaveGameInfo();

 private:
  struct Action {
    std::string process;
    std::string name;
    int index = 0;
    int cashCount = 0;
    std::optional<std::string> body;
  };

  void Awake() override;
  void RestoreSecurityData();
  void OpenCloudStorage() const;

  using Completion = std::function<void(ReplyStatus status, const std::string& data)>;

  void ServerReq(Action action, Completion completion);
  void Result(const Action& action, int request, const ServerReply<ProcessInfoData>& reply,
              const Completion& completion);
  bool AcceptAction(const Action& action, int request, const ProcessInfoData& reply, DateTime serverTime);
  template <class Item>
  void AcceptAccount(const Item& item, DateTime serverTime, int request);
  void DropStaleDailyEvents() const;
  // A request asked for with AskInOrder, until it ends.
  struct RequestInOrder {
    int asked = 0;
    // Takes the request's number and sends it.
    std::function<void()> send;
    std::function<void()> endUnanswered;
    bool sent = false;
    // It has waited long enough, and goes whatever is under way.
    bool due = false;
  };
  RequestInOrder* InOrder(int asked);
  void EndedInOrder(int asked, ReplyStatus status);
  void SendNextInOrder();
  std::int64_t TakeRequestNumber();
  // Numbers this game's next requests above the last one that the server states that it carried out, as
  // after a relaunch from an older copy of the data folder, or on another device; never past the top of the
  // range.
  void FollowServerNumber(std::string_view lastRequestNumber);

  int requestsSent = 0;
  // The request whose reply brought the account in hand: 0 for one stored by an earlier run.
  int accountRequest = 0;
  // The last request sent when the account was doubted, if it has been.
  std::optional<int> doubtedAfter;
  // On a sound connection a reply comes well within this, so the requests reach the server in their order.
  static constexpr float kLongestWaitInOrder = 3;

  // Counts the requests asked for with AskInOrder.
  int askedInOrder = 0;
  int lastSent = 0;
  std::deque<RequestInOrder> inOrder;
};

}  // namespace pluvenna
