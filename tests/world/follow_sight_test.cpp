// The camera follows each kind on the finished island for a minute of play, and every half second a real
// picture must show at least half of what the ground leaves of the slime. It is drawn twice: as the player
// sees it, less what may pass in front of it, and alone. Where it is seen, the two agree.
#include <fmt/format.h>
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "content/island/island_meshes.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "data/table_sizes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_combiner.h"
#include "engine/graphics/renderer.h"
#include "engine/input/screen.h"
#include "player/player.h"
#include "world/batching_manager.h"
#include "world/camera/camera_controller.h"
#include "world/objects/water_property_block_setter.h"

namespace pluvenna {
namespace {

// Small, since it is the triangles that cost; the slime is still a few hundred pixels.
constexpr glm::ivec2 kPictureSize{90, 160};
constexpr float kFollowSeconds = 60;
constexpr float kSampleSeconds = 0.5f;
// The zoom onto the slime is over by then.
constexpr float kSettleSeconds = 0.5f;
// Half the steps of a display's, which halves the cost and changes nothing that the camera does.
constexpr float kFrameSeconds = 1.0f / 30;
// What a pixel may differ by between the two pictures and still count as the slime's.
constexpr int kTolerance = 10;
// Of what the ground does not hide.
constexpr float kLeastShare = 0.5f;
// What lies this much nearer than the slime's root bone is in front of it.
constexpr float kBodyDepth = 0.4f;

void Wait(Player& player, float seconds) {
  for (int frame = 0; frame < std::lround(seconds / kFrameSeconds); ++frame) player.Frame(kFrameSeconds);
}

std::vector<Renderer*> RenderersOf(const Node& node) {
  std::vector<Renderer*> found;
  for (const auto& component : node.Components()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) found.push_back(renderer);
  }
  return found;
}

// Hides, until it is destroyed, what may come between the camera and `followed`: the other slimes, its own
// props and shadow, and the water, since slimes dive. The slimes' bodies are drawn merged, which leaves out
// those of no alpha; so is the water of the pieces.
class OnlyTheViewAround {
 public:
  explicit OnlyTheViewAround(const SlimeCtrl& followed) {
    for (const auto& [key, slime] : GameManager::Instance->mSlimeCtrl) {
      HideTree(slime->GetNode(), slime == &followed ? followed.bakeObj : std::vector<Node*>{});
    }
    for (Renderer* water : WaterPropertyBlockSetter::Instance->waterRenderers) Hide(*water);
    Hide(*BatchingManager::Instance->bgBottomBaker);
  }
  ~OnlyTheViewAround() {
    for (auto& [renderer, tint] : hidden) renderer->tint = tint;
  }

 private:
  void Hide(Renderer& renderer) {
    hidden.emplace_back(&renderer, renderer.tint);
    renderer.tint.a = 0;
  }

  void HideTree(const Node& node, const std::vector<Node*>& body) {
    if (std::ranges::find(body, &node) == body.end()) {
      for (Renderer* renderer : RenderersOf(node)) Hide(*renderer);
    }
    for (const auto& child : node.Children()) HideTree(*child, body);
  }

  std::vector<std::pair<Renderer*, Color>> hidden;
};

// What the camera sees, up to just behind the slime: what lies farther cannot hide it, and costs the most.
Bitmap PictureUpTo(const SlimeCtrl& slime) {
  Camera& camera = *Camera::Main();
  const float farPlane = camera.farPlane;
  camera.farPlane = camera.WorldToScreenPoint(slime.Bone().Position()).z + 3;
  Bitmap picture;
  {
    const OnlyTheViewAround view(slime);
    picture = camera.Render(kPictureSize);
  }
  camera.farPlane = farPlane;
  return picture;
}

// The slime's body by itself, in the same view and light, on a clear background.
Bitmap PictureOfBody(const SlimeCtrl& slime) {
  View view = Camera::Main()->GetView();
  view.aspect = static_cast<float>(kPictureSize.x) / kPictureSize.y;
  view.background = kClear;
  DrawList list;
  list.Begin(view, SceneLighting::Current());
  for (const Node* node : slime.bakeObj) {
    for (const Renderer* renderer : RenderersOf(*node)) renderer->SubmitIfVisible(list);
  }
  list.TrimStreams();
  return list.Render(kPictureSize);
}

// Whether the island's ground meets the ray before `distance`.
bool GroundBefore(const Ray& ray, float distance) {
  for (const IslandMeshes::Piece& piece : IslandMeshes::Get().pieces) {
    const Mesh& ground = *piece.ground;
    const auto corner = [&](std::size_t i) { return ground.vertices[ground.indices[i]].position; };
    for (std::size_t i = 0; i < ground.indices.size(); i += 3) {
      Vec2 weights{};
      float along = 0;
      if (glm::intersectRayTriangle(ray.origin, ray.direction, corner(i), corner(i + 1), corner(i + 2),
                                    weights, along) &&
          along > 0 && along < distance) {
        return true;
      }
    }
  }
  return false;
}

struct Sight {
  // Of the body's pixels.
  float shown = 0;
  // The clearing leaves the ground whole, lest it open holes in the island, so a hill may hide a slime.
  float behindTheGround = 0;

