#include "content/rides/rides.h"

#include "content/island/map.h"
#include "content/kit/icon_outline.h"
#include "content/rides/ride_designs.h"
#include "content/rides/rider_script.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/graphics/portrait.h"
#include "engine/graphics/texture.h"
#include "engine/ui/sprite.h"
#include "world/objects/background_ctrl.h"
#include "world/objects/building_ctrl.h"
#include "world/objects/rides_ctrl.h"

namespace pluvenna {
namespace {

constexpr int kSeeSaw = 0;
// How far to either side of the middle the two riders of a party get on.
constexpr float kEntrySpread = 0.7f;

RidesCtrl& AddEngine(BuildingCtrl& building, const RideModel& model) {
  RidesCtrl& rides = building.GetNode().Add<RidesCtrl>();
  rides.building = &building;
  rides.playCount = model.playCount;
  rides.bakeMeshObj = model.meshes;
  rides.anim = &building.GetNode().Add<Animator>(model.motion);
  rides.anim->On(ride_event::kPlayEnd, rides, &RidesCtrl::PlayEnd);
  rides.anim->On(ride_event::kPlayingEnd, rides, &RidesCtrl::PlayingEnd);
  rides.anim->On(ride_event::kEnd, rides, &RidesCtrl::End);
  return rides;
}

BuildingCtrl& BuildRide(Node& parent, int index) {
  const Vec3 pad = map::kRidePads[index];
  Node& node = parent.AddChild("Ride" + KeyOf(index), pad);
  node.SetActive(false);
  RideModel model(node);
  kRideDesigns[index](model);

  BuildingCtrl& building = node.Add<BuildingCtrl>();
  building.index = building.mBuildIndex = index;
  building.strIndex = KeyOf(index);
  building.rides = &AddEngine(building, model);

  // The marks stay outside the ride, whose scale changes as it grows out of the ground.
  Node& marks = parent.AddChild(node.name + "Marks");
  for (Node* seat : model.seats) {
    const float side = model.seats.size() == 1 ? 0 : glm::sign(seat->Position().x - pad.x);
    const Vec3 entry = pad + map::kRideEntryOffset + kRight * side * kEntrySpread;
    const int place = static_cast<int>(building.order.size());
    const char* greeting = index == kSeeSaw ? StringData::SLIME_RIDES_SISO_1 : "";
    building.order.push_back(WriteRiderScript(place, *seat, entry, greeting, marks));
  }
  return building;
}

// The ride on the island may be hidden or in motion, so a copy sits for the picture.
std::shared_ptr<Texture> PaintIcon(int index) {
  Node sitter("Ride");
  sitter.SetActive(false);
  RideModel model(sitter);
  kRideDesigns[index](model);
  return std::make_shared<Texture>(Outlined(RenderPortrait(sitter, {.margin = 0.02f})),
                                   Sampling{.mipmaps = true});
}

}  // namespace

void BuildRides(Node& root, GameManager& game) {
  Node& parent = root.AddChild("Rides");
  for (int index = 0; index < std::ssize(kRideDesigns); ++index) {
    game.mBackgroundCtrl.at(index)->building.push_back(&BuildRide(parent, index));
    Sprite::Define("ride_" + KeyOf(index), [index] { return PaintIcon(index); });
  }
}

}  // namespace pluvenna
