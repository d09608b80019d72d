// The layouts of the island's ten pieces, in the order in which they are bought.
//
// The camera looks down at only 20 degrees, so a thing hides the ground behind it for nearly three times
// its height, on its own piece and on the next. Tall things stand where no ride or spot lies behind them.
#pragma once

#include "content/island/map.h"
#include "content/island/scenery/buildings.h"
#include "content/island/scenery/plants.h"
#include "content/island/scenery/stones.h"
#include "content/island/scenery/trees.h"
#include "content/island/scenery/woodwork.h"
#include "content/island/terrain/landscaper.h"

namespace pluvenna {

void LayOutMeadow(Landscaper& land, Dice& dice);
void LayOutFlowerField(Landscaper& land, Dice& dice);
void LayOutMountain(Landscaper& land, Dice& dice);
void LayOutCrystalMine(Landscaper& land, Dice& dice);
void LayOutLake(Landscaper& land, Dice& dice);
void LayOutUpland(Landscaper& land, Dice& dice);
void LayOutBeach(Landscaper& land, Dice& dice);
void LayOutFossilBed(Landscaper& land, Dice& dice);
void LayOutMushroomGrove(Landscaper& land, Dice& dice);
void LayOutStoneCircle(Landscaper& land, Dice& dice);

}  // namespace pluvenna
