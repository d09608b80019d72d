// IntroManager's road from the start button to the member record.

#include "base/log.h"
#include "base/version.h"
#include "data/string_data.h"
#include "engine/ui/button.h"
#include "platform/platform.h"
#include "services/deployment.h"
#include "services/intro_manager.h"
#include "services/intro_pops.h"
#include "services/security_manager.h"
#include "services/server_request.h"

namespace pluvenna {
namespace {

// Added to the member request's query, it asks for a new guest.
constexpr std::string_view kNewGuest = "&guest=Y";

GameInfoData& Account() { return SecurityManager::Instance->mGameInfoData; }

SignInService& SignIn() { return Platform::Instance->signIn; }

void Report(std::string_view event) { Platform::Instance->analytics.LogEvent(event); }

// Whatever is neither a missing response nor an HTTP error, a refusal for instance, counts as 001.
const char* ServerCheckError(ReplyStatus status) {
  if (status == ReplyStatus::NoResponse) return "server check error 003";
  return status == ReplyStatus::HttpError ? "server check error 002" : "server check error 001";
}

struct MemberFailure {
  const char* notice;
  // Another try may find the network back, or the server mended: its data restored, or its fault gone.
  bool mayRetry = true;
};

// Reports why there is no member record, and returns what the player is told.
MemberFailure ReportMemberFailure(const ServerReply<MemberInfoData>& reply) {
  // Only a refusal has its result code examined. Any other status ends here, including that of a
  // reply which arrived well but which AcceptMember turned down; that one is reported as "login
  // error 001".
  if (reply.status != ReplyStatus::Refused) {
    Report(reply.status == ReplyStatus::NoResponse ? "login error 002" : "login error 001");
    return {StringData::NETWORK_ERROR};
  }
  if (reply.data.item.resultCode == ServerError::NOT_FOUND_ID) {
    Report("login NOT_FOUND_ID");
    // The player can do nothing about it; whoever keeps the server can.
    LogError(
        "The server does not know the account in {}. Restore the server's data, or move that folder away to "
        "start anew.",
        Platform::Instance->dataFolder.Path().string());
    return {StringData::MEMBER_NOT_FOUND};
  }
  if (reply.data.item.resultCode == ServerError::USER_BAN) {
    Report("login USER_BAN");
    // The false keeps RequestMember from choosing LoginFailedForNow, so the start button stays off
    // after the notice.
    return {StringData::USER_BAN, false};
  }
  return {StringData::LOGIN_ERROR};
}

}  // namespace

// The steps are built from last to first, because each one copies the step that follows it. They
// capture by value, since they run after this method has returned. A failure of the games account
// or of the cloud sign-in leads to the guest login instead of a notice.
void IntroManager::GoogleLoginProcess() {
  const Step asGuest = [this] { GoogleGuestLogin(); };
  const auto asUser = [this](const SignedInUser& user) {
    GoogleLoginSuccess(user.userId, user.displayName, Account().guestId, "");
  };
  const Step toCloud = [=, this] { SignInToCloud(SignIn().ServerAuthCode(), asUser, asGuest); };
  BeginSignIn([=, this] { AuthenticateGames(toCloud, asGuest); });
}

// Has no guest to fall back on. A failed authentication ends in a notice, while a missing
// credential or a failed cloud sign-in ends in one that allows another try.
void IntroManager::AppleLoginProcess() {
  const Step toCloud = [this] {
    SignIn().RequestCredential(Owned(*this, [this](std::optional<std::string> credential) {
      Log("The games service {} a credential", credential ? "gave" : "did not give");
      credential ? SignInOrGiveUp(*credential) : LoginFailedForNow(StringData::NETWORK_ERROR);
    }));
  };
  BeginSignIn(
      [=, this] { AuthenticateGames(toCloud, [this] { LoginFailed(StringData::GAMECENTER_ERROR); }); });
}

void IntroManager::backup() {
  const Step toCloud = [this] { SignInOrGiveUp(SignIn().ServerAuthCode()); };
  BeginSignIn([=, this] { AuthenticateGames(toCloud, [this] { LoginFailed(StringData::GPGS_ERROR); }); });
}

void IntroManager::TestGuestLogin() {
  BeginSignIn([this] { LoginSuccess(Account().memberId, Account().memberId, kNewGuest); });
}

void IntroManager::EditorLogin() {
  BeginSignIn(
      [this] { LoginSuccess(DeploymentSettings().editorMember, DeploymentSettings().editorMember, ""); });
}

// All five ways to sign in pass through here. The button goes off before anything is asked, so
// that a second press cannot start another sign-in while replies are awaited. After that, only the
// closing of a LoginFailedForNow notice switches it on again.
void IntroManager::BeginSignIn(Step serverIsOpen) {
  startButton->SetEnabled(false);
  loadingObj->SetActive(true);
  ServerCheck([this, serverIsOpen](bool open) { open ? serverIsOpen() : NotInternetLogin(); });
}

void IntroManager::ServerCheck(std::function<void(bool)> callback) {
  // The three findings are overwritten at each check, so a new try does not act on old ones, and
  // they are set before the callback because NotInternetLogin reads them. A forced update and
  // maintenance are proper answers of the server, so they are not reported as errors.
  const auto judge = [this, callback](const ServerReply<ServerOverData>& reply) {
    const ServerOverItem& item = reply.data.item;
    forceUpdate = item.resultCode == ServerError::FORCE_UPDATE;
    serverOver = item.resultCode == ServerError::SERVER_OVER;
    serverOverDesc = item.serverDesc;
    if (!reply.Succeeded() && !forceUpdate && !serverOver) Report(ServerCheckError(reply.status));
    callback(reply.Succeeded());
  };
  // No member is known to the check yet, so both member fields are empty and the query tells only
  // the system, version and language.
  AskServer<ServerOverData>(
      GetRequest(ServerData::Address(ServerData::VERSION) + SetParameter("", ""), connectionTime),
      Owned(*this, judge));
}

// Handles every check that did not succeed, not just a missing network. Maintenance and a forced
// update come first and return, so neither lets the player on to the island. Otherwise a device
// that already has a member id plays offline, without a member request.
void IntroManager::NotInternetLogin() {
  loadingObj->SetActive(false);
  if (serverOver) {
    mIntroServerPop->Initialize(serverOverDesc);
    return mIntroServerPop->Show();
  }
  if (forceUpdate) {
    mIntroUpdatePop->Initialize();
    return mIntroUpdatePop->Show();
  }

  Account().serverCheck = false;
  if (Account().memberId.empty()) {
    // A first run needs the server. It stores nothing, so that the next try is a first run as well.
    LoginFailedForNow(StringData::FIRST_NETWORK_ERROR);
    return Report("first login error");
  }
  SecurityManager::Instance->SaveGameInfo();
  Report("internet not login");
  EnterIsland();
}

// Without `closed`, the notice only hides, and the start button stays off.
void IntroManager::LoginFailed(std::string_view desc, Step closed) {
  loadingObj->SetActive(false);
  mIntroNoticePop->Initialize(desc, std::move(closed));
  mIntroNoticePop->Show();
}

// The failed try has stored nothing, so the next starts from the same account, or as a first run again.
void IntroManager::LoginFailedForNow(std::string_view desc) {
  LoginFailed(desc, [this] { startButton->SetEnabled(true); });
}

void IntroManager::AuthenticateGames(Step authenticated, Step failed) {
  SignIn().Authenticate(Owned(*this, [authenticated, failed](bool success) {
    if (success) return authenticated();
    Report("social login error");
    failed();
  }));
}

void IntroManager::SignInToCloud(const std::string& credential,
                                 std::function<void(const SignedInUser&)> signedIn, Step failed) {
  const auto ended = [signedIn, failed](const SignInResult& result) {
    if (result.status != SignInStatus::Succeeded) {
      // GoogleLoginProcess goes on as a guest after this failure and shows no notice, so the log
      // is where the cause can be found.
      LogError("The sign-in to the cloud back-end ended early: {}", result.error);
      return failed();
    }
    signedIn(result.user);
    // The user's id becomes the member id.
    Log("User signed in successfully: {} ({})", result.user.displayName, kWithheld);
  };
  SignIn().SignInWithCredential(credential, Owned(*this, ended));
}

void IntroManager::SignInOrGiveUp(const std::string& credential) {
  SignInToCloud(
      credential, [this](const SignedInUser& user) { LoginSuccess(user.userId, user.displayName, ""); },
      [this] { LoginFailedForNow(StringData::NETWORK_ERROR); });
}

// With no member id, the fields go out empty and kNewGuest asks the server for a new guest. With
// one, the stored id, nickname and guest id are sent again, so the player keeps the same account.
void IntroManager::GoogleGuestLogin() {
  GameInfoData& account = Account();
  account.guest = true;
  if (account.memberId.empty()) {
    GoogleLoginSuccess("", "", "", kNewGuest);
  } else {
    GoogleLoginSuccess(account.memberId, account.nickname, account.guestId, "");
  }
}

// `guest` is either empty or ready query text such as kNewGuest, so it is appended after the
// fields have been encoded. The true has RequestMember take over the guest id from the reply.
void IntroManager::GoogleLoginSuccess(const std::string& id, const std::string& nickname,
                                      const std::string& guestId, std::string_view guest) {
  RequestMember(SetParameter(id, nickname, guestId).append(guest), true);
}

// Sends no guest id, and the false means that RequestMember does not copy the reply's.
void IntroManager::LoginSuccess(const std::string& id, const std::string& nickname, std::string_view guest) {
  RequestMember(SetParameter(id, nickname).append(guest), false);
}

void IntroManager::RequestMember(const std::string& query, bool keepGuestId) {
  // Taken before the request is sent and captured by value, so that AcceptMember gets the number
  // that belongs to this very request.
  const int request = SecurityManager::Instance->NumberRequest();
  const auto accept = [this, keepGuestId, request](const ServerReply<MemberInfoData>& reply) {
    loadingObj->SetActive(false);
    SecurityManager& security = *SecurityManager::Instance;
    // AcceptMember is called only for a reply that succeeded, and it can still refuse the record.
    if (!reply.Succeeded() || !security.AcceptMember(reply.data.item, reply.serverTime, request)) {
      const MemberFailure failure = ReportMemberFailure(reply);
      return failure.mayRetry ? LoginFailedForNow(failure.notice) : LoginFailed(failure.notice);
    }
    Report("login success");
    // Has to precede SaveGameInfo, so that the account already holds the new guest id when it is
    // saved.
    if (keepGuestId) Account().guestId = reply.data.item.guestId;
    security.SaveGameInfo();
    EnterIsland();
  };
  // The member fields travel in the address and only the push token in the form body. The token is
  // empty if none has arrived by now.
  AskServer<MemberInfoData>(
      PostFormRequest(ServerData::Address(ServerData::MEMBER_INFO) + query, {{"pushToken", pushToken}}),
      Owned(*this, accept));
}

std::string IntroManager::SetParameter(const std::string& id, const std::string& nickname) const {
  return WithDevice({{"memberId", id}, {"nickname", nickname}});
}

std::string IntroManager::SetParameter(const std::string& id, const std::string& nickname,
                                       const std::string& guestId) const {
  return WithDevice({{"memberId", id}, {"nickname", nickname}, {"guestId", guestId}});
}

// The list comes by value, so the device fields are added to a copy. Both forms of SetParameter
// end here, which gives the version check and the member request the same device fields. The
// language goes as the number of its enum value, so renumbering LANGUAGE would change what the
// server receives.
std::string IntroManager::WithDevice(HttpFields member) const {
  member.emplace_back("os", kPlatformLetter);
  member.emplace_back("version", ApplicationVersion());
  member.emplace_back("language", std::to_string(static_cast<int>(curruntLanguage)));
  return EncodeFields(member);
}

}  // namespace pluvenna
