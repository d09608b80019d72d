/*
 * Turns the table of scripts into finished clips for every spot on the map. Stage picks the
 * scripts of the spot's activity, plays each into a Choreography between a shared opening and
 * closing, and collects the clips along with the props they use. All of this happens at the first
 * call of SpotRepertoires, and later calls return the same vector.
 */
#include "content/activities/repertoire.h"

#include <fmt/format.h>

#include "content/activities/scripts.h"
#include "content/island/map.h"

namespace pluvenna {
namespace {

// A row's place among those of its activity becomes its clip index: for activity 7, FossilBrush is
// 0, FossilHammer 1 and FossilPrank 2.
struct Script {
  int activity;
  const char* name;
  void (*play)(Choreography&);
};

// Within an activity, in the order of the photo book's captions.
constexpr std::array<Script, 21> kScripts{{
    {0, "Swim", scripts::Swim},
    {0, "SwimTube", scripts::SwimTube},
    {1, "Selfie", scripts::Selfie},
    {2, "ClimbSlip", scripts::ClimbSlip},
    {2, "ClimbFlag", scripts::ClimbFlag},
    {3, "MineGem", scripts::MineGem},
    {3, "MineStuck", scripts::MineStuck},
    {4, "FishCatch", scripts::FishCatch},
    {4, "FishShark", scripts::FishShark},
    {5, "LogSweat", scripts::LogSweat},
    {5, "LogLostAxe", scripts::LogLostAxe},
    {6, "DigMilk", scripts::DigMilk},
    {6, "DigCoin", scripts::DigCoin},
    {7, "FossilBrush", scripts::FossilBrush},
    {7, "FossilHammer", scripts::FossilHammer},
    {7, "FossilPrank", scripts::FossilPrank},
    {8, "MushroomEat", scripts::MushroomEat},
    {8, "MushroomRain", scripts::MushroomRain},
    {8, "MushroomSprout", scripts::MushroomSprout},
    {9, "RuneStudy", scripts::RuneStudy},
    {9, "RuneBoom", scripts::RuneBoom},
}};

SpotRepertoire Stage(const map::Spot& spot) {
  constexpr float kSettle = 0.4f;
  SpotRepertoire repertoire;
  for (const Script& script : kScripts) {
    if (script.activity != spot.activity) continue;
    // The props found so far go in and are taken back after the script, so the clips of a spot
    // build up one list between them.
    Choreography c(spot.yaw, repertoire.props);
    c.Event(slime_event::kCollectionWait).Wait(kSettle);
    script.play(c);
    // Undoes whatever look, pose or turn the script ended with, and allows 0.4 seconds for it
    // before the end event.
    c.Look(Eyes::Open).Relax().FaceWork().Rest(rig::kLeftHand).Rest(rig::kRightHand).Wait(kSettle);
    c.Event(slime_event::kActivityAnimEnd);
    // With a subIndex of 2, "Swim" becomes "Swim2".
    repertoire.clips.push_back(c.Finish(fmt::format("{}{}", script.name, spot.subIndex)));
    repertoire.props = c.Props();
  }
  return repertoire;
}

}  // namespace

const std::vector<SpotRepertoire>& SpotRepertoires() {
  static const std::vector<SpotRepertoire> repertoires = [] {
    std::vector<SpotRepertoire> staged;
    for (const map::Spot& spot : map::kSpots) staged.push_back(Stage(spot));
    return staged;
  }();
  return repertoires;
}

}  // namespace pluvenna
