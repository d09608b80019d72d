// What the rules expect of the balance tables, one function for each file. Each throws a JsonError that names
// the field at fault.
#pragma once

namespace pluvenna {

struct BalanceTables;

void CheckGlobal(const BalanceTables& tables);
void CheckLevels(const BalanceTables& tables);
void CheckSlimes(const BalanceTables& tables);
void CheckIsland(const BalanceTables& tables);
void CheckSkills(const BalanceTables& tables);
void CheckAchievements(const BalanceTables& tables);
void CheckStore(const BalanceTables& tables);
void CheckRewards(const BalanceTables& tables);
void CheckMail(const BalanceTables& tables);

}  // namespace pluvenna
