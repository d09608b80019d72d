#include "platform/store_receipt.h"

#include <system_error>

#include "base/files.h"
#include "base/json_codec.h"
#include "base/log.h"
#include "platform/receipts.h"

namespace pluvenna {
namespace {

constexpr std::int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;
constexpr const char* kStoreName = "Desktop";
constexpr const char* kPackageName = "com.example.pluvenna";

}  // namespace

std::optional<SigningKey> InstallationKey(const std::filesystem::path& file) {
  if (const std::optional<std::string> secret = ReadFile(file)) {
    std::optional<SigningKey> key = SigningKey::FromSecret(*secret);
    if (!key) LogError("The store's key in {} is damaged: delete the file to get a new one.", file.string());
    return key;
  }
  try {
    const SigningKey key = SigningKey::Generate();
    WriteFileAtomically(std::filesystem::path(file).replace_extension(".pub"), key.PublicKey());
    WriteFileAtomically(file, key.Secret());
    return key;
  } catch (const std::system_error& error) {
    LogError("Cannot write the store's key to {}: {}", file.string(), error.what());
    return std::nullopt;
  }
}

std::string WriteReceipt(const std::string& productId, const std::string& transactionId, DateTime utcTime,
                         const SigningKey& key) {
  const std::string order =
      ToJson(GoogleJsonData{.orderId = transactionId,
                            .packageName = kPackageName,
                            .productId = productId,
                            .purchaseTime = utcTime.UnixTime().Ticks() / kTicksPerMillisecond,
                            .purchaseToken = RandomId()});
  const std::string payload = ToJson(GooglePayloadData{.json = order, .signature = key.Sign(order)});
  return ToJson(AppleReceiptData{.Store = kStoreName, .TransactionID = transactionId, .Payload = payload});
}

}  // namespace pluvenna
