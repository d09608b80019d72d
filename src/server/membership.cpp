/*
 * Finds or creates the member behind a request. The store is searched by the digest of the id, and
 * the id itself goes back only to the caller of SignIn. A new or renamed member is complete only
 * in the returned Member, so the caller has to store it.
 */
#include "server/membership.h"

#include <fmt/format.h>

#include "base/crypto.h"
#include "base/text_format.h"
#include "server/achievement_actions.h"
#include "server/refusal.h"

namespace pluvenna {
namespace {

// A named member is nobody at all on a server that does not admit such members.
std::optional<Member> MemberWithId(const Call& call, std::string_view id) {
  std::optional<Member> member = call.store.FindMemberByDigest(Digest(id));
  // This comes before the ban, so without the dev option a banned named member looks unknown, not
  // banned.
  if (member && member->named && !call.options.dev) return std::nullopt;
  if (member && member->banned) throw Refusal(ServerError::USER_BAN, "This member is banned");
  return member;
}

Member Enrol(const Call& call, std::string_view id) {
  Member member{.idDigest = Digest(id)};
  member.idx = call.store.AddMember(member.idDigest);
  member.nickname = fmt::format("Guest{}", member.idx);
  StartMissionDay(call, member);
  call.store.AddMail(member.idx, WelcomeMail());
  return member;
}

// A player who began as a guest on this device keeps that account under the new name.
Member EnrolByName(const Call& call) {
  const std::string_view id = call.parameters.Text("memberId");
  std::optional<Member> guest = MemberWithId(call, call.parameters.Optional("guestId"));
  // A guest id that belongs to a named member is passed over and a new member is enrolled, so a
  // named account cannot be taken over by a second name.
  Member member = guest && !guest->named ? std::move(*guest) : Enrol(call, id);
  // For a former guest this replaces the old digest: once stored, the guest id finds nobody.
  member.idDigest = Digest(id);
  member.named = true;
  if (!call.parameters.Optional("nickname").empty()) member.nickname = call.parameters.Text("nickname");
  return member;
}

}  // namespace

SignedInMember SignIn(const Call& call) {
  const std::string id(call.parameters.Optional("memberId"));
  // A known id wins even when a guest is asked for, so a returning guest gets no second account. A
  // banned one throws here and never reaches the enrolment below.
  if (std::optional<Member> known = MemberWithId(call, id)) return {std::move(*known), id};
  if (call.parameters.Optional("guest") == "Y") {
    const std::string drawn = RandomId();
    return {Enrol(call, drawn), drawn};
  }
  if (call.options.dev && !id.empty()) return {EnrolByName(call), id};
  throw Refusal(ServerError::NOT_FOUND_ID, "No member has this id");
}

Member Identify(const Call& call) {
  std::optional<Member> member = MemberWithId(call, call.parameters.Optional("memberId"));
  // A missing or malformed index parses to nothing, which differs from every number, and is
  // refused too.
  if (!member || ParseNumber<std::int64_t>(call.parameters.Optional("memberIdx")) != member->idx) {
    throw Refusal(ServerError::NOT_FOUND_IDX, "No member has this index and id");
  }
  return std::move(*member);
}

}  // namespace pluvenna
