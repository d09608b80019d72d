// The fixed names that the game shares with its stored settings, its server and the store.
#pragma once

#include <cstdint>

namespace pluvenna {

// The keys of the stored settings. Each doubles as the hint key of the text stored under it.
namespace DATA {
inline constexpr const char* TAG = "DT_";
inline constexpr const char* SLIME = "DT_Slime";
inline constexpr const char* BUILDING = "DT_Building";
inline constexpr const char* ACTIVITY = "DT_Activity";
inline constexpr const char* USER = "DT_User";
inline constexpr const char* GAME_INFO = "DT_GameInfo";
// Only a hint key: the account state and photo entries travel under it.
inline constexpr const char* SECURITY = "DT_Security";
inline constexpr const char* POST = "DT_Post";
inline constexpr const char* BADGE = "DT_Badge";
}  // namespace DATA

namespace ProcessType {
inline constexpr const char* REQUEST = "request";
inline constexpr const char* SKILL = "skill";
inline constexpr const char* RIDES = "rides";
inline constexpr const char* ACHIEVE = "achieve";
inline constexpr const char* POST = "post";
inline constexpr const char* ATTENDANCE = "attendance";
inline constexpr const char* STORE = "store";
inline constexpr const char* COLLECTION = "collection";
}  // namespace ProcessType

namespace ActionType {
inline constexpr const char* SKILL_UPGRADE = "skillUpgrade";
inline constexpr const char* UPGRADE = "upgrade";
inline constexpr const char* REQUEST = "request";
inline constexpr const char* REWARD = "reward";
inline constexpr const char* TOTAL_REWARD = "totalReward";
inline constexpr const char* DAY_REWARD = "dayReward";
inline constexpr const char* DAY_REWARD_FINISH = "dayRewardFinish";
inline constexpr const char* POST_RECEIVE = "postReceive";
inline constexpr const char* POST_TOTAL_RECEIVE = "postTotalReceive";
inline constexpr const char* ATTENDANCE_RECEIVE = "attendanceReceive";
inline constexpr const char* BUY = "buy";
inline constexpr const char* FREE_CASH = "freeCash";
inline constexpr const char* ADD = "add";
}  // namespace ActionType

// Of these only the first two are on sale. The store's rows carry their own ids, such as "cash_001".
// The query field that numbers a request which changes what the server keeps: `game_process.json` and
// `game_save.json`. A game numbers its requests from 1 upwards in the order in which it sends them, and the
// server carries out none whose number is not above the last that it carried out for the member. A request
// without one is carried out as it comes.
inline constexpr const char* kRequestNumberField = "requestNumber";
// The highest request number: a JSON number holds every whole number up to it exactly.
inline constexpr std::int64_t kLargestRequestNumber = std::int64_t{1} << 53;
// How far above the member's last number a request may be numbered. An honest game is ahead of the server
// only by the requests lost before they reached it; a number further ahead would leave the member too little
// room for the requests after it, and the server refuses it as malformed.
inline constexpr std::int64_t kRequestNumberLead = std::int64_t{1} << 20;

namespace PRODUCT_ID {
inline constexpr const char* TEST = "test0001";
inline constexpr const char* PRE_REGISTRATION = "pre_001";
inline constexpr const char* CASH_1 = "cash001";
inline constexpr const char* CASH_2 = "cash002";
inline constexpr const char* CASH_3 = "cash003";
inline constexpr const char* CASH_4 = "cash004";
inline constexpr const char* CASH_5 = "cash005";
inline constexpr const char* CASH_6 = "cash006";
inline constexpr const char* PACK_1 = "pack001";
inline constexpr const char* PACK_2 = "pack002";
inline constexpr const char* PACK_3 = "pack003";
}  // namespace PRODUCT_ID

}  // namespace pluvenna
