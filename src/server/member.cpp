/*
 * Adds and takes cash without letting the balance leave the range of an int.
 */
#include "server/member.h"

#include <algorithm>
#include <limits>

#include "server/refusal.h"

namespace pluvenna {

void Member::Credit(std::int64_t cash) {
  // The sum is 64-bit, so 2147483600 plus 100 becomes 2147483647 instead of wrapping.
  account.cash =
      static_cast<int>(std::min<std::int64_t>(account.cash + cash, std::numeric_limits<int>::max()));
}

void Member::Debit(int cash) {
  Require(account.cash >= cash, "Too little cash");
  account.cash -= cash;
}

}  // namespace pluvenna