  float Share() const { return behindTheGround < 1 ? shown / (1 - behindTheGround) : 1; }
};

Sight Look(const SlimeCtrl& slime) {
  const Bitmap seen = PictureUpTo(slime);
  const Bitmap body = PictureOfBody(slime);
  std::vector<glm::ivec2> missed;
  int covered = 0;
  int shown = 0;
  for (int y = 0; y < kPictureSize.y; ++y) {
    for (int x = 0; x < kPictureSize.x; ++x) {
      // Pixels on the body's outline mix it with the background.
      if (body.At(x, y).a < 255) continue;
      ++covered;
      const glm::ivec3 miss = glm::abs(glm::ivec3(seen.At(x, y)) - glm::ivec3(body.At(x, y)));
      if (std::max({miss.x, miss.y, miss.z}) <= kTolerance) {
        ++shown;
      } else {
        missed.emplace_back(x, y);
      }
    }
  }
  if (covered == 0) return {};
  Sight sight{.shown = static_cast<float>(shown) / covered};
  if (sight.Share() >= kLeastShare) return sight;

  // Rarely needed, and dear.
  const Camera& camera = *Camera::Main();
  const float distance = glm::distance(camera.GetNode().Position(), slime.Bone().Position()) - kBodyDepth;
  const auto ground = std::ranges::count_if(missed, [&](glm::ivec2 pixel) {
    const Vec2 point =
        (Vec2(pixel.x, kPictureSize.y - 1 - pixel.y) + 0.5f) / Vec2(kPictureSize) * kCanvasSize;
    return GroundBefore(camera.ScreenPointToRay(point), distance);
  });
  sight.behindTheGround = static_cast<float>(ground) / covered;
  return sight;
}

std::string Where(const SlimeCtrl& slime) {
  const Vec3 at = slime.Bone().Position();
  return fmt::format("at ({:.1f}, {:.1f}, {:.1f}), doing {}", at.x, at.y, at.z, slime.trigName);
}

// A seed, and which half of the kinds it follows; the halves run side by side.
class FollowedSlime : public testing::TestWithParam<std::tuple<std::uint64_t, int>> {};

TEST_P(FollowedSlime, IsSeenThroughSceneryAndRidesInEveryFrame) {
  const auto [seed, half] = GetParam();
  Player player({.startOnIsland = true, .fixture = "full", .seed = seed});
  GameManager& game = *GameManager::Instance;
  ASSERT_EQ(game.mSlimeCtrl.size(), static_cast<std::size_t>(kSlimeKindCount));
  const int firstOfSecondHalf = (kSlimeKindCount + 1) / 2;
  for (int kind = half == 0 ? 0 : firstOfSecondHalf; kind < (half == 0 ? firstOfSecondHalf : kSlimeKindCount);
       ++kind) {
    SlimeCtrl& slime = *game.mSlimeCtrl.at(KeyOf(kind));
    slime.TouchDown();
    Wait(player, kSettleSeconds);
    int hidden = 0;
    for (float time = 0; time < kFollowSeconds; time += kSampleSeconds) {
      Wait(player, kSampleSeconds);
      ASSERT_EQ(CameraController::Instance->mSlime.Get(), &slime) << "kind " << kind << " lost its focus";
      const Sight sight = Look(slime);
      if (sight.Share() >= kLeastShare) continue;
      // One report a kind says enough.
      if (hidden++ == 0) {
        ADD_FAILURE() << fmt::format(
            "Kind {} shows {:.0f} % of itself, and the ground hides {:.0f} %, after {:.1f} s, {}", kind,
            100 * sight.shown, 100 * sight.behindTheGround, time, Where(slime));
      }
    }
    if (hidden > 1) ADD_FAILURE() << "and kind " << kind << " was hidden " << hidden - 1 << " times more";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FollowedSlime,
                         testing::Combine(testing::Values(1, 2, 3), testing::Values(0, 1)));

}  // namespace
}  // namespace pluvenna
