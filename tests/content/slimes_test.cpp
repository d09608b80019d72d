/*
 * Checks the slimes from several sides: the sound geometry and triangle budget of the models,
 * icons that can be told apart by outline, a skin with its attachment points and states, and
 * looping clips that close. Models and clips are examined as data, while the test of expressions
 * steps an engine to see what the animator does to the face.
 */
#include "content/slimes/slimes.h"

#include <gtest/gtest.h>

#include <set>

#include "content/slimes/slime_clips.h"
#include "content/slimes/slime_icons.h"
#include "content/slimes/slime_model.h"
#include "content/slimes/slime_rig.h"
#include "core/slime/slime_anim.h"
#include "core/slime/slime_setting.h"
#include "data/balance_tables.h"
#include "engine/animation/animator.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "player/studio.h"

namespace pluvenna {
namespace {

bool IsFinite(Vec3 v) { return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v)); }

TEST(SlimeModels, AreSoundAndTogetherFitTheWideViewsBudget) {
  // Summed over all kinds, because the budget holds for them together and not for each one.
  size_t farTriangles = 0;
  for (int kind = 0; kind < kSlimeKindCount; ++kind) {
    SCOPED_TRACE(SlimeModelName(kind));
    const SlimeModel& model = SlimeModelOf(kind);
    farTriangles += model.farMesh->TriangleCount();
    for (const MeshPtr& mesh : {model.nearMesh, model.farMesh}) {
      for (const Vertex& vertex : mesh->vertices) {
        ASSERT_TRUE(IsFinite(vertex.position) && IsFinite(vertex.normal));
      }
      ASSERT_EQ(mesh->blendShapes.size(), kFaceShapeCount);
      // The first blend shape is the one used to blink, and without offsets it would change
      // nothing.
      EXPECT_FALSE(mesh->blendShapes.front().offsets.empty()) << "it cannot blink";
    }
  }
  EXPECT_LE(farTriangles, 26000);
}

TEST(SlimeIcons, ShowEachKindOfTheBalanceTableWholeAndWithItsOwnOutline) {
  Studio studio;
  DefineSlimeIcons();
  std::vector<std::vector<bool>> outlines;
  for (const SlimeBalanceData& kind : ShippedBalanceTables().mSlimeData) {
    SCOPED_TRACE(kind.enName);
    const Sprite icon(kind.sprite);
    ASSERT_TRUE(icon.Pixels());
    const Bitmap& picture = icon.Pixels()->Pixels();
    // The width is used for both axes, so icons are taken to be square.
    const int last = picture.size.x - 1;
    for (int i = 0; i <= last; ++i) {
      // Alpha is never negative, so the sum is 0 only when all four border pixels are fully
      // transparent.
      ASSERT_EQ(picture.At(i, 0).a + picture.At(i, last).a + picture.At(0, i).a + picture.At(last, i).a, 0)
          << "it is cut off";
    }

    std::vector<bool> outline;
    // Only coverage is kept. Two kinds that differ in nothing but colour would have equal outlines
    // and fail below.
    for (const Pixel& pixel : picture.pixels) outline.push_back(pixel.a > 127);
    for (size_t other = 0; other < outlines.size(); ++other) {
      size_t different = 0;
      // Pixels are compared by index, so all icons must have the same size.
      for (size_t i = 0; i < outline.size(); ++i) different += outline[i] != outlines[other][i];
      // More than one pixel in a hundred must differ. At 128 by 128, which is 16384 pixels, that
      // means at least 164.
      EXPECT_GT(different, outline.size() / 100) << "it is shaped like " << SlimeModelName(other);
    }
    outlines.push_back(outline);
  }
}

TEST(SlimeSkin, HasEveryAttachmentPointAndEveryStateThatTheRulesAskFor) {
  Engine engine;
  const SlimeSetting& skin = BuildSlimeSkin(engine.Scene(), 4);
  // A set drops duplicates, so the full count proves that no two attachment points share a node. A
  // single null would still count as a member, hence the separate check.
  const std::set<Node*> points(skin.partsParent.begin(), skin.partsParent.end());
  EXPECT_EQ(points.size(), kPartsParentCount);
  EXPECT_FALSE(points.contains(nullptr));
  for (const char* state :
       {SLIMEANIM::CREATE, SLIMEANIM::CREATE_IDLE, SLIMEANIM::IDLE, SLIMEANIM::WALK, SLIMEANIM::WALK2,
        SLIMEANIM::WALK_ROLL, SLIMEANIM::JUMP_LOOP, SLIMEANIM::SHOOTING_STAR, SLIMEANIM::WIND_RAY,
        SLIMEANIM::RIDES_IDLE, SLIMEANIM::TOUCH_001, SLIMEANIM::TOUCH_002, SLIMEANIM::TOUCH_003, "Jump"}) {
    EXPECT_TRUE(skin.anim->HasState(state)) << state;
  }
}

TEST(SlimeSkin, DropsAnExpressionWhenItsClipIsCutOff) {
  Engine engine;
  const SlimeSetting& skin = BuildSlimeSkin(engine.Scene(), 0);
  const auto& face = *skin.bakeObj.front()->Get<SkinnedMeshRenderer>();
  constexpr int kSqueezed = static_cast<int>(FaceShape::Squeezed);

  skin.anim->Play(SLIMEANIM::TOUCH_001);
  engine.Step(0.05f);
  // The face must show the expression first, or the 0 at the end would prove nothing.
  ASSERT_EQ(face.BlendShapeWeight(kSqueezed), kFullExpression);
  // Sent only 0.05 seconds into the clip, so that walking cuts it off before it can clear the
  // expression itself.
  skin.anim->SetTrigger(SLIMEANIM::WALK);
  engine.Step(0.05f);
  EXPECT_EQ(face.BlendShapeWeight(kSqueezed), 0);
}

TEST(SlimeClips, LoopWithoutAJump) {
  for (const AnimatorController::State& state : SlimeAnimations()->States()) {
    const Clip& clip = state.clip;
    // Only a looping clip runs from its end straight into its start.
    if (!clip.loop) continue;
    for (const Clip::TransformTrack& track : clip.transformTracks) {
      // A hand that is back inside the body cannot be seen.
      if (track.target == rig::NameOf(rig::kLeftHand) || track.target == rig::NameOf(rig::kRightHand)) {
        continue;
      }
      // The values at both ends of the track must nearly meet, or the part would jump at each
      // repeat.
      EXPECT_LT(glm::distance(track.curve.At(0), track.curve.At(clip.length)), 0.02f)
          << clip.name << " " << track.target;
    }
  }
}

}  // namespace
}  // namespace pluvenna
