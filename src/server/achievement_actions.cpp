/*
 * Checks and pays the claims for achievements, daily missions and attendance. Each rule compares
 * the claim with the account, has Action::Pay match the client's figure with the server's, and
 * marks the claim as taken. Some mark before they pay. That is sound because a Refusal leaves
 * GameProcess before it stores the member, so the marks are dropped with it.
 */
#include "server/achievement_actions.h"

#include "protocol/request_bodies.h"
#include "server/action.h"

namespace pluvenna {
namespace {

// Marks `levels` more levels of the achievement as claimed, and returns what they pay.
std::int64_t TakeLevels(SecurityData& account, const ArchBalanceData& achievement, int levels) {
  int& claimed = account.achieve[KeyOf(achievement.index)];
  // Subtracting keeps a huge claim from overflowing, as claimed + levels could. With maxLevel 10
  // and 7 claimed, 3 more pass and 4 are refused.
  Require(levels >= 0 && levels <= achievement.maxLevel - claimed, "The achievement has no such level");
  claimed += levels;
  return std::int64_t{levels} * achievement.Reward();
}

}  // namespace

void ClaimAchievement(Action& action) {
  action.Pay(TakeLevels(action.member.account, action.RowOf(action.call.balance.mArchBalanceData), 1));
}

void ClaimAllAchievements(Action& action) {
  const auto claim = action.Body<SecurityAchieveData>();
  const std::vector<ArchBalanceData>& achievements = action.call.balance.mArchBalanceData;
  Require(claim.achieve.size() == achievements.size(), "The claim does not list every achievement");

  std::int64_t total = 0;
  for (const ArchBalanceData& achievement : achievements) {
    const int* const levels = claim.achieve.Find(KeyOf(achievement.index));
    const int* const reward = claim.cash.Find(KeyOf(achievement.index));
    // The claim states the reward of one level, not the sum. Zero levels are allowed, for an
    // achievement with nothing to collect.
    Require(levels && reward && *reward == achievement.Reward(), "The claim disagrees with the rewards");
    total += TakeLevels(action.member.account, achievement, *levels);
  }
  // Two levels at 10 and three at 5 make 35, which must equal the request's cashCount.
  action.Pay(total);
}

void StartMissionDay(const Call& call, Member& member) {
  SecurityData& account = member.account;
  account.achieveDayTime = call.Today();
  account.achieveDaySuccess = false;
  account.achieveDay.clear();
  for (const ArchBalanceData& mission : call.balance.mArchDayBalanceData) {
    account.achieveDay.Add(KeyOf(mission.index), {});
  }
}

void RenewMissions(Action& action) {
  action.ExpectCashCount(0);
  // A second request on the same day must not clear the missions, or those already claimed could
  // be paid again. It gets no reset message either.
  if (action.member.account.achieveDayTime == action.call.Today()) return;
  StartMissionDay(action.call, action.member);
  action.message = kDailyResetMessage;
}

void ClaimMission(Action& action) {
  const ArchBalanceData& mission = action.RowOf(action.call.balance.mArchDayBalanceData);
  AchieveData& state = action.member.account.achieveDay[KeyOf(mission.index)];
  Require(!state.success, "The mission has been claimed today");
  action.Pay(mission.Reward());
  // Besides barring a second claim, success is what ClaimMissionsFinished looks for in each
  // mission.
  state = {.value = mission.maxLevel, .success = true};
}

void ClaimMissionsFinished(Action& action) {
  SecurityData& account = action.member.account;
  Require(!account.achieveDaySuccess, "The reward has been claimed today");
  for (const auto& [key, mission] : account.achieveDay) {
    Require(mission.success, "A mission is not claimed yet");
  }
  action.Pay(action.call.balance.mArchDayFinishData.Reward());
  account.achieveDaySuccess = true;
}

void ClaimAttendance(Action& action) {
  SecurityData& account = action.member.account;
  const std::vector<AttendanceInfoData>& days = action.call.balance.mAttendanceBalanceData.data;
  Require(account.attendanceTime != action.call.Today(), "Today has been claimed");
  Require(action.index == account.attendanceIndex, "This is not the day that is due");
  action.Pay(action.RowOf(days).value);
  // The index moves on only with a claim, so a missed day does not skip a reward. Of 7 days, index
  // 6 leads back to 0. RowOf has already refused an empty table, so the remainder never divides by
  // zero.
  account.attendanceIndex = (action.index + 1) % static_cast<int>(days.size());
  account.attendanceTime = action.call.Today();
}

}  // namespace pluvenna
