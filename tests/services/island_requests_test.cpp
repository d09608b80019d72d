/*
 * Drives the game's requests through a simulated player and checks what each leaves behind:
 * callback results, stored settings, sprites, notifications and on-screen text. Every test starts
 * with a fresh player on the island, arranges the account, local files and cloud separately, then
 * lets game time pass with Wait or a Play script before it looks. Callbacks made by Note append to
 * one shared list, so its length shows that a request answered once and its order shows which
 * answered first. A photo is listed in the account apart from its bytes, which lets a test choose
 * where a sound copy exists, if anywhere.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json_codec.h"
#include "base/png.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/graphics/texture.h"
#include "holders/save_manager.h"
#include "player/player.h"
#include "protocol/server_data.h"
#include "screens/album/collection_sprite_manager.h"
#include "services/security_manager.h"
#include "services/server_loading_ui.h"
#include "support/stub_server.h"
#include "support/wire_member.h"
#include "world/photo/picture_files.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class IslandRequestsTest : public testing::Test {
 protected:
  static GameManager& Hub() { return *GameManager::Instance; }
  static GameInfoData& Account() { return SecurityManager::Instance->mGameInfoData; }
  Platform& Outside() { return player.GetGame().platform; }

  std::function<void(bool)> Note() {
    return [this](bool success) { outcomes.push_back(success); };
  }

  // Lists a photo in the first slot of `kind`, as the server would.
  PictureName ListPhoto(int kind, std::optional<std::string> fileName = {}) {
    const PictureName name{player.clock.Now(), Account().memberIdx, kind, 0};
    CollectionData& photo = SecurityManager::Instance->mSecurityData.collection[KeyOf(kind)]["0"];
    photo.success = true;
    // A given file name changes only the account's entry. The returned name is still the generated
    // one, so it no longer matches what is listed.
    photo.fileName = fileName.value_or(name.ToString());
    return name;
  }

  void Upload(const PictureName& name, std::string bytes) {
    // The result is dropped: an upload that failed would show only later, as a missing sprite.
    Outside().storage.PutBytes(CloudPathOf(name), std::move(bytes), [](const StorageResult&) {});
  }

  static bool HasSprite(int kind) {
    return static_cast<bool>(CollectionSpriteManager::Instance->Find(KeyOf(kind), "0"));
  }

  Player player{{.startOnIsland = true, .fixture = "rich"}};
  std::vector<bool> outcomes;
  // The even side lets the half-size check expect exactly 4 by 4.
  const std::string png = EncodePng(Bitmap({8, 8}, Pixel(200)));
};

TEST_F(IslandRequestsTest, TheOverlayAnswersEachRequesterOnceWithItsOwnResult) {
  ServerLoadingUi& overlay = *Hub().mServerLoadingUi;
  for (int request = 0; request < 3; ++request) overlay.Show();
  // Asked first but due later: after 0.4 s neither callback has run, and by 2.4 s the 0.5 s one
  // has come before the 1 s one, hence false, then true.
  overlay.Hide(1, Note(), true);
  overlay.Hide(0.5f, Note(), false);
  player.Wait(0.4f);
  EXPECT_THAT(outcomes, IsEmpty());
  player.Wait(2);
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  // Three Shows have met two Hides, so one request still holds the overlay open. The Hide below,
  // which needs no callback, closes it.
  EXPECT_TRUE(overlay.GetNode().ActiveSelf());

  overlay.Hide(0.5f);
  player.Wait(1);
  EXPECT_FALSE(overlay.GetNode().ActiveSelf());
}

// The server keeps any slot that is a JSON object, such as one of another version's records.
TEST_F(IslandRequestsTest, ACloudSaveThatCannotBeReadLeavesTheLocalGameSaving) {
  Hub().GameSave(Note());
  // Read with no frame in between, so GameSave must have filled the slots before it returned; at()
  // throws on a missing one.
  const Table<SaveData>& slots = SaveManager::Instance->mSaveData.data;
  // Only the slime slot is damaged, and it is still valid JSON, so a failed load can be put down
  // to that slot's content.
  const HttpFields damaged{{"userInfoData", slots.at(DATA::USER).data},
                           {"iSlimeData", R"({"cut":1})"},
                           {"iBuildingData", slots.at(DATA::BUILDING).data},
                           {"iActivityData", slots.at(DATA::ACTIVITY).data}};
  // Posted past GameManager, so the cloud copy is replaced while the local settings keep the sound
  // save.
  Fetch(Outside().http,
        {HttpMethod::Post, GameManager::GetServerUrl(ServerData::GAME_SAVE), EncodeFields(damaged)});

  Hub().GameLoad(Note());
  player.Wait(1.5f);
  EXPECT_THAT(outcomes, ElementsAre(true, false));
  EXPECT_THAT(Outside().settings.GetString(DATA::SLIME), HasSubstr("ISlimeData"));
  EXPECT_TRUE(SaveManager::Instance->CanSave());
}

TEST_F(IslandRequestsTest, NothingOverwritesALoadedGameBeforeTheRestart) {
  Hub().GameSave(Note());
  const std::string saved = Outside().settings.GetString(DATA::USER);
  // Makes memory differ from what is stored, so any save of the running game after this point
  // would change the text compared at the end.
  Hub().mUserInfoData.adsCount = 99;
  Hub().GameLoad(Note());
  SecurityManager::Instance->Request("achieve", "request", 0, 0, Note());
  player.Wait(11);
  // Quitting is one more occasion to save, and it too must leave the loaded game alone.
  player.GetGame().engine.AnnounceQuit();
  EXPECT_THAT(outcomes, ElementsAre(true, true, true));
  EXPECT_EQ(Outside().settings.GetString(DATA::USER), saved);
}

TEST_F(IslandRequestsTest, TwoHoursAwayAreCountedAndTheNotificationIsTakenDown) {
  Hub().mUserInfoData.cashAdsCooltime = 10'000;
  // About 3501 s away here, and 7200.1 s after the next script: the notification has to appear
  // between the two, by the two-hour mark.
  player.Play("pause\nskip 3500\nwait 1");
  EXPECT_THAT(Outside().notifications.Shown(), IsEmpty());
  player.Play("skip 3699\nwait 0.1");
  ASSERT_THAT(Outside().notifications.Shown(), SizeIs(1));
  EXPECT_EQ(Outside().notifications.Shown()[0].text, StringData::AWAY_NOTI_EMPTYDESC);

  player.Play("resume\nwait 0.1");
  // 10,000 less 7200 leaves 2800; the margin of 3 covers the short waits and frames around the
  // skips.
  EXPECT_NEAR(Hub().mUserInfoData.cashAdsCooltime, 10'000 - 7200, 3);
  EXPECT_THAT(Outside().notifications.Shown(), IsEmpty());

  player.Play("network off\npause\nresume\nwait 0.1");
  // Looks at what is scheduled, not just shown, since a notification left pending would appear
  // while the player is back in the game.
  EXPECT_THAT(Outside().notifications.Scheduled(), IsEmpty());
  EXPECT_FALSE(GameManager::Online());
}

TEST_F(IslandRequestsTest, ReconnectingFetchesPicturesAndSkipsThoseThatCannotBeHad) {
  StoreLocalPicture(ListPhoto(0), png);
  const PictureName inCloud = ListPhoto(1);
  Upload(inCloud, png);
  const PictureName damagedHere = ListPhoto(2);
  // Twenty bytes hold the PNG signature, the first chunk's length and type, and the width, but no
  // image, so the file exists yet cannot be decoded and the cloud copy has to replace it.
  StoreLocalPicture(damagedHere, png.substr(0, 20));
  Upload(damagedHere, png);
  const PictureName noPng = ListPhoto(3);
  Upload(noPng, "no picture");
  ListPhoto(4);
  WriteFileAtomically(Outside().dataFolder.Path() / "outside.png", png);
  // A real PNG lies at that path, so a sprite for kind 5 would mean that the listed name had been
  // followed out of the picture folder.
  ListPhoto(5, "../outside.png");

  Account().serverCheck = false;
  Hub().ServerConnCheckLoading(Note());
  player.Wait(1.5f);
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_TRUE(GameManager::Online());
  // Kinds 0 to 2 have a sound copy locally or in the cloud; 3 is no PNG, 4 has no bytes anywhere
  // and 5 names a path outside.
  for (int kind = 0; kind <= 5; ++kind) EXPECT_EQ(HasSprite(kind), kind <= 2) << kind;
  EXPECT_EQ(ReadLocalPicture(inCloud), png);
  EXPECT_EQ(ReadLocalPicture(damagedHere), png);
  // A download that does not decode must not be stored, or it would pass for a local copy next
  // time.
  EXPECT_EQ(ReadLocalPicture(noPng), std::nullopt);
}

TEST_F(IslandRequestsTest, PicturesAreKeptAtHalfSizeAndReadAgainWholeWhileTheirFilesLast) {
  const PictureName name = ListPhoto(0);
  StoreLocalPicture(name, png);
  Hub().StartRoutine(GameManager::GetCollectionData(Note()));
  player.Wait(0.1f);

  const CollectionSpriteManager& pictures = *CollectionSpriteManager::Instance;
  EXPECT_EQ(pictures.Find("0", "0").Pixels()->Pixels(), Bitmap({4, 4}, Pixel(200, 200, 200, 255)));
  // The full size comes from the file, not from the sprite in memory, which is why damaging the
  // file below brings the half-size sprite back as the answer.
  EXPECT_EQ(pictures.FindFullSize("0", "0", name.ToString()).Size(), Vec2(8));
  StoreLocalPicture(name, "damaged");
  EXPECT_EQ(pictures.FindFullSize("0", "0", name.ToString()), pictures.Find("0", "0"));
}

TEST_F(IslandRequestsTest, ADownloadIsTriedTwiceAndThenNoPictureIsShown) {
  StoreLocalPicture(ListPhoto(0), png);
  Upload(ListPhoto(1), png);
  player.Play("network off");
  Hub().StartRoutine(GameManager::GetCollectionData(Note()));
  player.Wait(16);
  EXPECT_THAT(outcomes, ElementsAre(false));
  // Kind 0 has a sound local file, yet the failed run shows no picture at all.
  EXPECT_FALSE(HasSprite(0));

  Hub().StartRoutine(GameManager::GetCollectionData(Note()));
  // The network returns 9 s into the run, which still succeeds: one failed try does not end it.
  player.Play("wait 9\nnetwork on\nwait 1.5");
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_TRUE(HasSprite(1));
}

TEST_F(IslandRequestsTest, AMailReplyWithoutAListOrWithAnUnknownKindStillShows) {
  StubServer stub;
  ServerData::URL = stub.Url();
  PostInfoData reply{
      .item = {"000", "", Account().memberIdx, Account().memberId, "", Account().serverTime.ToString()}};
  // Set before the tap, because opening the mail is what sends the request.
  stub.AnswerWith({ToJson(reply)});
  player.Play("tap node settingButton\nwait 1\ntap node mailButton\nuntil \"우편함이 비어 있습니다.\" 2");

  // Neither the kind nor the count is one the game can use, so the title alone has to carry the
  // row.
  reply.itemArray = {{.idx = "1", .type = "99", .count = "x", .koTitle = "낯선 선물"}};
  stub.AnswerWith({ToJson(reply)});
  // The mail is closed and opened again so that a new request fetches the second reply.
  player.Play("wait 1\ntap node postPop/closeButton\nwait 1\ntap node mailButton\nuntil \"낯선 선물\" 2");
}

}  // namespace
}  // namespace pluvenna
