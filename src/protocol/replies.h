// What the game server answers. Every reply is an envelope around one result item, and every member of an
// item is a text: counts and times too, and members that hold JSON, which their users read again.
#pragma once

#include <string>
#include <vector>

#include "base/json_record.h"
#include "base/nullable.h"

namespace pluvenna {

template <class Item, class Entry = Item>
struct Envelope {
  Item item;
  Nullable<std::vector<Entry>> itemArray;

  JSON_RECORD("Envelope", item, itemArray)
};

struct ServerOverItem {
  std::string resultCode;
  std::string resultMsg;
  // The maintenance notice.
  std::string serverDesc;
  std::string serverTime;

  JSON_RECORD("ServerOverItem", resultCode, resultMsg, serverDesc, serverTime)
};

struct MemberInfoItem {
  std::string resultCode;
  std::string resultMsg;
  std::string memberIdx;
  // The account's credential: never log it.
  std::string memberId;
  std::string guestId;
  std::string nickname;
  std::string saveTime;
  std::string postCount;
  // A SecurityData record.
  std::string securityData;
  // An array of LanguageData records.
  std::string LanguageData;
  std::string serverTime;
  // The number of the last numbered request that the server has carried out for the member
  // (kRequestNumberField), when the reply states it. Empty from a server that numbers nothing.
  std::string lastRequestNumber;

  JSON_RECORD("MemberInfoItem", resultCode, resultMsg, memberIdx, memberId, guestId, nickname, saveTime,
              postCount, securityData, LanguageData, serverTime, lastRequestNumber)
};

struct ProcessInfoItem {
  std::string resultCode;
  std::string resultMsg;
  std::string memberIdx;
  std::string memberId;
  std::string nickname;
  std::string saveTime;
  std::string postCount;
  std::string securityData;
  std::string serverTime;
  // As in MemberInfoItem.
  std::string lastRequestNumber;

  JSON_RECORD("ProcessInfoItem", resultCode, resultMsg, memberIdx, memberId, nickname, saveTime, postCount,
              securityData, serverTime, lastRequestNumber)
};

struct SaveInfoItem {
  std::string resultCode;
  std::string resultMsg;
  std::string memberIdx;
  std::string memberId;
  std::string nickname;
  std::string saveTime;
  std::string serverTime;
  // As in MemberInfoItem.
  std::string lastRequestNumber;

  JSON_RECORD("SaveInfoItem", resultCode, resultMsg, memberIdx, memberId, nickname, saveTime, serverTime,
              lastRequestNumber)
};

struct LoadInfoItem {
  std::string resultCode;
  std::string resultMsg;
  std::string memberIdx;
  std::string memberId;
  std::string nickname;
  std::string saveTime;
  // The four save slots, as the last cloud save sent them.
  std::string userInfoData;
  std::string iSlimeData;
  std::string iBuildingData;
  std::string iActivityData;
  std::string serverTime;

  JSON_RECORD("LoadInfoItem", resultCode, resultMsg, memberIdx, memberId, nickname, saveTime, userInfoData,
              iSlimeData, iBuildingData, iActivityData, serverTime)
};

struct PostInfoItem {
  std::string resultCode;
  std::string resultMsg;
  std::string memberIdx;
  std::string memberId;
  std::string nickname;
  std::string serverTime;

  JSON_RECORD("PostInfoItem", resultCode, resultMsg, memberIdx, memberId, nickname, serverTime)
};

struct TimeInfoItem {
  std::string resultCode;
  std::string resultMsg;
  std::string serverTime;

  JSON_RECORD("TimeInfoItem", resultCode, resultMsg, serverTime)
};

using intertnetInfoItem = TimeInfoItem;

// The `type` of a mail item that holds cash.
inline constexpr int kCashMailType = 1;

// One mail item.
struct PostInfoItemArray {
  std::string idx;
  // A position in the table of mail kinds.
  std::string type;
  std::string count;
  std::string koTitle;
  std::string koDesc;
  std::string enTitle;
  std::string enDesc;
  std::string jpTitle;
  std::string jpDesc;
  std::string chTitle;
  std::string chDesc;

  JSON_RECORD("PostInfoItemArray", idx, type, count, koTitle, koDesc, enTitle, enDesc, jpTitle, jpDesc,
              chTitle, chDesc)
};

// The `result` of a purchase that the server has granted.
inline constexpr const char* kPurchaseGranted = "Y";

struct StoreReulstData {
  std::string productId;
  std::string result;

  JSON_RECORD("StoreReulstData", productId, result)
};

struct ProcessInfoData {
  ProcessInfoItem item;
  // A JSON array: the mail that is left after receiving some, a StoreReulstData after a purchase, and
  // LanguageData records for the process "request".
  std::string data;

  JSON_RECORD("ProcessInfoData", item, data)
};

using ServerOverData = Envelope<ServerOverItem>;
using MemberInfoData = Envelope<MemberInfoItem>;
using SaveInfoData = Envelope<SaveInfoItem>;
using LoadInfoData = Envelope<LoadInfoItem>;
using PostInfoData = Envelope<PostInfoItem, PostInfoItemArray>;
using TimeInfoData = Envelope<TimeInfoItem>;
using intertnetInfoData = Envelope<intertnetInfoItem>;

}  // namespace pluvenna
