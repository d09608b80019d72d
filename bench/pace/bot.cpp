#include "pace/bot.h"

namespace pluvenna {
namespace {

// Only the pictures are ever drawn, and nobody looks at their previews.
constexpr glm::ivec2 kTinyScreen{54, 96};

// Fewer are not worth opening the menu for, except just before a skill multiplies them.
constexpr int kLevelsWorthAVisit = 10;

}  // namespace

Bot::Bot(const Habits& habits)
    : habits(habits),
      player({.startOnIsland = true, .seed = habits.seed, .screenSize = kTinyScreen}),
      sitting{.interval = habits.sittingMinutes * 60.0} {}

void Bot::Play(double mostSeconds) {
  hands.FollowTutorial();
  gatherer.TakeGreetings(habits.watchesAds);
  while (hands.SecondsPlayed() < mostSeconds) {
    PlayRound();
    diary.NoteFirstRiders();
    if (diary.IslandIsFinished()) break;
    KeepCustoms();
    hands.CloseMenu();
    hands.Wait(habits.glanceSeconds);
  }
  gatherer.ClaimRewards();
}

void Bot::PlayRound() {
  gatherer.CollectHearts();
  shopper.BuyNovelties();
  shopper.BuyImprovements();
  shopper.BuyLevels(Gatherer::SkillIsReady() ? 1 : kLevelsWorthAVisit);
  shopper.BuyNovelties();
  if (Gatherer::SkillIsReady()) gatherer.UseSkill();
  if (habits.watchesAds) gatherer.WatchAds();
}

void Bot::KeepCustoms() {
  if (habits.takesPictures && photographing.IsDue(hands) && gatherer.TakePicture()) photographing.Done(hands);
  if (claiming.IsDue(hands)) {
    shopper.PamperOldSlime();
    gatherer.ClaimRewards();
    claiming.Done(hands);
  }
  if (sitting.IsDue(hands)) {
    hands.ComeBackTomorrow();
    gatherer.TakeGreetings(habits.watchesAds);
    sitting.Done(hands);
  }
}

}  // namespace pluvenna
