// Unguessable ids, digests and signatures, on libsodium. Ids, digests, keys and signatures are hexadecimal
// texts. Safe to use from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pluvenna {

// 128 bits from the operating system, never from the game's seeded source.
std::string RandomId();

// Stands in for a credential wherever one would otherwise be stored.
std::string Digest(std::string_view text);

// An Ed25519 key pair.
class SigningKey {
 public:
  static SigningKey Generate();
  // None when `secret` did not come from Secret.
  static std::optional<SigningKey> FromSecret(std::string_view secret);

  std::string Secret() const;
  std::string PublicKey() const;
  std::string Sign(std::string_view message) const;

 private:
  explicit SigningKey(std::string seed);

  std::string seed;
  std::string publicBytes;
  std::string secretBytes;
};

bool IsPublicKey(std::string_view text);

// False also for a malformed key or signature.
bool VerifySignature(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace pluvenna
