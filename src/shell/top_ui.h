// The top of the island scene: the buttons of the four big windows, and the feed that tells what happens on
// the island.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

class ChatList;

enum class CHAT_TYPE {
  SLIME_HEART,
  SLIME_ACTION,
  SLIME_RIDES,
  SKILL_COOLTIME,
  UPGRADE_ADS,
  CASH_ADS,
  ACHEIVE,
  ACHEIVE_DAY,
};

class TopUi : public Component {
 public:
  // Shown only while the game is online.
  std::vector<Node*> topObj;
  bool internetShow = false;
  // The rows of the feed, used in turn.
  std::vector<ChatList*> mChatList;

  void CollectionShow();
  void StoreShow();
  void SettingShow();
  // Lets the server start the new day's missions first, if a day has passed.
  void ArchShow();
  void ArchResultShow();

  void InternetShow() { ShowOnlineObjects(true); }
  void InternetHide() { ShowOnlineObjects(false); }

  // `index` is a slime kind, a skill or an upgrade, by the type; `targetIndex` is a ride. Every call uses up
  // a row, even for a type that has no line.
  void Chat(CHAT_TYPE type, int index, int targetIndex);
  void Chat(CHAT_TYPE type, int index, std::string_view actIndex, std::string_view actSubIndex);
  void ChatRefresh(float time);
  void ChatHideAll();

 private:
  void Start() override;
  void ShowOnlineObjects(bool online);
  ChatList& NextRow();

  // The achievements button is waiting for the server.
  bool archShowCheck = false;
  std::size_t chatIndex = 0;
};

}  // namespace pluvenna
