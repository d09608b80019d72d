/*
 * Keeps the switch, the topics and a random token in the stored settings, flushing after each
 * change, and announces the token from Poll.
 */
#include "platform/push_service.h"

#include "base/crypto.h"
#include "platform/stored_settings.h"

namespace pluvenna {
namespace {

constexpr std::string_view kRegistrationKey = "Push_Registration";
constexpr std::string_view kTokenKey = "Push_Token";

std::string TopicKey(std::string_view topic) { return "Push_Topic_" + std::string(topic); }

}  // namespace

bool PushService::TokenRegistrationEnabled() const { return settings.GetInt(kRegistrationKey, 1) != 0; }

void PushService::SetTokenRegistrationEnabled(bool on) {
  settings.SetInt(kRegistrationKey, on);
  settings.Flush();
}

void PushService::Subscribe(std::string_view topic) {
  // The key's presence marks the subscription, not its value, so Unsubscribe deletes it.
  settings.SetInt(TopicKey(topic), 1);
  settings.Flush();
}

void PushService::Unsubscribe(std::string_view topic) {
  settings.DeleteKey(TopicKey(topic));
  settings.Flush();
}

bool PushService::IsSubscribed(std::string_view topic) const { return settings.HasKey(TopicKey(topic)); }

void PushService::Poll() {
  // Nothing is marked as announced yet, so a listener or a switch-on that comes late still gets
  // the token.
  if (tokenAnnounced || tokenReceived.Empty() || !TokenRegistrationEnabled()) return;
  tokenAnnounced = true;
  if (!settings.HasKey(kTokenKey)) {
    // Made once; later runs find the key and announce the same token.
    settings.SetString(kTokenKey, RandomId());
    settings.Flush();
  }
  tokenReceived(settings.GetString(kTokenKey));
}

}  // namespace pluvenna
