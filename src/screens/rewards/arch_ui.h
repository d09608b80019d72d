// The achievements screen: lasting achievements on one tab, daily missions on the other. It pays nothing
// itself. Every claim goes to the server, and the screen is redrawn from the account state in the reply.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/panel_behaviour.h"
#include "shell/tab_pair.h"

namespace pluvenna {

class ArchList;
enum class ARCH_TYPE;

// Sends a claim of the achievements; `body` goes as the request's data when there is one. A claim whose reply
// is lost is left in doubt (GameManager::HoldClaim), even when `owner` has gone. `answered` hears whether it
// was paid, while `owner` lasts.
void RequestClaim(const Tracked& owner, const char* action, int index, int cash, std::string body,
                  std::function<void(bool success)> answered);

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
  // Once a frame while the window is open: the countdown to the next day.
  void RefreshSecond(float timer);
  void TabClick(int index);

  // The two footers' buttons.
  void TotalReward();
  void TotalDayReward();
  bool ClaimingInBulk() const { return bulkClaimPending; }

  // What follows the reply to any claim.
  void ShowClaimResult(bool success, int cash);

  // The rows: arch_rows.cpp.

  // One for each kind of achievement. Draws row `index` for the level that comes next, and adds the levels
  // that are reached and unclaimed to the totals. Refresh has cleared those first.
  void SlimeOpen(int index);
  void SlimeLevel(int index);
  void SlimeTotalLevel(int index);
  void BgOpen(int index);
  void SlimeAction(int index);
  void SlimeRides(int index);
  void AdsCount(int index);
  void SkillCount(int index);
  void HeartCount(int index);

  // Draws a daily row like any other, but offers the reward of the achievement at the same position, or that
  // of the completion once the mission is done.
  void DaySlimeTotalLevel(int index);

 private:
  // Draws the description and the bar for a level, counted from 0.
  using LevelDrawer = std::function<void(const ArchList& row, int level)>;

  void Showing() override;
  void Hiding() override;
  void ClearTabBadge() const;
  void DrawTotalFooter();
  void DrawDailyFooter();
  bool AnyClaimPending() const;
  // Some claim of the tab has lost its reply: its footer cannot claim until an account comes.
  bool InDoubt(Tab tab) const;
  void ClaimInBulk(const char* action, int cash, std::string body, std::string event);

  void DrawAchievement(int index);
  // What all kinds of achievement share. `drawNext` is left out for one that is finished.
  void DrawLevels(int index, ARCH_TYPE type, const LevelDrawer& drawNext);
  void DrawCounter(int index, ARCH_TYPE type, int count, int (*targetOf)(int level));
  // Level L asks for the thing of record L.
  template <class Records>
  void DrawUnlock(int index, ARCH_TYPE type, const Records& records);
  static void DrawMission(ArchList& row);
  static bool MissionClaimed(int index);

  std::vector<ArchList*> mOrderList;
  std::vector<ArchList*> mDayList;
  bool initialize = false;
  bool bulkClaimPending = false;

  // As of the last redraw: each achievement's claimable levels, whether it has any, and the cash of them all.
  std::vector<int> totalLevel;
  std::vector<bool> totalCheck;
  int totalCash = 0;
  bool totalPoss = false;
  bool totalDayPoss = false;
};

}  // namespace pluvenna
