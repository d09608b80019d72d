/*
 * Hangs one ActivityCtrl node on the background piece of the same activity for each place in the
 * map's spot table. Places and repertoires are paired by index alone, so both tables must keep the
 * same order.
 */
#include "content/activities/activity_spots.h"

#include "content/activities/repertoire.h"
#include "content/island/map.h"
#include "core/game_manager.h"
#include "world/objects/background_ctrl.h"

namespace pluvenna {
namespace {

ActivityCtrl& BuildSpot(Node& piece, const map::Spot& place, const SpotRepertoire& repertoire) {
  auto& spot = piece.AddChild("Spot")
                   .SetPosition(place.position)
                   .SetRotation(Euler(0, place.yaw, 0))
                   .Add<ActivityCtrl>();
  spot.index = place.activity;
  spot.subIndex = place.subIndex;
  spot.strIndex = KeyOf(place.activity);
  spot.strSubIndex = KeyOf(place.subIndex);
  spot.parts = repertoire.props;

  const int count = static_cast<int>(repertoire.clips.size());
  for (int i = 0; i < count; ++i) {
    spot.anim.push_back(repertoire.clips[i].name);
    // The last field is a running threshold that climbs in equal steps. With four clips it is a
    // quarter, a half, three quarters and the whole of kCertain, so the last clip closes the
    // range.
    spot.animData.push_back({i, spot.anim.back(), ActivityCtrl::kCertain * (i + 1) / count});
  }
  spot.CheckThresholds();
  return spot;
}

}  // namespace

void BuildActivitySpots(Node&, GameManager& game) {
  for (size_t i = 0; i < map::kSpots.size(); ++i) {
    BackgroundCtrl& piece = *game.mBackgroundCtrl.at(map::kSpots[i].activity);
    piece.activity.push_back(&BuildSpot(piece.GetNode(), map::kSpots[i], SpotRepertoires()[i]));
  }
}

}  // namespace pluvenna
