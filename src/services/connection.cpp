// GameManager's side of going away and coming back: the server's clock, reconnecting, and pausing.

#include "core/game_manager.h"
#include "platform/platform.h"
#include "services/deployment.h"
#include "services/local_notification_manager.h"
#include "services/security_manager.h"
#include "services/server_loading_ui.h"
#include "services/server_request.h"

namespace pluvenna {
namespace {

constexpr std::chrono::seconds kProbeTimeout{5};
constexpr int kHttpOk = 200;

}  // namespace

void GameManager::AskServerTime(std::function<void(std::optional<DateTime>)> callback) {
  AskServer<TimeInfoData>(GetRequest(GetServerUrl(ServerData::TIME), connectionTime),
                          Owned(*this, [callback](const ServerReply<TimeInfoData>& reply) {
                            callback(reply.Succeeded() ? std::optional(reply.serverTime) : std::nullopt);
                          }));
}

// The cached clock runs only while the island does, so what it has fallen behind by is the time away.
bool GameManager::AcceptServerTime(std::optional<DateTime> serverTime) {
  SecurityManager& security = *SecurityManager::Instance;
  security.mGameInfoData.serverCheck = serverTime.has_value();
  if (serverTime) {
    mAwayTime = static_cast<float>(security.SecondsAway(*serverTime));
    security.mGameInfoData.serverTime = *serverTime;
  }
  security.SaveGameInfo();
  return serverTime.has_value();
}

void GameManager::ServerConnCheck(std::function<void(bool)> callback) {
  AskServerTime([this, callback](std::optional<DateTime> serverTime) {
    const bool online = AcceptServerTime(serverTime);
    AskForAccount({});
    if (callback) callback(online);
  });
}

void GameManager::ServerConnCheckLoading(std::function<void(bool)> callback) {
  mServerLoadingUi->Show();
  // Presents are offered only online, and the flag goes on once the pictures are in, which may take many
  // frames. A present whose cool-down ran out while offline is offered by nothing else.
  // Hearts held for a purchase, and claims, whose replies were lost are settled before the player sees the
  // panels again.
  const auto finish = [this, callback](std::optional<DateTime> serverTime) {
    const bool online = AcceptServerTime(serverTime);
    if (online) ShowReadyPresents();
    AskForAccount(
        [this, callback, online] { mServerLoadingUi->Hide(kOverlaySeconds, callback, online && Online()); });
  };
  AskServerTime([this, finish](std::optional<DateTime> serverTime) {
    if (!serverTime) return finish(std::nullopt);
    StartRoutine(GetCollectionData([=](bool complete) { finish(complete ? serverTime : std::nullopt); }));
  });
}

void GameManager::OnApplicationPause(bool paused) {
  const LocalNotificationManager* const notifications = LocalNotificationManager::Instance;
  if (paused) {
    mGameFocusing = false;
    if (notifications) notifications->Notification();
  } else if (!mGameFocusing) {
    mGameFocusing = true;
    ServerConnCheck({});
    if (notifications) notifications->RemoveNotification();
  }
}

Routine GameManager::CheckInternetConnection(std::function<void(bool)> syncResult) {
  HttpClient& http = Platform::Instance->http;
  if (!http.IsReachable()) {
    syncResult(false);
    co_return;
  }
  const auto reached = std::make_shared<std::optional<bool>>();
  HttpRequest probe = GetRequest(DeploymentSettings().reachabilityProbe, kProbeTimeout);
  probe.method = HttpMethod::Head;
  http.Send(probe, [reached](const HttpResponse& response) { *reached = response.status == kHttpOk; });
  while (!reached->has_value()) co_await NextFrame();
  syncResult(**reached);
}

}  // namespace pluvenna
