// The scripts of the activities. Each acts out one caption of the photo book, and holds what the caption
// tells of for its photo moment. A picture reaches 0.85 to either side of the slime and about as high.
// A script ends where it began, with its props put away.
#pragma once

#include "content/slimes/choreography.h"
#include "core/slime/slime_anim.h"

namespace pluvenna::scripts {

inline constexpr const char* kPhotoStart = slime_event::kCollectionStart;
inline constexpr const char* kPhotoEnd = slime_event::kCollectionEnd;

// Swimming, selfies, climbing and fishing: play_scripts.cpp.
void Swim(Choreography& c);
void SwimTube(Choreography& c);
void Selfie(Choreography& c);
void ClimbSlip(Choreography& c);
void ClimbFlag(Choreography& c);
void FishCatch(Choreography& c);
void FishShark(Choreography& c);

// Mining, logging and digging: work_scripts.cpp.
void MineGem(Choreography& c);
void MineStuck(Choreography& c);
void LogSweat(Choreography& c);
void LogLostAxe(Choreography& c);
void DigMilk(Choreography& c);
void DigCoin(Choreography& c);

// Fossils, mushrooms and runes: discovery_scripts.cpp.
void FossilBrush(Choreography& c);
void FossilHammer(Choreography& c);
void FossilPrank(Choreography& c);
void MushroomEat(Choreography& c);
void MushroomRain(Choreography& c);
void MushroomSprout(Choreography& c);
void RuneStudy(Choreography& c);
void RuneBoom(Choreography& c);

// What several of them do alike: gestures.cpp.

// A tool carried upright in the right hand.
inline constexpr Pose kToolReady{{0.42f, 0.24f, 0.24f}, {14, 22, -8}, 1.15f};

// Raises the right hand's tool and brings it down on the work, `times` times.
void Strike(Choreography& c, int times);
// Jumps with surprise, under an exclamation mark.
void Startle(Choreography& c);
// Bounces for joy, for about two thirds of a second each time.
void Cheer(Choreography& c, int times);
// Is knocked flat and sees stars for 3.6 seconds.
void Daze(Choreography& c);
// Shakes off water or a daze.
void ShakeOff(Choreography& c);

}  // namespace pluvenna::scripts
