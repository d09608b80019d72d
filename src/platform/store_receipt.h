// The receipts of the desktop's store, and the key of this installation that signs them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/crypto.h"
#include "base/date_time.h"

namespace pluvenna {

// The key in `file`, which is made when there is none, with its public half in a ".pub" file beside it for
// the operator of another server. Logs why when it cannot be had.
std::optional<SigningKey> InstallationKey(const std::filesystem::path& file);

std::string WriteReceipt(const std::string& productId, const std::string& transactionId, DateTime utcTime,
                         const SigningKey& key);

}  // namespace pluvenna
