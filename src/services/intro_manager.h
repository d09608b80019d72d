// Runs the intro scene: the title, the check of the server, the sign-in and the loading of the island. It
// lies in `introObj`, which survives the change of scene until the island has started and destroys it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/single.h"
#include "platform/http.h"
#include "shell/language_manager.h"

namespace pluvenna {

class Animation;
class AnimatorController;
class AudioSource;
class Button;
class CanvasGroup;
class IntroNoticePop;
class IntroServerPop;
class IntroUpdatePop;
struct PushMessage;
struct SignedInUser;
class SlimeCtrl;
class VellText;

class IntroManager : public Component, public Single<IntroManager> {
 public:
  static constexpr const char* kLogoClip = "introLogo_1";
  static constexpr const char* kLogoJumpClip = "logoJump_1";
  static constexpr const char* kJumpState = "Jump";
  static constexpr float kLogoSpeed = 2.5f;

  Node* introObj = nullptr;
  // The animations of the intro's slimes.
  std::shared_ptr<const AnimatorController> animController;
  Animation* logAnim = nullptr;
  // Each slime has a piece of the logo that jumps with it.
  std::vector<Animation*> logIconAnim;
  std::vector<SlimeCtrl*> slimeCtrl;
  Button* startButton = nullptr;
  Node* startButtonObj = nullptr;
  Node* bottomTitleObj = nullptr;
  // The mark that turns while the server is asked.
  Node* loadingObj = nullptr;
  AudioSource* bgm = nullptr;
  CanvasGroup* bottomTitle = nullptr;
  IntroNoticePop* mIntroNoticePop = nullptr;
  IntroUpdatePop* mIntroUpdatePop = nullptr;
  IntroServerPop* mIntroServerPop = nullptr;
  VellText* versionText = nullptr;
  VellText* subTitle = nullptr;

  // The intro is always in Korean, and says so to the server.
  LANGUAGE curruntLanguage = LANGUAGE::KOREA;
  std::string pushToken;
  // Of the version check.
  std::chrono::milliseconds connectionTime = std::chrono::seconds(5);

  static std::string_view GetText(std::string_view key) { return key; }

  // The ways to sign in: services/intro_sign_in.cpp. Each switches the start button off and checks the
  // server first. A failure that another try may mend, of the network or of the server, switches it on
  // again once its notice is closed; a ban, maintenance and a forced update do not.

  // The start button.
  void MainSceneStart() { GoogleLoginProcess(); }
  // With the games account, or else as a guest.
  void GoogleLoginProcess();
  // With the games account of iOS.
  void AppleLoginProcess();
  // With the games account or not at all.
  void backup();
  // For developers.
  void TestGuestLogin();
  void EditorLogin();

  std::string SetParameter(const std::string& id, const std::string& nickname) const;
  std::string SetParameter(const std::string& id, const std::string& nickname,
                           const std::string& guestId) const;

 private:
  using Step = std::function<void()>;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);
  void DressSlimes();
  Routine IntroAction();

  void EnterIsland();
  Routine ChangeAsyncSceneLoading(Step callback);
  static void CoverShowEnd();

  void BeginSignIn(Step serverIsOpen);
  void ServerCheck(std::function<void(bool open)> callback);
  void NotInternetLogin();
  // With `closed`, the notice's button leads on to it.
  void LoginFailed(std::string_view desc, Step closed = {});
  // The notice's button switches the start button on again, for another try from the version check on.
  void LoginFailedForNow(std::string_view desc);
  void AuthenticateGames(Step authenticated, Step failed);
  void SignInToCloud(const std::string& credential, std::function<void(const SignedInUser&)> signedIn,
                     Step failed);
  void SignInOrGiveUp(const std::string& credential);
  void GoogleGuestLogin();
  void GoogleLoginSuccess(const std::string& id, const std::string& nickname, const std::string& guestId,
                          std::string_view guest);
  void LoginSuccess(const std::string& id, const std::string& nickname, std::string_view guest);
  void RequestMember(const std::string& query, bool keepGuestId);
  std::string WithDevice(HttpFields member) const;

  // What the version check found.
  bool forceUpdate = false;
  bool serverOver = false;
  std::string serverOverDesc;
};

}  // namespace pluvenna
