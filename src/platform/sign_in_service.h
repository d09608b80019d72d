// The games sign-in and the cloud back-end's sign-in that follows it. Owned by Platform.
// Each completion runs exactly once, on the main thread, in a later frame.
//
// A desktop has no games account, so Authenticate fails and the player goes on as a guest.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pluvenna {

class MainThreadQueue;

struct SignedInUser {
  std::string userId;
  std::string displayName;
};

enum class SignInStatus { Succeeded, Cancelled, Failed };

struct SignInResult {
  SignInStatus status = SignInStatus::Failed;
  SignedInUser user;
  std::string error;
};

class SignInService {
 public:
  explicit SignInService(MainThreadQueue& mainThread) : mainThread(mainThread) {}

  // Prepares the games service to hand out a server authorisation code. Authenticate fails before this.
  void Activate() { active = true; }
  void CheckDependencies(std::function<void(bool available)> completion);

  void Authenticate(std::function<void(bool success)> completion);
  // Android's credential; empty unless authenticated.
  std::string ServerAuthCode() const;
  // iOS's credential; none unless authenticated.
  void RequestCredential(std::function<void(std::optional<std::string> credential)> completion);

  void SignInWithCredential(const std::string& credential,
                            std::function<void(const SignInResult&)> completion);

  // For tests: gives the device a games account, and says how the cloud sign-in with it ends.
  void SetAccount(SignedInUser user, SignInStatus cloudOutcome = SignInStatus::Succeeded);

 private:
  MainThreadQueue& mainThread;
  std::optional<SignInResult> account;
  std::string authCode;
  bool active = false;
};

}  // namespace pluvenna
