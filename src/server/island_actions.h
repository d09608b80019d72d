// The server's rules for skills, upgrades, rides and the photo book. Hearts are the client's to keep, so a
// thing priced in hearts costs no cash here.
#pragma once

namespace pluvenna {

struct Action;

void RaiseSkill(Action& action);
void RaiseUpgrade(Action& action);
void BuildRide(Action& action);

void AddPhoto(Action& action);
void ClaimPhotoTier(Action& action);

}  // namespace pluvenna
