// The models of the slime kinds. slime_model.cpp gives them their numbers.
// A slime faces +z, and of anything that comes in pairs only the one on the +x side is modelled.
#pragma once

#include "content/slimes/sculptor.h"

namespace pluvenna::kinds {

// What grows, falls from the sky or comes out of the kitchen: nature_kinds.cpp.
void Sprout(Sculptor& s);
void Dewdrop(Sculptor& s);
void Strawberry(Sculptor& s);
void Sunflower(Sculptor& s);
void Toadstool(Sculptor& s);
void Acorn(Sculptor& s);
void Pudding(Sculptor& s);
void Cloud(Sculptor& s);
void Cactus(Sculptor& s);
void Pumpkin(Sculptor& s);
void IceCream(Sculptor& s);
void Snowman(Sculptor& s);
void Flame(Sculptor& s);
void Crystal(Sculptor& s);
void Planet(Sculptor& s);

// animal_kinds.cpp.
void Chick(Sculptor& s);
void Bunny(Sculptor& s);
void Kitten(Sculptor& s);
void Honeybee(Sculptor& s);
void Bear(Sculptor& s);
void Frog(Sculptor& s);
void Snail(Sculptor& s);
void Puppy(Sculptor& s);
void Ladybird(Sculptor& s);
void Penguin(Sculptor& s);
void Lamb(Sculptor& s);
void Fox(Sculptor& s);
void Whale(Sculptor& s);
void Crab(Sculptor& s);
void Butterfly(Sculptor& s);

// Those that stepped out of a story: storybook_kinds.cpp.
void Chef(Sculptor& s);
void Pirate(Sculptor& s);
void Dino(Sculptor& s);
void Robot(Sculptor& s);
void Wizard(Sculptor& s);
void Knight(Sculptor& s);
void Imp(Sculptor& s);
void Angel(Sculptor& s);
void Unicorn(Sculptor& s);
void Dragon(Sculptor& s);
void King(Sculptor& s);

}  // namespace pluvenna::kinds
