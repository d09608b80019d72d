// One action of game_process.json, and what the rules of all actions share.
//
// The client says what it believes a thing costs or pays, but the figure that counts comes from the server's
// own tables. A rule that finds anything amiss throws a Refusal, and the action has then changed nothing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/json_codec.h"
#include "data/balance_tables.h"
#include "server/call.h"
#include "server/refusal.h"

namespace pluvenna {

// Room for any store's receipt. A body is parsed while every other request waits, into many times its size.
inline constexpr std::size_t kMaxActionBodyBytes = 64 << 10;

struct Action {
  const Call& call;
  Member& member;
  int index = 0;
  int cashCount = 0;

  // The reply's `resultMsg` and `data`.
  std::string message;
  std::string data;

  void ExpectCashCount(std::int64_t expected) const {
    Require(cashCount == expected, "The cash count disagrees");
  }

  void Charge(int price) {
    ExpectCashCount(price);
    member.Debit(price);
  }

  void Pay(std::int64_t reward) {
    ExpectCashCount(reward);
    member.Credit(reward);
  }

  // The entry of `table` that the action's index names.
  template <class List>
  auto& RowOf(List& table) const {
    Require(index >= 0 && std::cmp_less(index, table.size()), "There is no such index");
    return table[index];
  }

  template <class Record>
  Record Body() const {
    const std::string_view text = call.parameters.Text("requestData");
    Require(text.size() <= kMaxActionBodyBytes, "requestData is too long");
    try {
      return FromJson<Record>(text);
    } catch (const JsonError&) {
      throw Refusal(ServerError::CHEATING_DOUBT, "requestData cannot be read");
    }
  }
};

// Carries out the action that the call's `processType` and `actionType` name.
void Perform(Action& action);

}  // namespace pluvenna
