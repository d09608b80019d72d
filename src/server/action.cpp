/*
 * Finds the rule for a game_process request and runs it on the Action that GameProcess has filled
 * in. The rules change the member and the reply's texts in place, and GameProcess stores the
 * member after Perform returns.
 */
#include "server/action.h"

#include "data/constants.h"
#include "server/achievement_actions.h"
#include "server/island_actions.h"
#include "server/mail_actions.h"
#include "server/store_actions.h"

namespace pluvenna {
namespace {

// The server keeps no translations: the game's texts are all its own.
void SendTranslations(Action& action) { action.data = "[]"; }

struct Rule {
  std::string_view process;
  std::string_view action;
  void (*perform)(Action&);
};

// Both names must match, since one action name can serve several processes: UPGRADE raises an
// upgrade under SKILL and builds a ride under RIDES. The first match wins, so a pair should appear
// once.
constexpr Rule kRules[] = {
    {ProcessType::SKILL, ActionType::SKILL_UPGRADE, RaiseSkill},
    {ProcessType::SKILL, ActionType::UPGRADE, RaiseUpgrade},
    {ProcessType::RIDES, ActionType::UPGRADE, BuildRide},
    {ProcessType::COLLECTION, ActionType::ADD, AddPhoto},
    {ProcessType::COLLECTION, ActionType::REWARD, ClaimPhotoTier},
    {ProcessType::ACHIEVE, ActionType::REWARD, ClaimAchievement},
    {ProcessType::ACHIEVE, ActionType::TOTAL_REWARD, ClaimAllAchievements},
    {ProcessType::ACHIEVE, ActionType::DAY_REWARD, ClaimMission},
    {ProcessType::ACHIEVE, ActionType::DAY_REWARD_FINISH, ClaimMissionsFinished},
    {ProcessType::ACHIEVE, ActionType::REQUEST, RenewMissions},
    {ProcessType::ATTENDANCE, ActionType::ATTENDANCE_RECEIVE, ClaimAttendance},
    {ProcessType::STORE, ActionType::FREE_CASH, ClaimFreeCash},
    {ProcessType::STORE, ActionType::BUY, ReportPurchase},
    {ProcessType::POST, ActionType::POST_RECEIVE, ReceiveLetter},
    {ProcessType::POST, ActionType::POST_TOTAL_RECEIVE, ReceiveAllMail},
    {ProcessType::REQUEST, ActionType::REQUEST, SendTranslations},
};

}  // namespace

void Perform(Action& action) {
  const std::string_view process = action.call.parameters.Optional("processType");
  const std::string_view name = action.call.parameters.Optional("actionType");
  for (const Rule& rule : kRules) {
    if (rule.process == process && rule.action == name) return rule.perform(action);
  }
  // The throw skips the storing of the member, so an unknown action does not use up its request
  // number.
  throw Refusal(ServerError::CHEATING_DOUBT, "There is no such action");
}

}  // namespace pluvenna
