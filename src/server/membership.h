// Who is asking. A member's id is their credential: whoever knows it is that member.
#pragma once

#include <string>

#include "server/call.h"

namespace pluvenna {

struct SignedInMember {
  Member member;
  std::string id;
};

// The member that `memberId` names, or a new one. Throws a Refusal for an unknown or a banned id.
SignedInMember SignIn(const Call& call);

// The member that `memberIdx` and `memberId` both name. Throws a Refusal otherwise, and for a banned one.
Member Identify(const Call& call);

}  // namespace pluvenna
