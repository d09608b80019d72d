/*
 * Steps the game in frames of a tenth of a second and, after each, checks the slimes and then the
 * seats of the rides, throwing at the first breach. Inspect compares a slime with the Sighting
 * kept under its index from the frame before, then replaces it. Stays, jumps and payments are all
 * read from that difference.
 */
#include "player/warden.h"

#include "base/enum_names.h"
#include "content/island/map.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "engine/navigation/nav_surface.h"
#include "player/player.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

// Frames as long as a slow machine's keep an hour short.
constexpr float kFrame = 0.1f;
// In one frame of 0.1 seconds this allows just under 6 units a second.
constexpr float kLongestStride = 0.6f;
constexpr float kGroundTolerance = 0.35f;

void Require(bool holds, const SlimeCtrl& slime, std::string_view complaint) {
  if (holds) return;
  const Vec3 at = slime.GetNode().Position();
  throw PlayError(fmt::format("slime {} in {} at ({}, {}, {}) {}", slime.Record().index,
                              EnumName(slime.Record().state), at.x, at.y, at.z, complaint));
}

void InspectFooting(const SlimeCtrl& slime) {
  const SlimeData& record = slime.Record();
  const Node& node = slime.GetNode();
  Require(node.Position().y > map::kSeaLevel, slime, "is in the sea");
  // A slime in BD_ENTRY_POINT is held to the ground rules like one that walks.
  const bool aboard = IsRideStep(record.state) && record.state != FSM::BD_ENTRY_POINT;
  if (aboard || record.isJump) return;
  Require(NavSurface::CurrentMesh()->SamplePosition(node.Position(), kGroundTolerance).has_value(), slime,
          "is off the ground");
  Require(node.Parent() == GameManager::Instance->mSlimeParent, slime, "is still tied to a seat");
}

void InspectSeats(const BuildingCtrl& ride) {
  for (const BuildingOrder& seat : ride.order) {
    if (seat.parent->Children().size() > 1) {
      throw PlayError("two slimes share a seat of ride " + ride.strIndex);
    }
  }
}

}  // namespace

void Warden::Watch(Player& player, float seconds) {
  // A remainder shorter than a frame still runs a whole one: 0.25 seconds take three frames.
  for (; seconds > 0; seconds -= kFrame) {
    player.Frame(kFrame);
    for (const auto& [key, slime] : GameManager::Instance->mSlimeCtrl) Inspect(*slime);
    for (const auto& [key, ride] : GameManager::Instance->mBuildingCtrl) InspectSeats(*ride);
  }
}

void Warden::Inspect(const SlimeCtrl& slime) {
  const SlimeData& record = slime.Record();
  const Vec3 at = slime.GetNode().Position();
  // A slime met for the first time gets a blank Sighting: no position, so no stride is measured,
  // and an infinite timer, so no payment is noted.
  Sighting& last = sightings[record.index];

  const bool unchanged = last.state == record.state && last.destination == slime.destination;
  // A change of state or destination starts the stay again. Otherwise it grows by 0.1 a frame and
  // reaches the limit of 120 after about 1200 frames.
  const float stay = unchanged ? last.stay + kFrame : 0;
  Require(stay < kLongestStay, slime, "is stuck");
  // Both frames must be off the ride steps, so getting on or off is not taken for a jump.
  if (last.position && !IsRideStep(record.state) && !IsRideStep(last.state)) {
    Require(glm::distance(*last.position, at) < kLongestStride, slime, "has jumped there in one frame");
  }
  InspectFooting(slime);

  // The rest between errands starts over at the moment of payment.
  if (record.actionTimer > last.actionTimer + 1) NotePayment(record);
  // Comes last, since the checks above still need the previous frame's values.
  last = {record.state, slime.destination, at, stay, record.actionTimer};
}

// The records are sets, so a slime, ride or spot that pays again adds nothing.
void Warden::NotePayment(const SlimeData& record) {
  paidSlimes.insert(record.index);
  if (record.moveType == MOVE_TYPE::BUILDING) {
    payingRides.insert(record.buildIndex);
  } else {
    payingSpots.emplace(record.actIndex, record.actSubIndex);
  }
}

}  // namespace pluvenna
