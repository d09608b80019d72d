/*
 * Wraps libsodium so that callers get only hexadecimal text back. Raw bytes stay inside: ToHex
 * spells results on the way out, and FromHex checks the length and digits of keys, seeds and
 * signatures on the way in. A key pair is rebuilt from its seed alone, so the seed is all that
 * Secret gives out. StartSodium comes before random bytes, hashing, key derivation and
 * verification.
 */
#include "base/crypto.h"

#include <sodium.h>

#include <stdexcept>

namespace pluvenna {
namespace {

constexpr std::size_t kIdBytes = 16;

void StartSodium() {
  // The static is set once even when threads race for it. sodium_init returns 1 when the library
  // is already running, so only a negative result is a failure.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium cannot start");
}

unsigned char* Bytes(std::string& buffer) { return reinterpret_cast<unsigned char*>(buffer.data()); }

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t count) {
  StartSodium();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), bytes.size());
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string hex(bytes.size() * 2, '\0');
  // sodium_bin2hex also writes a closing zero, which lands on the string's own terminator; hence
  // the + 1.
  sodium_bin2hex(hex.data(), hex.size() + 1, Bytes(bytes), bytes.size());
  return hex;
}

// None unless `hex` spells exactly `count` bytes.
std::optional<std::string> FromHex(std::string_view hex, std::size_t count) {
  std::string bytes(count, '\0');
  // Without this, a shorter text would pass and leave zero bytes at the end.
  if (hex.size() != count * 2) return std::nullopt;
  if (sodium_hex2bin(Bytes(bytes), count, hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string RandomId() { return ToHex(RandomBytes(kIdBytes)); }

std::string Digest(std::string_view text) {
  StartSodium();
  std::string digest(crypto_generichash_BYTES, '\0');
  crypto_generichash(Bytes(digest), digest.size(), Bytes(text), text.size(), nullptr, 0);
  return ToHex(digest);
}

SigningKey::SigningKey(std::string seedBytes)
    : seed(std::move(seedBytes)),
      publicBytes(crypto_sign_PUBLICKEYBYTES, '\0'),
      secretBytes(crypto_sign_SECRETKEYBYTES, '\0') {
  // The seed must hold crypto_sign_SEEDBYTES bytes; both Generate and FromSecret see to that.
  StartSodium();
  crypto_sign_seed_keypair(Bytes(publicBytes), Bytes(secretBytes), Bytes(seed));
}

SigningKey SigningKey::Generate() { return SigningKey(RandomBytes(crypto_sign_SEEDBYTES)); }

std::optional<SigningKey> SigningKey::FromSecret(std::string_view secret) {
  std::optional<std::string> seed = FromHex(secret, crypto_sign_SEEDBYTES);
  if (!seed) return std::nullopt;
  return SigningKey(std::move(*seed));
}

std::string SigningKey::Secret() const { return ToHex(seed); }

std::string SigningKey::PublicKey() const { return ToHex(publicBytes); }

std::string SigningKey::Sign(std::string_view message) const {
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(Bytes(signature), nullptr, Bytes(message), message.size(), Bytes(secretBytes));
  return ToHex(signature);
}

bool IsPublicKey(std::string_view text) { return FromHex(text, crypto_sign_PUBLICKEYBYTES).has_value(); }

bool VerifySignature(std::string_view publicKey, std::string_view message, std::string_view signature) {
  StartSodium();
  const std::optional<std::string> key = FromHex(publicKey, crypto_sign_PUBLICKEYBYTES);
  const std::optional<std::string> proof = FromHex(signature, crypto_sign_BYTES);
  // Both must have parsed before either is dereferenced. libsodium answers 0 for a match.
  return key && proof &&
         crypto_sign_verify_detached(Bytes(*proof), Bytes(message), message.size(), Bytes(*key)) == 0;
}

}  // namespace pluvenna
