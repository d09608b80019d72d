/*
 * Plays out a sign-in with the account from SetAccount. Authenticate makes a random code, which
 * then serves as the one credential that SignInWithCredential accepts. Each outcome is settled
 * during the call and only its delivery is queued.
 */
#include "platform/sign_in_service.h"

#include "base/crypto.h"
#include "platform/main_thread_queue.h"

namespace pluvenna {

void SignInService::CheckDependencies(std::function<void(bool)> completion) {
  mainThread.Post(std::bind_front(std::move(completion), true));
}

void SignInService::Authenticate(std::function<void(bool)> completion) {
  // A failed attempt clears the earlier code and a new success replaces it, so an old credential
  // stops working.
  authCode = active && account ? RandomId() : "";
  mainThread.Post(std::bind_front(std::move(completion), !authCode.empty()));
}

std::string SignInService::ServerAuthCode() const { return authCode; }

void SignInService::RequestCredential(std::function<void(std::optional<std::string>)> completion) {
  const auto credential = authCode.empty() ? std::nullopt : std::optional(authCode);
  mainThread.Post(std::bind_front(std::move(completion), credential));
}

void SignInService::SignInWithCredential(const std::string& credential,
                                         std::function<void(const SignInResult&)> completion) {
  // The code is only ever made with an account present, so a match allows reading `*account`.
  // Without the first test an empty credential would match before any sign-in.
  const bool known = !authCode.empty() && credential == authCode;
  const SignInResult result = known ? *account : SignInResult{.error = "The credential is not valid"};
  mainThread.Post(std::bind_front(std::move(completion), result));
}

void SignInService::SetAccount(SignedInUser user, SignInStatus cloudOutcome) {
  account = cloudOutcome == SignInStatus::Succeeded
                ? SignInResult{.status = cloudOutcome, .user = std::move(user)}
                : SignInResult{.status = cloudOutcome, .error = "The sign-in did not complete"};
}

}  // namespace pluvenna
