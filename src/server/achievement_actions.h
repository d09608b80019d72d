// The server's rules for achievements, daily missions and attendance. Progress is counted on the island, so
// what the server holds to is that each reward is the right amount and is paid once.
#pragma once

namespace pluvenna {

struct Action;
struct Call;
struct Member;

void ClaimAchievement(Action& action);
void ClaimAllAchievements(Action& action);

// Makes today the day of the member's missions, with none of them claimed.
void StartMissionDay(const Call& call, Member& member);
// Starts a new day when one has come. Nothing else may, as this reply makes the client drop its counts.
void RenewMissions(Action& action);
void ClaimMission(Action& action);
void ClaimMissionsFinished(Action& action);

void ClaimAttendance(Action& action);

}  // namespace pluvenna
