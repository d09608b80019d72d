/*
 * Drives the developer test scenes in a whole player through scripts that tap named nodes and wait
 * for texts, then looks at components directly where the screen does not tell enough. The fixture
 * starts on the island with the server in development mode and opens the test scenes; a derived
 * fixture turns that mode off.
 */
#include <gmock/gmock.h>

#include "devtools/probes.h"
#include "devtools/test_manager.h"
#include "devtools/test_scenes.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/player.h"

namespace pluvenna {
namespace {

class Devtools : public testing::Test {
 protected:
  explicit Devtools(bool devServer = true)
      : player({.startOnIsland = true,
                .fixture = "rich",
                .server = {.dev = devServer},
                .screenSize = {135, 240}}) {
    OpenTestScenes(player.GetGame().engine);
    player.Frame();
  }

  template <class T>
  T& Find(std::string_view nodeName = {}) {
    // The search result is dereferenced unchecked, so the component has to be in an open scene.
    return *player.GetGame().engine.FindComponent<T>(nodeName);
  }

  Player player;
};

class DevtoolsOnAnOrdinaryServer : public Devtools {
 protected:
  DevtoolsOnAnOrdinaryServer() : Devtools(false) {}
};

TEST_F(Devtools, TheTestFileIsStoredDownloadedAndDeleted) {
  // The order matters: Connect comes first, and the second download follows the delete to show
  // that it now ends faulted.
  player.Play(R"(
    tap node Connect
    until "The bucket is open." 1
    tap node Store
    until "OnClickStore::IsCompleted:True IsCanceled:False IsFaulted:False" 1
    tap node Download
    until "Contents=" 1
    tap node Delete
    until "OnClickDelete::IsCompleted:True IsCanceled:False IsFaulted:False" 1
    tap node Download
    until "OnClickDownload::IsCompleted:True IsCanceled:False IsFaulted:True" 1
  )");
}

TEST_F(DevtoolsOnAnOrdinaryServer, NotEvenAMemberReachesTheTestFile) {
  player.Play("tap node Connect\nuntil \"--dev\" 1");
  // Signing in makes no difference: storing still ends in status 404.
  player.SignIn();
  player.Play("tap node Store\nuntil \"status 404\" 1");
}

TEST_F(Devtools, CapturesAreScaledToTheCanvasAndTexturesCopied) {
  player.Play("tap node Capture\ntap node Texture\nuntil \"This is executed from the main thread\" 1");
  const TestManager& test = *TestManager::Instance;
  // The screen is 135 by 240, so the capture is scaled up by 8.
  EXPECT_EQ(test.img->sprite.Pixels()->Size(), glm::ivec2(1080, 1920));
  EXPECT_EQ(test.render->material, test.testmat);
  // The two sources meet between x = 127 and x = 128 of the copy.
  EXPECT_EQ(test.newTexture->Pixels().At(127, 127), test.mNextTexture->Pixels().At(0, 0));
  EXPECT_EQ(test.newTexture->Pixels().At(128, 127), test.mNowTexture->Pixels().At(0, 0));

  EXPECT_EQ(TestManager::ScaleTexture(test.mNextTexture, 1.0f), test.mNextTexture);
  EXPECT_EQ(TestManager::ScaleTexture(test.mNextTexture, 0.0f),
            TestManager::ScaleTexture(test.mNowTexture, 0.0f));
}

TEST_F(Devtools, TheOtherScenesAnswerTheirButtons) {
  // The drag leaves its starting point before the tap lands there, so counting it as a click would
  // add a second entry.
  player.Play(R"(
    tap node sceneAnimation
    until node Walk3 1
    tap node Walk3
    tap node Fishing
    until "- : Idle : WalkRoll" 1
    expect "- : RidesIdle : Idle"
    tap node Create
    wait 8
    expect "16.7 ms (60 fps"
    tap node sceneClicks
    until "test" 1
    tap node Hide
    until not "A panel that fades" 1
    tap node Show
    until "A panel that fades" 1
    drag 540 1200 100 1200 0.2
    tap 540 1200
    wait 0.1
  )");
  EXPECT_EQ(Find<LogView>().rows[1]->desc->GetText(), "1");
  EXPECT_EQ(Find<LogView>().rows[2]->desc->GetText(), "") << "A press that slides off is no click";

  player.Play("tap node sceneGizmos\nuntil node moreButton 5");
  EXPECT_FALSE(Find<MeshRenderer>("Gizmos").GetMesh()->indices.empty());
}

}  // namespace
}  // namespace pluvenna
