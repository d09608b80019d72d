/*
 * Pins the JSON text of the stored account and game records, and the checks a saved game passes on
 * loading. The record tests share a helper that writes a record, compares the text byte by byte,
 * then parses the text and compares the result with the record. Further cases cover absent
 * members, unusable texts and type names that do not match. The saved-game tests write a sample
 * game to slots and read it back, first untouched and then with a defect whose path the error must
 * name.
 */
#include <gmock/gmock.h>

#include "data/account_records.h"
#include "data/saved_game.h"
#include "data/slime_utility.h"
#include "support/sample_game.h"

namespace pluvenna {
namespace {

using SlimeUtility::ConvertDataString;
using SlimeUtility::GetData;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stored games depend on these texts to the byte.
template <class Record>
void ExpectText(const Record& record, const std::string& text) {
  // Compared as plain strings, so member order, null against [] and the form of numbers count as
  // much as the values.
  EXPECT_EQ(ConvertDataString("K", record), text);
  // Reading back catches a member that is written but not parsed. value() throws when no record
  // comes back, so that fails the test too.
  EXPECT_EQ(ConvertDataString("K", GetData<Record>("K", text).value()), text);
}

// Quat takes w first, so Quat(4, 1, 2, 3) is stored as x 1, y 2, z 3, w 4. The entries of fsm go
// out as names, but state goes out as a quoted number.
TEST(RecordTexts, Slime) {
  ExpectText(
      ISlimeData{{{"2", {.strIndex = "2", .rot = Quat(4, 1, 2, 3), .fsm = {FSM::IDLE, FSM::AC_END}}}}},
      R"({"K":"ISlimeData, Pluvenna","data":{"2":{"K":"SlimeData, Pluvenna","index":0,"level":0,)"
      R"("buildIndex":0,"actIndex":0,"actSubIndex":0,"strIndex":"2","buildStrIndex":null,)"
      R"("actStrIndex":null,"actStrSubIndex":null,"photoTimingType":"WAIT","animTime":0,"animIndex":0,)"
      R"("animName":null,"parts":null,"partsIndex":null,"buildingOrder":0,"moveType":"BUILDING",)"
      R"("actionMove":false,"heart":0,"heartTimer":0,"actionTimer":0,"buildingFsmIndex":0,)"
      R"("pos":{"x":0,"y":0,"z":0},"rot":{"x":1,"y":2,"z":3,"w":4},"jumpEndPos":{"x":0,"y":0,"z":0},)"
      R"("fsm":["IDLE","AC_END"],"state":"0","areaMask":0,"isJump":false,"move":"STOP"}}})");
}

// Strings that were not set are stored as null, empty maps as {}. The innermost activity record
// carries a type name; the two map levels around it have none.
TEST(RecordTexts, RideAndSpot) {
  ExpectText(BuildingData{.moveSlime = {{"4", true}}},
             R"({"K":"BuildingData, Pluvenna","index":0,"strIndex":null,"buildIndex":0,"openBgIndex":0,)"
             R"("useSlimeCount":0,"timer":0,"slime":{},"moveSlime":{"4":true},"useSlime":{}})");
  ExpectText(IActivityData{{{"0", {{"1", {.subIndex = 1}}}}}},
             R"({"K":"IActivityData, Pluvenna","data":{"0":{"1":{"K":"ActivityData, Pluvenna","index":0,)"
             R"("subIndex":1,"useSlimeCount":0,"moveSlime":{},"useSlime":{}}}}})");
}

// The letter given to Cost is stored as a digit, 'A' as 1 and 'B' as 2. The float 0.1f must come
// out as 0.1, not as its longer double expansion. An empty inner list in achieveDay is stored as
// [], while the unset upgradeCooltime is null.
TEST(RecordTexts, Player) {
  ExpectText(
      UserInfoData{.heart = Cost(300, 'A'),
                   .skillCooltime = {0.1f, 0},
                   .achieveDay = {{NeverDate()}, {}},
                   .paper = {{"0", {0, 2.5f}}},
                   .heldPrice = {{.key = 2,
                                  .process = "skill",
                                  .action = "upgrade",
                                  .index = 1,
                                  .level = 3,
                                  .heart = Cost(5, 'B')}},
                   .claimInDoubt = {{.action = "reward", .index = 4}}},
      R"({"K":"UserInfoData, Pluvenna","index":0,"id":null,"nick":null,)"
      R"("heart":{"K":"Cost, Pluvenna","value":300,"digit":1},"backgroundlevel":0,"slimeActionCount":0,)"
      R"("slimeRidesCount":0,"skillCount":0,"adsCount":0,"tutorial":false,"tutorialRunning":false,)"
      R"("skillCooltime":[0.1,0],)"
      R"("upgradeCooltime":null,"cashAdsCooltime":0,"achieveDay":[["2000-01-01T00:00:00"],[]],)"
      R"("paper":{"0":{"K":"PaperData, Pluvenna","index":0,"timer":2.5}},)"
      R"("heldPrice":[{"K":"HeldPriceData, Pluvenna","key":2,"process":"skill","action":"upgrade","index":1,)"
      R"("level":3,"heart":{"K":"Cost, Pluvenna","value":5,"digit":2}}],)"
      R"("claimInDoubt":[{"K":"ClaimData, Pluvenna","action":"reward","index":4}]})");
}

TEST(RecordTexts, APlayerSavedBeforeHoldsWereKeptLoadsWithNone) {
  std::string text = ConvertDataString("K", UserInfoData{.heart = Cost(50, 'A')});
  for (const std::string newer : {R"(,"heldPrice":[])", R"(,"claimInDoubt":[])"}) {
    // Stops here if a member is no longer written under this name, since erasing at npos would
    // throw. The search text begins with the comma, so cutting it out leaves valid JSON.
    ASSERT_NE(text.find(newer), std::string::npos);
    text.erase(text.find(newer), newer.size());
  }
  const std::optional<UserInfoData> older = GetData<UserInfoData>("K", text);
  ASSERT_TRUE(older);
  EXPECT_EQ(older->heart, Cost(50, 'A'));
  EXPECT_TRUE(older->heldPrice.empty());
  EXPECT_TRUE(older->claimInDoubt.empty());
}

// Cost(1500) becomes 1.500 with digit 1, one step of a thousand, and the trailing zeros belong to
// the stored text. The second mantissa has 20 significant digits, more than the 17 or so a double
// can carry, so it is stored as a quoted string. The reader has to accept both forms.
TEST(RecordTexts, AMantissaKeepsItsScaleAndIsQuotedWhenADoubleWouldSpoilIt) {
  ExpectText(Cost(1500), R"({"K":"Cost, Pluvenna","value":1.500,"digit":1})");
  ExpectText(Cost(*Decimal::Parse("1.2345678901234567890")),
             R"({"K":"Cost, Pluvenna","value":"1.2345678901234567890","digit":0})");
}

// Characters outside ASCII are stored as escapes with upper-case hex digits. The request number is
// 2 to the 53rd, where doubles stop holding each whole number exactly, and it must survive as an
// integer.
TEST(RecordTexts, SignIn) {
  ExpectText(GameInfoData{.nickname = "섬", .requestNumber = 9007199254740992},
             R"({"K":"GameInfoData, Pluvenna","serverCheck":false,"saveTime":null,"memberIdx":null,)"
             R"("memberId":null,"guestId":null,"nickname":"\uC12C","postCount":0,"awayTime":0,)"
             R"("securityData":null,"languageData":null,"guest":false,"serverTime":"0001-01-01T00:00:00",)"
             R"("requestNumber":9007199254740992})");
  // Stored before requests were numbered.
  EXPECT_EQ(GetData<GameInfoData>("K", R"({"K":"GameInfoData, Pluvenna","nickname":"a"})")->requestNumber, 0);
}

TEST(RecordTexts, Account) {
  // The text names neither packageBuy nor collection, so their entries come from the record's
  // defaults. The part of the type name after the comma may differ on reading and is written back
  // as Pluvenna. Entry 4 of achieveDay gives just success, and its value is filled in as 0.
  SecurityData account = *GetData<SecurityData>(
      "K", R"({"K":"SecurityData, Elsewhere","achieve":{"3":2},"achieveDay":{"4":{"success":true}}})");
  account.packageBuy.erase("0");
  account.packageBuy.erase("2");
  for (const char* slot : {"0", "1", "2"}) account.collection.at("0").erase(slot);

  ExpectText(
      account,
      R"({"K":"SecurityData, Pluvenna","version":"0.0.54","memberIdx":"","memberId":"","nickname":"",)"
      R"("os":"A","cash":100,"attendanceIndex":0,"collectionLevel":0,"skillLevel":[0,0,0],)"
      R"("upgradeLevel":[0,0,0],"buildComplete":[false,false,false,false,false,false,false,false,false],)"
      R"("achieveDaySuccess":false,"achieveDayTime":"2000-01-01T00:00:00",)"
      R"("attendanceTime":"2000-01-01T00:00:00","packageBuy":{"1":{"K":"PackageBuyData, Pluvenna",)"
      R"("index":0,"buy":false,"buyTime":"2000-01-01T00:00:00"}},"achieve":{"3":2},)"
      R"("achieveDay":{"4":{"K":"AchieveData, Pluvenna","value":0,"success":true}},)"
      R"("collection":{"0":{"3":{"K":"CollectionData, Pluvenna","index":3,"success":false,)"
      R"("createTime":"2000-01-01T00:00:00","fileName":""}}}})");
}

// An empty text gives an empty optional; the other texts throw. The type name must fit the record
// and stand under the member name the reader asks for, so "other" is refused although the type is
// right. The last text has one skillLevel entry where the record holds three.
TEST(RecordTexts, AnEmptyTextIsNoRecordAndAnotherTypeIsAnError) {
  EXPECT_FALSE(GetData<ISlimeData>("K", ""));
  EXPECT_THROW(GetData<ISlimeData>("K", ConvertDataString("K", IBuildingData())), JsonError);
  EXPECT_THROW(GetData<ISlimeData>("K", ConvertDataString("other", ISlimeData())), JsonError);
  EXPECT_THROW(GetData<SecurityData>("K", R"({"K":"SecurityData, Pluvenna","skillLevel":[1]})"), JsonError);
}

// The byte 0xFF cannot occur in UTF-8, so it becomes U+FFFD while the characters on both sides
// stay as they are.
TEST(RecordTexts, ReplyBytesBecomeValidText) {
  EXPECT_EQ(SlimeUtility::ByteToString("섬\xFFok"), "섬\uFFFDok");
}

TEST(SavedGame, GoesToTextAndBackUnchanged) {
  const SavedGame game = SampleGame(kSlimeKindCount);
  const ISaveData slots = WriteSavedGame(game);
  const SavedGame loaded = ReadSavedGame(slots);

  EXPECT_EQ(loaded.user.heart.value, game.user.heart.value);
  EXPECT_EQ(loaded.slimes.data.at("40").rot, game.slimes.data.at("40").rot);
  // Comparing the second writing with the first covers the members that the two checks above leave
  // out.
  for (const auto& [key, slot] : WriteSavedGame(loaded).data) EXPECT_EQ(slot.data, slots.data.at(key).data);
}

TEST(SavedGame, IsRefusedWhenTheIslandCouldNotBeBuiltFromIt) {
  // A path is made of slot, member, then map key or list position: DT_User.heldPrice.0.level is
  // the level of the first held price. The lambdas capture nothing, which lets them convert to
  // plain function pointers.
  const std::pair<void (*)(SavedGame&), const char*> cases[] = {
      {[](SavedGame& g) { g.user.backgroundlevel = 10; }, "DT_User.backgroundlevel"},
      {[](SavedGame& g) { g.user.heart = Cost(-1); }, "DT_User.heart.value"},
      {[](SavedGame& g) { g.user.skillCooltime = {}; }, "DT_User.skillCooltime"},
      {[](SavedGame& g) { g.user.paper["2"].index = 2; }, "DT_User.paper.2.index"},
      {[](SavedGame& g) { g.user.heldPrice = {{.process = "skill", .action = "skillUpgrade", .level = -1}}; },
       "DT_User.heldPrice.0.level"},
      {[](SavedGame& g) { g.user.heldPrice = {{.process = "rides", .action = "rides"}}; },
       "DT_User.heldPrice.0.index"},
      {[](SavedGame& g) {
         g.user.heldPrice = {{.process = "rides", .action = "upgrade", .heart = Cost(-400)}};
       },
       "DT_User.heldPrice.0.heart.value"},
      {[](SavedGame& g) { g.user.claimInDoubt = {{.action = "postReceive"}}; },
       "DT_User.claimInDoubt.0.action"},
      {[](SavedGame& g) { g.user.claimInDoubt = {{.action = "reward", .index = 9}}; },
       "DT_User.claimInDoubt.0.index"},
      {[](SavedGame& g) { g.buildings.data["3"].index = 4; }, "DT_Building.data.3.index"},
      {[](SavedGame& g) {
         // Filled by position, index 1 and subIndex 1; the refusal must name the second.
         g.activities.data["1"]["1"] = {1, 1};
       },
       "DT_Activity.data.1.1.subIndex"},
      {[](SavedGame& g) { g.slimes.data["41"].index = 41; }, "DT_Slime.data.41.index"},
      {[](SavedGame& g) { g.slimes.data["1"].level = -5; }, "DT_Slime.data.1.level"},
      {[](SavedGame& g) { g.slimes.data["1"].partsIndex = {99}; }, "DT_Slime.data.1.partsIndex.0"},
      {[](SavedGame& g) { g.slimes.data["1"].actStrSubIndex = "2"; }, "DT_Slime.data.1.actStrIndex"},
      {[](SavedGame& g) { g.slimes.data["1"].fsm = {FSM::BD_IN}; }, "DT_Slime.data.1.fsm"},
      {[](SavedGame& g) { g.user.backgroundlevel = 0; }, "DT_Building.data.1.index"},
      {[](SavedGame& g) {
         // With building 0 gone and the slime in this state, the refusal names the slime's
         // buildStrIndex and nothing in the buildings.
         g.slimes.data["1"].state = FSM::BD_IN;
         g.buildings.data.erase("0");
       },
       "DT_Slime.data.1.buildStrIndex"},
  };
  for (const auto& [spoil, field] : cases) {
    // A fresh sample for each row keeps one row's change out of the next.
    SavedGame game = SampleGame(2);
    spoil(game);
    EXPECT_THAT([&] { ReadSavedGame(WriteSavedGame(game)); }, ThrowsMessage<JsonError>(HasSubstr(field)));
  }
}

}  // namespace
}  // namespace pluvenna
