// The achievements screen: lasting achievements on one tab, daily missions on the other. It pays nothing
// itself. Every claim goes to the server, and the screen is redrawn from the account state in the reply.
#pragma once

#include <string>
#include <vector>

#include "shell/panel_behaviour.h"
#include "shell/tab_pair.h"

namespace pluvenna {

class ArchList;

class ArchUi : public PanelBehaviour {
 public:
  enum Tab { kTotalTab, kDailyTab };

  VellText* titleText = nullptr;
  TabPair tabs;
  // The parents of each tab's rows.
  std::array<Node*, 2> parent{};

  // The footer that claims every level reached.
  VellText* totalReward = nullptr;
  VellText* totalRewardTitle = nullptr;
  VellText* totalRewardButton = nullptr;
  Image* totalButtonImage = nullptr;

  // The footer that claims the reward for finishing all of today's missions.
  VellText* totalDayTitle = nullptr;
  VellText* totalDayReward = nullptr;
  VellText* totalDayRewardTitle = nullptr;
  VellText* totalDayRewardButton = nullptr;
  Image* totalDayButtonImage = nullptr;
  VellText* totalDayResetTime = nullptr;

  // The window: arch_ui.cpp.

  void Initialize() override;
  void Refresh();
  void TabClick(int index);

  // The two footers' buttons.
  void TotalReward();
  void TotalDayReward();
  bool ClaimingInBulk() const { return bulkClaimPending; }

  // What follows the reply to any claim.
  void ShowClaimResult(bool success, int cash);

  // The rows: arch_rows.cpp.

  // Draws a daily row like any other, but offers the reward of the achievement at the same position, or that
  // of the completion once the mission is done.
  void DaySlimeTotalLevel(int index);

 private:
  void Showing() override;
  void Hiding() override;
  void RefreshSecond(float timer);
  void ClearTabBadge() const;
  void DrawTotalFooter();
  void DrawDailyFooter();
  bool AnyClaimPending() const;
  void ClaimInBulk(const char* action, int cash, std::string body, std::string event);

  // Returns how many of its levels are reached and unclaimed.
  static int DrawAchievement(ArchList& row);
  static void DrawMission(ArchList& row);
  static bool MissionClaimed(int index);

  std::vector<ArchList*> mOrderList;
  std::vector<ArchList*> mDayList;
  bool initialize = false;
  bool bulkClaimPending = false;

  // As of the last redraw: each achievement's claimable levels, and the cash of them all.
  std::vector<int> totalLevel;
  int totalCash = 0;
  bool totalPoss = false;
  bool totalDayPoss = false;
};

}  // namespace pluvenna
