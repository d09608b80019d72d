/*
 * Assembles the slime prefab and gives the island what its slimes share: icons, a pool entry and
 * dyed copies of one base material. BuildSlime installs a callback for the skin, so the kind can
 * be chosen after the node exists, while the props are made up front and kept inactive.
 */
#include "content/slimes/slimes.h"

#include "content/activities/prop.h"
#include "content/slimes/slime_icons.h"
#include "content/slimes/slime_model.h"
#include "content/slimes/slime_rig.h"
#include "core/slime/slime_animation_ctrl.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/slime_setting.h"
#include "engine/navigation/nav_agent.h"
#include "holders/data_manager.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

// Sets the colour on a copy, so the material that SlimeMaterial() hands to others keeps its own.
MaterialPtr Dyed(Color color) {
  Material material = *SlimeMaterial();
  material.properties.Set("_Color", color);
  return MakeMaterial(std::move(material));
}

}  // namespace

void BuildSlime(Node& node) {
  auto& slime = node.Add<SlimeCtrl>();
  slime.skinCount = kSlimeKindCount;
  slime.buildSkin = [&slime](int kind) -> SlimeSetting& {
    SlimeSetting& skin = BuildSlimeSkin(slime.GetNode(), kind);
    skin.GetNode().Add<SlimeAnimationCtrl>().slime = &slime;
    return skin;
  };
  // It stays off until the slime is placed on the island; the intro has nothing to walk on.
  slime.agent = &node.Add<NavAgent>();
  slime.agent->SetEnabled(false);

  slime.partsParent = &node.AddChild("Props");
  for (int kind = 0; kind < kPartsCount; ++kind) {
    Node& prop = slime.partsParent->AddChild("Prop");
    prop.SetActive(false);
    prop.Add<Prop>(static_cast<PARTS>(kind));
    // The slot equals the PARTS value, so a prop can be found by its enum.
    slime.parts[kind] = &prop;
  }
}

void BuildSlimes(Node& root, GameManager&) {
  DefineSlimeIcons();
  root.GetInChildren<PoolingManager>()->OBJECT.push_back({PoolingData::SLIME, BuildSlime, 1});

  using namespace palette;
  DataManager& data = *root.GetInChildren<DataManager>();
  data.mSlimeMat = {SlimeMaterial(), Dyed(kCoral), Dyed(kLeaf), Dyed(kBlue), Dyed(kYellow)};
  data.mSlimeSelectModeMat = Dyed(kRockLight);
}

}  // namespace pluvenna
