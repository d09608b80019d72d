/*
 * Draws one kind of prop wherever its node stands. Submit looks up a drawing function by the
 * prop's kind and hands it an easel set to the node's world matrix, along with the seconds since
 * the prop was last enabled. Rigid kinds ignore that age and reuse one figure per model, while the
 * others are drawn according to it. The fishing rod takes a second step, because its line ends at
 * a point on the slime.
 */
#include "content/activities/prop.h"

#include <array>

#include "content/activities/prop_models.h"
#include "content/slimes/slime_rig.h"
#include "core/slime/slime_setting.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

// Takes an age it has no use for, so that rigid and moving drawings fit the same table.
template <Shape (*Model)(const Clay&)>
void DrawRigid(const Easel& easel, float) {
  // Every Model has its own instantiation and so its own static: the figure is made at the first
  // draw and reused after that.
  static const Figure figure(Model);
  easel.Draw(figure);
}

using namespace props;

// By PARTS.
constexpr std::array<void (*)(const Easel&, float age), kPartsCount> kDrawings{DrawRigid<SwimRing>,
                                                                               DrawRigid<SelfieCamera>,
                                                                               DrawRigid<Snapshot>,
                                                                               DrawRigid<HairFlower>,
                                                                               DrawRigid<IceAxe>,
                                                                               DrawExclamation,
                                                                               DrawFlag,
                                                                               DrawRigid<Pickaxe>,
                                                                               DrawRigid<Diamond>,
                                                                               DrawRigid<Hanky>,
                                                                               DrawRigid<FishingRod>,
                                                                               DrawCatch,
                                                                               DrawShark,
                                                                               DrawRigid<Axe>,
                                                                               DrawRigid<Shovel>,
                                                                               DrawRigid<SandHeap>,
                                                                               DrawRigid<MilkBottle>,
                                                                               DrawRigid<Coin>,
                                                                               DrawRigid<Brush>,
                                                                               DrawRigid<Hammer>,
                                                                               DrawRainCloud,
                                                                               DrawRigid<Mushroom>,
                                                                               DrawMushroomCrop,
                                                                               DrawRigid<Magnifier>,
                                                                               DrawRuneBlast};

}  // namespace

void Prop::OnEnable() {
  Renderer::OnEnable();
  // Enabling the prop again restarts its age at zero, so a moving prop plays from its beginning.
  shownAt = Time::Now();
}

void Prop::Submit(DrawList& list) const {
  const Easel easel(list, GetNode().WorldMatrix());
  // This return skips the fishing line as well, so the line is drawn only while the rod's easel is
  // in sight.
  if (!easel.InSight()) return;
  // The kind is the index, unchecked, so a new PARTS value needs its drawing at the same position
  // in the table. The times are subtracted as doubles, and just the difference is narrowed.
  kDrawings[static_cast<size_t>(kind)](easel, static_cast<float>(Time::Now() - shownAt));
  if (kind != PARTS::FISHING) return;
  // A rod with no SlimeSetting above it is drawn without a line.
  if (const auto* skin = GetNode().GetInParents<SlimeSetting>()) {
    DrawFishingLine(easel, skin->Attachment(kBobber).WorldMatrix());
  }
}

}  // namespace pluvenna
