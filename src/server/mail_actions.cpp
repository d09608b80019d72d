/*
 * Turns cash that has come due into letters, lists a mailbox for the client, and pays letters out.
 * Letters live in the store, while cash and the ledger live in the Member in memory, so both have
 * to be stored in the same transaction to stay in step.
 */
#include "server/mail_actions.h"

#include <algorithm>
#include <span>

#include "server/action.h"

namespace pluvenna {
namespace {

// Letters of another type are removed as well, without adding cash. The list is made after the
// removals, so it holds just what is left.
void Receive(Action& action, std::span<const Letter> letters) {
  action.ExpectCashCount(0);
  for (const Letter& letter : letters) {
    if (letter.mail.type == kCashMailType) action.member.Credit(letter.mail.count);
    action.call.store.RemoveMail(letter.idx);
  }
  action.data = ToJson(ListMail(action.call, action.member));
}

}  // namespace

void PostDailyCash(const Call& call, Member& member) {
  for (auto& [package, due] : member.ledger.dailyCash) {
    // Each letter moves the due day on by one and uses up one day. With five days left, the next
    // due on the 3rd and today the 5th, three letters go out, leaving two days and the 6th as the
    // next. Without storing the member afterwards, the same days would be posted again.
    for (; due.daysLeft > 0 && due.nextDay <= call.Today(); --due.daysLeft) {
      call.store.AddMail(member.idx, DailyCashMail(due.cash));
      due.nextDay = due.nextDay.AddDays(1);
    }
  }
}

std::vector<PostInfoItemArray> ListMail(const Call& call, const Member& member) {
  std::vector<PostInfoItemArray> items;
  for (const auto& [idx, mail] : call.store.Mailbox(member.idx)) {
    items.push_back({.idx = std::to_string(idx),
                     .type = std::to_string(mail.type),
                     .count = std::to_string(mail.count),
                     .koTitle = mail.korean.title,
                     .koDesc = mail.korean.desc,
                     .enTitle = mail.english.title,
                     .enDesc = mail.english.desc,
                     .jpTitle = mail.japanese.title,
                     .jpDesc = mail.japanese.desc,
                     .chTitle = mail.chinese.title,
                     .chDesc = mail.chinese.desc});
  }
  return items;
}

void ReceiveLetter(Action& action) {
  const std::vector<Letter> mailbox = action.call.store.Mailbox(action.member.idx);
  // The search covers this member's mailbox alone, so the number of somebody else's letter is
  // refused like one that does not exist.
  const auto letter = std::find_if(mailbox.begin(), mailbox.end(),
                                   [&](const Letter& each) { return each.idx == action.index; });
  Require(letter != mailbox.end(), "There is no such mail");
  Receive(action, {letter, 1});
}

void ReceiveAllMail(Action& action) { Receive(action, action.call.store.Mailbox(action.member.idx)); }

}  // namespace pluvenna
