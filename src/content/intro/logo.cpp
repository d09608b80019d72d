/*
 * Builds the logo and the two kinds of motion it uses. One entrance clip on the logo node grows
 * the clouds and rainbow, drops the letters in turn and pops the sparkles, finding its targets by
 * node name. Each letter also gets an Animation of its own with a jump clip. BuildLogo stores
 * these animations in the IntroManager, so that the intro can play them later.
 */
#include "content/intro/logo.h"

#include <fmt/format.h>

#include "content/ui/elements.h"
#include "engine/animation/animation.h"
#include "services/intro_manager.h"

namespace pluvenna {
namespace {

struct Letter {
  const char* drawing;
  // The middle of its foot.
  Vec2 position;
  float tilt;
};

// The feet follow a low arch, from y -14 at the left up to 14 and back to -12, while the tilt
// falls from 7 to -7. Fewer than eight rows would still compile and leave a null drawing.
constexpr std::array<Letter, kLogoLetterCount> kLetters{{
    {"p", {-418, -14}, 7},
    {"l", {-314, 0}, 4},
    {"u", {-212, 8}, 3},
    {"v", {-88, 14}, 1},
    {"e", {34, 14}, -1},
    {"n", {166, 10}, -3},
    {"n2", {294, 2}, -5},
    {"a", {424, -12}, -7},
}};

// The entrance is written in seconds on screen. The intro plays it faster than it is stored.
constexpr float Beat(float seconds) { return seconds * IntroManager::kLogoSpeed; }

constexpr float kFirstDrop = 0.7f, kDropGap = 0.17f, kFall = 0.34f, kWobble = 0.8f;

// Falls like a drop of rain, and lands like jelly.
void AddDrop(Clip& entrance, const std::string& target, float start) {
  const float landing = start + kFall;
  entrance.Show(target, {{0, false}, {Beat(start), true}})
      .Move(target, {{Beat(start), {0, 700, 0}}, {Beat(landing), {0, 0, 0}, Ease::In}})
      .Scale(target, {{Beat(landing), {0.7f, 1.35f, 1}},
                      {Beat(landing + 0.07f), {1.3f, 0.6f, 1}, Ease::Out},
                      {Beat(landing + kWobble), {1, 1, 1}, Ease::Elastic}});
}

void AddPop(Clip& entrance, const std::string& target, float start, float seconds) {
  entrance.Grow(target, {{Beat(start), 0}, {Beat(start + seconds), 1, Ease::Back}});
}

Clip Jump() {
  Clip jump(IntroManager::kLogoJumpClip, 1.2f);
  // The hop rises until 0.38 and lands at 0.62. The scale keys crouch before it, stretch on the
  // way up and squash just after the landing, at 0.68.
  jump.Move("", {{0.14f, {0, 0, 0}}, {0.38f, {0, 54, 0}, Ease::Out}, {0.62f, {0, 0, 0}, Ease::In}})
      .Scale("", {{0, {1, 1, 1}},
                  {0.12f, {1.12f, 0.84f, 1}},
                  {0.24f, {0.92f, 1.12f, 1}},
                  {0.6f, {1, 1, 1}},
                  {0.68f, {1.16f, 0.8f, 1}, Ease::Out},
                  {1.2f, {1, 1, 1}, Ease::Elastic}});
  return jump;
}

// A point for things to stand on and grow from.
Node& Foot(Node& parent, std::string name, Vec2 position) {
  return Group(parent, std::move(name)).Centered(position);
}

void BuildRainbow(Node& logo, Clip& entrance) {
  Picture(Foot(logo, "rainbow", {0, 70}), "intro/rainbow").AtBottom(0);
  AddPop(entrance, "rainbow", 0.15f, 0.7f);
  for (const float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0 ? "leftCloud" : "rightCloud";
    Node& cloud = Foot(logo, name, {side * 335, 80}).SetLocalScale({side, 1, 1});
    // The left cloud gets 3.0 and the right one 3.8, so they do not bob in step.
    Bob(Picture(cloud, "intro/cloud"), 8, 3.4f + side * 0.4f);
    AddPop(entrance, name, 0, 0.5f);
  }
}

void BuildSparkles(Node& logo, Clip& entrance) {
  // Each is a place and a size.
  constexpr Vec3 kSparkles[] = {
      {-420, 330, 70}, {-330, 440, 44}, {390, 370, 84}, {470, 260, 46}, {110, 225, 50}};
  // This is 2.4, just after the last landing. The loop adds 0.08 before each use, so the sparkles
  // pop from 2.48 to 2.8.
  float start = kFirstDrop + kLogoLetterCount * kDropGap + kFall;
  for (const Vec3& sparkle : kSparkles) {
    // The index comes from the address, so the loop variable has to stay a reference into the
    // array.
    const std::string name = fmt::format("sparkle{}", &sparkle - kSparkles);
    Pulse(Icon(Foot(logo, name, Vec2(sparkle)), "sparkle", sparkle.z), 0.3f, 0.9f + sparkle.z / 80);
    AddPop(entrance, name, start += 0.08f, 0.3f);
  }
}

}  // namespace

void BuildLogo(Node& canvas, IntroManager& intro) {
  Node& logo = Group(canvas, "logo").AtTop(520);
  logo.SetLocalScale(0.92f);
  intro.logAnim = &logo.Add<Animation>();
  Clip& entrance = intro.logAnim->Add(IntroManager::kLogoClip, Beat(3.4f));
  BuildRainbow(logo, entrance);

  for (int i = 0; i < kLogoLetterCount; ++i) {
    const Letter& letter = kLetters[i];
    const std::string name = fmt::format("letter{}", i);
    // The entrance moves the outer foot by its name, while the jump plays from the inner jumper,
    // which also holds the tilt. Keeping two nodes lets both motions keep their own keys.
    Node& jumper = Group(Foot(logo, name, letter.position)).Tilted(letter.tilt);
    Picture(jumper, fmt::format("intro/letter_{}", letter.drawing)).AtBottom(-8);
    AddDrop(entrance, name, kFirstDrop + i * kDropGap);
    // Letters are pushed from left to right, so this order decides which letter an index picks.
    intro.logIconAnim.push_back(&jumper.Add<Animation>());
    intro.logIconAnim.back()->Add(Jump());
  }
  BuildSparkles(logo, entrance);
}

}  // namespace pluvenna
