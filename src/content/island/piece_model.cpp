/*
 * Makes the model of one piece by running its layout function on a fresh Landscaper and taking the
 * finished result out of it.
 */
#include "content/island/piece_model.h"

#include "content/island/pieces/pieces.h"

namespace pluvenna {

PieceModel ModelPiece(int piece) {
  // The order is the piece number, so it must match the tables in map.h.
  constexpr std::array kLayouts{LayOutMeadow,        LayOutFlowerField, LayOutMountain, LayOutCrystalMine,
                                LayOutLake,          LayOutUpland,      LayOutBeach,    LayOutFossilBed,
                                LayOutMushroomGrove, LayOutStoneCircle};
  static_assert(kLayouts.size() == map::kPieceCount);
  Landscaper land(piece);
  // Piece 3 gets seed 13, so each piece has its own rolls, whatever order or thread it is made in.
  Dice dice(piece + map::kPieceCount);
  kLayouts.at(piece)(land, dice);
  return std::move(land).Finish();
}

}  // namespace pluvenna
