// The mailbox window and its rows. The mail lives on the server only: the window asks for the list whenever
// it opens, and redraws it from the reply to each receipt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/settings/setting_pop.h"

namespace pluvenna {

struct PostInfoItemArray;

// One letter.
class PostList : public Component {
 public:
  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;
  VellText* normalValue = nullptr;

  void Draw(const PostInfoItemArray& item);
  // 0 unless the letter holds cash.
  int Cash() const;
  // The receive button.
  void Click();

 private:
  int postIndex = 0;
  int type = 0;
  int rewardCount = 0;
  bool click = false;
};

class PostPop : public SettingsSubPop {
 public:
  Node* parent = nullptr;
  Image* allReceiveButton = nullptr;
  VellText* allReceiveText = nullptr;
  VellText* emptyText = nullptr;
  Node* emptyObj = nullptr;

  // Asks the server for the list.
  void Refresh();
  void UiUpdate(const std::vector<PostInfoItemArray>& data);
  void AllReceive();

  // What follows any receipt: `cash` is what it brought, and `mailLeft` the reply's list.
  void Received(std::int64_t cash, const std::string& mailLeft);

 private:
  void Showing() override { Refresh(); }

  std::vector<PostList*> mOrderList;
  bool allReceivePoss = false;
  std::int64_t totalCashCount = 0;
};

}  // namespace pluvenna
