// The server's rules for the store: free cash for an ad, and purchases.
#pragma once

namespace pluvenna {

struct Action;

void ClaimFreeCash(Action& action);

// Answers with a StoreReulstData. A receipt that is no good gets its "N" in a successful reply, since the
// client keeps reporting a purchase until it has one.
void ReportPurchase(Action& action);

}  // namespace pluvenna
