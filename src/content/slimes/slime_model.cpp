/*
 * Turns the number of a slime kind into its name, its two meshes and its anatomy. The number
 * indexes a fixed table of recipes, and SlimeModelOf runs the matching one through Sculpt and
 * keeps the result. References to a model stay valid, because the cache never moves or drops an
 * entry.
 */
#include "content/slimes/slime_model.h"

#include <optional>

#include "content/slimes/kinds.h"

namespace pluvenna {
namespace {

// The table needs one recipe for each kind: a surplus one does not compile, but a missing one
// would leave both pointers null.
struct Recipe {
  const char* name;
  void (*sculpt)(Sculptor&);
};

// In the order of the balance table.
constexpr std::array<Recipe, kSlimeKindCount> kRecipes{{
    {"Sprout", kinds::Sprout},     {"Dewdrop", kinds::Dewdrop},     {"Strawberry", kinds::Strawberry},
    {"Chick", kinds::Chick},       {"Bunny", kinds::Bunny},         {"Kitten", kinds::Kitten},
    {"Honeybee", kinds::Honeybee}, {"Sunflower", kinds::Sunflower}, {"Bear", kinds::Bear},
    {"Frog", kinds::Frog},         {"Toadstool", kinds::Toadstool}, {"Acorn", kinds::Acorn},
    {"Pudding", kinds::Pudding},   {"Cloud", kinds::Cloud},         {"Snail", kinds::Snail},
    {"Cactus", kinds::Cactus},     {"Puppy", kinds::Puppy},         {"Ladybird", kinds::Ladybird},
    {"Penguin", kinds::Penguin},   {"Lamb", kinds::Lamb},           {"Fox", kinds::Fox},
    {"Pumpkin", kinds::Pumpkin},   {"Whale", kinds::Whale},         {"Crab", kinds::Crab},
    {"IceCream", kinds::IceCream}, {"Snowman", kinds::Snowman},     {"Butterfly", kinds::Butterfly},
    {"Chef", kinds::Chef},         {"Pirate", kinds::Pirate},       {"Dino", kinds::Dino},
    {"Flame", kinds::Flame},       {"Robot", kinds::Robot},         {"Wizard", kinds::Wizard},
    {"Crystal", kinds::Crystal},   {"Knight", kinds::Knight},       {"Imp", kinds::Imp},
    {"Angel", kinds::Angel},       {"Unicorn", kinds::Unicorn},     {"Planet", kinds::Planet},
    {"Dragon", kinds::Dragon},     {"King", kinds::King},
}};

// The recipe runs once per detail, so it must give both sculptors the same anatomy: only the near
// one's is kept, and it serves both meshes.
SlimeModel Sculpt(const Recipe& recipe) {
  Sculptor close(Detail::Near), distant(Detail::Far);
  recipe.sculpt(close);
  recipe.sculpt(distant);
  return {close.Finish(), distant.Finish(), close.GetAnatomy()};
}

}  // namespace

const SlimeModel& SlimeModelOf(int kind) {
  static std::array<std::optional<SlimeModel>, kSlimeKindCount> models;
  // A number out of range throws here, before the unchecked lookup in kRecipes.
  std::optional<SlimeModel>& model = models.at(kind);
  if (!model) model = Sculpt(kRecipes[kind]);
  return *model;
}

const char* SlimeModelName(int kind) { return kRecipes.at(kind).name; }

const MaterialPtr& SlimeMaterial() {
  static const MaterialPtr material = MakeMaterial({.shader = "jelly"});
  return material;
}

}  // namespace pluvenna
