/*
 * Plays the island's photo mode and its picture collection screen through a scripted player. A
 * photo test stages a moment with Pose, presses the shutter with Shoot, waits for the result with
 * OutcomeIs and closes the panel with Leave, in that order. The account's collection records link
 * the two halves: a capture is checked against them, and the collection screen is drawn from them.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/png.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "data/string_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "player/player.h"
#include "screens/album/collection_list.h"
#include "screens/album/collection_ui.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"
#include "support/log_capture.h"
#include "support/stub_server.h"
#include "world/camera/camera_controller.h"
#include "world/objects/activity_ctrl.h"
#include "world/photo/photo_mode_ctrl.h"
#include "world/photo/picture_files.h"

namespace pluvenna {
namespace {

class PhotoBook : public testing::Test {
 protected:
  // The body runs after the default member initialisers below, so the game is already up when the
  // timers are set.
  PhotoBook() { KeepSlimesHome(); }

  void KeepSlimesHome() {
    // Infinite timers keep the slimes from setting off by themselves and taking a place that Pose
    // needs.
    for (auto& [key, slime] : game.mSlime.data) slime.actionTimer = slime.heartTimer = kInfinity;
  }

  SlimeCtrl& Slime(int kind) { return *game.mSlimeCtrl.at(KeyOf(kind)); }

  // Sends the slime to where the slot's picture is taken, follows it there and opens photo mode.
  void Pose(int kind, int slot) {
    const CollectionInfoData& place = data.mSlimeData[kind].collectionData[slot];
    if (place.type == COLLECTION_TYPE::RIDES) {
      // A ride needs all its seats filled. The kinds after this one take the other seats, and the
      // modulo wraps past the last kind to 0.
      for (int seat = 0; seat < data.mRidesData[place.ridesIndex].useSlimeCount; ++seat) {
        Slime((kind + seat) % kSlimeKindCount).MoveBuilding(KeyOf(place.ridesIndex));
      }
    } else {
      ActivityCtrl& spot = *game.mActivityCtrl.at(KeyOf(place.backgroundIndex)).at("0");
      for (ActivityAnimData& choice : spot.animData) {
        // With activityIndex 2, choices 0 and 1 get no chance and those from 2 on are certain,
        // which leaves the wanted one as the lowest index still possible.
        choice.percent = choice.index < place.activityIndex ? 0 : ActivityCtrl::kCertain;
      }
      Slime(kind).MoveActivity(spot.strIndex, spot.strSubIndex);
    }
    Slime(kind).TouchDown();
    player.Play("until node cameraButton 120\ntap node cameraButton");
  }

  // The first wait outlasts the fade, during which a capture is ignored.
  void Shoot() { player.Play("wait 1.1\nuntil node shutterButton 30\nwait 0.5\ntap node shutterButton"); }

  void Leave() {
    player.Play("tap node photoMode/closeButton");
    ASSERT_TRUE(player.WaitUntil([&] { return !panel.isShow; }, 2));
  }

  // The timers are set again on each poll, so one that the game rewrites on the way home cannot
  // start another trip.
  void WaitUntilAllAreHome() {
    const auto allAreHome = [&] {
      KeepSlimesHome();
      return std::none_of(game.mSlime.data.begin(), game.mSlime.data.end(), [](const auto& entry) {
        return IsRideStep(entry.second.state) || IsActivityStep(entry.second.state);
      });
    };
    ASSERT_TRUE(player.WaitUntil(allAreHome, 120));
  }

  // The close button is read once, when the text appears, because Leave needs it to be there.
  bool OutcomeIs(const char* text, float seconds = 3) {
    return player.WaitUntil([&] { return panel.resultText->GetText() == text; }, seconds) &&
           panel.closeObj->ActiveSelf();
  }

  CollectionList& Row(int kind) { return *book.parent->GetAllInChildren<CollectionList>().at(kind); }

  // Must stay the first member: the references below dereference instances that exist once the
  // player has started the game.
  Player player{{.startOnIsland = true, .fixture = "full", .screenSize = {90, 160}}};
  GameManager& game = *GameManager::Instance;
  const DataManager& data = *DataManager::Instance;
  SecurityData& account = SecurityManager::Instance->mSecurityData;
  PhotoModeCtrl& panel = *game.mPhotoModeCtrl;
  CollectionUi& book = *game.mCollectionUi;
};

TEST_F(PhotoBook, EveryMomentThatASlotAsksForHasACaptionAndCanBePhotographed) {
  std::set<std::string_view> photographed;
  for (int kind = 0; kind < kSlimeKindCount; ++kind) {
    for (int slot = 0; slot < kPhotoSlotCount; ++slot) {
      SCOPED_TRACE(fmt::format("kind {}, slot {}", kind, slot));
      const std::string_view caption = GameManager::GetCollectionDesc(kind, slot);
      ASSERT_NE(caption, "");
      // Slots that share a caption show the same moment, so it is photographed once, though each
      // slot's caption is still checked.
      if (!photographed.insert(caption).second) continue;

      ASSERT_NO_THROW(Pose(kind, slot));
      ASSERT_NO_THROW(Shoot());
      ASSERT_TRUE(OutcomeIs(StringData::PHOTO_COLLECTION_SUCCESS));
      const std::string name = account.collection.at(KeyOf(kind)).at(KeyOf(slot)).fileName;
      EXPECT_EQ(DecodePng(ReadLocalPicture(*PictureName::Parse(name)).value()).value().size, kPictureSize);
      Leave();
      // The next Pose may need the same slimes or the same place.
      WaitUntilAllAreHome();
    }
  }
}

TEST_F(PhotoBook, PressesDuringTheFadeAreIgnoredAndTheMomentsEndClosesThePanel) {
  Pose(0, 0);
  // None of these three calls may take effect: the panel stays on slime 0, captures nothing and
  // remains open.
  game.PhotoModeOn(5, 2);
  panel.Cature();
  panel.Close();
  player.Wait(1.1f);
  EXPECT_EQ(panel.slimeIndex, 0);
  EXPECT_FALSE(panel.isCapture);
  EXPECT_EQ(game.mainCanvas->alpha, 0);

  ASSERT_TRUE(player.WaitUntil([&] { return !panel.isShow; }, 30));
  EXPECT_EQ(game.mainCanvas->alpha, 1);
  EXPECT_EQ(game.ingameCanvas->alpha, 1);
  player.Play("expect not node cameraButton");
}

TEST_F(PhotoBook, ThePanelOutlastsTheMomentWhileThePictureIsOnItsWay) {
  Pose(0, 3);
  player.SetNetwork(NetworkState::Hold);
  Shoot();
  // Longer than the 30 seconds within which the test above sees the panel close by itself.
  player.Play("wait 40\nexpect \"도감을 등록중입니다\"\nexpect not node photoMode/closeButton");
  player.SetNetwork(NetworkState::On);
  EXPECT_TRUE(OutcomeIs(StringData::PHOTO_COLLECTION_SUCCESS));
  Leave();
}

TEST_F(PhotoBook, AnUploadThatIsNeverAnsweredEndsAtTheTimeOut) {
  using namespace std::chrono_literals;
  // It would accept the picture, but too late.
  StubServer bucket;
  bucket.AnswerWith({.delay = 1s});
  Pose(0, 3);
  CloudStorage& storage = Platform::Instance->storage;
  storage.SetBucket(bucket.Url(), {});
  storage.transferTimeout = 200ms;

  // Starts after Pose, so that only what the capture logs is counted.
  const LogCapture complaints(LogLevel::Warning);
  Shoot();
  EXPECT_TRUE(OutcomeIs(StringData::PHOTO_COLLECTION_FAILED));
  // Indexing copes with a record that was never written, where at() would throw.
  EXPECT_FALSE(account.collection["0"]["3"].success);
  EXPECT_EQ(complaints.Text(), "");
  Leave();
}

// An upload that the network refuses is a failure for the panel to tell, not a fault to warn about.
TEST_F(PhotoBook, AnUploadWithTheNetworkOffFailsOnThePanelAlone) {
  Pose(0, 3);
  const LogCapture complaints(LogLevel::Warning);
  player.SetNetwork(NetworkState::Off);
  Shoot();
  EXPECT_TRUE(OutcomeIs(StringData::PHOTO_COLLECTION_FAILED));
  EXPECT_FALSE(account.collection["0"]["3"].success);
  EXPECT_EQ(complaints.Text(), "");
  player.SetNetwork(NetworkState::On);
  Leave();
}

TEST_F(PhotoBook, ACaptureWithNoSlimeInFocusFails) {
  Pose(0, 3);
  player.Wait(1.1f);
  // Captures directly after the fade, so the lost focus is what makes it fail.
  CameraController::Instance->SlimeFocusEnd();
  panel.Cature();
  EXPECT_TRUE(OutcomeIs(StringData::PHOTO_COLLECTION_FAILED));
}

TEST_F(PhotoBook, TheBarRunsFromOneTierToTheNext) {
  const auto draw = [&](int tier, int pictures) {
    account.collectionLevel = tier;
    account.collection.clear();
    for (int i = 0; i < pictures; ++i) {
      // Fills kind by kind: with four slots each, six pictures give kind 0 all four and kind 1
      // two, hence the "2/4" below.
      account.collection[KeyOf(i / kPhotoSlotCount)][KeyOf(i % kPhotoSlotCount)].success = true;
    }
    book.Open();
    const bool claimable = book.rewardButtonImage->sprite == ImageManager::Instance->yellowButton;
    return fmt::format("{} {} {}", book.rewardBarText->GetText(), book.rewardBar->FillAmount(), claimable);
  };
  std::vector<CollectionListData>& tiers = DataManager::Instance->mCollectionBalanceData.data;
  // The bar measures from the previous goal: at tier 1, four pictures give (4 - 2) / (6 - 2) =
  // 0.5. The repeated 6 makes a tier of zero width, which must read as full, and tier 3 lies past
  // the last.
  tiers = {{.value = 2}, {.value = 6}, {.value = 6}};

  EXPECT_EQ(draw(0, 0), "0/2 0 false");
  EXPECT_EQ(draw(0, 5), "5/2 1 true");
  EXPECT_EQ(draw(1, 2), "2/6 0 false");
  EXPECT_EQ(draw(1, 4), "4/6 0.5 false");
  EXPECT_EQ(draw(2, 6), "6/6 1 true");
  EXPECT_EQ(draw(3, 6), "MAX 1 false");

  // The pictures themselves were never downloaded.
  EXPECT_EQ(Row(1).countText->GetText(), "2/4");
  EXPECT_EQ(Row(1).screenIcon[0]->sprite, ImageManager::Instance->collectionEmpty);
}

TEST_F(PhotoBook, ANewMarkStaysUntilItsSlotIsOpenedAndIsNotLitAgain) {
  book.BadgeOn("1", "2");
  EXPECT_TRUE(book.topBadge->ActiveSelf());
  book.Open();
  // The second opening shows that the row's mark outlives a visit, while the top badge goes out.
  book.Open();
  EXPECT_FALSE(book.topBadge->ActiveSelf());
  EXPECT_TRUE(Row(1).badge[2]->ActiveSelf());

  Row(1).Click(2);
  EXPECT_FALSE(Row(1).badge[2]->ActiveSelf());
  EXPECT_EQ(game.mCollectionDetailPop->dateText->GetText(), "");

  // Marking an opened slot again lights the top badge but not the slot's own.
  book.BadgeOn("1", "2");
  book.Refresh();
  EXPECT_FALSE(Row(1).badge[2]->ActiveSelf());
  EXPECT_TRUE(book.topBadge->ActiveSelf());
}

}  // namespace
}  // namespace pluvenna
