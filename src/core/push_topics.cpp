/*
 * Subscribes the device to the push topic of the current language and logs what the push service
 * reports. The handlers are attached in OnEnable and detached in OnDisable, so the two lists must
 * match.
 */
#include <array>

#include "base/log.h"
#include "core/game_manager.h"
#include "platform/platform.h"
#include "shell/language_manager.h"

namespace pluvenna {
namespace {

// By LANGUAGE.
constexpr std::array kTopics{"pushOnKorea", "pushOnEnglish", "pushOnJapan", "pushOnChina"};

}  // namespace

void GameManager::PushLanguageSetting() {
  // A negative value turns into a huge one in this cast, so the single comparison below rejects it
  // along with languages that have no topic.
  const auto language = static_cast<std::size_t>(LanguageManager::Get().curruntLanguage);
  if (language < kTopics.size()) Platform::Instance->push.Subscribe(kTopics[language]);
}

void GameManager::PushLanguageClear() {
  // Every topic is dropped, so it does not matter which language was set when the subscription was
  // made.
  for (const char* topic : kTopics) Platform::Instance->push.Unsubscribe(topic);
}

void GameManager::OnEnable() {
  Platform::Instance->push.tokenReceived.Subscribe(*this, &GameManager::OnTokenReceived);
  Platform::Instance->push.messageReceived.Subscribe(*this, &GameManager::OnMessageReceived);
}

void GameManager::OnDisable() {
  Platform::Instance->push.tokenReceived.Unsubscribe(*this);
  Platform::Instance->push.messageReceived.Unsubscribe(*this);
}

// The token is a credential, so it stays out of the log.
void GameManager::OnTokenReceived(const std::string& /*token*/) {
  Log("Received a push registration token.");
}

void GameManager::OnMessageReceived(const PushMessage& message) {
  // Messages without a notification part are passed over silently.
  if (message.hasNotification) Log("Received a push notification.");
}

}  // namespace pluvenna
