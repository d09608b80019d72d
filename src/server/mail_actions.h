// The server's rules for the mailbox.
#pragma once

#include <vector>

#include "protocol/replies.h"

namespace pluvenna {

struct Action;
struct Call;
struct Member;

// Posts a letter for each day of a package's cash that has come, also for days on which the member was away.
void PostDailyCash(const Call& call, Member& member);

std::vector<PostInfoItemArray> ListMail(const Call& call, const Member& member);

// Both answer with the mail that is left.
void ReceiveLetter(Action& action);
void ReceiveAllMail(Action& action);

}  // namespace pluvenna
