// Push messaging: the token switch and the topics. Owned by Platform. Main thread only.
//
// A desktop receives no push messages. The switch, the token and the topics are kept in the stored
// settings, so the game behaves as it does on a phone.
#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"

namespace pluvenna {

class StoredSettings;

struct PushMessage {
  bool hasNotification = false;
};

class PushService {
 public:
  explicit PushService(StoredSettings& settings) : settings(settings) {}

  // On until it is switched off.
  bool TokenRegistrationEnabled() const;
  void SetTokenRegistrationEnabled(bool on);

  void Subscribe(std::string_view topic);
  void Unsubscribe(std::string_view topic);
  bool IsSubscribed(std::string_view topic) const;

  void Poll();

  // Raised once a run, in the first frame in which registration is on and somebody is listening.
  Signal<const std::string&> tokenReceived;
  Signal<const PushMessage&> messageReceived;

 private:
  StoredSettings& settings;
  bool tokenAnnounced = false;
};

}  // namespace pluvenna
