/*
 * Measures rounds in which 32 members act at once against a server in the same process, then
 * checks that no action failed and that every balance adds up. Odd rounds earn and even rounds
 * spend, and each round is finished before the next is sent.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/clock.h"
#include "data/balance_tables.h"
#include "server/game_server.h"
#include "support/temp_folder.h"
#include "support/wire_member.h"

namespace pluvenna {
namespace {

constexpr int kMembers = 32;
// Also the fixed number of iterations, on which the check of granted actions relies.
constexpr int kRounds = 400;
constexpr int kSkillPrice = 3;

// Every member sends an action at the same moment, over real HTTP: earning and spending by turns. The
// client's work is in the figure too. Numbered, each request carries the round's number, as the game's do.
void ServerActions(benchmark::State& state) {
  const bool numbered = state.range(0) != 0;
  const TempFolder folder;
  SteppedClock clock;
  BalanceTables balance = ShippedBalanceTables();
  // One priced entry for each round. Only every second round buys an upgrade, so a member uses 200
  // of the 400.
  balance.mSkillBalanceData[0].skill.assign(kRounds, {.cashCount = kSkillPrice});
  GameServer server(folder.Path(), balance, clock);
  const std::string url = server.Listen();
  HttpClient http;
  std::vector<WireMember> members;
  for (int i = 0; i < kMembers; ++i) members.emplace_back(http, url);

  // The amount comes from the same tables that the server was given, so the expected balance
  // follows from them.
  const WireAction earn{"store", "freeCash", 0, balance.mStoreBalanceData.data[0].value};
  const WireAction spend{"skill", "skillUpgrade", 0, kSkillPrice};
  // One figure stands for all members: they must start with equal cash, and they send the same
  // actions.
  int expectedCash = members[0].Account().cash;
  int granted = 0;
  bool earning = true;
  int round = 0;
  for (auto _ : state) {
    clock.Advance(TimeSpan::FromDays(1));
    ++round;
    for (const WireMember& member : members) {
      HttpRequest request = member.RequestFor(earning ? earn : spend);
      if (numbered) request.url += fmt::format("&{}={}", kRequestNumberField, round);
      http.Send(std::move(request), [&](const HttpResponse& response) {
        // The body is parsed only after an HTTP success, and its result code must also report no
        // error.
        granted += response.IsSuccess() &&
                   FromJson<ProcessInfoData>(response.body).item.resultCode == ServerError::NONE;
      });
    }
    // Both calls come before the turn changes, so that a round's answers are dealt with before the
    // next requests go out.
    http.WaitUntilLanded();
    http.Poll();
    expectedCash += earning ? earn.cashCount : -spend.cashCount;
    earning = !earning;
  }

  state.SetItemsProcessed(granted);
  // 32 members times 400 rounds make 12800 actions.
  if (granted != kMembers * kRounds) state.SkipWithError("An action failed.");
  for (const WireMember& member : members) {
    if (member.Account().cash != expectedCash) state.SkipWithError("Cash was lost or made.");
  }
}
BENCHMARK(ServerActions)
    ->ArgName("numbered")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kRounds)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pluvenna
